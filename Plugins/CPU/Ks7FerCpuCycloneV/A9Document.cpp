#include "Plugins/CPU/Ks7FerCpuCycloneV/A9Document.h"

// Nothing is answered yet: the host then gets what it gets for a question nobody knows.

int CA9Document::QueryPeripheral(const ZELKP_PERIPH_QUERY*) {
    return 0;
}

bool CA9Document::GetIntcParam(const char*, int, int, int, void*) {
    return false;
}

bool CA9Document::GetTimerParam(const char*, int, int, int, void*) {
    return false;
}

int CA9Document::GetPeripheralInfo(const ZELKP_PERIPH_QUERY*, const char*) {
    return 0;
}
