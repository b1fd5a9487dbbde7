#pragma once

// Value of an eased segment from y0 to y1 at fraction dFraction (clamped to 0..1). The curve
// takes the outgoing handle (bytes 2, 3) of the start key's ease word and the incoming handle
// (bytes 0, 1) of the end key's ease word.
double BezierEase(double dFraction, double y0, unsigned int nStartEase, double y1,
                  unsigned int nEndEase);

// Cuts an eased segment at dFraction: rewrites the start key's outgoing and the end key's
// incoming handle in place and returns the ease word of a new key at the cut. Returns
// 0x3F3F3F3F and leaves both words alone when the fraction or the cut is not strictly inside.
unsigned int SplitEase(double dFraction, unsigned int* pStartEase, unsigned int* pEndEase);

// The curve parameter s in (0, 1) at which a normalised Bezier with inner fractions dP1x and
// dP2x reaches dFraction: bisection of at most 33 steps, tolerance 1e-9.
double SolveEaseParameter(double dFraction, double dP1x, double dP2x);
