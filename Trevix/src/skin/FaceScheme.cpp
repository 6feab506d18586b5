/*
 * Holds the colours and fonts of the current skin, and copies of them for view classes and single
 * child windows. Contruct drives the set-up: it suffixes the lookup keys for the skin, reads the
 * defaults, then gives each registered view class a face, so SetIoViewObjects has to run before
 * it. Lookups copy a record out and return 1, or return 0 and leave the caller's record unchanged.
 * The view table, the key tables and the instance pointer are static and shared by all schemes.
 */
#include <Trevix/FaceScheme.h>
#include <Trevix/FontFactory.h>
#include <Trevix/SkinManager.h>
#include <share/TextCoding.h>
#include <fw/Wnd.h>
#include "FaceSchemeTables.h"

using namespace FaceSchemeTables;

CFaceScheme* CFaceScheme::s_Instance = NULL;
unsigned long CFaceScheme::s_init = 0;
// Borrowed from the caller of SetIoViewObjects; the array must outlive its use here.
const T_IoViewObject* CFaceScheme::m_pastIoViewObjects = NULL;
int CFaceScheme::m_nIoViewObjectCount = 0;
LOGFONTW CFaceScheme::m_astTradeFont[ESFTCount] = {};

namespace
{
// Negative heights are character heights in pixels, so type grows from left to right.
// GetFontHeight depends on this descending order.
const long UsableFontHeights[] = {-11, -12, -13, -15, -16, -19, -21, -24};
const int UsableFontHeightCount = sizeof(UsableFontHeights) / sizeof(UsableFontHeights[0]);

// Assigns one element at a time, so CFontNode uses its own assignment instead of a raw memory
// copy. Arrays of different length do not compile.
template <typename T, size_t N>
void CopyArray(T (&target)[N], const T (&source)[N])
{
    for (size_t i = 0; i < N; ++i)
        target[i] = source[i];
}

// The 66 colours and four fonts of a face or a style set.
template <typename Face>
void CopyColorsAndFonts(Face& target, const COLORREF (&aColors)[ESCCount], const CFontNode (&aFonts)[ESFCount])
{
    // Colours are plain integers and can be copied as bytes. The size is that of the member array,
    // so m_aColors must stay a real array and not become a pointer.
    memcpyex(target.m_aColors, aColors, sizeof(target.m_aColors));
    CopyArray(target.m_aFonts, aFonts);
}
}

// ---- Face records ------------------------------------------------------------------------------

T_IoViewTypeFaceObject::T_IoViewTypeFaceObject() : m_pIoViewClass(NULL)
{
    // A default record is all black with no class. It cannot be found by lookup, since a NULL
    // class is refused there.
    memset(m_aColors, 0, sizeof(m_aColors));
}

T_IoViewTypeFaceObject::T_IoViewTypeFaceObject(CRuntimeClass* pIoViewClass, const COLORREF (&aColors)[ESCCount],
                                               const CFontNode (&aFonts)[ESFCount])
    : m_pIoViewClass(pIoViewClass)
{
    CopyColorsAndFonts(*this, aColors, aFonts);
}

T_IoViewTypeFaceObject::T_IoViewTypeFaceObject(const T_IoViewTypeFaceObject& other)
    : m_pIoViewClass(other.m_pIoViewClass)
{
    CopyColorsAndFonts(*this, other.m_aColors, other.m_aFonts);
}

T_IoViewTypeFaceObject& T_IoViewTypeFaceObject::operator=(const T_IoViewTypeFaceObject& other)
{
    if (this != &other)
    {
        m_pIoViewClass = other.m_pIoViewClass;
        CopyColorsAndFonts(*this, other.m_aColors, other.m_aFonts);
    }
    return *this;
}

// The class pointer is borrowed, so nothing is released here.
T_IoViewTypeFaceObject::~T_IoViewTypeFaceObject()
{
}

