// What a keyboard and a screen reader meet: axe-core finds nothing in any
// window's state, Tab follows the design's order, dialogs take the focus
// and give it back, and one polite live region speaks each result.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import { click, menu, openPage, openWindow, spoken, start } from './browser.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let context;
before(async () => {
  context = await start();
});
after(() => context?.close());

async function violations(page) {
  const result = await page.evaluate(async () => {
    const { violations: found } = await window.axe.run(document, { resultTypes: ['violations'] });
    return found.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return result;
}

test('axe-core finds no violation in any window\'s state', async () => {
  const page = await context.browser.newPage();
  // axe is injected as a script of its own, which the page's policy would refuse.
  await page.setBypassCSP(true);
  await page.goto(context.url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready="true"]');
  await page.addScriptTag({ path: axePath });
  const states = [
    ['the main window at start', async () => {}],
    ['the "Formule" menu open', () => page.click('#Npovda1')],
    ['a formula chosen', () => page.click('#Oprogramu1')],
    ['the modifier window with a modifier', async () => {
      await click(page, 'Form1', 'Button25');
      await menu(page, 'Form4', 'Modifiktor1', 'Mask');
      await click(page, 'Form4', 'CheckBox1');
    }],
    ['the error box over the main window', async () => {
      await click(page, 'Form4', 'Button1');
      await click(page, 'Form1', 'Button20');
    }],
    ['the traits window', async () => {
      await click(page, 'Form1', 'ErrorBox-OK');
      await menu(page, 'Form1', null, 'Rysy1');
      await click(page, 'Form5', 'CheckBox5');
    }],
    ['the About window', async () => {
      await click(page, 'Form5', 'Button1');
      await menu(page, 'Form1', null, 'Oprogramu3');
    }],
    ['the Help window', async () => {
      await click(page, 'Form2', 'Button1');
      await menu(page, 'Form1', null, 'Npovda2');
    }],
  ];
  for (const [state, reach] of states) {
    await reach();
    assert.deepEqual(await violations(page), [], state);
  }
  await page.close();
});

test('Tab follows the design\'s order over the enabled controls', async () => {
  const page = await openPage(context);
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  // The choice leaves the focus on the bar's item; from there Tab goes round the window.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Npovda1');
  const order = [];
  for (let i = 0; i < 25; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order.filter((id) => id !== ''), ['Button6', 'Button7', 'Button8', 'Edit11', 'Button19', 'Button20',
    'Edit12', 'Edit13', 'Edit14', 'Button21', 'Button22', 'Edit15', 'Button23', 'Button24', 'Edit16', 'Edit17',
    'Edit18', 'Edit19', 'Edit20', 'Edit21', 'Memo1', 'Button25', 'Button26', 'Npovda1']);
  await page.close();
});

test('Tab follows the design\'s order in the modifier and the traits window', async () => {
  const page = await openPage(context);
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  const tabs = async (count) => {
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 1; i < count; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    return order;
  };
  await click(page, 'Form1', 'Button25');
  await menu(page, 'Form4', 'Modifiktor1', 'Mask');
  await click(page, 'Form4', 'CheckBox2');
  await page.focus('#Form4-Button1');
  assert.deepEqual(await tabs(5), ['Form4-Button1', 'Form4-Button2', 'Form4-Button24', 'Form4-CheckBox1',
    'Form4-CheckBox2']);
  await click(page, 'Form4', 'Button1');
  await menu(page, 'Form1', null, 'Rysy1');
  assert.deepEqual(await tabs(5), ['Form5-Button1', 'Form5-Button2', 'Form5-CheckBox1', 'Form5-CheckBox2',
    'Form5-CheckBox3']);
  await page.close();
});

test('the menu bar works from the keyboard', async () => {
  const page = await openPage(context);
  await page.focus('#Npovda1');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Oprogramu1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#Label1', (l) => l.textContent), 'Dým');
  await page.focus('#Npovda1');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Rysy1');
  await page.keyboard.press('Enter');
  assert.equal(await openWindow(page), 'Form5');
  await page.close();
});

test('a step button that disables itself hands the focus to its row\'s other one', async () => {
  const page = await openPage(context);
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  await click(page, 'Form1', 'Button6');
  await page.focus('#Button1');
  await page.keyboard.press(' ');
  assert.equal(await page.$eval('#Button1', (button) => button.disabled), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Button6');
  assert.match(await spoken(page), /^Poloměr 0, náročnost 3, sféra 1/);
  // A step that leaves its button enabled keeps the focus where it is.
  await page.keyboard.press(' ');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Button6');
  await page.close();
});

test('a dialog opens on its first control and gives the focus back when it closes', async () => {
  const page = await openPage(context);
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  const windows = [
    ['Button25', 'Form4', 'Form4-Button1', 'Enter'],
    ['Npovda2', 'Form3', 'Form3-Memo1', 'Escape'],
    ['Oprogramu3', 'Form2', 'Form2-Button1', ' '],
  ];
  for (const [opener, form, first, closeKey] of windows) {
    await page.focus(`#${opener}`);
    await page.keyboard.press('Enter');
    assert.equal(await openWindow(page), form);
    assert.equal(await page.evaluate(() => document.activeElement.id), first);
    await page.keyboard.press(closeKey);
    assert.equal(await openWindow(page), '', form);
    assert.equal(await page.evaluate(() => document.activeElement.id), opener, form);
  }
  await page.close();
});

test('one polite live region per window speaks the result of each step, conversion and choice', async () => {
  const page = await openPage(context);
  const regions = await page.$$eval('[aria-live=polite]', (found) =>
    found.map((region) => `${region.closest('dialog')?.id ?? 'page'} ${region.className}`));
  assert.deepEqual(regions, ['Form2 spoken', 'Form3 spoken', 'Form4 spoken', 'Form5 spoken', 'page spoken']);
  assert.deepEqual(await page.$$eval('output:not([aria-live=off])', (found) => found.map((o) => o.id)), [],
    'an output is a live region of its own unless told otherwise');
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  assert.match(await spoken(page), /Bariéra.*3.*1/);
  await click(page, 'Form1', 'Button6');
  assert.match(await spoken(page), /2.*4.*1/);
  await page.type('#Edit11', '1');
  await click(page, 'Form1', 'Button19');
  assert.match(await spoken(page), /1,12/);
  // A modal dialog makes the page's region inert: the dialog's own says its results.
  await click(page, 'Form1', 'Button25');
  assert.match(await page.$eval('#Form4-description', (d) => d.textContent), /^Vyberte Modifikátor, celková náročnost 4/);
  await menu(page, 'Form4', 'Modifiktor1', 'Filt');
  assert.equal(await page.$eval('#Announcer', (region) => region.textContent), '');
  assert.match(await page.$eval('#Form4-Announcer', (region) => region.textContent),
    /^Filtr, náročnost 2, změna náklonnosti 0, změna vyvolání 0, celková náročnost 6/);
  await page.close();
});
