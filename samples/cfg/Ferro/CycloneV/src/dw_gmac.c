/* dw_gmac.c: the Ethernet MAC controllers of the hard processor system. */
#include "dw_gmac.h"

int gmac_open(void *context)
{
    ks7_ether_settings_t const *settings = context;
    return settings != 0 && settings->used ? ether_phy_reset(settings) : -1;
}

int gmac_close(void *context)
{
    return context != 0 ? 0 : -1;
}

int gmac_send(void *context)
{
    return context != 0 ? 0 : -1;
}

int gmac_receive(void *context)
{
    return context != 0 ? 0 : -1;
}

int gmac_control(void *context)
{
    return context != 0 ? 0 : -1;
}
