// The kernel objects that the peripherals' drivers and the cores' exception handlers need, announced to the
// host with the object messages, and the exception handlers read back from the kernel plug-in. Nothing
// keeps track of what was announced: every call sends its messages again, and the host keeps its list of
// objects in step with them.
//
// The host may open or create a project while it takes any of these messages (from a dialog its handler
// shows), which frees the markup and the records. So every announcement copies all it will send before
// its first message, and sends only those copies.
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/A9Document.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CortexARDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CortexARConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/ZELKpApp.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Kernel::Ferro::CZELKIsr;

// The object messages go to the host through the plug-in object; their results mean nothing here.
void SendToHost(UINT message, WPARAM wParam, const void* record) {
    if (CZELKpApp* app = GetPluginApp()) {
        app->SendToHost(message, wParam, reinterpret_cast<LPARAM>(record));
    }
}

UINT AddOrRemove(bool use) {
    return use ? ZELKP_MSG_ADD_OBJECT : ZELKP_MSG_REMOVE_OBJECT;
}

template <typename Settings>
Settings* SettingsOf(CZELKpDocument* document) {
    return document != nullptr ? dynamic_cast<Settings*>(document->GetSettings()) : nullptr;
}

// Each record a copy that the peripheral marks as its own, sent with the given message and kind. The list
// is the announcement's own copy.
template <typename Record>
void SendCopies(const std::vector<Record>& records, UINT message, int kind) {
    for (Record record : records) {
        record.externaluse = true;
        SendToHost(message, static_cast<WPARAM>(kind), &record);
    }
}

std::vector<CZELKIsr> WithLevel(std::vector<CZELKIsr> isrs, std::int32_t level) {
    for (CZELKIsr& isr : isrs) {
        isr.imask = static_cast<std::uint32_t>(level);
    }
    return isrs;
}

// The timer's ISR with the timer's level; false when the settings have no timer category.
bool TimerIsr(CZELKpDocument* document, std::uint32_t level, CZELKIsr& isr) {
    const auto* settings = SettingsOf<CA9Settings>(document);
    const QUARN::CZELKQuarnFerPTimer* timer = settings != nullptr ? settings->GetPTimer() : nullptr;
    if (timer == nullptr) {
        return false;
    }
    isr = timer->FindTimerIsr();
    isr.imask = level;
    isr.externaluse = true;
    return true;
}

// The channel at that index of the UART category's channel list; null beyond the list or without one.
QUARN::CZELKQuarnFerUart::Channel* UartChannel(CZELKpDocument* document, int index) {
    const auto* settings = SettingsOf<CCycloneVSettings>(document);
    const QUARN::CZELKQuarnFerUart* uart = settings != nullptr ? settings->GetUart() : nullptr;
    if (uart == nullptr || index < 0 || static_cast<std::size_t>(index) >= uart->channels.size()) {
        return nullptr;
    }
    return uart->channels[static_cast<std::size_t>(index)];
}

// The channel's device and event flag, then its ISRs, which keep the level and the flag in the markup. The
// host is sent copies of them all.
void SendUartObjects(QUARN::CZELKQuarnFerUart::Channel* channel, std::int32_t level, UINT message) {
    if (channel == nullptr) {
        return;
    }
    Kernel::Ferro::CZELKDev device = channel->device;
    device.externaluse = true;
    Kernel::Ferro::CZELKEventFlag eventFlag = channel->eventFlag;
    eventFlag.externaluse = true;
    for (CZELKIsr& isr : channel->isrs) {
        isr.imask = static_cast<std::uint32_t>(level);
        isr.externaluse = true;
    }
    const std::vector<CZELKIsr> isrs = channel->isrs;
    SendToHost(message, ZELKP_OBJ_DEVICE, &device);
    SendToHost(message, ZELKP_OBJ_EVENTFLAG, &eventFlag);
    SendCopies(isrs, message, ZELKP_OBJ_ISR);
}

const CEtherSettings* EtherSettingsOf(CZELKpDocument* document) {
    const auto* settings = SettingsOf<CCycloneVSettings>(document);
    return settings != nullptr ? &settings->etherSettings : nullptr;
}

WPARAM ExceptionKind(int core) {
    return (static_cast<WPARAM>(static_cast<unsigned>(core) & 0xFFFFu) << 16) | ZELKP_OBJ_EXCEPTION;
}

// Asks the kernel plug-in; true when it answered.
bool AskKernel(const char* name, int type, int index, void* out) {
    CZELKpApp* app = GetPluginApp();
    if (app == nullptr) {
        return false;
    }
    ZELKP_PARAM_QUERY query{name, type, index, 0, out, nullptr};
    return app->SendToHost(ZELKP_MSG_QUERY_PARAM, ZELKP_KIND_KERNEL, reinterpret_cast<LPARAM>(&query)) == 1;
}

} // namespace

void CA9Document::NotifyTimerIsr(CZELKpDocument* document, std::uint32_t level, bool use) {
    CZELKIsr isr;
    if (TimerIsr(document, level, isr)) {
        SendToHost(AddOrRemove(use), ZELKP_OBJ_ISR, &isr);
    }
}

