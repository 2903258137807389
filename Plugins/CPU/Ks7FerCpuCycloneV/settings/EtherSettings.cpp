/*
 * Builds the Ethernet element tree from the side file and answers questions about one controller
 * by its channel number. ReadXml adopts the children, FindChannel finds them again by name through
 * a table built on demand, and the getters copy one member out of the category found. The table
 * takes its size from the children present when it is built.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/EtherSettings.h"

#include "model/quarn/QuarnElementFactory.h"
#include "platform/mfc/Exception.h"
#include "platform/win32/MessageBox.h"

#include <memory>
#include <string>

CEtherSettings::CEtherSettings() = default;
CEtherSettings::~CEtherSettings() = default;

void CEtherSettings::ReadXml(const QUARN::QuarnEntry& entry, QUARN::CZELKQuarnElement* parent) {
    this->parent = parent;
    try {
        // get_child throws when Configurations is missing; the catch-all below then ends the
        // reading with no child adopted.
        for (const QUARN::QuarnEntry& child : entry.second.get_child("Configurations")) {
            std::unique_ptr<QUARN::CZELKQuarnElement> element;
            if (child.first == "Category" &&
                child.second.get<std::string>("<xmlattr>.name", "").starts_with("Ethernet")) {
                element = std::make_unique<QUARN::CZELKQuarnEther>();
            } else {
                element.reset(QUARN::CreateQuarnElement(child.first.c_str()));
            }
            if (!element) {
                continue;
            }
            // The element is read before it is adopted, so one whose reading throws is destroyed
            // by its unique_ptr and never becomes a child.
            element->ReadXml(child, this);
            AdoptChild(std::move(element));
        }
    } catch (CException* exception) {
        exception->ReportError(MB_OK);
        // MFC exceptions caught by pointer must be released with Delete.
        exception->Delete();
    } catch (...) {
        // The reading ends here; what was read stays.
    }
}

namespace {

const QUARN::CZELKQuarnEther* FindChannelByName(const CEtherSettings& settings, int channel) {
    return dynamic_cast<const QUARN::CZELKQuarnEther*>(
        settings.FindChild("Ethernet" + std::to_string(channel)));
}

} // namespace

const QUARN::CZELKQuarnEther* CEtherSettings::FindChannel(int channel) const {
    const auto& found = m_channels.Get(*this, [this] {
        std::vector<const QUARN::CZELKQuarnEther*> channels;
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Null entries are kept so that the index equals the channel. With the two children
            // "Ethernet0" and "Ethernet2" the table is Ethernet0, null; channel 2 lies beyond it
            // and is found by name below.
            channels.push_back(FindChannelByName(*this, static_cast<int>(i)));
        }
        return channels;
    });
    if (channel >= 0 && static_cast<std::size_t>(channel) < found.size()) {
        // A null entry is an answer too; the name is not searched a second time.
        return found[static_cast<std::size_t>(channel)];
    }
    // A channel beyond the count of children, or a negative one, by its name.
    return FindChannelByName(*this, channel);
}

CPU::CZELKDeviceDriver CEtherSettings::GetDriver(int channel) const {
    const QUARN::CZELKQuarnEther* ether = FindChannel(channel);
    return ether != nullptr ? ether->driver : CPU::CZELKDeviceDriver();
}

// A missing controller and one without interrupt routines both give an empty list, so callers
// cannot tell them apart here.
std::vector<Kernel::Ferro::CZELKIsr> CEtherSettings::GetIsrList(int channel) const {
    const QUARN::CZELKQuarnEther* ether = FindChannel(channel);
    return ether != nullptr ? ether->isrs : std::vector<Kernel::Ferro::CZELKIsr>();
}

std::vector<Kernel::Ferro::CZELKTask> CEtherSettings::GetTaskList(int channel) const {
    const QUARN::CZELKQuarnEther* ether = FindChannel(channel);
    return ether != nullptr ? ether->tasks : std::vector<Kernel::Ferro::CZELKTask>();
}

std::vector<Kernel::Ferro::CZELKEventFlag> CEtherSettings::GetEventFlagList(int channel) const {
    const QUARN::CZELKQuarnEther* ether = FindChannel(channel);
    return ether != nullptr ? ether->eventFlags : std::vector<Kernel::Ferro::CZELKEventFlag>();
}

std::vector<Kernel::Ferro::CZELKMailbox> CEtherSettings::GetMailboxList(int channel) const {
    const QUARN::CZELKQuarnEther* ether = FindChannel(channel);
    return ether != nullptr ? ether->mailboxes : std::vector<Kernel::Ferro::CZELKMailbox>();
}
