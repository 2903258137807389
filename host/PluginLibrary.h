// A plug-in library loaded by path, with its three exports resolved.
#pragma once

#include "framework/host/ZELKpApi.h"

#include <string>

namespace host {

class PluginLibrary {
public:
    // The path is a Windows-form text, as the host hands paths around.
    explicit PluginLibrary(const std::string& windowsPath);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // True when the library loaded and has all three exports.
    bool IsLoaded() const { return m_start != nullptr && m_finish != nullptr && m_getApi != nullptr; }
    const std::string& Error() const { return m_error; }
    HMODULE Module() const { return m_module; }

    int StartPlugin(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
                    const char* descriptionFile) const {
        return m_start(startInfo, chipId, descriptionFile);
    }
    void FinishPlugin() const { m_finish(); }
    ZELKP_API_TABLE* GetPluginApi() const { return m_getApi(); }

private:
    HMODULE m_module = nullptr;
    ZELKP_START_PLUGIN_FN m_start = nullptr;
    ZELKP_FINISH_PLUGIN_FN m_finish = nullptr;
    ZELKP_GET_PLUGIN_API_FN m_getApi = nullptr;
    std::string m_error;
};

} // namespace host
