#pragma once
// The indexes of the face scheme's colours and fonts and the records of its constant tables
// (the key name and default of every colour and font value).
#include <Trevix/TrevixApi.h>
#include <Trevix/SkinDefs.h>
#include <fw/Core.h>

// The 66 system colours. Each enumerator is also the base key of its value in the face files.
enum E_SysColor
{
    ESCBackground = 0,
    ESCText = 1,
    ESCChartAxisLine = 2,
    ESCKLineRise = 3,
    ESCKLineKeep = 4,
    ESCKLineFall = 5,
    ESCRise = 6,
    ESCKeep = 7,
    ESCFall = 8,
    ESCVolume = 9,
    ESCAmount = 10,
    ESCGridTitle = 11,
    ESCGridLine = 12,
    ESCGridSelected = 13,
    ESCGridFixedBk = 14,
    ESCSpliter = 15,
    ESCVolumn2 = 16,
    ESCGuideLine1 = 17,
    ESCGuideLine2 = 18,
    ESCGuideLine3 = 19,
    ESCGuideLine4 = 20,
    ESCGuideLine5 = 21,
    ESCGuideLine6 = 22,
    ESCGuideLine7 = 23,
    ESCGuideLine8 = 24,
    ESCGuideLine9 = 25,
    ESCGuideLine10 = 26,
    ESCGuideLine11 = 27,
    ESCGuideLine12 = 28,
    ESCGuideLine13 = 29,
    ESCGuideLine14 = 30,
    ESCGuideLine15 = 31,
    ESCGuideLine16 = 32,
    ESCRealtimeUpdates = 33,
    ESCStock_Name = 34,
    ESCPriceField = 35,
    ESCBuyBrokerage = 36,
    ESCSellBrokerage = 37,
    ESCSpreadsTrading = 38,
    ESCNews = 39,
    ESCRelatedStocks = 40,
    ESCStockMvPE = 41,
    ESCOtherFilds = 42,
    ESCSeparator = 43,
    ESCTime = 44,
    ESCProductName = 45,
    ESCProductCode = 46,
    ESCLatestPrice = 47,
    ESCStockOpening = 48,
    ESCHighest = 49,
    ESCLowest = 50,
    ESCYesterdayClose = 51,
    ESCSingleVolume = 52,
    ESCTotal = 53,
    ESCEmptyVolume = 54,
    ESCBuyVolume = 55,
    ESCSellVolume = 56,
    ESCChange = 57,
    ESCChangeVolume = 58,
    ESCOutsieVolume = 59,
    ESCInsideVolume = 60,
    ESCAmplitude = 61,
    ESCYesterdayTotal = 62,
    ESCAveragePrice = 63,
    ESCBank = 64,
    ESCKMouseCursor = 65,
    ESCCount = 66,
};

// The four system fonts.
enum E_SysFont
{
    ESFNormal = 0,
    ESFSmall = 1,
    ESFBig = 2,
    ESFText = 3,
    ESFCount = 4,
};

