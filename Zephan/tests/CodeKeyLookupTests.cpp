// Contract lookup by a key made once: it must find what the lookup by code finds, for codes in
// any case, codes added twice, unknown codes and markets of many contracts.
#include <gtest/gtest.h>
#include <Zephan/MerchManager.h>
#include <Zephan/MerchCodeKey.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <string>

namespace
{
class CodeKeyLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CBreed* breed = new CBreed;
        breed->m_nBreedId = 1;
        m_manager.AddBreed(breed);
        m_market = new CMarket(*breed);
        m_market->m_MarketInfo.m_nMarketId = 2001;
        breed->AddMarket(m_market);
    }

    CMerch* Add(const wchar_t* code)
    {
        CMerchInfo info;
        info.m_nMarketId = 2001;
        info.m_strMerchCode = code;
        m_market->AddMerch(info);
        return m_market->m_aMerchs[m_market->m_aMerchs.GetSize() - 1];
    }

    // Both lookups of the code; the key's result, after checking that the other agrees.
    CMerch* Find(const wchar_t* code, long marketId = 2001)
    {
        CMerch* byCode = nullptr;
        m_manager.FindMerch(CString(code), marketId, byCode);
        T_MerchCodeKey key;
        key.Set(code);
        CMerch* byKey = nullptr;
        const unsigned long found = m_manager.FindMerch(key, marketId, byKey);
        EXPECT_EQ(byCode, byKey) << "the two lookups disagree";
        EXPECT_EQ(byKey != nullptr ? 1u : 0u, found);
        return byKey;
    }

    CMerchManager m_manager;
    CMarket* m_market = nullptr;
};
}

TEST_F(CodeKeyLookup, FindsWhatTheCodeLookupFinds)
{
    CMerch* copper = Add(L"CU2407");
    CMerch* aluminium = Add(L"al2407");
    CMerch* first = Add(L"Zn2407");
    CMerch* newer = Add(L"ZN2407");   // the same code again: the newer contract wins
    CMerch* chinese = Add(L"\x6D4B\x8BD5" L"01");
    ASSERT_NE(first, newer);
    const struct
    {
        const char* label;
        const wchar_t* code;
        long marketId;
        CMerch* expected;
    } cases[] = {
        {"same case", L"CU2407", 2001, copper},
        {"lower case", L"cu2407", 2001, copper},
        {"mixed case", L"Al2407", 2001, aluminium},
        {"added twice", L"zn2407", 2001, newer},
        {"not ASCII", L"\x6D4B\x8BD5" L"01", 2001, chinese},
        {"unknown code", L"CU2408", 2001, nullptr},
        {"a prefix", L"CU240", 2001, nullptr},
        {"empty", L"", 2001, nullptr},
        {"unknown market", L"CU2407", 2002, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Find(c.code, c.marketId)) << c.label;
}

TEST_F(CodeKeyLookup, EveryContractOfALargeMarketIsFound)
{
    // Enough contracts for the index to grow several times.
    std::vector<CMerch*> merchs;
    for (int i = 0; i < 20000; ++i)
        merchs.push_back(Add((L"c" + std::to_wstring(i)).c_str()));
    for (int i = 0; i < 20000; i += 7)
        ASSERT_EQ(merchs[i], Find((L"C" + std::to_wstring(i)).c_str())) << i;
    EXPECT_EQ(nullptr, Find(L"C20000"));
}
