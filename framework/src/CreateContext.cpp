// CCreateContext.
#include <fw/Window.h>

// Starts a view-creation context with its five pointers empty.
CCreateContext::CCreateContext()
    : m_pNewViewClass(NULL), m_pCurrentDoc(NULL), m_pNewDocTemplate(NULL), m_pLastView(NULL), m_pCurrentFrame(NULL)
{
}
