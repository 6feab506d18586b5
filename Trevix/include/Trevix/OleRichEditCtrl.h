#pragma once
// COleRichEditCtrl: a rich edit that accepts embedded OLE objects. It installs its own
// IRichEditOleCallback, which gives every new object a sub-storage ("REOLEStorage1", 2, ...)
// of a temporary compound file deleted when the callback goes. It loads RTF from a file or a
// resource and sets one font, text colour and background for the whole control. Load the rich
// edit first (AfxInitRichEdit2). User-interface thread only; the callback's reference count is
// not atomic.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API COleRichEditCtrl : public CRichEditCtrl
{
public:
    // The callback. Made with a reference count of 0; the rich edit's reference keeps it, and it
    // deletes itself (releasing its compound file) when the last reference goes.
    class TREVIX_API IExRichEditOleCallback : public IRichEditOleCallback
    {
    public:
        // Throws COleException* when the temporary compound file cannot be made.
        IExRichEditOleCallback();

        STDMETHOD(QueryInterface)(REFIID riid, LPVOID* ppvObj);
        STDMETHOD_(ULONG, AddRef)();
        STDMETHOD_(ULONG, Release)();
        // S_FALSE without a compound file; the failure's code when no sub-storage can be made.
        STDMETHOD(GetNewStorage)(LPSTORAGE* lplpstg);
        STDMETHOD(GetInPlaceContext)(LPOLEINPLACEFRAME* lplpFrame, LPOLEINPLACEUIWINDOW* lplpDoc,
                                     LPOLEINPLACEFRAMEINFO lpFrameInfo);
        STDMETHOD(ShowContainerUI)(BOOL fShow);
        STDMETHOD(QueryInsertObject)(LPCLSID lpclsid, LPSTORAGE lpstg, LONG cp);
        STDMETHOD(DeleteObject)(LPOLEOBJECT lpoleobj);
        STDMETHOD(QueryAcceptData)(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD reco, BOOL fReally,
                                   HGLOBAL hMetaPict);
        STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode);
        STDMETHOD(GetClipboardData)(CHARRANGE* lpchrg, DWORD reco, LPDATAOBJECT* lplpdataobj);
        STDMETHOD(GetDragDropEffect)(BOOL fDrag, DWORD grfKeyState, LPDWORD pdwEffect);
        STDMETHOD(GetContextMenu)(WORD seltyp, LPOLEOBJECT lpoleobj, CHARRANGE* lpchrg, HMENU* lphmenu);
        virtual ~IExRichEditOleCallback();

        int GetStorageCount() const { return m_nStorageCount; }

    private:
        int m_nStorageCount;
        IStorage* m_pStorage;
        ULONG m_nRefCount;
    };

    COleRichEditCtrl();
    virtual ~COleRichEditCtrl();

    // One font (weight 400 in the face; height 13 and width 5 on a traditional-Chinese system,
    // else height 18), the background and the default text colour for the whole control.
    void SetOneFormat(wchar_t* pszFace, COLORREF clrText, COLORREF clrBack);
    // false when the file cannot be opened or no character was read.
    bool ReadRtfFile(CString StrPath);
    // The RTF resource of the current module's instance; the characters read, 0 when missing.
    long StreamInFromResource(int nID, const wchar_t* pszType);

    BOOL IsCallbackInstalled() const { return m_bCallbackSet; }
    IExRichEditOleCallback* GetCallback() const { return m_pCallback; }

protected:
    virtual void PreSubclassWindow();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    IExRichEditOleCallback* m_pCallback;
    BOOL m_bCallbackSet;
};
