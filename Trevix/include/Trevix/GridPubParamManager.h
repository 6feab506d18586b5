#pragma once
// CGridPubParamManager: the parameters every grid of the process shares. It holds the blink
// type, which chooses how a cell shows a value that just changed: 1 (the default) fades the
// background from a skin colour, 2 shows a second text colour, any other value shows nothing.
// The grids' blink timer copies it into each blinking cell at every tick.
//
//     CGridPubParamManager::Ins().SetBlinkType(2);
//
// The one instance is made by the first Ins() (safely also when threads race for it) and lives
// to the end of the process. Reading and setting the value: user-interface thread only.
#include <Trevix/TrevixApi.h>

class TREVIX_API CGridPubParamManager
{
public:
    static CGridPubParamManager& Ins();

    int GetBlinkType() { return m_nBlinkType; }
    // Stored as given; no check, no repaint.
    void SetBlinkType(int nType) { m_nBlinkType = nType; }

    CGridPubParamManager& operator=(const CGridPubParamManager& other)
    {
        m_nBlinkType = other.m_nBlinkType;
        return *this;
    }

private:
    CGridPubParamManager();
    ~CGridPubParamManager();
    CGridPubParamManager(const CGridPubParamManager&) = delete;

    int m_nBlinkType;
};
