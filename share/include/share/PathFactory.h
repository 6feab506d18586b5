#pragma once
// The names of the system's folders and data files, relative to the working directory ("./"),
// with "/" between folders and every folder name ending in "/". Nothing here creates a folder.
//
// Per-user names take the user's name as a folder below "./private/"; an empty name means the
// "private" folder itself. A name that could leave that folder (holding "..", "/", "\", ":" or
// a control character) gives an empty result.
//
// The char* operations return the path in the ANSI code page in a static buffer of their own,
// overwritten by the next call of the same operation (copy at once; not for two threads at
// once). A path that does not fit in 260 bytes gives an empty text.
#include <share/ShareApi.h>
#include <fw/Core.h>

class SHARE_API CPathFactory
{
public:
    // Whether a user name may become a folder name below "./private/" (empty counts as valid).
    static bool IsValidUserName(const CString& user);

    // Folders
    static CString GetRootPath();
    static CString GetPublicConfigPath();
    static CString GetPublicWorkspacePath();
    static CString GetImagePath();
    static CString GetFontPath();
    static CString GetTemplatePath();
    static CString GetOfflineDataPath();
    static CString GetMarketDataDir();
    static CString GetDumpPathName();
    static CString GetPrivateRootPath(const CString& user);
    static CString GetPrivateConfigPath(const CString& user);
    static CString GetPrivateWorkspacePath(const CString& user);
    static CString GetPrivateTradePath(const CString& user);
    static CString GetPrivateExcelPath(const CString& user);
    static CString GetPrivateKLinePath(const CString& user);
    static CString GetUserNoteInfoFilePath(const CString& user);

    // Bare file names
    static CString GetSysConfigFileName();
    static CString GetIndexFileName();
    static CString GetSysBlocksFileName();
    static CString GetRelativeMerchsFileName();
    static CString GetHkWarrantFileName();
    static CString GetVirtualMarketFileName();
    static CString GetOptContractMulFileName();
    static CString GetGridHeadFileName();
    static CString GetPellumHttpInfoPath();
    static CString GetMarketDataFlagName(unsigned long flag);

    // Files in the public configuration folder
    static CString GetServerInfoPath();
    static CString GetTradeModulePath();
    static CString GetSortServerPath();
    static CString GetUserInfoPath();
    static CString GetSysConfigFilePath();
    static CString GetCaptionConfigFilePath();
    static CString GetToolBarConfigFilePath();
    static CString GetMarketInfoFilePath();
    static CString GetArbitragePublicPath();
    static CString GetLoginErrServerPath();
    static CString GetAHcfgPath();
    static CString GetPublicNotifyMsgTemp();
    static CString GetFlagIndexFileFullName();
    static CString GetSysIndexFileFullName();
    static CString GetSysBlocksFileFullName();
    static CString GetUserBlocksPulbicFilePullName();
    static CString GetCustomBlocksPulbicFilePullName();
    static CString GetTradeUserInfoPath();
    static CString GetLanguageSetupFileName();
    static CString GetSkinSetupFileName();
    static CString GetConfigIniFileName();
    static CString GetSymboleFileName();
    static CString GetRecentTradeDayFileName();
    static CString GetLoadRecordFileName();
    static CString GetDumpSettingFileName();

    // Per-user files (user configuration folder; the last one in the user trade folder)
    static CString GetGridHeadFilePath(const CString& user);
    static CString GetProxyInfoPath(const CString& user);
    static CString GetAlarmMerchPath(const CString& user);
    static CString GetFutureAlarmPath(const CString& user);
    static CString GetOptAlarmMerchPath(const CString& user);
    static CString GetOptMonitorMerchPath(const CString& user);
    static CString GetCustomAlarmPath(const CString& user);
    static CString GetIntervalTrendPath(const CString& user);
    static CString GetArbitragePath(const CString& user);
    static CString GetFavBrokerPath(const CString& user);
    static CString GetLoginBackUpPath(const CString& user);
    static CString GetVcmMerchPath(const CString& user);
    static CString GetSysIndexParamsFileFullName(const CString& user);
    static CString GetModifyIndexFileFullName(const CString& user);
    static CString GetModifyIndexParamsFileFullName(const CString& user);
    static CString GetUserIndexFileFullName(const CString& user);
    static CString GetUserIndexParamsFileFullName(const CString& user);
    static CString GetSelfDrawFileFullName(const CString& user);
    static CString GetUserBlocksFileFullName(const CString& user);
    static CString GetCustomBlocksFileFullName(const CString& user);
    static CString GetChouMaParamFullName(const CString& user);
    static CString GetPrivateHjfgParamPath(const CString& user);
    static CString GetProfitLossFilePath(const CString& user);
    static CString GetUserTradeCfgFileFullName(const CString& user);

