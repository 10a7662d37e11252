// Keeps one build of the game on the device, so that the game starts with no network. A new build is fetched whole
// while the old one plays on, and is the one that starts next time. The save, in the page's local storage, is out of
// its reach.

// The game's version, a stamp of the page's files, and their names, written in when the site is built.
const BUILD = null;
const CACHE = `${self.registration.scope} ${BUILD.version}`;
const PAGE = new URL('./', self.location).href;

// The page's own files are asked for again, lest the browser's cache hold the last build's. The game's, under their
// version, never change: those that the page has handed over, or an earlier worker has kept, are not asked for.
async function keepBuild() {
  const cache = await caches.open(CACHE);
  const game = BUILD.game.map((name) => `${name}?${BUILD.version}`);
  const missing = [];
  for (const name of game) if (!(await cache.match(name))) missing.push(name);
  await cache.addAll([...BUILD.page.map((name) => new Request(name, { cache: 'no-cache' })), ...missing]);
}

self.addEventListener('install', (event) => event.waitUntil(keepBuild().then(() => self.skipWaiting())));

// The game that is playing has every file that it needs by now.
self.addEventListener('activate', (event) => {
  const isStale = (name) => name.startsWith(`${self.registration.scope} `) && name !== CACHE;
  event.waitUntil(caches.keys().then((names) => Promise.all(names.filter(isStale).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const isPage = event.request.mode === 'navigate';
  const kept = caches.open(CACHE).then((cache) => (isPage ? cache.match(PAGE) : cache.match(event.request)));
  event.respondWith(kept.then((response) => response ?? fetch(event.request)));
});
