// WinSock's header must come before the one of Windows, which the library's headers pull in.
#include "TestPeer.h"

#include <gtest/gtest.h>

#include <Dornik/SocketClient.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// An upper bound for waits, not a delay: a wait returns as soon as its condition holds.
const DWORD kLimitMs = 10000;

// Records the callbacks of one client, and checks that none runs on the test's thread, that
// they never overlap, and that none comes after the client was destroyed.
class Recorder : public CSocketNotify
{
public:
    // Must be built on the test's thread, whose id is what Record compares against.
    Recorder() : m_testThread(GetCurrentThreadId())
    {
        client = new CSocketClient(*this);
        client->Construct();
    }

    // Runs while the members still exist, so callbacks that finish during the deletion find the
    // mutex, hooks and counters intact.
    ~Recorder() { Destroy(); }

    // The flag is set after delete returns, so a callback that runs during the deletion is not
    // late, but one that starts afterwards is. Nulling the pointer makes the destructor's second
    // call a no-op.
    void Destroy()
    {
        delete client;
        client = nullptr;
        destroyed = true;
    }

    void OnConnect() override { Record("connect", m_onConnect); }
    void OnReceive() override
    {
        // With consume off the bytes stay in the client's receive stream, for tests that look at
        // what is left there.
        if (consume)
        {
            CDataStream& stream = client->m_RecvStream;
            stream.Lock();
            std::string bytes(reinterpret_cast<const char*>(stream.m_pData), stream.m_lDataLen);
            stream.Skip(stream.m_lDataLen);
            stream.UnLock();
            // Stored before Record adds the event, so a test that has seen the "receive" count, or
            // a hook, finds these bytes in Received().
            std::lock_guard<std::mutex> hold(m_mutex);
            received += bytes;
        }
        Record("receive", m_onReceive);
    }
    void OnClose() override { Record("close", m_onClose); }

    int Count(const std::string& what)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        int n = 0;
        for (const std::string& e : events)
            n += e == what;
        return n;
    }

    std::string Received()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return received;
    }

    // Waits for a state that a callback, or the I/O thread alone, brings about; looks again at
    // every callback and at least every 20 ms.
    bool WaitFor(const std::function<bool()>& done, DWORD limitMs = kLimitMs)
    {
        // A steady clock keeps the limit unaffected by changes of the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;)
        {
            // Called without holding m_mutex, because conditions use Count and Received, which
            // lock it themselves, and it is not recursive.
            if (done())
                return true;
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::unique_lock<std::mutex> hold(m_mutex);
            // A notification that falls between the check and this wait is missed; the 20 ms cap
            // bounds the delay. State that changes without a callback is found the same way.
            m_changed.wait_for(hold, std::chrono::milliseconds(20));
        }
    }

    bool WaitCount(const std::string& what, int n, DWORD limitMs = kLimitMs)
    {
        return WaitFor([&] { return Count(what) >= n; }, limitMs);
    }

    void Send(const std::string& bytes)
    {
        client->m_SendStream.Write(reinterpret_cast<const signed char*>(bytes.data()),
                                   static_cast<long>(bytes.size()), 0);
    }

    CSocketClient* client = nullptr;
    // Set by tests while no receive callback can be reading it, since it has no lock.
    bool consume = true;
    std::atomic<bool> destroyed{false};
    std::atomic<int> late{0};
    std::atomic<int> overlapping{0};
    std::atomic<int> onCallerThread{0};
    // Above zero while a callback runs. Tests wait for 1 to know that the I/O thread is held
    // inside a hook.
    std::atomic<int> active{0};
    // Run on the I/O thread at the end of each callback. They are read without a lock, so tests
    // assign them before the events that use them.
    std::function<void()> m_onConnect, m_onReceive, m_onClose;
    std::vector<std::string> events;
    std::string received;

private:
    // Counts broken rules instead of asserting, then records the event, runs the hook and wakes
    // the waiters. The counters are checked at the end by ExpectSoundCallbacks.
    void Record(const char* what, const std::function<void()>& hook)
    {
        if (destroyed)
            ++late;
        // fetch_add returns the previous value, so anything but 0 means another callback has not
        // finished.
        if (active.fetch_add(1) != 0)
            ++overlapping;
        if (GetCurrentThreadId() == m_testThread)
            ++onCallerThread;
        {
            // The event is added before the hook runs, so a hook's Count includes its own call: in
            // the first receive it is 1. The lock ends with this block, because a hook calling
            // Count would otherwise deadlock.
            std::lock_guard<std::mutex> hold(m_mutex);
            events.push_back(what);
        }
        // Wakes waiters before the hook, which may block for long; the second call below follows
        // the drop of `active`.
        m_changed.notify_all();
        if (hook)
            hook();
        --active;
        m_changed.notify_all();
    }

    DWORD m_testThread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// Checks every test makes about the callbacks themselves.
