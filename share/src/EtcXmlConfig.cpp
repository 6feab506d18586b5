/*
 * Reads and writes string settings held as section and key elements, with the text in a "v"
 * attribute, in two XML documents: one private to a user and one public. SetUserName has to run
 * first, because it loads both documents; until then the root pointers are null and reads and
 * writes return 0. A read tries the private document, then the public one, then the caller's
 * default. A write changes only the private document and saves it at once. The wide-character
 * overloads convert to UTF-8 and hand over to the narrow ones.
 */
#include <share/EtcXmlConfig.h>
#include <share/PathFactory.h>
#include <share/SysFuncs.h>
#include <share/XmlConfig.h>
#include <atomic>
#include <memory>

namespace
{
const char* const DefaultSection = "EtcConfigDefault";
const wchar_t* const FileName = L"etcConfig.xml";
std::atomic<bool> g_bUserNameTaken(false);

const char* SectionOrDefault(const char* section)
{
    return (section && *section) ? section : DefaultSection;
}

TiXmlElement* RootOf(TiXmlDocument& doc, const char* data)
{
    // FirstChildElement passes over declarations and comments, so a root is built only for a
    // document that holds no element at all, such as one whose file could not be loaded.
    TiXmlElement* root = doc.FirstChildElement();
    if (!root)
        root = ConstructTamselAppXmlDocHeader(doc, data, nullptr, nullptr, nullptr);
    return root;
}
}

CEtcXmlConfig& CEtcXmlConfig::Instance()
{
    static CEtcXmlConfig instance;
    return instance;
}

CEtcXmlConfig::CEtcXmlConfig() : m_pRootPrivate(nullptr), m_pRootPublic(nullptr)
{
}

CEtcXmlConfig::~CEtcXmlConfig()
{
}

// The exchange lets only the first call store a name and load the documents. After
// SetUserName("a"), SetUserName("b") keeps "a" and still returns 1, since the result only tells
// whether the stored name is non-empty. An empty first name uses up the one chance too.
unsigned long CEtcXmlConfig::SetUserName(const CString& user)
{
    if (!g_bUserNameTaken.exchange(true))
    {
        m_strUserName = user;
        Initialize();
    }
    return m_strUserName.IsEmpty() ? 0 : 1;
}

// An empty result means that the user has no private folder; Initialize and SavePrivate both test
// for it before they touch a file.
CString CEtcXmlConfig::GetPrivateFileName(const CString& user)
{
    CString folder = CPathFactory::GetPrivateConfigPath(user);
    return folder.IsEmpty() ? folder : folder + FileName;
}

CString CEtcXmlConfig::GetPublicFileName()
{
    return CPathFactory::GetPublicConfigPath() + FileName;
}

unsigned long CEtcXmlConfig::Initialize()
{
    // Clear frees the tree that m_pRootPrivate points into, so both branches below must set the
    // pointer anew.
    m_docPrivate.Clear();
    CString privateFile = GetPrivateFileName(m_strUserName);
    if (!privateFile.IsEmpty())
    {
        LoadTiXmlDoc(m_docPrivate, privateFile, TIXML_ENCODING_UNKNOWN);
        m_pRootPrivate = RootOf(m_docPrivate, "EtcConfig");
    }
    else
    {
        m_pRootPrivate = nullptr;  // a user name that has no private folder
    }

    m_docPublic.Clear();
    LoadTiXmlDoc(m_docPublic, GetPublicFileName(), TIXML_ENCODING_UNKNOWN);
    m_pRootPublic = RootOf(m_docPublic, "EtcConfig");
    // Only the private root decides the result, because the narrow and wide read and write calls
    // all refuse to work without it.
    return m_pRootPrivate ? 1 : 0;
}

