/*
 * Keeps the notifier pointer of the client base class, null at first, which the worker reads for
 * each delivery.
 */
#include <Orvane/HttpDataNotify.h>
#include <Orvane/HttpReqClient.h>

CHttpDataNotify::CHttpDataNotify() = default;
CHttpDataNotify::CHttpDataNotify(const CHttpDataNotify&) = default;
CHttpDataNotify& CHttpDataNotify::operator=(const CHttpDataNotify&) = default;

CHttpReqClient::CHttpReqClient() : m_pNotifyer(nullptr) {}
CHttpReqClient::CHttpReqClient(const CHttpReqClient& other) = default;
CHttpReqClient& CHttpReqClient::operator=(const CHttpReqClient& other) = default;

void CHttpReqClient::SetNotifyer(CHttpDataNotify* notifyer)
{
    // Null is ignored, so a notifier can be replaced but not removed.
    if (notifyer)
        m_pNotifyer = notifyer;
}
