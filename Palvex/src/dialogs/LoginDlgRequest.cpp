/*
 * Builds the login request from the typed texts, replacing the password by its digest on the way.
 */
#include "dialogs/LoginDlgRequest.h"

#include <share/CodeFile.h>
#include <share/TextCoding.h>

std::string Md5Hex(const std::string& bytes)
{
    return CCodeFile::md5(bytes.c_str());
}

CString LoginPasswordDigest(const CString& typed)
{
    if (typed.GetLength() == 32)
        return typed;
    std::string utf8;
    UnicodeToUtf8(typed.GetString(), utf8);
    return CString(Md5Hex(utf8).c_str());
}

void FillLoginRequest(CReqUserLogIn& request, const CString& account, const CString& typedPassword,
                      const CString& macAddress, const CString& verificationCode)
{
    request.m_loginAccount = account;
    // Only the password is transformed; the other three texts go into the request exactly as they
    // were passed in.
    request.m_pwd = LoginPasswordDigest(typedPassword);
    request.m_macAddr = macAddress;
    request.m_code = verificationCode;
}
