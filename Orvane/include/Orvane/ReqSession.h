#pragma once
// Requests of the session: verification code, session-key handshake, login, rights, token
// refresh and logout (types 100 to 105).
#include <Orvane/ReqDataBase.h>

// 100 "/monitor/user/get_code": body macAddr (no token).
class ORVANE_API CReqGetValidCode : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqGetValidCode)
    CString m_macAddr;
};

// 101 "/gateway/param/save_key": JSON body {"paramKey":"..."}, sent without "eToken"; its
// answer is plain text, not encrypted.
class ORVANE_API CReqHeadToken : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqHeadToken)
    CString m_paramKey;  // the session key enciphered with the service's RSA public key, Base64
};

// 102 "/monitor/user/login": body loginAccount, pwd, macAddr, code (no token).
class ORVANE_API CReqUserLogIn : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqUserLogIn)
    CString m_loginAccount;
    CString m_pwd;
    CString m_macAddr;
    CString m_code;
};

// 103 "/monitor/user/query_user_rights": body token.
class ORVANE_API CReqUserRights : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqUserRights)
};

// 104 "/monitor/user/refresh_token": body token.
class ORVANE_API CReqRefreshToken : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqRefreshToken)
};

// 105 "/monitor/user/logout": body token.
class ORVANE_API CReqUserLogOut : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqUserLogOut)
};
