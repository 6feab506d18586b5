/*
 * Checks the XML and INI helpers, the layered settings store and the URL alias table against real
 * files in the current folder. Before the tests, a global environment clears old results, writes
 * the public files and gives the store its user. The EtcXmlConfig tests share that store and its
 * private file, so their order matters: the reading test expects no private values yet, and later
 * ones need the file that earlier writes create. The empty user needs a process of its own, so its
 * test starts this program again in another folder.
 */
#include <gtest/gtest.h>
#include <share/EtcXmlConfig.h>
#include <share/UrlConfig.h>
#include <share/XmlConfig.h>
#include <fwtest/Files.h>
#include <stdlib.h>
#include <string>
#include <fwtest/Text.h>

using fwtest::Utf8;

using fwtest::CurrentFolder;
using fwtest::PathExists;
using fwtest::ReadBytes;
using fwtest::RemoveTree;
using fwtest::WriteBytes;

namespace
{
// The u01 in this path must match the user name given to the store in SetUp.
const wchar_t* const PrivateFile = L"private\\u01\\CONFIG\\etcConfig.xml";

// The store takes one user per process. The empty user is looked at in a second run of this
// test binary (in a folder of its own), marked by this environment variable.
const char* const EmptyUserRun = "SHARE_ETC_EMPTY_USER_RUN";

bool InEmptyUserRun()
{
    return getenv(EmptyUserRun) != nullptr;
}

// The store is one per process and takes its user once: the public defaults are laid out and
// the user is set before any test runs. The private folder does not exist yet.
class StoreEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // A private file left by an earlier run would hide the public values that the first tests
        // read.
        RemoveTree(L"private");
        RemoveTree(L"CONFIG");
        CreateDirectoryW(L"CONFIG", nullptr);
        // EtcConfigDefault is the section a null section name stands for. The other entries give
        // the tests public values to override and restore, and a pair of non-ASCII names.
        WriteBytes(L"CONFIG\\etcConfig.xml",
                   "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                   "<XMLDATA version=\"1.0.0.1\" app=\"Tamsel\" data=\"EtcConfig\" readonly=\"0\">\n"
                   "  <Net><Host v=\"public-host\"/><Port v=\"8080\"/></Net>\n"
                   "  <EtcConfigDefault><Skin v=\"1\"/></EtcConfigDefault>\n"
                   "  <界面><字体 v=\"宋体\"/></界面>\n"
                   "</XMLDATA>\n");
        WriteBytes(L"CONFIG\\urlconfig.xml",
                   "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                   "<Root><Other/><UrlAlias><a Name=\"news\" Url=\"http://srv1/n\"/></UrlAlias></Root>\n");
        if (InEmptyUserRun())
            EXPECT_EQ(0u, CEtcXmlConfig::Instance().SetUserName(L""));
        else
            EXPECT_EQ(1u, CEtcXmlConfig::Instance().SetUserName(L"u01"));
    }
};
// Registered during static initialisation, before main can start the tests. Google Test owns the
// object and deletes it.
testing::Environment* const g_store = testing::AddGlobalTestEnvironment(new StoreEnvironment);

// The start value "<unset>" tells an output that was not touched from one set to the empty string.
std::string Read(const char* section, const char* key, const char* def, unsigned long* result = nullptr)
{
    std::string value = "<unset>";
    unsigned long r = CEtcXmlConfig::Instance().ReadEtcConfig(section, key, def, value);
    if (result)
        *result = r;
    return value;
}
}

TEST(XmlHeader, AttributesInOrderWithDefaults)
{
    TiXmlDocument doc;
    TiXmlElement* root = ConstructTamselAppXmlDocHeader(doc, nullptr, "", nullptr, nullptr);
    ASSERT_NE(nullptr, root);
    TiXmlPrinter printer;
    printer.SetIndent("");
    printer.SetLineBreak("|");
    doc.Accept(&printer);
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>|"
              "<XMLDATA version=\"1.0.0.1\" app=\"Tamsel\" data=\"Tamsel\" readonly=\"0\" />|",
              std::string(printer.CStr()));
    root = ConstructTamselAppXmlDocHeader(doc, "EtcConfig", "2", "gbk", "1");
    EXPECT_STREQ("gbk", root->Attribute(GetXmlRootElementAttrCodeType()));
    EXPECT_EQ(root, doc.FirstChildElement());
    EXPECT_EQ(nullptr, root->NextSiblingElement());  // the document was cleared first
}

