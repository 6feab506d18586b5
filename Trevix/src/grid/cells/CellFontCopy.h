#pragma once
// A cell's own copy of a font description (private to the library).
#include <windows.h>
#include <new>

namespace cellfont
{
// Keeps a copy of *plf in pCopy, made on first use (none when memory runs out); a null plf
// drops the copy.
inline void StoreCopy(LOGFONTW*& pCopy, const LOGFONTW* plf)
{
    if (plf == NULL)
    {
        delete pCopy;
        pCopy = NULL;
        return;
    }
    if (pCopy == NULL)
    {
        pCopy = new (std::nothrow) LOGFONTW;
    }
    if (pCopy != NULL && pCopy != plf)
    {
        *pCopy = *plf;
    }
}
} // namespace cellfont
