#!/bin/sh
# Draws the sketches (our own) of the insulated duct, elbow, transition and tee into data/pict with
# ImageMagick: an inner shell inside an outer one, the insulation between them grey; run it from anywhere.
set -eu
out="$(dirname "$0")/../data/pict"
pen="-stroke black -strokewidth 2 -fill none"
grey="-fill \#d8d8d8"
none="-fill none"
jpeg() { file=$1 size=$2; shift 2; eval convert -size "$size" xc:white $pen "$@" -colorspace Gray -quality 85 "$out/$file"; }

# The duct: two cylinders one inside the other.
jpeg vozutepl.jpg 250x170 "$grey -draw 'rectangle 40,25 200,145' $none" "-fill white -draw 'rectangle 40,55 200,115' $none" \
    "-draw 'ellipse 200,85 14,60 0,360' -draw 'ellipse 200,85 8,30 0,360'"
# The elbow: a quarter ring with the inner shell drawn inside.
jpeg otvutepl.jpg 240x240 "$grey -draw 'path \"M 30,210 A 180,180 0 0,1 210,30 L 210,110 A 100,100 0 0,0 110,210 Z\"' $none" \
    "-strokewidth 1 -draw 'path \"M 55,210 A 155,155 0 0,1 210,55\"' -draw 'path \"M 85,210 A 125,125 0 0,1 210,85\"'"
# The transition: a cone between two diameters, the inner cone inside.
jpeg perehutepl.jpg 250x170 "$grey -draw 'polygon 30,20 220,55 220,115 30,150' $none" \
    "-fill white -draw 'polygon 30,50 220,70 220,100 30,120' $none"
# The tee: a duct with a branch, both with their outer shell.
jpeg trutepl.jpg 250x200 "$grey -draw 'rectangle 20,110 230,180' -draw 'rectangle 90,20 160,110' $none" \
    "-fill white -draw 'rectangle 20,130 230,160' -draw 'rectangle 110,20 140,130' $none"
