#pragma once
// Answers of the session requests (types 100 to 105) and their parse steps.
//
// Every answer record ends with code and message: code -1 until an answer was parsed, 0 for
// success, -8888 for a transport failure (set by the client), any other value the service's own.
// A record lives only during its notification call; the exported records copy member by member,
// so a notifier that keeps one keeps a copy.
#include <Orvane/OrvaneApi.h>
#include <fw/Core.h>

#include <vector>

// Declares what the exported answer classes share: a constructor setting the initial state,
// member-wise copying and destruction.
#define ORVANE_DECLARE_ANSWER(Class)                    \
    Class();                                            \
    Class(const Class& other);                          \
    Class& operator=(const Class& other);               \
    ~Class();

// The answers that are a list of rows: the rows in answer order, then code and message. Each
// such answer is its own type deriving from this one, so notifiers tell them apart.
template <class Row>
struct CRespRowList
{
    std::vector<Row> list;
    int code = -1;
    CString message;
};

// 100: the verification-code picture as Base64 text.
class ORVANE_API CRespGetValidCode
{
public:
    ORVANE_DECLARE_ANSWER(CRespGetValidCode)
    CString result;
    int code = -1;
    CString message;
};

// 101: the handshake token (the answer is plain text, not encrypted).
class ORVANE_API CRespHeadToken
{
public:
    ORVANE_DECLARE_ANSWER(CRespHeadToken)
    CString result;
    int code = -1;
    CString message;
};

// 102
class ORVANE_API CRespUserLogIn
{
public:
    ORVANE_DECLARE_ANSWER(CRespUserLogIn)
    CString token;         // the login token: the body token of later requests
    CString loginName;
    CString loginAccount;
    int level = 0;         // meaningful only after a successful answer with a result
    int code = -1;
    CString message;
};

struct T_UserRight
{
    int id = 0;
    CString name;
    int parentId = 0;
    CString value;         // the right's key, e.g. "monitor:open:hold"
};

// 103
class ORVANE_API CRespUserRights
{
public:
    ORVANE_DECLARE_ANSWER(CRespUserRights)
    std::vector<T_UserRight> rightList;
    int code = -1;
    CString message;
};

// 104: code -9999 means the service lost the monitor's connection.
class ORVANE_API CRespRefreshToken
{
public:
    ORVANE_DECLARE_ANSWER(CRespRefreshToken)
    int code = -1;
    CString message;
};

// 105
class ORVANE_API CRespUserLogOut
{
public:
    ORVANE_DECLARE_ANSWER(CRespUserLogOut)
    int code = -1;
    CString message;
};

// Parse steps: text is the decrypted answer, zero-terminated UTF-8 JSON. A parse step never
// fails loudly: what it does not read keeps the record's initial state. An answer that is not
// JSON, or whose values or containers have a type that cannot be read into the record, leaves
// code -1 and the answer text as message (and no rows).
ORVANE_API void ParseRespGetValidCode(const char* text, CRespGetValidCode* resp);  // 100
ORVANE_API void ParseRespGetValidCode(const char* text, CRespHeadToken* resp);     // 101
ORVANE_API void ParseRespUserLogIn(const char* text, CRespUserLogIn* resp);
ORVANE_API void ParseRespUserRights(const char* text, CRespUserRights* resp);
ORVANE_API void ParseRespRefreshToken(const char* text, CRespRefreshToken* resp);   // 104
ORVANE_API void ParseRespRefreshToken(const char* text, CRespUserLogOut* resp);     // 105
