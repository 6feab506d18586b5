/*
 * Checks CDataStream as a growing byte queue: writes append at the back, reads and skips take from
 * the front, and m_pData with m_lDataLen describes what is still unread. Ordering cases are
 * scripts of small steps, run by one parameterised test that compares the unread bytes after each
 * step. The remaining tests cover refused arguments, Construct, Copy, a long pseudo-random run and
 * the lock that the stream's operations share.
 */
#include <gtest/gtest.h>

#include <Dornik/DataStream.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// The pointer lives no longer than the string: with a temporary, as in Write(Bytes("abc"), 3, 0),
// that is until the end of the full expression.
const signed char* Bytes(const std::string& text)
{
    return reinterpret_cast<const signed char*>(text.data());
}

std::string Unread(const CDataStream& stream)
{
    // An empty stream may have a null m_pData, so no string is built from it.
    if (stream.m_lDataLen <= 0)
        return std::string();
    return std::string(reinterpret_cast<const char*>(stream.m_pData), stream.m_lDataLen);
}

// Drains the stream: the buffer is sized from m_lDataLen, then cut to the count that Read returns.
std::string ReadAll(CDataStream& stream)
{
    std::string out(stream.m_lDataLen, '\0');
    const long n = stream.Read(static_cast<long>(out.size()), reinterpret_cast<signed char*>(&out[0]));
    out.resize(n);
    return out;
}
}

// Operations on a stream, as a script: "w:text" writes, "r:n" reads n bytes expecting a text,
// "s:n" skips n expecting success or failure, "c" clears.
struct StreamStep
{
    char op;
    // Count for 'r' and 's'. Write rows leave it 0, because their length comes from text.
    long n;
    std::string text;     // written, or expected from a read
    // Compared in 's' steps alone; the other rows carry true as a filler.
    bool ok;              // skip result
    std::string unread;   // what remains after the step
};

struct StreamScript
{
    const char* name;
    long capacity;
    std::vector<StreamStep> steps;
};

class DataStreamScript : public ::testing::TestWithParam<StreamScript>
{
};

TEST_P(DataStreamScript, KeepsTheUnreadBytesInOrder)
{
    const StreamScript& script = GetParam();
    CDataStream stream;
    ASSERT_TRUE(stream.Construct(script.capacity));
    int index = 0;
    for (const StreamStep& step : script.steps)
    {
        SCOPED_TRACE(::testing::Message() << "step " << index++ << " '" << step.op << "'");
        switch (step.op)
        {
        case 'w':
            EXPECT_EQ(static_cast<long>(step.text.size()),
                      stream.Write(Bytes(step.text), static_cast<long>(step.text.size()), 0));
            break;
        case 'r':
        {
            // Only the first `got` characters are compared, so a short read passes if it reports
            // its length: asking for 10 with "xyz" stored must give got = 3.
            std::string out(step.n, '#');
            const long got = stream.Read(step.n, reinterpret_cast<signed char*>(&out[0]), 0);
            EXPECT_EQ(step.text, out.substr(0, got));
            break;
        }
        case 's':
            // A skip is all or nothing: with ten bytes stored, 11 and -1 must fail and leave all
            // ten, while 0 succeeds.
            EXPECT_EQ(step.ok, stream.Skip(step.n) != 0);
            break;
        case 'c':
            stream.Clear();
            break;
        }
        EXPECT_EQ(step.unread, Unread(stream));
        // Must hold after growth too: a stream constructed for 4 bytes ends up holding 3 + 13 =
        // 16.
        EXPECT_GE(stream.m_lSize, stream.m_lDataLen);
    }
}

// In reuses_the_front_after_reads, one byte of seven is left when seven more arrive, so 1 + 7 just
// fills the capacity of 8. The scripts check contents, not whether the stream moved its bytes or
// grew. Script names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, DataStreamScript, ::testing::Values(
    StreamScript{"write_read_in_pieces", 16, {
        {'w', 0, "abcdef", true, "abcdef"},
        {'r', 2, "ab", true, "cdef"},
        {'w', 0, "gh", true, "cdefgh"},
        {'r', 6, "cdefgh", true, ""}}},
    StreamScript{"short_read_takes_what_is_there", 16, {
        {'w', 0, "xyz", true, "xyz"},
        {'r', 10, "xyz", true, ""},
        {'r', 4, "", true, ""}}},
    StreamScript{"skip_limits", 16, {
        {'w', 0, "0123456789", true, "0123456789"},
        {'s', 11, "", false, "0123456789"},
        {'s', -1, "", false, "0123456789"},
        {'s', 0, "", true, "0123456789"},
        {'s', 4, "", true, "456789"},
        {'s', 6, "", true, ""},
        {'s', 1, "", false, ""}}},
    StreamScript{"grows_past_its_capacity", 4, {
        {'w', 0, "abc", true, "abc"},
        {'w', 0, "defghijklmnop", true, "abcdefghijklmnop"},
        {'r', 3, "abc", true, "defghijklmnop"}}},
    StreamScript{"reuses_the_front_after_reads", 8, {
        {'w', 0, "abcdefg", true, "abcdefg"},
        {'r', 6, "abcdef", true, "g"},
        {'w', 0, "hijklmn", true, "ghijklmn"},
        {'r', 8, "ghijklmn", true, ""}}},
    StreamScript{"clear_then_write", 8, {
        {'w', 0, "abc", true, "abc"},
        {'c', 0, "", true, ""},
        {'w', 0, "de", true, "de"}}}),
    [](const ::testing::TestParamInfo<StreamScript>& info) { return std::string(info.param.name); });

