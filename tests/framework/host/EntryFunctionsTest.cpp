// The entry functions of the table by their names: the table the host gets holds each at its entry's
// place, and each answers its default while there is no plug-in object.
#include "framework/host/PluginModule.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(EntryFunctions, TheTableHoldsEachNamedEntryAtItsPlace) {
    ZELKpFinishPlugin();
    const ZELKP_API_TABLE& api = *GetPluginApi();
    EXPECT_EQ(api.GetPluginCode, ApiGetPluginCode);
    EXPECT_EQ(api.GetPluginInfo, ApiGetPluginInfo);
    EXPECT_EQ(api.GetIconId, ApiGetIconId);
    EXPECT_EQ(api.GetBitmapId, ApiGetBitmapId);
    EXPECT_EQ(api.LoadIconHandle, ApiLoadIconHandle);
    EXPECT_EQ(api.LoadBitmapHandle, ApiLoadBitmapHandle);
    EXPECT_EQ(api.HostCommand, ApiHostCommand);
    EXPECT_EQ(api.AuxNotify, ApiAuxNotify);
    EXPECT_EQ(api.InitProject, ApiInitProject);
    EXPECT_EQ(api.OpenProject, ApiOpenProject);
    EXPECT_EQ(api.NewProject, ApiNewProject);
    EXPECT_EQ(api.SaveFile, ApiSaveFile);
    EXPECT_EQ(api.GenerateOutput, ApiGenerateOutput);
    EXPECT_EQ(api.AuxCommand, ApiAuxCommand);
    EXPECT_EQ(api.Validate, ApiValidate);
    EXPECT_EQ(api.AuxCheck, ApiAuxCheck);
    EXPECT_EQ(api.AuxCommand2, ApiAuxCommand2);
}

TEST(EntryFunctions, CalledByNameWithoutAnObjectTheyAnswerTheirDefaults) {
    ZELKpFinishPlugin();
    ASSERT_EQ(GetPluginObject(), nullptr);
    EXPECT_EQ(ApiGetPluginCode(), 0);
    ZELKP_PLUGIN_INFO info;
    std::memset(&info, 0x5A, sizeof info);
    ZELKP_PLUGIN_INFO untouched = info;
    ApiGetPluginInfo(&info);
    EXPECT_EQ(std::memcmp(&info, &untouched, sizeof info), 0);
    EXPECT_EQ(ApiGetIconId(), 0);
    EXPECT_EQ(ApiGetBitmapId(), 0);
    EXPECT_EQ(ApiLoadIconHandle(), nullptr);
    EXPECT_EQ(ApiLoadBitmapHandle(), nullptr);
    EXPECT_EQ(ApiHostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, 0), 0);
    ApiAuxNotify(1);
    EXPECT_EQ(ApiInitProject(nullptr), -1);
    EXPECT_EQ(ApiOpenProject("Z:\\p.7cf"), -1);
    EXPECT_EQ(ApiNewProject(0), -1);
    EXPECT_EQ(ApiSaveFile("Z:\\p.7cf"), -1);
    EXPECT_EQ(ApiGenerateOutput("Z:\\out"), -1);
    EXPECT_EQ(ApiAuxCommand(0), -1);
    EXPECT_FALSE(ApiValidate());
    EXPECT_FALSE(ApiAuxCheck(0));
    EXPECT_EQ(ApiAuxCommand2(0, 0), -1);
}

} // namespace
