/*
 * Checks what Load does with the tree it already holds when the next file is valid, broken, absent
 * or without any element. The files are written to a temporary folder, and a local settings class
 * counts its Clear and ReadXml calls, which shows whether the old tree was dropped. A valid file
 * clears first and reads afterwards; a failed parse does neither and shows one message box. A file
 * without a top element still counts as loaded: it clears the tree and reads nothing.
 */
#include "model/quarn/ZELKQuarnSettings.h"

#include "support/MessageBoxRecorder.h"
#include "support/QuarnTreeDump.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace QUARN;
using testsupport::Dump;
using testsupport::MessageBoxRecorder;
using testsupport::TempFolder;

// A settings class as the chip's settings are built: it reads the categories of Configurations and keeps
// something of its own that its Clear must empty.
class Settings : public CZELKQuarnSettings {
public:
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override {
        CZELKQuarnSettings::ReadXml(entry, parent);
        // Set while reading, so the clearing of a load has to come before its reading; in the
        // other order Clear would wipe the new tag.
        rootTag = entry.first;
        ++reads;
        for (const QuarnEntry& section : entry.second) {
            if (section.first == "Configurations") {
                ReadChildren(section);
            }
        }
    }
    void Clear() override {
        rootTag.clear();
        // The counters are not reset here, since they count over the whole life of the object. The
        // base Clear must still be called, or the old children and file version would stay.
        ++clears;
        CZELKQuarnSettings::Clear();
    }

    std::string rootTag;
    int reads = 0;
    int clears = 0;
};

// Single quotes are valid around XML attributes and need no escaping in the C++ literal.
const char* const kFirst = "<Settings><Identity fileversion='1.2.0'/><Configurations>"
                           "<Category name='A'><Parameter symbol='CFG_A'>1</Parameter></Category>"
                           "</Configurations></Settings>";
// Its category has another name than the one in kFirst, so anything left of the first tree would
// show in the dump.
const char* const kSecond = "<Settings><Identity fileversion='2.0'/><Configurations>"
                            "<Category name='B'/></Configurations></Settings>";

TEST(SettingsLoad, AValidLoadReplacesTheTree) {
    TempFolder folder;
    Settings settings;
    MessageBoxRecorder recorder;
    ASSERT_TRUE(settings.Load(folder.Write("first.quarn", kFirst).c_str()));
    EXPECT_EQ(settings.fileversion, "1.2.0");
    EXPECT_EQ(settings.GetName(), "1.2.0");
    EXPECT_EQ(settings.parent, &settings) << "the settings element is its own parent";
    EXPECT_EQ(settings.rootTag, "Settings");
    EXPECT_EQ(Dump(settings), "Settings(1.2.0){Category(A){Parameter(CFG_A)=\"1\"}}");

    ASSERT_TRUE(settings.Load(folder.Write("second.quarn", kSecond).c_str()));
    EXPECT_EQ(Dump(settings), "Settings(2.0){Category(B)}");
    EXPECT_EQ(settings.clears, 2) << "each load clears through the derived class";
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST(SettingsLoad, AParseErrorKeepsTheOldTreeAndShowsTheError) {
    TempFolder folder;
    Settings settings;
    ASSERT_TRUE(settings.Load(folder.Write("first.quarn", kFirst).c_str()));
    // Kept to compare addresses after the failed loads. A tree that was dropped and built again
    // could give the same dump, but the same pointer shows that the element was never replaced.
    CZELKQuarnElement* category = settings.FindChild("A");
    ASSERT_NE(category, nullptr);

    struct Case {
        std::string path;
        std::string error;
    } cases[] = {
        {folder.Write("broken.quarn", "<Settings>\n  <Identity fileversion='9'/>\n  <Configurations>\n"
                                      "</Settings>\n"),
         "\", line 5\n  Message: unexpected end of data"},
        {folder.WindowsPath("absent.quarn"), "\", line 0\n  Message: cannot open file"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so that exactly one box is expected every time.
        MessageBoxRecorder recorder;
        EXPECT_FALSE(settings.Load(c.path.c_str()));
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text, "XMLException Error at file \"" + c.path + c.error);
        EXPECT_EQ(recorder.boxes[0].type, MB_ICONERROR);
        EXPECT_EQ(settings.fileversion, "1.2.0");
        // The one clear is that of the first, valid load.
        EXPECT_EQ(settings.clears, 1);
        EXPECT_EQ(settings.FindChild("A"), category) << "the same elements stay";
        EXPECT_EQ(Dump(settings), "Settings(1.2.0){Category(A){Parameter(CFG_A)=\"1\"}}");
    }
}

TEST(SettingsLoad, FilesWithoutATopElementLoadAsAnEmptyTree) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"declaration only", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"},
        {"comment only", "<?xml version=\"1.0\"?><!-- nothing here -->"},
        {"white space only", " \n\t\n"},
    };
    for (const auto& c : cases) {
        Settings settings;
        // A filled tree is loaded first, so the empty results below prove that it was cleared. It
        // also accounts for the single read and for one of the two clears.
        ASSERT_TRUE(settings.Load(folder.Write("first.quarn", kFirst).c_str()));
        MessageBoxRecorder recorder;
        EXPECT_TRUE(settings.Load(folder.Write("empty.quarn", c.bytes).c_str())) << c.what;
        EXPECT_TRUE(recorder.boxes.empty()) << c.what;
        EXPECT_EQ(settings.clears, 2) << c.what;
        EXPECT_EQ(settings.reads, 1) << c.what << ": there is no element to read";
        EXPECT_EQ(settings.fileversion, "") << c.what;
        EXPECT_TRUE(settings.children.empty()) << c.what;
    }
}

TEST(SettingsLoad, TheFirstTopElementIsReadWhateverItsTag) {
    TempFolder folder;
    Settings settings;
    // Gives the settings a file version of 1.2.0, so the empty version expected below must come
    // from the second load.
    ASSERT_TRUE(settings.Load(folder.Write("first.quarn", kFirst).c_str()));
    ASSERT_TRUE(settings.Load(folder
                                  .Write("other.quarn", "<Markup><Configurations><Category name='C'/>"
                                                        "</Configurations></Markup>")
                                  .c_str()));
    EXPECT_EQ(settings.rootTag, "Markup");
    EXPECT_EQ(settings.fileversion, "") << "without Settings.Identity";
    // The dump still starts with Settings although the tag was Markup, so the tag is visible only
    // in rootTag.
    EXPECT_EQ(Dump(settings), "Settings(){Category(C)}");
}

} // namespace
