/* dw_gmac.h: the Ethernet MAC controllers of the hard processor system. */
#ifndef DW_GMAC_H
#define DW_GMAC_H

/* The gmac_ functions share this signature, so their addresses fit a table of this type. */
typedef int (*ks7_ether_operation_t)(void* context);

typedef struct ks7_ether_task {
    int priority;
    int stack_size;
} ks7_ether_task_t;

/* gmac_open receives this record through its untyped context pointer and returns -1 when the
   pointer is null or used is 0. */
typedef struct ks7_ether_settings {
    char const* name;
    int used;
    int jumbo_frame;
    int vlan;
    unsigned char interrupt_priority;
    /* Must lie in 0 to 31; ether_phy_reset returns -1 for other values, and gmac_open passes that
       on. */
    int phy_id;
    int phy_mode;
    int phy_type;
    int filter_mode;
    int checksum_mode;
    int mdc_clock;
    int tx_buffer_count;
    int rx_buffer_count;
    int buffer_size;
    ks7_ether_task_t control_task;
    ks7_ether_task_t send_task;
    ks7_ether_task_t receive_task;
    int network_interfaces;
    char const* network_device;
    int snmp;
    ks7_ether_operation_t const* operations;
    unsigned operation_count;
} ks7_ether_settings_t;

int gmac_open(void* context);
int gmac_close(void* context);
int gmac_send(void* context);
int gmac_receive(void* context);
int gmac_control(void* context);

int ether_phy_reset(ks7_ether_settings_t const* settings);

#endif /* DW_GMAC_H */
