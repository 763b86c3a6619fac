# What ./dev ship refuses, and what it leaves in build/ship/dist. A stand-in for CMake builds a module that is a few
# bytes and the linker's map of what went into it.
set -euo pipefail
export LC_ALL=C
dev=$1
presets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

project=$scratch/project
deps=$project/build/deps
mkdir -p "$deps/lib" "$scratch/bin"
cp "$dev" "$project/dev"
cp "$presets" "$project/CMakePresets.json"
# The libraries count as built the way that this ./dev builds them, as they are in the project's own tree.
cp "$(dirname "$dev")/build/deps/image-libraries.done" "$deps/"
touch "$deps/lib/libjpeg.a" "$deps/lib/libpng16.a" "$deps/lib/libgif.a"
for library in libpng giflib; do
    mkdir -p "$deps/licences/$library"
    echo "the licence of $library" >"$deps/licences/$library/LICENSE"
done
readlink -f "$deps/lib/libpng16.a" >"$deps/licences/libpng.files"
readlink -f "$deps/lib/libgif.a" >"$deps/licences/giflib.files"

# The toolchain's zlib, as a package of this machine owns it.
zlib=$(readlink -f "$("${CXX:-x86_64-w64-mingw32-g++-posix}" -print-file-name=libz.a)")
zlib_package=$(dpkg-query -S "$zlib" | sed 's/:.*//')
zlib_licence=$(basename "$(dirname "$(readlink -f "/usr/share/doc/$zlib_package/copyright")")")

cat >"$scratch/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
if [[ $1 == --preset ]]; then
    mkdir -p "build/$2" && touch "build/$2/build.ninja"
elif [[ $1 == --build ]]; then
    [[ $FAKE_BUILD != fails ]] || exit 1
    mkdir -p build/ship/bin
    echo "$FAKE_BUILD" >build/ship/bin/VlWMark.dll
    echo "libpng 1.6" >build/ship/bin/VlWMark-libraries.txt
    {
        echo "Archive member included to satisfy reference by file (symbol)"
        echo
        echo "$PWD/build/ship/src/libwm_imaging.a(png_decoder.cpp.obj)"
        echo "$PWD/build/deps/lib/libpng16.a(png.c.obj)"
        echo "                              $PWD/build/ship/src/libwm_imaging.a(png_decoder.cpp.obj) (png_read_info)"
        echo "$FAKE_ZLIB(inflate.o)"
        echo
        echo "LOAD $PWD/build/ship/exports.cpp.obj"
    } >build/ship/VlWMark.map
fi
CMAKE
chmod +x "$scratch/bin/cmake"

failures=0
fail() {
    echo "FAILED: $1; ./dev ship said:" >&2
    echo "$said" >&2
    failures=$((failures + 1))
}

# The files in dist/, relative to it, on one line.
dist_files() {
    (cd "$project/build/ship/dist" 2>/dev/null && find . -type f | sed 's|^\./||' | sort | xargs) || true
}

# usage: ship KEY PAD BUILD; sets `said` and `status`
ship() {
    mkdir -p "$project/build/ship/dist"
    echo "the module of the run before" >"$project/build/ship/dist/VlWMark.dll"
    : >"$scratch/cmake-calls"
    status=0
    said=$(cd "$project" && PATH="$scratch/bin:$PATH" CMAKE_CALLS="$scratch/cmake-calls" FAKE_BUILD=$3 \
        FAKE_ZLIB=$zlib WM_CIPHER_KEY=$1 WM_CIPHER_PAD=$2 ./dev ship 2>&1) || status=$?
}

development_key=$(sed -n 's/^ *"WM_CIPHER_KEY": "\(.*\)",$/\1/p' "$presets")
development_pad=$(sed -n 's/^ *"WM_CIPHER_PAD": "\(.*\)"$/\1/p' "$presets")
key='Another key 14'
pad=0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef

# key | pad | what the build makes | what ./dev says
refusals=(
    "||module|must both be set"
    "$development_key|$pad|module|WM_CIPHER_KEY is the development key"
    "$key|${development_pad^^}|module|WM_CIPHER_PAD is the development pad"
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r try_key try_pad build message <<<"$refusal"
    ship "$try_key" "$try_pad" "$build"
    [[ $status -eq 2 ]] || fail "the pair '$try_key', '$try_pad' gave $status, not 2"
    [[ $said == *"$message"* ]] || fail "the pair '$try_key', '$try_pad' did not say '$message'"
    [[ ! -s $scratch/cmake-calls ]] || fail "the pair '$try_key', '$try_pad' was built"
    [[ -z $(dist_files) ]] || fail "the pair '$try_key', '$try_pad' left $(dist_files) in dist/"
done
ship "$development_key" "$development_pad" module
[[ $said == *"development key"* && $said == *"development pad"* ]] || fail "the development pair was not named"

# A build that fails, and a module that a check refuses, leave nothing; one that passes goes with what it holds.
ship "$key" "$pad" fails
[[ $status -ne 0 && -z $(dist_files) ]] || fail "a failed build left '$(dist_files)' in dist/"
ship "$key" "$pad" "built in $project"
[[ $status -ne 0 && -z $(dist_files) ]] || fail "a module that holds a path of the machine left '$(dist_files)' in dist/"
ship "$key" "$pad" module
[[ $status -eq 0 ]] || fail "a sound build gave $status"
expected=$(printf '%s\n' VlWMark.dll VlWMark-libraries.txt licences/libpng/LICENSE "licences/$zlib_licence/copyright" |
    sort | xargs)
[[ $(dist_files) == "$expected" ]] || fail "dist/ holds '$(dist_files)', not '$expected'"
[[ $(cat "$project/build/ship/dist/VlWMark.dll") == module ]] || fail "dist/ holds another module than the one built"

exit $((failures > 0))
