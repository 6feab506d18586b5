/*
 * Packs a folder tree into a zip file and unpacks archives from a file or from memory, using
 * ZipKit. Zip_PackFiles sets the source folder and its name, then BrowseFile walks the tree and
 * GetRelativePath turns each full path into an entry name. The open handle, current entry and last
 * result are members shared by these steps, so one object can run only one operation at a time.
 * The public pack and unpack calls return 1 or 0, and m_nResult holds the ZipKit code behind a
 * failure inside the archive work.
 */
#include <share/MyZip.h>
#include "ZipKit.h"
#include <string.h>
#include <vector>

CMyZip::CMyZip() : m_hZip(nullptr), m_nResult(0)
{
    memset(&m_entry, 0, sizeof(m_entry));
}

CMyZip::CMyZip(const CMyZip& other) = default;
CMyZip& CMyZip::operator=(const CMyZip& other) = default;

CMyZip::~CMyZip()
{
}

int CMyZip::FolderExist(CString& path)
{
    CString pattern = path;
    if (pattern.IsEmpty() || pattern.GetAt(pattern.GetLength() - 1) != L'\\')
        pattern += L"\\";
    pattern += L"*.*";
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern, &data);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    // For an ordinary folder the first match is its own dot entry, which has the directory
    // attribute, so an empty folder counts as existing.
    const int result = (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE)) ? 1 : 0;
    FindClose(find);
    return result;
}

// Creates each level from the top down: C:\a\b gives the prefixes C:, C:\a and C:\a\b.
int CMyZip::CreatedMultipleDirectory(wchar_t* path)
{
    if (!path)
        return 0;
    CString text(path);
    if (text.IsEmpty() || text.GetAt(text.GetLength() - 1) != L'\\')
        text += L"\\";
    std::vector<CString> prefixes;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) == L'\\')
            prefixes.push_back(text.Left(i));
    BOOL last = FALSE;
    for (const CString& prefix : prefixes)
        last = CreateDirectoryW(prefix, nullptr);
    // Only the last level decides, since creating the upper ones fails when they exist. A target
    // that already exists also gives 0, which is why callers ask FolderExist first.
    return last ? 1 : 0;
}

// Keeps the source folder's own name at the front of the entry. With source C:\data\pics, the path
// C:\data\pics\a\b.png has 20 characters, and 20 - 12 + 4 = 12 taken from the right give
// pics\a\b.png.
void CMyZip::GetRelativePath(CString& fullPath, CString& entryName)
{
    const int count = fullPath.GetLength() - m_strSrcFolder.GetLength() + m_strFolderName.GetLength();
    entryName = count > 0 ? fullPath.Right(count) : CString();
}

void CMyZip::BrowseFile(CString& folder)
{
    CString pattern = folder;
    if (pattern.IsEmpty() || pattern.GetAt(pattern.GetLength() - 1) != L'\\')
        pattern += L"\\";
    const CString base = pattern;
    pattern += L"*.*";
    // m_nResult keeps the first failure of the walk: an archive missing an entry is no success.
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern, &data);
    if (find == INVALID_HANDLE_VALUE)
    {
        if (m_nResult == ZipKit::ZR_OK)
            m_nResult = ZipKit::ZR_NOFILE;
        return;
    }
    do
    {
        // Following these two entries would make the recursion endless.
        if (wcscmp(data.cFileName, L".") == 0 || wcscmp(data.cFileName, L"..") == 0)
            continue;
        CString fullPath = base + data.cFileName;
        CString entryName;
        GetRelativePath(fullPath, entryName);
        int result = ZipKit::ZR_OK;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            // Folders get an entry of their own, so empty ones are kept in the archive.
            result = ZipKit::ZipAddFolder(m_hZip, entryName);
            BrowseFile(fullPath);
        }
        else
        {
            result = ZipKit::ZipAdd(m_hZip, entryName, fullPath);
        }
        if (m_nResult == ZipKit::ZR_OK)
            m_nResult = result;
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

