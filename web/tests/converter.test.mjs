// The converter's worked examples typed into its cells under a Czech and an
// English browser, which write and read "," and "." as the separator; and
// the error box, which shows a rule's message exactly.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { click, openPage, openWindow, sel, start, text, type } from './browser.mjs';

// cells typed, the button, the cells read back; amounts with a comma.
const examples = [
  [{ Edit11: '0' }, 'Button19', { Edit12: '1' }],
  [{ Edit11: '1' }, 'Button19', { Edit12: '1,12' }],
  [{ Edit11: '-1' }, 'Button19', { Edit12: '0,89' }],
  [{ Edit11: '10' }, 'Button19', { Edit12: '3,16' }],
  [{ Edit11: '-46' }, 'Button19', { Edit12: '0,01' }],
  [{ Edit11: '-47' }, 'Button19', { Edit12: '0' }],
  [{ Edit11: ' $14' }, 'Button19', { Edit12: '10' }],
  [{ Edit13: '1' }, 'Button21', { Edit14: '11,22' }],
  [{ Edit13: '-66' }, 'Button21', { Edit14: '0,01' }],
  [{ Edit12: '0,5' }, 'Button20', { Edit11: '-6' }],
  [{ Edit12: '1,12' }, 'Button20', { Edit11: '1' }],
  [{ Edit12: ',5' }, 'Button20', { Edit11: '-6' }],
  [{ Edit12: '2e3' }, 'Button20', { Edit11: '66' }],
  [{ Edit14: '100' }, 'Button22', { Edit13: '20' }],
  [{ Edit14: '1' }, 'Button22', { Edit13: '-20' }],
  [{ Edit15: '15' }, 'Button23', { Edit16: '6', Edit17: '' }],
  [{ Edit15: '52' }, 'Button23', { Edit18: '1', Edit17: '6', Edit16: '' }],
  [{ Edit15: '102' }, 'Button23', { Edit20: '1', Edit19: '1' }],
  [{ Edit15: '186' }, 'Button23', { Edit21: '1370', Edit20: '4' }],
  [{ Edit18: '1', Edit17: '-5' }, 'Button24', { Edit15: '50' }],
  [{ Edit21: '1' }, 'Button24', { Edit15: '123' }],
];

// cells typed, the button, the box's text, what the failed action left.
const failures = [
  [{ Edit11: '340', Edit12: '7' }, 'Button19', 'Invalid floating point operation.', { Edit12: '7' }],
  [{ Edit11: '1 ', Edit12: '7' }, 'Button19', "'1 ' is not a valid integer value.", { Edit12: '7' }],
  [{ Edit11: '3', Edit12: '0' }, 'Button20', 'Floating point division by zero.', { Edit11: '3' }],
  [{ Edit12: '-1' }, 'Button20', 'Invalid floating point operation.', { Edit11: '' }],
  [{}, 'Button24', 'Floating point division by zero.', { Edit15: '' }],
  [{ Edit15: '<b>x</b>', Edit16: '5' }, 'Button23', "'<b>x</b>' is not a valid integer value.", { Edit16: '' }],
];

const withSeparator = (value, separator) => value.replaceAll(',', separator);

async function fill(page, cells, separator) {
  for (const [name, value] of Object.entries(cells)) await type(page, 'Form1', name, withSeparator(value, separator));
}

for (const [lang, separator] of [['cs-CZ', ','], ['en-US', '.']]) {
  describe(`the converter under ${lang}`, () => {
    let context;
    let page;
    before(async () => {
      context = await start({ lang });
      page = await openPage(context);
    });
    after(() => context?.close());

    for (const [cells, button, want] of examples) {
      test(`${button} with ${JSON.stringify(cells)}`, async () => {
        await click(page, 'Form1', 'Button26');
        await fill(page, cells, separator);
        await click(page, 'Form1', button);
        for (const [name, value] of Object.entries(want))
          assert.equal(await text(page, 'Form1', name), withSeparator(value, separator), name);
      });
    }

    test('the other separator is refused and quoted in the box', async () => {
      const other = separator === ',' ? '1.5' : '1,5';
      await click(page, 'Form1', 'Button26');
      await type(page, 'Form1', 'Edit12', other);
      await click(page, 'Form1', 'Button20');
      assert.equal(await text(page, 'Form1', 'ErrorBox-text'), `'${other}' is not a valid floating point value.`);
      await click(page, 'Form1', 'ErrorBox-OK');
    });
  });
}

