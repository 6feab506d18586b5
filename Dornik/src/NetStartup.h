#pragma once
// The process's WinSock start, counted: the first user starts it, the last one stops it.
// Never called under the loader lock (not from DllMain).
bool DornikNetAcquire();
void DornikNetRelease();