// Window and colours are left for an assignment to set.
T_ChildFrameFaceObject::T_ChildFrameFaceObject() : m_pChildFrame(NULL)
{
    memset(m_aColors, 0, sizeof(m_aColors));
}

T_ChildFrameFaceObject::T_ChildFrameFaceObject(CWnd* pWnd, const COLORREF (&aColors)[ESCCount],
                                               const CFontNode (&aFonts)[ESFCount])
    : m_pChildFrame(pWnd)
{
    CopyColorsAndFonts(*this, aColors, aFonts);
}

T_ChildFrameFaceObject::T_ChildFrameFaceObject(const T_ChildFrameFaceObject& other)
    : m_pChildFrame(other.m_pChildFrame)
{
    CopyColorsAndFonts(*this, other.m_aColors, other.m_aFonts);
}

T_ChildFrameFaceObject& T_ChildFrameFaceObject::operator=(const T_ChildFrameFaceObject& other)
{
    if (this != &other)
    {
        m_pChildFrame = other.m_pChildFrame;
        CopyColorsAndFonts(*this, other.m_aColors, other.m_aFonts);
    }
    return *this;
}

T_ChildFrameFaceObject::~T_ChildFrameFaceObject()
{
}

CFaceScheme::T_StyleData::T_StyleData() : m_nIndex(0)
{
    memset(m_aColors, 0, sizeof(m_aColors));
}

CFaceScheme::T_StyleData::T_StyleData(const T_StyleData& other)
    : m_StrName(other.m_StrName), m_nIndex(other.m_nIndex)
{
    CopyColorsAndFonts(*this, other.m_aColors, other.m_aFonts);
}

CFaceScheme::T_StyleData& CFaceScheme::T_StyleData::operator=(const T_StyleData& other)
{
    if (this != &other)
    {
        m_StrName = other.m_StrName;
        m_nIndex = other.m_nIndex;
        CopyColorsAndFonts(*this, other.m_aColors, other.m_aFonts);
    }
    return *this;
}

// The skin type is used directly as the array index, so only the black and white types may reach
// it. Other types get a mid grey.
COLORREF T_SysColorTradeObject::GetColor(const E_SkinType& eType) const
{
    if (eType != ESTBlack && eType != ESTWhite)
        return 0x6F6F6F;
    return m_aclrColor[eType];
}

// Other skin types are ignored silently, which keeps the index inside the array.
void T_SysColorTradeObject::SetColor(const E_SkinType& eType, const COLORREF& clr)
{
    if (eType == ESTBlack || eType == ESTWhite)
        m_aclrColor[eType] = clr;
}

// ---- Construction ----------------------------------------------------------------------------

CFaceScheme::CFaceScheme() : m_nFaceEffectRange(0), m_nFontBold(0), m_clrDefault(0xFFFFFF)
{
    memset(m_aSysColor, 0, sizeof(m_aSysColor));
    memset(m_aNowUseColor, 0, sizeof(m_aNowUseColor));
    // The newest scheme becomes the instance, even while an older one still exists.
    s_Instance = this;
}

CFaceScheme::~CFaceScheme()
{
    // A scheme made later stays the instance when an earlier one goes.
    if (s_Instance == this)
        s_Instance = NULL;
}

// Does not create a scheme: the result is NULL before the first construction and after the current
// instance is destroyed.
CFaceScheme* CFaceScheme::Instance()
{
    return s_Instance;
}

// Keeps the pointer without copying the rows. Faces are made from this table in Contruct, so a
// later call does not add faces by itself.
void CFaceScheme::SetIoViewObjects(int nCount, const T_IoViewObject* pObjects)
{
    m_nIoViewObjectCount = nCount;
    m_pastIoViewObjects = pObjects;
}

