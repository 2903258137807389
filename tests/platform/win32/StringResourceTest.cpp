#include "platform/mfc/CString.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Module.h"
#include "platform/win32/ResourceLoad.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// Stand-in modules: a handle is only a key under which a table is registered.
HINSTANCE FakeModule(std::uintptr_t value) {
    return reinterpret_cast<HINSTANCE>(value);
}

// Neighbours in the search order share one id: 1 is in current and newer, 2 in newer and older, 3
// in older and system. Each shared id thus decides one step of the order, and 4 is found only in
// system.
const platform::StringResource kCurrentStrings[] = {{1, "current one"}};
const platform::StringResource kNewerStrings[] = {{1, "newer one"}, {2, "newer two"}};
const platform::StringResource kOlderStrings[] = {{2, "older two"}, {3, "older three"}};
const platform::StringResource kSystemStrings[] = {{3, "system three"}, {4, "system four"}};
const platform::ModuleResources kCurrent{kCurrentStrings, std::size(kCurrentStrings)};
const platform::ModuleResources kNewer{kNewerStrings, std::size(kNewerStrings)};
const platform::ModuleResources kOlder{kOlderStrings, std::size(kOlderStrings)};
const platform::ModuleResources kSystem{kSystemStrings, std::size(kSystemStrings)};

class StringLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RegisterModuleResources(current, &kCurrent);
        platform::RegisterModuleResources(newer, &kNewer);
        platform::RegisterModuleResources(older, &kOlder);
        platform::RegisterModuleResources(system, &kSystem);
        // The records need their handles before a CDynLinkLibrary is built from them.
        AfxInitExtensionModule(systemExtension, system);
        AfxInitExtensionModule(olderExtension, older);
        AfxInitExtensionModule(newerExtension, newer);
        // The system library is registered last, so it stands first in the chain.
        new CDynLinkLibrary(olderExtension);
        // Created after the older one, so it stands ahead of it in the chain.
        new CDynLinkLibrary(newerExtension);
        // TRUE marks a system library, which is searched after the ordinary ones even though it
        // heads the chain.
        new CDynLinkLibrary(systemExtension, TRUE);
        // Kept before it is overwritten, so that TearDown can put it back.
        savedResource = AfxGetResourceHandle();
        AfxSetResourceHandle(current);
    }
    void TearDown() override {
        AfxSetResourceHandle(savedResource);
        // The chain entries point at records that are members of this fixture, so they must leave
        // the chain before it is destroyed.
        for (auto* extension : {&olderExtension, &newerExtension, &systemExtension}) {
            AfxTermExtensionModule(*extension);
        }
        for (HINSTANCE module : {current, newer, older, system}) {
            platform::UnregisterModuleResources(module);
        }
    }

    // The starting text makes a failed load visible: a bare "FALSE:" means that the failure also
    // emptied the string.
    static std::string Loaded(UINT id) {
        CString text("not loaded");
        return text.LoadString(id) ? text.str() : "FALSE:" + text.str();
    }

    HINSTANCE current = FakeModule(0x7100);
    HINSTANCE newer = FakeModule(0x7200);
    HINSTANCE older = FakeModule(0x7300);
    HINSTANCE system = FakeModule(0x7400);
    AFX_EXTENSION_MODULE newerExtension{};
    AFX_EXTENSION_MODULE olderExtension{};
    AFX_EXTENSION_MODULE systemExtension{};
    HINSTANCE savedResource = nullptr;
};

TEST_F(StringLookupTest, CurrentHandleThenLibrariesNewestFirstThenSystemOnes) {
    // Id 5 is in no table. The load fails, and the handle lookup falls back to the current
    // resource handle.
    const struct {
        UINT id;
        const char* text;
        HINSTANCE from;
    } cases[] = {
        {1, "current one", current}, {2, "newer two", newer}, {3, "older three", older},
        {4, "system four", system},  {5, "FALSE:", current},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Loaded(c.id), c.text) << c.id;
        EXPECT_EQ(AfxFindStringResourceHandle(c.id), c.from) << c.id;
    }
    char buffer[32] = "x";
    // The result counts characters without the terminating zero: "older three" has 11.
    EXPECT_EQ(AfxLoadString(3, buffer, sizeof buffer), 11);
    EXPECT_STREQ(buffer, "older three");
}

TEST_F(StringLookupTest, LoadStringReadsOnlyTheModuleItIsGiven) {
    char buffer[32] = "x";
    // The current module also has a string 1, but the handle given here decides.
    EXPECT_EQ(LoadStringA(newer, 1, buffer, sizeof buffer), 9);
    EXPECT_STREQ(buffer, "newer one");
    // The newer library has string 2, but the chain is not searched. A null handle below does not
    // stand for the current one either.
    EXPECT_EQ(LoadStringA(current, 2, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadStringA(nullptr, 2, buffer, sizeof buffer), 0);
    // A short buffer takes what fits and a terminating zero.
    char shortBuffer[6] = "xxxxx";
    // Six bytes leave room for five characters and the zero, and the result counts the characters
    // copied.
    EXPECT_EQ(LoadStringA(older, 3, shortBuffer, sizeof shortBuffer), 5);
    EXPECT_STREQ(shortBuffer, "older");
}

TEST(StringResources, TablesAreServedAsCodePage932) {
    const platform::StringResource strings[] = {{7, "成功"}};
    const platform::ModuleResources table{strings, std::size(strings)};
    HINSTANCE module = FakeModule(0x7500);
    platform::RegisterModuleResources(module, &table);
    const std::string* text = platform::FindString(module, 7);
    ASSERT_NE(text, nullptr);
    // The two characters of the literal become two bytes each, 90 AC and 8C F7, so the text is
    // converted and not passed on as written in the source.
    EXPECT_EQ(*text, "\x90\xAC\x8C\xF7");
    platform::UnregisterModuleResources(module);
    EXPECT_EQ(platform::FindString(module, 7), nullptr);
}

// A library unloaded and another one loaded where it was: the same table address, other texts.
TEST(StringResources, ATableRegisteredAgainIsReadAfresh) {
    const platform::StringResource english[] = {{7, "Succeeded"}};
    const platform::StringResource german[] = {{7, "Erfolgreich"}};
    // Not const, because it is refilled in place below to keep its address.
    platform::ModuleResources table{english, std::size(english)};
    HINSTANCE module = FakeModule(0x7600);
    platform::RegisterModuleResources(module, &table);
    ASSERT_NE(platform::FindString(module, 7), nullptr);
    EXPECT_EQ(*platform::FindString(module, 7), "Succeeded");
    platform::UnregisterModuleResources(module);

    // Module, address and id all stay the same. Converted texts kept beyond the unregistering
    // would still give "Succeeded".
    table = {german, std::size(german)};
    platform::RegisterModuleResources(module, &table);
    ASSERT_NE(platform::FindString(module, 7), nullptr);
    EXPECT_EQ(*platform::FindString(module, 7), "Erfolgreich");
    platform::UnregisterModuleResources(module);
}

} // namespace
