#pragma once
// An error answer of a quote server.
#include <Zephan/MmiQuotePluginBase.h>
#include <fw/Core.h>

class ZEPHAN_API CMmiRespError : public CMmiQuotePluginBase
{
public:
    CMmiRespError();
    CMmiRespError(const CMmiRespError& other);
    ~CMmiRespError() override;

    CString m_strRequest;   // left empty by the engine
    int m_nRequestTag;      // left 0 by the engine
    int m_nRequestType;     // 15 at construction
    int m_nServerId;        // the receiving connection's id
    CString m_strError;
    int m_nErrorCode;       // 1-4, 20-22, 30, 31 or 200; 0 for any other code; 30 and 31: login lost

private:
    CMmiRespError& operator=(const CMmiRespError&) = delete;
};
