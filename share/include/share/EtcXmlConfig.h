#pragma once
// The process-wide key-value store over two "etcConfig.xml" files: the private one in the user's
// configuration folder (read and written) and the public one in the common configuration folder
// (read only, supplying defaults). For use from one thread at a time.
#include <share/ShareApi.h>
#include <fw/Core.h>
#include <tinyxml.h>
#include <string>

class SHARE_API CEtcXmlConfig
{
public:
    static CEtcXmlConfig& Instance();

    // Only the first call in the process takes effect (it initialises the store). 1 when the
    // stored user name is not empty.
    unsigned long SetUserName(const CString& user);
    // 1 when a private root exists.
    unsigned long Initialize();

    // 1 when a value was delivered (found, or the non-null default).
    unsigned long ReadEtcConfig(const char* section, const char* key, const char* defaultValue, std::string& value);
    unsigned long ReadEtcConfig(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue, CString& value);

    // An empty key (byte form) deletes the section, an empty value the key; a value equal to the
    // public one removes the private entry. 1 when the change was saved or nothing was to be
    // done; 0 when it could not be saved or a name is not a valid element name.
    unsigned long WriteEtcConfig(const char* section, const char* key, const char* value);
    unsigned long WriteEtcConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value);

    // new[]-allocated results the caller frees with delete[]; null on null input or failure.
    static char* WideToMulti(const wchar_t* text, unsigned int codePage);
    static wchar_t* MultiToWide(const char* text, unsigned int codePage);

protected:
    CEtcXmlConfig();
    ~CEtcXmlConfig();

    unsigned long ReadXmlContent(TiXmlElement* root, const char* section, const char* key, std::string& value);
    unsigned long ReadXmlContent(const char* section, const char* key, std::string& value);
    CString GetPrivateFileName(const CString& user);
    CString GetPublicFileName();

private:
    CEtcXmlConfig(const CEtcXmlConfig&) = delete;
    CEtcXmlConfig& operator=(const CEtcXmlConfig&) = delete;

    unsigned long DeleteKey(const char* section, const char* key);
    unsigned long SavePrivate();

    TiXmlDocument m_docPrivate;
    TiXmlDocument m_docPublic;
    TiXmlElement* m_pRootPrivate;
    TiXmlElement* m_pRootPublic;
    CString m_strUserName;
};
