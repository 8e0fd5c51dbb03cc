#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick: the geometry illustrations
# (tube bank, tube inside, each fin type with its dimensions marked), the splash,
# About, Limits and logo pictures, the tool-bar icons and the "NUMDRAG" cursor.
# Writes them into resources/bitmaps and resources/cursors. The pictures are
# committed; run this again only to change them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bitmaps="$top/resources/bitmaps"
cursors="$top/resources/cursors"
mkdir -p "$bitmaps" "$cursors"

FONT="DejaVu-Sans"
BOLD="DejaVu-Sans-Bold"
METAL="#3a3a3a"
COPPER="#c8783c"
COPPER_EDGE="#7a4a20"
MARK="#d00000"
AIR="#2060c0"
INK="#202020"

# render WIDTH HEIGHT FILE KIND: draws the MVG read from standard input.
# KIND png8 gives an 8-bit palette picture on white, png32 keeps transparency.
render() {
    local w=$1 h=$2 out=$3 kind=${4:-png8}
    local mvg
    mvg=$(mktemp --suffix=.mvg)
    {
        echo "viewbox 0 0 $w $h"
        if [ "$kind" = png8 ]; then echo "fill white rectangle 0,0 $w,$h"; fi
        cat
    } >"$mvg"
    if [ "$kind" = png8 ]; then
        convert -size "${w}x${h}" -background white "mvg:$mvg" -strip -colors 256 "PNG8:$out"
    else
        convert -size "${w}x${h}" -background none "mvg:$mvg" -strip "PNG32:$out"
    fi
    rm -f "$mvg"
}

# ---- Drawing helpers: each prints MVG primitives ----------------------------------

# text X Y SIZE COLOUR 'TEXT' [FONT]
text() {
    echo "fill $4 stroke none font '${6:-$FONT}' font-size $3 text $1,$2 '$5'"
}

# Arrow heads: head X Y DIRECTION (left right up down) SIZE COLOUR
head() {
    local x=$1 y=$2 d=$3 s=$4 c=$5 h
    h=$((s / 2))
    case $d in
        right) echo "fill $c stroke none polygon $x,$y $((x - s)),$((y - h)) $((x - s)),$((y + h))" ;;
        left) echo "fill $c stroke none polygon $x,$y $((x + s)),$((y - h)) $((x + s)),$((y + h))" ;;
        up) echo "fill $c stroke none polygon $x,$y $((x - h)),$((y + s)) $((x + h)),$((y + s))" ;;
        down) echo "fill $c stroke none polygon $x,$y $((x - h)),$((y - s)) $((x + h)),$((y - s))" ;;
    esac
}

