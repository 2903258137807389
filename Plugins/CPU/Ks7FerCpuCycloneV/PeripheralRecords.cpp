#include "Plugins/CPU/Ks7FerCpuCycloneV/PeripheralRecords.h"

#include "model/kernel/XmlValues.h"

using namespace Kernel;

namespace {

const std::string kEnable = "<xmlattr>.enable";
const std::string kName = "<xmlattr>.name";

} // namespace

CIntc::~CIntc() = default;

// Assigning a fresh object restores the initial values in the class, so a new member needs only an
// initializer there.
void CIntc::Reset() {
    *this = CIntc();
}

void CIntc::ReadXml(const boost::property_tree::ptree& node) {
    use = ReadXmlBool(node, kEnable, true);
    name = ReadXmlText(node, kName, "");
    priorityBits = ReadXmlInt32(node, "CFG_INTC_PRI_BITS", 4);
}

void CIntc::WriteXml(boost::property_tree::ptree& node) const {
    PutXmlBool(node, kEnable, use);
    PutXmlInt32(node, "CFG_INTC_PRI_BITS", priorityBits);
}

CPTimer::~CPTimer() = default;

void CPTimer::Reset() {
    *this = CPTimer();
}

void CPTimer::ReadXml(const boost::property_tree::ptree& node) {
    use = ReadXmlBool(node, kEnable, true);
    name = ReadXmlText(node, kName, "");
    // Unsigned as it is written, so that every level written reads back.
    interruptLevel = ReadXmlUInt32(node, "CFG_TIM_IPL", 240);
    clock = ReadXmlUInt64(node, "CFG_TIM_CLK", 200000000);
}

void CPTimer::WriteXml(boost::property_tree::ptree& node) const {
    PutXmlBool(node, kEnable, use);
    PutXmlUInt32(node, "CFG_TIM_IPL", interruptLevel);
    PutXmlUInt64(node, "CFG_TIM_CLK", clock);
}

CUart::~CUart() = default;

void CUart::Reset() {
    *this = CUart();
}

void CUart::ReadXml(const boost::property_tree::ptree& node) {
    use = ReadXmlBool(node, kEnable, false);
    id = ReadXmlText(node, "CFG_UARTID", "DID_UART");
    name = ReadXmlText(node, kName, "");
    interruptLevel = ReadXmlInt32(node, "CFG_UART_IPL", 224);
    txBufferSize = ReadXmlInt32(node, "CFG_UART_TXBUFSZ", 1024);
    rxBufferSize = ReadXmlInt32(node, "CFG_UART_RXBUFSZ", 1024);
    xoffLevel = ReadXmlInt32(node, "CFG_UART_XOFF", 768);
    xonLevel = ReadXmlInt32(node, "CFG_UART_XON", 128);
    fifo = ReadXmlBool(node, "CFG_UART_FIFO", true);
    rxTrigger = ReadXmlInt32(node, "CFG_UART_RTRG", 14);
    txTrigger = ReadXmlInt32(node, "CFG_UART_TTRG", 2);
    clock = ReadXmlUInt64(node, "CFG_UART_CLK", 100000000);
}

void CUart::WriteXml(boost::property_tree::ptree& node) const {
    PutXmlBool(node, kEnable, use);
    PutXmlText(node, "CFG_UARTID", id);
    PutXmlInt32(node, "CFG_UART_IPL", interruptLevel);
    PutXmlInt32(node, "CFG_UART_TXBUFSZ", txBufferSize);
    PutXmlInt32(node, "CFG_UART_RXBUFSZ", rxBufferSize);
    PutXmlInt32(node, "CFG_UART_XOFF", xoffLevel);
    PutXmlInt32(node, "CFG_UART_XON", xonLevel);
    PutXmlBool(node, "CFG_UART_FIFO", fifo);
    PutXmlInt32(node, "CFG_UART_RTRG", rxTrigger);
    PutXmlInt32(node, "CFG_UART_TTRG", txTrigger);
    PutXmlUInt64(node, "CFG_UART_CLK", clock);
}

CEther::~CEther() = default;

// Also restores ctlTaskPriority to 4 and ctlTaskStack to 1024, which ReadXml leaves alone.
void CEther::Reset() {
    *this = CEther();
}

void CEther::ReadXml(const boost::property_tree::ptree& node) {
    use = ReadXmlBool(node, kEnable, false);
    jumboFrame = ReadXmlBool(node, "CFG_ETHER_JUMBO_FRAME", false);
    name = ReadXmlText(node, kName, "Ethernet0");
    interruptLevel = ReadXmlInt32(node, "CFG_ETHER_INTILVL", 160);
    phyId = ReadXmlInt32(node, "CFG_ETHER_PHYID", 1);
    phyType = ReadXmlInt32(node, "CFG_ETHER_PHYTYPE", 0);
    phyMode = ReadXmlInt32(node, "CFG_ETHER_PHYMODE", 0);
    filterMode = ReadXmlInt32(node, "CFG_ETHER_FILTERMODE", 0);
    checksumMode = ReadXmlInt32(node, "CFG_ETHER_CSUM_MODE", 0);
    mdcClock = ReadXmlInt32(node, "CFG_ETHER_MDC_CLK", 0);
    txBufferCount = ReadXmlInt32(node, "CFG_ETHER_TXBUFFERCNT", 8);
    rxBufferCount = ReadXmlInt32(node, "CFG_ETHER_RXBUFFERCNT", 8);
    bufferSize = ReadXmlInt32(node, "CFG_ETHER_BUFFERSIZE", 1536);
    sndTaskPriority = ReadXmlInt32(node, "CFG_ETHER_SNDTASKPRI", 4);
    rcvTaskPriority = ReadXmlInt32(node, "CFG_ETHER_RCVTASKPRI", 4);
    sndTaskStack = ReadXmlInt32(node, "CFG_ETHER_SNDTASKSTK", 1024);
    rcvTaskStack = ReadXmlInt32(node, "CFG_ETHER_RCVTASKSTK", 1024);
}

void CEther::WriteXml(boost::property_tree::ptree& node) const {
    PutXmlBool(node, kEnable, use);
    PutXmlBool(node, "CFG_ETHER_JUMBO_FRAME", jumboFrame);
    PutXmlInt32(node, "CFG_ETHER_INTILVL", interruptLevel);
    PutXmlInt32(node, "CFG_ETHER_PHYID", phyId);
    PutXmlInt32(node, "CFG_ETHER_PHYTYPE", phyType);
    PutXmlInt32(node, "CFG_ETHER_PHYMODE", phyMode);
    PutXmlInt32(node, "CFG_ETHER_FILTERMODE", filterMode);
    PutXmlInt32(node, "CFG_ETHER_CSUM_MODE", checksumMode);
    PutXmlInt32(node, "CFG_ETHER_MDC_CLK", mdcClock);
    PutXmlInt32(node, "CFG_ETHER_TXBUFFERCNT", txBufferCount);
    PutXmlInt32(node, "CFG_ETHER_RXBUFFERCNT", rxBufferCount);
    PutXmlInt32(node, "CFG_ETHER_BUFFERSIZE", bufferSize);
    PutXmlInt32(node, "CFG_ETHER_SNDTASKPRI", sndTaskPriority);
    PutXmlInt32(node, "CFG_ETHER_RCVTASKPRI", rcvTaskPriority);
    PutXmlInt32(node, "CFG_ETHER_SNDTASKSTK", sndTaskStack);
    PutXmlInt32(node, "CFG_ETHER_RCVTASKSTK", rcvTaskStack);
}
