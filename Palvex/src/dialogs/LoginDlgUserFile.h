#pragma once
// The remembered administrator account of the login dialog, "config/User_info.xml": UTF-8 XML
// kept scrambled on disk by share's file scrambler. Every access restores the plain file, reads
// or writes it, and scrambles it again whatever happened.
//
//     <UserConfig><UserInfo><User UserName="fk001" IsRemember="1"/></UserInfo></UserConfig>
//
// The root's name does not matter. No window; user-interface thread.
#include <fw/Core.h>

// "config/User_info.xml"
extern const wchar_t* const RememberedUserPath;

// The longest account kept, in UTF-16 units when read and in UTF-8 bytes when written.
enum { RememberedUserMaxLength = 1023 };

// When the root's first child element is "UserInfo" and it has a "User" child with a non-empty
// "UserName": userName = that name, remember = "IsRemember" is a number other than 0 (missing:
// false), and true. Otherwise both stay as they were and the answer is false.
bool LoadRememberedUser(const wchar_t* path, CString& userName, bool& remember);

// Stores userName when remember is set (else the empty name) and the flag in the first "User"
// of the root's "UserInfo" element, adding a "User" when there is none. A file that does not
// exist yet is created when remember is set; an existing file without a root or "UserInfo"
// element is left as it is. True when the file was written.
bool SaveRememberedUser(const wchar_t* path, const CString& userName, bool remember);
