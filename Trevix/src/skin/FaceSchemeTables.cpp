/*
 * Holds the keys, default values and path pieces from which the face scheme reads and writes its
 * files. Small builder functions turn literals into rows, and the tables are then walked by index,
 * so a row's position matters as much as its content. The colour, trade-colour and default-font
 * tables are not const; InitMicroTradeFromXml stores loaded trade colours directly in their rows,
 * which makes them shared state. Since the rows are built by code at load time, a static object in
 * another source file must not count on them being filled during its own construction.
 */
#include "FaceSchemeTables.h"

// The tables are built in this order when Trevix loads (one translation unit: in order of
// definition) and destroyed in the reverse order when it unloads.
namespace FaceSchemeTables
{
namespace
{
// Makes one row of the colour table. The default is a COLORREF, whose low byte is red and whose
// third byte is blue: ESCRise with 0x3D3DFF has red 0xFF and green and blue 0x3D.
T_SysColorObject SysRow(const wchar_t* pszName, E_SysColor eColor, COLORREF clrDefault, const wchar_t* pszKey)
{
    T_SysColorObject row;
    row.m_StrName = pszName;
    row.m_eSysColor = eColor;
    row.m_clrDefault = clrDefault;
    // The current key and the base key start out equal. The XML and INI code matches on m_StrKey,
    // so a change to that field alters which attribute or entry is looked up, while m_StrBaseKey
    // still holds the original spelling.
    row.m_StrKey = pszKey;
    row.m_StrBaseKey = pszKey;
    return row;
}

// Makes one row of the trade-colour table. Its key argument comes before the colour, the reverse
// of SysRow, so rows cannot be moved between the two tables unchanged.
T_SysColorTradeObject TradeRow(const wchar_t* pszName, E_SysColorTrade eKey, const wchar_t* pszKey, COLORREF clrDefault)
{
    T_SysColorTradeObject row;
    row.m_StrName = pszName;
    row.m_eKey = eKey;
    row.m_StrKey = pszKey;
    row.m_StrBaseKey = pszKey;
    // Both skins begin with the same default, so a row has a defined colour for either skin even
    // if no trade-module file is loaded. ESCTradeTreeBK, for example, starts as 0xF2F2F2 for both,
    // and a value found under one skin's element is stored for that skin type.
    row.m_aclrColor[ESTBlack] = clrDefault;
    row.m_aclrColor[ESTWhite] = clrDefault;
    return row;
}

// Makes one numeric font setting. A font takes four such rows, and nothing in a row says which
// font or which field it belongs to; that follows from its position in the table alone.
T_SysDefaultFontObject FontRow(const wchar_t* pszKey, long nValue)
{
    T_SysDefaultFontObject row;
    row.m_StrBaseKey = pszKey;
    row.m_StrKey = pszKey;
    row.m_nValue = nValue;
    return row;
}

// The name stays a narrow string because it is handed directly to the XML parser as an element
// name, without the conversion that the wide keys go through.
T_SkinNameObject SkinRow(const char* pszName, E_SkinType eType)
{
    T_SkinNameObject row;
    // The copy stops one byte short of the array and the array is cleared beforehand, so the name
    // is terminated whatever its length. A name too long for the array would be cut, and its
    // element would then not be found.
    memset(row.m_szName, 0, sizeof(row.m_szName));
    strncpy(row.m_szName, pszName, sizeof(row.m_szName) - 1);
    row.m_eSkinType = eType;
    return row;
}
}

// Row i supplies the key for aColors[i] in both reading and writing, so the rows must follow the
// order of E_SysColor. Unlike the trade table, this one has no order check in the loading code.
// Too many rows fail to compile, but too few leave empty rows at the end. A new row also makes its
// key mandatory: a view face saved without it is rejected by ReadColors, which ends the reading of
// the face file. Keys such as ESCSpliter and ESCVolumn2 are part of the file format, so correcting
// their spelling would make existing files unreadable.
T_SysColorObject s_astSysColorObject[ESCCount] = {
    SysRow(L"背景", ESCBackground, 0x282223, L"ESCBackground"),
    SysRow(L"文字", ESCText, 0xC7C1BB, L"ESCText"),
    SysRow(L"坐标轴", ESCChartAxisLine, 0x323232, L"ESCChartAxisLine"),
    SysRow(L"阳线", ESCKLineRise, 0xFF3232, L"ESCKLineRise"),
    SysRow(L"平盘线", ESCKLineKeep, 0xFFFFFF, L"ESCKLineKeep"),
    SysRow(L"阴线", ESCKLineFall, 0xFFFF54, L"ESCKLineFall"),
    SysRow(L"列表上涨字", ESCRise, 0x3D3DFF, L"ESCRise"),
    SysRow(L"列表平盘字", ESCKeep, 0xD6D0C9, L"ESCKeep"),
    SysRow(L"列表下跌字", ESCFall, 0x52DF00, L"ESCFall"),
    SysRow(L"成交量颜色", ESCVolume, 0xC7C1BB, L"ESCVolume"),
    SysRow(L"成交金额颜色", ESCAmount, 0xFFFFFF, L"ESCAmount"),
    SysRow(L"表格标题", ESCGridTitle, 0xE0FFFF, L"ESCGridTitle"),
    SysRow(L"表格网格线", ESCGridLine, 0x606060, L"ESCGridLine"),
    SysRow(L"表格选择项背景色", ESCGridSelected, 0x762C2A, L"ESCGridSelected"),
    SysRow(L"表格固定项背景色", ESCGridFixedBk, 0x282223, L"ESCGridFixedBk"),
    SysRow(L"分割条颜色", ESCSpliter, 0x000000, L"ESCSpliter"),
    SysRow(L"报价表成交量颜色", ESCVolumn2, 0xD6D0C9, L"ESCVolumn2"),
    SysRow(L"指标线1", ESCGuideLine1, 0xFFFFFF, L"ESCGuideLine1"),
    SysRow(L"指标线2", ESCGuideLine2, 0x00FFFF, L"ESCGuideLine2"),
    SysRow(L"指标线3", ESCGuideLine3, 0xFF00FF, L"ESCGuideLine3"),
    SysRow(L"指标线4", ESCGuideLine4, 0x10D010, L"ESCGuideLine4"),
    SysRow(L"指标线5", ESCGuideLine5, 0x0000FF, L"ESCGuideLine5"),
    SysRow(L"指标线6", ESCGuideLine6, 0xAAAAAA, L"ESCGuideLine6"),
    SysRow(L"指标线7", ESCGuideLine7, 0x1010D0, L"ESCGuideLine7"),
    SysRow(L"指标线8", ESCGuideLine8, 0x1010D0, L"ESCGuideLine8"),
    SysRow(L"指标线9", ESCGuideLine9, 0x10D010, L"ESCGuideLine9"),
    SysRow(L"指标线10", ESCGuideLine10, 0x10D010, L"ESCGuideLine10"),
    SysRow(L"指标线11", ESCGuideLine11, 0x10D0D0, L"ESCGuideLine11"),
    SysRow(L"指标线12", ESCGuideLine12, 0x0000FF, L"ESCGuideLine12"),
    SysRow(L"指标线13", ESCGuideLine13, 0xD05050, L"ESCGuideLine13"),
    SysRow(L"指标线14", ESCGuideLine14, 0x8B2268, L"ESCGuideLine14"),
    SysRow(L"指标线15", ESCGuideLine15, 0x10D010, L"ESCGuideLine15"),
    SysRow(L"指标线16", ESCGuideLine16, 0xD05050, L"ESCGuideLine16"),
    SysRow(L"即时更新", ESCRealtimeUpdates, 0xFFFF00, L"ESCRealtimeUpdates"),
    SysRow(L"股票名称栏位", ESCStock_Name, 0xE0FFFF, L"ESCStock_Name"),
    SysRow(L"价位栏位", ESCPriceField, 0xE0FFFF, L"ESCPriceField"),
    SysRow(L"买入经纪栏位", ESCBuyBrokerage, 0x5BADFF, L"ESCBuyBrokerage"),
    SysRow(L"卖出经纪栏位", ESCSellBrokerage, 0x00FF00, L"ESCSellBrokerage"),
    SysRow(L"差价/买卖单位栏位", ESCSpreadsTrading, 0xE0FFFF, L"ESCSpreadsTrading"),
    SysRow(L"相关新闻栏位", ESCNews, 0xE0FFFF, L"ESCNews"),
    SysRow(L"相关股号栏位", ESCRelatedStocks, 0x8CB4D2, L"ESCRelatedStocks"),
    SysRow(L"市值/市盈率栏位", ESCStockMvPE, 0xE0FFFF, L"ESCStockMvPE"),
    SysRow(L"其他栏位", ESCOtherFilds, 0xE0FFFF, L"ESCOtherFilds"),
    SysRow(L"分隔线", ESCSeparator, 0xC0C0C0, L"ESCSeparator"),
    SysRow(L"时间", ESCTime, 0xE0FFFF, L"ESCTime"),
    SysRow(L"商品名称", ESCProductName, 0xE0FFFF, L"ESCProductName"),
    SysRow(L"商品代码", ESCProductCode, 0x5BADFF, L"ESCProductCode"),
    SysRow(L"最新价", ESCLatestPrice, 0xFFFFFF, L"ESCLatestPrice"),
    SysRow(L"开盘", ESCStockOpening, 0xE4E4E4, L"ESCStockOpening"),
    SysRow(L"最高", ESCHighest, 0x9933FF, L"ESCHighest"),
    SysRow(L"最低", ESCLowest, 0x98FB98, L"ESCLowest"),
    SysRow(L"昨日收盘", ESCYesterdayClose, 0xC07B7B, L"ESCYesterdayClose"),
    SysRow(L"单量", ESCSingleVolume, 0x9999FF, L"ESCSingleVolume"),
    SysRow(L"总量", ESCTotal, 0x9999FF, L"ESCTotal"),
    SysRow(L"空盘量", ESCEmptyVolume, 0x9933FF, L"ESCEmptyVolume"),
    SysRow(L"买量", ESCBuyVolume, 0x0000FF, L"ESCBuyVolume"),
    SysRow(L"卖量", ESCSellVolume, 0x66CC99, L"ESCSellVolume"),
    SysRow(L"涨跌", ESCChange, 0x9933FF, L"ESCChange"),
    SysRow(L"涨跌幅", ESCChangeVolume, 0x0000FF, L"ESCChangeVolume"),
    SysRow(L"外盘量", ESCOutsieVolume, 0x9999FF, L"ESCOutsieVolume"),
    SysRow(L"内盘量", ESCInsideVolume, 0x9999FF, L"ESCInsideVolume"),
    SysRow(L"振幅", ESCAmplitude, 0xC07B7B, L"ESCAmplitude"),
    SysRow(L"昨日总量", ESCYesterdayTotal, 0x9999FF, L"ESCYesterdayTotal"),
    SysRow(L"均价", ESCAveragePrice, 0xC09E7D, L"ESCAveragePrice"),
    SysRow(L"银行", ESCBank, 0xE4E4E4, L"ESCBank"),
    SysRow(L"滑鼠游标", ESCKMouseCursor, 0xFFFFFF, L"ESCKMouseCursor"),
};

// The rows must follow E_SysColorTrade without gaps, which CheckTradeColor verifies by comparing
// each row's key with its index; two swapped neighbours at 3 and 4 are reported as entry 3. The
// colours here are only starting values, since loading the trade-module file overwrites those it
// mentions. Keys are optional in that file, so a new row does not invalidate existing ones: its
// default simply stays in force for both skins.
T_SysColorTradeObject s_astSysColorTradeObject[ESCTradeCount] = {
    TradeRow(L"交易登录框背景颜色", ESCTradeLoginBK, L"ESCTradeLoginBK", 0xEDEFF3),
    TradeRow(L"交易登录编辑框背景颜色", ESCTradeLoginEditBK, L"ESCTradeLoginEditBK", 0xFFFFFF),
    TradeRow(L"交易登录编辑框文字颜色", ESCTradeLoginEditText, L"ESCTradeLoginEditText", 0x000000),
    TradeRow(L"交易登录编辑框提示文字颜色", ESCTradeLoginEditTip, L"ESCTradeLoginEditTip", 0xA0A0A0),
    TradeRow(L"交易登录编辑框激活边框颜色", ESCTradeLoginEditActiveFrame, L"ESCTradeLoginEditActiveFrame", 0xEA7E7F),
    TradeRow(L"交易登录编辑框普通边框颜色", ESCTradeLoginEditNormalFrame, L"ESCTradeLoginEditNormalFrame", 0xFFFFFF),
    TradeRow(L"交易登录下拉框背景颜色", ESCTradeLoginComboxBK, L"ESCTradeLoginComboxBK", 0xFFFFFF),
    TradeRow(L"交易登录下拉框边框颜色", ESCTradeLoginComboxBorder, L"ESCTradeLoginComboxBorder", 0xFFFFFF),
    TradeRow(L"交易登录下拉框选中颜色", ESCTradeLoginComboxSelect, L"ESCTradeLoginComboxSelect", 0x808080),
    TradeRow(L"交易登录提示文字颜色", ESCTradeLoginStaticPrompt, L"ESCTradeLoginStaticPrompt", 0x5C5F66),
    TradeRow(L"交易登录验证码背景颜色", ESCTradeLoginYZMBk, L"ESCTradeLoginYZMBk", 0xFFDDDD),
    TradeRow(L"交易登录验证码文字颜色", ESCTradeLoginYZM, L"ESCTradeLoginYZM", 0x951F23),
    TradeRow(L"交易登录复选框边框颜色", ESCTradeLoginCBFrame, L"ESCTradeLoginCBFrame", 0xB1B8C7),
    TradeRow(L"交易登录错误提示文字颜色", ESCTradeLoginStaticPromptError, L"ESCTradeLoginStaticPromptError", 0x951F23),
    TradeRow(L"交易对话框分割线颜色", ESCTradeDlgSplitLine, L"ESCTradeDlgSplitLine", 0xD3D3D3),
    TradeRow(L"交易红色文字", ESCTradeTextRed, L"ESCTradeTextRed", 0xF23030),
    TradeRow(L"交易绿色文字", ESCTradeTextGre, L"ESCTradeTextGre", 0x2D9E00),
    TradeRow(L"交易对话框背景颜色", ESCTradeDlgBK, L"ESCTradeDlgBK", 0xF8FAFB),
    TradeRow(L"交易报价买盘背景颜色", ESCTradeDlgQuoteBKBuy, L"ESCTradeDlgQuoteBKBuy", 0xFDE8CC),
    TradeRow(L"交易报价卖盘背景颜色", ESCTradeDlgQuoteBKAsk, L"ESCTradeDlgQuoteBKAsk", 0xD7E9FF),
    TradeRow(L"交易编辑框背景颜色", ESCTradeEditBK, L"ESCTradeEditBK", 0xFFFFFF),
    TradeRow(L"交易编辑框禁用背景颜色", ESCTradeEditDsiableBK, L"ESCTradeEditDsiableBK", 0xFFFFFF),
    TradeRow(L"交易编辑框文字颜色", ESCTradeEditText, L"ESCTradeEditText", 0x333333),
    TradeRow(L"交易编辑框提示文字颜色", ESCTradeEditTip, L"ESCTradeEditTip", 0xA0A0A0),
    TradeRow(L"交易编辑框激活边框颜色", ESCTradeEditActiveFrame, L"ESCTradeEditActiveFrame", 0x398FFF),
    TradeRow(L"交易编辑框普通边框颜色", ESCTradeEditNormalFrame, L"ESCTradeEditNormalFrame", 0xD3D4D4),
    TradeRow(L"交易树背景颜色", ESCTradeTreeBK, L"ESCTradeTreeBK", 0xF2F2F2),
    TradeRow(L"交易树文字颜色", ESCTradeTreeText, L"ESCTradeTreeText", 0x1D1D1D),
    TradeRow(L"交易容器背景颜色", ESCTradeContainBK, L"ESCTradeContainBK", 0xF8FAFB),
    TradeRow(L"交易普通文字颜色", ESCTradeTextNormal, L"ESCTradeTextNormal", 0x333333),
    TradeRow(L"交易灰色文字颜色", ESCTradeTextGray, L"ESCTradeTextGray", 0x5C5F66),
    TradeRow(L"交易深灰色文字颜色", ESCTradeTextDeepGray, L"ESCTradeTextDeepGray", 0xA0A0A0),
    TradeRow(L"交易错误提示文字颜色", ESCTradePromptError, L"ESCTradePromptError", 0xF23030),
    TradeRow(L"交易蓝色文字颜色", ESCTradeTextBlue, L"ESCTradeTextBlue", 0x398FFF),
    TradeRow(L"交易图表背景颜色", ESCTradeGridBK, L"ESCTradeGridBK", 0xFFFFFF),
    TradeRow(L"交易图表奇数行背景颜色", ESCTradeGridOddBK, L"ESCTradeGridOddBK", 0xFFFFFF),
    TradeRow(L"交易图表偶数行情背景颜色", ESCTradeGridEvenBK, L"ESCTradeGridEvenBK", 0xFFFFFF),
    TradeRow(L"交易图表表头背景颜色", ESCTradeGridHeadBK, L"ESCTradeGridHeadBK", 0xF8FAFB),
    TradeRow(L"交易图表选中行颜色", ESCTradeGridSel, L"ESCTradeGridSel", 0xDBEBFE),
    TradeRow(L"交易图表网格线颜色", ESCTradeGridLine, L"ESCTradeGridLine", 0xE6E6E6),
    TradeRow(L"交易图表边框线的颜色", ESCTradeGridFrame, L"ESCTradeGridFrame", 0xE6E6E6),
    TradeRow(L"交易图表文字颜色", ESCTradeGridText, L"ESCTradeGridText", 0x333333),
    TradeRow(L"交易图表按钮文字颜色", ESCTradeGridButtonText, L"ESCTradeGridButtonText", 0xFFFFFF),
    TradeRow(L"交易图表按钮普通背景颜色", ESCTradeGridButtonBkNormal, L"ESCTradeGridButtonBkNormal", 0x4E9BFF),
    TradeRow(L"交易图表按钮热点背景颜色", ESCTradeGridButtonBKHot, L"ESCTradeGridButtonBKHot", 0x3072CB),
    TradeRow(L"交易图表按钮禁用背景颜色", ESCTradeGridButtonBKDisable, L"ESCTradeGridButtonBKDisable", 0x9CC0E9),
    TradeRow(L"买入按钮普通背景颜色", ESCTradeButtonBuyBkNormal, L"ESCTradeButtonBuyBkNormal", 0x2D9E00),
    TradeRow(L"买入按钮热点背景颜色", ESCTradeButtonBuyBkHot, L"ESCTradeButtonBuyBkHot", 0x258800),
    TradeRow(L"买入按钮按下背景颜色", ESCTradeButtonBuyBkPress, L"ESCTradeButtonBuyBkPress", 0x217700),
    TradeRow(L"买入按钮普通边框颜色", ESCTradeButtonBuyFrameNormal, L"ESCTradeButtonBuyFrameNormal", 0x2D9E00),
    TradeRow(L"买入按钮热点边框颜色", ESCTradeButtonBuyFrameHot, L"ESCTradeButtonBuyFrameHot", 0x258800),
    TradeRow(L"买入按钮按下边框颜色", ESCTradeButtonBuyFramePress, L"ESCTradeButtonBuyFramePress", 0x217700),
    TradeRow(L"买入按钮普通文字颜色", ESCTradeButtonBuyTextNormal, L"ESCTradeButtonBuyTextNormal", 0xFFFFFF),
    TradeRow(L"买入按钮热点文字颜色", ESCTradeButtonBuyTextHot, L"ESCTradeButtonBuyTextHot", 0xFFFFFF),
    TradeRow(L"买入按钮按下文字颜色", ESCTradeButtonBuyTextPress, L"ESCTradeButtonBuyTextPress", 0xFFFFFF),
    TradeRow(L"卖出按钮普通背景颜色", ESCTradeButtonSellBkNormal, L"ESCTradeButtonSellBkNormal", 0x2D9E00),
    TradeRow(L"卖出按钮热点背景颜色", ESCTradeButtonSellBkHot, L"ESCTradeButtonSellBkHot", 0x258800),
    TradeRow(L"卖出按钮按下背景颜色", ESCTradeButtonSellBkPress, L"ESCTradeButtonSellBkPress", 0x217700),
    TradeRow(L"卖出按钮普通边框颜色", ESCTradeButtonSellFrameNormal, L"ESCTradeButtonSellFrameNormal", 0x2D9E00),
    TradeRow(L"卖出按钮热点边框颜色", ESCTradeButtonSellFrameHot, L"ESCTradeButtonSellFrameHot", 0x258800),
    TradeRow(L"卖出按钮按下边框颜色", ESCTradeButtonSellFramePress, L"ESCTradeButtonSellFramePress", 0x217700),
    TradeRow(L"卖出按钮普通文字颜色", ESCTradeButtonSellTextNormal, L"ESCTradeButtonSellTextNormal", 0xFFFFFF),
    TradeRow(L"卖出按钮热点文字颜色", ESCTradeButtonSellTextHot, L"ESCTradeButtonSellTextHot", 0xFFFFFF),
    TradeRow(L"卖出按钮按下文字颜色", ESCTradeButtonSellTextPress, L"ESCTradeButtonSellTextPress", 0xFFFFFF),
    TradeRow(L"灰色按钮普通背景颜色", ESCTradeButtonGrayBkNormal, L"ESCTradeButtonGrayBkNormal", 0xFFFFFF),
    TradeRow(L"灰色按钮热点背景颜色", ESCTradeButtonGrayBkHot, L"ESCTradeButtonGrayBkHot", 0xFFFFFF),
    TradeRow(L"灰色按钮按下背景颜色", ESCTradeButtonGrayBkPress, L"ESCTradeButtonGrayBkPress", 0xFFFFFF),
    TradeRow(L"灰色按钮普通边框颜色", ESCTradeButtonGrayFrameNormal, L"ESCTradeButtonGrayFrameNormal", 0xC1C1C1),
    TradeRow(L"灰色按钮热点边框颜色", ESCTradeButtonGrayFrameHot, L"ESCTradeButtonGrayFrameHot", 0x398FFF),
    TradeRow(L"灰色按钮按下边框颜色", ESCTradeButtonGrayFramePress, L"ESCTradeButtonGrayFramePress", 0x241BDA),
    TradeRow(L"灰色按钮普通文字颜色", ESCTradeButtonGrayTextNormal, L"ESCTradeButtonGrayTextNormal", 0x5C5F66),
    TradeRow(L"灰色按钮热点文字颜色", ESCTradeButtonGrayTextHot, L"ESCTradeButtonGrayTextHot", 0x398FFF),
    TradeRow(L"灰色按钮按下文字颜色", ESCTradeButtonGrayTextPress, L"ESCTradeButtonGrayTextPress", 0x241BDA),
    TradeRow(L"蓝色按钮普通背景颜色", ESCTradeButtonBlueBkNormal, L"ESCTradeButtonBlueBkNormal", 0x398FFF),
    TradeRow(L"蓝色按钮热点背景颜色", ESCTradeButtonBlueBkHot, L"ESCTradeButtonBlueBkHot", 0x1A7CFC),
    TradeRow(L"蓝色按钮按下背景颜色", ESCTradeButtonBlueBkPress, L"ESCTradeButtonBlueBkPress", 0x1A7CFC),
    TradeRow(L"蓝色按钮普通边框颜色", ESCTradeButtonBlueFrameNormal, L"ESCTradeButtonBlueFrameNormal", 0x398FFF),
    TradeRow(L"蓝色按钮热点边框颜色", ESCTradeButtonBlueFrameHot, L"ESCTradeButtonBlueFrameHot", 0x1A7CFC),
    TradeRow(L"蓝色按钮按下边框颜色", ESCTradeButtonBlueFramePress, L"ESCTradeButtonBlueFramePress", 0x1A7CFC),
    TradeRow(L"蓝色按钮普通文字颜色", ESCTradeButtonBlueTextNormal, L"ESCTradeButtonBlueTextNormal", 0xFFFFFF),
    TradeRow(L"蓝色按钮热点文字颜色", ESCTradeButtonBlueTextHot, L"ESCTradeButtonBlueTextHot", 0xFFFFFF),
    TradeRow(L"蓝色按钮按下文字颜色", ESCTradeButtonBlueTextPress, L"ESCTradeButtonBlueTextPress", 0xFFFFFF),
    TradeRow(L"CHButton文本颜色", ESCTradeHButtonText, L"ESCTradeHButtonText", 0x4E9BFF),
    TradeRow(L"CHButton热点文本颜色", ESCTradeHButtonTextHot, L"ESCTradeHButtonTextHot", 0x3090CB),
    TradeRow(L"交易标签文字颜色", ESCTradeTabText, L"ESCTradeTabText", 0x333333),
    TradeRow(L"交易标签选中文字颜色", ESCTradeTabTextSelect, L"ESCTradeTabTextSelect", 0x5C5F66),
    TradeRow(L"交易标签背景颜色", ESCTradeTabBk, L"ESCTradeTabBk", 0xE6E6E6),
    TradeRow(L"交易标签选中背景颜色", ESCTradeTabBkSelect, L"ESCTradeTabBkSelect", 0xFFFFFF),
    TradeRow(L"日期控件背景颜色", ESCTradeDateTimeBkgnd, L"ESCTradeDateTimeBkgnd", 0xFFFFFF),
    TradeRow(L"日期控件边框颜色", ESCTradeDateTimeBorder, L"ESCTradeDateTimeBorder", 0xCFCFCF),
    TradeRow(L"日期控件文字颜色", ESCTradeDateTimeText, L"ESCTradeDateTimeText", 0xC0C0C0),
    TradeRow(L"日期控件箭头颜色", ESCTradeDateTimeArrow, L"ESCTradeDateTimeArrow", 0x000000),
    TradeRow(L"微调按钮箭头颜色", ESCTradeSpinBtnArrow, L"ESCTradeSpinBtnArrow", 0x000000),
    TradeRow(L"交易滚动条颜色", ESCTradeXScrolBar, L"ESCTradeXScrolBar", 0x000000),
    TradeRow(L"交易扩展滚动条颜色", ESCTradeScrolBarEx, L"ESCTradeScrolBarEx", 0x000000),
    TradeRow(L"Combox箭头颜色风格", ESCTradeComboxArrow, L"ESCTradeComboxArrow", 0x000000),
};

// Row i names the attributes that fill m_astTradeFont[i], so the order must match the enumeration
// used to index that array. A suffix is joined to a stem such as FontHeight with nothing in
// between, so any underscore has to be part of it: the first row gives FontHeight_Small, the third
// FontHeightNorNum. These rows are plain aggregates, which makes the field order label, index,
// suffix significant.
const T_FontSuffixObject s_astFontSuffixObject[ESFTCount] = {
    {L"小字体的后缀", ESFTSmall, L"_Small"},
    {L"正常字体的后缀", ESFTNormal, L"_Normal"},
    {L"正常数字体的后缀", ESFTNorNum, L"NorNum"},
    {L"大于正常字体的后缀", ESFTBigNor, L"_BigNor"},
    {L"中等字体的后缀", ESFTMid, L"_Mid"},
    {L"大字体的后缀", ESFTBig, L"_Big"},
    {L"正常的NCButton字体", ESFTBtnNor, L"_BtnNor"},
    {L"中号的NCButton字体", ESFTBtnMid, L"_BtnMid"},
};

// Ties the element names of the trade-module file to the colour slot of each skin. Another skin
// would need more than a row here: the array size is fixed at 2, and TradeRow sets a starting
// colour for just these two types.
const T_SkinNameObject s_astSkinNameObject[2] = {
    SkinRow("Skin_Black", ESTBlack),
    SkinRow("Skin_White", ESTWhite),
};

// Four groups of four rows: big, normal, small, text. Within a group the order is height, weight,
// character set, output precision, and ReadFonts depends on it. For the third font, index 2,
// s_aFontValueRow gives 0, so rows 0 to 3 are read. The values serve as fallbacks for INI look-ups
// only; in a face file a named font that lacks one of its numbers is an error and is not completed
// from here. Inserting a row shifts the later groups, so the start rows in s_aFontValueRow would
// have to move with it.
T_SysDefaultFontObject s_astSysDefaultFontObject[16] = {
    FontRow(L"BigFontHeight", -15),
    FontRow(L"BigFontWeigth", 400),
    FontRow(L"BigFontCharSet", 0),
    FontRow(L"BigFontOutPrecision", 3),
    FontRow(L"NormalFontHeight", -14),
    FontRow(L"NormalFontWeigth", 400),
    FontRow(L"NormalFontCharSet", 0),
    FontRow(L"NormalFontOutPrecision", 3),
    FontRow(L"SmallFontHeight", -13),
    FontRow(L"SmallFontWeigth", 400),
    FontRow(L"SmallFontCharSet", 0),
    FontRow(L"SmallFontOutPrecision", 3),
    FontRow(L"TextFontHeight", -15),
    FontRow(L"TextFontWeigth", 400),
    FontRow(L"TextFontCharSet", 0),
    FontRow(L"TextFontOutPrecision", 0),
};

// Names by style index: 0 is the custom style, 1 and 2 are dark, 3 and 4 are light. Within each
// pair the first shows falling prices in red and rising ones in green, the second the other way
// round.
const CString s_aStrSysStyle[5] = {
    L"自定义",
    L"深色红跌绿涨",
    L"深色红涨绿跌",
    L"浅色红跌绿涨",
    L"浅色红涨绿跌",
};

// The trailing slash here and the leading one of the INI name below let the scheme name be
// inserted without separators. The "./" ties the path to the current directory of the process; the
// profile functions would look for a bare file name in the Windows directory instead.
const CString s_StrConfigFolder(L"./config/");
const CString s_StrDefaultFaceIni(L"/default_face.ini");

// Normal: rows 4 to 7; small: 8 to 11; big: 0 to 3; text: 12 to 15.
const int s_aFontValueRow[4] = {4, 8, 0, 12};
}
