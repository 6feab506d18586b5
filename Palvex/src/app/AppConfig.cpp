/*
 * Reads the server and market settings from XML files into records the caller owns. Each loader
 * parses into a local document and copies the values out before it goes away. A file that cannot
 * be loaded, or a missing section, leaves the caller's records as they were, so defaults set
 * beforehand survive. Market id lists are kept both as written and as numbers: SplitByComma takes
 * them apart, and JoinMarketIdTexts chains the written forms of several markets.
 */
#include "app/AppConfig.h"

#include <share/TextCoding.h>
#include <share/XmlConfig.h>

#include <cstdlib>
#include <cstring>

namespace
{

// Attribute texts are UTF-8 in the file; longer texts than the buffer are cut.
const int AttributeBufferUnits = 1024;

CString AttributeText(const TiXmlElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    if (value == nullptr)
        return CString();
    wchar_t buffer[AttributeBufferUnits] = {};
    // One unit less than the buffer is offered, so the last zero stays as terminator.
    MultiCharCoding2Unicode(EMCC_UTF8, value, static_cast<int>(std::strlen(value)), buffer, AttributeBufferUnits - 1);
    return CString(buffer);
}

bool HasAttributes(const TiXmlElement* element, std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        if (element->Attribute(name) == nullptr)
            return false;
    }
    return true;
}

// The element returned belongs to doc and is valid only as long as doc is.
const TiXmlElement* LoadRoot(TiXmlDocument& doc, const wchar_t* path)
{
    if (!LoadTiXmlDoc(doc, path, TIXML_ENCODING_UNKNOWN))
        return nullptr;
    return doc.FirstChildElement();
}

// The first child element of the section element, when it is a "Server" element.
const TiXmlElement* ServerOf(const TiXmlElement* root, const char* section)
{
    const TiXmlElement* group = root->FirstChildElement(section);
    if (group == nullptr)
        return nullptr;
    const TiXmlElement* server = group->FirstChildElement();
    if (server == nullptr || server->ValueStr() != "Server")
        return nullptr;
    return server;
}

} // namespace

void LoadServerConfig(const wchar_t* path, T_ServerConfig& quote, T_ServerConfig& http)
{
    TiXmlDocument doc;
    const TiXmlElement* root = LoadRoot(doc, path);
    if (root == nullptr)
        return;

    const TiXmlElement* quoteServer = ServerOf(root, "QuoteServer");
    // A server is taken whole or not at all: one missing attribute leaves the record unchanged.
    // The check also ensures that atoi below gets no null pointer.
    if (quoteServer != nullptr && HasAttributes(quoteServer, {"ServerName", "ServerTip", "ServerIp", "ServerPort"}))
    {
        quote.name = AttributeText(quoteServer, "ServerName");
        quote.tip = AttributeText(quoteServer, "ServerTip");
        quote.ip = AttributeText(quoteServer, "ServerIp");
        quote.port = std::atoi(quoteServer->Attribute("ServerPort"));
        quote.kind = T_ServerConfig::KindQuote;
    }

    // Read independently of the quote server, so either may be absent; ServerTip is not asked for
    // here.
    const TiXmlElement* httpServer = ServerOf(root, "HttpServer");
    if (httpServer != nullptr && HasAttributes(httpServer, {"ServerName", "ServerIp", "ServerPort"}))
    {
        http.name = AttributeText(httpServer, "ServerName");
        http.ip = AttributeText(httpServer, "ServerIp");
        http.port = std::atoi(httpServer->Attribute("ServerPort"));
        http.kind = T_ServerConfig::KindHttp;
    }
}

// Appends to markets without clearing it, so a second call adds its records after the first's.
void LoadMarketConfig(const wchar_t* path, std::vector<T_MarketConfig>& markets)
{
    TiXmlDocument doc;
    const TiXmlElement* root = LoadRoot(doc, path);
    if (root == nullptr)
        return;
    const TiXmlElement* marketInfo = root->FirstChildElement("MarketInfo");
    if (marketInfo == nullptr)
        return;

    for (const TiXmlElement* market = marketInfo->FirstChildElement(); market != nullptr;
         market = market->NextSiblingElement())
    {
        // The first element of another name ends the list; markets after it are not read.
        if (market->ValueStr() != "Market")
            break;
        T_MarketConfig record;
        // Attributes are optional: a market lacking some is still added, with the record's
        // defaults in their place.
        if (market->Attribute("id") != nullptr)
        {
            record.idText = AttributeText(market, "id");
            std::vector<CString> pieces;
            SplitByComma(record.idText, pieces);
            for (const CString& piece : pieces)
                record.ids.push_back(_wtoi(piece));
        }
        if (const char* showId = market->Attribute("showId"))
            record.showId = std::atoi(showId);
        if (market->Attribute("name") != nullptr)
            record.name = AttributeText(market, "name");
        markets.push_back(record);
    }
}

// Empty pieces are dropped: "1,,5" gives "1" at start 0, nothing at 2 and "5" at 3, where no
// further comma ends the loop. An empty text returns before the clear, so out keeps its old
// contents.
void SplitByComma(CString text, std::vector<CString>& out)
{
    if (text.IsEmpty())
        return;
    out.clear();
    int start = 0;
    for (;;)
    {
        const int comma = text.Find(L',', start);
        const CString piece = comma < 0 ? text.Mid(start) : text.Mid(start, comma - start);
        if (!piece.IsEmpty())
            out.push_back(piece);
        if (comma < 0)
            break;
        start = comma + 1;
    }
}

// A market without an id still gets its comma: "1,2", "" and "5" join to "1,2,,5", and
// SplitByComma would skip the gap.
CString JoinMarketIdTexts(const std::vector<T_MarketConfig>& markets)
{
    CString joined;
    for (size_t i = 0; i < markets.size(); ++i)
    {
        if (i > 0)
            joined += L",";
        joined += markets[i].idText;
    }
    return joined;
}
