// CObject and the run-time class information that MFC's dynamic kind queries and factories use.
#pragma once

#include "platform/win32/Types.h"

// Gives each class that uses the macros one static record of its name, size, factory and base, so
// that code can ask an object's kind or make objects at run time. A DECLARE macro stands in the
// class body and the matching IMPLEMENT macro in one source file; the records link upwards through
// their base functions.
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    // Holds the base's GetThisClass, so a walk up the chain calls it at each step: in
    // CPropertyPage's record it returns CDialog's.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    // A new object of this class, or NULL when the class cannot create objects.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;
};

class CObject {
public:
    // Virtual so that an object received from a factory as CObject* can be deleted through that
    // pointer.
    virtual ~CObject() = default;
    // Answers for the object's actual class, whereas GetThisClass answers for the class named. A
    // class without the macros reports its nearest base that has them.
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(className) (className::GetThisClass())

// Leaves the access at public for whatever follows it in the class body.
#define DECLARE_DYNAMIC(className)                                                                           \
public:                                                                                                      \
    static CRuntimeClass class##className;                                                                   \
    static CRuntimeClass* GetThisClass();                                                                    \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(className)                                                                         \
    DECLARE_DYNAMIC(className)                                                                               \
    static CObject* CreateObject();

// With CPropertyPage and CDialog this defines CPropertyPage::classCPropertyPage, named
// "CPropertyPage" and linked to CDialog::GetThisClass.
#define KS7_IMPLEMENT_RUNTIMECLASS(className, baseClassName, schema, factory)                                \
    CRuntimeClass className::class##className = {#className, static_cast<int>(sizeof(className)), schema,    \
                                                 factory, &baseClassName::GetThisClass};                     \
    CRuntimeClass* className::GetThisClass() {                                                               \
        return &className::class##className;                                                                 \
    }                                                                                                        \
    CRuntimeClass* className::GetRuntimeClass() const {                                                      \
        return &className::class##className;                                                                 \
    }

#define IMPLEMENT_DYNAMIC(className, baseClassName)                                                          \
    KS7_IMPLEMENT_RUNTIMECLASS(className, baseClassName, 0xFFFF, nullptr)

// Needs DECLARE_DYNCREATE in the class, whose CreateObject it defines, and a constructor callable
// without arguments.
#define IMPLEMENT_DYNCREATE(className, baseClassName)                                                        \
    CObject* className::CreateObject() {                                                                     \
        return new className;                                                                                \
    }                                                                                                        \
    KS7_IMPLEMENT_RUNTIMECLASS(className, baseClassName, 0xFFFF, &className::CreateObject)
