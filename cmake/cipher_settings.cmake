# The key and pad of the stored password. Each deployment has its own, so there is no default.
set(WM_CIPHER_KEY "" CACHE STRING "Key of the stored password: 14 printable ASCII characters")
set(WM_CIPHER_PAD "" CACHE STRING "Pad of the stored password: 64 hexadecimal digits")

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

    string(HEX "${WM_CIPHER_KEY}" key_digits)
    string(REGEX REPLACE ".." "0x\\0," key_bytes "${key_digits}")
    string(REGEX REPLACE ".." "0x\\0," pad_bytes "${WM_CIPHER_PAD}")
    configure_file(${template} ${header} @ONLY)
endfunction()
