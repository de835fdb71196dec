#!/usr/bin/python3
"""check_msi_tables.py BUILD_MSI PROGRAM VERSION SOURCE_DIR: builds the
installer of PROGRAM for VERSION with BUILD_MSI (scripts/build_msi.sh) and
reads it back as Windows Installer reads it (msiinfo, msiextract):

- Windows Installer's validation rules that need nothing but the tables
  (msi_rules.py): every name in the File, Directory and Shortcut tables is
  "short|long", the short one a valid 8.3 name, and no two names in one
  folder share a short name (ICE03: "a short file name must always be
  provided"); the components in the user's profile and those with a
  shortcut keep their key paths under HKCU (ICE38, ICE43); no component
  mixes per-user and per-machine data (ICE57); every folder made in the
  user's profile is removed on uninstall (ICE64);
- the summary information's subject is the one wixl writes, the package's
  description "Tetraeder VERSION";
- the licence texts are LICENSE.txt and THIRD-PARTY-NOTICES.txt, the
  source's texts with CR LF line ends.

Exit code 77 (skipped) when a tool is missing."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import msi_rules  # noqa: E402

# The tables the rules read.
RULE_TABLES = ("Component", "Directory", "Feature", "File", "Registry", "RemoveFile", "Shortcut")


def table(msi, name):
    """The rows of table `name` as dictionaries of column name to value."""
    text = subprocess.run(["msiinfo", "export", msi, name], check=True, capture_output=True,
                          text=True).stdout
    lines = text.split("\r\n") if "\r\n" in text else text.split("\n")
    columns = lines[0].split("\t")
    # The second line holds the column types, the third the table's keys.
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    build_msi, program, version, source = argv[1:]
    for tool in ("wixl", "msibuild", "msiinfo", "msiextract", "faketime"):
        if not shutil.which(tool):
            print(f"SKIP: {tool} is not installed (scripts/install_deps.sh windows installs it)")
            return 77
    problems = []
    with tempfile.TemporaryDirectory() as work:
        msi = os.path.join(work, "tetraeder.msi")
        subprocess.run([build_msi, program, version, msi], check=True, stdout=subprocess.DEVNULL)

        present = subprocess.run(["msiinfo", "tables", msi], check=True, capture_output=True,
                                 text=True).stdout.split()
        tables = {name: table(msi, name) for name in RULE_TABLES if name in present}
        if not tables.get("Shortcut"):
            problems.append("no shortcut in the Shortcut table")
        findings, looked = msi_rules.check(tables)
        for line in looked:
            print(line)
        problems += findings

        summary = subprocess.run(["msiinfo", "suminfo", msi], check=True, capture_output=True,
                                 text=True).stdout
        subject = re.search(r"^Subject: (.*)$", summary, re.M)
        subject = subject.group(1) if subject else None
        if subject != f"Tetraeder {version}":
            problems.append(f"the subject is '{subject}', not 'Tetraeder {version}'")
        else:
            print(f"subject: {subject}")

        files = os.path.join(work, "files")
        os.mkdir(files)
        subprocess.run(["msiextract", "-C", files, msi], check=True, stdout=subprocess.DEVNULL)
        for original, installed in (("LICENSE", "LICENSE.txt"),
                                    ("THIRD-PARTY-NOTICES", "THIRD-PARTY-NOTICES.txt")):
            found = [os.path.join(d, installed) for d, _, names in os.walk(files) if installed in names]
            if len(found) != 1:
                problems.append(f"{installed}: found {len(found)} times in the installer")
                continue
            with open(os.path.join(source, original), "rb") as f:
                expected = f.read().replace(b"\n", b"\r\n")
            with open(found[0], "rb") as f:
                actual = f.read()
            if actual != expected:
                problems.append(f"{installed} is not {original} with CR LF line ends")
            else:
                print(f"{installed}: {original} with CR LF line ends")
    for problem in problems:
        print(f"FAIL: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
