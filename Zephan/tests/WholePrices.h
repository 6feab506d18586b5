#pragma once
// The price records of a price answer or push as whole records, read the way a caller reads the
// answer's array: pushes keep their records compact, and each is made whole here.
#include <Zephan/MmiRealtimePrice.h>
#include <memory>
#include <vector>

class CWholePrices
{
public:
    explicit CWholePrices(const CMmiQuotePluginBase& message)
    {
        if (message.m_nType == EMMT_RespRealtimePrice)
        {
            Add(static_cast<const CMmiRespRealtimePrice&>(message).m_aPrices);
            return;
        }
        if (message.m_nType != EMMT_PushPrice)
            return;
        const CMmiPushPrice& push = static_cast<const CMmiPushPrice&>(message);
        Add(push.m_aPrices);
        for (INT_PTR i = 0; i < push.m_records.GetSize(); ++i)
        {
            m_prices.emplace_back(new CRealtimePrice);
            push.m_records.GetAt(i).GetPrice(*m_prices.back());
        }
    }

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_prices.size()); }
    const CRealtimePrice* operator[](INT_PTR i) const { return m_prices[static_cast<size_t>(i)].get(); }

private:
    void Add(const CArray<CRealtimePrice*>& prices)
    {
        for (INT_PTR i = 0; i < prices.GetSize(); ++i)
            m_prices.emplace_back(new CRealtimePrice(*prices[i]));
    }

    std::vector<std::unique_ptr<CRealtimePrice>> m_prices;
};
