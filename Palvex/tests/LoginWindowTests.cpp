// The login dialog driven as an operator would, against the simulated monitoring service and
// quote server: keys and clicks on its controls, what the service received, what the dialog
// shows, the remembered-user file, and how the dialog ends.
#include "LoginStage.h"
#include "SimPeer.h"
#include "TestFiles.h"
#include "dialogs/LoginDlg.h"
#include "dialogs/LoginDlgRequest.h"
#include "dialogs/LoginDlgUserFile.h"
#include "hub/HttpDataManager.h"

#include <fwtest/Files.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>
#include <share/CodeFile.h>

#include <gtest/gtest.h>

using fwtest::Utf8;
using namespace palvex_test;

namespace
{
// Each test builds a script whose steps capture its locals by reference, then calls Run. That
// works because the steps run on this same thread inside DoModal, and Run returns only when the
// dialog has ended.
class LoginWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_core = &StartedCore();
        // A fresh log; the sessions (the program's handshake) stay.
        sim::Control("reset", R"({"data": false, "sessions": false})");
        // Tests check whether the dialog makes this file, so one left by an earlier run must not
        // be found.
        DeleteFileW(RememberedUserPath);
    }

    // Runs the dialog modally with the script; the dialog's result.
    INT_PTR Run(CModalScript& script)
    {
        // The dialog object outlives DoModal and is replaced at the next Run. A step that times
        // out ends it with IDABORT, which differs from the IDOK or IDCANCEL the tests expect, so
        // the test also fails on the result.
        m_dlg.reset(new CDlgMonitorLogin(*m_core));
        script.Start([this] { m_dlg->EndDialog(IDABORT); });
        return m_dlg->DoModal();
    }

    HWND Item(int id) const
    {
        return ::GetDlgItem(m_dlg->GetSafeHwnd(), id);
    }
    // These buttons are areas the dialog keeps itself, not child windows, so a click on one goes
    // to the dialog's own window at this point.
    POINT ButtonCentre(UINT id) const
    {
        const CRect rect = m_dlg->GetButton(id)->GetRect();
        return {rect.CenterPoint().x, rect.CenterPoint().y};
    }
    // The script's timer starts before DoModal creates the window, so the first step of a test
    // polls this until there is something to drive.
    bool Shown() const
    {
        return m_dlg->GetSafeHwnd() != nullptr && m_dlg->IsWindowVisible();
    }
    // The dialog is painted now, so the picture of the code is decoded.
    bool PaintedWithCode()
    {
        // RDW_UPDATENOW has the painting done before the call returns, so the image can be asked
        // for right after it.
        m_dlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
        return m_dlg->GetValidCodeImage() != nullptr;
    }
    // Posted, so the key passes the modal loop's pre-translation as a typed key does.
    void PressKey(int id, UINT key)
    {
        ::PostMessageW(Item(id), WM_KEYDOWN, key, 1);
    }
    // The key with Ctrl held, as the keyboard sends them (Ctrl down, the key down and up, Ctrl
    // up), posted; the thread's key state says Ctrl is down until the Ctrl-up is taken.
    void PressWithCtrl(int id, UINT key)
    {
        // Posted key messages do not change the thread's key state, so it is set by hand. It has
        // to stay set after this method returns, because the messages are handled later by the
        // modal loop; a following step calls CtrlReleased.
        SetCtrl(true);
        ::PostMessageW(Item(id), WM_KEYDOWN, VK_CONTROL, 1);
        ::PostMessageW(Item(id), WM_KEYDOWN, key, 1);
        ::PostMessageW(Item(id), WM_KEYUP, key, 0xC0000001);
        ::PostMessageW(Item(id), WM_KEYUP, VK_CONTROL, 0xC0000001);
    }
    // The keys of PressWithCtrl were taken: Ctrl is let go.
    bool CtrlReleased()
    {
        // Only looks, with PM_NOREMOVE: taking a key out here would keep it from the dialog. While
        // one is still queued the answer is false and the step is tried again at the next tick.
        MSG msg;
        if (::PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE))
            return false;
        SetCtrl(false);
        return true;
    }
    static void SetCtrl(bool down)
    {
        // The whole table is read first so that only the Ctrl entries change when it is written
        // back. The high bit, 0x80, means the key is down.
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = keys[VK_LCONTROL] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    CPalvexCore* m_core = nullptr;
    std::unique_ptr<CDlgMonitorLogin> m_dlg;
};

