#pragma once
// The monitoring service's RSA public key, which enciphers the session key of the handshake. It
// is a setting kept in a PEM file under config/ (a 1024-bit key as a SubjectPublicKeyInfo block
// with its BEGIN and END lines); text around the block, such as a comment line, is ignored.
#include <string>

// Where the program keeps the key, relative to its working directory.
extern const wchar_t* const ServiceKeyDefaultPath;

// The PEM block of the file (from its BEGIN line to the end of its END line), or an empty
// text when the file is missing or holds no complete public-key block.
std::string LoadServicePublicKey(const wchar_t* path = ServiceKeyDefaultPath);
