#pragma once
// CFaceScheme: the process-wide scheme of colours and fonts that the skinned controls, the grid
// cells and the views draw with. The application owns the one scheme (a member of its
// application object), registers its view types with SetIoViewObjects and builds it with
// Contruct; everything else reaches it through Instance().
//
// A build fills it in layers: the constant defaults, the default INI file and the face file
// "config/ViewFace.xml", then style set 0 when the face file has one. Every key carries the
// suffix of the skin in force ("_Black", "_White"). Lookups by index answer out-of-range
// indexes with a default instead of refusing them.
//
// User-interface thread only; nothing is locked.
#include <Trevix/FaceSchemeDefs.h>
#include <Trevix/FontNode.h>
#include <vector>

class CFont;
class CWnd;

// Settings of embedded H5 pages.
struct TREVIX_API T_CefH5Font
{
    int m_nFontHeight = -14;
    int m_nSaveFontHeight = -14;    // the height written to the per-user face file
    bool m_bFontBlod = false;
    bool m_bRaiseRed = false;       // rising prices red: the skin manager swaps up and down colours
    bool m_bRaiseFallColorDepth = false;
};

// A record of the application's view-type table. The face scheme reads only the XML name and the
// run-time class; the other fields belong to the application.
struct TREVIX_API T_IoViewObject
{
    int m_nIoViewType;
    int m_nValue1;
    int m_nValue2;
    CString m_StrLongTxt;
    CString m_StrLongTxt2;
    CString m_StrLongTxt3;
    CString m_StrShortTxt;
    CString m_StrTipMsg;
    CString m_StrXmlName;
    int m_nValue3;
    CRuntimeClass* m_pRuntimeClass;
    int m_nValue4;
    int m_nValue5;
};

// The face of one view type.
struct TREVIX_API T_IoViewTypeFaceObject
{
    T_IoViewTypeFaceObject();
    T_IoViewTypeFaceObject(CRuntimeClass* pIoViewClass, const COLORREF (&aColors)[ESCCount],
                           const CFontNode (&aFonts)[ESFCount]);
    T_IoViewTypeFaceObject(const T_IoViewTypeFaceObject& other);
    T_IoViewTypeFaceObject& operator=(const T_IoViewTypeFaceObject& other);
    ~T_IoViewTypeFaceObject();

    CFontNode* GetFontNodes() { return m_aFonts; }

    CRuntimeClass* m_pIoViewClass;
    COLORREF m_aColors[ESCCount];
    CFontNode m_aFonts[ESFCount];
};

// The face of one child frame window.
struct TREVIX_API T_ChildFrameFaceObject
{
    T_ChildFrameFaceObject();
    T_ChildFrameFaceObject(CWnd* pWnd, const COLORREF (&aColors)[ESCCount], const CFontNode (&aFonts)[ESFCount]);
    T_ChildFrameFaceObject(const T_ChildFrameFaceObject& other);
    T_ChildFrameFaceObject& operator=(const T_ChildFrameFaceObject& other);
    ~T_ChildFrameFaceObject();

    CFontNode* GetFontNodes() { return m_aFonts; }

    CWnd* m_pChildFrame;
    COLORREF m_aColors[ESCCount];
    CFontNode m_aFonts[ESFCount];
};

class TREVIX_API CFaceScheme
{
public:
    // One named style set of the face file.
    struct TREVIX_API T_StyleData
    {
        T_StyleData();
        T_StyleData(const T_StyleData& other);
        T_StyleData& operator=(const T_StyleData& other);

        CString m_StrName;
        long m_nIndex;
        COLORREF m_aColors[ESCCount];
        CFontNode m_aFonts[ESFCount];
    };
    typedef CArray<T_StyleData, const T_StyleData&> CStyleDataArray;

    // Construction ------------------------------------------------------------------------------
    // The new scheme becomes Instance().
    CFaceScheme();
    // Instance() becomes null when it is this scheme.
    ~CFaceScheme();