TEST_F(LoginWindowTest, ControlsHaveTheirOwnIdsAndPlaces)
{
    CModalScript script;
    script.Then("shown", [&] { return Shown() && PaintedWithCode(); })
        .Then("checked", [&] {
            struct T_Control
            {
                int id;
                const char* cls;
                CRect rect;
            };
            // Places are in the dialog's client coordinates. The account edit at (429, 264) with
            // size 150 x 24 gives a right edge of 579 and a bottom edge of 288.
            const T_Control controls[] = {
                {CDlgMonitorLogin::IdEditAccount, "Edit", CRect(CPoint(429, 264), CSize(150, 24))},
                {CDlgMonitorLogin::IdEditPassword, "Edit", CRect(CPoint(429, 303), CSize(150, 24))},
                {CDlgMonitorLogin::IdEditValidCode, "Edit", CRect(CPoint(512, 340), CSize(67, 24))},
                {CDlgMonitorLogin::IdCaptionAccount, "Static", CRect(CPoint(354, 264), CSize(70, 24))},
                {CDlgMonitorLogin::IdStatus, "Static", CRect(CPoint(50, 400), CSize(245, 24))},
            };
            for (const T_Control& c : controls)
            {
                HWND hWnd = Item(c.id);
                EXPECT_TRUE(hWnd != nullptr && ::IsWindowVisible(hWnd)) << c.id;
                CRect rect;
                ::GetWindowRect(hWnd, &rect);
                // GetWindowRect answers in screen coordinates, so the rectangle is converted
                // before it is compared with the table.
                m_dlg->ScreenToClient(&rect);
                EXPECT_EQ(c.rect, rect) << c.id;
            }
            // The edit answers the character it shows in place of the text, or 0 when it shows the
            // text itself.
            EXPECT_EQ('*', ::SendMessageW(Item(CDlgMonitorLogin::IdEditPassword), EM_GETPASSWORDCHAR, 0, 0));
            EXPECT_EQ(0, ::SendMessageW(Item(CDlgMonitorLogin::IdEditValidCode), EM_GETPASSWORDCHAR, 0, 0))
                << "the code edit is not the password edit";
            CRect window;
            m_dlg->GetWindowRect(&window);
            EXPECT_EQ(CRect(0, 0, 750, 424), window);
            CComboBox* mode = static_cast<CComboBox*>(m_dlg->GetDlgItem(CDlgMonitorLogin::IdComboMode));
            EXPECT_EQ(2, mode->GetCount());
            EXPECT_EQ(0, mode->GetCurSel());
            // The image is not null here, because the first step was done only once
            // PaintedWithCode had found one.
            EXPECT_GT(m_dlg->GetValidCodeImage()->GetWidth(), 0u) << "the service's picture";
            fwtest::SaveWindowPng(m_dlg->GetSafeHwnd(), L"login_dialog.png");
            return true;
        })
        .Then("exit button", [&] {
            ClickClient(m_dlg->GetSafeHwnd(), ButtonCentre(CDlgMonitorLogin::IdExit));
            return true;
        });
    EXPECT_EQ(IDCANCEL, Run(script));
    // The result alone would not show that the checks ran: a dialog closed early could also answer
    // IDCANCEL.
    EXPECT_TRUE(script.Finished());
}

TEST_F(LoginWindowTest, WrongCodeShowsTheServiceTextAndFetchesANewCode)
{
    std::string status;
    CModalScript script;
    script.Then("shown", [&] { return Shown(); })
        .Then("typed, Enter in the code edit", [&] {
            TypeText(Item(CDlgMonitorLogin::IdEditAccount), L"fk001");
            TypeText(Item(CDlgMonitorLogin::IdEditPassword), L"Risk@2024");
            TypeText(Item(CDlgMonitorLogin::IdEditValidCode), L"0000");
            PressKey(CDlgMonitorLogin::IdEditValidCode, VK_RETURN);
            return true;
        })
        .Then("refused", [&] {
            // Polled until the answer to the login has put a text in the status line; the text is
            // kept for the comparison after the dialog is gone.
            status = Utf8(m_dlg->GetStatusText());
            return !status.empty();
        })
        .Then("new code asked", [&] { return sim::LogOf("/monitor/user/get_code").size() >= 1; })
        .Then("Escape", [&] {
            // The key is only posted, so this step is done before the dialog ends; the modal loop
            // takes the key afterwards.
            PressKey(CDlgMonitorLogin::IdEditAccount, VK_ESCAPE);
            return true;
        });
    EXPECT_EQ(IDCANCEL, Run(script));
    const Json::Value logins = sim::LogOf("/monitor/user/login");
    ASSERT_EQ(1u, logins.size());
    const std::string answer = logins[0]["answer"].asString();
    EXPECT_NE(std::string::npos, answer.find("2020")) << answer;
    // The status text is searched for inside the service's raw answer, so the test does not depend
    // on the exact wording.
    EXPECT_NE(std::string::npos, answer.find(status)) << "the status line shows the service's text";
    // SetUp cleared the log, so the picture fetched during start-up is not counted, and the one
    // request left is the one that followed the refusal.
    EXPECT_EQ(1u, sim::LogOf("/monitor/user/get_code").size()) << "code 2020 fetched a new picture";
    EXPECT_FALSE(fwtest::PathExists(RememberedUserPath));
}

