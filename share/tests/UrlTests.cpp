/*
 * Pins down how UrlParser splits a URL, lets its parts be changed and composes it again. Most
 * tests build an object from text, perhaps call setters, and compare the getters and GetUrl with
 * literal results; both sides go through Utf8, so text is compared and not pointers. The alias
 * test also writes a table below the current folder, which makes the order of its steps matter.
 */
#include <gtest/gtest.h>
#include <share/UrlParser.h>
#include <fwtest/Files.h>
#include <string>
#include <fwtest/Text.h>

using fwtest::RemoveTree;
using fwtest::WriteBytes;
using fwtest::Utf8;

namespace
{
// One row of the table: the text to parse, the parts it must give, and what GetUrl must compose
// from them. A part that is absent is an empty string.
struct Parts
{
    const wchar_t* url;
    E_Protocol protocol;
    const wchar_t* host;
    int port;
    const wchar_t* path;
    const wchar_t* query;
    const wchar_t* parameters;
    const wchar_t* fragment;
    const wchar_t* composed;
};
}

TEST(UrlParser, SplitsAndComposes)
{
    const Parts cases[] = {
        {L"http://srv1:8080/a/b.html?x=1&y=2#top", EP_Http, L"srv1", 8080, L"/a/b.html", L"x=1&y=2", L"", L"top",
         L"http://srv1:8080/a/b.html?x=1&y=2#top"},
        {L"http://srv1:80/a", EP_Http, L"srv1", 80, L"/a", L"", L"", L"", L"http://srv1/a"},
        {L"https://srv1:443/", EP_Https, L"srv1", 443, L"/", L"", L"", L"", L"https://srv1:443/"},
        {L"srv1/a", EP_None, L"srv1", 80, L"/a", L"", L"", L"", L"http://srv1/a"},
        {L"HTTP://srv1/", EP_None, L"HTTP", 0, L"//srv1/", L"", L"", L"", L"http://HTTP:0//srv1/"},
        {L"file:///D:/data/a.txt", EP_File, L"D:", 80, L"/data/a.txt", L"", L"", L"", L"file:///D:/data/a.txt"},
        {L"ftp://h:21/x", EP_Ftp, L"h", 21, L"/x", L"", L"", L"", L"ftp://h:21/x"},
        {L"tencent://message", EP_Tencent, L"message", 80, L"", L"", L"", L"", L"tencent://message"},
        {L"http://srv1/p;v=1", EP_Http, L"srv1", 80, L"/p", L"", L"v=1", L"", L"http://srv1/p;v=1"},
        {L"http://srv1/p?x=1;v=1#f", EP_Http, L"srv1", 80, L"/p", L"x=1", L"v=1", L"f", L"http://srv1/p?x=1;v=1#f"},
        {L"http://srv1/p#a?x=1#b", EP_Http, L"srv1", 80, L"/p#a", L"x=1", L"", L"b", L"http://srv1/p#a?x=1#b"},
        {L"http://srv1?q=1", EP_Http, L"srv1", 80, L"", L"q=1", L"", L"", L"http://srv1?q=1"},
        {L"http://srv1:x/", EP_Http, L"srv1", 0, L"/", L"", L"", L"", L"http://srv1:0/"},
    };
    // Each URL parsed into a new object, and into one that held a URL with every part before:
    // nothing of the earlier URL may survive.
    for (const Parts& c : cases)
    {
        UrlParser fresh(c.url);
        // Fills every part and uses an unusual port, so whatever Parser fails to reset shows up in
        // the comparisons.
        UrlParser reused(L"ftp://old:9999/old/path?q=old;p=old#old");
        reused.Parser(c.url);
        for (UrlParser* url : {&fresh, &reused})
        {
            // Copies each wide character into a char, which is enough because the URLs in the
            // table are plain ASCII.
            SCOPED_TRACE(testing::Message() << std::string(c.url, c.url + wcslen(c.url))
                                            << (url == &fresh ? " (new object)" : " (parsed again)"));
            EXPECT_EQ(c.protocol, url->GetProtocolType());
            EXPECT_EQ(Utf8(c.host), Utf8(url->GetHostname()));
            EXPECT_EQ(c.port, url->GetPort());
            EXPECT_EQ(Utf8(c.path), Utf8(url->GetPath()));
            EXPECT_EQ(Utf8(c.query), Utf8(url->GetQuery()));
            EXPECT_EQ(Utf8(c.parameters), Utf8(url->GetParameters()));
            EXPECT_EQ(Utf8(c.fragment), Utf8(url->GetFragment()));
            EXPECT_EQ(Utf8(c.composed), Utf8(url->GetUrl()));
        }
    }
}

