#include "host/HostSession.h"

#include "platform/mfc/Extension.h"
#include "platform/win32/Module.h"

namespace host {

HostSession::HostSession(SessionSettings settings) : m_settings(std::move(settings)) {
    // As in an MFC application, the host's own module serves resources until someone switches.
    if (AfxGetResourceHandle() == nullptr) {
        AfxSetResourceHandle(GetModuleHandleA(nullptr));
    }
    if (!m_frame.Create()) {
        m_error = "cannot create the host frame";
        return;
    }
    m_library = std::make_unique<PluginLibrary>(m_settings.pluginPath);
    if (!m_library->IsLoaded()) {
        m_error = m_library->Error();
        return;
    }
    m_ready = true;
}

// The plug-in's views are windows of the frame whose code lives in the library: a session that ends while
// the plug-in runs finishes it, and the frame's windows go while the library is still loaded.
HostSession::~HostSession() {
    if (m_started) {
        Finish();
    }
    if (IsWindow(m_frame.GetSafeHwnd())) {
        m_frame.DestroyWindow();
    }
}

void HostSession::Finish() {
    if (m_library != nullptr && m_library->IsLoaded()) {
        m_library->FinishPlugin();
    }
    m_started = false;
}

int HostSession::Start() {
    m_startInfo = ZELKP_START_INFO{&m_frame, m_settings.language, m_settings.rootFolder.c_str(),
                                   m_settings.configFolder.c_str()};
    m_chipId = ZELKP_CHIP_ID{m_settings.vendor.c_str(), m_settings.chip.c_str(), m_settings.target.c_str()};
    m_started = true;
    return m_library->StartPlugin(&m_startInfo, &m_chipId, m_settings.descriptionFile.c_str());
}

} // namespace host
