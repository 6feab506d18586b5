/*
 * Loads GDI+ images from resources, raw bytes or Base64 text, draws them whole or by frame, and
 * converts them to bitmaps or back to Base64. The loaders all end in ImageFromMemory, which copies
 * the bytes into a stream that the image reads from. Images and text arrays are returned as new
 * objects that the caller must delete. GDI+ must be started before the image functions are used.
 */
#include <share/ImageFuncs.h>
#include "Base64Core.h"
#include <string.h>
#include <vector>

namespace
{
// The picture's bytes as Base64 text in a new array (the caller frees it as an array).
char* EncodeImageBytes(const unsigned char* data, size_t length)
{
    // Each started group of three bytes takes four characters: 5 bytes need (5 + 2) / 3 * 4 = 8,
    // plus one more char at the end.
    char* out = new char[(length + 2) / 3 * 4 + 1];
    share_detail::ImageBase64Encode(out, reinterpret_cast<const char*>(data), static_cast<int>(length));
    return out;
}

std::vector<unsigned char> DecodeImageText(const unsigned char* text, int length)
{
    std::vector<unsigned char> bytes;
    if (!text || length <= 0)
        return bytes;
    // An upper bound for the decoder to write into, cut to the real size below. 10 characters get
    // 10 / 4 * 3 + 4 = 10 bytes; the extra 4 covers an incomplete last group.
    bytes.resize(static_cast<size_t>(length) / 4 * 3 + 4);
    const int written = share_detail::ImageBase64Decode(reinterpret_cast<char*>(bytes.data()),
                                                        reinterpret_cast<const char*>(text), length);
    // A failed decoding becomes an empty vector, which TransBase64CodeToImage treats as no image.
    bytes.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return bytes;
}

// The stream owns the memory block and frees it with its last reference, which the image keeps
// for as long as it may read from it.
Gdiplus::Image* ImageFromMemory(const void* data, size_t size)
{
    // CreateStreamOnHGlobal requires a movable block, hence the lock around the copy.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return nullptr;
    void* target = GlobalLock(block);
    if (!target)
    {
        GlobalFree(block);
        return nullptr;
    }
    memcpy(target, data, size);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream)) || !stream)
    {
        // Without a stream nothing else owns the block, so it is freed here.
        GlobalFree(block);
        return nullptr;
    }
    Gdiplus::Image* image = new Gdiplus::Image(stream);
    stream->Release();
    return image;
}
}

// Leaves out untouched when it returns 0. A result of 1 means that an Image object was made;
// whether its bytes decoded is told by GetLastStatus.
unsigned long ImageFromIDResource(HINSTANCE module, unsigned int id, const wchar_t* type, Gdiplus::Image*& out)
{
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!resource)
        return 0;
    const DWORD size = SizeofResource(module, resource);
    HGLOBAL loaded = LoadResource(module, resource);
    if (!loaded || size == 0)
        return 0;
    const void* bytes = LockResource(loaded);
    if (!bytes)
        return 0;
    Gdiplus::Image* image = ImageFromMemory(bytes, size);
    if (!image)
        return 0;
    out = image;
    return 1;
}

// The bytes are copied, so the caller may free data as soon as this returns, as
// TransBase64CodeToImage does with its vector.
unsigned long ImageFromByte(unsigned char* data, int size, Gdiplus::Image*& out)
{
    if (!data || size <= 0)
        return 0;
    Gdiplus::Image* image = ImageFromMemory(data, static_cast<size_t>(size));
    if (!image)
        return 0;
    out = image;
    return 1;
}

// With strip set, the image is a horizontal row of count equal frames and frame index is scaled to
// the destination. A 96 pixel wide image with count 4 and index 2 has 24 pixel frames and is read
// from x = 48. Otherwise the top left corner is drawn at its own size.
void DrawImage(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& destination, long count, long index,
               unsigned long strip)
{
    if (!image || count <= 0 || index < 0 || index >= count)
        return;
    const INT frameWidth = static_cast<INT>(image->GetWidth()) / count;
    const Gdiplus::Rect target(destination.left, destination.top, destination.Width(), destination.Height());
    if (strip)
        graphics.DrawImage(image, target, index * frameWidth, 0, frameWidth, static_cast<INT>(image->GetHeight()),
                           Gdiplus::UnitPixel);
    else
        graphics.DrawImage(image, target, 0, 0, destination.Width(), destination.Height(), Gdiplus::UnitPixel);
}

