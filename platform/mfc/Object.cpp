/*
 * Answers run-time type questions by following the links from one CRuntimeClass record to its
 * base's, and creates objects through the function stored in a record.
 */
#include "platform/mfc/Object.h"

#include <new>

// Ends every chain that reaches it, as it has no base function.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                       nullptr};

CRuntimeClass* CObject::GetThisClass() {
    return &classCObject;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() const {
    if (m_pfnCreateObject == nullptr) {
        return nullptr;
    }
    try {
        return m_pfnCreateObject();
    } catch (const std::bad_alloc&) {
        // Only running out of memory becomes null; other exceptions from a constructor reach the
        // caller.
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
    // Starts with the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* current = this; current != nullptr;
         current = current->m_pfnGetBaseClass != nullptr ? current->m_pfnGetBaseClass() : nullptr) {
        if (current == baseClass) {
            return TRUE;
        }
    }
    return FALSE;
}
