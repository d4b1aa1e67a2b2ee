#!/bin/sh
# Fits the sketches drawn larger than the picture box their tab shows them in, so that the screen
# shows each whole: the white margin is cut down to a narrow one and, where that is not enough, the
# drawing is scaled down to the box. A sketch that fits its box is left untouched, so running this
# again (or after a drawing script) changes nothing else. Needs ImageMagick; run it from anywhere.
set -eu
out="$(dirname "$0")/../data/pict"

# fit WxH file...: each file to the box of W by H pixels.
fit() {
    box=$1
    shift
    bw=${box%x*} bh=${box#*x}
    for file in "$@"; do
        path="$out/$file"
        size=$(identify -format '%w %h' "$path[0]")
        w=${size% *} h=${size#* }
        [ "$w" -le "$bw" ] && [ "$h" -le "$bh" ] && continue
        case $file in *.jpg) kind="-colorspace Gray -quality 85" ;; *) kind="-colors 32" ;; esac
        # shellcheck disable=SC2086
        convert "$path[0]" -fuzz 5% -trim +repage -bordercolor white -border 6 -resize "${box}>" $kind "$path"
    done
}

# The universal cross and its branch-crosses.
fit 172x200 101011.gif 1010111.gif 101111.gif 111010.gif 111011.gif 1110110.gif 11101101.gif 1110111.gif \
    111110.gif 1111101.gif 1111110.gif 11111101.gif
# Elbows, offsets and chimney pipes.
fit 200x200 Otvpr45H.jpg Otvpr45Rad.jpg Otvpr90H.jpg Otvpr90Rad.jpg otkr45.gif otkr90.gif otpr45n.gif \
    otpr90n.gif kotv45n.gif kotv90n.gif utkapr.jpg odnosl/odflfl.gif odnosl/odrastrno.gif utepldym/flfl.gif \
    utepldym/flnos.gif utepldym/nosfl.gif utepldym/nosnos.gif utepldym/zvfl.gif utepldym/zvnos.gif
# Adapters and plates with a round spigot.
fit 220x190 adapt.gif adaptkr.gif plast.gif plastkr.gif adkrnototv.gif adkrotv.gif adkrvr45.gif adkrvr90.gif \
    adpr45.gif adpr90.gif adprnototv.gif adprotv.gif plkrnototv.gif plkrotv.gif plkrvr45.gif plkrvr90.gif \
    plpr45.gif plpr90.gif plprnototv.gif plprotv.gif
# Transitions and the conical ending.
fit 260x150 konichokon.jpg krkrbtip1.gif krkrbtip2.gif kvkrbtip1.gif kvkrbtip2.gif kvkrbtip3.gif kvkrbtip4.gif \
    kvkrbtip5.gif kvkrbtip6.gif kvkvbtip1.gif kvkvbtip2.gif kvkvbtip3.gif kvkvbtip4.gif kvkvbtip5.gif kvkvbtip6.gif
fit 240x240 konus/konflfl.gif konus/konflnfl.gif konus/konnflfl.gif konus/konnflnfl.gif
# Rectangular tees.
fit 200x220 prkr45.gif prkr90.gif prpr45.gif prpr90.gif trprst90.jpg
