// The face scheme's files: the face file "config/ViewFace.xml" (read at every build), the
// per-user face files (written when the skin changes), the default INI file and the trade-module
// file.
#include <Trevix/FaceScheme.h>
#include <Trevix/FontFactory.h>
#include <Trevix/SkinManager.h>
#include <share/NumberFormat.h>
#include <share/PathFactory.h>
#include <share/TextCoding.h>
#include <share/XmlConfig.h>
#include <stdlib.h>
#include "FaceSchemeTables.h"

using namespace FaceSchemeTables;

namespace
{
// Moves colours, fonts and a few display settings between CFaceScheme and files on disk. The XML
// readers walk the key tables of FaceSchemeTables: the position of a row gives both the attribute
// to look for and the slot its value goes to. IoViewFaceObjectToXml writes view faces back under
// the same keys, so a changed key or row order affects both directions. Numeric INI look-ups go
// one key at a time and fall back to the defaults in those tables. Faces, styles and trade fonts
// end up in CFaceScheme members, while trade colours go into a table that is shared by the whole
// program.
const wchar_t* const FaceFile = L"config/ViewFace.xml";
// Passed as the profile API's default to tell "key absent" from a stored number. A file that
// really holds 9999 is therefore treated as having no entry.
const unsigned int AbsentIniValue = 9999;

// Attribute names are passed to the parser as UTF-8, at most 99 bytes.
const char* Attribute(const TiXmlElement* pElement, const CString& StrName)
{
    std::string name = _UnicodeToUtf8(StrName);
    if (name.size() > 99)
        name.resize(99);
    // The returned text belongs to the XML document, so it must be used before that document goes
    // out of scope. NULL means the attribute is absent; an empty attribute gives an empty string.
    return pElement->Attribute(name.c_str());
}

// Reads the 66 colours of an element by their current keys; false at the first one missing.
bool ReadColors(const TiXmlElement* pElement, COLORREF (&aColors)[ESCCount])
{
    for (int i = 0; i < ESCCount; ++i)
    {
        const char* pszValue = Attribute(pElement, s_astSysColorObject[i].m_StrKey);
        if (pszValue == NULL)
            return false;
        // On a later failure the slots before the missing key are already overwritten, so the
        // callers drop the whole face or style when false comes back.
        aColors[i] = StrToColorRef(pszValue);
    }
    return true;
}

// Reads the four fonts of an element. A font without its name attribute stays as it is (the
// system message font of a fresh face); one with a name needs its four numeric attributes, and
// false is returned at the first one missing.
bool ReadFonts(CFaceScheme& scheme, const TiXmlElement* pElement, CFontNode (&aFonts)[ESFCount])
{
    for (int f = 0; f < ESFCount; ++f)
    {
        CString StrName, StrHeight, StrWeight, StrCharSet, StrOutPrecision;
        // Only StrName is used here. The numeric keys come from the default-font table instead,
        // four consecutive rows starting at s_aFontValueRow[f].
        scheme.SetKeyNames(static_cast<E_SysFont>(f), StrName, StrHeight, StrWeight, StrCharSet, StrOutPrecision);
        const char* pszFace = Attribute(pElement, StrName);
        if (pszFace == NULL)
            continue;
        LOGFONTW font;
        // Clearing first leaves the fields the file does not carry at zero, and keeps the last
        // character of lfFaceName zero, since the copy below writes at most 31 of its 32
        // characters.
        memset(&font, 0, sizeof(font));
        wcsncpy(font.lfFaceName, _A2W(pszFace), LF_FACESIZE - 1);
        long aValues[4];
        // For f = 0 this is row 4, so the loop reads NormalFontHeight, NormalFontWeigth,
        // NormalFontCharSet and NormalFontOutPrecision.
        const int nFirstRow = s_aFontValueRow[f];
        for (int v = 0; v < 4; ++v)
        {
            const char* pszValue = Attribute(pElement, s_astSysDefaultFontObject[nFirstRow + v].m_StrKey);
            if (pszValue == NULL)
                return false;
            // Text that is not a number becomes 0 rather than a failure; only an absent attribute
            // makes the read fail.
            aValues[v] = atol(pszValue);
        }
        // The indexes rely on the row order inside each group of four: height, weight, character
        // set, output precision. The last two are cut to a byte, so 134 stays 134 but 256 would
        // become 0.
        font.lfHeight = aValues[0];
        font.lfWeight = aValues[1];
        font.lfCharSet = static_cast<BYTE>(aValues[2]);
        font.lfOutPrecision = static_cast<BYTE>(aValues[3]);
        aFonts[f].SetFont(&font);
    }
    return true;
}

// Leaves nValue untouched when the attribute is absent, so a caller must test the result before
// using it.
bool ReadNumber(const TiXmlElement* pElement, const char* pszName, long& nValue)
{
    const char* pszValue = pElement->Attribute(pszName);
    if (pszValue == NULL)
        return false;
    nValue = atol(pszValue);
    return true;
}

// Element and attribute texts of the written file.
CString XmlText(const CString& StrText)
{
    return ToXmlString(StrText);
}
}

