/*
 * Adds one interrupt controller record and one private timer record to the core list kept by the
 * base class. Each override runs the base step first, then its own. Values arrive from the
 * settings' controls or from the CPU element, and go back out as INTC and Timer.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/A9Configs.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/A9Settings.h"

namespace {

const boost::property_tree::ptree kEmptyNode;

} // namespace

CA9Configs::CA9Configs(CKs7FerCpuSettingsBase* settings) : CCortexARConfigs(settings) {}

CA9Configs::~CA9Configs() = default;

void CA9Configs::Clear() {
    CCortexARConfigs::Clear();
    timer.Reset();
}

void CA9Configs::Reset() {
    CCortexARConfigs::Reset();
    intc.Reset();
}

void CA9Configs::LoadFromSettings(CKs7FerCpuSettingsBase* settings) {
    CCortexARConfigs::LoadFromSettings(settings);
    // The base call has already stored a non-null argument in the member, so a null argument
    // reuses the earlier settings. Settings of another type leave both records as they are.
    if (auto* a9 = dynamic_cast<CA9Settings*>(this->settings)) {
        const CIntc builtIntc = a9->BuildIntc();
        intc.use = builtIntc.use;
        intc.name = builtIntc.name;
        intc.priorityBits = builtIntc.priorityBits;
        const CPTimer builtTimer = a9->BuildPTimer();
        timer.use = builtTimer.use;
        timer.name = builtTimer.name;
        timer.interruptLevel = builtTimer.interruptLevel;
        timer.clock = builtTimer.clock;
    }
}

bool CA9Configs::ReadPeripherals(const boost::property_tree::ptree& cpu) {
    CCortexARConfigs::ReadPeripherals(cpu);
    intc.ReadXml(cpu.get_child("INTC", kEmptyNode));
    timer.ReadXml(cpu.get_child("Timer", kEmptyNode));
    return true;
}

bool CA9Configs::WritePeripherals(boost::property_tree::ptree& cpu, const std::string& format) {
    CCortexARConfigs::WritePeripherals(cpu, format);
    intc.WriteXml(cpu.add_child("INTC", boost::property_tree::ptree()));
    timer.WriteXml(cpu.add_child("Timer", boost::property_tree::ptree()));
    return true;
}
