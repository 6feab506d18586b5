#pragma once
// CSocketNotify: the callbacks of one socket client, in slot order: connected, data received,
// closed. They run on the client's own I/O thread, never on a thread of the caller, one at a
// time. The defaults do nothing.
//
// What calls them (see CSocketClient):
// - OnConnect: a connect that ConnectServer started has succeeded.
// - OnReceive: bytes were appended to the client's receive stream.
// - OnClose: a connect failed, or an established link ended (the peer closed it, it was reset,
//   or a send or receive failed). Exactly once per link; never after DisConnect.
#include <Dornik/DornikApi.h>

class DORNIK_API CSocketNotify
{
public:
    CSocketNotify();

    virtual void OnConnect();
    virtual void OnReceive();
    virtual void OnClose();

protected:
    // Not destroyed through this base: the object that derives from it owns its socket client
    // and destroys it first.
    ~CSocketNotify();
};
