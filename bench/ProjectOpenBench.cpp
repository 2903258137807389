// Opening the sample project as the document does it for the host's OpenProject (the chip's markup with
// its Ethernet side file, then the project file) against a bare Boost property-tree parse of the same
// three files with the same flags.
#include "BenchReport.h"
#include "BenchSession.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/PluginModule.h"

#include <benchmark/benchmark.h>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kTree = KS7_SAMPLE_TREE;
const fs::path kMarkup = kTree / "cfg" / "Ferro" / "CycloneV" / "CycloneV.quarn";
const fs::path kSideFile = kTree / "cfg" / "Ferro" / "CycloneV" / "Ethernet.quarn";
const fs::path kProject = kTree / "projects" / "DualCore.7cf";

// The document of a session that has opened the sample project through the host's entry point, so that
// the chip the markup is read for is the project's own; null with the reason set on state otherwise.
CCycloneVDocument* OpenedDocument(benchmark::State& state) {
    bench::SampleSession* session = bench::SampleSession::Get();
    if (session == nullptr) {
        state.SkipWithError("the plug-in did not start");
        return nullptr;
    }
    const std::string project = bench::Windows(kProject.string());
    bench::QuietStdout quiet;
    if (GetPluginApi()->OpenProject(project.c_str()) != 0 || session->Document() == nullptr) {
        state.SkipWithError("the sample project does not open");
        return nullptr;
    }
    session->Frame().ClearRecords();
    return session->Document();
}

void BM_OpenSampleProject(benchmark::State& state) {
    CCycloneVDocument* document = OpenedDocument(state);
    if (document == nullptr) {
        return;
    }
    const std::string markup = bench::Windows(kMarkup.string());
    const std::string project = bench::Windows(kProject.string());
    bool loaded = true;
    for (auto _ : state) {
        document->Clear();
        loaded = document->LoadMarkup(markup.c_str()) && document->LoadProject(project.c_str()) && loaded;
    }
    const auto* settings = dynamic_cast<CCycloneVSettings*>(document->GetSettings());
    if (!loaded || settings == nullptr || settings->etherSettings.fileversion.empty()) {
        state.SkipWithError("the markup, its side file or the project did not load");
    }
}

void BM_BarePropertyTreeParse(benchmark::State& state) {
    namespace xml = boost::property_tree::xml_parser;
    const std::string markup = kMarkup.string();
    const std::string sideFile = kSideFile.string();
    const std::string project = kProject.string();
    std::size_t nodes = 0;
    try {
        for (auto _ : state) {
            boost::property_tree::ptree markupTree;
            boost::property_tree::ptree sideTree;
            boost::property_tree::ptree projectTree;
            xml::read_xml(markup, markupTree, xml::trim_whitespace | xml::no_comments);
            xml::read_xml(sideFile, sideTree, xml::trim_whitespace | xml::no_comments);
            xml::read_xml(project, projectTree, xml::trim_whitespace | xml::no_comments);
            nodes = markupTree.size() + sideTree.size() + projectTree.size();
            benchmark::DoNotOptimize(nodes);
        }
    } catch (const xml::xml_parser_error& error) {
        state.SkipWithError(error.what());
    }
}

BENCHMARK(BM_OpenSampleProject)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_BarePropertyTreeParse)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunAndReportRatios(argc, argv,
                                     {{"opening the sample project against the bare parse",
                                       "BM_OpenSampleProject", "BM_BarePropertyTreeParse", 1.5}});
}
