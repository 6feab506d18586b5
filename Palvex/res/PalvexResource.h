#pragma once
// Resource ids of Palvex.exe.
#define IDP_OLE_INIT_FAILED 100
