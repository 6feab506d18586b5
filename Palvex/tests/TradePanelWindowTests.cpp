// The order panel as windows inside a stand-in trade view, against the simulated monitoring
// service and a market model built in the test: a contract from the quote board, a hold taken
// into the panel, pushes of another contract, a typed and a stepped price, the price kinds, a
// refused volume, the order the service logged after the operator's clicks, refusals for missing
// rights, the lock and auto checks, the panel hidden in a narrow view, and how the ladder and
// the buttons are drawn. Screenshots go to the test folder.
#include "PumpUntil.h"
#include "SimPeer.h"
#include "TradePanelFixture.h"
#include "WindowReading.h"

#include "hub/HttpDataManager.h"
#include "views/TradeView.h"

#include <Orvane/ReqSession.h>
#include <Trevix/GridCellSymbol.h>
#include <Zephan/Market.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

using fwtest::Utf8;
using palvex_test::CellText;
using palvex_test::FormValue;
using palvex_test::HoldOf;
using palvex_test::PumpUntil;
using palvex_test::TradePanelWindowTest;
using palvex_test::WindowText;
using palvex_test::g_answeredBoxes;
using palvex_test::g_boxAnswer;

namespace
{
// How the font draws the text: whether it has a glyph for every character (else it draws
// boxes), and how wide it is.
struct T_Drawn
{
    bool allGlyphs = false;
    int width = 0;
};
// Nothing is painted: the 4 x 4 canvas only lends a device context in which the font can be looked
// up and measured, so its size does not matter. The caller compares the width with the room a grid
// column leaves.
T_Drawn Drawn(const LOGFONTW& font, const CString& text)
{
    fwtest::Canvas canvas(4, 4);
    HFONT handle = ::CreateFontIndirectW(&font);
    HGDIOBJ old = ::SelectObject(canvas.DC().m_hDC, handle);
    // One entry per UTF-16 unit, as GetGlyphIndicesW writes as many indices as the length passed
    // to it.
    std::vector<WORD> glyphs(text.GetLength(), 0);
    // With this flag a character the font lacks comes back as 0xFFFF; without it the font's
    // default glyph would be returned and the missing character would look present.
    const DWORD count = ::GetGlyphIndicesW(canvas.DC().m_hDC, text, text.GetLength(), glyphs.data(),
                                           GGI_MARK_NONEXISTING_GLYPHS);
    // Extent and glyphs are both read while the font is selected. Afterwards the old font goes
    // back in before the delete, because GDI does not free a font that is still selected into a
    // device context.
    SIZE size = {};
    ::GetTextExtentPoint32W(canvas.DC().m_hDC, text, text.GetLength(), &size);
    ::SelectObject(canvas.DC().m_hDC, old);
    ::DeleteObject(handle);
    T_Drawn drawn;
    // The count has to be compared too: a failed call returns GDI_ERROR and leaves the vector at
    // its zeros, in which the search for 0xFFFF would find nothing and report every glyph present.
    drawn.allGlyphs = count == static_cast<DWORD>(text.GetLength()) &&
                      std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
    drawn.width = size.cx;
    return drawn;
}
} // namespace