TEST(UrlParser, EmptyAndBlankHoldNothing)
{
    for (const wchar_t* text : {L"", L"about:blank", L"ABOUT:BLANK"})
    {
        UrlParser url(text);
        EXPECT_EQ("about:blank", Utf8(url.GetUrl()));
    }
    UrlParser url(L"http://srv1/a");
    // Only the composed URL turns blank; the host of the earlier URL can still be read.
    url.Parser(L"about:blank");
    EXPECT_EQ("about:blank", Utf8(url.GetUrl()));
    EXPECT_EQ("srv1", Utf8(url.GetHostname()));  // nothing else changes
    UrlParser none(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ("about:blank", Utf8(none.GetUrl()));
}

TEST(UrlParser, LocalPathIsTheProgramsFolder)
{
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring folder = module;
    for (wchar_t& c : folder)
        if (c == L'\\')
            c = L'/';
    // Builds the expected folder in URL form: D:\bin\tests.exe becomes D:/bin, without a slash at
    // the end.
    folder = folder.substr(0, folder.rfind(L'/'));

    UrlParser url(L"http://localpath/help/index.html");
    EXPECT_EQ(EP_File, url.GetProtocolType());
    EXPECT_EQ(Utf8(folder), Utf8(url.GetHostname()));
    EXPECT_EQ(Utf8(L"file:///" + folder + L"/help/index.html"), Utf8(url.GetUrl()));
}

TEST(UrlParser, QueryPairs)
{
    // Pairs are split at &, and a name ends at its first =, so b keeps "2=3". An empty answer has
    // two meanings: c is there without a value, while A is not found because names are matched by
    // case.
    UrlParser url(L"http://srv1/p?a=1&b=2=3&c&&e=");
    EXPECT_EQ("1", Utf8(url.GetQueryValue(L"a")));
    EXPECT_EQ("2=3", Utf8(url.GetQueryValue(L"b")));
    EXPECT_EQ("", Utf8(url.GetQueryValue(L"c")));
    EXPECT_EQ("", Utf8(url.GetQueryValue(L"A")));

    UrlParser one(L"http://srv1/p?a=1");
    // A new name is added at the end, with & only if a query exists already; a known name gets its
    // new value in place, so the order of the pairs is kept.
    one.SetQueryValue(L"d", L"4");
    EXPECT_EQ("a=1&d=4", Utf8(one.GetQuery()));
    UrlParser empty(L"http://srv1/p");
    empty.SetQueryValue(L"d", L"4");
    EXPECT_EQ("d=4", Utf8(empty.GetQuery()));
    UrlParser two(L"http://srv1/p?a=1&b=2");
    two.SetQueryValue(L"a", L"5");
    EXPECT_EQ("a=5&b=2", Utf8(two.GetQuery()));

    UrlParser q(L"http://srv1/p?a=1");
    // The flag chooses between adding to the query and replacing it. A null text leaves the query
    // as it was, so it cannot be used to clear it.
    q.SetQuery(L"z=9", true);
    EXPECT_EQ("a=1&z=9", Utf8(q.GetQuery()));
    q.SetQuery(nullptr, false);
    EXPECT_EQ("a=1&z=9", Utf8(q.GetQuery()));
    q.SetQuery(L"y=8", false);
    EXPECT_EQ("y=8", Utf8(q.GetQuery()));
}

TEST(UrlParser, SettersComposeAsGiven)
{
    UrlParser url(L"http://srv1/a");
    // No slash is put in: the path follows the host directly, so callers have to pass the leading
    // slash themselves.
    url.SetPath(L"x");
    EXPECT_EQ("http://srv1x", Utf8(url.GetUrl()));
    url.SetPath(L"/x");
    url.SetPort(8080);
    url.SetFragment(L"f");
    url.SetParameters(L"p=1");
    url.SetProtocolType(EP_Https);
    // The order of the setters does not matter; parameters come before the fragment although the
    // fragment was set first.
    EXPECT_EQ("https://srv1:8080/x;p=1#f", Utf8(url.GetUrl()));

    UrlParser unknown(L"http://srv1/a");
    unknown.SetProtocolType(static_cast<E_Protocol>(9));  // no scheme text beyond the table
    EXPECT_EQ("srv1/a", Utf8(unknown.GetUrl()));
    unknown.SetProtocolType(EP_None);
    EXPECT_EQ("http://srv1/a", Utf8(unknown.GetUrl()));

    UrlParser fresh;
    EXPECT_EQ("about:blank", Utf8(fresh.GetUrl()));
    // A new object stays blank until a setter is called; even an empty host is enough to make
    // GetUrl compose the parts.
    fresh.SetHostname(L"");
    EXPECT_EQ("http://", Utf8(fresh.GetUrl()));
    UrlParser copy(url);
    EXPECT_EQ(Utf8(url.GetUrl()), Utf8(copy.GetUrl()));
    fresh = url;
    EXPECT_EQ(Utf8(url.GetUrl()), Utf8(fresh.GetUrl()));
}

// The alias table is read once it can be loaded; until then aliases resolve to nothing. Chains
// of aliases are followed, a cycle ends without a URL.
TEST(UrlParser, AliasesResolveThroughTheTable)
{
    // Clears a table left by an earlier run. The lookup without a table has to come first, because
    // a table that has been loaded is kept.
    RemoveTree(L"CONFIG");
    UrlParser before(L"alias://news/x?y");
    EXPECT_EQ("about:blank", Utf8(before.GetUrl()));

    CreateDirectoryW(L"CONFIG", nullptr);
    WriteBytes(L"CONFIG\\urlconfig.xml",
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
               "<Root><UrlAlias>"
               "<a Name=\"news\" Url=\"http://srv1/n\"/>"
               "<a Name=\"chain\" Url=\"alias://news\"/>"
               "<a Name=\"loop1\" Url=\"alias://loop2\"/>"
               "<a Name=\"loop2\" Url=\"alias://loop1\"/>"
               "<a Name=\"noUrl\"/>"
               "<a Name=\"\xE6\x96\xB0\" Url=\"http://srv2/\xE6\x96\xB0\"/>"
               "</UrlAlias></Root>\n");
    // The table's URL replaces the alias whole: the path /x and the query y are dropped, not
    // appended.
    UrlParser news(L"alias://news/x?y");
    EXPECT_EQ("http://srv1/n", Utf8(news.GetUrl()));
    EXPECT_EQ("", Utf8(news.GetQuery()));
    UrlParser chain(L"alias://chain");
    EXPECT_EQ("http://srv1/n", Utf8(chain.GetUrl()));
    UrlParser loop(L"alias://loop1");
    EXPECT_EQ("about:blank", Utf8(loop.GetUrl()));
    // Alias names are matched by case, so NEWS does not find news.
    UrlParser missing(L"alias://NEWS");
    EXPECT_EQ("about:blank", Utf8(missing.GetUrl()));
    // An entry without a Url attribute resolves to nothing, just like an unknown name.
    UrlParser noUrl(L"alias://noUrl");
    EXPECT_EQ("about:blank", Utf8(noUrl.GetUrl()));
    UrlParser chinese(L"alias://新");
    EXPECT_EQ("http://srv2/新", Utf8(chinese.GetUrl()));
    RemoveTree(L"CONFIG");
}
