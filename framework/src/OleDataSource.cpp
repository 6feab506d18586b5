// COleDataSource: the data object of this process on the clipboard or in a drag (IDataObject
// and IDropSource over a list of cached formats).
#include <fw/Window.h>
#include <fw/Ole.h>
#include <shlobj.h>
#include <vector>

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

struct COleDataSource::Impl final : public IDataObject, public IDropSource
{
    struct Entry
    {
        FORMATETC format;
        STGMEDIUM medium;
    };

    COleDataSource* m_pOwner;
    LONG m_nRef;
    bool m_bDestroying;
    std::vector<Entry> m_entries;

    explicit Impl(COleDataSource* pOwner) : m_pOwner(pOwner), m_nRef(1), m_bDestroying(false) {}

    const Entry* Find(const FORMATETC* pFormat) const
    {
        for (const Entry& e : m_entries)
            if (e.format.cfFormat == pFormat->cfFormat && (e.format.tymed & pFormat->tymed) != 0 &&
                e.format.dwAspect == pFormat->dwAspect && (pFormat->lindex == -1 || e.format.lindex == pFormat->lindex))
                return &e;
        return NULL;
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject))
            *ppv = static_cast<IDataObject*>(this);
        else if (IsEqualIID(riid, IID_IDropSource))
            *ppv = static_cast<IDropSource*>(this);
        else {
            *ppv = NULL;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&m_nRef); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG nRef = InterlockedDecrement(&m_nRef);
        if (nRef == 0 && !m_bDestroying && m_pOwner != NULL)
            delete m_pOwner;  // the owner deletes this too
        return (ULONG)nRef;
    }

    // IDataObject
    STDMETHODIMP GetData(FORMATETC* pFormat, STGMEDIUM* pMedium) override
    {
        if (pFormat == NULL || pMedium == NULL)
            return E_INVALIDARG;
        const Entry* pEntry = Find(pFormat);
        if (pEntry == NULL)
            return DV_E_FORMATETC;
        memset(pMedium, 0, sizeof(*pMedium));
        pMedium->tymed = pEntry->medium.tymed;
        if (pEntry->medium.tymed == TYMED_HGLOBAL) {
            // A copy for the receiver, which frees it.
            SIZE_T nSize = ::GlobalSize(pEntry->medium.hGlobal);
            HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, nSize);
            if (hCopy == NULL)
                return E_OUTOFMEMORY;
            void* pDest = ::GlobalLock(hCopy);
            const void* pSrc = ::GlobalLock(pEntry->medium.hGlobal);
            if (pDest != NULL && pSrc != NULL)
                memcpy(pDest, pSrc, nSize);
            ::GlobalUnlock(pEntry->medium.hGlobal);
            ::GlobalUnlock(hCopy);
            pMedium->hGlobal = hCopy;
            return S_OK;
        }
        // Other media are lent: releasing the medium releases this object, not the medium.
        *pMedium = pEntry->medium;
        if (pMedium->tymed == TYMED_ISTREAM && pMedium->pstm != NULL)
            pMedium->pstm->AddRef();
        else if (pMedium->tymed == TYMED_ISTORAGE && pMedium->pstg != NULL)
            pMedium->pstg->AddRef();
        pMedium->pUnkForRelease = NULL;
        if (pMedium->tymed != TYMED_ISTREAM && pMedium->tymed != TYMED_ISTORAGE) {
            pMedium->pUnkForRelease = static_cast<IDataObject*>(this);
            AddRef();
        }
        return S_OK;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* pFormat) override
    {
        if (pFormat == NULL)
            return E_INVALIDARG;
        return Find(pFormat) != NULL ? S_OK : DV_E_FORMATETC;
    }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override
    {
        if (pOut != NULL)
            pOut->ptd = NULL;
        return DATA_S_SAMEFORMATETC;
    }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override
    {
        if (dwDirection != DATADIR_GET)
            return E_NOTIMPL;
        std::vector<FORMATETC> formats;
        for (const Entry& e : m_entries)
            formats.push_back(e.format);
        return ::SHCreateStdEnumFmtEtc((UINT)formats.size(), formats.empty() ? NULL : formats.data(), ppEnum);
    }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

    // IDropSource: the drag ends when the button is released, and is cancelled by Escape.
    STDMETHODIMP QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) override
    {
        if (fEscapePressed)
            return DRAGDROP_S_CANCEL;
        if ((grfKeyState & (MK_LBUTTON | MK_RBUTTON)) == 0)
            return DRAGDROP_S_DROP;
        return S_OK;
    }
    STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

