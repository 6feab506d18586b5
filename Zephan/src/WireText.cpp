/*
 * Converts text between CString and fixed-width byte fields by way of the Windows code page
 * functions. Packing works by trial: it converts, and drops characters from the end until the
 * bytes fit. Both readers first measure the text and note any byte of 0x80 or more; pure ASCII is
 * then widened byte by byte, and only other text goes through MultiByteToWideChar.
 */
#include "WireText.h"
#include <windows.h>
#include <string.h>

unsigned int QuoteTextCodePage(int nTextByte)
{
    switch (nTextByte)
    {
    case QUOTE_TEXT_GBK:
        return 936;
    case QUOTE_TEXT_UTF8:
        return 65001;
    default:
        return 0;
    }
}

namespace
{
// WideCharToMultiByte treats a length of 0 as an error, so an empty text is answered here.
int ConvertedLength(const wchar_t* pszText, int nChars, unsigned int uCodePage, char* pOut, int nOutSize)
{
    if (nChars == 0)
        return 0;
    return WideCharToMultiByte(uCodePage, 0, pszText, nChars, pOut, nOutSize, nullptr, nullptr);
}
}

bool PackWireText(const CString& strText, unsigned int uCodePage, unsigned char* pField, int nWidth)
{
    memset(pField, 0, nWidth);
    const wchar_t* pszText = strText;
    int nChars = strText.GetLength();
    if (nChars == 0)
        return true;

    // Every character takes at least one byte, so at most nWidth characters can fit.
    bool bWhole = true;
    if (nChars > nWidth)
    {
        nChars = nWidth;
        bWhole = false;
    }
    // One UTF-16 unit needs at most three bytes in UTF-8, so four per field byte is ample; fields
    // of up to 64 bytes stay on the stack.
    char buffer[256];
    char* pOut = nWidth * 4 <= static_cast<int>(sizeof(buffer)) ? buffer : new char[nWidth * 4];
    int nBytes = 0;
    // Three characters of three UTF-8 bytes each, in a field of 4: 9 bytes, then 6, then 3, which
    // fits and leaves one zero of padding.
    for (;;)
    {
        // Never split a surrogate pair.
        if (nChars > 0 && IS_HIGH_SURROGATE(pszText[nChars - 1]) && nChars < strText.GetLength())
        {
            --nChars;
            bWhole = false;
        }
        nBytes = ConvertedLength(pszText, nChars, uCodePage, pOut, nWidth * 4);
        if (nChars == 0 || (nBytes > 0 && nBytes <= nWidth))
            break;
        --nChars;
        bWhole = false;
    }
    if (nBytes > 0)
        memcpy(pField, pOut, nBytes);
    if (pOut != buffer)
        delete[] pOut;
    return bWhole;
}

void UnpackWireText(const unsigned char* pField, int nWidth, unsigned int uCodePage, CString& strText)
{
    int nBytes = 0;
    bool bAscii = true;
    while (nBytes < nWidth && pField[nBytes] != 0)
    {
        if (pField[nBytes] >= 0x80)
            bAscii = false;
        ++nBytes;
    }
    if (nBytes == 0)
    {
        strText.Empty();
        return;
    }
    // Both code pages agree with ASCII, which covers nearly every contract code.
    wchar_t* pOut = strText.GetBuffer(nBytes);
    int nChars = 0;
    if (bAscii)
    {
        for (int i = 0; i < nBytes; ++i)
            pOut[i] = static_cast<wchar_t>(pField[i]);
        nChars = nBytes;
    }
    else
    {
        // No character yields more UTF-16 units than it has bytes, so nBytes units are enough
        // room.
        nChars = MultiByteToWideChar(uCodePage, 0, reinterpret_cast<const char*>(pField), nBytes, pOut, nBytes);
        if (nChars < 0)
            nChars = 0;
    }
    // No terminator was written, so the length has to be passed.
    strText.ReleaseBuffer(nChars);
}

void ReadWireCodeKey(const unsigned char* pField, unsigned int uCodePage, T_MerchCodeKey& key)
{
    int nBytes = 0;
    bool bAscii = true;
    while (nBytes < T_MerchCodeKey::MaxLength && pField[nBytes] != 0)
    {
        if (pField[nBytes] >= 0x80)
            bAscii = false;
        ++nBytes;
    }
    int nChars = nBytes;
    if (bAscii)
    {
        for (int i = 0; i < nBytes; ++i)
            key.m_szCode[i] = static_cast<wchar_t>(pField[i]);
    }
    else
    {
        nChars = MultiByteToWideChar(uCodePage, 0, reinterpret_cast<const char*>(pField), nBytes, key.m_szCode,
                                     nBytes);
        if (nChars < 0)
            nChars = 0;
    }
    key.m_szCode[nChars] = 0;
    key.m_nLength = nChars;
    // Hash gets only the pointer, so the terminator must already be in place.
    key.m_uHash = T_MerchCodeKey::Hash(key.m_szCode);
}
