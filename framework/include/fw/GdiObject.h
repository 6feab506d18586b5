#pragma once
// CGdiObject: the owning wrapper of a GDI object handle (pen, brush, font, bitmap, region,
// palette). The object deletes its handle when it is destroyed, unless the handle was detached.
// Attach/Detach move ownership in and out. FromHandle gives the object that owns a handle, or a
// temporary wrapper of the right class (a CPen for a pen, ...) that the calling thread's
// message loop deletes at idle without deleting the handle.
#include <fw/Core.h>

class FW_API CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    // Construction ---------------------------------------------------------------------------
    CGdiObject();
    virtual ~CGdiObject();

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();

    // Attributes -----------------------------------------------------------------------------
    HGDIOBJ m_hObject;
    // Both may be called through a null pointer and then give NULL.
    operator HGDIOBJ() const;
    HGDIOBJ GetSafeHandle() const;
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    BOOL operator==(const CGdiObject& obj) const { return obj.m_hObject == m_hObject; }
    BOOL operator!=(const CGdiObject& obj) const { return obj.m_hObject != m_hObject; }

    // Operations -----------------------------------------------------------------------------
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);
    BOOL UnrealizeObject();
};