// Can be run again to start over: both face lists are emptied, so earlier updates to them are lost
// and child windows must register their faces anew.
void CFaceScheme::Contruct(CString StrSchemeName)
{
    m_StrSchemeName = StrSchemeName;
    // Must precede InitColorsAsDefault, which reads through the keys rebuilt here.
    ChangeColorAndFontKeyName();
    s_init = 1;
    InitFontsAsDefault();
    InitColorsAsDefault(DefaultStyleIndex);
    // The now-use fonts start from the defaults just read, while the now-use colours start at
    // zero.
    for (int i = 0; i < ESFCount; ++i)
        m_aNowUseFont[i].SetFont(GetSysFont(static_cast<E_SysFont>(i)));
    memset(m_aNowUseColor, 0, sizeof(m_aNowUseColor));

    m_aIoViewTypeFace.RemoveAll();
    // Only the growth step is set here, as the list stays empty: 30 classes ask for steps of 60.
    // With no classes, -1 leaves the step as it is.
    m_aIoViewTypeFace.SetSize(0, m_nIoViewObjectCount > 0 ? 2 * m_nIoViewObjectCount : -1);
    for (int i = 0; i < m_nIoViewObjectCount; ++i)
    {
        // Copies the system set as it stands now, so the defaults have to be loaded before this
        // loop.
        T_IoViewTypeFaceObject face(m_pastIoViewObjects[i].m_pRuntimeClass, m_aSysColor, m_aSysFont);
        m_aIoViewTypeFace.Add(face);
    }

    IoViewFaceObjectFromXml();

    m_aChildFrameFace.RemoveAll();

    T_StyleData style;
    // Style 0, if there is one, replaces the system set last. Faces and now-use fonts made above
    // keep their own copies of the defaults.
    if (GetStyleData(0, style))
    {
        memcpyex(m_aSysColor, style.m_aColors, sizeof(m_aSysColor));
        CopyArray(m_aSysFont, style.m_aFonts);
    }
}

// ---- System colours and fonts ---------------------------------------------------------------

COLORREF CFaceScheme::GetSysColor(E_SysColor eColor)
{
    // An invalid colour number gives m_clrDefault, which is white after construction and after
    // each InitColorsAsDefault.
    if (eColor < 0 || eColor >= ESCCount)
        return m_clrDefault;
    return m_aSysColor[eColor];
}

// Never returns NULL; a bad number gets the default font. The pointer leads into the scheme's own
// storage, so writing through it changes the font for later callers too.
LOGFONTW* CFaceScheme::GetSysFont(E_SysFont eFont)
{
    if (eFont < 0 || eFont >= ESFCount)
        return &m_stDefaultFont;
    return &m_aSysFont[eFont];
}

void CFaceScheme::SetH5RaiseStyle(bool bRaiseRed, bool bColorDepth)
{
    m_stH5Font.m_bRaiseRed = bRaiseRed;
    m_stH5Font.m_bRaiseFallColorDepth = bColorDepth;
}

// ---- Face lists ------------------------------------------------------------------------------

unsigned long CFaceScheme::GetIoViewTypeFaceObject(CRuntimeClass* pClass, T_IoViewTypeFaceObject& face)
{
    if (pClass == NULL)
        return 0;
    for (int i = 0; i < m_aIoViewTypeFace.GetSize(); ++i)
    {
        // Matches the exact class only: a class derived from a listed one is not found unless it
        // has its own entry.
        if (m_aIoViewTypeFace[i].m_pIoViewClass == pClass)
        {
            face = m_aIoViewTypeFace[i];
            return 1;
        }
    }
    return 0;
}

// Replaces the first entry for the same class or appends one, so an update does not create a
// duplicate. Records without a class are dropped, as no lookup could reach them.
void CFaceScheme::UpdateIoViewTypeFaceObjectList(T_IoViewTypeFaceObject& face)
{
    if (face.m_pIoViewClass == NULL)
        return;
    for (int i = 0; i < m_aIoViewTypeFace.GetSize(); ++i)
    {
        if (m_aIoViewTypeFace[i].m_pIoViewClass == face.m_pIoViewClass)
        {
            m_aIoViewTypeFace[i] = face;
            return;
        }
    }
    m_aIoViewTypeFace.Add(face);
}

