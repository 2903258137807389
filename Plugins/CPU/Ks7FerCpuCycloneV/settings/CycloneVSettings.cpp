/*
 * Creates the UART category while the chip markup is read, loads the Ethernet side file that lies
 * beside that markup, and turns one UART channel's controls into a CUart record. BuildUart goes
 * through GetUartControlMap, FindUartChannel and GetUart, and a missing category or channel comes
 * back from these as null or as the empty container. The side file is loaded only when
 * GetPeripheralCount("ether") is already above zero at the time of the call.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/MarkupControlValues.h"
#include "framework/util/PathFunctions.h"
#include "model/quarn/ControlMapFill.h"
#include "platform/win32/FileStatus.h"

#include <string>

namespace {

// Null for every name but the exact, case-sensitive "UART". The element is made with new and
// handed out as a raw pointer, so ownership passes to the caller.
QUARN::CZELKQuarnElement* MakeUartCategory(const std::string& name) {
    return name == "UART" ? new QUARN::CZELKQuarnFerUart : nullptr;
}

} // namespace

CCycloneVSettings::CCycloneVSettings() = default;
CCycloneVSettings::~CCycloneVSettings() = default;

void CCycloneVSettings::Clear() {
    CCortexARSettings::Clear();
    // A project whose chip markup then does not load (a chip the chip table does not list, a markup that
    // does not parse) must not answer or generate with the earlier chip's Ethernet controllers.
    ClearEtherSettings();
}

void CCycloneVSettings::ClearEtherSettings() {
    etherSettings.Clear();
    // The version text is emptied on its own, so it is blank whatever Clear does with it.
    etherSettings.fileversion.clear();
}

bool CCycloneVSettings::LoadPeripheralMarkup(const char* markupPath) {
    // An earlier chip's controllers must not stand in for this chip's when its side file is missing.
    ClearEtherSettings();
    if (GetPeripheralCount("ether") > 0) {
        // A null path is replaced by an empty one first. When the parent of the markup is
        // "C:\cfg", the file looked for is "C:\cfg\Ethernet.quarn".
        const std::string sideFile =
            GetParentPath(markupPath != nullptr ? markupPath : "") + "\\Ethernet.quarn";
        // Mode 0 asks only whether the file exists, so one that exists but cannot be read still
        // goes to Load.
        if (_access(sideFile.c_str(), 0) == 0) {
            etherSettings.Load(sideFile.c_str());
        }
    }
    return true;
}

void CCycloneVSettings::ReadConfigurations(const boost::property_tree::ptree& root) {
    ReadChipAndCategories(root, MakeUartCategory);
}

QUARN::CZELKQuarnFerUart* CCycloneVSettings::GetUart() const {
    return m_uart.Get(*this, [this] { return dynamic_cast<QUARN::CZELKQuarnFerUart*>(FindChild("UART")); });
}

QUARN::CZELKQuarnFerUart::Channel* CCycloneVSettings::FindUartChannel(int channel) const {
    QUARN::CZELKQuarnFerUart* uart = GetUart();
    // The sign is tested before the cast, so the cast sees only values from 0 up. With two
    // channels, 0 and 1 pass and 2 gives null.
    if (uart == nullptr || channel < 0 || static_cast<std::size_t>(channel) >= uart->channels.size()) {
        return nullptr;
    }
    // The channel is handed out non-const from a const method, which lets GetUartControlMap fill
    // its controls on demand.
    return uart->channels[static_cast<std::size_t>(channel)];
}

const QUARN::CZELKQuarnUIContainer& CCycloneVSettings::GetUartControlMap(int channel) const {
    QUARN::CZELKQuarnFerUart::Channel* entry = FindUartChannel(channel);
    if (entry == nullptr) {
        return QUARN::EmptyUIContainer;
    }
    // BuildUart looks the controls up by these same IDC_ ids. An id changed on one side only would
    // leave the record's field at its Reset value, because the Take functions skip a control they
    // do not find.
    return QUARN::FillControlMap(entry->controls, *entry,
                                 {{"IDC_CHK_UART_USE", "CFG_UART_USE"},
                                  {"IDC_ED_UART_IMASK", "CFG_UART_IPL"},
                                  {"IDC_ED_BUFSZ_TX", "CFG_BUFSZ_TX"},
                                  {"IDC_ED_BUFSZ_RX", "CFG_BUFSZ_RX"},
                                  {"IDC_ED_XOFF_LVL", "CFG_XOFF_LVL"},
                                  {"IDC_ED_XON_LVL", "CFG_XON_LVL"},
                                  {"IDC_CHK_FIFO", "CFG_UART_FIFO"},
                                  {"IDC_CB_RTRG", "CFG_RTRG"},
                                  {"IDC_CB_TTRG", "CFG_TTRG"},
                                  {"IDC_ED_UART_CLK", "CFG_UART_CLK"}});
}

CUart CCycloneVSettings::BuildUart(int channel) const {
    CUart uart;
    // These values stay in every field whose control is absent, not just for an unknown channel.
    uart.Reset();
    const QUARN::CZELKQuarnFerUart::Channel* entry = FindUartChannel(channel);
    if (entry == nullptr) {
        return uart;
    }
    const QUARN::CZELKQuarnUIContainer& controls = GetUartControlMap(channel);
    TakeCheckBoxValue(controls, "IDC_CHK_UART_USE", uart.use);
    TakeSpinBoxValue(controls, "IDC_ED_UART_IMASK", uart.interruptLevel);
    TakeSpinBoxValue(controls, "IDC_ED_BUFSZ_TX", uart.txBufferSize);
    TakeSpinBoxValue(controls, "IDC_ED_BUFSZ_RX", uart.rxBufferSize);
    TakeSpinBoxValue(controls, "IDC_ED_XOFF_LVL", uart.xoffLevel);
    TakeSpinBoxValue(controls, "IDC_ED_XON_LVL", uart.xonLevel);
    // The id comes from the channel itself, not from a control, so it is set even when the map
    // holds none of the ids.
    uart.id = entry->GetUartId();
    TakeCheckBoxValue(controls, "IDC_CHK_FIFO", uart.fifo);
    // The triggers take the number held by the selected item, not the item's index.
    TakeComboBoxValue(controls, "IDC_CB_RTRG", uart.rxTrigger);
    TakeComboBoxValue(controls, "IDC_CB_TTRG", uart.txTrigger);
    TakeSpinBoxValue(controls, "IDC_ED_UART_CLK", uart.clock);
    return uart;
}
