// The market model: ordering and look-ups of the tree, and the merge rules of price records.
#include <gtest/gtest.h>
#include <Zephan/MerchManager.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/RealtimePrice.h>
#include <Zephan/MarketRecords.h>
#include <vector>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Makes a breed that belongs to no manager yet. The tests hand it to AddBreed and never delete it
// themselves.
CBreed* NewBreed(int id, int sortKey, const wchar_t* name = L"")
{
    CBreed* breed = new CBreed;
    breed->m_nBreedId = id;
    breed->m_nSortKey = sortKey;
    breed->m_strBreedName = name;
    return breed;
}

// The breed given to the constructor does not list the market yet; that takes a separate AddMarket
// call. Two markets may therefore be created in one order and added in another.
CMarket* NewMarket(CBreed& breed, int id, int sortKey, const wchar_t* showName = L"")
{
    CMarket* market = new CMarket(breed);
    market->m_MarketInfo.m_nMarketId = id;
    market->m_MarketInfo.m_nSortKey = sortKey;
    market->m_MarketInfo.m_strShowName = showName;
    return market;
}

// Returns the last element of the market's array, which is right only because AddMerch appends,
// even when the code is already there. The refresh flag of 5 is there to be seen cleared: a later
// test expects 0.
CMerch* AddMerch(CMarket& market, const wchar_t* code, const wchar_t* tradeCode = L"", const wchar_t* name = L"")
{
    CMerchInfo info;
    info.m_nMarketId = market.m_MarketInfo.m_nMarketId;
    info.m_strMerchCode = code;
    info.m_strTradeCode = tradeCode;
    info.m_strMerchName = name;
    info.m_nRefreshFlag = 5;
    EXPECT_EQ(1u, market.AddMerch(info));
    return market.m_aMerchs[market.m_aMerchs.GetSize() - 1];
}

// A small tree: breed 0 (sort 888) with markets 2001 "上期所" and 2002 "大商所".
struct Tree
{
    CMerchManager manager;
    CBreed* breed = nullptr;
    CMarket* shfe = nullptr;
    CMarket* dce = nullptr;

    // The market with the greater sort key is added first, so a list that merely kept the order of
    // arrival would show. Other tests rely on the contracts' places: cu2407 is at index 0 of its
    // market and au2408 at index 1. Codes are in lower case and trade codes in upper case, so that
    // a search in the other case proves that case is ignored.
    Tree()
    {
        breed = NewBreed(0, 888, L"期货大市场");
        manager.AddBreed(breed);
        shfe = NewMarket(*breed, 2001, 1, L"上期所");
        dce = NewMarket(*breed, 2002, 2, L"大商所");
        breed->AddMarket(dce);
        breed->AddMarket(shfe);
        AddMerch(*shfe, L"cu2407", L"CU2407", L"沪铜2407");
        AddMerch(*shfe, L"au2408", L"AU2408", L"沪金2408");
        AddMerch(*dce, L"m2409", L"M2409", L"豆粕2409");
    }
};

// Reads through every element, so the list must hold no null.
std::vector<int> BreedIds(CMerchManager& manager)
{
    std::vector<int> ids;
    for (INT_PTR i = 0; i < manager.m_aBreeds.GetSize(); ++i)
        ids.push_back(manager.m_aBreeds[i]->m_nBreedId);
    return ids;
}
}

