// The common controls: their window classes are registered once per process, on first use.
#include <fw/Window.h>
#include "FwInternal.h"
#include <mutex>

namespace fw
{
namespace internal
{
void InitCommonControls(DWORD dwICC)
{
    static std::mutex s_lock;
    static DWORD s_dwDone = 0;
    std::lock_guard<std::mutex> lock(s_lock);
    if ((s_dwDone & dwICC) == dwICC)
        return;
    INITCOMMONCONTROLSEX icc;
    icc.dwSize = sizeof(icc);
    icc.dwICC = dwICC;
    if (::InitCommonControlsEx(&icc))
        s_dwDone |= dwICC;
}
} // namespace internal
} // namespace fw