describe('the error box', () => {
  let context;
  let page;
  before(async () => {
    context = await start({ lang: 'cs-CZ' });
    page = await openPage(context);
  });
  after(() => context?.close());

  test('is a modal alert titled "Runovník" with one "OK", and gives the focus back', async () => {
    for (const [cells, button, message, kept] of failures) {
      await click(page, 'Form1', 'Button26');
      await fill(page, cells, ',');
      await page.focus(sel('Form1', button));
      await page.keyboard.press('Enter');
      assert.equal(await openWindow(page), 'ErrorBox');
      const box = await page.$eval('#ErrorBox', (dialog) => ({
        role: dialog.getAttribute('role'),
        title: document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
        text: document.getElementById(dialog.getAttribute('aria-describedby')).textContent,
        buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
        focused: document.activeElement.id,
        modal: dialog.matches(':modal'),
      }));
      assert.deepEqual(box, { role: 'alertdialog', title: 'Runovník', text: message, buttons: ['OK'], focused: 'ErrorBox-OK', modal: true });
      for (const [name, value] of Object.entries(kept)) assert.equal(await text(page, 'Form1', name), value, name);
      await page.keyboard.press('Enter');
      assert.equal(await openWindow(page), '');
      assert.equal(await page.evaluate(() => document.activeElement.id), button);
    }
  });

  test('a change of the browser language changes the separator', async () => {
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'language', { get: () => 'en-GB', configurable: true });
      window.dispatchEvent(new Event('languagechange'));
    });
    await click(page, 'Form1', 'Button26');
    await fill(page, { Edit11: '1' }, '.');
    await click(page, 'Form1', 'Button19');
    assert.equal(await text(page, 'Form1', 'Edit12'), '1.12');
  });
});

describe('text kept as typed', () => {
  let context;
  let page;
  before(async () => {
    context = await start({ lang: 'cs-CZ' });
    page = await openPage(context);
  });
  after(() => context?.close());

  // Set as a script or a form filler sets it: the value at once, then "input".
  async function setCell(name, value) {
    await page.$eval(sel('Form1', name), (edit, value) => {
      edit.value = value;
      edit.dispatchEvent(new Event('input', { bubbles: true }));
    }, value);
  }

  async function errorBox() {
    const shown = await page.$eval('#ErrorBox-text', (box) => ({
      text: box.textContent,
      isolated: [...box.querySelectorAll('bdi')].map((bdi) => bdi.textContent),
    }));
    await click(page, 'Form1', 'ErrorBox-OK');
    return shown;
  }

  test('a lone surrogate becomes U+FFFD alone, never merged with the next character', async () => {
    for (const [typed, kept] of [
      ['1\uD800a2', '1\uFFFDa2'],
      ['1\uDC00a2', '1\uFFFDa2'],
      ['\uD83D\uDE00\uD800', '\uD83D\uDE00\uFFFD'],
    ]) {
      await setCell('Edit11', typed);
      await click(page, 'Form1', 'Button19');
      assert.equal((await errorBox()).text, `'${kept}' is not a valid integer value.`);
      assert.equal(await text(page, 'Form1', 'Edit11'), kept);
    }
  });

  test('the quote is isolated from the sentence, also shortened, and cut between whole characters', async () => {
    await setCell('Edit11', '\u202E12a');
    await click(page, 'Form1', 'Button19');
    assert.deepEqual(await errorBox(), { text: "'\u202E12a' is not a valid integer value.", isolated: ['\u202E12a'] });

    const marked = `${'e\u0301'.repeat(100)}z`;
    await setCell('Edit11', marked);
    await click(page, 'Form1', 'Button19');
    const quote = `${'e\u0301'.repeat(30)}…${'e\u0301'.repeat(29)}z`;
    assert.deepEqual(await errorBox(), { text: `'${quote}' is not a valid integer value.`, isolated: [quote] });
  });
});
