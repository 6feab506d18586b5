// CWaitCursor: the application's (or a plain target's) wait cursor for a scope.
#include <fw/Window.h>

namespace
{
CCmdTarget& CursorOwner()
{
    static CCmdTarget s_target;
    return s_target;
}
} // namespace

CWaitCursor::CWaitCursor()
{
    CursorOwner().BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    CursorOwner().EndWaitCursor();
}

void CWaitCursor::Restore()
{
    CursorOwner().RestoreWaitCursor();
}