unsigned long CFaceScheme::GetChildFrameFaceObject(CWnd* pWnd, T_ChildFrameFaceObject& face)
{
    if (pWnd == NULL)
        return 0;
    for (int i = 0; i < m_aChildFrameFace.GetSize(); ++i)
    {
        if (m_aChildFrameFace[i].m_pChildFrame == pWnd)
        {
            face = m_aChildFrameFace[i];
            return 1;
        }
    }
    return 0;
}

// Keyed by window pointer in the same way as the class list. The window is not owned or watched.
void CFaceScheme::UpdateChildFrameFaceObjectList(T_ChildFrameFaceObject& face)
{
    if (face.m_pChildFrame == NULL)
        return;
    for (int i = 0; i < m_aChildFrameFace.GetSize(); ++i)
    {
        if (m_aChildFrameFace[i].m_pChildFrame == face.m_pChildFrame)
        {
            m_aChildFrameFace[i] = face;
            return;
        }
    }
    m_aChildFrameFace.Add(face);
}

// Should run when a child window goes away: the list keeps bare pointers, and a later window at
// the same address would otherwise pick up the old face.
void CFaceScheme::DelChildFrameFaceObject(CWnd* pWnd)
{
    if (pWnd == NULL)
        return;
    // Runs backwards because RemoveAt moves later entries down; going forwards would skip the one
    // after each removal. All matches are removed, not just the first.
    for (int i = static_cast<int>(m_aChildFrameFace.GetSize()) - 1; i >= 0; --i)
    {
        if (m_aChildFrameFace[i].m_pChildFrame == pWnd)
            m_aChildFrameFace.RemoveAt(i);
    }
}

// The comparison is case-sensitive. The result points into the registered table and is not a copy.
const T_IoViewObject* CFaceScheme::FindIoViewObjectByXmlName(const CString& StrXmlName)
{
    for (int i = 0; i < m_nIoViewObjectCount; ++i)
    {
        if (m_pastIoViewObjects[i].m_StrXmlName == StrXmlName)
            return &m_pastIoViewObjects[i];
    }
    return NULL;
}

const T_IoViewObject* CFaceScheme::FindIoViewObjectByRuntimeClass(CRuntimeClass* pClass)
{
    if (pClass == NULL)
        return NULL;
    for (int i = 0; i < m_nIoViewObjectCount; ++i)
    {
        if (m_pastIoViewObjects[i].m_pRuntimeClass == pClass)
            return &m_pastIoViewObjects[i];
    }
    return NULL;
}

// ---- Style sets and the now-use set -------------------------------------------------------------

unsigned long CFaceScheme::GetStyleData(long nIndex, T_StyleData& style) const
{
    // The upper bound is exclusive, so an empty style list refuses index 0 as well; Contruct
    // relies on this.
    if (nIndex < 0 || nIndex >= m_aStyleData.GetSize())
        return 0;
    style = m_aStyleData[nIndex];
    return 1;
}

unsigned long CFaceScheme::SetStyleColors(long, const COLORREF (&)[ESCCount])
{
    return 0;
}

unsigned long CFaceScheme::SetStyleFonts(long, const CFontNode (&)[ESFCount])
{
    return 0;
}

unsigned long CFaceScheme::SetCustomStyleColors(const COLORREF (&)[ESCCount])
{
    return 0;
}

unsigned long CFaceScheme::SetCustomStyleFonts(const CFontNode (&)[ESFCount])
{
    return 0;
}

// The now-use set is separate from the system set, so changing it does not alter what GetSysColor
// returns.
void CFaceScheme::GetNowUseColors(COLORREF (&aColors)[ESCCount])
{
    memcpyex(aColors, m_aNowUseColor, sizeof(m_aNowUseColor));
}