void ExpectSoundCallbacks(Recorder& r)
{
    // Covers callbacks up to this moment, so tests that look for late ones sleep first.
    EXPECT_EQ(0, r.late.load());
    EXPECT_EQ(0, r.overlapping.load());
    EXPECT_EQ(0, r.onCallerThread.load());
}

// Repeatable pseudo-random bytes: the same seed gives the same text. Each byte is the top eight
// bits of the state, as the low bits of such a generator repeat after short periods.
std::string Pattern(size_t n, unsigned seed)
{
    std::string out(n, '\0');
    for (size_t i = 0; i < n; ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        out[i] = static_cast<char>(seed >> 24);
    }
    return out;
}

// Holds the client's I/O thread inside a callback until released, so that requests made in
// the meantime are all seen at once when it comes back.
class Gate
{
public:
    // Manual-reset and initially closed: once opened it stays open, so later callbacks pass
    // straight through.
    Gate() : m_event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Gate() { CloseHandle(m_event); }
    // Bounded, so a test that fails before Open cannot hold the I/O thread forever.
    void Wait() { WaitForSingleObject(m_event, kLimitMs); }
    void Open() { SetEvent(m_event); }

private:
    HANDLE m_event;
};
}

// Runs first, before any test opens a peer (the peer starts WinSock for itself): a refused
// connect reports WSAECONNREFUSED, not WSANOTINITIALISED, so the client started WinSock alone.
TEST(SocketClient, StartsTheSocketLayerItself)
{
    Recorder r;
    // Relies on nothing listening on port 1, and on the tests running in the order they are
    // written.
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", 1));
    ASSERT_TRUE(r.WaitCount("close", 1));
    EXPECT_EQ(WSAECONNREFUSED, r.client->m_nLastError);
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, ConnectsSendsAndReceivesInPieces)
{
    TestPeer peer;
    Recorder r;
    // The connection object sends its greeting from the connect callback.
    r.m_onConnect = [&] { r.Send("hello"); };
    EXPECT_FALSE(r.client->IsConnected());
    // A true result means only that the request was accepted; the outcome arrives later as a
    // connect or close callback.
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    SOCKET s = peer.Accept();
    ASSERT_NE(INVALID_SOCKET, s);
    ASSERT_TRUE(r.WaitCount("connect", 1));
    EXPECT_EQ(0, r.client->m_bConnecting);
    EXPECT_TRUE(r.client->IsConnected());
    EXPECT_EQ("hello", TestPeer::ReceiveExactly(s, 5));

    const char* pieces[] = { "ab", "c", "defgh", "ijklmnopqrstuvwxyz" };
    std::string all;
    for (const char* piece : pieces)
    {
        all += piece;
        ASSERT_TRUE(TestPeer::SendAll(s, piece));
        // Each piece must arrive before the next is sent, so the pieces reach the client
        // separately and the comparison covers all bytes so far.
        ASSERT_TRUE(r.WaitFor([&] { return r.Received() == all; })) << "have " << r.Received();
    }
    // The pieces add up to 2 + 1 + 5 + 18 = 26 bytes; the 5 sent are the greeting.
    EXPECT_EQ(26, r.client->m_lRecvBytes);
    EXPECT_EQ(5, r.client->m_lSendBytes);
    EXPECT_EQ(0, r.Count("close"));
    TestPeer::Close(s);
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, CarriesLargeVolumesBothWays)
{
    TestPeer peer;
    Recorder r;
    // Goes through a host name, where most other tests give a numeric address.
    ASSERT_TRUE(r.client->ConnectServer(L"localhost", peer.Port()));
    SOCKET s = peer.Accept();
    ASSERT_NE(INVALID_SOCKET, s);
    ASSERT_TRUE(r.WaitCount("connect", 1));

    // The extra 17 bytes, like the 5 below, keep the size from being a multiple of a power-of-two
    // buffer, so the last transfer is a partial one.
    const std::string up = Pattern(3 * 1024 * 1024 + 17, 1);
    r.Send(up);
    EXPECT_TRUE(up == TestPeer::ReceiveExactly(s, up.size(), 30000));

    const std::string down = Pattern(3 * 1024 * 1024 + 5, 2);
    // Sent from its own thread, so the wait below can watch and time out while sending is still
    // going on.
    std::thread sender([&] { TestPeer::SendAll(s, down); });
    EXPECT_TRUE(r.WaitFor([&] { return r.Received().size() >= down.size(); }, 30000));
    sender.join();
    EXPECT_TRUE(down == r.Received());
    TestPeer::Close(s);
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, PeerCloseIsReportedOnceAfterTheLastBytes)
{
    for (bool reset : { false, true })
    {
        SCOPED_TRACE(reset ? "reset" : "graceful close");
        TestPeer peer;
        Recorder r;
        ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
        SOCKET s = peer.Accept();
        ASSERT_NE(INVALID_SOCKET, s);
        ASSERT_TRUE(r.WaitCount("connect", 1));
        if (reset)
        {
            TestPeer::Reset(s);
        }
        else
        {
            TestPeer::SendAll(s, "last words");
            TestPeer::Close(s);
        }
        ASSERT_TRUE(r.WaitCount("close", 1));
        // Data is checked only for the graceful close, since a reset may discard bytes in flight.
        // There the close must be the last event and must leave no error.
        if (!reset)
        {
            EXPECT_EQ("last words", r.Received());
            EXPECT_EQ("close", r.events.back());
            EXPECT_EQ(0, r.client->m_nLastError);
        }
        EXPECT_FALSE(r.client->IsConnected());
        // A second close would follow at once if there were one; give it the chance.
        Sleep(200);
        EXPECT_EQ(1, r.Count("close"));
        ExpectSoundCallbacks(r);
    }
}

