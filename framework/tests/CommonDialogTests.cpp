// The common dialogs through their test hook, and message boxes of windows through the
// message-box hook: what the dialog was asked, and what the caller reads back.
#include "WindowTestApp.h"
#include <gtest/gtest.h>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// What the hook found in the last dialog. The strings are copies, so the tests can still check
// them after the dialog has returned.
struct Seen
{
    CString kind;
    CString filter;  // the system's form, '\0' shown as '|'
    CString defExt;
    CString fileName;
    DWORD flags = 0;
    BOOL bOpen = FALSE;
};
// AnswerDialog fills g_seen and takes its reply from the two variables below, so a test sets those
// before it calls DoModal.
Seen g_seen;
CString g_answerPath;
INT_PTR g_nAnswer = IDOK;

// Stands in for showing the dialog: it records the request by the dialog's dynamic type, writes a
// result into the dialog's own structure, and its return value becomes the answer of DoModal. The
// record is emptied first, so nothing from an earlier dialog remains.
INT_PTR CALLBACK AnswerDialog(CCommonDialog* pDialog)
{
    g_seen = Seen();
    if (CFileDialog* pFile = dynamic_cast<CFileDialog*>(pDialog)) {
        OPENFILENAME& ofn = pFile->GetOFN();
        g_seen.kind = L"file";
        // The filter is a run of strings that each end in '\0', closed by an empty one. Each step
        // skips one string and its terminator, so "a\0b\0\0" is recorded as "a|b|".
        for (LPCTSTR p = ofn.lpstrFilter; p != NULL && *p != 0; p += lstrlenW(p) + 1) {
            g_seen.filter += p;
            g_seen.filter += L'|';
        }
        g_seen.defExt = ofn.lpstrDefExt;
        g_seen.fileName = ofn.lpstrFile;
        g_seen.flags = ofn.Flags;
        g_seen.bOpen = pFile->IsOpenFileDialog();
        if (g_nAnswer == IDOK)
            memcpy(ofn.lpstrFile, g_answerPath.GetString(), (g_answerPath.GetLength() + 2) * sizeof(WCHAR));
    } else if (CColorDialog* pColor = dynamic_cast<CColorDialog*>(pDialog)) {
        g_seen.kind = L"colour";
        pColor->m_cc.rgbResult = RGB(54, 54, 54);
    } else {
        g_seen.kind = L"other";
    }
    return g_nAnswer;
}

// Installs the hook for each test and puts the former one back. The answer is reset to IDOK
// because some tests leave it at IDCANCEL.
class CommonDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_nAnswer = IDOK;
        m_pfnPrevious = AfxSetCommonDialogHook(AnswerDialog);
    }
    void TearDown() override { AfxSetCommonDialogHook(m_pfnPrevious); }
    AFX_COMMONDIALOG_HOOK m_pfnPrevious = NULL;
};
} // namespace

TEST_F(CommonDialogTest, ASaveDialogForAGridExport)
{
    g_answerPath = L"D:\\导出\\主账号2024年5月17日.csv";
    CFileDialog dlg(FALSE, L"csv", L"主账号2024年5月17日9时5分3秒.csv", OFN_NOCHANGEDIR, L"CSV文件(*.csv)|*.csv||",
                    NULL, 0, TRUE);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ("file", Utf8(g_seen.kind));
    EXPECT_FALSE(g_seen.bOpen);
    // The constructor's "||" becomes the end of the string list, so the recorded form has a single
    // bar at its end.
    EXPECT_EQ("CSV文件(*.csv)|*.csv|", Utf8(g_seen.filter));
    EXPECT_EQ("csv", Utf8(g_seen.defExt));
    EXPECT_EQ("主账号2024年5月17日9时5分3秒.csv", Utf8(g_seen.fileName));
    EXPECT_TRUE(g_seen.flags & OFN_NOCHANGEDIR);
    EXPECT_FALSE(g_seen.flags & OFN_OVERWRITEPROMPT) << "no overwrite question unless asked";

    // The answered path lacks the time that the proposed name has, so these getters must read the
    // dialog's result and not the name given to the constructor.
    EXPECT_EQ("D:\\导出\\主账号2024年5月17日.csv", Utf8(dlg.GetPathName()));
    EXPECT_EQ("主账号2024年5月17日.csv", Utf8(dlg.GetFileName()));
    EXPECT_EQ("csv", Utf8(dlg.GetFileExt()));
    EXPECT_EQ("主账号2024年5月17日", Utf8(dlg.GetFileTitle()));
    EXPECT_EQ("D:\\导出", Utf8(dlg.GetFolderPath()));

    g_nAnswer = IDCANCEL;
    CFileDialog cancelled(TRUE, NULL, NULL, OFN_HIDEREADONLY, L"文本文件(*.txt)|*.txt|所有文件(*.*)|*.*||");
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    EXPECT_TRUE(g_seen.bOpen);
    EXPECT_EQ("文本文件(*.txt)|*.txt|所有文件(*.*)|*.*|", Utf8(g_seen.filter));
    EXPECT_TRUE(cancelled.GetPathName().IsEmpty());
}

