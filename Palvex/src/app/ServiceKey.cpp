/*
 * Reads the key file as raw bytes into memory and cuts the PEM block out of it; each failure gives
 * an empty text.
 */
#include "app/ServiceKey.h"

#include <cstdio>

const wchar_t* const ServiceKeyDefaultPath = L"config/ServiceKey.pem";

namespace
{

const char BeginLine[] = "-----BEGIN PUBLIC KEY-----";
const char EndLine[] = "-----END PUBLIC KEY-----";
// A key file is a few hundred bytes; anything far larger is not one.
const long MaxKeyFileBytes = 16 * 1024;

} // namespace

std::string LoadServicePublicKey(const wchar_t* path)
{
    FILE* file = _wfopen(path, L"rb");
    if (file == nullptr)
        return std::string();
    std::string text;
    char chunk[1024];
    size_t read = 0;
    // Reading stops at 16 x 1024 = 16384 bytes, so a block that ends beyond that counts as
    // incomplete.
    while ((read = fread(chunk, 1, sizeof(chunk), file)) > 0 && text.size() < static_cast<size_t>(MaxKeyFileBytes))
        text.append(chunk, read);
    fclose(file);

    const size_t begin = text.find(BeginLine);
    if (begin == std::string::npos)
        return std::string();
    size_t end = text.find(EndLine, begin);
    if (end == std::string::npos)
        return std::string();
    // sizeof counts the closing zero, hence the minus one: end lands just behind the last dash.
    end += sizeof(EndLine) - 1;
    return text.substr(begin, end - begin);
}
