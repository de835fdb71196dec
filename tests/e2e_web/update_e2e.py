"""A new version of the page reaches a browser that already keeps the old
one, whole, in one browser engine (Chromium, WebKitGTK or Firefox,
page_session.py). The page's folder is served as most static servers do (a
Last-Modified and no Cache-Control), its files a day old, so that the
browser's HTTP cache holds them as fresh for hours. After a first visit
(the worker active, its cache complete) a second build takes the folder's
place: its document, script and style sheet carry the number of their
build, the files the page names have new addresses, and the worker a new
cache name. Within two visits the page shows the second build, every
file of one visit from the same build; an open page, its error dialog
open, is not reloaded when the new version takes over; and with the
server gone the reloaded page is still the second build and computes. A
second build whose style sheet is not yet on the server leaves the first
in use, whole, online and offline.

    update_e2e.py --engine=NAME <page folder> [unittest arguments]
"""

import hashlib
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
import page_session  # noqa: E402
from page_session import Browser, PageServer  # noqa: E402

FOLDER = None
ENGINE = "chromium"
DAY = 24 * 60 * 60
# The cache name the build gives a version of the page.
VERSION = re.compile(r"tetraeder-[0-9a-f]{16}")
# A file's version in the name the page gives it.
FILE_VERSION = re.compile(r"\?v=([0-9a-f]{16})")

# What one visit used: the build number of the page's document, of its
# script and of its style sheet as the browser applied them.
SHOWN = """
const root = document.documentElement;
return [root.dataset.build || null, root.dataset.scriptBuild || null,
        getComputedStyle(root).getPropertyValue('--build').trim().replace(/"/g, '') || null];
"""

# The registration and the caches: {names, active, installing, waiting} and,
# per cache, the paths it holds and the build number of each marked file.
KEPT = """
const done = arguments[arguments.length - 1];
const mark = /(?:data-build="|scriptBuild = "|--build: ")(\\d+)"/;
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const names = await caches.keys();
  const held = {};
  for (const name of names) {
    const cache = await caches.open(name);
    const files = {};
    for (const request of await cache.keys()) {
      const text = await (await cache.match(request)).text();
      const found = mark.exec(text);
      files[new URL(request.url).pathname] = found ? found[1] : null;
    }
    held[name] = files;
  }
  return {names, held,
          active: registration && registration.active ? registration.active.state : null,
          installing: !!(registration && registration.installing),
          waiting: !!(registration && registration.waiting)};
})().then(done, (error) => done({error: String(error)}));
"""


def write_build(folder, number, version):
    """The page's folder as build `number`: its document, script and style
    sheet marked with the number, the worker's cache name `version`, and
    the files' versions in the names that the page and the worker give
    them (name?v=...) those of the build."""
    def rewrite(name, change):
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as file:
            text = file.read()
        changed = change(text)
        if changed == text:
            raise AssertionError(f"{name}: nothing to mark")
        with open(path, "w", encoding="utf-8") as file:
            file.write(FILE_VERSION.sub(lambda found: "?v=" + hashlib.sha256(
                f"{found.group(1)} {number}".encode()).hexdigest()[:16], changed))

    for name in os.listdir(FOLDER):
        shutil.copy(os.path.join(FOLDER, name), folder)
    rewrite("index.html", lambda text: re.sub(r"<html\b", f'<html data-build="{number}"', text, 1))
    rewrite("tetraeder.js", lambda text: text +
            f'\ndocument.documentElement.dataset.scriptBuild = "{number}";\n')
    rewrite("tetraeder.css", lambda text: text + f'\n:root {{ --build: "{number}"; }}\n')
    rewrite("service_worker.js", lambda text: VERSION.sub(version, text))


def version_name(kept, version):
    return next(name for name in kept["names"] if version in name)


def age(folder, seconds):
    """Every file's times set `seconds` back."""
    then = time.time() - seconds
    for name in os.listdir(folder):
        os.utime(os.path.join(folder, name), (then, then))


