/* ether_phy.c: management of the PHY behind an Ethernet MAC controller. */
#include "dw_gmac.h"

int ether_phy_reset(ks7_ether_settings_t const *settings)
{
    if (settings->phy_id < 0 || settings->phy_id > 31) {
        return -1;
    }
    return 0;
}
