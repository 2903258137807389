#include "library/LibraryHost.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Image.h"
#include "platform/win32/MessageBox.h"
#include "support/MessageBoxRecorder.h"

#include <filesystem>
#include <string>

namespace {

using testsupport::LibraryTest;

const std::string kMissingFileError = "\", line 0, column 0\n   Message: Failed to open file";

// A description file that does not exist: the box names the path as the host passed it, the reader's text
// the path with the macro expanded.
TEST_F(LibraryTest, MissingDescriptionFileShowsTheErrorBoxAndStillStarts) {
    testsupport::MessageBoxRecorder recorder;
    session.Settings().descriptionFile = "$(KS7_ROOT)\\plugins\\\\nowhere.xml";
    EXPECT_EQ(session.Start(), 0);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, "Error: File $(KS7_ROOT)\\plugins\\\\nowhere.xml\nMessage: "
                                      "XMLException Error at file \"Z:\\ks7\\plugins\\nowhere.xml" +
                                          kMissingFileError);
    EXPECT_EQ(recorder.boxes[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(session.Api().GetPluginCode(), 110);
}

// The box's text is a resource: with a language library it is that library's.
TEST_F(LibraryTest, ErrorBoxTextComesFromTheLanguageLibrary) {
    testsupport::MessageBoxRecorder recorder;
    session.Settings().language = 1033;
    session.Settings().descriptionFile = "Z:\\nowhere.xml";
    EXPECT_EQ(session.Start(), 0);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text,
              "The description file Z:\\nowhere.xml could not be read.\nDetails: XMLException Error at file "
              "\"Z:\\nowhere.xml" +
                  kMissingFileError);
}

TEST_F(LibraryTest, DisplayNameIsTheChipWithItsTarget) {
    const struct {
        const char* target;
        const char* displayName;
    } cases[] = {
        {"-", "5CSEBA6"},      {"CV-SoC-DevKit", "5CSEBA6(CV-SoC-DevKit)"},
        {"", "5CSEBA6()"},     {"--", "5CSEBA6(--)"},
        {" -", "5CSEBA6( -)"},
    };
    testsupport::MessageBoxRecorder recorder;
    for (const auto& c : cases) {
        session.Settings().target = c.target;
        ASSERT_EQ(session.Start(), 0);
        ZELKP_PLUGIN_INFO info{};
        session.Api().GetPluginInfo(&info);
        ASSERT_NE(info.displayName, nullptr);
        EXPECT_STREQ(info.displayName, c.displayName) << "'" << c.target << "'";
        session.Finish();
    }
}

// The sample installation that the build stages: the plug-in beside its description file, which names
// the chip file of the configuration folder.
class SampleTreeTest : public ::testing::Test {
protected:
    static host::SessionSettings Settings() {
        const std::filesystem::path tree = KS7_SAMPLE_TREE;
        host::SessionSettings settings = testsupport::DefaultSettings();
        settings.pluginPath = platform::ToWindowsPath((tree / "root/plugins/Ks7FerCpuCycloneV.so").string());
        settings.rootFolder = platform::ToWindowsPath((tree / "root").string());
        settings.configFolder = platform::ToWindowsPath((tree / "cfg").string());
        settings.descriptionFile = settings.rootFolder + "\\plugins\\Ks7FerCpuCycloneV.xml";
        settings.target = "CV-SoC-DevKit";
        return settings;
    }
    void SetUp() override { ASSERT_TRUE(session.IsReady()) << session.Error(); }
    void TearDown() override { session.Finish(); }

    testsupport::MessageBoxRecorder recorder;
    host::HostSession session{Settings()};
};

TEST_F(SampleTreeTest, PluginInfoGivesTheSixTexts) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(session.Start(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // the chip file was read
    EXPECT_TRUE(recorder.boxes.empty());
    ZELKP_PLUGIN_INFO info{};
    session.Api().GetPluginInfo(&info);
    const char* texts[] = {info.displayName,     info.productName,    info.fileVersion,
                           info.fileDescription, info.legalCopyright, info.pluginId};
    for (const char* text : texts) {
        ASSERT_NE(text, nullptr);
    }
    EXPECT_STREQ(info.displayName, "5CSEBA6(CV-SoC-DevKit)");
    EXPECT_STREQ(info.productName, "Ks7 Ferro Cortex-A9 Cyclone V CPU plug-in");
    EXPECT_STREQ(info.fileVersion, KS7_PROJECT_VERSION);
    EXPECT_STREQ(info.fileDescription,
                 "CPU plug-in of the Ks7 Ferro configurator for the Cortex-A9 MPCore of the Cyclone V SoC");
    EXPECT_STREQ(info.legalCopyright, "Copyright (C) 2026 the Ks7FerCpuCycloneV maintainers");
    EXPECT_STREQ(info.pluginId, "{D05366AB-3612-4B3B-9CB7-959A090FA2D4}");
}

// The icon and the bitmap are the library's own, also when a language library serves the other resources,
// and loading them leaves MFC's current resource handle as it was.
TEST_F(SampleTreeTest, IconAndBitmapComeFromTheLibraryItself) {
    for (WORD language : {ZELKP_LANG_BUILTIN, WORD{1033}}) {
        session.Settings().language = language;
        ASSERT_EQ(session.Start(), 0);
        ZELKP_API_TABLE& api = session.Api();
        EXPECT_EQ(api.GetIconId(), 1000);
        EXPECT_EQ(api.GetBitmapId(), 1001);
        HINSTANCE current = AfxGetResourceHandle();
        HICON icon = api.LoadIconHandle();
        HBITMAP bitmap = api.LoadBitmapHandle();
        EXPECT_EQ(AfxGetResourceHandle(), current);
        const platform::LoadedImage* iconImage = platform::FindLoadedImage(icon);
        const platform::LoadedImage* bitmapImage = platform::FindLoadedImage(bitmap);
        ASSERT_NE(iconImage, nullptr) << language;
        ASSERT_NE(bitmapImage, nullptr) << language;
        EXPECT_EQ(iconImage->type, IMAGE_ICON);
        EXPECT_EQ(iconImage->width, 16); // the small-icon size
        EXPECT_EQ(iconImage->height, 16);
        EXPECT_EQ(bitmapImage->type, IMAGE_BITMAP);
        // Each call loads a new image, which the host releases.
        HICON again = api.LoadIconHandle();
        EXPECT_NE(again, icon);
        EXPECT_TRUE(DestroyIcon(icon));
        EXPECT_TRUE(DestroyIcon(again));
        EXPECT_TRUE(DeleteObject(bitmap));
        session.Finish();
    }
}

} // namespace
