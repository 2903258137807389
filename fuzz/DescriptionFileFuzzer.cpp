// Loads arbitrary bytes as the plug-in's description file, both as the common file every plug-in reads and
// as a CPU plug-in's, the way the plug-in's start reads it, with its entries' path macros expanded against
// the sample installation. Loading must never crash, leak or hit undefined behaviour, whatever the bytes.
#include "framework/host/ZELKpPluginFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    // The macros in the entries expand to the started plug-in's folders.
    fuzzsupport::StartSamplePlugin();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = fuzzsupport::FileIn("Plugin.xml");
    fuzzsupport::Write(input, data, size);
    CString error;
    CZELKpPluginFile common;
    CZELKpPluginFileCpu cpu;
    const bool commonRead = common.Load(input.c_str(), error);
    const bool cpuRead = cpu.Load(input.c_str(), error);
    // The two read the same file; only the entries they look for differ.
    if (commonRead != cpuRead ||
        (cpuRead && (common.m_dllFile != cpu.m_dllFile || common.m_styleSheet != cpu.m_styleSheet ||
                     common.m_class != cpu.m_class))) {
        __builtin_trap();
    }
    return 0;
}
