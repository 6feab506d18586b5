#pragma once
// Holds a library loaded by name and one procedure of it; frees the library on destruction.
// A bare name is looked for in the program's folder, then in the system folder, never in the
// current folder; a relative path is taken under the program's folder, an absolute one as given.
#include <share/ShareApi.h>
#include <windows.h>

class SHARE_API CLoadLibHelper
{
public:
    CLoadLibHelper(const wchar_t* library, const char* procedure);
    ~CLoadLibHelper();

    HMODULE m_hModule;  // null when loading failed
    FARPROC m_pProc;    // null when the library or the procedure was not found

private:
    CLoadLibHelper(const CLoadLibHelper&) = delete;
    CLoadLibHelper& operator=(const CLoadLibHelper&) = delete;
};
