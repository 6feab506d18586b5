#pragma once
// The process-wide table of URL aliases read from "urlconfig.xml" in the common configuration
// folder. For use from one thread at a time.
#include <share/ShareApi.h>
#include <fw/Core.h>
#include <map>

class SHARE_API CUrlConfig
{
public:
    // Creates the table on first use and (re)tries loading it until a load succeeds.
    static CUrlConfig& Instance();

    // The URL of the alias (exact, case-sensitive), or "".
    CString GetUrl(const wchar_t* const& alias);

    CUrlConfig(const CUrlConfig& other);
    CUrlConfig(CUrlConfig&& other);
    CUrlConfig& operator=(const CUrlConfig& other);
    CUrlConfig& operator=(CUrlConfig&& other);

private:
    CUrlConfig();
    bool Initialize();

    std::map<CString, CString> m_mapAlias;
    int m_bLoaded;
};