// One selected board row has to reach three places: the contract box, both trade buttons and the
// ladder. No price kind is chosen first, so the buttons follow the starting kind, the opposite
// price.
TEST_F(TradePanelWindowTest, ABoardContractFillsCodeButtonsAndLadder)
{
    Panel().OnQuoteRowSelected(m_cu);
    EXPECT_EQ("cu2407", WindowText(Panel().ContractBox()));
    // TradeButton(true) is the buy button and TradeButton(false) the sell button. At the opposite
    // price a buyer takes the first ask, 78490, and a seller the first bid, 78470.
    EXPECT_EQ("78490", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    EXPECT_EQ("78470", Utf8(Panel().TradeButton(false)->GetSubCaption()));
    CGridCtrl& ladder = Panel().Ladder();
    // Column 0 holds the labels, column 1 the prices and column 2 the volumes. Row 0 is limit-up,
    // row 5 the first ask, row 6 the first bid and row 11 limit-down.
    EXPECT_EQ("涨停:", CellText(ladder, 0, 0));
    EXPECT_EQ("卖一:", CellText(ladder, 5, 0));
    // Prices are searched for inside the cell's text, so whatever else the cell shows beside the
    // number does not matter here.
    EXPECT_NE(std::string::npos, CellText(ladder, 0, 1).find("80480")) << "last + 200 ticks of 10";
    // The lower limit mirrors the upper one: 78480 - 200 x 10 = 76480.
    EXPECT_NE(std::string::npos, CellText(ladder, 11, 1).find("76480"));
    EXPECT_NE(std::string::npos, CellText(ladder, 5, 1).find("78490"));
    EXPECT_EQ("12", CellText(ladder, 5, 2));
    EXPECT_EQ("7", CellText(ladder, 6, 2));
    Shot(L"order_panel.png");
}

// The kinds are chosen through the box, as an operator would, and not by setting the model. The
// opposite price comes last because the panel starts with it: checked first, it would pass even if
// the choice did nothing.
TEST_F(TradePanelWindowTest, EachPriceKindChosenInTheBoxShowsItsTextAndPrices)
{
    Panel().OnQuoteRowSelected(m_cu);
    struct
    {
        int item;
        const char* text;
        const char* buy;
        const char* sell;
    } kinds[] = {
        {PtOwnSide, "挂单价", "78470", "78490"},   {PtLimitUp, "涨停价", "80480", "80480"},
        {PtLimitDown, "跌停价", "76480", "76480"}, {PtMarket, "市价", "", ""},
        {PtOpposite, "对手价", "78490", "78470"},  // after the market price: the box says so again
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.text);
        ChooseItem(Panel().PriceBox(), kind.item);
        EXPECT_EQ(kind.item, Panel().PriceBox().GetCurSel());
        EXPECT_EQ(kind.text, WindowText(Panel().PriceBox()));
        // The edit field is a child window of the combo box with a text of its own, so it is read
        // separately from the box. GetComboBoxInfo fails unless cbSize is filled in beforehand.
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(Panel().PriceBox().GetComboBoxInfo(&info));
        // Zeroed, so that a failed read compares as an empty text and not as leftover memory.
        wchar_t shown[32] = {};
        ::GetWindowTextW(info.hwndItem, shown, 32);
        EXPECT_EQ(kind.text, Utf8(shown)) << "the box's edit field";
        EXPECT_EQ(kind.buy, Utf8(Panel().TradeButton(true)->GetSubCaption()));
        EXPECT_EQ(kind.sell, Utf8(Panel().TradeButton(false)->GetSubCaption()));
        // The market price is the one kind that leaves both captions empty, hence its own picture.
        if (kind.item == PtMarket)
            Shot(L"order_panel_market_price.png");
    }
    Shot(L"order_panel_opposite_price.png");
}

