// The web edition against its floor: a static page of the same markup and
// style with no script. Alternating cold loads of each in headless Chromium
// (a fresh browser profile context and no cache for every load), the median
// of the pairwise ratios of the time until the main window is drawn (first
// contentful paint) and until the first conversion can be answered (the
// module ready, against the floor's load end), and the bytes a first visit
// fetches, gzipped.
//   node bench/web/bench.mjs SITE [PAIRS]   (31 pairs unless given)
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const site = process.argv[2];
const pairs = Number(process.argv[3] ?? 31);
process.env.RUNOVNIK_WEB_SITE = site;
const { start } = await import('../../web/tests/browser.mjs');

// The floor lies beside the site in a copy of it, so both load the same files.
const folder = await mkdtemp(join(tmpdir(), 'runovnik-bench-'));
await cp(site, folder, { recursive: true });
const page = await readFile(join(folder, 'index.html'), 'utf8');
// No script, nor the fetching of the module ahead of it.
const floor = page
  .replace(/<script[^>]*><\/script>\n?/g, '')
  .replace(/<link rel="(manifest|modulepreload)"[^>]*>\n?/g, '')
  .replace(/<link rel="preload" href="runovnik\.wasm"[^>]*>\n?/, '');
await writeFile(join(folder, 'floor.html'), floor);
process.env.RUNOVNIK_WEB_SITE = folder;

const context = await start();

async function load(path) {
  const incognito = await context.browser.createBrowserContext();
  const tab = await incognito.newPage();
  await tab.setCacheEnabled(false);
  await tab.setViewport({ width: 1024, height: 640 });
  const fetched = [];
  tab.on('requestfinished', (request) => fetched.push(new URL(request.url()).pathname));
  await tab.goto(context.url + path, { waitUntil: 'load' });
  if (path === '') await tab.waitForSelector('html[data-ready="true"]');
  const times = await tab.evaluate(async () => ({
    // The paint is reported a while after it happened.
    drawn: await new Promise((resolve) => {
      new PerformanceObserver((list) => {
        const paint = list.getEntriesByName('first-contentful-paint')[0];
        if (paint) resolve(paint.startTime);
      }).observe({ type: 'paint', buffered: true });
    }),
    ready: performance.getEntriesByName('runovnik-ready')[0]?.startTime
      ?? performance.getEntriesByType('navigation')[0].loadEventEnd,
  }));
  await incognito.close();
  return { ...times, fetched };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const drawn = [];
const ready = [];
const raw = { page: [], floor: [] };
let fetched = [];
try {
  await load('');
  await load('floor.html');
  for (let i = 0; i < pairs; ++i) {
    // Alternate which goes first, so that neither always meets a warmer machine.
    const order = i % 2 ? ['floor.html', ''] : ['', 'floor.html'];
    const result = {};
    for (const path of order) result[path] = await load(path);
    drawn.push(result[''].drawn / result['floor.html'].drawn);
    ready.push(result[''].ready / result['floor.html'].ready);
    raw.page.push(result['']);
    raw.floor.push(result['floor.html']);
    fetched = result[''].fetched;
  }
} finally {
  await context.close();
}

let bytes = 0;
for (const path of new Set(fetched)) {
  const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
  bytes += gzipSync(await readFile(file), { level: 9 }).length;
}
await rm(folder, { recursive: true, force: true });

const ms = (values) => `${median(values).toFixed(1)} ms`;
console.log(`pairs: ${pairs}`);
console.log(`drawn: page ${ms(raw.page.map((r) => r.drawn))}, floor ${ms(raw.floor.map((r) => r.drawn))}, median ratio ${median(drawn).toFixed(3)} (goal 1.2)`);
console.log(`ready: page ${ms(raw.page.map((r) => r.ready))}, floor loaded ${ms(raw.floor.map((r) => r.ready))}, median ratio ${median(ready).toFixed(3)} (goal 1.5)`);
console.log(`first load: ${[...new Set(fetched)].length} files, ${(bytes / 1000).toFixed(1)} kB gzipped (goal 150 kB)`);
