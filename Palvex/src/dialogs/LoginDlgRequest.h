#pragma once
// What the login dialog sends: the password rule and the fields of the login request. No window.
#include <Orvane/ReqSession.h>

#include <string>

// The 32 lower-case hexadecimal characters of the MD5 digest of the bytes.
std::string Md5Hex(const std::string& bytes);

// The password as the service expects it: a text of exactly 32 characters is taken as a digest
// already and sent as typed; any other text (the empty one included) is sent as Md5Hex of its
// UTF-8 bytes.
CString LoginPasswordDigest(const CString& typed);

// Fills the login request (102) from what the operator typed; the tokens are the hub's to stamp.
void FillLoginRequest(CReqUserLogIn& request, const CString& account, const CString& typedPassword,
                      const CString& macAddress, const CString& verificationCode);