# Horizontal dimension X1..X2 at height Y, arrows inward, label centred above.
dim_h() {
    local x1=$1 x2=$2 y=$3 label=$4 s=${5:-6}
    echo "stroke $MARK stroke-width 1 fill none line $x1,$y $x2,$y"
    head "$x1" "$y" left "$s" "$MARK"
    head "$x2" "$y" right "$s" "$MARK"
    [ -n "$label" ] && text $(((x1 + x2) / 2 - 3 * ${#label})) $((y - 4)) 12 "$MARK" "$label" "$BOLD"
    return 0
}

# Vertical dimension Y1..Y2 at X, label to the left (or right with R).
dim_v() {
    local x=$1 y1=$2 y2=$3 label=$4 side=${5:-L} s=${6:-6} lx
    echo "stroke $MARK stroke-width 1 fill none line $x,$y1 $x,$y2"
    head "$x" "$y1" up "$s" "$MARK"
    head "$x" "$y2" down "$s" "$MARK"
    if [ "$side" = L ]; then lx=$((x - 7 * ${#label} - 4)); else lx=$((x + 4)); fi
    [ -n "$label" ] && text "$lx" $(((y1 + y2) / 2 + 4)) 12 "$MARK" "$label" "$BOLD"
    return 0
}

# A thin red extension line.
ext() {
    echo "stroke $MARK stroke-width 1 stroke-dasharray 2 2 fill none line $1,$2 $3,$4 stroke-dasharray none"
}

# A tube seen end on: tube X Y R
tube() {
    echo "fill $COPPER stroke $COPPER_EDGE stroke-width 1 circle $1,$2 $(($1 + $3)),$2"
}

# The air flow arrow with its caption: air X1 X2 Y
air() {
    echo "stroke $AIR stroke-width 2 fill none line $1,$3 $(($2 - 6)),$3"
    head "$2" "$3" right 8 "$AIR"
    text $(($1 - 26)) $(($3 + 4)) 11 "$AIR" "Air"
}

# A polyline of points given as "x,y x,y ...".
poly() {
    echo "stroke ${2:-$METAL} stroke-width ${3:-2} fill none polyline $1"
}

# Legend of a marked picture, bottom left.
legend() {
    text 6 176 11 "$MARK" "$1"
}

title() {
    text 6 14 12 "$INK" "$1" "$BOLD"
}

# ---- Tube bank, 75 x 75 ------------------------------------------------------------
# Air flows left to right; rows of tubes stand across it. Pt is the pitch across
# the flow, Pl the pitch along it.
bank() { # bank staggered|inline [pt|pl]
    local kind=$1 mark=${2:-}
    {
        echo "stroke #b0b0b0 stroke-width 1 fill #f2f2f2 rectangle 10,2 72,66"
        if [ "$kind" = staggered ]; then
            for y in 12 34 56; do tube 22 "$y" 7; tube 62 "$y" 7; done
            for y in 23 45; do tube 42 "$y" 7; done
        else
            for x in 22 42 62; do for y in 12 34 56; do tube "$x" "$y" 7; done; done
        fi
        echo "stroke $AIR stroke-width 2 fill none line 1,34 6,34"
        head 9 34 right 5 "$AIR"
        case $mark in
            pt)
                ext 22 12 12 12
                ext 22 34 12 34
                dim_v 14 12 34 "" L 4
                text 1 27 10 "$MARK" "Pt" "$BOLD"
                ;;
            pl)
                if [ "$kind" = staggered ]; then ext 42 45 42 72; else ext 42 56 42 72; fi
                ext 22 56 22 72
                dim_h 22 42 70 "" 4
                text 46 74 10 "$MARK" "Pl" "$BOLD"
                ;;
        esac
    } | render 75 75 "$bitmaps/$3.png"
}
bank staggered "" staggered
bank staggered pt staggered_pt
bank staggered pl staggered_pl
bank inline "" inline
bank inline pt inline_pt
bank inline pl inline_pl

# ---- Tube inside, 75 x 75 ---------------------------------------------------------
# teeth COLOUR: the microfins of the ring as small triangles pointing inward.
teeth() {
    awk -v c="$1" 'BEGIN {
        pi = atan2(0, -1); n = 24; r = 27; h = 5; w = 0.09
        for (i = 0; i < n; i++) {
            a = 2 * pi * i / n
            printf "fill %s stroke none polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f\n", c,
                37 + r * cos(a - w), 37 + r * sin(a - w), 37 + r * cos(a + w), 37 + r * sin(a + w),
                37 + (r - h) * cos(a), 37 + (r - h) * sin(a)
        }
    }'
}
ring() {
    echo "fill $COPPER stroke $COPPER_EDGE stroke-width 1 circle 37,37 69,37"
    echo "fill #e8f2ff stroke $COPPER_EDGE stroke-width 1 circle 37,37 64,37"
}
ring | render 75 75 "$bitmaps/smooth.png"
{ ring; teeth "$COPPER"; } | render 75 75 "$bitmaps/microfin.png"
{ ring; teeth "$MARK"; text 31 42 12 "$MARK" "n" "$BOLD"; } | render 75 75 "$bitmaps/microfin_no.png"

# A piece of the wall, enlarged, with three fins on it.
wall_teeth() {
    echo "fill $COPPER stroke $COPPER_EDGE stroke-width 1 rectangle 4,52 71,66"
    for x in 8 30 52; do
        echo "fill $COPPER stroke $COPPER_EDGE stroke-width 1 polygon $x,52 $((x + 15)),52 $((x + 9)),26 $((x + 6)),26"
    done
}
{
    wall_teeth
    ext 45 26 60 26
    dim_v 62 26 52 "" R 4
    text 64 44 11 "$MARK" "e" "$BOLD"
    text 20 14 10 "$MARK" "height"
} | render 75 75 "$bitmaps/microfin_height.png"
{
    wall_teeth
    echo "stroke $MARK stroke-width 1 fill none line 37,26 24,58 line 38,26 51,58"
    echo "stroke $MARK stroke-width 1 fill none ellipse 37.5,26 12,12 68,112"
    text 31 20 12 "$MARK" "α" "$BOLD"
} | render 75 75 "$bitmaps/microfin_angle.png"
{
    # The tube cut open along its axis: the grooves run at the helix angle.
    echo "fill #e8f2ff stroke $COPPER_EDGE stroke-width 1 rectangle 4,18 71,58"
    for x in 0 14 28 42 56 70; do echo "stroke $COPPER stroke-width 3 fill none line $x,58 $((x + 16)),18"; done
    echo "stroke $COPPER_EDGE stroke-width 2 fill none line 4,18 71,18 line 4,58 71,58"
    echo "stroke $MARK stroke-width 1 stroke-dasharray 3 2 fill none line 4,38 71,38 stroke-dasharray none"
    echo "stroke $MARK stroke-width 1 fill none line 28,58 44,18"
    echo "stroke $MARK stroke-width 1 fill none ellipse 28,58 18,18 292,360"
    text 48 54 12 "$MARK" "β" "$BOLD"
    text 8 72 9 "$INK" "tube axis"
} | render 75 75 "$bitmaps/microfin_twist.png"

# ---- Fins, 256 x 182 ---------------------------------------------------------------
FIN_Y=(74 114 154) # baselines of the three fins of a section

# A herringbone (zig-zag) fin with its base line at Y: wave height 16, slopes 30.
zigzag() {
    awk -v y="$1" 'BEGIN {
        s = sprintf("20,%d", y)
        for (i = 0; i <= 6; i++) s = s sprintf(" %d,%d", 38 + 30 * i, (i % 2) ? y - 16 : y)
        print s " 236," y
    }'
}
# A smooth (sine) wavy fin.
sine() {
    awk -v y="$1" 'BEGIN {
        pi = atan2(0, -1); s = sprintf("20,%d", y)
        for (x = 38; x <= 218; x += 3) s = s sprintf(" %d,%.1f", x, y - 8 + 8 * cos(pi * (x - 38) / 30))
        print s " 236," y
    }'
}
wavy() { # wavy FUNCTION TITLE FILE [pd|xf]
    local shape=$1 name=$2 out=$3 mark=${4:-}
    {
        title "$name"
        air 210 250 12
        for y in "${FIN_Y[@]}"; do poly "$($shape "$y")"; done
        local y=${FIN_Y[0]}
        case $mark in
            pd)
                ext 188 $((y - 16)) 250 $((y - 16))
                ext 236 "$y" 250 "$y"
                dim_v 246 $((y - 16)) "$y" "Pd"
                legend "Pd: wave height, peak to valley"
                ;;
            xf)
                ext 68 $((y - 16)) 68 $((y - 34))
                ext 98 "$y" 98 $((y - 34))
                dim_h 68 98 $((y - 30)) "Xf"
                legend "Xf: projected length of one slope"
                ;;
        esac
    } | render 256 182 "$bitmaps/$out.png"
}
wavy zigzag "Herringbone wavy fin" hwavy
wavy zigzag "Herringbone wavy fin" hwavy_pd pd
wavy zigzag "Herringbone wavy fin" hwavy_xf xf
wavy sine "Smooth wavy fin" swavy
wavy sine "Smooth wavy fin" swavy_pd pd
wavy sine "Smooth wavy fin" swavy_xf xf

