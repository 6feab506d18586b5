// CBuf: growth to exactly the needed size in whole grow blocks, growth by doubling and
// reserving for large totals, copying and comparing.
#include <share/Buf.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// CBuf does not tell its capacity; it shows in when the block moves. Appends single bytes
// until the block pointer changes and answers how many bytes fitted before that (destroys the
// contents, so call it last).
int ProbeCapacity(CBuf& buf)
{
    const char byte = 'x';
    char* block = buf.GetBuffer();
    for (int guard = 0; guard < 1 << 20; ++guard)
    {
        const unsigned int before = buf.GetDataLen();
        if (!buf.WriteBuf(&byte, 1))
            return -1;
        if (buf.GetBuffer() != block)
            return block == nullptr ? 0 : static_cast<int>(before);
    }
    return -1;
}

std::string Contents(const CBuf& buf)
{
    return buf.GetDataLen() == 0 ? std::string() : std::string(buf.GetBuffer(), buf.GetDataLen());
}

struct GrowthCase
{
    const char* name;
    int growBlock;
    std::vector<int> writes; // sizes appended in order
    int capacity;            // expected after the writes
};

class BufGrowth : public testing::TestWithParam<GrowthCase>
{
};

TEST_P(BufGrowth, GrowsToTheNeededSizeInWholeBlocks)
{
    const GrowthCase& c = GetParam();
    CBuf buf(c.growBlock);
    std::string expected;
    for (int size : c.writes)
    {
        std::string piece(static_cast<size_t>(size), static_cast<char>('a' + expected.size() % 26));
        ASSERT_TRUE(buf.WriteBuf(piece.data(), size));
        expected += piece;
    }
    EXPECT_EQ(expected, Contents(buf));
    EXPECT_EQ(c.capacity, ProbeCapacity(buf));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BufGrowth,
    testing::Values(GrowthCase{"Default10", 1024, {10}, 1024},
                    GrowthCase{"DefaultPastOneBlock", 1024, {1000, 100}, 2048},
                    GrowthCase{"ZeroMeansOneByteSteps", 0, {10, 3}, 13},
                    GrowthCase{"NegativeMeansOneByteSteps", -7, {5}, 5},
                    GrowthCase{"HugeClampedTo4096", 100000, {10}, 4096},
                    GrowthCase{"HugeClampedPastOneBlock", 100000, {4097}, 8192},
                    GrowthCase{"NoDoubling", 16, {10, 10, 13}, 48},
                    GrowthCase{"ExactFit", 16, {16}, 16}),
    [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST(Buf, AllotBufferGrowsOnlyWhenShortAndThenEmpties)
{
    CBuf empty;
    EXPECT_TRUE(empty.AllotBuffer(10));
    EXPECT_EQ(0u, empty.GetDataLen());
    EXPECT_NE(nullptr, empty.GetBuffer());
    EXPECT_EQ(1024, ProbeCapacity(empty));

    CBuf small;
    ASSERT_TRUE(small.WriteBuf("0123456789", 10));
    EXPECT_TRUE(small.AllotBuffer(2000));
    EXPECT_EQ(0u, small.GetDataLen());
    EXPECT_EQ(2048, ProbeCapacity(small));

    CBuf big;
    ASSERT_TRUE(big.AllotBuffer(2000));
    ASSERT_TRUE(big.WriteBuf("0123456789", 10));
    char* block = big.GetBuffer();
    EXPECT_TRUE(big.AllotBuffer(500));
    EXPECT_EQ("0123456789", Contents(big));
    EXPECT_EQ(block, big.GetBuffer());
}

TEST(Buf, RefusedWritesChangeNothing)
{
    CBuf buf;
    ASSERT_TRUE(buf.WriteBuf("abc", 3));
    char* block = buf.GetBuffer();
    EXPECT_FALSE(buf.WriteBuf("x", 0));
    EXPECT_FALSE(buf.WriteBuf("x", -1));
    EXPECT_FALSE(buf.WriteBuf(nullptr, 5));
    // A length that would overflow the data length must fail before anything is read.
    EXPECT_FALSE(buf.WriteBuf("x", INT_MAX));
    EXPECT_EQ("abc", Contents(buf));
    EXPECT_EQ(block, buf.GetBuffer());
}

TEST(Buf, ClearDataKeepsOrFreesTheBlock)
{
    CBuf buf;
    ASSERT_TRUE(buf.WriteBuf("abc", 3));
    char* block = buf.GetBuffer();
    buf.ClearData(false);
    EXPECT_EQ(0u, buf.GetDataLen());
    EXPECT_EQ(block, buf.GetBuffer());
    buf.ClearData(true);
    EXPECT_EQ(nullptr, buf.GetBuffer());
    ASSERT_TRUE(buf.WriteBuf("de", 2));
    EXPECT_EQ("de", Contents(buf));
}

TEST(Buf, CopyTakesTheGrowBlockAssignmentKeepsItsOwn)
{
    CBuf source(16);
    ASSERT_TRUE(source.WriteBuf("0123456789", 10));

    CBuf copy(source);
    EXPECT_EQ("0123456789", Contents(copy));
    EXPECT_TRUE(copy == source);
    EXPECT_NE(source.GetBuffer(), copy.GetBuffer());
    EXPECT_EQ(16, ProbeCapacity(copy));

    CBuf assigned(1024);
    ASSERT_TRUE(assigned.WriteBuf("old contents", 12));
    assigned = source;
    EXPECT_EQ("0123456789", Contents(assigned));
    EXPECT_EQ(1024, ProbeCapacity(assigned));

    CBuf self;
    ASSERT_TRUE(self.WriteBuf("keep", 4));
    CBuf& alias = self;
    self = alias;
    EXPECT_EQ("keep", Contents(self));

    CBuf fromEmpty;
    CBuf target;
    ASSERT_TRUE(target.WriteBuf("x", 1));
    target = fromEmpty;
    EXPECT_EQ(0u, target.GetDataLen());
}

TEST(Buf, EqualityComparesLengthAndBytes)
{
    CBuf a, b, c, d;
    EXPECT_TRUE(a == b); // two empty buffers
    ASSERT_TRUE(a.WriteBuf("abc", 3));
    ASSERT_TRUE(b.WriteBuf("abc", 3));
    ASSERT_TRUE(c.WriteBuf("abd", 3));
    ASSERT_TRUE(d.WriteBuf("abcd", 4));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a == d);
    b.ClearData(false);
    CBuf never;
    EXPECT_TRUE(b == never); // an emptied buffer with a block equals one without
}

// The trading client's use: chunks appended, then a zero, then read as a C string.
TEST(Buf, CollectsChunksIntoOneTerminatedAnswer)
{
    CBuf buf(1024);
    std::string expected;
    for (int i = 0; i < 300; ++i)
    {
        std::string chunk = "chunk" + std::to_string(i) + ";";
        ASSERT_TRUE(buf.WriteBuf(chunk.data(), static_cast<int>(chunk.size())));
        expected += chunk;
    }
    ASSERT_TRUE(buf.WriteBuf("", 1));
    EXPECT_EQ(expected, std::string(buf.GetBuffer()));
    EXPECT_EQ(expected.size() + 1, buf.GetDataLen());
}

// Appends total bytes in pieces of chunk bytes through append and answers how many times the
// block moved (each move copies the whole buffer); checks the bytes on the way.
template <class Append>
int CountGrowths(CBuf& buf, int total, int chunk, Append append)
{
    std::string piece(static_cast<size_t>(chunk), '\0');
    int growths = 0;
    char* block = buf.GetBuffer();
    for (int written = 0; written < total; written += chunk)
    {
        for (int i = 0; i < chunk; ++i)
            piece[static_cast<size_t>(i)] = static_cast<char>((written + i) % 251);
        if (!append(buf, piece.data(), chunk))
            return -1;
        if (buf.GetBuffer() != block)
        {
            ++growths;
            block = buf.GetBuffer();
        }
    }
    for (int i = 0; i < total; i += 4093)
    {
        if (buf.GetBuffer()[i] != static_cast<char>(i % 251))
            return -2;
    }
    return growths;
}

// A 4 MB answer read in the 2 KB pieces of an HTTP read: appending by doubling moves the block a
// handful of times (each move copies at most the data so far, so all copying adds up to less
// than twice the answer); WriteBuf grows to the exact size and moves it at every block.
TEST(Buf, DoublingKeepsLargeAppendsLinear)
{
    const int total = 4 << 20;
    CBuf doubling(1024);
    const int doublingGrowths = CountGrowths(doubling, total, 2048, [](CBuf& b, const char* p, int n) {
        return b.WriteBufDoubling(p, n);
    });
    EXPECT_GE(doublingGrowths, 1);
    EXPECT_LE(doublingGrowths, 13); // 2 KB doubled 11 times is 4 MB
    EXPECT_EQ(static_cast<unsigned int>(total), doubling.GetDataLen());

    CBuf exact(1024);
    EXPECT_EQ(total / 2048, CountGrowths(exact, total, 2048, [](CBuf& b, const char* p, int n) {
        return b.WriteBuf(p, n);
    }));
}

TEST(Buf, DoublingRefusesLikeWriteBufAndFillsBeforeGrowing)
{
    CBuf buf(16);
    EXPECT_FALSE(buf.WriteBufDoubling("x", 0));
    EXPECT_FALSE(buf.WriteBufDoubling(nullptr, 3));
    ASSERT_TRUE(buf.WriteBufDoubling("0123456789", 10));
    EXPECT_FALSE(buf.WriteBufDoubling("x", INT_MAX));
    char* block = buf.GetBuffer();
    ASSERT_TRUE(buf.WriteBufDoubling("abcdef", 6)); // fits the first block of 16
    EXPECT_EQ(block, buf.GetBuffer());
    ASSERT_TRUE(buf.WriteBufDoubling("!", 1));
    EXPECT_EQ("0123456789abcdef!", Contents(buf));
    EXPECT_EQ(32, ProbeCapacity(buf)); // twice 16, not the 17 bytes needed in whole blocks
}

TEST(Buf, ReserveKeepsTheDataAndSparesLaterGrowth)
{
    CBuf buf(1024);
    ASSERT_TRUE(buf.WriteBuf("abc", 3));
    ASSERT_TRUE(buf.Reserve(100000));
    EXPECT_EQ("abc", Contents(buf)); // unlike AllotBuffer, which empties what it grows
    char* block = buf.GetBuffer();
    std::string rest(100000 - 3, 'z');
    ASSERT_TRUE(buf.WriteBuf(rest.data(), static_cast<int>(rest.size())));
    EXPECT_EQ(block, buf.GetBuffer());
    EXPECT_TRUE(buf.Reserve(10)); // already enough: nothing changes
    EXPECT_EQ(block, buf.GetBuffer());
    EXPECT_EQ(100000u, buf.GetDataLen());
    EXPECT_FALSE(buf.Reserve(INT_MAX)); // whole blocks past the int range
    EXPECT_EQ(block, buf.GetBuffer());
}

} // namespace
