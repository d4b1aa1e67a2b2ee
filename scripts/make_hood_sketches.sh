#!/bin/sh
# Draws the hood tabs' sketches (our own) into data/pict with ImageMagick.
set -eu
out="$(dirname "$0")/../data/pict"
base="-size 143x235 xc:white -stroke black -strokewidth 2 -fill none"
# An exhaust hood seen from the side: the base band, the sloping body, the spigot on top.
hood() {
    # $1 file, $2 body polygon, $3 the note under it
    eval convert $base "-draw 'rectangle 10,170 133,182'" "-draw \"polyline $2\"" \
        "-draw 'rectangle 56,40 88,70'" "-stroke none -fill black -pointsize 13 -draw \"text 10,215 '$3'\"" "$out/$1"
}
hood vitzontsttip1.gif "10,170 50,70 94,70 133,170" "Тип 1"
hood vitzontsttip2.gif "10,170 10,150 56,70 88,70 133,150 133,170" "Тип 2"
hood vitzontsttip3.gif "10,170 10,150 56,70 88,70 133,150 133,170" "Тип 3"
hood vitzontsttip4.gif "10,170 10,150 56,70 88,70 88,150 133,150 133,170" "Тип 4"
hood vitzontsttip5.gif "10,170 10,150 56,150 56,70 88,70 133,150 133,170" "Тип 5"
hood vitzontnesttip1.gif "10,170 40,70 104,70 133,170" "Тип 1  A x B, C x D"
hood vitzontnesttip2.gif "10,170 10,150 40,70 104,70 133,150 133,170" "Тип 2  A x B, C x D"
hood vitzontnesttip3.gif "10,170 10,150 40,70 104,70 133,150 133,170" "Тип 3  A x B, C x D"
hood vitzontnesttip4.gif "10,170 10,150 40,70 104,70 104,150 133,150 133,170" "Тип 4  A x B, C x D"
hood vitzontnesttip5.gif "10,170 10,150 40,150 40,70 104,70 133,150 133,170" "Тип 5  A x B, C x D"
hood vitzontnesttip6.gif "10,170 10,150 30,70 30,50 114,50 114,70 133,150 133,170" "Тип 6  E, F"
# The grease trap: a box with its baffles seen from the front.
convert -size 200x180 xc:white -stroke black -strokewidth 2 -fill none -draw 'rectangle 20,30 180,150' \
    -draw 'line 20,60 180,60' -draw 'line 50,60 50,150' -draw 'line 100,60 100,150' -draw 'line 150,60 150,150' \
    -stroke none -fill black -pointsize 13 -draw "text 20,172 'A x B'" "$out/giroulav.jpg"
# The roof apron: a truncated cone round a pipe, d on top, D at the foot, H its height.
convert -size 200x180 xc:white -stroke black -strokewidth 2 -fill none -draw 'rectangle 80,10 120,70' \
    -draw 'polygon 80,70 120,70 170,130 30,130' -stroke none -fill black -pointsize 13 \
    -draw "text 92,30 'd'" -draw "text 95,150 'D'" -draw "text 175,105 'H'" "$out/fartuk.jpg"
# The rectangular hood: the base band under a hipped roof.
convert -size 200x180 xc:white -stroke black -strokewidth 2 -fill none -draw 'rectangle 50,110 150,150' \
    -draw 'polygon 20,110 180,110 130,50 70,50' -draw 'line 40,110 40,118' \
    -stroke none -fill black -pointsize 13 -draw "text 80,170 'A x B'" "$out/zontpram.jpg"
# The round hood: a cap on stands over the duct end.
convert -size 200x180 xc:white -stroke black -strokewidth 2 -fill none -draw 'polygon 20,60 180,60 100,20' \
    -draw 'line 60,60 60,100' -draw 'line 140,60 140,100' -draw 'rectangle 60,100 140,160' \
    -stroke none -fill black -pointsize 13 -draw "text 92,140 'D'" "$out/zontkr.jpg"
# The deflector: the duct end on stands under its roof disc.
convert -size 200x180 xc:white -stroke black -strokewidth 2 -fill none -draw 'line 15,40 185,40' \
    -draw 'polygon 40,60 160,60 130,100 70,100' -draw 'line 50,40 60,60' -draw 'line 150,40 140,60' \
    -draw 'rectangle 70,100 130,165' -stroke none -fill black -pointsize 13 -draw "text 92,140 'D'" "$out/deflkr.jpg"
# The roof pass-through unit: the pipe D through the roof with its collar D2, L long.
convert -size 200x180 xc:white -stroke black -strokewidth 2 -fill none -draw 'rectangle 75,15 125,170' \
    -draw 'line 10,105 190,105' -draw 'line 10,110 190,110' -draw 'line 40,70 75,100' -draw 'line 160,70 125,100' \
    -strokewidth 1 -draw 'line 140,15 140,170' -stroke none -fill black -pointsize 13 -draw "text 95,12 'D'" \
    -draw "text 12,125 'D2'" -draw "text 146,150 'L'" -colorspace Gray -quality 85 "$out/uzelprohkrug.jpg"
