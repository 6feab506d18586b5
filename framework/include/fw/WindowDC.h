#pragma once
// The device contexts of a window: CPaintDC (BeginPaint/EndPaint, for WM_PAINT handlers),
// CClientDC (the client area) and CWindowDC (the whole window). Each releases its context when
// destroyed. They throw CResourceException* when the context cannot be had.
#include <fw/DC.h>

class FW_API CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

class FW_API CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);  // NULL: the whole screen
    virtual ~CClientDC();

protected:
    HWND m_hWnd;
};

class FW_API CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);  // NULL: the whole screen
    virtual ~CWindowDC();

protected:
    HWND m_hWnd;
};
