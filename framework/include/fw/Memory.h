#pragma once
// Heap of the framework's strings and collections. Every module allocates through these
// exported functions, so a string or an array grown in one DLL may be freed in another; a
// failed allocation throws CMemoryException* as the framework's callers expect.
#include <fw/WinTypes.h>

namespace fw
{
FW_API void* AllocMemory(size_t nBytes);
FW_API void* ReallocMemory(void* p, size_t nBytes);
FW_API void FreeMemory(void* p) noexcept;

// nCount * nSize, or throws CMemoryException* when the product does not fit.
FW_API size_t CheckedSize(size_t nCount, size_t nSize);
} // namespace fw
