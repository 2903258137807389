/*
 * Keeps one shared module state and uses it to find the module that holds a numbered dialog or
 * string. A CDynLinkLibrary joins the state's chain in its constructor and leaves it in its
 * destructor, so its lifetime is the time in which its resources can be found.
 * AfxFindResourceHandle searches the current handle and then the chain, and string loading and
 * message boxes by identifier go through it.
 */
#include "platform/mfc/Extension.h"

#include "platform/mfc/CString.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Module.h"
#include "platform/win32/ResourceLoad.h"

#include <vector>

AFX_MODULE_STATE* AfxGetModuleState() {
    // Created on the first call, so static initialisers may already register libraries.
    static AFX_MODULE_STATE state;
    return &state;
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resource) {
    AfxGetModuleState()->m_hCurrentResourceHandle = resource;
}

HINSTANCE AfxGetInstanceHandle() {
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system), m_pOwner(&state) {
    AFX_MODULE_STATE* moduleState = AfxGetModuleState();
    // New entries go to the head: if two libraries of the same kind both hold string 100, the one
    // registered later wins.
    m_pNextDLL = moduleState->m_libraryList;
    moduleState->m_libraryList = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
    // Follows the address of each link rather than the entry, so removing the head and removing a
    // later entry are the same assignment.
    CDynLinkLibrary** link = &AfxGetModuleState()->m_libraryList;
    while (*link != nullptr && *link != this) {
        link = &(*link)->m_pNextDLL;
    }
    if (*link == this) {
        *link = m_pNextDLL;
    }
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    if (module == nullptr) {
        return FALSE;
    }
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
    // Entries are collected first because each destructor unlinks and frees its entry, while the
    // walk still has to read m_pNextDLL from it.
    std::vector<CDynLinkLibrary*> doomed;
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; library != nullptr;
         library = library->m_pNextDLL) {
        if (all || library->m_pOwner == &state) {
            doomed.push_back(library);
        }
    }
    for (CDynLinkLibrary* library : doomed) {
        delete library;
    }
    state.bInitialized = FALSE;
}

HINSTANCE AfxLoadLibrary(LPCSTR fileName) {
    return LoadLibraryA(fileName);
}

BOOL AfxFreeLibrary(HINSTANCE module) {
    return FreeLibrary(module);
}

namespace {

bool HoldsResource(HINSTANCE module, LPCSTR name, LPCSTR type) {
    if (module == nullptr || !IS_INTRESOURCE(name)) {
        return false;
    }
    UINT id = platform::ResourceNumber(name);
    // Resource types are small integers dressed as pointers, so == compares the numbers; they must
    // not be read as text.
    if (type == RT_STRING) {
        return platform::FindString(module, id) != nullptr;
    }
    if (type == RT_DIALOG) {
        return platform::FindDialogTemplate(module, id) != nullptr;
    }
    return false;
}

HINSTANCE FindInLibraries(LPCSTR name, LPCSTR type, BOOL system) {
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; library != nullptr;
         library = library->m_pNextDLL) {
        // Any nonzero BOOL counts as true, so both sides are reduced to bool first: a flag of 2
        // matches TRUE.
        if ((library->m_bSystem != FALSE) == (system != FALSE) &&
            HoldsResource(library->m_hResource, name, type)) {
            return library->m_hResource;
        }
    }
    return nullptr;
}

} // namespace

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
    HINSTANCE current = AfxGetResourceHandle();
    if (HoldsResource(current, name, type)) {
        return current;
    }
    // The application's extension libraries come before MFC's own.
    for (BOOL system : {FALSE, TRUE}) {
        if (HINSTANCE found = FindInLibraries(name, type, system)) {
            return found;
        }
    }
    // This handle does not mean that the resource was found, so callers still have to check their
    // own lookup.
    return current;
}

HINSTANCE AfxFindStringResourceHandle(UINT id) {
    return AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_STRING);
}

int AfxLoadString(UINT id, char* buffer, UINT bufferSize) {
    return LoadStringA(AfxFindStringResourceHandle(id), id, buffer, static_cast<int>(bufferSize));
}

BOOL CString::LoadString(UINT id) {
    const std::string* text = platform::FindString(AfxFindStringResourceHandle(id), id);
    if (text == nullptr) {
        // Clears the old contents, so a failed load cannot leave earlier text behind.
        Empty();
        return FALSE;
    }
    *this = *text;
    return TRUE;
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) {
    return MessageBoxA(nullptr, text, AfxGetModuleState()->m_lpszCurrentAppName, type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
    CString text;
    // The result is not needed: a missing string leaves the text empty and the box still appears.
    text.LoadString(textId);
    return AfxMessageBox(text.GetString(), type, helpId);
}
