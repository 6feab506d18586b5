// CGridCellLevel2: a contract's code or name, with both in its tip.
#include <Trevix/GridCellLevel2.h>

IMPLEMENT_DYNCREATE(CGridCellLevel2, CGridCellSys)

CGridCellLevel2::CGridCellLevel2() : m_eShowType(EST_Code), m_strLevel2TipTitle(L"Level2详情")
{
}

CGridCellLevel2::~CGridCellLevel2()
{
}

CGridCellLevel2& CGridCellLevel2::operator=(const CGridCellLevel2& cell)
{
    if (this == &cell)
    {
        return *this;
    }
    CGridCellSys::operator=(cell);
    m_strCode = cell.m_strCode;
    m_strName = cell.m_strName;
    m_eShowType = cell.m_eShowType;
    m_strLevel2Tip = cell.m_strLevel2Tip;
    m_strLevel2TipTitle = cell.m_strLevel2TipTitle;
    return *this;
}

void CGridCellLevel2::SetContent(const CString& strCode, const CString& strName, E_ShowType eType)
{
    m_strCode = strCode;
    m_strName = strName;
    m_eShowType = eType;
    if (eType == EST_Code || eType == EST_Name)
    {
        SetText(eType == EST_Code ? strCode : strName);
        SetDefaultTextColor(ESCText);
    }
    // Built by joining rather than formatting: a code or name holding '%' stays as it is.
    m_strLevel2Tip = L"号: " + strCode + L"\n 名: " + strName + L"\n";
}

void CGridCellLevel2::SetContent(CString strTip)
{
    m_strLevel2Tip = strTip;
}
