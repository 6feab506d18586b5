#pragma once
// CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>: a hash map of 17 buckets to start with (or as many as
// InitHashTable says), walked with POSITION values:
//     POSITION pos = map.GetStartPosition();
//     while (pos != NULL) { map.GetNextAssoc(pos, key, value); ... }
// The walk goes bucket by bucket. GetNextAssoc moves the position on before it returns, so the
// entry just returned may be removed during the walk. Keys are hashed with HashKey<ARG_KEY> and
// compared with CompareElements; both may be specialised for a program's own key types.
// The table grows (to a prime about twice its size) when an entry added makes the entries
// outnumber the buckets, so that adding and finding stay constant on average however many
// entries there are. An entry added during a walk may therefore reorder the buckets: a walk
// that adds entries may see some entries twice or not at all (removing is safe, see above).
#include <fw/CollHelpers.h>
#include <fw/Memory.h>
#include <new>
#include <utility>

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject
{
public:
    class CPair
    {
    public:
        const KEY key;
        VALUE value;

    protected:
        explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
    };

protected:
    class CAssoc : public CPair
    {
        friend class CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>;
        CAssoc* pNext;
        UINT nHashValue;

    public:
        explicit CAssoc(ARG_KEY key) : CPair(key), pNext(NULL), nHashValue(0) {}
    };

public:
    // The block size of the original's allocator is accepted; entries are allocated singly.
    explicit CMap(INT_PTR nBlockSize = 10) noexcept
        : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0)
    {
        (void)nBlockSize;
    }
    CMap(const CMap& src) : CMap() { CopyFrom(src); }
    CMap& operator=(const CMap& src)
    {
        if (this != &src) {
            RemoveAll();
            CopyFrom(src);
        }
        return *this;
    }
    virtual ~CMap() { RemoveAll(); }

    INT_PTR GetCount() const noexcept { return m_nCount; }
    INT_PTR GetSize() const noexcept { return m_nCount; }
    BOOL IsEmpty() const noexcept { return m_nCount == 0; }
    UINT GetHashTableSize() const noexcept { return m_nHashTableSize; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const CAssoc* pAssoc = Find(key);
        if (pAssoc == NULL)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    const CPair* PLookup(ARG_KEY key) const { return Find(key); }
    CPair* PLookup(ARG_KEY key) { return Find(key); }

    // The value of the key, added with a zero/default value when missing.
    VALUE& operator[](ARG_KEY key)
    {
        UINT nHash = HashKey<ARG_KEY>(key);
        CAssoc* pAssoc = Find(key, nHash);
        if (pAssoc == NULL) {
            if (m_pHashTable == NULL)
                InitHashTable(m_nHashTableSize);
            void* p = fw::AllocMemory(sizeof(CAssoc));
            try {
                pAssoc = ::new (p) CAssoc(key);
            } catch (...) {
                fw::FreeMemory(p);
                throw;
            }
            pAssoc->nHashValue = nHash;
            CAssoc*& rBucket = m_pHashTable[nHash % m_nHashTableSize];
            pAssoc->pNext = rBucket;
            rBucket = pAssoc;
            ++m_nCount;
            if ((UINT_PTR)m_nCount > m_nHashTableSize)
                Grow();
        }
        return pAssoc->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            return FALSE;
        UINT nHash = HashKey<ARG_KEY>(key);
        CAssoc** ppPrev = &m_pHashTable[nHash % m_nHashTableSize];
        for (CAssoc* pAssoc = *ppPrev; pAssoc != NULL; ppPrev = &pAssoc->pNext, pAssoc = *ppPrev) {
            if (pAssoc->nHashValue == nHash && CompareElements(&pAssoc->key, &key)) {
                *ppPrev = pAssoc->pNext;
                FreeAssoc(pAssoc);
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll() noexcept
    {
        if (m_pHashTable != NULL) {
            for (UINT n = 0; n < m_nHashTableSize; ++n) {
                CAssoc* pAssoc = m_pHashTable[n];
                while (pAssoc != NULL) {
                    CAssoc* pNext = pAssoc->pNext;
                    FreeAssoc(pAssoc);
                    pAssoc = pNext;
                }
            }
            fw::FreeMemory(m_pHashTable);
            m_pHashTable = NULL;
        }
        m_nCount = 0;
    }

    POSITION GetStartPosition() const noexcept { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        const CAssoc* pAssoc = Step(rNextPosition);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }
    const CPair* PGetFirstAssoc() const { return First(); }
    CPair* PGetFirstAssoc() { return First(); }
    const CPair* PGetNextAssoc(const CPair* pPair) const { return NextAfter(static_cast<const CAssoc*>(pPair)); }
    CPair* PGetNextAssoc(const CPair* pPair) { return NextAfter(static_cast<const CAssoc*>(pPair)); }

    // Sets the number of buckets; entries already present are redistributed.
    void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE)
    {
        if (nHashSize == 0)
            AfxThrowInvalidArgException();
        if (!bAllocNow && m_nCount == 0) {
            fw::FreeMemory(m_pHashTable);
            m_pHashTable = NULL;
            m_nHashTableSize = nHashSize;
            return;
        }
        CAssoc** pNew = static_cast<CAssoc**>(fw::AllocMemory(fw::CheckedSize(nHashSize, sizeof(CAssoc*))));
        memset(pNew, 0, sizeof(CAssoc*) * nHashSize);
        if (m_pHashTable != NULL) {
            for (UINT n = 0; n < m_nHashTableSize; ++n) {
                CAssoc* pAssoc = m_pHashTable[n];
                while (pAssoc != NULL) {
                    CAssoc* pNext = pAssoc->pNext;
                    CAssoc*& rBucket = pNew[pAssoc->nHashValue % nHashSize];
                    pAssoc->pNext = rBucket;
                    rBucket = pAssoc;
                    pAssoc = pNext;
                }
            }
            fw::FreeMemory(m_pHashTable);
        }
        m_pHashTable = pNew;
        m_nHashTableSize = nHashSize;
    }

protected:
    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    INT_PTR m_nCount;

private:
    CAssoc* Find(ARG_KEY key) const { return Find(key, HashKey<ARG_KEY>(key)); }
    CAssoc* Find(ARG_KEY key, UINT nHash) const
    {
        if (m_pHashTable == NULL)
            return NULL;
        for (CAssoc* pAssoc = m_pHashTable[nHash % m_nHashTableSize]; pAssoc != NULL; pAssoc = pAssoc->pNext)
            if (pAssoc->nHashValue == nHash && CompareElements(&pAssoc->key, &key))
                return pAssoc;
        return NULL;
    }
    CAssoc* First() const
    {
        if (m_pHashTable == NULL)
            return NULL;
        for (UINT n = 0; n < m_nHashTableSize; ++n)
            if (m_pHashTable[n] != NULL)
                return m_pHashTable[n];
        return NULL;
    }
    CAssoc* NextAfter(const CAssoc* pAssoc) const
    {
        if (pAssoc == NULL)
            AfxThrowInvalidArgException();
        if (pAssoc->pNext != NULL)
            return pAssoc->pNext;
        for (UINT n = pAssoc->nHashValue % m_nHashTableSize + 1; n < m_nHashTableSize; ++n)
            if (m_pHashTable[n] != NULL)
                return m_pHashTable[n];
        return NULL;
    }
    const CAssoc* Step(POSITION& rNextPosition) const
    {
        if (rNextPosition == NULL)
            AfxThrowInvalidArgException();
        const CAssoc* pAssoc = rNextPosition == BEFORE_START_POSITION ? First() : (const CAssoc*)rNextPosition;
        if (pAssoc == NULL)
            AfxThrowInvalidArgException();
        rNextPosition = (POSITION)NextAfter(pAssoc);
        return pAssoc;
    }
    // A table of the next prime above twice the size; none past the largest 32-bit size.
    void Grow()
    {
        const unsigned long long llWanted = 2ull * m_nHashTableSize + 1;
        if (llWanted > 0xFFFFFFFBull)
            return;
        UINT nSize = (UINT)llWanted | 1u;
        while (!IsPrime(nSize))
            nSize += 2;
        InitHashTable(nSize);
    }
    static bool IsPrime(UINT n) noexcept
    {
        if (n < 2)
            return false;
        for (UINT d = 2; (unsigned long long)d * d <= n; ++d)
            if (n % d == 0)
                return false;
        return true;
    }
    static void FreeAssoc(CAssoc* pAssoc) noexcept
    {
        pAssoc->~CAssoc();
        fw::FreeMemory(pAssoc);
    }
    void CopyFrom(const CMap& src)
    {
        if (src.m_nHashTableSize != m_nHashTableSize)
            InitHashTable(src.m_nHashTableSize, FALSE);
        for (const CAssoc* p = src.First(); p != NULL; p = src.NextAfter(p))
            (*this)[const_cast<KEY&>(p->key)] = p->value;
    }
};