namespace
{
COleDataSource* s_pClipboardSource = NULL;  // the user-interface thread's
}

COleDataSource::COleDataSource() : m_pImpl(new Impl(this)) {}

COleDataSource::~COleDataSource()
{
    m_pImpl->m_bDestroying = true;
    // Deleted while on the clipboard: the data is rendered so that the clipboard keeps it.
    if (s_pClipboardSource == this) {
        if (::OleIsCurrentClipboard(GetDataObject()) == S_OK)
            ::OleFlushClipboard();
        s_pClipboardSource = NULL;
    }
    Empty();
    m_pImpl->m_pOwner = NULL;
    if (m_pImpl->m_nRef <= 1)
        delete m_pImpl;  // no one else holds the data object (a holder keeps it, ownerless)
}

LPDATAOBJECT COleDataSource::GetDataObject()
{
    return static_cast<IDataObject*>(m_pImpl);
}

ULONG COleDataSource::InternalAddRef()
{
    return m_pImpl->AddRef();
}

ULONG COleDataSource::InternalRelease()
{
    return m_pImpl->Release();
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    Impl::Entry entry;
    if (lpFormatEtc != NULL)
        entry.format = *lpFormatEtc;
    else
        entry.format = FORMATETC{cfFormat, NULL, DVASPECT_CONTENT, -1, lpStgMedium->tymed};
    entry.format.cfFormat = cfFormat;
    entry.format.tymed = lpStgMedium->tymed;
    entry.medium = *lpStgMedium;
    // A format given again replaces the earlier one.
    for (auto it = m_pImpl->m_entries.begin(); it != m_pImpl->m_entries.end(); ++it)
        if (it->format.cfFormat == cfFormat && it->format.tymed == entry.format.tymed) {
            ::ReleaseStgMedium(&it->medium);
            *it = entry;
            return;
        }
    m_pImpl->m_entries.push_back(entry);
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    STGMEDIUM medium;
    memset(&medium, 0, sizeof(medium));
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = hGlobal;
    CacheData(cfFormat, &medium, lpFormatEtc);
}

void COleDataSource::Empty()
{
    for (Impl::Entry& e : m_pImpl->m_entries)
        ::ReleaseStgMedium(&e.medium);
    m_pImpl->m_entries.clear();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT, void*)
{
    DWORD dwEffect = DROPEFFECT_NONE;
    HRESULT hr = ::DoDragDrop(GetDataObject(), static_cast<IDropSource*>(m_pImpl), dwEffects, &dwEffect);
    return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}

// The clipboard takes the maker's reference: from here on the source lives as long as the
// clipboard holds it (also when the clipboard refuses it: then it goes at once). The refusal is
// answered, so that a cut does not empty what never reached the clipboard.
BOOL COleDataSource::SetClipboard()
{
    HRESULT hr = ::OleSetClipboard(GetDataObject());
    if (SUCCEEDED(hr))
        s_pClipboardSource = this;
    InternalRelease();
    return SUCCEEDED(hr) ? TRUE : FALSE;
}

void PASCAL COleDataSource::FlushClipboard()
{
    if (GetClipboardOwner() != NULL)
        ::OleFlushClipboard();
}

COleDataSource* PASCAL COleDataSource::GetClipboardOwner()
{
    if (s_pClipboardSource != NULL && ::OleIsCurrentClipboard(s_pClipboardSource->GetDataObject()) == S_OK)
        return s_pClipboardSource;
    return NULL;
}
