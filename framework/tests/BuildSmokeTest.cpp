/*
 * Checks that the tests run with ANSI code page 936.
 */
#include <gtest/gtest.h>
#include <windows.h>

TEST(Build, RunsUnderTheChineseCodePage)
{
    EXPECT_EQ(936u, GetACP());
}
