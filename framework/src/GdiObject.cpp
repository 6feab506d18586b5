// CGdiObject: ownership of a GDI handle, the permanent map and the typed temporary wrappers.
#include <fw/Gdi.h>
#include "HandleMap.h"

using namespace fw::internal;

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace
{
// The temporary wrapper has the class of the handle's object, so a CPen* from FromHandle of a
// pen really is a CPen.
CObject* NewTempGdi(void* h)
{
    CGdiObject* pObject;
    switch (::GetObjectType((HGDIOBJ)h)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        pObject = new CPen;
        break;
    case OBJ_BRUSH:
        pObject = new CBrush;
        break;
    case OBJ_FONT:
        pObject = new CFont;
        break;
    case OBJ_BITMAP:
        pObject = new CBitmap;
        break;
    case OBJ_REGION:
        pObject = new CRgn;
        break;
    case OBJ_PAL:
        pObject = new CPalette;
        break;
    default:
        pObject = new CGdiObject;
        break;
    }
    pObject->m_hObject = (HGDIOBJ)h;
    return pObject;
}

void DeleteTempGdi(CObject* p)
{
    CGdiObject* pObject = static_cast<CGdiObject*>(p);
    pObject->m_hObject = NULL;
    delete pObject;
}
} // namespace

CGdiObject::CGdiObject() : m_hObject(NULL) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return static_cast<CGdiObject*>(fw::internal::FromHandle(kindGdi, hObject, NewTempGdi, DeleteTempGdi));
}

void PASCAL CGdiObject::DeleteTempMap()
{
    DeleteTempObjects();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == NULL)
        return FALSE;
    if (m_hObject != NULL)
        DeleteObject();
    m_hObject = hObject;
    SetPermanent(kindGdi, hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL)
        RemovePermanent(kindGdi, hObject, this);
    m_hObject = NULL;
    return hObject;
}

CGdiObject::operator HGDIOBJ() const
{
    return this == NULL ? NULL : m_hObject;
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return this == NULL ? NULL : m_hObject;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return ::GetObjectW(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const
{
    return (UINT)::GetObjectType(m_hObject);
}

BOOL CGdiObject::DeleteObject()
{
    HGDIOBJ hObject = Detach();
    if (hObject == NULL)
        return FALSE;
    return ::DeleteObject(hObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    HGDIOBJ hObject = ::GetStockObject(nIndex);
    if (hObject == NULL)
        return FALSE;
    // DeleteObject of a stock object does nothing, so the wrapper may own it like any other.
    return Attach(hObject);
}

BOOL CGdiObject::UnrealizeObject()
{
    return ::UnrealizeObject(m_hObject);
}