// Ids 10, 11 and 12 arrive with keys 5, 1 and 5. Id 11 goes before 10, because 5 is the first key
// greater than 1; id 12 finds no key greater than 5 and goes to the end. The order is 11, 10, 12.
TEST(MerchManager, BreedsAndMarketsStayInSortKeyOrderWithArrivalOrderForTies)
{
    CMerchManager manager;
    manager.AddBreed(NewBreed(10, 5));
    manager.AddBreed(NewBreed(11, 1));
    manager.AddBreed(NewBreed(12, 5));
    // A null breed must leave the list as it was; the three ids expected next show that.
    manager.AddBreed(nullptr);
    EXPECT_EQ((std::vector<int>{11, 10, 12}), BreedIds(manager));
    // Inserting id 11 at the front moved id 10 from index 0 to 1. The look-ups succeed only if the
    // index kept for each id moved along with its element.
    for (int id : {10, 11, 12})
    {
        int index = -1;
        CBreed* breed = nullptr;
        ASSERT_EQ(1u, manager.FindBreed(id, index, breed)) << id;
        EXPECT_EQ(id, breed->m_nBreedId);
        EXPECT_EQ(breed, manager.m_aBreeds[index]);
    }

    // This is id 11, the breed with the lowest key. Its markets repeat the same pattern of keys 5,
    // 1, 5, now checked by position.
    CBreed* breed = manager.m_aBreeds[0];
    EXPECT_EQ(1u, breed->AddMarket(NewMarket(*breed, 1, 5)));
    breed->AddMarket(NewMarket(*breed, 2, 1));
    breed->AddMarket(NewMarket(*breed, 3, 5));
    EXPECT_EQ(0u, breed->AddMarket(nullptr));
    ASSERT_EQ(3, breed->m_aMarkets.GetSize());
    EXPECT_EQ(2, breed->m_aMarkets[0]->m_MarketInfo.m_nMarketId);
    EXPECT_EQ(1, breed->m_aMarkets[1]->m_MarketInfo.m_nMarketId);
    EXPECT_EQ(3, breed->m_aMarkets[2]->m_MarketInfo.m_nMarketId);
    for (int id : {1, 2, 3})
    {
        int index = -1;
        CMarket* market = nullptr;
        ASSERT_EQ(1u, breed->FindMarket(id, index, market)) << id;
        EXPECT_EQ(market, breed->m_aMarkets[index]);
        EXPECT_EQ(breed, market->m_pBreed);
    }
}

// Goes through the look-ups by id, by name, by code and by trade code. One variable of each kind
// is reused from call to call, so the null checks after a miss prove that the search cleared an
// earlier hit.
TEST(MerchManager, LookupsAcrossTheTree)
{
    Tree tree;
    CMerch* merch = nullptr;
    CMarket* market = nullptr;
    CBreed* breed = nullptr;

    EXPECT_EQ(1u, tree.manager.FindMarket(2002, market));
    EXPECT_EQ(tree.dce, market);
    EXPECT_EQ(0u, tree.manager.FindMarket(2003, market));
    EXPECT_EQ(nullptr, market);
    EXPECT_EQ(1u, tree.manager.FindMarket(CString(L"上期所"), market));
    EXPECT_EQ(tree.shfe, market);
    EXPECT_EQ(1u, tree.manager.FindBreed(CString(L"期货大市场"), breed));

    // The search ignores case, but the contract keeps the spelling it was added with, as the next
    // check shows.
    EXPECT_EQ(1u, tree.manager.FindMerch(CString(L"M2409"), 2002, merch));
    EXPECT_EQ("m2409", Utf8(merch->m_MerchInfo.m_strMerchCode));
    EXPECT_EQ(tree.dce, merch->m_pMarket);
    // m2409 does exist, but in market 2002; a search given a market id does not look into the
    // others.
    EXPECT_EQ(0u, tree.manager.FindMerch(CString(L"m2409"), 2001, merch));
    EXPECT_EQ(nullptr, merch);
    EXPECT_EQ(1u, tree.manager.FindMerch(CString(L"au2408"), merch));
    // Found by its trade code CU2407 in the other case; the check on m_strMerchCode tells the two
    // codes apart.
    EXPECT_EQ(1u, tree.manager.FindTradeMerch(CString(L"cu2407"), 2001, merch));
    EXPECT_EQ("cu2407", Utf8(merch->m_MerchInfo.m_strMerchCode));
    EXPECT_EQ(1u, tree.manager.FindTradeMerch(CString(L"m2409"), merch));
    EXPECT_EQ(0u, tree.manager.FindTradeMerch(CString(L"m2409"), 2001, merch));
    EXPECT_EQ(1u, tree.breed->FindMerch(CString(L"CU2407"), merch));
    EXPECT_EQ(0, merch->m_MerchInfo.m_nRefreshFlag);   // AddMerch clears it
}

