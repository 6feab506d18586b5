#pragma once
// The three watch lists of the quote board ("自选一" to "自选三"): ordered contracts, each at
// most once, for the session only. The contracts belong to the quote data manager's model.
#include <vector>

class CMerch;

class CWatchLists
{
public:
    enum { ListCount = 3 };

    // The process's lists, made on first use.
    static CWatchLists& Get();
    // Empties every list (the frame does so when it goes).
    static void Free();

    // list: 1 to 3. False when the list holds the contract already or the list is unknown.
    bool Add(int list, CMerch* merch);
    // Removes the contract's first occurrence; false when it was not there.
    bool Remove(int list, CMerch* merch);
    const std::vector<CMerch*>& Contracts(int list) const;

private:
    std::vector<CMerch*> m_lists[ListCount];
};