    static CFaceScheme* Instance();
    // Keeps the table (not copied: it must outlive the scheme) for the next Contruct.
    static void SetIoViewObjects(int nCount, const T_IoViewObject* pObjects);
    // Builds the scheme; may be called again to rebuild (after a skin change).
    void Contruct(CString StrSchemeName);

    // System colours and fonts ---------------------------------------------------------------
    COLORREF GetSysColor(E_SysColor eColor);
    // Points into the scheme; the default font for an index outside 0 to 3.
    LOGFONTW* GetSysFont(E_SysFont eFont);
    // A font object kept per index for the life of the process; the caller never deletes it.
    // Its handle stays valid for the life of the process, also after the description changes.
    CFont* GetSysFontObject(E_SysFont eFont);
    // Replaces the font's handle with one made from the height, weight and face name of the
    // description. 0 for a null description or when no font could be made.
    static int CreateFontIndirectW(CFont& font, const LOGFONTW* pFont);
    COLORREF GetActiveColor() { return 0x03CEFB; }

    // H5 page settings ---------------------------------------------------------------------------
    const T_CefH5Font& GetH5Font() const { return m_stH5Font; }
    void SetH5FontHeight(int nHeight) { m_stH5Font.m_nFontHeight = nHeight; }
    void SetH5FontBlod(bool bBold) { m_stH5Font.m_bFontBlod = bBold; }
    void SetH5RaiseStyle(bool bRaiseRed, bool bColorDepth);

    // View-type and child-frame faces ----------------------------------------------------------
    unsigned long GetIoViewTypeFaceObject(CRuntimeClass* pClass, T_IoViewTypeFaceObject& face);
    unsigned long GetIoViewTypeFaceObject(CWnd* pWnd, T_IoViewTypeFaceObject& face);
    void UpdateIoViewTypeFaceObjectList(T_IoViewTypeFaceObject& face);
    unsigned long GetChildFrameFaceObject(CWnd* pWnd, T_ChildFrameFaceObject& face);
    void UpdateChildFrameFaceObjectList(T_ChildFrameFaceObject& face);
    void DelChildFrameFaceObject(CWnd* pWnd);
    const T_IoViewObject* FindIoViewObjectByXmlName(const CString& StrXmlName);
    const T_IoViewObject* FindIoViewObjectByRuntimeClass(CRuntimeClass* pClass);

    // Style sets and the now-use set ---------------------------------------------------------------
    unsigned long GetStyleData(long nIndex, T_StyleData& style) const;
    const CStyleDataArray& GetStyleDataArray() const { return m_aStyleData; }
    unsigned long GetCustomStyleColors(T_StyleData& style) const { return GetStyleData(0, style); }
    // Style sets are read-only: these change nothing and return 0.
    unsigned long SetStyleColors(long nIndex, const COLORREF (&aColors)[ESCCount]);
    unsigned long SetStyleFonts(long nIndex, const CFontNode (&aFonts)[ESFCount]);
    unsigned long SetCustomStyleColors(const COLORREF (&aColors)[ESCCount]);
    unsigned long SetCustomStyleFonts(const CFontNode (&aFonts)[ESFCount]);
    void GetNowUseColors(COLORREF (&aColors)[ESCCount]);
    void SetNowUseColors(COLORREF (&aColors)[ESCCount]);
    void GetNowUseFonts(CFontNode (&aFonts)[ESFCount]);
    void SetNowUseFonts(CFontNode (&aFonts)[ESFCount]);

    // Font heights ---------------------------------------------------------------------------------
    // The eight usable heights -11, -12, -13, -15, -16, -19, -21, -24.
    void GetAllCanUseFontHeight(std::vector<long>& aHeights);
    // The next usable height up (bigger non-zero) or down from nHeight, kept within -11 to -24.
    long GetFontHeight(unsigned long bBigger, long nHeight);