TEST(MerchManager, TreeWideSearchesGoThroughTheMarketThatTheIdFinds)
{
    // Two markets share id 7; the map names the later one, and the searches without a market id
    // find every market again by its id, so the earlier one's contracts are never reached.
    CMerchManager manager;
    CBreed* breed = NewBreed(1, 1);
    manager.AddBreed(breed);
    CMarket* earlier = NewMarket(*breed, 7, 1);
    CMarket* later = NewMarket(*breed, 7, 2);
    breed->AddMarket(earlier);
    breed->AddMarket(later);
    // The codes differ between the two markets, so each search can succeed through one of them
    // only.
    AddMerch(*earlier, L"x1", L"T1");
    AddMerch(*later, L"x2", L"T2");

    CMarket* market = nullptr;
    EXPECT_EQ(1u, manager.FindMarket(7, market));
    // With keys 1 and 2 the later market stands at index 1, and the entry for id 7 names that
    // index.
    EXPECT_EQ(later, market);

    const struct
    {
        const wchar_t* code;
        bool byTradeCode;
        CMarket* expected;   // null: not found
    } cases[] = {
        {L"x2", false, later},
        {L"x1", false, nullptr},
        {L"t2", true, later},
        {L"T1", true, nullptr},
    };
    for (const auto& c : cases)
    {
        CMerch* merch = later->m_aMerchs[0];   // a failed search leaves null, not this
        const unsigned long found = c.byTradeCode ? manager.FindTradeMerch(CString(c.code), merch)
                                                  : manager.FindMerch(CString(c.code), merch);
        EXPECT_EQ(c.expected ? 1u : 0u, found) << c.code;
        if (c.expected == nullptr)
        {
            EXPECT_EQ(nullptr, merch) << c.code;
        }
        else
        {
            ASSERT_NE(nullptr, merch) << c.code;
            EXPECT_EQ(c.expected, merch->m_pMarket) << c.code;
        }
    }
}

// The tree is filled and marked as initialized first, so each zero afterwards is the work of
// Clear.
TEST(MerchManager, ClearEmptiesTheTree)
{
    Tree tree;
    tree.manager.SetInitializedAll();
    EXPECT_EQ(1u, tree.manager.IsInitializedAll());
    tree.manager.Clear();
    EXPECT_EQ(0u, tree.manager.IsInitializedAll());
    int index = 0;
    CBreed* breed = nullptr;
    CMarket* market = nullptr;
    CMerch* merch = nullptr;
    // 0 is the id of the breed that the tree did hold, not a made-up one. The index starts at 0 so
    // that the -1 can only come from the failed search.
    EXPECT_EQ(0u, tree.manager.FindBreed(0, index, breed));
    EXPECT_EQ(-1, index);
    EXPECT_EQ(0u, tree.manager.FindMarket(2001, market));
    EXPECT_EQ(0u, tree.manager.FindMerch(CString(L"cu2407"), merch));
}

TEST(Market, CodesAreFoundIgnoringCaseAndTheNewestDuplicateWins)
{
    CBreed breed;
    CMarket& market = *NewMarket(breed, 1, 1);
    breed.AddMarket(&market);
    CMerch* first = AddMerch(market, L"ab12");
    CMerch* chinese = AddMerch(market, L"铜ab");
    int index = -1;
    CMerch* found = nullptr;
    for (const wchar_t* code : {L"ab12", L"AB12", L"Ab12"})
    {
        EXPECT_EQ(1u, market.FindMerch(CString(code), index, found)) << code;
        EXPECT_EQ(first, found);
        EXPECT_EQ(0, index);
    }
    // The Latin letters of a code must still match in either case when a Chinese character stands
    // before them.
    for (const wchar_t* code : {L"铜ab", L"铜AB"})
    {
        EXPECT_EQ(1u, market.FindMerch(CString(code), index, found));
        EXPECT_EQ(chinese, found);
    }
    // A code must match as a whole: the beginning of an existing one finds nothing.
    EXPECT_EQ(0u, market.FindMerch(CString(L"铜a"), index, found));
    // Differs from the first code only in case, so it counts as the same code. Both contracts stay
    // in the array, which makes three, but the look-up now gives the new one at index 2.
    CMerch* second = AddMerch(market, L"AB12");
    EXPECT_EQ(3, market.m_aMerchs.GetSize());
    EXPECT_EQ(1u, market.FindMerch(CString(L"ab12"), index, found));
    EXPECT_EQ(second, found);
    EXPECT_EQ(2, index);
    EXPECT_EQ(0u, market.FindMerch(CString(L"ab1"), index, found));
    EXPECT_EQ(-1, index);
    EXPECT_EQ(nullptr, found);
    // The market's null contract points back to the market too, so code that is handed it can
    // still reach the market.
    EXPECT_EQ(&market, market.GetNullMerch().m_pMarket);
}

