// A device that a peripheral's driver registers with the kernel.
#pragma once

#include "model/kernel/ZELKKernelObjBase.h"

#include <string>
#include <tuple>

namespace Kernel::Ferro {

class CZELKDev : public Kernel::CZELKKernelObjBase {
public:
    CZELKDev();
    CZELKDev(const CZELKDev& other);
    CZELKDev& operator=(const CZELKDev& other);
    ~CZELKDev() override;

    // What a newly constructed record holds.
    void Reset() override;
    // name, externaluse, objname, then CFG_DEVID, CFG_CTRBLK, CFG_DEVHDR. A device has no attribute word,
    // so the symbolic flag changes nothing.
    void WriteXml(boost::property_tree::ptree& element, bool symbolic) const override;
    bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly) override;
    virtual void Assign(const CZELKDev& other);

    std::string id = "ID_DEV";        // attribute CFG_DEVID
    std::string handler = "dev_func"; // CFG_DEVHDR: the device's handler function
    std::string controlBlock;         // CFG_CTRBLK
};

// The rows of the kind's own fields, every one in declared order, after kKernelObjBaseFields; Assign copies
// the base part and then these rows, so a member without a row would not be copied.
inline constexpr auto kDevFields = FieldTable(std::tuple{
    Field("id", &CZELKDev::id, "<xmlattr>.CFG_DEVID", "ID_DEV", FieldForm::Value, 1),
    Field("handler", &CZELKDev::handler, "CFG_DEVHDR", "dev_func", FieldForm::Value, 3),
    Field("controlBlock", &CZELKDev::controlBlock, "CFG_CTRBLK", "", FieldForm::Value, 2),
});

} // namespace Kernel::Ferro