    // Defaults and keys -------------------------------------------------------------------------------
    void InitFontsAsDefault();
    void InitColorsAsDefault(long nStyleIndex);
    // Gives every system-colour and default-font key the suffix of the skin in force.
    void ChangeColorAndFontKeyName();
    static CString ConvertToSkinVal(const CString& StrKey);
    static CString GetSkinKeyNameVal(const E_SkinType& eType, const CString& StrKey);
    static CString GetKeyNameNormalFontName();
    static CString GetKeyNameNormalFontHeight();
    static CString GetKeyNameNormalFontWeight();
    static CString GetKeyNameNormalFontCharSet();
    static CString GetKeyNameNormalFontOutPrecision();
    static CString GetKeyNameSmallFontName();
    static CString GetKeyNameSmallFontHeight();
    static CString GetKeyNameSmallFontWeight();
    static CString GetKeyNameSmallFontCharSet();
    static CString GetKeyNameSmallFontOutPrecision();
    static CString GetKeyNameBigFontName();
    static CString GetKeyNameBigFontHeight();
    static CString GetKeyNameBigFontWeight();
    static CString GetKeyNameBigFontCharSet();
    static CString GetKeyNameBigFontOutPrecision();
    static CString GetKeyNameTextFontName();
    static CString GetKeyNameTextFontHeight();
    static CString GetKeyNameTextFontWeight();
    static CString GetKeyNameTextFontCharSet();
    static CString GetKeyNameTextFontOutPrecision();
    // The five skin-suffixed keys of a font; unchanged for an index outside 0 to 3.
    void SetKeyNames(E_SysFont eFont, CString& StrName, CString& StrHeight, CString& StrWeight,
                     CString& StrCharSet, CString& StrOutPrecision);

    // Constant tables (no range check: 0 to 65, 0 to 95, 0 to 15) ------------------------------
    static const T_SysColorObject* GetSysColorObject(long nIndex);
    static T_SysColorTradeObject* GetSysColorTradeObject(long nIndex);
    static const T_SysDefaultFontObject* GetSysDefaultFontObject(long nIndex);
    static long GetSysColorObjectCount();
    static long GetSysColorTradeObjectCount();
    static long GetSysDefaultFontObjectCount();
    static long GetSysStyleArrayCount();
    // The name of index 0 for an index outside 0 to 4.
    static CString GetSysStyleArray(long nIndex);

    // Files ---------------------------------------------------------------------------------------------
    // Reads "config/ViewFace.xml": 1 when it was read to the end.
    unsigned long IoViewFaceObjectFromXml();
    // Writes the view-type faces to the per-user face file of the skin in force; returns the text.
    CString IoViewFaceObjectToXml();
    // A value of the default INI file, else the table default (0 for an unknown key).
    unsigned int RedCustomSysStyleData(long nStyleIndex, CString StrKey);
    CString RedCustomSysStyleDataCString(long nStyleIndex, const wchar_t* pszKey, const wchar_t* pszDefault);
    CString GetSysColorFileDirectory();
    // Reads the trade colours and fonts of the trade-module file.
    bool InitMicroTradeFromXml();
    // 1 when every row of the trade-colour table carries its own index, else 0 after a message.
    unsigned long CheckTradeColor();
    void InitTradeFont(LOGFONTW& font);

public:
    int m_nFaceEffectRange;
    int m_nFontBold;
    T_CefH5Font m_stH5Font;
    COLORREF m_aSysColor[ESCCount];
    COLORREF m_clrDefault;
    CFontNode m_aSysFont[ESFCount];
    CFontNode m_stDefaultFont;
    COLORREF m_aNowUseColor[ESCCount];
    CFontNode m_aNowUseFont[ESFCount];
    CStyleDataArray m_aStyleData;
    CArray<T_IoViewTypeFaceObject, T_IoViewTypeFaceObject&> m_aIoViewTypeFace;
    CArray<T_ChildFrameFaceObject, T_ChildFrameFaceObject&> m_aChildFrameFace;
    CString m_StrSchemeName;

    // The eight trade fonts, all zero until the trade-module file is read.
    static LOGFONTW m_astTradeFont[ESFTCount];

private:
    CFaceScheme(const CFaceScheme&);
    CFaceScheme& operator=(const CFaceScheme&);

    static CFaceScheme* s_Instance;
    static unsigned long s_init;
    static const T_IoViewObject* m_pastIoViewObjects;
    static int m_nIoViewObjectCount;
};
