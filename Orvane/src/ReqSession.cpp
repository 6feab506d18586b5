/*
 * Builds the requests that open, keep and end a session: verification code, handshake, login,
 * rights, token refresh and logout. The handshake body is JSON in UTF-8, the others are GBK form
 * pairs. The code request and the login carry no token in the body, while rights, refresh and
 * logout carry the login token and nothing else, so they need a completed login.
 */
#include <Orvane/ReqSession.h>

#include "ReqSupport.h"

#include <share/TextCoding.h>

using orvane::GbkOf;
using orvane::SetCatalogue;

// ---- 100 ---------------------------------------------------------------------------------------
CReqGetValidCode::CReqGetValidCode() { SetCatalogue(*this, L"/monitor/user/get_code", L"获取验证码", 100); }
ORVANE_DEFINE_REQUEST_COPY(CReqGetValidCode)

void CReqGetValidCode::PackSendDataFomat(std::string& body)
{
    std::string form;
    AppendFormPair(form, "macAddr", GbkOf(m_macAddr), true);
    body = form;
}

// ---- 101 ---------------------------------------------------------------------------------------
CReqHeadToken::CReqHeadToken() { SetCatalogue(*this, L"/gateway/param/save_key", L"请求加密TOKEN", 101); }
ORVANE_DEFINE_REQUEST_COPY(CReqHeadToken)

void CReqHeadToken::PackSendDataFomat(std::string& body)
{
    // The value is written as a JSON string: Base64 never needs escaping, but anything else put
    // here must not be able to end the string or add keys.
    const CString json = L"{\"paramKey\":" + orvane::JsonStringLiteral(m_paramKey) + L"}";
    std::string utf8;
    // The converter takes GBK, so the wide text passes through GBK on its way to UTF-8, and a
    // character GBK lacks reaches the service as "?". The quotes and backslashes were escaped
    // before this step.
    Gbk32ToUtf8(GbkOf(json).c_str(), utf8);
    body = utf8;
}

// ---- 102 ---------------------------------------------------------------------------------------
CReqUserLogIn::CReqUserLogIn() { SetCatalogue(*this, L"/monitor/user/login", L"用户登录", 102); }
ORVANE_DEFINE_REQUEST_COPY(CReqUserLogIn)

void CReqUserLogIn::PackSendDataFomat(std::string& body)
{
    std::string form;
    AppendFormPair(form, "loginAccount", GbkOf(m_loginAccount), false);
    // m_pwd is sent as it stands, with no hashing here; a caller that wants a digest on the wire
    // must store the digest in the field.
    AppendFormPair(form, "pwd", GbkOf(m_pwd), false);
    AppendFormPair(form, "macAddr", GbkOf(m_macAddr), false);
    AppendFormPair(form, "code", GbkOf(m_code), true);
    body = form;
}

// ---- 103 to 105: the login token alone -------------------------------------------------------
static void PackTokenOnly(const CReqDataBase& req, std::string& body)
{
    // One pair, hence no "&": token T gives token=T.
    std::string form;
    AppendFormPair(form, "token", GbkOf(req.m_token), true);
    body = form;
}

CReqUserRights::CReqUserRights() { SetCatalogue(*this, L"/monitor/user/query_user_rights", L"查询权限信息", 103); }
ORVANE_DEFINE_REQUEST_COPY(CReqUserRights)
void CReqUserRights::PackSendDataFomat(std::string& body) { PackTokenOnly(*this, body); }

CReqRefreshToken::CReqRefreshToken() { SetCatalogue(*this, L"/monitor/user/refresh_token", L"刷新token", 104); }
ORVANE_DEFINE_REQUEST_COPY(CReqRefreshToken)
void CReqRefreshToken::PackSendDataFomat(std::string& body) { PackTokenOnly(*this, body); }

CReqUserLogOut::CReqUserLogOut() { SetCatalogue(*this, L"/monitor/user/logout", L"用户退出", 105); }
ORVANE_DEFINE_REQUEST_COPY(CReqUserLogOut)
void CReqUserLogOut::PackSendDataFomat(std::string& body) { PackTokenOnly(*this, body); }
