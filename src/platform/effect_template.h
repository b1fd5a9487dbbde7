#pragma once

// Size of the effect template the program carries: header, XML text and NUL.
const unsigned int EFFECT_TEMPLATE_SIZE = 12513;

// Finds the effect template inside the program. The size is stored first, then
// the bytes are loaded; on success *ppBytes points at read-only bytes that live
// as long as the program and true is returned. On failure *ppBytes is null
// (*pnSize may still hold the size found). False when either pointer is null.
bool LoadEffectTemplate(const unsigned char** ppBytes, unsigned int* pnSize);