void CA9Document::UpdateTimerIsrLevel(CZELKpDocument* document, std::uint32_t level) {
    CZELKIsr isr;
    if (TimerIsr(document, level, isr)) {
        SendToHost(ZELKP_MSG_UPDATE_OBJECT, ZELKP_OBJ_ISR, &isr);
    }
}

void CCycloneVDocument::RegisterUartObjects(int channel, CZELKpDocument* document, std::int32_t level,
                                            bool use) {
    SendUartObjects(UartChannel(document, channel), level, AddOrRemove(use));
}

void CCycloneVDocument::UpdateUartObjects(int channel, CZELKpDocument* document, std::int32_t level) {
    SendUartObjects(UartChannel(document, channel), level, ZELKP_MSG_UPDATE_OBJECT);
}

// The controller's semaphores are the network stack's own business and are not announced.
void CCycloneVDocument::RegisterEtherObjects(CZELKpDocument* document, int controller, std::int32_t level,
                                             bool use) {
    const CEtherSettings* ether = EtherSettingsOf(document);
    if (ether == nullptr) {
        return;
    }
    const std::vector<CZELKIsr> isrs = WithLevel(ether->GetIsrList(controller), level);
    const std::vector<Kernel::Ferro::CZELKTask> tasks = ether->GetTaskList(controller);
    const std::vector<Kernel::Ferro::CZELKEventFlag> eventFlags = ether->GetEventFlagList(controller);
    const std::vector<Kernel::Ferro::CZELKMailbox> mailboxes = ether->GetMailboxList(controller);
    const UINT message = AddOrRemove(use);
    SendCopies(isrs, message, ZELKP_OBJ_ISR);
    SendCopies(tasks, message, ZELKP_OBJ_TASK);
    SendCopies(eventFlags, message, ZELKP_OBJ_EVENTFLAG);
    SendCopies(mailboxes, message, ZELKP_OBJ_MAILBOX);
}

void CCycloneVDocument::UpdateEtherIsrLevels(CZELKpDocument* document, int controller, const CEther& record) {
    if (const CEtherSettings* ether = EtherSettingsOf(document)) {
        SendCopies(WithLevel(ether->GetIsrList(controller), record.interruptLevel), ZELKP_MSG_UPDATE_OBJECT,
                   ZELKP_OBJ_ISR);
    }
}

CPU::Ferro::CZELKCpuCortexA* CCortexARDocument::FindCore(int core) {
    auto* configs = dynamic_cast<CCortexARConfigs*>(m_configs);
    if (configs == nullptr || core < 0 || static_cast<std::size_t>(core) >= configs->cores.size()) {
        return nullptr;
    }
    return &configs->cores[static_cast<std::size_t>(core)];
}

// The host ends with one handler object for each exception of the core that has a handler.
void CCortexARDocument::SyncExceptionHandlers(int core) {
    CPU::Ferro::CZELKCpuCortexA* record = FindCore(core);
    if (record == nullptr) {
        return;
    }
    const WPARAM kind = ExceptionKind(core);
    const std::vector<Kernel::Ferro::CZELKExc> exceptions = record->exceptions;
    for (const Kernel::Ferro::CZELKExc& exception : exceptions) {
        SendToHost(ZELKP_MSG_REMOVE_OBJECT, kind, &exception);
        if (!exception.hdr.empty()) {
            SendToHost(ZELKP_MSG_ADD_OBJECT, kind, &exception);
        }
    }
}

void CCortexARDocument::LoadExceptionHandlersFromHost(int core) {
    if (FindCore(core) == nullptr) {
        return;
    }
    const int coreIndex = static_cast<int>(static_cast<unsigned>(core) << 16);
    int count = 0;
    AskKernel("CFG_EXC_COUNT", ZELKP_PARAM_INT, coreIndex, &count);
    if (count < 1) {
        return;
    }
    count = std::min(count, kQuestionPositions);
    // The answers are stored once the host has given them all: each number's last answer in the first
    // exception of that number, found in one walk through the exceptions rather than one per answer.
    std::unordered_map<std::uint32_t, std::string> lastAnswers;
    for (int k = 0; k < count; ++k) {
        const int index = coreIndex | (k & 0xFFFF);
        int number = 0;
        if (!AskKernel("CFG_EXCNO", ZELKP_PARAM_INT, index, &number)) {
            continue;
        }
        char handler[ZELKP_PARAM_STRING_SIZE] = {};
        if (!AskKernel("CFG_EXCHDR", ZELKP_PARAM_STRING, index, handler)) {
            continue;
        }
        // The host's answer is read up to the buffer's last byte but one, whether it ended it or not.
        lastAnswers[static_cast<std::uint32_t>(number)].assign(handler,
                                                               strnlen(handler, ZELKP_PARAM_STRING_SIZE - 1));
        // The host may have changed the core list while it answered: a core that went ends the questions.
        if (FindCore(core) == nullptr) {
            return;
        }
    }
    CPU::Ferro::CZELKCpuCortexA* record = FindCore(core);
    for (std::size_t i = 0; record != nullptr && !lastAnswers.empty() && i < record->exceptions.size(); ++i) {
        Kernel::Ferro::CZELKExc& exception = record->exceptions[i];
        auto answer = lastAnswers.find(exception.no);
        if (answer != lastAnswers.end()) {
            exception.hdr = std::move(answer->second);
            lastAnswers.erase(answer); // a later exception of the number keeps its name
        }
    }
}
