"""The page for web browsers in one of three browser engines, served from
the loopback address; for the end-to-end tests (tests/e2e_web/) and the
start-up benchmark (scripts/bench_startup_web.sh).

PageServer serves the page's folder on 127.0.0.1 (a port of its own) and
can be stopped in the middle of a test, which cuts the page off the network
as a lost connection would. It puts a prelude before the page's first
script (tetraeder.js): the error watcher, which keeps every uncaught error,
refused promise, console.error and refusal by the page's policy in the
tab's session storage, and whatever a test adds to run before the page.

Browser starts an engine with a new empty profile, the browser's language
set, and everything that would reach another host turned off:

  chromium  Debian's Chromium, headless, through chromium-driver
  webkit    WebKitGTK's MiniBrowser through WebKitWebDriver
            (webkit2gtk-driver), in a window under a window manager on a
            private X server (started once per process), focused as on a
            user's desktop
  firefox   Firefox ESR in a window on that X server, driven through its
            own Marionette protocol (JSON over a TCP socket), translated
            from selenium's commands so that the tests speak selenium to
            every engine

`browser.driver` is a selenium WebDriver in each. The methods whose names
hold "chromium" (cdp_chromium) exist in Chromium only; every other method
works in all three. Every wait is a hang guard of 60 seconds.
"""

import atexit
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common import exceptions
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session as x_session  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX = "/usr/bin/firefox-esr"
XCLIP = "/usr/bin/xclip"
ENGINES = ("chromium", "webkit", "firefox")
# The private X server, its window manager, and what focuses a window and
# reads the clipboard there.
_X_TOOLS = ("/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xprop", "/usr/bin/xdotool", XCLIP,
            "/usr/bin/pgrep")
TOOLS = {
    "chromium": (CHROMIUM, CHROMEDRIVER),
    "webkit": (WEBKIT_DRIVER, MINIBROWSER, *_X_TOOLS, "/usr/bin/localedef"),
    "firefox": (FIREFOX, *_X_TOOLS),
}
HANG_GUARD = 60
SKIP = 77
# What PageServer answers besides the page's folder: the page in a frame of
# a phone's screen size (?width=&height=), for the engines whose windows
# cannot be made that narrow.
PHONE_FRAME = "phone-frame.html"

# The tab's errors, kept in its session storage so that they outlive a
# navigation; the page's first script starts with this.
ERRORS_KEY = "tetraeder-test-errors"
ERROR_WATCHER = """
(() => {
  const key = "%s";
  const keep = (message) => {
    try {
      const kept = JSON.parse(sessionStorage.getItem(key) || "[]");
      kept.push(String(message));
      sessionStorage.setItem(key, JSON.stringify(kept));
    } catch (e) { /* no storage: nothing to keep it in */ }
  };
  window.addEventListener("error", (e) => keep(e.message ||
      ("failed to load " + ((e.target && (e.target.src || e.target.href)) || "a resource"))), true);
  window.addEventListener("unhandledrejection", (e) => keep("unhandled rejection: " + e.reason));
  document.addEventListener("securitypolicyviolation", (e) =>
      keep("Content Security Policy: " + e.violatedDirective + " refused " + e.blockedURI));
  const error = console.error;
  console.error = function (...args) { keep(args.map(String).join(" ")); return error.apply(this, args); };
})();
""" % ERRORS_KEY


def require_tools(engine="chromium"):
    """Exit with the skip code when a tool of the engine is missing."""
    for tool in TOOLS[engine]:
        if not os.access(tool, os.X_OK):
            print(f"SKIP: {tool} is missing (scripts/install_deps.sh web)")
            sys.exit(SKIP)


