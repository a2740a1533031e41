// The web edition's start against its floor: the same markup and styles as a
// static page with no script. Loads of the two alternate, each in a fresh
// browser context (cold cache, no service worker), served gzip-compressed as
// a static host would; printed are the median ratios of the pairs and the
// bytes of a first visit.
//
//   node bench/web/run.mjs SITE [--pairs N] [--phone]
//
// Drawn: the first contentful paint. Ready: drawn, and for the page its
// controls answering (the module loaded and the first view applied, when the
// page marks itself ready; a conversion then checks it), for the floor its
// load event ended, as it can do no more than show itself. The first visit's
// bytes are those of every file it fetches, the service worker's included.
import { readdir, readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

import { chromiumArgs, executableOf } from '../../web/browsers.mjs';
import { contentTypes } from '../../web/serve.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web/run.mjs SITE [--pairs N] [--phone]');
  process.exit(2);
}
const pairsAt = process.argv.indexOf('--pairs');
const pairs = pairsAt > 0 ? Number(process.argv[pairsAt + 1]) : 31;
// A mid-range phone on a mobile network: four times slower, 150 ms away, 1.6 Mbit/s.
const phone = process.argv.includes('--phone');

async function filesOf(folder) {
  const files = new Map();
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const path = join(entry.parentPath ?? entry.path, entry.name);
    files.set(`/${relative(folder, path)}`, gzipSync(await readFile(path), { level: 9 }));
  }
  return files;
}

// The floor: the page's own markup without its script, nor the fetching of
// the module ahead of it, nor the manifest that makes it an app.
function floorOf(html) {
  const floor = html
    .toString()
    .replace(/<script\b[^>]*><\/script>\n?/g, '')
    .replace(/<link rel="(manifest|modulepreload)"[^>]*>\n?/g, '')
    .replace(/<link rel="preload" href="runovnik\.[0-9a-f]+\.wasm"[^>]*>\n?/g, '');
  if (/<script|runovnik\.[0-9a-f]+\.(js|wasm)|rel="manifest"/.test(floor)) throw new Error('the floor would still fetch the module');
  return gzipSync(floor, { level: 9 });
}

const files = await filesOf(site);
files.set('/floor.html', floorOf(await readFile(join(site, 'index.html'))));
let served = new Set();
const server = createServer((request, response) => {
  let path = new URL(request.url, 'http://localhost').pathname;
  if (path.endsWith('/')) path += 'index.html';
  const body = files.get(path);
  if (!body) {
    response.writeHead(404).end();
    return;
  }
  served.add(path);
  response.writeHead(200, {
    'Content-Type': contentTypes[extname(path)] ?? 'application/octet-stream',
    'Content-Encoding': 'gzip',
    'Cache-Control': 'no-cache',
  });
  response.end(body);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await puppeteer.launch({
  executablePath: executableOf('chrome'),
  headless: true,
  args: chromiumArgs('cs-CZ'),
  env: { ...process.env, LANG: 'C.UTF-8' },
});

// Set before any of the page's own code: when the page marks itself ready.
function watchReady() {
  new MutationObserver((_, observer) => {
    if (document.documentElement.dataset.ready === 'true') {
      window.readyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

async function load(path) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 640 });
  if (phone) {
    await page.emulateCPUThrottling(4);
    await page.emulateNetworkConditions({ download: 1.6e6 / 8, upload: 0.75e6 / 8, latency: 150 });
  }
  await page.evaluateOnNewDocument(watchReady);
  served = new Set();
  const page1 = path === '/';
  await page.goto(origin + path, { waitUntil: 'load' });
  if (page1) await page.waitForSelector('html[data-ready="true"]');
  const times = await page.evaluate(async () => {
    await document.fonts.ready;
    const paint = await new Promise((resolve) => {
      new PerformanceObserver((list, observer) => {
        const first = list.getEntriesByName('first-contentful-paint')[0];
        if (first) {
          observer.disconnect();
          resolve(first);
        }
      }).observe({ type: 'paint', buffered: true });
    });
    const navigation = performance.getEntriesByType('navigation')[0];
    return { drawn: paint.startTime, loaded: navigation.loadEventEnd, answers: window.readyAt };
  });
  if (page1) {
    // Ready means it answers: the first conversion of the bonus 10.
    await page.type('#Edit11', '10');
    await page.click('#Button19');
    const metres = await page.$eval('#Edit12', (edit) => edit.value);
    if (metres === '') throw new Error('the page gave no distance for a bonus of 10');
    // What the service worker keeps at the first visit comes over the network too.
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      while (!registration.active || registration.active.state !== 'activated')
        await new Promise((resolve) => setTimeout(resolve, 10));
    });
  }
  const paths = [...served];
  await context.close();
  // Either can be used only once it is drawn as well.
  return { ...times, ready: Math.max(times.drawn, page1 ? times.answers : times.loaded), paths };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

await load('/'); // the browser's own first start is no part of either
const drawn = [];
const ready = [];
const samples = { page: [], floor: [] };
let firstVisit = [];
for (let n = 0; n < pairs; n += 1) {
  // Alternate which goes first, so that neither always finds the browser warmer.
  const order = n % 2 === 0 ? ['/', '/floor.html'] : ['/floor.html', '/'];
  const result = {};
  for (const path of order) result[path] = await load(path);
  drawn.push(result['/'].drawn / result['/floor.html'].drawn);
  ready.push(result['/'].ready / result['/floor.html'].ready);
  samples.page.push(result['/']);
  samples.floor.push(result['/floor.html']);
  firstVisit = result['/'].paths;
}
// What the first number format costs a fresh renderer, which the page asks
// for the decimal separator.
const formats = [];
for (let n = 0; n < 9; n += 1) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (phone) await page.emulateCPUThrottling(4);
  await page.goto(`${origin}/floor.html`, { waitUntil: 'load' });
  formats.push(
    await page.evaluate(() => {
      const before = performance.now();
      new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      return performance.now() - before;
    }),
  );
  await context.close();
}
await browser.close();
server.close();

const bytes = (paths) => paths.reduce((sum, path) => sum + files.get(path).length, 0);
const ms = (values) => `${median(values).toFixed(1)} ms`;
const goals = phone ? { drawn: 1.2, ready: 2 } : { drawn: 1.1, ready: 1.5 };
console.log(`pairs: ${pairs}${phone ? ', phone profile (CPU x4, 150 ms, 1.6 Mbit/s)' : ''}`);
console.log(`drawn: page ${ms(samples.page.map((s) => s.drawn))}, floor ${ms(samples.floor.map((s) => s.drawn))}, median ratio ${median(drawn).toFixed(3)} (goal ${goals.drawn})`);
console.log(`ready: page ${ms(samples.page.map((s) => s.ready))}, floor ${ms(samples.floor.map((s) => s.ready))}, median ratio ${median(ready).toFixed(3)} (goal ${goals.ready})`);
console.log(`the first Intl.NumberFormat of a fresh renderer: ${ms(formats)}`);
console.log(`first visit: ${firstVisit.length} files, ${(bytes(firstVisit) / 1000).toFixed(1)} kB gzip (goal 150 kB); the floor's: ${(bytes(samples.floor.at(-1).paths) / 1000).toFixed(1)} kB`);
for (const path of firstVisit) console.log(`  ${path} ${(files.get(path).length / 1000).toFixed(1)} kB`);
