// The exported answer classes: initial state from the member initialisers, member-wise copies.
#include <Orvane/RespAccount.h>
#include <Orvane/RespSession.h>

// Defaulting outside the class compiles these members into the library, so callers link to them.
// Declaring the copies suppresses implicit moves: even a temporary record is copied, rows
// included.
#define ORVANE_DEFINE_ANSWER(Class)                                    \
    Class::Class() = default;                                          \
    Class::Class(const Class& other) = default;                        \
    Class& Class::operator=(const Class& other) = default;             \
    Class::~Class() = default;

// A class that uses ORVANE_DECLARE_ANSWER needs its line here, or linking fails; the row-list
// answers keep their implicit members and need none.
ORVANE_DEFINE_ANSWER(CRespGetValidCode)
ORVANE_DEFINE_ANSWER(CRespHeadToken)
ORVANE_DEFINE_ANSWER(CRespUserLogIn)
ORVANE_DEFINE_ANSWER(CRespUserRights)
ORVANE_DEFINE_ANSWER(CRespRefreshToken)
ORVANE_DEFINE_ANSWER(CRespUserLogOut)
ORVANE_DEFINE_ANSWER(CRespQueryPrimaryFund)
ORVANE_DEFINE_ANSWER(CRespQuerySubFund)
ORVANE_DEFINE_ANSWER(CRespQueryCanOpenClose)
