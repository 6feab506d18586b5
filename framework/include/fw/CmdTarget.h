#pragma once
// CCmdTarget: the base of everything that receives commands (threads, the application and,
// with the window half, windows). The core keeps the module state the object was made in;
// message maps and command routing (OnCmdMsg, GetMessageMap) are added by the window half.
#include <fw/Object.h>

class AFX_MODULE_STATE;

class FW_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    virtual ~CCmdTarget();

    AFX_MODULE_STATE* m_pModuleState;   // the module state current when the object was made
};
