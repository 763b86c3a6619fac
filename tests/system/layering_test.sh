# Each folder of src/ includes only itself and the folders below it.
SOURCES=$(cd "$(dirname "$0")/../../src" && pwd)
source "$(dirname "$0")/script_frame.sh"

declare -A below=(
    [host]=""
    [base]=""
    [imaging]=""
    [fontobj]="host base"
    [store]="host base"
    [output]="host base imaging store"
    [preview]="host base imaging store"
    [ui]="host base imaging store preview"
    [module]="host base imaging store preview ui output"
)

cd "$SOURCES"
grep -rE '^#include "' . | sed -E 's|^\./([^:]*):#include "([^"]*)".*|\1 \2|' >"$SCRATCH/includes"
[[ -s $SCRATCH/includes ]] || fail "found no includes"

while read -r file header; do
    folder=${file%%/*}
    [[ " $folder ${below[$folder]} " == *" ${header%%/*} "* ]] || fail "$file includes $header"
done <"$SCRATCH/includes"

tsort "$SCRATCH/includes" >/dev/null || fail "the includes form a cycle"
