// The plug-in object of a Ks7 Ferro CPU plug-in: the operations the host's entry-point table calls, with
// the host connection as its second base.
#pragma once

#include "framework/host/ZELKpApp.h"
#include "framework/host/ZELKpPluginBase.h"
#include "platform/mfc/CString.h"

class CKs7FerCpuBase : public CZELKpCpuPlugin, public CZELKpApp {
public:
    CKs7FerCpuBase() = default;
    ~CKs7FerCpuBase() override = default;

    int Start(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
              const char* descriptionFile) override;
    void Finish() override;
    int GetPluginCode() override { return 110; }
    ZELKP_PLUGIN_INFO* GetPluginInfo(ZELKP_PLUGIN_INFO* info) override;
    int GetIconId() override { return 1000; }
    int GetBitmapId() override { return 1001; }
    HICON LoadIconHandle() override;
    HBITMAP LoadBitmapHandle() override;
    int OnHostCommand(UINT code, WPARAM wParam, LPARAM lParam) override;
    void AuxNotify(UINT) override {}
    int InitProject(const char* projectPath) override;
    int OpenProject(const char* projectPath) override;
    int NewProject(UINT word) override;
    int SaveFile(const char* filePath) override;
    int GenerateOutput(const char* outputFolder) override;
    int AuxCommand(UINT word) override;
    bool Validate() override;
    bool AuxCheck(UINT word) override;
    int AuxCommand2(UINT word1, UINT word2) override;

    CString m_pluginId;
    // The language resource library loaded at start; null when none.
    HINSTANCE m_languageLibrary = nullptr;
};