# A louvered fin: flat ends, six slats between them at pitch 22, each rising 12.
louver_fin() {
    local y=$1 c=${2:-$METAL}
    poly "20,$y 58,$y" "$c"
    poly "192,$y 236,$y" "$c"
    for k in 0 1 2 3 4 5; do
        local x=$((70 + 22 * k))
        echo "stroke $c stroke-width 2 fill none line $((x - 8)),$((y + 6)) $((x + 8)),$((y - 6))"
    done
}
louver() { # louver FILE [lh|lp|ln]
    local out=$1 mark=${2:-}
    {
        title "Louver fin"
        air 210 250 12
        for y in "${FIN_Y[@]}"; do louver_fin "$y"; done
        local y=${FIN_Y[0]}
        case $mark in
            lh)
                ext 100 $((y - 6)) 124 $((y - 6))
                ext 84 $((y + 6)) 124 $((y + 6))
                dim_v 120 $((y - 6)) $((y + 6)) "" L 5
                text 126 $((y + 4)) 12 "$MARK" "Lh" "$BOLD"
                legend "Lh: louver height"
                ;;
            lp)
                ext 70 "$y" 70 $((y - 30))
                ext 92 "$y" 92 $((y - 30))
                dim_h 70 92 $((y - 26)) "Lp" 5
                legend "Lp: louver pitch"
                ;;
            ln)
                for k in 0 1 2 3 4 5; do text $((66 + 22 * k)) $((y - 12)) 11 "$MARK" $((k + 1)) "$BOLD"; done
                legend "Number of louvers"
                ;;
        esac
    } | render 256 182 "$bitmaps/$out.png"
}
louver louver
louver louver_lh lh
louver louver_lp lp
louver louver_ln ln

