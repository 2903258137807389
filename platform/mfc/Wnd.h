// The MFC window classes, as far as the plug-in uses them.
#pragma once

#include "platform/mfc/Object.h"
#include "platform/win32/Window.h"

class CWnd : public CObject {
public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    HWND m_hWnd = nullptr;
};

class CFrameWnd : public CWnd {
public:
    CFrameWnd() = default;
    ~CFrameWnd() override = default;
};
