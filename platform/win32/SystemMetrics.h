// The sizes the system reports. Only those the plug-in asks for are known here.
#pragma once

inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;

// 16 for the small-icon sizes, 0 for anything else.
int GetSystemMetrics(int index);
