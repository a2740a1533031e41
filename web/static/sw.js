// Keeps every file of the site from the first visit, so that the page works
// with the network gone. The build writes the list and its version below;
// every file but the page is named after its content's hash, so a kept file
// never goes stale and a damaged one is told by its name.
const VERSION = '%VERSION%';
const CACHE = `runovnik-${VERSION}`;
const FILES = %FILES%;
// How long a start waits for a new page before it takes the kept one.
const PAGE_WAIT_MS = 4000;

// Past the browser's HTTP cache: a host that lets it keep files for a while
// would otherwise hand the new build the old build's page and icons.
const fresh = (request) => fetch(new Request(request, { cache: 'no-cache' }));

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) =>
        Promise.all(
          FILES.map(async (file) => {
            const response = await fresh(file);
            if (!response.ok) throw new Error(`${file}: ${response.status}`);
            await cache.put(file, response);
          }),
        ),
      )
      .then(() => self.skipWaiting()),
  );
});

// The build before stays, for a page of it still open that has yet to load
// a face; older ones go.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      const older = (await caches.keys()).filter((name) => name.startsWith('runovnik-') && name !== CACHE);
      await Promise.all(older.slice(0, -1).map((name) => caches.delete(name)));
      await self.clients.claim();
      for (const client of await self.clients.matchAll({ type: 'window' })) client.postMessage({ build: VERSION });
    })(),
  );
});

async function sound(response, url) {
  if (!response?.ok) return false;
  const hash = /\.([0-9a-f]{10})\.[a-z0-9]+$/.exec(url.pathname)?.[1];
  if (!hash) return true;
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  return [...digest.slice(0, 5)].map((byte) => byte.toString(16).padStart(2, '0')).join('') === hash;
}

// The page from the network, so that a reload shows a new build; the kept
// one offline or when the network is too slow to answer.
async function page(request) {
  const kept = caches.match('./');
  const network = fresh(request).then(async (response) => {
    if (response.ok) await (await caches.open(CACHE)).put('./', response.clone());
    return response;
  });
  const late = new Promise((resolve) => setTimeout(resolve, PAGE_WAIT_MS));
  try {
    const first = await Promise.race([network, late.then(() => kept)]);
    // A host that answers with an error is as good as none.
    if (first?.ok || (first && !(await kept))) return first;
  } catch {
    // offline: the kept page below
  }
  return (await kept) ?? network;
}

// A kept file, or the network's when it is missing or damaged, kept again.
async function file(request, url) {
  const kept = await caches.match(request, { ignoreSearch: true });
  if (await sound(kept, url)) return kept;
  const response = await fresh(request);
  const name = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (FILES.includes(name) && (await sound(response, url)))
    await (await caches.open(CACHE)).put(request, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(event.request.mode === 'navigate' ? page(event.request) : file(event.request, url));
});
