// The Cortex-A9 layer of the document: the interrupt controller, the private timer and the peripheral
// question.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/CortexARDocument.h"

#include <cstdint>

class CA9Document : public CCortexARDocument {
public:
    // Non-zero when the question was answered.
    int QueryPeripheral(const ZELKP_PERIPH_QUERY* query) override;

    virtual bool GetIntcParam(const char* name, int type, int index, int mode, void* out);
    virtual bool GetTimerParam(const char* name, int type, int index, int mode, void* out);
    // The answer about the named peripheral; non-zero when answered.
    virtual int GetPeripheralInfo(const ZELKP_PERIPH_QUERY* query, const char* peripheral);

    // The timer's ISR, a copy with the level and marked as the peripheral's, added (use) or removed; or
    // updated to the level. Nothing when the document's settings have no timer category.
    static void NotifyTimerIsr(CZELKpDocument* document, std::uint32_t level, bool use);
    static void UpdateTimerIsrLevel(CZELKpDocument* document, std::uint32_t level);

protected:
    CA9Document() = default;
};
