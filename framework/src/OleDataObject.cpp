// COleDataObject: reading a data object of the clipboard or of a drop.
#include <fw/Window.h>
#include <fw/Ole.h>

// Wraps an IDataObject pointer so that callers can test for a format, fetch its data and list the
// formats offered. Attach or AttachClipboard sets the pointer, and m_bAutoRelease records whether
// Release must also give up a reference on it. Requests pass through MakeFormat, and GetFileData
// builds on GetGlobalData, which builds on GetData. With nothing attached, requests answer FALSE
// or NULL instead of failing harder.
COleDataObject::COleDataObject() : m_lpDataObject(NULL), m_bAutoRelease(TRUE), m_lpEnumerator(NULL) {}

COleDataObject::~COleDataObject()
{
    Release();
}

BOOL COleDataObject::AttachClipboard()
{
    Release();
    LPDATAOBJECT lpDataObject = NULL;
    if (FAILED(::OleGetClipboard(&lpDataObject)) || lpDataObject == NULL)
        return FALSE;
    // OleGetClipboard hands over a counted reference, so it is attached with TRUE and given back
    // by Release.
    Attach(lpDataObject, TRUE);
    return TRUE;
}

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    // Must come before the two fields change: the old pointer is released or merely forgotten
    // according to its own flag.
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    // The enumerator belongs to the object being given away, so it goes first. The data object
    // itself is not released: its reference passes to the caller.
    if (m_lpEnumerator != NULL) {
        m_lpEnumerator->Release();
        m_lpEnumerator = NULL;
    }
    LPDATAOBJECT lpDataObject = m_lpDataObject;
    m_lpDataObject = NULL;
    return lpDataObject;
}

void COleDataObject::Release()
{
    if (m_lpEnumerator != NULL) {
        m_lpEnumerator->Release();
        m_lpEnumerator = NULL;
    }
    if (m_lpDataObject != NULL) {
        if (m_bAutoRelease)
            m_lpDataObject->Release();
        m_lpDataObject = NULL;
    }
}

namespace
{
// A caller's format is copied, with only cfFormat overridden; the caller's structure stays
// unchanged.
FORMATETC MakeFormat(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (lpFormatEtc != NULL) {
        FORMATETC fmt = *lpFormatEtc;
        fmt.cfFormat = cfFormat;
        return fmt;
    }
    // tymed is a mask here: the source may answer with any one of these four media.
    FORMATETC fmt = {cfFormat, NULL, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_ISTORAGE | TYMED_FILE};
    return fmt;
}
} // namespace

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return FALSE;
    FORMATETC fmt = MakeFormat(cfFormat, lpFormatEtc);
    // Compared with S_OK because S_FALSE, also a success code, must not count as available.
    return m_lpDataObject->QueryGetData(&fmt) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return FALSE;
    FORMATETC fmt = MakeFormat(cfFormat, lpFormatEtc);
    // Zeroed so that the medium does not start with stray handles. After success the caller must
    // pass it to ReleaseStgMedium.
    memset(lpStgMedium, 0, sizeof(STGMEDIUM));
    return SUCCEEDED(m_lpDataObject->GetData(&fmt, lpStgMedium));
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    FORMATETC fmt = MakeFormat(cfFormat, lpFormatEtc);
    // Narrowed to global memory even if the caller's format allows more. GetData runs MakeFormat
    // again on this copy, which keeps the narrowed tymed.
    fmt.tymed = TYMED_HGLOBAL;
    STGMEDIUM medium;
    if (!GetData(cfFormat, &medium, &fmt))
        return NULL;
    HGLOBAL hResult = NULL;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal != NULL) {
        // The medium may belong to the source (pUnkForRelease): always hand out a copy.
        SIZE_T nSize = ::GlobalSize(medium.hGlobal);
        hResult = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, nSize);
        if (hResult != NULL) {
            void* pDest = ::GlobalLock(hResult);
            const void* pSrc = ::GlobalLock(medium.hGlobal);
            if (pDest != NULL && pSrc != NULL)
                memcpy(pDest, pSrc, nSize);
            ::GlobalUnlock(medium.hGlobal);
            ::GlobalUnlock(hResult);
        }
    }
    ::ReleaseStgMedium(&medium);
    // The caller owns this block. NULL means no data, another medium or no memory for the copy.
    return hResult;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    HGLOBAL hGlobal = GetGlobalData(cfFormat, lpFormatEtc);
    if (hGlobal == NULL)
        return NULL;
    CSharedFile* pFile = new CSharedFile;
    pFile->SetHandle(hGlobal, FALSE);
    return pFile;
}

void COleDataObject::BeginEnumFormats()
{
    // Starting again drops the old enumerator, so the listing restarts at the first format. Call
    // this before GetNextFormat, which answers FALSE without an enumerator.
    if (m_lpEnumerator != NULL) {
        m_lpEnumerator->Release();
        m_lpEnumerator = NULL;
    }
    if (m_lpDataObject != NULL)
        m_lpDataObject->EnumFormatEtc(DATADIR_GET, &m_lpEnumerator);
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc)
{
    if (m_lpEnumerator == NULL)
        return FALSE;
    ULONG nFetched = 0;
    if (m_lpEnumerator->Next(1, lpFormatEtc, &nFetched) != S_OK || nFetched != 1)
        return FALSE;
    // The enumerator allocates the target device for its caller; freeing it here leaves the caller
    // nothing to free.
    if (lpFormatEtc->ptd != NULL) {
        ::CoTaskMemFree(lpFormatEtc->ptd);
        lpFormatEtc->ptd = NULL;
    }
    return TRUE;
}
