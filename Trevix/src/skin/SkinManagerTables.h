#pragma once
// The skin manager's constant tables (SkinManagerTables.cpp), built when Trevix loads. Each
// record begins with its key; keys are unique within a table.
#include <Trevix/SkinDefs.h>
#include <fw/Core.h>

namespace SkinManagerTables
{
struct T_SkinImgPathItem
{
    int m_eKey;
    CString m_StrFileName;
    int m_bShared;   // the file lies in the image root, for every skin
};

struct T_SkinImgIDItem
{
    int m_eKey;
    int m_aID[2];    // black, white
};

struct T_SkinOneColorItem
{
    int m_eKey;
    COLORREF m_aclr[2];   // black, white
};

struct T_SkinThreeColorItem
{
    int m_eKey;
    COLORREF m_aclr[3][2];   // first, second, third colour; each black, white
};

struct T_SkinFontItem
{
    int m_eKey;
    CString m_StrFaceName;
    int m_nHeight;
    int m_nWeight;
    int m_nCharSet;
    int m_nOutPrecision;
};

extern const T_SkinImgPathItem s_astImgPath[];
extern const int s_nImgPathCount;
extern const T_SkinImgIDItem s_astImgID[];
extern const int s_nImgIDCount;
extern const T_SkinOneColorItem s_astOneColor[];
extern const int s_nOneColorCount;
extern const T_SkinThreeColorItem s_astThreeColor[];
extern const int s_nThreeColorCount;
extern const T_SkinFontItem s_astFont[];
extern const int s_nFontCount;

// The first record of the table with that key, else null.
template <typename T>
const T* FindItem(const T* pTable, int nCount, int nKey)
{
    for (int i = 0; i < nCount; ++i)
    {
        if (pTable[i].m_eKey == nKey)
            return &pTable[i];
    }
    return nullptr;
}
}
