// What the project targets share: the plug-in's document, a project opened into it as the markup's
// defaults plus the file, and the rule every save is held to: a save that answered success opens again
// without a message box and saves again to the same bytes.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/Ks7FerCpuDocBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/Ks7FerCpuConfigsBase.h"
#include "framework/util/TVKXmlReader.h"
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace fuzzsupport {

// What the host writes before every save: its own part, without a CPU section.
inline constexpr char kHostFile[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Ks7Project><Kernel name=\"Ferro\"><Task name=\"main\"/></Kernel></Ks7Project>\n";

inline CKs7FerCpuBase* ThePlugin() {
    return dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
}

inline CKs7FerCpuDocBase* TheDocument() {
    CKs7FerCpuBase* plugin = ThePlugin();
    return plugin != nullptr ? dynamic_cast<CKs7FerCpuDocBase*>(plugin->m_document) : nullptr;
}

// The document's configuration back at the markup's defaults, where a freshly opened project starts.
inline void StartFromMarkupDefaults(CKs7FerCpuDocBase& document) {
    document.m_configs->Clear();
    document.m_configs->LoadFromSettings(document.m_settings);
}

// The project file read into the document over the markup already loaded, from the markup's defaults as a
// freshly opened project starts: the markup's own load is the expensive part of an open and the same for
// every file. True when the document's load answered so.
inline bool LoadIntoDocument(CKs7FerCpuDocBase& document, const std::string& path) {
    StartFromMarkupDefaults(document);
    return document.LoadProject(path.c_str());
}

// The chip identity the plug-in started with, which every input starts from.
inline const ChipIdentity& StartIdentity() {
    static const ChipIdentity identity = GetCurrentChipIdentity();
    return identity;
}

// The project file opened as the host's open entry opens it, except that the sample chip's markup stays
// loaded: the file is read once, the chip identity it names becomes the plug-in's (the start's stays when
// the file cannot be read), then the document loads the project from the same tree. True when the read
// and the load answered so.
inline bool OpenProjectFile(const std::string& path) {
    CKs7FerCpuBase* plugin = ThePlugin();
    const ChipIdentity& start = StartIdentity();
    plugin->m_vendor = start.vendor;
    plugin->m_chip = start.chip;
    plugin->m_target = start.target;
    CTVKXmlReader reader(path.c_str());
    std::string error;
    if (!reader.Read(error)) {
        return false;
    }
    CKs7FerCpuBase::ReadChipIdentityFrom(reader.tree, &plugin->m_vendor, &plugin->m_chip, &plugin->m_target);
    CKs7FerCpuDocBase& document = *TheDocument();
    StartFromMarkupDefaults(document);
    return document.LoadProjectTree(reader.tree);
}

inline std::string Contents(const std::string& windowsPath) {
    std::ifstream in(platform::ToNativePath(windowsPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A broken rule is a finding: what broke, the last message box, and the end of the run.
[[noreturn]] inline void Finding(const char* what, const std::string& detail = std::string()) {
    std::fprintf(stderr, "==finding== %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    if (Boxes().count > 0) {
        std::fprintf(stderr, "==finding== the last message box: %s\n", Boxes().last.c_str());
    }
    std::abort();
}

// Saves the plug-in's project through its entry point into a fresh host file (the host's part as the host
// writes it, kHostFile unless given), as the host does; true when the save answered success.
inline bool SaveProject(const std::string& path, const std::string& hostFile = kHostFile) {
    Write(path, hostFile.data(), hostFile.size());
    return GetPluginApi()->SaveFile(path.c_str()) == 1;
}

// The project file without its CPU sections, as a host that wrote it would write its own part again: each
// element from "<CPU" (followed by white space, '>' or "/>") through its first "</CPU>", or through the end
// of its start tag when that closes it, is cut out. Nothing when a CPU section has no end to cut at: a
// host never writes one into its own part, and the save would keep it there beside the plug-in's own.
inline std::optional<std::string> HostPartOf(std::string text) {
    for (std::size_t from = 0;;) {
        const std::size_t start = text.find("<CPU", from);
        if (start == std::string::npos || start + 4 >= text.size()) {
            return text;
        }
        const char next = text[start + 4];
        if (next != ' ' && next != '\t' && next != '\r' && next != '\n' && next != '>' && next != '/') {
            from = start + 4;
            continue;
        }
        const std::size_t tagEnd = text.find('>', start);
        std::size_t end = std::string::npos;
        if (tagEnd != std::string::npos && text[tagEnd - 1] == '/') {
            end = tagEnd + 1;
        } else if (const std::size_t close = text.find("</CPU>", start); close != std::string::npos) {
            end = close + 6;
        }
        if (end == std::string::npos) {
            return std::nullopt;
        }
        text.erase(start, end - start);
        from = start;
    }
}

// A file that a save answered success for must open again (OpenProjectFile) with no message box, and a
// second save of what was opened, into a fresh host file at second (hostFile, as for the first save), must
// write the same bytes. The document then holds what the saved file held.
inline void RequireReopens(const std::string& saved, const std::string& second,
                           const std::string& hostFile = kHostFile) {
    const std::string first = Contents(saved);
    const long boxes = Boxes().count;
    if (!OpenProjectFile(saved)) {
        Finding("a save answered success, but its file does not open again");
    }
    if (Boxes().count != boxes) {
        Finding("the saved file opens again only with a message box");
    }
    if (!SaveProject(second, hostFile)) {
        Finding("the reopened project does not save");
    }
    const std::string again = Contents(second);
    if (again != first) {
        std::size_t at = 0;
        while (at < first.size() && at < again.size() && first[at] == again[at]) {
            ++at;
        }
        Finding("the second save differs from the first", "from byte " + std::to_string(at) + " of " +
                                                              std::to_string(first.size()) + " and " +
                                                              std::to_string(again.size()));
    }
}

} // namespace fuzzsupport
