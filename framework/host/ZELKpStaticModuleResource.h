// A scope guard that makes the plug-in's resource module current for MFC's resource loading for the whole
// of a block, and puts back whatever handle was current before, NULL included.
#pragma once

#include "platform/win32/Types.h"

class CZELKpStaticModuleResource {
public:
    // Switches to the module handle that the plug-in's extension-module record holds now.
    CZELKpStaticModuleResource();
    virtual ~CZELKpStaticModuleResource();
    CZELKpStaticModuleResource(const CZELKpStaticModuleResource&) = delete;
    CZELKpStaticModuleResource& operator=(const CZELKpStaticModuleResource&) = delete;

private:
    HINSTANCE m_savedResource;
};