struct FailedConnect
{
    const wchar_t* host;
    long port;          // -1: a port nobody listens on
    int proxyType;
    int error;          // expected m_nLastError, 0: any nonzero
};

class SocketClientFailedConnect : public ::testing::TestWithParam<FailedConnect>
{
};

TEST_P(SocketClientFailedConnect, ReportsExactlyOneClose)
{
    const FailedConnect& c = GetParam();
    Recorder r;
    CProxyInfo proxy;
    proxy.m_nProxyType = c.proxyType;
    r.client->SetProxy(proxy);
    // Accepted even for an empty host or an impossible port: bad addresses are reported through
    // the close callback, like a refused connection.
    ASSERT_TRUE(r.client->ConnectServer(c.host, c.port < 0 ? UnusedPort() : c.port));
    ASSERT_TRUE(r.WaitCount("close", 1));
    // Gives a second close, or a stray connect, time to appear.
    Sleep(100);
    EXPECT_EQ(1, r.Count("close"));
    EXPECT_EQ(0, r.Count("connect"));
    EXPECT_EQ(0, r.client->m_bConnecting);
    if (c.error)
    {
        EXPECT_EQ(c.error, r.client->m_nLastError);
    }
    else
    {
        EXPECT_NE(0, r.client->m_nLastError);
    }
    ExpectSoundCallbacks(r);
}

// Port 70000 does not fit in 16 bits and would be cut to 4464, so it has to be rejected, not
// shortened. The proxy rows aim at an unused port yet expect WSAEOPNOTSUPP, which shows that the
// client does not fall back to a direct connect, as that would be refused.
INSTANTIATE_TEST_SUITE_P(Cases, SocketClientFailedConnect, ::testing::Values(
    FailedConnect{L"127.0.0.1", -1, CProxyInfo::EPTDirect, WSAECONNREFUSED},
    FailedConnect{L"", 80, CProxyInfo::EPTDirect, WSAHOST_NOT_FOUND},
    FailedConnect{L"127.0.0.1", 0, CProxyInfo::EPTDirect, WSAEADDRNOTAVAIL},
    FailedConnect{L"127.0.0.1", 70000, CProxyInfo::EPTDirect, WSAEADDRNOTAVAIL},
    FailedConnect{L"127.0.0.1", -1, CProxyInfo::EPTSocks5, WSAEOPNOTSUPP},
    FailedConnect{L"127.0.0.1", -1, CProxyInfo::EPTHttp, WSAEOPNOTSUPP}));

