#pragma once
// GDI+ images from resources, byte blocks and Base64 texts, and drawing of image strips. The
// process starts GDI+ itself. The caller owns every image or bitmap returned.
#include <share/ShareApi.h>
#include <fw/Core.h>
#include <objidl.h>
#include <gdiplus.h>

// 1 once the image object was made (its load status is the caller's to check); 0 with out
// untouched when the resource is missing or cannot be copied.
SHARE_API unsigned long ImageFromIDResource(HINSTANCE module, unsigned int id, const wchar_t* type, Gdiplus::Image*& out);
SHARE_API unsigned long ImageFromByte(unsigned char* data, int size, Gdiplus::Image*& out);

// Frame index of count equal frames side by side, stretched into destination (strip), or the
// image's top-left part at its own size (no strip).
SHARE_API void DrawImage(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& destination, long count,
                         long index, unsigned long strip);
SHARE_API void DrawImage2(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& destination, long sourceX,
                          long sourceY, unsigned long unscaled);
SHARE_API Gdiplus::Bitmap* BitmapFromImage(Gdiplus::Image* image);
// The encoder's index, or -1.
SHARE_API long GetEncoderClsid(const wchar_t* mimeType, CLSID* out);

SHARE_API Gdiplus::Image* TransBase64CodeToImage(char* base64);
SHARE_API Gdiplus::Image* TransBase64CodeToImage(unsigned char* base64, int length);
// The Base64 text of the file's bytes (new[]-allocated; the caller frees it with delete[]); null
// when the file cannot be read.
SHARE_API char* TransImageToBase64Code(CString path);