// ---- The face file ------------------------------------------------------------------------------

unsigned long CFaceScheme::IoViewFaceObjectFromXml()
{
    // Returns 1 when the element loop runs to its end and 0 when it stops early. Nothing is rolled
    // back on 0: root settings and elements applied before the stop remain in the scheme.
    TiXmlDocument doc;
    if (!LoadTiXmlDoc(doc, FaceFile, TIXML_ENCODING_UTF8))
        return 0;
    const TiXmlElement* pRoot = doc.FirstChildElement();
    if (pRoot == NULL)
        return 0;

    // Root settings are optional, and an absent one keeps the member's present value.
    // FaceEffectRange must also lie in 0 to 5, so 6 is ignored just like a missing attribute.
    long nValue = 0;
    if (ReadNumber(pRoot, "FaceEffectRange", nValue) && nValue >= 0 && nValue <= 5)
        m_nFaceEffectRange = nValue;
    if (ReadNumber(pRoot, "font_bold", nValue))
        m_nFontBold = nValue;
    // One attribute sets both heights. The writer stores m_nSaveFontHeight, so the saved value is
    // what returns here on the next read.
    if (ReadNumber(pRoot, "h5_fontHeight", nValue))
        m_stH5Font.m_nFontHeight = m_stH5Font.m_nSaveFontHeight = nValue;
    if (ReadNumber(pRoot, "h5_font_blod", nValue))
        m_stH5Font.m_bFontBlod = nValue != 0;
    if (ReadNumber(pRoot, "h5_raise_red", nValue))
        m_stH5Font.m_bRaiseRed = nValue != 0;
    if (ReadNumber(pRoot, "h5_raisefall_color_depth", nValue))
        m_stH5Font.m_bRaiseFallColorDepth = nValue != 0;

    // The two element kinds differ in strictness: a view face without its type or with a missing
    // value ends the whole read with 0, while an incomplete style is skipped and the loop goes on.
    for (const TiXmlElement* pElement = pRoot->FirstChildElement(); pElement != NULL;
         pElement = pElement->NextSiblingElement())
    {
        const std::string StrElement = pElement->ValueStr();
        if (StrElement == "IoviewFace")
        {
            const char* pszType = pElement->Attribute("IoviewType");
            if (pszType == NULL)
                return 0;
            const T_IoViewObject* pObject = FindIoViewObjectByXmlName(_A2W(pszType));
            // A type name that is not registered, or has no runtime class, skips just this
            // element, so the faces after it are still read.
            if (pObject == NULL || pObject->m_pRuntimeClass == NULL)
                continue;
            T_IoViewTypeFaceObject face;
            face.m_pIoViewClass = pObject->m_pRuntimeClass;
            if (!ReadColors(pElement, face.m_aColors) || !ReadFonts(*this, pElement, face.m_aFonts))
                return 0;
            UpdateIoViewTypeFaceObjectList(face);
        }
        else if (StrElement == "StyleData")
        {
            T_StyleData style;
            if (pElement->Attribute("SDName") == NULL)
                continue;
            style.m_StrName = L"系统方案";
            long nIndex = 0;
            if (!ReadNumber(pElement, "SDIndex", nIndex) || nIndex < 0)
                continue;
            style.m_nIndex = nIndex;
            if (!ReadColors(pElement, style.m_aColors) || !ReadFonts(*this, pElement, style.m_aFonts))
                continue;
            // Styles are matched by name, and each style read here gets the same fixed one.
            // Repeated builds or several StyleData elements thus add at most one entry: with
            // indexes 1 and then 2, the entry with index 2 is left.
            bool bReplaced = false;
            for (int i = 0; i < m_aStyleData.GetSize() && !bReplaced; ++i)
            {
                if (m_aStyleData[i].m_StrName == style.m_StrName)
                {
                    m_aStyleData[i] = style;
                    bReplaced = true;
                }
            }
            if (!bReplaced)
                m_aStyleData.Add(style);
        }
    }
    return 1;
}

