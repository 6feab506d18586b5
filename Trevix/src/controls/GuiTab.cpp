/*
 * Holds the record of one tab: its texts, rectangle, colours, icon and menu id. The text
 * constructor delegates to the default one first, so both start from the same numeric values;
 * copies are memberwise.
 */
#include <Trevix/GuiTab.h>

CGuiTab::CGuiTab()
    : m_nMenuID(0), m_nIcon(-1), m_rect(0, 0, 0, 0), m_clrFirst(0), m_clrSecond(0), m_dwReserved1(0),
      m_dwReserved2(0), m_clrMark(0x0000FF), m_clrMarkGray(0x808080)
{
}

CGuiTab::CGuiTab(CString strTitle, CString strAltTitle, CString strShortTitle, CString strTip, CString strValue)
    : CGuiTab()
{
    m_strTitle = strTitle;
    m_strAltTitle = strAltTitle;
    m_strShortTitle = strShortTitle;
    m_strTip = strTip;
    m_strValue = strValue;
}

CGuiTab::CGuiTab(const CGuiTab& other) = default;
CGuiTab& CGuiTab::operator=(const CGuiTab& other) = default;

CGuiTab::~CGuiTab()
{
}
