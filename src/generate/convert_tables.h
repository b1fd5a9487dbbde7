#pragma once

// Number of entries of the conversion tables, one per template position.
constexpr int FX_CONVERT_POSITIONS = 128;

// Legacy parameter id feeding the template parameter at each position; 0 for
// none. 100 to 105 select a colour or position of the legacy border gradient.
extern const unsigned int kLegacyIds[FX_CONVERT_POSITIONS];

// Divisor of the numeric rule at each position: 100 for percentages, 360 for
// angles in degrees, 1 to keep the value.
extern const unsigned int kValueDivisors[FX_CONVERT_POSITIONS];

// First legacy id value that selects a gradient stop instead of a parameter.
constexpr unsigned int FX_GRADIENT_COLOR1 = 100;
constexpr unsigned int FX_GRADIENT_POSITION3 = 105;
// The legacy parameter holding the border gradient.
constexpr unsigned int FX_LEGACY_GRADIENT_ID = 16;
