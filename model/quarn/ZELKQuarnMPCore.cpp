#include "model/quarn/ZELKQuarnMPCore.h"

#include "model/quarn/MarkupValues.h"
#include "model/quarn/QuarnElementFactory.h"

#include <boost/regex.hpp>

#include <memory>
#include <string>

namespace QUARN {

bool IsCoreName(const std::string& name) {
    static const boost::regex corePattern(R"(\s*(Core)(\d*)\s*)");
    return boost::regex_match(name, corePattern);
}

CZELKQuarnMPCore::CZELKQuarnMPCore() = default;
CZELKQuarnMPCore::~CZELKQuarnMPCore() = default;

// The category is deleted right after being cleared and built anew for the next reading, which therefore
// starts counting from 0.
void CZELKQuarnMPCore::Clear() {
    CZELKQuarnCategory::Clear();
}

void CZELKQuarnMPCore::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    name = ReadMarkupText(entry.second, "<xmlattr>.name", "");
    for (const QuarnEntry& child : entry.second) {
        std::unique_ptr<CZELKQuarnElement> element;
        if (child.first != "Category") {
            element.reset(CreateQuarnElement(child.first.c_str()));
            if (!element) {
                continue;
            }
        } else {
            // The name is required: without one the reading ends here, and so does the settings' reading.
            const auto categoryName = child.second.get<std::string>("<xmlattr>.name");
            if (IsCoreName(categoryName)) {
                element = std::make_unique<CZELKQuarnCortexA>();
                ++coreCount;
            } else {
                element.reset(CreateQuarnElement("Category"));
                if (!element) {
                    continue;
                }
            }
        }
        element->ReadXml(child, this);
        AdoptChild(std::move(element));
    }
}

CZELKQuarnCortexA* CZELKQuarnMPCore::GetCore(int index) const {
    return dynamic_cast<CZELKQuarnCortexA*>(FindChild("Core" + std::to_string(index)));
}

} // namespace QUARN
