// The push batch between the quote thread and the frame: one wake-up per batch, one entry per
// contract in the order contracts first came, presence masks of coalesced records kept.
#include "quote/PushBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Gives each number its own made-up address, 16 bytes apart: contract 1 is 0x2010, contract 2 is
// 0x2020.
CMerch* Contract(int i)
{
    // Only compared, never read.
    return reinterpret_cast<CMerch*>(static_cast<INT_PTR>(0x2000 + 16 * i));
}

// The stamp goes into the first byte of the rest, which shows whose block an entry ended up with.
T_PushDetail Detail(unsigned int mask0, unsigned int mask3, unsigned char stamp)
{
    T_PushDetail detail = {};
    detail.masks[0] = mask0;
    detail.masks[3] = mask3;
    detail.rest[0] = stamp;
    return detail;
}

struct T_Record
{
    int contract;
    unsigned int mask0;
    unsigned int mask3;
};

struct T_Expected
{
    int contract;
    unsigned int mask0;
    unsigned int mask3;
    int records;
    unsigned char stamp;   // the last record's
};
} // namespace

TEST(PushBatchTest, OneEntryPerContractWithItsFieldsCoalesced)
{
    struct T_Case
    {
        const char* name;
        std::vector<T_Record> records;
        std::vector<T_Expected> expected;
    };
    // In the last case contract 1 comes as records 1, 4, 6 and 9 with masks 2, 4, 8 and 2, which
    // makes 14, 4 records and stamp 9. Contract 2 comes as records 2, 5 and 8: its second mask
    // gathers 0, 1 and 2 into 3. Contract 3 comes as records 3 and 7.
    const T_Case cases[] = {
        {"one record", {{1, 2, 0}}, {{1, 2, 0, 1, 1}}},
        {"three contracts once each, in arrival order",
         {{3, 2, 0}, {1, 4, 0}, {2, 8, 0}},
         {{3, 2, 0, 1, 1}, {1, 4, 0, 1, 2}, {2, 8, 0, 1, 3}}},
        {"nine records of three contracts: the latest each, masks merged, first places kept",
         {{1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {1, 4, 0}, {2, 0, 1}, {1, 8, 0}, {3, 2, 0}, {2, 2, 2}, {1, 2, 0}},
         {{1, 14, 0, 4, 9}, {2, 2, 3, 3, 8}, {3, 2, 0, 2, 7}}},
    };
    for (const T_Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPushBatch batch;
        int wakeUps = 0;
        unsigned char stamp = 0;
        // Stamps count from 1 across all contracts, so an entry's stamp is the position of its
        // last record in the case.
        for (const T_Record& r : c.records)
            wakeUps += batch.Add(Contract(r.contract), Detail(r.mask0, r.mask3, ++stamp)) ? 1 : 0;
        EXPECT_EQ(1, wakeUps) << "one wake-up however many records wait";
        const std::vector<CPushBatch::T_Entry> taken = batch.Take();
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // entries by the number taken.
        ASSERT_EQ(c.expected.size(), taken.size());
        for (size_t i = 0; i < taken.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(Contract(c.expected[i].contract), taken[i].merch);
            EXPECT_EQ(c.expected[i].mask0, taken[i].detail.masks[0]);
            EXPECT_EQ(c.expected[i].mask3, taken[i].detail.masks[3]);
            EXPECT_EQ(c.expected[i].records, taken[i].records);
            EXPECT_EQ(c.expected[i].stamp, taken[i].detail.rest[0]) << "the rest of the block is the latest record's";
        }
        EXPECT_TRUE(batch.IsEmpty());
        EXPECT_TRUE(batch.Add(Contract(1), Detail(2, 0, 0))) << "taken empty: the next record wakes again";
    }
}

TEST(PushBatchTest, ClearDropsWhatWaits)
{
    CPushBatch batch;
    EXPECT_TRUE(batch.Add(Contract(1), Detail(2, 0, 0)));
    EXPECT_FALSE(batch.Add(Contract(2), Detail(2, 0, 0)));
    // The first Add left a wake-up outstanding. Clear has to forget that along with the entries,
    // or the last Add would answer false and nobody would come for its record.
    batch.Clear();
    EXPECT_TRUE(batch.IsEmpty());
    EXPECT_TRUE(batch.Take().empty());
    EXPECT_TRUE(batch.Add(Contract(2), Detail(2, 0, 0))) << "a cleared batch wakes again";
    ASSERT_EQ(1u, batch.Take().size());
}
