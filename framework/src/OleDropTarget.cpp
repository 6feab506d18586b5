// COleDropTarget: the IDropTarget of a window, turned into calls of the overridables with the
// window, the drag's data and the point in the window's client coordinates.
#include <fw/Window.h>
#include <fw/Ole.h>
#include "FwInternal.h"
#include <map>
#include <mutex>

// Receives OLE's drag calls in a reference-counted Impl, which passes them to the overridables of
// its COleDropTarget owner; the defaults forward them to the window if it is a CView. Register
// ties one target to one window and records it in a map, and Revoke undoes both. Impl can outlive
// its owner: once m_pOwner is NULL it answers drags with DROPEFFECT_NONE.
IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace
{
// Registered targets by window, so that a window's end revokes its registration.
std::mutex s_targetsLock;
// Callers hold s_targetsLock for as long as they use the map or an iterator into it.
std::map<HWND, COleDropTarget*>& Targets()
{
    static std::map<HWND, COleDropTarget*> targets;
    return targets;
}
} // namespace

// Starts with one reference, the owner's; registration with OLE adds its own.
struct COleDropTarget::Impl final : public IDropTarget
{
    COleDropTarget* m_pOwner;
    LONG m_nRef;
    COleDataObject m_dataObject;
    // The last answer of DragEnter or DragOver, from which Drop takes its default effect.
    DROPEFFECT m_dropEffectLast;

    explicit Impl(COleDropTarget* pOwner) : m_pOwner(pOwner), m_nRef(1), m_dropEffectLast(DROPEFFECT_NONE) {}

    CWnd* Window() const
    {
        return m_pOwner != NULL ? CWnd::FromHandle(m_pOwner->m_hWnd) : NULL;
    }
    CPoint ClientPoint(POINTL pt) const
    {
        // OLE gives screen coordinates; the overridables expect client ones.
        POINT point = {pt.x, pt.y};
        if (m_pOwner != NULL)
            ::ScreenToClient(m_pOwner->m_hWnd, &point);
        return point;
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropTarget)) {
            *ppv = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&m_nRef); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG nRef = InterlockedDecrement(&m_nRef);
        if (nRef == 0)
            delete this;
        return (ULONG)nRef;
    }

    // The effects are kept within what the source allows.
    STDMETHODIMP DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        if (m_pOwner == NULL) {
            *pdwEffect = DROPEFFECT_NONE;
            return S_OK;
        }
        // Borrowed, not counted (FALSE). It stays attached because DragOver gets no data object
        // from OLE; DragLeave or Drop lets it go.
        m_dataObject.Attach(pDataObj, FALSE);
        // On entry *pdwEffect holds the allowed effects. If the owner answers copy and move (3)
        // and the source allows copy (1), the result is 1.
        m_dropEffectLast = CallGuarded([&] {
            return m_pOwner->OnDragEnter(Window(), &m_dataObject, grfKeyState, ClientPoint(pt));
        }) & *pdwEffect;
        *pdwEffect = m_dropEffectLast;
        return S_OK;
    }
    STDMETHODIMP DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        if (m_pOwner == NULL) {
            *pdwEffect = DROPEFFECT_NONE;
            return S_OK;
        }
        DWORD dwAllowed = *pdwEffect;
        // Scrolling is asked first; an answer with the scroll bit means OnDragOver is skipped for
        // this call.
        DROPEFFECT effect = CallGuarded([&] { return m_pOwner->OnDragScroll(Window(), grfKeyState, ClientPoint(pt)); });
        if ((effect & DROPEFFECT_SCROLL) == 0)
            effect = CallGuarded([&] {
                return m_pOwner->OnDragOver(Window(), &m_dataObject, grfKeyState, ClientPoint(pt));
            });
        // The scroll bit is let through although the source does not list it. With copy allowed,
        // an answer of scroll and move leaves scroll alone.
        m_dropEffectLast = effect & (dwAllowed | DROPEFFECT_SCROLL);
        *pdwEffect = m_dropEffectLast;
        return S_OK;
    }
    STDMETHODIMP DragLeave() override
    {
        if (m_pOwner != NULL)
            CallGuarded([&] {
                // CallGuarded needs an effect to return; this 0 is ignored.
                m_pOwner->OnDragLeave(Window());
                return (DROPEFFECT)0;
            });
        m_dataObject.Release();
        return S_OK;
    }
    STDMETHODIMP Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        if (m_pOwner == NULL) {
            *pdwEffect = DROPEFFECT_NONE;
            return S_OK;
        }
        m_dataObject.Attach(pDataObj, FALSE);
        (void)grfKeyState;
        DROPEFFECT dropList = *pdwEffect;
        // The drop defaults to what the user was last shown, less the scroll bit: scroll and copy
        // becomes copy.
        DROPEFFECT dropDefault = m_dropEffectLast & ~DROPEFFECT_SCROLL;
        CPoint point = ClientPoint(pt);
        DROPEFFECT effect = CallGuarded([&] {
            return m_pOwner->OnDropEx(Window(), &m_dataObject, dropDefault, dropList, point);
        });
        // -1 means OnDropEx did not handle the drop, so OnDrop is tried. An exception in OnDropEx
        // yields DROPEFFECT_NONE, not -1, so OnDrop is then not called.
        if (effect == (DROPEFFECT)-1)
            effect = CallGuarded([&] {
                return m_pOwner->OnDrop(Window(), &m_dataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
            });
        *pdwEffect = effect & dropList;
        // The pointer was only borrowed for the drop, so it must not stay attached after the
        // handlers have run.
        m_dataObject.Release();
        return S_OK;
    }

    // The overridables run inside OLE's drag loop: nothing they throw may leave.
    template <typename F> DROPEFFECT CallGuarded(F f)
    {
        try {
            return f();
        } catch (CException* e) {
            // No window message is being handled here, so the exception handler gets an empty one.
            MSG msg = {};
            AfxProcessWndProcException(e, &msg);
            e->Delete();
        } catch (...) {
        }
        return DROPEFFECT_NONE;
    }
};

