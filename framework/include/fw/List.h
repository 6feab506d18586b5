/*
 * Keeps every element in its own heap node and hands out the node's address as its POSITION.
 * Insertions build the node with NewNode and link it with InsertNode; single removals go through
 * Unlink, which is Detach followed by FreeNode. Head and tail are both NULL exactly when the count
 * is 0, and those helpers keep the three in step. Moving an element relinks its node, so its
 * POSITION survives. Nothing here locks, so threads sharing a list must synchronize themselves.
 */
#pragma once
// CList<TYPE, ARG_TYPE>: a doubly linked list walked with POSITION values.
//     POSITION pos = list.GetHeadPosition();
//     while (pos != NULL) { TYPE& x = list.GetNext(pos); ... }
// A POSITION stays valid until its own element is removed. Reading the head or tail of an
// empty list, or using a NULL POSITION, throws CInvalidArgException*.
#include <fw/CollHelpers.h>
#include <fw/Memory.h>
#include <new>
#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject
{
protected:
    struct CNode
    {
        template <class V> explicit CNode(V&& value) : pNext(NULL), pPrev(NULL), data(std::forward<V>(value)) {}
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // Nodes are allocated one at a time, so the block size has no effect.
    explicit CList(INT_PTR nBlockSize = 10) noexcept : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0)
    {
        (void)nBlockSize;
    }
    // The cast is needed because AddTail takes a non-const pointer, though it only reads the
    // source. Since the delegated constructor has already finished, an exception halfway through
    // the copy still runs the destructor and frees the nodes made so far.
    CList(const CList& src) : CList() { AddTail(const_cast<CList*>(&src)); }
    // Takes over the nodes by swapping with an empty list: src ends up empty, and POSITIONs
    // obtained from it now belong to this list.
    CList(CList&& src) noexcept : CList() { Swap(src); }
    CList& operator=(const CList& src)
    {
        if (this != &src) {
            // The copy is made before anything is removed, so if copying an element throws, this
            // list still has its old contents.
            CList copy(src);
            RemoveAll();
            Swap(copy);
        }
        return *this;
    }
    CList& operator=(CList&& src) noexcept
    {
        // Without this test, moving a list onto itself would delete its elements.
        if (this != &src) {
            RemoveAll();
            Swap(src);
        }
        return *this;
    }
    virtual ~CList() { RemoveAll(); }

    INT_PTR GetCount() const noexcept { return m_nCount; }
    INT_PTR GetSize() const noexcept { return m_nCount; }
    BOOL IsEmpty() const noexcept { return m_nCount == 0; }

    TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
    TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }

    TYPE RemoveHead()
    {
        CNode* pNode = NonEmpty(m_pNodeHead);
        // The value must leave the node before Unlink destroys it. If this move throws, the node
        // is still linked.
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* pNode = NonEmpty(m_pNodeTail);
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }

    // The node is complete before any link changes, so a failed allocation or copy leaves the list
    // as it was.
    POSITION AddHead(ARG_TYPE newElement) { return InsertNode(NewNode(newElement), NULL, m_pNodeHead); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertNode(NewNode(newElement), m_pNodeTail, NULL); }
    // Adds copies of the elements of another list (or of this one) in their order.
    void AddHead(CList* pNewList)
    {
        if (pNewList == NULL)
            AfxThrowInvalidArgException();
        // Walking a copy makes adding a list to itself end properly. It is walked from the tail
        // because each AddHead goes in front: putting {1, 2} before {3} adds 2, then 1, giving {1,
        // 2, 3}.
        CList copy(*pNewList);
        for (CNode* p = copy.m_pNodeTail; p != NULL; p = p->pPrev)
            AddHead(p->data);
    }
    void AddTail(CList* pNewList)
    {
        if (pNewList == NULL)
            AfxThrowInvalidArgException();
        // The count is taken up front because the list may be this one and grow during the loop:
        // {1, 2} added to itself stops after two steps as {1, 2, 1, 2}.
        INT_PTR n = pNewList->m_nCount;
        CNode* p = pNewList->m_pNodeHead;
        for (INT_PTR i = 0; i < n; ++i, p = p->pNext)
            AddTail(p->data);
    }

    void RemoveAll() noexcept
    {
        CNode* p = m_pNodeHead;
        while (p != NULL) {
            // The link has to be read before the node is freed.
            CNode* pNext = p->pNext;
            FreeNode(p);
            p = pNext;
        }
        m_pNodeHead = m_pNodeTail = NULL;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const noexcept { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const noexcept { return (POSITION)m_pNodeTail; }
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = Node(rPosition);
        // The position advances before the element is returned, so a caller that kept the old
        // value may remove that element and go on. After the last element it becomes NULL.
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* pNode = Node(rPosition);
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = Node(rPosition);
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* pNode = Node(rPosition);
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    // Assigns into the existing node, so the POSITION remains valid.
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    void RemoveAt(POSITION position) { Unlink(Node(position)); }

    // NULL inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddHead(newElement);
        CNode* pOld = Node(position);
        return InsertNode(NewNode(newElement), pOld->pPrev, pOld);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddTail(newElement);
        CNode* pOld = Node(position);
        return InsertNode(NewNode(newElement), pOld, pOld->pNext);
    }
    void MoveToHead(POSITION pos)
    {
        CNode* pNode = Node(pos);
        // Detaching first matters when the node is already the head: in {A, B}, moving A makes B
        // the head, and A is then linked before B instead of before itself.
        Detach(pNode);
        InsertNode(pNode, NULL, m_pNodeHead);
    }
    void MoveToTail(POSITION pos)
    {
        CNode* pNode = Node(pos);
        Detach(pNode);
        InsertNode(pNode, m_pNodeTail, NULL);
    }

    // The first element equal to searchValue after startAfter (NULL: from the head).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const
    {
        // The search starts one past startAfter, so passing each result back in visits all the
        // matches in turn.
        CNode* pNode = startAfter == NULL ? m_pNodeHead : Node(startAfter)->pNext;
        for (; pNode != NULL; pNode = pNode->pNext)
            if (CompareElements(&pNode->data, &searchValue))
                return (POSITION)pNode;
        return NULL;
    }
    // The position of the element at a zero-based index; NULL when out of range.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return NULL;
        CNode* pNode = m_pNodeHead;
        // Follows one link per index step, so the cost grows with the index; the check above keeps
        // the walk from running off the end.
        while (nIndex-- > 0)
            pNode = pNode->pNext;
        return (POSITION)pNode;
    }

