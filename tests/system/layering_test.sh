# Each folder of src/ includes only itself and the folders below it; the stand-in only the host's side of src/.
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/script_frame.sh"

# The settings page and the window-free rules of the user interface are folders of their own.
declare -A below=(
    [host]=""
    [base]=""
    [imaging]=""
    [fontobj]="host base"
    [store]="host base"
    [output]="host base imaging store"
    [preview]="host base imaging store"
    [ui/rules]="host base store"
    [ui]="host base imaging store ui/rules"
    [ui/page]="host base imaging store preview ui ui/rules"
    [module]="host base imaging store preview ui ui/rules ui/page output"
)

# The folder that a path of src/ belongs to.
folder_of() {
    case $1 in
        ui/rules/* | ui/page/*) echo "${1%/*}" ;;
        *) echo "${1%%/*}" ;;
    esac
}

cd "$ROOT/src"
grep -rE '^#include "' . | sed -E 's|^\./([^:]*):#include "([^"]*)".*|\1 \2|' >"$SCRATCH/includes"
[[ -s $SCRATCH/includes ]] || fail "found no includes"

while read -r file header; do
    folder=$(folder_of "$file")
    [[ -n ${below[$folder]+set} ]] || fail "$file is in no known folder"
    [[ " $folder ${below[$folder]} " == *" $(folder_of "$header") "* ]] || fail "$file includes $header"
done <"$SCRATCH/includes"

tsort "$SCRATCH/includes" >/dev/null || fail "the includes form a cycle"

# A host of its own knows the contract, the base and the cipher that it writes the password with, and nothing else.
cd "$ROOT/standin"
grep -rE '^#include "' . | sed -E 's|^\./([^:]*):#include "([^"]*)".*|\1 \2|' >"$SCRATCH/standin"
[[ -s $SCRATCH/standin ]] || fail "found no includes in the stand-in"
while read -r file header; do
    case $header in
        standin/* | host/* | base/* | store/password_cipher.h) ;;
        */*) fail "standin/${file} includes $header" ;;
        *) ;; # a file of its own folder
    esac
done <"$SCRATCH/standin"
