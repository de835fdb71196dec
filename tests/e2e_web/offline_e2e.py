"""The page installable, safe and offline in headless Chromium: Chromium
finds no installability error and reads the manifest; the page asks no
other host for anything; its Content-Security-Policy stops inline script
and code made from strings; after the first visit the service worker
keeps every file, and with the server gone the reloaded page still
computes. A browser without WebAssembly or without WebAssembly's
exceptions, and a script that cannot be loaded, show a message instead
of the window; a script that comes late leaves the page undrawn until the
window shows; a browser without its own base64 decoder still starts the
program.

    offline_e2e.py <page folder> [unittest arguments]
"""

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
POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'; form-action 'none'")


class OfflineAndInstallable(unittest.TestCase):
    def setUp(self):
        self.server = PageServer(FOLDER)
        self.browser = Browser("de-DE")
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

    def test_chromium_finds_it_installable(self):
        # The service worker first: Chromium looks at the page as it is.
        self.browser.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1]())")
        errors = self.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])
        manifest = self.browser.cdp("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [])
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))
        self.assertIn('"display": "standalone"', manifest["data"])
        self.assertIn(f'"name": "{self.browser.driver.title}"', manifest["data"])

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
        # In a task of the page's own: the driver's scripts may make code.
        outcome = self.browser.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const script = document.createElement('script');
            script.textContent = 'window.inlineRan = true';
            document.body.append(script);
            setTimeout(() => {
              let made;
              try { made = new Function('return 1')(); } catch (e) { made = e.name; }
              let evaluated;
              try { evaluated = eval('2'); } catch (e) { evaluated = e.name; }
              done([window.inlineRan === true, made, evaluated]);
            }, 0);""")
        self.assertEqual(outcome, [False, "EvalError", "EvalError"])
        # The refusals are what the console reports, nothing else.
        errors = self.browser.console_errors()
        self.assertTrue(errors)
        for entry in errors:
            self.assertIn("Content Security Policy", entry["message"])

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

    def shown_instead_of_the_window(self, folder, setup=None):
        """[window hidden, status line hidden, its text, its height] once the
        page has loaded."""
        server = PageServer(folder)
        self.addCleanup(server.stop)
        with Browser("de-DE") as browser:
            if setup:
                browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": setup})
            browser.driver.get(server.url)
            browser.wait_until(lambda d: d.execute_script(
                "return document.readyState === 'complete'"), "the page has loaded")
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
        # Nothing runs, so the page's own line stays: the browser, which
        # held the first frame back for the script, draws it once the
        # script has failed.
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
        # The page's script comes half a second after the page: the browser
        # draws nothing until it has run, so the loading line never flashes
        # up before the window.
        server = PageServer(FOLDER, slow_files={"/tetraeder.js": 0.5})
        self.addCleanup(server.stop)
        with Browser("de-DE") as browser:
            browser.open(server.url)
            browser.wait_until(lambda d: d.execute_script(
                "return performance.getEntriesByName('first-contentful-paint').length"),
                "the first paint")
            first_paint, window_shown = browser.js(
                "return [performance.getEntriesByName('first-contentful-paint')[0].startTime,"
                " performance.getEntriesByName('tetraeder-window')[0].startTime]")
            self.assertGreaterEqual(window_shown, 500)
            self.assertGreater(first_paint, window_shown)


class OlderBrowsers(unittest.TestCase):
    def test_without_a_native_base64_decoder_the_module_still_loads(self):
        server = PageServer(FOLDER)
        self.addCleanup(server.stop)
        with Browser("de-DE") as browser:
            browser.cdp("Page.addScriptToEvaluateOnNewDocument",
                        {"source": "delete Uint8Array.fromBase64;"})
            browser.open(server.url)
            self.assertIsNone(browser.js("return Uint8Array.fromBase64"))
            browser.js("document.getElementById('e_eingabe').value = '10'")
            browser.js("document.getElementById('b_berechne').click()")
            self.assertEqual(browser.js("return document.getElementById('e_vol').value"), "117,85")
            self.assertEqual(browser.console_errors(), [])


if __name__ == "__main__":
    page_session.require_tools()
    FOLDER = page_session.page_folder()
    unittest.main(verbosity=2)
