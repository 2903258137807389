// The plug-in code of the benchmarks, started as the host starts it over the staged sample installation:
// the staged library's module stands for the plug-in's own (so that scripts and resources are found
// beside it), a host frame is its window and answers from the sample's answer file, and the sample chip's
// markup is loaded as for a new project. The configuration folder may be another one than the sample's
// (one that holds the sample's and more).
#pragma once

#include "host/HostFrame.h"

#include <filesystem>
#include <string>
#include <vector>

class CCycloneVDocument;

namespace bench {

class SampleSession {
public:
    // Over the staged sample's configuration folder when configFolder (native) is empty. Ready() says
    // whether the plug-in started; stderr has the reason when not.
    explicit SampleSession(const std::string& configFolder = std::string());
    ~SampleSession();
    SampleSession(const SampleSession&) = delete;
    SampleSession& operator=(const SampleSession&) = delete;

    bool Ready() const { return m_ready; }
    CCycloneVDocument* Document() const;
    host::HostFrame& Frame() { return m_frame; }

    // The windows of the pages the plug-in shows now, in the order of the host's form indices.
    std::vector<HWND> PageWindows() const;
    // Destroys the windows of every page, as a host that leaves a project does.
    void ClosePages();
    // Closes the pages of the project the host leaves, forgets what the host was told, and opens the
    // project (native path) through the entry; true when the entry answered success.
    bool OpenProject(const std::filesystem::path& project);

    std::string target = "CV-SoC-DevKit";

private:
    host::HostFrame m_frame;
    HMODULE m_module = nullptr;
    bool m_ready = false;
};

// Sends stdout to /dev/null while it lives: the log callback echoes every line there.
class QuietStdout {
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};

// The native path of a Windows-form one, and back.
std::string Native(const std::string& windowsPath);
std::string Windows(const std::string& nativePath);

} // namespace bench
