/*
 * Reads the description file into the object's fields. Each Load builds a table that pairs tag
 * names with its own fields and passes it to LoadEntries, which expands the path, parses the XML
 * and stores the expanded texts of matching children.
 */
#include "framework/host/ZELKpPluginFile.h"

#include "framework/host/ModulePaths.h"
#include "framework/util/TinyXmlFile.h"

#include <cstring>
#include <exception>

bool CZELKpPluginFile::Load(const char* path, CString& error) {
    const Entry entries[] = {{"DllFile", &m_dllFile},
                             {"QuarnFile", &m_quarnFile},
                             {"CompilerDir", &m_compilerDir},
                             {"KernelPlugin", &m_kernelPlugin},
                             {"StyleSheet", &m_styleSheet}};
    return LoadEntries(path, error, entries);
}

bool CZELKpPluginFile::LoadEntries(const char* path, CString& error, std::span<const Entry> entries) {
    const std::string expanded = ExpandPathMacros(path != nullptr ? path : "");
    TiXmlDocument document;
    std::string loadError;
    // Parsing comes before any assignment, so a file that cannot be read leaves all fields as they
    // were.
    if (!LoadTinyXmlFile(document, expanded, loadError)) {
        error = loadError;
        return false;
    }
    try {
        // A document without an element names nothing: it is read, and no entry changes.
        const TiXmlElement* root = document.RootElement();
        if (root != nullptr) {
            // A root without the attribute keeps the earlier m_class.
            if (const char* className = root->Attribute("class")) {
                m_class = className;
            }
        }
        m_path = expanded;
        for (const TiXmlElement* child = root != nullptr ? root->FirstChildElement() : nullptr;
             child != nullptr; child = child->NextSiblingElement()) {
            for (const Entry& entry : entries) {
                if (std::strcmp(child->Value(), entry.tag) == 0) {
                    *entry.field = ExpandPathMacros(TinyXmlElementText(child));
                    // Ends only the table search; later children are still read, so of two
                    // ChipFile elements the second overwrites the first.
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        error = TinyXmlErrorText(document, expanded);
        return false;
    }
    return true;
}

// This table replaces the base one instead of extending it, so an entry meant for both classes
// must be added to both. ChipFile is matched only here; the base Load ignores such an element.
bool CZELKpPluginFileCpu::Load(const char* path, CString& error) {
    const Entry entries[] = {{"DllFile", &m_dllFile},         {"QuarnFile", &m_quarnFile},
                             {"CompilerDir", &m_compilerDir}, {"KernelPlugin", &m_kernelPlugin},
                             {"ChipFile", &m_chipFile},       {"StyleSheet", &m_styleSheet}};
    return LoadEntries(path, error, entries);
}
