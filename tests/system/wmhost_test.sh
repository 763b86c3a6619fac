source "$(dirname "$0")/script_frame.sh"

# The installed state lasts from one run to the next.
expect "status at first" "$(wmhost status | tail -n 1)" "not installed"
wmhost install
[[ $(wmhost status) == *"installed and active" ]] || fail "the module is not reported as installed"
wmhost uninstall
expect "status at last" "$(wmhost status | tail -n 1)" "not installed"

# PNG and PostScript agree on the pages and on the place.
for orientation in --portrait --landscape; do
    for file in text.png text.ps; do
        wmhost print --paper a5 $orientation --text "Lq 7" --size 60 --color FF0000 --angle 30 --right 15 --down -20 \
            --copies 2 --spacing 30 --pages rest --count 2 --out $file
    done
    render_postscript text
    expect "marked PNG pages" "$(marked_pages text 2)" "2"
    expect "marked PostScript pages" "$(marked_pages text-ps 2)" "2"
    expect_same_ink text-2.png text-ps-2.png
done

wmhost --help | grep -q '^usage:' || fail "there is no help"

while read -ra bad; do
    if wmhost "${bad[@]}" </dev/null >/dev/null 2>complaint; then fail "wmhost ${bad[*]} succeeded"; fi
    expect "lines of complaint about ${bad[*]}" "$(grep -c '^wmhost: ' complaint)/$(wc -l <complaint)" "1/1"
done <<'CASES'
frobnicate
uninstall
settings --locked
print --frobnicate
print --text A --angle 361
print --text A --copies two
print --text A --pages odd
print --out page.pdf
print --out missing/page.png
CASES
