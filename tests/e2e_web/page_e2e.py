"""The page driven as a person would, in one browser engine (Chromium,
WebKitGTK or Firefox, page_session.py): the window's
controls where the form's facts put them, the results in the browser's
language, the keys, the error dialog and its answers, the end of the
program, odd texts through the page's entry points, the accessible names,
the page's description in its language, the results' announcement in the
live region, and a console without errors.

    page_e2e.py --engine=NAME <page folder> [unittest arguments]
"""

import base64
import json
import os
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
import page_session  # noqa: E402
from page_session import Browser, PageServer  # noqa: E402

FOLDER = None
ENGINE = "chromium"
FIXED_LINES = ("\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
               "Press Cancel to kill the program.")

# The form's facts as the program itself gives them (a second instance of
# the program, in the page).
FACTS_SCRIPT = """
const done = arguments[arguments.length - 1];
Promise.resolve(createTetraeder({wasmBinary: tetraederModule()})).then((program) => done(program.formFacts()),
                                        (e) => done(String(e)));
"""


def original_font():
    """Liberation Sans as the machine has it (Liberation 2 where it is there)."""
    for folder in ("liberation2", "liberation"):
        path = f"/usr/share/fonts/truetype/{folder}/LiberationSans-Regular.ttf"
        if os.path.exists(path):
            return path
    raise AssertionError("Liberation Sans is missing (fonts-liberation)")


def shown_text(caption):
    """A caption as drawn: the access key's ampersand gone."""
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


class PageTest(unittest.TestCase):
    language = "de-DE"

    @classmethod
    def setUpClass(cls):
        # The error watcher runs before the page's script (PageServer).
        cls.server = PageServer(FOLDER)
        cls.browser = Browser(cls.language, ENGINE)
        cls.addClassCleanup(cls.server.stop)
        cls.addClassCleanup(cls.browser.close)
        cls.browser.open(cls.server.url)
        cls.facts = cls.browser.driver.execute_async_script(FACTS_SCRIPT)

    def setUp(self):
        self.browser.open(self.server.url)
        self.browser.console_errors()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [])

    # helpers

    @property
    def driver(self):
        return self.browser.driver

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def value(self, name):
        return self.browser.js("return document.getElementById(arguments[0]).value", name)

    def results(self):
        return [self.value(name) for name in ("e_vol", "e_seitenf", "e_oberf")]

    def type_edge(self, text):
        field = self.element("e_eingabe")
        field.click()
        self.browser.js("arguments[0].select()", field)
        field.send_keys(text)

    def set_edge(self, text):
        """A text put in the field by the page's own entry point, however odd."""
        # As JSON with only ASCII, so that a lone surrogate survives the way.
        self.browser.js("const f = document.getElementById('e_eingabe');"
                        "f.value = JSON.parse(arguments[0]);"
                        "f.dispatchEvent(new Event('input'));", json.dumps(text))

    def press(self, *keys):
        self.browser.press(*keys)

    def alt(self, key):
        self.browser.chord(Keys.ALT, key)

    def focused(self):
        return self.browser.js("return document.activeElement.id")

    def dialog_open(self):
        return self.browser.js("return document.getElementById('error_dialog').open")

    def ended(self):
        return self.browser.js("return !document.getElementById('ended').hidden")

    def wait_for_dialog(self):
        self.browser.wait_until(lambda d: self.dialog_open(), "the error dialog opens")

    def wait_for_end(self):
        self.browser.wait_until(lambda d: self.ended(), "the page shows the program's end")

    def open_dialog_for(self, text):
        self.type_edge(text)
        self.element("b_berechne").click()
        self.wait_for_dialog()


