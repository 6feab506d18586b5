#pragma once
// The face name GDI+ can draw a font face with. GDI+ does not follow the system's font
// substitutes (the Chinese face names are substitutes on many systems, and under Wine), so a face
// it does not know is answered with the family of the font file GDI maps it to.
#include <Trevix/TrevixApi.h>
#include <fw/String.h>

// The installed face the font factory gives for pszFace when GDI+ knows it; else the family name
// of the font file GDI draws for it; else that installed face.
TREVIX_API CString GdiplusFaceOf(const wchar_t* pszFace);
