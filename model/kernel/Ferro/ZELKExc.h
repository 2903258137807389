// One CPU exception of a processor core and the handler that the application attaches to it.
#pragma once

#include "model/kernel/ZELKKernelObjBase.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Kernel::Ferro {

class CZELKExc : public Kernel::CZELKKernelObjBase {
public:
    CZELKExc();
    // The base defaults with atr 0: how a core record makes its default exceptions.
    CZELKExc(std::uint32_t no, const std::string& type, const std::string& hdr);
    CZELKExc(const CZELKExc& other);
    CZELKExc& operator=(const CZELKExc& other);
    ~CZELKExc() override;

    // What a newly constructed record holds.
    void Reset() override;
    // The attributes name, externaluse, objname, no, atr, type, hdr; atr is always a number.
    void WriteXml(boost::property_tree::ptree& element, bool symbolic) const override;
    bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly) override;
    virtual void Assign(const CZELKExc& other);

    std::uint32_t no = 0;  // attribute no: the exception number
    std::uint32_t atr = 0; // attribute atr: carried through the file and to the host
    std::string hdr;       // attribute hdr: the handler function; empty when there is none
    std::string type;      // attribute type: the exception's type as shown to the user
};

// The rows of the kind's own fields, every one in declared order, after kKernelObjBaseFields; Assign copies
// the base part and then these rows, so a member without a row would not be copied.
inline constexpr auto kExcFields = FieldTable(std::tuple{
    Field("no", &CZELKExc::no, "<xmlattr>.no", 0u, FieldForm::Value, 1),
    Field("atr", &CZELKExc::atr, "<xmlattr>.atr", 0u, FieldForm::Value, 2),
    Field("hdr", &CZELKExc::hdr, "<xmlattr>.hdr", "", FieldForm::Value, 4),
    Field("type", &CZELKExc::type, "<xmlattr>.type", "", FieldForm::Value, 3),
});

} // namespace Kernel::Ferro