    // Image files
    static CString GetImageLogoFilePath();
    static CString GetImageMainFrameBkGroundPath();
    static CString GetImageMainIcon48Path();
    static CString GetImageMainIcon32Path();
    static CString GetTradeIcoPath();
    static CString GetTitleBmpPath();
    static CString GetImageMainFrameTitlePath(bool active);
    static CString GetImageAlarmPath();
    static CString GetImageMenuBarBtnPath();
    static CString GetImageMenuItemPath();
    static CString GetImageLoginCaptionPath();
    static CString GetImageTradeLoginCaptionPath();
    static CString GetImageLoginLogoPath();
    static CString GetImageTradeLoginLogoPath();
    static CString GetImageLoginTitlePicture();
    static CString GetImageLoginSettingPath();
    static CString GetImageTradeLoginSettingPath();
    static CString GetImageLoginClosePath();
    static CString GetImageTradeLoginClosePath();
    static CString GetImageLoginTopPathSimple();
    static CString GetImageLoginTopPathTraditional();
    static CString GetImageLoginBottomPath();
    static CString GetImageLoginConnectPath();
    static CString GetImageTradeLoginConnectPath();
    static CString GetImageLoginCancelPath();
    static CString GetImageLoginCheckPath();
    static CString GetImageLoginUnCheckPath();
    static CString GetImageTradeLoginCheckPath();
    static CString GetImageTradeLoginUnCheckPath();
    static CString GetImageNotifyCheckPath();
    static CString GetImageNotifyUnCheckPath();
    static CString GetImageTradeLogoFilePath();
    static CString GetImageKLinePath();
    static CString GetImageBtnPaht();
    static CString GetImageTabOutPath();
    static CString GetImageTabTitleBKPath();
    static CString GetImageTabLogoPath();
    static CString GetImageTabSysMenuPath();
    static CString GetImageTabPreBtnPath();
    static CString GetImageTabNextBtnPath();
    static CString GetImageTBBkImagePath();
    static CString GetImageWelcomePathSimple();
    static CString GetImageWelcomePathTraditional();
    static CString GetImageQRCodeImgPath();
    static CString GetImageAboutImgPathSimple();
    static CString GetImageAboutImgPathTraditional();
    static CString GetImageTradeBgImgPathSimple();
    static CString GetImageTradeBgImgPathTraditional();
    static CString GetImageHomeAdvsPathSimple();
    static CString GetImageHomeAdvsPathTraditional();
    static CString GetImageUserPhotoPath();

    // Other operations
    static CString GetFundHoldFileFullName();
    // "userConfig.json" in the user configuration folder, or the public one for an empty user.
    static CString GetUserPrivateConfig(const CString& user);
    // Looks in the user's folder first, then in the public one; the formed path goes to result.
    static bool GetExistConfigFileName(CString& result, const CString& file, const CString& user);
    static CString GetSaveConfigFileName(const CString& file, CString user);
    // The absolute form of a "./" path; empty for any other path.
    static CString ComPathToAbsPath(const CString& path);
    // Copies every match of pattern from one folder to the other; failures are ignored.
    static void FileCopyTo(CString sourceFolder, CString targetFolder, CString pattern, int failIfExists);
    // The user's "TradeLoacate.mdb", seeded from the public folder; empty when it still is missing.
    static CString GetProfitLossDbPath(const CString& user);

    // Narrow paths in static buffers
    static char* GetMarketDataFlagPath(unsigned long flag);
    static char* GetIndexUserOnlineFileFullName(const CString& user);
    static char* GetIndexOrgOnlineFileFullName(const CString& user);
    static char* GetSysDefaultColorFileName();
    static char* GetSelectStockPrivatePath(const CString& user);
    static char* GetSelectStockPulbicPath();
    static char* GetUseKLineConfigFileName(const CString& user);
    static char* GetOptAlarmRetFileName(const CString& user);
    static char* GetOptMonitorRetFileName(const CString& user);
    static char* GetOptStrategyInfoFileName(const CString& user, const CString& name);
    static char* GetDrawAlarmCurveFileName(const CString& user);
    static char* GetCondAlarmRetFileName(const CString& user);
};
