# The shipped module, as the Windows loader sees it.
source "$(dirname "$0")/script_frame.sh"

"$OBJDUMP" -p "$DIST/VlWMark.dll" >headers

exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' headers | xargs)
expect "exports" "$exports" "DllMain GetClass InstallModule RunPZModuleCmd"

grep -q 'DLL Name: KERNEL32' headers || fail "the import table was not understood"
shipped='advapi32|comctl32|comdlg32|gdi32|kernel32|msimg32|msvcrt|shlwapi|user32|uxtheme'
expect "imports that Windows does not ship" "$(grep 'DLL Name:' headers | grep -viE " ($shipped)\.dll$" || true)" ""

for protection in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qw $protection headers || fail "$protection is off"
done
grep -q 'PE File Base Relocations' headers || fail "there are no relocations, so ASLR cannot move it"

# Nothing in the module creates these classes. A class's type name is linked only along with its table of slots.
for class in CFontManager CObjFont CObjBitmap; do
    grep -qaP "\\x00${#class}$class\\x00" "$DIST/VlWMark.dll" || fail "$class is not linked in"
done

# The list beside the module names the runtime that the compiler linked in, as far as its sources tell.
versions=$(<"$DIST/VlWMark-libraries.txt")
runtime=$(printf '#include <_mingw.h>\n__MINGW64_VERSION_STR\n' | "$CXX" -E -P -x c++ - | tr -d '" \t' | tail -n 1)
grep -qxF "MinGW-w64 runtime $runtime" <<<"$versions" || fail "no MinGW-w64 runtime $runtime in: $versions"
library=$(readlink -f "$("$CXX" -print-file-name=libstdc++.a)")
if package=$(dpkg-query -S "$library" 2>/dev/null); then
    package=${package%%:*}
    release=$(dpkg-query -W -f '${Version}' "$package")
    grep -qF "GCC ${release%%-*} ($package $release)" <<<"$versions" || fail "no GCC of $package $release in: $versions"
fi

# Print objects may run side by side, and libjpeg-turbo's SIMD dispatcher notes what the processor offers from whichever
# thread decodes a JPEG: each thread keeps its own note. GCC for MinGW emulates thread-local variables, by these names.
"$OBJDUMP" -t "$DIST/VlWMark.dll" >symbols
for note in simd_support simd_huffman; do
    grep -q "__emutls_v\.$note\$" symbols || fail "libjpeg-turbo's $note is one variable for all threads"
done
