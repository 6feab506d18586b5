// Message boxes through the test hook: text, caption and type as the system would get them.
#include "TestLibrary.h"
#include "TestProgramApp.h"
#include <gtest/gtest.h>
#include <vector>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// One call of the hook. The strings are held as CString copies, so they can be read after the call
// has returned.
struct Shown
{
    CString text, caption;
    UINT type;
};
std::vector<Shown> g_shown;
int g_answer = IDOK;

// Takes the place of the box: it notes what would be shown and returns g_answer as the button
// pressed, so a test does not wait for a user.
int CALLBACK RecordBox(HWND, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    g_shown.push_back({lpszText, lpszCaption, nType});
    return g_answer;
}

class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_shown.clear();
        g_answer = IDOK;
        m_pfnPrevious = AfxSetMessageBoxHook(RecordBox);
    }
    // Setting a hook returns the one before it. This puts back the hook found in SetUp and checks
    // that RecordBox was still installed when the test ended.
    void TearDown() override { EXPECT_EQ(RecordBox, AfxSetMessageBoxHook(m_pfnPrevious)); }
    AFX_MESSAGEBOX_HOOK m_pfnPrevious = NULL;
};
} // namespace

TEST_F(MessageBoxTest, BoxesCarryTheApplicationsNameAndTheUsualIcon)
{
    // A box without an icon gets a question mark for yes/no types and an exclamation mark for OK
    // types. An icon that was given stays, and retry/cancel gets none.
    struct
    {
        UINT type;
        UINT shownType;
    } cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO | MB_ICONQUESTION},
        {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION},
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
        {MB_RETRYCANCEL, MB_RETRYCANCEL},
    };
    for (const auto& c : cases) {
        g_shown.clear();
        // Differs from the IDOK set in SetUp, so a match shows that the hook's answer reaches the
        // caller.
        g_answer = IDCANCEL;
        EXPECT_EQ(IDCANCEL, AfxMessageBox(L"平仓成功!", c.type));
        ASSERT_EQ(1u, g_shown.size());
        EXPECT_EQ("平仓成功!", Utf8(g_shown[0].text));
        EXPECT_EQ(Utf8(TestProgramApp().m_pszAppName), Utf8(g_shown[0].caption));
        EXPECT_EQ(c.shownType, g_shown[0].type) << c.type;
    }
}

TEST_F(MessageBoxTest, TextsFromResourcesAndFromTheLibrary)
{
    AfxMessageBox(IDS_TEST_BOTH);
    // Set after the first box, which was still answered with IDOK.
    g_answer = IDYES;
    EXPECT_EQ(IDYES, TestLibraryMessageBox(L"库的提示"));
    ASSERT_EQ(2u, g_shown.size());
    EXPECT_EQ("程序里的字符串", Utf8(g_shown[0].text));
    EXPECT_EQ("库的提示", Utf8(g_shown[1].text));
    EXPECT_EQ("测试库", Utf8(g_shown[1].caption));  // the library's application
    EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), g_shown[1].type);
}

TEST_F(MessageBoxTest, ExceptionsReportTheirText)
{
    CFileException fileError(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"a.dat");
    fileError.ReportError();
    CTestLibraryException libraryError(7);
    libraryError.ReportError(MB_ICONSTOP);
    CUserException userError;
    userError.ReportError();  // the user has been told already
    CException plain;
    // A plain CException has no text of its own, so the string with the given id is shown.
    plain.ReportError(MB_OK, IDS_TEST_BOTH);
    // Four exceptions are reported but three boxes recorded: userError adds none, so index 2
    // belongs to plain.
    ASSERT_EQ(3u, g_shown.size());
    EXPECT_EQ("找不到文件：a.dat。", Utf8(g_shown[0].text));
    EXPECT_EQ("库错误 7", Utf8(g_shown[1].text));
    EXPECT_EQ((UINT)MB_ICONSTOP, g_shown[1].type);
    EXPECT_EQ("程序里的字符串", Utf8(g_shown[2].text));
}