TEST(XmlFiles, SaveXmlFileWritesUtf8AndReportsFailure)
{
    // The character takes three bytes in UTF-8, so 1000 of them make exactly 3000: no byte order
    // mark is added.
    CString text;
    for (int i = 0; i < 1000; ++i)
        text += L"中";
    EXPECT_TRUE(SaveXmlFile("utf8.xml", text));
    EXPECT_EQ(3000u, ReadBytes(L"utf8.xml").size());
    EXPECT_FALSE(SaveXmlFile("no_such_folder\\x.xml", text));
    EXPECT_FALSE(SaveXmlFile(nullptr, text));
    EXPECT_FALSE(SaveXmlFile("empty.xml", CString()));
    EXPECT_FALSE(PathExists(L"empty.xml"));

    TiXmlDocument doc;
    ConstructTamselAppXmlDocHeader(doc, "d", nullptr, nullptr, nullptr);
    EXPECT_TRUE(SaveTiXmlDoc(doc, L"saved.xml"));
    TiXmlDocument back;
    ASSERT_TRUE(LoadTiXmlDoc(back, L"saved.xml", TIXML_ENCODING_UNKNOWN));
    EXPECT_STREQ("d", back.FirstChildElement()->Attribute("data"));
    EXPECT_FALSE(SaveTiXmlDoc(doc, L"no_such_folder\\x.xml"));
    EXPECT_FALSE(LoadTiXmlDoc(back, L"missing.xml", TIXML_ENCODING_UNKNOWN));
}

TEST(XmlFiles, IniValueAndNames)
{
    WriteBytes(L"t.ini", "[S]\r\nK=value\r\n");
    CString out;
    EXPECT_EQ(5u, GetPrivateProfileStringTamsel(L"S", L"K", L"d", out, L"./t.ini"));
    EXPECT_EQ("value", Utf8(out));
    EXPECT_EQ(1u, GetPrivateProfileStringTamsel(L"S", L"missing", L"d", out, L"./t.ini"));
    EXPECT_EQ("d", Utf8(out));
    EXPECT_EQ("./config/info_address.ini", Utf8(GetInfoAddressFilePath()));

    // The first character is held to stricter rules than the rest: "a-b.c:d" passes while "-a" and
    // "1a" fail. The byte escapes are one non-ASCII character in UTF-8.
    struct { const char* name; bool valid; } names[] = {
        {"Net", true}, {"_x", true}, {"a-b.c:d", true}, {"\xE7\x95\x8C", true},
        {"", false}, {"1a", false}, {"a b", false}, {"a<b", false}, {"-a", false}, {"a/b", false},
    };
    for (auto& n : names)
        EXPECT_EQ(n.valid, IsValidXmlName(n.name)) << n.name;
}

// With no private value written yet, lookups fall to the public file and then to the default. An
// empty default counts as an answer (1, empty text); a null default means failure (0, output
// untouched). An empty key fails even when a default is given.
TEST(EtcXmlConfig, ReadsPrivateThenPublicThenDefault)
{
    unsigned long r = 0;
    EXPECT_EQ("public-host", Read("Net", "Host", nullptr, &r));
    EXPECT_EQ(1u, r);
    EXPECT_EQ("1", Read(nullptr, "Skin", nullptr, &r));  // the default section
    EXPECT_EQ("", Read("Net", "Missing", "", &r));
    EXPECT_EQ(1u, r);
    EXPECT_EQ("<unset>", Read("Net", "Missing", nullptr, &r));
    EXPECT_EQ(0u, r);
    EXPECT_EQ("<unset>", Read("Net", "", "d", &r));
    EXPECT_EQ(0u, r);

    CString wide;
    EXPECT_EQ(1u, CEtcXmlConfig::Instance().ReadEtcConfig(L"界面", L"字体", nullptr, wide));
    EXPECT_EQ("宋体", Utf8(wide));
    EXPECT_EQ(1u, CEtcXmlConfig::Instance().ReadEtcConfig(L"界面", L"缺", L"", wide));
    EXPECT_EQ("", Utf8(wide));
    EXPECT_EQ(0u, CEtcXmlConfig::Instance().ReadEtcConfig(L"界面", L"缺", nullptr, wide));
}

