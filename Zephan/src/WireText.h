#pragma once
// Fixed-width text fields of the quote wire protocol: zero-padded, with no terminator when the
// text fills the field.
#include <Zephan/MerchCodeKey.h>
#include <fw/Core.h>

// Code page numbers of the header's text byte: 1 GBK, 0 UTF-8.
enum { QUOTE_TEXT_UTF8 = 0, QUOTE_TEXT_GBK = 1 };

// The Windows code page of a header text byte, or 0 when the byte names none.
unsigned int QuoteTextCodePage(int nTextByte);

// Writes the text into a field of nWidth bytes in the code page (936 or 65001) and pads it with
// zeros. A text that does not fit is cut after the last whole character that fits, so no
// multibyte character is ever split. Returns false when the text had to be cut.
bool PackWireText(const CString& strText, unsigned int uCodePage, unsigned char* pField, int nWidth);

// Reads a field of nWidth bytes up to its first zero byte (or its end) in the code page.
void UnpackWireText(const unsigned char* pField, int nWidth, unsigned int uCodePage, CString& strText);

// Reads a 16-byte contract code field into a lookup key, as UnpackWireText would read the text,
// without allocating.
void ReadWireCodeKey(const unsigned char* pField, unsigned int uCodePage, T_MerchCodeKey& key);
