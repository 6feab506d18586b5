/*
 * Loads a table of URL aliases from an XML file and looks up single entries. Instance runs
 * Initialize on every call, which returns at once after a successful load; after a failed one the
 * next call tries again. UrlParser resolves its alias URLs through this table.
 */
#include <share/UrlConfig.h>
#include <share/PathFactory.h>
#include <share/TextCoding.h>
#include <share/XmlConfig.h>

CUrlConfig& CUrlConfig::Instance()
{
    static CUrlConfig instance;
    instance.Initialize();
    return instance;
}

CUrlConfig::CUrlConfig() : m_bLoaded(0) {}
CUrlConfig::CUrlConfig(const CUrlConfig& other) : m_mapAlias(other.m_mapAlias), m_bLoaded(other.m_bLoaded) {}
// Copies the map rather than moving it, so the source keeps its entries.
CUrlConfig::CUrlConfig(CUrlConfig&& other) : m_mapAlias(other.m_mapAlias), m_bLoaded(other.m_bLoaded) {}

CUrlConfig& CUrlConfig::operator=(const CUrlConfig& other)
{
    m_mapAlias = other.m_mapAlias;
    m_bLoaded = other.m_bLoaded;
    return *this;
}

CUrlConfig& CUrlConfig::operator=(CUrlConfig&& other)
{
    m_mapAlias = other.m_mapAlias;
    m_bLoaded = other.m_bLoaded;
    return *this;
}

bool CUrlConfig::Initialize()
{
    if (m_bLoaded)
        return true;
    TiXmlDocument doc;
    CString file = CPathFactory::GetPublicConfigPath() + L"urlconfig.xml";
    if (!LoadTiXmlDoc(doc, file, TIXML_ENCODING_UNKNOWN))
        return false;
    TiXmlElement* root = doc.FirstChildElement();
    if (!root)
        return false;
    TiXmlElement* first = root->FirstChildElement();
    if (!first)
        return false;
    m_mapAlias.clear();
    // Only the first element under the root is examined. With another name the map stays empty,
    // yet the file counts as loaded.
    if (first->ValueStr() == "UrlAlias")
    {
        for (TiXmlElement* alias = first->FirstChildElement(); alias; alias = alias->NextSiblingElement())
        {
            const char* name = alias->Attribute("Name");
            const char* url = alias->Attribute("Url");
            // Entries without both attributes are skipped, and a repeated name keeps the last URL.
            if (name && url)
                m_mapAlias[_A2W(name)] = _A2W(url);
        }
    }
    m_bLoaded = 1;
    return true;
}

CString CUrlConfig::GetUrl(const wchar_t* const& alias)
{
    if (!alias)
        return CString();
    // find adds no entry for an unknown alias, as the index operator would.
    auto it = m_mapAlias.find(CString(alias));
    return it == m_mapAlias.end() ? CString() : it->second;
}
