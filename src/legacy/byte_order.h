/*
 * Reads and writes 32-bit integers and 64-bit doubles as little-endian bytes, one byte at a time,
 * so the results are the same on any host byte order and at any alignment.
 */
#pragma once
#include <cstdint>
#include <cstring>

// Little-endian loads and stores of the legacy block's fields, independent of the host's order.

inline std::uint32_t LoadU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline std::int32_t LoadI32(const unsigned char* p)
{
    const std::uint32_t n = LoadU32(p);
    std::int32_t i;
    // memcpy keeps the bit pattern, so bytes FF FF FF FF read as -1.
    std::memcpy(&i, &n, sizeof i);
    return i;
}

inline double LoadF64(const unsigned char* p)
{
    // Low word at p, high word at p + 4; bytes 00 00 00 00 00 00 F0 3F give 1.0 on an IEEE 754
    // host.
    const std::uint64_t n =
        static_cast<std::uint64_t>(LoadU32(p)) | static_cast<std::uint64_t>(LoadU32(p + 4)) << 32;
    double d;
    std::memcpy(&d, &n, sizeof d);
    return d;
}

inline void StoreU32(unsigned char* p, std::uint32_t n)
{
    p[0] = static_cast<unsigned char>(n);
    p[1] = static_cast<unsigned char>(n >> 8);
    p[2] = static_cast<unsigned char>(n >> 16);
    p[3] = static_cast<unsigned char>(n >> 24);
}

inline void StoreI32(unsigned char* p, std::int32_t i)
{
    std::uint32_t n;
    std::memcpy(&n, &i, sizeof n);
    StoreU32(p, n);
}

inline void StoreF64(unsigned char* p, double d)
{
    std::uint64_t n;
    std::memcpy(&n, &d, sizeof n);
    StoreU32(p, static_cast<std::uint32_t>(n));
    StoreU32(p + 4, static_cast<std::uint32_t>(n >> 32));
}
