// ReadHttpAnswer against the HTTP peer: announced and chunked bodies, the bound of an answer's
// size, and bodies cut short.
#include <gtest/gtest.h>
#include <share/HttpAnswer.h>
#include <share/HttpReq.h>

#include <stdlib.h>
#include <string>

namespace
{
// The three handles of one GET to the peer, its answer received.
struct PeerGet
{
    // Each handle is opened from the one before it, so a failed step leaves the later ones null.
    // Tests need to check the request alone.
    HINTERNET session = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;

    explicit PeerGet(const wchar_t* path)
    {
        const char* port = getenv("PALVEX_PEER_PORT");
        if (!port)
            return;
        session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
        connection = session ? WinHttpConnect(session, L"127.0.0.1", static_cast<INTERNET_PORT>(atoi(port)), 0) : nullptr;
        request = connection ? WinHttpOpenRequest(connection, L"GET", path, nullptr, WINHTTP_NO_REFERER,
                                                  WINHTTP_DEFAULT_ACCEPT_TYPES, 0)
                             : nullptr;
        // Clearing the request on failure makes a non-null request mean that the answer's headers
        // have arrived. The body is still unread at that point and is left to ReadHttpAnswer.
        if (request && !(WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, nullptr, 0, 0, 0) &&
                         WinHttpReceiveResponse(request, nullptr)))
        {
            WinHttpCloseHandle(request);
            request = nullptr;
        }
    }
    // Closes in the reverse order of opening, children before their parents, and skips what was
    // not opened.
    ~PeerGet()
    {
        for (HINTERNET h : {request, connection, session})
        {
            if (h)
                WinHttpCloseHandle(h);
        }
    }
};

// Byte i of the peer's body is i % 251. As 251 does not divide the usual power-of-two piece sizes,
// a lost or repeated piece shifts the pattern: byte 256 is 5, not 0. The length is compared first,
// so the loop stays within the data.
bool PatternHolds(const CBuf& answer, unsigned int size)
{
    if (answer.GetDataLen() != size)
        return false;
    for (unsigned int i = 0; i < size; ++i)
    {
        if (answer.GetBuffer()[i] != static_cast<char>(i % 251))
            return false;
    }
    return true;
}
}

TEST(ReadHttpAnswer, ReadsAnnouncedAndChunkedBodiesWithinTheBound)
{
    struct Case
    {
        const char* name;
        const wchar_t* path;
        unsigned int maxBytes;
        E_HttpAnswerRead expected;
        unsigned int size; // bytes in the buffer afterwards (at most, for a refused answer)
    } cases[] = {
        {"announced", L"/big", kHttpAnswerLimit, EHAR_COMPLETE, 100000},
        {"announced at the bound", L"/big", 100000, EHAR_COMPLETE, 100000},
        // Refused from the announced length alone: nothing is read or reserved.
        {"announced past the bound", L"/big", 99999, EHAR_TOO_LARGE, 0},
        {"chunked", L"/chunked", kHttpAnswerLimit, EHAR_COMPLETE, 3000000},
        {"chunked past the bound", L"/chunked", 1000000, EHAR_TOO_LARGE, 1000000},
        {"cut short by a close", L"/short", kHttpAnswerLimit, EHAR_SHORT, 10},
    };
    for (const Case& c : cases)
    {
        // Every case makes its own request, because a body can be read from a request just once.
        PeerGet get(c.path);
        ASSERT_NE(nullptr, get.request) << c.name;
        CBuf answer;
        EXPECT_EQ(c.expected, ReadHttpAnswer(get.request, answer, c.maxBytes)) << c.name;
        // Complete answers are compared byte by byte. A refused one has an upper limit alone, as
        // the amount read before the refusal depends on the piece sizes. A short one must keep
        // exactly the bytes that came.
        if (c.expected == EHAR_COMPLETE)
            EXPECT_TRUE(PatternHolds(answer, c.size)) << c.name;
        else if (c.expected == EHAR_TOO_LARGE)
            EXPECT_LE(answer.GetDataLen(), c.size) << c.name;
        else
            EXPECT_EQ(c.size, answer.GetDataLen()) << c.name;
    }
}

TEST(ReadHttpAnswer, AppendsBehindWhatTheBufferHolds)
{
    PeerGet get(L"/big");
    ASSERT_NE(nullptr, get.request);
    CBuf answer;
    ASSERT_TRUE(answer.WriteBuf("head", 4));
    ASSERT_EQ(EHAR_COMPLETE, ReadHttpAnswer(get.request, answer));
    // The 4 bytes already held plus the 100000 of the body.
    ASSERT_EQ(100004u, answer.GetDataLen());
    EXPECT_EQ("head", std::string(answer.GetBuffer(), 4));
    // Body byte 99999 sits 4 places further on, at 100003, and has the value 99999 % 251 = 101.
    EXPECT_EQ(static_cast<char>(99999 % 251), answer.GetBuffer()[100003]);
}

// CHttpReq reads through the same loop: a large chunked answer whole, a cut one as a failure.
TEST(CHttpReq, ChunkedAndCutAnswers)
{
    const char* port = getenv("PALVEX_PEER_PORT");
    ASSERT_NE(nullptr, port);
    // The port is made of ASCII digits, so copying it character by character into the wide string
    // is enough.
    const std::wstring base = L"http://127.0.0.1:" + std::wstring(port, port + strlen(port));
    CHttpReq chunked;
    ASSERT_TRUE(chunked.Connect((base + L"/chunked").c_str(), false));
    CBuf whole;
    EXPECT_TRUE(chunked.SendRequest(nullptr, nullptr, 0, whole));
    EXPECT_TRUE(PatternHolds(whole, 3000000));

    CHttpReq cut;
    ASSERT_TRUE(cut.Connect((base + L"/short").c_str(), false));
    CBuf part;
    // The ten bytes received stay in the buffer although the call fails, so a caller must go by
    // the result and not by the length.
    EXPECT_FALSE(cut.SendRequest(nullptr, nullptr, 0, part));
    EXPECT_EQ(10u, part.GetDataLen());
}
