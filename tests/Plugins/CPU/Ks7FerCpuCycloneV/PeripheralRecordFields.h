// Every field of a peripheral record as one text, in declared order, for expectations.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/PeripheralRecords.h"

#include <string>

namespace testsupport {

// Turns a peripheral record into one line of key=value pairs separated by single spaces, so that a
// test can compare a whole record with one string and a mismatch prints every listed value. The
// record's type picks the Fields overload, and each overload passes its booleans through Flag,
// which gives words where std::to_string would give 1 or 0. A field added to a record has to be
// added to its overload too, or a difference in it goes unnoticed.
inline std::string Flag(bool value) {
    return value ? "true" : "false";
}

// A record with use true, name "INTC" and priorityBits 5 gives "use=true name=INTC
// priorityBits=5". The name goes in without quotes or escaping, so an empty one leaves "name="
// followed directly by the next space.
inline std::string Fields(const CIntc& r) {
    return "use=" + Flag(r.use) + " name=" + r.name + " priorityBits=" + std::to_string(r.priorityBits);
}

inline std::string Fields(const CPTimer& r) {
    return "use=" + Flag(r.use) + " name=" + r.name + " interruptLevel=" + std::to_string(r.interruptLevel) +
           " clock=" + std::to_string(r.clock);
}

inline std::string Fields(const CUart& r) {
    return "use=" + Flag(r.use) + " id=" + r.id + " name=" + r.name +
           " interruptLevel=" + std::to_string(r.interruptLevel) +
           " txBufferSize=" + std::to_string(r.txBufferSize) +
           " rxBufferSize=" + std::to_string(r.rxBufferSize) + " xoffLevel=" + std::to_string(r.xoffLevel) +
           " xonLevel=" + std::to_string(r.xonLevel) + " fifo=" + Flag(r.fifo) +
           " rxTrigger=" + std::to_string(r.rxTrigger) + " txTrigger=" + std::to_string(r.txTrigger) +
           " clock=" + std::to_string(r.clock);
}

// Both booleans come before the name here, so an expected text starts "use=... jumboFrame=...
// name=...".
inline std::string Fields(const CEther& r) {
    return "use=" + Flag(r.use) + " jumboFrame=" + Flag(r.jumboFrame) + " name=" + r.name +
           " interruptLevel=" + std::to_string(r.interruptLevel) + " phyId=" + std::to_string(r.phyId) +
           " phyType=" + std::to_string(r.phyType) + " phyMode=" + std::to_string(r.phyMode) +
           " filterMode=" + std::to_string(r.filterMode) + " checksumMode=" + std::to_string(r.checksumMode) +
           " mdcClock=" + std::to_string(r.mdcClock) + " txBufferCount=" + std::to_string(r.txBufferCount) +
           " rxBufferCount=" + std::to_string(r.rxBufferCount) +
           " bufferSize=" + std::to_string(r.bufferSize) +
           " ctlTaskPriority=" + std::to_string(r.ctlTaskPriority) +
           " sndTaskPriority=" + std::to_string(r.sndTaskPriority) +
           " rcvTaskPriority=" + std::to_string(r.rcvTaskPriority) +
           " ctlTaskStack=" + std::to_string(r.ctlTaskStack) +
           " sndTaskStack=" + std::to_string(r.sndTaskStack) +
           " rcvTaskStack=" + std::to_string(r.rcvTaskStack);
}

} // namespace testsupport
