// The check the host asks for before it generates sources: the interrupt levels of the private timer and of
// every UART channel in use must be levels the interrupt controller can represent, and each channel in use
// needs a device ID and buffer levels in their order. Each problem is one error line in the host's output.
#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/InterruptLevelRule.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "framework/host/ZELKpModuleResource.h"
#include "platform/mfc/CString.h"

#include <string>
#include <vector>

namespace {

// The texts of the plug-in's resource module: a language library's when one is loaded.
struct ValidationTexts {
    CString levelRange; // "...%d - %d...%d...": min, max, step
    CString deviceIdBlank;
    CString bufferLevelOrder;
};

ValidationTexts LoadValidationTexts() {
    ValidationTexts texts;
    CZELKpModuleResource resources;
    texts.levelRange.LoadString(IDS_INTERRUPT_LEVEL_RANGE);
    texts.deviceIdBlank.LoadString(IDS_DEVICE_ID_BLANK);
    texts.bufferLevelOrder.LoadString(IDS_UART_LEVEL_ORDER);
    resources.Restore();
    return texts;
}

std::string UartPrefix(std::size_t position) {
    CString prefix;
    prefix.Format("UART%d : ", static_cast<int>(position));
    return prefix.str();
}

} // namespace

bool CCycloneVDocument::Validate(ZELKP_LOG_CALLBACK log) {
    const auto* configs = dynamic_cast<const CCycloneVConfigs*>(m_configs);
    if (configs == nullptr) {
        return true;
    }
    const ValidationTexts texts = LoadValidationTexts();
    const InterruptLevelRule rule = InterruptLevelRuleFor(configs->intc.priorityBits);
    CString levelRange;
    levelRange.Format(texts.levelRange, rule.min, rule.max, rule.step);

    std::vector<std::string> messages;
    if (configs->timer.use && !rule.Allows(configs->timer.interruptLevel)) {
        messages.push_back("Timer : " + levelRange.str());
    }
    // Positions count every record, used or not.
    for (std::size_t n = 0; n < configs->uarts.size(); ++n) {
        const CUart& uart = configs->uarts[n];
        if (!uart.use) {
            continue;
        }
        if (!rule.Allows(uart.interruptLevel)) {
            messages.push_back(UartPrefix(n) + levelRange.str());
        }
        if (uart.id.empty()) {
            messages.push_back(UartPrefix(n) + texts.deviceIdBlank.str());
        }
        if (!(uart.rxBufferSize > uart.xoffLevel && uart.xoffLevel > uart.xonLevel)) {
            messages.push_back(UartPrefix(n) + texts.bufferLevelOrder.str());
        }
    }

    for (const std::string& text : messages) {
        if (log != nullptr) {
            ZELKP_LOG_RECORD record{ZELKP_LOG_ERROR, 0, static_cast<int>(text.size()), text.c_str()};
            log(&record);
        }
    }
    return messages.empty();
}
