// Loads arbitrary bytes as a project file into a document whose markup is the sample chip's, the way a
// project is opened. The load may not crash, leak, hit undefined behaviour or throw, whatever the bytes.
// The save of what was loaded is the round-trip target's (ProjectRoundTripFuzzer.cpp).
#include "fuzz/SaveRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    // The plug-in started on the sample installation, as the host starts it, with the sample chip's markup.
    fuzzsupport::StartSamplePlugin();
    if (GetPluginObject()->NewProject(0) != 0 || fuzzsupport::TheDocument() == nullptr) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string project = fuzzsupport::FileIn("input.7cf");
    fuzzsupport::Write(project, data, size);
    fuzzsupport::LoadIntoDocument(*fuzzsupport::TheDocument(), project);
    return 0;
}
