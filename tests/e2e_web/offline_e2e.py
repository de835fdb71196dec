"""The page installable, safe and offline, in one browser engine (Chromium,
WebKitGTK or Firefox, page_session.py): the manifest is linked and whole,
and Chromium, the one engine that has an installability check, finds no
installability error; the apple-touch-icon and the tags of a home-screen
web app for Safari on iPhone and iPad; the page asks no
other host for anything; its Content-Security-Policy stops inline script
and code made from strings; after the first visit the service worker
keeps every file, and with the server gone the reloaded page still
computes. A browser without WebAssembly or without WebAssembly's
exceptions, and a script that cannot be loaded, show a message instead
of the window; a script that comes late leaves the page undrawn until the
window shows (where the engine has blocking="render", by the browser;
elsewhere by the page, which holds its loading line back for a moment); a
browser without its own base64 decoder still starts the program.

    offline_e2e.py --engine=NAME <page folder> [unittest arguments]
"""

import base64
import hashlib
import json
import os
import shutil
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
import page_session  # noqa: E402
from page_session import Browser, PageServer  # noqa: E402

FOLDER = None
ENGINE = "chromium"
# Code the page's policy must stop: an inline script, a function made
# from a string, eval.
POLICY_PROBE = """
const script = document.createElement("script");
script.textContent = "document.documentElement.dataset.inline = 'ran'";
document.body.append(script);
setTimeout(() => {
  let made;
  try { made = new Function("return 1")(); } catch (e) { made = e.name; }
  let evaluated;
  try { evaluated = eval("2"); } catch (e) { evaluated = e.name; }
  document.documentElement.dataset.policyProbe =
      JSON.stringify([document.documentElement.dataset.inline === "ran", made, evaluated]);
}, 0);
"""
POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'; form-action 'none'")