TEST(EtcXmlConfig, FirstWriteCreatesTheFileWithItsHeader)
{
    CEtcXmlConfig& store = CEtcXmlConfig::Instance();
    EXPECT_EQ(1u, store.WriteEtcConfig("Net", "Host", "private-host"));
    EXPECT_EQ("private-host", Read("Net", "Host", nullptr));

    TiXmlDocument doc;
    // Read back from disk and not through the store, so this proves what was saved.
    ASSERT_TRUE(LoadTiXmlDoc(doc, PrivateFile, TIXML_ENCODING_UNKNOWN));
    TiXmlElement* root = doc.FirstChildElement();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(std::string("XMLDATA"), root->ValueStr());
    EXPECT_STREQ("EtcConfig", root->Attribute("data"));
    EXPECT_STREQ("1.0.0.1", root->Attribute("version"));
    EXPECT_STREQ("0", root->Attribute("readonly"));
    EXPECT_EQ(nullptr, root->Attribute("codetype"));
    EXPECT_STREQ("private-host", root->FirstChildElement("Net")->FirstChildElement("Host")->Attribute("v"));

    // A second user name changes nothing.
    EXPECT_EQ(1u, store.SetUserName(L"other"));
    EXPECT_EQ("private-host", Read("Net", "Host", nullptr));
}

// Writing 9090 over the public 8080 stores a private entry; writing 8080 takes it out again. The
// raw file is searched because a read would give 8080 either way.
TEST(EtcXmlConfig, PublicValueAndDeletionsRemovePrivateEntries)
{
    CEtcXmlConfig& store = CEtcXmlConfig::Instance();
    ASSERT_EQ(1u, store.WriteEtcConfig("Only", "Key", "v1"));
    ASSERT_EQ(1u, store.WriteEtcConfig("Net", "Port", "9090"));
    EXPECT_EQ("9090", Read("Net", "Port", nullptr));
    // Equal to the public value: the private entry goes and the public one applies again.
    EXPECT_EQ(1u, store.WriteEtcConfig("Net", "Port", "8080"));
    EXPECT_EQ("8080", Read("Net", "Port", nullptr));
    EXPECT_EQ(std::string::npos, ReadBytes(PrivateFile).find("Port"));

    // An empty value deletes the key and then the emptied section.
    EXPECT_EQ(1u, store.WriteEtcConfig("Only", "Key", ""));
    EXPECT_EQ(std::string::npos, ReadBytes(PrivateFile).find("<Only"));
    EXPECT_EQ(1u, store.WriteEtcConfig("Nowhere", "Key", nullptr));

    // An empty key deletes the whole section through the byte form only.
    ASSERT_EQ(1u, store.WriteEtcConfig("Gone", "a", "1"));
    EXPECT_EQ(0u, store.WriteEtcConfig(L"Gone", L"", L""));
    EXPECT_EQ("1", Read("Gone", "a", nullptr));
    EXPECT_EQ(1u, store.WriteEtcConfig("Gone", nullptr, nullptr));
    EXPECT_EQ("<unset>", Read("Gone", "a", nullptr));
    EXPECT_EQ(0u, store.WriteEtcConfig(L"", L"a", L"1"));  // no default section through the wide form

    EXPECT_EQ(1u, store.WriteEtcConfig(L"界面", L"颜色", L"红"));
    CString wide;
    EXPECT_EQ(1u, store.ReadEtcConfig(L"界面", L"颜色", nullptr, wide));
    EXPECT_EQ("红", Utf8(wide));
}

TEST(EtcXmlConfig, RefusesNamesThatWouldBreakTheFile)
{
    CEtcXmlConfig& store = CEtcXmlConfig::Instance();
    EXPECT_EQ(0u, store.WriteEtcConfig("bad section", "k", "v"));
    EXPECT_EQ(0u, store.WriteEtcConfig("S", "1key", "v"));
    EXPECT_EQ(0u, store.WriteEtcConfig("S", "a<b", "v"));
    // The file must still parse after the refusals. It has to exist for that, which the earlier
    // writing tests see to.
    TiXmlDocument doc;
    EXPECT_TRUE(LoadTiXmlDoc(doc, PrivateFile, TIXML_ENCODING_UNKNOWN)) << doc.ErrorDesc();
}

TEST(EtcXmlConfig, ReportsAFailedSave)
{
    CEtcXmlConfig& store = CEtcXmlConfig::Instance();
    ASSERT_EQ(1u, store.WriteEtcConfig("Net", "Host", "h1"));
    // A folder stands where the file must be written: the write must say it failed.
    ASSERT_TRUE(DeleteFileW(PrivateFile));
    ASSERT_TRUE(CreateDirectoryW(PrivateFile, nullptr));
    EXPECT_EQ(0u, store.WriteEtcConfig("Net", "Host", "h2"));
    // The folder must go first, or the next save would fail as well. Writing h3 then shows that a
    // failed save does not block later ones.
    RemoveDirectoryW(PrivateFile);
    EXPECT_EQ(1u, store.WriteEtcConfig("Net", "Host", "h3"));
    EXPECT_NE(std::string::npos, ReadBytes(PrivateFile).find("h3"));
}