// The market holds cu2407 at index 0 and au2408 at index 1: the next after the last is the first,
// and the one before the first is the last. A contract alone in its market is its own neighbour on
// both sides.
TEST(MerchManager, NeighboursWrapAroundWithinTheMarket)
{
    Tree tree;
    CMerch* cu = tree.shfe->m_aMerchs[0];
    CMerch* au = tree.shfe->m_aMerchs[1];
    CMerch* m = tree.dce->m_aMerchs[0];
    CMerch* result = nullptr;
    EXPECT_EQ(1u, tree.manager.FindNextMerch(au, result));
    EXPECT_EQ(cu, result);
    EXPECT_EQ(1u, tree.manager.FindPrevMerch(cu, result));
    EXPECT_EQ(au, result);
    EXPECT_EQ(1u, tree.manager.FindNextMerch(m, result));
    EXPECT_EQ(m, result);
    EXPECT_EQ(1u, tree.manager.FindPrevMerch(m, result));
    EXPECT_EQ(m, result);
    EXPECT_EQ(0u, tree.manager.FindNextMerch(nullptr, result));
    EXPECT_EQ(nullptr, result);

    // A contract shadowed by a newer one of the same code has no neighbours.
    AddMerch(*tree.shfe, L"CU2407");
    // cu is still in the array at index 0, but its code now finds the contract at index 2.
    EXPECT_EQ(0u, tree.manager.FindNextMerch(cu, result));
    EXPECT_EQ(0u, tree.manager.FindPrevMerch(cu, result));
}

TEST(Merch, VarNameAndLinks)
{
    Tree tree;
    CMerch* cu = tree.shfe->m_aMerchs[0];
    // The name is built from the market's show name, an underscore and the contract's name, not
    // from its code.
    EXPECT_EQ("上期所_沪铜2407", Utf8(cu->GetMerchVarName()));

    CArray<CMerch*> links;
    links.Add(tree.shfe->m_aMerchs[1]);
    links.Add(tree.dce->m_aMerchs[0]);
    cu->OnMerchLinkMerchsUpdate(links);
    ASSERT_EQ(2, cu->m_aLinkMerchs.GetSize());
    EXPECT_EQ(links[1], cu->m_aLinkMerchs[1]);
    // The contract is given its own array. An update that emptied the target before copying would
    // lose both links here.
    cu->OnMerchLinkMerchsUpdate(cu->m_aLinkMerchs);
    EXPECT_EQ(2, cu->m_aLinkMerchs.GetSize());

    // The contract takes over a price made with new; the pointer must be null after the release,
    // so that nobody follows it.
    cu->m_pRealtimePrice = new CRealtimePrice;
    cu->FreeAllRealtimeData();
    EXPECT_EQ(nullptr, cu->m_pRealtimePrice);
}

// Both records set the sort key and the show name, to different values, so copying either of them
// would fail the test. Everything else checked here, the arrays included, has to come from the
// source.
TEST(MarketInfo, AssignmentKeepsTheTargetsSortKeyAndShowName)
{
    CMarketInfo answered;
    answered.m_nMarketId = 2001;
    answered.m_nSortKey = 99;
    answered.m_strShowName = L"answer";
    answered.m_strMarketName = L"上海期货交易所";
    answered.m_nVolumeUnit = 10;
    answered.m_nDayBeginMinute = -180;
    answered.m_aTradeDate.Add(86400);
    T_OpenCloseTime period = {540, 614};
    answered.m_aOpenCloseTime.Add(period);

    CMarketInfo configured;
    configured.m_nSortKey = 3;
    configured.m_strShowName = L"上期所";
    configured = answered;
    EXPECT_EQ(2001, configured.m_nMarketId);
    EXPECT_EQ(3, configured.m_nSortKey);
    EXPECT_EQ("上期所", Utf8(configured.m_strShowName));
    EXPECT_EQ("上海期货交易所", Utf8(configured.m_strMarketName));
    EXPECT_EQ(10, configured.m_nVolumeUnit);
    EXPECT_EQ(-180, configured.m_nDayBeginMinute);
    ASSERT_EQ(1, configured.m_aTradeDate.GetSize());
    ASSERT_EQ(1, configured.m_aOpenCloseTime.GetSize());
    EXPECT_EQ(614, configured.m_aOpenCloseTime[0].m_nClose);
}

