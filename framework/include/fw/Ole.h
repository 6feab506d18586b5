#pragma once
// OLE for the window half: initialisation, data sources and objects (clipboard and drag and
// drop) and drop targets.
//
// AfxOleInit initialises OLE on the calling thread (once; undone by AfxOleTerm or when the
// thread ends). Drag and drop and the OLE clipboard need it on the window's thread.
#include <fw/Wnd.h>
#include <fw/SharedFile.h>
#include <ole2.h>

// The effect of a drop: DROPEFFECT_NONE, _COPY, _MOVE, _LINK, _SCROLL.
typedef DWORD DROPEFFECT;

FW_API BOOL AFXAPI AfxOleInit();
FW_API void AFXAPI AfxOleTerm(BOOL bJustRevoke = FALSE);
// Windowed ActiveX controls are not carried: accepted and ignored.
FW_API void AFXAPI AfxEnableControlContainer();

// COleDataObject: the receiving side, a data object of the clipboard or of a drop.
class FW_API COleDataObject
{
public:
    COleDataObject();
    ~COleDataObject();

    // The clipboard's data object; FALSE when OLE cannot give it.
    BOOL AttachClipboard();
    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // The medium in *lpStgMedium (release it with ReleaseStgMedium).
    BOOL GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = NULL);
    // A copy of the data in a global block the caller frees (GlobalFree); NULL when missing.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // The data as a file the caller deletes (a CSharedFile over a copy); NULL when missing.
    CFile* GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    void BeginEnumFormats();
    BOOL GetNextFormat(LPFORMATETC lpFormatEtc);

    LPDATAOBJECT m_lpDataObject;
    BOOL m_bAutoRelease;

private:
    LPENUMFORMATETC m_lpEnumerator;
    COleDataObject(const COleDataObject&);
    COleDataObject& operator=(const COleDataObject&);
};

// COleDataSource: the giving side, data put on the clipboard or dragged. Made with new; after
// DoDragDrop the maker deletes it; after SetClipboard the clipboard owns it (it deletes itself
// when the clipboard lets go of it).
class FW_API COleDataSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource();
    virtual ~COleDataSource();

    // Takes ownership of the block (freed when the source is emptied or goes).
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = NULL);
    // Takes ownership of the medium.
    void CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = NULL);
    void Empty();

    // Runs the system's drag loop with this data; the effect that the drop took.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = NULL, void* pDropSource = NULL);
    // FALSE when the clipboard refused the data (another program holds it open); the source is
    // gone then all the same.
    BOOL SetClipboard();
    // Renders this process's data on the clipboard so that it outlives the source.
    static void PASCAL FlushClipboard();
    static COleDataSource* PASCAL GetClipboardOwner();

    LPDATAOBJECT GetDataObject();  // not add-referenced
    ULONG InternalAddRef();
    ULONG InternalRelease();

    struct Impl;
    Impl* m_pImpl;
};

// COleDropTarget: makes a window a drop target. The overridables get the window and the data
// of the drag; the defaults ask the window when it is a CView and refuse otherwise.
class FW_API COleDropTarget : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    virtual ~COleDropTarget();

    // OLE must be initialised on the thread (AfxOleInit).
    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // -1: not handled here, OnDrop is called.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // DROPEFFECT_SCROLL when the target scrolls (OnDragOver is then skipped); none here.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    // The target as OLE sees it (not add-referenced).
    LPDROPTARGET GetDropTarget();

    HWND m_hWnd;  // the registered window

    struct Impl;
    Impl* m_pImpl;
};
