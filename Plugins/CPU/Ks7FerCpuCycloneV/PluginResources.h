// The plug-in's own resources, in Japanese (language 1041). Only the plug-in library registers them for
// its module.
#pragma once

#include "platform/win32/Resource.h"

extern const platform::ModuleResources kPluginResources;
