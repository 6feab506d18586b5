#pragma once
// The process's hub signed in to the simulated monitoring service as fk001 (every right), for
// the window tests of the dialogs and views and the tests against both peers.
#include "PumpUntil.h"

class CHttpDataManager;

namespace palvex_test
{
// The simulated service reset and made the hub's server; the process's hub.
CHttpDataManager& HubOnFreshService();

// Handshake, verification picture and login of fk001; true once the login token is in.
bool SignInHub(CHttpDataManager& hub);

// The login of fk001 alone, on a hub whose handshake is done; true once the login token is in.
bool LogIn(CHttpDataManager& hub);

// The rights of the signed-in user asked for; true once the hub has the right given
// (CHttpDataManager::RightOpenHold, ...).
bool ReceiveRights(CHttpDataManager& hub, int right);
} // namespace palvex_test