TEST(SocketClient, RefusesAConnectWhileOneIsPendingOrBeforeConstruct)
{
    Recorder plain;
    CSocketClient unconstructed(plain);
    EXPECT_FALSE(unconstructed.ConnectServer(L"127.0.0.1", 1));

    TestPeer peer;
    Recorder r;
    Gate gate;
    // The first connect is refused on purpose: its close callback then holds the I/O thread, and
    // the next request cannot be started.
    r.m_onClose = [&] { gate.Wait(); };
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", UnusedPort()));
    ASSERT_TRUE(r.WaitFor([&] { return r.active.load() == 1; }));
    // The I/O thread is held in the close callback: this connect stays pending.
    EXPECT_EQ(0, r.client->m_bConnecting);
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    EXPECT_EQ(1, r.client->m_bConnecting);
    EXPECT_FALSE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    gate.Open();
    ASSERT_TRUE(r.WaitCount("connect", 1));
    SOCKET s = peer.Accept();
    EXPECT_NE(INVALID_SOCKET, s);
    // Shows that the rejected request left nothing behind: only one link reaches the peer.
    EXPECT_EQ(INVALID_SOCKET, peer.Accept(300));
    TestPeer::Close(s);
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, DisConnectFiresNoCallback)
{
    TestPeer peer;
    Recorder r;
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    SOCKET s = peer.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 1));
    r.client->DisConnect();
    EXPECT_FALSE(r.client->IsConnected());
    // The peer's side proves that the socket was really closed, not just marked as unconnected.
    EXPECT_TRUE(TestPeer::WaitClosed(s));
    closesocket(s);
    Sleep(200);
    EXPECT_EQ(0, r.Count("close"));

    // Cancelling a pending connect: requested while the I/O thread is held in a callback.
    Gate gate;
    r.m_onReceive = [&] { gate.Wait(); };
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    SOCKET second = peer.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 2));
    TestPeer::SendAll(second, "x");
    ASSERT_TRUE(r.WaitFor([&] { return r.active.load() == 1; }));
    // Allowed while the old link is still up, so the DisConnect that follows has both a live link
    // and a pending request to end.
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    r.client->DisConnect();
    // Cleared by DisConnect itself on this thread, as the I/O thread is still held at the gate.
    EXPECT_EQ(0, r.client->m_bConnecting);
    gate.Open();
    EXPECT_TRUE(TestPeer::WaitClosed(second));
    closesocket(second);
    // The cancelled request never reached the peer; the two connects counted below are the earlier
    // links.
    EXPECT_EQ(INVALID_SOCKET, peer.Accept(300));
    EXPECT_EQ(2, r.Count("connect"));
    EXPECT_EQ(0, r.Count("close"));
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, DisConnectInsideACallbackEndsTheLinkSilently)
{
    TestPeer peer;
    Recorder r;
    Gate gate;
    // The first receive holds the I/O thread while the peer sends more and closes, so that the
    // second receive and the peer's close are taken in one round: the receiver drops the link
    // on the second (a malformed packet), and the close that was already read must stay silent.
    r.m_onReceive = [&] {
        // Count already includes the running callback, so 1 means the first receive.
        if (r.Count("receive") == 1)
            gate.Wait();
        else
            r.client->DisConnect();
    };
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    SOCKET s = peer.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 1));
    TestPeer::SendAll(s, "a");
    ASSERT_TRUE(r.WaitFor([&] { return r.active.load() == 1; }));
    TestPeer::SendAll(s, "bad packet");
    TestPeer::Close(s);
    gate.Open();
    ASSERT_TRUE(r.WaitCount("receive", 2));
    Sleep(200);
    // Both texts are here because the recorder stores the bytes before the hook drops the link:
    // "a" and "bad packet".
    EXPECT_EQ("abad packet", r.Received());
    EXPECT_EQ(0, r.Count("close"));
    EXPECT_FALSE(r.client->IsConnected());
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, ReconnectsFromInsideTheCloseCallback)
{
    TestPeer first, second;
    Recorder r;
    r.m_onClose = [&] {
        // Reconnects after the first close only; the close of the second link at the end would
        // otherwise start another connect.
        if (r.Count("close") == 1)
        {
            EXPECT_TRUE(r.client->ConnectServer(L"127.0.0.1", second.Port()));
        }
    };
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", first.Port()));
    SOCKET s1 = first.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 1));
    TestPeer::Close(s1);
    // A separate peer makes it certain that this is the new link and not a leftover of the first.
    SOCKET s2 = second.Accept();
    ASSERT_NE(INVALID_SOCKET, s2);
    ASSERT_TRUE(r.WaitCount("connect", 2));
    TestPeer::SendAll(s2, "again");
    EXPECT_TRUE(r.WaitFor([&] { return r.Received() == "again"; }));
    TestPeer::Close(s2);
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, BytesForNoLinkAreDropped)
{
    TestPeer peer;
    Recorder r;
    r.consume = false;
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    SOCKET s = peer.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 1));
    TestPeer::SendAll(s, "unread");
    ASSERT_TRUE(r.WaitCount("receive", 1));
    TestPeer::Close(s);
    ASSERT_TRUE(r.WaitCount("close", 1));
    // The receiver keeps what it did not consume until the next connect begins.
    EXPECT_EQ(6, r.client->m_RecvStream.m_lDataLen);

    // Appended after the link ended: discarded, never sent to a later link.
    r.Send("stale");
    // There is no link, so the stream can empty only by the client discarding the bytes; no
    // callback announces it, and WaitFor's polling notices.
    EXPECT_TRUE(r.WaitFor([&] { return r.client->m_SendStream.m_lDataLen == 0; }));

    // Appended right after ConnectServer, while the connect is pending or just done: sent.
    r.consume = true;
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    r.Send("early");
    SOCKET s2 = peer.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 2));
    EXPECT_EQ(0, r.client->m_RecvStream.m_lDataLen);
    // These being the first five bytes on the new link also shows that "stale" was not sent ahead
    // of them.
    EXPECT_EQ("early", TestPeer::ReceiveExactly(s2, 5));
    TestPeer::Close(s2);
    ASSERT_TRUE(r.WaitCount("close", 2));
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, DestructionDuringTrafficEndsEveryCallback)
{
    TestPeer peer;
    Recorder r;
    // Slows each receive, so the destruction below is likely to meet a running callback and more
    // data waiting.
    r.m_onReceive = [] { Sleep(1); };
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    SOCKET s = peer.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 1));
    std::atomic<bool> stop{false};
    std::thread flood([&] {
        const std::string chunk = Pattern(4096, 3);
        while (!stop && TestPeer::SendAll(s, chunk))
        {
        }
    });
    ASSERT_TRUE(r.WaitCount("receive", 20));
    r.client->m_SendStream.Write(reinterpret_cast<const signed char*>("ping"), 4, 0);
    r.Destroy();
    // Checked at once, without a wait: deleting the client from another thread must not return
    // while a callback is running.
    EXPECT_EQ(0, r.active.load());
    Sleep(200);
    // The order matters: the flag ends the loop, shutdown releases a send that is blocked, and the
    // socket is closed only after join, when the thread no longer uses it.
    stop = true;
    shutdown(s, SD_BOTH);
    flood.join();
    closesocket(s);
    ExpectSoundCallbacks(r);
}

