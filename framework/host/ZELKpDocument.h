// The document of one project, through which the framework and the host reach a CPU plug-in's data.
#pragma once

#include "framework/host/ZELKpApi.h"
#include "platform/mfc/CString.h"

class CZELKConfigs;
namespace QUARN {
class CZELKQuarnSettings;
}

class CZELKpDocument {
public:
    CZELKpDocument() = default;
    virtual ~CZELKpDocument() = default;
    CZELKpDocument(const CZELKpDocument&) = delete;
    CZELKpDocument& operator=(const CZELKpDocument&) = delete;

    virtual CZELKConfigs* GetConfigs() = 0;
    virtual QUARN::CZELKQuarnSettings* GetSettings() = 0;
    virtual CZELKConfigs* CreateData() = 0;
    virtual void Clear() = 0;
    virtual bool LoadProject(const char* projectPath) = 0;
    virtual bool SaveFile(const char* filePath) = 0;
    virtual bool LoadMarkup(const char* markupPath) = 0;
    virtual int GenerateOutput(const char* outputFolder, ZELKP_LOG_CALLBACK log) = 0;
    virtual int AuxCommand(UINT word, ZELKP_LOG_CALLBACK log) = 0;
    virtual bool AuxCheck(UINT word, ZELKP_LOG_CALLBACK log) = 0;
    // True when no problem was logged.
    virtual bool Validate(ZELKP_LOG_CALLBACK log) = 0;
    // The six fields of a parameter question; non-zero when answered.
    virtual int GetParam(const char* name, int type, int index, int mode, void* out, const void* origin) = 0;
    virtual int QueryPeripheral(const ZELKP_PERIPH_QUERY* query) = 0;

    bool m_modified = false;
    CString m_path;
};
