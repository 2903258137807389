// MFC's module state and extension libraries: the current resource handle, the chain of registered
// extension libraries that resource lookups walk, and the message box of the application.
#pragma once

#include "platform/mfc/Object.h"
#include "platform/win32/Types.h"

class CDynLinkLibrary;

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    const char* m_lpszCurrentAppName = "";
    // Registered extension libraries, newest first.
    CDynLinkLibrary* m_libraryList = nullptr;
};

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// An extension library's entry in the module state's chain.
class CDynLinkLibrary : public CObject {
public:
    CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL = nullptr;
    // The extension-module record this entry was made from; its termination removes the entry.
    const AFX_EXTENSION_MODULE* m_pOwner;
};

AFX_MODULE_STATE* AfxGetModuleState();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
HINSTANCE AfxGetInstanceHandle();

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

HINSTANCE AfxLoadLibrary(LPCSTR fileName);
BOOL AfxFreeLibrary(HINSTANCE module);

// The module that holds the resource (a numbered name of type RT_DIALOG or RT_STRING): the current resource
// handle first, then the registered extension libraries in chain order (those not marked system before the
// system ones); the current resource handle when none has it.
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
HINSTANCE AfxFindStringResourceHandle(UINT id);
int AfxLoadString(UINT id, char* buffer, UINT bufferSize);

// A message box owned by the application, captioned with its name.
int AfxMessageBox(LPCSTR text, UINT type = 0, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = 0, UINT helpId = 0);