void CFaceScheme::SetNowUseColors(COLORREF (&aColors)[ESCCount])
{
    memcpyex(m_aNowUseColor, aColors, sizeof(m_aNowUseColor));
    SetCustomStyleColors(aColors);
}

void CFaceScheme::GetNowUseFonts(CFontNode (&aFonts)[ESFCount])
{
    CopyArray(aFonts, m_aNowUseFont);
}

void CFaceScheme::SetNowUseFonts(CFontNode (&aFonts)[ESFCount])
{
    CopyArray(m_aNowUseFont, aFonts);
    SetCustomStyleFonts(aFonts);
}

// ---- Font heights -------------------------------------------------------------------------------

void CFaceScheme::GetAllCanUseFontHeight(std::vector<long>& aHeights)
{
    aHeights.assign(UsableFontHeights, UsableFontHeights + UsableFontHeightCount);
}

// Moves one step along the height table. From -13, bigger gives -15 and smaller gives -12; at
// either end the value stays put.
long CFaceScheme::GetFontHeight(unsigned long bBigger, long nHeight)
{
    const long* L = UsableFontHeights;
    const int nLast = UsableFontHeightCount - 1;
    // Heights beyond the table snap to its nearest end whatever the direction: -9, zero and
    // positive values give -11, and -30 gives -24.
    if (nHeight > L[0])
        return L[0];
    if (nHeight < L[nLast])
        return L[nLast];
    for (int i = 0; i <= nLast; ++i)
    {
        if (nHeight == L[i])
        {
            if (bBigger)
                return i == nLast ? L[i] : L[i + 1];
            return i == 0 ? L[0] : L[i - 1];
        }
        // A height between two entries moves to the neighbour on the wanted side: -14 gives -15
        // for bigger and -13 for smaller.
        if (i < nLast && L[i + 1] < nHeight && nHeight < L[i])
            return bBigger ? L[i + 1] : L[i];
    }
    return nHeight;
}

// ---- Defaults and keys ------------------------------------------------------------------------

void CFaceScheme::InitFontsAsDefault()
{
    // Read in the order big, normal, small, text; stored in E_SysFont order.
    static const wchar_t* const FontWords[] = {L"Big", L"Normal", L"Small", L"Text"};
    // Pairs with FontWords by position, so both lists must keep the same order and length as the
    // loop.
    static const E_SysFont FontSlots[] = {ESFBig, ESFNormal, ESFSmall, ESFText};
    const wchar_t* pszDefaultFace = gFontFactory.GetExistFontName(L"微软雅黑");
    for (int i = 0; i < 4; ++i)
    {
        const CString StrWord(FontWords[i]);
        LOGFONTW font;
        memset(&font, 0, sizeof(font));
        // The key is built from word, field and skin suffix, for example BigFontName_Black.
        const CString StrFace = RedCustomSysStyleDataCString(
            DefaultStyleIndex, ConvertToSkinVal(StrWord + L"FontName"), pszDefaultFace);
        // wcsncpy adds no terminator when it cuts a name. Copying at most 31 characters into the
        // zeroed structure leaves the last one as the end mark.
        wcsncpy(font.lfFaceName, StrFace, LF_FACESIZE - 1);
        font.lfHeight = static_cast<LONG>(RedCustomSysStyleData(DefaultStyleIndex, ConvertToSkinVal(StrWord + L"FontHeight")));
        // FontWeigth is the spelling used in the key functions further down as well; changing it
        // in one place would make the two look up different keys.
        font.lfWeight = static_cast<LONG>(RedCustomSysStyleData(DefaultStyleIndex, ConvertToSkinVal(StrWord + L"FontWeigth")));
        font.lfCharSet = static_cast<BYTE>(RedCustomSysStyleData(DefaultStyleIndex, ConvertToSkinVal(StrWord + L"FontCharSet")));
        font.lfOutPrecision =
            static_cast<BYTE>(RedCustomSysStyleData(DefaultStyleIndex, ConvertToSkinVal(StrWord + L"FontOutPrecision")));
        m_aSysFont[FontSlots[i]].SetFont(&font);
    }
}

