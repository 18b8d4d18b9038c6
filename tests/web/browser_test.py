#!/usr/bin/env python3
"""The game's page in headless Chromium, as a phone would show it.

Serves the built page from 127.0.0.1, opens it in a 390 x 844 touch viewport, plays stage 1-1 to a
win with an input script passed in the address, reloads, and reads the saves back from the
browser's IndexedDB. Screenshots of the loader, Home and the stage go to --shots. It also prints
the figures of the browser benchmark: the compressed size of every file the page loads, the time
from opening the page to its first frame, and the mean frame time in the stage.

Chromium is driven through its DevTools protocol over a pipe (--remote-debugging-pipe), so only the
standard library is needed. Exits non-zero with a message on the first failed check.
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import shutil
import socketserver
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True}
HERE = os.path.dirname(os.path.abspath(__file__))
PAGE_FILES = ["index.html", "app.css", "app.js", "slidebound.js", "slidebound.wasm", "slidebound.data",
              "manifest.webmanifest", "icon.svg", "sw.js"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    # While set, files go out at about 1.6 MB/s, as over a phone's network, so the loading bar is seen.
    slow = False

    def copyfile(self, source, outputfile):
        if not QuietHandler.slow:
            return super().copyfile(source, outputfile)
        while True:
            chunk = source.read(64 * 1024)
            if not chunk:
                return
            outputfile.write(chunk)
            time.sleep(0.04)

    def log_message(self, *args):
        pass


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise Failure("no Chromium on PATH (scripts/web.sh installs Debian's chromium)")


class Browser:
    """Chromium with its DevTools protocol on file descriptors 3 (commands) and 4 (answers)."""

    def __init__(self, profile):
        to_chrome_r, self._to_chrome = os.pipe()
        self._from_chrome, from_chrome_w = os.pipe()
        args = [find_chromium(), "--headless=new", "--remote-debugging-pipe",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic",
                "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + profile,
                "--window-size=%d,%d" % (PHONE["width"], PHONE["height"]), "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to start as root otherwise
        self.log = open(os.path.join(profile, "chromium.log"), "wb")
        self.proc = subprocess.Popen(
            ["sh", "-c", 'exec "$0" "$@" 3<&%d 4>&%d' % (to_chrome_r, from_chrome_w)] + args,
            pass_fds=(to_chrome_r, from_chrome_w), stdin=subprocess.DEVNULL, stdout=self.log,
            stderr=subprocess.STDOUT)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._next = 0
        self._buffer = b""
        self._answers = {}
        self.events = []
        self._lock = threading.Lock()
        self._arrived = threading.Condition(self._lock)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.session = None

    def _read(self):
        while True:
            chunk = os.read(self._from_chrome, 1 << 16)
            if not chunk:
                with self._lock:
                    self._arrived.notify_all()
                return
            self._buffer += chunk
            while b"\0" in self._buffer:
                raw, self._buffer = self._buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self.events.append(message)
                    self._arrived.notify_all()

    def send(self, method, params=None, session=True, timeout=60):
        with self._lock:
            self._next += 1
            ident = self._next
        message = {"id": ident, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._to_chrome, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answers:
                left = deadline - time.monotonic()
                check(left > 0 and self.proc.poll() is None, "Chromium did not answer " + method)
                self._arrived.wait(left)
            answer = self._answers.pop(ident)
        check("error" not in answer, "%s failed: %s" % (method, answer.get("error")))
        return answer.get("result", {})

    def open_tab(self):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Emulation.setDeviceMetricsOverride", PHONE)
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def evaluate(self, expression, awaited=False):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": awaited})
        check("exceptionDetails" not in result, "page script failed: %s" % result.get("exceptionDetails"))
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.1)
        raise Failure("timed out after %ds waiting for %s; console:\n%s" % (timeout, what, self.console()))

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def console(self):
        lines = []
        with self._lock:
            for e in self.events:
                if e.get("method") == "Runtime.consoleAPICalled":
                    lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"]))
                elif e.get("method") == "Runtime.exceptionThrown":
                    details = e["params"]["exceptionDetails"]
                    lines.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
        return "\n".join(lines)

    def close(self):
        try:
            self.send("Browser.close", session=False, timeout=10)
        except Failure:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.close()


# Reads every file of the saves' folder from IndexedDB, where the page's IDBFS keeps them.
READ_SAVES = """
new Promise((resolve, reject) => {
  const open = indexedDB.open("/data");
  open.onerror = () => reject(String(open.error));
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains("FILE_DATA")) { resolve({}); return; }
    const all = {};
    const cursor = db.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
    cursor.onerror = () => reject(String(cursor.error));
    cursor.onsuccess = () => {
      const c = cursor.result;
      if (!c) { resolve(all); return; }
      if (c.value.contents) {
        let s = "";
        const bytes = new Uint8Array(c.value.contents);
        for (let i = 0; i < bytes.length; i += 0x8000)
          s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        all[c.key] = btoa(s);
      }
      c.continue();
    };
  };
})
"""


def stored_values(browser, scratch):
    """The preference rows kept in the browser's IndexedDB, read with SQLite."""
    files = browser.evaluate(READ_SAVES, awaited=True)
    check("/data/prefs.sqlite3" in files, "no saved store in IndexedDB (files: %s)" % sorted(files))
    folder = tempfile.mkdtemp(dir=scratch)
    for key, data in files.items():
        with open(os.path.join(folder, os.path.basename(key)), "wb") as f:
            f.write(base64.b64decode(data))
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite3"))
    try:
        return {k: v for k, v in db.execute("SELECT key, value FROM prefs")}
    finally:
        db.close()


