#include "generate/convert_tables.h"

// Positions 46 to 127 have no legacy counterpart.
const unsigned int kLegacyIds[FX_CONVERT_POSITIONS] = {
    1,   //  0 g_fProgress
    5,   //  1 g_nTinct
    9,   //  2 g_nSH
    10,  //  3 g_nSV
    11,  //  4 g_nSI
    13,  //  5 g_nSA
    12,  //  6 g_nSO
    6,   //  7 g_fSCenter
    8,   //  8 g_fSRot
    55,  //  9 g_fMixer
    3,   // 10 g_fSoftness
    4,   // 11 g_fSoftnessB
    35,  // 12 g_fNoise
    36,  // 13 g_fNoiseX
    37,  // 14 g_fNoiseY
    38,  // 15 g_fNoiseS
    0,   // 16 g_fNoiseP
    39,  // 17 g_fNoiseM
    15,  // 18 g_fBorder2
    14,  // 19 g_fBorder1
    100, // 20 g_fBorderC1
    101, // 21 g_fBorderP1
    102, // 22 g_fBorderC2
    103, // 23 g_fBorderP2
    104, // 24 g_fBorderC3
    105, // 25 g_fBorderP3
    17,  // 26 g_nBorderType
    29,  // 27 g_nShadowType
    30,  // 28 g_fShadowA
    31,  // 29 g_fShadowS
    34,  // 30 g_fShadowC
    32,  // 31 g_fShadowO
    26,  // 32 g_nBevelType
    27,  // 33 g_fBevel
    23,  // 34 g_fLight
    24,  // 35 g_fBAngle
    25,  // 36 g_fBSoftness
    28,  // 37 g_fBWaves
    18,  // 38 g_nPipType
    21,  // 39 g_fPipSize
    19,  // 40 g_fPipOffset
    40,  // 41 g_fImgSize
    41,  // 42 g_fImgOffset
    2,   // 43 g_fPipA
    48,  // 44 g_nPipIA
    22,  // 45 g_nPipClip
    0,   // 46 g_nSafeC
};

// Read only by the numeric rule; 1 wherever it does not apply.
const unsigned int kValueDivisors[FX_CONVERT_POSITIONS] = {
    100, //  0 g_fProgress
    1,   //  1 g_nTinct
    1,   //  2 g_nSH
    1,   //  3 g_nSV
    1,   //  4 g_nSI
    1,   //  5 g_nSA
    1,   //  6 g_nSO
    1,   //  7 g_fSCenter
    360, //  8 g_fSRot
    100, //  9 g_fMixer
    100, // 10 g_fSoftness
    100, // 11 g_fSoftnessB
    100, // 12 g_fNoise
    100, // 13 g_fNoiseX
    100, // 14 g_fNoiseY
    100, // 15 g_fNoiseS
    1,   // 16 g_fNoiseP
    100, // 17 g_fNoiseM
    100, // 18 g_fBorder2
    100, // 19 g_fBorder1
    1,   // 20 g_fBorderC1
    1,   // 21 g_fBorderP1
    1,   // 22 g_fBorderC2
    1,   // 23 g_fBorderP2
    1,   // 24 g_fBorderC3
    1,   // 25 g_fBorderP3
    1,   // 26 g_nBorderType
    1,   // 27 g_nShadowType
    100, // 28 g_fShadowA
    100, // 29 g_fShadowS
    1,   // 30 g_fShadowC
    1,   // 31 g_fShadowO
    1,   // 32 g_nBevelType
    100, // 33 g_fBevel
    100, // 34 g_fLight
    360, // 35 g_fBAngle
    100, // 36 g_fBSoftness
    1,   // 37 g_fBWaves
    1,   // 38 g_nPipType
    100, // 39 g_fPipSize
    1,   // 40 g_fPipOffset
    100, // 41 g_fImgSize
    1,   // 42 g_fImgOffset
    100, // 43 g_fPipA
    1,   // 44 g_nPipIA
    1,   // 45 g_nPipClip
    1,   // 46 g_nSafeC
    1,   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1,   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1,   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