void DrawImage2(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const CRect& destination, long sourceX,
                long sourceY, unsigned long unscaled)
{
    if (!image)
        return;
    const Gdiplus::Rect target(destination.left, destination.top, destination.Width(), destination.Height());
    // Source and destination sizes are equal here, so pixels are not stretched; the other branch
    // fits a source area of the image's full size into the destination.
    if (unscaled)
        graphics.DrawImage(image, target, sourceX, sourceY, destination.Width(), destination.Height(), Gdiplus::UnitPixel);
    else
        graphics.DrawImage(image, target, sourceX, sourceY, static_cast<INT>(image->GetWidth()),
                           static_cast<INT>(image->GetHeight()), Gdiplus::UnitPixel);
}

// Returns the encoder's position in the list, so 0 is a hit and only a negative value means not
// found.
long GetEncoderClsid(const wchar_t* mimeType, CLSID* out)
{
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (size == 0 || !mimeType)
        return -1;
    // The size in bytes exceeds count structures because the strings they point to lie in the same
    // buffer, which must therefore outlive the search.
    std::vector<BYTE> buffer(size);
    Gdiplus::ImageCodecInfo* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return -1;
    for (UINT i = 0; i < count; ++i)
    {
        if (codecs[i].MimeType && wcscmp(codecs[i].MimeType, mimeType) == 0)
        {
            if (out)
                *out = codecs[i].Clsid;
            return static_cast<long>(i);
        }
    }
    return -1;
}

// Makes the bitmap by saving the image as BMP into a memory stream and loading it again, so the
// source image stays the caller's.
Gdiplus::Bitmap* BitmapFromImage(Gdiplus::Image* image)
{
    if (!image)
        return nullptr;
    CLSID bmp;
    if (GetEncoderClsid(L"image/bmp", &bmp) < 0)
        return nullptr;
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) || !stream)
        return nullptr;
    Gdiplus::Bitmap* bitmap = nullptr;
    if (image->Save(stream, &bmp, nullptr) == Gdiplus::Ok)
    {
        // Saving leaves the position at the end of the data; the bitmap must read from the start.
        LARGE_INTEGER zero = {};
        stream->Seek(zero, STREAM_SEEK_SET, nullptr);
        bitmap = new Gdiplus::Bitmap(stream);
    }
    stream->Release();
    return bitmap;
}

Gdiplus::Image* TransBase64CodeToImage(char* base64)
{
    if (!base64)
        return nullptr;
    return TransBase64CodeToImage(reinterpret_cast<unsigned char*>(base64), static_cast<int>(strlen(base64)));
}

Gdiplus::Image* TransBase64CodeToImage(unsigned char* base64, int length)
{
    if (!base64 || length <= 0)
        return nullptr;
    std::vector<unsigned char> bytes = DecodeImageText(base64, length);
    if (bytes.empty())
        return nullptr;
    Gdiplus::Image* image = nullptr;
    if (!ImageFromByte(bytes.data(), static_cast<int>(bytes.size()), image))
        return nullptr;
    // Bytes that are no picture give no image: the caller tests for null only.
    if (image->GetLastStatus() != Gdiplus::Ok)
    {
        delete image;
        return nullptr;
    }
    return image;
}

char* TransImageToBase64Code(CString path)
{
    // Full sharing lets the file be read while another program has it open for writing, renaming
    // or deletion.
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    std::vector<unsigned char> bytes;
    unsigned char buffer[8192];
    DWORD got = 0;
    bool ok = true;
    for (;;)
    {
        if (!ReadFile(file, buffer, sizeof(buffer), &got, nullptr))
        {
            // A read error discards what was gathered, so a partial picture is never encoded.
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    CloseHandle(file);
    if (!ok)
        return nullptr;
    return EncodeImageBytes(bytes.data(), bytes.size());
}
