/*
 * Sorts the children of an Ethernet controller by tag: kernel objects go to their lists, Driver to
 * the driver record, and the rest through the base's factory step. Reading adds to what is there,
 * so Clear must come first when the same object is read again.
 */
#include "model/quarn/ZELKQuarnEther.h"

#include "model/quarn/MarkupValues.h"

namespace QUARN {

namespace {

// The record joins the list after its read has succeeded: if the second Task throws, tasks still
// holds the first and nothing half-read.
template <typename Record>
void AppendRecord(std::vector<Record>& list, const boost::property_tree::ptree& node) {
    Record record;
    record.ReadXml(node, false);
    list.push_back(record);
}

} // namespace

CZELKQuarnEther::CZELKQuarnEther() = default;
CZELKQuarnEther::~CZELKQuarnEther() = default;

void CZELKQuarnEther::Clear() {
    isrs.clear();
    tasks.clear();
    eventFlags.clear();
    mailboxes.clear();
    semaphores.clear();
    driver.Clear();
    CZELKQuarnCategory::Clear();
}

void CZELKQuarnEther::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    name = ReadMarkupText(entry.second, "<xmlattr>.name", "");
    for (const QuarnEntry& child : entry.second) {
        const std::string& tag = child.first;
        if (tag == "Driver") {
            CPU::ReadDeviceDriver(child.second, driver);
        } else if (tag == "Isr") {
            AppendRecord(isrs, child.second);
        } else if (tag == "Task") {
            AppendRecord(tasks, child.second);
        } else if (tag == "EventFlag") {
            AppendRecord(eventFlags, child.second);
        } else if (tag == "Mailbox") {
            AppendRecord(mailboxes, child.second);
        } else if (tag == "Semaphore") {
            AppendRecord(semaphores, child.second);
        } else {
            // Tags the factory does not know are dropped here without an error.
            ReadChildEntry(child);
        }
    }
}

} // namespace QUARN
