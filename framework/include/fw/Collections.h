/*
 * Gives names to common instances of the CArray, CList and CMap templates. The plain classes add
 * just the inherited constructors, so storage, growth and lookup remain in the templates; the
 * string array and list also accept raw text. The typed wrappers at the end store nothing of their
 * own: they pass pointers down to an untyped base and cast them back on the way out.
 */
#pragma once
// The named collections: arrays, lists and maps of strings, pointers, objects and integers,
// and the typed pointer wrappers over them. They are classes (not typedefs) so that headers may
// declare them ahead (class CStringArray;).
#include <fw/Array.h>
#include <fw/List.h>
#include <fw/Map.h>

class CStringArray : public CArray<CString, const CString&>
{
public:
    using CArray<CString, const CString&>::CArray;
    // An Add declared here hides the ones of CArray, so both forms are needed: raw text becomes a
    // CString first, and an existing CString goes through by reference.
    INT_PTR Add(LPCTSTR newElement) { return CArray::Add(CString(newElement)); }
    INT_PTR Add(const CString& newElement) { return CArray::Add(newElement); }
};

class CPtrArray : public CArray<void*, void*>
{
public:
    using CArray<void*, void*>::CArray;
};

// The elements are plain pointers: dropping one runs no destructor of the object it points to.
class CObArray : public CArray<CObject*, CObject*>
{
public:
    using CArray<CObject*, CObject*>::CArray;
};

class CUIntArray : public CArray<UINT, UINT>
{
public:
    using CArray<UINT, UINT>::CArray;
};

class CDWordArray : public CArray<DWORD, DWORD>
{
public:
    using CArray<DWORD, DWORD>::CArray;
};

class CWordArray : public CArray<WORD, WORD>
{
public:
    using CArray<WORD, WORD>::CArray;
};

class CByteArray : public CArray<BYTE, BYTE>
{
public:
    using CArray<BYTE, BYTE>::CArray;
};

class CStringList : public CList<CString, const CString&>
{
public:
    using CList<CString, const CString&>::CList;
    POSITION AddHead(LPCTSTR newElement) { return CList::AddHead(CString(newElement)); }
    POSITION AddHead(const CString& newElement) { return CList::AddHead(newElement); }
    // Redeclared because the overloads for single strings would otherwise hide the base's member
    // that takes a whole list.
    void AddHead(CStringList* pNewList) { CList::AddHead(pNewList); }
    POSITION AddTail(LPCTSTR newElement) { return CList::AddTail(CString(newElement)); }
    POSITION AddTail(const CString& newElement) { return CList::AddTail(newElement); }
    void AddTail(CStringList* pNewList) { CList::AddTail(pNewList); }
    POSITION Find(LPCTSTR searchValue, POSITION startAfter = NULL) const
    {
        // The temporary CString makes the comparison one of text, not of buffer addresses.
        return CList::Find(CString(searchValue), startAfter);
    }
};

class CPtrList : public CList<void*, void*>
{
public:
    using CList<void*, void*>::CList;
};

class CObList : public CList<CObject*, CObject*>
{
public:
    using CList<CObject*, CObject*>::CList;
};

// Keys are stored as CString but passed as LPCTSTR. HashKey for character pointers hashes the text
// up to its terminator, so equal text in two different buffers gives the same hash.
class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR>
{
public:
    using CMap<CString, LPCTSTR, CString, LPCTSTR>::CMap;
};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*>
{
public:
    using CMap<CString, LPCTSTR, void*, void*>::CMap;
};

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*>
{
public:
    using CMap<CString, LPCTSTR, CObject*, CObject*>::CMap;
};

// Keys are addresses, hashed by value. With 64-bit pointers the key 0x100000010 gives 0x10 + 1 *
// 0x9E3779B1 = 0x9E3779C1.
class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
public:
    using CMap<void*, void*, void*, void*>::CMap;
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
public:
    using CMap<WORD, WORD, void*, void*>::CMap;
};

class CMapPtrToWord : public CMap<void*, void*, WORD, WORD>
{
public:
    using CMap<void*, void*, WORD, WORD>::CMap;
};

// CTypedPtrArray<CPtrArray or CObArray, T*>: the base array with its elements typed.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS
{
public:
    TYPE GetAt(INT_PTR nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    // Reinterprets the stored slot itself, so an assignment through the result changes the array.
    // No pointer adjustment takes place: over CObArray, the CObject part must lie at the start of
    // the object TYPE points to.
    TYPE& ElementAt(INT_PTR nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
    void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1)
    {
        BASE_CLASS::InsertAt(nIndex, newElement, nCount);
    }
    void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray) { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }
    TYPE operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    // The non-const form yields the slot, which is what makes a[i] = p work; on a const array the
    // pointer comes back by value.
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
};

// CTypedPtrList<CPtrList or CObList, T*>: the base list with its elements typed.
template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS
{
public:
    explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    // Refers to the slot inside the list, so the list must hold an element and the reference must
    // not outlive it.
    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    // By value, since the slot that held the pointer leaves the list.
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }
    // The base advances rPosition while handing out the current element, so fetch the next one
    // before removing the element just visited.
    TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
    TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
    POSITION InsertBefore(POSITION position, TYPE newElement) { return BASE_CLASS::InsertBefore(position, newElement); }
    POSITION InsertAfter(POSITION position, TYPE newElement) { return BASE_CLASS::InsertAfter(position, newElement); }
};