// Checks the look in two ways: first the settings stored in the cells, then the pixels of the
// ladder and of the panel drawn onto canvases. A setting that is stored but not honoured when
// painting would pass the first part and fail the second.
TEST_F(TradePanelWindowTest, TheLadderAndTheResetButtonAreDrawnAsSet)
{
    Panel().OnQuoteRowSelected(m_cu);
    CGridCtrlSys& ladder = Panel().Ladder();
    EXPECT_EQ(RGB(160, 160, 160), ladder.GetTextColor()) << "the default cells' text";
    EXPECT_EQ(static_cast<DWORD>(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX),
              ladder.GetDefaultCell(FALSE, FALSE)->GetFormat());
    for (int row = 0; row < 12; ++row)
    {
        SCOPED_TRACE(row);
        // The cast gives null when the cell is of another class, so the assertion after it guards
        // the calls that follow.
        CGridCellSymbol* price = dynamic_cast<CGridCellSymbol*>(ladder.GetCell(row, 1));
        ASSERT_NE(nullptr, price);
        EXPECT_EQ(row == 0 ? GRIDCELLSYS_LINE_BOTTOM : 0u, price->GetCellRectDrawFlag()) << "only limit-up is underlined";
        EXPECT_EQ(RGB(230, 230, 230), price->GetBackClr());
        // Every label is drawn by its own font with no box in place of a character, and fits
        // its column (48 pixels less the margins and the label padding of 10).
        CGridCellBase* label = ladder.GetCell(row, 0);
        ASSERT_NE(nullptr, label);
        ASSERT_NE(nullptr, label->GetFont());
        const T_Drawn drawn = Drawn(*label->GetFont(), label->GetText());
        EXPECT_TRUE(drawn.allGlyphs) << Utf8(label->GetText());
        // With a column of 48 pixels this leaves 48 - 4 - 10 = 34 for the text.
        EXPECT_LE(drawn.width, ladder.GetColumnWidth(0) - 2 * 2 - 10) << Utf8(label->GetText());
    }
    // Any of the three spellings will do, since the loop above has already required the row's font
    // to have a glyph for each character of its label.
    const std::string depth = CellText(ladder, 4, 0);
    EXPECT_TRUE(depth == "超➀ :" || depth == "超① :" || depth == "超1 :") << depth;
    EXPECT_EQ(CellText(ladder, 4, 0), CellText(ladder, 7, 0)) << "one depth, one label on both sides";
    // The first ask and the first bid, the two rows on either side of the ladder's middle.
    for (int row : {5, 6})
    {
        CGridCellSymbol* volume = dynamic_cast<CGridCellSymbol*>(ladder.GetCell(row, 2));
        ASSERT_NE(nullptr, volume);
        EXPECT_EQ(static_cast<DWORD>(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX), volume->GetFormat());
        EXPECT_EQ(RGB(0, 87, 164), volume->GetSymbolTextColor());
    }

    // Painted: a line under limit-up's price, none under the label beside it.
    CRect client;
    ladder.GetClientRect(&client);
    // The canvas is as large as the client area, so the cell rectangles read below can be used as
    // pixel positions without any offset.
    fwtest::Canvas picture(client.Width(), client.Height());
    ladder.OnDraw(&picture.DC());
    CRect priceCell, labelCell;
    ASSERT_TRUE(ladder.GetCellRect(0, 1, &priceCell));
    ASSERT_TRUE(ladder.GetCellRect(0, 0, &labelCell));
    const COLORREF back = RGB(230, 230, 230);
    // Counts the pixels along a cell's bottom edge that differ from the background. Two rows are
    // scanned, so a line on either is found, and two pixels are left out at each side to keep the
    // neighbouring cells' edges from counting.
    auto linePixels = [&](const CRect& cell) {
        int other = 0;
        for (int x = cell.left + 2; x < cell.right - 2; ++x)
        {
            for (int y = cell.bottom - 1; y <= cell.bottom; ++y)
                other += picture.Pixel(x, y) != back ? 1 : 0;
        }
        return other;
    };
    // An unbroken line one pixel high gives the width less 4: in a cell 60 wide that is 56, well
    // over the 30 asked for, while a few stray pixels stay below it.
    EXPECT_GT(linePixels(priceCell), priceCell.Width() / 2) << "the limit-up price is underlined";
    // Zero also requires the label cell to have the same grey background along its bottom edge,
    // since any other colour would be counted.
    EXPECT_EQ(0, linePixels(labelCell));

    // The reset button: grey face, dark caption, no black box.
    const CRect reset = Panel().ResetButton().GetRect();
    // An empty rectangle contains no pixels, so the search for black below would pass without
    // having looked at anything.
    ASSERT_FALSE(reset.IsRectEmpty());
    // The canvas starts in 239 grey, which differs from the button's 217, so the face is counted
    // only where the button itself was painted.
    fwtest::Canvas panel(TradePanelWidth, 300, RGB(239, 239, 239));
    Panel().Paint(panel.DC().m_hDC, CRect(0, 0, TradePanelWidth, 300));
    EXPECT_EQ(0, panel.Count(reset, RGB(0, 0, 0))) << "no black box";
    // A third of the area is enough, because the caption and the border take their share of the
    // face.
    EXPECT_GT(panel.Count(reset, RGB(217, 217, 217)), reset.Width() * reset.Height() / 3) << "the grey face";
    const CRect caption(reset.left + 4, reset.top + 4, reset.right - 4, reset.bottom - 4);
    // The 4 pixel inset keeps the border out of the count. Any pixel with all three channels below
    // 120 is taken as caption, so smoothed strokes count without an exact colour, while the 217
    // face does not.
    int dark = 0;
    for (int y = caption.top; y < caption.bottom; ++y)
    {
        for (int x = caption.left; x < caption.right; ++x)
        {
            const COLORREF pixel = panel.Pixel(x, y);
            dark += GetRValue(pixel) < 120 && GetGValue(pixel) < 120 && GetBValue(pixel) < 120 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10) << "the caption 复位";

    // The trade buttons' captions: buy in red, sell in green.
    struct
    {
        bool buy;
        COLORREF colour;
    } captions[] = {{true, RGB(246, 1, 0)}, {false, RGB(0, 153, 1)}};
    for (const auto& button : captions)
    {
        SCOPED_TRACE(button.buy ? "buy" : "sell");
        const CRect rect = Panel().TradeButton(button.buy)->GetRect();
        // The colour must match exactly, so smoothed edges blended with the button's face do not
        // count; more than 10 pure pixels are still expected from the strokes.
        EXPECT_GT(panel.Count(rect, button.colour), 10);
    }
    Shot(L"order_panel_ladder.png");
}

// Copper is shown first so that there is an old contract whose push could wrongly win. The hold
// then sets the code, open/close, the volume and which trade button is usable.
TEST_F(TradePanelWindowTest, AHoldStaysThePanelsContractAgainstPushesOfTheOldOne)
{
    Panel().OnQuoteRowSelected(m_cu);
    Panel().OnHoldChosen(HoldOf(L"al2407", L"AL2407", L"S", 4));
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox()));
    // Close is chosen by the panel here because auto is off; with auto checked the operator's own
    // choice would stay.
    EXPECT_TRUE(Checked(IDC_PANEL_CLOSE));
    EXPECT_FALSE(Checked(IDC_PANEL_OPEN));
    EXPECT_EQ("4", WindowText(Panel().VolumeEdit()));
    EXPECT_TRUE(Panel().TradeButton(true)->IsEnable()) << "a short hold is closed by buying";
    EXPECT_FALSE(Panel().TradeButton(false)->IsEnable());

    // A push of copper (the board's old contract) does not put it back.
    Panel().OnQuoteUpdate(m_cu, nullptr);
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox()));
    EXPECT_EQ("20610", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    // The contract itself is compared as well, since the box could show the right code while the
    // panel still pointed at copper.
    EXPECT_EQ(m_al, Panel().GetPanelMerch());
}

