// The records are read in place through the plug-in's own declarations, data members only: the host links
// none of the plug-in's code, so it constructs, copies or calls nothing of the records; a task question's
// answer writes three data members of the asker's record.
#include "host/ObjectRecords.h"

#include "framework/host/ZELKpApi.h"
#include "model/kernel/Ferro/ZELKDev.h"
#include "model/kernel/Ferro/ZELKEventFlag.h"
#include "model/kernel/Ferro/ZELKExc.h"
#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/kernel/Ferro/ZELKMailbox.h"
#include "model/kernel/Ferro/ZELKTask.h"

namespace host {

namespace {

using namespace Kernel::Ferro;

// The record's fields through its table: the common part's rows, then the kind's own.
template <typename Record, typename Fields>
void CopyFields(std::vector<std::pair<std::string, std::string>>& out, const Record& record,
                const Fields& kindFields) {
    auto add = [&](const char* label, const std::string& value) { out.emplace_back(label, value); };
    Kernel::VisitFields(record, Kernel::kKernelObjBaseFields, add);
    Kernel::VisitFields(record, kindFields, add);
}

template <typename Record>
const Record& As(LPARAM lParam) {
    return *reinterpret_cast<const Record*>(lParam);
}

} // namespace

const std::string* ObjectCopy::Field(std::string_view name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

std::string ObjectCopy::Text() const {
    std::string text = type;
    for (const auto& [key, value] : fields) {
        text += " " + key + "=\"" + value + "\"";
    }
    return text;
}

void FillTaskRecord(void* out, const std::string& id, unsigned priority, unsigned stackSize) {
    auto& task = *static_cast<CZELKTask*>(out);
    task.id = id;
    task.priority = priority;
    task.stackSize = stackSize;
}

ObjectCopy CopyObjectRecord(WPARAM wParam, LPARAM lParam) {
    ObjectCopy copy;
    if (lParam == 0) {
        return copy;
    }
    switch (static_cast<int>(wParam & 0xFFFF)) {
    case ZELKP_OBJ_TASK:
        copy.type = "task";
        CopyFields(copy.fields, As<CZELKTask>(lParam), kTaskFields);
        break;
    case ZELKP_OBJ_EVENTFLAG:
        copy.type = "event flag";
        CopyFields(copy.fields, As<CZELKEventFlag>(lParam), kEventFlagFields);
        break;
    case ZELKP_OBJ_MAILBOX:
        copy.type = "mailbox";
        CopyFields(copy.fields, As<CZELKMailbox>(lParam), kMailboxFields);
        break;
    case ZELKP_OBJ_ISR:
        copy.type = "isr";
        CopyFields(copy.fields, As<CZELKIsr>(lParam), kIsrFields);
        break;
    case ZELKP_OBJ_EXCEPTION:
        copy.type = "exception";
        CopyFields(copy.fields, As<CZELKExc>(lParam), kExcFields);
        break;
    case ZELKP_OBJ_DEVICE:
        copy.type = "device";
        CopyFields(copy.fields, As<CZELKDev>(lParam), kDevFields);
        break;
    default:
        break;
    }
    return copy;
}

} // namespace host
