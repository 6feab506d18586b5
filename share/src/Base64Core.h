#pragma once
// share-internal Base64 pieces shared by CCodeFile and the image text functions (which turn
// pictures into Base64 text and back).
#include <cstddef>

namespace share_detail {

// 6-bit value of a character of the alphabet; -1 for any other.
int Base64Value(unsigned char c);
// Standard alphabet, "=" fill; writes 4 x ceil(n/3) characters, no terminator.
size_t Base64EncodeBytes(char* out, const unsigned char* in, size_t length);
// Groups of four; with skipSpaces, a space, CR or LF where a group would begin is passed over.
// A group cut short by the end counts its missing characters as "="; a lone last character
// yields nothing. Writes at most 3 x length / 4 bytes, no terminator.
size_t Base64DecodeGroups(char* out, const unsigned char* in, size_t length, bool skipSpaces);

// The image text coder: like CCodeFile::Base64Encode, but a negative length means the
// zero-terminated length, and a null input or a length of 0 gives the empty text. Returns the
// characters written; a terminating zero follows.
int ImageBase64Encode(char* out, const char* in, int length);
// Like CCodeFile::Base64Decode without any skipping of white space; a negative length means
// the zero-terminated length; a length of 0 (or a null input) writes nothing and gives 0.
int ImageBase64Decode(char* out, const char* in, int length);

} // namespace share_detail
