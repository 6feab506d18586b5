#pragma once
// CBuf: a growable byte buffer. It grows to exactly what is needed, rounded up to whole grow
// blocks (the constructor's block, clamped to 1..4096 at every growth); WriteBuf never doubles.
// A caller that appends a large total chunk by chunk uses Reserve or WriteBufDoubling instead:
// growing to the exact size copies the whole buffer at every chunk (quadratic cost).
// No lock: one buffer belongs to one thread at a time.
#include <share/ShareApi.h>

class SHARE_API CBuf
{
public:
    CBuf(int growBlock = 1024);
    CBuf(const CBuf& other);
    ~CBuf();
    CBuf& operator=(const CBuf& other);
    bool operator==(const CBuf& other) const;

    // Makes room for at least max(size, 1024) bytes. When it had to grow, the data length
    // becomes 0; when the capacity sufficed, nothing changes, the data included.
    bool AllotBuffer(int size);
    // Appends length bytes; false (and no change) for no bytes, a null pointer or a failed growth.
    bool WriteBuf(const void* data, int length);
    // Makes room for at least size bytes keeping the data (AllotBuffer empties a buffer that it
    // grows); false (and no change) when growth fails.
    bool Reserve(int size);
    // Appends like WriteBuf, but a buffer too short grows to at least twice its capacity, so that
    // n bytes appended in pieces cost O(n) copying in all.
    bool WriteBufDoubling(const void* data, int length);
    unsigned int GetDataLen() const;
    // The block itself (null before the first growth), valid until the next growth, clearing
    // with freeing, assignment or destruction. Ends with a zero only when the caller wrote one.
    char* GetBuffer() const;
    void ClearData(bool freeMemory);

private:
    bool ReSize(int size);
    void FreeMem();

    char* m_pData;
    int m_nCapacity;
    int m_nGrowBlock;
    int m_nDataLen;
};
