"""Windows Installer's validation rules (its ICEs) that need nothing but the
installer's tables, checked over the tables as `msiinfo export` writes them:
each table a list of rows, each row a dictionary of column name to value,
an empty string where the table holds null.

RULES lists them; check(tables) runs every one and returns the findings,
each "ICExx: what is wrong". A per-user installer (ours installs for the
user who runs it) must keep to all of them:

  ICE03  every name in File, Directory and Shortcut is "short|long", the
         short one a valid 8.3 name, unique in its folder
  ICE38  a component installed under the user's profile has a registry key
         under HKCU as its key path
  ICE43  a component with a non-advertised shortcut (one whose Target names
         no feature) has a registry key under HKCU as its key path
  ICE57  no component mixes per-user and per-machine data (registry
         entries, files, a folder as key path, non-advertised shortcuts)
  ICE64  every folder the installer makes under the user's profile is
         removed on uninstall through the RemoveFile table
"""

import re

# The folders of the user's profile: those that are the user's whatever
# ALLUSERS says, and those that are the user's in a per-user installation
# and all users' in a per-machine one.
PER_USER_FOLDERS = {
    "AppDataFolder", "FavoritesFolder", "LocalAppDataFolder", "MyPicturesFolder",
    "NetHoodFolder", "PersonalFolder", "PrintHoodFolder", "RecentFolder", "SendToFolder",
}
EITHER_FOLDERS = {
    "AdminToolsFolder", "DesktopFolder", "ProgramMenuFolder", "StartMenuFolder",
    "StartupFolder", "TemplateFolder",
}
PROFILE_FOLDERS = PER_USER_FOLDERS | EITHER_FOLDERS

# The Component table's Attributes bit for a registry key path, and the
# Registry table's roots: HKCU; HKCU or HKLM by ALLUSERS; the others.
REGISTRY_KEY_PATH = 0x4
HKCU = 1
HKCU_OR_HKLM = -1
# RemoveFile's InstallMode bit for a removal on uninstall.
REMOVE_ON_UNINSTALL = 0x2

USER, MACHINE, EITHER = "per-user", "per-machine", "per-user or per-machine"

# An 8.3 name: up to eight characters, a dot and up to three more, none of
# those a short name may not hold.
SHORT_NAME = re.compile(r'^[^\\?|><:/*"+,;=\[\]\s.]{1,8}(\.[^\\?|><:/*"+,;=\[\]\s.]{1,3})?$')


class Tables:
    """The installer's tables by name; a table it does not have is empty."""

    def __init__(self, tables):
        self._tables = tables

    def rows(self, name):
        return self._tables.get(name, [])

    def by_key(self, name, key):
        return {row[key]: row for row in self.rows(name)}

    def folders_up(self, directory):
        """`directory` and the folders above it, up to the root."""
        parents = {row["Directory"]: row["Directory_Parent"] for row in self.rows("Directory")}
        seen = []
        while directory and directory not in seen:
            seen.append(directory)
            directory = parents.get(directory, "")
        return seen

    def in_profile(self, directory):
        return any(d in PROFILE_FOLDERS for d in self.folders_up(directory))

    def folder_class(self, directory):
        """Whose a folder is: the nearest standard folder above it says."""
        for d in self.folders_up(directory):
            if d in PER_USER_FOLDERS:
                return USER
            if d in EITHER_FOLDERS:
                return EITHER
        return MACHINE

    def key_path_registry(self, component):
        """The Registry row of a component's registry key path, or None."""
        if not int(component["Attributes"] or 0) & REGISTRY_KEY_PATH or not component["KeyPath"]:
            return None
        return self.by_key("Registry", "Registry").get(component["KeyPath"])

    def advertised(self, shortcut):
        return shortcut["Target"] in self.by_key("Feature", "Feature")


def root_class(root):
    root = int(root)
    return USER if root == HKCU else EITHER if root == HKCU_OR_HKLM else MACHINE


def hkcu_key_path(tables, component, why):
    """The finding when `component` has no registry key path under HKCU."""
    name = component["Component"]
    if not int(component["Attributes"] or 0) & REGISTRY_KEY_PATH:
        return [f"component {name} {why}. It must use a registry key under HKCU as its "
                f"KeyPath, not a file."]
    if not component["KeyPath"]:
        return [f"component {name} {why}. It must use a registry key under HKCU as its "
                f"KeyPath. The KeyPath is currently NULL."]
    registry = tables.key_path_registry(component)
    if registry is None:
        return [f"component {name} {why}. Its KeyPath {component['KeyPath']} is no row of "
                f"the Registry table."]
    if int(registry["Root"]) != HKCU:
        return [f"component {name} {why}. Its KeyPath registry key must fall under HKCU "
                f"(its root is {registry['Root']})."]
    return []


