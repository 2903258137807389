// Loads arbitrary bytes as a Quarn markup file, the way a chip's settings load their markup and the
// Ethernet side file, and reads what the trees hold. Loading must never crash, leak or hit undefined
// behaviour, whatever the bytes.
#include "Plugins/CPU/Ks7FerCpuCycloneV/EtherSettings.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/ItemDataToInt.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/PeripheralRecords.h"
#include "model/cpu/Ferro/ZELKCpuCortexA.h"
#include "model/kernel/Ferro/ZELKDev.h"
#include "model/kernel/Ferro/ZELKEventFlag.h"
#include "model/kernel/Ferro/ZELKExc.h"
#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/kernel/Ferro/ZELKMailbox.h"
#include "model/kernel/Ferro/ZELKSemaphore.h"
#include "model/kernel/Ferro/ZELKTask.h"
#include "model/quarn/ZELKQuarnChipDual.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnEther.h"
#include "model/quarn/ZELKQuarnFerINTC.h"
#include "model/quarn/ZELKQuarnFerPTimer.h"
#include "model/quarn/ZELKQuarnFerUart.h"
#include "model/quarn/ZELKQuarnMPCore.h"
#include "model/quarn/ZELKQuarnSettings.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Path.h"
#include "support/DeviceCategories.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QUARN;

// Reads and writes a kernel-object record in both modes and forms.
template <typename Record>
unsigned ExerciseRecord(const boost::property_tree::ptree& node) {
    Record record;
    unsigned sink = record.ReadXml(node, true) ? 1u : 0u;
    record.ReadXml(node, false);
    boost::property_tree::ptree numeric;
    boost::property_tree::ptree symbolic;
    record.WriteXml(numeric, false);
    record.WriteXml(symbolic, true);
    Record copy(record);
    copy.ReadXml(symbolic, false);
    return sink + static_cast<unsigned>(numeric.size() + symbolic.size() + copy.name.size());
}

// Reads a peripheral record from the element of the project file's form, writes it back and reads that.
template <typename Record>
unsigned ExercisePeripheral(const boost::property_tree::ptree& node) {
    Record record;
    record.ReadXml(node);
    boost::property_tree::ptree written;
    written.put("<xmlattr>.name", "x");
    record.WriteXml(written);
    Record copy(record);
    copy.ReadXml(written);
    return static_cast<unsigned>(written.size() + copy.name.size() + (copy.use ? 1 : 0));
}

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

// Touches what source generation, the pages and the configs take from the chip, core and device classes.
void WalkSpecial(CZELKQuarnElement& element, unsigned& sink) {
    if (auto* chip = dynamic_cast<CZELKQuarnChipDual*>(&element)) {
        chip->SetDefaultPeripherals();
        sink +=
            static_cast<unsigned>(chip->peripherals.size() + chip->FindTarget(chip->name).copyFiles.size());
        for (const auto& core : chip->cores) {
            sink += static_cast<unsigned>(chip->FindCore(core.name) - chip->cores.begin()) + core.flashSize;
        }
    } else if (auto* mpcore = dynamic_cast<CZELKQuarnMPCore*>(&element)) {
        for (int i = 0; i < mpcore->coreCount && i < 64; ++i) {
            CZELKQuarnCortexA* core = mpcore->GetCore(i);
            if (core == nullptr) {
                continue;
            }
            CPU::Ferro::CZELKCpuCortexA record(*core);
            boost::property_tree::ptree written;
            record.WriteXml(written, false);
            CPU::Ferro::CZELKCpuCortexA read(*core);
            read.ReadXml(written);
            sink += static_cast<unsigned>(read.exceptions.size() + read.intNoStep + core->coreId);
        }
    } else if (auto* intc = dynamic_cast<CZELKQuarnFerINTC*>(&element)) {
        sink += static_cast<unsigned>(intc->GetControlMap().Size() + intc->driver.operations.size());
    } else if (auto* timer = dynamic_cast<CZELKQuarnFerPTimer*>(&element)) {
        sink += static_cast<unsigned>(timer->GetControlMap().Size() + timer->FindTimerIsr().imask);
    } else if (auto* uart = dynamic_cast<CZELKQuarnFerUart*>(&element)) {
        // Every listed channel must still be owned, whatever ended the reading.
        for (CZELKQuarnFerUart::Channel* channel : uart->channels) {
            sink += static_cast<unsigned>(channel->GetUartId().size() + channel->GetUartReg().size() +
                                          channel->isrs.size() + channel->device.id.size()) +
                    static_cast<unsigned>(channel->number) +
                    (uart->FindChild(channel->name) == channel ? 1u : 0u);
        }
        sink += static_cast<unsigned>(uart->driver.operations.size());
    } else if (auto* ether = dynamic_cast<CZELKQuarnEther*>(&element)) {
        sink += static_cast<unsigned>(ether->isrs.size() + ether->tasks.size() + ether->eventFlags.size() +
                                      ether->mailboxes.size() + ether->semaphores.size() +
                                      ether->driver.scriptFiles.size());
    }
}

// What the Ethernet page, the announcements and source generation take from the side file.
void WalkEther(const CEtherSettings& settings, unsigned& sink) {
    for (int channel = -1; channel < 4; ++channel) {
        sink += static_cast<unsigned>(
            settings.GetDriver(channel).operations.size() + settings.GetIsrList(channel).size() +
            settings.GetTaskList(channel).size() + settings.GetEventFlagList(channel).size() +
            settings.GetMailboxList(channel).size());
    }
}

// Touches what the pages and records take from the tree.
void Walk(CZELKQuarnElement& element, unsigned& sink) {
    if (CZELKQuarnComboBox* combo = element.AsComboBox()) {
        for (const auto& item : combo->items) {
            sink += item.GetDataValue() + static_cast<unsigned>(item.text.size());
        }
        sink += static_cast<unsigned>(combo->FindItemByData(combo->selectedindex) - combo->items.begin());
        for (const auto& item : combo->items) {
            sink += static_cast<unsigned>(ItemDataToInt(item));
        }
    }
    if (CZELKQuarnSpinBox* spin = element.AsSpinBox()) {
        sink += spin->accel.front().nInc + static_cast<unsigned>(spin->upper);
    }
    for (auto& [name, child] : element.children) {
        sink += FindGrandchild(&element, name, "IDC_ED_BITS") != nullptr ? 1u : 0u;
        if (child) {
            Walk(*child, sink);
        }
    }
}

std::string& InputPath() {
    static std::string path;
    return path;
}

void RemoveInput() {
    std::error_code ignored;
    std::filesystem::remove(platform::ToNativePath(InputPath()), ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A parse error would show a message box; here nobody is there to read it.
    platform::SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ks7-quarn-fuzz-" + std::to_string(::getpid()) + ".quarn");
    InputPath() = platform::ToWindowsPath(file.string());
    std::atexit(RemoveInput);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(platform::ToNativePath(InputPath()), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    FuzzSettings settings;
    CEtherSettings ether;
    unsigned sink = 0;
    // The second load replaces the first tree, or keeps it when the bytes do not parse.
    for (int round = 0; round < 2; ++round) {
        settings.Load(InputPath().c_str());
        Walk(settings, sink);
        for (auto& element : settings.special) {
            WalkSpecial(*element, sink);
            Walk(*element, sink);
        }
        ether.Load(InputPath().c_str());
        WalkEther(ether, sink);
        Walk(ether, sink);
        for (auto& [name, child] : ether.children) {
            WalkSpecial(*child, sink);
        }
    }
    // Nothing to check about the values: only that reading them is sound.
    (void)sink;
    return 0;
}
