#pragma once
// CColorStep: a linear colour ramp computed on demand from its start colour and a step number.
// A bounded ramp runs from a start colour to an end colour over N steps, then starts again
// (or, smooth, runs back); an unbounded ramp adds fixed per-channel increments at every step,
// each channel wrapping at 256 (or, smooth, folding at 0 and 255). A ramp of 0 (or -1) steps
// is the start colour at every step.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class TREVIX_API CColorStep
{
public:
    // White to black over 256 steps, smooth.
    CColorStep();
    CColorStep(unsigned long clrFrom, unsigned long clrTo, int nSteps, bool bSmooth);
    CColorStep(unsigned long clrStart, float fRed, float fGreen, float fBlue, bool bSmooth);
    ~CColorStep() {}

    // Each resets the current step to 0.
    void InitColorRange(unsigned long clrFrom, unsigned long clrTo, int nSteps, bool bSmooth);
    void InitColorRange(unsigned long clrStart, float fRed, float fGreen, float fBlue, bool bSmooth);
    // End colour = each channel of the start colour times |fFactor|, at most 255.
    void InitColorRange(unsigned long clrStart, float fFactor, int nSteps, bool bSmooth);
    // Start colour = each channel of the end colour times |fFactor|, at most 255.
    void InitColorRange(float fFactor, unsigned long clrEnd, int nSteps, bool bSmooth);

    unsigned long GetColor(int nStep) const;
    unsigned long GetColor() const { return GetColor(m_nCurStep); }
    // The colour of the current step; then the current step grows by 1.
    unsigned long NextColor();
    void ResetStep() { m_nCurStep = 0; }
    void SetColorSmooth(bool bSmooth) { m_bSmooth = bSmooth; }

    int GetCurStep() const { return m_nCurStep; }
    int GetStepCount() const { return m_nSteps; }

    static const int Unbounded = 2147483647;

private:
    // From-to ramp over nSteps (0: a constant colour).
    void InitBounded(COLORREF clrFrom, COLORREF clrTo, int nSteps, bool bSmooth);

    COLORREF m_clrStart;
    COLORREF m_clrEnd;
    int m_nSteps;
    float m_fRedStep;
    float m_fGreenStep;
    float m_fBlueStep;
    int m_nCurStep;
    bool m_bSmooth;
};
