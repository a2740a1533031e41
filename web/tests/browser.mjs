// What every browser test shares: the built site served on the loopback
// address, Debian's Chromium started headless with a profile of its own, and
// ways to find the windows' controls by their design names.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { chromiumArgs, executableOf } from '../browsers.mjs';
import { serve } from '../serve.mjs';

export const site = process.env.RUNOVNIK_WEB_SITE;
if (!site) throw new Error('RUNOVNIK_WEB_SITE names the built site');

export const idOf = (form, name) => (form === 'Form1' ? name : `${form}-${name}`);
export const sel = (form, name) => `#${idOf(form, name)}`;

// Starts the server and the browser once for a test file; `close` ends both.
// Headless Chromium hides every scroll bar unless `scrollBars` asks for them;
// `folder` serves another site, `cacheControl` sends that header with every file.
export async function start({ lang = 'cs-CZ', browser: product = 'chrome', scrollBars = false, folder = site, cacheControl } = {}) {
  const { server, url } = await serve(folder, { cacheControl });
  const profile = await mkdtemp(join(tmpdir(), 'runovnik-browser-'));
  const browser = await puppeteer.launch({
    browser: product,
    executablePath: executableOf(product),
    headless: true,
    userDataDir: profile,
    args: product === 'firefox' ? ['--headless'] : chromiumArgs(lang),
    extraPrefsFirefox: product === 'firefox' ? { 'intl.accept_languages': lang, 'intl.locale.requested': lang } : {},
    env: { ...process.env, LANG: 'C.UTF-8' },
    ...(scrollBars ? { ignoreDefaultArgs: ['--hide-scrollbars'] } : {}),
  });
  return {
    url,
    server,
    browser,
    async close() {
      await browser.close();
      server.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// A fresh page of the site, ready once the module answers.
export async function openPage(context, { viewport = { width: 1024, height: 640 } } = {}) {
  const page = await context.browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  await page.setViewport(viewport);
  await page.goto(context.url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready="true"]');
  page.problems = problems;
  return page;
}

export async function click(page, form, name) {
  await page.click(sel(form, name));
}

// Types into a cell as a user does: focus, select what is there, type.
export async function type(page, form, name, text) {
  const s = sel(form, name);
  await page.click(s, { clickCount: 3 });
  await page.$eval(s, (edit) => edit.select());
  if (text === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(text);
}

export async function menu(page, form, submenu, item) {
  if (submenu) await page.click(sel(form, submenu));
  await page.click(sel(form, item));
}

export function text(page, form, name) {
  return page.$eval(sel(form, name), (node) => ('value' in node && node.tagName !== 'BUTTON' ? node.value : node.textContent));
}

export function enabled(page, form, name) {
  return page.$eval(sel(form, name), (node) => !node.disabled && node.getAttribute('aria-disabled') !== 'true');
}

// A dialog that closes stays a moment in the page, no longer modal, for a reader to follow the focus out.
export function openWindow(page) {
  return page.evaluate(() => [...document.querySelectorAll('dialog:modal')].map((d) => d.id).join(','));
}

export function logLines(page) {
  return page.$eval('#Memo1', (memo) => (memo.value === '' ? [] : memo.value.split('\n')));
}

export function spoken(page) {
  // Only the region of the window on top holds a sentence.
  return page.$$eval('.spoken[aria-live]', (regions) => regions.map((r) => r.textContent.replace(/\u00a0$/, '')).join(''));
}
