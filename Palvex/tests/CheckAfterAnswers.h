#pragma once
// CCheckAfterAnswers: a listener of the process's hub, registered after the windows a test made,
// so that check() runs right after they have taken each answer of the kinds below (two answers
// handed on in one go leave no moment for a pumping loop to look in between).
#include "hub/HttpDataManager.h"

#include <functional>
#include <utility>

namespace palvex_test
{
class CCheckAfterAnswers : public iHttpDataNotifyInterface
{
public:
    explicit CCheckAfterAnswers(std::function<void()> check) : m_check(std::move(check))
    {
        CHttpDataManager::GetInstance()->AddListener(this);
    }
    ~CCheckAfterAnswers() { CHttpDataManager::GetInstance()->RemoveListener(this); }
    CCheckAfterAnswers(const CCheckAfterAnswers&) = delete;
    CCheckAfterAnswers& operator=(const CCheckAfterAnswers&) = delete;

    void OnQuerySubFund(CRespQuerySubFund*) override { m_check(); }
    void OnQueryHold(CRespQueryHold*) override { m_check(); }
    void OnQueryEntrust(CRespQueryEntrust*) override { m_check(); }
    void OnQueryTradeBill(CRespQueryTradeBill*) override { m_check(); }

private:
    std::function<void()> m_check;
};
} // namespace palvex_test
