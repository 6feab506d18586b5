#pragma once
// Which window class fills each of the main frame's four panes, by view type (1 quote board,
// 2 main accounts, 3 sub-accounts, 4 trade view), and the pane's name.
#include <fw/Window.h>

CRuntimeClass* GetFrameViewClass(int viewType);
CString GetFrameViewName(int viewType);