// Builds the text in memory, saves it to the path the skin manager gives for this scheme and
// returns the same text. View faces and root settings are written; styles are not.
CString CFaceScheme::IoViewFaceObjectToXml()
{
    const CString StrPath = CSkinManager::Ins()->GetIoViewFacePath(m_StrSchemeName);

    CString StrText(L"<?xml version =\"1.0\" encoding=\"utf-8\" ?> \n");
    CString StrLine;
    // Flags go out as 1 or 0, which the reader turns back with a test against zero. The arguments
    // must stay in step with the name and value pairs of the format.
    StrLine.Format(L"<XMLDATA version=\"1.0\" app = \"Tamsel\" data = \"IoViewFace\" %s=\"%d\" %s=\"%d\" %s=\"%d\" "
                   L"%s=\"%d\"  %s=\"%d\"  %s=\"%d\">\n",
                   L"FaceEffectRange", m_nFaceEffectRange, L"font_bold", m_nFontBold, L"h5_fontHeight",
                   m_stH5Font.m_nSaveFontHeight, L"h5_font_blod", m_stH5Font.m_bFontBlod ? 1 : 0, L"h5_raise_red",
                   m_stH5Font.m_bRaiseRed ? 1 : 0, L"h5_raisefall_color_depth",
                   m_stH5Font.m_bRaiseFallColorDepth ? 1 : 0);
    StrText += StrLine;

    for (int i = 0; i < m_aIoViewTypeFace.GetSize(); ++i)
    {
        const T_IoViewTypeFaceObject& face = m_aIoViewTypeFace[i];
        // A face needs its view type's XML name to be read back; one of no registered type is left out.
        const T_IoViewObject* pObject = FindIoViewObjectByRuntimeClass(face.m_pIoViewClass);
        if (pObject == NULL)
            continue;
        StrLine.Format(L"<%s %s=\"%s\" ", L"IoviewFace", L"IoviewType", XmlText(pObject->m_StrXmlName).GetString());
        StrText += StrLine;
        // All colours are written, whatever their value, because ReadColors rejects an element
        // that lacks even one key.
        for (int c = 0; c < ESCCount; ++c)
        {
            StrLine.Format(L" %s=\"%s\" ", s_astSysColorObject[c].m_StrKey.GetString(),
                           ColorRefToStr(face.m_aColors[c]).GetString());
            StrText += StrLine;
        }
        for (int f = 0; f < ESFCount; ++f)
        {
            CString StrName, StrHeight, StrWeight, StrCharSet, StrOutPrecision;
            // Here the numeric attribute names come from SetKeyNames, whereas ReadFonts takes them
            // from the default-font table. Both must yield the same spelling, or a written face
            // cannot be read back.
            SetKeyNames(static_cast<E_SysFont>(f), StrName, StrHeight, StrWeight, StrCharSet, StrOutPrecision);
            const LOGFONTW& font = face.m_aFonts[f];
            StrLine.Format(L" %s=\"%s\" %s=\"%i\" %s=\"%i\" %s=\"%i\" %s=\"%i\"", StrName.GetString(),
                           XmlText(font.lfFaceName).GetString(), StrHeight.GetString(), static_cast<int>(font.lfHeight),
                           StrWeight.GetString(), static_cast<int>(font.lfWeight), StrCharSet.GetString(),
                           static_cast<int>(font.lfCharSet), StrOutPrecision.GetString(),
                           static_cast<int>(font.lfOutPrecision));
            StrText += StrLine;
        }
        StrText += L" />\n ";
    }
    StrText += L"</XMLDATA>";

    SaveXmlFile(_Unicode2MultiChar(StrPath, CP_ACP).c_str(), StrText);
    return StrText;
}

