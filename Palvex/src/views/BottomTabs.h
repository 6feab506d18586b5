#pragma once
// The tab strips under the quote board's grid and the trade view's books: one look, taken from
// the skin's colours.
#include <Trevix/GuiTabWnd.h>

// Creates the strip on the parent with the id: tabs at the bottom, each as wide as its text,
// the face given at size -13, colours from the skin's first one-colour and three-colour slots.
void CreateBottomTabs(CGuiTabWnd& tabs, CWnd* parent, UINT id, const wchar_t* faceName);
