#!/bin/sh
# Draws the sketches (our own) of the brackets, support brackets and plates, the intermediate bracket
# and the four clamps into data/pict with ImageMagick, each of the size of its place on its tab; run it
# from anywhere.
set -eu
out="$(dirname "$0")/../data/pict"
pen="-stroke black -strokewidth 2 -fill none"
thin="-strokewidth 1"
grey="-fill \#d8d8d8"
none="-fill none"
text="-stroke none -fill black -pointsize 13"
# sketch FILE SIZE DRAW...: a grey JPEG or GIF line drawing on white.
sketch() {
    file=$1 size=$2
    shift 2
    case $file in *.jpg) kind="-quality 85" ;; *) kind="" ;; esac
    eval convert -size "$size" xc:white $pen "$@" -colorspace Gray $kind "\"$out/$file\""
}
# The wall, hatched, on the left of a side view.
wall="-draw 'line 20,10 20,170' $thin -draw 'line 20,30 10,40' -draw 'line 20,60 10,70' -draw 'line 20,90 10,100' \
-draw 'line 20,120 10,130' -draw 'line 20,150 10,160' -strokewidth 2"

# The wall bracket: a band round the duct D on an arm H from the wall.
sketch kronstand.jpg 200x180 "$wall" "-draw 'rectangle 20,80 90,92' -draw 'line 20,70 20,102'" \
    "-draw 'circle 135,86 135,31' -draw 'line 90,80 82,70' -draw 'line 90,92 82,102'" \
    "$thin -draw 'line 80,86 190,86' -draw 'line 20,120 80,120' -draw 'line 80,112 80,128'" \
    "$text -draw \"text 130,80 'D'\" -draw \"text 45,138 'H'\""

# The support bracket: the plate under a double-walled duct (d inside D), its side down to the wall,
# H from the wall to the outer duct.
sketch kronopor.jpg 200x180 "$wall" "$grey -draw 'rectangle 95,10 175,110' $none" \
    "-fill white -draw 'rectangle 115,10 155,110' $none" "-draw 'line 20,110 190,110' -draw 'line 20,116 190,116'" \
    "-draw 'polygon 20,116 95,116 20,165'" "$thin -draw 'line 20,135 95,135' -draw 'line 95,128 95,142'" \
    "$text -draw \"text 129,60 'd'\" -draw \"text 100,25 'D'\" -draw \"text 50,153 'H'\""

# The support plate seen from above: the sheet A x B with the hole of the outer duct D round d.
plate() {
    file=$1 note=$2
    sketch "$file" 200x180 "-draw 'rectangle 20,8 180,118'" "$grey -draw 'circle 100,63 100,18' $none" \
        "-fill white -draw 'circle 100,63 100,40' $none" "$thin -draw 'line 20,128 180,128' -draw 'line 192,8 192,118'" \
        "$text -draw \"text 96,68 'd'\" -draw \"text 96,32 'D'\" -draw \"text 96,144 'A'\" -draw \"text 182,68 'B'\"" \
        "$text -draw \"text 20,170 '$note'\""
}
plate plastoporst.jpg "A = D + 200, B = D + 100"
plate plastopornest.jpg ""

# The intermediate bracket: the base under a tension clamp, on two stands of length L or without.
middle() {
    file=$1 stands=$2
    draw="-draw 'circle 100,58 100,18' -draw 'rectangle 90,5 110,14' -draw 'line 100,98 100,106'"
    draw="$draw -draw 'rectangle 25,106 175,116' $text -draw \"text 96,63 'D'\" $pen"
    if [ "$stands" = yes ]; then
        draw="$draw -draw 'rectangle 35,116 47,172' -draw 'rectangle 153,116 165,172' -draw 'line 15,172 185,172'"
        draw="$draw $thin -draw 'line 180,116 180,172' $text -draw \"text 185,150 'L'\""
    fi
    sketch "$file" 200x180 "$draw"
}
middle KronProm.gif no
middle KronPromS.gif yes

# The clamps: a ring round the duct D with their ears and bolts (one, two or three fastener sets).
ear() {  # the pair of ears at the angle $1 (degrees from the top, clockwise) of the ring round 100,95
    echo "-draw 'translate 100,95 rotate $1 rectangle -14,-82 -3,-55 rectangle 3,-82 14,-55 line -20,-72 20,-72'"
}
ring="-draw 'circle 100,95 100,40' $text -draw \"text 96,100 'D'\" $pen"
sketch homutstag.jpg 200x180 "$ring" "$(ear 0)"
sketch homutrasbor.jpg 200x180 "$ring" "-stroke white -strokewidth 6 -draw 'line 100,35 100,45' -draw 'line 100,145 100,155' $pen" \
    "$(ear 0)" "$(ear 180)"
sketch homutrastag.jpg 200x180 "$ring" "$(ear 0)" "$(ear 120)" "$(ear 240)" \
    "$thin -draw 'line 170,135 195,150' -draw 'line 30,135 5,150' -draw 'line 100,13 100,2'"
# The hanging clamp hangs on a threaded rod from the ceiling.
sketch homutpodves.jpg 200x180 "-draw 'line 20,8 180,8' $thin -draw 'line 40,8 30,0' -draw 'line 80,8 70,0'" \
    "-draw 'line 120,8 110,0' -draw 'line 160,8 150,0' -strokewidth 2 -draw 'line 100,8 100,40'" \
    "-draw 'circle 100,110 100,60' -draw 'rectangle 86,40 97,62' -draw 'rectangle 103,40 114,62'" \
    "$text -draw \"text 96,115 'D'\""
