#pragma once
// CHttpReqClient: the client of the monitoring service. Made by CreateHttpDataClient with its
// worker thread already running; then SetNotifyer, SetServer, any number of SendRequest from any
// thread, and finally Release from a thread other than the worker (never from a notifier slot).
// The notifier must stay alive until Release has returned.
//
// Each queued request is sent as an HTTP POST to the base URL plus its path, with up to three
// attempts. A request that changes an account (113, 115, 116, 117) is attempted again only when
// the attempt failed before the request was handed to the service (connection or send failed):
// after a broken answer it may already have been carried out. Every attempt has connect, send
// and receive time-outs and a time for the whole answer, so a stalled service, or one that
// sends its answer a byte now and then, fails the attempt instead of blocking the queue.
#include <Orvane/HttpDataNotify.h>
#include <Orvane/ReqDataBase.h>

class ORVANE_API CHttpReqClient
{
public:
    CHttpReqClient();
    CHttpReqClient(const CHttpReqClient& other);
    CHttpReqClient& operator=(const CHttpReqClient& other);

    // Stores the notifier; null is ignored. Not guarded: call it before the first request.
    void SetNotifyer(CHttpDataNotify* notifyer);

    // The base URL: scheme, host and optional port ("http://127.0.0.1:8080"). Not guarded.
    virtual void SetServer(const CString& url) = 0;
    // Encodes the body on the calling thread and queues a copy: 1, or 0 for a null request.
    virtual int SendRequest(CReqDataBase* req) = 0;
    // Stops the worker (the request in hand is finished, its notifier call included; requests
    // still queued are dropped undelivered), frees everything and deletes the client.
    virtual void Release() = 0;

protected:
    CHttpDataNotify* m_pNotifyer;
};

// A new client with its worker running, or null when it cannot be made.
ORVANE_API CHttpReqClient* CreateHttpDataClient();

// Time-outs of every attempt of this client's later requests, in milliseconds (0: none). The
// defaults are 10 s to connect, 30 s to send, 30 s for each wait for answer data, and 60 s for
// the whole answer, from sending the request to its last byte (an answer still arriving then is
// given up at its next data, or at the latest one receive time-out later).
ORVANE_API void SetHttpClientTimeouts(CHttpReqClient* client, int connectMs, int sendMs, int receiveMs, int answerMs);
