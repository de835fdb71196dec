#!/usr/bin/python3
"""msi_rules_test.py: the installer rules of msi_rules.py on small tables
written here: a per-user installer laid out as ours is passes every rule,
and each fault below, made in a copy of it, fails exactly the rules that
forbid it."""

import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import msi_rules  # noqa: E402


def rows(columns, *values):
    names = columns.split()
    return [dict(zip(names, v)) for v in values]


# A program with its folders under LocalAppDataFolder, each removed on
# uninstall, and a Start-menu shortcut; every component's key path an HKCU
# value.
GOOD = {
    "Directory": rows(
        "Directory Directory_Parent DefaultDir",
        ("TARGETDIR", "", "SourceDir"),
        ("LocalAppDataFolder", "TARGETDIR", "."),
        ("ProgramMenuFolder", "TARGETDIR", "."),
        ("ProgramFilesFolder", "TARGETDIR", "."),
        ("Programs", "LocalAppDataFolder", "PROGRAMS|Programs"),
        ("INSTALLDIR", "Programs", "TETRAE~1|Tetraeder"),
    ),
    "Component": rows(
        "Component Directory_ Attributes KeyPath",
        ("Folder", "Programs", "4", "regFolder"),
        ("Program", "INSTALLDIR", "4", "regProgram"),
        ("Shortcut", "ProgramMenuFolder", "4", "regShortcut"),
    ),
    "Registry": rows(
        "Registry Root Component_",
        ("regFolder", "1", "Folder"),
        ("regProgram", "1", "Program"),
        ("regShortcut", "1", "Shortcut"),
    ),
    "File": rows(
        "File Component_ FileName",
        ("exe", "Program", "TETRAE~1.EXE|tetraeder.exe"),
        ("licence", "Program", "LICENSE.TXT|LICENSE.txt"),
    ),
    "Shortcut": rows(
        "Shortcut Directory_ Name Component_ Target",
        ("start", "ProgramMenuFolder", "TETRAE~1|Tetraeder", "Shortcut",
         "[INSTALLDIR]tetraeder.exe"),
    ),
    "RemoveFile": rows(
        "FileKey Component_ FileName DirProperty InstallMode",
        ("removePrograms", "Folder", "", "Programs", "2"),
        ("removeINSTALLDIR", "Program", "", "INSTALLDIR", "2"),
    ),
    "Feature": rows("Feature", ("Complete",)),
}


def find(tables, table, column, value):
    return next(r for r in tables[table] if r[column] == value)


def set_value(table, column, key_column, key, value):
    def change(tables):
        find(tables, table, key_column, key)[column] = value
    return change


def add(table, columns, *values):
    def change(tables):
        tables[table] += rows(columns, *values)
    return change


def drop(table, column, value):
    def change(tables):
        tables[table] = [r for r in tables[table] if r[column] != value]
    return change


def component_in_program_files(name, attributes, key_path, registry=(), files=()):
    """A component of its own in ProgramFilesFolder, outside the user's
    profile, with its registry entries (key, root) and files."""
    def change(tables):
        tables["Component"].append({"Component": name, "Directory_": "ProgramFilesFolder",
                                    "Attributes": attributes, "KeyPath": key_path})
        tables["Registry"] += [{"Registry": key, "Root": root, "Component_": name}
                               for key, root in registry]
        tables["File"] += [{"File": key, "Component_": name, "FileName": file_name}
                           for key, file_name in files]
    return change


def moved_shortcut(tables):
    """The shortcut and its component to ProgramFilesFolder, the key path
    under HKLM: out of the user's profile, per-machine alone."""
    find(tables, "Component", "Component", "Shortcut")["Directory_"] = "ProgramFilesFolder"
    find(tables, "Shortcut", "Shortcut", "start")["Directory_"] = "ProgramFilesFolder"
    find(tables, "Registry", "Registry", "regShortcut")["Root"] = "2"


# (what, fault, the rules that forbid it)
FAULTS = [
    ("a long name without its short one",
     set_value("File", "FileName", "File", "licence", "LICENSE.txt"), ["ICE03"]),
    ("a short name longer than 8.3",
     set_value("Directory", "DefaultDir", "Directory", "INSTALLDIR", "TETRAEDER|Tetraeder"),
     ["ICE03"]),
    ("two files of one folder with one short name",
     set_value("File", "FileName", "File", "licence", "TETRAE~1.EXE|tetraeder.txt"), ["ICE03"]),
    ("the program's component keeps a file as key path",
     lambda t: find(t, "Component", "Component", "Program").update(Attributes="0",
                                                                    KeyPath="exe"),
     ["ICE38"]),
    ("a registry key path that is NULL, in the user's profile",
     set_value("Component", "KeyPath", "Component", "Folder", ""), ["ICE38"]),
    ("the folder's key path under HKLM",
     set_value("Registry", "Root", "Registry", "regFolder", "2"), ["ICE38"]),
    # In the Start menu the shortcut's component is in the user's profile
    # too.
    ("the shortcut's key path HKCU or HKLM by ALLUSERS",
     set_value("Registry", "Root", "Registry", "regShortcut", "-1"), ["ICE38", "ICE43"]),
    ("a shortcut in Program Files whose component's key path is under HKLM",
     moved_shortcut, ["ICE43"]),
    ("an HKLM value beside the program's HKCU key path",
     add("Registry", "Registry Root Component_", ("regMachine", "2", "Program")), ["ICE57"]),
    ("an HKCU value in a component with a file in Program Files as key path",
     component_in_program_files("Mixed", "0", "readme", registry=[("regUser", "1")],
                                files=[("readme", "README.TXT|README.txt")]),
     ["ICE57"]),
    ("a value HKCU or HKLM by ALLUSERS in a component with an HKLM key path",
     component_in_program_files("Either", "4", "regMachine",
                                registry=[("regMachine", "2"), ("regEither", "-1")]),
     ["ICE57"]),
    ("an HKCU value in a component whose key path is HKCU or HKLM by ALLUSERS",
     component_in_program_files("Either", "4", "regEither",
                                registry=[("regEither", "-1"), ("regUser", "1")]),
     ["ICE57"]),
    ("the program's folder left behind on uninstall",
     drop("RemoveFile", "FileKey", "removeINSTALLDIR"), ["ICE64"]),
    ("the Programs folder removed only on install",
     set_value("RemoveFile", "InstallMode", "FileKey", "removePrograms", "1"), ["ICE64"]),
    ("a folder of the Start menu not in RemoveFile",
     add("Directory", "Directory Directory_Parent DefaultDir",
         ("MenuFolder", "ProgramMenuFolder", "TETRAMNU|Tetraeder menu")), ["ICE64"]),
]


def failing_rules(tables):
    findings, _ = msi_rules.check(tables)
    return sorted({f.split(":")[0] for f in findings}), findings


class Rules(unittest.TestCase):
    def test_a_per_user_installer_as_ours_passes(self):
        rules, findings = failing_rules(GOOD)
        self.assertEqual(rules, [], findings)

    def test_each_fault_fails_its_rule(self):
        for what, fault, expected in FAULTS:
            with self.subTest(what):
                tables = copy.deepcopy(GOOD)
                fault(tables)
                rules, findings = failing_rules(tables)
                self.assertEqual(rules, expected, findings)


if __name__ == "__main__":
    unittest.main()