// Refusal shows as a return of 0 with the length unchanged. Reading an empty stream also gives 0,
// even into a null buffer.
TEST(DataStream, RefusesWritesWithoutBytes)
{
    CDataStream stream;
    const signed char byte = 1;
    EXPECT_EQ(0, stream.Write(&byte, 0, 0));
    EXPECT_EQ(0, stream.Write(&byte, -5, 0));
    EXPECT_EQ(0, stream.Write(nullptr, 3, 0));
    EXPECT_EQ(0, stream.m_lDataLen);
    signed char out[4];
    EXPECT_EQ(0, stream.Read(4, out, 0));
    EXPECT_EQ(0, stream.Read(4, nullptr, 0));
}

TEST(DataStream, WorksWithoutConstructAndConstructEmptiesIt)
{
    CDataStream stream;
    EXPECT_EQ(nullptr, stream.m_pData);
    EXPECT_EQ(3, stream.Write(Bytes("abc"), 3, 0));
    EXPECT_EQ("abc", Unread(stream));
    // Construct on a stream in use discards its unread bytes: "abc" is gone afterwards.
    EXPECT_TRUE(stream.Construct(100));
    EXPECT_EQ(0, stream.m_lDataLen);
    EXPECT_GE(stream.m_lSize, 100);
    EXPECT_FALSE(stream.Construct(-1));
    EXPECT_TRUE(stream.Construct());
    EXPECT_GT(stream.m_lSize, 0);
}

TEST(DataStream, CopyAppendsAndKeepsTheSource)
{
    CDataStream source, target;
    source.Write(Bytes("12345"), 5, 0);
    // Moves the source's read position off the start, so Copy has to begin at the unread bytes:
    // "2345", not "12345".
    source.Skip(1);
    target.Write(Bytes("ab"), 2, 0);
    EXPECT_TRUE(target.Copy(source));
    EXPECT_EQ("ab2345", Unread(target));
    EXPECT_EQ("2345", Unread(source));

    CDataStream empty;
    EXPECT_TRUE(target.Copy(empty));
    EXPECT_EQ("ab2345", Unread(target));

    // Source and target are one object here, so the four bytes to append must be settled before
    // the stream's length changes.
    EXPECT_TRUE(source.Copy(source));
    EXPECT_EQ("23452345", Unread(source));
}

TEST(DataStream, LargeVolumesSurviveInterleavedWritesAndReads)
{
    CDataStream stream;
    std::string expected, got;
    unsigned seed = 7;
    for (int round = 0; round < 2000; ++round)
    {
        // A fixed seed and wrapping unsigned arithmetic repeat the same sizes on each run. Writes
        // are 1 to 700 bytes and reads ask for 0 to 899, so reads often find less than they want.
        seed = seed * 1103515245u + 12345u;
        const std::string piece((seed >> 8) % 700 + 1, static_cast<char>('a' + round % 26));
        ASSERT_EQ(static_cast<long>(piece.size()), stream.Write(Bytes(piece), static_cast<long>(piece.size()), 0));
        expected += piece;
        std::string out((seed >> 4) % 900, '\0');
        out.resize(stream.Read(static_cast<long>(out.size()), reinterpret_cast<signed char*>(&out[0]), 0));
        got += out;
    }
    got += ReadAll(stream);
    EXPECT_EQ(expected.size(), got.size());
    // Compared as a bool, so a failure does not print two strings of hundreds of kilobytes.
    EXPECT_TRUE(expected == got);
}

TEST(DataStream, LockIsReentrantAndExcludesOtherThreads)
{
    CDataStream stream;
    stream.Lock();
    // The owner of the lock can still use the stream (its operations take the same lock).
    EXPECT_EQ(2, stream.Write(Bytes("ab"), 2, 0));
    // A plain bool is enough, because it is read after join, which orders the writer's store
    // before it.
    bool written = false;
    std::thread writer([&] { stream.Write(Bytes("cd"), 2, 0); written = true; });
    // While the lock is held the other thread cannot have appended: the unread bytes stay as
    // this thread left them for as long as it holds the lock.
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ("ab", Unread(stream));
        Sleep(1);
    }
    // Must come before join: the writer is waiting for this lock and could not finish otherwise.
    stream.UnLock();
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ("abcd", Unread(stream));
}
