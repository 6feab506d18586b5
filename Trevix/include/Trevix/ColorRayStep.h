#pragma once
// CColorRayStep: a colour ramp applied to the distance of a point from a centre (radial shading).
#include <Trevix/ColorStep.h>

class TREVIX_API CColorRayStep
{
public:
    // Centre (0, 0); white to black over 256 steps, smooth.
    CColorRayStep();
    CColorRayStep(unsigned long clrFrom, unsigned long clrTo, int nSteps, CPoint ptCenter, bool bSmooth);
    CColorRayStep(unsigned long clrStart, CPoint ptCenter, float fRed, float fGreen, float fBlue, bool bSmooth);
    ~CColorRayStep() {}

    void InitColorRayRange(unsigned long clrFrom, unsigned long clrTo, int nSteps, CPoint ptCenter, bool bSmooth);
    void InitColorRayRange(unsigned long clrStart, CPoint ptCenter, float fRed, float fGreen, float fBlue, bool bSmooth);

    // The ramp's colour at the point's distance from the centre (truncated); the ramp's own
    // current step is neither read nor changed.
    unsigned long GetColor(int x, int y) const;
    unsigned long GetColor(CPoint pt) const { return GetColor(pt.x, pt.y); }

private:
    CPoint m_ptCenter;
    CColorStep m_ColorStep;
};
