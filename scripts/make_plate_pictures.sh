#!/bin/sh
# Draws the sketches of the plate and adapter tabs (side views with their letters) into data/pict
# and data/pict/plastin. Needs ImageMagick; run it from the repository's top folder.
set -e
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
out=data/pict

# sketch FILE BODY SPIGOT HOLE CONNECTION TEXT
#   BODY: plate | adapter; SPIGOT: none | 90 | 45; HOLE: none | round | rect; CONNECTION: none | flange |
#   star | seal; TEXT: the letters of the tab's sizes.
sketch() {
    file=$1 body=$2 spigot=$3 hole=$4 conn=$5 text=$6
    draw="stroke black stroke-width 3 fill none line 30,120 210,120"
    if [ "$body" = adapter ]; then draw="$draw line 30,120 30,160 line 210,120 210,160"; fi
    case $spigot in
    90) draw="$draw line 95,120 95,45 line 145,120 145,45" ; top="95,45 145,45" ;;
    45) draw="$draw line 80,120 130,55 line 135,120 185,55" ; top="130,55 185,55" ;;
    none) top="" ;;
    esac
    if [ "$spigot" = none ] && [ "$hole" != none ]; then
        draw="$draw stroke white line 100,120 140,120 stroke black"
        if [ "$hole" = rect ]; then draw="$draw rectangle 100,112 140,128"; else draw="$draw ellipse 120,120 20,8 0,360"; fi
    fi
    if [ -n "$top" ]; then
        set -- $top
        x1=${1%,*} y=${1#*,} x2=${2%,*}
        case $conn in
        flange) draw="$draw line $((x1-10)),$y $((x2+10)),$y" ;;
        star) draw="$draw line $((x1+5)),$((y-10)) $((x1+5)),$y line $((x2-5)),$((y-10)) $((x2-5)),$y" ;;
        seal) draw="$draw stroke gray stroke-width 5 line $x1,$((y-3)) $x2,$((y-3)) stroke black stroke-width 3" ;;
        esac
    fi
    convert -size 240x180 xc:white -draw "$draw" -font "$font" -pointsize 14 -fill black \
        -annotate +10+175 "$text" "$file"
}

for kind in pl ad; do
    body=plate; [ $kind = ad ] && body=adapter
    sketch $out/${kind}krnototv.gif $body none none none "D"
    sketch $out/${kind}krotv.gif $body none round none "D, d"
    sketch $out/${kind}krvr90.gif $body 90 none flange "D, d, H, 90°"
    sketch $out/${kind}krvr45.gif $body 45 none flange "D, d, H, a"
    sketch $out/${kind}prnototv.gif $body none none none "A x B"
    sketch $out/${kind}protv.gif $body none round none "A x B, D"
    sketch $out/${kind}pr90.gif $body 90 none flange "A x B, D, H, 90°"
    sketch $out/${kind}pr45.gif $body 45 none flange "A x B, D, H, C"
    sketch $out/${kind}prprnototv.gif $body none none none "A x B"
    sketch $out/${kind}prprotv.gif $body none rect none "A x B, C x D"
    sketch $out/${kind}prpr90.gif $body 90 none flange "A x B, C x D, H, 90°"
    sketch $out/${kind}prpr45.gif $body 45 none flange "A x B, C x D, H, k"
done
p=$out/plastin
sketch $p/krplprost.gif plate none none none "D"
sketch $p/prplprost.gif plate none none none "A x B"
sketch $p/krplprotv.gif plate none rect none "D, A x B"
sketch $p/krplkrotv.gif plate none round none "D, A"
sketch $p/PrPrOtv.gif plate none rect none "A x B, C x D"
sketch $p/PrKrOtv.gif plate none round none "A x B, C"
for a in 90 45; do
    sketch $p/plprpr${a}soed.gif plate $a none flange "A x B, C x D, H, k"
    sketch $p/plprpr${a}notsoed.gif plate $a none none "A x B, C x D, H, k"
    sketch $p/krpr${a}soed.gif plate $a none flange "D, A x B, H, k"
    sketch $p/krpr${a}not.gif plate $a none none "D, A x B, H, k"
    for pre in plprkr krkr; do
        size="A x B, D, H, k"; [ $pre = krkr ] && size="D, d, H, k"
        seal=rez; [ $pre = krkr ] && seal=upl
        sketch $p/$pre${a}zv.gif plate $a none star "$size"
        sketch $p/$pre${a}fl.gif plate $a none flange "$size"
        sketch $p/$pre${a}not.gif plate $a none none "$size"
        sketch $p/$pre$a$seal.gif plate $a none seal "$size"
    done
    sketch $p/adkrpr$a.gif adapter $a none flange "D, A x B, H, L, k"
done
sketch $p/adkrprotv.gif adapter none rect none "D, A x B, L"
sketch $p/adkrotv.gif adapter none round none "D, A, L"
convert $p/krplprost.gif $out/plastprost.jpg
convert $p/prplprost.gif $out/plastprprost.jpg

# Fit the sketches larger than their boxes on the tabs.
"$(dirname "$0")/fit_sketches.sh"
