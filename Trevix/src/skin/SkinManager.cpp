/*
 * Keeps the active skin type in one shared object and answers lookups for it: image paths and ids,
 * colours and fonts. Initialize reads the type from the skin setup file and ChangeSkinType writes
 * it back. The table lookups search the constant tables with FindItem, pick the skin's column and
 * return 1 for a known key or 0 for an unknown one, with the result in a reference argument. Trade
 * colours and fonts come from CFaceScheme instead.
 */
#include <Trevix/SkinManager.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/FontFactory.h>
#include <fw/Gdi.h>
#include <share/PathFactory.h>
#include "SkinManagerTables.h"

using namespace SkinManagerTables;

CSkinManager* CSkinManager::s_pInstance = NULL;

namespace
{
const wchar_t* const SkinSection = L"SkinType";
const wchar_t* const SkinKey = L"Skin";
const COLORREF UnknownTradeColor = 0x6F6F6F;

// Guards the lookups that index a two-entry array by skin type, since Initialize stores whatever
// integer the setup file holds.
bool IsKnownSkin(E_SkinType eType)
{
    return eType == ESTBlack || eType == ESTWhite;
}
}

// ---- Instance -----------------------------------------------------------------------------------

CSkinManager::CSkinManager() : m_eSkinType(ESTWhite)
{
}

CSkinManager::~CSkinManager()
{
}

CSkinManager& CSkinManager::operator=(const CSkinManager& other)
{
    m_eSkinType = other.m_eSkinType;
    return *this;
}

CSkinManager* CSkinManager::Ins()
{
    if (s_pInstance == NULL)
        s_pInstance = new CSkinManager;
    return s_pInstance;
}

void CSkinManager::Purge()
{
    delete s_pInstance;
    // Back to null, so a later Ins builds a new object instead of returning the deleted one. The
    // new object is white until Initialize runs again.
    s_pInstance = NULL;
}

CString CSkinManager::GetIoViewFaceFileName() const
{
    if (m_eSkinType == ESTBlack)
        return CString(L"IoViewFace_Black.xml");
    if (m_eSkinType == ESTWhite)
        return CString(L"IoViewFace_White.xml");
    // Neither skin: an empty name, which makes GetIoViewFacePath return the bare config path.
    return CString();
}

CString CSkinManager::GetIoViewFacePath(const CString& StrUser) const
{
    return CPathFactory::GetPrivateConfigPath(StrUser) + GetIoViewFaceFileName();
}

// ---- Skin type ----------------------------------------------------------------------------------

void CSkinManager::Initialize(bool bLoadTrade)
{
    const CString StrFile = CPathFactory::GetSkinSetupFileName();
    m_eSkinType = static_cast<E_SkinType>(static_cast<int>(::GetPrivateProfileIntW(SkinSection, SkinKey, 0, StrFile)));
    if (bLoadTrade && CFaceScheme::Instance() != NULL)
        CFaceScheme::Instance()->InitMicroTradeFromXml();
}

void CSkinManager::ChangeSkinType(const E_SkinType& eType, const CString& StrSchemeName)
{
    CFaceScheme* pScheme = CFaceScheme::Instance();
    // The scheme saves its objects before m_eSkinType changes, so anything it asks of this object,
    // such as GetIoViewFaceFileName, still answers for the old skin.
    if (pScheme != NULL)
        pScheme->IoViewFaceObjectToXml();
    m_eSkinType = eType;
    CString StrValue;
    StrValue.Format(L"%d", static_cast<int>(eType));
    ::WritePrivateProfileStringW(SkinSection, SkinKey, StrValue, CPathFactory::GetSkinSetupFileName());
    if (pScheme != NULL)
        pScheme->Contruct(StrSchemeName);
}

// ---- Lookups ------------------------------------------------------------------------------------

CString CSkinManager::GetImgRootPath(bool bShared, const CString& StrSubFolder)
{
    // With the black skin and subfolder abc this grows to ./image/SkinBlack/abc/. A shared file
    // returns early, so it ignores both skin and subfolder.
    CString StrRoot(L"./image/");
    if (bShared)
        return StrRoot;
    if (m_eSkinType == ESTBlack)
        StrRoot += L"SkinBlack/";
    else if (m_eSkinType == ESTWhite)
        StrRoot += L"SkinWhite/";
    if (!StrSubFolder.IsEmpty())
        StrRoot += StrSubFolder + L"/";
    return StrRoot;
}

unsigned long CSkinManager::GetImagePath(const E_SkinImgPath& eKey, CString& StrPath, const CString& StrSubFolder)
{
    StrPath.Empty();
    const T_SkinImgPathItem* pItem = FindItem(s_astImgPath, s_nImgPathCount, eKey);
    if (pItem == NULL)
        return 0;
    StrPath = GetImgRootPath(pItem->m_bShared != 0, StrSubFolder) + pItem->m_StrFileName;
    return 1;
}

unsigned long CSkinManager::GetImageID(const E_SkinImgID& eKey, int& nID)
{
    const T_SkinImgIDItem* pItem = FindItem(s_astImgID, s_nImgIDCount, eKey);
    if (pItem == NULL)
        return 0;
    if (IsKnownSkin(m_eSkinType))
        nID = pItem->m_aID[m_eSkinType];
    return 1;
}

