"""The page for web browsers in headless Chromium, served from the loopback
address; for the end-to-end tests (tests/e2e_web/) and the start-up
benchmark (scripts/bench_startup_web.sh).

PageServer serves the page's folder on 127.0.0.1 (a port of its own) and
can be stopped in the middle of a test, which cuts the page off the network
as a lost connection would. Browser starts Debian's Chromium through
chromium-driver with a new empty profile, the browser's language set, and
everything that would reach another host turned off. Every wait is a hang
guard of 60 seconds.
"""

import functools
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
HANG_GUARD = 60
SKIP = 77


def require_tools():
    """Exit with the skip code when Chromium or its driver is missing."""
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.access(tool, os.X_OK):
            print(f"SKIP: {tool} is missing (scripts/install_deps.sh web)")
            sys.exit(SKIP)


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def do_GET(self):  # noqa: N802 (the base class's name)
        path = self.path.split("?")[0]
        delay = self.server.slow_files.get(path)
        if delay:
            time.sleep(delay)
        gate = self.server.held.get(path)
        if gate:
            gate.wait(HANG_GUARD)
        super().do_GET()

    def end_headers(self):
        if self.server.cache_control:
            self.send_header("Cache-Control", self.server.cache_control)
        super().end_headers()


class PageServer:
    """The page's folder over HTTP on 127.0.0.1 until stop(). With
    `cache_control`, every response says so in its Cache-Control header;
    without it, how long the browser may reuse a file follows from the
    file's age (its Last-Modified), as with most static servers.
    `slow_files` ({"/name": seconds}) answers those files only after a
    moment, as a slow network would; hold() keeps a file's requests
    waiting until release()."""

    def __init__(self, folder, cache_control=None, slow_files=None):
        handler = functools.partial(_Handler, directory=folder)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.cache_control = cache_control
        self._server.slow_files = slow_files or {}
        self._server.held = {}
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def hold(self, name):
        """Requests for `name` ("/file") wait from now on until release()."""
        self._server.held[name] = threading.Event()

    def release(self):
        """The held requests answered, and no more held."""
        for gate in self._server.held.values():
            gate.set()
        self._server.held = {}

    def stop(self):
        self.release()
        self._server.shutdown()
        self._server.server_close()
        self._thread.join(HANG_GUARD)


class Browser:
    """Headless Chromium with the page's language `language` ("de-DE")."""

    def __init__(self, language, width=800, height=600, scale=1):
        self._profile = tempfile.mkdtemp(prefix="tetraeder-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--no-sandbox", "--headless", "--disable-gpu",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", "--disable-default-apps",
                     "--disable-extensions", "--hide-scrollbars",
                     f"--user-data-dir={self._profile}", f"--lang={language}",
                     f"--window-size={width},{height}",
                     f"--force-device-scale-factor={scale}"):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        env = dict(os.environ, LANGUAGE=language.replace("-", "_"))
        service = Service(executable_path=CHROMEDRIVER, env=env)
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(HANG_GUARD)
        self.driver.set_page_load_timeout(HANG_GUARD)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def wait_until(self, condition, what):
        """condition(driver) truthy within the hang guard, else an error naming what."""
        return WebDriverWait(self.driver, HANG_GUARD, poll_frequency=0.05).until(
            condition, message=f"hang guard: {what}")

    def open(self, url):
        """Loads the page and waits until the window shows."""
        self.driver.get(url)
        self.wait_for_window()

    def wait_for_window(self):
        self.wait_until(lambda d: d.execute_script(
            "const w = document.getElementById('window');"
            "return w && !w.hidden && document.activeElement &&"
            " document.activeElement.id === 'e_eingabe';"), "the window shows")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def console_errors(self):
        """The console's errors and the page's uncaught errors since the last call."""
        return [entry for entry in self.driver.get_log("browser")
                if entry.get("level") == "SEVERE"]


def page_folder():
    """The page's folder from the command line (the build's web/)."""
    if len(sys.argv) < 2:
        sys.exit("usage: <test>.py <page folder> [unittest arguments]")
    folder = sys.argv.pop(1)
    return folder


def dumps(value):
    return json.dumps(value, ensure_ascii=False)


def wait_seconds(predicate, what):
    """predicate() truthy within the hang guard."""
    deadline = time.monotonic() + HANG_GUARD
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.05)
    raise AssertionError(f"hang guard: {what}")
