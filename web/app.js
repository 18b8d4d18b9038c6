// The page around the game: the loading bar, the back gesture, the offline cache, and what the
// module is told before it starts (the rest is in pre.js, which runs inside the module).
"use strict";
(function () {
  var fill = document.getElementById("fill");
  var status = document.getElementById("status");
  var loader = document.getElementById("loader");
  var canvas = document.getElementById("canvas");

  function progress(fraction, text) {
    var pct = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fill.style.width = pct + "%";
    loader.setAttribute("aria-valuenow", String(pct));
    if (text !== undefined) status.textContent = text;
  }

  window.Module = {
    canvas: canvas,
    // emscripten reports the preloaded data as "Downloading data... (got/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m && Number(m[2]) > 0) progress(Number(m[1]) / Number(m[2]), "Loading…");
      else if (text) status.textContent = text.replace(/\.\.\./g, "…");
    },
    // Called by the game right after its first frame is on the screen.
    onFirstFrame: function () {
      window.slideboundFirstFrameMs = performance.now();
      progress(1, "");
      loader.classList.add("done");
      canvas.focus();
    },
    // The game has ended (its quit dialog): a page cannot close itself, so it offers a new start.
    onGameExit: function () {
      loader.classList.remove("done");
      status.textContent = "Tap to play again";
      loader.addEventListener("click", function () { location.reload(); }, { once: true });
    },
    onAbort: function (what) {
      status.textContent = "The game stopped: " + what;
    },
  };
  window.addEventListener("error", function (e) {
    if (!loader.classList.contains("done")) status.textContent = "Cannot start: " + e.message;
  });

  // The back gesture (and the browser's back button) is the game's back key: one history entry is
  // kept above the page, and each time it is popped the game hears "back" and the entry returns.
  history.replaceState({ slidebound: "base" }, "");
  history.pushState({ slidebound: "game" }, "");
  window.addEventListener("popstate", function () {
    if (Module._slidebound_web_back) Module._slidebound_web_back();
    history.pushState({ slidebound: "game" }, "");
  });

  // A hidden page may be ended without another frame: what the game has not saved yet is saved now
  // (and written to the browser's storage after).
  function saveNow() {
    if (Module._slidebound_web_flush) Module._slidebound_web_flush();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") saveNow();
  });
  window.addEventListener("pagehide", saveNow);

  // Gesture zoom that the viewport tag does not stop (iOS ignores user-scalable=no).
  ["gesturestart", "gesturechange", "dblclick"].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });

  // The offline cache: after the first visit the page starts without a network.
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.log("offline cache not available: " + e);
    });
  }
})();
