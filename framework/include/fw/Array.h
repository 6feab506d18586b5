#pragma once
// CArray<TYPE, ARG_TYPE>: a growable array of elements of any type.
//
// Elements are constructed and destroyed properly (CString, nested CArray, std::string...) and
// relocated by moving them, never by copying their bytes. New elements made by SetSize /
// SetAtGrow / InsertAt start zero-filled and then default-constructed, so plain records read 0.
// Out-of-range indexes throw CInvalidArgException*, a failed allocation CMemoryException*.
// Adding or inserting an element of the array itself is safe (the value is copied before the
// storage moves). Unlike the original, arrays may be copied and moved (Copy is used).
#include <fw/Object.h>
#include <fw/Exception.h>
#include <fw/Memory.h>
#include <new>
#include <string.h>
#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
public:
    CArray() noexcept : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(-1) {}
    CArray(const CArray& src) : CArray() { Copy(src); }
    CArray(CArray&& src) noexcept : CArray() { Swap(src); }
    CArray& operator=(const CArray& src)
    {
        Copy(src);
        return *this;
    }
    CArray& operator=(CArray&& src) noexcept
    {
        if (this != &src) {
            RemoveAll();
            Swap(src);
        }
        return *this;
    }
    virtual ~CArray() { RemoveAll(); }

    // Attributes -----------------------------------------------------------------------------
    INT_PTR GetSize() const noexcept { return m_nSize; }
    INT_PTR GetCount() const noexcept { return m_nSize; }
    BOOL IsEmpty() const noexcept { return m_nSize == 0; }
    INT_PTR GetUpperBound() const noexcept { return m_nSize - 1; }

    // Grows or shrinks to nNewSize elements; nGrowBy (when not -1) sets how many elements a
    // later growth adds at least (-1: an eighth of the size, 4 to 1024).
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nNewSize < 0)
            AfxThrowInvalidArgException();
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        if (nNewSize == 0) {
            FreeAll();
            return;
        }
        if (nNewSize > m_nMaxSize) {
            INT_PTR nGrow = m_nGrowBy;
            if (nGrow <= 0) {
                nGrow = m_nSize / 8;
                nGrow = nGrow < 4 ? 4 : (nGrow > 1024 ? 1024 : nGrow);
            }
            // The first block takes the grow step at least, later ones grow by it.
            INT_PTR nNewMax = m_pData == NULL ? (m_nGrowBy > 0 ? m_nGrowBy : 0) : m_nMaxSize + nGrow;
            if (nNewMax < nNewSize)
                nNewMax = nNewSize;
            Relocate(nNewMax);
        }
        if (nNewSize > m_nSize)
            ConstructNew(m_pData + m_nSize, nNewSize - m_nSize);
        else
            Destroy(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    }
    void FreeExtra()
    {
        if (m_nSize == 0)
            FreeAll();
        else if (m_nSize != m_nMaxSize)
            Relocate(m_nSize);
    }
    void RemoveAll() noexcept { FreeAll(); }

    // Element access -------------------------------------------------------------------------
    const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE* GetData() const noexcept { return m_pData; }
    TYPE* GetData() noexcept { return m_pData; }

    // Growing --------------------------------------------------------------------------------
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        if (nIndex >= m_nSize) {
            if (Inside(&newElement)) {
                TYPE copy(newElement);
                SetSize(nIndex + 1);
                m_pData[nIndex] = std::move(copy);
                return;
            }
            SetSize(nIndex + 1);
        }
        m_pData[nIndex] = newElement;
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        INT_PTR nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    // Appends the elements of src; returns the index of the first one.
    INT_PTR Append(const CArray& src)
    {
        INT_PTR nOldSize = m_nSize;
        if (this == &src) {
            CArray copy(src);
            return Append(copy);
        }
        SetSize(m_nSize + src.m_nSize);
        for (INT_PTR i = 0; i < src.m_nSize; ++i)
            m_pData[nOldSize + i] = src.m_pData[i];
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (this == &src)
            return;
        SetSize(src.m_nSize);
        for (INT_PTR i = 0; i < src.m_nSize; ++i)
            m_pData[i] = src.m_pData[i];
    }

    // Inserting and removing -----------------------------------------------------------------
    // nCount copies of newElement at nIndex; past the end the array grows to reach nIndex.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount <= 0) {
            if (nIndex < 0 || nCount < 0)
                AfxThrowInvalidArgException();
            return;
        }
        TYPE value(newElement);
        if (nIndex >= m_nSize) {
            SetSize(nIndex + nCount);
        } else {
            INT_PTR nOldSize = m_nSize;
            SetSize(m_nSize + nCount);
            for (INT_PTR i = nOldSize - 1; i >= nIndex; --i)
                m_pData[i + nCount] = std::move(m_pData[i]);
        }
        for (INT_PTR i = 0; i < nCount; ++i)
            m_pData[nIndex + i] = value;
    }
    void InsertAt(INT_PTR nStartIndex, CArray* pNewArray)
    {
        if (pNewArray == NULL || nStartIndex < 0)
            AfxThrowInvalidArgException();
        if (pNewArray == this) {
            CArray copy(*this);
            InsertAt(nStartIndex, &copy);
            return;
        }
        INT_PTR nCount = pNewArray->GetSize();
        if (nCount == 0)
            return;
        InsertAt(nStartIndex, pNewArray->GetAt(0), nCount);
        for (INT_PTR i = 1; i < nCount; ++i)
            m_pData[nStartIndex + i] = pNewArray->m_pData[i];
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex > m_nSize || nCount > m_nSize - nIndex)
            AfxThrowInvalidArgException();
        if (nCount == 0)
            return;
        for (INT_PTR i = nIndex; i + nCount < m_nSize; ++i)
            m_pData[i] = std::move(m_pData[i + nCount]);
        Destroy(m_pData + m_nSize - nCount, nCount);
        m_nSize -= nCount;
    }

