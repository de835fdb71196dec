#!/usr/bin/env bash
# Writes app/web/page/tetraeder_sans.woff2: Liberation Sans (Arial's metric
# twin, SIL Open Font License 1.1) reduced to the characters the page's
# window shows: printable ASCII (every text of the form, the digits and
# whatever is typed most), the German letters, and the separators the
# browser's languages write between thousands (no-break space, narrow
# no-break space, apostrophes). The page asks for Arial first and takes
# this font where Arial is missing; a character outside it comes from the
# browser's own fonts. Run it after changing the set and commit what it
# writes: the build needs no font tools.
# Needs fonts-liberation2 (Liberation 2, the fonts-liberation of Debian 13)
# and python3-fonttools with python3-brotli.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${here}/../app/web/page/tetraeder_sans.woff2"
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
[ -f "$font" ] || { echo "$font not found (apt-get install fonts-liberation2)" >&2; exit 1; }

# ASCII 20-7E; Ä Ö Ü ß ä ö ü; NBSP, ’, ', narrow NBSP; the U+FFFD and
# ellipsis the page's own texts use.
unicodes="U+0020-007E,U+00C4,U+00D6,U+00DC,U+00DF,U+00E4,U+00F6,U+00FC,U+00A0,U+2019,U+202F,U+2026,U+FFFD"
/usr/bin/python3 -m fontTools.subset "$font" \
  --unicodes="$unicodes" --flavor=woff2 --output-file="$out" \
  --layout-features='kern' --name-IDs='*' --name-languages='*' --no-hinting \
  --desubroutinize
# "Liberation" is a Reserved Font Name of the licence: a reduced font goes
# by a name of its own ("Tetraeder Sans", the page's name for it), keeping
# the copyright, licence and trademark notices.
/usr/bin/python3 - "$out" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

path = sys.argv[1]
font = TTFont(path, recalcTimestamp=False)
names = {1: "Tetraeder Sans", 3: "Tetraeder Sans Regular", 4: "Tetraeder Sans",
         6: "TetraederSans-Regular", 16: "Tetraeder Sans", 17: "Regular"}
table = font["name"]
for record in list(table.names):
    if record.nameID in names:
        table.removeNames(nameID=record.nameID)
for name_id, text in names.items():
    if name_id in (16, 17):
        continue
    table.setName(text, name_id, 3, 1, 0x409)
    table.setName(text, name_id, 1, 0, 0)
font.save(path)
PYTHON
echo "wrote $out ($(stat -c %s "$out") bytes)"