// The 96 trade colours; each enumerator is also the attribute name in the trade-module file.
enum E_SysColorTrade
{
    ESCTradeLoginBK = 0,
    ESCTradeLoginEditBK = 1,
    ESCTradeLoginEditText = 2,
    ESCTradeLoginEditTip = 3,
    ESCTradeLoginEditActiveFrame = 4,
    ESCTradeLoginEditNormalFrame = 5,
    ESCTradeLoginComboxBK = 6,
    ESCTradeLoginComboxBorder = 7,
    ESCTradeLoginComboxSelect = 8,
    ESCTradeLoginStaticPrompt = 9,
    ESCTradeLoginYZMBk = 10,
    ESCTradeLoginYZM = 11,
    ESCTradeLoginCBFrame = 12,
    ESCTradeLoginStaticPromptError = 13,
    ESCTradeDlgSplitLine = 14,
    ESCTradeTextRed = 15,
    ESCTradeTextGre = 16,
    ESCTradeDlgBK = 17,
    ESCTradeDlgQuoteBKBuy = 18,
    ESCTradeDlgQuoteBKAsk = 19,
    ESCTradeEditBK = 20,
    ESCTradeEditDsiableBK = 21,
    ESCTradeEditText = 22,
    ESCTradeEditTip = 23,
    ESCTradeEditActiveFrame = 24,
    ESCTradeEditNormalFrame = 25,
    ESCTradeTreeBK = 26,
    ESCTradeTreeText = 27,
    ESCTradeContainBK = 28,
    ESCTradeTextNormal = 29,
    ESCTradeTextGray = 30,
    ESCTradeTextDeepGray = 31,
    ESCTradePromptError = 32,
    ESCTradeTextBlue = 33,
    ESCTradeGridBK = 34,
    ESCTradeGridOddBK = 35,
    ESCTradeGridEvenBK = 36,
    ESCTradeGridHeadBK = 37,
    ESCTradeGridSel = 38,
    ESCTradeGridLine = 39,
    ESCTradeGridFrame = 40,
    ESCTradeGridText = 41,
    ESCTradeGridButtonText = 42,
    ESCTradeGridButtonBkNormal = 43,
    ESCTradeGridButtonBKHot = 44,
    ESCTradeGridButtonBKDisable = 45,
    ESCTradeButtonBuyBkNormal = 46,
    ESCTradeButtonBuyBkHot = 47,
    ESCTradeButtonBuyBkPress = 48,
    ESCTradeButtonBuyFrameNormal = 49,
    ESCTradeButtonBuyFrameHot = 50,
    ESCTradeButtonBuyFramePress = 51,
    ESCTradeButtonBuyTextNormal = 52,
    ESCTradeButtonBuyTextHot = 53,
    ESCTradeButtonBuyTextPress = 54,
    ESCTradeButtonSellBkNormal = 55,
    ESCTradeButtonSellBkHot = 56,
    ESCTradeButtonSellBkPress = 57,
    ESCTradeButtonSellFrameNormal = 58,
    ESCTradeButtonSellFrameHot = 59,
    ESCTradeButtonSellFramePress = 60,
    ESCTradeButtonSellTextNormal = 61,
    ESCTradeButtonSellTextHot = 62,
    ESCTradeButtonSellTextPress = 63,
    ESCTradeButtonGrayBkNormal = 64,
    ESCTradeButtonGrayBkHot = 65,
    ESCTradeButtonGrayBkPress = 66,
    ESCTradeButtonGrayFrameNormal = 67,
    ESCTradeButtonGrayFrameHot = 68,
    ESCTradeButtonGrayFramePress = 69,
    ESCTradeButtonGrayTextNormal = 70,
    ESCTradeButtonGrayTextHot = 71,
    ESCTradeButtonGrayTextPress = 72,
    ESCTradeButtonBlueBkNormal = 73,
    ESCTradeButtonBlueBkHot = 74,
    ESCTradeButtonBlueBkPress = 75,
    ESCTradeButtonBlueFrameNormal = 76,
    ESCTradeButtonBlueFrameHot = 77,
    ESCTradeButtonBlueFramePress = 78,
    ESCTradeButtonBlueTextNormal = 79,
    ESCTradeButtonBlueTextHot = 80,
    ESCTradeButtonBlueTextPress = 81,
    ESCTradeHButtonText = 82,
    ESCTradeHButtonTextHot = 83,
    ESCTradeTabText = 84,
    ESCTradeTabTextSelect = 85,
    ESCTradeTabBk = 86,
    ESCTradeTabBkSelect = 87,
    ESCTradeDateTimeBkgnd = 88,
    ESCTradeDateTimeBorder = 89,
    ESCTradeDateTimeText = 90,
    ESCTradeDateTimeArrow = 91,
    ESCTradeSpinBtnArrow = 92,
    ESCTradeXScrolBar = 93,
    ESCTradeScrolBarEx = 94,
    ESCTradeComboxArrow = 95,
    ESCTradeCount = 96,
};

// The eight trade fonts, in the order of their attribute suffixes.
enum E_SysFontTrade
{
    ESFTSmall = 0,
    ESFTNormal = 1,
    ESFTNorNum = 2,
    ESFTBigNor = 3,
    ESFTMid = 4,
    ESFTBig = 5,
    ESFTBtnNor = 6,
    ESFTBtnMid = 7,
    ESFTCount = 8,
};

// A system colour: its default and the key it is stored under. m_StrKey is the base key with
// the suffix of the current skin (set at every build of the scheme); m_StrBaseKey never changes.
struct TREVIX_API T_SysColorObject
{
    CString m_StrName;
    E_SysColor m_eSysColor;
    COLORREF m_clrDefault;
    CString m_StrKey;
    CString m_StrBaseKey;
};

// A trade colour: one colour per skin, both the default until the trade-module file is read.
struct TREVIX_API T_SysColorTradeObject
{
    CString m_StrName;
    E_SysColorTrade m_eKey;
    CString m_StrKey;
    CString m_StrBaseKey;
    COLORREF m_aclrColor[2];

    // 0x6F6F6F for a skin type other than black or white.
    COLORREF GetColor(const E_SkinType& eType) const;
    // Nothing for a skin type other than black or white.
    void SetColor(const E_SkinType& eType, const COLORREF& clr);
};

// A numeric font value (height, weight, character set or output precision of one font).
struct TREVIX_API T_SysDefaultFontObject
{
    CString m_StrBaseKey;
    CString m_StrKey;
    long m_nValue;
};

// The attribute suffix of one trade font.
struct TREVIX_API T_FontSuffixObject
{
    CString m_StrName;
    E_SysFontTrade m_eFont;
    CString m_StrSuffix;
};

// The element name of one skin in the trade-module file.
struct TREVIX_API T_SkinNameObject
{
    char m_szName[64];
    E_SkinType m_eSkinType;
};
