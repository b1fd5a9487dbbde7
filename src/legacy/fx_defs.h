#pragma once

// Record flags of a legacy parameter record (all other bits are carried but not interpreted).
constexpr unsigned int FXP_HAS_EASE = 0x1; // each key carries a 32-bit ease word
constexpr unsigned int FXP_HAS_TIME = 0x2; // each key carries a time: the parameter is animated
constexpr unsigned int FXP_REAL = 0x4;     // the value is a real number

// Value types the reader assigns from the value size and FXP_REAL.
constexpr int FX_TYPE_REAL = 1;  // first 8 bytes of the value are a double
constexpr int FX_TYPE_UINT = 5;  // first 4 bytes are an unsigned 32-bit number (or a colour)
constexpr int FX_TYPE_TEXT = 11; // NUL-terminated 8-bit text

// Fixed capacities; a legacy file cannot make any of them grow.
constexpr int FX_MAX_PARAMS = 256;        // parameters per set
constexpr int FX_MAX_KEYS = 128;          // keys per parameter
constexpr int FX_MAX_VALUE_SIZE = 1024;   // bytes per value
constexpr int FX_MAX_SIMPLE_VALUE = 128;  // longer values are text
constexpr int FX_RECORD_AREA = 8192;      // bytes per parameter record
constexpr int FX_BLOCK_WINDOW = 32768;    // the block is read within its first bytes this long
constexpr int FX_RECORD_HEADER_SIZE = 16; // id, flags, value size, key count
constexpr int FX_BLOCK_HEADER_SIZE = 20;  // first word, 12 unread bytes, parameter count

// Ease words with all four bytes equal draw a straight segment.
constexpr unsigned int FX_EASE_NONE = 0x7F7F7F7F;  // snapshot of a key without an ease word
constexpr unsigned int FX_EASE_SPLIT = 0x3F3F3F3F; // SplitEase fallback, key appended at the end
