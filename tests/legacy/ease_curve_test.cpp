// Bezier ease curves: evaluation and splitting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "legacy/ease_curve.h"
#include "legacy_builder.h"

namespace
{
constexpr unsigned int STRAIGHT = 0x7F7F7F7F;
// Slow, fast, slow: the start key's outgoing handle at the end time, the end key's incoming
// handle at the start time, both level with their own key.
constexpr unsigned int SLOW_OUT = LegacyEase(0, 0, 255, 0);
constexpr unsigned int SLOW_IN = LegacyEase(255, 0, 0, 0);
const double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(BezierEase, Values)
{
    const struct
    {
        const char* pszName;
        double f, y0;
        unsigned int nStart;
        double y1;
        unsigned int nEnd;
        double dExpected, dTolerance;
    } aCases[] = {
        {"straight handles follow the line", 0.1, 0.0, STRAIGHT, 1.0, STRAIGHT, 0.1, 1e-9},
        {"straight, other range", 0.6, -4.0, STRAIGHT, 6.0, STRAIGHT, 2.0, 1e-8},
        {"slow fast slow at the half", 0.5, 0.0, SLOW_OUT, 1.0, SLOW_IN, 0.5, 0.0},
        {"slow fast slow at a quarter", 0.25, 0.0, SLOW_OUT, 1.0, SLOW_IN, 0.0297, 0.0001},
        {"slow fast slow at three quarters", 0.75, 0.0, SLOW_OUT, 1.0, SLOW_IN, 0.9703, 0.0001},
        {"below 0.0001 gives the start", 0.000099, 2.0, SLOW_OUT, 3.0, SLOW_IN, 2.0, 0.0},
        {"above 0.9999 gives the end", 0.999901, 2.0, SLOW_OUT, 3.0, SLOW_IN, 3.0, 0.0},
        {"negative fraction", -3.0, 2.0, STRAIGHT, 3.0, STRAIGHT, 2.0, 0.0},
        {"fraction above 1", 7.0, 2.0, STRAIGHT, 3.0, STRAIGHT, 3.0, 0.0},
        {"equal ends give the start", 0.5, 1.0, SLOW_OUT, 1.0 + 1e-10, SLOW_IN, 1.0, 0.0},
        {"falling segment", 0.5, 1.0, SLOW_OUT, 0.0, SLOW_IN, 0.5, 0.0},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const double d = BezierEase(c.f, c.y0, c.nStart, c.y1, c.nEnd);
        if (c.dTolerance == 0.0)
            EXPECT_EQ(d, c.dExpected);
        else
            EXPECT_NEAR(d, c.dExpected, c.dTolerance);
    }
    EXPECT_FALSE(std::isnan(BezierEase(NaN, 0.0, SLOW_OUT, 1.0, SLOW_IN)));
}

TEST(BezierEase, CurveParameterStaysInside)
{
    for (double f : {-1.0, 0.0, 1e-300, 0.5, 1.0, 2.0})
    {
        SCOPED_TRACE(f);
        const double s = SolveEaseParameter(f, 0.0, 1.0);
        EXPECT_GT(s, 0.0);
        EXPECT_LT(s, 1.0);
    }
}

TEST(SplitEase, RefusedFractionsLeaveTheWords)
{
    for (double f : {0.0, 1.0, -0.5, 1.5, NaN})
    {
        SCOPED_TRACE(f);
        unsigned int L = SLOW_OUT;
        unsigned int R = SLOW_IN;
        EXPECT_EQ(SplitEase(f, &L, &R), 0x3F3F3F3Fu);
        EXPECT_EQ(L, SLOW_OUT);
        EXPECT_EQ(R, SLOW_IN);
    }
    unsigned int L = 0;
    EXPECT_EQ(SplitEase(0.5, &L, nullptr), 0x3F3F3F3Fu);
}

TEST(SplitEase, BytesOfACut)
{
    const struct
    {
        const char* pszName;
        double f;
        unsigned int L, R;                // before the cut
        unsigned int nNew, nLeft, nRight; // the new key's word, L and R after the cut
    } aCases[] = {
        // Every intermediate of this cut is a short binary fraction, so the bytes are exact:
        // the left half keeps its slow start, 0.5 x 255 truncates to 127. Bytes 0, 1 of L and
        // 2, 3 of R belong to the neighbouring segments and stay.
        {"slow fast slow at the half", 0.5, SLOW_OUT | 0x0000ABCD, SLOW_IN | 0x12340000,
         LegacyEase(0, 127, 0, 127), LegacyEase(0xCD, 0xAB, 255, 0),
         LegacyEase(255, 0, 0x34, 0x12)},
        // Value handles at a third and two thirds: several bytes are a third of 255 exactly,
        // so truncation turns on the last bit. The powers u^2, s^2 and s^3 of the cut point
        // are formed before they are multiplied with the other factors.
        {"value handles at thirds, cut at a quarter", 0.25, LegacyEase(0x11, 0x22, 0, 85),
         LegacyEase(0, 85, 0x33, 0x44), LegacyEase(146, 85, 100, 85), LegacyEase(0x11, 0x22, 0, 85),
         LegacyEase(0, 84, 0x33, 0x44)},
        {"value handles at thirds, cut at 0.6", 0.6, LegacyEase(0x11, 0x22, 0, 85),
         LegacyEase(0, 85, 0x33, 0x44), LegacyEase(118, 84, 135, 85), LegacyEase(0x11, 0x22, 0, 85),
         LegacyEase(0, 85, 0x33, 0x44)},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        unsigned int L = c.L;
        unsigned int R = c.R;
        EXPECT_EQ(SplitEase(c.f, &L, &R), c.nNew);
        EXPECT_EQ(L, c.nLeft);
        EXPECT_EQ(R, c.nRight);
    }
}

TEST(SplitEase, HalvesFollowTheCurve)
{
    const struct
    {
        const char* pszName;
        unsigned int L, R;
    } aCurves[] = {
        // Curves whose handles land inside their halves after the cut. (The slow, fast, slow
        // curve has a vertical tangent; its cut handles are clamped into the halves and the
        // halves only roughly follow it near the steep middle.)
        {"ease in and out", LegacyEase(0, 0, 85, 0), LegacyEase(85, 0, 0, 0)},
        {"ease in", LegacyEase(0, 0, 110, 0), STRAIGHT},
        {"ease out", STRAIGHT, LegacyEase(120, 0, 0, 0)},
        {"fast start", LegacyEase(0, 0, 60, 200), LegacyEase(60, 30, 0, 0)},
        {"straight", STRAIGHT, STRAIGHT},
    };
    for (const auto& c : aCurves)
    {
        for (double f : {0.1, 0.3, 0.5, 0.85})
        {
            SCOPED_TRACE(std::string(c.pszName) + " cut at " + std::to_string(f));
            unsigned int L = c.L;
            unsigned int R = c.R;
            const unsigned int M = SplitEase(f, &L, &R);
            ASSERT_NE(M, 0x3F3F3F3Fu);
            const double yCut = BezierEase(f, 0.0, c.L, 1.0, c.R);
            for (int i = 1; i < 20; ++i)
            {
                const double x = i / 20.0;
                const double yBefore = BezierEase(x, 0.0, c.L, 1.0, c.R);
                const double yAfter = x < f ? BezierEase(x / f, 0.0, L, yCut, M)
                                            : BezierEase((x - f) / (1 - f), yCut, M, 1.0, R);
                EXPECT_NEAR(yAfter, yBefore, 0.01) << "at " << x;
            }
        }
    }
}
