// A scope guard that makes the plug-in's resource module current for MFC's resource loading. It puts the
// earlier handle back only when there was one, and can be ended early once the resources are loaded.
#pragma once

#include "platform/win32/Types.h"

class CZELKpModuleResource {
public:
    // Switches to the module handle that the plug-in's extension-module record holds now.
    CZELKpModuleResource();
    virtual ~CZELKpModuleResource();
    CZELKpModuleResource(const CZELKpModuleResource&) = delete;
    CZELKpModuleResource& operator=(const CZELKpModuleResource&) = delete;

    // Ends the guard early: the saved handle goes back when it is not NULL and is then forgotten, so the
    // destructor changes nothing more.
    void Restore();

private:
    HINSTANCE m_savedResource;
};
