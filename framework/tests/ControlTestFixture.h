#pragma once
// The fixture of the control tests: a logging parent on the stage, and a recorder.
#include "WindowTestApp.h"
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>

class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_parent.CreateParent(&Stage(), 600, 400)); }
    void TearDown() override { m_parent.DestroyWindow(); }

    // The notices of one kind the parent got, as (id, code) pairs.
    std::vector<std::pair<UINT, int>> Notices(UINT message) const
    {
        std::vector<std::pair<UINT, int>> result;
        for (auto& n : m_parent.m_notices)
            if (n.message == message)
                result.emplace_back(n.nID, n.nCode);
        return result;
    }

    fwtest::CLoggingParent m_parent;
    fwtest::MessageRecorder m_recorder;
};

inline CRect At(int x, int y, int cx, int cy)
{
    return CRect(x, y, x + cx, y + cy);
}
