// The abstract plug-in whose operations the host's entry-point table calls.
#pragma once

#include "framework/host/ZELKpApi.h"

#include <cstddef>

// What each entry of the table answers when there is no plug-in object, and when an exception reaches the
// entry's boundary: the answers the host already takes as failure.
namespace ZELKpNoPlugin {
inline constexpr int pluginCode = 0;
inline constexpr int iconId = 0;
inline constexpr int bitmapId = 0;
inline constexpr std::nullptr_t iconHandle = nullptr;
inline constexpr std::nullptr_t bitmapHandle = nullptr;
inline constexpr int hostCommand = 0;
inline constexpr int initProject = -1;
inline constexpr int openProject = -1;
inline constexpr int newProject = -1;
inline constexpr int saveFile = -1;
inline constexpr int generateOutput = -1;
inline constexpr int auxCommand = -1;
inline constexpr bool validate = false;
inline constexpr bool auxCheck = false;
inline constexpr int auxCommand2 = -1;
} // namespace ZELKpNoPlugin

class CZELKpPluginBase {
public:
    virtual ~CZELKpPluginBase() = default;

    // Kind queries: the object itself when it is a plug-in of that kind, else null.
    virtual CZELKpPluginBase* AsKernelPlugin() { return nullptr; }
    virtual CZELKpPluginBase* AsCpuPlugin() { return nullptr; }
    virtual CZELKpPluginBase* AsKind3Plugin() { return nullptr; }
    virtual CZELKpPluginBase* AsNetworkPlugin() { return nullptr; }
    virtual CZELKpPluginBase* AsKind5Plugin() { return nullptr; }
    virtual CZELKpPluginBase* AsKind6Plugin() { return nullptr; }

    virtual int Start(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
                      const char* descriptionFile) = 0;
    // Destroys the object.
    virtual void Finish() = 0;
    virtual int GetPluginCode() = 0;
    virtual ZELKP_PLUGIN_INFO* GetPluginInfo(ZELKP_PLUGIN_INFO* info) = 0;
    virtual int GetIconId() = 0;
    virtual int GetBitmapId() = 0;
    virtual HICON LoadIconHandle() = 0;
    virtual HBITMAP LoadBitmapHandle() = 0;
    virtual int OnHostCommand(UINT code, WPARAM wParam, LPARAM lParam) = 0;
    virtual void AuxNotify(UINT word) = 0;
    virtual int InitProject(const char* projectPath) = 0;
    virtual int OpenProject(const char* projectPath) = 0;
    virtual int NewProject(UINT word) = 0;
    virtual int SaveFile(const char* filePath) = 0;
    virtual int GenerateOutput(const char* outputFolder) = 0;
    virtual int AuxCommand(UINT word) = 0;
    virtual bool Validate() = 0;
    virtual bool AuxCheck(UINT word) = 0;
    virtual int AuxCommand2(UINT word1, UINT word2) = 0;

protected:
    CZELKpPluginBase() = default;
    CZELKpPluginBase(const CZELKpPluginBase&) = delete;
    CZELKpPluginBase& operator=(const CZELKpPluginBase&) = delete;
};

// Every CPU plug-in derives from this class.
class CZELKpCpuPlugin : public CZELKpPluginBase {
public:
    CZELKpPluginBase* AsCpuPlugin() override { return this; }
};
