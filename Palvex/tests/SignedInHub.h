#pragma once
// The process's hub signed in to the simulated monitoring service as fk001 (every right), for
// the window tests of the dialogs and views.
#include "PumpUntil.h"

class CHttpDataManager;

namespace palvex_test
{
// Handshake, verification picture and login of fk001; true once the login token is in.
bool SignInHub(CHttpDataManager& hub);
} // namespace palvex_test
