#pragma once
// The framework's window half, for code that makes windows: windows and message maps, the
// application's message loop, dialogs and data exchange, frames, views and splitters, control
// wrappers, GDI wrappers, common dialogs and OLE drag and drop. Includes the core.
#include <fw/Core.h>
#include <fw/Ids.h>
#include <fw/Gdi.h>
#include <fw/WindowDC.h>
#include <fw/Menu.h>
#include <fw/CmdUI.h>
#include <fw/WndClass.h>
#include <fw/Wnd.h>
#include <fw/Controls.h>
#include <fw/WaitCursor.h>
#include <fw/DataExchange.h>
#include <fw/Dialog.h>
#include <fw/CreateContext.h>
#include <fw/FrameWnd.h>
#include <fw/View.h>
#include <fw/SplitterWnd.h>
#include <fw/CommonDialog.h>
#include <fw/FileDialog.h>
#include <fw/ColorDialog.h>
#include <fw/PrintDialog.h>
#include <fw/Ole.h>
