#pragma once
// The font of the dialogs' fixed-width tables: one width for every character (Chinese ones
// two), the first of a few such faces that is installed.
#include <fw/Font.h>

void MakeFixedWidthTableFont(CFont& font);
