/*
 * Gives the connection callbacks empty bodies, so a receiver overrides just those it handles.
 */
#include <Dornik/SocketNotify.h>

CSocketNotify::CSocketNotify()
{
}

CSocketNotify::~CSocketNotify()
{
}

void CSocketNotify::OnConnect()
{
}

void CSocketNotify::OnReceive()
{
}

void CSocketNotify::OnClose()
{
}