# A convex louver fin: a chevron 18 high with three louvers on each slope.
clouver_fin() {
    local y=$1
    poly "20,$y 40,$y"
    poly "216,$y 236,$y"
    awk -v y="$y" -v c="$METAL" 'BEGIN {
        # slopes from (40,y) up to (128,y-18) and down to (216,y); louvers at 30 deg to the slope
        for (k = 0; k < 6; k++) {
            x = 58 + 28 * k + (k >= 3 ? 10 : 0)
            if (x <= 128) ym = y - 18 * (x - 40) / 88; else ym = y - 18 * (216 - x) / 88
            printf "stroke %s stroke-width 2 fill none line %d,%.1f %d,%.1f\n", c, x - 8, ym + 6, x + 8, ym - 6
        }
    }'
    poly "40,$y 50,$((y - 2))"
    poly "206,$((y - 2)) 216,$y"
    echo "stroke #909090 stroke-width 1 stroke-dasharray 3 3 fill none polyline 40,$y 128,$((y - 18)) 216,$y stroke-dasharray none"
}
clouver() { # clouver FILE [fi|pd|xf|no]
    local out=$1 mark=${2:-}
    {
        title "Convex louver fin"
        air 210 250 12
        for y in "${FIN_Y[@]}"; do clouver_fin "$y"; done
        local y=${FIN_Y[0]}
        case $mark in
            fi)
                echo "stroke $MARK stroke-width 1 fill none line 70,$((y - 7)) 100,$((y - 13))"
                echo "stroke $MARK stroke-width 1 fill none ellipse 86,$((y - 11)) 14,14 300,350"
                text 100 $((y - 16)) 12 "$MARK" "θ" "$BOLD"
                legend "θ: louver angle"
                ;;
            pd)
                ext 128 $((y - 18)) 150 $((y - 18))
                ext 216 "$y" 246 "$y"
                dim_v 244 $((y - 18)) "$y" "" L 5
                text 222 $((y - 8)) 12 "$MARK" "Pd" "$BOLD"
                legend "Pd: convex height"
                ;;
            xf)
                ext 58 $((y - 4)) 58 $((y - 36))
                ext 86 $((y - 10)) 86 $((y - 36))
                dim_h 58 86 $((y - 32)) "Xf" 5
                legend "Xf: louver pitch"
                ;;
            no)
                for k in 0 1 2 3 4 5; do
                    x=$((54 + 28 * k + (k >= 3 ? 10 : 0)))
                    text "$x" $((y - 24 + (k >= 3 ? (k - 3) * 6 : (2 - k) * 6))) 11 "$MARK" $((k + 1)) "$BOLD"
                done
                legend "Number of louvers"
                ;;
        esac
    } | render 256 182 "$bitmaps/$out.png"
}
clouver clouver
clouver clouver_fi fi
clouver clouver_pd pd
clouver clouver_xf xf
clouver clouver_no no

