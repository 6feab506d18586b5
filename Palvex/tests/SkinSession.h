#pragma once
// What the program's views and dialogs draw with, held by a window test suite: GDI+ started and
// the default face scheme built with the views' types registered, as the application does at
// start-up. The scheme goes before GDI+ ends.
#include "views/ViewRegistry.h"

#include <Trevix/FaceScheme.h>
#include <fwtest/GdiplusSession.h>

#include <memory>

namespace palvex_test
{
class CSkinSession
{
public:
    CSkinSession()
    {
        // The view types first: the scheme reads them when it is built.
        CFaceScheme::SetIoViewObjects(IoViewObjectCount, gIoViewObjects);
        m_scheme.reset(new CFaceScheme);
        m_scheme->Contruct(L"");
    }

private:
    fwtest::GdiplusSession m_gdiplus;
    std::unique_ptr<CFaceScheme> m_scheme;
};
} // namespace palvex_test
