// A spin box of a page: range, start position, number base and acceleration steps of an up-down control
// and its buddy edit.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"
#include "platform/win32/CommCtrl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QUARN {

class CZELKQuarnSpinBox : public CZELKQuarnElement {
public:
    CZELKQuarnSpinBox();
    ~CZELKQuarnSpinBox() override;

    CZELKQuarnSpinBox* AsSpinBox() override;
    // Reads the attributes, then every child of tag exactly "Accel" in document order; without one the list
    // holds {1000, 1}.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    std::string name = "SpinBox1";
    bool enable = true;
    std::int32_t lower = 0;
    std::int32_t upper = 100;
    std::int32_t pos = 0;
    std::int32_t base = 10;
    // The first entry's nInc is the step of the value.
    std::vector<UDACCEL> accel;
};

} // namespace QUARN
