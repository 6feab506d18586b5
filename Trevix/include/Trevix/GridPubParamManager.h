#pragma once
// CGridPubParamManager: the parameters all grids of the process share. It holds one: the blink
// type, which chooses how a cell shows a value that has just changed (1 fades the background,
// 2 animates the text colour, any other value shows nothing). The grids' blink timer copies it
// into every blinking cell at each tick, so a new value reaches each grid at its next tick.
//
// Ins() makes the one instance on its first call (safely, from any thread) and it lives to the
// end of the process. The value itself is read and written on the user-interface thread.
#include <Trevix/TrevixApi.h>

class TREVIX_API CGridPubParamManager
{
public:
    static CGridPubParamManager& Ins();

    int GetBlinkType() const { return m_nBlinkType; }
    // Stored as given: no check, no repaint.
    void SetBlinkType(int nType) { m_nBlinkType = nType; }

    CGridPubParamManager& operator=(const CGridPubParamManager& other);

private:
    CGridPubParamManager();
    ~CGridPubParamManager();
    CGridPubParamManager(const CGridPubParamManager&) = delete;

    int m_nBlinkType;
};