TEST(SmallRecords, KeysCompareIgnoringCaseAndNodesCopyDeeply)
{
    CMerchKey a(1, L"cu2407"), b(1, L"CU2407"), c(2, L"AU");
    EXPECT_TRUE(a.IsSameMerch(b));
    EXPECT_TRUE(a.IsSameMerch(1, L"Cu2407"));
    EXPECT_FALSE(a.IsSameMerch(c));
    // Neither key is less than the other, so an ordered container treats them as one key, in
    // agreement with IsSameMerch.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    // The market id decides before the code: by code alone cu2407 would come after AU.
    EXPECT_TRUE(a < c);
    // By character value a (97) comes after B (66); only a comparison that ignores case puts it
    // first.
    EXPECT_TRUE(CMerchKey(1, L"a") < CMerchKey(1, L"B"));
    EXPECT_EQ(0, CMerchKey().m_nMarketId);

    CRelativeMerchNode node, copy;
    node.m_strText1 = L"t";
    CSiblingMerch sibling;
    sibling.m_nMarketId = 5;
    sibling.m_strMerchCode = L"x";
    node.m_aSiblings.Add(sibling);
    // The target already holds one sibling, so a count of 1 after the assignment shows that the
    // list was replaced, not added to.
    copy.m_aSiblings.Add(CSiblingMerch());
    copy = node;
    // Changing the source afterwards shows whether the copy has siblings of its own.
    node.m_aSiblings[0].m_strMerchCode = L"changed";
    ASSERT_EQ(1, copy.m_aSiblings.GetSize());
    EXPECT_EQ("x", Utf8(copy.m_aSiblings[0].m_strMerchCode));
    // Self-assignment must not empty the list before copying it.
    copy = copy;
    EXPECT_EQ(1, copy.m_aSiblings.GetSize());

    CSmartAttendMerch attend;
    EXPECT_EQ(nullptr, attend.m_pMerch);
    CMarketSnapshotInfo snapshot;
    EXPECT_EQ(-1, snapshot.m_nValue1);
    CMarketReqState state;
    EXPECT_EQ(0, state.m_nState);
    EXPECT_EQ(-1, state.m_nReqValue);
}

namespace
{
// The update kind stays at its default, KindNew, so a test that needs a full or partial record
// sets it itself.
CRealtimePrice Price(int marketId, const wchar_t* code)
{
    CRealtimePrice price;
    price.m_nMarketId = marketId;
    price.m_strMerchCode = code;
    return price;
}

// Marks a field as present. The bits run through 32-bit words from the lowest up: bit 36 is bit 4
// of word 1, and bit 114 is bit 18 of word 3. The four words give room for bits 0 to 127.
void SetBit(CRealtimePrice& price, int bit)
{
    price.m_auFieldMask[bit / 32] |= 1u << (bit % 32);
}
}

TEST(RealtimePrice, NewRecordDefaults)
{
    CRealtimePrice price;
    EXPECT_EQ(-1, price.m_nMarketId);
    EXPECT_EQ(CRealtimePrice::KindNew, price.m_nUpdateKind);
    EXPECT_FLOAT_EQ(0.0f, price.m_fPriceNew);
    EXPECT_FLOAT_EQ(0.0f, price.m_fValue11);
    EXPECT_EQ(0, price.m_aAsk[11].m_nOrderCount);
    EXPECT_EQ(0u, price.m_auFieldMask[3]);
    EXPECT_EQ(0, price.m_nReserved);
    // The presence block closes the record, in one piece (the application copies its 24 bytes).
    const char* base = reinterpret_cast<const char*>(&price);
    // The 24 bytes are four mask words, 16 bytes, and the 8 bytes from m_nReserved on. A field
    // added after them, or padding at the end, would break a copy made by that size.
    EXPECT_EQ(base + sizeof(CRealtimePrice) - 24, reinterpret_cast<const char*>(price.m_auFieldMask));
    EXPECT_EQ(base + sizeof(CRealtimePrice) - 8, reinterpret_cast<const char*>(&price.m_nReserved));
}

