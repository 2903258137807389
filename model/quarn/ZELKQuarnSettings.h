// The root element of one markup file. The settings classes of a chip derive from it and read the root
// element themselves.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

class CZELKQuarnSettings : public CZELKQuarnElement {
public:
    ~CZELKQuarnSettings() override;

    CZELKQuarnSettings* AsSettings() override;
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

protected:
    CZELKQuarnSettings();
};

} // namespace QUARN
