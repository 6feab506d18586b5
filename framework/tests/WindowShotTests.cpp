// The PNG of a window, for looking at: the file is a PNG of the window's size.
#include "WindowTestApp.h"
#include <fwtest/Files.h>
#include <fwtest/WindowShot.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(WindowShot, SavesAPngOfTheWindowsSize)
{
    CStatic label;
    ASSERT_TRUE(label.Create(L"资金状况", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 130, 50), &Stage(), 1));
    ASSERT_TRUE(fwtest::SaveWindowPng(label.m_hWnd, L"label.png"));
    const std::string png = fwtest::ReadBytes(L"label.png");
    const std::vector<unsigned char> bytes(png.begin(), png.end());
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(0, memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8));
    auto be32 = [&](size_t i) { return (bytes[i] << 24) | (bytes[i + 1] << 16) | (bytes[i + 2] << 8) | bytes[i + 3]; };
    EXPECT_EQ(120, be32(16)) << "width";
    EXPECT_EQ(40, be32(20)) << "height";
    EXPECT_FALSE(fwtest::SaveWindowPng(NULL, L"none.png"));
}
