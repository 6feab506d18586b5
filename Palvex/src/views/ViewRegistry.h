#pragma once
// The view-type registry: one row per pane type (quote board, main accounts, sub-accounts,
// trade view) with its XML name and run-time class, handed to the face scheme at start-up.
//
//     CFaceScheme::SetIoViewObjects(IoViewObjectCount, gIoViewObjects);   // before Contruct
//     CRuntimeClass* cls = GetViewRuntimeClass(EVTMainAccount);            // the frame's panes
//
// The trade view is not part of this program yet: its row has no class, and
// GetViewRuntimeClass answers null for it (the frame keeps a placeholder there).
#include <Trevix/FaceScheme.h>

enum
{
    IoViewObjectCount = 4
};

extern const T_IoViewObject gIoViewObjects[IoViewObjectCount];

// The class of the view of that type (1 to 4), or null.
CRuntimeClass* GetViewRuntimeClass(int viewType);
