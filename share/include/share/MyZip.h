#pragma once
// Packs a folder tree into a ZIP archive and unpacks archives into folders or a file.
#include <share/ShareApi.h>
#include <fw/Core.h>

typedef void* HZIP;

// An item of an archive as the ZIP functions report it.
struct ZIPENTRY
{
    int index;            // the item's index; for the summary look-up (-1) the number of items
    wchar_t name[260];    // the item's path inside the archive, with "\" between folders
    DWORD attr;           // file attributes (FILE_ATTRIBUTE_DIRECTORY for a folder entry)
    FILETIME mtime;
    long comp_size;
    long unc_size;
};

class SHARE_API CMyZip
{
public:
    CMyZip();
    CMyZip(const CMyZip& other);
    CMyZip& operator=(const CMyZip& other);
    ~CMyZip();

    // Entry names begin with the source folder's own name. 1 when every file and folder was added
    // and the archive was closed whole; 0 otherwise (a partial archive may remain).
    int Zip_PackFiles(CString& srcFolder, CString& zipFile);
    // Unpacks every item under destFolder and posts 0x601 (wParam index, lParam count) to
    // hNotify after each. An archive holding an item that would land outside destFolder
    // (absolute name, drive, ".."), names a device (CON, NUL, COM1, ... as any component) or is
    // 260 characters or longer is refused whole: nothing is unpacked and the result is 0.
    int Zip_UnPackFiles(CString& zipFile, CString& destFolder, HWND hNotify);
    static int FolderExist(CString& path);

private:
    void BrowseFile(CString& folder);
    void GetRelativePath(CString& fullPath, CString& entryName);
    int CreatedMultipleDirectory(wchar_t* path);

    HZIP m_hZip;
    int m_nResult;
    ZIPENTRY m_entry;
    CString m_strSrcFolder;
    CString m_strFolderName;
};

// The message Zip_UnPackFiles posts after each unpacked item.
const UINT WM_ZIP_UNPACK_PROGRESS = 0x601;

// Unpacks the ZIP image at data into fileName (every item to that name; the last one stays).
SHARE_API int UnZipStreamToFile(const CString& fileName, unsigned char* data, int length);