TEST(RealtimePrice, PartCopyMergesOnlyAnnouncedFields)
{
    CRealtimePrice stored = Price(2001, L"cu2407");
    stored.m_nUpdateKind = CRealtimePrice::KindFull;
    stored.m_fPriceNew = 1.0f;
    stored.m_fPriceOpen = 2.0f;
    stored.m_aBid[0].m_fPrice = 3.0f;
    stored.m_strText = L"old";
    stored.m_TimeCurrent.m_Time = CGmtTime(100);
    // Has only the odd bits set. The update announces bits 0 and 26, so merging its mask into this
    // one would change the value as surely as copying it would.
    stored.m_auFieldMask[0] = 0xAAAAAAAAu;

    CRealtimePrice update = Price(2001, L"CU2407");
    update.m_nUpdateKind = CRealtimePrice::KindPartial;
    update.m_TimeCurrent.m_Time = CGmtTime(200);
    update.m_nStatus = 7;
    update.m_fPriceNew = 10.0f;
    update.m_fPriceOpen = 20.0f;        // not announced
    // Value 7 has bit 26 and value 8 has bit 25, against the order of their names. Announcing just
    // one of them shows a swap at once.
    update.m_fValue7 = 26.0f;           // bit 26
    update.m_fValue8 = 25.0f;           // not announced (bit 25)
    update.m_aBid[0].m_fPrice = 30.0f;  // bit 36
    update.m_aAsk[11].m_nOrderCount = 9; // bit 107
    update.m_strText = L"new";          // bit 108
    // Does not fit in 32 bits, so a copy through a narrower type would lose it.
    update.m_nValue3 = 1LL << 40;       // bit 114
    for (int bit : {0, 1, 26, 36, 107, 108, 114, 120})
        SetBit(update, bit);

    // The codes differ in case only and still count as the same contract. As the time and the
    // masks stay behind, a caller that wants them merged must do so itself, as MergeLater does in
    // WholePriceList.cpp.
    EXPECT_TRUE(stored.PartCopy(update));
    EXPECT_EQ(7, stored.m_nStatus);
    EXPECT_FLOAT_EQ(10.0f, stored.m_fPriceNew);
    EXPECT_FLOAT_EQ(2.0f, stored.m_fPriceOpen);
    EXPECT_FLOAT_EQ(26.0f, stored.m_fValue7);
    EXPECT_FLOAT_EQ(0.0f, stored.m_fValue8);
    EXPECT_FLOAT_EQ(30.0f, stored.m_aBid[0].m_fPrice);
    EXPECT_EQ(9, stored.m_aAsk[11].m_nOrderCount);
    EXPECT_EQ("new", Utf8(stored.m_strText));
    EXPECT_EQ(1LL << 40, stored.m_nValue3);
    // Never copied: kind, market, code, time, masks.
    EXPECT_EQ(CRealtimePrice::KindFull, stored.m_nUpdateKind);
    EXPECT_EQ("cu2407", Utf8(stored.m_strMerchCode));
    EXPECT_EQ(100, stored.m_TimeCurrent.m_Time.GetTime());
    EXPECT_EQ(0xAAAAAAAAu, stored.m_auFieldMask[0]);
}

// The result tells whether the contract matched, not whether anything was copied. Another code or
// another market is refused even though a bit is set; the same contract without bits is accepted,
// and its price of 9 is left out.
TEST(RealtimePrice, PartCopyRefusesAnotherContractAndCopiesNothingWithoutBits)
{
    CRealtimePrice stored = Price(2001, L"cu2407");
    stored.m_fPriceNew = 1.0f;
    CRealtimePrice other = Price(2001, L"cu2408");
    other.m_fPriceNew = 5.0f;
    SetBit(other, 1);
    EXPECT_FALSE(stored.PartCopy(other));
    EXPECT_FLOAT_EQ(1.0f, stored.m_fPriceNew);
    CRealtimePrice otherMarket = Price(2002, L"cu2407");
    SetBit(otherMarket, 1);
    EXPECT_FALSE(stored.PartCopy(otherMarket));

    CRealtimePrice empty = Price(2001, L"cu2407");
    empty.m_fPriceNew = 9.0f;
    EXPECT_TRUE(stored.PartCopy(empty));
    EXPECT_FLOAT_EQ(1.0f, stored.m_fPriceNew);
}

