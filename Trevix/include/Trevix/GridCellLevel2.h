#pragma once
// CGridCellLevel2: a system cell showing a contract's code or name, with a two-line tip of both
// under the title "Level2详情" that the grid's title tip shows (when the cell's state carries
// CELL_STATE_TIP).
//
//     pCell->SetContent(L"cu2501", L"沪铜2501", CGridCellLevel2::EST_Name);
//     // shows 沪铜2501; tip "号: cu2501\n 名: 沪铜2501\n"
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellLevel2 : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellLevel2)
public:
    // What the cell shows; other values change neither the text nor its colour.
    enum E_ShowType
    {
        EST_Code = 0,
        EST_Name = 1,
    };

    CGridCellLevel2();
    virtual ~CGridCellLevel2();

    // The system cell's values, then code, name, show type, tip text and tip title.
    CGridCellLevel2& operator=(const CGridCellLevel2& cell);

    // Stores the three, shows the code or the name in the default text colour and rebuilds the tip.
    void SetContent(const CString& strCode, const CString& strName, E_ShowType eType);
    // Replaces the tip text only.
    void SetContent(CString strTip);
    void SetTiPTitle(CString strTitle) { m_strLevel2TipTitle = strTitle; }

    const wchar_t* GetTipText() const override { return m_strLevel2Tip; }
    const wchar_t* GetTipTitle() const override { return m_strLevel2TipTitle; }
    const CString& GetCode() const { return m_strCode; }
    const CString& GetName() const { return m_strName; }
    E_ShowType GetShowType() const { return m_eShowType; }

protected:
    CString m_strCode;
    CString m_strName;
    E_ShowType m_eShowType;
    CString m_strLevel2Tip;
    CString m_strLevel2TipTitle;
};