// Leaves value untouched unless the whole path root, section, key, "v" exists. An attribute that
// is present but empty counts as found and gives 1 with an empty string.
unsigned long CEtcXmlConfig::ReadXmlContent(TiXmlElement* root, const char* section, const char* key, std::string& value)
{
    if (!root)
        return 0;
    TiXmlElement* sectionElement = root->FirstChildElement(section);
    if (!sectionElement)
        return 0;
    TiXmlElement* keyElement = sectionElement->FirstChildElement(key);
    if (!keyElement)
        return 0;
    const char* v = keyElement->Attribute("v");
    if (!v)
        return 0;
    value = v;
    return 1;
}

unsigned long CEtcXmlConfig::ReadXmlContent(const char* section, const char* key, std::string& value)
{
    // The private entry hides a public one of the same name; the public document is searched only
    // when the private search fails.
    return ReadXmlContent(m_pRootPrivate, section, key, value) || ReadXmlContent(m_pRootPublic, section, key, value);
}

// With no private entry, a public "12" and a default of "10", the result is "12"; the default
// counts only when both documents lack the key. A null default makes a missing key return 0 with
// value unchanged.
unsigned long CEtcXmlConfig::ReadEtcConfig(const char* section, const char* key, const char* defaultValue, std::string& value)
{
    if (!m_pRootPrivate || !key || !*key)
        return 0;
    if (ReadXmlContent(SectionOrDefault(section), key, value))
        return 1;
    if (defaultValue)
    {
        value = defaultValue;
        return 1;
    }
    return 0;
}

unsigned long CEtcXmlConfig::ReadEtcConfig(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue, CString& value)
{
    if (!m_pRootPrivate || !key || !*key)
        return 0;
    // The converters return new[] arrays that the caller owns, hence the array form of unique_ptr.
    // A null or empty section stays null here, and the narrow overload then picks DefaultSection.
    std::unique_ptr<char[]> sectionUtf8((section && *section) ? WideToMulti(section, CP_UTF8) : nullptr);
    std::unique_ptr<char[]> keyUtf8(WideToMulti(key, CP_UTF8));
    std::unique_ptr<char[]> defaultUtf8(defaultValue ? WideToMulti(defaultValue, CP_UTF8) : nullptr);
    if (!keyUtf8 || (defaultValue && !defaultUtf8))
        return 0;
    std::string result;
    if (!ReadEtcConfig(sectionUtf8.get(), keyUtf8.get(), defaultUtf8.get(), result))
        return 0;
    std::unique_ptr<wchar_t[]> wide(MultiToWide(result.c_str(), CP_UTF8));
    if (!wide)
        return 0;
    value = wide.get();
    return 1;
}

unsigned long CEtcXmlConfig::SavePrivate()
{
    CString file = GetPrivateFileName(m_strUserName);
    if (file.IsEmpty())
        return 0;
    // The user's folder may not exist yet on a first write.
    CString folders = file;
    // Works on a copy because the call gets a writable buffer, while file must keep the full name
    // for the save. ReleaseBuffer then lets the string measure its length again.
    _tcheck_if_mkdir(folders.GetBuffer(folders.GetLength()));
    folders.ReleaseBuffer();
    return SaveTiXmlDoc(m_docPrivate, file) ? 1 : 0;
}

// Expects a non-null private root and names already checked by WriteEtcConfig. A section or key
// that is not there counts as success, and nothing is saved.
unsigned long CEtcXmlConfig::DeleteKey(const char* section, const char* key)
{
    TiXmlElement* sectionElement = m_pRootPrivate->FirstChildElement(section);
    if (!sectionElement)
        return 1;
    TiXmlElement* keyElement = sectionElement->FirstChildElement(key);
    if (!keyElement)
        return 1;
    sectionElement->RemoveChild(keyElement);
    // A section whose last key went is dropped as well. RemoveChild deletes the node, so neither
    // element pointer may be used after its removal.
    if (!sectionElement->FirstChildElement())
        m_pRootPrivate->RemoveChild(sectionElement);
    return SavePrivate();
}

