#pragma once
// The fixture of the tests that build face schemes and use the skin manager: each test runs in
// an empty scratch folder of its own name (with an empty "config" folder), with a fresh (white)
// skin manager and the four view types registered; the trade colours and trade fonts, which a
// test may load from a file, are put back afterwards. A test switches skins as the program
// does: through the skin setup file.
#include <gtest/gtest.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/SkinManager.h>
#include "FaceTestData.h"
#include <fwtest/Files.h>
#include <fwtest/ScratchFolder.h>
#include <memory>
#include <string>
#include <string.h>

namespace trevixtest
{
class SkinScratchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder.reset(new fwtest::ScratchFolder(fwtest::CurrentTestName()));
        CreateDirectoryW(L"config", nullptr);
        CSkinManager::Purge();
        CFaceScheme::SetIoViewObjects(ViewTypeCount, ViewTypes());
        for (int i = 0; i < ESCTradeCount; ++i)
            m_tradeColors[i] = *CFaceScheme::GetSysColorTradeObject(i);
        memcpy(m_tradeFonts, CFaceScheme::m_astTradeFont, sizeof(m_tradeFonts));
    }
    void TearDown() override
    {
        for (int i = 0; i < ESCTradeCount; ++i)
            *CFaceScheme::GetSysColorTradeObject(i) = m_tradeColors[i];
        memcpy(CFaceScheme::m_astTradeFont, m_tradeFonts, sizeof(m_tradeFonts));
        CSkinManager::Purge();
        m_folder.reset();
    }

    // Writes config\SkinSetup.ini with the value of its skin type.
    static void WriteSkinSetup(const char* value)
    {
        fwtest::WriteBytes(L"config\\SkinSetup.ini", std::string("[SkinType]\r\nSkin=") + value + "\r\n");
    }
    // The skin manager started again with the skin type written to the setup file.
    static CSkinManager* SkinOf(int type)
    {
        WriteSkinSetup(std::to_string(type).c_str());
        CSkinManager::Ins()->Initialize(false);
        return CSkinManager::Ins();
    }

    std::unique_ptr<fwtest::ScratchFolder> m_folder;
    T_SysColorTradeObject m_tradeColors[ESCTradeCount];
    LOGFONTW m_tradeFonts[ESFTCount];
};
}
