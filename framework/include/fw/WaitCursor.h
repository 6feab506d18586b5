#pragma once
// CWaitCursor: the hourglass for the lifetime of the object.
#include <fw/Core.h>

class FW_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore();

private:
    CWaitCursor(const CWaitCursor&);
    CWaitCursor& operator=(const CWaitCursor&);
};
