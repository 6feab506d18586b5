/*
 * Builds the paths of configuration, image, data and per-user files, nearly all of them relative
 * to the current directory. Public files sit in fixed folders; per-user files sit below a private
 * folder whose user name is checked first. A refused name turns into an empty path, and InFolder
 * carries that emptiness through to the final result, so callers need to test for it. Most methods
 * only join text, while a few look at the disk to choose, resolve or copy a file. The char*
 * variants return static buffers that the next call of the same method overwrites.
 */
#include <share/PathFactory.h>
#include <string.h>

namespace
{
// Relative to the process's current directory, so changing that directory at run time moves the
// paths built from it. ComPathToAbsPath relies on this exact "./" start.
const wchar_t* const Root = L"./";
const wchar_t* const ConfigFolder = L"CONFIG";
const wchar_t* const WorkspaceFolder = L"workspace";
const wchar_t* const TradeFolder = L"trade";
const wchar_t* const PrivateFolder = L"private";
const wchar_t* const ExcelFolder = L"excel";
const wchar_t* const ChartFolder = L"chart";
const wchar_t* const ImageFolder = L"image";
const wchar_t* const FontFolder = L"font";
const wchar_t* const MarketDataFolder = L"marketdata";
const wchar_t* const DumpFolder = L"dump";

// Counts bytes including the terminator, so the longest narrow path has 259.
const size_t NarrowPathSize = 260;

// A folder or file name that must stay one component: no way up, no separator, no drive.
bool IsPlainComponent(const CString& name)
{
    const int length = name.GetLength();
    // An empty name passes this function, which leaves callers to decide what it means. Two dots
    // are refused anywhere in the name, so "a..b" fails while "a.b" is accepted.
    if (name == L"." || name.Find(L"..") >= 0)
        return false;
    for (int i = 0; i < length; ++i)
    {
        const wchar_t c = name.GetAt(i);
        // The colon covers drive prefixes such as "C:", and the control range includes a zero
        // character, which would end the path early for Windows calls.
        if (c < 0x20 || c == 0x7F || c == L'/' || c == L'\\' || c == L':')
            return false;
    }
    return true;
}

// Joins folder and name; an empty folder (a refused user) gives an empty result.
CString InFolder(const CString& folder, const CString& name)
{
    // Without this test a refused user would yield the bare file name, which points into the
    // current directory. No separator is added below, so the folder has to end with one.
    if (folder.IsEmpty())
        return CString();
    return folder + name;
}

// The buffer must hold NarrowPathSize bytes. It is emptied first so that each early return hands
// back an empty string instead of the path of an earlier call.
char* ToNarrow(char* buffer, const CString& path)
{
    buffer[0] = '\0';
    if (path.IsEmpty())
        return buffer;
    // This first call only measures. The length plus one includes the terminator, which the
    // conversion would otherwise not write.
    const int needed = WideCharToMultiByte(CP_THREAD_ACP, 0, path, path.GetLength() + 1, nullptr, 0, nullptr, nullptr);
    // A path that does not fit gives an empty result, since a shortened one would name a different
    // file.
    if (needed <= 0 || static_cast<size_t>(needed) > NarrowPathSize)
        return buffer;
    WideCharToMultiByte(CP_THREAD_ACP, 0, path, path.GetLength() + 1, buffer, static_cast<int>(NarrowPathSize), nullptr, nullptr);
    return buffer;
}

// True for folders as well as files. The search also honours wildcards, so a path with an asterisk
// exists if anything matches it.
bool Exists(const CString& path)
{
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(path, &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return true;
}
}

// An empty name is valid and means that no user is given.
bool CPathFactory::IsValidUserName(const CString& user)
{
    return user.IsEmpty() || IsPlainComponent(user);
}

// ---- Folders ---------------------------------------------------------------------------------
CString CPathFactory::GetRootPath() { return CString(Root); }
// The folder methods that return a trailing slash let callers append a file name directly, as in
// "./CONFIG/" plus "user_info.xml".
CString CPathFactory::GetPublicConfigPath() { return GetRootPath() + ConfigFolder + L"/"; }
CString CPathFactory::GetPublicWorkspacePath() { return GetRootPath() + WorkspaceFolder + L"/"; }
CString CPathFactory::GetImagePath() { return GetRootPath() + ImageFolder + L"/"; }
CString CPathFactory::GetFontPath() { return GetRootPath() + FontFolder + L"/"; }
CString CPathFactory::GetTemplatePath() { return GetRootPath() + L"template" + L"/"; }
CString CPathFactory::GetOfflineDataPath() { return GetRootPath() + L"offlinedata/"; }
// This folder and the dump folder come without a trailing slash, and this one also without "./",
// so the caller has to add the separator.
CString CPathFactory::GetMarketDataDir() { return CString(MarketDataFolder); }
CString CPathFactory::GetDumpPathName() { return CString(L"./") + DumpFolder; }

// User "u1" gives "./private/u1/", no user gives "./private/" itself, and a name such as "../x"
// gives an empty path. The private folders below build on this, so the name check here covers them
// as well.
CString CPathFactory::GetPrivateRootPath(const CString& user)
{
    if (!IsValidUserName(user))
        return CString();
    CString path = GetRootPath() + PrivateFolder + L"/";
    if (!user.IsEmpty())
        path += user + L"/";
    return path;
}

// For "u1" this is "./private/u1/CONFIG/". A refused name stays empty because InFolder does not
// append to an empty folder.
CString CPathFactory::GetPrivateConfigPath(const CString& user)
{
    return InFolder(GetPrivateRootPath(user), CString(ConfigFolder) + L"/");
}

CString CPathFactory::GetPrivateWorkspacePath(const CString& user)
{
    return InFolder(GetPrivateRootPath(user), CString(WorkspaceFolder) + L"/");
}

CString CPathFactory::GetPrivateTradePath(const CString& user)
{
    return InFolder(GetPrivateRootPath(user), CString(TradeFolder) + L"/");
}

CString CPathFactory::GetPrivateExcelPath(const CString& user)
{
    return InFolder(GetPrivateRootPath(user), CString(ExcelFolder) + L"/");
}

CString CPathFactory::GetPrivateKLinePath(const CString& user)
{
    return InFolder(GetPrivateRootPath(user), CString(ChartFolder) + L"/");
}

// Returns a folder, "./private/u1/note/" for example, and not the path of a file.
CString CPathFactory::GetUserNoteInfoFilePath(const CString& user)
{
    return InFolder(GetPrivateRootPath(user), L"note/");
}

// ---- Bare file names ---------------------------------------------------------------------------
CString CPathFactory::GetSysConfigFileName() { return CString(L"sys_config.xml"); }
// These are names without a folder, as GetExistConfigFileName and GetSaveConfigFileName take them.
// Some are spelled again in the full-path methods, such as "sys_index.xml" in
// GetSysIndexFileFullName, so both places must change together.
CString CPathFactory::GetIndexFileName() { return CString(L"sys_index.xml"); }
CString CPathFactory::GetSysBlocksFileName() { return CString(L"sys_blocks.xml"); }
CString CPathFactory::GetRelativeMerchsFileName() { return CString(L"relative_merchs.xml"); }
CString CPathFactory::GetHkWarrantFileName() { return CString(L"hk_warrants.xml"); }
CString CPathFactory::GetVirtualMarketFileName() { return CString(L"virtualMarket.xml"); }
CString CPathFactory::GetOptContractMulFileName() { return CString(L"optContractMul.xml"); }
CString CPathFactory::GetGridHeadFileName() { return CString(L"grid_head.xml"); }
CString CPathFactory::GetPellumHttpInfoPath() { return CString(L"Pellum_httpinfo.txt"); }
// Zero selects the current data flag file; every other value selects the history one.
CString CPathFactory::GetMarketDataFlagName(unsigned long flag)
{
    return CString(flag == 0 ? L"dataflag.xml" : L"historyflag.xml");
}

// ---- Public configuration files ----------------------------------------------------------------
#define PUBLIC_CONFIG_FILE(op, name) \
    CString CPathFactory::op() { return GetPublicConfigPath() + name; }
// Each entry expands to one method returning the public folder plus the name, here
// "./CONFIG/server_info.xml". A new entry also needs its declaration in the class. Nothing checks
// that the file exists. The per-user list further down works the same way but takes a user and
// gives an empty path for a refused one.
PUBLIC_CONFIG_FILE(GetServerInfoPath, L"server_info.xml")
PUBLIC_CONFIG_FILE(GetTradeModulePath, L"trade_module.xml")
PUBLIC_CONFIG_FILE(GetSortServerPath, L"sort_server.xml")
PUBLIC_CONFIG_FILE(GetUserInfoPath, L"user_info.xml")
PUBLIC_CONFIG_FILE(GetSysConfigFilePath, L"sys_config.xml")
PUBLIC_CONFIG_FILE(GetCaptionConfigFilePath, L"caption_config.xml")
PUBLIC_CONFIG_FILE(GetToolBarConfigFilePath, L"toolbar_config.xml")
PUBLIC_CONFIG_FILE(GetMarketInfoFilePath, L"market_info.xml")
PUBLIC_CONFIG_FILE(GetArbitragePublicPath, L"Arbitrage.xml")
PUBLIC_CONFIG_FILE(GetLoginErrServerPath, L"loginerr.xml")
PUBLIC_CONFIG_FILE(GetAHcfgPath, L"AHcfg.xml")
PUBLIC_CONFIG_FILE(GetPublicNotifyMsgTemp, L"notifyfiletemp.rtf")
PUBLIC_CONFIG_FILE(GetFlagIndexFileFullName, L"flag_index.xml")
PUBLIC_CONFIG_FILE(GetSysIndexFileFullName, L"sys_index.xml")
PUBLIC_CONFIG_FILE(GetSysBlocksFileFullName, L"sys_blocks.xml")
PUBLIC_CONFIG_FILE(GetUserBlocksPulbicFilePullName, L"user_blocks.xml")
PUBLIC_CONFIG_FILE(GetCustomBlocksPulbicFilePullName, L"custom_blocks.xml")
PUBLIC_CONFIG_FILE(GetTradeUserInfoPath, L"trade_user_info.xml")
PUBLIC_CONFIG_FILE(GetLanguageSetupFileName, L"LanguageSetup.xml")
PUBLIC_CONFIG_FILE(GetSkinSetupFileName, L"SkinSetup.ini")
PUBLIC_CONFIG_FILE(GetConfigIniFileName, L"Config.ini")
PUBLIC_CONFIG_FILE(GetSymboleFileName, L"symbols.xml")
PUBLIC_CONFIG_FILE(GetRecentTradeDayFileName, L"tradeday.cfg")
PUBLIC_CONFIG_FILE(GetLoadRecordFileName, L"LoadRecord.txt")
PUBLIC_CONFIG_FILE(GetDumpSettingFileName, L"DumpSetting.ini")
#undef PUBLIC_CONFIG_FILE

// ---- Per-user files ----------------------------------------------------------------------------
#define USER_CONFIG_FILE(op, name) \
    CString CPathFactory::op(const CString& user) { return InFolder(GetPrivateConfigPath(user), name); }
USER_CONFIG_FILE(GetGridHeadFilePath, L"grid_head.xml")
USER_CONFIG_FILE(GetProxyInfoPath, L"proxy_info.xml")
USER_CONFIG_FILE(GetAlarmMerchPath, L"alarms.xml")
USER_CONFIG_FILE(GetFutureAlarmPath, L"future_alarms.xml")
USER_CONFIG_FILE(GetOptAlarmMerchPath, L"opt_alarms.xml")
USER_CONFIG_FILE(GetOptMonitorMerchPath, L"opt_monitor.xml")
USER_CONFIG_FILE(GetCustomAlarmPath, L"CustomAlm.wav")
USER_CONFIG_FILE(GetIntervalTrendPath, L"interval_trend.xml")
USER_CONFIG_FILE(GetArbitragePath, L"Arbitrage.xml")
USER_CONFIG_FILE(GetFavBrokerPath, L"favbroker.xml")
USER_CONFIG_FILE(GetLoginBackUpPath, L"LoginBk.dat")
USER_CONFIG_FILE(GetVcmMerchPath, L"vcm.xml")
USER_CONFIG_FILE(GetSysIndexParamsFileFullName, L"sys_index_params.xml")
USER_CONFIG_FILE(GetModifyIndexFileFullName, L"modify_index.xml")
USER_CONFIG_FILE(GetModifyIndexParamsFileFullName, L"modify_index_params.xml")
USER_CONFIG_FILE(GetUserIndexFileFullName, L"user_index.xml")
USER_CONFIG_FILE(GetUserIndexParamsFileFullName, L"user_index_params.xml")
USER_CONFIG_FILE(GetSelfDrawFileFullName, L"self_draw.xml")
USER_CONFIG_FILE(GetUserBlocksFileFullName, L"user_blocks.xml")
USER_CONFIG_FILE(GetCustomBlocksFileFullName, L"custom_blocks.xml")
USER_CONFIG_FILE(GetChouMaParamFullName, L"chouMaParam.xml")
USER_CONFIG_FILE(GetPrivateHjfgParamPath, L"Hjfg.xml")
USER_CONFIG_FILE(GetProfitLossFilePath, L"TradeLoacate.plf")
#undef USER_CONFIG_FILE

CString CPathFactory::GetUserTradeCfgFileFullName(const CString& user)
{
    // Lives in the user's trade folder instead of CONFIG, which the macro above cannot express.
    return InFolder(GetPrivateTradePath(user), L"tradeCfg.xml");
}

// ---- Images ------------------------------------------------------------------------------------
#define IMAGE_FILE(op, name) \
    CString CPathFactory::op() { return GetImagePath() + name; }
// Files with a Traditional variant have separate methods, and the caller picks by language because
// nothing here reads the language setting. Some methods share a picture: "logo.png" serves two of
// them, and "TradeLogo.png" and "tradeLogo.png" are one file where the file system ignores case.
// One name holds Chinese characters, so this source has to keep an encoding the compiler reads
// correctly.
IMAGE_FILE(GetImageLogoFilePath, L"logo.png")
IMAGE_FILE(GetImageMainFrameBkGroundPath, L"MainFrameBkGroud.jpg")
IMAGE_FILE(GetImageMainIcon48Path, L"Main48.ico")
IMAGE_FILE(GetImageMainIcon32Path, L"Main32.ico")
IMAGE_FILE(GetTradeIcoPath, L"TradeLogo.ico")
IMAGE_FILE(GetTitleBmpPath, L"login_caption.bmp")
IMAGE_FILE(GetImageAlarmPath, L"alarm.bmp")
IMAGE_FILE(GetImageMenuBarBtnPath, L"titlebar_menu.bmp")
IMAGE_FILE(GetImageMenuItemPath, L"menuItem.png")
IMAGE_FILE(GetImageLoginCaptionPath, L"title.png")
IMAGE_FILE(GetImageTradeLoginCaptionPath, L"TradeTitle.png")
IMAGE_FILE(GetImageLoginLogoPath, L"logo.png")
IMAGE_FILE(GetImageTradeLoginLogoPath, L"TradeLogo.png")
IMAGE_FILE(GetImageLoginTitlePicture, L"title_picture.png")
IMAGE_FILE(GetImageLoginSettingPath, L"set.png")
IMAGE_FILE(GetImageTradeLoginSettingPath, L"TradeLoginSetting.png")
IMAGE_FILE(GetImageLoginClosePath, L"exit.png")
IMAGE_FILE(GetImageTradeLoginClosePath, L"TradeExit.png")
IMAGE_FILE(GetImageLoginTopPathSimple, L"banner.png")
IMAGE_FILE(GetImageLoginTopPathTraditional, L"bannerTraditional.png")
IMAGE_FILE(GetImageLoginBottomPath, L"input_bg.png")
IMAGE_FILE(GetImageLoginConnectPath, L"login_btn.png")
IMAGE_FILE(GetImageTradeLoginConnectPath, L"TradeLogin_btn.png")
IMAGE_FILE(GetImageLoginCancelPath, L"cancel_btn.png")
IMAGE_FILE(GetImageLoginCheckPath, L"Logincheck.png")
IMAGE_FILE(GetImageLoginUnCheckPath, L"Loginuncheck.png")
IMAGE_FILE(GetImageTradeLoginCheckPath, L"TradeLogincheck.png")
IMAGE_FILE(GetImageTradeLoginUnCheckPath, L"TradeLoginuncheck.png")
IMAGE_FILE(GetImageNotifyCheckPath, L"Notifycheck.png")
IMAGE_FILE(GetImageNotifyUnCheckPath, L"Notifyuncheck.png")
IMAGE_FILE(GetImageTradeLogoFilePath, L"tradeLogo.png")
IMAGE_FILE(GetImageKLinePath, L"kadvertise.gif")
IMAGE_FILE(GetImageBtnPaht, L"btnadvertise.gif")
IMAGE_FILE(GetImageTabOutPath, L"Tab_Out.png")
IMAGE_FILE(GetImageTabTitleBKPath, L"Tab_Title_BK.bmp")
IMAGE_FILE(GetImageTabLogoPath, L"loginLogo.png")
IMAGE_FILE(GetImageTabSysMenuPath, L"Tab_SysMenu.bmp")
IMAGE_FILE(GetImageTabPreBtnPath, L"Tab_Left.bmp")
IMAGE_FILE(GetImageTabNextBtnPath, L"Tab_Right.bmp")
IMAGE_FILE(GetImageTBBkImagePath, L"TBK.png")
IMAGE_FILE(GetImageWelcomePathSimple, L"Welcome.png")
IMAGE_FILE(GetImageWelcomePathTraditional, L"WelcomeTraditional.png")
IMAGE_FILE(GetImageQRCodeImgPath, L"二维码.png")
IMAGE_FILE(GetImageAboutImgPathSimple, L"About.png")
IMAGE_FILE(GetImageAboutImgPathTraditional, L"AboutTraditional.png")
IMAGE_FILE(GetImageTradeBgImgPathSimple, L"trade_bg.png")
IMAGE_FILE(GetImageTradeBgImgPathTraditional, L"trade_bgTraditional.png")
IMAGE_FILE(GetImageHomeAdvsPathSimple, L"HomeAdvs.png")
IMAGE_FILE(GetImageHomeAdvsPathTraditional, L"HomeAdvsTraditional.png")
IMAGE_FILE(GetImageUserPhotoPath, L"userPhoto.png")
#undef IMAGE_FILE

CString CPathFactory::GetImageMainFrameTitlePath(bool active)
{
    return GetImagePath() + (active ? L"mainframeA.png" : L"mainframeD.png");
}

// ---- Other operations --------------------------------------------------------------------------
CString CPathFactory::GetFundHoldFileFullName()
{
    // Takes no user, so all users of one installation share this file.
    return GetOfflineDataPath() + L"FundHold.dat";
}

CString CPathFactory::GetUserPrivateConfig(const CString& user)
{
    // No user means the public folder here, whereas GetPrivateConfigPath with an empty name gives
    // "./private/CONFIG/". Dropping this branch would therefore move the file.
    if (user.IsEmpty())
        return GetPublicConfigPath() + L"userConfig.json";
    return InFolder(GetPrivateConfigPath(user), L"userConfig.json");
}

// Looks for the user's own copy first and then for the public one. For "grid_head.xml" and "u1" it
// tries "./private/u1/CONFIG/grid_head.xml" and then "./CONFIG/grid_head.xml". It returns false
// with an empty result when neither exists.
bool CPathFactory::GetExistConfigFileName(CString& result, const CString& file, const CString& user)
{
    // This return comes before the result is cleared, so an empty file name leaves the caller's
    // old text in place.
    if (file.IsEmpty())
        return false;
    result.Empty();
    if (!user.IsEmpty())
    {
        CString userPath = InFolder(GetPrivateConfigPath(user), file);
        // The path is empty for a refused user name, and the search then goes on with the public
        // file.
        if (!userPath.IsEmpty() && Exists(userPath))
        {
            result = userPath;
            return true;
        }
    }
    CString publicPath = GetPublicConfigPath() + file;
    if (Exists(publicPath))
    {
        result = publicPath;
        return true;
    }
    return false;
}

// The counterpart for writing. It does not look at the disk, so settings that were read from the
// public default are saved to the user's own file and the default stays as it was. It does not
// create the folder either.
CString CPathFactory::GetSaveConfigFileName(const CString& file, CString user)
{
    if (file.IsEmpty())
        return CString();
    if (user.IsEmpty())
        return GetPublicConfigPath() + file;
    return InFolder(GetPrivateConfigPath(user), file);
}

CString CPathFactory::ComPathToAbsPath(const CString& path)
{
    // Only paths that start with "./" are accepted; ".\" or an absolute path gives an empty
    // result. The length test keeps the second GetAt inside the string.
    if (path.IsEmpty() || path.GetLength() < 2 || path.GetAt(0) != L'.' || path.GetAt(1) != L'/')
        return CString();

    // If the path exists, the answer is put together from what the file system reports; otherwise
    // the code further down joins text only.
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(path, &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        FindClose(find);
        // The search reports the folder's absolute form and the name as the file system spells it.
        int cut = path.GetLength() - 1;
        // Finds the last separator, because cFileName holds only the final component and the
        // folder has to be resolved separately. For "./CONFIG/a.xml" the cut is at 8 and the
        // folder is "./CONFIG"; for "./a.xml" the folder is ".".
        while (cut >= 0 && path.GetAt(cut) != L'/' && path.GetAt(cut) != L'\\')
            --cut;
        CString folder = path.Left(cut < 0 ? 0 : cut);
        if (folder.IsEmpty())
            folder = L".";
        wchar_t full[MAX_PATH * 4];
        DWORD length = GetFullPathNameW(folder, MAX_PATH * 4, full, nullptr);
        // GetFullPathNameW returns 0 on failure and the needed size when the buffer is too small.
        // Both cases fall through to the text form below.
        if (length > 0 && length < MAX_PATH * 4)
        {
            CString result(full);
            // A drive root such as "C:\" already ends with the separator, so it is added only
            // where missing.
            if (result.GetLength() > 0 && result.GetAt(result.GetLength() - 1) != L'\\')
                result += L"\\";
            return result + data.cFileName;
        }
    }

    // Reached for a file that does not exist yet, for example one about to be created. The result
    // keeps the caller's spelling of the name.
    wchar_t current[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
    if (length == 0 || length >= MAX_PATH)
        return CString();
    // Mid(1) drops the dot and keeps the slash: "C:\app" and "./CONFIG/x.xml" join to
    // "C:\app/CONFIG/x.xml", and the Replace then makes the separators uniform.
    CString result = CString(current) + path.Mid(1);
    result.Replace(L'/', L'\\');
    return result;
}

// Copies the files that match the pattern in one folder, without going into subfolders. Nothing is
// reported back and the results of single copies are ignored, so a caller that needs the file must
// check for it afterwards. The target folder has to exist, as CopyFileW does not create it. A
// nonzero failIfExists keeps files already there.
void CPathFactory::FileCopyTo(CString sourceFolder, CString targetFolder, CString pattern, int failIfExists)
{
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(sourceFolder + L"\\" + pattern, &data);
    // No match leaves no handle to close, so this return may skip FindClose.
    if (find == INVALID_HANDLE_VALUE)
        return;
    do
    {
        CopyFileW(sourceFolder + L"\\" + data.cFileName, targetFolder + L"\\" + data.cFileName, failIfExists);
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

// Gives each user a private copy of the public database on first use. A result that is not empty
// means the file was there when last checked.
CString CPathFactory::GetProfitLossDbPath(const CString& user)
{
    CString target = InFolder(GetPrivateConfigPath(user), L"TradeLoacate.mdb");
    if (target.IsEmpty())
        return target;
    // Copying only when the file is missing protects the user's data, because the copy below is
    // allowed to overwrite.
    if (GetFileAttributesW(target) == INVALID_FILE_ATTRIBUTES)
        FileCopyTo(GetPublicConfigPath(), GetPrivateConfigPath(user), L"TradeLoacate.mdb", 0);
    // FileCopyTo reports nothing, so a missing source file or target folder shows only through
    // this second look.
    if (GetFileAttributesW(target) == INVALID_FILE_ATTRIBUTES)
        return CString();
    return target;
}

// ---- Narrow paths ------------------------------------------------------------------------------
char* CPathFactory::GetMarketDataFlagPath(unsigned long flag)
{
    // Both flags share this buffer: asking for flag 1 overwrites the path returned for flag 0.
    // Copy the text if both are needed.
    static char buffer[NarrowPathSize];
    CString path;
    // The casts pass plain text pointers to Format, whose variable arguments do not convert a
    // CString themselves. The path comes out as "marketdata\dataflag.xml", without a leading "./".
    path.Format(L"%s\\%s", static_cast<const wchar_t*>(GetMarketDataDir()),
                static_cast<const wchar_t*>(GetMarketDataFlagName(flag)));
    return ToNarrow(buffer, path);
}

#define USER_NARROW_FILE(op, name) \
    char* CPathFactory::op(const CString& user) \
    { \
        static char buffer[NarrowPathSize]; \
        return ToNarrow(buffer, InFolder(GetPrivateConfigPath(user), name)); \
    }
// Each entry has its own static buffer, so results of different methods can be held together, but
// a second call of the same method, even for another user, replaces the first text. The buffers
// belong to the methods and must not be freed, and threads share them. A refused user or an
// overlong path gives an empty string, not a null pointer.
USER_NARROW_FILE(GetIndexUserOnlineFileFullName, L"user_index_online.xml")
USER_NARROW_FILE(GetIndexOrgOnlineFileFullName, L"org_index_online.xml")
USER_NARROW_FILE(GetSelectStockPrivatePath, L"sel_stock.xml")
USER_NARROW_FILE(GetUseKLineConfigFileName, L"UseKLineConfig.xml")
USER_NARROW_FILE(GetOptAlarmRetFileName, L"OptAlarmRet.dat")
USER_NARROW_FILE(GetOptMonitorRetFileName, L"OptMonitorRet.dat")
USER_NARROW_FILE(GetDrawAlarmCurveFileName, L"DrawAlarmCurve.dat")
USER_NARROW_FILE(GetCondAlarmRetFileName, L"CondAlarmRet.dat")
#undef USER_NARROW_FILE

char* CPathFactory::GetSysDefaultColorFileName()
{
    static char buffer[NarrowPathSize];
    return ToNarrow(buffer, GetPublicConfigPath() + L"ClrSysDefault.xml");
}

// Same file name as GetSelectStockPrivatePath but a buffer of its own, so the public and private
// paths can be compared side by side.
char* CPathFactory::GetSelectStockPulbicPath()
{
    static char buffer[NarrowPathSize];
    return ToNarrow(buffer, GetPublicConfigPath() + L"sel_stock.xml");
}

char* CPathFactory::GetOptStrategyInfoFileName(const CString& user, const CString& name)
{
    static char buffer[NarrowPathSize];
    CString folder = InFolder(GetPrivateConfigPath(user), L"opt_strategy/");
    // The name becomes part of the path, so it gets the same check as a user name. Converting an
    // empty string clears the buffer, which may still hold the path of an earlier call. A valid
    // pair gives "./private/u1/CONFIG/opt_strategy/s1.dat".
    if (folder.IsEmpty() || !IsPlainComponent(name))
        return ToNarrow(buffer, CString());
    return ToNarrow(buffer, folder + name + L".dat");
}