TEST(EtcXmlConfig, ConversionHelpers)
{
    char* utf8 = CEtcXmlConfig::WideToMulti(L"中a", CP_UTF8);
    ASSERT_NE(nullptr, utf8);
    // The literal is split because a hex escape takes in all hex digits that follow: the "a" would
    // otherwise become part of it.
    EXPECT_STREQ("\xE4\xB8\xAD" "a", utf8);
    delete[] utf8;
    wchar_t* wide = CEtcXmlConfig::MultiToWide("\xE4\xB8\xAD" "a", CP_UTF8);
    ASSERT_NE(nullptr, wide);
    EXPECT_EQ("中a", Utf8(wide));
    delete[] wide;
    EXPECT_EQ(nullptr, CEtcXmlConfig::WideToMulti(nullptr, CP_UTF8));
    EXPECT_EQ(nullptr, CEtcXmlConfig::MultiToWide(nullptr, CP_UTF8));
}

// An empty first user name still initialises the store, in the private folder itself; the
// result says that no user name was taken, and a later name changes nothing.
TEST(EtcXmlConfig, EmptyUserNameUsesThePrivateFolderItself)
{
    if (InEmptyUserRun())
    {
        CEtcXmlConfig& store = CEtcXmlConfig::Instance();
        // The setup of this run has already passed the empty name, so "late" comes second: it
        // answers 0 and gets no folder.
        EXPECT_EQ(0u, store.SetUserName(L"late"));
        EXPECT_EQ("public-host", Read("Net", "Host", nullptr));
        EXPECT_EQ(1u, store.WriteEtcConfig("Net", "Host", "mine"));
        EXPECT_EQ("mine", Read("Net", "Host", nullptr));
        EXPECT_NE(std::string::npos, ReadBytes(L"private\\CONFIG\\etcConfig.xml").find("mine"));
        EXPECT_FALSE(PathExists(L"private\\late"));
        // Without this return the second run would go on to start a third.
        return;
    }

    RemoveTree(L"empty_user");
    ASSERT_TRUE(CreateDirectoryW(L"empty_user", nullptr));
    const std::wstring folder = CurrentFolder() + L"\\empty_user";
    wchar_t exe[MAX_PATH];
    ASSERT_NE(0u, GetModuleFileNameW(nullptr, exe, MAX_PATH));
    // The quotes keep a path with blanks in one piece. The filter must match this test's name, or
    // the second run would not reach the branch above and would leave no file for the check at the
    // end.
    std::wstring command = std::wstring(L"\"") + exe
                           + L"\" --gtest_filter=EtcXmlConfig.EmptyUserNameUsesThePrivateFolderItself";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // The child inherits the environment as it is when the process is created, so the variable is
    // set before the call and removed right after it, even if the start failed.
    SetEnvironmentVariableA(EmptyUserRun, "1");
    // CreateProcessW may write into the command line, so it gets the string's own buffer. The
    // working folder makes the child's relative paths end up in empty_user, apart from this run's
    // files.
    const BOOL started = CreateProcessW(exe, &command[0], nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                                        &startup, &process);
    SetEnvironmentVariableA(EmptyUserRun, nullptr);
    ASSERT_TRUE(started) << GetLastError();
    // Waits two minutes at most. The handles are closed before the results are asserted, because a
    // failed ASSERT leaves the function at once. The wait is checked before the exit code, which
    // is not final while the process still runs.
    const DWORD waited = WaitForSingleObject(process.hProcess, 120000);
    DWORD exitCode = 99;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(WAIT_OBJECT_0, waited);
    EXPECT_EQ(0u, exitCode) << "the run with the empty user failed (its output is above)";
    EXPECT_TRUE(PathExists(L"empty_user\\private\\CONFIG\\etcConfig.xml"));
    RemoveTree(L"empty_user");
}

// The alias file of this test's folder has another element before UrlAlias: an empty table.
TEST(UrlConfig, FirstChildOtherThanUrlAliasGivesAnEmptyTable)
{
    // The file does hold a "news" alias, so the empty answer shows that the search does not go
    // past the first child of the root. A null name gives empty text too.
    EXPECT_EQ("", Utf8(CUrlConfig::Instance().GetUrl(L"news")));
    const wchar_t* none = nullptr;
    EXPECT_EQ("", Utf8(CUrlConfig::Instance().GetUrl(none)));
}