TEST(RealtimePrice, ReviseVolumeDividesAllOrAnnouncedVolumes)
{
    // Every volume starts at 100, so after a division by 10 each figure shows by itself whether it
    // was touched. The hold and one price get the same 100 to show that they are left alone.
    auto filled = [](int kind) {
        CRealtimePrice price;
        price.m_nUpdateKind = kind;
        price.m_fVolume1 = price.m_fVolume2 = price.m_fVolume3 = price.m_fVolume4 = 100.0f;
        for (int i = 0; i < CRealtimePrice::LevelCount; ++i)
            price.m_aBid[i].m_fVolume = price.m_aAsk[i].m_fVolume = 100.0f;
        price.m_fHold = 100.0f;   // not a volume figure
        price.m_aBid[0].m_fPrice = 100.0f;
        return price;
    };
    // Lists the volumes in a fixed order that the expected values rely on: the four single ones at
    // 0 to 3, the twelve bid levels at 4 to 15 and the twelve ask levels at 16 to 27, 28 in all.
    auto volumes = [](const CRealtimePrice& p) {
        std::vector<float> v = {p.m_fVolume1, p.m_fVolume2, p.m_fVolume3, p.m_fVolume4};
        for (int i = 0; i < CRealtimePrice::LevelCount; ++i)
            v.push_back(p.m_aBid[i].m_fVolume);
        for (int i = 0; i < CRealtimePrice::LevelCount; ++i)
            v.push_back(p.m_aAsk[i].m_fVolume);
        return v;
    };

    CRealtimePrice full = filled(CRealtimePrice::KindFull);
    // A unit of 1 changes nothing.
    full.ReviseVolume(1);
    EXPECT_EQ(std::vector<float>(28, 100.0f), volumes(full));
    full.ReviseVolume(10);
    EXPECT_EQ(std::vector<float>(28, 10.0f), volumes(full));
    EXPECT_FLOAT_EQ(100.0f, full.m_fHold);
    EXPECT_FLOAT_EQ(100.0f, full.m_aBid[0].m_fPrice);

    CRealtimePrice partial = filled(CRealtimePrice::KindPartial);
    // In a partial record only announced volumes are divided; the others hold no news and must
    // stay. The four bits stand for the first and fourth single volumes, the first bid level and
    // the last ask level, which are entries 0, 3, 4 and 27 below.
    for (int bit : {9, 17, 48, 95})
        SetBit(partial, bit);
    partial.ReviseVolume(10);
    std::vector<float> expected(28, 100.0f);
    expected[0] = expected[3] = expected[4] = expected[27] = 10.0f;
    EXPECT_EQ(expected, volumes(partial));

    // A record that is neither full nor partial is left alone, whatever the unit.
    CRealtimePrice fresh = filled(CRealtimePrice::KindNew);
    fresh.ReviseVolume(10);
    EXPECT_EQ(std::vector<float>(28, 100.0f), volumes(fresh));
}

// Every field checked is first given a value other than its default, so the test can tell cleared
// from kept. The latest price, the status, the levels and the text go; the previous close and
// settlement, the hold, the kind, the market and the time remain.
TEST(RealtimePrice, InitMerchPriceKeepsReferenceValues)
{
    CRealtimePrice price = Price(2001, L"cu2407");
    price.m_nUpdateKind = CRealtimePrice::KindFull;
    price.m_TimeCurrent.m_Time = CGmtTime(5);
    price.m_nStatus = 3;
    price.m_fPriceNew = price.m_fPricePrevClose = price.m_fPricePrevSettle = 1.0f;
    // The numbered values are not treated alike: value 1 is cleared, while values 2 and 3 are
    // kept.
    price.m_fValue1 = price.m_fValue2 = price.m_fValue3 = price.m_fHold = 2.0f;
    price.m_aAsk[3].m_nOrderCount = 4;
    price.m_strText = L"x";
    price.m_nValue2 = 8;
    price.m_auFieldMask[2] = 1;
    price.InitMerchPrice();
    EXPECT_EQ(0, price.m_nStatus);
    EXPECT_FLOAT_EQ(0.0f, price.m_fPriceNew);
    EXPECT_FLOAT_EQ(0.0f, price.m_fValue1);
    EXPECT_EQ(0, price.m_aAsk[3].m_nOrderCount);
    EXPECT_EQ("", Utf8(price.m_strText));
    EXPECT_EQ(0, price.m_nValue2);
    EXPECT_FLOAT_EQ(1.0f, price.m_fPricePrevClose);
    EXPECT_FLOAT_EQ(1.0f, price.m_fPricePrevSettle);
    EXPECT_FLOAT_EQ(2.0f, price.m_fValue2);
    EXPECT_FLOAT_EQ(2.0f, price.m_fValue3);
    EXPECT_FLOAT_EQ(2.0f, price.m_fHold);
    EXPECT_EQ(CRealtimePrice::KindFull, price.m_nUpdateKind);
    EXPECT_EQ(2001, price.m_nMarketId);
    EXPECT_EQ(5, price.m_TimeCurrent.m_Time.GetTime());
}

