#include "host/PluginLibrary.h"

#include "platform/win32/Module.h"

namespace host {

PluginLibrary::PluginLibrary(const std::string& windowsPath) {
    m_module = LoadLibraryA(windowsPath.c_str());
    if (m_module == nullptr) {
        m_error = "cannot load " + windowsPath + ": " + platform::LastLoadError();
        return;
    }
    m_start = reinterpret_cast<ZELKP_START_PLUGIN_FN>(GetProcAddress(m_module, "ZELKpStartPlugin"));
    m_finish = reinterpret_cast<ZELKP_FINISH_PLUGIN_FN>(GetProcAddress(m_module, "ZELKpFinishPlugin"));
    m_getApi = reinterpret_cast<ZELKP_GET_PLUGIN_API_FN>(GetProcAddress(m_module, "GetPluginApi"));
    if (!IsLoaded()) {
        m_error = windowsPath + " lacks an export of a plug-in";
    }
}

PluginLibrary::~PluginLibrary() {
    if (m_module != nullptr) {
        FreeLibrary(m_module);
    }
}

} // namespace host