// Row i of the key table supplies colour i, so the table must follow E_SysColor order. The keys
// must already carry the skin suffix.
void CFaceScheme::InitColorsAsDefault(long nStyleIndex)
{
    m_clrDefault = 0xFFFFFF;
    for (int i = 0; i < ESCCount; ++i)
        m_aSysColor[i] = RedCustomSysStyleData(nStyleIndex, s_astSysColorObject[i].m_StrKey);
}

// Needed again after a skin change, as the suffixed keys are stored. Each is rebuilt from the base
// key, so repeated calls do not pile up suffixes such as _Black_White.
void CFaceScheme::ChangeColorAndFontKeyName()
{
    for (T_SysColorObject& row : s_astSysColorObject)
        row.m_StrKey = ConvertToSkinVal(row.m_StrBaseKey);
    for (T_SysDefaultFontObject& row : s_astSysDefaultFontObject)
        row.m_StrKey = ConvertToSkinVal(row.m_StrBaseKey);
}

// Asks for the skin type on each call, so the same key can give a different result after the skin
// changes.
CString CFaceScheme::ConvertToSkinVal(const CString& StrKey)
{
    const E_SkinType eType = CSkinManager::Ins()->GetSkinType();
    return GetSkinKeyNameVal(eType, StrKey);
}

// BigFontName becomes BigFontName_White for the white skin; a type other than black or white
// leaves the key without a suffix.
CString CFaceScheme::GetSkinKeyNameVal(const E_SkinType& eType, const CString& StrKey)
{
    if (eType == ESTBlack)
        return StrKey + L"_Black";
    if (eType == ESTWhite)
        return StrKey + L"_White";
    return StrKey;
}

// Each generated method builds its key when called, so unlike the stored table keys it follows a
// skin change at once.
#define FONT_KEY_NAME(op, key) \
    CString CFaceScheme::op() { return ConvertToSkinVal(CString(key)); }
FONT_KEY_NAME(GetKeyNameNormalFontName, L"NormalFontName")
FONT_KEY_NAME(GetKeyNameNormalFontHeight, L"NormalFontHeight")
FONT_KEY_NAME(GetKeyNameNormalFontWeight, L"NormalFontWeigth")
FONT_KEY_NAME(GetKeyNameNormalFontCharSet, L"NormalFontCharSet")
FONT_KEY_NAME(GetKeyNameNormalFontOutPrecision, L"NormalFontOutPrecision")
FONT_KEY_NAME(GetKeyNameSmallFontName, L"SmallFontName")
FONT_KEY_NAME(GetKeyNameSmallFontHeight, L"SmallFontHeight")
FONT_KEY_NAME(GetKeyNameSmallFontWeight, L"SmallFontWeigth")
FONT_KEY_NAME(GetKeyNameSmallFontCharSet, L"SmallFontCharSet")
FONT_KEY_NAME(GetKeyNameSmallFontOutPrecision, L"SmallFontOutPrecision")
FONT_KEY_NAME(GetKeyNameBigFontName, L"BigFontName")
FONT_KEY_NAME(GetKeyNameBigFontHeight, L"BigFontHeight")
FONT_KEY_NAME(GetKeyNameBigFontWeight, L"BigFontWeigth")
FONT_KEY_NAME(GetKeyNameBigFontCharSet, L"BigFontCharSet")
FONT_KEY_NAME(GetKeyNameBigFontOutPrecision, L"BigFontOutPrecision")
FONT_KEY_NAME(GetKeyNameTextFontName, L"TextFontName")
FONT_KEY_NAME(GetKeyNameTextFontHeight, L"TextFontHeight")
FONT_KEY_NAME(GetKeyNameTextFontWeight, L"TextFontWeigth")
FONT_KEY_NAME(GetKeyNameTextFontCharSet, L"TextFontCharSet")
FONT_KEY_NAME(GetKeyNameTextFontOutPrecision, L"TextFontOutPrecision")
#undef FONT_KEY_NAME