def tap(browser, x, y):
    """A finger down and up at (x, y) in page pixels."""
    for kind in ("touchStart", "touchEnd"):
        points = [{"x": x, "y": y}] if kind == "touchStart" else []
        browser.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        time.sleep(0.1)


def download_sizes(page):
    sizes = {}
    for name in PAGE_FILES:
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        sizes[name] = (len(data), len(gzip.compress(data, 9)))
    return sizes


def run(page, shots, scratch):
    for name in PAGE_FILES:
        check(os.path.isfile(os.path.join(page, name)), "the page has no %s (build it with scripts/web.sh --build)" % name)
    # The page's folder with the input script beside it, served on a free loopback port.
    site = os.path.join(scratch, "site")
    shutil.copytree(page, site, ignore=shutil.ignore_patterns("CMakeFiles", "*.a", "*.cmake", "assets"))
    shutil.copy(os.path.join(HERE, "win-1-1.txt"), os.path.join(site, "win-1-1.txt"))
    server = Server(("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    profile = os.path.join(scratch, "profile")
    os.makedirs(profile)
    browser = Browser(profile)
    try:
        browser.open_tab()

        # First visit over a phone-like network, so the page's own loading bar is seen filling.
        QuietHandler.slow = True
        browser.send("Page.navigate", {"url": base + "?script=win-1-1.txt"})
        browser.wait_for("(() => { const f = document.getElementById('fill');"
                         " return f && parseFloat(f.style.width) >= 20 && !window.slideboundFirstFrameMs; })()",
                         60, "the loading bar")
        browser.screenshot(os.path.join(shots, "loader.png"))
        browser.wait_for("window.slideboundFirstFrameMs", 180, "the first frame")
        QuietHandler.slow = False
        # The page's animation frames drive the game's, so counting them finds the script's moments.
        browser.evaluate("window.framesSeen = 0; (function count() { window.framesSeen++;"
                         " requestAnimationFrame(count); })(); 0")
        webgl = browser.evaluate("(() => { const c = document.createElement('canvas');"
                                 " return !!c.getContext('webgl2'); })()")
        check(webgl, "no WebGL 2 in this browser")
        check(browser.evaluate("Module._slidebound_web_back !== undefined"), "the module did not start")
        # The script: Enter on Home at frame 420, the swipe in stage 1-1 at frame 660.
        browser.wait_for("window.framesSeen >= 360", 60, "Home")
        startup_longest_ms = browser.evaluate("Module._slidebound_web_longest_frame_ms()")
        browser.screenshot(os.path.join(shots, "home.png"))
        browser.wait_for("window.framesSeen >= 560", 60, "stage 1-1")
        browser.screenshot(os.path.join(shots, "stage.png"))
        # The win stores the progress and the page syncs it to IndexedDB.
        values = None
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            values = stored_values(browser, scratch) if browser.evaluate("Module.slideboundSyncs > 0") else None
            if values and values.get("best_cs_index", 0) >= 102:
                break
            time.sleep(0.5)
        check(values and values.get("best_cs_index", 0) >= 102,
              "stage 1-1 was not won and saved (stored: %s); console:\n%s" % (values, browser.console()))
        check(values.get("golds", 0) > 0, "the win's coins were not saved (stored: %s)" % values)
        browser.evaluate("Module._slidebound_web_frame_ms()")
        browser.evaluate("Module._slidebound_web_longest_frame_ms()")
        frames_before, clock_before = browser.evaluate("[window.framesSeen, performance.now()]")
        time.sleep(3)
        frames_after, clock_after = browser.evaluate("[window.framesSeen, performance.now()]")
        page_frame_ms = (clock_after - clock_before) / max(1, frames_after - frames_before)
        frame_ms = browser.evaluate("Module._slidebound_web_frame_ms()")
        stage_longest_ms = browser.evaluate("Module._slidebound_web_longest_frame_ms()")
        browser.screenshot(os.path.join(shots, "after-win.png"))

        # A reload starts the game again from what the browser kept.
        browser.send("Page.navigate", {"url": base})
        reload_first_frame = browser.wait_for("window.slideboundFirstFrameMs", 120, "the first frame after the reload")
        kept = stored_values(browser, scratch)
        check(kept.get("best_cs_index") == values["best_cs_index"] and kept.get("golds") == values["golds"],
              "the progress was not kept over the reload: before %s, after %s" % (values, kept))
        time.sleep(6)
        browser.screenshot(os.path.join(shots, "home-after-reload.png"))
        # A finger on Play (touch events, as a phone sends them) opens the next stage.
        tap(browser, 195, 632)
        time.sleep(2)
        browser.screenshot(os.path.join(shots, "touch-play.png"))

        # Without a network the page starts from its offline cache.
        check(browser.evaluate("navigator.serviceWorker.ready.then(r => !!r.active)", awaited=True),
              "no service worker is active")
        browser.send("Network.enable")
        browser.send("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        # (With options in the address that are not the game's: named in the console and left out.)
        browser.send("Page.navigate", {"url": base + "?bogus=1&scene=Home%3Brm"})
        browser.wait_for("window.slideboundFirstFrameMs", 120, "the first frame offline")
        console = browser.console()
        check("address: unknown option 'bogus' ignored" in console and
              "address: option 'scene' has an unusable value; ignored" in console,
              "the address's options were not checked; console:\n" + console)
        check(stored_values(browser, scratch).get("best_cs_index") == values["best_cs_index"],
              "the offline start lost the progress")
        # The back gesture on Home asks whether to quit (the page's history entry is popped and the
        # game hears its back key); a finger on Quit ends the game and the page offers a new start.
        time.sleep(6)
        browser.evaluate("history.back(); 0")
        time.sleep(1.5)
        browser.screenshot(os.path.join(shots, "back.png"))
        check(browser.evaluate("history.state && history.state.slidebound === 'game'"),
              "the page did not keep its history entry for the next back gesture")
        tap(browser, 267, 491)  # Quit, in the dialog's canvas frame letterboxed into the viewport
        browser.wait_for("document.getElementById('status').textContent === 'Tap to play again'", 20,
                         "the game to end after Quit")
        console = browser.console().splitlines()
        problems = [l for l in console if "exception" in l or "Aborted" in l]
        check(not problems, "the page reported errors:\n" + "\n".join(problems))
        for line in console:
            if line.startswith(("audio:", "prefs:", "saves:", "assets:", "font")):
                print("web: the game said: " + line)
    finally:
        browser.close()
        server.shutdown()

    sizes = download_sizes(page)
    total = sum(z for _, z in sizes.values())
    print("web: stage 1-1 won, progress kept over a reload (best_cs_index=%d, golds=%d)"
          % (kept["best_cs_index"], kept["golds"]))
    for name, (raw, zipped) in sizes.items():
        print("web: %-22s %9d bytes, %9d gzip -9" % (name, raw, zipped))
    print("web: download, compressed: %d bytes" % total)
    print("web: page open to first frame: %.0f ms (reload from the local server)" % reload_first_frame)
    print("web: frame time in the stage: the game's step %.2f ms (longest %.1f ms), one page frame every %.1f ms"
          % (frame_ms, stage_longest_ms, page_frame_ms))
    print("web: longest frame from the first frame to Home (sounds made a slice per frame): %.0f ms"
          % startup_longest_ms)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True, help="folder of the built page (build/web/src)")
    parser.add_argument("--shots", help="folder for the screenshots (default: a temporary one)")
    args = parser.parse_args()
    scratch = tempfile.mkdtemp(prefix="slidebound-web-")
    shots = args.shots or os.path.join(scratch, "shots")
    os.makedirs(shots, exist_ok=True)
    try:
        run(os.path.abspath(args.page), shots, scratch)
        print("web: screenshots in " + shots)
        print("1 passed, 0 failed")
        return 0
    except Failure as e:
        print("web: FAILED: %s" % e, file=sys.stderr)
        print("web: screenshots in " + shots, file=sys.stderr)
        return 1
    finally:
        if not args.shots:
            pass  # the screenshots stay for a look; the rest of the scratch folder goes
        for name in ("site", "profile"):
            shutil.rmtree(os.path.join(scratch, name), ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
