// The font factory: installed faces answer themselves, missing ones the fallback "宋体". Under
// Wine the installed families are the prefix's own (the CJK font's localised name among them);
// the faces of the program's substitutes are not listed, so they fall back.
#include <gtest/gtest.h>
#include <Trevix/FontFactory.h>
#include <set>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Whether the faces were already enumerated when the tests began: loading the library must not
// enumerate them (it would run under the loader lock).
int g_enumeratedAtStart = -1;
class EnumerationProbe : public testing::Environment
{
public:
    void SetUp() override { g_enumeratedAtStart = CFontFactory::m_bIsEnumFont; }
};
testing::Environment* const g_probe = testing::AddGlobalTestEnvironment(new EnumerationProbe);

// An installed face: the first one the enumeration gave.
std::wstring InstalledFace()
{
    gFontFactory.GetExistFontName(L"no such face");
    return CFontFactory::m_vFontName.empty() ? std::wstring() : std::wstring(CFontFactory::m_vFontName.front());
}
}

TEST(FontFactory, FacesAreEnumeratedOnTheFirstQuestion)
{
    EXPECT_EQ(0, g_enumeratedAtStart);
    gFontFactory.GetExistFontName(L"Arial");
    EXPECT_EQ(1, CFontFactory::m_bIsEnumFont);
    EXPECT_FALSE(CFontFactory::m_vFontName.empty());
}

TEST(FontFactory, InstalledFaceIsTheCallersOwnText)
{
    std::wstring face = InstalledFace();
    ASSERT_FALSE(face.empty());
    EXPECT_EQ(1, CFontFactory::m_bIsEnumFont);
    std::vector<wchar_t> buffer(face.begin(), face.end());
    buffer.push_back(L'\0');
    EXPECT_EQ(buffer.data(), gFontFactory.GetExistFontName(buffer.data()));
}

TEST(FontFactory, MissingFaceFallsBack)
{
    // An installed face written in lower case (Latin names have upper-case letters to lose).
    InstalledFace();
    std::wstring lower;
    for (const CString& name : CFontFactory::m_vFontName)
    {
        std::wstring candidate(name);
        for (wchar_t& c : candidate)
            c = static_cast<wchar_t>(towlower(c));
        if (candidate != std::wstring(name))
        {
            lower = candidate;
            break;
        }
    }
    ASSERT_FALSE(lower.empty()) << "an installed face with upper-case letters is needed";

    const struct
    {
        const wchar_t* face;
    } cases[] = {{L"No Such Face"}, {L""}, {lower.c_str()}, {nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ("宋体", Utf8(gFontFactory.GetExistFontName(c.face)));
}

TEST(FontFactory, FallbackTextStaysValid)
{
    const wchar_t* first;
    {
        CFontFactory local;
        first = local.GetExistFontName(L"Missing One");
        const wchar_t* second = local.GetExistFontName(L"Missing Two");
        EXPECT_EQ("宋体", Utf8(second));
        EXPECT_EQ("宋体", Utf8(first)) << "an earlier answer survives the next fallback";
        CFontFactory copy(local);
        EXPECT_EQ("宋体", Utf8(copy.GetExistFontName(L"Missing Three")));
    }
    EXPECT_EQ("宋体", Utf8(first)) << "and the factory's end";
}

TEST(FontFactory, FacesAreEnumeratedOncePerProcess)
{
    InstalledFace();
    const std::vector<CString> before = CFontFactory::m_vFontName;
    {
        CFontFactory second;
        second.GetExistFontName(L"anything");
    }
    EXPECT_EQ(before.size(), CFontFactory::m_vFontName.size());
    std::set<std::wstring> unique;
    for (const CString& name : CFontFactory::m_vFontName)
        EXPECT_TRUE(unique.insert(std::wstring(name)).second) << "listed twice";
}
