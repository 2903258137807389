// The dialog templates of the plug-in's pages. The pages load their templates from the resource module in
// use, as they load their strings, so a language library carries them too: the plug-in's own table and a
// language library's both name these, unless a language library has templates of its own.
#pragma once

#include "platform/win32/Resource.h"

#include <cstddef>

extern const platform::DialogTemplate kPageDialogs[];
extern const std::size_t kPageDialogCount;
