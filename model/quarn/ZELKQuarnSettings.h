// The root element of one markup file. The settings classes of a chip derive from it and read the root
// element themselves.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

#include <cstdint>
#include <utility>

namespace QUARN {

class CZELKQuarnSettings : public CZELKQuarnElement {
public:
    ~CZELKQuarnSettings() override;

    CZELKQuarnSettings* AsSettings() override;
    void Clear() override;
    bool AddChild(std::pair<std::string, CZELKQuarnElement*> child) override;
    // Records the parent and reads nothing.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    // The file version.
    const std::string& GetName() const override;
    // Parses the file at the Windows-form path; only when it parses is the tree cleared and rebuilt from
    // the file's first top-level element, with the settings element as its own parent. A file that does not
    // parse has been reported in a message box and leaves the tree, file version included, as it was.
    virtual bool Load(const char* path);

    // Settings.Identity attribute fileversion, empty when absent.
    std::string fileversion;

    // Changes whenever the children change (Clear, a child added): what is found among the categories
    // once may be kept for as long as this stays the same. The categories below the children are only
    // read with them, so they change with them too.
    std::uint64_t GetChildrenVersion() const { return m_childrenVersion; }

protected:
    CZELKQuarnSettings();

private:
    std::uint64_t m_childrenVersion = 1;
};

// What a settings class finds among its categories for every question (a category by name, the cores of
// a category), found on first use and kept until the settings' children change. The pointers it holds
// are into the settings' own tree and never outlive it.
template <class Found>
class FoundCategories {
public:
    // The kept result, or find() made anew when the children have changed since.
    template <class Find>
    const Found& Get(const CZELKQuarnSettings& settings, Find&& find) const {
        if (m_version != settings.GetChildrenVersion()) {
            m_found = find();
            m_version = settings.GetChildrenVersion();
        }
        return m_found;
    }

private:
    mutable std::uint64_t m_version = 0;
    mutable Found m_found{};
};

} // namespace QUARN
