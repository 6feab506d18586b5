// CObject, run-time class records and the registry behind CRuntimeClass::FromName.
#include <fw/Object.h>
#include <fw/Exception.h>
#include <fw/String.h>
#include <new>
#include <string.h>
#include <vector>

namespace
{
// Records of the loaded modules, in registration order. A module's records leave the list
// when it unloads (AFX_CLASSINIT destructors), so FromName never returns a dangling record.
struct ClassRegistry
{
    // Guards the list, as modules can load and unload while other threads look up names.
    CRITICAL_SECTION lock;
    std::vector<CRuntimeClass*> classes;
    ClassRegistry() { InitializeCriticalSection(&lock); }
    ~ClassRegistry() { DeleteCriticalSection(&lock); }
};

ClassRegistry& Registry()
{
    // Registrations run in static constructors, possibly before this file's own. A local static is
    // built by the first of them and so is destroyed after it.
    static ClassRegistry registry;
    return registry;
}
} // namespace

// The root of the class chain: it has no creation function, and schema 0xFFFF marks a class that
// cannot be serialized.
const CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL};
static const AFX_CLASSINIT _init_CObject(CObject::GetThisClass());

CRuntimeClass* PASCAL CObject::GetThisClass()
{
    return const_cast<CRuntimeClass*>(&CObject::classCObject);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return CObject::GetThisClass();
}

CObject::~CObject() {}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

// Starts at the object's actual class, so the class itself counts as well as its bases.
BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}
void CObject::Dump(CDumpContext&) const {}

// Returns NULL if the class has no creation function or if creation throws a framework exception
// or bad_alloc. Other exceptions pass through to the caller.
CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL)
        return NULL;
    try {
        return (*m_pfnCreateObject)();
    } catch (CException* e) {
        // The handler owns the caught exception object and must release it.
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return NULL;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == NULL)
        return FALSE;
    // Records are compared by address, not by name, so two classes of the same name in different
    // modules stay distinct.
    for (const CRuntimeClass* p = this; p != NULL; p = p->GetBaseClass())
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

// Compares case-sensitively and returns the first registered match, so an earlier module hides a
// later class of the same name. The record is valid only while its module stays loaded.
CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    ClassRegistry& registry = Registry();
    CRuntimeClass* pFound = NULL;
    EnterCriticalSection(&registry.lock);
    for (CRuntimeClass* p : registry.classes)
        if (strcmp(p->m_lpszClassName, lpszClassName) == 0) {
            pFound = p;
            break;
        }
    LeaveCriticalSection(&registry.lock);
    return pFound;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    // Class names are stored as narrow strings, so the wide name is converted before the search.
    return FromName(CStringA(lpszClassName).GetString());
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    // NULL means either an unknown name or a failed creation; the two cannot be told apart here.
    return pClass ? pClass->CreateObject() : NULL;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass ? pClass->CreateObject() : NULL;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    ClassRegistry& registry = Registry();
    EnterCriticalSection(&registry.lock);
    try {
        // An exception must not leave this constructor, which runs during static initialization
        // where nothing could catch it.
        registry.classes.push_back(pNewClass);
    } catch (...) {
        m_pClass = NULL;  // FromName will not know the class; everything else works
    }
    LeaveCriticalSection(&registry.lock);
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    // The registration had failed, so there is no entry to remove.
    if (m_pClass == NULL)
        return;
    ClassRegistry& registry = Registry();
    EnterCriticalSection(&registry.lock);
    // Searches from the back, where the latest registrations stand. The test comes before the
    // decrement, so the unsigned index ends properly after 0.
    for (size_t i = registry.classes.size(); i-- > 0;)
        if (registry.classes[i] == m_pClass) {
            registry.classes.erase(registry.classes.begin() + (ptrdiff_t)i);
            break;
        }
    LeaveCriticalSection(&registry.lock);
}

// Returns the same pointer or NULL, never a converted copy. A NULL object or a NULL class both
// give NULL.
CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    if (pObject != NULL && pObject->IsKindOf(pClass))
        return pObject;
    return NULL;
}
