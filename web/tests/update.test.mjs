// A new build reaches a player behind a host that lets the browser keep
// every file for ten minutes: the next load shows it, a page of the old
// build still open is told, and no load mixes the markup of one build with
// the module of the other.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { fingerprint } from '../fingerprint.mjs';
import { click, site, start, type } from './browser.mjs';

const caption = { A: 'Náročnost', B: 'Obtížnost' };
const message = { A: ' is not a valid integer value', B: ' is not a valid integer VALUE' };

let context;
let scratch;
let buildB;
before(async () => {
  // Build B: build A with one caption of the page and one message of the
  // module changed, named afresh as the build names its files.
  scratch = await mkdtemp(join(tmpdir(), 'runovnik-update-'));
  buildB = join(scratch, 'B');
  await cp(site, buildB, { recursive: true });
  const page = join(buildB, 'index.html');
  await writeFile(page, (await readFile(page, 'utf8')).replace(`>${caption.A}<`, `>${caption.B}<`));
  const wasm = join(buildB, (await readdir(buildB)).find((file) => file.endsWith('.wasm')));
  const bytes = await readFile(wasm);
  const at = bytes.indexOf(message.A);
  assert.ok(at > 0, 'the module holds the message');
  bytes.write(message.B, at);
  await writeFile(wasm, bytes);
  await fingerprint(buildB);
  context = await start({ cacheControl: 'public, max-age=600' });
});
after(async () => {
  await context?.close();
  await rm(scratch, { recursive: true, force: true });
});

// Which build the markup is of, and which the module is of.
async function builds(page) {
  await page.waitForSelector('html[data-ready="true"]');
  const markup = await page.$eval('#Label14', (label) => label.textContent);
  await type(page, 'Form1', 'Edit11', 'x');
  await click(page, 'Form1', 'Button19');
  const shown = await page.$eval('#ErrorBox-text', (box) => box.textContent);
  await click(page, 'Form1', 'ErrorBox-OK');
  const of = (table, value) => Object.keys(table).find((build) => value.includes(table[build])) ?? value;
  return { markup: of(caption, markup), module: of(message, shown) };
}

async function controlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
}

test('build B is shown by the next load, the page of build A still open is told of it', async () => {
  const first = await context.browser.newPage();
  await first.goto(context.url, { waitUntil: 'load' });
  assert.deepEqual(await builds(first), { markup: 'A', module: 'A' });
  await controlled(first);
  assert.equal(await first.$eval('#UpdateNotice', (notice) => notice.hidden), true);

  context.server.folder = buildB;
  const second = await context.browser.newPage();
  await second.goto(context.url, { waitUntil: 'load' });
  assert.deepEqual(await builds(second), { markup: 'B', module: 'B' });

  // The old page learns of B once B's worker has taken over; B's page is not told of itself.
  // The page is behind the other one, where animation frames do not come: polled by time.
  await first.waitForFunction(() => !document.getElementById('UpdateNotice').hidden, { polling: 100 });
  await first.bringToFront();
  assert.equal(await first.$eval('#UpdateNotice', (notice) => notice.textContent.trim().split('\n')[0]), 'Je k dispozici nová verze.');
  assert.deepEqual(await builds(first), { markup: 'A', module: 'A' }, 'the open page goes on with its own build');
  assert.equal(await second.$eval('#UpdateNotice', (notice) => notice.hidden), true);

  await Promise.all([first.waitForNavigation({ waitUntil: 'load' }), first.click('#UpdateNotice-reload')]);
  assert.deepEqual(await builds(first), { markup: 'B', module: 'B' });

  // Offline, the kept build is B, whole.
  await first.setOfflineMode(true);
  await first.reload({ waitUntil: 'load' });
  assert.deepEqual(await builds(first), { markup: 'B', module: 'B' });
  await first.setOfflineMode(false);
  await Promise.all([first.close(), second.close()]);
});
