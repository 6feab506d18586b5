// The two file scramblers: CCodeFile::EnCodeFile/DeCodeFile (in place, marked by a trailer) and
// Encrypt/Decrypt (a check header; a new file replaces the old one).
#include <share/CodeFile.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- In-place scrambler ---------------------------------------------------------------------
// Both values are part of the file format: never change them, or remembered files become
// unreadable.
const unsigned char kMixByte = 0xA7;
const char kTrailer[7] = {'#', 'P', 'v', 'x', 'E', 'n', 'c'};
const DWORD kTrailerSize = sizeof(kTrailer);
const DWORD kPieceSize = 64 * 1024;

unsigned char Swap(unsigned char b)
{
    return static_cast<unsigned char>((b << 4 | b >> 4) & 0xFF);
}

unsigned char Scramble(unsigned char b)
{
    return Swap(static_cast<unsigned char>(b ^ kMixByte));
}

unsigned char Unscramble(unsigned char b)
{
    return static_cast<unsigned char>(Swap(b) ^ kMixByte);
}

class FileHandle
{
public:
    explicit FileHandle(HANDLE h) : m_h(h) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool IsOpen() const { return m_h != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_h; }
    bool Close()
    {
        bool ok = true;
        if (m_h != INVALID_HANDLE_VALUE)
            ok = CloseHandle(m_h) != FALSE;
        m_h = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE m_h;
};

bool ReadAt(HANDLE file, LONGLONG offset, void* buffer, DWORD size)
{
    LARGE_INTEGER pos;
    pos.QuadPart = offset;
    DWORD got = 0;
    return SetFilePointerEx(file, pos, nullptr, FILE_BEGIN) &&
           ReadFile(file, buffer, size, &got, nullptr) && got == size;
}

bool WriteAll(HANDLE file, const void* data, DWORD size)
{
    DWORD put = 0;
    return WriteFile(file, data, size, &put, nullptr) && put == size;
}

bool WriteAt(HANDLE file, LONGLONG offset, const void* data, DWORD size)
{
    LARGE_INTEGER pos;
    pos.QuadPart = offset;
    return SetFilePointerEx(file, pos, nullptr, FILE_BEGIN) && WriteAll(file, data, size);
}

// The file of an in-place scrambling, open for reading and writing with sharing allowed;
// INVALID_HANDLE_VALUE for another kind of coding, an empty path or a file that cannot be opened.
HANDLE OpenShared(const CString& path, bool fileKind)
{
    if (!fileKind || path.IsEmpty())
        return INVALID_HANDLE_VALUE;
    return CreateFileW(path.GetString(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool FileSize(HANDLE file, LONGLONG& size)
{
    LARGE_INTEGER s;
    if (!GetFileSizeEx(file, &s))
        return false;
    size = s.QuadPart;
    return true;
}

bool HasTrailer(HANDLE file, LONGLONG size)
{
    if (size < kTrailerSize)
        return false;
    unsigned char tail[kTrailerSize];
    if (!ReadAt(file, size - kTrailerSize, tail, kTrailerSize))
        return false;
    for (DWORD i = 0; i < kTrailerSize; ++i)
    {
        if (Unscramble(tail[i]) != static_cast<unsigned char>(kTrailer[i]))
            return false;
    }
    return true;
}

// ---- Encrypt/Decrypt ------------------------------------------------------------------------
// Part of the file format as well. The check phrase is 16 double-byte GBK characters.
const unsigned char kFileKey[8] = {0x3C, 0x91, 0x5E, 0xD2, 0x07, 0xB8, 0x6A, 0xF4};
const unsigned char kCheckPhrase[32] = {
    0xB1, 0xBE, 0xCE, 0xC4, 0xBC, 0xFE, 0xD2, 0xD1, 0xBE, 0xAD, 0xCF, 0xB5, 0xCD, 0xB3, 0xBC, 0xD3,
    0xC3, 0xDC, 0xC7, 0xEB, 0xCE, 0xF0, 0xCA, 0xD6, 0xB9, 0xA4, 0xD0, 0xDE, 0xB8, 0xC4, 0xA3, 0xA1,
};
const DWORD kHeaderSize = sizeof(kCheckPhrase);

std::wstring WidePath(const char* path)
{
    int size = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (size <= 1)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(size), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, path, -1, &wide[0], size) <= 0)
        return std::wstring();
    wide.resize(static_cast<size_t>(size - 1));
    return wide;
}

// A fresh, uniquely named file in the target's own folder, so the final rename stays on one
// volume and cannot collide with another call.
std::wstring CreateTempBeside(const std::wstring& target)
{
    size_t slash = target.find_last_of(L"\\/");
    std::wstring folder = slash == std::wstring::npos ? std::wstring(L".") : target.substr(0, slash + 1);
    wchar_t name[MAX_PATH + 16];
    if (GetTempFileNameW(folder.c_str(), L"pvx", 0, name) == 0)
        return std::wstring();
    return name;
}

// XORs body byte j (counted behind the header) with key byte j mod 8.
void XorBody(unsigned char* data, DWORD size, unsigned long long offset)
{
    for (DWORD i = 0; i < size; ++i)
        data[i] ^= kFileKey[(offset + i) % sizeof(kFileKey)];
}

// Writes the header (when asked) and the XORed rest of source into a temporary file beside
// the target, closes the source and moves the new file over the target in one step. Any
// failure removes the temporary file and leaves the target as it was.
int RewriteThroughTemp(const std::wstring& target, FileHandle& source, bool writeHeader)
{
    std::wstring temp = CreateTempBeside(target);
    if (temp.empty())
        return -1;
    bool ok;
    {
        FileHandle out(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        ok = out.IsOpen();
        if (ok && writeHeader)
        {
            unsigned char header[kHeaderSize];
            for (DWORD i = 0; i < kHeaderSize; ++i)
                header[i] = kCheckPhrase[i] ^ kFileKey[i % sizeof(kFileKey)];
            ok = WriteAll(out.Get(), header, kHeaderSize);
        }
        std::vector<unsigned char> piece(kPieceSize);
        unsigned long long offset = 0;
        while (ok)
        {
            DWORD got = 0;
            if (!ReadFile(source.Get(), piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr))
            {
                ok = false;
                break;
            }
            if (got == 0)
                break;
            XorBody(piece.data(), got, offset);
            offset += got;
            ok = WriteAll(out.Get(), piece.data(), got);
        }
        ok = ok && FlushFileBuffers(out.Get());
        ok = out.Close() && ok;
    }
    // Windows refuses to replace a file that is still open.
    source.Close();
    if (ok)
        ok = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!ok)
    {
        DeleteFileW(temp.c_str());
        return -1;
    }
    return 0;
}

// The file named in the ANSI code page, opened for reading; its wide name goes to target.
// INVALID_HANDLE_VALUE for a null or unconvertible name or a file that cannot be opened.
HANDLE OpenSource(const char* path, std::wstring& target)
{
    target = path == nullptr ? std::wstring() : WidePath(path);
    if (target.empty())
        return INVALID_HANDLE_VALUE;
    return CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Applies transform to bytes [0, end) of the file in place, piece by piece.
bool TransformInPlace(HANDLE file, LONGLONG end, unsigned char (*transform)(unsigned char))
{
    std::vector<unsigned char> piece(kPieceSize);
    for (LONGLONG offset = 0; offset < end; offset += kPieceSize)
    {
        const DWORD size = static_cast<DWORD>(end - offset < kPieceSize ? end - offset : kPieceSize);
        if (!ReadAt(file, offset, piece.data(), size))
            return false;
        for (DWORD i = 0; i < size; ++i)
            piece[i] = transform(piece[i]);
        if (!WriteAt(file, offset, piece.data(), size))
            return false;
    }
    return true;
}

} // namespace

unsigned long CCodeFile::EnCodeFile(const CString& path, E_CodeFileType kind)
{
    FileHandle file(OpenShared(path, kind == ECFT_FILE));
    if (!file.IsOpen())
        return 0;
    LONGLONG size = 0;
    if (!FileSize(file.Get(), size))
        return 0;
    if (HasTrailer(file.Get(), size))
        return 1;

    unsigned char trailer[kTrailerSize];
    for (DWORD i = 0; i < kTrailerSize; ++i)
        trailer[i] = Scramble(static_cast<unsigned char>(kTrailer[i]));
    if (!TransformInPlace(file.Get(), size, Scramble) || !WriteAt(file.Get(), size, trailer, kTrailerSize))
        return 0;
    return file.Close() ? 1 : 0;
}

unsigned long CCodeFile::DeCodeFile(const CString& path, E_CodeFileType kind)
{
    FileHandle file(OpenShared(path, kind == ECFT_FILE));
    if (!file.IsOpen())
        return 0;
    LONGLONG size = 0;
    if (!FileSize(file.Get(), size) || !HasTrailer(file.Get(), size))
        return 0;

    const LONGLONG plainSize = size - kTrailerSize;
    LARGE_INTEGER end;
    end.QuadPart = plainSize;
    if (!TransformInPlace(file.Get(), plainSize, Unscramble) ||
        !SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file.Get()))
        return 0;
    return file.Close() ? 1 : 0;
}

int Encrypt(const char* path)
{
    std::wstring target;
    FileHandle source(OpenSource(path, target));
    if (!source.IsOpen())
        return -1;
    return RewriteThroughTemp(target, source, true);
}

int Decrypt(const char* path)
{
    std::wstring target;
    FileHandle source(OpenSource(path, target));
    if (!source.IsOpen())
        return -1;
    unsigned char header[kHeaderSize];
    DWORD got = 0;
    if (!ReadFile(source.Get(), header, kHeaderSize, &got, nullptr))
        return -1;
    if (got < kHeaderSize)
        return 1;
    for (DWORD i = 0; i < kHeaderSize; ++i)
    {
        if ((header[i] ^ kFileKey[i % sizeof(kFileKey)]) != kCheckPhrase[i])
            return 1;
    }
    return RewriteThroughTemp(target, source, false);
}
