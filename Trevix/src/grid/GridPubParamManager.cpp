// CGridPubParamManager: the one holder of the parameters all grids share.
#include <Trevix/GridPubParamManager.h>

CGridPubParamManager::CGridPubParamManager() : m_nBlinkType(1)
{
}

CGridPubParamManager::~CGridPubParamManager()
{
}

CGridPubParamManager& CGridPubParamManager::Ins()
{
    // A function-local static is made once, even when threads race for it.
    static CGridPubParamManager s_instance;
    return s_instance;
}
