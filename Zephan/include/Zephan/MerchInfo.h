#pragma once
// Static description of one contract, as the contract-information answer brings it.
#include <Zephan/ZephanApi.h>
#include <fw/Core.h>

class ZEPHAN_API CMerchInfo
{
public:
    CMerchInfo();
    CMerchInfo(const CMerchInfo& other);
    ~CMerchInfo();
    CMerchInfo& operator=(const CMerchInfo& other);

    int m_nMarketId;
    CString m_strMerchCode;
    CString m_strTradeCode;
    CString m_strText1;
    CString m_strText2;
    CString m_strMerchName;
    CString m_strText3;
    CString m_strText4;
    CString m_strText5;
    int m_nDecimal;
    int m_nValue1;
    float m_fValue1;         // the contract's own price step
    int m_nValue2;
    int m_nValue3;
    CString m_strShort1;
    CString m_strShort2;
    CString m_strShort3;
    CString m_strShort4;
    int m_nValue4;
    float m_fValue2;
    CString m_strText6;
    int m_nValue5;
    int m_nTradeTimeId;      // key into the client trading-time table; 0 or less: none
    int m_nShiftMode;
    int m_nValue6;
    int m_nValue7;
    int m_nRefreshFlag;
};
