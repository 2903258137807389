// One Ethernet controller in the Ethernet side file: the channel's network driver, the kernel objects that
// driver needs, and the parameters with the controls of the channel's page.
#pragma once

#include "model/kernel/Ferro/ZELKEventFlag.h"
#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/kernel/Ferro/ZELKMailbox.h"
#include "model/kernel/Ferro/ZELKSemaphore.h"
#include "model/kernel/Ferro/ZELKTask.h"
#include "model/quarn/ZELKDeviceDriver.h"
#include "model/quarn/ZELKQuarnCategory.h"

#include <vector>

namespace QUARN {

class CZELKQuarnEther : public CZELKQuarnCategory {
public:
    CZELKQuarnEther();
    ~CZELKQuarnEther() override;

    // The five lists, the driver, then the children.
    void Clear() override;
    // Isr, Task, EventFlag, Mailbox and Semaphore children (tags compared exactly) are appended to their
    // lists in document order, duplicates kept; a Driver child fills the driver (the last one counts);
    // every other child is built by the factory. Nothing is cleared first. Exceptions of the readers are
    // left to the caller.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;

    std::vector<Kernel::Ferro::CZELKIsr> isrs;
    std::vector<Kernel::Ferro::CZELKTask> tasks;
    std::vector<Kernel::Ferro::CZELKEventFlag> eventFlags;
    std::vector<Kernel::Ferro::CZELKMailbox> mailboxes;
    // Read and kept; the plug-in hands out no semaphores.
    std::vector<Kernel::Ferro::CZELKSemaphore> semaphores;
    CPU::CZELKDeviceDriver driver;
};

} // namespace QUARN
