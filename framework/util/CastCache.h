// The result of a dynamic_cast kept for the object it was made for. A dynamic_cast walks the class
// hierarchy and compares type names, which costs more than the work of a small answer; an object asked
// again is answered from the kept result instead. The result is made anew whenever the object's address
// or its dynamic type differs from the kept one, so an object destroyed and another made at its address
// is never answered with the other's result.
#pragma once

#include <typeinfo>

template <class Source, class Target>
class CastCache {
public:
    // dynamic_cast<Target*>(object); null for a null object.
    Target* Get(Source* object) {
        if (object == nullptr) {
            return nullptr;
        }
        const std::type_info* type = &typeid(*object);
        if (object != m_object || type != m_type) {
            m_target = dynamic_cast<Target*>(object);
            m_object = object;
            m_type = type;
        }
        return m_target;
    }

private:
    Source* m_object = nullptr;
    const std::type_info* m_type = nullptr;
    Target* m_target = nullptr;
};
