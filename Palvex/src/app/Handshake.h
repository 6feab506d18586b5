#pragma once
// The first conversation with the monitoring service: the session-key handshake (request 101),
// the wait for its answer, the verification picture (100) and the market data (118).
#include "app/AppConfig.h"

#include <windows.h>

#include <string>
#include <vector>

class CHttpDataManager;

// The MAC address of the first network adapter as "XX-XX-XX-XX-XX-XX"; empty when there is none.
CString GetMacAddressText();

// Makes a fresh session key, enciphers it with the service's PEM public key, stores it in the
// manager and sends request 101. False when the request could not be queued.
bool RequestHeadToken(CHttpDataManager& hub, const std::string& pemPublicKey);
// The same with the process's manager and the key of the configuration folder.
void RequestHeadToken();

// Sends request 100 for a new verification picture.
void RequestValidCode(CHttpDataManager& hub);
void RequestValidCode();

// Sends request 118 for the configured markets; nothing (false) for an empty list.
bool RequestMarketData(CHttpDataManager& hub, const std::vector<T_MarketConfig>& markets);

// Waits until the handshake answer has arrived, successful or not, for at most maxSleeps x sleepMs
// (5.1 s at start-up); false when it has not by then. Returns as soon as the answer is there.
bool WaitForHeadToken(const CHttpDataManager& hub, int maxSleeps = 51, DWORD sleepMs = 100);
