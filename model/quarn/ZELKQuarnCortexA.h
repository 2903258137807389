// One core category inside the MPCore category: a Cortex-A processor core with its name for the
// configuration, its identifier, its output subfolder and the controls of its page.
#pragma once

#include "model/quarn/ZELKQuarnCategory.h"
#include "model/quarn/ZELKQuarnUIContainer.h"

#include <cstdint>
#include <string>

namespace QUARN {

class CZELKQuarnCortexA : public CZELKQuarnCategory {
public:
    CZELKQuarnCortexA();
    ~CZELKQuarnCortexA() override;

    // The control map, then the children.
    void Clear() override;
    // The attributes name, CoreName, CoreID and Dir, then every child through the factory.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;

    // IDC_ED_INTNO under CFG_INTNO, IDC_ED_IMASK under CFG_IMASK and IDC_CHK_SLEEP under
    // CFG_LOWPOWER_SLEEP, looked up while the map is empty.
    CZELKQuarnUIContainer& GetControlMap();

    std::string coreName;    // CoreName: the core's name in the chip and source generation
    std::int32_t coreId = 0; // CoreID: 0 unless the whole text is a decimal number
    std::string dir;         // Dir: the core's output subfolder
    CZELKQuarnUIContainer controlMap;
};

} // namespace QUARN
