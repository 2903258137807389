// The host's copy of a kernel-object record that the plug-in sends by address with an object message. The
// record is the sender's and may be gone when the message returns, so the host copies its fields while
// the message is processed.
#pragma once

#include "platform/win32/Types.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct ObjectCopy {
    // "task", "event flag", "mailbox", "isr", "exception" or "device"; empty for a kind the host does not
    // know, whose record is not read.
    std::string type;
    // Every field of the record in its declared order, named as in the record; texts as sent (code page
    // 932), numbers in decimal, booleans "true"/"false".
    std::vector<std::pair<std::string, std::string>> fields;

    // The field of that name, or null.
    const std::string* Field(std::string_view name) const;
    // type, then name="value" for each field, separated by blanks; empty for an unknown kind.
    std::string Text() const;
};

// Writes the identifier, initial priority and stack size into the task record (a kernel task of the
// plug-in's) that out points to, as the kernel plug-in answers CFG_TSK_OBJECT.
void FillTaskRecord(void* out, const std::string& id, unsigned priority, unsigned stackSize);

// Reads the record that lParam points to as the kind in the low 16 bits of wParam says.
ObjectCopy CopyObjectRecord(WPARAM wParam, LPARAM lParam);

} // namespace host
