// Announcing the Ethernet controllers' kernel objects comes with the other announcements; until then a
// controller switched on or off announces nothing.
#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVDocument.h"

void CCycloneVDocument::RegisterEtherObjects(CZELKpDocument*, int, std::int32_t, bool) {}