class TheWindow(PageTest):
    def test_controls_sit_at_the_facts_rectangles_with_their_texts_and_fonts(self):
        facts = self.facts
        self.assertEqual(self.driver.title, facts["title"])
        area = self.browser.js("return document.getElementById('window').getBoundingClientRect()")
        self.assertEqual((area["width"], area["height"]),
                         (facts["clientWidth"], facts["clientHeight"]))
        self.assertEqual(len(facts["controls"]), 11)
        for control in facts["controls"]:
            with self.subTest(control=control["name"]):
                box = self.browser.js(
                    "const e = document.getElementById(arguments[0]);"
                    "const r = e.getBoundingClientRect(); const s = getComputedStyle(e);"
                    "return {left: r.left, top: r.top, width: r.width, height: r.height,"
                    " scroll: e.scrollWidth, client: e.clientWidth, text: e.innerText,"
                    " value: e.value, size: s.fontSize, family: s.fontFamily,"
                    " background: s.backgroundColor, tag: e.tagName};", control["name"])
                self.assertEqual(box["left"] - area["left"], control["left"])
                self.assertEqual(box["top"] - area["top"], control["top"])
                self.assertEqual(box["height"], control["height"])
                if control["kind"] == "label":
                    # As wide as its text, at least the facts' width; the
                    # text is never cut.
                    self.assertGreaterEqual(box["width"], control["width"])
                    self.assertLessEqual(box["scroll"], box["client"])
                    self.assertEqual(box["text"], shown_text(control["text"]))
                else:
                    self.assertEqual(box["width"], control["width"])
                if control["kind"] == "field":
                    self.assertEqual(box["value"], control["text"])
                if control["kind"] in ("button", "closeButton"):
                    self.assertEqual(box["text"].strip(), shown_text(control["text"]))
                    self.assertLessEqual(box["scroll"], box["client"])
                if control["font"] == "control":
                    self.assertEqual(box["size"], f"{facts['controlFontPixelHeight']}px")
                    self.assertTrue(box["family"].startswith(f'"{facts["controlFontFace"]}"')
                                    or box["family"].startswith(facts["controlFontFace"]))
                yellow = "rgb({}, {}, {})".format(*facts["resultFieldColor"])
                self.assertEqual(box["background"] == yellow, control["yellow"])

    def test_the_font_served_with_the_page_draws_every_text_as_its_original(self):
        # Where Arial is missing the page's own subset draws the texts: each
        # must measure as Liberation Sans (the machine's, Arial's widths in
        # every version; kerning left out, which versions differ in)
        # measures it, which a character missing from the subset (drawn by
        # the fallback, a monospaced face) would not. First each character
        # at 1000 px, within a pixel (a fallback glyph is off by 16 px and
        # more), in every engine; then the whole texts at the window's 21
        # px exactly, except in WebKitGTK, which rounds every advance to
        # whole pixels, the hinted original's and the subset's apart. The
        # machine's file is handed to the page as the bytes of a web font
        # (no address, so the page's policy has no say).
        with open(original_font(), "rb") as f:
            original = base64.b64encode(f.read()).decode("ascii")
        texts = [shown_text(c["text"]) for c in self.facts["controls"]]
        texts += ["0123456789", "117,85 43,30 173,21", "117.851,13 117,851.13 -1e5"]
        characters = sorted(set("".join(texts)))
        measure = (
            "const done = arguments[arguments.length - 1];"
            "const [texts, size] = [arguments[0], arguments[2]];"
            "const bytes = Uint8Array.from(atob(arguments[1]), (c) => c.charCodeAt(0));"
            "const face = new FontFace('Original Liberation Sans', bytes.buffer);"
            "document.fonts.add(face);"
            "Promise.all([face.load(), document.fonts.load("
            "    `${size}px \"Tetraeder Sans\"`, texts.join(''))]).then(() => {"
            "  const c = document.createElement('canvas').getContext('2d');"
            "  c.fontKerning = 'none';"
            "  const width = (font, t) => { c.font = font; return c.measureText(t).width; };"
            "  done(texts.map((t) => [t, width(`${size}px \"Tetraeder Sans\", monospace`, t),"
            "      width(`${size}px \"Original Liberation Sans\", monospace`, t)]));"
            "}, (e) => done(String(e)));")
        widths = self.browser.js_async(measure, characters, original, 1000)
        self.assertIsInstance(widths, list, widths)
        self.assertEqual(len(widths), len(characters))
        for character, subset, original_width in widths:
            with self.subTest(character=character):
                self.assertAlmostEqual(subset, original_width, delta=1.0)
        # The whole texts at the window's size, exactly, where the engine
        # keeps the advances' fractions.
        if ENGINE == "webkit":
            print("webkit: advances rounded to whole pixels; whole texts at 21 px not compared")
            return
        widths = self.browser.js_async(measure, texts, original, 21)
        self.assertIsInstance(widths, list, widths)
        for text, subset, original_width in widths:
            with self.subTest(text=text):
                self.assertAlmostEqual(subset, original_width, delta=0.01)

    def test_the_close_button_shows_the_door_glyph(self):
        glyph = self.browser.js(
            "const i = document.querySelector('#BitBtn1 img');"
            "return {src: new URL(i.currentSrc).pathname, width: i.naturalWidth,"
            " complete: i.complete};")
        self.assertTrue(glyph["complete"])
        self.assertEqual(glyph["src"], "/btn_close.png")
        self.assertEqual(glyph["width"], 16)

    def test_the_page_icon_and_manifest_are_linked(self):
        links = self.browser.js(
            "return [...document.querySelectorAll('link[rel=icon], link[rel=manifest]')]"
            ".map(l => l.getAttribute('href'))")
        self.assertIn("tetraeder_32.png", links)
        self.assertIn("manifest.webmanifest", links)

    def test_the_page_describes_itself_in_its_language(self):
        lang, descriptions = self.browser.js(
            "return [document.documentElement.lang,"
            " [...document.querySelectorAll('meta[name=description]')].map(m => m.content)]")
        self.assertEqual(lang, "de")
        self.assertEqual(len(descriptions), 1, descriptions)
        self.assertTrue(descriptions[0].strip(), descriptions)


