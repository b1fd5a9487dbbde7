#include "generate/convert_parameters.h"

#include <cstring>

int ConvertParameters(const unsigned char* pBlock, unsigned char* pPayload, size_t nPayloadSize)
{
    (void)pBlock;
    // Until the legacy model is in, the template's document goes out unchanged.
    return pPayload != nullptr && std::memchr(pPayload, 0, nPayloadSize) != nullptr ? 1 : 0;
}
