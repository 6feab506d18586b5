#include "frame/FrameViewClasses.h"

#include "frame/PaneView.h"
#include "views/ViewRegistry.h"

CRuntimeClass* GetFrameViewClass(int viewType)
{
    // A view type the registry has no class for shows a placeholder.
    if (CRuntimeClass* viewClass = GetViewRuntimeClass(viewType))
        return viewClass;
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
