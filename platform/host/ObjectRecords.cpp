// The records are read in place through the plug-in's own declarations, data members only: the host links
// none of the plug-in's code, so it constructs, copies or calls nothing of the records.
#include "platform/host/ObjectRecords.h"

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

// Appends name and value pairs to a list it only refers to, so the list has to outlive it. Every
// value becomes text of its own, which no longer depends on the record it came from.
class FieldList {
public:
    explicit FieldList(std::vector<std::pair<std::string, std::string>>& fields) : fields(fields) {}
    void Text(const char* name, const std::string& value) { fields.emplace_back(name, value); }
    void Flag(const char* name, bool value) { fields.emplace_back(name, value ? "true" : "false"); }
    template <typename Value>
    void Number(const char* name, Value value) {
        // Even a narrow integer is written as digits: an 8-bit value of 5 gives "5", not a control
        // character.
        fields.emplace_back(name, std::to_string(value));
    }

private:
    std::vector<std::pair<std::string, std::string>>& fields;
};

// Called first by each of the record functions below, so the shared fields lead the list in the
// same order for every kind of object.
void CopyBase(FieldList& out, const Kernel::CZELKKernelObjBase& r) {
    out.Flag("flagA", r.flagA);
    out.Flag("flagB", r.flagB);
    out.Flag("externaluse", r.externaluse);
    out.Text("name", r.name);
    out.Text("objname", r.objname);
}

void CopyTask(FieldList& out, const CZELKTask& r) {
    CopyBase(out, r);
    out.Text("id", r.id);
    out.Text("entry", r.entry);
    out.Number("priority", r.priority);
    out.Text("exinf", r.exinf);
    out.Number("language", r.language);
    out.Number("attribute", r.attribute);
    out.Number("stackSize", r.stackSize);
    out.Flag("extraFlag", r.extraFlag);
}

void CopyEventFlag(FieldList& out, const CZELKEventFlag& r) {
    CopyBase(out, r);
    out.Text("id", r.id);
    out.Number("attribute", r.attribute);
    out.Number("initialPattern", r.initialPattern);
}

void CopyMailbox(FieldList& out, const CZELKMailbox& r) {
    CopyBase(out, r);
    out.Text("id", r.id);
    out.Number("attribute", r.attribute);
    out.Number("maxPriority", r.maxPriority);
    out.Number("extra", r.extra);
}

void CopyIsr(FieldList& out, const CZELKIsr& r) {
    CopyBase(out, r);
    out.Text("id", r.id);
    out.Number("attribute", r.attribute);
    out.Text("exinf", r.exinf);
    out.Number("intNo", r.intNo);
    out.Text("entry", r.entry);
    out.Number("imask", r.imask);
}

// No id is written for an exception, so asking its copy for the field "id" gives null.
void CopyException(FieldList& out, const CZELKExc& r) {
    CopyBase(out, r);
    out.Number("no", r.no);
    out.Number("atr", r.atr);
    out.Text("hdr", r.hdr);
    out.Text("type", r.type);
}

void CopyDevice(FieldList& out, const CZELKDev& r) {
    CopyBase(out, r);
    out.Text("id", r.id);
    out.Text("handler", r.handler);
    out.Text("controlBlock", r.controlBlock);
}

// Nothing in lParam tells what it points at: Record must be the type that belongs to the object
// kind in wParam, or the fields are read from the wrong places. The result refers to the plug-in's
// own memory and is good only while the record exists.
template <typename Record>
const Record& As(LPARAM lParam) {
    return *reinterpret_cast<const Record*>(lParam);
}

} // namespace

// Searches from the front and compares the exact name. Null means that there is no such field,
// while a field with an empty value gives a pointer to an empty string. The pointer leads into
// fields and ends with the copy or with a change to the list.
const std::string* ObjectCopy::Field(std::string_view name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// Gives one line such as: task flagA="true" flagB="false", with the fields in the order in which
// they were copied.
std::string ObjectCopy::Text() const {
    std::string text = type;
    for (const auto& [key, value] : fields) {
        text += " " + key + "=\"" + value + "\"";
    }
    return text;
}

ObjectCopy CopyObjectRecord(WPARAM wParam, LPARAM lParam) {
    ObjectCopy copy;
    if (lParam == 0) {
        return copy;
    }
    FieldList out(copy.fields);
    // Only the low 16 bits select the kind: 0x00020001 is taken as kind 1, whatever the upper bits
    // hold.
    switch (static_cast<int>(wParam & 0xFFFF)) {
    case ZELKP_OBJ_TASK:
        copy.type = "task";
        CopyTask(out, As<CZELKTask>(lParam));
        break;
    case ZELKP_OBJ_EVENTFLAG:
        copy.type = "event flag";
        CopyEventFlag(out, As<CZELKEventFlag>(lParam));
        break;
    case ZELKP_OBJ_MAILBOX:
        copy.type = "mailbox";
        CopyMailbox(out, As<CZELKMailbox>(lParam));
        break;
    case ZELKP_OBJ_ISR:
        copy.type = "isr";
        CopyIsr(out, As<CZELKIsr>(lParam));
        break;
    case ZELKP_OBJ_EXCEPTION:
        copy.type = "exception";
        CopyException(out, As<CZELKExc>(lParam));
        break;
    case ZELKP_OBJ_DEVICE:
        copy.type = "device";
        CopyDevice(out, As<CZELKDev>(lParam));
        break;
    // For an unknown kind the record's layout is unknown too, so lParam is not followed and the
    // list stays empty.
    default:
        break;
    }
    return copy;
}

} // namespace host
