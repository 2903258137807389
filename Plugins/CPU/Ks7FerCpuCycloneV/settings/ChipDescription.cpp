/*
 * Loads the chip table from an XML file with TinyXML and finds chips and targets in it by name.
 * LoadChipFile parses the document before it changes the table, then takes the root's attributes
 * and builds one entry per item, each with its own targets. The Find methods are linear searches
 * whose result has to be compared with the end of the list before it is used.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/ChipDescription.h"

#include "framework/util/TinyXmlFile.h"

#include <algorithm>
#include <exception>

namespace {

// TinyXML returns null for a missing attribute, and a std::string must not be built from null, so
// a missing attribute reads as empty text.
std::string AttributeOf(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value != nullptr ? value : "";
}

// Unlike AttributeOf, this leaves the field as it was when the attribute is missing, so a value
// set before the load acts as the default.
void KeepAttribute(const TiXmlElement& element, const char* name, std::string& field) {
    if (const char* value = element.Attribute(name)) {
        field = value;
    }
}

// From the first element of that tag on, every following sibling element is one item, whatever its tag.
template <typename ReadItem>
void ReadFrom(const TiXmlElement& parent, const char* firstTag, ReadItem readItem) {
    // Elements ahead of the first match are skipped: with the children description, chip and
    // board, the items are chip and board.
    for (const TiXmlElement* item = parent.FirstChildElement(firstTag); item != nullptr;
         item = item->NextSiblingElement()) {
        readItem(*item);
    }
}

void ReadChip(const TiXmlElement& element, ChipEntry& chip) {
    chip.name = AttributeOf(element, "name");
    chip.quarn_file = AttributeOf(element, "quarn_file");
    chip.description = TinyXmlElementText(element.FirstChildElement("description"));
    if (const TiXmlElement* targets = element.FirstChildElement("targets")) {
        ReadFrom(*targets, "target", [&chip](const TiXmlElement& target) {
            chip.targets.push_back({AttributeOf(target, "name"), AttributeOf(target, "init-project")});
        });
    }
}

} // namespace

ChipEntry::Targets::const_iterator ChipEntry::FindTarget(const std::string& targetName) const {
    return std::find_if(targets.begin(), targets.end(),
                        [&targetName](const ChipTarget& target) { return target.name == targetName; });
}

ChipDescription::Chips::const_iterator ChipDescription::FindChip(const std::string& chipName) const {
    return std::find_if(chips.begin(), chips.end(),
                        [&chipName](const ChipEntry& chip) { return chip.name == chipName; });
}

bool LoadChipFile(std::string& error, const std::string& path, ChipDescription& table) {
    TiXmlDocument document;
    if (!LoadTinyXmlFile(document, path, error)) {
        return false;
    }
    try {
        table.chips.clear();
        // A document without an element lists no chips.
        const TiXmlElement* root = document.RootElement();
        if (root == nullptr) {
            return true;
        }
        KeepAttribute(*root, "vendor", table.vendor);
        KeepAttribute(*root, "family", table.family);
        KeepAttribute(*root, "core", table.core);
        ReadFrom(*root, "chip", [&table](const TiXmlElement& element) {
            ChipEntry chip;
            // The entry points back at the caller's table object, which has to stay at its address
            // for as long as owner is used.
            chip.owner = &table;
            ReadChip(element, chip);
            table.chips.push_back(std::move(chip));
        });
    } catch (const std::exception&) {
        error = TinyXmlErrorText(document, path);
        return false;
    }
    return true;
}