TEST_F(LoginWindowTest, CtrlASelectsTheTextOfEachEdit)
{
    const int edits[] = {CDlgMonitorLogin::IdEditAccount, CDlgMonitorLogin::IdEditPassword,
                         CDlgMonitorLogin::IdEditValidCode};
    size_t next = 0;
    std::vector<std::string> typedOver;
    CModalScript script;
    script.Then("shown", [&] { return Shown(); });
    for (int id : edits)
    {
        // The id is captured by value because the loop variable is gone by the time the script
        // runs; the other locals live until the end of the test.
        script.Then("old text, Ctrl+A", [&, id] {
                TypeText(Item(id), L"old1");
                ::SetFocus(Item(id));
                PressWithCtrl(id, 'A');
                return true;
            })
            .Then("all selected", [&, id] {
                if (!CtrlReleased())
                    return false;
                DWORD start = 0, end = 0;
                ::SendMessageW(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
                EXPECT_EQ(0u, start) << id;
                // "old1" has four characters, so a full selection runs from 0 to 4. Without Ctrl+A
                // the caret would stand after the typed text and start would be 4.
                EXPECT_EQ(4u, end) << id;
                if (id == CDlgMonitorLogin::IdEditValidCode)
                    fwtest::SaveWindowPng(m_dlg->GetSafeHwnd(), L"login_select_all.png");
                // Typed characters replace the selection. Had nothing been selected, the edit
                // would hold "old1new2" instead.
                TypeText(Item(id), L"new2");
                wchar_t text[32] = {};
                ::GetWindowTextW(Item(id), text, 32);
                typedOver.push_back(Utf8(text));
                return true;
            });
    }
    script.Then("Escape", [&] {
        PressKey(CDlgMonitorLogin::IdEditAccount, VK_ESCAPE);
        return true;
    });
    EXPECT_EQ(IDCANCEL, Run(script));
    const std::vector<std::string> expected = {"new2", "new2", "new2"};
    EXPECT_EQ(expected, typedOver) << "a text typed after Ctrl+A replaces the old one";
}

TEST_F(LoginWindowTest, DynamicPasswordModeSendsNothingAndHidesTheCode)
{
    CModalScript script;
    script.Then("shown", [&] { return Shown() && PaintedWithCode(); })
        .Then("mode 动态密码", [&] {
            HWND combo = Item(CDlgMonitorLogin::IdComboMode);
            ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
            // CB_SETCURSEL does not notify the parent, so the message a user's choice would cause
            // is sent by hand; without it the dialog would not learn of the new mode.
            m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CDlgMonitorLogin::IdComboMode, CBN_SELCHANGE), (LPARAM)combo);
            TypeText(Item(CDlgMonitorLogin::IdEditAccount), L"fk001");
            ClickClient(m_dlg->GetSafeHwnd(), ButtonCentre(CDlgMonitorLogin::IdLogin));
            return true;
        })
        .Then("refused here", [&] { return Utf8(m_dlg->GetStatusText()) == "动态密码错误"; })
        .Then("no picture", [&] {
            EXPECT_EQ(CDlgMonitorLogin::ModeDynamicPassword, m_dlg->GetLoginMode());
            // The repaint gives the dialog the chance to decode the picture again, so a null image
            // means that this mode shows none.
            EXPECT_FALSE(PaintedWithCode());
            m_dlg->EndDialog(IDCANCEL);
            return true;
        });
    EXPECT_EQ(IDCANCEL, Run(script));
    // The login click was refused in the dialog itself: no login request reached the service.
    EXPECT_EQ(0u, sim::LogOf("/monitor/user/login").size());
}

