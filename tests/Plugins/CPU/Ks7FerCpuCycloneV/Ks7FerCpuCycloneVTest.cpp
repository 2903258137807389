// The Cyclone V plug-in object's document: made with the object, replaced and deleted on request, and the
// project entries without one.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVDocument.h"

#include "HostChipFixture.h"
#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

using testsupport::HostChipTest;

TEST_F(HostChipTest, TheObjectIsMadeWithACycloneVDocumentAndItsData) {
    auto* document = dynamic_cast<CCycloneVDocument*>(plugin->m_document);
    ASSERT_NE(document, nullptr);
    EXPECT_NE(document->GetConfigs(), nullptr);
    EXPECT_NE(document->GetSettings(), nullptr);
    EXPECT_FALSE(document->m_modified);
    EXPECT_TRUE(document->m_path.IsEmpty());
}

// The document it replaces goes with it; the sanitized run would report it otherwise.
TEST_F(HostChipTest, CreateDocumentReplacesTheDocument) {
    CZELKpDocument* first = plugin->m_document;
    CZELKConfigs* configs = plugin->CreateDocument();
    ASSERT_NE(plugin->m_document, nullptr);
    EXPECT_NE(plugin->m_document, first);
    EXPECT_EQ(plugin->m_document->GetConfigs(), configs);
    EXPECT_NE(dynamic_cast<CCycloneVDocument*>(plugin->m_document), nullptr);
}

TEST_F(HostChipTest, WithoutADocumentTheEntriesAnswerTheirFailure) {
    plugin->DeleteDocument();
    EXPECT_EQ(plugin->m_document, nullptr);
    plugin->DeleteDocument();
    testsupport::MessageBoxRecorder boxes;
    EXPECT_EQ(plugin->InitProject(nullptr), 0);
    EXPECT_EQ(plugin->NewProject(0), 0);
    EXPECT_EQ(plugin->OpenProject("Z:\\nowhere.7cf"), 0);
    EXPECT_EQ(plugin->SaveFile("Z:\\nowhere.7cf"), 0);
    EXPECT_EQ(plugin->GenerateOutput("Z:\\out"), 0);
    EXPECT_EQ(plugin->AuxCommand(0), 0);
    EXPECT_FALSE(plugin->Validate());
    EXPECT_FALSE(plugin->AuxCheck(0));
    EXPECT_NE(plugin->CreateDocument(), nullptr);
    EXPECT_EQ(plugin->SaveFile("Z:\\nowhere.txt"), 0);
}

} // namespace