// The steps build on each other: a price is typed, a push arrives with a different ask, and the
// spins then move the typed price, not the pushed one.
TEST_F(TradePanelWindowTest, ATypedPriceSurvivesPushesAndStepsByTheTick)
{
    Panel().OnQuoteRowSelected(m_cu);
    TypePrice(L"78500");
    EXPECT_EQ("78500", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    // The record is changed before the push is announced, because the panel takes the new ask from
    // it while handling the push.
    m_cu->m_pRealtimePrice->m_aAsk[0].m_fPrice = 78520;
    Panel().OnQuoteUpdate(m_cu, nullptr);
    EXPECT_EQ("78500", WindowText(Panel().PriceBox()));
    EXPECT_EQ("78500", Utf8(Panel().TradeButton(true)->GetSubCaption())) << "the push left the typed price";
    EXPECT_NE(std::string::npos, CellText(Panel().Ladder(), 5, 1).find("78520")) << "the ladder follows the push";

    ClickSpin(IDC_PANEL_PRICE_SPIN, true);
    EXPECT_EQ("78510", WindowText(Panel().PriceBox())) << "one tick of 10, not the multiplier 5";
    // Two steps down from 78510 give 78500 and then 78490. The ask is 78520 by now, so 78490 can
    // only come from stepping.
    ClickSpin(IDC_PANEL_PRICE_SPIN, false);
    ClickSpin(IDC_PANEL_PRICE_SPIN, false);
    EXPECT_EQ("78490", WindowText(Panel().PriceBox()));
    // A typed or stepped price holds for both sides, so the sell button shows it too and not the
    // bid.
    EXPECT_EQ("78490", Utf8(Panel().TradeButton(false)->GetSubCaption()));

    ClickSpin(IDC_PANEL_VOLUME_SPIN, true);
    EXPECT_EQ("2", WindowText(Panel().VolumeEdit()));
    // From 2 the first step down gives 1 and the second stays there, as a volume never steps below
    // 1.
    ClickSpin(IDC_PANEL_VOLUME_SPIN, false);
    ClickSpin(IDC_PANEL_VOLUME_SPIN, false);
    EXPECT_EQ("1", WindowText(Panel().VolumeEdit()));
}

// Follows a click the whole way: the panel builds the order, the message box is answered and
// recorded in g_answeredBoxes, and the request appears in the simulated service's log. The boxes
// and the logged orders add up through the test, so each part counts on from the one before.
TEST_F(TradePanelWindowTest, ClicksSendTheOrderTheConfirmationShowed)
{
    Panel().OnQuoteRowSelected(m_cu);
    Click(IDC_PANEL_CLOSE);
    EXPECT_TRUE(Checked(IDC_PANEL_CLOSE));
    EXPECT_FALSE(Checked(IDC_PANEL_OPEN));

    // A volume that is no positive whole number: said, and nothing sent.
    Panel().VolumeEdit().SetWindowText(L"0");
    ClickButton(*Panel().TradeButton(true));
    // Asserted rather than expected, because the next line indexes the list and would read past
    // its end if no box had come.
    ASSERT_EQ(1u, g_answeredBoxes.size());
    EXPECT_EQ("数量必须是正整数。", g_answeredBoxes[0]);

    Panel().VolumeEdit().SetWindowText(L"2");
    ClickButton(*Panel().TradeButton(true));
    ASSERT_EQ(2u, g_answeredBoxes.size());
    EXPECT_EQ("cu2407 买入 平仓 2手 价格：78490, 确认吗？", g_answeredBoxes[1]);
    // The order goes out asynchronously, so messages are pumped until it is logged, for at most 10
    // seconds. Waiting for exactly one entry also covers the refused click before it, whose order
    // would have been counted here.
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/create_order").size() == 1; }, 10000));
    const Json::Value order = sim::LogOf("/monitor/trade/create_order")[0];
    EXPECT_EQ("10010001", FormValue(order, "subAccount"));
    EXPECT_EQ("2", FormValue(order, "ocType"));
    EXPECT_EQ("B", FormValue(order, "bsType")) << "buy-to-close is a buy";
    EXPECT_EQ("1", FormValue(order, "orderType"));
    EXPECT_EQ("2001", FormValue(order, "marketId"));
    EXPECT_EQ("cu2407", FormValue(order, "contractCode"));
    EXPECT_EQ("2", FormValue(order, "volume"));
    EXPECT_EQ("78490", FormValue(order, "price"));

    // Close-today sends the close value; the market price sends "0.0" and order type 2.
    Click(IDC_PANEL_CLOSE_TODAY);
    ChooseItem(Panel().PriceBox(), PtMarket);
    ClickButton(*Panel().TradeButton(false));
    ASSERT_EQ(3u, g_answeredBoxes.size());
    EXPECT_EQ("cu2407 卖出 平今 2手 价格：0.0, 确认吗？", g_answeredBoxes[2]);
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/create_order").size() == 2; }, 10000));
    const Json::Value second = sim::LogOf("/monitor/trade/create_order")[1];
    EXPECT_EQ("2", FormValue(second, "ocType"));
    EXPECT_EQ("S", FormValue(second, "bsType"));
    EXPECT_EQ("2", FormValue(second, "orderType"));
    EXPECT_EQ("0.0", FormValue(second, "price"));

    // Reset: open, volume 1, "对手价" with the board's prices.
    ClickButton(Panel().ResetButton());
    EXPECT_TRUE(Checked(IDC_PANEL_OPEN));
    EXPECT_FALSE(Checked(IDC_PANEL_CLOSE_TODAY));
    EXPECT_EQ("1", WindowText(Panel().VolumeEdit()));
    EXPECT_EQ("对手价", WindowText(Panel().PriceBox()));
    // The reset also drops the market price's empty captions: the buy button is back at the first
    // ask.
    EXPECT_EQ("78490", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    EXPECT_EQ(3u, g_answeredBoxes.size()) << "a reset asks nothing";
}

// A hold's contract that the board does not show has no real-time record: the buttons show no
// price (not the board contract's before it), and an order waits for a price typed by the
// operator, checked first; so does a volume too large for the service.
TEST_F(TradePanelWindowTest, AContractWithoutPricesShowsNoneAndWaitsForATypedOne)
{
    {
        // The contract is added under the market data's lock, and the block ends before the panel
        // is used, so the lock is not held while the panel handles the calls below.
        std::lock_guard<LockSingle> lock(m_quotes->GetLock());
        CMerchInfo info;
        info.m_nMarketId = 2001;
        info.m_strMerchCode = L"RB2410";
        m_cu->m_pMarket->AddMerch(info);
    }
    Panel().OnQuoteRowSelected(m_cu);
    // Makes sure the buttons really hold copper's price first; otherwise the empty captions
    // expected below would prove nothing.
    ASSERT_EQ("78490", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    Panel().OnHoldChosen(HoldOf(L"rb2410", L"RB2410", L"B", 3));
    ASSERT_EQ("rb2410", WindowText(Panel().ContractBox()));
    EXPECT_EQ("", Utf8(Panel().TradeButton(true)->GetSubCaption())) << "copper's price is not rebar's";
    EXPECT_EQ("", Utf8(Panel().TradeButton(false)->GetSubCaption()));
    // Limit-up, the first ask and limit-down: without a record none of them may show a digit.
    for (int row : {0, 5, 11})
    {
        EXPECT_EQ(std::string::npos, CellText(Panel().Ladder(), row, 1).find_first_of("0123456789"))
            << "ladder row " << row << ": " << CellText(Panel().Ladder(), row, 1);
    }
    Shot(L"order_panel_no_prices.png");

    // The last case passes every check and reaches the confirmation; answering No there keeps it
    // from being sent.
    g_boxAnswer = IDNO;
    // Compared with the count at the end, so orders already in the log do not matter.
    const Json::ArrayIndex ordersBefore = sim::LogOf("/monitor/trade/create_order").size();
    // Rebar's tick is 1 (the service's market data).
    const char* const badPrice = "价格必须是最小变动价位1的整数倍，大于0的整数，最多20个字符。";
    const std::wstring digits400(400, L'9');
    // The order of the cases matters: a typed price stays in the panel from one case to the next,
    // so the case without one has to come first. The oversized volume is paired with a valid
    // price, so the volume alone is refused.
    struct
    {
        const wchar_t* volume;
        const wchar_t* typed; // null: none typed
        const char* told;
    } cases[] = {
        {L"3", nullptr, "合约rb2410没有可用的对手价，请输入价格。"},
        {L"3", L"-5", badPrice},
        {L"3", L"", badPrice},
        {L"3", L".", badPrice},
        {L"3", L"1.2.3", badPrice},
        {L"3", L"3650.12345", badPrice},
        {L"3", digits400.c_str(), badPrice},
        {L"99999999999", L"3650", "数量太大，不能超过2147483647。"},
        {L"3", L"3650", "rb2410 卖出 平仓 3手 价格：3650, 确认吗？"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.typed != nullptr ? c.typed : L"(none)"));
        Panel().VolumeEdit().SetWindowText(c.volume);
        if (c.typed != nullptr)
            TypePrice(c.typed);
        // Cleared before each press, so the count of one belongs to this click alone.
        g_answeredBoxes.clear();
        // The hold is long, so it is closed by selling and the sell button is the one to press.
        ClickButton(*Panel().TradeButton(false));
        ASSERT_EQ(1u, g_answeredBoxes.size());
        EXPECT_EQ(c.told, g_answeredBoxes[0]);
    }
    // Messages still queued are handled before the log is counted, to give a wrongly sent order
    // the chance to show up.
    fwtest::PumpPending();
    EXPECT_EQ(ordersBefore, sim::LogOf("/monitor/trade/create_order").size()) << "nothing was sent";
}

// The buttons show "123.400" until a contract comes; an order never carries it, but the price
// of the contract it goes to.
TEST_F(TradePanelWindowTest, TheInitialPlaceholderIsNeverSent)
{
    // The contracts arrive but none is chosen, so the buttons still show the placeholder when the
    // code is typed.
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    ASSERT_EQ("123.400", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    palvex_test::TypeOver(Panel().ContractBox(), L"cu2407"); // typed by the operator
    g_boxAnswer = IDNO;
    ClickButton(*Panel().TradeButton(true));
    ASSERT_EQ(1u, g_answeredBoxes.size());
    // 78490 is copper's first ask, the opposite price for a buyer; open and a volume of 1 are what
    // the panel starts with.
    EXPECT_EQ("cu2407 买入 开仓 1手 价格：78490, 确认吗？", g_answeredBoxes[0]);
}

namespace
{
// The rights the service grants from now on, by value; true once the hub holds them.
bool GrantRights(const std::vector<std::string>& values)
{
    // Joined by commas into the rows of a JSON array; an empty list of values gives an empty
    // rightList.
    std::string rows;
    for (const std::string& value : values)
        rows += (rows.empty() ? "" : ",") + std::string("{\"id\": 1, \"name\": \"r\", \"parentId\": 0, \"value\": \"") +
                value + "\"}";
    sim::Plan("/monitor/user/query_user_rights",
              "[{\"answer\": {\"code\": 0, \"message\": \"成功\", \"result\": {\"rightList\": [" + rows + "]}}}]");
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CReqUserRights request;
    request.m_token = hub.GetLoginToken();
    hub.SendWithToken(&request);
    // Matched by exact text, so the values here must be spelled as the callers spell them.
    const bool open = std::find(values.begin(), values.end(), "monitor:open:hold") != values.end();
    const bool close = std::find(values.begin(), values.end(), "monitor:colose:hold") != values.end();
    // The answer arrives asynchronously, so the hub is polled until both rights agree with the
    // list. The other values are not waited for, and a list that changes neither right returns
    // true at once, as between the second and third cases of the test below.
    return PumpUntil([&] {
        return hub.HasRight(CHttpDataManager::RightOpenHold) == open &&
               hub.HasRight(CHttpDataManager::RightCloseHold) == close;
    }, 10000);
}
} // namespace

// Each case withholds the one right its open/close choice needs. Close-today is refused with the
// same text as close, since both depend on the right to close.
TEST_F(TradePanelWindowTest, AnOrderWithoutTheRightIsRefusedBeforeAnyQuestion)
{
    Panel().OnQuoteRowSelected(m_cu);
    const Json::ArrayIndex ordersBefore = sim::LogOf("/monitor/trade/create_order").size();
    struct
    {
        std::vector<std::string> granted;
        UINT openClose;
        const char* refusal;
    } cases[] = {
        {{"monitor:trade", "monitor:colose:hold"}, IDC_PANEL_OPEN, "该管理员没有开仓的权限。"},
        {{"monitor:trade", "monitor:open:hold"}, IDC_PANEL_CLOSE, "该管理员没有平仓的权限。"},
        {{"monitor:trade", "monitor:open:hold"}, IDC_PANEL_CLOSE_TODAY, "该管理员没有平仓的权限。"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.refusal);
        ASSERT_TRUE(GrantRights(c.granted));
        Click(c.openClose);
        g_answeredBoxes.clear();
        ClickButton(*Panel().TradeButton(true));
        // Comparing the whole list checks the text and the number of boxes together: a
        // confirmation after the refusal would make it longer.
        EXPECT_EQ(std::vector<std::string>{c.refusal}, g_answeredBoxes) << "refused, and no confirmation asked";
    }
    EXPECT_EQ(ordersBefore, sim::LogOf("/monitor/trade/create_order").size()) << "nothing sent";
    // The hub is one shared instance that outlives this test, so the full rights are put back for
    // the tests that run after it.
    ASSERT_TRUE(GrantRights({"monitor:trade", "monitor:modify:hold", "monitor:open:hold", "monitor:colose:hold"}));
}

TEST_F(TradePanelWindowTest, ANarrowViewHidesThePanelAndAWideOneShowsItAgain)
{
    CWnd* windows[] = {&Panel().ContractBox(), &Panel().PriceBox(), &Panel().VolumeEdit(), &Panel().Ladder(),
                       m_host->GetDlgItem(IDC_PANEL_LOCK), m_host->GetDlgItem(IDC_PANEL_OPEN),
                       m_host->GetDlgItem(IDC_PANEL_CONTRACT_LABEL), m_host->GetDlgItem(IDC_PANEL_PRICE_SPIN)};
    CNCButton* buttons[] = {&Panel().ResetButton(), Panel().TradeButton(true), Panel().TradeButton(false)};
    struct
    {
        CRect area;
        bool shown;
    } layouts[] = {
        {CRect(0, 0, 405, 420), false}, {CRect(0, 0, 406, 420), true}, {CRect(0, 0, 500, 0), false},
        {CRect(0, 0, 500, 420), true},
    };
    // The width decides between 405, hidden, and 406, shown; a height of 0 hides the panel even at
    // a width of 500. Hidden and shown alternate, so each layout has to change the state left by
    // the one before.
    for (const auto& layout : layouts)
    {
        SCOPED_TRACE(layout.area.Width());
        Panel().Layout(layout.area);
        // IsWindowVisible is also false when a parent window is hidden, so the shown cases rely on
        // the host window being visible.
        for (CWnd* wnd : windows)
            EXPECT_EQ(layout.shown, wnd->IsWindowVisible() != FALSE) << wnd->GetDlgCtrlID();
        // These buttons are drawn by the panel and are not windows, so they are asked for their
        // own visibility flag.
        for (CNCButton* button : buttons)
            EXPECT_EQ(layout.shown, button->IsVisiable() != FALSE);
    }
    EXPECT_FALSE(Panel().ContractListBox().IsWindowVisible()) << "the contract list only while choosing";
}

// Lock guards the contract against the board's rows, auto guards open/close against holds and
// resets. Each is first switched on by a click, because the panel starts with both off.
TEST_F(TradePanelWindowTest, LockAndAutoKeepWhatTheOperatorSet)
{
    Panel().OnQuoteRowSelected(m_cu);

    // Locked: the contract boxes are disabled and the quote board's rows leave the panel alone.
    palvex_test::Click(*m_host->GetDlgItem(IDC_PANEL_LOCK));
    EXPECT_FALSE(Panel().ContractBox().IsWindowEnabled());
    EXPECT_FALSE(Panel().ContractListBox().IsWindowEnabled());
    Panel().OnQuoteRowSelected(m_al);
    EXPECT_EQ("cu2407", WindowText(Panel().ContractBox()));
    // A second click unchecks the lock; the same aluminium row that was ignored above is then
    // taken over.
    palvex_test::Click(*m_host->GetDlgItem(IDC_PANEL_LOCK));
    EXPECT_TRUE(Panel().ContractBox().IsWindowEnabled());
    Panel().OnQuoteRowSelected(m_al);
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox()));

    // Auto: a hold's double click and a reset leave open/close as the operator set it.
    palvex_test::Click(*m_host->GetDlgItem(IDC_PANEL_AUTO));
    Click(IDC_PANEL_CLOSE_TODAY);
    Panel().OnHoldChosen(HoldOf(L"cu2407", L"CU2407", L"B", 2));
    EXPECT_EQ("cu2407", WindowText(Panel().ContractBox()));
    EXPECT_EQ("2", WindowText(Panel().VolumeEdit()));
    EXPECT_TRUE(Checked(IDC_PANEL_CLOSE_TODAY));
    EXPECT_FALSE(Checked(IDC_PANEL_CLOSE));
    // Auto holds back just the open/close choice: the code, the volume and the side that may be
    // pressed still follow the hold.
    EXPECT_FALSE(Panel().TradeButton(true)->IsEnable()) << "a long hold is closed by selling";
    EXPECT_TRUE(Panel().TradeButton(false)->IsEnable());
    ClickButton(Panel().ResetButton());
    // Without auto a reset goes back to open; the volume returns to 1 either way.
    EXPECT_TRUE(Checked(IDC_PANEL_CLOSE_TODAY));
    EXPECT_EQ("1", WindowText(Panel().VolumeEdit()));
}

// Uses a real trade view, where the panel's radios and those of the books are children of one
// window. Windows clears the other automatic radio buttons of the same group on a click, so the
// panel's three must form a group of their own or a click would uncheck a book's choice.
TEST_F(TradePanelWindowTest, OpenCloseClicksInATradeViewLeaveTheBooksRadiosAlone)
{
    CTradeView* view = CreateTradeView();
    ASSERT_NE(nullptr, view);
    // The state is asked of the control by message, so it is what the operator would see and not a
    // value kept by the view.
    auto checked = [&](UINT id) { return view->GetDlgItem(id)->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED; };
    struct
    {
        UINT clicked;
        bool open, close, closeToday;
    } clicks[] = {
        {IDC_PANEL_CLOSE, false, true, false},
        {IDC_PANEL_CLOSE_TODAY, false, false, true},
        {IDC_PANEL_OPEN, true, false, false},
    };
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.clicked);
        palvex_test::Click(*view->GetDlgItem(click.clicked));
        // The condition is never true, so this simply pumps messages for the full 100 ms and lets
        // late effects of the click happen before the checks; the result is ignored on purpose.
        PumpUntil([] { return false; }, 100);
        EXPECT_EQ(click.open, checked(IDC_PANEL_OPEN));
        EXPECT_EQ(click.close, checked(IDC_PANEL_CLOSE));
        EXPECT_EQ(click.closeToday, checked(IDC_PANEL_CLOSE_TODAY));
        // The test never clicks the books' radios, so their starting choice has to survive all
        // three clicks.
        EXPECT_TRUE(checked(CTradeView::OrdersAllRadioId)) << "the orders book's filter";
        EXPECT_TRUE(checked(CTradeView::DealsDetailRadioId)) << "the deals book's view";
    }
}
