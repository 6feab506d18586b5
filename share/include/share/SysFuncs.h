#pragma once
// Folders, whole files, file versions, the MAC address, the Windows version name, wave sound and
// key state.
#include <share/ShareApi.h>
#include <fw/Core.h>
#include <string>

// Makes sure the folders of a path exist (the part behind the last separator is a file name).
// 1 when the path exists or every missing folder was created, else 0 (also for a path longer
// than 1,023 characters).
SHARE_API int _tcheck_if_mkdir(wchar_t* path);
// Delete a folder tree. An empty name or a drive or share root is refused. A junction or symbolic
// link to a folder, inside the tree or as the folder itself, is removed as a link: what it
// points to is left alone.
SHARE_API void _tremove_dir(wchar_t* folder);
SHARE_API void DeleteDirectory(CString& folder);
// Whether a folder name may be handed to the tree deletions above.
SHARE_API bool IsDeletableFolder(const wchar_t* folder);

// The file's bytes up to the first zero byte; empty when it cannot be opened.
SHARE_API std::string LoadFromFile(const char* path);
SHARE_API bool SaveToFile(const char* path, const char* data, int size, bool append);

// "major.minor.build.revision" / "major.minor.build" of the file's version resource, or "".
SHARE_API std::wstring GetExeVersion(const wchar_t* file);
SHARE_API std::wstring GetSoftExternVersion(const wchar_t* file);

// The first adapter with a 6-byte physical address as "XX-XX-XX-XX-XX-XX"; 1 when found.
SHARE_API unsigned long GetMacByGetAdaptersAddr(std::string& out);
SHARE_API std::string GetOsInfo();
// Plays folder + "open.wav" asynchronously; a missing file plays nothing.
SHARE_API void PlaysWaveSound(CString folder);

SHARE_API unsigned long IsShiftPressed();
SHARE_API unsigned long IsCtrlPressed();
SHARE_API unsigned long IsAltPressed();

// Swaps top/bottom and left/right where they are reversed.
SHARE_API void RectValidate(CRect& rect);