def engine():
    """The engine named on the command line (--engine=NAME, taken out of
    sys.argv), chromium without one."""
    for i, arg in enumerate(sys.argv[1:], start=1):
        if arg.startswith("--engine="):
            del sys.argv[i]
            name = arg.split("=", 1)[1]
            if name not in ENGINES:
                sys.exit(f"unknown engine {name!r}: one of {', '.join(ENGINES)}")
            return name
    return "chromium"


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
        if path == "/" + PHONE_FRAME:
            return self._send_phone_frame()
        delay = self.server.slow_files.get(path)
        if delay:
            time.sleep(delay)
        gate = self.server.held.get(path)
        if gate:
            gate.wait(HANG_GUARD)
        if path == self.server.prelude_file and self.server.prelude is not None:
            file = os.path.join(self.directory, path.lstrip("/"))
            if os.path.exists(file):
                return self._send_with_prelude(file)
        super().do_GET()

    def _send_phone_frame(self):
        query = dict(part.split("=", 1) for part in self.path.partition("?")[2].split("&") if "=" in part)
        width, height = int(query.get("width", 360)), int(query.get("height", 640))
        body = ("<!DOCTYPE html><meta charset=utf-8><title>phone</title>"
                "<style>html, body { margin: 0; background: #000; }"
                f" iframe {{ display: block; border: 0; width: {width}px; height: {height}px; }}"
                "</style><iframe src=\"./\"></iframe>").encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def _send_with_prelude(self, file):
        with open(file, "rb") as f:
            body = self.server.prelude.encode("utf-8") + b"\n" + f.read()
        self.send_response(200)
        self.send_header("Content-Type", "text/javascript")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(file))))
        self.end_headers()
        self.wfile.write(body)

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
    waiting until release(). `prelude` (JavaScript) runs before the page's
    own script `prelude_file`, after the error watcher (left out with
    watch_errors=False)."""

    def __init__(self, folder, cache_control=None, slow_files=None, prelude="",
                 prelude_file="/tetraeder.js", watch_errors=True):
        handler = functools.partial(_Handler, directory=folder)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.cache_control = cache_control
        self._server.slow_files = slow_files or {}
        self._server.held = {}
        code = (ERROR_WATCHER if watch_errors else "") + (prelude or "")
        self._server.prelude = code or None
        self._server.prelude_file = prelude_file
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


# --- The private X server of WebKitGTK and Firefox ----------------------

_x = {}


def _x_server():
    """The process's X server with Openbox (started at the first call,
    stopped at the process's end): its environment."""
    if "server" not in _x:
        session = x_session.Session()
        atexit.register(session.close)
        try:
            # Room for the phone's screen at twice the density.
            _x["server"] = x_session.XServer(session, (1600, 1400), window_manager=True)
        except x_session.Failure:
            session.show_logs()
            raise
        _x["session"] = session
    return _x["server"].env


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _wait_for_port(port, process, what):
    deadline = time.monotonic() + HANG_GUARD
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"{what} ended with {process.returncode} before it answered")
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=HANG_GUARD)
        except OSError:
            time.sleep(0.05)
    raise RuntimeError(f"hang guard: {what} did not answer on port {port}")


