# The guide for a host's developer gives the offsets and sizes that the contract's headers assert.
set -euo pipefail
guide=$1
host=$2
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# "offset field" for each row of the guide's table of block 20000.
guide_rows=$(awk '/^## Block 20000/ { inside = 1; next } /^## / { inside = 0 }
    inside && /^\| [0-9]+ \| `[A-Za-z0-9]+` \|/ { gsub(/[|`]/, " "); print $1, $2 }' "$guide")
# The same from the static_asserts, and the header at the start.
asserted=$( (
    echo "0 Header"
    sed -n 's/^static_assert(offsetof(WatermarkPrivateData, \([A-Za-z0-9]*\)) == \([0-9]*\));$/\2 \1/p' \
        "$host/watermark_block.h"
) | grep -v ' Reserved')
[[ -n $guide_rows ]] || fail "the guide has no table of block 20000"
[[ $(wc -l <<<"$asserted") -gt 20 ]] || fail "watermark_block.h asserts no offsets of the block"
missing=$(comm -23 <(sort <<<"$asserted") <(sort <<<"$guide_rows") | xargs)
wrong=$(comm -13 <(sort <<<"$asserted") <(sort <<<"$guide_rows") | xargs)
[[ -z $missing ]] || fail "the guide's table of block 20000 lacks: $missing"
[[ -z $wrong ]] || fail "the guide's table of block 20000 has rows that the header does not assert: $wrong"

# the header's constant, the header, and the guide's words before the size
for record in "kLeastHostInfoSize host_info.h host's info record is" \
    "kLeastDriverSettingsSize driver_settings.h driver settings, block 1 with its header,"; do
    read -r name header words <<<"$record"
    size=$(sed -n "s/^static_assert($name == \([0-9]*\));$/\1/p" "$host/$header")
    [[ -n $size ]] || fail "$header asserts no $name"
    tr '\n' ' ' <"$guide" | grep -qF "$words at least $size bytes" ||
        fail "the guide does not say '$words at least $size bytes'"
done

exit $((failures > 0))
