/*
 * Defines the base record's default construction and destruction and copies its name.
 */
#include "model/cpu/ZELKCpuCore.h"

namespace CPU {

CZELKCpuCore::CZELKCpuCore() = default;
CZELKCpuCore::~CZELKCpuCore() = default;

void CZELKCpuCore::AssignBase(const CZELKCpuCore& other) {
    name = other.name;
}

} // namespace CPU
