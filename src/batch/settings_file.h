#pragma once
#include <cstddef>
#include <cstdint>

// Layout of a settings file: a 32-byte banner, a 256-byte header, the XML
// payload with its NUL and, with FXF_TRAILER, an opaque trailing block.
constexpr size_t FX_FILE_BUFFER_SIZE = 65536;
constexpr size_t FX_HEADER_END = 288; // banner and header
constexpr size_t FX_PAYLOAD_AREA_SIZE = FX_FILE_BUFFER_SIZE - FX_HEADER_END;
constexpr size_t FX_LEGACY_BLOCK_OFFSET = 32;

constexpr size_t FX_OFS_MAGIC = 32;
constexpr size_t FX_OFS_BLOCK_SIZE = 36;
constexpr size_t FX_OFS_FLAGS = 40;
constexpr size_t FX_OFS_CHECKSUM = 64;
constexpr size_t FX_OFS_PAYLOAD_SIZE = 76;
constexpr size_t FX_OFS_PAYLOAD_SIZE2 = 80;
constexpr size_t FX_OFS_TRAILER_SIZE = 84;
constexpr size_t FX_OFS_EFFECT_PATH = 96;
constexpr size_t FX_EFFECT_PATH_SIZE = 128;

constexpr uint32_t FXF_TRAILER = 0x02;
constexpr uint32_t FXF_WRITTEN = 0x10; // set in every file the converter writes
constexpr uint32_t FXF_CLEARED = 0x20; // cleared in every file the converter writes

constexpr char FX_BANNER_TEXT[] = "Murko Setings V1.0";
constexpr unsigned char FX_MAGIC[4] = {'E', 'F', 'X', 0};

// Unsigned 32-bit little-endian number at p.
inline uint32_t ReadLE32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Stores an unsigned 32-bit number little-endian at p.
inline void WriteLE32(unsigned char* p, uint32_t nValue)
{
    p[0] = static_cast<unsigned char>(nValue);
    p[1] = static_cast<unsigned char>(nValue >> 8);
    p[2] = static_cast<unsigned char>(nValue >> 16);
    p[3] = static_cast<unsigned char>(nValue >> 24);
}
