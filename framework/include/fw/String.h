/*
 * Provides growable text for wide and byte strings through one template, followed by three
 * declarations that fill a CString. Most changes run through the same private steps: Reserve makes
 * room, CopyChars or MoveChars places the characters, and SetLength records the length and writes
 * the terminator. Work that depends on the character type goes to Ops. Where the source may lie in
 * the string's own buffer, it is copied first or the result is built apart and moved in. After
 * writing through GetBuffer, a caller must call one of the ReleaseBuffer methods, because the
 * stored length does not follow direct writes.
 */
#pragma once
// CStringT: CString (CStringW, UTF-16) and CStringA (bytes, ANSI code page).
//
// Layout: one pointer to the characters, preceded in the same heap block by the length and the
// capacity. Each string owns its block (no sharing, no reference count): copies copy, moves
// steal, and a string may be used from any thread as long as no two threads use the same
// object at once. The block comes from fw::AllocMemory, so a string made in one module may be
// grown or freed in another. An empty string points at a static empty block and allocates
// nothing; that block lives in the framework DLL.
//
// Conversions between the two character types use the ANSI code page (CP_ACP). Format and its
// relatives go through msvcrt: %s is wide in a wide format and narrow in a narrow one, %S is
// the other kind, %I64d is 64-bit. A CString may be passed directly for %s (it is passed as its
// character pointer); other class objects are refused at compile time.
#include <fw/StringOps.h>
#include <fw/Exception.h>
#include <limits.h>
#include <utility>

