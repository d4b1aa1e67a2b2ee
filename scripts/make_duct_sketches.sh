#!/bin/sh
# Draws the sketches (our own) of the ducts, caps, nipple, round offset, rectangular branch-in into a
# round duct and the crosses into data/pict with ImageMagick; run it from anywhere.
set -eu
out="$(dirname "$0")/../data/pict"
mkdir -p "$out/zpr"
pen="-stroke black -strokewidth 2 -fill none"
grey="-fill \#d8d8d8"
none="-fill none"
draw() { file=$1 size=$2; shift 2; eval convert -size "$size" xc:white $pen "$@" -colors 16 "$out/$file"; }
jpeg() { file=$1 size=$2; shift 2; eval convert -size "$size" xc:white $pen "$@" -colorspace Gray -quality 85 "$out/$file"; }

# Straight ducts: a rectangular box, a round duct with its seam, a spiral duct with its winding.
jpeg vozpr.jpg 240x180 "-draw 'polygon 20,80 180,80 220,50 60,50'" "-draw 'rectangle 20,80 180,140'" \
    "$grey -draw 'polygon 180,80 220,50 220,110 180,140' $none"
cylinder="-draw 'line 40,40 200,40' -draw 'line 40,110 200,110' -draw 'ellipse 40,75 12,35 90,270' -draw 'ellipse 200,75 12,35 0,360'"
jpeg vozkrprshow.jpg 250x150 "$cylinder" "-strokewidth 1 -draw 'line 40,52 200,52'"
jpeg vozkrspir.jpg 250x150 "$cylinder" \
    "-strokewidth 1 -draw 'line 60,110 80,40' -draw 'line 90,110 110,40' -draw 'line 120,110 140,40' -draw 'line 150,110 170,40' -draw 'line 180,110 200,40'"
# The nipple: a short round piece with a bead around its middle.
jpeg nipmuf.jpg 240x180 "-draw 'line 60,55 180,55' -draw 'line 60,125 180,125' -draw 'ellipse 60,90 12,35 90,270'" \
    "-draw 'ellipse 180,90 12,35 0,360' -strokewidth 3 -draw 'ellipse 120,90 14,40 270,450'"
# The round offset: two ducts joined by a slanting piece, their ends seen as ellipses.
jpeg utkakr.jpg 240x240 "-draw 'polyline 20,140 80,140 160,20 220,20' -draw 'polyline 20,200 80,200 160,80 220,80'" \
    "-draw 'ellipse 20,170 8,30 90,270' -draw 'ellipse 220,50 8,30 0,360'"

# Round caps: a short round piece closed at its end; with a mesh, a hole or a condensate drain.
cap="-draw 'line 50,50 150,50' -draw 'line 50,130 150,130' -draw 'ellipse 50,90 12,40 90,270' $grey -draw 'ellipse 150,90 14,40 0,360' $none"
draw zagkr.gif 240x180 "$cap"
draw zagkrset.gif 240x180 "$cap" \
    "-strokewidth 1 -draw 'line 140,70 160,70' -draw 'line 138,90 162,90' -draw 'line 140,110 160,110' -draw 'line 150,52 150,128' -draw 'line 143,58 143,122' -draw 'line 157,58 157,122'"
draw zagotv.gif 240x180 "$cap" "-fill white -draw 'ellipse 150,90 6,15 0,360'"
draw zagkon.gif 240x180 "$cap" "-draw 'line 145,128 145,165' -draw 'line 155,128 155,165' -draw 'line 145,165 155,165'"

# Rectangular caps: a short box closed at its end, with a rail frame (zprsh...) or a flanged edge
# (zpr...) at its open end; with a mesh, a hole or a condensate drain.
box="-draw 'polygon 40,70 140,70 180,40 80,40' -draw 'rectangle 40,70 140,140' $grey -draw 'polygon 140,70 180,40 180,110 140,140' $none"
rail="-strokewidth 5 -draw 'line 40,66 40,144' -draw 'line 36,70 76,40' -strokewidth 2"
edge="-draw 'polyline 40,70 32,64 32,146 40,140'"
mesh="-strokewidth 1 -draw 'line 150,75 170,60' -draw 'line 150,95 170,80' -draw 'line 150,115 170,100' -draw 'line 160,55 160,125' -strokewidth 2"
hole="-fill white -draw 'ellipse 160,90 8,14 0,360' $none"
drain="-draw 'line 155,128 155,165' -draw 'line 165,121 165,165' -draw 'line 155,165 165,165'"
for end in sh ""; do
    if [ "$end" = sh ]; then e=$rail; else e=$edge; fi
    draw "zpr/zpr${end}.gif" 240x180 "$box" "$e"
    draw "zpr/zpr${end}set.gif" 240x180 "$box" "$e" "$mesh"
    draw "zpr/zpr${end}otv.gif" 240x180 "$box" "$e" "$hole"
    draw "zpr/zpr${end}kon.gif" 240x180 "$box" "$e" "$drain"
