// The site's service worker: keeps every file of the site, so that the page
// opens and converts without a connection, and receives the files other apps
// share with it. It sends nothing anywhere.
// The worker's own scope, as the browser gives it to a service worker.
const sw = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const VERSION = '@VERSION@';  // made of the site's contents: a new build, a new worker
const FILES = '@FILES@'.split(' ');  // the site's other files, by the build
const CACHE = `quill2garmin-${VERSION}`;
// Files shared in wait here until the page is ready for them: the worker
// itself may be stopped at any moment in between.
const SHARED = 'quill2garmin-shared';
// The share action is the page itself, so that a share that finds no worker
// (its storage cleared) still reaches a page where the host serves one. An
// app installed before keeps the earlier action until its manifest is read
// again: both are taken.
const SHARE_ACTIONS = ['./?share', 'share'].map((action) => new URL(action, sw.registration.scope).href);

sw.addEventListener('install', (event) => {
  // Past the browser's own cache: the files must be this version's.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((name) => new Request(name, { cache: 'reload' })))));
});

// Takes over at once only when no page runs an older version; otherwise the
// page asks, when it is idle and the person agrees.
sw.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE && name !== SHARED) await caches.delete(name);
    }
    await sw.clients.claim();
  })());
});

sw.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method === 'POST' && SHARE_ACTIONS.includes(request.url)) {
    event.respondWith(receiveShare(event));
  } else if (request.method === 'GET' && new URL(request.url).origin === sw.location.origin) {
    event.respondWith(fromCache(request));
  }
});

// The addresses of the one page, whatever their query: the scope, the page
// itself and the share action. Any other file of the site, such as the
// licence the footer links, is itself.
const PAGE_ADDRESSES = ['./', 'index.html', 'share'].map((name) => new URL(name, sw.registration.scope).href);

/** @param {string} url */
function isPageAddress(url) {
  const address = new URL(url);
  address.search = '';
  address.hash = '';
  return PAGE_ADDRESSES.includes(address.href);
}

/** @param {Request} request */
async function fromCache(request) {
  const cache = await caches.open(CACHE);
  const key = request.mode === 'navigate' && isPageAddress(request.url) ? 'index.html' : request;
  return (await cache.match(key, { ignoreSearch: true })) ?? fetch(request);
}

// Keeps the shared files. The site's page in front takes them where it is:
// the answer (204) leaves it in place, with what it shows and what it
// converts. Otherwise the answer is a redirect to the page, so that reloading
// it never posts the files again, and the page asks for them once ready.
let shares = 0;

/** @param {FetchEvent} event */
async function receiveShare(event) {
  const { request } = event;
  const cache = await caches.open(SHARED);
  const share = `${Date.now()}-${++shares}`;
  /** @type {File[]} */
  let files = [];
  try {
    // A form sent without a file holds one with no name and no bytes.
    files = (await request.formData()).getAll('gpx').filter((entry) => entry instanceof File && entry.name !== '')
      .map((entry) => /** @type {File} */ (entry));
  } catch {
    // A body that is no form holds no file either: the page says so.
  }
  for (const [index, file] of files.entries()) {
    await cache.put(new Request(`shared/${share}/${index}`), new Response(file, {
      headers: { 'content-type': file.type || 'application/octet-stream', 'x-file-name': encodeURIComponent(file.name) },
    }));
  }
  if (files.length === 0) await cache.put(new Request(`shared/${share}/none`), new Response(''));
  const open = await openPage(event.clientId);
  if (open === undefined) return Response.redirect(sw.registration.scope, 303);
  handing = handing.then(() => handOver(open)).catch(keptForNextPage);
  event.waitUntil(handing);
  return new Response(null, { status: 204 });
}

// The open page to take a share where it is: the one it was sent from,
// else the site's page in front. A share's navigation names no page it
// comes from, and may be opening a window of its own: a page behind is
// never taken, which would leave that window blank and the files out of
// sight. Nor is a window showing another file of the site, such as the
// licence: it would take the files and show nothing of them.
/** @param {string} from */
async function openPage(from) {
  const windows = await sw.clients.matchAll({ type: 'window' });  // the site's windows this worker serves
  const pages = windows.filter((client) => isPageAddress(client.url));
  return pages.find((client) => client.id === from) ?? pages.find((client) => client.focused);
}

// Hands the files kept to the page that says it is ready, in the order they
// came, and forgets them. One page at a time, so no file goes to two.
let handing = Promise.resolve();

sw.addEventListener('message', (event) => {
  if (event.data?.type !== 'ready') return;
  handing = handing.then(() => handOver(/** @type {Client} */ (event.source))).catch(keptForNextPage);
  event.waitUntil(handing);
});

// Files are forgotten only once posted to the page: a page gone before
// that leaves them for the next one that is ready.
function keptForNextPage() {}

// Files that cannot be read from storage stay there, and the page says so.
/** @param {Client} client */
async function handOver(client) {
  const cache = await caches.open(SHARED);
  const files = [];
  let empty = 0;
  let keys;
  try {
    keys = await cache.keys();
    for (const key of keys) {
      const response = /** @type {Response} */ (await cache.match(key));
      if (key.url.endsWith('/none')) {
        empty += 1;
      } else {
        const name = decodeURIComponent(String(response.headers.get('x-file-name')));
        files.push(new File([await response.blob()], name, { type: String(response.headers.get('content-type')) }));
      }
    }
  } catch (/** @type {any} */ error) {
    client.postMessage({ type: 'shared', failure: error.message || error.name || String(error) });
    return;
  }
  client.postMessage({ type: 'shared', files, empty });
  for (const key of keys) await cache.delete(key);
}

sw.addEventListener('message', (event) => {
  if (event.data?.type === 'update') sw.skipWaiting();
});
