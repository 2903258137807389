// What the pages, records, announcements and source generation take from a markup tree, touched by the
// markup fuzz targets so that whatever the readers left in the tree is also read.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/ItemDataToInt.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"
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
#include "model/quarn/ZELKQuarnSpinBox.h"

#include <boost/property_tree/ptree.hpp>
#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

using namespace QUARN;

// Reads and writes a kernel-object record in both modes and forms.
template <typename Record>
inline unsigned ExerciseRecord(const boost::property_tree::ptree& node) {
    Record record;
    // Only the result of the first read is counted. The second read, with the other flag, lands in
    // a record that is already filled, so it also meets members left over from the first.
    unsigned sink = record.ReadXml(node, true) ? 1u : 0u;
    record.ReadXml(node, false);
    boost::property_tree::ptree numeric;
    boost::property_tree::ptree symbolic;
    record.WriteXml(numeric, false);
    record.WriteXml(symbolic, true);
    // The copy starts with the record's values, so reading the written tree again replaces filled
    // members, not fresh ones.
    Record copy(record);
    copy.ReadXml(symbolic, false);
    return sink + static_cast<unsigned>(numeric.size() + symbolic.size() + copy.name.size());
}

// Reads a peripheral record from the element of the project file's form, writes it back and reads that.
template <typename Record>
inline unsigned ExercisePeripheral(const boost::property_tree::ptree& node) {
    Record record;
    record.ReadXml(node);
    boost::property_tree::ptree written;
    // The name is put in before the record writes into the element, so WriteXml starts from a
    // named element whatever name the input gave.
    written.put("<xmlattr>.name", "x");
    record.WriteXml(written);
    Record copy(record);
    copy.ReadXml(written);
    return static_cast<unsigned>(written.size() + copy.name.size() + (copy.use ? 1 : 0));
}

// Touches what source generation, the pages and the configs take from the chip, core and device classes.
inline void WalkSpecial(CZELKQuarnElement& element, unsigned& sink) {
    // A failed cast gives null and passes the element to the next test; one that matches no type
    // adds nothing. Walk does not call this function, so a caller must pass in each element it
    // wants touched.
    if (auto* chip = dynamic_cast<CZELKQuarnChipDual*>(&element)) {
        chip->SetDefaultPeripherals();
        // The result is used without a test, so FindTarget must return an object even when no
        // target bears the chip's name.
        sink +=
            static_cast<unsigned>(chip->peripherals.size() + chip->FindTarget(chip->name).copyFiles.size());
        for (const auto& core : chip->cores) {
            // Subtracting begin() turns the result into an index, which needs an iterator into
            // this same cores list.
            sink += static_cast<unsigned>(chip->FindCore(core.name) - chip->cores.begin()) + core.flashSize;
        }
    } else if (auto* mpcore = dynamic_cast<CZELKQuarnMPCore*>(&element)) {
        // The cap keeps a huge count from stalling a run: with coreCount 1000 the loop ends after
        // i = 63, and with zero or a negative count it never starts.
        for (int i = 0; i < mpcore->coreCount && i < 64; ++i) {
            CZELKQuarnCortexA* core = mpcore->GetCore(i);
            if (core == nullptr) {
                continue;
            }
            CPU::Ferro::CZELKCpuCortexA record(*core);
            boost::property_tree::ptree written;
            record.WriteXml(written, false);
            // Built from the core again, not from the first record, so what that record wrote
            // arrives only through the XML.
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
            // A lookup by name gives one element, so of two channels sharing a name at most one
            // adds 1 here. A mismatch is therefore only tallied, not trapped.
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

// Touches what the pages and records take from the tree.
inline void Walk(CZELKQuarnElement& element, unsigned& sink) {
    if (CZELKQuarnComboBox* combo = element.AsComboBox()) {
        for (const auto& item : combo->items) {
            sink += item.GetDataValue() + static_cast<unsigned>(item.text.size());
        }
        // Only the position is taken and nothing is dereferenced, so an end iterator is fine: with
        // three items it adds 3.
        sink += static_cast<unsigned>(combo->FindItemByData(combo->selectedindex) - combo->items.begin());
        for (const auto& item : combo->items) {
            sink += static_cast<unsigned>(ItemDataToInt(item));
        }
    }
    if (CZELKQuarnSpinBox* spin = element.AsSpinBox()) {
        // front() needs at least one accel entry, whatever the markup said. A negative upper is
        // fine: converted to unsigned, -1 becomes the largest value and the sum wraps, which is
        // defined.
        sink += spin->accel.front().nInc + static_cast<unsigned>(spin->upper);
    }
    for (auto& [name, child] : element.children) {
        // This runs before the test of child, so names whose pointer is null are looked up too.
        sink += FindGrandchild(&element, name, "IDC_ED_BITS") != nullptr ? 1u : 0u;
        if (child) {
            // Each nesting level of the tree takes one stack frame, so the depth of the loaded
            // tree bounds the recursion.
            Walk(*child, sink);
        }
    }
}

} // namespace fuzzsupport
