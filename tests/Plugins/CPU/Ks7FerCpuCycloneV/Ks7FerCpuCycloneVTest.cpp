// The Cyclone V plug-in object's document: made with the object, replaced and deleted on request, and the
// project entries without one.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/HostChipFixture.h"
#include "platform/mfc/Exception.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
    EXPECT_FALSE(plugin->AuxCheck(1));
    EXPECT_EQ(plugin->AuxCommand(0), 0);
    EXPECT_FALSE(plugin->Validate());
    EXPECT_FALSE(plugin->AuxCheck(0));
    EXPECT_NE(plugin->CreateDocument(), nullptr);
    EXPECT_EQ(plugin->SaveFile("Z:\\nowhere.txt"), 0);
}

// A document whose operations throw, as library code under it might.
class ThrowingDocument : public CCycloneVDocument {
public:
    ThrowingDocument() { CreateData(); }
    bool LoadProject(const char*) override { throw std::runtime_error("no project here"); }
    bool SaveFile(const char*) override { throw new CNotSupportedException; }
    bool LoadMarkup(const char*) override { throw std::runtime_error("no markup here"); }
    bool Validate(ZELKP_LOG_CALLBACK) override { throw new CInvalidArgException; }
    int GenerateOutput(const char*, ZELKP_LOG_CALLBACK) override { throw std::bad_alloc(); }
    bool AuxCheck(UINT, ZELKP_LOG_CALLBACK) override { throw 42; }
};

// Nothing thrown below the plug-in object leaves through the host's entries: each answers its failure,
// and the console says which entry ended so. An MFC exception is deleted (the sanitized run would report
// it otherwise).
TEST_F(HostChipTest, ExceptionsEndTheEntryWithItsFailureAnswer) {
    SetHostChip("5CSEBA6");
    delete plugin->m_document;
    plugin->m_document = new ThrowingDocument;
    testsupport::MessageBoxRecorder boxes;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(plugin->InitProject("Z:\\p.7cf"), 0);
    EXPECT_EQ(plugin->SaveFile("Z:\\p.7cf"), 0);
    EXPECT_FALSE(plugin->Validate());
    EXPECT_EQ(plugin->GenerateOutput("Z:\\out"), 0);
    EXPECT_FALSE(plugin->AuxCheck(1));
    const std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("InitProject: "), std::string::npos) << console;
    EXPECT_NE(console.find("SaveFile: "), std::string::npos) << console;
    EXPECT_NE(console.find("Validate: "), std::string::npos) << console;
    EXPECT_NE(console.find("GenerateOutput: "), std::string::npos) << console;
    EXPECT_NE(console.find("AuxCheck: unknown exception"), std::string::npos) << console;
}

// A document that tells how the project reached it: from the file by its path, or as a tree.
class LoadWatchingDocument : public CCycloneVDocument {
public:
    LoadWatchingDocument() { CreateData(); }
    bool LoadProject(const char* path) override {
        loads.push_back(std::string("file ") + path);
        return CCycloneVDocument::LoadProject(path);
    }
    bool LoadProjectTree(const boost::property_tree::ptree& tree) override {
        loads.push_back("tree of " + tree.get("Ks7Project.CPU.chip.<xmlattr>.name", std::string()));
        return CCycloneVDocument::LoadProjectTree(tree);
    }
    std::vector<std::string> loads;
};

// OpenProject reads the file once: the document loads the project from the tree the chip identity came
// from. A file that cannot be read shows the reader's box once, loads nothing and is opened on the chip the
// plug-in was started with.
TEST_F(HostChipTest, OpenProjectReadsTheFileOnce) {
    testsupport::TempFolder folder;
    delete plugin->m_document;
    auto* document = new LoadWatchingDocument;
    plugin->m_document = document;
    testsupport::MessageBoxRecorder boxes;
    const std::string project = folder.Write(
        "p.7cf", "<Ks7Project><CPU><chip vendor=\"Altera\" name=\"5CSXFC6\" target=\"-\"/><MPCore/></CPU>"
                 "</Ks7Project>");
    EXPECT_EQ(plugin->OpenProject(project.c_str()), 0);
    EXPECT_EQ(document->loads, std::vector<std::string>{"tree of 5CSXFC6"});
    EXPECT_EQ(plugin->m_chip, "5CSXFC6");
    EXPECT_TRUE(boxes.boxes.empty());

    document->loads.clear();
    const std::string broken = folder.Write("broken.7cf", "<Ks7Project><CPU>");
    EXPECT_EQ(plugin->OpenProject(broken.c_str()), 0);
    EXPECT_TRUE(document->loads.empty());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(plugin->m_chip, plugin->m_startChip);
}

} // namespace