// ---- The default INI file -------------------------------------------------------------------------

CString CFaceScheme::GetSysColorFileDirectory()
{
    // Gives the full file path, not just a folder: scheme "Demo" yields
    // "./config/Demo/default_face.ini".
    return s_StrConfigFolder + m_StrSchemeName + s_StrDefaultFaceIni;
}

// Looks in the INI section of the style first, then for the key's default among the colours, then
// among the font values; an unknown key gives 0. Negative font heights travel as unsigned: -15
// comes back as 4294967281 and is -15 again once converted to long.
unsigned int CFaceScheme::RedCustomSysStyleData(long nStyleIndex, CString StrKey)
{
    const unsigned int nValue = ::GetPrivateProfileIntW(GetSysStyleArray(nStyleIndex), StrKey, AbsentIniValue,
                                                        GetSysColorFileDirectory());
    if (nValue != AbsentIniValue)
        return nValue;
    for (const T_SysColorObject& row : s_astSysColorObject)
    {
        if (row.m_StrKey == StrKey)
            return row.m_clrDefault;
    }
    for (const T_SysDefaultFontObject& row : s_astSysDefaultFontObject)
    {
        if (row.m_StrKey == StrKey)
            return static_cast<unsigned int>(row.m_nValue);
    }
    return 0;
}

// The caller's default is returned when the key is absent. Values longer than 259 characters are
// cut to fit the buffer with its terminator.
CString CFaceScheme::RedCustomSysStyleDataCString(long nStyleIndex, const wchar_t* pszKey, const wchar_t* pszDefault)
{
    wchar_t szValue[MAX_PATH] = {0};
    ::GetPrivateProfileStringW(GetSysStyleArray(nStyleIndex), pszKey, pszDefault, szValue, MAX_PATH,
                               GetSysColorFileDirectory());
    return CString(szValue);
}

// ---- The trade-module file --------------------------------------------------------------------------

unsigned long CFaceScheme::CheckTradeColor()
{
    // Trade colours are addressed by position, so row i must carry key i. The first row that
    // breaks this is reported by its zero-based index, and checking stops there.
    if (GetSysColorTradeObjectCount() != ESCTradeCount)
    {
        AfxMessageBox(L"交易颜色配置代码错误：数量不等", MB_OK);
        return 0;
    }
    for (int i = 0; i < ESCTradeCount; ++i)
    {
        if (s_astSysColorTradeObject[i].m_eKey != i)
        {
            CString StrMessage;
            StrMessage.Format(L"交易颜色配置第%d条错误", i);
            AfxMessageBox(StrMessage, MB_OK);
            return 0;
        }
    }
    return 1;
}

