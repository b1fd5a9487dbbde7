#pragma once
#include <string>

// The subfolder a run without TARGET converts into, as in the desktop program.
extern const char* const DEFAULT_SUBFOLDER_NAME; // "v_25_Converted"

// TARGET of a run without one: strSubfolder below the favourites root of
// TinctWeaver 3, whose documents location comes from the registry (Windows) or
// from TWCONVERT_DOCUMENTS. False with a message saying what to set or to pass
// when there is no documents location or no favourites root.
bool FindFavouritesTarget(const std::string& strSubfolder, std::string& strTarget,
                          std::string& strError);
