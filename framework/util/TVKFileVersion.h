// The texts of a file's version resource.
#pragma once

#include "platform/mfc/CString.h"

class CTVKFileVersion {
public:
    CTVKFileVersion() = default;
    virtual ~CTVKFileVersion() = default;
    CTVKFileVersion(const CTVKFileVersion&) = default;
    CTVKFileVersion& operator=(const CTVKFileVersion&) = default;

    // The texts of the Japanese string table (041104b0) of the file's version resource, whatever languages
    // the resource lists; each text is empty when the resource lacks it, all are when there is none.
    static CTVKFileVersion Read(const char* file);

    CString m_productName;
    CString m_fileVersion;
    CString m_legalCopyright;
    CString m_specialBuild;
    CString m_fileDescription;
};
