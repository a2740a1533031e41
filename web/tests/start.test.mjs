// A start that cannot finish says why, in the page, to a screen reader too,
// and offers to try again; it never leaves a page that takes input and does
// nothing. What the worker kept mends itself from the network.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { click, start, text, type } from './browser.mjs';

let context;
before(async () => {
  context = await start();
});
after(() => context?.close());

// Waits until the page is ready or has said it cannot be.
async function outcome(page) {
  await page.waitForSelector('html[data-ready]');
  return page.evaluate(() => {
    const failure = document.getElementById('StartFailure');
    return {
      ready: document.documentElement.dataset.ready,
      message: failure.hidden ? '' : document.getElementById('StartFailure-text').textContent,
      alert: document.getElementById('StartFailure-text').getAttribute('role'),
      focused: document.activeElement?.id,
      windowsInert: [...document.querySelectorAll('[data-form]')].every((window) => window.inert),
    };
  });
}

async function converts(page) {
  await type(page, 'Form1', 'Edit11', '10');
  await click(page, 'Form1', 'Button19');
  return text(page, 'Form1', 'Edit12');
}

async function controlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
}

// The module's file as this build names it, and what the worker keeps of it.
const moduleFile = (page) => page.$eval('link[rel=preload][as=fetch]', (link) => link.href);
function keptModule(page, url) {
  return page.evaluate(async (url) => {
    const kept = await caches.match(url);
    return kept ? (await kept.arrayBuffer()).byteLength : 0;
  }, url);
}

const failures = [
  {
    name: 'WebAssembly',
    before: () => delete globalThis.WebAssembly,
    says: 'StartFailure-webassembly',
  },
  {
    name: 'modal dialogs',
    before: () => delete HTMLDialogElement.prototype.showModal,
    says: 'StartFailure-dialog',
  },
];

for (const { name, before: prepare, says } of failures) {
  test(`without ${name} the page says why and takes no input`, async () => {
    const browserContext = await context.browser.createBrowserContext();
    const page = await browserContext.newPage();
    await page.evaluateOnNewDocument(prepare);
    await page.goto(context.url, { waitUntil: 'load' });
    const expected = await page.$eval(`#${says}`, (template) => template.content.textContent);
    assert.deepEqual(await outcome(page), {
      ready: 'failed',
      message: expected,
      alert: 'alert',
      focused: 'StartFailure-retry',
      windowsInert: true,
    });
    await browserContext.close();
  });
}

test('Firefox too says why without WebAssembly or modal dialogs', async () => {
  const firefox = await start({ browser: 'firefox' });
  try {
    for (const { before: prepare, says } of failures) {
      const page = await firefox.browser.newPage();
      await page.evaluateOnNewDocument(prepare);
      await page.goto(firefox.url, { waitUntil: 'load' });
      const expected = await page.$eval(`#${says}`, (template) => template.content.textContent);
      const seen = await outcome(page);
      assert.deepEqual([seen.ready, seen.message, seen.windowsInert], ['failed', expected, true], says);
      await page.close();
    }
  } finally {
    await firefox.close();
  }
});

test('with JavaScript off the page says it needs it', async () => {
  const browserContext = await context.browser.createBrowserContext();
  const page = await browserContext.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(context.url, { waitUntil: 'load' });
  const shown = await page.$eval('noscript', (node) => node.closest('body') !== null && node.textContent);
  assert.match(shown, /Runovník potřebuje JavaScript/);
  await page.setJavaScriptEnabled(true);
  const box = await page.$eval('noscript .notice', (notice) => notice.getBoundingClientRect().height);
  assert.ok(box > 0, 'the words are drawn');
  await browserContext.close();
});

test('a module that does not come says so, the worker is there already, and trying again works', async () => {
  const browserContext = await context.browser.createBrowserContext();
  const page = await browserContext.newPage();
  const missing = (request) => {
    if (request.url().endsWith('.wasm')) request.respond({ status: 404, body: '' });
    else request.continue();
  };
  await page.setRequestInterception(true);
  page.on('request', missing);
  await page.goto(context.url, { waitUntil: 'load' });
  const failed = await outcome(page);
  assert.equal(failed.ready, 'failed');
  assert.equal(failed.message, await page.$eval('#StartFailure-module', (template) => template.content.textContent));
  assert.equal(failed.focused, 'StartFailure-retry');
  await controlled(page);

  page.off('request', missing);
  await page.setRequestInterception(false);
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#StartFailure-retry')]);
  assert.equal((await outcome(page)).ready, 'true');
  assert.equal(await converts(page), '3,16');
  await browserContext.close();
});

test('a damaged module the worker kept is taken from the network and kept again', async () => {
  const browserContext = await context.browser.createBrowserContext();
  const page = await browserContext.newPage();
  await page.goto(context.url, { waitUntil: 'load' });
  await controlled(page);
  const url = await moduleFile(page);
  const whole = await keptModule(page, url);
  assert.ok(whole > 1000);
  await page.evaluate(async (url) => {
    for (const name of await caches.keys())
      await (await caches.open(name)).put(url, new Response('not a module', { headers: { 'Content-Type': 'application/wasm' } }));
  }, url);

  await page.reload({ waitUntil: 'load' });
  assert.equal((await outcome(page)).ready, 'true');
  assert.equal(await converts(page), '3,16');
  assert.equal(await keptModule(page, url), whole);
  await browserContext.close();
});

test('a file missing from the worker\'s cache offline is said, and mended once online', async () => {
  const browserContext = await context.browser.createBrowserContext();
  const page = await browserContext.newPage();
  await page.goto(context.url, { waitUntil: 'load' });
  await controlled(page);
  const url = await moduleFile(page);
  const whole = await keptModule(page, url);
  await page.evaluate(async (url) => {
    for (const name of await caches.keys()) await (await caches.open(name)).delete(url);
  }, url);

  // Offline for the worker too: the host is gone.
  const folder = context.server.folder;
  context.server.folder = '/nonexistent';
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  const offline = await outcome(page);
  assert.equal(offline.ready, 'failed');
  assert.equal(offline.message, await page.$eval('#StartFailure-module', (template) => template.content.textContent));

  context.server.folder = folder;
  await page.setOfflineMode(false);
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#StartFailure-retry')]);
  assert.equal((await outcome(page)).ready, 'true');
  assert.equal(await keptModule(page, url), whole);
  await browserContext.close();
});

test('a window the page cannot open is closed for the rules too, and said', async () => {
  const browserContext = await context.browser.createBrowserContext();
  const page = await browserContext.newPage();
  await page.evaluateOnNewDocument(() => {
    const showModal = HTMLDialogElement.prototype.showModal;
    let refused = false;
    HTMLDialogElement.prototype.showModal = function once() {
      if (!refused) {
        refused = true;
        throw new DOMException('refused', 'InvalidStateError');
      }
      return showModal.call(this);
    };
  });
  await page.goto(context.url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#Oprogramu3');
  const said = await page.evaluate(() => ({
    open: [...document.querySelectorAll('dialog[open]')].map((dialog) => dialog.id),
    message: document.getElementById('StartFailure-text').textContent,
  }));
  assert.deepEqual(said, {
    open: [],
    message: await page.$eval('#StartFailure-window', (template) => template.content.textContent),
  });
  // Had the rules kept the window open, this would be ignored.
  await page.click('#Oprogramu3');
  assert.deepEqual(await page.$$eval('dialog[open]', (dialogs) => dialogs.map((dialog) => dialog.id)), ['Form2']);
  await browserContext.close();
});