done
cp "$out/nopic.gif" "$out/zpr/nopic.gif"

# A rectangular branch-in standing on a round duct seen end-on.
jpeg vrprvozkr.jpg 240x180 "$grey -draw 'circle 120,140 120,175' $none" \
    "-draw 'line 90,112 90,40' -draw 'line 150,112 150,40' -draw 'polygon 90,40 150,40 165,30 105,30' -draw 'line 150,112 165,104' -draw 'line 165,104 165,30'"

# Crosses, 200x170: the body lying across (round or rectangular), one branch up and one down, each
# round or rectangular, straight or at 45 degrees.
body_round="-draw 'line 20,70 180,70' -draw 'line 20,100 180,100' -draw 'ellipse 20,85 6,15 0,360' -draw 'ellipse 180,85 6,15 0,360'"
body_rect="-draw 'rectangle 20,70 180,100' -draw 'polyline 20,70 28,63 188,63 188,93 180,100' -draw 'line 180,70 188,63'"
up_round90="-draw 'line 85,70 85,15' -draw 'line 115,70 115,15' -draw 'ellipse 100,15 15,5 0,360'"
up_rect90="-draw 'line 85,63 85,15' -draw 'line 115,63 115,15' -draw 'polygon 85,15 115,15 122,9 92,9' -draw 'line 122,9 122,63'"
up_round45="-draw 'line 80,70 130,20' -draw 'line 115,70 165,20' -draw 'ellipse 147,20 18,5 0,360'"
up_rect45="-draw 'line 80,63 130,13' -draw 'line 115,63 165,13' -draw 'polygon 130,13 165,13 171,7 136,7'"
down_round90="-draw 'line 85,100 85,155' -draw 'line 115,100 115,155' -draw 'ellipse 100,155 15,5 0,360'"
down_rect90="-draw 'line 85,100 85,155' -draw 'line 115,100 115,155' -draw 'line 85,155 115,155' -draw 'polyline 115,155 122,149 122,100'"
down_round45="-draw 'line 80,100 130,150' -draw 'line 115,100 165,150' -draw 'ellipse 147,150 18,5 0,360'"
down_rect45="-draw 'line 80,100 130,150' -draw 'line 115,100 165,150' -draw 'line 130,150 165,150' -draw 'polyline 165,150 171,144 124,102'"
cross() {
    eval "b=\$body_$3 u=\$up_$4 d=\$down_$5"
    if [ "$2" = jpeg ]; then jpeg "$1" 200x170 "$b" "$u" "$d"; else draw "$1" 200x170 "$b" "$u" "$d"; fi
}
cross krestprst90.jpg jpeg rect rect90 rect90
cross krpr90pr90.gif gif rect rect90 rect90
cross krpr45pr45.gif gif rect rect45 rect45
cross krpr45pr90.gif gif rect rect45 rect90
cross krpr90pr45.gif gif rect rect90 rect45
# The universal cross's sketches: the name gives the body (10 round, 11 rectangular), then the upper
# and the lower branch (10 round, 11 rectangular, a third 1 for one at 45 degrees).
cross 111010.gif gif rect round90 round90
cross 111011.gif gif rect round90 rect90
cross 1110110.gif gif rect round45 round90
cross 11101101.gif gif rect round45 round45
cross 1110111.gif gif rect round45 rect90
cross 111110.gif gif rect rect90 round90
cross 1111101.gif gif rect rect90 round45
cross 1111110.gif gif rect rect45 round90
cross 11111101.gif gif rect rect45 round45

# Fit the sketches larger than their boxes on the tabs.
"$(dirname "$0")/fit_sketches.sh"
