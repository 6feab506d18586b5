#pragma once
// CTrevixApp: the application object of Trevix.dll. It belongs to the library's own module
// state, so the library's resources are found with that state made current; it never becomes
// the program's application.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class TREVIX_API CTrevixApp : public CWinApp
{
public:
    CTrevixApp();

    virtual BOOL InitInstance();

    // Only the base's entries.
    DECLARE_MESSAGE_MAP()
};
