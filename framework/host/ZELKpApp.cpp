/*
 * Sends plug-in messages to the host window and echoes log text to stdout.
 */
#include "framework/host/ZELKpApp.h"

#include "framework/host/PluginModule.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Module.h"

ZELKpConsole::~ZELKpConsole() {
    if (m_open) {
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
        FreeConsole();
        m_file = nullptr;
        m_open = false;
    }
}

LRESULT CZELKpApp::SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND host = m_hostWindow != nullptr ? m_hostWindow->GetSafeHwnd() : nullptr;
    return SendMessageA(host, message, wParam, lParam);
}

CZELKpApp* GetPluginApp() {
    // A cross-cast, since the two classes are unrelated bases: null for a missing object and for
    // one that isn't also a CZELKpApp.
    return dynamic_cast<CZELKpApp*>(GetPluginObject());
}

void LogToHost(const ZELKP_LOG_RECORD* record) {
    // Without a plug-in object the host is skipped, but the console still gets the line.
    if (CZELKpApp* app = GetPluginApp()) {
        app->SendToHost(ZELKP_MSG_LOG, 0, reinterpret_cast<LPARAM>(record));
    }
    WriteConsoleLine(record->text != nullptr ? record->text : "");
}

void WriteConsoleLine(const std::string& text) {
    std::string shown = platform::Cp932ToUtf8(text);
    std::fputs(shown.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, so the text shows at once even when stdout is buffered.
    std::fflush(stdout);
}
