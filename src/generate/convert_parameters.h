#pragma once
#include <cstddef>

// Writes the values and animation keys of a legacy parameter block (the legacy
// file from offset 32 on, nBlockSize bytes, at least 32,768 of them read)
// into the effect template's XML text held NUL-terminated in pPayload, and
// leaves the new text with its NUL at the start of pPayload. Returns 0 and
// leaves the area as it was when the area holds no NUL or the new text with
// its NUL would not fit into nPayloadSize bytes; 1 otherwise.
int ConvertParameters(const unsigned char* pBlock, size_t nBlockSize, unsigned char* pPayload,
                      size_t nPayloadSize);
