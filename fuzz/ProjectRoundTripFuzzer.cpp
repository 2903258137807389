// Opens arbitrary bytes as a project file over the sample chip's markup (OpenProjectFile), then saves it
// into a fresh host file, as the host saves. Whenever that save answers success, the saved file must open
// again with no message box, and its second save must be byte for byte the first: a save that reports
// success for a file the plug-in cannot take back loses the person's project. Any break of that is a
// finding, as are a crash, a leak, undefined behaviour and an exception out of an entry.
#include "fuzz/SaveRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    fuzzsupport::StartSamplePlugin();
    if (GetPluginObject()->NewProject(0) != 0 || fuzzsupport::TheDocument() == nullptr) {
        std::abort();
    }
    fuzzsupport::StartIdentity();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string project = fuzzsupport::FileIn("input.7cf");
    static const std::string first = fuzzsupport::FileIn("first.7cf");
    static const std::string second = fuzzsupport::FileIn("second.7cf");
    fuzzsupport::Write(project, data, size);
    fuzzsupport::OpenProjectFile(project);
    if (fuzzsupport::SaveProject(first)) {
        fuzzsupport::RequireReopens(first, second);
    }
    return 0;
}
