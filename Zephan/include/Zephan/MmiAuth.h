#pragma once
// Authentication request and its answer.
#include <Zephan/MmiQuotePluginBase.h>
#include <fw/Core.h>

class ZEPHAN_API CMmiReqAuth : public CMmiQuotePluginBase
{
public:
    CMmiReqAuth();
    CMmiReqAuth(const CMmiReqAuth& other);
    ~CMmiReqAuth() override;
    CMmiReqAuth& operator=(const CMmiReqAuth& other);

    int m_nAuthParam1;
    int m_nAuthParam2;
    CString m_strUser;          // at most 64 GBK bytes go on the wire
    CString m_strPassword;      // at most 64 GBK bytes go on the wire
    int m_anAuthParam[5];       // the first three go on the wire
};

class ZEPHAN_API CMmiRespAuth : public CMmiQuotePluginBase
{
public:
    CMmiRespAuth();
    CMmiRespAuth(const CMmiRespAuth& other);
    ~CMmiRespAuth() override;
    CMmiRespAuth& operator=(const CMmiRespAuth& other);

    int m_anAuthResult[3];      // [0]: the server's result, 0 = accepted
};
