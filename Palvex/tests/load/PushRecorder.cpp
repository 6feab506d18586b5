#include "PushRecorder.h"

#include "frame/MainFrame.h"
#include "quote/QuoteDataManager.h"
#include "views/QuoteView.h"

#include <Zephan/RealtimePrice.h>

#include <algorithm>

namespace palvex_load
{
namespace
{
// The one recorder whose hook is on the grid (the window procedure has no room for a pointer of
// ours that the framework does not use).
CPushRecorder* g_hooked = nullptr;

// The latest-price column: every push changes it, so its cell is repainted for every push.
const int LatestColumn = 2;
}

T_Distribution Distribute(std::vector<long long> samples)
{
    T_Distribution d;
    d.count = samples.size();
    if (samples.empty())
        return d;
    std::sort(samples.begin(), samples.end());
    d.median = samples[samples.size() / 2];
    d.p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    d.max = samples.back();
    return d;
}

CPushRecorder::CPushRecorder(CQuoteDataManager& quotes, const CQuoteArrivalClock& clock, CQuoteView& board)
    : m_quotes(quotes), m_clock(clock), m_board(board)
{
    m_hGrid = board.GetGrid().GetSafeHwnd();
    if (m_hGrid != nullptr && g_hooked == nullptr)
    {
        g_hooked = this;
        m_previousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m_hGrid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CPushRecorder::GridProc)));
    }
}

CPushRecorder::~CPushRecorder()
{
    if (g_hooked == this)
    {
        if (IsWindow(m_hGrid))
            SetWindowLongPtrW(m_hGrid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
        g_hooked = nullptr;
    }
}

void CPushRecorder::OnQuoteUpdate(CMerch* merch)
{
    if (merch != nullptr)
        ++m_period.prices;
}

void CPushRecorder::OnQuoteUpdate(CMerch* merch, T_PushDetail*)
{
    if (merch == nullptr)
        return;
    const long long handled = NowUtcMs();
    float volume = 0;
    long long stamp = -1;
    {
        std::lock_guard<LockSingle> hold(m_quotes.GetLock());
        if (merch->m_pRealtimePrice != nullptr)
            volume = merch->m_pRealtimePrice->m_fVolume1;
        stamp = PriceStampMs(merch);
    }
    // A push that stands for several records of its contract (the frame took them together)
    // hands all of them on.
    const int records = CMainFrame::RecordsOfPushHandedOn();
    m_period.pushes += records;
    m_totalPushes += records;
    m_pushesPerContract[merch] += records;
    auto last = m_lastVolume.find(merch);
    if (last != m_lastVolume.end() && volume < last->second)
    {
        ++m_period.orderBreaks;
        ++m_totalOrderBreaks;
    }
    m_lastVolume[merch] = volume;

    const long long arrival = m_clock.ArrivalOf(stamp);
    if (arrival < 0)
        ++m_period.untraced;
    else
        m_period.handledLagMs.push_back(handled - arrival);
    if (merch == m_clock.LastSentinel())
    {
        // The first push is handed on before the next comes (nothing is behind yet); an entry
        // that stands for several of its pushes hands them all on.
        if (m_sentinelHandedOn == 0)
        {
            m_sentinelFirstVolume = volume;
            m_sentinelHandedOn = 1;
        }
        else
        {
            m_sentinelHandedOn += records;
        }
        const long long later =
            static_cast<long long>(volume - m_sentinelFirstVolume) - (m_sentinelHandedOn - 1);
        m_period.maxPushesBehind = std::max(m_period.maxPushesBehind, static_cast<int>(later));
        // The model may hold a later price already: the push handed on now is the one whose
        // volume its turn gives, and its own arrival times it.
        const float ownVolume = m_sentinelFirstVolume + static_cast<float>(m_sentinelHandedOn - 1);
        const long long own = m_clock.ArrivalOfVolume(ownVolume);
        if (own >= 0)
            m_period.sentinelLagMs.push_back(handled - own);
    }
    if (VisibleRowOf(merch) < 0)
        return;
    auto waiting = m_waiting.find(merch);
    if (waiting != m_waiting.end())
    {
        ++m_period.superseded;
        waiting->second.arrival = arrival;
    }
    else
    {
        m_waiting[merch] = T_Waiting{arrival};
    }
}

int CPushRecorder::VisibleRowOf(CMerch* merch)
{
    const CCellRange visible = m_board.GetGrid().GetVisibleNonFixedCellRange();
    if (!visible.IsValid())
        return -1;
    for (int row = visible.GetMinRow(); row <= visible.GetMaxRow(); ++row)
    {
        if (m_board.GetRowMerch(row) == merch)
            return row;
    }
    return -1;
}

LRESULT CALLBACK CPushRecorder::GridProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CPushRecorder* self = g_hooked;
    if (self == nullptr)
        return DefWindowProcW(hWnd, message, wParam, lParam);
    if (message != WM_PAINT || self->m_waiting.empty())
        return CallWindowProcW(self->m_previousProc, hWnd, message, wParam, lParam);
    HRGN painted = CreateRectRgn(0, 0, 0, 0);
    const bool any = GetUpdateRgn(hWnd, painted, FALSE) != NULLREGION;
    const LRESULT result = CallWindowProcW(self->m_previousProc, hWnd, message, wParam, lParam);
    if (any)
        self->AfterGridPaint(painted);
    DeleteObject(painted);
    return result;
}

void CPushRecorder::AfterGridPaint(HRGN painted)
{
    const long long now = NowUtcMs();
    for (auto it = m_waiting.begin(); it != m_waiting.end();)
    {
        const int row = VisibleRowOf(it->first);
        RECT cell = {};
        if (row < 0)
        {
            it = m_waiting.erase(it);   // scrolled away: no paint will show it
            continue;
        }
        if (m_board.GetGrid().GetCellRect(row, LatestColumn, &cell) && RectInRegion(painted, &cell))
        {
            ++m_period.painted;
            m_period.paintSeconds.insert(now / 1000);
            if (it->second.arrival >= 0)
                m_period.paintLatencyMs.push_back(now - it->second.arrival);
            it = m_waiting.erase(it);
            continue;
        }
        ++it;
    }
}

CPushRecorder::T_Period CPushRecorder::TakePeriod()
{
    T_Period taken;
    std::swap(taken, m_period);
    return taken;
}
} // namespace palvex_load
