/*
 * Writes and reads ZIP archives through minizip behind an HZIP, which is a pointer to a ZipHandle.
 * For writing, CreateZip is followed by the add calls; for reading, OpenZip takes a file or a
 * memory block and lists all entries at once, and GetZipItem and UnzipItem then address them by
 * index in that list. A handle has either a writer or a reader, and a call of the other kind
 * returns ZR_ARGS. CloseZip must come last in both cases, since it completes a written archive and
 * frees the handle.
 */
#include "ZipKit.h"
#include <share/SysFuncs.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <minizip/iowin32.h>
#include <string.h>
#include <wctype.h>
#include <string>
#include <vector>

namespace
{
// Bit 11 of an entry's flags marks its name as UTF-8 in the ZIP format. The add functions set it,
// and ReadCatalogue uses it to choose the code page.
const uLong Utf8NameFlag = 1 << 11;
const size_t CopyBlock = 64 * 1024;

// The position must never pass the size: MemRead subtracts one from the other unsigned, so MemSeek
// refuses targets beyond the end.
struct MemoryStream
{
    const unsigned char* data;
    ZPOS64_T size;
    ZPOS64_T position;
};

struct ItemInfo
{
    unz64_file_pos position;
    std::wstring name;  // with "\"
    bool folder;
    unz_file_info64 info;
};

// The stream points into the image, and minizip keeps a pointer to the stream. While a memory
// archive is open, the handle must therefore not be copied and the image must not be resized.
struct ZipHandle
{
    zipFile writer = nullptr;
    unzFile reader = nullptr;
    std::vector<unsigned char> image;  // the copy an in-memory archive is read from
    MemoryStream stream = {nullptr, 0, 0};
    std::wstring base;
    std::vector<ItemInfo> items;
};

// Hands back the MemoryStream it was given instead of allocating one, so MemClose has nothing to
// free.
voidpf ZCALLBACK MemOpen(voidpf opaque, const void*, int mode)
{
    if (mode & ZLIB_FILEFUNC_MODE_WRITE)
        return nullptr;
    MemoryStream* stream = static_cast<MemoryStream*>(opaque);
    stream->position = 0;
    return stream;
}

uLong ZCALLBACK MemRead(voidpf, voidpf s, void* buffer, uLong size)
{
    MemoryStream* stream = static_cast<MemoryStream*>(s);
    const ZPOS64_T left = stream->size - stream->position;
    // Near the end the read is short: with 10 bytes left and 64 asked for, 10 are copied and
    // returned.
    const uLong count = left < size ? static_cast<uLong>(left) : size;
    memcpy(buffer, stream->data + stream->position, count);
    stream->position += count;
    return count;
}

uLong ZCALLBACK MemWrite(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK MemTell(voidpf, voidpf s)
{
    return static_cast<MemoryStream*>(s)->position;
}

long ZCALLBACK MemSeek(voidpf, voidpf s, ZPOS64_T offset, int origin)
{
    MemoryStream* stream = static_cast<MemoryStream*>(s);
    ZPOS64_T target;
    switch (origin)
    {
    case ZLIB_FILEFUNC_SEEK_SET: target = offset; break;
    case ZLIB_FILEFUNC_SEEK_CUR: target = stream->position + offset; break;
    // A backward offset arrives wrapped in the unsigned type and wraps back in the sum: size 100
    // with -22 gives 78.
    case ZLIB_FILEFUNC_SEEK_END: target = stream->size + offset; break;
    default: return -1;
    }
    if (target > stream->size)
        return -1;
    stream->position = target;
    return 0;
}

int ZCALLBACK MemClose(voidpf, voidpf)
{
    return 0;
}

int ZCALLBACK MemError(voidpf, voidpf)
{
    return 0;
}

std::string ToUtf8(const std::wstring& text)
{
    // With length -1 the count includes the terminator: "abc" needs 4 bytes, and the resize below
    // brings the string back to 3.
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return std::string();
    std::string out(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], needed, nullptr, nullptr);
    out.resize(static_cast<size_t>(needed - 1));
    return out;
}

std::wstring FromBytes(const char* text, UINT codePage)
{
    const int needed = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (needed <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, 0, text, -1, &out[0], needed);
    out.resize(static_cast<size_t>(needed - 1));
    return out;
}

// Archives store names with forward slashes; ReadCatalogue turns them back into backslashes.
std::string StoredName(const wchar_t* entryName)
{
    std::wstring name(entryName);
    for (wchar_t& c : name)
        if (c == L'\\')
            c = L'/';
    return ToUtf8(name);
}

tm_zip ZipTimeOf(const wchar_t* file)
{
    // 1 January 1980 is the earliest date the DOS format can hold. It stands when there is no file
    // or its time cannot be read.
    tm_zip stamp = {0, 0, 0, 1, 0, 1980};
    WIN32_FILE_ATTRIBUTE_DATA data;
    SYSTEMTIME utc, local;
    if (file && GetFileAttributesExW(file, GetFileExInfoStandard, &data) && FileTimeToSystemTime(&data.ftLastWriteTime, &utc)
        && SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
    {
        stamp.tm_sec = local.wSecond;
        stamp.tm_min = local.wMinute;
        stamp.tm_hour = local.wHour;
        stamp.tm_mday = local.wDay;
        // SYSTEMTIME counts months from 1 and tm_zip from 0, so March goes from 3 to 2.
        stamp.tm_mon = local.wMonth - 1;
        stamp.tm_year = local.wYear;
    }
    return stamp;
}

// Fills the list in archive order, which fixes the indexes callers use. One unreadable entry makes
// it fail, and OpenReader then rejects the whole archive.
bool ReadCatalogue(ZipHandle& handle)
{
    handle.items.clear();
    int result = unzGoToFirstFile(handle.reader);
    while (result == UNZ_OK)
    {
        ItemInfo item;
        // The first query only learns the length of the name; the second fetches it into a buffer
        // of that size.
        if (unzGetCurrentFileInfo64(handle.reader, &item.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        // The whole stored name (up to 64 KB), terminated: minizip leaves a name that fills
        // its buffer unterminated.
        std::vector<char> name(static_cast<size_t>(item.info.size_filename) + 1, '\0');
        if (unzGetCurrentFileInfo64(handle.reader, &item.info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                    nullptr, 0) != UNZ_OK)
            return false;
        name.back() = '\0';
        if (unzGetFilePos64(handle.reader, &item.position) != UNZ_OK)
            return false;
        item.name = FromBytes(name.data(), (item.info.flag & Utf8NameFlag) ? CP_UTF8 : CP_ACP);
        // The trailing separator alone decides what is a folder; the stored attributes are not
        // consulted.
        item.folder = !item.name.empty() && (item.name.back() == L'/' || item.name.back() == L'\\');
        for (wchar_t& c : item.name)
            if (c == L'/')
                c = L'\\';
        handle.items.push_back(item);
        result = unzGoToNextFile(handle.reader);
    }
    return result == UNZ_END_OF_LIST_OF_FILE;
}

// Takes over the handle: on failure it closes the reader and deletes the handle, so both OpenZip
// functions can return its result directly.
HZIP OpenReader(ZipHandle* handle, const void* path, zlib_filefunc64_def& functions)
{
    handle->reader = unzOpen2_64(path, &functions);
    if (!handle->reader || !ReadCatalogue(*handle))
    {
        if (handle->reader)
            unzClose(handle->reader);
        delete handle;
        return nullptr;
    }
    return handle;
}

// Whether a path component names a device whatever its extension ("NUL.txt" opens the null
// device, "COM1.log" a serial port): CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$, in any
// case, with any spaces before the extension.
bool IsDeviceName(const std::wstring& component)
{
    // Cut at the first dot, not the last: "nul .tar.gz" gives "nul ", which becomes "NUL" after
    // trimming and upper-casing.
    std::wstring base = component.substr(0, component.find(L'.'));
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    for (wchar_t& c : base)
        c = static_cast<wchar_t>(towupper(c));
    static const wchar_t* const devices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* device : devices)
    {
        if (base == device)
            return true;
    }
    // Exactly four characters, so "COM1" matches while "COM10" and "COM0" do not.
    return base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0) &&
           base[3] >= L'1' && base[3] <= L'9';
}

// "C:\out\a.txt", "\a.txt" and also "C:a.txt" count as absolute, so UnzipItem does not put the
// base folder before them.
bool IsAbsoluteTarget(const std::wstring& path)
{
    return (path.size() >= 2 && path[1] == L':') || (!path.empty() && (path[0] == L'\\' || path[0] == L'/'));
}
}

namespace ZipKit
{
// An existing file of that name is replaced.
HZIP CreateZip(const wchar_t* file)
{
    if (!file)
        return nullptr;
    zlib_filefunc64_def functions;
    fill_win32_filefunc64W(&functions);
    zipFile writer = zipOpen2_64(file, APPEND_STATUS_CREATE, nullptr, &functions);
    if (!writer)
        return nullptr;
    ZipHandle* handle = new ZipHandle;
    handle->writer = writer;
    return handle;
}

int ZipAdd(HZIP zip, const wchar_t* entryName, const wchar_t* sourceFile)
{
    ZipHandle* handle = static_cast<ZipHandle*>(zip);
    if (!handle || !handle->writer || !entryName || !sourceFile)
        return ZR_ARGS;
    // Sharing for writing lets a file be added while another program still has it open for
    // writing, such as a live log.
    HANDLE source = CreateFileW(sourceFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (source == INVALID_HANDLE_VALUE)
        return ZR_NOFILE;
    LARGE_INTEGER size = {};
    GetFileSizeEx(source, &size);
    zip_fileinfo info = {};
    info.tmz_date = ZipTimeOf(sourceFile);
    const std::string name = StoredName(entryName);
    // The last argument reserves 64-bit size fields, which must be decided before any data is
    // written. It is set from 0xFFFFFFFF bytes up, as that value in the 32-bit field is itself the
    // ZIP64 marker. Negative window bits produce raw deflate data without a zlib header, as the
    // ZIP format expects.
    int result = zipOpenNewFileInZip4_64(handle->writer, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                         0, 0, Utf8NameFlag, size.QuadPart >= 0xFFFFFFFFLL ? 1 : 0);
    if (result != ZIP_OK)
    {
        CloseHandle(source);
        return ZR_WRITE;
    }
    std::vector<char> buffer(CopyBlock);
    DWORD got = 0;
    while (result == ZIP_OK && ReadFile(source, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) && got > 0)
        result = zipWriteInFileInZip(handle->writer, buffer.data(), got);
    CloseHandle(source);
    // Closed even after a failed write, so the writer is not left with an open entry.
    const int closed = zipCloseFileInZip(handle->writer);
    return (result == ZIP_OK && closed == ZIP_OK) ? ZR_OK : ZR_WRITE;
}

int ZipAddFolder(HZIP zip, const wchar_t* entryName)
{
    ZipHandle* handle = static_cast<ZipHandle*>(zip);
    if (!handle || !handle->writer || !entryName)
        return ZR_ARGS;
    std::string name = StoredName(entryName);
    // The slash is what marks a folder when the archive is read: "docs" is stored as "docs/".
    if (name.empty() || name.back() != '/')
        name += '/';
    zip_fileinfo info = {};
    info.tmz_date = ZipTimeOf(nullptr);
    info.external_fa = FILE_ATTRIBUTE_DIRECTORY;
    // Method 0 means stored without compression; the entry is closed at once because a folder has
    // no data.
    int result = zipOpenNewFileInZip4_64(handle->writer, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0,
                                         -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, Utf8NameFlag, 0);
    if (result != ZIP_OK)
        return ZR_WRITE;
    return zipCloseFileInZip(handle->writer) == ZIP_OK ? ZR_OK : ZR_WRITE;
}

int CloseZip(HZIP zip)
{
    ZipHandle* handle = static_cast<ZipHandle*>(zip);
    if (!handle)
        return ZR_ARGS;
    int result = ZR_OK;
    // zipClose writes the central directory, without which the archive cannot be read. The handle
    // is deleted even if this fails, so it must not be used or closed again.
    if (handle->writer && zipClose(handle->writer, nullptr) != ZIP_OK)
        result = ZR_WRITE;
    if (handle->reader && unzClose(handle->reader) != UNZ_OK)
        result = ZR_FAILED;
    delete handle;
    return result;
}

HZIP OpenZip(const wchar_t* file)
{
    if (!file)
        return nullptr;
    ZipHandle* handle = new ZipHandle;
    zlib_filefunc64_def functions;
    fill_win32_filefunc64W(&functions);
    return OpenReader(handle, file, functions);
}

// Works on its own copy of the bytes, so the caller may release the block as soon as this returns.
HZIP OpenZip(const void* data, unsigned int length)
{
    if (!data || length == 0)
        return nullptr;
    ZipHandle* handle = new ZipHandle;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    handle->image.assign(bytes, bytes + length);
    handle->stream = MemoryStream{handle->image.data(), handle->image.size(), 0};
    zlib_filefunc64_def functions = {&MemOpen, &MemRead, &MemWrite, &MemTell, &MemSeek, &MemClose, &MemError,
                                     &handle->stream};
    // The name is only a placeholder, since MemOpen ignores it.
    return OpenReader(handle, "memory", functions);
}

int SetUnzipBaseDir(HZIP zip, const wchar_t* folder)
{
    ZipHandle* handle = static_cast<ZipHandle*>(zip);
    if (!handle || !handle->reader || !folder)
        return ZR_ARGS;
    handle->base = folder;
    // Without the separator, "C:\out" and "a.txt" would join to "C:\outa.txt". An empty base stays
    // empty and leaves relative targets to the current directory.
    if (!handle->base.empty() && handle->base.back() != L'\\' && handle->base.back() != L'/')
        handle->base += L'\\';
    return ZR_OK;
}

int GetZipItem(HZIP zip, int index, ZIPENTRY* entry)
{
    ZipHandle* handle = static_cast<ZipHandle*>(zip);
    if (!handle || !handle->reader || !entry)
        return ZR_ARGS;
    memset(entry, 0, sizeof(*entry));
    // Index -1 asks for the number of entries, returned in the index field: 3 means that 0 to 2
    // are valid.
    if (index == -1)
    {
        entry->index = static_cast<int>(handle->items.size());
        return ZR_OK;
    }
    if (index < 0 || static_cast<size_t>(index) >= handle->items.size())
        return ZR_ARGS;
    const ItemInfo& item = handle->items[static_cast<size_t>(index)];
    entry->index = index;
    // A name is never cut to fit: two long names cut alike would land on one file.
    if (item.name.size() >= sizeof(entry->name) / sizeof(entry->name[0]))
        return ZR_UNSAFE;
    wcscpy(entry->name, item.name.c_str());
    entry->attr = item.folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    // The high word holds the date and the low word the time. No time zone is applied, so mtime is
    // the stored clock time, not UTC.
    DosDateTimeToFileTime(static_cast<WORD>(item.info.dosDate >> 16), static_cast<WORD>(item.info.dosDate), &entry->mtime);
    entry->comp_size = static_cast<long>(item.info.compressed_size);
    entry->unc_size = static_cast<long>(item.info.uncompressed_size);
    return ZR_OK;
}

int UnzipItem(HZIP zip, int index, const wchar_t* target)
{
    ZipHandle* handle = static_cast<ZipHandle*>(zip);
    if (!handle || !handle->reader || !target || index < 0 || static_cast<size_t>(index) >= handle->items.size())
        return ZR_ARGS;
    const ItemInfo& item = handle->items[static_cast<size_t>(index)];
    std::wstring path = target;
    if (!IsAbsoluteTarget(path))
        path = handle->base + path;

    if (item.folder && !path.empty() && path.back() != L'\\')
        path += L'\\';
    std::vector<wchar_t> folders(path.begin(), path.end());
    folders.push_back(L'\0');
    if (!_tcheck_if_mkdir(folders.data()))
        return ZR_WRITE;
    // The directory step above is the whole job for a folder.
    if (item.folder)
        return ZR_OK;

    // The reader has a single current entry, so each call jumps to its own saved place, and
    // entries can be extracted in any order.
    unz64_file_pos position = item.position;
    if (unzGoToFilePos64(handle->reader, &position) != UNZ_OK || unzOpenCurrentFile(handle->reader) != UNZ_OK)
        return ZR_FAILED;
    // Created only once the entry is open, so an entry that cannot be opened leaves an existing
    // target untouched.
    HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
    {
        unzCloseCurrentFile(handle->reader);
        return ZR_WRITE;
    }
    std::vector<char> buffer(CopyBlock);
    int result = ZR_OK;
    for (;;)
    {
        const int got = unzReadCurrentFile(handle->reader, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got < 0)
        {
            result = ZR_FAILED;
            break;
        }
        if (got == 0)
            break;
        DWORD written = 0;
        if (!WriteFile(out, buffer.data(), static_cast<DWORD>(got), &written, nullptr) || written != static_cast<DWORD>(got))
        {
            result = ZR_WRITE;
            break;
        }
    }
    CloseHandle(out);
    // A damaged member fails its check value here.
    if (unzCloseCurrentFile(handle->reader) != UNZ_OK && result == ZR_OK)
        result = ZR_FAILED;
    return result;
}

// UnzipItem does not call this; a caller that builds targets from stored names has to ask first.
bool IsSafeEntryName(const wchar_t* name)
{
    if (!name || !*name)
        return false;
    std::wstring text(name);
    // The colon rules out drive letters and also alternate data streams such as "a.txt:b".
    if (text[0] == L'\\' || text[0] == L'/' || text.find(L':') != std::wstring::npos)
        return false;
    size_t start = 0;
    // Equality matters after a trailing separator: "docs\" yields "docs" and then an empty
    // component, which both pass. "a\..\b" fails at its second component, while "a..b" passes
    // because only a whole ".." is refused.
    while (start <= text.size())
    {
        size_t end = text.find_first_of(L"\\/", start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring component = text.substr(start, end - start);
        if (component == L".." || IsDeviceName(component))
            return false;
        start = end + 1;
    }
    return true;
}
}
