# Pixel checks on the PNG dumps of the display scenarios (ImageMagick's convert).
# Sourced by the cases' check scripts; it sets -e, so the first expectation
# that fails ends the check with its message.
set -e

# Without ImageMagick the pixels cannot be read; the frame comparison of the
# runner still holds the case.
need_convert() {
  command -v convert >/dev/null 2>&1 || exit 0
}

# Prints the "r,g,b" colours of WIDTH pixels of row Y from X on, one per line.
row_pixels() {
  local file=$1 x=$2 y=$3 width=$4
  convert "$file" -crop "${width}x1+${x}+${y}" +repage -type TrueColor -depth 8 txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# The colour the monitor shows for colour k of the test palette: group 0
# is red k, green 15 - k, blue 8; group 1 red 0, green k, blue 15; colour 0
# is black; every level divided by the brightness divisor and shown as 17 x L.
palette_rgb() {
  local k=$1 group=$2 divisor=$3
  if [ "$k" -eq 0 ]; then
    echo "0,0,0"
  elif [ "$group" -eq 0 ]; then
    echo "$((17 * (k / divisor))),$((17 * ((15 - k) / divisor))),$((17 * (8 / divisor)))"
  else
    echo "$((17 * 0)),$((17 * (k / divisor))),$((17 * (15 / divisor)))"
  fi
}

# STRIPES.CEL stands with its upper-left pixel at (X, Y): its second row
# shows the sixteen stripes of 3 pixels in the palette's colours.
expect_stripes_at() {
  local file=$1 x=$2 y=$3 group=${4:-0} divisor=${5:-2}
  local i=0 got want
  while IFS= read -r got; do
    want=$(palette_rgb $((i / 3)) "$group" "$divisor")
    if [ "$got" != "$want" ]; then
      echo "$file: pixel $((x + i)),$((y + 1)) is $got, expected $want (stripes at $x,$y)"
      return 1
    fi
    i=$((i + 1))
  done < <(row_pixels "$file" "$x" $((y + 1)) 48)
  [ "$i" -eq 48 ] || { echo "$file: could not read the pixels at $x,$y"; return 1; }
}

# Nothing is drawn in the WIDTH x HEIGHT rectangle at (X, Y): all black.
expect_black() {
  local file=$1 x=$2 y=$3 width=$4 height=$5
  local bad
  bad=$(convert "$file" -crop "${width}x${height}+${x}+${y}" +repage -type TrueColor -depth 8 txt:- |
    grep -v '^#' | grep -v ': *(0,0,0' | head -n 1)
  if [ -n "$bad" ]; then
    echo "$file: not black in ${width}x${height} at $x,$y: $bad"
    return 1
  fi
}

# The graphics screen is black everywhere.
expect_all_black() {
  expect_black "$1" 0 0 640 400
}

# The pixel at (X, Y) shows "r,g,b".
expect_pixel() {
  local file=$1 x=$2 y=$3 want=$4 got
  got=$(row_pixels "$file" "$x" "$y" 1)
  if [ "$got" != "$want" ]; then
    echo "$file: pixel $x,$y is $got, expected $want"
    return 1
  fi
}
