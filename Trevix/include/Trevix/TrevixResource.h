#pragma once
// Resource ids of Trevix.dll. Every module has a numeric range of its own so that resources of
// different modules never collide: Trevix uses 600 to 6999.
//   IDB_  bitmaps (RT_BITMAP)
//   IDP_  PNG images (resource type "PNG")
//   IDR_  other custom resources

#define TREVIX_RESOURCE_FIRST 600
#define TREVIX_RESOURCE_LAST 6999

// Skinned scroll bar, one bitmap per skin. The white skin's plain horizontal thumb is 606.
#define IDB_SCROLL_HTHUMB_PLAIN_WHITE 606
#define IDB_SCROLL_LEFT_BLACK 6007
#define IDB_SCROLL_LEFT_WHITE 6008
#define IDB_SCROLL_RIGHT_BLACK 6009
#define IDB_SCROLL_RIGHT_WHITE 6010
#define IDB_SCROLL_HCHANNEL_BLACK 6011
#define IDB_SCROLL_HCHANNEL_WHITE 6012
#define IDB_SCROLL_HTHUMB_BLACK 6013
#define IDB_SCROLL_HTHUMB_WHITE 6014
#define IDB_SCROLL_HTHUMB_PLAIN_BLACK 6015
#define IDB_SCROLL_DOWN_BLACK 6017
#define IDB_SCROLL_DOWN_WHITE 6018
#define IDB_SCROLL_UP_BLACK 6019
#define IDB_SCROLL_UP_WHITE 6020
#define IDB_SCROLL_VCHANNEL_BLACK 6021
#define IDB_SCROLL_VCHANNEL_WHITE 6022
#define IDB_SCROLL_VTHUMB_BLACK 6023
#define IDB_SCROLL_VTHUMB_WHITE 6024
#define IDB_SCROLL_VTHUMB_PLAIN_BLACK 6025
#define IDB_SCROLL_VTHUMB_PLAIN_WHITE 6026

// Small marks (PNG), one per skin.
#define IDP_MENU_MARK_BLACK 654
#define IDP_MENU_MARK_WHITE 655
#define IDP_MARK_BLACK 656
#define IDP_MARK_WHITE 657

// Spin button arrows (PNG, 15 x 33: normal, pressed and disabled frames of 11 rows).
#define IDP_SPIN_UP_BLACK 6120
#define IDP_SPIN_DOWN_BLACK 6122
#define IDP_SPIN_UP_WHITE 6141
#define IDP_SPIN_DOWN_WHITE 6142

// A whole bitmap file kept as a custom resource of type "BMPFILE", one per skin.
#define IDR_BITMAP_FILE_WHITE 6139
#define IDR_BITMAP_FILE_BLACK 6140

// The tab strip drawing layer's arrow bitmap (its size only is used).
#define IDB_TAB_ARROWS 6134

// The check combo box's drop button (16 x 24: normal above, hot below), two sets.
#define IDB_COMBO_DROP 6005
#define IDB_COMBO_DROP_PLAIN 6135

// Check box (PNG, 16 x 48: normal, hovered and pressed rows of 16 x 16).
#define IDP_CHECKBOX_UNCHECKED 6051
#define IDP_CHECKBOX_CHECKED 6052

// Radio button (PNG, 126 x 18: seven columns of 18 x 18).
#define IDP_RADIO_BUTTON 6138

// The skinned dialog base's caption buttons (PNG, 157 x 13: 12 cells of minimise, maximise,
// restore and close, normal, hot and pressed).
#define IDP_DIALOG_CAPTION_BUTTONS 6116

// The date picker's drop arrow (16 x 24: normal above, hovered below), black and white skin.
#define IDB_DATE_ARROW_BLACK 6145
#define IDB_DATE_ARROW_WHITE 6146

// The list box's pictures (PNG, 16 x 16): types 0 to 3 (type 4 shows type 2's) and markers.
#define IDP_LIST_TYPE_0 6126
#define IDP_LIST_TYPE_2 6127
#define IDP_LIST_TYPE_3 6128
#define IDP_LIST_TYPE_1 6129
#define IDP_LIST_MARKER_10 6130
#define IDP_LIST_MARKER_11 6131
#define IDP_LIST_MARKER_12 6132

// The tab-split window's page strip: the tab (80 x 22, one state), the second tab picture
// (80 x 22) and the page icons (64 x 16: four 16 x 16 icons on the mask colour red).
#define IDB_TABSPLIT_TAB 6123
#define IDB_TABSPLIT_ICONS 6124
#define IDB_TABSPLIT_SECOND 6125
