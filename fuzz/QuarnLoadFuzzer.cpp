// Loads arbitrary bytes as a Quarn markup file, the way a chip's settings load their markup, and reads
// what the trees hold (the Ethernet side file has its own target). Loading must never crash, leak or hit
// undefined behaviour, whatever the bytes.
#include "fuzz/FuzzSupport.h"
#include "fuzz/MarkupWalk.h"
#include "model/quarn/ZELKQuarnChipDual.h"
#include "model/quarn/ZELKQuarnSettings.h"
#include "support/DeviceCategories.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QUARN;
using fuzzsupport::ExercisePeripheral;
using fuzzsupport::ExerciseRecord;
using fuzzsupport::Walk;
using fuzzsupport::WalkSpecial;

// Reads every section of the root element through the element factory, so that whatever tags the input
// holds anywhere below the root reach the element readers; the children of every section also go to the
// readers that the chip's settings choose by tag and name, kept apart from the plain tree.
class FuzzSettings : public CZELKQuarnSettings {
public:
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override {
        CZELKQuarnSettings::ReadXml(entry, parent);
        ReadChildren(entry);
        for (const QuarnEntry& section : entry.second) {
            ReadChildren(section);
            for (const QuarnEntry& child : section.second) {
                ReadSpecial(child);
            }
        }
    }

    void Clear() override {
        special.clear();
        CZELKQuarnSettings::Clear();
    }

    std::vector<std::unique_ptr<CZELKQuarnElement>> special;
    unsigned records = 0;

private:
    void ReadSpecial(const QuarnEntry& child) {
        const std::string& tag = child.first;
        std::unique_ptr<CZELKQuarnElement> element;
        if (tag == "chip") {
            element = std::make_unique<CZELKQuarnChipDual>();
        } else if (tag == "Category") {
            element = testsupport::NewDeviceCategory(child.second.get("<xmlattr>.name", ""));
        } else if (tag == "Task") {
            records += ExerciseRecord<Kernel::Ferro::CZELKTask>(child.second);
        } else if (tag == "Semaphore") {
            records += ExerciseRecord<Kernel::Ferro::CZELKSemaphore>(child.second);
        } else if (tag == "EventFlag") {
            records += ExerciseRecord<Kernel::Ferro::CZELKEventFlag>(child.second);
        } else if (tag == "Mailbox") {
            records += ExerciseRecord<Kernel::Ferro::CZELKMailbox>(child.second);
        } else if (tag == "Isr") {
            records += ExerciseRecord<Kernel::Ferro::CZELKIsr>(child.second);
        } else if (tag == "Dev") {
            records += ExerciseRecord<Kernel::Ferro::CZELKDev>(child.second);
        } else if (tag == "Exception") {
            records += ExerciseRecord<Kernel::Ferro::CZELKExc>(child.second);
        } else if (tag == "INTC") {
            records += ExercisePeripheral<CIntc>(child.second);
        } else if (tag == "Timer") {
            records += ExercisePeripheral<CPTimer>(child.second);
        } else if (tag == "UART") {
            records += ExercisePeripheral<CUart>(child.second);
        } else if (tag == "Ethernet") {
            records += ExercisePeripheral<CEther>(child.second);
        }
        if (!element) {
            return;
        }
        // As the settings' reading: a structural fault ends it, and what was read stays.
        try {
            element->ReadXml(child, this);
        } catch (const boost::property_tree::ptree_error&) {
        }
        special.push_back(std::move(element));
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = fuzzsupport::FileIn("input.quarn");
    fuzzsupport::Write(input, data, size);
    FuzzSettings settings;
    unsigned sink = 0;
    // The input is loaded over a filled tree, which it replaces, or which stays when the bytes do not parse.
    for (const std::string* file : {&fuzzsupport::SmallMarkupFile(), &input}) {
        settings.Load(file->c_str());
        Walk(settings, sink);
        for (auto& element : settings.special) {
            WalkSpecial(*element, sink);
            Walk(*element, sink);
        }
    }
    // Nothing to check about the values: only that reading them is sound.
    (void)sink;
    return 0;
}
