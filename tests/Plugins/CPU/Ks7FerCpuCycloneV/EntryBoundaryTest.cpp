// No exception leaves the plug-in through its exports or an entry of the table: one thrown inside an entry
// ends it with the entry's failure answer and a console line naming the entry and the fault, and the
// plug-in answers the next call as before.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"
#include "framework/host/PluginModule.h"
#include "framework/host/PluginModuleFixture.h"
#include "platform/mfc/Exception.h"
#include "platform/win32/MessageBox.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSampleTree = KS7_SAMPLE_TREE;

// An exception of the kinds that can reach an entry: the standard library's, MFC's on the heap, anything.
struct Fault {
    const char* what;
    std::function<void()> raise;
    const char* line; // the console line's text after "Entry: "
};

// An MFC exception whose text is fixed.
class TextException : public CException {
public:
    BOOL GetErrorMessage(LPSTR buffer, UINT bufferMax, UINT*) const override {
        std::snprintf(buffer, bufferMax, "%s", "the document is damaged");
        return TRUE;
    }
};

const Fault kFaults[] = {
    {"std::bad_alloc", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
    {"MFC exception", [] { throw new TextException; }, "the document is damaged"},
    {"anything else", [] { throw 42; }, "unknown exception"},
};

// The real Cyclone V plug-in, which throws the armed fault once from the entry of that name, before its
// work (Finish after it, so that the object is gone as the host expects).
class ThrowingPlugin : public CKs7FerCpuCycloneV {
public:
    static inline std::string armed;
    static inline const Fault* fault = nullptr;

    int Start(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
              const char* descriptionFile) override {
        Throw("Start");
        return CKs7FerCpuCycloneV::Start(startInfo, chipId, descriptionFile);
    }
    void Finish() override {
        const bool throws = armed == "Finish";
        CKs7FerCpuCycloneV::Finish(); // deletes the object
        if (throws) {
            Throw("Finish");
        }
    }
    int GetPluginCode() override { return Throw("GetPluginCode"), CKs7FerCpuCycloneV::GetPluginCode(); }
    ZELKP_PLUGIN_INFO* GetPluginInfo(ZELKP_PLUGIN_INFO* info) override {
        Throw("GetPluginInfo");
        return CKs7FerCpuCycloneV::GetPluginInfo(info);
    }
    int GetIconId() override { return Throw("GetIconId"), CKs7FerCpuCycloneV::GetIconId(); }
    int GetBitmapId() override { return Throw("GetBitmapId"), CKs7FerCpuCycloneV::GetBitmapId(); }
    HICON LoadIconHandle() override { return Throw("LoadIconHandle"), CKs7FerCpuCycloneV::LoadIconHandle(); }
    HBITMAP LoadBitmapHandle() override {
        return Throw("LoadBitmapHandle"), CKs7FerCpuCycloneV::LoadBitmapHandle();
    }
    int OnHostCommand(UINT code, WPARAM wParam, LPARAM lParam) override {
        return Throw("HostCommand"), CKs7FerCpuCycloneV::OnHostCommand(code, wParam, lParam);
    }
    void AuxNotify(UINT word) override {
        Throw("AuxNotify");
        CKs7FerCpuCycloneV::AuxNotify(word);
    }
    int InitProject(const char* path) override {
        return Throw("InitProject"), CKs7FerCpuCycloneV::InitProject(path);
    }
    int OpenProject(const char* path) override {
        return Throw("OpenProject"), CKs7FerCpuCycloneV::OpenProject(path);
    }
    int NewProject(UINT word) override { return Throw("NewProject"), CKs7FerCpuCycloneV::NewProject(word); }
    int SaveFile(const char* path) override { return Throw("SaveFile"), CKs7FerCpuCycloneV::SaveFile(path); }
    int GenerateOutput(const char* folder) override {
        return Throw("GenerateOutput"), CKs7FerCpuCycloneV::GenerateOutput(folder);
    }
    int AuxCommand(UINT word) override { return Throw("AuxCommand"), CKs7FerCpuCycloneV::AuxCommand(word); }
    bool Validate() override { return Throw("Validate"), CKs7FerCpuCycloneV::Validate(); }
    bool AuxCheck(UINT word) override { return Throw("AuxCheck"), CKs7FerCpuCycloneV::AuxCheck(word); }
    int AuxCommand2(UINT a, UINT b) override {
        return Throw("AuxCommand2"), CKs7FerCpuCycloneV::AuxCommand2(a, b);
    }

private:
    static void Throw(const char* entry) {
        if (armed == entry && fault != nullptr) {
            armed.clear();
            fault->raise();
        }
    }
};

class EntryBoundaryTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        // The plug-in finds its description file and language libraries beside the staged copy.
        Attach(platform::ToWindowsPath((kSampleTree / "root/plugins/Ks7FerCpuCycloneV.so").string()));
        SetPluginObjectFactory([]() -> CZELKpPluginBase* { return new ThrowingPlugin; });
        ThrowingPlugin::armed.clear();
    }
    void TearDown() override {
        ThrowingPlugin::armed.clear();
        ZELKpFinishPlugin();
        SetPluginObjectFactory(&CreatePluginObject);
        platform::SetMessageBoxHandler(nullptr);
        Detach();
    }

    int Start() {
        ZELKP_CHIP_ID chip{"Altera", "5CSEBA6", "CV-SoC-DevKit"};
        return ZELKpStartPlugin(&start, &chip, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml");
    }

    // Runs call with the fault armed in the entry; what it printed on the console.
    static std::string Armed(const std::string& entry, const Fault& fault,
                             const std::function<void()>& call) {
        ThrowingPlugin::armed = entry;
        ThrowingPlugin::fault = &fault;
        ::testing::internal::CaptureStdout();
        call();
        return ::testing::internal::GetCapturedStdout();
    }

public:
    // A fresh file of the host's own part, to save into.
    std::string HostFile(const std::string& name) {
        return folder.Write(
            name, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project><Kernel/></Ks7Project>\n");
    }

    testsupport::TempFolder folder;
    const std::string root = platform::ToWindowsPath((kSampleTree / "root").string());
    const std::string config = platform::ToWindowsPath((kSampleTree / "cfg").string());
    const std::string sampleProject =
        platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/projects/DualCore.7cf");
    ZELKP_START_INFO start{nullptr, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
};

// Each entry of the table, called as the host calls it; the answer as a text to compare.
struct EntryCall {
    const char* entry;
    std::function<std::string(EntryBoundaryTest&, ZELKP_API_TABLE&)> call;
    const char* failure; // the answer when the entry throws
};

std::string Number(long long value) {
    return std::to_string(value);
}

TEST_F(EntryBoundaryTest, AFaultInAnEntryEndsItWithTheFailureAnswerAndTheNextCallWorks) {
    ASSERT_EQ(Start(), 0);
    ZELKP_API_TABLE& api = *GetPluginApi();
    ASSERT_EQ(api.OpenProject(sampleProject.c_str()), 0);
    int saves = 0;
    const EntryCall calls[] = {
        {"GetPluginCode", [](auto&, ZELKP_API_TABLE& a) { return Number(a.GetPluginCode()); }, "0"},
        {"GetPluginInfo",
         [](auto&, ZELKP_API_TABLE& a) {
             ZELKP_PLUGIN_INFO info{};
             a.GetPluginInfo(&info);
             return std::string(info.displayName != nullptr ? info.displayName : "(untouched)");
         },
         "(untouched)"},
        {"GetIconId", [](auto&, ZELKP_API_TABLE& a) { return Number(a.GetIconId()); }, "0"},
        {"GetBitmapId", [](auto&, ZELKP_API_TABLE& a) { return Number(a.GetBitmapId()); }, "0"},
        {"LoadIconHandle",
         [](auto&, ZELKP_API_TABLE& a) {
             return std::string(a.LoadIconHandle() != nullptr ? "icon" : "null");
         },
         "null"},
        {"LoadBitmapHandle",
         [](auto&, ZELKP_API_TABLE& a) {
             return std::string(a.LoadBitmapHandle() != nullptr ? "bitmap" : "null");
         },
         "null"},
        {"HostCommand",
         [](auto&, ZELKP_API_TABLE& a) {
             int count = -1;
             const int answer = a.HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count));
             return Number(answer) + (answer != 0 ? "/" + Number(count) : "");
         },
         "0"},
        {"AuxNotify",
         [](auto&, ZELKP_API_TABLE& a) {
             a.AuxNotify(1);
             return std::string("returned");
         },
         "returned"},
        {"InitProject", [](auto&, ZELKP_API_TABLE& a) { return Number(a.InitProject(nullptr)); }, "-1"},
        {"OpenProject",
         [](EntryBoundaryTest& t, ZELKP_API_TABLE& a) {
             return Number(a.OpenProject(t.sampleProject.c_str()));
         },
         "-1"},
        {"NewProject", [](auto&, ZELKP_API_TABLE& a) { return Number(a.NewProject(0)); }, "-1"},
        {"SaveFile",
         [&saves](EntryBoundaryTest& t, ZELKP_API_TABLE& a) {
             const std::string path = t.HostFile("saved" + std::to_string(saves++) + ".7cf");
             return Number(a.SaveFile(path.c_str()));
         },
         "-1"},
        {"GenerateOutput",
         [](EntryBoundaryTest& t, ZELKP_API_TABLE& a) {
             fs::create_directories(t.folder.path / "out");
             return Number(a.GenerateOutput(t.folder.WindowsPath("out").c_str()));
         },
         "-1"},
        {"AuxCommand", [](auto&, ZELKP_API_TABLE& a) { return Number(a.AuxCommand(0)); }, "-1"},
        {"Validate", [](auto&, ZELKP_API_TABLE& a) { return Number(a.Validate() ? 1 : 0); }, "0"},
        {"AuxCheck", [](auto&, ZELKP_API_TABLE& a) { return Number(a.AuxCheck(0) ? 1 : 0); }, "0"},
        {"AuxCommand2", [](auto&, ZELKP_API_TABLE& a) { return Number(a.AuxCommand2(0, 0)); }, "-1"},
    };
    static_assert(std::size(calls) == 17, "every entry of the table");
    for (const EntryCall& c : calls) {
        const std::string before = c.call(*this, api);
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(std::string(c.entry) + ", " + fault.what);
            std::string answer;
            const std::string console = Armed(c.entry, fault, [&] { answer = c.call(*this, api); });
            EXPECT_EQ(answer, c.failure);
            EXPECT_EQ(console, std::string(c.entry) + ": " + fault.line + "\n");
            EXPECT_EQ(c.call(*this, api), before) << "the next call answers as before";
        }
    }
    // The project still saves as it did before any fault.
    const std::string path = HostFile("after.7cf");
    EXPECT_EQ(api.SaveFile(path.c_str()), 1);
}

