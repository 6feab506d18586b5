#include <share/HttpAnswer.h>

#include <climits>
#include <vector>

namespace
{
const DWORD kSmallRead = 2048;

// The announced body length, or false when the answer announced none (chunked, or until close).
bool AnnouncedLength(HINTERNET request, unsigned long long& length)
{
    wchar_t text[32] = {};
    DWORD size = sizeof(text);
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text, &size,
                             WINHTTP_NO_HEADER_INDEX))
        return false;
    // Read as text: the numeric form of the query stops at 32 bits and would wrap a huge length.
    unsigned long long value = 0;
    const wchar_t* p = text;
    while (*p == L' ')
        ++p;
    if (*p < L'0' || *p > L'9')
        return false;
    for (; *p >= L'0' && *p <= L'9'; ++p)
    {
        value = value * 10 + static_cast<unsigned long long>(*p - L'0');
        if (value > (1ull << 40))
            break;
    }
    length = value;
    return true;
}
}

E_HttpAnswerRead ReadHttpAnswer(HINTERNET request, CBuf& answer, unsigned int maxBytes, ULONGLONG deadline)
{
    if (maxBytes > static_cast<unsigned int>(INT_MAX))
        maxBytes = static_cast<unsigned int>(INT_MAX);
    const unsigned long long already = answer.GetDataLen();
    unsigned long long announced = 0;
    const bool haveLength = AnnouncedLength(request, announced);
    if (haveLength)
    {
        if (announced > maxBytes)
            return EHAR_TOO_LARGE;
        // One growth for the whole body, with a byte to spare for the zero a caller may append.
        if (already + announced + 1 <= static_cast<unsigned long long>(INT_MAX))
            answer.Reserve(static_cast<int>(already + announced + 1));
    }

    unsigned long long received = 0;
    char small[kSmallRead];
    std::vector<char> large;
    for (;;)
    {
        // Past the deadline only an answer already whole (its last query reports the end) counts.
        const bool whole = haveLength && received >= announced;
        if (deadline != kNoHttpAnswerDeadline && !whole && GetTickCount64() >= deadline)
            return EHAR_TIMED_OUT;
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(request, &available))
            return EHAR_BROKEN;
        if (available == 0)
            break;
        if (received + available > maxBytes)
            return EHAR_TOO_LARGE;
        char* block = small;
        if (available > kSmallRead)
        {
            if (large.size() < available)
                large.resize(available);
            block = large.data();
        }
        DWORD got = 0;
        if (!WinHttpReadData(request, block, available, &got))
            return EHAR_BROKEN;
        if (got == 0)
            break;
        if (!answer.WriteBufDoubling(block, static_cast<int>(got)))
            return EHAR_BROKEN;
        received += got;
    }
    if (haveLength && received < announced)
        return EHAR_SHORT;
    return EHAR_COMPLETE;
}
