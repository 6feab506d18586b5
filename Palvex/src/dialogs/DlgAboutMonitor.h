/*
 * Holds the box's child controls as members, so they live as long as the dialog object.
 */
#pragma once
// CDlgAboutMonitor: the application's name and version (menu command "关于").
#include <Trevix/BeautifulStatic.h>
#include <fw/Controls.h>
#include <fw/Dialog.h>

class CDlgAboutMonitor : public CDialog
{
public:
    explicit CDlgAboutMonitor(CWnd* parent = nullptr);
    ~CDlgAboutMonitor() override;

    // The labels have no window until OnInitDialog has run.
    CBeautifulStatic& GetTitleStatic() { return m_title; }
    CBeautifulStatic& GetVersionStatic() { return m_version; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    CBeautifulStatic m_title;
    CBeautifulStatic m_version;
    // Stays without a window when the program has no icon resource.
    CStatic m_icon;
};
