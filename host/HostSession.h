// One host with its frame and one loaded plug-in: what ks7host runs and what tests drive. Paths and names
// are kept here so that the pointers handed to the plug-in stay valid while it runs.
#pragma once

#include "host/HostFrame.h"
#include "host/PluginLibrary.h"

#include <memory>
#include <string>

namespace host {

struct SessionSettings {
    std::string pluginPath;      // Windows form
    std::string rootFolder;      // Windows form
    std::string configFolder;    // Windows form
    std::string descriptionFile; // Windows form
    WORD language = ZELKP_LANG_BUILTIN;
    std::string vendor;
    std::string chip;
    std::string target = "-";
};

class HostSession {
public:
    explicit HostSession(SessionSettings settings);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // False with Error() when the frame or the library could not be made.
    bool IsReady() const { return m_ready; }
    const std::string& Error() const { return m_error; }

    SessionSettings& Settings() { return m_settings; }
    HostFrame& Frame() { return m_frame; }
    PluginLibrary& Library() { return *m_library; }
    ZELKP_API_TABLE& Api() { return *m_library->GetPluginApi(); }

    // ZELKpStartPlugin with the settings as they are now.
    int Start();
    void Finish();

private:
    SessionSettings m_settings;
    HostFrame m_frame;
    std::unique_ptr<PluginLibrary> m_library;
    ZELKP_START_INFO m_startInfo{};
    ZELKP_CHIP_ID m_chipId{};
    bool m_ready = false;
    bool m_started = false;
    std::string m_error;
};

} // namespace host
