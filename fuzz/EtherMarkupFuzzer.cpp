// Loads arbitrary bytes as the Ethernet side markup, the way the settings of a chip with Ethernet
// controllers load it, and reads what the Ethernet page, the announcements and source generation take
// from it. Loading must never crash, leak or hit undefined behaviour, whatever the bytes.
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/EtherSettings.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MarkupWalk.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void WalkEther(const CEtherSettings& settings, unsigned& sink) {
    // Channel -1 and those beyond the controllers must answer empty lists, not fail.
    for (int channel = -1; channel < 4; ++channel) {
        sink += static_cast<unsigned>(
            settings.GetDriver(channel).operations.size() + settings.GetIsrList(channel).size() +
            settings.GetTaskList(channel).size() + settings.GetEventFlagList(channel).size() +
            settings.GetMailboxList(channel).size());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = fuzzsupport::FileIn("Ethernet.quarn");
    fuzzsupport::Write(input, data, size);
    CEtherSettings ether;
    unsigned sink = 0;
    // The input is loaded over a filled tree, which it replaces, or which stays when the bytes do not parse.
    for (const std::string* file : {&fuzzsupport::SmallMarkupFile(), &input}) {
        ether.Load(file->c_str());
        WalkEther(ether, sink);
        fuzzsupport::Walk(ether, sink);
        for (auto& [name, child] : ether.children) {
            if (child) {
                fuzzsupport::WalkSpecial(*child, sink);
            }
        }
    }
    (void)sink;
    return 0;
}
