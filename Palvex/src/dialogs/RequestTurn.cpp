/*
 * Numbers the requests and answers of each type so that a ticket can be matched by position. The
 * third request gets ticket 3 and fits only the third answer, so Seen has to count an answer
 * before IsAnswerTo is asked about it.
 */
#include "dialogs/RequestTurn.h"

#include <map>
#include <mutex>

namespace
{
struct T_Counts
{
    long sent = 0;
    long seen = 0;
};

std::mutex& CountsLock()
{
    static std::mutex lock;
    return lock;
}

std::map<int, T_Counts>& Counts()
{
    static std::map<int, T_Counts> counts;
    return counts;
}
} // namespace

long CRequestTurn::TakeTicket(int requestType)
{
    std::lock_guard<std::mutex> hold(CountsLock());
    return ++Counts()[requestType].sent;
}

long CRequestTurn::Seen(int requestType)
{
    std::lock_guard<std::mutex> hold(CountsLock());
    return ++Counts()[requestType].seen;
}

long CRequestTurn::LastSeen(int requestType)
{
    std::lock_guard<std::mutex> hold(CountsLock());
    return Counts()[requestType].seen;
}

void CRequestTurn::Reset()
{
    std::lock_guard<std::mutex> hold(CountsLock());
    Counts().clear();
}

bool CRequestTurn::IsAnswerTo(int requestType, long ticket)
{
    // LastSeen takes the lock itself and std::mutex is not recursive, so the lock must not be held
    // here.
    return ticket != 0 && LastSeen(requestType) == ticket;
}
