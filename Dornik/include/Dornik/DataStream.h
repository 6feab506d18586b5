#pragma once
// CDataStream: a growable byte queue. Writers append at the back, readers take from the front.
//
// Every operation takes the stream's own re-entrant lock, so a single call needs no lock by the
// caller. Lock()/UnLock() take the same lock for a span of calls or for reading the three public
// members while another thread may append (a socket client's I/O thread appends to its receive
// stream under it). Every Lock() is paired with one UnLock().
//
// Growth: an append that does not fit first moves the unread bytes to the front of the buffer
// and, when that is not enough, reallocates to twice the size (or to what the append needs).
// A stream is limited to 1 GiB; an append past that writes nothing.
#include <Dornik/DornikApi.h>
#include <windows.h>

class DORNIK_API CDataStream
{
public:
    CDataStream();
    ~CDataStream();

    // (Re)initialises the stream, empty, with room for at least `size` bytes (4096 for the
    // first form). Nonzero on success; a negative size or a failed allocation gives 0 and
    // leaves the stream empty. A stream also works without Construct: it grows on first write.
    BOOL Construct();
    BOOL Construct(long size);

    // Appends n bytes; returns n, or 0 when nothing was written (n <= 0, null data, no memory).
    // `reserved` is 0.
    long Write(const signed char* data, long n, unsigned long reserved = 0);

    // Copies up to n bytes from the front into out and removes them; returns the count copied,
    // which is below n when fewer bytes are unread (0 for n <= 0 or null out).
    long Read(long n, signed char* out, unsigned long reserved = 0);

    // Removes n bytes from the front. Nonzero on success; n < 0 or n above the unread count
    // fails and removes nothing. Skip(0) succeeds.
    BOOL Skip(long n);

    // Appends a copy of src's unread bytes (src keeps them); nonzero on success, also when src
    // is empty. src may be this stream.
    BOOL Copy(CDataStream& src);

    // Drops every unread byte; the buffer is kept.
    void Clear();

    void Lock();
    void UnLock();

    // Read directly by callers (under Lock() when another thread may write):
    signed char* m_pData;   // the first unread byte; null before the first allocation
    long m_lSize;           // allocated size of the buffer in bytes
    long m_lDataLen;        // count of unread bytes

private:
    CDataStream(const CDataStream&);
    CDataStream& operator=(const CDataStream&);

    BOOL Reserve(long more);

    signed char* m_pBuffer;  // start of the allocation
    CRITICAL_SECTION m_lock;
    HANDLE m_hAppended;      // signalled after each append; set by the socket client that owns
                             // the stream, so that its I/O thread sends what callers append

    friend class CSocketClient;
};
