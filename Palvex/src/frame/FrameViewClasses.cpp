#include "frame/FrameViewClasses.h"

#include "frame/PaneView.h"

CRuntimeClass* GetFrameViewClass(int)
{
    // Every pane shows a placeholder until its view class is registered here.
    return RUNTIME_CLASS(CPaneView);
}

CString GetFrameViewName(int viewType)
{
    switch (viewType)
    {
    case 1:
        return L"行情";
    case 2:
        return L"主账号";
    case 3:
        return L"子账号";
    case 4:
        return L"交易";
    default:
        return CString();
    }
}
