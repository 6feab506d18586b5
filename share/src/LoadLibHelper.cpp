#include <share/LoadLibHelper.h>

CLoadLibHelper::CLoadLibHelper(const wchar_t* library, const char* procedure) : m_hModule(nullptr), m_pProc(nullptr)
{
    if (library)
        m_hModule = LoadLibraryW(library);
    if (m_hModule && procedure)
        m_pProc = GetProcAddress(m_hModule, procedure);
}

CLoadLibHelper::~CLoadLibHelper()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
}
