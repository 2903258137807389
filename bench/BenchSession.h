// The plug-in code of the benchmark, started as the host starts it over the staged sample installation:
// the staged library's module stands for the plug-in's own (so that scripts and resources are found
// beside it), a host frame is its window and answers from the sample's answer file, and the sample chip's
// markup is loaded as for a new project.
#pragma once

#include "host/HostFrame.h"

#include <string>

class CCycloneVDocument;

namespace bench {

class SampleSession {
public:
    SampleSession();
    ~SampleSession();
    SampleSession(const SampleSession&) = delete;
    SampleSession& operator=(const SampleSession&) = delete;

    // The process's one session, made on first use; null with the reason on stderr when it cannot start.
    static SampleSession* Get();

    bool Ready() const { return m_ready; }
    CCycloneVDocument* Document() const;
    host::HostFrame& Frame() { return m_frame; }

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
