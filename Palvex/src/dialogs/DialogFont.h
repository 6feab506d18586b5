#pragma once
// The font of the dialogs' own edits and combo boxes: 18 pixels high, in the face the font
// factory finds for 微软雅黑 (that name itself when it finds none).
#include <fw/Font.h>
#include <fw/String.h>

// Creates the font at the given weight; returns the face it took, for the labels beside it.
CString MakeDialogFont(CFont& font, LONG weight);
