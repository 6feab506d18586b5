/*
 * Collects Windows helpers for folders, files, version data, the network card address, the system
 * name, sound, modifier keys and rectangles. The two folder deletions first ask IsDeletableFolder,
 * which refuses drive and share roots, and then walk the tree depth first, because Windows removes
 * only empty folders. They differ in what they skip and in how they treat read-only entries.
 * Failures come back as an empty string, zero or false, and the deletions report nothing.
 */
#include <winsock2.h>
#include <ws2tcpip.h>
#include <share/SysFuncs.h>
#include <iphlpapi.h>
#include <mmsystem.h>
#include <stdio.h>
#include <wchar.h>
#include <vector>

namespace
{
const size_t MkdirPathLimit = 1023;
// Longer paths are skipped and stay on disk, and so do the folders that contain them.
const size_t RemovePathLimit = 255;

bool IsSeparator(wchar_t c)
{
    return c == L'/' || c == L'\\';
}

// A junction or a symbolic link to a folder: the link is removed, never what it points to.
bool IsFolderLink(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void RemoveTree(const std::wstring& folder)
{
    if (folder.size() > RemovePathLimit)
        return;
    if (IsFolderLink(GetFileAttributesW(folder.c_str())))
    {
        RemoveDirectoryW(folder.c_str());
        return;
    }
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            // Skips "." and "..", which would lead back into this folder or its parent, but also
            // names such as ".cache"; a folder holding one is not empty and stays.
            if (data.cFileName[0] == L'.')
                continue;
            std::wstring child = folder + L"\\" + data.cFileName;
            if (child.size() > RemovePathLimit)
                continue;
            // Must come before the plain folder test: a link has the directory attribute too, and
            // recursing into it would empty its target.
            if (IsFolderLink(data.dwFileAttributes))
                RemoveDirectoryW(child.c_str());
            else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(find, &data));
        // An open search handle keeps the folder in use, so it is closed before the removal.
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

void DeleteTree(const CString& folder)
{
    if (IsFolderLink(GetFileAttributesW(folder)))
    {
        RemoveDirectoryW(folder);
        return;
    }
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(folder + L"\\*.*", &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            if (wcscmp(data.cFileName, L".") == 0 || wcscmp(data.cFileName, L"..") == 0)
                continue;
            CString child = folder + L"\\" + data.cFileName;
            if (IsFolderLink(data.dwFileAttributes))
            {
                RemoveDirectoryW(child);
                continue;
            }
            // DeleteFileW refuses read-only files, so the attribute is cleared first. The tests
            // around it use the attributes from the search, which this call doesn't change.
            SetFileAttributesW(child, FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                DeleteTree(child);
            else
                DeleteFileW(child);
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    RemoveDirectoryW(folder);
}
}

// Creates the missing folders in front of each separator. "C:\a\b.txt" makes C:\a only; "C:\a\b\"
// makes b as well. Returns 1 if the path already exists or no step failed, and 0 for null, for
// more than 1023 characters or after a failed creation.
int _tcheck_if_mkdir(wchar_t* path)
{
    if (!path)
        return 0;
    if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
        return 1;
    const size_t length = wcslen(path);
    if (length > MkdirPathLimit)
        return 0;
    std::wstring text(path, length);
    int result = 1;
    // Starts at 1 because a leading separator has no folder name before it.
    for (size_t i = 1; i < length; ++i)
    {
        if (!IsSeparator(text[i]))
            continue;
        std::wstring part = text.substr(0, i);
        if (GetFileAttributesW(part.c_str()) == INVALID_FILE_ATTRIBUTES && !CreateDirectoryW(part.c_str(), nullptr))
            result = 0;
    }
    return result;
}

// An empty name would walk the root of the current drive, a root the whole drive. The deletions
// append "\\*" to the name as given, so "D:" stands for the root of D: there too.
bool IsDeletableFolder(const wchar_t* folder)
{
    if (!folder || !*folder)
        return false;
    std::wstring name(folder);
    while (!name.empty() && IsSeparator(name.back()))
        name.pop_back();
    if (name.empty() || (name.size() == 2 && name[1] == L':'))
        return false;
    wchar_t full[MAX_PATH * 4];
    // Resolving the name exposes roots in disguise: "D:\data\.." becomes "D:\", is trimmed to "D:"
    // and is refused below.
    const DWORD length = GetFullPathNameW((name + L"\\").c_str(), MAX_PATH * 4, full, nullptr);
    if (length == 0 || length >= MAX_PATH * 4)
        return false;
    std::wstring path(full, length);
    while (!path.empty() && IsSeparator(path.back()))
        path.pop_back();
    if (path.size() <= 2)  // "D:"
        return false;
    if (path.compare(0, 2, L"\\\\") == 0)
    {
        // \\server\share and \\?\D: roots: keep at least one folder below them.
        size_t separators = 0;
        for (size_t i = 2; i < path.size(); ++i)
            if (IsSeparator(path[i]))
                ++separators;
        // \\server\share has one separator after the leading pair and is refused;
        // \\server\share\docs has two and passes.
        return separators >= 2;
    }
    return true;
}

void _tremove_dir(wchar_t* folder)
{
    if (!IsDeletableFolder(folder))
        return;
    RemoveTree(folder);
}

void DeleteDirectory(CString& folder)
{
    if (!IsDeletableFolder(folder))
        return;
    DeleteTree(folder);
}

// Returns the content up to the first zero byte. A file that can't be opened and an empty one both
// give an empty string.
std::string LoadFromFile(const char* path)
{
    if (!path)
        return std::string();
    FILE* fp = fopen(path, "rb");
    if (!fp)
        return std::string();
    std::string content;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), fp)) > 0)
        content.append(buffer, got);
    fclose(fp);
    const size_t zero = content.find('\0');
    if (zero != std::string::npos)
        content.resize(zero);
    return content;
}