# Slit fins: a section above (strips raised Sh out of the plate) and a plan view
# between two tubes below (strips Ss wide along the flow, Sw long across it).
slit() { # slit super|plain FILE [sh|ss|sw|sn]
    local kind=$1 out=$2 mark=${3:-}
    local y=62 sh=14
    {
        if [ "$kind" = super ]; then title "Super slit fin"; else title "Slit fin"; fi
        air 210 250 12
        text 6 34 10 "$INK" "section"
        local s="20,$y"
        for k in 0 1 2 3; do
            local x=$((66 + 34 * k)) up=$sh
            if [ "$kind" = super ] && [ $((k % 2)) -eq 1 ]; then up=$((-sh)); fi
            s="$s $x,$y $((x + 4)),$((y - up)) $((x + 20)),$((y - up)) $((x + 24)),$y"
        done
        poly "$s 236,$y"
        text 6 96 10 "$INK" "plan"
        echo "stroke #b0b0b0 stroke-width 1 fill #f2f2f2 rectangle 20,100 236,166"
        tube 38 133 16
        tube 218 133 16
        for k in 0 1 2 3; do
            local x=$((66 + 34 * k))
            echo "stroke $METAL stroke-width 1 fill #d8d8d8 rectangle $x,111 $((x + 24)),155"
        done
        case $mark in
            sh)
                ext 70 $((y - sh)) 36 $((y - sh))
                ext 20 "$y" 36 "$y"
                dim_v 40 $((y - sh)) "$y" "Sh"
                legend "Sh: slit height"
                ;;
            ss)
                ext 100 111 100 104
                ext 124 111 124 104
                dim_h 100 124 106 "" 5
                text 104 102 11 "$MARK" "Ss" "$BOLD"
                legend "Ss: slit width, along the air flow"
                ;;
            sw)
                ext 124 111 134 111
                ext 124 155 134 155
                dim_v 130 111 155 "Sw" R
                legend "Sw: slit length, across the air flow"
                ;;
            sn)
                for k in 0 1 2 3; do text $((74 + 34 * k)) 138 12 "$MARK" $((k + 1)) "$BOLD"; done
                legend "Sn: number of slits"
                ;;
        esac
    } | render 256 182 "$bitmaps/$out.png"
}
slit plain slit
slit plain slit_sh sh
slit plain slit_ss ss
slit plain slit_sw sw
slit plain slit_sn sn
slit super sslit
slit super sslit_sh sh
slit super sslit_ss ss
slit super sslit_sw sw
slit super sslit_sn sn

# Plain fins: a plate pierced by two staggered rows of tubes.
{
    title "Plain fin"
    air 210 250 12
    echo "stroke $METAL stroke-width 2 fill #eeeeee rectangle 40,26 216,172"
    for y in 50 98 146; do tube 90 "$y" 14; done
    for y in 74 122; do tube 166 "$y" 14; done
} | render 256 182 "$bitmaps/plain.png"

