/*
 * Accumulates pugixml's output chunks in order, byte for byte, into result.
 */
#include "generate/xml_string_writer.h"

void xml_string_writer::write(const void* data, size_t size)
{
    result.append(static_cast<const char*>(data), size);
}
