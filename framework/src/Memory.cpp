// The one heap of framework strings and collections: msvcrt's, reached through this DLL.
#include <fw/Memory.h>
#include <fw/Exception.h>
#include <stdlib.h>

namespace fw
{
void* AllocMemory(size_t nBytes)
{
    void* p = malloc(nBytes ? nBytes : 1);
    if (p == NULL)
        AfxThrowMemoryException();
    return p;
}

void* ReallocMemory(void* p, size_t nBytes)
{
    void* pNew = realloc(p, nBytes ? nBytes : 1);
    if (pNew == NULL)
        AfxThrowMemoryException();
    return pNew;
}

void FreeMemory(void* p) noexcept
{
    free(p);
}

size_t CheckedSize(size_t nCount, size_t nSize)
{
    // Keep blocks well below the address space so that callers' int/INT_PTR sums stay exact.
    const size_t nLimit = (size_t)1 << 40;
    if (nSize != 0 && nCount > nLimit / nSize)
        AfxThrowMemoryException();
    return nCount * nSize;
}
} // namespace fw