class Computing(PageTest):
    def test_ten_gives_the_three_results_with_the_languages_separators(self):
        self.type_edge("10")
        self.element("b_berechne").click()
        self.assertEqual(self.results(), ["117,85", "43,30", "173,21"])

    def test_a_thousands_separator_in_a_result(self):
        self.type_edge("100")
        self.element("b_berechne").click()
        self.assertEqual(self.results(), ["117.851,13", "4.330,13", "17.320,51"])

    def test_odd_texts_end_in_a_result_or_in_the_dialog(self):
        odd = {
            "control characters": "1\u0000\u0007\u001b\u007f0",
            "a lone surrogate": "1\ud8000",
            "a right-to-left override": "\u202e01",
            "a megabyte of digits": "9" * (1 << 20),
            "a megabyte of letters": "x" * (1 << 20),
            "a line break": "1\n0",
            "the empty text": "",
            "a format": "%s%n%1",
        }
        for name, text in odd.items():
            with self.subTest(text=name):
                self.set_edge(text)
                self.element("b_berechne").click()
                if self.dialog_open():
                    shown = self.browser.js("return document.getElementById('error_text').textContent")
                    self.assertTrue(shown.endswith("Press Cancel to kill the program."))
                    self.press(Keys.ENTER)
                    self.browser.wait_until(lambda d: not self.dialog_open(), "OK closes it")
                else:
                    self.assertNotEqual(self.results(), ["0", "0", "0"])
                self.assertEqual(self.browser.console_errors(), [])

    def test_a_nul_is_part_of_the_text(self):
        # "1", NUL, "0" is no number; cut at the NUL it would give the
        # results of 1.
        self.set_edge("1\u00000")
        self.element("b_berechne").click()
        self.assertTrue(self.dialog_open())
        self.assertEqual(self.results(), ["0", "0", "0"])


class EnglishComputing(PageTest):
    language = "en-US"

    def test_ten_gives_the_same_digits_with_points(self):
        self.type_edge("10")
        self.element("b_berechne").click()
        self.assertEqual(self.results(), ["117.85", "43.30", "173.21"])

    def test_a_thousands_separator_in_a_result(self):
        self.type_edge("100")
        self.element("b_berechne").click()
        self.assertEqual(self.results(), ["117,851.13", "4,330.13", "17,320.51"])


