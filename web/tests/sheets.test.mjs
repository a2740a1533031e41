// The formula sheet, the modifiers and the traits driven as a player drives
// them: menus, clicks, typing, Tab and Return; each row one scenario.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { click, enabled, logLines, menu, openPage, openWindow, sel, start, text } from './browser.mjs';

const formula = (item) => (page) => menu(page, 'Form1', 'Npovda1', item);
const modifier = (item) => (page) => menu(page, 'Form4', 'Modifiktor1', item);
const press = (form, name) => (page) => click(page, form, name);
const pressTimes = (form, name, times) => async (page) => {
  for (let i = 0; i < times; ++i) await click(page, form, name);
};
const traits = (page) => menu(page, 'Form1', null, 'Rysy1');
const tick = (...boxes) => async (page) => {
  for (const box of boxes) await click(page, 'Form5', `CheckBox${box}`);
};
const allSixteen = tick(...Array.from({ length: 16 }, (_, i) => i + 1));
// Tab from the focused control until `name` has the focus, then a key.
const tabTo = (form, name, key) => async (page) => {
  for (let i = 0; i < 80; ++i) {
    await page.keyboard.press('Tab');
    if (await page.evaluate((s) => document.activeElement?.matches(s), sel(form, name))) {
      await page.keyboard.press(key);
      return;
    }
  }
  throw new Error(`Tab never reached ${name}`);
};

const allTraitsLine = ['Jednosměrná +3', 'Neštiplavý +0', 'Situační +4', 'Změna tvaru +3', 'Změna skupenství +6',
  'Změna podstaty +12', 'Bez dýmu +2', 'Průhlednost +2', 'Vícevstupý +4', 'Všudypřítomné +6', 'Aktivní +9',
  'Obousměrná +1', 'Ovlivňující +6', 'Deformace +3', 'Cyklický +6', 'Paměť +18'].map((t) => `${t}, `).join('');

