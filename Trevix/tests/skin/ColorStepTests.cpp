// Colour ramps: bounded ramps restart or run back, unbounded ones wrap or fold each channel.
#include <gtest/gtest.h>
#include <fwtest/Hex.h>
#include <Trevix/ColorRayStep.h>
#include <Trevix/ColorStep.h>
#include <climits>

using fwtest::HexColor;

// A bounded ramp of N steps shows N + 1 colours per pass, so step N is the end colour and N + 1
// begins the next pass. The smooth ramp of 256 therefore repeats every 514 steps, and 513 is the
// last step of the way back.
TEST(ColorStep, StepColours)
{
    CColorStep smooth;  // white to black over 256 steps, smooth
    CColorStep restart(0xFFFFFF, 0x000000, 256, false);
    // The low channel grows by 10 from 240. Step 2 reaches 260, which folds to 511 - 260 = 251
    // (0xFB) or wraps to 260 - 256 = 4.
    CColorStep unboundedFold(0x0000F0, 10.0f, 0.0f, 0.0f, true);
    CColorStep unboundedWrap(0x0000F0, 10.0f, 0.0f, 0.0f, false);
    // Each step adds 255 / 5 = 51. Step -1 gives -51, whose low byte is 205, the 0xCD expected
    // below.
    CColorStep redUp(0x000000, 0x0000FF, 5, false);
    const struct
    {
        const char* what;
        CColorStep* ramp;
        int step;
        unsigned long expected;
    } cases[] = {
        {"smooth 0", &smooth, 0, 0xFFFFFF},
        {"smooth 256", &smooth, 256, 0x000000},
        {"smooth 257 runs back from the end", &smooth, 257, 0x000000},
        {"smooth 513", &smooth, 513, 0xFFFFFF},
        {"smooth 128", &smooth, 128, 0x808080},
        {"restart 257", &restart, 257, 0xFFFFFF},
        {"restart 256", &restart, 256, 0x000000},
        {"fold 0", &unboundedFold, 0, 0x0000F0},
        {"fold 1", &unboundedFold, 1, 0x0000FA},
        {"fold 2", &unboundedFold, 2, 0x0000FB},
        {"wrap 2", &unboundedWrap, 2, 0x000004},
        {"red up 5", &redUp, 5, 0x0000FF},
        {"red up 6 restarts", &redUp, 6, 0x000000},
        {"red up -1 wraps", &redUp, -1, 0x0000CD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexColor(c.expected), HexColor(c.ramp->GetColor(c.step))) << c.what;
}

TEST(ColorStep, CurrentStep)
{
    CColorStep ramp(0x000000, 0x0000FF, 5, false);
    ramp.ResetStep();
    // NextColor returns the current step's colour and then moves on, so two calls after a reset
    // end at step 2.
    EXPECT_EQ(ramp.GetColor(0), ramp.NextColor());
    EXPECT_EQ(ramp.GetColor(1), ramp.NextColor());
    EXPECT_EQ(2, ramp.GetCurStep());
    EXPECT_EQ(ramp.GetColor(2), ramp.GetColor());
    ramp.SetColorSmooth(true);
    EXPECT_EQ(HexColor(0x0000FF), HexColor(ramp.GetColor(6))) << "smooth: the way back starts at the end colour";
    // The ramp stands at step 2 here, so a new range must set it back to 0. The ul suffixes pick
    // the overload with two colours; plain int literals would convert equally well to the float of
    // a factor.
    ramp.InitColorRange(0x000000ul, 0xFFFFFFul, 10, false);
    EXPECT_EQ(0, ramp.GetCurStep());
}

TEST(ColorStep, FactorRamps)
{
    CColorStep ramp;
    // From a colour to the colour scaled (each channel at most 255).
    ramp.InitColorRange(0x204080, 2.0f, 4, false);
    EXPECT_EQ(HexColor(0x204080), HexColor(ramp.GetColor(0)));
    // 0x80 doubled is 0x100, which is held at 0xFF.
    EXPECT_EQ(HexColor(0x4080FF), HexColor(ramp.GetColor(4)));
    // From the scaled colour to the end colour; the factor's sign is ignored.
    ramp.InitColorRange(-0.5f, 0x204080, 4, false);
    EXPECT_EQ(HexColor(0x102040), HexColor(ramp.GetColor(0)));
    EXPECT_EQ(HexColor(0x204080), HexColor(ramp.GetColor(4)));
    ramp.InitColorRange(10.0f, 0x102030, 2, false);
    EXPECT_EQ(HexColor(0xA0FFFF), HexColor(ramp.GetColor(0)));
}

TEST(ColorStep, NoStepsIsAConstantColour)
{
    CColorStep fromTo(0x112233, 0xFFFFFF, 0, true);
    CColorStep factor;
    factor.InitColorRange(0x102030, 2.0f, 0, false);
    CColorStep endFactor;
    // The constant is the scaled colour, 0x804020 * 0.5 = 0x402010, not the end colour.
    endFactor.InitColorRange(0.5f, 0x804020, 0, false);
    for (int step : {0, 1, 7, 1000, -3})
    {
        EXPECT_EQ(HexColor(0x112233), HexColor(fromTo.GetColor(step))) << "step " << step;
        EXPECT_EQ(HexColor(0x102030), HexColor(factor.GetColor(step))) << "step " << step;
        EXPECT_EQ(HexColor(0x402010), HexColor(endFactor.GetColor(step))) << "step " << step;
    }
}

TEST(ColorStep, NegativeStepCountsDoNotTrap)
{
    // A count of -1 leaves no step in a period of N + 1: the start colour, as for 0.
    CColorStep minusOne(0x112233, 0xFFFFFF, -1, true);
    CColorStep minusOneFactor;
    minusOneFactor.InitColorRange(0x102030, 2.0f, -1, false);
    for (int step : {0, 1, -1, 1000, INT_MIN})
    {
        EXPECT_EQ(HexColor(0x112233), HexColor(minusOne.GetColor(step))) << "step " << step;
        EXPECT_EQ(HexColor(0x102030), HexColor(minusOneFactor.GetColor(step))) << "step " << step;
    }
    // A count of -2 has a period of -1: every step begins a pass, also the smallest one.
    CColorStep minusTwo(0x112233, 0xFFFFFF, -2, false);
    // INT_MIN % -1 traps on x86 because the quotient does not fit an int, so the smallest step is
    // tried against this period.
    EXPECT_EQ(HexColor(0x112233), HexColor(minusTwo.GetColor(INT_MIN)));
    EXPECT_EQ(HexColor(0x112233), HexColor(minusTwo.GetColor(5)));
}

TEST(ColorRayStep, ColourByDistance)
{
    // Red rises by 1 per pixel of distance, so the expected value is the truncated distance
    // itself.
    CColorRayStep ray(0x000000, 0x0000FF, 255, CPoint(10, 10), false);
    EXPECT_EQ(HexColor(0x000000), HexColor(ray.GetColor(10, 10)));
    EXPECT_EQ(HexColor(0x000005), HexColor(ray.GetColor(CPoint(13, 14))));  // distance 5
    EXPECT_EQ(HexColor(0x000007), HexColor(ray.GetColor(15, 15)));           // 7.07 truncated
    CColorRayStep plain;
    EXPECT_EQ(HexColor(0xFFFFFF), HexColor(plain.GetColor(0, 0)));
}
