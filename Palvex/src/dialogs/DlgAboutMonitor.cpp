/*
 * Shows a fixed box with a title, a version text and an icon, all created in OnInitDialog and not
 * taken from the template. The labels use the colour that OnPaint fills the dialog with, so they
 * blend into it.
 */
#include "dialogs/DlgAboutMonitor.h"

#include "dialogs/DialogBackground.h"
#include "../res/PalvexViewsResource.h"

#include <Trevix/FontFactory.h>
#include <fw/App.h>
#include <fw/ModuleState.h>

namespace
{
const UINT TitleId = 2000;
const UINT VersionId = 2001;
const UINT IconId = 2002;
const UINT AppIconId = 128;
} // namespace

BEGIN_MESSAGE_MAP(CDlgAboutMonitor, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDlgAboutMonitor::CDlgAboutMonitor(CWnd* parent)
    : CDialog(IDD_ABOUT_MONITOR, parent)
{
}

CDlgAboutMonitor::~CDlgAboutMonitor()
{
}

void CDlgAboutMonitor::DoDataExchange(CDataExchange*)
{
}

BOOL CDlgAboutMonitor::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString face = gFontFactory.GetExistFontName(L"微软雅黑");

    // Created with an empty rectangle; the MoveWindow calls below give both labels their places.
    m_title.Create(L"监控端", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, TitleId);
    m_title.SetBKColor(DialogBackColor);
    m_title.SetTextColor(RGB(0, 0, 0));
    m_title.SetFontName(face);
    m_title.SetFontSize(18);
    m_title.SetFontStyle(Gdiplus::FontStyleBold);

    m_version.Create(L"Version 1.0.0", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, VersionId);
    m_version.SetBKColor(DialogBackColor);
    m_version.SetTextColor(RGB(50, 50, 50));
    m_version.SetFontName(face);
    m_version.SetFontSize(13);

    // The title ends at x = 85 + 70 = 155, ten pixels before the version text.
    m_title.MoveWindow(85, 50, 70, 30);
    m_version.MoveWindow(165, 50, 120, 30);

    // The application's icon, where the program's resources have one.
    HICON icon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(AppIconId));
    // Without an icon resource the static is never created and m_icon stays without a window.
    if (icon != nullptr && m_icon.Create(L"", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(30, 30, 62, 62), this, IconId))
        m_icon.SetIcon(icon);
    return TRUE;
}

void CDlgAboutMonitor::OnPaint()
{
    PaintDialogBackground(this);
}

BOOL CDlgAboutMonitor::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that the erasing is done, which avoids flicker before OnPaint fills the
    // area.
    return TRUE;
}
