# The 288 bytes in front of the effect template's XML text: banner and header
# of a settings file, field by field. tw_effect_header(<out_var>) returns them
# as lower-case hex text; each field checks that it starts where the previous
# one ended.

function(_tw_put offset hex)
    string(LENGTH "${_tw_hex}" len)
    math(EXPR at "${len} / 2")
    if(NOT at EQUAL ${offset})
        message(FATAL_ERROR "effect header: field at ${offset} would start at ${at}")
    endif()
    set(_tw_hex "${_tw_hex}${hex}" PARENT_SCOPE)
endfunction()

# Text without its NUL.
function(_tw_text offset text)
    string(HEX "${text}" hex)
    _tw_put(${offset} ${hex})
    set(_tw_hex "${_tw_hex}" PARENT_SCOPE)
endfunction()

# count copies of one byte.
function(_tw_fill offset count byte)
    string(REPEAT "${byte}" ${count} hex)
    _tw_put(${offset} ${hex})
    set(_tw_hex "${_tw_hex}" PARENT_SCOPE)
endfunction()

# Unsigned 32-bit number, little-endian.
function(_tw_u32 offset value)
    math(EXPR v "${value}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${v}" 2 -1 v)
    string(LENGTH "${v}" len)
    math(EXPR pad "8 - ${len}")
    if(pad GREATER 0)
        string(REPEAT "0" ${pad} zeros)
        set(v "${zeros}${v}")
    endif()
    string(TOLOWER "${v}" v)
    string(SUBSTRING "${v}" 6 2 b0)
    string(SUBSTRING "${v}" 4 2 b1)
    string(SUBSTRING "${v}" 2 2 b2)
    string(SUBSTRING "${v}" 0 2 b3)
    _tw_put(${offset} "${b0}${b1}${b2}${b3}")
    set(_tw_hex "${_tw_hex}" PARENT_SCOPE)
endfunction()

# The effect checksum: also the FxCheckSum attribute of the Effect element.
set(TW_EFFECT_CHECKSUM 3572918406)

function(tw_effect_header out_var)
    set(_tw_hex "")
    # offset field
    _tw_text(0 "Murko Setings V1.0")          # banner text (spelled as the host spells it)
    _tw_fill(18 1 00)                         # its NUL
    _tw_fill(19 13 fe)                        # banner filler
    _tw_text(32 "EFX")                        # magic "EFX" and a NUL
    _tw_fill(35 1 00)
    _tw_u32(36 12481)                         # block size: 256 + payload length
    _tw_u32(40 0x11)                          # flags: no trailing block
    _tw_u32(44 0x40000000)
    _tw_u32(48 16)
    _tw_u32(52 3)
    _tw_u32(56 0)
    _tw_u32(60 26)
    _tw_u32(64 ${TW_EFFECT_CHECKSUM})         # effect checksum
    _tw_u32(68 0x85D38570)
    _tw_u32(72 0x0004FCD7)
    _tw_u32(76 12225)                         # payload length: XML text and its NUL
    _tw_u32(80 12225)                         # payload length again
    _tw_u32(84 45487)                         # trailing-block length, unused without flag 0x02
    _tw_u32(88 0)
    _tw_u32(92 0x40000000)
    _tw_text(96 "[sys]\\Transitions\\TinctWeaver\\TinctWeaver") # effect path
    _tw_fill(137 1 00)                        # its NUL
    _tw_fill(138 85 fe)                       # path filler
    _tw_fill(223 1 00)
    _tw_fill(224 64 00)                       # reserved, all zero
    _tw_put(288 "")                           # the XML text starts here
    set(${out_var} "${_tw_hex}" PARENT_SCOPE)
endfunction()

# The whole template as hex: header, the XML text of xml_file and its NUL.
# Stops when the text and the header's length and checksum fields disagree.
function(tw_effect_template_hex out_var xml_file)
    tw_effect_header(header)
    file(READ "${xml_file}" xml_hex HEX)
    string(LENGTH "${xml_hex}" len)
    math(EXPR len "${len} / 2")
    if(NOT len EQUAL 12224)
        message(FATAL_ERROR "${xml_file}: ${len} bytes, the header says 12224")
    endif()
    file(READ "${xml_file}" xml_text)
    if(NOT xml_text MATCHES "FxCheckSum=\"${TW_EFFECT_CHECKSUM}\"")
        message(FATAL_ERROR "${xml_file}: FxCheckSum differs from ${TW_EFFECT_CHECKSUM}")
    endif()
    set(${out_var} "${header}${xml_hex}00" PARENT_SCOPE)
endfunction()
