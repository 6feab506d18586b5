#pragma once
// CDlgMonitorLogin: the modal sign-in window start-up runs before the main frame exists. The
// operator types the administrator account, the password and the verification code shown as a
// picture; the dialog sends the login (102) and, once the service accepts it, builds the quote
// side. It closes with IDOK when the quote data manager reports WM_QUOTE_READY (the market model
// is complete), after it has saved the remembered account and asked for the operator's rights.
//
// The dialog is a listener of the trading-answer hub, which calls it on the user-interface
// thread; it leaves the hub's list when its window goes.
#include "hub/HttpDataNotifyInterface.h"

#include <Trevix/BeautifulStatic.h>
#include <Trevix/ComboBoxCheck.h>
#include <Trevix/DlgStatic.h>
#include <Trevix/HButton.h>
#include <Trevix/NCButton.h>
#include <Trevix/SkinEdit.h>
#include <fw/Window.h>

#include <map>

class CPalvexCore;

class CDlgMonitorLogin : public CDialog, public iHttpDataNotifyInterface
{
public:
    enum
    {
        IDD = 312,
        // Windowless buttons
        IdLogin = 9000,
        IdExit = 9001,
        IdRemember = 9002,
        IdValidCodeImage = 9003,
        // Captions, edits, the mode box
        IdCaptionAccount = 9100,
        IdCaptionPassword = 9101,
        IdCaptionMode = 9102,
        IdCaptionRemember = 9103,
        IdEditAccount = 9210,
        IdEditPassword = 9211,
        IdEditValidCode = 9212,
        IdComboMode = 9220,
        // Template controls
        IdStatus = 1007,
        IdLink = 1008,
    };
    enum { ModeValidCode = 0, ModeDynamicPassword = 1 };
    // The longest verification picture accepted, in Base64 characters.
    enum { MaxValidCodeBase64 = 1 << 20 };

    // core: the application's configuration and quote data manager, living longer than the dialog.
    explicit CDlgMonitorLogin(CPalvexCore& core, CWnd* pParent = NULL);
    virtual ~CDlgMonitorLogin();

    // Listener slots
    void OnGetValidCode(CRespGetValidCode* resp) override;
    void OnUserLogIn(CRespUserLogIn* resp) override;

    int GetLoginMode() const { return m_nLoginMode; }
    bool IsRemember() const { return m_bRemember; }
    CString GetStatusText() const;
    // The verification picture of the last paint (null when none was shown).
    Gdiplus::Image* GetValidCodeImage() const { return m_pImgValidCode; }
    CRect GetValidCodeRect() const { return m_rcValidCode; }
    const CNCButton* GetButton(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnModeChange();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnQuoteReady(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void LoadImages();
    void CreateControls();
    void CreateButtons();
    void PlaceRememberButton(CNCButton& button);
    void ShowRememberImage();
    void SendLogin();
    void SetStatus(const CString& text);
    CNCButton* ButtonAt(CPoint point);
    // clip: the part being painted (empty: all of it); buttons outside it are not drawn.
    void DrawBackground(CDC& dc, const CRect& client, const CRect& clip);
    void DrawValidCode(Gdiplus::Graphics& graphics);

    CPalvexCore& m_core;

    Gdiplus::Image* m_pImgTopBk = nullptr;
    Gdiplus::Image* m_pImgBottomBk = nullptr;
    Gdiplus::Image* m_pImgCheck = nullptr;
    Gdiplus::Image* m_pImgUncheck = nullptr;
    Gdiplus::Image* m_pImgValidCode = nullptr;
    CString m_strUserName;
    bool m_bRemember = false;
    CBeautifulStatic m_captionAccount;
    CBeautifulStatic m_captionPassword;
    CBeautifulStatic m_captionMode;
    CBeautifulStatic m_captionRemember;
    CSkinEdit m_editAccount;
    CSkinEdit m_editPassword;
    CComboBoxCheck m_comboMode;
    CSkinEdit m_editValidCode;
    CHButton m_btnLink;
    CDlgStatic* m_pStatus;          // deletes itself with its window
    CRect m_rcValidCode;
    CString m_strServerName;
    int m_nLoginMode = ModeValidCode;
    std::map<UINT, CNCButton> m_mapButton;
    CFont m_fontEdit;
    bool m_bListening = false;
};
