// The interrupt levels that the Cortex-A9 interrupt controller can represent with its implemented priority
// bits: levels in 8 bits whose low 8 - bits bits are zero, from the smallest non-zero one to the largest.
#pragma once

#include <cstdint>

struct InterruptLevelRule {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t step = 0;

    // With a step of 0 (no rule) no level is valid; 0 is never valid.
    bool Allows(std::int64_t level) const {
        return step > 0 && level >= min && level <= max && level % step == 0;
    }
};

// For 1 to 8 bits: min (256 >> bits) & 0xFF, max (0xFF << (8 - bits)) & 0xFF, step (1 << (8 - bits)) & 0xFF.
// Any other count, which a project file can carry, has no level to offer: 0, 0 and 0, what the same
// 8-bit formulas give for 0 bits, so every level is invalid.
constexpr InterruptLevelRule InterruptLevelRuleFor(std::int32_t bits) {
    if (bits < 1 || bits > 8) {
        return {};
    }
    const int free = 8 - bits;
    return {(256 >> bits) & 0xFF, (0xFF << free) & 0xFF, (1 << free) & 0xFF};
}
