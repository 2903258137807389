/*
 * Parses a markup file into the reader's own tree first and rebuilds the elements only once that
 * has worked. Clear and a successful AddChild both move the children version, which makes
 * FoundCategories search again.
 */
#include "model/quarn/ZELKQuarnSettings.h"

#include "framework/util/TVKXmlReader.h"
#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnSettings::CZELKQuarnSettings() = default;
CZELKQuarnSettings::~CZELKQuarnSettings() = default;

CZELKQuarnSettings* CZELKQuarnSettings::AsSettings() {
    return this;
}

void CZELKQuarnSettings::Clear() {
    ++m_childrenVersion;
    CZELKQuarnElement::Clear();
}

bool CZELKQuarnSettings::AddChild(std::pair<std::string, CZELKQuarnElement*> child) {
    const bool added = CZELKQuarnElement::AddChild(std::move(child));
    // A child that was not added leaves the version alone, so kept results stay in use.
    if (added) {
        ++m_childrenVersion;
    }
    return added;
}

void CZELKQuarnSettings::ReadXml(const QuarnEntry&, CZELKQuarnElement* parent) {
    this->parent = parent;
}

const std::string& CZELKQuarnSettings::GetName() const {
    return fileversion;
}

bool CZELKQuarnSettings::Load(const char* path) {
    CTVKXmlReader reader(path);
    std::string error;
    if (!reader.Read(error)) {
        return false;
    }
    Clear();
    fileversion = ReadMarkupText(reader.tree, "Settings.Identity.<xmlattr>.fileversion", "");
    // An empty or declaration-only file has no top-level element: it loads as an empty tree.
    if (!reader.tree.empty()) {
        // Virtual: a derived settings class builds its children here, after Clear has removed the
        // old ones.
        ReadXml(reader.tree.front(), this);
    }
    return true;
}

} // namespace QUARN