class OfflineAndInstallable(unittest.TestCase):
    def setUp(self):
        self.server = PageServer(FOLDER)
        self.browser = Browser("de-DE", ENGINE)
        self.addCleanup(self.browser.close)
        self.addCleanup(self.server.stop)
        self.browser.open(self.server.url)
        self.browser.console_errors()

    def compute_ten(self):
        driver = self.browser.driver
        field = driver.find_element(By.ID, "e_eingabe")
        self.browser.js("arguments[0].value = '10'", field)
        driver.find_element(By.ID, "b_berechne").click()
        return [self.browser.js("return document.getElementById(arguments[0]).value", name)
                for name in ("e_vol", "e_seitenf", "e_oberf")]

    def test_the_manifest_is_whole_and_chromium_finds_it_installable(self):
        manifest = self.browser.js_async(
            "const done = arguments[arguments.length - 1];"
            "const href = document.querySelector('link[rel=manifest]').href;"
            "fetch(href).then((r) => r.json()).then(async (m) => {"
            "  const icons = await Promise.all(m.icons.map(async (i) => {"
            "    const r = await fetch(new URL(i.src, href));"
            "    return [i.sizes, r.status, r.headers.get('Content-Type')];"
            "  }));"
            "  done({name: m.name, display: m.display, icons: icons});"
            "}, (e) => done(String(e)));")
        self.assertEqual(manifest["name"], self.browser.driver.title)
        self.assertEqual(manifest["display"], "standalone")
        self.assertIn(["192x192", 200, "image/png"], manifest["icons"])
        if ENGINE != "chromium":
            # Only Chromium tells whether it would install the page.
            with self.assertRaisesRegex(RuntimeError, "Chromium only"):
                self.browser.cdp_chromium("Page.getInstallabilityErrors")
            print(f"{ENGINE}: no installability check (Chromium only)")
            return
        # The service worker first: Chromium looks at the page as it is.
        self.browser.js_async(
            "navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1]())")
        errors = self.browser.cdp_chromium("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])
        manifest = self.browser.cdp_chromium("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [])
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))
        self.assertIn('"display": "standalone"', manifest["data"])
        self.assertIn(f'"name": "{self.browser.driver.title}"', manifest["data"])

    def test_added_to_the_home_screen_it_has_its_icon_name_and_window(self):
        # Safari on iPhone and iPad reads no manifest's icons: its
        # "Add to Home Screen" takes the apple-touch-icon (180 x 180) and
        # the web app's title, and opens the page in a window of its own.
        tags = self.browser.js_async(
            "const done = arguments[arguments.length - 1];"
            "const meta = (n) => { const m = document.querySelector(`meta[name=\"${n}\"]`);"
            "                      return m && m.content; };"
            "const link = document.querySelector('link[rel=apple-touch-icon]');"
            "const icon = new Image();"
            "icon.onload = () => done({title: meta('apple-mobile-web-app-title'),"
            "  capable: meta('apple-mobile-web-app-capable'),"
            "  mobileCapable: meta('mobile-web-app-capable'),"
            "  href: link.getAttribute('href'), width: icon.naturalWidth,"
            "  height: icon.naturalHeight});"
            "icon.onerror = () => done('the icon did not load: ' + link.href);"
            "icon.src = link.href;")
        self.assertIsInstance(tags, dict, tags)
        self.assertEqual(tags["title"], self.browser.driver.title)
        self.assertEqual(tags["capable"], "yes")
        self.assertEqual(tags["mobileCapable"], "yes")
        self.assertEqual(tags["href"], "apple-touch-icon.png")
        self.assertEqual((tags["width"], tags["height"]), (180, 180))

    def test_no_request_leaves_the_pages_own_address(self):
        self.compute_ten()
        urls = self.browser.js(
            "return performance.getEntriesByType('resource').map(e => e.name)"
            ".concat([location.href])")
        self.assertTrue(urls)
        for url in urls:
            self.assertTrue(url.startswith(self.server.url), url)

    def test_the_policy_allows_only_the_pages_own_files(self):
        policy = self.browser.js(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertEqual(policy, POLICY)
        # The attempts are the page's own code (put before its script), as
        # the driver's scripts are not bound by the page's policy in every
        # engine; their outcome is left on the document.
        server = PageServer(FOLDER, prelude=POLICY_PROBE)
        self.addCleanup(server.stop)
        self.browser.open(server.url)
        outcome = self.browser.wait_until(lambda d: d.execute_script(
            "return document.documentElement.dataset.policyProbe"), "the probe's outcome")
        self.assertEqual(json.loads(outcome), [False, "EvalError", "EvalError"])
        # The refusals are what the console reports, nothing else.
        errors = self.browser.console_errors()
        self.assertTrue(errors)
        for entry in errors:
            self.assertIn("Content Security Policy", entry["message"])

    def test_from_the_kept_files_the_page_holds_its_script_admitted_by_its_digest(self):
        self.browser.wait_until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"),
            "the service worker controls the page")
        self.browser.open(self.server.url)
        scripts = self.browser.js(
            "return Array.from(document.scripts, (s) => [s.getAttribute('src'), s.text])")
        policy = self.browser.js(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        with open(os.path.join(FOLDER, "tetraeder.js"), encoding="utf-8") as f:
            kept_script = f.read()
        if ENGINE == "chromium":
            # Its static routes answer with the kept page as it is.
            self.assertEqual(len(scripts), 1)
            self.assertRegex(scripts[0][0], r"^tetraeder\.js\?v=[0-9a-f]+$")
            self.assertEqual(policy, POLICY)
        else:
            # The worker's page: the kept script inside (as the server sent
            # it, with the test's error watch before the file), the policy
            # admitting exactly that text and no other inline script.
            self.assertEqual(len(scripts), 1)
            src, text = scripts[0]
            self.assertIsNone(src)
            self.assertTrue(text.endswith(kept_script))
            digest = base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()
            self.assertEqual(policy, POLICY.replace(
                "'wasm-unsafe-eval';", f"'wasm-unsafe-eval' 'sha256-{digest}';"))
        self.assertEqual(self.compute_ten(), ["117,85", "43,30", "173,21"])
        self.assertEqual(self.browser.console_errors(), [])

    def test_with_the_server_gone_the_reloaded_page_computes(self):
        self.browser.wait_until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"),
            "the service worker controls the page")
        self.server.stop()
        self.browser.open(self.server.url)
        self.assertEqual(self.compute_ten(), ["117,85", "43,30", "173,21"])
        self.assertEqual(self.browser.console_errors(), [])



