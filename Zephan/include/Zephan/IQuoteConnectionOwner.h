#pragma once
// What a quote connection needs of the object that owns it (the plug-in manager): the connection
// knows its owner only through this interface. Called on the socket library's thread, and from
// Send under the owner's connection lock; the owner outlives its connections.
#include <Zephan/AbsQuotePluginManager.h>

class IQuoteConnectionOwner
{
public:
    // The next request id; the owner's counter is shared by all its connections.
    virtual int NextRequestId() = 0;
    // The header flags that requests carry now.
    virtual unsigned char PacketFlags() const = 0;
    // Takes over an answer node for the application's queue.
    virtual void AppendAnswer(CMmiQuotePluginRespNode* pNode) = 0;
    // The application's notifier, or null.
    virtual CAbsCQuotePluginManagerNotify* GetNotify() const = 0;
    // Whether a closed connection connects again at once.
    virtual bool IsAutoReconnect() const = 0;
    // The form pushed prices are unpacked into.
    virtual E_PushRecordForm PushRecordForm() const = 0;

protected:
    ~IQuoteConnectionOwner() = default;
};
