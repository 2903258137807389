// Opening the sample project, against a bare Boost property-tree parse of the three files it reads (the
// chip's markup, its Ethernet side file and the project file) with the same flags: as the document does it
// (Clear, LoadMarkup, LoadProject), and as the host does it through the OpenProject entry, which builds the
// pages and sends the announcements too.
#include "BenchRows.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/PluginModule.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <string>

namespace bench {

namespace {

namespace fs = std::filesystem;

const fs::path kTree = KS7_SAMPLE_TREE;
const fs::path kMarkup = kTree / "cfg" / "Ferro" / "CycloneV" / "CycloneV.quarn";
const fs::path kSideFile = kTree / "cfg" / "Ferro" / "CycloneV" / "Ethernet.quarn";

bool BareParse() {
    namespace xml = boost::property_tree::xml_parser;
    try {
        boost::property_tree::ptree markupTree;
        boost::property_tree::ptree sideTree;
        boost::property_tree::ptree projectTree;
        xml::read_xml(kMarkup.string(), markupTree, xml::trim_whitespace | xml::no_comments);
        xml::read_xml(kSideFile.string(), sideTree, xml::trim_whitespace | xml::no_comments);
        xml::read_xml(SampleProject().string(), projectTree, xml::trim_whitespace | xml::no_comments);
        KeepValue(markupTree.size() + sideTree.size() + projectTree.size());
        return true;
    } catch (const xml::xml_parser_error&) {
        return false;
    }
}

} // namespace

fs::path SampleProject() {
    return kTree / "projects" / "DualCore.7cf";
}

Work OpenThroughEntry(SampleSession& session, const fs::path& project) {
    return Work{[path = Windows(project.string())] { return GetPluginApi()->OpenProject(path.c_str()) == 0; },
                [&session] {
                    session.ClosePages();
                    session.Frame().ClearRecords();
                }};
}

void AddOpenRows(SampleSession& session, Table& table) {
    const Work bare{BareParse, {}};
    const char* against = "three bare read_xml of the same files";

    // The document of a session that has opened the sample project through the entry, so that the chip the
    // markup is read for is the project's own.
    if (!session.OpenProject(SampleProject()) || session.Document() == nullptr) {
        table.AddFailure("document-level open of the sample", against, "the sample project does not open");
        return;
    }
    CCycloneVDocument* document = session.Document();
    const std::string markup = Windows(kMarkup.string());
    const std::string project = Windows(SampleProject().string());
    const Work documentOpen{
        [&] {
            document->Clear();
            const bool loaded =
                document->LoadMarkup(markup.c_str()) && document->LoadProject(project.c_str());
            const auto* settings = dynamic_cast<CCycloneVSettings*>(document->GetSettings());
            return loaded && settings != nullptr && !settings->etherSettings.fileversion.empty();
        },
        {}};
    table.Add("document-level open (Clear, LoadMarkup, LoadProject) of the sample", against,
              MeasurePair(documentOpen, bare), 0, 1.3);

    table.Add("open through OpenProject (pages built, announcements sent)", against,
              MeasurePair(OpenThroughEntry(session, SampleProject()), bare), 0, 1.8);
}

} // namespace bench
