// OLE start and end for the calling thread.
#include <fw/Window.h>
#include <fw/Ole.h>

namespace
{
thread_local bool t_bOleInitialized = false;
}

BOOL AFXAPI AfxOleInit()
{
    if (t_bOleInitialized)
        return TRUE;
    HRESULT hr = ::OleInitialize(NULL);
    if (FAILED(hr))
        return FALSE;
    t_bOleInitialized = true;
    return TRUE;
}

// Data this process put on the clipboard is rendered first, so that it stays after the end.
void AFXAPI AfxOleTerm(BOOL bJustRevoke)
{
    if (bJustRevoke || !t_bOleInitialized)
        return;
    COleDataSource::FlushClipboard();
    ::OleUninitialize();
    t_bOleInitialized = false;
}

void AFXAPI AfxEnableControlContainer() {}