// Picks the id by the caller's column and not by the active skin: column 2 gives the black id,
// column 1 the white one.
unsigned long CSkinManager::GetTradeImageID(const E_SkinImgID& eKey, int& nID, const int& nColumn)
{
    const T_SkinImgIDItem* pItem = FindItem(s_astImgID, s_nImgIDCount, eKey);
    if (pItem == NULL)
        return 0;
    // A column that names no skin has no id: report it as not found rather than found with an
    // id the caller would then use uninitialised.
    if (nColumn == 2)
        nID = pItem->m_aID[ESTBlack];
    else if (nColumn == 1)
        nID = pItem->m_aID[ESTWhite];
    else
        return 0;
    return 1;
}

unsigned long CSkinManager::GetOneColor(const E_SkinOneColor& eKey, unsigned long& clr)
{
    const T_SkinOneColorItem* pItem = FindItem(s_astOneColor, s_nOneColorCount, eKey);
    if (pItem == NULL)
        return 0;
    if (IsKnownSkin(m_eSkinType))
        clr = pItem->m_aclr[m_eSkinType];
    return 1;
}

unsigned long CSkinManager::GetThreeColor(const E_SkinThreeColor& eKey, unsigned long& clr1, unsigned long& clr2,
                                          unsigned long& clr3)
{
    const T_SkinThreeColorItem* pItem = FindItem(s_astThreeColor, s_nThreeColorCount, eKey);
    if (pItem == NULL)
        return 0;
    if (IsKnownSkin(m_eSkinType))
    {
        // The first index is the colour's place and the second the skin, so the same skin index is
        // used in all three reads.
        clr1 = pItem->m_aclr[0][m_eSkinType];
        clr2 = pItem->m_aclr[1][m_eSkinType];
        clr3 = pItem->m_aclr[2][m_eSkinType];
    }
    return 1;
}

unsigned long CSkinManager::GetFont(const E_SkinFont& eKey, LOGFONTW& font)
{
    const T_SkinFontItem* pItem = FindItem(s_astFont, s_nFontCount, eKey);
    if (pItem == NULL)
        return 0;
    // Zeroing covers the fields the table has no value for and also ends the face name: at most
    // LF_FACESIZE - 1 characters are copied, and wcsncpy adds no terminator when the name fills
    // them.
    memset(&font, 0, sizeof(font));
    wcsncpy(font.lfFaceName, pItem->m_StrFaceName, LF_FACESIZE - 1);
    font.lfHeight = pItem->m_nHeight;
    font.lfWeight = pItem->m_nWeight;
    font.lfCharSet = static_cast<BYTE>(pItem->m_nCharSet);
    font.lfOutPrecision = static_cast<BYTE>(pItem->m_nOutPrecision);
    return 1;
}

// ---- Trade colours and fonts --------------------------------------------------------------------

COLORREF CSkinManager::GetTradeColor(const E_SysColorTrade& eKey)
{
    if (eKey < 0 || eKey >= ESCTradeCount)
        return UnknownTradeColor;
    return CFaceScheme::GetSysColorTradeObject(eKey)->GetColor(m_eSkinType);
}

COLORREF CSkinManager::GetTradeColorUp()
{
    const CFaceScheme* pScheme = CFaceScheme::Instance();
    // Without a scheme the flag is false, so rises take ESCTradeTextGre. GetTradeColorDown makes
    // the opposite choice from the same flag, so the two must change together.
    const bool bRaiseRed = pScheme != NULL && pScheme->GetH5Font().m_bRaiseRed;
    return GetTradeColor(bRaiseRed ? ESCTradeTextRed : ESCTradeTextGre);
}

COLORREF CSkinManager::GetTradeColorDown()
{
    const CFaceScheme* pScheme = CFaceScheme::Instance();
    const bool bRaiseRed = pScheme != NULL && pScheme->GetH5Font().m_bRaiseRed;
    return GetTradeColor(bRaiseRed ? ESCTradeTextGre : ESCTradeTextRed);
}

// Clamps instead of failing: a key of -3 reads record 0 and a key of ESFTCount reads the last one.
// The record is returned by value, so changing it leaves the scheme's array alone.
LOGFONTW CSkinManager::GetTradeFont(const E_SysFontTrade& eKey)
{
    int nKey = eKey;
    if (nKey < 0)
        nKey = 0;
    else if (nKey >= ESFTCount)
        nKey = ESFTCount - 1;
    return CFaceScheme::m_astTradeFont[nKey];
}

// The font factory supplies the face name; the other values pass from the record unchanged. The
// pointer returned is the caller's own font.
CFont* CSkinManager::GetTradeFont(const E_SysFontTrade& eKey, CFont& font)
{
    LOGFONTW record = GetTradeFont(eKey);
    const wchar_t* pszFace = gFontFactory.GetExistFontName(static_cast<const wchar_t*>(record.lfFaceName));
    font.CreateFont(record.lfHeight, record.lfWidth, record.lfEscapement, record.lfOrientation, record.lfWeight,
                    record.lfItalic, record.lfUnderline, record.lfStrikeOut, record.lfCharSet, record.lfOutPrecision,
                    record.lfClipPrecision, record.lfQuality, record.lfPitchAndFamily, pszFace);
    return &font;
}
