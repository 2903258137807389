// The Ethernet side file "Ethernet.quarn": the root of its element tree, whose children are the Ethernet
// categories "Ethernet0", "Ethernet1", ... of the chip's controllers, and the accessors that hand out
// copies of one controller's driver and kernel objects by its channel number.
#pragma once

#include "model/kernel/Ferro/ZELKEventFlag.h"
#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/kernel/Ferro/ZELKMailbox.h"
#include "model/kernel/Ferro/ZELKTask.h"
#include "model/quarn/ZELKDeviceDriver.h"
#include "model/quarn/ZELKQuarnEther.h"
#include "model/quarn/ZELKQuarnSettings.h"

#include <vector>

class CEtherSettings : public QUARN::CZELKQuarnSettings {
public:
    CEtherSettings();
    ~CEtherSettings() override;

    // Reads the children of the entry's Configurations: a Category whose name begins with "Ethernet"
    // (exactly, at least 8 characters) becomes an Ethernet category, every other child what the factory
    // makes of its tag; of two children with one name the first stays. An exception ends the reading
    // quietly, but an MFC exception is first reported to the user; what was read before it stays. A
    // missing Configurations leaves the root empty.
    void ReadXml(const QUARN::QuarnEntry& entry, QUARN::CZELKQuarnElement* parent) override;

    // The child "Ethernet" + channel (in decimal) when it is an Ethernet category, else null.
    const QUARN::CZELKQuarnEther* FindChannel(int channel) const;
    // Copies from the child "Ethernet" + channel when it is an Ethernet category; else a cleared driver or
    // an empty list.
    CPU::CZELKDeviceDriver GetDriver(int channel) const;
    std::vector<Kernel::Ferro::CZELKIsr> GetIsrList(int channel) const;
    std::vector<Kernel::Ferro::CZELKTask> GetTaskList(int channel) const;
    std::vector<Kernel::Ferro::CZELKEventFlag> GetEventFlagList(int channel) const;
    std::vector<Kernel::Ferro::CZELKMailbox> GetMailboxList(int channel) const;

private:
    // The Ethernet categories of the channels 0 to one less than the number of children, found once for the
    // file loaded.
    QUARN::FoundCategories<std::vector<const QUARN::CZELKQuarnEther*>> m_channels;
};
