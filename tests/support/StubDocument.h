// A document with nothing behind it: no data, every load and save failing, every check passing, no
// question answered. Tests derive from it and answer only what they are about.
#pragma once

#include "framework/host/ZELKpDocument.h"

namespace testsupport {

class StubDocument : public CZELKpDocument {
public:
    CZELKConfigs* GetConfigs() override { return nullptr; }
    QUARN::CZELKQuarnSettings* GetSettings() override { return nullptr; }
    CZELKConfigs* CreateData() override { return nullptr; }
    void Clear() override {}
    bool LoadProject(const char*) override { return false; }
    bool SaveFile(const char*) override { return false; }
    bool LoadMarkup(const char*) override { return false; }
    int GenerateOutput(const char*, ZELKP_LOG_CALLBACK) override { return 0; }
    int AuxCommand(UINT, ZELKP_LOG_CALLBACK) override { return 0; }
    bool AuxCheck(UINT, ZELKP_LOG_CALLBACK) override { return true; }
    bool Validate(ZELKP_LOG_CALLBACK) override { return true; }
    int GetParam(const char*, int, int, int, void*, const void*) override { return 0; }
    int QueryPeripheral(const ZELKP_PERIPH_QUERY*) override { return 0; }
};

} // namespace testsupport