class LoadFailures(unittest.TestCase):
    LOADING = ("Tetraeder wird geladen … Erscheint das Fenster nicht, "
               "bitte die Seite neu laden.")

    @classmethod
    def setUpClass(cls):
        # One browser for all; each page from a server (an origin) of its own.
        cls.browser = Browser("de-DE", ENGINE)
        cls.addClassCleanup(cls.browser.close)

    def shown_instead_of_the_window(self, folder, setup=""):
        """[window hidden, status line hidden, its text, its height] once the
        page has loaded and its status line shows."""
        server = PageServer(folder, prelude=setup)
        self.addCleanup(server.stop)
        browser = self.browser
        browser.driver.get(server.url)
        browser.wait_until(lambda d: d.execute_script(
            "return document.readyState === 'complete' &&"
            " getComputedStyle(document.getElementById('status')).visibility === 'visible'"),
            "the page has loaded and its status line shows")
        return browser.js(
            "const status = document.getElementById('status');"
            "return [document.getElementById('window').hidden, status.hidden,"
            " status.textContent, status.getBoundingClientRect().height]")

    def test_a_browser_that_cannot_run_the_program(self):
        cannot = "Dieser Browser kann Tetraeder nicht ausführen: "
        for setup, why in (
                ("delete window.WebAssembly;", "ihm fehlt WebAssembly."),
                # WebAssembly without its exceptions: the program's module
                # does not compile, and no module that uses them is valid.
                ("WebAssembly.Module = function () {"
                 " throw new WebAssembly.CompileError('invalid opcode'); };"
                 " WebAssembly.validate = () => false;", "sein WebAssembly ist zu alt.")):
            with self.subTest(setup=setup):
                hidden, status_hidden, text, height = self.shown_instead_of_the_window(
                    FOLDER, setup)
                self.assertEqual([hidden, status_hidden, text], [True, False, cannot + why])
                self.assertGreater(height, 0)
                # Written by the script: shown at once, not after the
                # loading line's moment.
                self.assertEqual(self.browser.js(
                    "return getComputedStyle(document.getElementById('status')).animationName"),
                    "none")

    def test_a_program_that_cannot_be_made(self):
        # The module does not compile though WebAssembly has its exceptions:
        # the line names the error.
        hidden, status_hidden, text, _ = self.shown_instead_of_the_window(
            FOLDER, "WebAssembly.Module = function () {"
                    " throw new WebAssembly.CompileError('damaged'); };")
        self.assertEqual([hidden, status_hidden], [True, False])
        self.assertTrue(text.startswith("Tetraeder konnte nicht geladen werden ("), text)
        self.assertIn("damaged", text)
        self.assertTrue(text.endswith("). Bitte die Seite neu laden."), text)

    def test_without_the_script_the_loading_line_says_what_to_do(self):
        # Nothing runs, so the page's own line stays and shows after its
        # moment (in Chromium, which held the first frame back for the
        # script, once the script has failed).
        folder = tempfile.mkdtemp(prefix="tetraeder-page-")
        self.addCleanup(shutil.rmtree, folder)
        for name in os.listdir(FOLDER):
            if name not in ("tetraeder.js", "service_worker.js"):
                shutil.copy(os.path.join(FOLDER, name), folder)
        hidden, status_hidden, text, height = self.shown_instead_of_the_window(folder)
        self.assertEqual([hidden, status_hidden, text], [True, False, self.LOADING])
        self.assertGreater(height, 0)


class SlowNetwork(unittest.TestCase):
    def test_the_first_frame_shows_the_window_not_the_loading_line(self):
        # The page's script comes a moment after the page: the loading line
        # never flashes up before the window. Chromium draws nothing until
        # the script has run (blocking="render"); an engine without it
        # draws the page at once, but the loading line waits its moment
        # before it shows. That moment is stretched here, in a copy of the
        # page, from 1.5 s to ten minutes, so that however slowly a busy
        # machine starts the program, a first paint before the window can
        # only be the loading line not held back.
        folder = tempfile.mkdtemp(prefix="tetraeder-page-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copytree(FOLDER, folder, dirs_exist_ok=True)
        sheet = os.path.join(folder, "tetraeder.css")
        with open(sheet, encoding="utf-8") as f:
            css = f.read()
        moment = "animation: status-after-a-moment 0s 1.5s both;"
        self.assertEqual(css.count(moment), 1, "the loading line's moment in the style sheet")
        with open(sheet, "w", encoding="utf-8") as f:
            f.write(css.replace(moment, moment.replace("1.5s", "600s")))
        server = PageServer(folder, slow_files={"/tetraeder.js": 0.3})
        self.addCleanup(server.stop)
        with Browser("de-DE", ENGINE) as browser:
            blocks = browser.js("const s = document.createElement('script');"
                                "return !!(s.blocking && s.blocking.supports('render'));")
            if not blocks:
                print(f'{ENGINE}: no blocking="render" (Chromium and Safari only);'
                      " the page holds its loading line back")
            browser.open(server.url)
            first_paint, window_shown = browser.wait_until(lambda d: d.execute_script(
                "const paint = performance.getEntriesByName('first-contentful-paint')[0];"
                "const shown = performance.getEntriesByName('tetraeder-window')[0];"
                "return paint && shown && [paint.startTime, shown.startTime];"),
                "the first contentful paint")
            self.assertGreaterEqual(window_shown, 300)
            self.assertGreater(first_paint, window_shown)


class OlderBrowsers(unittest.TestCase):
    def test_without_a_native_base64_decoder_the_module_still_loads(self):
        server = PageServer(FOLDER, prelude=(
            "delete Uint8Array.fromBase64;"
            "document.documentElement.dataset.nativeBase64 = typeof Uint8Array.fromBase64;"))
        self.addCleanup(server.stop)
        with Browser("de-DE", ENGINE) as browser:
            browser.open(server.url)
            # Asked in the page: the driver's scripts may see objects of
            # their own (Firefox).
            self.assertEqual(browser.js("return document.documentElement.dataset.nativeBase64"),
                             "undefined")
            browser.js("document.getElementById('e_eingabe').value = '10'")
            browser.js("document.getElementById('b_berechne').click()")
            self.assertEqual(browser.js("return document.getElementById('e_vol').value"), "117,85")
            self.assertEqual(browser.console_errors(), [])


if __name__ == "__main__":
    ENGINE = page_session.engine()
    page_session.require_tools(ENGINE)
    FOLDER = page_session.page_folder()
    unittest.main(verbosity=2)
