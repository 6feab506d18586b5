#pragma once
// CObject and run-time class records.
//
// Every class that carries a record declares it with DECLARE_DYNAMIC / DECLARE_DYNCREATE /
// DECLARE_SERIAL in its body and defines it with the matching IMPLEMENT_ macro in one source
// file. The record is the static member class<Name> (e.g. classCGridCellTrade), exported from a
// DLL together with its class. Records are identified by address: RUNTIME_CLASS goes through
// the class's exported GetThisClass(), so every module sees the one record of the module that
// defines the class, and a class in one DLL may derive from a class of another.
#include <fw/WinTypes.h>

class CObject;
class CArchive;       // declared only: serialisation is not carried
class CDumpContext;   // declared only: diagnostic dumps are not carried

struct FW_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                              // 0xFFFF for classes without serialisation
    CObject* (PASCAL* m_pfnCreateObject)();      // NULL for classes that cannot be created
    CRuntimeClass* (PASCAL* m_pfnGetBaseClass)(); // NULL for the root (CObject)

    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : NULL; }
    CRuntimeClass* _GetBaseClass() const { return GetBaseClass(); }

    // Looks a class up by name among the records of all loaded modules (registered by the
    // IMPLEMENT_ macros); NULL when none has that name.
    static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
    static CRuntimeClass* PASCAL FromName(LPCWSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCWSTR lpszClassName);
};

// Registers a record for FromName while its module is loaded (one per IMPLEMENT_ macro).
struct FW_API AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
    ~AFX_CLASSINIT();
    CRuntimeClass* m_pClass;

private:
    AFX_CLASSINIT(const AFX_CLASSINIT&);
    AFX_CLASSINIT& operator=(const AFX_CLASSINIT&);
};

class FW_API CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = 0;

protected:
    CObject() {}

private:
    // Objects are not copied through the base; a derived class that wants copies says so.
    CObject(const CObject&);
    void operator=(const CObject&);

public:
    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    static const CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL GetThisClass();
};

// The object itself when it is of the class or derived from it, else NULL (also for NULL).
FW_API CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())
#define DYNAMIC_DOWNCAST(class_name, object) \
    ((class_name*)AfxDynamicDownCast(RUNTIME_CLASS(class_name), object))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

#define DECLARE_DYNAMIC(class_name) \
public: \
    static const CRuntimeClass class##class_name; \
    static CRuntimeClass* PASCAL GetThisClass(); \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
    const CRuntimeClass class_name::class##class_name = { \
        #class_name, (int)sizeof(class class_name), wSchema, pfnNew, \
        &base_class_name::GetThisClass }; \
    CRuntimeClass* PASCAL class_name::GetThisClass() \
    { \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name); \
    } \
    CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); } \
    static const AFX_CLASSINIT _init_##class_name(class_name::GetThisClass());

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)
