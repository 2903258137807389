// The root of a project's configuration data.
#pragma once

// The version attributes of a saved CPU section, when the caller gives them.
struct ZELKP_PROJECT_VERSION {
    int fileVersion;
    int pluginVersion;
    const char* extraAttribute; // the name of one more attribute of CPU, or null
    const char* extraValue;     // its text; read only when extraAttribute is not null
};

class CZELKConfigs {
public:
    CZELKConfigs() = default;
    virtual ~CZELKConfigs() = default;
    CZELKConfigs(const CZELKConfigs&) = delete;
    CZELKConfigs& operator=(const CZELKConfigs&) = delete;

    // The document passes null as the second argument.
    virtual bool LoadProject(const char* projectPath, const void* reserved) = 0;
    virtual bool SaveProject(const char* projectPath, const ZELKP_PROJECT_VERSION* version) = 0;
    virtual bool SaveXml(const char* exportPath, const ZELKP_PROJECT_VERSION* version) = 0;
    virtual void Clear() = 0;
};
