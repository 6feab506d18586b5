#pragma once
// CViewList: the views that exist, in the order they were created, shared by the
// user-interface thread (views come and go, windows search it), the multimedia-timer thread (the
// quote data manager's push registration walks it) and the trading worker. It has a lock of its
// own; the application creates it before any of those threads can reach it and frees it last.
// It does not own the views.
#include <Zephan/MarketRecords.h>
#include <fw/Core.h>
#include <share/Locks.h>

#include <functional>
#include <vector>

struct T_PushDetail;

// What the list knows of a view.
class IViewListEntry
{
public:
    // The view's role: 1 quote board, 2 main accounts, 3 sub-accounts, 4 trade view.
    virtual int GetViewType() const = 0;
    // Appends the contracts the view wants prices for, in the view's order. Called with the
    // quote data manager's lock held (it guards the attended arrays).
    virtual void GetAttendMerchs(CArray<CSmartAttendMerch>& out) = 0;
    // A new real-time price of the contract (the main frame, user-interface thread). The
    // contract stays the market model's.
    virtual void OnQuoteUpdate(CMerch* merch) { (void)merch; }
    // A pushed price of the contract and which fields it carried (the frame frees detail).
    virtual void OnQuoteUpdate(CMerch* merch, T_PushDetail* detail) { (void)merch; (void)detail; }

protected:
    ~IViewListEntry() = default;
};

class CViewList
{
public:
    // Appends the view unless it is in the list already.
    void Add(IViewListEntry* view);
    // Removes the view (the last entry equal to it); an absent view changes nothing.
    void Remove(IViewListEntry* view);
    // The first view of that type, or null.
    IViewListEntry* FindFirst(int viewType) const;
    // Calls visit for every view in order, with the list's lock held: visit must not wait for
    // another thread.
    void ForEach(const std::function<void(IViewListEntry*)>& visit) const;
    int GetCount() const;

private:
    mutable LockSingle m_lock;
    std::vector<IViewListEntry*> m_views;
};
