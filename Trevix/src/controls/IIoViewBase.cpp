#include <Trevix/IIoViewBase.h>
#include <fw/Window.h>
#include <string.h>

// The record names no base class, so a walk up a view's chain ends here.
const CRuntimeClass IIoViewBase::classIIoViewBase = {
    "IIoViewBase", (int)sizeof(IIoViewBase), 0xFFFF, NULL, &IIoViewBase::_GetBaseClass};

static const AFX_CLASSINIT s_initIIoViewBase(IIoViewBase::GetThisClass());

CRuntimeClass* PASCAL IIoViewBase::GetThisClass()
{
    return const_cast<CRuntimeClass*>(&IIoViewBase::classIIoViewBase);
}

CRuntimeClass* PASCAL IIoViewBase::_GetBaseClass()
{
    return NULL;
}

IIoViewBase::IIoViewBase()
{
    memset(m_aIoViewColor, 0, sizeof(m_aIoViewColor));
    memset(m_aExtValue, 0, sizeof(m_aExtValue));
}

IIoViewBase::IIoViewBase(const IIoViewBase& other)
{
    for (int i = 0; i < FontCount; ++i)
        m_aIoViewFont[i] = other.m_aIoViewFont[i];
    memcpy(m_aIoViewColor, other.m_aIoViewColor, sizeof(m_aIoViewColor));
    memcpy(m_aExtValue, other.m_aExtValue, sizeof(m_aExtValue));
}

IIoViewBase& IIoViewBase::operator=(const IIoViewBase& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < FontCount; ++i)
        m_aIoViewFont[i] = other.m_aIoViewFont[i];
    memcpy(m_aIoViewColor, other.m_aIoViewColor, sizeof(m_aIoViewColor));
    memcpy(m_aExtValue, other.m_aExtValue, sizeof(m_aExtValue));
    return *this;
}

IIoViewBase::~IIoViewBase()
{
}

IIoViewBase* PASCAL IIoViewBase::FindIoView(CWnd* pParent)
{
    if (AfxDynamicDownCast(GetThisClass(), pParent) == NULL)
        return NULL;
    // The interface is a second base of the view: the language's cast finds where it starts in
    // the object. Taking the window's address as the interface's would read the window's data.
    return dynamic_cast<IIoViewBase*>(pParent);
}

CRuntimeClass* IIoViewBase::GetRuntimeClass() const
{
    return GetThisClass();
}

void IIoViewBase::SendInfomation(unsigned long, long, long)
{
}

int IIoViewBase::IsKindOfIoViewKLine() const
{
    return 0;
}

int IIoViewBase::IsKindOfIoViewTrend() const
{
    return 0;
}

int IIoViewBase::IsKindOfIoViewChart() const
{
    return 0;
}

unsigned long IIoViewBase::BeShortShow()
{
    return 0;
}
