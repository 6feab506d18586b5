#pragma once
// share's application object: one instance lives in share.dll, made when the library is loaded.
#include <share/ShareApi.h>
#include <fw/Core.h>

class SHARE_API CcommonfuncApp : public CWinApp
{
public:
    CcommonfuncApp();
    BOOL InitInstance() override;
};
