# The shipped module from its installation to the paper. The first argument is the program that plays the user.
source "$(dirname "$0")/../system/script_frame.sh"
USER_PROGRAM=$1

visit_settings() {
    WM_PROFILE=$PROFILE wine "$USER_PROGRAM" --gtest_brief=1 --gtest_filter="EndToEnd.$1" | tee visit.log
    grep -q 'PASSED.* 1 test' visit.log || fail "the visit $1 did not take place"
}

# print_and_check NAME HUE: the chosen pages, and only they, carry ink, and it has that hue (in degrees).
print_and_check() {
    wmhost print --paper a5 --count 8 --out "$1.png" >/dev/null
    wmhost print --paper a5 --count 8 --out "$1.ps" >/dev/null
    render_postscript "$1"
    local pages
    for pages in "$1" "$1-ps"; do
        expect "marked pages of $pages" "$(marked_pages "$pages" 8)" "1 3 5 6 7"
        expect "hue of $pages" "$(convert "$pages-5.png" -scale '1x1!' -format '%[fx:round(hue*6)*60%360]' info:)" "$2"
    done
    expect_same_ink "$1-5.png" "$1-ps-5.png"
}

convert -size 160x120 xc:none -fill blue -draw 'circle 80,60 80,10' logo.png
wmhost install

visit_settings CreateBothAndChooseTheText
print_and_check text 0
visit_settings FindThemAgainAndChooseTheImage
print_and_check image 240
