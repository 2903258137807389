// Opening, through the host's OpenProject, projects whose first core has 40 000 and 200 000 CPU exceptions:
// the project file, the chip's markup, and the pages, whose exception list is filled three times on the
// way. The time must grow with the count, not with its square: the ratio of the larger to the smaller is
// held against five times the count with some room.
#include "BenchRows.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace bench {

namespace {

namespace fs = std::filesystem;

// The project with count exceptions, written into folder; its native path.
fs::path ProjectWith(const fs::path& folder, int count) {
    const fs::path path = folder / ("ks7-many-exceptions-" + std::to_string(count) + ".7cf");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project version=\"3.0\">\n"
           "<CPU fileversion=\"300\" pluginversion=\"100\">\n"
           "<chip vendor=\"Altera\" name=\"5CSEBA6\" target=\"CV-SoC-DevKit\"/>\n<MPCore><Core "
           "id=\"Core0\">\n";
    const char* types[] = {"Undefined instruction", "SVC", "Prefetch abort", "Data abort"};
    for (int i = 0; i < count; ++i) {
        out << "<Exception name=\"\" externaluse=\"false\" objname=\"\" no=\"" << i + 1
            << "\" atr=\"0\" type=\"" << types[i % 4] << "\" hdr=\"handler_" << i << "\"/>\n";
    }
    out << "</Core></MPCore></CPU></Ks7Project>\n";
    return path;
}

} // namespace

void AddManyExceptionsRows(SampleSession& session, Table& table) {
    const fs::path folder = fs::temp_directory_path() / ("ks7-many-exceptions-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path smaller = ProjectWith(folder, 40000);
    const fs::path larger = ProjectWith(folder, 200000);
    table.Add(
        "open of 200 000 CPU exceptions through OpenProject", "the open of 40 000 (5 times fewer)",
        MeasurePair(OpenThroughEntry(session, larger), OpenThroughEntry(session, smaller), Rounds{5, 0}), 0,
        7.0);
    session.ClosePages();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace bench
