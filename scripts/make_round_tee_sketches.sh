#!/bin/sh
# Draws the round tee tabs' sketches (our own) into data/pict with ImageMagick.
set -eu
out="$(dirname "$0")/../data/pict"
base="-size 220x200 xc:white -stroke black -strokewidth 2 -fill none"
# The body lying along the bottom, its ends drawn as ellipses.
body="-draw 'line 40,110 180,110' -draw 'line 40,170 180,170' -draw 'ellipse 40,140 10,30 90,270' -draw 'ellipse 180,140 10,30 0,360'"
# A round branch standing straight up, or leaning at 45 degrees.
up="-draw 'line 85,110 85,40' -draw 'line 135,110 135,40' -draw 'ellipse 110,40 25,8 0,360'"
lean="-draw 'line 70,110 125,55' -draw 'line 120,110 160,70' -draw 'ellipse 143,62 25,8 315,675'"
# A rectangular branch standing straight up.
rect="-draw 'line 80,110 80,40' -draw 'line 140,110 140,40' -draw 'polygon 80,40 140,40 155,30 95,30' -draw 'line 140,110 155,100' -draw 'line 155,100 155,30'"
eval convert $base $body $up "$out/trkrst90.jpg"
eval convert $base $body $up "$out/trkr90.gif"
eval convert $base $body $lean "$out/trkr45.gif"
eval convert $base $body $rect "$out/trkrprvr90.jpg"
