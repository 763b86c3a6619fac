# Sourced by the script tests: a scratch folder to work in, a host profile of their own, and checks.
set -euo pipefail

SCRATCH=$(mktemp -d)
PROFILE=test-${SCRATCH##*.}
cd "$SCRATCH"

clean_up() {
    wine reg delete "HKCU\\Software\\VlWMark Stand-in\\Profile $PROFILE" /f >/dev/null 2>&1 || true
    rm -rf "$SCRATCH"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] || fail "$1: got '$2', expected '$3'"
}

wmhost() {
    wine "$DIST/wmhost.exe" "$@" --profile "$PROFILE"
}

# Renders NAME.ps at the stand-in's resolution into NAME-ps-1.png, NAME-ps-2.png, ...
render_postscript() {
    local messages
    messages=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r300 -sOutputFile="$1-ps-%d.png" "$1.ps" 2>&1)
    expect "Ghostscript's messages" "$messages" ""
}

# "left top right bottom" of a page's coloured ink, in tenths of its pixels; nothing for a page in black and grey.
colour_box() {
    convert "$1" -scale 10% -colorspace HCL -channel G -separate +channel -threshold 2% \
        -bordercolor black -border 1 -format '%[fx:maxima] %@' info: 2>/dev/null |
        awk -F '[ x+]' '$1 > 0 { print $4, $5, $4 + $2, $5 + $3 }'
}

# The numbers of those of the pages PREFIX-1.png to PREFIX-COUNT.png that have coloured ink.
marked_pages() {
    local page
    for page in $(seq "$2"); do
        [[ -s $1-$page.png ]] || fail "there is no $1-$page.png"
        [[ -z $(colour_box "$1-$page.png") ]] || echo "$page"
    done | xargs
}

expect_same_ink() {
    local one other side
    read -ra one <<<"$(colour_box "$1")"
    read -ra other <<<"$(colour_box "$2")"
    [[ ${#one[@]} -eq 4 && ${#other[@]} -eq 4 ]] || fail "$1 or $2 has no watermark"
    for side in 0 1 2 3; do
        (((one[side] - other[side]) ** 2 <= 4)) || fail "the ink is at ${one[*]} in $1 but at ${other[*]} in $2"
    done
}