protected:
    TYPE* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nMaxSize;
    INT_PTR m_nGrowBy;

private:
    INT_PTR Checked(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            AfxThrowInvalidArgException();
        return nIndex;
    }
    bool Inside(const void* p) const noexcept
    {
        return m_pData != NULL && p >= (const void*)m_pData && p < (const void*)(m_pData + m_nMaxSize);
    }
    void Swap(CArray& other) noexcept
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nSize, other.m_nSize);
        std::swap(m_nMaxSize, other.m_nMaxSize);
        std::swap(m_nGrowBy, other.m_nGrowBy);
    }
    static void ConstructNew(TYPE* p, INT_PTR nCount)
    {
        memset(static_cast<void*>(p), 0, (size_t)nCount * sizeof(TYPE));
        for (INT_PTR i = 0; i < nCount; ++i)
            ::new (static_cast<void*>(p + i)) TYPE;
    }
    static void Destroy(TYPE* p, INT_PTR nCount) noexcept
    {
        for (INT_PTR i = 0; i < nCount; ++i)
            p[i].~TYPE();
    }
    // Moves the elements into a new block of nNewMax elements.
    void Relocate(INT_PTR nNewMax)
    {
        TYPE* pNew = static_cast<TYPE*>(fw::AllocMemory(fw::CheckedSize((size_t)nNewMax, sizeof(TYPE))));
        for (INT_PTR i = 0; i < m_nSize; ++i) {
            ::new (static_cast<void*>(pNew + i)) TYPE(std::move(m_pData[i]));
            m_pData[i].~TYPE();
        }
        fw::FreeMemory(m_pData);
        m_pData = pNew;
        m_nMaxSize = nNewMax;
    }
    void FreeAll() noexcept
    {
        if (m_pData != NULL) {
            Destroy(m_pData, m_nSize);
            fw::FreeMemory(m_pData);
        }
        m_pData = NULL;
        m_nSize = 0;
        m_nMaxSize = 0;
    }
};
