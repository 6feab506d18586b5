#pragma once
// The common header of share's XML files, loading and saving XML documents by wide file name,
// UTF-8 file writing and INI reading.
#include <share/ShareApi.h>
#include <fw/Core.h>
#include <tinyxml.h>

// Names of the XMLDATA root element and its attributes, spelled alike by every module.
SHARE_API const char* GetXmlRootElement();            // "XMLDATA"
SHARE_API const char* GetXmlRootElementAttrVersion(); // "version"
SHARE_API const char* GetXmlRootElementAttrApp();     // "app"
SHARE_API const char* GetXmlRootElementAttrAppValue();// "Tamsel"
SHARE_API const char* GetXmlRootElementAttrData();    // "data"
SHARE_API const char* GetXmlRootElementAttrCodeType();// "codetype"
SHARE_API const char* GetXmlRootElementAttrReadOnly();// "readonly"

// Clears doc and gives it the declaration and an XMLDATA root; returns the root. Null or empty
// arguments take the defaults (version "1.0.0.1", data "Tamsel", readonly "0", no codetype).
SHARE_API TiXmlElement* ConstructTamselAppXmlDocHeader(TiXmlDocument& doc, const char* data, const char* version,
                                                       const char* codetype, const char* readonly);

SHARE_API bool LoadTiXmlDoc(TiXmlDocument& doc, const wchar_t* file, TiXmlEncoding encoding);
// False when the file cannot be created or not every byte reached it.
SHARE_API bool SaveTiXmlDoc(const TiXmlDocument& doc, const wchar_t* file);

// Writes text as UTF-8 (no byte-order mark) to the file named in the ANSI code page. Nothing
// happens for a null name or an empty text. True when the whole text was written.
SHARE_API bool SaveXmlFile(const char* file, const CString& text);

// Reads an INI value (at most 259 characters) into out; returns the characters read.
SHARE_API unsigned long GetPrivateProfileStringTamsel(const wchar_t* section, const wchar_t* key,
                                                      const wchar_t* defaultValue, CString& out,
                                                      const wchar_t* file);

SHARE_API CString GetInfoAddressFilePath();

// Whether text (UTF-8) can stand as an element name in a file that loads again.
SHARE_API bool IsValidXmlName(const char* text);