// Between calls m_pszData is not NULL: it points either at the shared empty block, recognised by a
// capacity of 0, or at a heap block owned by this object alone. Any member that writes characters
// must first make sure it is not on the shared block.
template <typename BaseType> class CStringT
{
    // Ops supplies the work that differs between char and wchar_t: measuring, searching,
    // comparing, changing case and converting. The class itself handles only lengths, capacity and
    // ownership.
    typedef fw::detail::StrOps<BaseType> Ops;

public:
    typedef BaseType XCHAR;
    typedef BaseType* PXSTR;
    typedef const BaseType* PCXSTR;
    // The character type of the other instantiation. Overloads taking YCHAR text convert it, while
    // those taking XCHAR text copy it unchanged.
    typedef typename Ops::Other YCHAR;
    typedef YCHAR* PYSTR;
    typedef const YCHAR* PCYSTR;

    // Construction ---------------------------------------------------------------------------
    CStringT() noexcept : m_pszData(Nil()) {}
    // m_pszData must be set to Nil() before SetString runs, because SetString and Release read the
    // header in front of it to decide whether there is a block to reuse or free.
    CStringT(const CStringT& src) : m_pszData(Nil()) { SetString(src.GetString(), src.GetLength()); }
    // The source is left on the shared empty block, so it can still be used or destroyed and the
    // stolen block is freed only once.
    CStringT(CStringT&& src) noexcept : m_pszData(src.m_pszData) { src.m_pszData = Nil(); }
    // A pointer made with MAKEINTRESOURCE loads that string from the current resources.
    CStringT(PCXSTR psz) : m_pszData(Nil()) { InitFrom(psz); }
    CStringT(PCXSTR pch, int nLength) : m_pszData(Nil())
    {
        // A NULL pointer is accepted only with length 0, which gives an empty string. The text is
        // counted, so it needs no terminator.
        if (nLength < 0 || (pch == NULL && nLength != 0))
            AfxThrowInvalidArgException();
        SetString(pch, nLength);
    }
    CStringT(PCYSTR psz) : m_pszData(Nil()) { InitFrom(psz); }
    CStringT(PCYSTR pch, int nLength) : m_pszData(Nil())
    {
        if (nLength < 0 || (pch == NULL && nLength != 0))
            AfxThrowInvalidArgException();
        AssignConverted(pch, nLength);
    }
    // Byte text is handled as const char*, so CStringA copies it and CStringW converts it from the
    // code page.
    CStringT(const unsigned char* psz) : CStringT(reinterpret_cast<const char*>(psz)) {}
    // A repeat count of zero or less gives an empty string and allocates nothing.
    CStringT(XCHAR ch, int nRepeat = 1) : m_pszData(Nil())
    {
        if (nRepeat > 0) {
            PXSTR p = GetBuffer(nRepeat);
            for (int i = 0; i < nRepeat; ++i)
                p[i] = ch;
            ReleaseBufferSetLength(nRepeat);
        }
    }
    CStringT(const CStringT<YCHAR>& src) : m_pszData(Nil())
    {
        AssignConverted(src.GetString(), src.GetLength());
    }
    ~CStringT() { Release(); }

    // Assignment -----------------------------------------------------------------------------
    CStringT& operator=(const CStringT& src)
    {
        // Self-assignment would still work through the alias check in SetString, but only by way
        // of a needless temporary copy.
        if (this != &src)
            SetString(src.GetString(), src.GetLength());
        return *this;
    }
    CStringT& operator=(CStringT&& src) noexcept
    {
        // Here the self test is essential: Release would otherwise free the very block that is
        // about to be taken over.
        if (this != &src) {
            Release();
            m_pszData = src.m_pszData;
            src.m_pszData = Nil();
        }
        return *this;
    }
    // Unlike the constructor, assignment treats psz as text only and does not look for a
    // MAKEINTRESOURCE value.
    CStringT& operator=(PCXSTR psz)
    {
        SetString(psz);
        return *this;
    }
    CStringT& operator=(PCYSTR psz)
    {
        AssignConverted(psz, OtherLength(psz));
        return *this;
    }
    CStringT& operator=(const unsigned char* psz) { return *this = reinterpret_cast<const char*>(psz); }
    CStringT& operator=(XCHAR ch)
    {
        SetString(&ch, 1);
        return *this;
    }
    CStringT& operator=(const CStringT<YCHAR>& src)
    {
        AssignConverted(src.GetString(), src.GetLength());
        return *this;
    }

    CStringT& operator+=(const CStringT& str)
    {
        Append(str);
        return *this;
    }
    CStringT& operator+=(PCXSTR psz)
    {
        Append(psz);
        return *this;
    }
    // The text is converted into a temporary first, since Append accepts only XCHAR text.
    CStringT& operator+=(PCYSTR psz)
    {
        Append(CStringT(psz));
        return *this;
    }
    CStringT& operator+=(XCHAR ch)
    {
        AppendChar(ch);
        return *this;
    }
    CStringT& operator+=(const CStringT<YCHAR>& str)
    {
        Append(CStringT(str));
        return *this;
    }

    // Attributes -----------------------------------------------------------------------------
    int GetLength() const noexcept { return Hdr(m_pszData)->nDataLength; }
    int GetAllocLength() const noexcept { return Hdr(m_pszData)->nAllocLength; }
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    // Frees the block, so the capacity is lost. Truncate(0) also leaves an empty text but keeps
    // the block for reuse.
    void Empty() noexcept
    {
        Release();
        m_pszData = Nil();
    }
    // The pointer belongs to the string and goes stale as soon as a change reallocates or replaces
    // the block, or the object is destroyed.
    PCXSTR GetString() const noexcept { return m_pszData; }
    operator PCXSTR() const noexcept { return m_pszData; }

    // Index 0 .. GetLength() (the terminator) may be read; others throw CInvalidArgException*.
    XCHAR GetAt(int iChar) const
    {
        if (iChar < 0 || iChar > GetLength())
            AfxThrowInvalidArgException();
        return m_pszData[iChar];
    }
    XCHAR operator[](int iChar) const { return GetAt(iChar); }
    void SetAt(int iChar, XCHAR ch)
    {
        // Stricter than GetAt: the terminator may be read but not overwritten, so iChar must be
        // below GetLength(). An empty string therefore throws for every index and the shared block
        // is not written.
        if (iChar < 0 || iChar >= GetLength())
            AfxThrowInvalidArgException();
        m_pszData[iChar] = ch;
    }

    // Buffer access --------------------------------------------------------------------------
    // A writable buffer of at least nMinBufferLength characters (and at least the current
    // length) plus a terminator; the contents are kept. End with ReleaseBuffer.
    PXSTR GetBuffer(int nMinBufferLength)
    {
        if (nMinBufferLength < 0)
            AfxThrowInvalidArgException();
        int nLength = GetLength();
        // The larger of the two lengths is requested so that existing text is kept. Even a request
        // for 0 on an empty string allocates a real block, since the caller may write into the
        // result and the shared block must stay untouched.
        Reserve(nMinBufferLength > nLength ? nMinBufferLength : nLength, false);
        return m_pszData;
    }
    PXSTR GetBuffer() { return GetBuffer(GetLength()); }
    // The length is set before the caller fills the buffer. Characters beyond the old text are
    // undefined until then, and no ReleaseBuffer call is needed if exactly nLength characters are
    // written.
    PXSTR GetBufferSetLength(int nLength)
    {
        PXSTR p = GetBuffer(nLength);
        SetLength(nLength);
        return p;
    }
    // nNewLength -1: the text ends at the first terminator within the buffer.
    void ReleaseBuffer(int nNewLength = -1)
    {
        // On the shared block there is nothing to record, and SetLength would write a terminator
        // into memory used by other strings.
        if (IsNil())
            return;
        if (nNewLength < 0) {
            // The scan stops at the capacity, so a buffer filled to the end without a terminator
            // is still measured within its block; SetLength then adds the terminator.
            int nMax = GetAllocLength();
            nNewLength = 0;
            while (nNewLength < nMax && m_pszData[nNewLength] != 0)
                ++nNewLength;
        }
        SetLength(nNewLength);
    }
    void ReleaseBufferSetLength(int nNewLength)
    {
        if (nNewLength < 0)
            AfxThrowInvalidArgException();
        // On the shared block only length 0 is accepted. Any larger value reaches SetLength, which
        // throws because the capacity there is 0.
        if (IsNil() && nNewLength == 0)
            return;
        SetLength(nNewLength);
    }
    // Raises the capacity without changing the text, so later appends up to nLength characters
    // need no reallocation. A smaller request than the present capacity changes nothing.
    void Preallocate(int nLength)
    {
        if (nLength < 0)
            AfxThrowInvalidArgException();
        Reserve(nLength, false);
    }
    // Shrinks the block to the text it holds, or gives it up altogether when the text is empty.
    // Pointers obtained earlier may be stale afterwards.
    void FreeExtra()
    {
        int nLength = GetLength();
        if (nLength == 0)
            Empty();
        else if (nLength < GetAllocLength())
            Realloc(nLength);
    }
    void Truncate(int nNewLength)
    {
        if (nNewLength < 0 || nNewLength > GetLength())
            AfxThrowInvalidArgException();
        if (!IsNil())
            SetLength(nNewLength);
    }
    // Blocks are not shared between strings, so locking needs nothing beyond an ordinary writable
    // buffer. UnlockBuffer does not update the length; a caller that changed it must use
    // ReleaseBuffer.
    PXSTR LockBuffer() { return GetBuffer(); }
    void UnlockBuffer() noexcept {}

    // Setting and appending ------------------------------------------------------------------
    void SetString(PCXSTR psz) { SetString(psz, Ops::Length(psz)); }
    void SetString(PCXSTR pch, int nLength)
    {
        if (nLength < 0 || (pch == NULL && nLength != 0))
            AfxThrowInvalidArgException();
        // Setting an empty text releases the block rather than keeping its capacity.
        if (nLength == 0) {
            Empty();
            return;
        }
        // pch may point into this string, for example s.SetString(s.GetString() + 2, 3). Reserve
        // could move the block and CopyChars must not overlap, so the part is copied out first and
        // the copy then replaces this string.
        if (Aliases(pch)) {
            CStringT copy(pch, nLength);
            *this = std::move(copy);
            return;
        }
        Reserve(nLength, false);
        CopyChars(m_pszData, pch, nLength);
        SetLength(nLength);
    }
    void Append(PCXSTR psz) { Append(psz, Ops::Length(psz)); }
    void Append(PCXSTR pch, int nLength)
    {
        if (nLength < 0 || (pch == NULL && nLength != 0))
            AfxThrowInvalidArgException();
        if (nLength == 0)
            return;
        // Reserve may move the block and leave pch pointing at freed memory. The copy has its own
        // block, so the nested call does not take this branch again.
        if (Aliases(pch)) {
            CStringT copy(pch, nLength);
            Append(copy.GetString(), nLength);
            return;
        }
        int nOld = GetLength();
        int nNew = CheckedAdd(nOld, nLength);
        // Growing with headroom keeps a long run of small appends from reallocating each time.
        // nOld was read beforehand, and the new characters go over the old terminator.
        Reserve(nNew, true);
        CopyChars(m_pszData + nOld, pch, nLength);
        SetLength(nNew);
    }
    void Append(const CStringT& str) { Append(str.GetString(), str.GetLength()); }
    void AppendChar(XCHAR ch) { Append(&ch, 1); }

    // Extraction -----------------------------------------------------------------------------
    // Positions and counts are clamped to the text, as the original does.
    CStringT Mid(int iFirst) const { return Mid(iFirst, GetLength()); }
    CStringT Mid(int iFirst, int nCount) const
    {
        // Only the start moves when it is negative; the count is not reduced to match. Mid(-2, 3)
        // returns the first three characters.
        if (iFirst < 0)
            iFirst = 0;
        if (nCount < 0)
            nCount = 0;
        int nLength = GetLength();
        if (iFirst >= nLength)
            return CStringT();
        // The sum is taken in 64 bits because iFirst + nCount can exceed an int. Mid(2) on "abcde"
        // arrives with count 5; 2 + 5 is more than 5, so the count becomes 3 and the result is
        // "cde".
        if ((long long)iFirst + nCount > nLength)
            nCount = nLength - iFirst;
        if (iFirst == 0 && nCount == nLength)
            return *this;
        return CStringT(m_pszData + iFirst, nCount);
    }
    CStringT Left(int nCount) const
    {
        if (nCount < 0)
            nCount = 0;
        if (nCount >= GetLength())
            return *this;
        return CStringT(m_pszData, nCount);
    }
    CStringT Right(int nCount) const
    {
        if (nCount < 0)
            nCount = 0;
        int nLength = GetLength();
        if (nCount >= nLength)
            return *this;
        return CStringT(m_pszData + nLength - nCount, nCount);
    }
    CStringT SpanIncluding(PCXSTR pszCharSet) const
    {
        if (pszCharSet == NULL)
            AfxThrowInvalidArgException();
        // The span is counted from the start of the text, so the result is the leading run of
        // characters that are in the set, and is empty if the first one is not.
        return Left(Ops::SpanIncluding(m_pszData, pszCharSet));
    }
    CStringT SpanExcluding(PCXSTR pszCharSet) const
    {
        if (pszCharSet == NULL)
            AfxThrowInvalidArgException();
        return Left(Ops::SpanExcluding(m_pszData, pszCharSet));
    }
    // The next token at or after iStart (leading delimiters skipped); iStart moves past it.
    // At the end the result is empty and iStart becomes -1. With no delimiters the rest of the
    // text is one token.
    CStringT Tokenize(PCXSTR pszTokens, int& iStart) const
    {
        int nLength = GetLength();
        // Also ends the walk after the last token, whose call leaves iStart beyond the text.
        if (iStart < 0 || iStart >= nLength) {
            iStart = -1;
            return CStringT();
        }
        if (pszTokens == NULL || *pszTokens == 0) {
            CStringT rest(m_pszData + iStart, nLength - iStart);
            iStart = nLength;
            return rest;
        }
        PCXSTR pPlace = m_pszData + iStart;
        int nIncluding = Ops::SpanIncluding(pPlace, pszTokens);
        // Nothing but delimiters is left, as with "a,," when iStart is 2: one delimiter is
        // skipped, 2 + 1 reaches the length 3, and the walk ends without an empty token.
        if (iStart + nIncluding >= nLength) {
            iStart = -1;
            return CStringT();
        }
        int iFrom = iStart + nIncluding;
        int nUntil = Ops::SpanExcluding(m_pszData + iFrom, pszTokens);
        // Steps over the delimiter that ended the token. With "a,b" and ",", the first call
        // returns "a" and sets iStart to 2; the second returns "b" and sets it to 4, past the
        // length 3; the third returns empty with -1.
        iStart = iFrom + nUntil + 1;
        return CStringT(m_pszData + iFrom, nUntil);
    }

    // Searching ------------------------------------------------------------------------------
    int Find(XCHAR ch, int iStart = 0) const
    {
        if (iStart < 0 || iStart >= GetLength())
            return -1;
        PCXSTR p = Ops::FindChar(m_pszData + iStart, ch);
        // The result is an index into the whole text, not relative to iStart: finding 'b' in
        // "abab" from 2 gives 3.
        return p ? (int)(p - m_pszData) : -1;
    }
    int Find(PCXSTR pszSub, int iStart = 0) const
    {
        // iStart equal to the length is allowed here, unlike in the single-character search, so
        // that an empty pszSub can be found at the end of the text.
        if (pszSub == NULL || iStart < 0 || iStart > GetLength())
            return -1;
        if (*pszSub == 0)
            return iStart;  // (Wine's wcsstr finds nothing in an empty text)
        PCXSTR p = Ops::FindString(m_pszData + iStart, pszSub);
        return p ? (int)(p - m_pszData) : -1;
    }
    int ReverseFind(XCHAR ch) const
    {
        PCXSTR p = Ops::FindCharRev(m_pszData, ch);
        return p ? (int)(p - m_pszData) : -1;
    }
    int FindOneOf(PCXSTR pszCharSet) const
    {
        if (pszCharSet == NULL)
            return -1;
        PCXSTR p = Ops::FindOneOf(m_pszData, pszCharSet);
        return p ? (int)(p - m_pszData) : -1;
    }

    // Changing -------------------------------------------------------------------------------
    int Replace(XCHAR chOld, XCHAR chNew)
    {
        // The length cannot change, so the text is edited in place. An empty string skips the loop
        // and the shared block is not written.
        int nCount = 0;
        int nLength = GetLength();
        for (int i = 0; i < nLength; ++i) {
            if (m_pszData[i] == chOld) {
                m_pszData[i] = chNew;
                ++nCount;
            }
        }
        return nCount;
    }
    // Every occurrence of pszOld, left to right without overlapping; returns their number.
    int Replace(PCXSTR pszOld, PCXSTR pszNew)
    {
        int nOld = Ops::Length(pszOld);
        // An empty pattern would match everywhere without moving forward, so it is refused and
        // counts as no replacement.
        if (nOld == 0)
            return 0;
        int nNew = Ops::Length(pszNew);
        int nLength = GetLength();
        int nCount = 0;
        // A first pass counts the matches so the result can be allocated once at its exact size.
        // It advances by nOld just as the second pass does, so both find the same matches.
        for (PCXSTR p = Ops::FindString(m_pszData, pszOld); p != NULL;
             p = Ops::FindString(p + nOld, pszOld))
            ++nCount;
        if (nCount == 0)
            return 0;
        CStringT result;
        // Computed in 64 bits, since many matches with a longer replacement can pass INT_MAX. For
        // "a--b" with "--" replaced by "+", this is 4 + 1 * (1 - 2) = 3.
        long long nResult = (long long)nLength + (long long)nCount * (nNew - nOld);
        if (nResult > INT_MAX)
            AfxThrowMemoryException();
        PXSTR pOut = result.GetBuffer((int)nResult);
        PCXSTR pIn = m_pszData;
        PCXSTR pEnd = m_pszData + nLength;
        // Each round copies the text before the match, then the replacement, and continues behind
        // the match in the source. Replacement text is not searched, so replacing "a" with "aa"
        // ends. Because the output is a separate string, pszOld and pszNew may point into this
        // one.
        for (PCXSTR p = Ops::FindString(pIn, pszOld); p != NULL; p = Ops::FindString(pIn, pszOld)) {
            CopyChars(pOut, pIn, (int)(p - pIn));
            pOut += p - pIn;
            CopyChars(pOut, pszNew, nNew);
            pOut += nNew;
            pIn = p + nOld;
        }
        // Copies what follows the last match. The pieces then add up to nResult.
        CopyChars(pOut, pIn, (int)(pEnd - pIn));
        result.ReleaseBufferSetLength((int)nResult);
        *this = std::move(result);
        return nCount;
    }
    int Remove(XCHAR chRemove)
    {
        // Compacts in place: nOut trails i, so a kept character is written at or before the place
        // it was read from. The difference between the old and new length is the number removed.
        int nLength = GetLength();
        int nOut = 0;
        for (int i = 0; i < nLength; ++i)
            if (m_pszData[i] != chRemove)
                m_pszData[nOut++] = m_pszData[i];
        if (nOut != nLength)
            SetLength(nOut);
        return nLength - nOut;
    }
    // Inserts at iIndex (clamped to 0 .. GetLength()); returns the new length.
    int Insert(int iIndex, XCHAR ch) { return Insert(iIndex, &ch, 1); }
    int Insert(int iIndex, PCXSTR psz) { return Insert(iIndex, psz, Ops::Length(psz)); }
    // Removes up to nCount characters from iIndex; returns the new length.
    int Delete(int iIndex, int nCount = 1)
    {
        if (iIndex < 0)
            iIndex = 0;
        int nLength = GetLength();
        if (nCount <= 0 || iIndex >= nLength)
            return nLength;
        // Added in 64 bits so that a very large nCount, used to mean "to the end", is clamped
        // instead of overflowing.
        if ((long long)iIndex + nCount > nLength)
            nCount = nLength - iIndex;
        // Closes the gap by moving the tail down. Delete(1, 2) on "abcdef" moves 6 - 1 - 2 = 3
        // characters from index 3 to index 1, giving "adef"; SetLength then cuts the leftover end.
        MoveChars(m_pszData + iIndex, m_pszData + iIndex + nCount, nLength - iIndex - nCount);
        SetLength(nLength - nCount);
        return nLength - nCount;
    }

    CStringT& MakeUpper()
    {
        // Text on the shared empty block is skipped, so Ops is not given that block to write to.
        if (!IsNil())
            Ops::MakeUpper(m_pszData, GetLength());
        return *this;
    }
    CStringT& MakeLower()
    {
        if (!IsNil())
            Ops::MakeLower(m_pszData, GetLength());
        return *this;
    }
    CStringT& MakeReverse()
    {
        int nLength = GetLength();
        for (int i = 0, j = nLength - 1; i < j; ++i, --j) {
            XCHAR c = m_pszData[i];
            m_pszData[i] = m_pszData[j];
            m_pszData[j] = c;
        }
        return *this;
    }

    // Trimming: white space, one character, or any character of a set.
    CStringT& TrimRight() { return TrimRightIf([](XCHAR c) { return Ops::IsSpace(c); }); }
    CStringT& TrimRight(XCHAR chTarget) { return TrimRightIf([chTarget](XCHAR c) { return c == chTarget; }); }
    CStringT& TrimRight(PCXSTR pszTargets)
    {
        if (pszTargets == NULL || *pszTargets == 0)
            return *this;
        // The test for 0 keeps a zero character inside the text from matching the terminator at
        // the end of pszTargets.
        return TrimRightIf([pszTargets](XCHAR c) { return c != 0 && Ops::FindChar(pszTargets, c) != NULL; });
    }
    CStringT& TrimLeft() { return TrimLeftIf([](XCHAR c) { return Ops::IsSpace(c); }); }
    CStringT& TrimLeft(XCHAR chTarget) { return TrimLeftIf([chTarget](XCHAR c) { return c == chTarget; }); }
    CStringT& TrimLeft(PCXSTR pszTargets)
    {
        if (pszTargets == NULL || *pszTargets == 0)
            return *this;
        return TrimLeftIf([pszTargets](XCHAR c) { return c != 0 && Ops::FindChar(pszTargets, c) != NULL; });
    }
    // Trimming the right end first leaves fewer characters for TrimLeft to move down.
    CStringT& Trim() { return TrimRight().TrimLeft(); }
    CStringT& Trim(XCHAR chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
    CStringT& Trim(PCXSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

    // Comparing: ordinal (Compare), ignoring case (CompareNoCase), by locale (Collate).
    int Compare(PCXSTR psz) const
    {
        // The named comparisons refuse NULL, whereas the comparison operators below treat it as an
        // empty text.
        if (psz == NULL)
            AfxThrowInvalidArgException();
        return Ops::Compare(m_pszData, psz);
    }
    int CompareNoCase(PCXSTR psz) const
    {
        if (psz == NULL)
            AfxThrowInvalidArgException();
        return Ops::CompareNoCase(m_pszData, psz);
    }
    int Collate(PCXSTR psz) const
    {
        if (psz == NULL)
            AfxThrowInvalidArgException();
        return Ops::Collate(m_pszData, psz);
    }
    int CollateNoCase(PCXSTR psz) const
    {
        if (psz == NULL)
            AfxThrowInvalidArgException();
        return Ops::CollateNoCase(m_pszData, psz);
    }

    // Formatting -----------------------------------------------------------------------------
    template <typename... Args> void Format(PCXSTR pszFormat, const Args&... args)
    {
        // The arguments are held by reference until this call returns, so pointers taken from them
        // stay valid while the text is formatted. That includes this string itself:
        // s.Format(L"%s!", s) reads the old text before it is replaced.
        FormatUnchecked(pszFormat, fw::detail::FormatArg(args)...);
    }
    template <typename... Args> void Format(UINT nFormatID, const Args&... args)
    {
        CStringT strFormat;
        strFormat.LoadString(nFormatID);
        FormatUnchecked(strFormat.GetString(), fw::detail::FormatArg(args)...);
    }
    template <typename... Args> void AppendFormat(PCXSTR pszFormat, const Args&... args)
    {
        AppendFormatUnchecked(pszFormat, fw::detail::FormatArg(args)...);
    }
    template <typename... Args> void AppendFormat(UINT nFormatID, const Args&... args)
    {
        CStringT strFormat;
        strFormat.LoadString(nFormatID);
        AppendFormatUnchecked(strFormat.GetString(), fw::detail::FormatArg(args)...);
    }
    // The result is complete before the assignment releases the old block, which is what lets an
    // argument point into this string.
    void FormatV(PCXSTR pszFormat, va_list args) { *this = FormatToNew(pszFormat, args); }
    void AppendFormatV(PCXSTR pszFormat, va_list args)
    {
        // Formatted apart first: an argument may point into this string's own buffer.
        CStringT added = FormatToNew(pszFormat, args);
        // With no text to keep, the new block is taken over instead of being copied. This also
        // replaces any capacity reserved earlier.
        if (IsEmpty())
            *this = std::move(added);
        else
            Append(added);
    }
    // ::FormatMessage inserts (%1, %2!d!, ...).
    template <typename... Args> void FormatMessage(PCXSTR pszFormat, const Args&... args)
    {
        FormatMessageUnchecked(pszFormat, fw::detail::FormatArg(args)...);
    }
    void FormatMessageV(PCXSTR pszFormat, va_list* pArgList)
    {
        if (pszFormat == NULL)
            AfxThrowInvalidArgException();
        XCHAR* p = fw::detail::FormatMessageBuffer(pszFormat, pArgList);
        if (p == NULL)
            AfxThrowMemoryException();
        // The text is copied before the message buffer is freed, and this string is replaced last
        // because an insert may point into it.
        CStringT result(p);
        fw::detail::FreeMessageBuffer(p);
        *this = std::move(result);
    }

    // Resources ------------------------------------------------------------------------------
    // The string nID from the current module state's resource handle; FALSE (text unchanged)
    // when it has none.
    BOOL LoadString(UINT nID) { return LoadString(fw::detail::StringResourceHandle(), nID); }
    BOOL LoadString(HINSTANCE hInstance, UINT nID)
    {
        const wchar_t* pch = NULL;
        int nLength = 0;
        if (hInstance == NULL || !fw::detail::FindStringResource(hInstance, nID, &pch, &nLength))
            return FALSE;
        // String table entries are counted and need not end with a terminator, so the length found
        // must go along with the pointer.
        AssignWide(pch, nLength);
        return TRUE;
    }

    BSTR AllocSysString() const
    {
        // A BSTR holds wide characters, so a byte string is converted here and a wide one simply
        // copied.
        CStringT<wchar_t> wide(*this);
        // The caller owns the returned BSTR and must free it with SysFreeString.
        BSTR b = fw::detail::AllocSysString(wide.GetString(), wide.GetLength());
        if (b == NULL)
            AfxThrowMemoryException();
        return b;
    }

    // Operators ------------------------------------------------------------------------------
    friend CStringT operator+(const CStringT& str1, const CStringT& str2)
    {
        return Concat(str1.GetString(), str1.GetLength(), str2.GetString(), str2.GetLength());
    }
    friend CStringT operator+(const CStringT& str1, PCXSTR psz2)
    {
        return Concat(str1.GetString(), str1.GetLength(), psz2, Ops::Length(psz2));
    }
    friend CStringT operator+(PCXSTR psz1, const CStringT& str2)
    {
        return Concat(psz1, Ops::Length(psz1), str2.GetString(), str2.GetLength());
    }
    friend CStringT operator+(const CStringT& str1, XCHAR ch2)
    {
        return Concat(str1.GetString(), str1.GetLength(), &ch2, 1);
    }
    friend CStringT operator+(XCHAR ch1, const CStringT& str2)
    {
        return Concat(&ch1, 1, str2.GetString(), str2.GetLength());
    }
    // The left operand is a temporary, so its block is extended and handed on. In a + b + c the
    // first sum allocates a string, and the second appends to that same string.
    friend CStringT operator+(CStringT&& str1, const CStringT& str2)
    {
        str1.Append(str2);
        return std::move(str1);
    }
    friend CStringT operator+(CStringT&& str1, PCXSTR psz2)
    {
        str1.Append(psz2);
        return std::move(str1);
    }
    friend CStringT operator+(CStringT&& str1, XCHAR ch2)
    {
        str1.AppendChar(ch2);
        return std::move(str1);
    }

    friend bool operator==(const CStringT& str1, const CStringT& str2)
    {
        // Different lengths settle the answer without comparing characters.
        return str1.GetLength() == str2.GetLength() && str1.Compare(str2) == 0;
    }
    // Safe turns a NULL pointer into an empty text, so comparing an empty string with NULL gives
    // true instead of throwing.
    friend bool operator==(const CStringT& str1, PCXSTR psz2) { return str1.Compare(Safe(psz2)) == 0; }
    friend bool operator==(PCXSTR psz1, const CStringT& str2) { return str2.Compare(Safe(psz1)) == 0; }
    friend bool operator!=(const CStringT& str1, const CStringT& str2) { return !(str1 == str2); }
    friend bool operator!=(const CStringT& str1, PCXSTR psz2) { return !(str1 == psz2); }
    friend bool operator!=(PCXSTR psz1, const CStringT& str2) { return !(psz1 == str2); }
    friend bool operator<(const CStringT& str1, const CStringT& str2) { return str1.Compare(str2) < 0; }
    friend bool operator<(const CStringT& str1, PCXSTR psz2) { return str1.Compare(Safe(psz2)) < 0; }
    // With the pointer on the left the operands are swapped, so the sign is reversed: psz1 < str2
    // holds exactly when str2 compares greater than psz1.
    friend bool operator<(PCXSTR psz1, const CStringT& str2) { return str2.Compare(Safe(psz1)) > 0; }
    friend bool operator>(const CStringT& str1, const CStringT& str2) { return str1.Compare(str2) > 0; }
    friend bool operator>(const CStringT& str1, PCXSTR psz2) { return str1.Compare(Safe(psz2)) > 0; }
    friend bool operator>(PCXSTR psz1, const CStringT& str2) { return str2.Compare(Safe(psz1)) < 0; }
    friend bool operator<=(const CStringT& str1, const CStringT& str2) { return str1.Compare(str2) <= 0; }
    friend bool operator<=(const CStringT& str1, PCXSTR psz2) { return str1.Compare(Safe(psz2)) <= 0; }
    friend bool operator<=(PCXSTR psz1, const CStringT& str2) { return str2.Compare(Safe(psz1)) >= 0; }
    friend bool operator>=(const CStringT& str1, const CStringT& str2) { return str1.Compare(str2) >= 0; }
    friend bool operator>=(const CStringT& str1, PCXSTR psz2) { return str1.Compare(Safe(psz2)) >= 0; }
    friend bool operator>=(PCXSTR psz1, const CStringT& str2) { return str2.Compare(Safe(psz1)) <= 0; }
    friend bool operator==(const CStringT& str1, XCHAR ch2) { return str1.GetLength() == 1 && str1.m_pszData[0] == ch2; }
    friend bool operator==(XCHAR ch1, const CStringT& str2) { return str2 == ch1; }
    friend bool operator!=(const CStringT& str1, XCHAR ch2) { return !(str1 == ch2); }
    friend bool operator!=(XCHAR ch1, const CStringT& str2) { return !(str2 == ch1); }

    static int PASCAL StringLength(PCXSTR psz) { return Ops::Length(psz); }
    // The areas must not overlap; MoveChars is for those that do. A count of zero or less does
    // nothing, so a NULL source with length 0 is accepted.
    static void PASCAL CopyChars(XCHAR* pDest, const XCHAR* pSrc, int nChars)
    {
        if (nChars > 0)
            memcpy(pDest, pSrc, (size_t)nChars * sizeof(XCHAR));
    }

private:
    // Sits directly before the characters, so m_pszData can be handed out as a plain C string
    // while the header is reached by stepping back one Header. nDataLength stays between 0 and
    // nAllocLength, and neither counts the terminator.
    struct Header
    {
        int nDataLength;
        int nAllocLength;  // 0 only for the shared empty block
    };
    // The characters of the static block must be preceded by the same two fields, with a capacity
    // of 0: Hdr reads them for empty strings too, and IsNil tests that capacity.
    static PXSTR Nil() noexcept
    {
        PCXSTR p = reinterpret_cast<PCXSTR>(fw::detail::g_stringNil.chars);
        // Hides which object p points at: otherwise the optimiser warns about writes to the
        // shared empty block on paths that in fact always allocate first.
        __asm__("" : "+r"(p));
        return const_cast<PXSTR>(p);
    }
    static Header* Hdr(PXSTR p) noexcept { return reinterpret_cast<Header*>(p) - 1; }
    static PCXSTR Safe(PCXSTR p) noexcept { return p ? p : Nil(); }
    bool IsNil() const noexcept { return Hdr(m_pszData)->nAllocLength == 0; }

    static void MoveChars(XCHAR* pDest, const XCHAR* pSrc, int nChars)
    {
        if (nChars > 0)
            memmove(pDest, pSrc, (size_t)nChars * sizeof(XCHAR));
    }
    static int CheckedAdd(int a, int b)
    {
        // Lengths are ints, so a total beyond INT_MAX is reported as out of memory before it can
        // wrap to a negative number.
        if ((long long)a + b > INT_MAX)
            AfxThrowMemoryException();
        return a + b;
    }
    static int OtherLength(PCYSTR p) { return fw::detail::StrOps<YCHAR>::Length(p); }

    // Does not reset m_pszData. Outside the destructor, the caller must give it a new value at
    // once, as Empty and the move assignment do.
    void Release() noexcept
    {
        if (!IsNil())
            fw::FreeMemory(Hdr(m_pszData));
    }
    // Makes room for nLength characters and a terminator; bGrow adds headroom for appends.
    void Reserve(int nLength, bool bGrow)
    {
        int nAlloc = GetAllocLength();
        // The shared block is not accepted even when nLength is 0, so after Reserve the string has
        // a block of its own that may be written.
        if (nLength <= nAlloc && !IsNil())
            return;
        int nWant = nLength < 1 ? 1 : nLength;
        // Headroom is half the present capacity: a block of 100 that must hold 101 grows to 150,
        // while one that must hold 400 gets exactly 400. A first allocation has capacity 0 and is
        // made to measure.
        if (bGrow && nAlloc > 0) {
            long long nDouble = (long long)nAlloc + nAlloc / 2;
            if (nDouble > nWant)
                nWant = nDouble > INT_MAX - 16 ? INT_MAX - 16 : (int)nDouble;
            // The cap just above may fall below the length actually needed when the text is close
            // to INT_MAX; the need then takes precedence.
            if (nWant < nLength)
                nWant = nLength;
        }
        Realloc(nWant);
    }
    void Realloc(int nAlloc)
    {
        // One character more than nAlloc is allocated for the terminator, so writing at index
        // nAllocLength stays inside the block.
        size_t nBytes = sizeof(Header) + fw::CheckedSize((size_t)nAlloc + 1, sizeof(XCHAR));
        Header* pHeader;
        // The shared block is static and must not be passed to ReallocMemory, so the first
        // allocation starts a new block with an empty, terminated text.
        if (IsNil()) {
            pHeader = static_cast<Header*>(fw::AllocMemory(nBytes));
            pHeader->nDataLength = 0;
            reinterpret_cast<XCHAR*>(pHeader + 1)[0] = 0;
        } else {
            pHeader = static_cast<Header*>(fw::ReallocMemory(Hdr(m_pszData), nBytes));
            if (pHeader->nDataLength > nAlloc) {
                pHeader->nDataLength = nAlloc;
                reinterpret_cast<XCHAR*>(pHeader + 1)[nAlloc] = 0;
            }
        }
        // The block may have moved, so the capacity is written through the new header and
        // m_pszData is set again from it.
        pHeader->nAllocLength = nAlloc;
        m_pszData = reinterpret_cast<XCHAR*>(pHeader + 1);
    }
    void SetLength(int nLength)
    {
        // The limit is the capacity, not the old length, because this also records text just
        // written into the buffer. A violation throws before anything is changed.
        if (nLength < 0 || nLength > GetAllocLength())
            AfxThrowInvalidArgException();
        Hdr(m_pszData)->nDataLength = nLength;
        // Writes even when nLength is 0, so callers must not arrive here while on the shared
        // block.
        m_pszData[nLength] = 0;
    }
    bool Aliases(PCXSTR p) const noexcept
    {
        // The whole capacity and the terminator count as own memory, not just the current text.
        // The shared block is excluded because Reserve neither moves nor frees it, so a source
        // there stays valid.
        return !IsNil() && p >= m_pszData && p <= m_pszData + GetAllocLength();
    }
    int Insert(int iIndex, PCXSTR pch, int nInsert)
    {
        if (iIndex < 0)
            iIndex = 0;
        int nLength = GetLength();
        if (iIndex > nLength)
            iIndex = nLength;
        if (nInsert <= 0)
            return nLength;
        // Besides a possible reallocation, opening the gap would shift the source characters
        // before they are read, so they are copied out first.
        if (Aliases(pch)) {
            CStringT copy(pch, nInsert);
            return Insert(iIndex, copy.GetString(), nInsert);
        }
        int nNew = CheckedAdd(nLength, nInsert);
        Reserve(nNew, true);
        // The tail moves before the new text is written, or it would be overwritten. Inserting
        // "cd" at 2 in "abef" moves "ef" from index 2 to 4, then fills indexes 2 and 3, giving
        // "abcdef".
        MoveChars(m_pszData + iIndex + nInsert, m_pszData + iIndex, nLength - iIndex);
        CopyChars(m_pszData + iIndex, pch, nInsert);
        SetLength(nNew);
        return nNew;
    }
    template <typename Pred> CStringT& TrimRightIf(Pred pred)
    {
        int nLength = GetLength();
        int nEnd = nLength;
        while (nEnd > 0 && pred(m_pszData[nEnd - 1]))
            --nEnd;
        // SetLength is called only when something was trimmed. An empty string therefore does not
        // reach it, and the shared block is not written.
        if (nEnd != nLength)
            SetLength(nEnd);
        return *this;
    }
    template <typename Pred> CStringT& TrimLeftIf(Pred pred)
    {
        int nLength = GetLength();
        int nStart = 0;
        while (nStart < nLength && pred(m_pszData[nStart]))
            ++nStart;
        if (nStart > 0) {
            // Moves the rest to the front of the same block. For "  ab" nStart is 2, so two
            // characters move down and the length becomes 2. The ranges may overlap, hence
            // MoveChars.
            MoveChars(m_pszData, m_pszData + nStart, nLength - nStart);
            SetLength(nLength - nStart);
        }
        return *this;
    }
    static CStringT Concat(PCXSTR p1, int n1, PCXSTR p2, int n2)
    {
        CStringT result;
        // Adding the lengths first allows a single allocation of the exact size. If both parts are
        // empty, nothing is allocated.
        int nLength = CheckedAdd(n1, n2);
        if (nLength > 0) {
            PXSTR p = result.GetBuffer(nLength);
            CopyChars(p, p1, n1);
            CopyChars(p + n1, p2, n2);
            result.ReleaseBufferSetLength(nLength);
        }
        return result;
    }
    void InitFrom(PCXSTR psz)
    {
        // NULL would also pass the IS_INTRESOURCE test, so it is ruled out first and gives an
        // empty text. A value such as MAKEINTRESOURCE(101) is not a readable address; its low word
        // is used as the string id. If that string is not found, the text stays empty.
        if (psz != NULL && IS_INTRESOURCE(psz))
            LoadString((UINT)LOWORD((ULONG_PTR)psz));
        else
            SetString(psz);
    }
    void InitFrom(PCYSTR psz)
    {
        if (psz != NULL && IS_INTRESOURCE(psz))
            LoadString((UINT)LOWORD((ULONG_PTR)psz));
        else
            AssignConverted(psz, OtherLength(psz));
    }
    void AssignConverted(PCYSTR pch, int nLength)
    {
        if (pch == NULL || nLength <= 0) {
            Empty();
            return;
        }
        // Conversion takes two passes, one to measure and one to write, because the number of
        // characters can differ between the code page and UTF-16. If measuring yields nothing, the
        // string becomes empty.
        int nOut = Ops::ConvertLength(pch, nLength);
        if (nOut <= 0) {
            Empty();
            return;
        }
        CStringT result;
        PXSTR p = result.GetBuffer(nOut);
        nOut = Ops::Convert(p, nOut, pch, nLength);
        // The count returned by the second pass decides the final length; a result of zero or less
        // leaves an empty text.
        result.ReleaseBufferSetLength(nOut > 0 ? nOut : 0);
        *this = std::move(result);
    }
    void AssignWide(const wchar_t* pch, int nLength)
    {
        // The choice must be made at compile time: in CStringA, SetString has no overload for wide
        // text and the first branch would not compile.
        if constexpr (std::is_same<XCHAR, wchar_t>::value)
            SetString(pch, nLength);
        else
            AssignConverted(pch, nLength);
    }
    static CStringT FormatToNew(PCXSTR pszFormat, va_list args)
    {
        if (pszFormat == NULL)
            AfxThrowInvalidArgException();
        va_list argsCopy;
        // Measuring consumes the argument list, so it works on a copy and leaves args intact for
        // the pass that writes the text.
        va_copy(argsCopy, args);
        int nLength = fw::detail::FormatLength(pszFormat, argsCopy);
        va_end(argsCopy);
        CStringT result;
        if (nLength > 0) {
            PXSTR p = result.GetBuffer(nLength);
            // The size passed includes the terminator, while GetBuffer(nLength) leaves it out and
            // adds room for it by itself.
            fw::detail::FormatInto(p, nLength + 1, pszFormat, args);
            result.ReleaseBufferSetLength(nLength);
        }
        return result;
    }
    // The C variadic step behind the Format templates: it turns the arguments, already passed
    // through FormatArg, into the va_list that FormatV expects.
    void FormatUnchecked(PCXSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        FormatV(pszFormat, args);
        va_end(args);
    }
    void AppendFormatUnchecked(PCXSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        AppendFormatV(pszFormat, args);
        va_end(args);
    }
    void FormatMessageUnchecked(PCXSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        // FormatMessage takes its inserts through a pointer to the va_list, hence the address
        // here, unlike in FormatUnchecked.
        FormatMessageV(pszFormat, &args);
        va_end(args);
    }

    // The only data member, so the object is the size of one pointer; length and capacity are
    // found through Hdr.
    PXSTR m_pszData;
};

typedef CStringT<wchar_t> CStringW;
typedef CStringT<char> CStringA;
// CString is the wide type regardless of whether UNICODE is defined.
typedef CStringW CString;

// The iSubString-th piece of a text cut at chSep (0 first); FALSE and empty when there is none.
FW_API BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = '\n');
// The string nIDS of the current resources with %1 (and %2) replaced.
FW_API void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
FW_API void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