TEST(RealtimePrice, EqualityIgnoresStatusKindAverageAndMasks)
{
    CRealtimePrice base = Price(1, L"ab");
    // Gives one level deep in the array a count of its own, so the case that changes it to 3
    // checks that the comparison reaches beyond the first level.
    base.m_aAsk[4].m_nOrderCount = 2;
    const struct
    {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(CRealtimePrice&);
        bool equal;
    } cases[] = {
        {"nothing", [](CRealtimePrice&) {}, true},
        {"code case", [](CRealtimePrice& p) { p.m_strMerchCode = L"AB"; }, true},
        {"status", [](CRealtimePrice& p) { p.m_nStatus = 9; }, true},
        {"kind", [](CRealtimePrice& p) { p.m_nUpdateKind = 1; }, true},
        {"average", [](CRealtimePrice& p) { p.m_fPriceAvg = 9.0f; }, true},
        {"mask", [](CRealtimePrice& p) { p.m_auFieldMask[1] = 9; }, true},
        {"ask order count", [](CRealtimePrice& p) { p.m_aAsk[4].m_nOrderCount = 3; }, false},
        {"milliseconds", [](CRealtimePrice& p) { p.m_TimeCurrent.m_uMillisecond = 1; }, false},
        {"text case", [](CRealtimePrice& p) { p.m_strText = L"X"; }, false},
        {"64-bit value", [](CRealtimePrice& p) { p.m_nValue3 = 1; }, false},
        {"market", [](CRealtimePrice& p) { p.m_nMarketId = 2; }, false},
        {"value 21", [](CRealtimePrice& p) { p.m_fValue21 = 1.0f; }, false},
        {"sell backup", [](CRealtimePrice& p) { p.m_fSellPriceBackup = 1.0f; }, false},
    };
    // Each case changes one thing in a fresh copy of the base, so a failure points to a single
    // field. Equal records may still differ in status, kind, average or mask, so equality does not
    // mean that nothing would be lost by skipping a copy.
    for (const auto& c : cases)
    {
        CRealtimePrice other = base;
        c.change(other);
        EXPECT_EQ(c.equal ? 1u : 0u, base == other) << c.what;
    }
}

// Zero means that a price is not there. The test fills the fields from the last resort upwards,
// and each new one must take over from the one before: the latest price 3, then the previous close
// 2, then the previous settlement 1.
TEST(RealtimePrice, PriceGettersFallBack)
{
    CRealtimePrice price;
    EXPECT_FLOAT_EQ(0.0f, price.GetAvgValue());
    EXPECT_FLOAT_EQ(0.0f, price.GetPreSettle());
    price.m_fPriceNew = 3.0f;
    EXPECT_FLOAT_EQ(3.0f, price.GetPreSettle());
    price.m_fPricePrevClose = 2.0f;
    EXPECT_FLOAT_EQ(2.0f, price.GetPreSettle());
    price.m_fPricePrevSettle = 1.0f;
    EXPECT_FLOAT_EQ(1.0f, price.GetPreSettle());
    // Without an average the previous settlement stands in for it, until the average of 5 is set.
    EXPECT_FLOAT_EQ(1.0f, price.GetAvgValue());
    price.m_fPriceAvg = 5.0f;
    EXPECT_FLOAT_EQ(5.0f, price.GetAvgValue());

    price.m_fBuyPriceBackup = 7.0f;
    price.m_fSellPriceBackup = 8.0f;
    // The backup prices serve only while the first bid or ask level has no price; once the levels
    // are filled, 6.5 and 6.6 win over 7 and 8.
    EXPECT_FLOAT_EQ(7.0f, price.GetBuyPrice());
    EXPECT_FLOAT_EQ(8.0f, price.GetSellPrice());
    price.m_aBid[0].m_fPrice = 6.5f;
    price.m_aAsk[0].m_fPrice = 6.6f;
    EXPECT_FLOAT_EQ(6.5f, price.GetBuyPrice());
    EXPECT_FLOAT_EQ(6.6f, price.GetSellPrice());
}
