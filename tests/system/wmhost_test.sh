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

# So they do for an image, whose clear ground leaves no ink, not even in the colour that lies under it.
convert -size 200x100 'xc:rgba(0,255,0,0)' +antialias -fill blue -draw 'rectangle 100,0 199,49' PNG32:logo.png
for file in image.png image.ps; do
    wmhost print --paper a5 --landscape --image logo.png --fit --intensity 50 --out $file
done
render_postscript image
expect_same_ink image-1.png image-ps-1.png
read -r left _ _ bottom <<<"$(colour_box image-1.png)"
((left > 120 && bottom < 92)) || fail "the ink is not confined to the top right quarter of the page"

wmhost --help | grep -q '^usage:' || fail "there is no help"

# Pictures that the module cannot print: a header that claims 11586 x 11586 pixels, more than 2^27, a BMP by the name
# of a PNG, and a header cut short. Each is refused with the reason, and no page is written.
printf '\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x2D\x42\0\0\x2D\x42\x08\x02\0\0\0\x8F\x54\x0D\x33' >poster.png
printf '\0\0\0\0IDAT\x35\xAF\x06\x1E' >>poster.png
convert logo.png BMP3:really-a-bmp.png
head -c 20 logo.png >cut.png
for picture in poster.png really-a-bmp.png cut.png; do
    if wmhost print --image $picture --out blank.png </dev/null >/dev/null 2>complaint; then
        fail "printing $picture succeeded"
    fi
    grep -q "^wmhost: the module cannot print the picture in .*$picture: .*more pixels than the module takes" complaint ||
        fail "printing $picture gave: $(cat complaint)"
    [[ ! -e blank-1.png ]] || fail "printing $picture wrote a page"
done
wmhost print --image logo.png --out kept.png >/dev/null || fail "a picture that prints is refused"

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
print --text A --pages 0
print --text A --pages 1,,2
print --text A --pages 3-
print --text A --pages 1-2-3
settings --per-sheet 3
settings --per-sheet 30
print --out page.pdf
print --out missing/page.png
CASES

# Without a display, the settings page would wait on a virtual one that nobody sees.
status=0
env -u DISPLAY "$(dirname "$0")/../../dev" host settings </dev/null >/dev/null 2>complaint || status=$?
expect "exit status of settings without a display" "$status" 2
grep -q 'needs a display' complaint || fail "settings without a display gave: $(cat complaint)"
