"""Time from navigation to the first computed result: the page for web
browsers against its floor (bench/web_floor/), side by side, in each of
the browser engines named (chromium, webkit, firefox; page_session.py)
(scripts/bench_startup_web.sh).

    web_startup.py <page folder> <floor folder> <csv> RUNS WARMUP SESSIONS [ENGINE...]

Each is served by a server of its own on 127.0.0.1, both with the same
Cache-Control header (CACHE_CONTROL, as many static hosts send it), so
that the browser may reuse the files of both pages for equally long.
Without it the browser judges each file by its age (Last-Modified): the
files of a page built minutes before were checked again on every visit,
while the floor's, checked out long before, came from the browser's
memory, and the same page measured 2.09 times the floor right after a
build and 1.27 times three hours later.

A script that the server puts before each page's own script (tetraeder.js,
floor.js; the same few lines in both, the same way in every engine) waits
for the window's "Berechne" to show, types 10 into the edge field, clicks,
and takes performance.now() (milliseconds since the navigation began) once
the volume field holds the result. Two kinds of visit, each interleaved
page/floor with the order swapped every round: "repeat", a visit as any
after the first (the browser's cache, and the page's service worker, on);
and, in Chromium, "first", with the cache off and the service worker
bypassed (through its DevTools protocol, which the other engines do not
have). The whole series runs SESSIONS times per engine, each in a browser
of its own with a new profile (a new service worker); the medians are over
the visits of all sessions.
"""

import csv
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../scripts/lib"))
from page_session import ENGINES, Browser, PageServer  # noqa: E402

# How long a browser may reuse a file of either page without asking again.
CACHE_CONTROL = "max-age=600"

FIRST_RESULT = """
(() => {
  const compute = () => {
    const area = document.getElementById("window");
    const button = document.getElementById("b_berechne");
    const field = document.getElementById("e_eingabe");
    if (!area || area.hidden || !button || !field) return false;
    field.value = "10";
    button.click();
    const volume = document.getElementById("e_vol").value;
    document.documentElement.dataset.benchResult = performance.now() + " " + volume;
    return true;
  };
  const observer = new MutationObserver(() => { if (compute()) observer.disconnect(); });
  observer.observe(document, {subtree: true, childList: true, attributes: true});
})();
"""


def visit(browser, url, kind):
    if browser.engine == "chromium":
        first = kind == "first"
        browser.cdp_chromium("Network.setCacheDisabled", {"cacheDisabled": first})
        browser.cdp_chromium("Network.setBypassServiceWorker", {"bypass": first})
    browser.driver.get(url)
    result = browser.wait_until(
        lambda d: d.execute_script("return document.documentElement.dataset.benchResult"),
        f"the first result of {url}")
    ms, volume = result.split(" ", 1)
    if volume != "117,85":
        raise SystemExit(f"{url}: the volume of 10 is {volume!r}, not 117,85")
    return float(ms)


def kinds(engine):
    return ("repeat", "first") if engine == "chromium" else ("repeat",)


def session(engine, servers, runs, warmup, number):
    rows = []
    with Browser("de-DE", engine) as browser:
        if engine == "chromium":
            browser.cdp_chromium("Network.enable")
        for kind in kinds(engine):
            for name, server in servers.items():
                for _ in range(warmup):
                    visit(browser, server.url, kind)
            for i in range(runs):
                order = ["tetraeder", "floor"] if i % 2 == 0 else ["floor", "tetraeder"]
                for name in order:
                    rows.append((engine, number, kind, name,
                                 visit(browser, servers[name].url, kind)))
    return rows


def main():
    page, floor, out, runs, warmup, sessions = sys.argv[1:7]
    engines = sys.argv[7:] or list(ENGINES)
    runs, warmup, sessions = int(runs), int(warmup), int(sessions)
    servers = {name: PageServer(folder, cache_control=CACHE_CONTROL, prelude=FIRST_RESULT,
                                prelude_file=script, watch_errors=False)
               for name, folder, script in (("tetraeder", page, "/tetraeder.js"),
                                            ("floor", floor, "/floor.js"))}
    rows = []
    try:
        for engine in engines:
            for number in range(1, sessions + 1):
                rows += session(engine, servers, runs, warmup, number)
    finally:
        for server in servers.values():
            server.stop()
    with open(out, "w", newline="", encoding="utf-8") as f:
        csv.writer(f).writerows([("engine", "session", "visit", "page", "ms")] + rows)

    def times(engine, kind, name, number=None):
        return [ms for e, n, k, p, ms in rows
                if e == engine and k == kind and p == name and number in (None, n)]

    for engine in engines:
        print(f"--- {engine}")
        for number in range(1, sessions + 1):
            page_ms = statistics.median(times(engine, "repeat", "tetraeder", number))
            floor_ms = statistics.median(times(engine, "repeat", "floor", number))
            print(f"session {number}: repeat {page_ms:.1f} / {floor_ms:.1f} ms,"
                  f" ratio {page_ms / floor_ms:.3f}")
        print(f"{'visit':8} {'page':10} {'median ms':>10} {'fastest':>8}")
        ratios = {}
        for kind in kinds(engine):
            medians = {}
            for name in ("tetraeder", "floor"):
                visits = times(engine, kind, name)
                medians[name] = statistics.median(visits)
                print(f"{kind:8} {name:10} {medians[name]:10.1f} {min(visits):8.1f}")
            ratios[kind] = medians["tetraeder"] / medians["floor"]
        for kind, ratio in ratios.items():
            print(f"{engine} ratio {kind}: {ratio:.3f}")
        if engine != "chromium":
            print(f"{engine}: no first visit measured (the cache and the service worker are"
                  " bypassed through Chromium's DevTools only)")


if __name__ == "__main__":
    main()
