#pragma once
// The save dialog of the program's files (grid exports, settlement bills).
#include <fw/Window.h>

// Asks for the path to save to, proposing the name. The dialog is owned by the window that
// asks (the modal dialog it belongs to, else its frame), so that the dialog comes back active
// and the frame stays disabled when it closes. It starts in the program's working folder: the
// system would otherwise start where the last program of the same name saved (under Wine, a
// test that ran Palvex.exe in its own folder). False when the operator cancelled.
bool AskSavePath(CWnd* opener, LPCWSTR defaultExt, const CString& proposedName, DWORD flags, LPCWSTR filter,
                 CString& path);
