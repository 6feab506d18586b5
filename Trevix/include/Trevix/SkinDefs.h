#pragma once
// Keys of the skin manager: the skin type and the keys of its image, colour and font tables.
// The numbers are the table keys; callers holding a plain number cast it to the key type.

// The two skins. Each one chooses a column of every skin table, an image folder below
// "./image/" and the per-user face file.
enum E_SkinType
{
    ESTBlack = 0,
    ESTWhite = 1,
};

// Image files (keys 0 to 106 and 497 to 547; 107 to 496 are unused).
enum E_SkinImgPath
{
    ESIPLogo = 0,
    ESIPTradeLogo = 1,
    ESIPMainFrameBk = 2,
    ESIPLogoTraditional = 5,
    ESIPSpliterLeft = 97,
    ESIPSpliterRight = 98,
    ESIPSpliterTop = 99,
    ESIPSpliterBottom = 100,
    ESIPAlarmIndexHelp = 106,
    ESIPLine = 497,
    ESIPCheckBox = 547,
};

// Bitmap and PNG resources of Trevix, one id per skin.
enum E_SkinImgID
{
    ESIIScrollLeftArrow = 0,
    ESIIScrollRightArrow = 1,
    ESIIScrollHorzChannel = 2,
    ESIIScrollHorzThumb = 3,
    ESIIScrollHorzThumbPlain = 4,
    ESIIScrollDownArrow = 5,
    ESIIScrollUpArrow = 6,
    ESIIScrollVertChannel = 7,
    ESIIScrollVertThumb = 8,
    ESIIScrollVertThumbPlain = 9,
    ESIIMark = 10,
    ESIIMenuMark = 11,
    ESIISpinUp = 12,
    ESIISpinDown = 13,
    ESIIBitmapFile = 14,
    ESIICount = 15,
};

// Single colours (keys 0 to 67); the named ones are those the controls ask for.
enum E_SkinOneColor
{
    ESOCTabBarBk = 0,
    ESOCFrame = 1,
    ESOCDlgCaptionBegin = 2,
    ESOCDlgCaptionEnd = 3,
    ESOCDlgCaptionText = 4,
    ESOCDlgButtonGlyph = 5,
    ESOCDlgButtonGlyphHot = 6,
    ESOCDlgButtonDisabled = 7,
    ESOCDlgBackground = 9,
    ESOCDlgFrame = 10,
    ESOCEditFrame = 13,
    ESOCEditFrameFocus = 14,
    ESOCEditBk = 15,
    ESOCEditBkDisabled = 16,
    ESOCEditText = 17,
    ESOCEditTextDisabled = 18,
    ESOCSplitterGap = 24,
    ESOCBlinkBk = 40,
    ESOCBlinkText = 41,
    ESOCCount = 68,
};

// Colour triples (keys 0 to 7).
enum E_SkinThreeColor
{
    ESTCTabBk = 0,
    ESTCTabText = 1,
    ESTCCount = 8,
};

// Fonts (key 0 only).
enum E_SkinFont
{
    ESFSkinDefault = 0,
};
