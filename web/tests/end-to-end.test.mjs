// The request a player makes from start to end: a formula, two steps, a
// modifier, a trait, and everything cleared again.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { click, enabled, logLines, menu, openPage, openWindow, start, text } from './browser.mjs';

const modifiers = ['Barv', 'Bran', 'Expl', 'Filt', 'Hlid', 'Hrom', 'Inte', 'Klad', 'Mask', 'Nevi', 'Pohy', 'Prur',
  'Rece', 'Sch1', 'Sch2', 'Tran', 'Uvol', 'Vune'];

async function texts(page, form, names) {
  return Object.fromEntries(await Promise.all(names.map(async (name) => [name, await text(page, form, name)])));
}

export async function endToEnd(page) {
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  assert.deepEqual(await texts(page, 'Form1', ['Label1', 'Label15', 'Label17', 'Label13', 'Edit1', 'Edit2', 'Edit3', 'Edit4']),
    { Label1: 'Bariéra', Label15: '3', Label17: '1', Label13: '-2', Edit1: '39', Edit2: '0', Edit3: '0', Edit4: '3' });
  for (const name of ['Button6', 'Button7', 'Button8', 'Button25', 'Rysy1']) assert.ok(await enabled(page, 'Form1', name), name);
  assert.deepEqual(await logLines(page), []);

  await click(page, 'Form1', 'Button6');
  await click(page, 'Form1', 'Button6');
  assert.deepEqual(await texts(page, 'Form1', ['Edit2', 'Label15', 'Label17']), { Edit2: '4', Label15: '5', Label17: '1' });

  await click(page, 'Form1', 'Button25');
  assert.equal(await openWindow(page), 'Form4');
  const allowed = [];
  for (const name of modifiers) if (await enabled(page, 'Form4', name)) allowed.push(name);
  assert.deepEqual(allowed, ['Barv', 'Filt', 'Mask', 'Nevi', 'Pohy', 'Tran', 'Uvol']);
  assert.deepEqual(await texts(page, 'Form4', ['Label23', 'Label24']), { Label23: '5', Label24: '1' });

  await menu(page, 'Form4', 'Modifiktor1', 'Filt');
  assert.deepEqual(await texts(page, 'Form4', ['Label18', 'Label23', 'Label24']), { Label18: '2', Label23: '7', Label24: '1' });
  await click(page, 'Form4', 'Button2');
  assert.deepEqual(await logLines(page), ['Filtr: Náročnost(2), Kvalita:(0), ']);
  assert.deepEqual(await texts(page, 'Form1', ['Label15', 'Label17']), { Label15: '7', Label17: '1' });
  await click(page, 'Form4', 'Button1');
  assert.equal(await openWindow(page), '');

  await menu(page, 'Form1', null, 'Rysy1');
  assert.equal(await openWindow(page), 'Form5');
  await click(page, 'Form5', 'CheckBox1');
  await click(page, 'Form5', 'Button2');
  assert.equal(await openWindow(page), '');
  assert.deepEqual(await texts(page, 'Form1', ['Label15', 'Label17']), { Label15: '10', Label17: '1' });
  assert.deepEqual(await logLines(page), ['Filtr: Náročnost(2), Kvalita:(0), ', 'Jednosměrná +3, ']);

  await click(page, 'Form1', 'Button26');
  assert.deepEqual(await texts(page, 'Form1', ['Label1', 'Label15', 'Label17', 'Label13', 'Edit1', 'Edit2']),
    { Label1: 'Vyberte formuli', Label15: '', Label17: '', Label13: '', Edit1: '', Edit2: '' });
  for (const name of ['Button6', 'Button25', 'Rysy1']) assert.equal(await enabled(page, 'Form1', name), false, name);
  assert.deepEqual(await logLines(page), []);
  assert.deepEqual(page.problems, []);
}

let context;
before(async () => {
  context = await start();
});
after(() => context?.close());

test('one request from the formula to "Smaž vše", in Chromium', async () => {
  await endToEnd(await openPage(context));
});

test('the same request in Firefox, over WebDriver BiDi', async () => {
  const firefox = await start({ browser: 'firefox' });
  try {
    await endToEnd(await openPage(firefox));
  } finally {
    await firefox.close();
  }
});
