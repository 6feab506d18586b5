// The view interface: its run-time class record, copies and assignment of its data, the defaults
// of its overridables, and the search for the view around a control (the cast must find the
// interface part of a view that derives from a window first).
#include <gtest/gtest.h>
#include <Trevix/IIoViewBase.h>
#include <fw/Window.h>
#include <string.h>

namespace
{
// A view as the program writes one: a window first, the interface second, its chain through the
// interface so that a control's parent search finds it.
class CFoundView : public CWnd, public IIoViewBase
{
    DECLARE_DYNAMIC(CFoundView)
public:
    COLORREF GetIoViewColor(E_SysColor eIndex) override { return m_aIoViewColor[eIndex]; }
    LOGFONTW* GetIoViewFont(E_SysFont eIndex) override
    {
        // An index at or past FontCount falls back to the first font, so a caller gets a usable
        // pointer: index 4 with four fonts gives entry 0.
        return &m_aIoViewFont[(int)eIndex < (int)FontCount ? (int)eIndex : 0];
    }
    CFont* GetIoViewFontObject(E_SysFont) override { return NULL; }
    // Answers with the fourth value, which makes the result predictable after Fill: seed 5 gives 5
    // * 10 + 3 = 53.
    int GetIoViewExtValue() override { return m_aExtValue[3]; }
};
// The second argument sets the run-time chain, whatever the order of the C++ bases. Here it goes
// from CFoundView to IIoViewBase and ends, so IsKindOf knows nothing of CWnd.
IMPLEMENT_DYNAMIC(CFoundView, IIoViewBase)

// A view whose chain runs through the window classes: an interface, but not found by the search.
class CWindowChainView : public CWnd, public IIoViewBase
{
    DECLARE_DYNAMIC(CWindowChainView)
public:
    COLORREF GetIoViewColor(E_SysColor) override { return 0; }
    LOGFONTW* GetIoViewFont(E_SysFont) override { return NULL; }
    CFont* GetIoViewFontObject(E_SysFont) override { return NULL; }
    int GetIoViewExtValue() override { return 0; }
};
// The chain goes on to CWnd and never meets IIoViewBase, so IsKindOf denies the interface although
// the C++ object contains it.
IMPLEMENT_DYNAMIC(CWindowChainView, CWnd)

// The interface alone, copyable: its copy constructor is the interface's.
class CDataView : public IIoViewBase
{
public:
    // No test calls these four answers; the class is used for its data fields, which can be copied
    // here without a window beside them.
    COLORREF GetIoViewColor(E_SysColor) override { return 0; }
    LOGFONTW* GetIoViewFont(E_SysFont) override { return NULL; }
    CFont* GetIoViewFontObject(E_SysFont) override { return NULL; }
    int GetIoViewExtValue() override { return 0; }
};

// Fills every field with values that differ from the defaults and from index to index.
void Fill(IIoViewBase& view, int nSeed)
{
    // Seed 7 gives font 2 a height of -9, a weight of 300 and the face Arial. The other LOGFONTW
    // fields keep what the constructor put there.
    for (int i = 0; i < IIoViewBase::FontCount; ++i)
    {
        view.m_aIoViewFont[i].lfHeight = -(nSeed + i);
        view.m_aIoViewFont[i].lfWeight = 100 * (i + 1);
        wcscpy(view.m_aIoViewFont[i].lfFaceName, i % 2 ? L"宋体" : L"Arial");
    }
    // The index goes up in green and down in blue, so a colour copied to the wrong slot shows.
    // With 66 colours blue stays between 190 and 255, within a byte.
    for (int i = 0; i < IIoViewBase::ColorCount; ++i)
        view.m_aIoViewColor[i] = RGB(nSeed, i, 255 - i);
    for (int i = 0; i < IIoViewBase::ExtValueCount; ++i)
        view.m_aExtValue[i] = nSeed * 10 + i;
}

void ExpectSameData(const IIoViewBase& expected, const IIoViewBase& actual)
{
    // The fonts are compared byte by byte, including what lies behind the end of the face name.
    // This works because both sides start from the same default font and get the same names
    // written over it.
    for (int i = 0; i < IIoViewBase::FontCount; ++i)
        EXPECT_EQ(0, memcmp(&expected.m_aIoViewFont[i], &actual.m_aIoViewFont[i], sizeof(LOGFONTW))) << "font " << i;
    for (int i = 0; i < IIoViewBase::ColorCount; ++i)
        EXPECT_EQ(expected.m_aIoViewColor[i], actual.m_aIoViewColor[i]) << "colour " << i;
    for (int i = 0; i < IIoViewBase::ExtValueCount; ++i)
        EXPECT_EQ(expected.m_aExtValue[i], actual.m_aExtValue[i]) << "value " << i;
}
}

