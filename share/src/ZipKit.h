#pragma once
// The ZIP operations CMyZip and UnZipStreamToFile stand on, over minizip and zlib. Entry names
// are stored with "/" (the ZIP convention) and in UTF-8; they are handed out with "\".
#include <share/MyZip.h>

namespace ZipKit
{
enum { ZR_OK = 0, ZR_FAILED = 1, ZR_ARGS = 2, ZR_NOFILE = 3, ZR_WRITE = 4, ZR_UNSAFE = 5 };

HZIP CreateZip(const wchar_t* file);
int ZipAdd(HZIP zip, const wchar_t* entryName, const wchar_t* sourceFile);
int ZipAddFolder(HZIP zip, const wchar_t* entryName);
int CloseZip(HZIP zip);

HZIP OpenZip(const wchar_t* file);
HZIP OpenZip(const void* data, unsigned int length);
int SetUnzipBaseDir(HZIP zip, const wchar_t* folder);
// index -1 fills entry.index with the number of items. An item whose name does not fit the
// entry's name field is refused (ZR_UNSAFE), never cut.
int GetZipItem(HZIP zip, int index, ZIPENTRY* entry);
// A relative target is placed under the base folder; missing folders are created.
int UnzipItem(HZIP zip, int index, const wchar_t* target);

// Whether an entry name stays inside the folder it is unpacked to and names a file: not
// absolute, no drive, no ".." component, no device name (CON, NUL, COM1, ...) as a component.
bool IsSafeEntryName(const wchar_t* name);
}