bool SaveToFile(const char* path, const char* data, int size, bool append)
{
    if (!path)
        return false;
    FILE* fp = fopen(path, append ? "ab" : "wb");
    if (!fp)
        return false;
    bool written = true;
    // With no data or a size below 1, the file is still created, or emptied when not appending,
    // and the result is true.
    if (size >= 1 && data)
        written = fwrite(data, static_cast<size_t>(size), 1, fp) == 1;
    // Buffered data may reach the disk only on closing, so a failure here counts as a failed
    // write.
    if (fclose(fp) != 0)
        written = false;
    return written;
}

namespace
{
bool ReadFixedVersion(const wchar_t* file, VS_FIXEDFILEINFO& info)
{
    if (!file)
        return false;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &handle);
    if (size == 0)
        return false;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(file, 0, size, block.data()))
        return false;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed
        || length < sizeof(VS_FIXEDFILEINFO))
        return false;
    // fixed points into block, which is freed on return, so the structure is copied out.
    info = *fixed;
    return true;
}

// The first parts (3 or 4) of the file version as dotted numbers, or "" without version information.
std::wstring VersionText(const wchar_t* file, int parts)
{
    VS_FIXEDFILEINFO info;
    if (!ReadFixedVersion(file, info))
        return std::wstring();
    wchar_t text[64];
    swprintf(text, 64, parts == 4 ? L"%d.%d.%d.%d" : L"%d.%d.%d", HIWORD(info.dwFileVersionMS),
             LOWORD(info.dwFileVersionMS), HIWORD(info.dwFileVersionLS), LOWORD(info.dwFileVersionLS));
    return text;
}
}

std::wstring GetExeVersion(const wchar_t* file)
{
    return VersionText(file, 4);
}

std::wstring GetSoftExternVersion(const wchar_t* file)
{
    return VersionText(file, 3);
}

// Writes the address of the first adapter with a 6-byte hardware address to out and returns 1.
// Otherwise it returns 0 and leaves out as it was.
unsigned long GetMacByGetAdaptersAddr(std::string& out)
{
    ULONG size = 368;
    std::vector<BYTE> buffer(size);
    ULONG result = GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    if (result == ERROR_BUFFER_OVERFLOW)
    {
        // The failed call has put the required size into size; the query is repeated once with
        // that much room.
        buffer.resize(size);
        result = GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR)
        return 0;
    for (IP_ADAPTER_ADDRESSES* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter;
         adapter = adapter->Next)
    {
        if (adapter->PhysicalAddressLength != 6)
            continue;
        const BYTE* a = adapter->PhysicalAddress;
        char text[32];
        snprintf(text, sizeof(text), "%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
        out = text;
        return 1;
    }
    return 0;
}

std::string GetOsInfo()
{
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExW(&info))
        return "Windows";
#pragma GCC diagnostic pop
    // 6.2 is what the system reports to programs that declare no newer version.
    static const struct
    {
        DWORD major, minor;
        const char* name;
    } names[] = {
        {5, 0, "Windows 2000"}, {5, 1, "Windows XP"}, {5, 2, "Windows 2003"},
        {6, 0, "Windows vista"}, {6, 1, "Windows 7"}, {6, 2, "Windows 10"},
    };
    for (const auto& row : names)
        if (row.major == info.dwMajorVersion && row.minor == info.dwMinorVersion)
            return row.name;
    return "Windows";
}

void PlaysWaveSound(CString folder)
{
    // The name is appended directly, so folder must end with a separator.
    CString file = folder + L"open.wav";
    PlaySoundW(file, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

// The high bit means the key is down; the low bit, masked out here, is the toggle state.
unsigned long IsShiftPressed() { return (GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0; }
unsigned long IsCtrlPressed() { return (GetKeyState(VK_CONTROL) & 0x8000) ? 1 : 0; }
unsigned long IsAltPressed() { return (GetKeyState(VK_MENU) & 0x8000) ? 1 : 0; }

// Swaps opposite edges where needed, so that top <= bottom and left <= right afterwards.
void RectValidate(CRect& rect)
{
    if (rect.bottom < rect.top)
    {
        const LONG t = rect.top;
        rect.top = rect.bottom;
        rect.bottom = t;
    }
    if (rect.right < rect.left)
    {
        const LONG l = rect.left;
        rect.left = rect.right;
        rect.right = l;
    }
}