TEST(IoViewBase, RunTimeClassRecord)
{
    CRuntimeClass* pClass = IIoViewBase::GetThisClass();
    ASSERT_NE(nullptr, pClass);
    EXPECT_EQ(&IIoViewBase::classIIoViewBase, pClass);
    EXPECT_STREQ("IIoViewBase", pClass->m_lpszClassName);
    EXPECT_EQ((int)sizeof(IIoViewBase), pClass->m_nObjectSize);
    // 0xFFFF is the schema number of a class that is dynamic but can't be serialised.
    EXPECT_EQ(0xFFFFu, pClass->m_wSchema);
    EXPECT_EQ(nullptr, pClass->m_pfnCreateObject) << "not creatable";
    // The null base ends every walk up the chain here; the IsKindOf check against CWnd below
    // depends on it.
    EXPECT_EQ(nullptr, pClass->GetBaseClass()) << "names no base class";
    EXPECT_EQ(nullptr, IIoViewBase::_GetBaseClass());
    // The lookup by name finds the same record, so the class is registered as well as defined.
    EXPECT_EQ(pClass, CRuntimeClass::FromName("IIoViewBase"));

    CFoundView view;
    EXPECT_EQ(RUNTIME_CLASS(CFoundView), view.GetRuntimeClass());
    EXPECT_EQ(RUNTIME_CLASS(CFoundView), static_cast<IIoViewBase&>(view).GetRuntimeClass())
        << "one override serves the window and the interface";
    EXPECT_TRUE(view.IsKindOf(pClass));
    EXPECT_FALSE(view.IsKindOf(RUNTIME_CLASS(CWnd))) << "the chain ends at the interface";
}

TEST(IoViewBase, StartsWithMessageFontsAndZeros)
{
    // The expected font is asked for at run time, since it depends on the user's system settings.
    LOGFONTW message;
    CFontNode::GetMessageFont(message);
    CFoundView view;
    for (int i = 0; i < IIoViewBase::FontCount; ++i)
        EXPECT_EQ(0, memcmp(&message, &view.m_aIoViewFont[i], sizeof(LOGFONTW))) << "font " << i;
    for (int i = 0; i < IIoViewBase::ColorCount; ++i)
        EXPECT_EQ(0u, view.m_aIoViewColor[i]) << "colour " << i;
    for (int i = 0; i < IIoViewBase::ExtValueCount; ++i)
        EXPECT_EQ(0, view.m_aExtValue[i]) << "value " << i;
    // The counts are pinned because other tests rely on them: font index 4 must be the first one
    // out of range, and Fill's colours must fit a byte.
    EXPECT_EQ(4, IIoViewBase::FontCount);
    EXPECT_EQ(66, IIoViewBase::ColorCount);
}

TEST(IoViewBase, CopiesAndAssignmentsTakeEveryField)
{
    CFoundView source;
    Fill(source, 7);

    CDataView data;
    // The same seed as source, so the copy can be compared with source although the two classes
    // differ.
    Fill(data, 7);
    const CDataView copied(data);
    ExpectSameData(source, copied);

    CFoundView assigned;
    // Another seed first, so that a field left out of the assignment shows: value 0 would stay 30
    // instead of becoming 70.
    Fill(assigned, 3);
    // The cast picks the interface's own assignment operator and leaves the window part of the
    // object alone.
    IIoViewBase& result = (static_cast<IIoViewBase&>(assigned) = source);
    EXPECT_EQ(static_cast<IIoViewBase*>(&assigned), &result);
    ExpectSameData(source, assigned);

    CFoundView self;
    Fill(self, 9);
    // A second view with the same seed stands for the state before the self-assignment, which must
    // change nothing.
    CFoundView before;
    Fill(before, 9);
    IIoViewBase& selfRef = self;
    selfRef = selfRef;
    ExpectSameData(before, self);
}

TEST(IoViewBase, DefaultOverridablesAnswerZero)
{
    CFoundView view;
    Fill(view, 5);
    CFoundView before;
    Fill(before, 5);
    // The calls go through the interface, as a control holding only an IIoViewBase pointer would
    // make them.
    IIoViewBase& base = view;
    EXPECT_EQ(0, base.IsKindOfIoViewKLine());
    EXPECT_EQ(0, base.IsKindOfIoViewTrend());
    EXPECT_EQ(0, base.IsKindOfIoViewChart());
    EXPECT_EQ(0u, base.BeShortShow());
    base.SendInfomation(1, 2, 3);
    // The default SendInfomation must leave the view's data as it was.
    ExpectSameData(before, view);
    EXPECT_EQ(53, base.GetIoViewExtValue());
    // 4 equals FontCount, so the accessor's fallback to the first font is taken.
    EXPECT_EQ(&view.m_aIoViewFont[0], base.GetIoViewFont(static_cast<E_SysFont>(4)));
}

TEST(IoViewBase, ParentSearchFindsTheInterfacePartOfAView)
{
    CFoundView view;
    Fill(view, 11);
    // The window passed in is itself a candidate; the search doesn't start above it.
    IIoViewBase* pFound = IIoViewBase::FindIoView(&view);
    ASSERT_NE(nullptr, pFound);
    // The static_cast moves the pointer from the start of the object to its interface part, and
    // the search must arrive at that same address.
    EXPECT_EQ(static_cast<IIoViewBase*>(&view), pFound);
    EXPECT_NE(static_cast<void*>(static_cast<CWnd*>(&view)), static_cast<void*>(pFound))
        << "the interface is not at the window's address";
    // ESCRise is index 6, so Fill with seed 11 stored RGB(11, 6, 255 - 6). A pointer to the wrong
    // part of the object would read something else.
    EXPECT_EQ(RGB(11, 6, 249), pFound->GetIoViewColor(ESCRise)) << "reads the view's own colours";

    struct Case
    {
        const char* label;
        CWnd* pParent;
    };
    // Neither of these windows is ever created, so the result rests on the C++ objects and their
    // class chains.
    CWnd plainWindow;
    CWindowChainView chainView;
    const Case cases[] = {
        {"no parent", NULL},
        {"a window that is no view", &plainWindow},
        {"a view whose chain runs through the window classes", &chainView},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nullptr, IIoViewBase::FindIoView(c.pParent)) << c.label;
}
