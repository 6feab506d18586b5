#pragma once
// The Windows SDK and the framework's own small types and debugging macros. Every framework
// header starts here, so code that includes <fw/Core.h> has windows.h and tchar.h as well.
#include <windows.h>
#include <tchar.h>
#include <stddef.h>
#include <stdarg.h>

#include <fw/Api.h>

// Iteration handle of the lists and maps: an opaque node pointer, NULL past the end.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif
#ifndef AFX_INLINE
#define AFX_INLINE inline
#endif

// Checks of the debug framework; this framework is built one way only, so they compile to
// nothing (VERIFY still evaluates its expression).
#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#ifndef VERIFY
#define VERIFY(f) ((void)(f))
#endif
#define ASSERT_VALID(pOb) ((void)0)
#define ASSERT_KINDOF(class_name, object) ((void)0)
#define ASSERT_POINTER(p, type) ((void)0)
#define ASSERT_NULL_OR_POINTER(p, type) ((void)0)
#define UNUSED(x) (void)(x)
#define UNUSED_ALWAYS(x) (void)(x)
#define DEBUG_NEW new
#define DEBUG_ONLY(f) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(sz) ((void)0)
#define TRACE1(sz, p1) ((void)0)
#define TRACE2(sz, p1, p2) ((void)0)
#define TRACE3(sz, p1, p2, p3) ((void)0)
#define AFXASSUME(cond) ((void)0)
#define ENSURE(cond) do { if (!(cond)) AfxThrowInvalidArgException(); } while (0)
#define ENSURE_ARG(cond) ENSURE(cond)

// Pointer checks of the original only test for null; so do these.
inline BOOL AfxIsValidAddress(const void* p, UINT_PTR /*nBytes*/, BOOL /*bReadWrite*/ = TRUE)
{
    return p != NULL;
}
inline BOOL AfxIsValidString(LPCWSTR psz, int /*nLength*/ = -1) { return psz != NULL; }
inline BOOL AfxIsValidString(LPCSTR psz, int /*nLength*/ = -1) { return psz != NULL; }