protected:
    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    INT_PTR m_nCount;

private:
    static CNode* Node(POSITION position)
    {
        // Only these two special values are rejected. Anything else is used as a node address, so
        // callers must pass a POSITION of a live element of this list.
        if (position == NULL || position == BEFORE_START_POSITION)
            AfxThrowInvalidArgException();
        return (CNode*)position;
    }
    static CNode* NonEmpty(CNode* pNode)
    {
        if (pNode == NULL)
            AfxThrowInvalidArgException();
        return pNode;
    }
    static CNode* NewNode(ARG_TYPE value)
    {
        void* p = fw::AllocMemory(sizeof(CNode));
        // Placement new doesn't release the memory if the element's constructor throws, so it is
        // freed here and the exception passed on.
        try {
            return ::new (p) CNode(value);
        } catch (...) {
            fw::FreeMemory(p);
            throw;
        }
    }
    static void FreeNode(CNode* pNode) noexcept
    {
        // Mirrors NewNode: the destructor is called explicitly, then the raw memory goes back to
        // the allocator it came from.
        pNode->~CNode();
        fw::FreeMemory(pNode);
    }
    POSITION InsertNode(CNode* pNode, CNode* pPrev, CNode* pNext) noexcept
    {
        pNode->pPrev = pPrev;
        pNode->pNext = pNext;
        // A missing neighbour means the node is at that end, so the head or tail pointer takes the
        // link instead. In an empty list both apply.
        if (pPrev != NULL)
            pPrev->pNext = pNode;
        else
            m_pNodeHead = pNode;
        if (pNext != NULL)
            pNext->pPrev = pNode;
        else
            m_pNodeTail = pNode;
        ++m_nCount;
        return (POSITION)pNode;
    }
    // Leaves the node's own links unchanged and doesn't free it; the caller must either relink it
    // with InsertNode or free it.
    void Detach(CNode* pNode) noexcept
    {
        if (pNode->pPrev != NULL)
            pNode->pPrev->pNext = pNode->pNext;
        else
            m_pNodeHead = pNode->pNext;
        if (pNode->pNext != NULL)
            pNode->pNext->pPrev = pNode->pPrev;
        else
            m_pNodeTail = pNode->pPrev;
        --m_nCount;
    }
    void Unlink(CNode* pNode) noexcept
    {
        Detach(pNode);
        FreeNode(pNode);
    }
    // Exchanges whole chains in constant time; no element is copied or moved, so this can't throw.
    void Swap(CList& other) noexcept
    {
        std::swap(m_pNodeHead, other.m_pNodeHead);
        std::swap(m_pNodeTail, other.m_pNodeTail);
        std::swap(m_nCount, other.m_nCount);
    }
};