def _language_env(language):
    """The environment that gives a GTK program the language `language`:
    LANG naming a glibc locale, compiled by localedef into a folder of the
    process's own (named by LOCPATH), so that the machine's locales stay as
    they are; GLib reads the language from the locale that is in force."""
    base = language.replace("-", "_")
    name = f"{base}.UTF-8"
    if "locales" not in _x:
        _x["locales"] = tempfile.mkdtemp(prefix="tetraeder-locales-")
        atexit.register(shutil.rmtree, _x["locales"], True)
    folder = _x["locales"]
    if not os.path.exists(os.path.join(folder, name, "LC_NUMERIC")):
        # localedef warns (exit 1) about some locale sources yet writes them.
        subprocess.run(["localedef", "-i", base, "-f", "UTF-8", os.path.join(folder, name)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False,
                       timeout=HANG_GUARD)
        if not os.path.exists(os.path.join(folder, name, "LC_NUMERIC")):
            raise RuntimeError(f"localedef could not compile {name} (Debian's locales)")
    return {"LOCPATH": folder, "LANG": name, "LANGUAGE": base, "LC_ALL": name}


# --- Firefox through Marionette ------------------------------------------

# selenium's commands as Marionette names them; each takes the parameters
# selenium sends (less the session's id).
_MARIONETTE_COMMANDS = {
    "newSession": "WebDriver:NewSession",
    "deleteSession": "WebDriver:DeleteSession",
    "get": "WebDriver:Navigate",
    "refresh": "WebDriver:Refresh",
    "getCurrentUrl": "WebDriver:GetCurrentURL",
    "getTitle": "WebDriver:GetTitle",
    "getPageSource": "WebDriver:GetPageSource",
    "findElement": "WebDriver:FindElement",
    "findElements": "WebDriver:FindElements",
    "findChildElement": "WebDriver:FindElement",
    "findChildElements": "WebDriver:FindElements",
    "clickElement": "WebDriver:ElementClick",
    "clearElement": "WebDriver:ElementClear",
    "sendKeysToElement": "WebDriver:ElementSendKeys",
    "getElementRect": "WebDriver:GetElementRect",
    "getElementText": "WebDriver:GetElementText",
    "getElementTagName": "WebDriver:GetElementTagName",
    "getElementAttribute": "WebDriver:GetElementAttribute",
    "getElementProperty": "WebDriver:GetElementProperty",
    "isElementEnabled": "WebDriver:IsElementEnabled",
    "getElementAriaRole": "WebDriver:GetComputedRole",
    "getElementAriaLabel": "WebDriver:GetComputedLabel",
    "isElementSelected": "WebDriver:IsElementSelected",
    "w3cGetActiveElement": "WebDriver:GetActiveElement",
    "w3cExecuteScript": "WebDriver:ExecuteScript",
    "w3cExecuteScriptAsync": "WebDriver:ExecuteAsyncScript",
    "actions": "WebDriver:PerformActions",
    "clearActionState": "WebDriver:ReleaseActions",
    "screenshot": "WebDriver:TakeScreenshot",
    "elementScreenshot": "WebDriver:TakeScreenshot",
    "setTimeouts": "WebDriver:SetTimeouts",
    "getTimeouts": "WebDriver:GetTimeouts",
    "getWindowRect": "WebDriver:GetWindowRect",
    "setWindowRect": "WebDriver:SetWindowRect",
    "w3cGetCurrentWindowHandle": "WebDriver:GetWindowHandle",
    "switchToFrame": "WebDriver:SwitchToFrame",
    "switchToParentFrame": "WebDriver:SwitchToParentFrame",
    "w3cGetWindowHandles": "WebDriver:GetWindowHandles",
}
_MARIONETTE_ERRORS = {
    "no such element": exceptions.NoSuchElementException,
    "stale element reference": exceptions.StaleElementReferenceException,
    "javascript error": exceptions.JavascriptException,
    "script timeout": exceptions.TimeoutException,
    "timeout": exceptions.TimeoutException,
    "element not interactable": exceptions.ElementNotInteractableException,
    "element click intercepted": exceptions.ElementClickInterceptedException,
    "invalid argument": exceptions.InvalidArgumentException,
}


class _MarionetteConnection:
    """selenium's command executor over Marionette's protocol: each message
    its length in decimal, a colon and a JSON array; a command
    [0, id, name, parameters], its answer [1, id, error, result]."""

    def __init__(self, sock):
        self._socket = sock
        self._file = sock.makefile("rb")
        self._id = 0
        self._lock = threading.Lock()
        hello = self._read()
        if hello.get("marionetteProtocol") != 3:
            raise RuntimeError(f"Marionette speaks {hello}, not protocol 3")

    def _read(self):
        length = b""
        while not length.endswith(b":"):
            piece = self._file.read(1)
            if not piece:
                raise ConnectionError("Marionette closed the connection")
            length += piece
        return json.loads(self._file.read(int(length[:-1])))

    def send(self, name, params=None):
        with self._lock:
            self._id += 1
            data = json.dumps([0, self._id, name, params or {}]).encode("utf-8")
            self._socket.sendall(str(len(data)).encode("ascii") + b":" + data)
            while True:
                kind, number, error, result = self._read()
                if kind == 1 and number == self._id:
                    break
        if error:
            raise _MARIONETTE_ERRORS.get(error.get("error"), exceptions.WebDriverException)(
                error.get("message"), None, error.get("stacktrace"))
        return result

    def execute(self, command, params):
        params = {k: v for k, v in (params or {}).items() if k != "sessionId"}
        if command == "newSession":
            params = {}
        elif command == "quit":
            return {"value": self.send("Marionette:Quit", {"flags": ["eForceQuit"]})}
        elif command == "screenshot":
            params = {"full": False, "hash": False}
        elif command == "elementScreenshot":
            params = {"id": params["id"], "full": False, "hash": False}
        elif command in ("getElementAttribute", "getElementProperty"):
            params = {"id": params["id"], "name": params["name"]}
        name = _MARIONETTE_COMMANDS.get(command)
        if name is None:
            raise exceptions.WebDriverException(f"{command} is not offered for Firefox here")
        result = self.send(name, params)
        if command == "newSession":
            return {"value": result}
        if isinstance(result, dict) and set(result) == {"value"}:
            return result
        return {"value": result}

    def close(self):
        self._socket.close()


def _firefox_prefs(language, scale, port):
    prefs = {
        "marionette.port": port,
        "intl.accept_languages": language,
        "intl.locale.requested": language,
        "layout.css.devPixelsPerPx": str(float(scale)),
        # The page's Ctrl+C read back by the test without a paste menu.
        "dom.events.testing.asyncClipboard": True,
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.startup.page": 0,
        "browser.aboutwelcome.enabled": False,
        "startup.homepage_welcome_url": "about:blank",
        "datareporting.policy.dataSubmissionEnabled": False,
        "datareporting.healthreport.uploadEnabled": False,
        "toolkit.telemetry.enabled": False,
        "app.update.enabled": False,
        "app.update.auto": False,
        "app.normandy.enabled": False,
        "extensions.update.enabled": False,
        "extensions.getAddons.cache.enabled": False,
        "browser.safebrowsing.malware.enabled": False,
        "browser.safebrowsing.phishing.enabled": False,
        "browser.safebrowsing.downloads.enabled": False,
        "browser.safebrowsing.provider.mozilla.updateURL": "",
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "network.dns.disablePrefetch": True,
        "network.prefetch-next": False,
        "browser.search.update": False,
        "browser.ping-centre.telemetry": False,
        "browser.newtabpage.enabled": False,
        "services.settings.server": "http://127.0.0.1:1/",
        "browser.region.network.url": "",
        "geo.provider.network.url": "",
        "media.gmp-manager.url": "",
        "dom.push.serverURL": "",
        "browser.tabs.warnOnClose": False,
        "browser.sessionstore.resume_from_crash": False,
        "toolkit.startup.max_resumed_crashes": -1,
        "ui.prefersReducedMotion": 1,
    }
    return "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in prefs.items())


class Browser:
    """The engine `engine` with the page's language `language` ("de-DE"),
    its viewport `width` x `height` CSS pixels at `scale` device pixels
    each; with `mobile`, Chromium takes the page as a phone's browser
    would (its viewport meta, touch), the others a window of that size."""

    def __init__(self, language, engine="chromium", width=800, height=600, scale=1,
                 mobile=False):
        if engine not in ENGINES:
            raise ValueError(f"unknown engine {engine!r}")
        self.engine = engine
        self.language = language
        self._profile = tempfile.mkdtemp(prefix=f"tetraeder-{engine}-")
        self._processes = []
        self._env = None
        # WebKitGTK's and Firefox's windows cannot be as narrow as a phone
        # (their toolbars keep them 450 to 500 pixels wide): there the page
        # shows in a frame of the phone's size.
        self._frame = (width, height) if mobile and engine != "chromium" else None
        try:
            getattr(self, f"_start_{engine}")(language, width, height, scale, mobile)
            self.driver.set_script_timeout(HANG_GUARD)
            self.driver.set_page_load_timeout(HANG_GUARD)
            if engine != "chromium":
                self._size_viewport(width, height)
        except BaseException:
            self.close()
            raise

    def _start_chromium(self, language, width, height, scale, mobile):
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
        if mobile:
            self.cdp_chromium("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": True})
            self.cdp_chromium("Emulation.setTouchEmulationEnabled",
                              {"enabled": True, "maxTouchPoints": 1})

    def _start_webkit(self, language, width, height, scale, mobile):
        self._env = dict(_x_server(), **_language_env(language), GDK_SCALE=str(scale),
                         HOME=self._profile, XDG_CACHE_HOME=f"{self._profile}/cache",
                         XDG_DATA_HOME=f"{self._profile}/data",
                         XDG_CONFIG_HOME=f"{self._profile}/config")
        port = _free_port()
        log = open(os.path.join(self._profile, "driver.log"), "ab")
        driver = subprocess.Popen([WEBKIT_DRIVER, f"--port={port}"], env=self._env,
                                  stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        log.close()
        self._processes.append(driver)
        _wait_for_port(port, driver, "WebKitWebDriver").close()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.driver = RemoteWebDriver(command_executor=f"http://127.0.0.1:{port}",
                                      options=options)

    def _start_firefox(self, language, width, height, scale, mobile):
        self._env = dict(_x_server(), **_language_env(language), HOME=self._profile,
                         MOZ_CRASHREPORTER_DISABLE="1")
        port = _free_port()
        with open(os.path.join(self._profile, "user.js"), "w", encoding="utf-8") as f:
            f.write(_firefox_prefs(language, scale, port))
        log = open(os.path.join(self._profile, "firefox.log"), "ab")
        firefox = subprocess.Popen(
            [FIREFOX, "--marionette", "--no-remote", "--new-instance", "--profile",
             self._profile, "about:blank"], env=self._env,
            stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        log.close()
        self._processes.append(firefox)
        connection = _MarionetteConnection(_wait_for_port(port, firefox, "Firefox's Marionette"))
        self.driver = RemoteWebDriver(command_executor=connection,
                                      options=webdriver.FirefoxOptions())

    def _size_viewport(self, width, height):
        """The window made as large as the viewport needs, its frame around
        it; then focused, as the window manager does with a window the user
        clicks."""
        self.driver.set_window_rect(x=0, y=0, width=width, height=height)
        for _ in range(3):
            inner = self.js("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                break
            rect = self.driver.get_window_rect()
            self.driver.set_window_rect(width=rect["width"] + width - inner[0],
                                        height=rect["height"] + height - inner[1])
        self.focus_window()

    def focus_window(self):
        """The browser's window takes the focus (Chromium's headless page
        has it always)."""
        if self.engine == "chromium":
            return
        # The newest window is the browser's (it was started after Openbox).
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                        str(self._browser_pid()), "windowactivate", "--sync"],
                       env=self._env, timeout=HANG_GUARD, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _browser_pid(self):
        if self.engine == "firefox":
            return self._processes[0].pid
        found = subprocess.run(["pgrep", "-P", str(self._processes[0].pid), "-f", "MiniBrowser"],
                               capture_output=True, text=True, check=False).stdout.split()
        return int(found[0]) if found else self._processes[0].pid

    def close(self):
        try:
            if getattr(self, "driver", None) is not None:
                try:
                    self.driver.quit()
                except Exception:  # noqa: BLE001 (the browser may be gone already)
                    pass
        finally:
            for process in reversed(self._processes):
                if process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(HANG_GUARD)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()
            self._processes = []
            shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def cdp_chromium(self, command, params=None):
        """A command of Chromium's DevTools protocol (Chromium only)."""
        if self.engine != "chromium":
            raise RuntimeError(f"{self.engine}: no DevTools protocol (Chromium only)")
        return self.driver.execute_cdp_cmd(command, params or {})

    def wait_until(self, condition, what):
        """condition(driver) truthy within the hang guard, else an error naming what."""
        return WebDriverWait(self.driver, HANG_GUARD, poll_frequency=0.05).until(
            condition, message=f"hang guard: {what}")

    def open(self, url):
        """Loads the page and waits until the window shows."""
        if self._frame:
            self.driver.get(f"{url}{PHONE_FRAME}?width={self._frame[0]}&height={self._frame[1]}")
            self.driver.switch_to.frame(self.driver.find_element("tag name", "iframe"))
        else:
            self.driver.get(url)
        self.wait_for_window()

    def wait_for_window(self):
        self.wait_until(lambda d: d.execute_script(
            "const w = document.getElementById('window');"
            "return w && !w.hidden && document.activeElement &&"
            " document.activeElement.id === 'e_eingabe';"), "the window shows")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        """A script that ends by calling its last argument with its result."""
        return self.driver.execute_async_script(script, *args)

    def console_errors(self):
        """The console's errors and the page's uncaught errors since the
        last call: those the error watcher kept in this tab (every engine),
        and Chromium's console log besides. Each is {"message": ...}."""
        errors = []
        if self.engine == "chromium":
            errors += [entry for entry in self.driver.get_log("browser")
                       if entry.get("level") == "SEVERE"]
        try:
            kept = self.js("const kept = sessionStorage.getItem(arguments[0]);"
                           "sessionStorage.removeItem(arguments[0]);"
                           "return JSON.parse(kept || '[]');", ERRORS_KEY)
        except exceptions.WebDriverException:
            kept = []
        errors += [{"level": "SEVERE", "message": m, "source": "watcher"} for m in kept
                   if self.engine != "chromium" or not _in_log(m, errors)]
        return errors

    # Keys and the pointer.

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        """`key` with `modifier` (Keys.ALT, Keys.CONTROL, Keys.SHIFT) held."""
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def key_down(self, key):
        ActionChains(self.driver).key_down(key).perform()

    def key_up(self, key):
        ActionChains(self.driver).key_up(key).perform()

    def tap(self, element_id):
        """A finger's tap on the middle of the element (WebKitWebDriver makes
        a mouse's click of it: pointerType "mouse")."""
        element = self.driver.find_element("id", element_id)
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(element).pointer_down().pointer_up()
        actions.perform()

    def copied_text(self):
        """The text on the clipboard: Chromium's asked through the page
        (with the permission granted), the others' from the X server's
        clipboard."""
        if self.engine == "chromium":
            origin = self.js("return location.origin")
            self.cdp_chromium("Browser.grantPermissions", {
                "origin": origin,
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            return self.js_async(
                "const done = arguments[arguments.length - 1];"
                "navigator.clipboard.readText().then(done, (e) => done('failed: ' + e));")
        return subprocess.run([XCLIP, "-o", "-selection", "clipboard"], env=self._env,
                              capture_output=True, timeout=HANG_GUARD,
                              check=False).stdout.decode("utf-8", "replace")

    def screenshot(self, path):
        """The viewport (the phone's frame) as a PNG file, once the page has
        drawn what the last script changed (WebKitGTK's driver would give
        the frame before)."""
        self.js_async("const done = arguments[arguments.length - 1];"
                      "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
        if self._frame:
            self.driver.switch_to.default_content()
            frame = self.driver.find_element("tag name", "iframe")
            data = base64.b64decode(frame.screenshot_as_base64)
            self.driver.switch_to.frame(frame)
        else:
            data = base64.b64decode(self.driver.get_screenshot_as_base64())
        with open(path, "wb") as f:
            f.write(data)
        return True


def _in_log(message, entries):
    return any(message in entry.get("message", "") for entry in entries)


def page_folder():
    """The page's folder from the command line (the build's web/)."""
    if len(sys.argv) < 2:
        sys.exit("usage: <test>.py [--engine=NAME] <page folder> [unittest arguments]")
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
