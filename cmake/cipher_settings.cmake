# The key and pad of the stored password. Each deployment has its own, so there is no default.
set(WM_CIPHER_KEY "" CACHE STRING "Key of the stored password: 14 printable ASCII characters")
set(WM_CIPHER_PAD "" CACHE STRING "Pad of the stored password: 64 hexadecimal digits")

# The pair in CMakePresets.json, which every copy of this repository knows.
set(WM_DEVELOPMENT_CIPHER_KEY "DEVELOPMENTKEY")
set(WM_DEVELOPMENT_CIPHER_PAD "444556454c4f504d454e54205041442c204e4f5420464f522052454c45415345")

# Checks both and writes them into a header, as numbers, so that no character needs escaping. The messages end up in
# build logs and therefore do not repeat the values.
function(wm_write_cipher_settings template header)
    string(LENGTH "${WM_CIPHER_KEY}" key_length)
    if(NOT key_length EQUAL 14 OR NOT "${WM_CIPHER_KEY}" MATCHES "^[ -~]+$")
        message(FATAL_ERROR "Set WM_CIPHER_KEY to exactly 14 printable ASCII characters (it has ${key_length} bytes).")
    endif()
    string(LENGTH "${WM_CIPHER_PAD}" pad_length)
    if(NOT pad_length EQUAL 64 OR NOT "${WM_CIPHER_PAD}" MATCHES "^[0-9A-Fa-f]+$")
        message(FATAL_ERROR "Set WM_CIPHER_PAD to exactly 64 hexadecimal digits (it has ${pad_length} characters).")
    endif()

    string(TOLOWER "${WM_CIPHER_PAD}" pad_digits)
    if("${WM_CIPHER_KEY}" STREQUAL WM_DEVELOPMENT_CIPHER_KEY OR pad_digits STREQUAL WM_DEVELOPMENT_CIPHER_PAD)
        message(WARNING "THIS BUILD IS NOT FOR RELEASE: it uses the development key or pad of the stored password. "
                        "Set WM_CIPHER_KEY and WM_CIPHER_PAD to the ones that your host enciphers with.")
    endif()

    string(HEX "${WM_CIPHER_KEY}" key_digits)
    string(REGEX REPLACE ".." "0x\\0," key_bytes "${key_digits}")
    string(REGEX REPLACE ".." "0x\\0," pad_bytes "${WM_CIPHER_PAD}")
    configure_file(${template} ${header} @ONLY)
endfunction()