// An empty key removes the whole section and an empty value removes the key. Anything else is
// stored, unless the public document already gives the same value.
unsigned long CEtcXmlConfig::WriteEtcConfig(const char* section, const char* key, const char* value)
{
    if (!m_pRootPrivate)
        return 0;
    section = SectionOrDefault(section);
    if (!IsValidXmlName(section))
        return 0;

    if (!key || !*key)
    {
        TiXmlElement* sectionElement = m_pRootPrivate->FirstChildElement(section);
        if (!sectionElement)
            return 1;
        m_pRootPrivate->RemoveChild(sectionElement);
        return SavePrivate();
    }
    if (!IsValidXmlName(key))
        return 0;

    if (!value || !*value)
        return DeleteKey(section, key);

    // A private copy of the public value would be redundant. With public "12" and private "14",
    // writing "12" deletes the private key; reads then give the public "12" and follow later
    // changes to it.
    std::string publicValue;
    if (ReadXmlContent(m_pRootPublic, section, key, publicValue) && publicValue == value)
        return DeleteKey(section, key);

    TiXmlElement* sectionElement = m_pRootPrivate->FirstChildElement(section);
    if (!sectionElement)
    {
        sectionElement = new TiXmlElement(section);
        // Linking hands the new element to the tree, which frees it from then on.
        if (!m_pRootPrivate->LinkEndChild(sectionElement))
            return 0;
    }
    TiXmlElement* keyElement = sectionElement->FirstChildElement(key);
    if (!keyElement)
    {
        keyElement = new TiXmlElement(key);
        if (!sectionElement->LinkEndChild(keyElement))
            return 0;
    }
    keyElement->SetAttribute("v", value);
    return SavePrivate();
}

unsigned long CEtcXmlConfig::WriteEtcConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    if (!m_pRootPrivate)
        return 0;
    std::unique_ptr<char[]> sectionUtf8, keyUtf8, valueUtf8;
    // The comma expression converts first and then tests the pointer: text that cannot be
    // converted ends the call, while null or empty text just leaves the pointer null.
    if (section && *section && !(sectionUtf8.reset(WideToMulti(section, CP_UTF8)), sectionUtf8))
        return 0;
    if (key && *key && !(keyUtf8.reset(WideToMulti(key, CP_UTF8)), keyUtf8))
        return 0;
    if (value && *value && !(valueUtf8.reset(WideToMulti(value, CP_UTF8)), valueUtf8))
        return 0;
    // Both names are required here, so the default section and the removal of a whole section are
    // reached only through the narrow overload. A null value is passed on as "" and deletes the
    // key.
    if (!sectionUtf8 || !keyUtf8)
        return 0;
    return WriteEtcConfig(sectionUtf8.get(), keyUtf8.get(), valueUtf8 ? valueUtf8.get() : "");
}

// Returns a new[] array that the caller must delete[], or null for null or unconvertible text. The
// length -1 includes the terminator in the count, so "ab" in UTF-8 needs 3 bytes and an empty
// string gives an array of 1.
char* CEtcXmlConfig::WideToMulti(const wchar_t* text, unsigned int codePage)
{
    if (!text)
        return nullptr;
    const int needed = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return nullptr;
    char* out = new char[needed];
    if (WideCharToMultiByte(codePage, 0, text, -1, out, needed, nullptr, nullptr) != needed)
    {
        delete[] out;
        return nullptr;
    }
    return out;
}

// The reverse of WideToMulti, with the same ownership and null rules; needed counts wchar_t units,
// not bytes.
wchar_t* CEtcXmlConfig::MultiToWide(const char* text, unsigned int codePage)
{
    if (!text)
        return nullptr;
    const int needed = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (needed <= 0)
        return nullptr;
    wchar_t* out = new wchar_t[needed];
    if (MultiByteToWideChar(codePage, 0, text, -1, out, needed) != needed)
    {
        delete[] out;
        return nullptr;
    }
    return out;
}
