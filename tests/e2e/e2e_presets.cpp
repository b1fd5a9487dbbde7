#include "e2e_presets.h"

#include "legacy_builder.h"

namespace
{

// A constant softness, an animated, eased progress, a hue and a shadow colour;
// nVariant makes the presets differ.
LegacyBytes MakePreset(unsigned nVariant)
{
    CLegacyBlock block;
    block.Add(CLegacyRecord::Real(3, 10.0 + nVariant));
    block.Add(CLegacyRecord::AnimatedReal(1)
                  .Key(0.0, 0.0, LegacyEase(0, 0, 192, 64))
                  .Key(100.0, 1.0, LegacyEase(64, 192, 0, 0)));
    block.Add(CLegacyRecord::Uint(9, 20 * nVariant));
    block.Add(CLegacyRecord::Uint(34, 0xFF204080u + nVariant));
    return MakeLegacyFile(block);
}

} // namespace

bool WriteTestPresets(const std::string& strFolder)
{
    // Mixed case on purpose: every one of them counts as a legacy file.
    const char* aNames[] = {"Alpha.twf", "beta.TWF", "Gamma Wipe.Twf"};
    for (unsigned i = 0; i < 3; ++i)
        if (!WriteBytesToFile(strFolder + "\\" + aNames[i], MakePreset(i + 1)))
            return false;
    return WriteBytesToFile(strFolder + "\\notes.txt", LegacyBytes{'x'});
}
