// The document base of every Ks7 Ferro CPU plug-in: it owns the markup settings and the configuration data
// of one project, loads the markup and the project into them and saves or exports the project.
#pragma once

#include "framework/host/ZELKpDocument.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <memory>
#include <vector>

class CKs7FerCpuSettingsBase;
class CKs7FerCpuConfigsBase;

// An entry of the document's entry list. Nothing in the plug-in makes one; the host asks for their count.
class CKs7FerCpuDocEntry {
public:
    CKs7FerCpuDocEntry() = default;
    virtual ~CKs7FerCpuDocEntry() = default;
    CKs7FerCpuDocEntry(const CKs7FerCpuDocEntry&) = delete;
    CKs7FerCpuDocEntry& operator=(const CKs7FerCpuDocEntry&) = delete;
};

class CKs7FerCpuDocBase : public CZELKpDocument {
public:
    CZELKConfigs* GetConfigs() override;
    QUARN::CZELKQuarnSettings* GetSettings() override;
    // Clears the settings, then resets the configuration data to a new one's values; empties the path and
    // the modified flag.
    void Clear() override;
    // The configuration data reads the project file; modified is cleared when it did.
    bool LoadProject(const char* projectPath) override;
    // The same load from the tree of a project file the caller has read.
    virtual bool LoadProjectTree(const boost::property_tree::ptree& tree);
    // By the path's extension, compared exactly: "7cf" saves the project, "xml" exports it; any other
    // extension writes nothing and answers false.
    bool SaveFile(const char* filePath) override;
    // Loads the markup into the settings; when it loaded, the configuration data takes its defaults from it.
    bool LoadMarkup(const char* markupPath) override;

    // Adds the CPU section to the project file at path; modified is cleared when it did.
    virtual bool SaveProject(const char* projectPath);
    // Adds the CPU section to the export file at path and puts a copy of the style sheet beside it, in the
    // host's language, under the style sheet's plain name and with the source's times. The installation's
    // style sheets are never written over: a copy that would land on one of them (an export into their
    // folder) is not made, and the export answers whether the named style sheet is there.
    virtual bool ExportXml(const char* exportPath);

    // The length of the entry list.
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }

    std::vector<std::unique_ptr<CKs7FerCpuDocEntry>> m_entries;
    // Both owned; made by CreateData. The configuration data keeps a pointer to the settings.
    CKs7FerCpuSettingsBase* m_settings = nullptr;
    CKs7FerCpuConfigsBase* m_configs = nullptr;

protected:
    CKs7FerCpuDocBase() = default;
    // The configuration data's defaults from freshly loaded settings. The records of the UART and Ethernet
    // channels are appended by that load, so the data is cleared first: a markup loaded without a document
    // Clear before it must not leave the channels of the earlier one.
    void TakeDefaultsFromSettings();
};
