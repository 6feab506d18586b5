#pragma once
// The program's two configuration files: the server file ("config/ServerInfo.xml": the quote
// server and the monitoring service's base address) and the market file
// ("config/QuoteMarket.xml": the markets the quote board shows as tabs). Both readers take the
// document's first element as root whatever its name, and leave their records as they were when
// the file is missing or unreadable.
#include <fw/Core.h>

#include <vector>

// One server of the server file.
struct T_ServerConfig
{
    enum E_Kind
    {
        KindNone = 0,
        KindQuote = 1,
        KindHttp = 2,
    };

    CString name;      // "ServerName"
    CString tip;       // "ServerTip" (quote server only)
    CString ip;        // "ServerIp": the quote host, or the service's whole base address
    int port = 0;      // "ServerPort", 0 for text that is no number
    int kind = KindNone;
};

// One "Market" element of the market file.
struct T_MarketConfig
{
    enum
    {
        NoShowId = -10000
    };

    std::vector<int> ids;   // the pieces of "id", each read as a number (0 for no number)
    CString idText;         // "id" as written
    int showId = NoShowId;  // "showId"
    CString name;           // "name"
};

// Fills quote and http from the server file. The two entries are read independently: a broken
// quote entry leaves quote as it was and still lets the HTTP entry be read.
void LoadServerConfig(const wchar_t* path, T_ServerConfig& quote, T_ServerConfig& http);

// Appends one record per leading "Market" child of the file's "MarketInfo" element.
void LoadMarketConfig(const wchar_t* path, std::vector<T_MarketConfig>& markets);

// Cuts text at its commas into out, dropping empty pieces; an empty text leaves out untouched.
void SplitByComma(CString text, std::vector<CString>& out);

// The market ids of request 118: every market's id text in order, joined with ",".
CString JoinMarketIdTexts(const std::vector<T_MarketConfig>& markets);
