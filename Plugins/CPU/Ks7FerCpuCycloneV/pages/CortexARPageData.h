// What the per-core pages reach through the plug-in object's document: the core's record and the core's
// markup. Each lookup is made afresh, since the host may call back into the plug-in between two of them;
// each gives null when the document lacks what it asks for.
#pragma once

class CCortexARDocument;
namespace CPU::Ferro {
class CZELKCpuCortexA;
}
namespace QUARN {
class CZELKQuarnCheckBox;
}

// The plug-in object's document when it is of the Cortex-A/R kind.
CCortexARDocument* CortexARPageDocument();
// The core's record in the configuration data; null for an index outside the core list.
CPU::Ferro::CZELKCpuCortexA* CortexARPageCore(int core);
// The markup's sleep check box IDC_CHK_SLEEP of the core element "Core" + core of the MPCore category;
// null when any of them is missing or the element is no check box.
QUARN::CZELKQuarnCheckBox* CortexARPageSleepBox(int core);
