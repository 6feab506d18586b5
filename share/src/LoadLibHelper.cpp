#include <share/LoadLibHelper.h>

#include <string>

namespace
{
bool HasFolder(const wchar_t* name)
{
    for (const wchar_t* p = name; *p; ++p)
    {
        if (*p == L'\\' || *p == L'/' || *p == L':')
            return true;
    }
    return false;
}

bool IsAbsolute(const wchar_t* name)
{
    return (name[0] && name[1] == L':' && (name[2] == L'\\' || name[2] == L'/')) ||
           (name[0] == L'\\' && name[1] == L'\\');
}

// The folder of the program, with its trailing backslash; empty when it cannot be told.
std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    if (length == 0 || length >= MAX_PATH * 2)
        return std::wstring();
    std::wstring folder(path, length);
    const size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

// A library is looked for only where the program's own files are: a bare name in the program's
// folder, then the system folder; a relative path under the program's folder. The ordinary
// search would also try the current folder, where anyone who can leave a file can plant a
// library of the same name.
HMODULE LoadFromProgramOrSystem(const wchar_t* library)
{
    if (!HasFolder(library))
        return LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (IsAbsolute(library))
        return LoadLibraryExW(library, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const std::wstring folder = ProgramFolder();
    if (folder.empty())
        return nullptr;
    return LoadLibraryExW((folder + library).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
}

CLoadLibHelper::CLoadLibHelper(const wchar_t* library, const char* procedure) : m_hModule(nullptr), m_pProc(nullptr)
{
    if (library && *library)
        m_hModule = LoadFromProgramOrSystem(library);
    if (m_hModule && procedure)
        m_pProc = GetProcAddress(m_hModule, procedure);
}

CLoadLibHelper::~CLoadLibHelper()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
}
