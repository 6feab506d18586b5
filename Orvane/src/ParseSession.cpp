/*
 * Parses the answers about login, tokens and rights, all through ParseAnswer. They differ in what
 * they take from the result: a single string, the fields of an object, a list inside an object, or
 * nothing.
 */
#include <Orvane/RespSession.h>

#include "AnswerReader.h"

using namespace orvane;

namespace {

// Works for any record with a result member, which lets the valid-code and head-token answers
// share it.
template <class Record>
void ParseStringResult(const char* text, Record* resp)
{
    ParseAnswer(text, resp, [](const Json::Value& result, Record& r) { r.result = TextValue(result); });
}

// The reader is empty on purpose: the result is ignored, and the record holds only what
// ParseAnswer itself sets.
template <class Record>
void ParseCodeOnly(const char* text, Record* resp)
{
    ParseAnswer(text, resp, [](const Json::Value&, Record&) {});
}

} // namespace

void ParseRespGetValidCode(const char* text, CRespGetValidCode* resp) { ParseStringResult(text, resp); }
void ParseRespGetValidCode(const char* text, CRespHeadToken* resp) { ParseStringResult(text, resp); }

void ParseRespUserLogIn(const char* text, CRespUserLogIn* resp)
{
    ParseAnswer(text, resp, [](const Json::Value& result, CRespUserLogIn& r) {
        const Json::Value& o = RequireObject(result);
        r.token = Text(o, "token");
        r.loginName = Text(o, "loginName");
        r.loginAccount = Text(o, "loginAccount");
        r.level = Int(o, "level");
    });
}

void ParseRespUserRights(const char* text, CRespUserRights* resp)
{
    ParseAnswer(text, resp, [](const Json::Value& result, CRespUserRights& r) {
        ReadList(RequireObject(result)["rightList"], r.rightList, [](const Json::Value& o, T_UserRight& row) {
            row.id = Int(o, "id");
            row.name = Text(o, "name");
            row.parentId = Int(o, "parentId");
            row.value = Text(o, "value");
        });
    });
}

void ParseRespRefreshToken(const char* text, CRespRefreshToken* resp) { ParseCodeOnly(text, resp); }
// Same name as the refresh parser, told apart by record type; DeliverRecord picks this one through
// the OnUserLogOut slot.
void ParseRespRefreshToken(const char* text, CRespUserLogOut* resp) { ParseCodeOnly(text, resp); }
