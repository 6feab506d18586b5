/*
 * Supplies the common parts of XML configuration handling: the root element's names, a standard
 * document header, and load and save helpers that open the file themselves and report failure
 * through their result. Beside these stand an INI reader, a fixed INI path and a check on element
 * names. The functions keep no state and can be called in any order.
 */
#include <share/XmlConfig.h>
#include <share/SysFuncs.h>
#include <share/TextCoding.h>
#include <stdio.h>
#include <string>

const char* GetXmlRootElement() { return "XMLDATA"; }
const char* GetXmlRootElementAttrVersion() { return "version"; }
const char* GetXmlRootElementAttrApp() { return "app"; }
const char* GetXmlRootElementAttrAppValue() { return "Tamsel"; }
const char* GetXmlRootElementAttrData() { return "data"; }
const char* GetXmlRootElementAttrCodeType() { return "codetype"; }
const char* GetXmlRootElementAttrReadOnly() { return "readonly"; }

namespace
{
bool Given(const char* text)
{
    return text && *text;
}
}

// Discards whatever the document held. The returned root belongs to the document: callers add
// children to it but must not delete it.
TiXmlElement* ConstructTamselAppXmlDocHeader(TiXmlDocument& doc, const char* data, const char* version,
                                             const char* codetype, const char* readonly)
{
    doc.Clear();
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", "yes"));
    TiXmlElement* root = new TiXmlElement(GetXmlRootElement());
    root->SetAttribute(GetXmlRootElementAttrVersion(), Given(version) ? version : "1.0.0.1");
    root->SetAttribute(GetXmlRootElementAttrApp(), GetXmlRootElementAttrAppValue());
    root->SetAttribute(GetXmlRootElementAttrData(), Given(data) ? data : "Tamsel");
    // The one attribute without a default: when not given, it is left out altogether.
    if (Given(codetype))
        root->SetAttribute(GetXmlRootElementAttrCodeType(), codetype);
    root->SetAttribute(GetXmlRootElementAttrReadOnly(), Given(readonly) ? readonly : "0");
    doc.LinkEndChild(root);
    return root;
}

bool LoadTiXmlDoc(TiXmlDocument& doc, const wchar_t* file, TiXmlEncoding encoding)
{
    if (!file)
        return false;
    FILE* fp = _wfopen(file, L"rb");
    if (!fp)
        return false;
    const bool loaded = doc.LoadFile(fp, encoding);
    fclose(fp);
    return loaded;
}

bool SaveTiXmlDoc(const TiXmlDocument& doc, const wchar_t* file)
{
    if (!file)
        return false;
    // Text mode turns each line feed that TinyXML writes into CR LF.
    FILE* fp = _wfopen(file, L"wt");
    if (!fp)
        return false;
    bool written = doc.SaveFile(fp);
    // Buffered data may fail to reach the disk only at the flush or the close, so both count
    // towards the result.
    if (fflush(fp) != 0)
        written = false;
    if (fclose(fp) != 0)
        written = false;
    return written;
}

bool SaveXmlFile(const char* file, const CString& text)
{
    // Empty text is refused before the file is opened, so an existing file keeps its contents.
    if (!file || text.IsEmpty())
        return false;
    // The explicit length leaves out the terminator, so no zero byte ends up in the file.
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return false;
    std::string utf8(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &utf8[0], needed, nullptr, nullptr);

    wchar_t wideName[MAX_PATH + 1] = {0};
    // The name is read in the ANSI code page; one that does not fit MAX_PATH with its terminator
    // makes the conversion fail.
    if (MultiByteToWideChar(CP_ACP, 0, file, -1, wideName, MAX_PATH) == 0)
        return false;
    FILE* fp = _wfopen(wideName, L"wb");
    if (!fp)
        return false;
    bool written = fwrite(utf8.data(), 1, utf8.size(), fp) == utf8.size();
    if (fclose(fp) != 0)
        written = false;
    return written;
}

unsigned long GetPrivateProfileStringTamsel(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue,
                                            CString& out, const wchar_t* file)
{
    // Holds 259 characters and the terminator; a longer value arrives cut, and the count is that
    // of the characters copied.
    wchar_t buffer[MAX_PATH] = {0};
    const DWORD count = GetPrivateProfileStringW(section, key, defaultValue, buffer, MAX_PATH, file);
    out = buffer;
    return count;
}

CString GetInfoAddressFilePath()
{
    // Relative to the current directory of the process, not to the program's folder.
    return CString(L"./config/info_address.ini");
}

// The names the XML reader accepts again: a letter, '_' or a non-ASCII byte first, then
// letters, digits, '_', '-', '.', ':' or non-ASCII bytes.
bool IsValidXmlName(const char* text)
{
    if (!text || !*text)
        return false;
    auto letter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; };
    // Unsigned, because a signed char would make UTF-8 bytes negative and fail the 0x80 test.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    if (!letter(*p) && *p != '_')
        return false;
    for (++p; *p; ++p)
        if (!letter(*p) && !(*p >= '0' && *p <= '9') && *p != '_' && *p != '-' && *p != '.' && *p != ':')
            return false;
    return true;
}
