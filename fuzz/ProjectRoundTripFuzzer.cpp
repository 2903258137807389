// Opens arbitrary bytes as a project file over the sample chip's markup (OpenProjectFile), then saves it
// into a fresh host file, as the host saves. Whenever that save answers success, the saved file must open
// again with no message box, and its second save must be byte for byte the first: a save that reports
// success for a file the plug-in cannot take back loses the person's project. Any break of that is a
// finding, as are a crash, a leak, undefined behaviour and an exception out of an entry.
// An input whose first byte is kHostPartMode is the project file that follows it, and its host's part (the
// file without its CPU sections, HostPartOf) is the host file both saves write into: so the save's reading
// of the host's part as written and its writing of it back are held to the same rule. Any other input is
// the project file as a whole, saved into the fixed host file kHostFile.
#include "fuzz/SaveRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    fuzzsupport::StartSamplePlugin();
    if (GetPluginObject()->NewProject(0) != 0 || fuzzsupport::TheDocument() == nullptr) {
        std::abort();
    }
    fuzzsupport::StartIdentity();
    return 0;
}

namespace {

constexpr std::uint8_t kHostPartMode = '#';

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string project = fuzzsupport::FileIn("input.7cf");
    static const std::string first = fuzzsupport::FileIn("first.7cf");
    static const std::string second = fuzzsupport::FileIn("second.7cf");
    const bool hostPart = size > 0 && data[0] == kHostPartMode;
    if (hostPart) {
        ++data;
        --size;
    }
    std::string hostFile(fuzzsupport::kHostFile);
    if (hostPart) {
        auto part = fuzzsupport::HostPartOf(std::string(reinterpret_cast<const char*>(data), size));
        if (!part) {
            return 0;
        }
        hostFile = std::move(*part);
    }
    fuzzsupport::Write(project, data, size);
    fuzzsupport::OpenProjectFile(project);
    if (fuzzsupport::SaveProject(first, hostFile)) {
        fuzzsupport::RequireReopens(first, second, hostFile);
    }
    return 0;
}
