// The plug-in's description file: a small XML file naming what belongs to the plug-in (its library, its
// markup, the compiler folder, the kernel plug-in, the style sheet and, for a CPU plug-in, the chip file).
// Entry texts may begin with a path macro; they are kept expanded.
#pragma once

#include "platform/mfc/CString.h"

#include <span>

class CZELKpPluginFile {
public:
    CZELKpPluginFile() = default;
    virtual ~CZELKpPluginFile() = default;
    CZELKpPluginFile(const CZELKpPluginFile&) = delete;
    CZELKpPluginFile& operator=(const CZELKpPluginFile&) = delete;

    // Reads the file at path (macros expanded). The root element may have any tag; its "class" attribute
    // and its child elements named exactly as an entry give the fields, the last one of a name winning;
    // an entry that has no text empties its field. Fields the file lacks keep their values. False with
    // error set when the file cannot be read; nothing is shown.
    virtual bool Load(const char* path, CString& error);

    CString m_path; // the file's own path, expanded, from the last successful load
    CString m_class;
    CString m_dllFile;
    CString m_quarnFile;
    CString m_compilerDir;
    CString m_kernelPlugin;
    CString m_styleSheet;

protected:
    struct Entry {
        const char* tag;
        CString* field;
    };
    // Load with the entries given, tried in their order.
    bool LoadEntries(const char* path, CString& error, std::span<const Entry> entries);
};

class CZELKpPluginFileCpu : public CZELKpPluginFile {
public:
    bool Load(const char* path, CString& error) override;

    CString m_chipFile;
};
