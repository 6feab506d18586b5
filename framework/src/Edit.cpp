// CEdit.
#include <fw/Window.h>
#include "FwInternal.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() {}

CEdit::~CEdit()
{
    DestroyWindow();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

// The common select-all key. Taken before it becomes a character: an edit that moves its caret
// after every character it gets (the skinned edits put it at the end) would otherwise lose the
// selection at once. Ctrl with Alt is another key (AltGr on some keyboards).
BOOL CEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'A' && pMsg->hwnd == m_hWnd &&
        (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && (::GetKeyState(VK_MENU) & 0x8000) == 0) {
        SendMessage(EM_SETSEL, 0, -1);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    return fw::internal::GetEditLine(m_hWnd, nIndex, lpszBuffer, nMaxLength);
}

// EM_GETLINE takes the buffer's size in its first word and copies no terminator: one is added
// when the buffer has room for it.
int fw::internal::GetEditLine(HWND hWnd, int nIndex, LPTSTR lpszBuffer, int nMaxLength)
{
    if (lpszBuffer == NULL || nMaxLength <= 0)
        return 0;
    if (nMaxLength > 0xFFFF)
        nMaxLength = 0xFFFF;
    *(LPWORD)lpszBuffer = (WORD)nMaxLength;
    int nCopied = (int)::SendMessageW(hWnd, EM_GETLINE, (WPARAM)nIndex, (LPARAM)lpszBuffer);
    if (nCopied < nMaxLength)
        lpszBuffer[nCopied] = 0;
    return nCopied;
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer) const
{
    return GetLine(nIndex, lpszBuffer, (int)*(LPWORD)lpszBuffer);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, (WPARAM)nStartChar, (LPARAM)nEndChar);
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}
