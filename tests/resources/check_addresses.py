#!/usr/bin/env python3
"""The project's addresses and its AppStream id are set once, in
CMakeLists.txt; every file that names them agrees with that.

  check_addresses.py HOMEPAGE RELEASES CONTACT MAINTAINER APP_ID SOURCE_DIR
                     [PACKAGING_DIR]

HOMEPAGE and RELEASES are URLs (the homepage, where the releases are
found), CONTACT and MAINTAINER "Name <address>" (the upstream contact, the
Debian package's maintainer), APP_ID the AppStream id. The files that carry
them in the source tree, because their tools read them there:

  debian/control             Maintainer, Homepage
  debian/changelog           the newest entry's trailer: the maintainer
  debian/copyright           Upstream-Contact, Source (the releases)
  debian/watch               Source (the releases)
  debian/upstream/metadata   Contact, Bug-Submit (mailto: the contact)
  app/resources/APP_ID.metainfo.xml   its id, the desktop entry it launches
                             (APP_ID.desktop, which must exist), the
                             developer's id (APP_ID less its last part) and
                             the homepage

PACKAGING_DIR, where the build writes the manual page from its template,
adds that: it names the contact, the homepage and the releases.

As the version check does, the checker first proves that it notices a
disagreement: for each value, a copy of its file with that value changed
everywhere in it is reported, and only it.

Exit status 0 when every file agrees, 1 with the problems on stderr.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

from check_version import checker_notices_disagreement, problems_of


def field(name):
    """A reader of the first NAME: field of a deb822 or YAML file."""
    def read(text):
        match = re.search(r"^%s:[ \t]*(.*?)[ \t]*$" % re.escape(name), text, re.M)
        return match.group(1) if match else None
    return read


def changelog_maintainer(text):
    """The name and address in the newest entry's trailer line."""
    match = re.search(r"^ -- (.*?)  \S", text, re.M)
    return match.group(1) if match else None


def metainfo(path, attribute=None):
    """A reader of the text, or the ATTRIBUTE, of the element at PATH in the
    metainfo."""
    def read(text):
        element = ET.fromstring(text.encode("utf-8")).find(path)
        if element is None:
            return None
        return element.get(attribute) if attribute else element.text
    return read


def man_page(label):
    """A reader of the value after LABEL in the manual page's text."""
    def read(text):
        flat = " ".join(text.split())
        match = re.search(re.escape(label) + r" (\S+?)[,.]?(?: |$)", flat)
        return match.group(1) if match else None
    return read


def man_page_contact(text):
    match = re.search(r"^Reports and patches go to (.*)\.$", text, re.M)
    return match.group(1) if match else None


def address_of(person):
    match = re.fullmatch(r"[^<>]+ <([^<>@ ]+@[^<>@ ]+)>", person)
    if not match:
        raise SystemExit("not 'Name <address>': %s" % person)
    return match.group(1)


def checked_values(homepage, releases, contact, maintainer, app_id, source_dir, packaging_dir):
    """(path, reader, the value the file must name) of every address."""
    debian = os.path.join(source_dir, "debian")
    info = os.path.join(source_dir, "app", "resources", app_id + ".metainfo.xml")
    values = [
        (os.path.join(debian, "control"), field("Maintainer"), maintainer),
        (os.path.join(debian, "control"), field("Homepage"), homepage),
        (os.path.join(debian, "changelog"), changelog_maintainer, maintainer),
        (os.path.join(debian, "copyright"), field("Upstream-Contact"), contact),
        (os.path.join(debian, "copyright"), field("Source"), releases),
        (os.path.join(debian, "watch"), field("Source"), releases),
        (os.path.join(debian, "upstream", "metadata"), field("Contact"), contact),
        (os.path.join(debian, "upstream", "metadata"), field("Bug-Submit"),
         "mailto:" + address_of(contact)),
        (info, metainfo("id"), app_id),
        (info, metainfo("launchable[@type='desktop-id']"), app_id + ".desktop"),
        (info, metainfo("developer", "id"), app_id.rpartition(".")[0]),
        (info, metainfo("url[@type='homepage']"), homepage),
    ]
    if packaging_dir:
        page = os.path.join(packaging_dir, "tetraeder.1")
        values += [
            (page, man_page_contact, contact),
            (page, man_page("The project's homepage,"), homepage),
            (page, man_page("with its releases at"), releases),
        ]
    return values


def main(argv):
    if len(argv) not in (7, 8):
        sys.stderr.write(__doc__)
        return 2
    homepage, releases, contact, maintainer, app_id, source_dir = argv[1:7]
    packaging_dir = argv[7] if len(argv) == 8 else None
    address_of(maintainer)
    values = checked_values(homepage, releases, contact, maintainer, app_id, source_dir,
                            packaging_dir)
    problems = problems_of(values, "the address")
    desktop = os.path.join(source_dir, "app", "resources", app_id + ".desktop")
    if not os.path.isfile(desktop):
        problems.append("no desktop entry %s for the AppStream id %s" % (desktop, app_id))
    if not re.fullmatch(r"[a-z][a-z0-9]*(\.[a-z][a-z0-9_]*){2,}", app_id):
        problems.append("the AppStream id %s is not lower-case reverse DNS" % app_id)
    if not problems:
        problems = checker_notices_disagreement(values, "the address", every=True)
    for p in problems:
        sys.stderr.write(p + "\n")
    if not problems:
        print("every file names the addresses and the AppStream id of CMakeLists.txt")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
