#pragma once
// The legacy presets the end-to-end runs convert.
#include <string>

// Writes three legacy presets ("Alpha.twf", "beta.TWF", "Gamma Wipe.Twf",
// each with other values) and one file that is not a preset into strFolder.
bool WriteTestPresets(const std::string& strFolder);
