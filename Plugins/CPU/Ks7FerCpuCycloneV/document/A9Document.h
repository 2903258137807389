// The Cortex-A9 layer of the document: the interrupt controller, the private timer and the peripheral
// question.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CortexARDocument.h"

#include <cstdint>

class CA9Configs;
class CA9Settings;

class CA9Document : public CCortexARDocument {
public:
    // Non-zero when the question was answered.
    int QueryPeripheral(const ZELKP_PERIPH_QUERY* query) override;

    // The rows of this layer's parameter answers: the cores of the MPCore category and the plug-in's chip,
    // the interrupt controller and the private timer.
    static std::span<const ParamEntry<CKs7FerCpuDocBase>> ParamEntries();
    // The answer about the named peripheral; non-zero when answered.
    virtual int GetPeripheralInfo(const ZELKP_PERIPH_QUERY* query, const char* peripheral);

    // The timer's ISR, a copy with the level and marked as the peripheral's, added (use) or removed; or
    // updated to the level. Nothing when the document's settings have no timer category.
    static void NotifyTimerIsr(CZELKpDocument* document, std::uint32_t level, bool use);
    static void UpdateTimerIsrLevel(CZELKpDocument* document, std::uint32_t level);

    // m_settings and m_configs as this layer's, for the parameter answers; null when they are others.
    CastCache<CKs7FerCpuSettingsBase, CA9Settings> m_a9Settings;
    CastCache<CKs7FerCpuConfigsBase, CA9Configs> m_a9Configs;

protected:
    CA9Document() = default;
};
