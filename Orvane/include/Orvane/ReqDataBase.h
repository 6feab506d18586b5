#pragma once
// CReqDataBase: one call to the monitoring service. The application fills a request (usually on
// its stack) and hands it to CHttpReqClient::SendRequest, which asks it for its body once, copies
// what it needs and keeps no reference: the request may be destroyed as soon as the call returns.
// A request object belongs to one thread at a time.
#include <Orvane/OrvaneApi.h>
#include <fw/Core.h>

#include <string>

class ORVANE_API CReqDataBase
{
public:
    // Writes the request's body into body, replacing what it held (requests with an empty body
    // leave it untouched). Form bodies are GBK text, percent-encoded; they never fail.
    virtual void PackSendDataFomat(std::string& body) = 0;

    // Requests are never deleted through a base pointer, so the destructor is not virtual.
    ~CReqDataBase();

protected:
    CReqDataBase();
    CReqDataBase(const CReqDataBase& other);
    CReqDataBase(CReqDataBase&& other);
    CReqDataBase& operator=(const CReqDataBase& other);
    CReqDataBase& operator=(CReqDataBase&& other);

public:
    CString m_headToken;     // handshake token: the header "eToken: " of every request but 101
    CString m_token;         // login token: the body key "token" of the requests that carry it
    CString m_path;          // appended to the client's base URL
    CString m_description;   // put in front of the client's failure text
    int m_reqType;           // 100 to 121: chooses the parser and the notification slot
    std::string m_key;       // the 32-character session key that decrypts the answer
};

// ---- Form encoding shared by every form body ------------------------------------------------

// Appends the percent-encoded form of bytes (at most length, up to the first zero byte) to out:
// A-Z, a-z, 0-9 and "-._~" are kept, every other byte becomes %XX in upper-case hexadecimal
// (a space is %20, never "+").
ORVANE_API void UrlEncodeGbk(const char* bytes, int length, std::string& out);
// Appends key=value (both percent-encoded) and, unless last, "&". The text value is GBK bytes;
// the integer value is written in decimal.
ORVANE_API void AppendFormPair(std::string& body, const char* key, const std::string& value, bool last);
ORVANE_API void AppendFormPair(std::string& body, const char* key, int value, bool last);

// The members every request class declares: construction with its path, description and type,
// copying of every field, destruction, and its body.
#define ORVANE_DECLARE_REQUEST(Class)                   \
    Class();                                            \
    Class(const Class& other);                          \
    Class& operator=(const Class& other);               \
    ~Class();                                           \
    void PackSendDataFomat(std::string& body) override;
