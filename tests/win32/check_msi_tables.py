#!/usr/bin/python3
"""check_msi_tables.py BUILD_MSI PROGRAM VERSION SOURCE_DIR: builds the
installer of PROGRAM for VERSION with BUILD_MSI (scripts/build_msi.sh) and
reads it back as Windows Installer reads it (msiinfo, msiextract):

- every name in the File, Directory and Shortcut tables is "short|long",
  the short one a valid 8.3 name (Windows Installer's ICE03: "a short file
  name must always be provided"), and no two names in one folder share a
  short name;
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

# An 8.3 name: up to eight characters, a dot and up to three more, none of
# those a short name may not hold.
SHORT_NAME = re.compile(r'^[^\\?|><:/*"+,;=\[\]\s.]{1,8}(\.[^\\?|><:/*"+,;=\[\]\s.]{1,3})?$')


def table(msi, name):
    """The rows of table `name` as dictionaries of column name to value."""
    text = subprocess.run(["msiinfo", "export", msi, name], check=True, capture_output=True,
                          text=True).stdout
    lines = text.split("\r\n") if "\r\n" in text else text.split("\n")
    columns = lines[0].split("\t")
    # The second line holds the column types, the third the table's keys.
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def check_name(problems, seen, where, folder, name):
    """A name of the tables: "short|long" with a valid, unique short name."""
    seen["names"] = seen.get("names", 0) + 1
    short, bar, long_name = name.partition("|")
    if not bar or not long_name:
        problems.append(f"{where}: '{name}' has no short name")
        return
    if not SHORT_NAME.match(short):
        problems.append(f"{where}: '{short}' of '{name}' is no 8.3 name")
    key = (folder, short.upper())
    if key in seen:
        problems.append(f"{where}: short name '{short}' is also {seen[key]}'s in {folder}")
    seen[key] = where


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

        seen = {}
        components = {row["Component"]: row["Directory_"] for row in table(msi, "Component")}
        for row in table(msi, "File"):
            check_name(problems, seen, f"File {row['File']}", components[row["Component_"]],
                       row["FileName"])
        for row in table(msi, "Directory"):
            # DefaultDir is "target[:source]"; "." (the parent itself) and
            # TARGETDIR's SourceDir name no folder of their own.
            target = row["DefaultDir"].split(":")[0]
            if row["Directory"] == "TARGETDIR" or target == ".":
                continue
            check_name(problems, seen, f"Directory {row['Directory']}", row["Directory_Parent"],
                       target)
        shortcuts = table(msi, "Shortcut")
        if not shortcuts:
            problems.append("no shortcut in the Shortcut table")
        for row in shortcuts:
            check_name(problems, seen, f"Shortcut {row['Shortcut']}", row["Directory_"], row["Name"])
        print(f"names in File, Directory and Shortcut: {seen.get('names', 0)}")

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