class NewVersion(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(FOLDER, "service_worker.js"), encoding="utf-8") as file:
            built = VERSION.search(file.read()).group(0)
        # Two versions that the build could have named.
        self.versions = {number: "tetraeder-" + hashlib.sha256(
            f"{built} {number}".encode()).hexdigest()[:16] for number in (1, 2)}
        # Every file of the folder but the worker, and the page with its
        # script inside that the worker makes of them.
        self.files = sorted(["/", "/page_with_script.html"] +
                            [f"/{name}" for name in os.listdir(FOLDER)
                             if name != "service_worker.js"])
        self.folder = tempfile.mkdtemp(prefix="tetraeder-update-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.server = PageServer(self.folder)
        self.addCleanup(self.server.stop)
        self.browser = Browser("de-DE", ENGINE)
        self.addCleanup(self.browser.close)
        self.visits = []

    def kept(self):
        return self.browser.driver.execute_async_script(KEPT)

    def wait_until_kept(self, number):
        """Until build `number`'s worker is active and its cache the only one."""
        version = self.versions[number]

        def settled(_):
            kept = self.kept()
            return (kept.get("active") == "activated" and not kept["installing"]
                    and not kept["waiting"] and len(kept["names"]) == 1
                    and version in kept["names"][0])
        self.browser.wait_until(settled, f"build {number}'s worker active, its cache alone")
        files = self.kept()["held"][version_name(self.kept(), version)]
        marked = {path: build for path, build in files.items() if build is not None}
        print(f"  the cache of build {number} holds (file: build) {marked}", flush=True)

    def visit(self, what):
        """A new visit of the page: what each of its files came from."""
        self.browser.driver.get("about:blank")
        self.browser.open(self.server.url)
        shown = self.browser.js(SHOWN)
        self.visits.append((what, shown))
        print(f"{what}: document, script, style sheet of build {shown}", flush=True)
        self.assertEqual(len(set(shown)), 1, f"{what}: files of two builds {shown}")
        return shown[0]

    def new_version_arrives_under_an_open_dialog(self):
        """The second build's worker takes over while the error dialog is
        open: the page stays as it is, the dialog open."""
        self.browser.js("window.visitGoesOn = true;"
                        "document.getElementById('e_eingabe').value = 'abc';"
                        "document.getElementById('b_berechne').click()")
        self.browser.wait_until(lambda d: d.execute_script(
            "return document.getElementById('error_dialog').open"), "the error dialog opens")
        self.server.release()
        self.wait_until_kept(2)
        self.assertEqual(self.browser.js(
            "return [window.visitGoesOn === true, document.getElementById('error_dialog').open,"
            " document.getElementById('e_eingabe').value]"), [True, True, "abc"])

    def first_build_kept(self):
        """The first build, its files a day old, visited until its worker
        keeps every file."""
        write_build(self.folder, 1, self.versions[1])
        age(self.folder, DAY)
        self.assertEqual(self.visit("first visit"), "1")
        self.wait_until_kept(1)
        kept = self.kept()
        self.assertEqual(sorted(kept["held"][kept["names"][0]]), self.files)

    def test_the_second_build_is_shown_within_two_visits_and_offline(self):
        self.first_build_kept()
        write_build(self.folder, 2, self.versions[2])
        # The new worker reaches the browser only once the page is in use.
        self.server.hold("/service_worker.js")
        shown = self.visit("visit 1 after the second build")
        if shown != "2":
            self.new_version_arrives_under_an_open_dialog()
            shown = self.visit("visit 2 after the second build")
        self.server.release()
        self.assertEqual(shown, "2", f"the second build never shown: {self.visits}")
        self.wait_until_kept(2)
        self.assertEqual(self.visit("one more visit"), "2")

        self.server.stop()
        self.assertEqual(self.visit("offline"), "2")
        kept = self.kept()
        self.assertEqual(len(kept["names"]), 1, kept["names"])
        held = kept["held"][kept["names"][0]]
        self.assertEqual(sorted(held), self.files)
        marked = {path: number for path, number in held.items() if number is not None}
        self.assertEqual(marked, {path: "2" for path in
                                  ("/", "/index.html", "/tetraeder.js", "/tetraeder.css",
                                   "/page_with_script.html")})
        self.browser.js("document.getElementById('e_eingabe').value = '10';"
                        "document.getElementById('b_berechne').click()")
        self.assertEqual(self.browser.js("return document.getElementById('e_vol').value"),
                         "117,85")

    def test_a_second_build_half_uploaded_leaves_the_first_in_use_whole(self):
        self.first_build_kept()
        # The second build's worker is on the server, its style sheet not yet.
        write_build(self.folder, 2, self.versions[2])
        os.remove(os.path.join(self.folder, "tetraeder.css"))
        self.assertEqual(self.visit("visit 1, the second build half there"), "1")

        def tried(_):
            kept = self.kept()
            return (any(self.versions[2] in name for name in kept["names"])
                    and not kept["installing"] and not kept["waiting"])
        self.browser.wait_until(tried, "the second build's worker has tried to install")
        self.assertEqual(self.visit("visit 2, the second build half there"), "1")
        self.server.stop()
        self.assertEqual(self.visit("offline"), "1")
        kept = self.kept()
        held = kept["held"][version_name(kept, self.versions[1])]
        self.assertEqual(sorted(held), self.files)


if __name__ == "__main__":
    ENGINE = page_session.engine()
    page_session.require_tools(ENGINE)
    FOLDER = page_session.page_folder()
    unittest.main(verbosity=2)