class Keys_(PageTest):
    def test_the_edge_field_has_the_focus_with_its_text_selected_as_the_window_shows(self):
        # As on the desktop: typing at once replaces the "0".
        self.assertEqual(self.focused(), "e_eingabe")
        self.assertEqual(self.browser.js(
            "const f = document.activeElement; return [f.value, f.selectionStart, f.selectionEnd]"),
            ["0", 0, 1])
        self.press("1", "0")
        self.assertEqual(self.value("e_eingabe"), "10")
        self.element("b_berechne").click()
        self.assertEqual(self.results(), ["117,85", "43,30", "173,21"])

    def test_tab_and_shift_tab_follow_the_designs_order(self):
        order = sorted((c for c in self.facts["controls"] if c["tabOrder"] >= 0),
                       key=lambda c: c["tabOrder"])
        names = [c["name"] for c in order]
        self.assertEqual(self.focused(), names[0])
        seen = [self.focused()]
        for _ in names[1:]:
            self.press(Keys.TAB)
            seen.append(self.focused())
        self.assertEqual(seen, names)
        back = [self.focused()]
        for _ in names[1:]:
            self.browser.chord(Keys.SHIFT, Keys.TAB)
            back.append(self.focused())
        self.assertEqual(back, list(reversed(names)))

    def test_tab_into_a_field_selects_its_whole_text(self):
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "e_vol")
        selection = self.browser.js(
            "const f = document.activeElement; return [f.selectionStart, f.selectionEnd, f.value.length]")
        self.assertEqual(selection[0], 0)
        self.assertEqual(selection[1], selection[2])

    def test_enter_in_the_field_selects_all_and_types_nothing(self):
        self.type_edge("12")
        self.browser.js("document.activeElement.setSelectionRange(1, 1)")
        self.press(Keys.ENTER)
        self.assertEqual(self.value("e_eingabe"), "12")
        self.assertEqual(self.browser.js(
            "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]"), [0, 2])
        self.assertEqual(self.results(), ["0", "0", "0"])

    def test_enter_on_berechne_computes_when_the_key_comes_up(self):
        self.type_edge("10")
        button = self.element("b_berechne")
        self.browser.js("arguments[0].focus()", button)
        self.browser.key_down(Keys.ENTER)
        self.assertEqual(self.results(), ["0", "0", "0"])
        self.browser.key_up(Keys.ENTER)
        self.assertEqual(self.results(), ["117,85", "43,30", "173,21"])

    def test_space_on_berechne_computes(self):
        self.type_edge("10")
        self.browser.js("document.getElementById('b_berechne').focus()")
        self.press(Keys.SPACE)
        self.assertEqual(self.results(), ["117,85", "43,30", "173,21"])

    def test_escape_in_the_window_does_nothing(self):
        self.type_edge("10")
        self.press(Keys.ESCAPE)
        self.assertFalse(self.ended())
        self.assertEqual(self.value("e_eingabe"), "10")

    def test_close_button_alt_c_and_c_on_a_button_end_the_program(self):
        ways = {
            "click": lambda: self.element("BitBtn1").click(),
            "Alt+C in the field": lambda: self.alt("c"),
            "C on Berechne": lambda: (self.browser.js(
                "document.getElementById('b_berechne').focus()"), self.press("c")),
            "Enter on the close button": lambda: (self.browser.js(
                "document.getElementById('BitBtn1').focus()"), self.press(Keys.ENTER)),
        }
        for way, act in ways.items():
            with self.subTest(way=way):
                self.browser.open(self.server.url)
                act()
                self.wait_for_end()
                self.assertTrue(self.browser.js("return document.getElementById('window').hidden"))
                self.assertEqual(self.focused(), "restart")

    def test_c_in_the_field_is_typed(self):
        self.type_edge("c")
        self.assertFalse(self.ended())
        self.assertEqual(self.value("e_eingabe"), "c")


