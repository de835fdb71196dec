#!/usr/bin/env bash
# Renders the artwork in app/resources from its SVG sources and writes the
# Windows icon file. Run it after changing an SVG and commit what it writes:
# the build uses the rendered files and needs no renderer.
# Needs rsvg-convert (Debian package librsvg2-bin) and python3.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
res="${here}/../app/resources"

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

render() { # source size output
  rsvg-convert --format=png --width="$2" --height="$2" --keep-aspect-ratio \
    --output="${res}/$3" "${res}/$1"
}

# The large sizes come from one drawing; 32 and 16 px have their own,
# because the fine rim and toe shapes smear at those sizes.
for size in 256 128 64 48; do
  render tetraeder.svg "${size}" "tetraeder_${size}.png"
done
# The web app's icon of the size browsers ask for at least (app/web; larger
# sizes take tetraeder.svg itself).
render tetraeder.svg 192 tetraeder_192.png
# The icon of "Add to Home Screen" on iPhone and iPad (180 px, the size of
# their largest screens), opaque: the system fills what is transparent with
# black and rounds the corners itself.
rsvg-convert --format=png --width=180 --height=180 --keep-aspect-ratio --background-color=white \
  --output="${res}/apple-touch-icon.png" "${res}/tetraeder.svg"
render tetraeder_32.svg 32 tetraeder_32.png
render tetraeder_16.svg 16 tetraeder_16.png
render btn_close.svg 16 btn_close.png
# The close glyph at twice the pixel density is drawn for its size too.
render btn_close_32.svg 32 btn_close_32.png

python3 "${here}/write_ico.py" "${res}/tetraeder.ico" \
  "${res}/tetraeder_256.png" "${res}/tetraeder_128.png" "${res}/tetraeder_64.png" \
  "${res}/tetraeder_48.png" "${res}/tetraeder_32.png" "${res}/tetraeder_16.png"

# The same pictures as raw pixels, which the program embeds and shows
# without decoding a PNG at start-up.
python3 "${here}/write_argb.py" \
  "${res}/tetraeder_256.png" "${res}/tetraeder_128.png" "${res}/tetraeder_64.png" \
  "${res}/tetraeder_48.png" "${res}/tetraeder_32.png" "${res}/tetraeder_16.png" \
  "${res}/btn_close.png" "${res}/btn_close_32.png"