TEST_F(EntryBoundaryTest, AFaultInStartOrFinishEndsTheExportAndTheNextStartWorks) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        int started = 0;
        std::string console = Armed("Start", fault, [&] { started = Start(); });
        EXPECT_EQ(started, -1);
        EXPECT_EQ(console, std::string("ZELKpStartPlugin: ") + fault.line + "\n");
        // The object made stays for the host's next start, which works.
        ASSERT_EQ(Start(), 0);
        ZELKP_API_TABLE& api = *GetPluginApi();
        EXPECT_EQ(api.GetPluginCode(), 110);
        EXPECT_EQ(api.OpenProject(sampleProject.c_str()), 0);

        console = Armed("Finish", fault, [] { ZELKpFinishPlugin(); });
        EXPECT_EQ(console, std::string("ZELKpFinishPlugin: ") + fault.line + "\n");
        EXPECT_EQ(GetPluginObject(), nullptr);
        EXPECT_EQ(api.GetPluginCode(), 0) << "no object after the finish";
    }
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(GetPluginApi()->NewProject(0), 0);
}

// A fault deep inside an entry's work, where a reader shows its error: the markup reader's message box
// that cannot be shown for lack of memory.
TEST_F(EntryBoundaryTest, OutOfMemoryInsideAReaderEndsTheEntryAndLeavesThePluginUsable) {
    ASSERT_EQ(Start(), 0);
    ZELKP_API_TABLE& api = *GetPluginApi();
    const std::string broken = folder.Write("broken.7cf", "<Ks7Project><CPU>");
    const std::string unwritable = folder.WindowsPath("missing\\saved.7cf");
    const struct {
        const char* entry;
        std::function<int()> call;
        int failure;
        const char* console; // the project file's reader and writer end a load or save that throws as failed
    } cases[] = {
        {"OpenProject", [&] { return api.OpenProject(broken.c_str()); }, 0, "OpenProject: std::bad_alloc\n"},
        {"InitProject", [&] { return api.InitProject(broken.c_str()); }, 0, ""},
        {"SaveFile", [&] { return api.SaveFile(unwritable.c_str()); }, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        platform::SetMessageBoxHandler(
            [](HWND, const char*, const char*, UINT) -> int { throw std::bad_alloc(); });
        ::testing::internal::CaptureStdout();
        const int answer = c.call();
        const std::string console = ::testing::internal::GetCapturedStdout();
        platform::SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
        EXPECT_EQ(answer, c.failure);
        EXPECT_EQ(console, c.console);
        // The next calls work: the sample opens and saves.
        EXPECT_EQ(api.OpenProject(sampleProject.c_str()), 0);
        const std::string path = HostFile(std::string(c.entry) + ".7cf");
        EXPECT_EQ(api.SaveFile(path.c_str()), 1);
    }
}

} // namespace
