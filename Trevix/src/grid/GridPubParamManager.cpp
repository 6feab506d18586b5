// CGridPubParamManager: the grids' shared parameters.
#include <Trevix/GridPubParamManager.h>

CGridPubParamManager& CGridPubParamManager::Ins()
{
    // Made once, on the first call, even when threads race to it (the language guarantees it).
    static CGridPubParamManager s_instance;
    return s_instance;
}

CGridPubParamManager::CGridPubParamManager() : m_nBlinkType(1)
{
}

CGridPubParamManager::~CGridPubParamManager()
{
}

CGridPubParamManager& CGridPubParamManager::operator=(const CGridPubParamManager& other)
{
    m_nBlinkType = other.m_nBlinkType;
    return *this;
}
