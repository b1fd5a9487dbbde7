// Writes the example presets of examples/ from readable descriptions:
//   make_examples FOLDER
// The checked-in files must equal what this program writes (a test checks it).
#include "legacy_builder.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Border gradient value: 8 unread bytes, then three stops of position and colour.
LegacyBytes Gradient(const float (&afPositions)[3], const unsigned int (&anColors)[3])
{
    LegacyBytes value(32, 0);
    for (int s = 0; s < 3; ++s)
    {
        std::memcpy(&value[8 + 8 * s], &afPositions[s], 4);
        for (int c = 0; c < 4; ++c)
            value[12 + 8 * s + c] = static_cast<unsigned char>(anColors[s] >> (8 * c));
    }
    return value;
}

struct CExample
{
    const char* pszName;
    CLegacyBlock block;
};

std::vector<CExample> Examples()
{
    return {
        // Still values: progress and mixer in percent, rotation in degrees, options and a menu.
        {"constant-values.twf", CLegacyBlock()
                                    .Add(CLegacyRecord::Real(1, 50))   // progress 50 %
                                    .Add(CLegacyRecord::Real(3, 20))   // softness 20 %
                                    .Add(CLegacyRecord::Real(8, -90))  // rotate -90 degrees
                                    .Add(CLegacyRecord::Real(55, 25))  // mixer 25 %
                                    .Add(CLegacyRecord::Uint(9, 1))    // horizontal flip on
                                    .Add(CLegacyRecord::Uint(26, 2))}, // bevel style "Out"
        // Mixer from 0 to 100 % easing in and out: refinement adds keys at a
        // quarter and three quarters.
        {"eased-animation.twf", CLegacyBlock().Add(CLegacyRecord::AnimatedReal(55)
                                                       .Key(0, 0.0, LegacyEase(0, 0, 255, 0))
                                                       .Key(100, 1.0, LegacyEase(255, 0, 0, 0)))},
        // Border widths, its position menu and a three-stop gradient.
        {"border-gradient.twf", CLegacyBlock()
                                    .Add(CLegacyRecord::Real(14, 12))
                                    .Add(CLegacyRecord::Real(15, 4))
                                    .Add(CLegacyRecord(16, 0, 32).RawKey(Gradient(
                                        {0.0f, 0.5f, 1.0f}, {0xFF0000FF, 0xFF00FFFF, 0x80FF0000})))
                                    .Add(CLegacyRecord::Uint(17, 1))},
        // A tinct map inside the effect's folder, inverted and rotated.
        {"tinct-path.twf", CLegacyBlock()
                               .Add(CLegacyRecord::Text(5, "<TWFolder>\\Waves\\Swirl.bmp"))
                               .Add(CLegacyRecord::Uint(11, 1))
                               .Add(CLegacyRecord::Real(8, 45))},
        // A soft orange shadow under the second clip, offset down and right.
        {"shadow-colour.twf", CLegacyBlock()
                                  .Add(CLegacyRecord::Uint(29, 2))
                                  .Add(CLegacyRecord::Real(30, 60))
                                  .Add(CLegacyRecord::Real(31, 35))
                                  .Add(CLegacyRecord::Real(32, 0.05))
                                  .Add(CLegacyRecord::Real(33, -0.05))
                                  .Add(CLegacyRecord::Uint(34, 0xFF2080F0))},
        // The tinct centre travels from the left edge to the right edge and back.
        {"animated-point.twf",
         CLegacyBlock()
             .Add(CLegacyRecord::AnimatedReal(6, false).Key(0.0, 0.0).Key(1.0, 0.5).Key(0.0, 1.0))
             .Add(CLegacyRecord::AnimatedReal(7, false).Key(0.5, 0.0).Key(0.2, 0.5).Key(0.5, 1.0))},
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make_examples FOLDER\n");
        return 2;
    }
    for (const CExample& example : Examples())
    {
        const std::string strPath = std::string(argv[1]) + "/" + example.pszName;
        if (!WriteBytesToFile(strPath, MakeLegacyFile(example.block)))
        {
            std::fprintf(stderr, "make_examples: cannot write %s\n", strPath.c_str());
            return 1;
        }
    }
    return 0;
}
