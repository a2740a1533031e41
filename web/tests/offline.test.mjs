// The site works with the network gone once it has been loaded, asks for
// nothing but its own files, and runs under a strict security policy.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { after, before, test } from 'node:test';

import { click, openPage, site, start, text, type } from './browser.mjs';

let context;
before(async () => {
  context = await start();
});
after(() => context?.close());

async function siteFiles() {
  const entries = await readdir(site, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => `${entry.parentPath ?? entry.path}/${entry.name}`.slice(site.length + 1))
    .sort();
}

test('every file is kept at the first visit, and a reload offline still converts', async () => {
  const page = await openPage(context);
  const asked = [];
  page.on('request', (request) => asked.push(request.url()));
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return { caches: names.length, files: (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)) };
  });
  assert.equal(kept.caches, 1);
  // The page is kept as the site's address.
  const files = (await siteFiles()).map((file) => (file === 'index.html' ? '' : file)).filter((file) => file !== 'sw.js');
  assert.deepEqual(kept.files.sort(), files.sort());

  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('html[data-ready="true"]');
  await type(page, 'Form1', 'Edit11', '10');
  await click(page, 'Form1', 'Button19');
  assert.equal(await text(page, 'Form1', 'Edit12'), '3,16');
  await page.setOfflineMode(false);

  for (const url of asked) assert.ok(url.startsWith(context.url), `asked for ${url}`);
  assert.deepEqual(page.problems, []);
});

test('the page holds no inline script or style, allows no eval and breaks none of its policy', async () => {
  const page = await context.browser.newPage();
  const asked = [];
  page.on('request', (request) => asked.push(request.url()));
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => window.violations.push(event.violatedDirective));
  });
  await page.goto(context.url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#Npovda1');
  await page.click('#Oprogramu1');
  const facts = await page.evaluate(() => {
    return {
      policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
      inlineScripts: document.querySelectorAll('script:not([src])').length,
      styleAttributes: document.querySelectorAll('[style]').length,
      violations: window.violations,
    };
  });
  assert.match(facts.policy, /script-src 'self' 'wasm-unsafe-eval'/);
  assert.doesNotMatch(facts.policy, /unsafe-inline|'unsafe-eval'/);
  assert.equal(facts.inlineScripts, 0);
  assert.equal(facts.styleAttributes, 0);
  assert.deepEqual(facts.violations, []);
  for (const url of asked) assert.ok(url.startsWith(context.url), `asked for ${url}`);
  await page.close();
});

test('the About window\'s link opens in a new tab without a way back to the page', async () => {
  const page = await openPage(context);
  await page.click('#Oprogramu3');
  const link = await page.$eval('#Form2-Label12', (a) => ({ href: a.href, target: a.target, rel: a.rel, text: a.textContent }));
  assert.equal(link.target, '_blank');
  assert.equal(link.rel, 'noopener');
  assert.match(link.href, /^https?:\/\//);
  assert.equal(link.text, link.href.replace(/^https?:\/\//, ''));
  await page.close();
});
