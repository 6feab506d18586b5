/*
 * A growable byte buffer that appends behind the data it holds. Length and capacity are tracked
 * apart, the length never above the capacity; the writing methods work out the size needed, and
 * ReSize swaps the block and carries over the bytes in use. FreeMem leaves the length alone, so a
 * living object must have it set to 0 first. A failed write returns false and keeps the contents.
 */
#include <share/Buf.h>

#include <climits>
#include <cstring>
#include <new>

namespace {
const int kMinAllot = 1024;
const int kMaxGrowBlock = 4096;
}

CBuf::CBuf(int growBlock)
    : m_pData(nullptr), m_nCapacity(0), m_nGrowBlock(growBlock), m_nDataLen(0)
{
}

CBuf::CBuf(const CBuf& other)
    : m_pData(nullptr), m_nCapacity(0), m_nGrowBlock(other.m_nGrowBlock), m_nDataLen(0)
{
    WriteBuf(other.m_pData, other.m_nDataLen);
}

CBuf::~CBuf()
{
    FreeMem();
}

CBuf& CBuf::operator=(const CBuf& other)
{
    if (this != &other)
    {
        // WriteBuf appends at m_nDataLen, so this must be 0 first. An empty source or a failed
        // allocation leaves the target empty.
        m_nDataLen = 0;
        FreeMem();
        WriteBuf(other.m_pData, other.m_nDataLen);
    }
    return *this;
}

bool CBuf::operator==(const CBuf& other) const
{
    if (m_nDataLen != other.m_nDataLen)
        return false;
    return m_nDataLen == 0 || std::memcmp(m_pData, other.m_pData, m_nDataLen) == 0;
}

bool CBuf::AllotBuffer(int size)
{
    if (size < kMinAllot)
        size = kMinAllot;
    if (m_nCapacity >= size)
        return true;
    if (!ReSize(size))
        return false;
    // Only a new block starts empty; where the capacity already sufficed, data and length stay.
    m_nDataLen = 0;
    return true;
}

bool CBuf::WriteBuf(const void* data, int length)
{
    if (length < 1 || data == nullptr)
        return false;
    // Compared by subtraction because the sum itself could overflow int.
    if (length > INT_MAX - m_nDataLen)
        return false;
    const int needed = m_nDataLen + length;
    if (needed > m_nCapacity && !ReSize(needed))
        return false;
    std::memcpy(m_pData + m_nDataLen, data, length);
    m_nDataLen = needed;
    return true;
}

bool CBuf::Reserve(int size)
{
    return size <= m_nCapacity || ReSize(size);
}

bool CBuf::WriteBufDoubling(const void* data, int length)
{
    if (length < 1 || data == nullptr)
        return false;
    if (length > INT_MAX - m_nDataLen)
        return false;
    const int needed = m_nDataLen + length;
    if (needed > m_nCapacity)
    {
        // With 4096 bytes full, 100 more need 4196 and doubling gives 8192. From capacity 0
        // doubling gives 0, so the exact size is taken.
        const int doubled = m_nCapacity > INT_MAX / 2 ? INT_MAX : 2 * m_nCapacity;
        // Twice the capacity may not be reachable near the int range: the exact size still is.
        if (!(doubled > needed && ReSize(doubled)) && !ReSize(needed))
            return false;
    }
    return WriteBuf(data, length);
}

unsigned int CBuf::GetDataLen() const
{
    return static_cast<unsigned int>(m_nDataLen);
}

char* CBuf::GetBuffer() const
{
    return m_pData;
}

void CBuf::ClearData(bool freeMemory)
{
    m_nDataLen = 0;
    if (freeMemory)
        FreeMem();
}

bool CBuf::ReSize(int size)
{
    if (size <= 0)
        return false;
    if (m_nGrowBlock < 1)
        m_nGrowBlock = 1;
    else if (m_nGrowBlock > kMaxGrowBlock)
        m_nGrowBlock = kMaxGrowBlock;

    // Rounds up to whole grow blocks: 1025 with a block of 1024 becomes 2048. 64-bit arithmetic
    // keeps the sum from overflowing before the test below.
    const long long rounded =
        (static_cast<long long>(size) + m_nGrowBlock - 1) / m_nGrowBlock * m_nGrowBlock;
    if (rounded > INT_MAX)
        return false;
    char* block = new (std::nothrow) char[static_cast<size_t>(rounded)];
    if (block == nullptr)
        return false;
    if (m_pData != nullptr && m_nDataLen > 0)
        std::memcpy(block, m_pData, m_nDataLen);
    delete[] m_pData;
    m_pData = block;
    m_nCapacity = static_cast<int>(rounded);
    return true;
}

void CBuf::FreeMem()
{
    delete[] m_pData;
    m_pData = nullptr;
    m_nCapacity = 0;
}
