// Keeps the page's files in the browser, so that ORBEN starts without a
// network once it has been loaded. Each build names its own store (the
// version below is put in by scripts/build-web); a new build's worker takes
// over once no page of the old one is open, and removes the old store.
'use strict';

const STORE = 'orben-@SITE_VERSION@';
const FILES = ['./', 'index.html', 'orben-page.js', 'orben.js', 'orben.wasm', 'manifest.webmanifest', 'icon.svg',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(STORE).then(store => store.addAll(FILES)));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys().then(names => Promise.all(
    names.filter(name => name.startsWith('orben-') && name !== STORE).map(name => caches.delete(name)))));
});

// The stored copy first (the address's words do not matter), else the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(STORE)
    .then(store => store.match(request, { ignoreSearch: true }))
    .then(stored => stored ?? fetch(request)));
});