# ---- Splash, About, Limits and logo pictures -------------------------------------------
coil_sketch() { # coil_sketch X Y W H: fins and tube ends of a coil face
    local x=$1 y=$2 w=$3 h=$4
    echo "stroke #8fb8d8 stroke-width 1 fill #dce9f4 rectangle $x,$y $((x + w)),$((y + h))"
    local i
    for ((i = x + 4; i < x + w; i += 5)); do echo "stroke #a8c6de stroke-width 1 line $i,$y $i,$((y + h))"; done
    for ((i = y + 14; i < y + h; i += 26)); do
        tube $((x + w / 3)) "$i" 8
        if ((i + 13 + 8 < y + h)); then tube $((x + 2 * w / 3)) $((i + 13)) 8; fi
    done
}
{
    echo "fill #123a5c rectangle 0,0 371,263"
    echo "fill #1d5a87 rectangle 0,150 371,263"
    coil_sketch 290 24 62 150
    text 24 78 40 white "ZORVANE" "$BOLD"
    text 26 106 14 "#cfe3f3" "Finned-tube coil rating and design"
    text 26 128 12 "#cfe3f3" "Cooling and heating coils with water,"
    text 26 144 12 "#cfe3f3" "steam, R-22, R-407c, R-134a, R-410a"
    text 26 212 12 white "Version 1.0"
    text 26 248 10 "#9fc3df" "Loading ..."
} | render 371 263 "$bitmaps/splash.png"

{
    coil_sketch 8 8 80 80
    text 14 106 12 "$INK" "ZORVANE" "$BOLD"
} | render 96 112 "$bitmaps/about.png"

{
    echo "fill #123a5c rectangle 0,0 180,44"
    coil_sketch 6 6 40 32
    text 54 28 18 white "ZORVANE" "$BOLD"
    text 56 40 8 "#cfe3f3" "coil rating and design"
} | render 180 44 "$bitmaps/logo.png"

{
    title "Recommended ranges"
    y=40
    row() {
        text 10 "$y" 11 "$INK" "$1"
        text 230 "$y" 11 "$MARK" "$2" "$BOLD"
        y=$((y + 20))
    }
    section() {
        y=$((y + 6))
        text 10 "$y" 12 "$AIR" "$1" "$BOLD"
        y=$((y + 20))
    }
    section "Tubes"
    row "Outside diameter" "7.9 - 15.9 mm"
    row "Pitch / outside diameter" "1.5 - 3.5"
    row "Rows" "1 - 8"
    row "Tubes in face" "6 - 200"
    row "Finned coil length" "0.25 - 12.5 m"
    section "Fins"
    row "Fin density" "6 - 24 per inch"
    row "Fin thickness" "0 - 1.0 mm"
    row "Wavy: wave height Pd" "0.5 - 1.5 mm"
    row "Wavy: wave length Xf" "Pl/8 - Pl/4"
    row "Louver: height Lh" "0.5 - 1.5 mm"
    row "Louver: pitch Lp" "1.5 - 2.5 mm"
    row "Slit: height Sh" "1.0 - 2.5 mm"
    row "Super slit: height Sh" "1.5 - 3.0 mm"
    row "Slit: width Ss" "1.0 - 3.0 mm"
    row "Slit: length Sw" "9.0 - 13.0 mm"
    row "Slits" "3 - 5"
    row "Convex louver: angle" "5 - 25 deg"
    section "Air"
    row "Face velocity, cooling" "200 - 800 ft/min"
    row "Face velocity, heating" "200 - 1500 ft/min"
} | render 360 490 "$bitmaps/limits.png"