bool CFaceScheme::InitMicroTradeFromXml()
{
    // A mismatch is shown to the user but does not stop the load, since the result is not used.
    CheckTradeColor();
    const CString StrPath = CPathFactory::GetTradeModulePath();
    if (StrPath.IsEmpty())
        return false;
    TiXmlDocument doc;
    if (!LoadTiXmlDoc(doc, StrPath, TIXML_ENCODING_UTF8))
        return false;
    const TiXmlElement* pRoot = doc.FirstChildElement();
    if (pRoot == NULL)
        return false;

    // Both skins are loaded in one pass. A colour the file does not mention keeps its value, and
    // where several Color elements carry the same key the last one wins.
    for (const T_SkinNameObject& skin : s_astSkinNameObject)
    {
        const TiXmlElement* pSkin = pRoot->FirstChildElement(skin.m_szName);
        if (pSkin == NULL)
            continue;
        for (const TiXmlElement* pColor = pSkin->FirstChildElement("Color"); pColor != NULL;
             pColor = pColor->NextSiblingElement("Color"))
        {
            for (T_SysColorTradeObject& row : s_astSysColorTradeObject)
            {
                const char* pszValue = Attribute(pColor, row.m_StrKey);
                if (pszValue != NULL)
                    row.SetColor(skin.m_eSkinType, StrToColorRef(pszValue));
            }
        }
    }

    // Colours are already in place here, so a file without a matching font section still counts as
    // loaded.
    const TiXmlElement* pFonts = pRoot->FirstChildElement(IsSimpleSys() == 1 ? "Font_SIMPLE" : "Font_Traditional");
    if (pFonts == NULL)
        return true;
    for (const TiXmlElement* pFont = pFonts->FirstChildElement("Font"); pFont != NULL;
         pFont = pFont->NextSiblingElement("Font"))
    {
        for (int i = 0; i < ESFTCount; ++i)
        {
            LOGFONTW font;
            // Starting from the default font lets each attribute be optional. All slots are
            // rebuilt for each Font element, so the last element decides the result.
            InitTradeFont(font);
            const CString& StrSuffix = s_astFontSuffixObject[i].m_StrSuffix;
            // The suffix is appended as it stands in the table, giving "FontName_Small" but
            // "FontNameNorNum". The spelling "FontWeigth" below is likewise part of the file
            // format.
            const char* pszValue = Attribute(pFont, CString(L"FontName") + StrSuffix);
            if (pszValue != NULL)
            {
                memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
                wcsncpy(font.lfFaceName, _A2W(pszValue), LF_FACESIZE - 1);
            }
            if ((pszValue = Attribute(pFont, CString(L"FontHeight") + StrSuffix)) != NULL)
                font.lfHeight = atol(pszValue);
            if ((pszValue = Attribute(pFont, CString(L"FontWeigth") + StrSuffix)) != NULL)
                font.lfWeight = atol(pszValue);
            if ((pszValue = Attribute(pFont, CString(L"FontCharSet") + StrSuffix)) != NULL)
                font.lfCharSet = static_cast<BYTE>(atol(pszValue));
            if ((pszValue = Attribute(pFont, CString(L"FontOutPrecision") + StrSuffix)) != NULL)
                font.lfOutPrecision = static_cast<BYTE>(atol(pszValue));
            m_astTradeFont[i] = font;
        }
    }
    return true;
}

// Picks face, height and weight by the system's script variant; negative heights ask for character
// height rather than cell height. Character set and output precision remain 0 unless the
// trade-module file supplies them.
void CFaceScheme::InitTradeFont(LOGFONTW& font)
{
    memset(&font, 0, sizeof(font));
    const wchar_t* pszFace;
    if (IsNotSimpleSys() == 1)
    {
        pszFace = gFontFactory.GetExistFontName(L"微軟正黑體");
        font.lfHeight = -15;
        font.lfWeight = 500;
    }
    else
    {
        pszFace = gFontFactory.GetExistFontName(L"微软雅黑");
        font.lfHeight = -14;
        font.lfWeight = 400;
    }
    font.lfPitchAndFamily = 0x20;
    wcsncpy(font.lfFaceName, pszFace, LF_FACESIZE - 1);
}
