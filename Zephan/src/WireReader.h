/*
 * Turns raw packet bytes into integers in two ways: a cursor that checks each read, and two free
 * functions that read at a pointer without any check. The cursor's reads share one position, which
 * moves only when a read succeeds, so after a failure the caller still stands at the same field.
 */
#pragma once
// A little-endian reader over a byte range that never reads past the range: every read checks
// the bytes left first and fails (reading nothing) when they are too few.
#include <stddef.h>
#include <string.h>

class CWireReader
{
public:
    CWireReader(const unsigned char* pData, size_t nSize) : m_pData(pData), m_nSize(nSize), m_nPos(0) {}

    size_t Remaining() const { return m_nSize - m_nPos; }
    size_t Position() const { return m_nPos; }
    const unsigned char* Current() const { return m_pData + m_nPos; }
    // The position never passes the size, so the subtraction cannot wrap, while m_nPos + n could
    // for a huge n.
    bool Has(size_t n) const { return n <= m_nSize - m_nPos; }

    bool Skip(size_t n)
    {
        if (!Has(n))
            return false;
        m_nPos += n;
        return true;
    }
    bool Bytes(const unsigned char*& pBytes, size_t n)
    {
        if (!Has(n))
            return false;
        // Hands out a pointer into the range itself, so it lives no longer than that buffer.
        pBytes = m_pData + m_nPos;
        m_nPos += n;
        return true;
    }
    bool U8(unsigned int& v)
    {
        if (!Has(1))
            return false;
        v = m_pData[m_nPos++];
        return true;
    }
    bool U16(unsigned int& v)
    {
        if (!Has(2))
            return false;
        v = static_cast<unsigned int>(m_pData[m_nPos]) | (static_cast<unsigned int>(m_pData[m_nPos + 1]) << 8);
        m_nPos += 2;
        return true;
    }
    bool U32(unsigned int& v)
    {
        if (!Has(4))
            return false;
        // A field may lie at an odd address, hence memcpy; the value takes the host's byte order.
        memcpy(&v, m_pData + m_nPos, 4);
        m_nPos += 4;
        return true;
    }
    bool I32(int& v)
    {
        if (!Has(4))
            return false;
        memcpy(&v, m_pData + m_nPos, 4);
        m_nPos += 4;
        return true;
    }

private:
    const unsigned char* m_pData;
    size_t m_nSize;
    size_t m_nPos;
};

inline unsigned int ReadLe16(const unsigned char* p)
{
    return static_cast<unsigned int>(p[0]) | (static_cast<unsigned int>(p[1]) << 8);
}

inline unsigned int ReadLe32(const unsigned char* p)
{
    unsigned int v;
    memcpy(&v, p, 4);
    return v;
}
