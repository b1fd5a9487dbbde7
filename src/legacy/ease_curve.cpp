/*
 * Evaluates and splits cubic Bezier ease curves whose handles are packed into a 32-bit ease word.
 * Bytes 2 and 3 give the outgoing handle's x and y as fractions of 255, and bytes 0 and 1 give the
 * incoming handle's distances back from the end. SolveEaseParameter finds the curve parameter for
 * a time fraction. BezierEase uses it to interpolate a value, and SplitEase uses it to cut a
 * segment.
 */
#include "legacy/ease_curve.h"

#include <cmath>

#include "legacy/fx_defs.h"

namespace
{
constexpr double EASE_TOLERANCE = 0.000000001;
constexpr int EASE_MAX_STEPS = 33;

double EaseByte(unsigned int nEase, int nByte)
{
    return static_cast<double>((nEase >> (8 * nByte)) & 0xFF) / 255.0;
}

// Integer part of a fraction x 255; out-of-range and undefined fractions are held to 0..255.
unsigned int ToByte(double dFraction)
{
    const double dScaled = dFraction * 255.0;
    // The negated test also catches NaN, which a 0/0 division in SplitEase can produce, and sends
    // it to 0.
    if (!(dScaled > 0.0))
        return 0;
    if (dScaled >= 255.0)
        return 255;
    return static_cast<unsigned int>(dScaled);
}

double Clamp01(double d)
{
    return d < 0.0 ? 0.0 : (d > 1.0 ? 1.0 : d);
}
} // namespace

double SolveEaseParameter(double dFraction, double dP1x, double dP2x)
{
    double s = 0.5;
    double dStep = 0.25;
    for (int i = 0; i < EASE_MAX_STEPS; ++i)
    {
        const double u = 1.0 - s;
        // x(s) of the Bezier from (0, 0) to (1, 1); with handles 1/3 and 2/3 the curve is linear,
        // and fraction 0.5 stops at once with s = 0.5.
        const double x = 3.0 * dP1x * (u * u) * s + 3.0 * dP2x * u * (s * s) + s * s * s;
        const double e = dFraction - x;
        if (e > EASE_TOLERANCE)
            s += dStep;
        else if (e < -EASE_TOLERANCE)
            s -= dStep;
        else
            break;
        dStep *= 0.5;
    }
    return s;
}

double BezierEase(double dFraction, double y0, unsigned int nStartEase, double y1,
                  unsigned int nEndEase)
{
    const double f = Clamp01(dFraction);
    const double d = y1 - y0;
    if (std::fabs(d) < EASE_TOLERANCE)
        return y0;
    if (f < 0.0001)
        return y0;
    if (f > 0.9999)
        return y1;

    const double dP1x = EaseByte(nStartEase, 2);
    // The y handles are scaled into the segment's own range: with all four bytes 0x55 the handles
    // sit at a third and two thirds of both x and y, and f = 0.5 gives (y0 + y1) / 2.
    const double dP1y = y0 + d * static_cast<double>((nStartEase >> 24) & 0xFF) / 255.0;
    const double dP2x = 1.0 - EaseByte(nEndEase, 0);
    const double dP2y = y0 + d * (1.0 - EaseByte(nEndEase, 1));
    const double s = SolveEaseParameter(f, dP1x, dP2x);
    const double u = 1.0 - s;
    return u * u * u * y0 + 3.0 * (u * u) * s * dP1y + 3.0 * u * (s * s) * dP2y + s * s * s * y1;
}

unsigned int SplitEase(double dFraction, unsigned int* pStartEase, unsigned int* pEndEase)
{
    if (!pStartEase || !pEndEase || !(dFraction > 0.0 && dFraction < 1.0))
        return FX_EASE_SPLIT;
    const unsigned int L = *pStartEase;
    const unsigned int R = *pEndEase;

    // Inner control points of the segment normalised to run from (0, 0) to (1, 1).
    const double A = EaseByte(L, 2);
    const double B = EaseByte(L, 3);
    const double C = 1.0 - EaseByte(R, 0);
    const double D = 1.0 - EaseByte(R, 1);

    const double s = SolveEaseParameter(dFraction, A, C);
    const double u = 1.0 - s;
    // Squares first: truncation to bytes turns on the last bit where a handle is an exact third.
    const double X = 3.0 * (u * u) * s * A + 3.0 * u * (s * s) * C + s * s * s;
    const double Y = 3.0 * (u * u) * s * B + 3.0 * u * (s * s) * D + s * s * s;
    // A cut at 0 or 1 in x would leave one half without width and divide by zero below.
    if (!(X > 0.0 && X < 1.0))
        return FX_EASE_SPLIT;

    // de Casteljau at s.
    double dL1x = s * A;
    double dL1y = s * B;
    double dL2x = 2.0 * u * s * A + s * s * C;
    double dL2y = 2.0 * u * s * B + s * s * D;
    double dR1x = u * u * A + 2.0 * u * s * C + s * s;
    double dR1y = u * u * B + 2.0 * u * s * D + s * s;
    double dR2x = u * C + s;
    double dR2y = u * D + s;

    // Handles stay inside their halves.
    dL1x = std::fmin(dL1x, X);
    dL1y = std::fmin(dL1y, Y);
    dL2x = std::fmin(dL2x, X);
    dL2y = std::fmin(dL2y, Y);
    dR1x = std::fmax(Clamp01(dR1x), X);
    dR1y = std::fmax(Clamp01(dR1y), Y);
    dR2x = std::fmax(Clamp01(dR2x), X);
    dR2y = std::fmax(Clamp01(dR2y), Y);

    *pStartEase = (L & 0x0000FFFFu) | ToByte(dL1x / X) << 16 | ToByte(dL1y / Y) << 24;
    const unsigned int nNew = ToByte(1.0 - dL2x / X) | ToByte(1.0 - dL2y / Y) << 8 |
                              ToByte(1.0 - (1.0 - dR1x) / (1.0 - X)) << 16 |
                              ToByte(1.0 - (1.0 - dR1y) / (1.0 - Y)) << 24;
    *pEndEase = ToByte((1.0 - dR2x) / (1.0 - X)) | ToByte((1.0 - dR2y) / (1.0 - Y)) << 8 |
                (R & 0xFFFF0000u);
    return nNew;
}
