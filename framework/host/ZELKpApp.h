// The host-connection half of a plug-in object: the host window and folders from the start info, the
// document, the description file, and the sender of every message to the host.
#pragma once

#include "framework/host/ZELKpApi.h"
#include "platform/mfc/CString.h"

#include <cstdio>
#include <string>

class CFrameWnd;
class CZELKpDocument;
class CZELKpPluginFileCpu;

// Holder of a process console. Nothing in the plug-in opens it, so it stays closed.
class ZELKpConsole {
public:
    ZELKpConsole() = default;
    virtual ~ZELKpConsole();
    ZELKpConsole(const ZELKpConsole&) = delete;
    ZELKpConsole& operator=(const ZELKpConsole&) = delete;

    FILE* m_file = nullptr;
    bool m_open = false;
};

class CZELKpApp {
public:
    CZELKpApp() = default;
    virtual ~CZELKpApp() = default;
    CZELKpApp(const CZELKpApp&) = delete;
    CZELKpApp& operator=(const CZELKpApp&) = delete;

    // SendMessageA to the host window; the host has finished with any record lParam points to when this
    // returns.
    virtual LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam);

    CFrameWnd* m_hostWindow = nullptr;
    CZELKpDocument* m_document = nullptr;
    CZELKpPluginFileCpu* m_pluginFile = nullptr;
    CString m_rootFolder;
    CString m_configFolder;
    WORD m_language = 0;
    ZELKpConsole m_console;
};

// The host interface of the plug-in object, or null when there is no object.
CZELKpApp* GetPluginApp();

// The plug-in's console: the text (code page 932) and a line end on stdout, as this machine's terminal
// expects it (UTF-8). Log lines are echoed there, and start-up's reasons that have no message box go there.
void WriteConsoleLine(const std::string& text);

// The log callback: sends the record to the host (ZELKP_MSG_LOG) through the plug-in object, then writes the
// text to the console.
void LogToHost(const ZELKP_LOG_RECORD* record);
