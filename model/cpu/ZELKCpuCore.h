// The common part of the CPU-core records.
#pragma once

#include <string>

namespace CPU {

class CZELKCpuCore {
public:
    CZELKCpuCore();
    virtual ~CZELKCpuCore();

    virtual void AssignBase(const CZELKCpuCore& other);

    // Set by nothing in the plug-in: every record it builds, copies or reads has an empty name.
    std::string name;

protected:
    CZELKCpuCore(const CZELKCpuCore& other) = default;
    CZELKCpuCore& operator=(const CZELKCpuCore& other) = default;
};

} // namespace CPU