// name, what the player does, what the windows then show: texts and enabled
// flags by window and control, the log, the open window.
const scenarios = [
  ['"Tsunami z hlíny" titles the sheet with dots, the menu keeps its caption', [formula('sunamizhlny1')],
    { texts: { Form1: { Label1: 'Tsunami z hlíny...', sunamizhlny1: 'Tsunami z hlíny' } } }],
  ['a step down returns what a step up added', [formula('Oprogramu1'), press('Form1', 'Button6'), press('Form1', 'Button1')],
    { texts: { Form1: { Edit2: '0', Label15: '3', Label17: '1' } }, enabled: { Form1: { Button1: false, Button6: true } } }],
  ['the transposition buttons stay disabled under every formula', [formula('Portl1')],
    { enabled: { Form1: { Button13: false, Button17: false } } }],
  ['Return on a plus button reached by Tab steps its row', [formula('Oprogramu1'), tabTo('Form1', 'Button8', 'Enter')],
    { texts: { Form1: { Edit4: '4', Label15: '4' } } }],
  ['Space on a button steps as a click does', [formula('Oprogramu1'), tabTo('Form1', 'Button6', ' ')],
    { texts: { Form1: { Edit2: '2', Label15: '4' } } }],
  ['under "Portál" only "Brána" is offered; a disabled item does nothing',
    [formula('Portl1'), press('Form1', 'Button25'), modifier('Barv')],
    { open: 'Form4', enabled: { Form4: { Bran: true, Barv: false, Sch1: false, Sch2: false } },
      texts: { Form4: { Label1: 'Vyberte Modifikátor' } } }],
  ['"Přidej" keeps the window open for a second modifier',
    [formula('Oprogramu1'), press('Form1', 'Button25'), modifier('Filt'), press('Form4', 'Button2'), modifier('Barv'),
      press('Form4', 'Button2')],
    { open: 'Form4', log: 2 }],
  ['a second opening shows the opening reset, not the last state',
    [formula('Oprogramu1'), press('Form1', 'Button25'), modifier('Filt'), press('Form4', 'Button1'), press('Form1', 'Button25')],
    { open: 'Form4', texts: { Form4: { Label1: 'Vyberte Modifikátor', Label18: '0', Label23: '3', Label24: '1', Edit4: '' } },
      enabled: { Form4: { Button2: false } } }],
  ['a barrier box adds its three points and frees its row; ticked again it takes them back',
    [formula('Oprogramu1'), press('Form1', 'Button25'), modifier('Mask'), press('Form4', 'CheckBox1')],
    { texts: { Form4: { Label18: '3', Label23: '6' } }, enabled: { Form4: { Button23: true } } }],
  ['unticking the barrier box restores the difficulty',
    [formula('Oprogramu1'), press('Form1', 'Button25'), modifier('Mask'), press('Form4', 'CheckBox1'), press('Form4', 'Button23'),
      press('Form4', 'CheckBox1')],
    { texts: { Form4: { Label18: '0', Label23: '3' } }, enabled: { Form4: { Button23: false } } }],
  ['"Použít" with nothing ticked logs an empty line and closes', [formula('Oprogramu1'), traits, press('Form5', 'Button2')],
    { open: '', texts: { Form1: { Label15: '3' } }, logText: [''] }],
  ['all sixteen traits add 85 in box order', [formula('Oprogramu1'), traits, allSixteen, press('Form5', 'Button2')],
    { texts: { Form1: { Label15: '88' } }, logText: [allTraitsLine] }],
  ['"Změna podstaty +12" on difficulty 3 gives 15, and the sphere follows it',
    [formula('Oprogramu1'), traits, tick(6), press('Form5', 'Button2')],
    { texts: { Form1: { Label15: '15', Label17: '3' } } }],
  ['"Storno" after ticking changes nothing; the next opening is unticked',
    [formula('Oprogramu1'), traits, tick(1, 16), press('Form5', 'Button1'), traits],
    { open: 'Form5', texts: { Form1: { Label15: '3' } }, ticked: { Form5: { CheckBox1: false, CheckBox16: false } }, log: 0 }],
  ['Escape closes the traits window as its close box does', [formula('Oprogramu1'), traits, tick(3),
    (page) => page.keyboard.press('Escape')], { open: '', texts: { Form1: { Label15: '3' } }, log: 0 }],
  ['a traits window the browser closes by itself is closed for the rules too',
    [formula('Oprogramu1'), traits, (page) => page.$eval('#Form5', (dialog) => dialog.close()), traits],
    { open: 'Form5', texts: { Form1: { Label15: '3' } } }],
  ['text typed into the log stays until the next formula',
    [formula('Oprogramu1'), async (page) => page.type('#Memo1', 'poznámka'), press('Form1', 'Button6')],
    { logText: ['poznámka'] }],
  ['"O programu" and "OK" come back with nothing changed',
    [formula('Oprogramu1'), (page) => menu(page, 'Form1', null, 'Oprogramu3'), press('Form2', 'Button1')],
    { open: '', texts: { Form1: { Label15: '3' } } }],
];

let context;
before(async () => {
  context = await start();
});
after(() => context?.close());

for (const [name, actions, expected] of scenarios) {
  test(name, async () => {
    const page = await openPage(context);
    for (const action of actions) await action(page);
    for (const [form, controls] of Object.entries(expected.texts ?? {}))
      for (const [control, want] of Object.entries(controls)) assert.equal(await text(page, form, control), want, control);
    for (const [form, controls] of Object.entries(expected.enabled ?? {}))
      for (const [control, want] of Object.entries(controls)) assert.equal(await enabled(page, form, control), want, control);
    for (const [form, controls] of Object.entries(expected.ticked ?? {}))
      for (const [control, want] of Object.entries(controls))
        assert.equal(await page.$eval(sel(form, control), (box) => box.checked), want, control);
    if ('open' in expected) assert.equal(await openWindow(page), expected.open);
    if ('log' in expected) assert.equal((await logLines(page)).length, expected.log);
    if ('logText' in expected) assert.deepEqual(await page.$eval('#Memo1', (m) => m.value.split('\n')), expected.logText);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}