COleDropTarget::COleDropTarget() : m_hWnd(NULL), m_pImpl(new Impl(this)) {}

COleDropTarget::~COleDropTarget()
{
    // Order matters: revoke while the registration is still known, then cut the owner link, then
    // drop the owner's reference. If someone still holds Impl, it lives on without calling into
    // the destroyed owner.
    Revoke();
    m_pImpl->m_pOwner = NULL;
    m_pImpl->Release();
}

LPDROPTARGET COleDropTarget::GetDropTarget()
{
    return static_cast<IDropTarget*>(m_pImpl);
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    // A target serves one window at a time: a second Register fails until Revoke clears m_hWnd.
    if (pWnd == NULL || pWnd->m_hWnd == NULL || m_hWnd != NULL)
        return FALSE;
    // OLE must have been initialized on this thread, as AfxOleInit does, or registration fails.
    if (FAILED(::RegisterDragDrop(pWnd->m_hWnd, static_cast<IDropTarget*>(m_pImpl))))
        return FALSE;
    m_hWnd = pWnd->m_hWnd;
    std::lock_guard<std::mutex> lock(s_targetsLock);
    Targets()[m_hWnd] = this;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    // Makes repeated calls harmless, so a window's end and the destructor may both revoke.
    if (m_hWnd == NULL)
        return;
    ::RevokeDragDrop(m_hWnd);
    {
        std::lock_guard<std::mutex> lock(s_targetsLock);
        auto it = Targets().find(m_hWnd);
        // The entry is removed only if it is still this target's, so another target recorded for
        // the same handle keeps its entry.
        if (it != Targets().end() && it->second == this)
            Targets().erase(it);
    }
    // Cleared last, since both the revocation and the map lookup need the handle.
    m_hWnd = NULL;
}

namespace
{
// NULL for a missing window or one that is not a view; the default overridables then refuse the
// drag.
CView* AsView(CWnd* pWnd)
{
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CView)) ? static_cast<CView*>(pWnd) : NULL;
}
} // namespace

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* pView = AsView(pWnd);
    return pView != NULL ? pView->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* pView = AsView(pWnd);
    return pView != NULL ? pView->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    CView* pView = AsView(pWnd);
    return pView != NULL ? pView->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

// The default leaves the drop to OnDrop. An override that returns anything but -1, even
// DROPEFFECT_NONE, settles it here.
DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    return (DROPEFFECT)-1;
}

void COleDropTarget::OnDragLeave(CWnd* pWnd)
{
    CView* pView = AsView(pWnd);
    if (pView != NULL)
        pView->OnDragLeave();
}

// Without the scroll bit in this answer, DragOver goes on to OnDragOver.
DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

namespace fw
{
namespace internal
{
// Ends the registration of a window known only by its handle; does nothing if no target is
// recorded for it.
void RevokeDropTargetOf(HWND hWnd)
{
    COleDropTarget* pTarget = NULL;
    {
        std::lock_guard<std::mutex> lock(s_targetsLock);
        auto it = Targets().find(hWnd);
        if (it != Targets().end())
            pTarget = it->second;
    }
    // Called after the lock is released: Revoke takes the same mutex, which is not recursive.
    if (pTarget != NULL)
        pTarget->Revoke();
}
} // namespace internal
} // namespace fw
