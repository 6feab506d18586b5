#pragma once
// IIoViewBase: the interface through which Trevix's controls and grid cells ask the view that
// holds them for its colours and fonts. A view derives from its window class and from this
// interface, fills the colour words and font nodes from its face, and answers the queries:
//
//     class CMyView : public CView, public IIoViewBase
//     {
//         DECLARE_DYNAMIC(CMyView)   // IMPLEMENT_DYNAMIC(CMyView, IIoViewBase) makes the parent
//         ...                        // search (FindIoView) find it; one GetRuntimeClass serves both
//     };
//
// What a view must answer: GetIoViewColor(i) colour word i; GetIoViewFont(i) font node i (node 0
// for an index of 4 or more); GetIoViewFontObject(i) a CFont made from that description. The
// pointers returned stay owned by the view. User-interface thread only.
//
// The interface is a plain polymorphic class without a virtual destructor: views are never
// deleted through it.
#include <Trevix/FaceSchemeDefs.h>
#include <Trevix/FontNode.h>

class CWnd;
class CFont;

class TREVIX_API IIoViewBase
{
public:
    // Construction ----------------------------------------------------------------------------------
    // The four fonts are the system's message font; colours and extra values are 0.
    IIoViewBase();
    IIoViewBase(const IIoViewBase& other);
    IIoViewBase& operator=(const IIoViewBase& other);
    ~IIoViewBase();

    // Run-time class ----------------------------------------------------------------------------------
    // The record "IIoViewBase": not creatable, not serialisable, and naming no base class.
    static const CRuntimeClass classIIoViewBase;
    static CRuntimeClass* PASCAL GetThisClass();
    static CRuntimeClass* PASCAL _GetBaseClass();

    // The view a control inside pParent takes its colours from: pParent itself when its run-time
    // class chain contains IIoViewBase's record and it really is one (the cast adjusts the
    // pointer to the interface part of the object); NULL otherwise, also for NULL. Only the
    // window given is looked at, not its own parents.
    static IIoViewBase* PASCAL FindIoView(CWnd* pParent);

    // Overridables, in this order --------------------------------------------------------------------
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual COLORREF GetIoViewColor(E_SysColor eIndex) = 0;
    virtual LOGFONTW* GetIoViewFont(E_SysFont eIndex) = 0;
    virtual CFont* GetIoViewFontObject(E_SysFont eIndex) = 0;
    // A check box in a grid changed (check state, row, column); nothing by default.
    virtual void SendInfomation(unsigned long ulCheck, long lRow, long lColumn);
    virtual int GetIoViewExtValue() = 0;
    virtual int IsKindOfIoViewKLine() const;
    virtual int IsKindOfIoViewTrend() const;
    virtual int IsKindOfIoViewChart() const;
    virtual unsigned long BeShortShow();

    // Data, filled by the implementing view --------------------------------------------------------------
    enum
    {
        FontCount = ESFCount,
        ColorCount = ESCCount,
        ExtValueCount = 5,
    };

    CFontNode m_aIoViewFont[FontCount];   // E_SysFont order
    COLORREF m_aIoViewColor[ColorCount];  // E_SysColor order
    int m_aExtValue[ExtValueCount];       // the view's own; the library never reads them
};