# ---- Tool-bar icons, 24 x 24 --------------------------------------------------------
icon() { render 24 24 "$bitmaps/$1.png" png32; }
page() { echo "fill white stroke #505050 stroke-width 1 polygon 5,2 15,2 20,7 20,22 5,22 polyline 15,2 15,7 20,7"; }
page | icon btn_new
{
    echo "fill #e8b84a stroke #8a6a20 stroke-width 1 polygon 2,7 9,7 11,9 21,9 21,21 2,21"
    echo "fill #f5d27a stroke #8a6a20 stroke-width 1 polygon 4,12 23,12 20,21 2,21"
} | icon btn_open
{
    echo "fill #3b6ea8 stroke #1f3f66 stroke-width 1 rectangle 3,3 21,21"
    echo "fill white stroke none rectangle 6,4 18,11"
    echo "fill #c8d4e2 stroke none rectangle 7,15 17,21"
} | icon btn_save
{
    page
    echo "fill none stroke #202020 stroke-width 2 circle 11,12 15,12 line 14,15 19,20"
} | icon btn_preview
{
    echo "fill white stroke #505050 stroke-width 1 rectangle 7,2 17,9"
    echo "fill #9a9a9a stroke #404040 stroke-width 1 rectangle 2,9 22,18"
    echo "fill white stroke #505050 stroke-width 1 rectangle 6,15 18,22"
} | icon btn_print
echo "fill #2e9a3e stroke #1d6a28 stroke-width 1 polygon 6,3 20,12 6,21" | icon btn_run
{
    echo "fill #f3d36b stroke #8a6a20 stroke-width 1 polygon 1,16 16,1 23,8 8,23"
    for i in 0 1 2 3 4; do
        x=$((5 + 3 * i)); yy=$((12 - 3 * i))
        echo "stroke #5a4a10 stroke-width 1 line $x,$yy $((x + 3)),$((yy + 3))"
    done
} | icon btn_units
{
    echo "fill #2f6fb8 stroke #1f4f88 stroke-width 1 circle 12,12 22,12"
    text 10 19 15 white "i" "$BOLD"
} | icon btn_about

# ---- A refrigerant cylinder, 64 x 100 (the refrigerant data page) ---------------------
{
    echo "fill #808080 stroke #404040 stroke-width 1 roundrectangle 18,4 46,11 3,3"
    echo "fill #c8c8c8 stroke #606060 stroke-width 1 rectangle 27,11 37,24"
    echo "fill #4f86c6 stroke #2a4f80 stroke-width 1 roundrectangle 10,22 54,96 12,12"
    echo "fill #7aa6da stroke none rectangle 15,30 20,88"
    echo "fill white stroke #2a4f80 stroke-width 1 rectangle 16,46 48,70"
    text 20 62 11 "$INK" "R-xx" "$BOLD"
} | render 64 100 "$bitmaps/refrigerant.png"

# ---- The cursor of a number being dragged, 32 x 32 (hot spot top left) ------------------
{
    echo "fill white stroke black stroke-width 1 polygon 1,1 1,17 5,13 8,20 11,19 8,12 13,12"
    echo "fill #ffff80 stroke black stroke-width 1 rectangle 12,18 30,30"
    text 14 28 9 black "12" "$BOLD"
} | render 32 32 "$cursors/numdrag.png" png32

# ---- The resource list: every picture under its name in capitals ------------------------
{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '<qresource prefix="/">'
    for f in "$bitmaps"/*.png; do
        n=$(basename "$f" .png)
        echo "    <file alias=\"bitmaps/${n^^}\">bitmaps/$n.png</file>"
    done
    for f in "$cursors"/*.png; do
        n=$(basename "$f" .png)
        echo "    <file alias=\"cursors/${n^^}\">cursors/$n.png</file>"
    done
    echo '</qresource>'
    echo '</RCC>'
} >"$top/resources/zorvane.qrc"

echo "Pictures written to $bitmaps and $cursors, listed in resources/zorvane.qrc"
