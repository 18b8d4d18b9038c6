// The offline cache. Every file of the page is stored at install; each request then goes to the
// network first (so a new build is picked up at once) and falls back to the stored copy, so once
// loaded the game starts without a network.
"use strict";
var CACHE = "slidebound-page";
var FILES = [
  "./", "index.html", "app.css", "app.js", "manifest.webmanifest", "icon.svg",
  "slidebound.js", "slidebound.wasm", "slidebound.data",
];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok && response.type === "basic") {
      var copy = response.clone();
      caches.open(CACHE).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(request, { ignoreSearch: true }).then(function (hit) {
      return hit || Response.error();
    });
  }));
});