def ice03(tables):
    problems, seen, names = [], {}, []

    def name(where, folder, value):
        names.append(where)
        short, bar, long_name = value.partition("|")
        if not bar or not long_name:
            problems.append(f"{where}: '{value}' has no short name")
            return
        if not SHORT_NAME.match(short):
            problems.append(f"{where}: '{short}' of '{value}' is no 8.3 name")
        key = (folder, short.upper())
        if key in seen:
            problems.append(f"{where}: short name '{short}' is also {seen[key]}'s in {folder}")
        seen[key] = where

    components = tables.by_key("Component", "Component")
    for row in tables.rows("File"):
        name(f"File {row['File']}", components[row["Component_"]]["Directory_"], row["FileName"])
    for row in tables.rows("Directory"):
        # DefaultDir is "target[:source]"; "." (the parent itself) and
        # TARGETDIR's SourceDir name no folder of their own.
        target = row["DefaultDir"].split(":")[0]
        if row["Directory"] == "TARGETDIR" or target == ".":
            continue
        name(f"Directory {row['Directory']}", row["Directory_Parent"], target)
    for row in tables.rows("Shortcut"):
        name(f"Shortcut {row['Shortcut']}", row["Directory_"], row["Name"])
    return problems, f"names in File, Directory and Shortcut: {len(names)}"


def ice38(tables):
    problems, looked = [], 0
    for component in tables.rows("Component"):
        if tables.in_profile(component["Directory_"]):
            looked += 1
            problems += hkcu_key_path(tables, component, "installs to user profile")
    return problems, f"components in the user's profile: {looked}"


def ice43(tables):
    problems, looked = [], set()
    components = tables.by_key("Component", "Component")
    for shortcut in tables.rows("Shortcut"):
        if tables.advertised(shortcut) or shortcut["Component_"] in looked:
            continue
        looked.add(shortcut["Component_"])
        problems += hkcu_key_path(tables, components[shortcut["Component_"]],
                                  "has non-advertised shortcuts")
    return problems, f"components with non-advertised shortcuts: {len(looked)}"


def ice57(tables):
    problems = []
    components = tables.rows("Component")
    for component in components:
        name, folder = component["Component"], component["Directory_"]
        data = []  # (class, what) of everything the component installs
        for row in tables.rows("Registry"):
            if row["Component_"] == name:
                data.append((root_class(row["Root"]), f"registry entry {row['Registry']}"))
        for row in tables.rows("File"):
            if row["Component_"] == name:
                data.append((tables.folder_class(folder), f"file {row['File']}"))
        for row in tables.rows("Shortcut"):
            if row["Component_"] == name and not tables.advertised(row):
                data.append((tables.folder_class(row["Directory_"]), f"shortcut {row['Shortcut']}"))
        registry = tables.key_path_registry(component)
        if registry is not None:
            key_path = root_class(registry["Root"])
        else:
            key_path = tables.folder_class(folder)
            if not component["KeyPath"]:
                data.append((key_path, f"its folder {folder} as key path"))
        classes = {c for c, _ in data}
        if USER in classes and MACHINE in classes:
            which = "an HKCU Registry" if key_path == USER else f"a {key_path}"
            problems.append(f"component {name} has both per-user and per-machine data with "
                            f"{which} KeyPath")
        elif EITHER in classes and key_path == MACHINE and any(
                c == EITHER and w.startswith("registry") for c, w in data):
            problems.append(f"component {name} has a registry entry that can be either "
                            f"per-user or per-machine and a per-machine KeyPath")
        elif USER in classes and key_path == EITHER:
            problems.append(f"component {name} has both per-user data and a keypath that can "
                            f"be either per-user or per-machine")
    return problems, f"components: {len(components)}"


def ice64(tables):
    problems, looked = [], 0
    removed = {row["DirProperty"] for row in tables.rows("RemoveFile")
               if not row["FileName"] and int(row["InstallMode"]) & REMOVE_ON_UNINSTALL}
    for row in tables.rows("Directory"):
        directory = row["Directory"]
        # The standard folders are the system's; "." names the parent again.
        if directory in PROFILE_FOLDERS or row["DefaultDir"].split(":")[0] == ".":
            continue
        if not tables.in_profile(directory):
            continue
        looked += 1
        if directory not in removed:
            problems.append(f"the directory {directory} is in the user profile but is not "
                            f"listed in the RemoveFile table to be removed on uninstall")
    return problems, f"folders made in the user's profile: {looked}"


RULES = [
    ("ICE03", ice03),
    ("ICE38", ice38),
    ("ICE43", ice43),
    ("ICE57", ice57),
    ("ICE64", ice64),
]


def check(tables):
    """Every rule over `tables` (table name -> rows): the findings, each
    "ICExx: ...", and a line a rule on what it looked at."""
    tables = Tables(tables)
    findings, looked = [], []
    for rule, run in RULES:
        problems, what = run(tables)
        findings += [f"{rule}: {p}" for p in problems]
        looked.append(f"{rule}: {'FAIL' if problems else 'ok'} ({what})")
    return findings, looked
