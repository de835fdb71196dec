"""The page on three screens in one browser engine (Chromium, WebKitGTK or
Firefox, page_session.py), each kept as a screenshot in a folder of the
engine's own: at a device pixel ratio of 1 and of 2 (where the door glyph
takes its drawing for twice the density) and on a 360 x 640 phone screen,
where the whole window shows without scrolling sideways and a tap on a
control works; and the error dialog at 1 and 2.

    screenshots_e2e.py --engine=NAME <page folder> <screenshot folder> [unittest arguments]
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
SHOTS = None


def tap(browser, element_id):
    """A finger's tap on the middle of the element."""
    browser.tap(element_id)


class Screens(unittest.TestCase):
    def setUp(self):
        self.server = PageServer(FOLDER)
        self.addCleanup(self.server.stop)

    def show(self, browser, text):
        browser.open(self.server.url)
        browser.js("document.getElementById('e_eingabe').value = arguments[0]", text)
        browser.driver.find_element(By.ID, "b_berechne").click()

    def test_at_one_and_two_device_pixels_per_css_pixel(self):
        for scale, glyph in ((1, "btn_close.png"), (2, "btn_close_32.png")):
            with self.subTest(scale=scale), Browser("de-DE", ENGINE, width=640, height=400,
                                                    scale=scale) as browser:
                self.show(browser, "10")
                self.assertEqual(browser.js("return devicePixelRatio"), scale)
                src = browser.js(
                    "return new URL(document.querySelector('#BitBtn1 img').currentSrc).pathname")
                self.assertEqual(src, "/" + glyph)
                self.assertTrue(browser.screenshot(os.path.join(SHOTS, f"window_{scale}x.png")))
                # The error dialog over the window.
                browser.js("document.getElementById('e_eingabe').value = 'abc'")
                browser.driver.find_element(By.ID, "b_berechne").click()
                self.assertTrue(browser.js("return document.getElementById('error_dialog').open"))
                self.assertTrue(browser.screenshot(
                    os.path.join(SHOTS, f"error_dialog_{scale}x.png")))

    def test_on_a_phone_screen(self):
        # Chromium takes the page as a phone's browser (its viewport, touch);
        # the others show it in a window of the phone's size.
        with Browser("de-DE", ENGINE, width=360, height=640, scale=2, mobile=True) as browser:
            browser.open(self.server.url)
            sizes = browser.js(
                "const r = document.getElementById('window').getBoundingClientRect();"
                "return {inner: innerWidth, scroll: document.documentElement.scrollWidth,"
                " right: r.right, bottom: r.bottom, height: innerHeight};")
            self.assertEqual(sizes["inner"], 360)
            self.assertLessEqual(sizes["scroll"], sizes["inner"])
            self.assertLessEqual(sizes["right"], sizes["inner"])
            self.assertLessEqual(sizes["bottom"], sizes["height"])
            # Every control by touch: the field takes the text, Berechne
            # computes, the result fields take the focus, Close ends.
            tap(browser, "e_eingabe")
            self.assertEqual(browser.js("return document.activeElement.id"), "e_eingabe")
            browser.js("document.getElementById('e_eingabe').value = '10'")
            tap(browser, "b_berechne")
            self.assertEqual(browser.js("return document.getElementById('e_vol').value"), "117,85")
            for field in ("e_vol", "e_seitenf", "e_oberf"):
                tap(browser, field)
                # A tap into a field selects its text, as a click does.
                self.assertEqual(browser.js(
                    "const f = document.activeElement;"
                    " return [f.id, f.selectionStart, f.selectionEnd - f.value.length]"),
                    [field, 0, 0])
            self.assertTrue(browser.screenshot(os.path.join(SHOTS, "phone_360x640.png")))
            tap(browser, "BitBtn1")
            self.assertFalse(browser.js("return document.getElementById('ended').hidden"))
            self.assertEqual(browser.console_errors(), [])


if __name__ == "__main__":
    ENGINE = page_session.engine()
    page_session.require_tools(ENGINE)
    FOLDER = page_session.page_folder()
    if len(sys.argv) < 2:
        sys.exit("usage: screenshots_e2e.py <page folder> <screenshot folder>")
    SHOTS = os.path.join(sys.argv.pop(1), ENGINE)
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(verbosity=2)
