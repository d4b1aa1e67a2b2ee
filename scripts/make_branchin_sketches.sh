#!/bin/sh
# Draws the branch-in tabs' sketches (our own) into data/pict with ImageMagick.
set -eu
out="$(dirname "$0")/../data/pict"
mkdir -p "$out/vrezprampl" "$out/vrvoz"
base="-size 240x180 xc:white -stroke black -strokewidth 2 -fill none"
# A duct wall along the bottom with a spigot standing on it; the end at the top as given.
wall="-fill \#d8d8d8 -draw 'rectangle 10,130 230,160' -fill none"
spigot="-draw 'line 85,130 85,50' -draw 'line 155,130 155,50' -draw 'line 85,50 155,50'"
dim="-strokewidth 1 -draw 'line 85,35 155,35' -draw 'line 85,30 85,40' -draw 'line 155,30 155,40'"
sketch() { eval convert $base $wall $spigot $dim "$2" "$out/$1"; }
sketch vrkrnofl.gif ""
sketch vrkrflfl.gif "-strokewidth 4 -draw 'line 70,50 170,50' -draw 'line 70,130 170,130'"
sketch vrkrzvfl.gif "-strokewidth 2 -draw 'polyline 85,50 92,42 99,50 106,42 113,50 120,42 127,50 134,42 141,50 148,42 155,50'"
sketch vrkruplfl.gif "-fill black -draw 'rectangle 80,50 160,58' -fill none"
# Rectangular straight branch-ins: a rail frame, nothing, a flanged edge on top.
sketch vrezprampl/shinotb.gif "-strokewidth 5 -draw 'line 75,50 165,50' -strokewidth 2 -draw 'line 70,130 170,130'"
sketch vrezprampl/notsoedotb.gif "-draw 'line 70,130 170,130'"
sketch vrezprampl/otbotb.gif "-draw 'line 70,50 85,50' -draw 'line 155,50 170,50' -draw 'line 70,130 170,130'"
# Round branch-ins into a round duct: the duct seen end-on, with or without a patch.
round="-fill \#d8d8d8 -draw 'circle 120,140 120,175' -fill none -draw 'line 95,115 95,30' -draw 'line 145,115 145,30' -draw 'line 95,30 145,30'"
eval convert $base $round "$out/vrvoz/vrkrvozd.gif"
eval convert $base $round "-strokewidth 4 -draw 'arc 75,100 165,150 200,340'" "$out/vrvoz/vrkrvoznakl.gif"
