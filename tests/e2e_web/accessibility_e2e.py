"""An accessibility audit of the page with axe-core, in one browser engine
(Chromium, WebKitGTK or Firefox, page_session.py):
the window, the window after a computation, the error dialog and the page
that shows the program's end, each without a violation of any rule axe
runs by default.

    accessibility_e2e.py --engine=NAME <page folder> <axe.min.js> [unittest arguments]
"""

import os
import sys
import unittest

from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
import page_session  # noqa: E402
from page_session import Browser, PageServer  # noqa: E402

FOLDER = None
ENGINE = "chromium"
AXE_SOURCE = None

RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document).then(
  (r) => done(r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(', ')})`)),
  (e) => done(['axe failed: ' + e]));
"""


class Audit(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(FOLDER)
        cls.browser = Browser("de-DE", ENGINE)
        cls.addClassCleanup(cls.server.stop)
        cls.addClassCleanup(cls.browser.close)

    def setUp(self):
        self.browser.open(self.server.url)

    def audit(self):
        # The driver's script is not the page's, so the page's policy does
        # not stop it.
        self.browser.js(AXE_SOURCE)
        return self.browser.js_async(RUN_AXE)

    def compute(self, text):
        driver = self.browser.driver
        self.browser.js("document.getElementById('e_eingabe').value = arguments[0]", text)
        driver.find_element(By.ID, "b_berechne").click()

    def test_the_window(self):
        self.assertEqual(self.audit(), [])

    def test_the_window_with_results(self):
        self.compute("10")
        self.assertEqual(self.audit(), [])

    def test_the_error_dialog(self):
        self.compute("abc")
        self.assertTrue(self.browser.js("return document.getElementById('error_dialog').open"))
        self.assertEqual(self.audit(), [])

    def test_the_programs_end(self):
        self.browser.driver.find_element(By.ID, "BitBtn1").click()
        self.assertFalse(self.browser.js("return document.getElementById('ended').hidden"))
        self.assertEqual(self.audit(), [])


if __name__ == "__main__":
    ENGINE = page_session.engine()
    page_session.require_tools(ENGINE)
    FOLDER = page_session.page_folder()
    if len(sys.argv) < 2:
        sys.exit("usage: accessibility_e2e.py <page folder> <axe.min.js>")
    axe_file = sys.argv.pop(1)
    with open(axe_file, encoding="utf-8") as axe:
        AXE_SOURCE = axe.read()
    unittest.main(verbosity=2)