TEST(SocketClient, DestructionFromInsideACallback)
{
    TestPeer peer;
    Recorder r;
    // Deletes the client on its own I/O thread, in the middle of a callback. The recorder and this
    // hook live on, so Record can finish after the hook returns.
    r.m_onReceive = [&] { r.Destroy(); };
    ASSERT_TRUE(r.client->ConnectServer(L"127.0.0.1", peer.Port()));
    SOCKET s = peer.Accept();
    ASSERT_TRUE(r.WaitCount("connect", 1));
    TestPeer::SendAll(s, "first");
    ASSERT_TRUE(r.WaitCount("receive", 1));
    TestPeer::SendAll(s, "more");
    // The I/O thread ends when the callback returns, closing the link on its way out.
    EXPECT_TRUE(TestPeer::WaitClosed(s));
    closesocket(s);
    Sleep(200);
    EXPECT_EQ(1, r.Count("receive"));
    EXPECT_EQ(0, r.Count("close"));
    // The one receive began before `destroyed` was set, so it does not count as late; anything
    // after it would.
    EXPECT_EQ(0, r.late.load());
    EXPECT_EQ(0, r.overlapping.load());
}

TEST(SocketClient, ProxyRecordCopiesItsFields)
{
    CProxyInfo proxy;
    EXPECT_TRUE(proxy.IsDirect());
    proxy.m_nProxyType = CProxyInfo::EPTSocks5;
    proxy.m_strHost = L"proxy.local";
    proxy.m_lPort = 1080;
    proxy.m_strUser = L"u";
    proxy.m_strPassword = L"p";
    CProxyInfo copy;
    // Assigns over an existing record, so each field has to replace a default, including the type
    // that makes IsDirect false.
    copy = proxy;
    EXPECT_FALSE(copy.IsDirect());
    EXPECT_EQ("proxy.local", Utf8(copy.m_strHost));
    EXPECT_EQ(1080, copy.m_lPort);
    EXPECT_EQ("u", Utf8(copy.m_strUser));
    EXPECT_EQ("p", Utf8(copy.m_strPassword));
}
