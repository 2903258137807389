/*
 * Picks the chip that the host currently names, turns the children of the markup's Configurations
 * into category objects, and derives from them the default records of the interrupt controller and
 * the private timer. The category type chosen while reading is what the later lookups rely on:
 * they find a child by its name and cast it to that type. The markup therefore has to be read
 * before the Build methods can give more than the Reset values.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/A9Settings.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/MarkupControlValues.h"
#include "framework/host/FaultReport.h"
#include "model/quarn/QuarnElementFactory.h"

#include <memory>

CA9Settings::CA9Settings() = default;
CA9Settings::~CA9Settings() = default;

void CA9Settings::ReadConfigurations(const boost::property_tree::ptree& root) {
    ReadChipAndCategories(root, nullptr);
}

// The guard inside keeps a fault from reaching the base class's ReadXml, which therefore still
// goes on to SourceGeneration.
void CA9Settings::ReadChipAndCategories(const boost::property_tree::ptree& root,
                                        SpecialCategoryMaker makeSpecial) {
    // A structural fault of the markup ends the reading silently: what was read so far stays.
    GuardedWith(IgnoreFault, [&] {
        chip.Clear();
        const std::string chipName = GetCurrentChipIdentity().chip;
        bool selected = false;
        // Without a chips element get_child throws, which skips the default peripherals below and
        // all of Configurations as well.
        for (const QUARN::QuarnEntry& entry : root.get_child("chips")) {
            if (entry.first == "chip" && entry.second.get<std::string>("<xmlattr>.name", "") == chipName) {
                chip.ReadXml(entry, this);
                selected = true;
                break;
            }
        }
        if (!selected) {
            chip.SetDefaultPeripherals();
        }

        for (const QUARN::QuarnEntry& child : root.get_child("Configurations")) {
            std::unique_ptr<QUARN::CZELKQuarnElement> element;
            if (child.first != "Category") {
                element.reset(QUARN::CreateQuarnElement(child.first.c_str()));
            } else {
                // Required: a Category without name ends the reading here.
                const auto name = child.second.get<std::string>("<xmlattr>.name");
                if (name == "MPCore") {
                    element = std::make_unique<QUARN::CZELKQuarnMPCore>();
                } else if (name == "INTC") {
                    element = std::make_unique<QUARN::CZELKQuarnFerINTC>();
                } else if (name == "PrivateTimer") {
                    element = std::make_unique<QUARN::CZELKQuarnFerPTimer>();
                } else if (makeSpecial != nullptr) {
                    element.reset(makeSpecial(name));
                }
                // A name that neither the list above nor makeSpecial knows falls back to a plain
                // category.
                if (!element) {
                    element.reset(QUARN::CreateQuarnElement("Category"));
                }
            }
            if (!element) {
                continue;
            }
            // Read before it is adopted: if ReadXml throws, the unique_ptr frees the half-read
            // element, and the children adopted earlier stay.
            element->ReadXml(child, this);
            AdoptChild(std::move(element));
        }
    });
}

const CA9Settings::Devices& CA9Settings::FoundDevices() const {
    // The cast yields null both for an absent child and for one of another type, so callers need a
    // single null check.
    return m_devices.Get(*this, [this] {
        return Devices{dynamic_cast<QUARN::CZELKQuarnFerINTC*>(FindChild("INTC")),
                       dynamic_cast<QUARN::CZELKQuarnFerPTimer*>(FindChild("PrivateTimer"))};
    });
}

QUARN::CZELKQuarnFerINTC* CA9Settings::GetIntc() const {
    return FoundDevices().intc;
}

QUARN::CZELKQuarnFerPTimer* CA9Settings::GetPTimer() const {
    return FoundDevices().timer;
}

CIntc CA9Settings::BuildIntc() const {
    CIntc intc;
    // No control supplies the name, so it stays as Reset leaves it.
    intc.Reset();
    if (QUARN::CZELKQuarnFerINTC* category = GetIntc()) {
        const QUARN::CZELKQuarnUIContainer& controls = category->GetControlMap();
        TakeCheckBoxValue(controls, "IDC_CHK_INTC_USE", intc.use);
        TakeSpinBoxValue(controls, "IDC_ED_BITS", intc.priorityBits);
    }
    return intc;
}

// Without a PrivateTimer category the result is a timer in use, at level 240 and with a clock of
// 200000000.
CPTimer CA9Settings::BuildPTimer() const {
    CPTimer timer;
    timer.Reset();
    if (QUARN::CZELKQuarnFerPTimer* category = GetPTimer()) {
        const QUARN::CZELKQuarnUIContainer& controls = category->GetControlMap();
        TakeCheckBoxValue(controls, "IDC_CHK_PTIMER_USE", timer.use);
        TakeSpinBoxValue(controls, "IDC_ED_PTIMER_IMASK", timer.interruptLevel);
        TakeSpinBoxValue(controls, "IDC_ED_PTIMER_CLK", timer.clock);
    }
    return timer;
}
