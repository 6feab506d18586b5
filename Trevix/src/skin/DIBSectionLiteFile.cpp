// CDIBSectionLite: BMP files (a 14-byte file header, a 40-byte information header, the colour
// table, the pixels). Read and write errors arrive at the caller as the framework's file
// exceptions.
#include <Trevix/DIBSectionLite.h>
#include <memory>
#include <new>
#include <string.h>

namespace
{
const WORD BitmapFileType = 0x4D42;   // "BM"
const UINT FileHeaderSize = 14;
const UINT InfoHeaderSize = 40;

#pragma pack(push, 2)
struct FileHeader
{
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(FileHeader) == FileHeaderSize, "BMP file header is 14 bytes");
}

BOOL CDIBSectionLite::Load(LPCWSTR lpszFileName)
{
    if (lpszFileName == NULL)
        return FALSE;
    CFile file;
    if (!file.Open(lpszFileName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;

    FileHeader fileHeader;
    if (file.Read(&fileHeader, FileHeaderSize) != FileHeaderSize || fileHeader.bfType != BitmapFileType)
        return FALSE;

    DIBINFO info;
    memset(&info, 0, sizeof(info));
    BITMAPINFOHEADER& header = info.bmiHeader;
    if (file.Read(&header, InfoHeaderSize) != InfoHeaderSize || header.biSize != InfoHeaderSize)
        return FALSE;
    // Only bottom-up, uncompressed pictures of a known depth are read: anything else would need a
    // decoder, and its sizes would not describe the section's memory.
    if (header.biWidth <= 0 || header.biHeight <= 0 || header.biPlanes != 1)
        return FALSE;
    if (header.biBitCount != 1 && header.biBitCount != 4 && header.biBitCount != 8 && header.biBitCount != 16 &&
        header.biBitCount != 24 && header.biBitCount != 32)
        return FALSE;
    if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS)
        return FALSE;

    const int nColors = NumColorEntries(header.biBitCount, header.biCompression, header.biClrUsed);
    if (nColors > 0 && file.Read(info.bmiColors, nColors * sizeof(RGBQUAD)) != nColors * sizeof(RGBQUAD))
        return FALSE;

    // The pixels must be all there: the file's own claim and its actual length must both cover
    // the rows the header describes.
    const ULONGLONG nNeeded =
        (static_cast<ULONGLONG>(header.biWidth) * header.biBitCount + 31) / 32 * 4 * static_cast<ULONGLONG>(header.biHeight);
    const ULONGLONG nFileLength = file.GetLength();
    if (fileHeader.bfOffBits > nFileLength || fileHeader.bfSize < fileHeader.bfOffBits)
        return FALSE;
    if (fileHeader.bfSize - fileHeader.bfOffBits < nNeeded || nFileLength - fileHeader.bfOffBits < nNeeded)
        return FALSE;
    if (nNeeded > 256ULL * 1024 * 1024)
        return FALSE;
    header.biSizeImage = static_cast<DWORD>(nNeeded);

    std::unique_ptr<BYTE[]> pBits(new (std::nothrow) BYTE[static_cast<size_t>(nNeeded)]);
    if (!pBits)
        return FALSE;
    file.Seek(fileHeader.bfOffBits, CFile::begin);
    if (file.Read(pBits.get(), static_cast<UINT>(nNeeded)) != nNeeded)
        return FALSE;
    return SetBitmapExt(reinterpret_cast<BITMAPINFO*>(&info), pBits.get());
}

BOOL CDIBSectionLite::Save(LPCWSTR lpszFileName)
{
    if (lpszFileName == NULL || m_DIBinfo.bmiHeader.biSize == 0 || m_ppvBits == NULL)
        return FALSE;
    CFile file;
    if (!file.Open(lpszFileName, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;

    const DWORD nTable = m_iColorTableSize * sizeof(RGBQUAD);
    FileHeader fileHeader;
    fileHeader.bfType = BitmapFileType;
    fileHeader.bfOffBits = FileHeaderSize + InfoHeaderSize + nTable;
    fileHeader.bfSize = fileHeader.bfOffBits + m_DIBinfo.bmiHeader.biSizeImage;
    fileHeader.bfReserved1 = 0;
    fileHeader.bfReserved2 = 0;
    file.Write(&fileHeader, FileHeaderSize);
    file.Write(&m_DIBinfo.bmiHeader, InfoHeaderSize);
    if (nTable > 0)
        file.Write(m_DIBinfo.bmiColors, nTable);
    file.Write(m_ppvBits, m_DIBinfo.bmiHeader.biSizeImage);
    file.Close();
    return TRUE;
}
