/*
 * Declares a heartbeat pair told apart by m_nType; the answer adds no fields to the base's type
 * and tag.
 */
#pragma once
// Heartbeat request and its answer.
#include <Zephan/MmiQuotePluginBase.h>
#include <fw/Core.h>

class ZEPHAN_API CMmiHeartPing : public CMmiQuotePluginBase
{
public:
    CMmiHeartPing();
    CMmiHeartPing(const CMmiHeartPing& other);
    ~CMmiHeartPing() override;
    CMmiHeartPing& operator=(const CMmiHeartPing& other);

    // Copies of the manager's login; never sent.
    CString m_strUser;
    CString m_strPassword;
};

class ZEPHAN_API CMmiRespHeart : public CMmiQuotePluginBase
{
public:
    CMmiRespHeart();
    CMmiRespHeart(const CMmiRespHeart& other);
    ~CMmiRespHeart() override;

private:
    // An answer can be copied into a new object but not assigned over an existing one.
    CMmiRespHeart& operator=(const CMmiRespHeart&) = delete;
};