int CMyZip::Zip_PackFiles(CString& srcFolder, CString& zipFile)
{
    if (srcFolder.IsEmpty() || zipFile.IsEmpty() || !FolderExist(srcFolder))
        return 0;
    const int lastSlash = zipFile.ReverseFind(L'\\');
    if (lastSlash >= 0)
    {
        CString zipFolder = zipFile.Left(lastSlash + 1);
        if (!FolderExist(zipFolder))
        {
            if (!CreatedMultipleDirectory(zipFolder.GetBuffer(zipFolder.GetLength())))
            {
                zipFolder.ReleaseBuffer();
                return 0;
            }
            zipFolder.ReleaseBuffer();
        }
    }
    m_strSrcFolder = srcFolder;
    // A trailing backslash would make the folder name below empty and shift the count in
    // GetRelativePath.
    if (m_strSrcFolder.GetAt(m_strSrcFolder.GetLength() - 1) == L'\\')
        m_strSrcFolder = m_strSrcFolder.Left(m_strSrcFolder.GetLength() - 1);
    // With no backslash, ReverseFind gives -1 and Mid(0) takes the whole text.
    m_strFolderName = m_strSrcFolder.Mid(m_strSrcFolder.ReverseFind(L'\\') + 1);

    m_hZip = ZipKit::CreateZip(zipFile);
    if (!m_hZip)
        return 0;
    m_nResult = ZipKit::ZR_OK;
    BrowseFile(srcFolder);
    // Saved because CloseZip's result overwrites m_nResult; the archive is closed even after a
    // failed walk.
    const int browsed = m_nResult;
    m_nResult = ZipKit::CloseZip(m_hZip);
    m_hZip = nullptr;
    // An entry that could not be added, or an archive that could not be closed (its directory
    // unwritten), fails the packing: the file left behind is not the whole tree.
    if (browsed != ZipKit::ZR_OK || m_nResult != ZipKit::ZR_OK)
    {
        // A close error takes precedence; otherwise the walk's failure is put back for the caller.
        if (m_nResult == ZipKit::ZR_OK)
            m_nResult = browsed;
        return 0;
    }
    return GetFileAttributesW(zipFile) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

// Unpacks into destFolder, creating it if needed, and stops at the first entry that fails; entries
// already written stay on disk. hNotify is optional.
int CMyZip::Zip_UnPackFiles(CString& zipFile, CString& destFolder, HWND hNotify)
{
    if (zipFile.IsEmpty() || destFolder.IsEmpty() || GetFileAttributesW(zipFile) == INVALID_FILE_ATTRIBUTES)
        return 0;
    if (!FolderExist(destFolder))
    {
        CString folder = destFolder;
        const int created = CreatedMultipleDirectory(folder.GetBuffer(folder.GetLength()));
        folder.ReleaseBuffer();
        if (!created)
            return 0;
    }
    m_hZip = ZipKit::OpenZip(zipFile);
    if (!m_hZip)
        return 0;
    // Closes the archive on each early exit and leaves m_nResult as the reason.
    auto fail = [this]() {
        ZipKit::CloseZip(m_hZip);
        m_hZip = nullptr;
        return 0;
    };
    if ((m_nResult = ZipKit::SetUnzipBaseDir(m_hZip, destFolder)) != ZipKit::ZR_OK)
        return fail();
    // Index -1 asks about the archive itself, and the index field then holds the number of
    // entries.
    if ((m_nResult = ZipKit::GetZipItem(m_hZip, -1, &m_entry)) != ZipKit::ZR_OK)
        return fail();
    const int count = m_entry.index;

    // Entry names come from the archive: one that would land outside the destination refuses
    // the whole archive before anything is written.
    for (int i = 0; i < count; ++i)
    {
        if (ZipKit::GetZipItem(m_hZip, i, &m_entry) != ZipKit::ZR_OK || !ZipKit::IsSafeEntryName(m_entry.name))
        {
            m_nResult = ZipKit::ZR_UNSAFE;
            return fail();
        }
    }

    for (int i = 0; i < count; ++i)
    {
        // Read again because the checking loop left m_entry on the last entry.
        ZipKit::GetZipItem(m_hZip, i, &m_entry);
        if ((m_nResult = ZipKit::UnzipItem(m_hZip, i, m_entry.name)) != ZipKit::ZR_OK)
            return fail();
        // Posted rather than sent, so unpacking does not wait for the window. The entry number
        // counts from 0, so the last message carries count - 1.
        if (hNotify && IsWindow(hNotify))
            PostMessageW(hNotify, WM_ZIP_UNPACK_PROGRESS, static_cast<WPARAM>(i), static_cast<LPARAM>(count));
    }
    m_nResult = ZipKit::CloseZip(m_hZip);
    m_hZip = nullptr;
    return 1;
}

// Works on an archive held in memory and uses a local handle and entry, so it needs no CMyZip
// object. Null or empty data, or an archive that cannot be opened, gives 0.
int UnZipStreamToFile(const CString& fileName, unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    HZIP zip = ZipKit::OpenZip(data, static_cast<unsigned int>(length));
    if (!zip)
        return 0;
    ZIPENTRY entry;
    // As in Zip_UnPackFiles, index -1 fetches the entry count.
    if (ZipKit::GetZipItem(zip, -1, &entry) != ZipKit::ZR_OK)
    {
        ZipKit::CloseZip(zip);
        return 0;
    }
    const int count = entry.index;
    for (int i = 0; i < count; ++i)
    {
        if (ZipKit::GetZipItem(zip, i, &entry) != ZipKit::ZR_OK)
        {
            ZipKit::CloseZip(zip);
            return 0;
        }
        if (entry.attr & FILE_ATTRIBUTE_DIRECTORY)
            continue;  // a folder entry has no bytes for the file
        if (ZipKit::UnzipItem(zip, i, fileName) != ZipKit::ZR_OK)
        {
            ZipKit::CloseZip(zip);
            return 0;
        }
    }
    ZipKit::CloseZip(zip);
    return 1;
}
