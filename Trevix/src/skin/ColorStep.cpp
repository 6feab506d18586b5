/*
 * Computes the colours of a linear ramp, channel by channel, from a step number. The
 * InitColorRange overloads either fix both end colours and a step count, through InitBounded, or
 * fix a start colour and a slope per channel with no end. GetColor calculates each step afresh
 * from that state, so steps may be asked for in any order; NextColor walks them with a counter
 * that every initialisation sets back to 0.
 */
#include <Trevix/ColorStep.h>
#include <math.h>

namespace
{
int Red(COLORREF clr) { return GetRValue(clr); }
int Green(COLORREF clr) { return GetGValue(clr); }
int Blue(COLORREF clr) { return GetBValue(clr); }

int ScaleChannel(int nChannel, float fFactor)
{
    const int nValue = static_cast<int>(nChannel * fFactor);
    // Only the upper end needs a limit because Scale passes a factor without sign: 200 at 1.5
    // gives 300 and is held at 255.
    return nValue > 255 ? 255 : nValue;
}

COLORREF Scale(COLORREF clr, float fFactor)
{
    const float f = fabsf(fFactor);
    return RGB(ScaleChannel(Red(clr), f), ScaleChannel(Green(clr), f), ScaleChannel(Blue(clr), f));
}

// The low 8 bits, as the ramp's channel arithmetic wraps.
int Wrap(int nValue)
{
    return nValue & 0xFF;
}

int Fold(int nValue)
{
    nValue = abs(nValue);
    // Odd blocks of 256 run backwards, so the channel swings instead of jumping: 255 stays 255,
    // 256 gives 255, 300 gives 211 and 511 gives 0.
    if ((nValue / 256) % 2 == 1)
        nValue = 255 - nValue % 256;
    return nValue % 256;
}
}

CColorStep::CColorStep()
{
    InitColorRange(0xFFFFFFul, 0x000000ul, 256, true);
}

CColorStep::CColorStep(unsigned long clrFrom, unsigned long clrTo, int nSteps, bool bSmooth)
{
    InitColorRange(clrFrom, clrTo, nSteps, bSmooth);
}

CColorStep::CColorStep(unsigned long clrStart, float fRed, float fGreen, float fBlue, bool bSmooth)
{
    InitColorRange(clrStart, fRed, fGreen, fBlue, bSmooth);
}

void CColorStep::InitBounded(COLORREF clrFrom, COLORREF clrTo, int nSteps, bool bSmooth)
{
    m_clrStart = clrFrom;
    m_clrEnd = clrTo;
    m_nCurStep = 0;
    m_bSmooth = bSmooth;
    // No steps to spread the difference over (0), or a count whose period of N + 1 steps would
    // be empty (-1): the start colour at every step.
    if (nSteps == 0 || nSteps == -1)
    {
        m_nSteps = Unbounded;
        m_fRedStep = m_fGreenStep = m_fBlueStep = 0.0f;
        return;
    }
    m_nSteps = nSteps;
    m_fRedStep = static_cast<float>(Red(clrTo) - Red(clrFrom)) / nSteps;
    m_fGreenStep = static_cast<float>(Green(clrTo) - Green(clrFrom)) / nSteps;
    m_fBlueStep = static_cast<float>(Blue(clrTo) - Blue(clrFrom)) / nSteps;
}

void CColorStep::InitColorRange(unsigned long clrFrom, unsigned long clrTo, int nSteps, bool bSmooth)
{
    InitBounded(clrFrom, clrTo, nSteps, bSmooth);
}

void CColorStep::InitColorRange(unsigned long clrStart, float fRed, float fGreen, float fBlue, bool bSmooth)
{
    m_clrStart = clrStart;
    // The end colour is not read for an unbounded ramp; GetColor uses only the start and the
    // slopes there.
    m_clrEnd = 0;
    m_nSteps = Unbounded;
    m_fRedStep = fRed;
    m_fGreenStep = fGreen;
    m_fBlueStep = fBlue;
    m_nCurStep = 0;
    m_bSmooth = bSmooth;
}

void CColorStep::InitColorRange(unsigned long clrStart, float fFactor, int nSteps, bool bSmooth)
{
    InitBounded(clrStart, Scale(clrStart, fFactor), nSteps, bSmooth);
}

void CColorStep::InitColorRange(float fFactor, unsigned long clrEnd, int nSteps, bool bSmooth)
{
    InitBounded(Scale(clrEnd, fFactor), clrEnd, nSteps, bSmooth);
}

unsigned long CColorStep::GetColor(int nStep) const
{
    const float afStep[3] = {m_fRedStep, m_fGreenStep, m_fBlueStep};
    const int anStart[3] = {Red(m_clrStart), Green(m_clrStart), Blue(m_clrStart)};
    int anChannel[3];
    if (m_nSteps < Unbounded)
    {
        // In 64 bits: a period of -1 (a count of -2) would overflow 32-bit division of the
        // smallest step.
        const long long nPeriod = static_cast<long long>(m_nSteps) + 1;
        const int nRest = static_cast<int>(nStep % nPeriod);
        const long long nPass = nStep / nPeriod;
        // Odd passes of a smooth ramp run from the end colour back. With red 0 to 100 in 10 steps
        // the period is 11, so step 13 is rest 2 of pass 1: red is 80 when smooth and 20
        // otherwise.
        const bool bBack = m_bSmooth && (nPass % 2 != 0);
        const int anEnd[3] = {Red(m_clrEnd), Green(m_clrEnd), Blue(m_clrEnd)};
        for (int c = 0; c < 3; ++c)
        {
            const int d = static_cast<int>(nRest * afStep[c]);
            anChannel[c] = Wrap(bBack ? anEnd[c] - d : anStart[c] + d);
        }
    }
    else
    {
        for (int c = 0; c < 3; ++c)
        {
            const int v = anStart[c] + static_cast<int>(nStep * afStep[c]);
            anChannel[c] = m_bSmooth ? Fold(v) : Wrap(v);
        }
    }
    return RGB(anChannel[0], anChannel[1], anChannel[2]);
}

unsigned long CColorStep::NextColor()
{
    // The counter moves on after the colour is taken, so the first call after an initialisation
    // returns the start colour.
    return GetColor(m_nCurStep++);
}
