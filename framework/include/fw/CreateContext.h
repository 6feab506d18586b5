#pragma once
// CCreateContext: what a frame is told to create inside itself (the view class) and what a new
// view is told of its surroundings. Passed through CreateWindowEx's creation parameter.
#include <fw/Core.h>

class CView;
class CFrameWnd;
class CDocument;     // documents are not carried: always NULL
class CDocTemplate;  // idem

class FW_API CCreateContext
{
public:
    CCreateContext();

    CRuntimeClass* m_pNewViewClass;   // the view a frame makes in OnCreateClient (may be NULL)
    CDocument* m_pCurrentDoc;
    CDocTemplate* m_pNewDocTemplate;
    CView* m_pLastView;               // the view active before (splitter panes)
    CFrameWnd* m_pCurrentFrame;
};
