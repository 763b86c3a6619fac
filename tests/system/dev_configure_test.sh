# What ./dev says while it configures a build: the warnings, not the progress. A stand-in for CMake speaks for it.
set -euo pipefail
dev=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/project/build/deps/lib" "$scratch/bin"
cp "$dev" "$scratch/project/dev"
# The libraries count as built the way that this ./dev builds them, as they are in the project's own tree.
cp "$(dirname "$dev")/build/deps/image-libraries.done" "$scratch/project/build/deps/"
touch "$scratch/project/build/deps/lib/libjpeg.a"
cat >"$scratch/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
if [[ $1 == --preset ]]; then
    echo "-- Configuring done"
    echo "CMake Warning at cipher_settings.cmake:23: THIS BUILD IS NOT FOR RELEASE" >&2
    mkdir -p "build/$2" && touch "build/$2/build.ninja"
fi
CMAKE
chmod +x "$scratch/bin/cmake"

said=$(PATH="$scratch/bin:$PATH" "$scratch/project/dev" build 2>&1)
fail() {
    echo "FAILED: $1; ./dev build said:" >&2
    echo "$said" >&2
    exit 1
}
[[ $said == *"THIS BUILD IS NOT FOR RELEASE"* ]] || fail "the warning of the configure step was not shown"
[[ $said != *"Configuring done"* ]] || fail "the progress of the configure step was shown"
