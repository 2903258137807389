/*
 * Checks the two scope guards that make the plug-in's resource module current and put the earlier
 * handle back when they end. They differ when no handle was current before: the static guard puts
 * null back, while the module guard leaves the plug-in's module in place. The tests also cover
 * ending a guard early and nesting one in the other.
 */
#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpModuleResource.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "platform/mfc/Extension.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

HINSTANCE FakeModule(std::uintptr_t value) {
    return reinterpret_cast<HINSTANCE>(value);
}

// The guards only move handles: stand-in values for the plug-in's resource module and the host's handles.
class ResourceGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The extension record and the current resource handle outlive a test, so both are saved
        // here and put back in TearDown.
        savedExtension = GetPluginExtensionModule();
        savedCurrent = AfxGetResourceHandle();
        GetPluginExtensionModule().hModule = pluginResources;
    }
    void TearDown() override {
        GetPluginExtensionModule() = savedExtension;
        AfxSetResourceHandle(savedCurrent);
    }

    HINSTANCE pluginResources = FakeModule(0x5100);
    HINSTANCE host = FakeModule(0x5200);
    HINSTANCE other = FakeModule(0x5300);
    AFX_EXTENSION_MODULE savedExtension{};
    HINSTANCE savedCurrent = nullptr;
};

enum class Guard { Static, Module };

TEST_F(ResourceGuardTest, EachGuardSwitchesToThePluginAndRestoresAsItPromises) {
    const struct {
        Guard guard;
        HINSTANCE before;
        HINSTANCE after;
    } cases[] = {
        {Guard::Static, host, host},
        {Guard::Static, nullptr, nullptr},
        {Guard::Module, host, host},
        {Guard::Module, nullptr, pluginResources}, // nothing to put back: the plug-in stays current
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guard == Guard::Static ? "static guard" : "module guard");
        AfxSetResourceHandle(c.before);
        if (c.guard == Guard::Static) {
            // The guard lives until the end of this branch, so its destructor has run before the
            // handle is compared with the expected one below.
            CZELKpStaticModuleResource guard;
            EXPECT_EQ(AfxGetResourceHandle(), pluginResources);
        } else {
            CZELKpModuleResource guard;
            EXPECT_EQ(AfxGetResourceHandle(), pluginResources);
        }
        EXPECT_EQ(AfxGetResourceHandle(), c.after);
    }
}

TEST_F(ResourceGuardTest, ModuleGuardEndedEarlyLeavesLaterChangesAlone) {
    for (HINSTANCE before : {host, static_cast<HINSTANCE>(nullptr)}) {
        AfxSetResourceHandle(before);
        {
            CZELKpModuleResource guard;
            guard.Restore();
            EXPECT_EQ(AfxGetResourceHandle(), before != nullptr ? before : pluginResources);
            AfxSetResourceHandle(other);
            // The first Restore has used up the guard. Neither this second call nor the destructor
            // may overwrite the handle set in between.
            guard.Restore();
            EXPECT_EQ(AfxGetResourceHandle(), other);
        }
        EXPECT_EQ(AfxGetResourceHandle(), other);
    }
}

TEST_F(ResourceGuardTest, GuardTakesTheRecordAsItIsWhenBuiltAndNestsInReverseOrder) {
    AfxSetResourceHandle(host);
    {
        CZELKpStaticModuleResource outer;
        // The outer guard has already switched to 0x5100, so changing the record does not move the
        // current handle. The inner guard reads the record anew and switches to 0x5300; ending it
        // returns to 0x5100, and ending the outer one to 0x5200.
        GetPluginExtensionModule().hModule = other; // a language library loaded meanwhile
        EXPECT_EQ(AfxGetResourceHandle(), pluginResources);
        {
            CZELKpModuleResource inner;
            EXPECT_EQ(AfxGetResourceHandle(), other);
        }
        EXPECT_EQ(AfxGetResourceHandle(), pluginResources);
    }
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

} // namespace