void CFaceScheme::SetKeyNames(E_SysFont eFont, CString& StrName, CString& StrHeight, CString& StrWeight,
                              CString& StrCharSet, CString& StrOutPrecision)
{
    switch (eFont)
    {
    case ESFNormal:
        StrName = GetKeyNameNormalFontName();
        StrHeight = GetKeyNameNormalFontHeight();
        StrWeight = GetKeyNameNormalFontWeight();
        StrCharSet = GetKeyNameNormalFontCharSet();
        StrOutPrecision = GetKeyNameNormalFontOutPrecision();
        break;
    case ESFSmall:
        StrName = GetKeyNameSmallFontName();
        StrHeight = GetKeyNameSmallFontHeight();
        StrWeight = GetKeyNameSmallFontWeight();
        StrCharSet = GetKeyNameSmallFontCharSet();
        StrOutPrecision = GetKeyNameSmallFontOutPrecision();
        break;
    case ESFBig:
        StrName = GetKeyNameBigFontName();
        StrHeight = GetKeyNameBigFontHeight();
        StrWeight = GetKeyNameBigFontWeight();
        StrCharSet = GetKeyNameBigFontCharSet();
        StrOutPrecision = GetKeyNameBigFontOutPrecision();
        break;
    case ESFText:
        StrName = GetKeyNameTextFontName();
        StrHeight = GetKeyNameTextFontHeight();
        StrWeight = GetKeyNameTextFontWeight();
        StrCharSet = GetKeyNameTextFontCharSet();
        StrOutPrecision = GetKeyNameTextFontOutPrecision();
        break;
    // An unknown font leaves all five strings as the caller passed them.
    default:
        break;
    }
}

// ---- Constant tables --------------------------------------------------------------------------

const T_SysColorObject* CFaceScheme::GetSysColorObject(long nIndex)
{
    // The index is used as it is: it must be from 0 to GetSysColorObjectCount() - 1.
    return &s_astSysColorObject[nIndex];
}

// The row is writable and shared, so SetColor on it changes the trade colour for every user. The
// index must be below GetSysColorTradeObjectCount().
T_SysColorTradeObject* CFaceScheme::GetSysColorTradeObject(long nIndex)
{
    return &s_astSysColorTradeObject[nIndex];
}

const T_SysDefaultFontObject* CFaceScheme::GetSysDefaultFontObject(long nIndex)
{
    return &s_astSysDefaultFontObject[nIndex];
}

long CFaceScheme::GetSysColorObjectCount()
{
    return ESCCount;
}

long CFaceScheme::GetSysColorTradeObjectCount()
{
    return ESCTradeCount;
}

// Callers of GetSysDefaultFontObject use this as their limit. It is a plain number and does not
// follow the table when rows are added.
long CFaceScheme::GetSysDefaultFontObjectCount()
{
    return 16;
}

long CFaceScheme::GetSysStyleArrayCount()
{
    return 5;
}

CString CFaceScheme::GetSysStyleArray(long nIndex)
{
    // An index outside the list, such as -1 or 5, falls back to the first style name.
    if (nIndex < 0 || nIndex >= GetSysStyleArrayCount())
        nIndex = 0;
    return s_aStrSysStyle[nIndex];
}

unsigned long CFaceScheme::GetIoViewTypeFaceObject(CWnd* pWnd, T_IoViewTypeFaceObject& face)
{
    if (pWnd == NULL)
        return 0;
    // Uses the window's actual runtime class, so the exact-match rule of the other overload
    // applies to it.
    return GetIoViewTypeFaceObject(pWnd->GetRuntimeClass(), face);
}
