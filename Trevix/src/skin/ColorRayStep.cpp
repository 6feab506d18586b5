/*
 * Colours a point by its distance from a centre: GetColor turns the distance into a step number
 * and asks the ramp in m_ColorStep for that step's colour, so points at equal distance share a
 * colour and the gradient forms rings.
 */
#include <Trevix/ColorRayStep.h>
#include <math.h>

CColorRayStep::CColorRayStep() : m_ptCenter(0, 0)
{
}

CColorRayStep::CColorRayStep(unsigned long clrFrom, unsigned long clrTo, int nSteps, CPoint ptCenter, bool bSmooth)
{
    InitColorRayRange(clrFrom, clrTo, nSteps, ptCenter, bSmooth);
}

CColorRayStep::CColorRayStep(unsigned long clrStart, CPoint ptCenter, float fRed, float fGreen, float fBlue,
                             bool bSmooth)
{
    InitColorRayRange(clrStart, ptCenter, fRed, fGreen, fBlue, bSmooth);
}

void CColorRayStep::InitColorRayRange(unsigned long clrFrom, unsigned long clrTo, int nSteps, CPoint ptCenter,
                                      bool bSmooth)
{
    m_ColorStep.InitColorRange(clrFrom, clrTo, nSteps, bSmooth);
    m_ptCenter = ptCenter;
}

void CColorRayStep::InitColorRayRange(unsigned long clrStart, CPoint ptCenter, float fRed, float fGreen, float fBlue,
                                      bool bSmooth)
{
    m_ColorStep.InitColorRange(clrStart, fRed, fGreen, fBlue, bSmooth);
    m_ptCenter = ptCenter;
}

unsigned long CColorRayStep::GetColor(int x, int y) const
{
    const float dx = static_cast<float>(x - m_ptCenter.x);
    const float dy = static_cast<float>(y - m_ptCenter.y);
    // The distance is cut to a whole step: with the centre at (10, 10), point (13, 14) gives 3 and
    // 4, hence step 5.
    return m_ColorStep.GetColor(static_cast<int>(sqrtf(dx * dx + dy * dy)));
}
