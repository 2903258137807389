// The common part of every kernel-object record: the objects of the kernel that a peripheral or a
// processor core needs. Records are values held in vectors of their concrete kind; copies travel to the
// host by address in the object messages, and the host reads their fields in place. The fields are
// therefore public, and their order and types (these first, then each kind's own) may not change.
#pragma once

#include "model/kernel/RecordFields.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <tuple>

namespace Kernel {

class CZELKKernelObjBase {
public:
    virtual ~CZELKKernelObjBase();

    // Both flags true, externaluse false, the texts empty: this part as constructed. Each kind's Reset
    // assigns a newly constructed record of its kind.
    virtual void Reset();
    // Puts the attributes name, externaluse and objname into element; the symbolic flag selects the
    // named form of a kind's attribute word and means nothing here.
    virtual void WriteXml(boost::property_tree::ptree& element, bool symbolic) const;
    // With checkOnly false reads the three attributes and returns true; with checkOnly true reads nothing
    // and returns true (each kind answers the free test in that mode).
    virtual bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly);
    // True when the children net_use, devuse and system_use of element all read as 0 (a missing or
    // unreadable one counts as 0). The record does not change.
    virtual bool IsFree(const boost::property_tree::ptree& element) const;
    // Copies the five fields of this part (the rows of kKernelObjBaseFields) from a record of any kind.
    virtual void AssignBase(const CZELKKernelObjBase& other);

    // Set by every Reset and copied by every assignment; nothing else reads them and they have no XML form.
    bool flagA = true;
    bool flagB = true;
    // The announcing code sets it before a peripheral's record goes to the host.
    bool externaluse = false;
    std::string name;
    std::string objname;

protected:
    CZELKKernelObjBase();
    CZELKKernelObjBase(const CZELKKernelObjBase& other);
    CZELKKernelObjBase& operator=(const CZELKKernelObjBase& other);
};

// The rows of this part, every member in declared order; every kind's table follows them.
inline constexpr auto kKernelObjBaseFields = FieldTable(std::tuple{
    Unkeyed("flagA", &CZELKKernelObjBase::flagA),
    Unkeyed("flagB", &CZELKKernelObjBase::flagB),
    Field("externaluse", &CZELKKernelObjBase::externaluse, "<xmlattr>.externaluse", false, FieldForm::Value,
          2),
    Field("name", &CZELKKernelObjBase::name, "<xmlattr>.name", "", FieldForm::Value, 1),
    Field("objname", &CZELKKernelObjBase::objname, "<xmlattr>.objname", "", FieldForm::Value, 3),
});

} // namespace Kernel
