#!/usr/bin/env python3
"""The program's version is set once, in project() of CMakeLists.txt; every
file that names it agrees with that.

  check_version.py VERSION SOURCE_DIR [PACKAGING_DIR]

VERSION is the project version (1.2.3). Three files of the source tree carry
it because their tools read them there:

  app/resources/tetraeder.manifest      assemblyIdentity version, VERSION
                                        padded to four parts (1.2.3.0)
  app/resources/*.metainfo.xml          the newest <release>
  debian/changelog                      the newest entry, the source
                                        package's version: VERSION, "+ds"
                                        when debian/copyright names files
                                        that the Debian source leaves out
                                        (Files-Excluded), then the Debian
                                        revision (1.2.3+ds-1; sbuild appends
                                        the release, +deb12, to the binary
                                        packages' version for Debian 12 and
                                        13)

PACKAGING_DIR, where the build writes the manual page from its template,
adds that: its title line names "tetraeder VERSION".

Before it checks the real files, the checker proves that it notices a
disagreement: for each file it writes a copy with another version into a
scratch folder and expects exactly that file to be reported.

Exit status 0 when every file agrees, 1 with the problems on stderr.
"""

import glob
import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
MANIFEST = "app/resources/tetraeder.manifest"
METAINFO_DIR = "app/resources"
CHANGELOG = "debian/changelog"


def manifest_version(text):
    identity = ET.fromstring(text.encode("utf-8")).find("{%s}assemblyIdentity" % ASM_V1)
    return None if identity is None else identity.get("version")


def metainfo_version(text):
    release = ET.fromstring(text.encode("utf-8")).find("releases/release")
    return None if release is None else release.get("version")


def man_page_version(text):
    match = re.search(r'^\.TH TETRAEDER 1 "[^"]*" "tetraeder ([^"]*)"', text, re.M)
    return match.group(1) if match else None


def changelog_version(text):
    """The upstream version of the newest entry, which comes first: its
    version without the Debian revision after the last hyphen."""
    match = re.match(r"tetraeder \(([^)]*)-[^-)]+\) ", text)
    return match.group(1) if match else None


def repack_suffix(source_dir):
    """"+ds" when the Debian source is the upstream one less some files."""
    with open(os.path.join(source_dir, "debian", "copyright"), encoding="utf-8") as f:
        return "+ds" if re.search(r"^Files-Excluded:", f.read(), re.M) else ""


def four_parts(version):
    parts = version.split(".")
    return ".".join(parts + ["0"] * (4 - len(parts)))


def metainfo_path(source_dir):
    """The one AppStream metainfo file, named by the program's AppStream id."""
    found = glob.glob(os.path.join(source_dir, METAINFO_DIR, "*.metainfo.xml"))
    if len(found) != 1:
        raise SystemExit("%s holds %d metainfo files, not one" % (METAINFO_DIR, len(found)))
    return found[0]


def checked_files(version, source_dir, packaging_dir):
    """(path, reader, the version the file must name) of every file with the version."""
    files = [
        (os.path.join(source_dir, MANIFEST), manifest_version, four_parts(version)),
        (metainfo_path(source_dir), metainfo_version, version),
        (os.path.join(source_dir, CHANGELOG), changelog_version, version + repack_suffix(source_dir)),
    ]
    if packaging_dir:
        files += [
            (os.path.join(packaging_dir, "tetraeder.1"), man_page_version, version),
        ]
    return files


def problems_of(files, what="version"):
    problems = []
    for path, reader, wanted in files:
        try:
            with open(path, encoding="utf-8") as f:
                found = reader(f.read())
        except (OSError, ET.ParseError) as e:
            problems.append("%s: cannot read the %s: %s" % (path, what, e))
            continue
        if found != wanted:
            problems.append("%s names %s %s, the project's is %s" % (path, what, found, wanted))
    return problems


def checker_notices_disagreement(files, what="version", every=False):
    """For each file, a copy naming another value must be reported, and only it.
    The copy has the first occurrence of the value changed, or with EVERY
    each of them (where another part of the file names the same text)."""
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for index, (path, reader, wanted) in enumerate(files):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            other = "9" + wanted  # 91.0.0: a version no release has, 9https://...
            copy = os.path.join(scratch, "%d-%s" % (index, os.path.basename(path)))
            with open(copy, "w", encoding="utf-8") as f:
                f.write(text.replace(wanted, other, -1 if every else 1))
            variant = list(files)
            variant[index] = (copy, reader, wanted)
            reported = problems_of(variant, what)
            if len(reported) != 1 or not reported[0].startswith(copy):
                problems.append("a copy of %s naming %s %s is not reported alone: %s"
                                % (path, what, other, reported))
    return problems


def main(argv):
    if len(argv) not in (3, 4) or not re.fullmatch(r"\d+(\.\d+){0,3}", argv[1]):
        sys.stderr.write(__doc__)
        return 2
    files = checked_files(argv[1], argv[2], argv[3] if len(argv) == 4 else None)
    problems = problems_of(files)
    if not problems:
        problems = checker_notices_disagreement(files)
    for p in problems:
        sys.stderr.write(p + "\n")
    if not problems:
        print("every file names version %s" % argv[1])
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
