// Runs inside the module before main(): the saves' folder on a browser file system that persists,
// the game's options from the page address, and the sync after each save.
"use strict";

// The data folder is kept in IndexedDB. It is read in before main() starts, and written out after
// each flush of the preference store (Module.slideboundSync, called by the game).
var SLIDEBOUND_DATA = "/data";
var SLIDEBOUND_SCRIPT = "/input/script.txt";
var SLIDEBOUND_SCRIPT_MAX = 64 * 1024;

Module["slideboundSyncs"] = 0;
(function () {
  var running = false;
  var again = false;
  Module["slideboundSync"] = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.log("saves: could not write to the browser's storage: " + err);
      else Module["slideboundSyncs"]++;
      if (again) { again = false; Module["slideboundSync"](); }
    });
  };
})();

// Options from the address (?scene=Home&seed=3&script=play.txt): outside input, so each is checked
// and anything else is named in the console and left out.
(function () {
  var args = ["--data-dir", SLIDEBOUND_DATA];
  var script = null;
  var query = new URLSearchParams(location.search);
  var rules = {
    scene: /^[A-Za-z][A-Za-z0-9_-]{0,31}$/,
    seed: /^[0-9]{1,9}$/,
    frames: /^[0-9]{1,9}$/,
    // A file of the page's own server, by a relative path inside the page's folder.
    script: /^(?!.*\.\.)[A-Za-z0-9_][A-Za-z0-9_./-]{0,127}$/,
  };
  query.forEach(function (value, key) {
    if (!Object.prototype.hasOwnProperty.call(rules, key)) {
      console.log("address: unknown option '" + key + "' ignored");
    } else if (!rules[key].test(value)) {
      console.log("address: option '" + key + "' has an unusable value; ignored");
    } else if (key === "script") {
      script = value;
    } else {
      args.push("--" + key, value);
    }
  });
  if (script) args.push("--script", SLIDEBOUND_SCRIPT);
  Module["arguments"] = args;

  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    FS.mkdir(SLIDEBOUND_DATA);
    FS.mount(IDBFS, {}, SLIDEBOUND_DATA);
    addRunDependency("slidebound-saves");
    FS.syncfs(true, function (err) {
      if (err) console.log("saves: could not read the browser's storage (" + err + "); starting afresh");
      removeRunDependency("slidebound-saves");
    });
    if (script) {
      FS.mkdir("/input");
      addRunDependency("slidebound-script");
      fetch(new URL(script, location.href), { cache: "no-store" })
        .then(function (r) {
          if (!r.ok) throw new Error("HTTP " + r.status);
          return r.arrayBuffer();
        })
        .then(function (buf) {
          if (buf.byteLength > SLIDEBOUND_SCRIPT_MAX) throw new Error("larger than " + SLIDEBOUND_SCRIPT_MAX + " bytes");
          FS.writeFile(SLIDEBOUND_SCRIPT, new Uint8Array(buf));
        })
        .catch(function (e) {
          // The game then reports the missing file and stops, as it does for a bad --script.
          console.log("address: script '" + script + "' could not be read: " + e.message);
        })
        .finally(function () { removeRunDependency("slidebound-script"); });
    }
  });
})();
