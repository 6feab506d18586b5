#pragma once
// CCmdTarget: the base of everything that receives commands (threads, the application,
// windows). It keeps the module state the object was made in, and routes commands, control
// notifications and command-state updates through its message map (OnCmdMsg).
#include <fw/Object.h>
#include <fw/MessageMap.h>

class AFX_MODULE_STATE;

class FW_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    virtual ~CCmdTarget();

    // Offers a command (nCode CN_COMMAND or a control notification code), an update request
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI*) or a notification (MAKELONG(code, WM_NOTIFY),
    // pExtra an AFX_NOTIFY*) to the message map; TRUE when an entry handled it. With
    // pHandlerInfo, only says whether there is a handler (and which), calling nothing.
    // Frames override it to route to their active view and to the application.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The hourglass cursor while a long operation runs.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    AFX_MODULE_STATE* m_pModuleState;   // the module state current when the object was made

    DECLARE_MESSAGE_MAP()
};