// The service may send a picture of any size; the one here is far above 5,012 Base64 bytes.
TEST_F(LoginWindowTest, ALargeCodePictureIsShown)
{
    const std::string png = fwtest::ReadBytes(L"image/loginTopBk.png");
    ASSERT_FALSE(png.empty());
    // Base64 turns 3 bytes into 4 characters, and the 8 spare ones cover the rounding and padding:
    // 10 bytes give 13 + 8 = 21 characters of room for the 16 needed. The string is then cut to
    // the length the encoder returns.
    std::string base64(png.size() * 4 / 3 + 8, '\0');
    base64.resize(CCodeFile::Base64Encode(&base64[0], png.data(), static_cast<int>(png.size())));
    ASSERT_GT(base64.size(), 5012u);
    // Base64 text holds no quotes or backslashes, so it can go into the JSON without escaping. The
    // answer has to be planned before the click that asks for it.
    sim::Plan("/monitor/user/get_code",
              R"([{"answer": {"code": 0, "message": "", "result": ")" + base64 + R"("}}])");

    int cached = 0;
    UINT width = 0;
    CModalScript script;
    script.Then("shown", [&] { return Shown(); })
        .Then("click on the picture", [&] {
            ClickClient(m_dlg->GetSafeHwnd(), ButtonCentre(CDlgMonitorLogin::IdValidCodeImage));
            return true;
        })
        .Then("new picture shown", [&] {
            cached = CHttpDataManager::GetInstance()->GetValidCode().GetLength();
            width = PaintedWithCode() ? m_dlg->GetValidCodeImage()->GetWidth() : 0;
            // The start-up picture is already there, so waiting for just any image could end too
            // early; the width tells the new one apart. Both values are read again at each tick
            // and end up as those of the tick that succeeded.
            return width == 750;
        })
        .Then("exit", [&] {
            m_dlg->EndDialog(IDCANCEL);
            return true;
        });
    EXPECT_EQ(IDCANCEL, Run(script));
    EXPECT_EQ(1u, sim::LogOf("/monitor/user/get_code").size());
    // The cached text has the full length of what was sent, so nothing was cut off on the way.
    EXPECT_EQ(static_cast<int>(base64.size()), cached);
    EXPECT_EQ(750u, width);
}

// Last: the quote side of the process is loaded afterwards.
TEST_F(LoginWindowTest, SignsInRemembersTheAccountAndClosesWithOk)
{
    CModalScript script;
    script.Then("shown", [&] { return Shown() && PaintedWithCode(); })
        .Then("typed and ticked", [&] {
            TypeText(Item(CDlgMonitorLogin::IdEditAccount), L"fk001");
            TypeText(Item(CDlgMonitorLogin::IdEditPassword), L"Risk@2024");
            TypeText(Item(CDlgMonitorLogin::IdEditValidCode), L"4821");
            ClickClient(m_dlg->GetSafeHwnd(), ButtonCentre(CDlgMonitorLogin::IdRemember));
            return true;
        })
        .Then("ticked", [&] { return m_dlg->IsRemember(); })
        .Then("login", [&] {
            // Called for its repaint only: the saved picture then shows the typed texts and the
            // tick.
            PaintedWithCode();
            fwtest::SaveWindowPng(m_dlg->GetSafeHwnd(), L"login_filled.png");
            // This is the last step, so nothing in the script closes the dialog. The IDOK has to
            // come from the dialog itself once the sign-in is through.
            ClickClient(m_dlg->GetSafeHwnd(), ButtonCentre(CDlgMonitorLogin::IdLogin));
            return true;
        });
    EXPECT_EQ(IDOK, Run(script)) << "closed when the quotes were ready";

    const Json::Value logins = sim::LogOf("/monitor/user/login");
    ASSERT_EQ(1u, logins.size());
    // Each entry of the form is a name and value pair, so [1] is the value. The checks rely on the
    // order of the fields: account, password hash, mac, code.
    const Json::Value& form = logins[0]["form"];
    ASSERT_EQ(4u, form.size());
    EXPECT_EQ("fk001", form[0][1].asString());
    // The password goes out as its MD5 in hex, not as typed.
    EXPECT_EQ(Md5Hex("Risk@2024"), form[1][1].asString());
    const std::string mac = form[2][1].asString();
    EXPECT_TRUE(mac.empty() || mac.size() == 17) << mac;
    EXPECT_EQ("4821", form[3][1].asString());
    const Json::Value rights = sim::LogOf("/monitor/user/query_user_rights");
    ASSERT_EQ(1u, rights.size());
    // The first field of the rights request has to carry the token the hub holds from this login,
    // which ties the two requests together.
    EXPECT_EQ(Utf8(CHttpDataManager::GetInstance()->GetLoginToken()), rights[0]["form"][0][1].asString());

    CString name;
    bool remember = false;
    // SetUp deleted the file, so one that loads here was written during this run. ASSERT, because
    // the name and the flag mean nothing if loading failed.
    ASSERT_TRUE(LoadRememberedUser(RememberedUserPath, name, remember)) << "the tick made the file";
    EXPECT_EQ("fk001", Utf8(name));
    EXPECT_TRUE(remember);
}
} // namespace