class ErrorDialog(PageTest):
    def expect_dialog(self, message, drawn=None):
        """The dialog shows `message` (drawn as `drawn`); its composed text."""
        composed = f"{message}.{FIXED_LINES}"
        drawn = message if drawn is None else drawn
        title = self.browser.js("return document.getElementById('error_title').textContent")
        shown = self.browser.js("return document.getElementById('error_text').textContent")
        self.assertEqual(title, "tetraeder")
        # Drawn with single line breaks, the message isolated.
        self.assertEqual(shown, "\u2066" + drawn + ".\u2069" +
                         FIXED_LINES.replace("\r\n", "\n"))
        buttons = self.browser.js(
            "return ['error_ok', 'error_cancel'].map(i => document.getElementById(i).innerText)")
        self.assertEqual(buttons, [shown_text(self.facts["okCaption"]),
                                   shown_text(self.facts["cancelCaption"])])
        self.assertEqual(self.focused(), "error_ok")
        return composed

    def test_a_text_that_is_no_number(self):
        self.open_dialog_for("abc")
        self.expect_dialog('"abc" is an invalid float')

    def test_an_overflow(self):
        self.open_dialog_for("7e12")
        self.expect_dialog("Floating point overflow")

    def test_the_dialog_is_modal(self):
        self.open_dialog_for("abc")
        self.assertTrue(self.browser.js(
            "return document.getElementById('window').matches(':modal, :modal ~ *') ||"
            " document.querySelector('dialog:modal') !== null"))
        # Tab and Shift+Tab go from one button to the other and never leave
        # the dialog (not to the window, nor to the browser's own bar).
        seen = []
        for key in (Keys.TAB, Keys.TAB, Keys.TAB):
            self.press(key)
            seen.append(self.focused())
        self.browser.chord(Keys.SHIFT, Keys.TAB)
        seen.append(self.focused())
        self.assertEqual(seen, ["error_cancel", "error_ok", "error_cancel", "error_ok"])

    def test_ok_enter_and_o_close_the_dialog_and_the_window_goes_on(self):
        for name, answer in {"click": lambda: self.element("error_ok").click(),
                             "Enter": lambda: self.press(Keys.ENTER),
                             "O": lambda: self.press("o"),
                             "Alt+O": lambda: self.alt("o")}.items():
            with self.subTest(answer=name):
                self.browser.open(self.server.url)
                self.open_dialog_for("abc")
                answer()
                self.browser.wait_until(lambda d: not self.dialog_open(), "the dialog closes")
                # The focus is back where it was.
                self.assertEqual(self.focused(), "b_berechne")
                self.assertFalse(self.ended())
                self.assertEqual(self.results(), ["0", "0", "0"])
                self.type_edge("10")
                self.element("b_berechne").click()
                self.assertEqual(self.results(), ["117,85", "43,30", "173,21"])

    def test_cancel_and_escape_end_the_program_and_it_can_start_again(self):
        for name, answer in {"Cancel": lambda: self.element("error_cancel").click(),
                             "Escape": lambda: self.press(Keys.ESCAPE)}.items():
            with self.subTest(answer=name):
                self.browser.open(self.server.url)
                self.open_dialog_for("abc")
                answer()
                self.wait_for_end()
                self.assertFalse(self.dialog_open())
        self.element("restart").click()
        self.browser.wait_for_window()
        self.type_edge("10")
        self.element("b_berechne").click()
        self.assertEqual(self.results(), ["117,85", "43,30", "173,21"])

    def test_ctrl_c_copies_the_exact_text(self):
        self.open_dialog_for("a\u202eb%s")
        # Drawn with the override made visible; copied as it is.
        composed = self.expect_dialog('"a\u202eb%s" is an invalid float',
                                      '"a[U+202E]b%s" is an invalid float')
        self.browser.chord(Keys.CONTROL, "c")
        self.assertTrue(self.dialog_open())
        self.assertEqual(self.browser.copied_text(), composed)


