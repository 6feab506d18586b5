// COleRichEditCtrl::IExRichEditOleCallback: sub-storages of a temporary compound file for the
// objects embedded in the rich edit.
#include <Trevix/OleRichEditCtrl.h>
#include <stdio.h>

namespace
{
// Transacted, created anew, exclusive, read and write; the temporary file goes with the root.
const DWORD kRootMode = STGM_TRANSACTED | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE | STGM_DELETEONRELEASE;
// The delete flag is left out because it concerns the root file, not the storages inside it.
const DWORD kStorageMode = STGM_TRANSACTED | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
}

// The count starts at 0, not 1: the creator holds no reference, and the first AddRef comes from
// whoever takes the callback.
COleRichEditCtrl::IExRichEditOleCallback::IExRichEditOleCallback()
    : m_nStorageCount(0), m_pStorage(NULL), m_nRefCount(0)
{
    // With no name given, OLE creates a temporary file under a unique name.
    const HRESULT hr = ::StgCreateDocfile(NULL, kRootMode, 0, &m_pStorage);
    // A throw from the constructor means that the destructor does not run, and the new expression
    // frees the memory. COleRichEditCtrl::PreSubclassWindow catches the exception.
    if (FAILED(hr) || m_pStorage == NULL)
        AfxThrowOleException(hr);
}

COleRichEditCtrl::IExRichEditOleCallback::~IExRichEditOleCallback()
{
    if (m_pStorage != NULL)
        m_pStorage->Release();
}

HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::QueryInterface(REFIID riid, LPVOID* ppvObj)
{
    if (ppvObj == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IRichEditOleCallback))
    {
        *ppvObj = static_cast<IRichEditOleCallback*>(this);
        // The pointer handed out carries its own reference, which the caller must release.
        AddRef();
        return S_OK;
    }
    *ppvObj = NULL;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::AddRef()
{
    return ++m_nRefCount;
}

ULONG STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::Release()
{
    // The last holder to let go destroys the object. No member may be read after the delete, so 0
    // is returned as a literal.
    if (--m_nRefCount == 0)
    {
        delete this;
        return 0;
    }
    return m_nRefCount;
}

HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::GetNewStorage(LPSTORAGE* lplpstg)
{
    if (m_pStorage == NULL)
        return S_FALSE;
    // The number only grows, so names run REOLEStorage1, REOLEStorage2 and so on. A reused name
    // would, under STGM_CREATE, replace the storage of an earlier object.
    ++m_nStorageCount;
    wchar_t szName[32];
    // The 12 letters, up to 10 digits and the terminator need 23 characters, which fits into 32.
    swprintf(szName, 32, L"REOLEStorage%d", m_nStorageCount);
    // The rich edit calls in from C: a failure is answered, never thrown through it.
    return m_pStorage->CreateStorage(szName, kStorageMode, 0, 0, lplpstg);
}

HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::GetInPlaceContext(LPOLEINPLACEFRAME* lplpFrame,
                                                                                      LPOLEINPLACEUIWINDOW* lplpDoc,
                                                                                      LPOLEINPLACEFRAMEINFO)
{
    // Nothing is handed out: the out pointers are cleared rather than left as they came.
    if (lplpFrame != NULL)
        *lplpFrame = NULL;
    if (lplpDoc != NULL)
        *lplpDoc = NULL;
    return S_OK;
}

// Answers success without doing anything, so the host's menus and toolbars stay as they are when
// an object becomes active.
HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::ShowContainerUI(BOOL)
{
    return S_OK;
}

// Success lets every object in, whatever its class.
HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::QueryInsertObject(LPCLSID, LPSTORAGE, LONG)
{
    return S_OK;
}

// A notification only. The object's sub-storage stays in the root file and its number is not given
// out again.
HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::DeleteObject(LPOLEOBJECT)
{
    return S_OK;
}

// Success with the format left untouched accepts the data and leaves the choice of format to the
// rich edit.
HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::QueryAcceptData(LPDATAOBJECT, CLIPFORMAT*, DWORD,
                                                                                    BOOL, HGLOBAL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::ContextSensitiveHelp(BOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::GetClipboardData(CHARRANGE*, DWORD,
                                                                                     LPDATAOBJECT* lplpdataobj)
{
    // No data object of ours: the rich edit makes its own.
    if (lplpdataobj != NULL)
        *lplpdataobj = NULL;
    return S_OK;
}

// The effect is not written, so it stays as the rich edit passed it.
HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::GetDragDropEffect(BOOL, DWORD, LPDWORD)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE COleRichEditCtrl::IExRichEditOleCallback::GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*,
                                                                                   HMENU* lphmenu)
{
    // Success with a NULL menu means that no context menu is shown.
    if (lphmenu != NULL)
        *lphmenu = NULL;
    return S_OK;
}
