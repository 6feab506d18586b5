// The face scheme's look-up by window.
#include <Trevix/FaceScheme.h>
#include <fw/Wnd.h>

unsigned long CFaceScheme::GetIoViewTypeFaceObject(CWnd* pWnd, T_IoViewTypeFaceObject& face)
{
    if (pWnd == NULL)
        return 0;
    return GetIoViewTypeFaceObject(pWnd->GetRuntimeClass(), face);
}