class Accessibility(PageTest):
    def test_each_field_is_named_by_its_label(self):
        # The names and roles the engine computes for assistive technology
        # (the driver's computed label and role).
        labels = {c["name"]: c for c in self.facts["controls"]}
        for link in self.facts["fieldLabels"]:
            with self.subTest(field=link["field"]):
                field = self.element(link["field"])
                self.assertEqual(field.aria_role, "textbox")
                self.assertEqual(field.accessible_name, shown_text(labels[link["label"]]["text"]))
        for name, shown in (("b_berechne", "Berechne"), ("BitBtn1", "Close")):
            with self.subTest(button=name):
                self.assertEqual(self.element(name).aria_role, "button")
                self.assertEqual(self.element(name).accessible_name, shown)


# Each text node put into the live region from now on, in order.
WATCH_ANNOUNCEMENTS = """
window.announced = [];
new MutationObserver((records) => {
  for (const record of records) {
    for (const node of record.addedNodes) window.announced.push(node.textContent);
  }
}).observe(document.getElementById('announcement'), {childList: true, subtree: true});
"""


class Announcement(PageTest):
    """What a screen reader hears after "Berechne": the polite live region."""

    TEN = "Volumen: 117,85; Seitenfläche: 43,30; Oberfläche: 173,21"

    def announced(self):
        return self.browser.js("return document.getElementById('announcement').textContent")

    def compute(self, text):
        self.type_edge(text)
        self.element("b_berechne").click()

    def test_berechne_puts_the_results_into_the_polite_live_region(self):
        self.assertEqual(self.announced(), "")
        self.compute("10")
        self.assertEqual(self.announced(), self.TEN)
        self.assertEqual(self.focused(), "b_berechne")
        region = self.element("announcement")
        self.assertEqual(region.get_attribute("role"), "status")
        self.assertEqual(region.get_attribute("aria-live"), "polite")
        # Drawn nowhere: no room taken, everything clipped.
        box = self.browser.js("const r = arguments[0].getBoundingClientRect();"
                              "return [r.width, r.height, getComputedStyle(arguments[0]).clipPath];",
                              region)
        self.assertLessEqual(box[0], 1)
        self.assertLessEqual(box[1], 1)
        self.assertEqual(box[2], "inset(50%)")

    def test_an_error_empties_the_live_region(self):
        self.compute("10")
        self.open_dialog_for("abc")
        self.assertEqual(self.announced(), "")

    def test_the_same_results_again_are_a_new_text_to_read(self):
        self.browser.js(WATCH_ANNOUNCEMENTS)
        self.compute("10")
        self.element("b_berechne").click()
        self.assertEqual(self.browser.js("return window.announced"), [self.TEN, self.TEN])

    def test_the_announcement_is_a_status_in_the_accessibility_tree(self):
        self.compute("10")
        # The role as the engine computes it for assistive technology, in
        # every engine through the driver.
        region = self.element("announcement")
        self.assertEqual(region.aria_role, "status")
        if ENGINE != "chromium":
            with self.assertRaisesRegex(RuntimeError, "Chromium only"):
                self.browser.cdp_chromium("Accessibility.getFullAXTree")
            print(f"{ENGINE}: no accessibility tree for the driver (Chromium only)")
            return

        def status_text(driver):
            tree = self.browser.cdp_chromium("Accessibility.getFullAXTree")["nodes"]
            nodes = {n["nodeId"]: n for n in tree}
            for node in nodes.values():
                if node.get("role", {}).get("value") == "status" and not node.get("ignored"):
                    properties = {p["name"]: p["value"].get("value")
                                  for p in node.get("properties", [])}
                    texts = [nodes[c].get("name", {}).get("value") for c in node.get("childIds", [])
                             if c in nodes]
                    if self.TEN in texts:
                        print("status node: %s, text %r" % (properties, texts), file=sys.stderr)
                        return properties
            return None

        properties = self.browser.wait_until(status_text, "the status node holds the results")
        self.assertEqual(properties.get("live"), "polite")


if __name__ == "__main__":
    ENGINE = page_session.engine()
    page_session.require_tools(ENGINE)
    FOLDER = page_session.page_folder()
    unittest.main(verbosity=2)
