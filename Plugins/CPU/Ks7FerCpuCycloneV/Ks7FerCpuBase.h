// The plug-in object of a Ks7 Ferro CPU plug-in: the operations the host's entry-point table calls, with
// the host connection as its second base, the form manager with the plug-in's pages, its own version texts,
// the host's chip identity and the chip table.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/ChipDescription.h"
#include "framework/gui/ZELKpFormManager.h"
#include "framework/host/ZELKpApp.h"
#include "framework/host/ZELKpPluginBase.h"
#include "framework/util/TVKFileVersion.h"
#include "platform/mfc/CString.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>

class CZELKConfigs;

class CKs7FerCpuBase : public CZELKpCpuPlugin, public CZELKpApp {
public:
    CKs7FerCpuBase();
    ~CKs7FerCpuBase() override;

    int Start(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
              const char* descriptionFile) override;
    void Finish() override;
    int GetPluginCode() override { return 110; }
    ZELKP_PLUGIN_INFO* GetPluginInfo(ZELKP_PLUGIN_INFO* info) override;
    int GetIconId() override { return static_cast<int>(IDI_PLUGIN); }
    int GetBitmapId() override { return static_cast<int>(IDB_PLUGIN); }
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

    // A new document of the plug-in's own kind with its data; answers what its CreateData answers.
    virtual CZELKConfigs* CreateDocument() = 0;
    // Deletes the document; the pointer becomes null.
    virtual void DeleteDocument() = 0;
    virtual const char* GetDisplayName() { return m_displayName.c_str(); }
    // The pages: the base only attaches the form manager to the host window, which the views are added to.
    virtual bool CreateViews();
    // Loads the chip's markup, which the chip table names relative to the chip-description file, into the
    // document. False, with nothing loaded, when the table does not list the chip.
    virtual bool LoadChipMarkup();
    // The chip identity that the CPU section of a project file's tree names; each text is empty when the
    // file lacks it.
    static void ReadChipIdentityFrom(const boost::property_tree::ptree& project, std::string* vendor,
                                     std::string* chip, std::string* target);

    // The core of the chip's table when the table lists the chip, else "".
    std::string GetChipCore() const;
    // The project template of the chip's target board into out when the table lists both; out is left
    // as it is otherwise. Always true.
    bool GetTargetInitProject(std::string* out) const;

    CString m_pluginId;
    // The language resource library loaded at start; null when none.
    HINSTANCE m_languageLibrary = nullptr;
    // The pages, entries {view, caption, image, selected image, -1}; destroyed at finish.
    GUI::CZELKpFormManager m_formManager;
    // The first five texts of the plug-in's identity, pointing into the strings below.
    struct {
        const char* displayName = nullptr;
        const char* productName = nullptr;
        const char* fileVersion = nullptr;
        const char* fileDescription = nullptr;
        const char* legalCopyright = nullptr;
    } m_pluginInfo;
    CTVKFileVersion m_version;
    std::string m_vendor;
    std::string m_chip;
    std::string m_target; // "-" when no target board is chosen
    std::string m_displayName;
    // The chip identity the host started the plug-in with, which opening a file that cannot be read gives.
    std::string m_startVendor;
    std::string m_startChip;
    std::string m_startTarget;
    ChipDescription m_chipTable;

private:
    // The display name from the chip identity, and the identity's pointer to it.
    void RenewDisplayName();
};

// The chip core of the plug-in object; "" without one.
std::string GetCurrentChipCore();

// The chip that the plug-in object configures: the host's at start, or the opened project's.
struct ChipIdentity {
    std::string vendor;
    std::string chip;
    std::string target;
};
// The plug-in object's vendor, chip and target; empty texts without one.
ChipIdentity GetCurrentChipIdentity();
