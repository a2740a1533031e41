// A phone held upright: one column, nothing to scroll sideways, targets a
// finger can hit, text a phone does not zoom into, and windows that fit.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openPage, openWindow, start, text } from './browser.mjs';

const phone = { width: 360, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

let context;
let page;
before(async () => {
  context = await start();
  page = await openPage(context, { viewport: phone });
});
after(() => context?.close());

// What a finger can hit in the open window (or the page), and how large it is.
function targets(root) {
  return page.evaluate((selector) => {
    const scope = document.querySelector(selector);
    const visible = (node) => node.getClientRects().length > 0;
    const found = [...scope.querySelectorAll('button, input[type=text], textarea, .check, a[href]')].filter(visible);
    return found.map((node) => {
      const box = node.getBoundingClientRect();
      return { id: node.id || node.dataset.name, width: box.width, height: box.height, right: box.right,
        font: parseFloat(getComputedStyle(node).fontSize) };
    });
  }, root);
}

function assertTargets(list) {
  for (const target of list) {
    assert.ok(target.width >= 44 && target.height >= 44, `${target.id} is ${target.width}×${target.height}`);
    assert.ok(target.right <= phone.width, `${target.id} reaches ${target.right}`);
  }
}

test('the main window is one column with 44 px targets and 16 px inputs', async () => {
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), phone.width);
  const list = await targets('#Form1');
  assertTargets(list);
  for (const target of list.filter((t) => /^(Edit|Memo)/.test(t.id))) assert.ok(target.font >= 16, target.id);
  // The formula area, then the converter, then the log, one below the other.
  const tops = await page.evaluate(() =>
    ['#Label1', '#Label18', '#Memo1'].map((s) => document.querySelector(s).getBoundingClientRect().top));
  assert.ok(tops[0] < tops[1] && tops[1] < tops[2], `${tops}`);
});

test('the converter cells offer a keyboard with "-", the separator, "$" and "x"', async () => {
  const modes = await page.$$eval('#Form1 input[type=text]:not(:disabled)', (edits) => edits.map((e) => e.inputMode));
  assert.equal(modes.length, 11);
  for (const mode of modes) assert.equal(mode, 'text');
});

test('taps drive the sheet, and every window fits the screen', async () => {
  await page.tap('#Npovda1');
  await page.tap('#Oprogramu1');
  await page.tap('#Button6');
  assert.equal(await text(page, 'Form1', 'Label15'), '4');
  const windows = [['#Button25', 'Form4', '#Form4-Button1'], ['#Rysy1', 'Form5', '#Form5-Button1'],
    ['#Oprogramu3', 'Form2', '#Form2-Button1'], ['#Npovda2', 'Form3', '#Form3-Button1']];
  for (const [opener, form, closer] of windows) {
    await page.tap(opener);
    assert.equal(await openWindow(page), form);
    const box = await page.$eval(`#${form}`, (dialog) => {
      const rect = dialog.getBoundingClientRect();
      return { left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom, sideways: dialog.scrollWidth - dialog.clientWidth };
    });
    assert.ok(box.left >= 0 && box.right <= phone.width && box.top >= 0 && box.bottom <= phone.height, `${form} ${JSON.stringify(box)}`);
    assert.equal(box.sideways, 0, form);
    assertTargets(await targets(`#${form}`));
    await page.tap(closer);
    assert.equal(await openWindow(page), '');
  }
  assert.deepEqual(page.problems, []);
});
