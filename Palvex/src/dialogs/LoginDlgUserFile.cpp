/*
 * Reads and writes the remembered login name in a small XML file that lies scrambled on disk. Both
 * public functions test first that the file exists, then hold a CPlainFileScope while TinyXML
 * works on the plain text, so leaving by any return scrambles the file again. Saving edits the
 * loaded document in place, which keeps its other elements, and builds a new document only when
 * there is no file yet.
 */
#include "dialogs/LoginDlgUserFile.h"

#include <share/CodeFile.h>
#include <share/TextCoding.h>
#include <share/XmlConfig.h>

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

const wchar_t* const RememberedUserPath = L"config/User_info.xml";

namespace
{
// Restores the plain file for the scope and scrambles it again when the scope ends.
class CPlainFileScope
{
public:
    explicit CPlainFileScope(const wchar_t* path) : m_path(path)
    {
        CCodeFile::DeCodeFile(m_path, CCodeFile::ECFT_FILE);
    }
    ~CPlainFileScope()
    {
        CCodeFile::EnCodeFile(m_path, CCodeFile::ECFT_FILE);
    }

private:
    CString m_path;
};

bool FileExists(const wchar_t* path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

CString Utf8Attribute(const TiXmlElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    if (value == nullptr)
        return CString();
    // The zeroed buffer has one place more than the limit passed to the conversion, which leaves
    // room for the terminator.
    wchar_t buffer[RememberedUserMaxLength + 1] = {};
    MultiCharCoding2Unicode(EMCC_UTF8, value, static_cast<int>(std::strlen(value)), buffer, RememberedUserMaxLength);
    return CString(buffer);
}

// The name in UTF-8, cut at a character boundary to the longest kept length.
std::string Utf8Name(const CString& name)
{
    std::string utf8;
    UnicodeToUtf8(name.GetString(), utf8);
    if (utf8.size() > RememberedUserMaxLength)
    {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until it
        // stands on a first byte. If a three-byte character fills bytes 1022 to 1024, cut goes
        // from 1023 to 1022 and that character is dropped whole.
        size_t cut = RememberedUserMaxLength;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8.resize(cut);
    }
    return utf8;
}

void WriteUser(TiXmlElement& user, const CString& userName, bool remember)
{
    // The temporary string from Utf8Name lives until the end of this statement, so its pointer
    // stays valid during the call.
    user.SetAttribute("UserName", remember ? Utf8Name(userName).c_str() : "");
    user.SetAttribute("IsRemember", remember ? "1" : "0");
}

bool CreateUserFile(const wchar_t* path, const CString& userName, bool remember)
{
    TiXmlDocument doc;
    // LinkEndChild hands the node to its parent, so everything made with new here is freed
    // together with doc.
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
    TiXmlElement* root = new TiXmlElement("UserConfig");
    doc.LinkEndChild(root);
    TiXmlElement* info = new TiXmlElement("UserInfo");
    root->LinkEndChild(info);
    TiXmlElement* user = new TiXmlElement("User");
    info->LinkEndChild(user);
    WriteUser(*user, userName, remember);
    return SaveTiXmlDoc(doc, path);
}
}

bool LoadRememberedUser(const wchar_t* path, CString& userName, bool& remember)
{
    if (!FileExists(path))
        return false;
    CPlainFileScope plain(path);
    TiXmlDocument doc;
    if (!LoadTiXmlDoc(doc, path, TIXML_ENCODING_UTF8) || doc.RootElement() == nullptr)
        return false;
    const TiXmlElement* info = doc.RootElement()->FirstChildElement();
    if (info == nullptr || std::strcmp(info->Value(), "UserInfo") != 0)
        return false;
    const TiXmlElement* user = info->FirstChildElement("User");
    if (user == nullptr)
        return false;
    const CString name = Utf8Attribute(user, "UserName");
    if (name.IsEmpty())
        return false;
    // The outputs are first touched here, after the last check that can fail.
    userName = name;
    const char* flag = user->Attribute("IsRemember");
    remember = flag != nullptr && std::atoi(flag) != 0;
    return true;
}

bool SaveRememberedUser(const wchar_t* path, const CString& userName, bool remember)
{
    if (!FileExists(path))
    {
        // A new installation: the tick is the operator's wish to be remembered.
        if (!remember)
            return false;
        const bool written = CreateUserFile(path, userName, remember);
        // There was no scrambled file to restore, so no scope object exists on this path and the
        // new file has to be scrambled explicitly.
        CCodeFile::EnCodeFile(path, CCodeFile::ECFT_FILE);
        return written;
    }
    // Must stay alive until the save in the return statement is done: the plain file is written
    // first, then the destructor scrambles it.
    CPlainFileScope plain(path);
    TiXmlDocument doc;
    if (!LoadTiXmlDoc(doc, path, TIXML_ENCODING_UTF8) || doc.RootElement() == nullptr)
        return false;
    TiXmlElement* info = doc.RootElement()->FirstChildElement("UserInfo");
    if (info == nullptr)
        return false;
    TiXmlElement* user = info->FirstChildElement("User");
    if (user == nullptr)
    {
        user = new TiXmlElement("User");
        info->LinkEndChild(user);
    }
    WriteUser(*user, userName, remember);
    return SaveTiXmlDoc(doc, path);
}