TEST_F(CommonDialogTest, SeveralFilesChosenAtOnce)
{
    // The length is explicit because the text holds nulls: 8 for the folder, 1, 5 for a.txt, 1 and
    // 5 for b.txt make 20. The folder comes first, then the bare names.
    g_answerPath = CString(L"D:\\bills\0a.txt\0b.txt\0", 20);
    CFileDialog dlg(TRUE, NULL, NULL, OFN_ALLOWMULTISELECT);
    ASSERT_EQ(IDOK, dlg.DoModal());
    // GetNextPathName joins the folder with one name and moves pos on. After the last name pos is
    // null, which ends a caller's loop.
    POSITION pos = dlg.GetStartPosition();
    ASSERT_NE(nullptr, pos);
    EXPECT_EQ("D:\\bills\\a.txt", Utf8(dlg.GetNextPathName(pos)));
    ASSERT_NE(nullptr, pos);
    EXPECT_EQ("D:\\bills\\b.txt", Utf8(dlg.GetNextPathName(pos)));
    EXPECT_EQ(nullptr, pos);
}

TEST_F(CommonDialogTest, ColourAndPrintDialogs)
{
    CColorDialog colour(RGB(1, 2, 3));
    EXPECT_TRUE(colour.m_cc.Flags & CC_RGBINIT);
    ASSERT_EQ(IDOK, colour.DoModal());
    EXPECT_EQ(RGB(54, 54, 54), colour.GetColor());
    // The write goes to the array shared by the process, and a dialog built afterwards must point
    // at that same array.
    CColorDialog::GetSavedCustomColors()[0] = RGB(182, 6, 10);
    CColorDialog again;
    EXPECT_EQ(RGB(182, 6, 10), again.m_cc.lpCustColors[0]) << "custom colours are kept for the process";

    g_nAnswer = IDCANCEL;
    CPrintInfo info;
    // The print dialog is neither a file nor a colour dialog, so the hook takes its last branch
    // and records "other".
    EXPECT_EQ(IDCANCEL, info.m_pPD->DoModal());
    EXPECT_EQ("other", Utf8(g_seen.kind));
    EXPECT_EQ(1u, info.GetMinPage());
    info.SetMaxPage(3);
    EXPECT_EQ(3u, info.GetMaxPage());
    EXPECT_TRUE(info.m_bContinuePrinting);
}

TEST(WindowMessageBox, GoesThroughTheHookOwnedByTheWindow)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 1, 1), &Stage(), 1));
    // The list of shown boxes is shared by the tests, so it is emptied before the count of two is
    // checked.
    ShownBoxes().clear();
    SetBoxAnswer(IDOK);
    EXPECT_EQ(IDOK, wnd.MessageBox(L"请先选择要查询资金状况的子账号。", L"提示", MB_OK));
    // With no caption given, the box falls back to the application's name, as checked at the end.
    EXPECT_EQ(IDOK, wnd.MessageBox(L"导出数据成功."));
    ASSERT_EQ(2u, ShownBoxes().size());
    EXPECT_EQ(wnd.m_hWnd, ShownBoxes()[0].owner);
    EXPECT_EQ("提示", Utf8(ShownBoxes()[0].caption));
    EXPECT_EQ((UINT)MB_OK, ShownBoxes()[0].type) << "no icon added to a window's box";
    EXPECT_EQ("窗口测试", Utf8(ShownBoxes()[1].caption)) << "the application's name";
}
