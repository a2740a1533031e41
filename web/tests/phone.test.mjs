// A phone, upright and sideways: each window laid out in the design's lines,
// nothing to scroll sideways, targets a finger can hit, text a phone does not
// zoom into, traits under their own formula, and windows that open at their top.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openPage, openWindow, start, text } from './browser.mjs';

const phones = [
  ['360×800', { width: 360, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
  ['412×915', { width: 412, height: 915, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
  ['sideways 800×360', { width: 800, height: 360, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
];

// Each design line: a caption, its cell, its buttons and its unit, left to right.
const lines = {
  Form1: [
    ['Label14', 'Label15'], ['Label16', 'Label17'], ['Label8', 'Label13'], ['Label6', 'Edit1'],
    ['Label2', 'Edit2', 'Button1', 'Button6'], ['Label3', 'Edit3', 'Button2', 'Button7'],
    ['Label4', 'Edit4', 'Button3', 'Button8'], ['Label5', 'Edit5', 'Button4', 'Button9'],
    ['Label7', 'Edit6', 'Button5', 'Button10'], ['Label9', 'Edit7', 'Button11', 'Button15'],
    ['Label10', 'Edit8', 'Button12', 'Button16'], ['Label11', 'Edit9', 'Button13', 'Button17'],
    ['Label12', 'Edit10', 'Button14', 'Button18'], ['Label23', 'Label24'],
    ['Label19', 'Edit11', 'Button19', 'Button20', 'Edit12', 'Label22'],
    ['Label20', 'Edit13', 'Button21', 'Button22', 'Edit14', 'Label21'],
    ['Label25', 'Edit15', 'Button23', 'Button24'],
    ['Label26', 'Edit21', 'Label27', 'Edit20', 'Label28', 'Edit19'],
    ['Label29', 'Edit18', 'Label30', 'Edit17', 'Label31', 'Edit16'],
  ],
  Form4: [
    ['Label15', 'Label18'], ['Label17', 'Label19'], ['Label8', 'Label20'], ['Label21', 'Label23'], ['Label22', 'Label24'],
    ['Label2', 'Edit1', 'Button3', 'Button4'], ['Label3', 'Edit2', 'Button5', 'Button17'],
    ['Label4', 'Edit3', 'Button6', 'Button18'], ['Label5', 'Edit4', 'Button7', 'Button19'],
    ['Label6', 'Edit5', 'Button8', 'Button20'], ['Label7', 'Edit6', 'Button9', 'Button21'],
    ['Label9', 'Edit7', 'Button11', 'Button23'], ['Label10', 'Edit8', 'Button12', 'Button24'],
    ['Label11', 'Edit9', 'Button13', 'Button25'], ['Label13', 'Edit10', 'Button14', 'Button26'],
    ['Label14', 'Edit11', 'Button15', 'Button27'], ['Label16', 'Edit12', 'Button16', 'Button28'],
  ],
};
// Controls of like lines that stand in one column: the same left edge.
const columns = {
  Form1: [
    ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10'],
    ['Button1', 'Button2', 'Button3', 'Button4', 'Button5', 'Button11', 'Button12', 'Button13', 'Button14'],
    ['Edit11', 'Edit13', 'Edit15'], ['Button19', 'Button21', 'Button23'], ['Button20', 'Button22', 'Button24'],
    ['Edit12', 'Edit14'], ['Edit21', 'Edit18'], ['Edit20', 'Edit17'], ['Edit19', 'Edit16'],
  ],
  Form4: [
    ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10', 'Edit11', 'Edit12'],
    ['Button3', 'Button5', 'Button6', 'Button7', 'Button8', 'Button9', 'Button11', 'Button12', 'Button13', 'Button14',
      'Button15', 'Button16'],
  ],
};
// The windows, how each opens and closes, the first control of its tab
// order, and what must be in view as it opens besides its title.
const windows = [
  ['Form4', '#Button25', '#Form4-Button1', 'Form4-Button1', ['Form4-Modifiktor1', 'Form4-Label1', 'Form4-Label23']],
  ['Form5', '#Rysy1', '#Form5-Button1', 'Form5-Button1', ['Form5-Label1', 'Form5-CheckBox1']],
  ['Form2', '#Oprogramu3', '#Form2-Button1', 'Form2-Button1', ['Form2-Label1']],
  ['Form3', '#Npovda2', '#Form3-Button1', 'Form3-Memo1', ['Form3-Label1', 'Form3-Memo1']],
];

let context;
before(async () => {
  context = await start();
});
after(() => context?.close());

// What a finger can hit in the open window (or the page), and how large it is.
function targets(page, root) {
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

function assertTargets(list, width) {
  for (const target of list) {
    assert.ok(target.width >= 44 && target.height >= 44, `${target.id} is ${target.width}×${target.height}`);
    assert.ok(target.right <= width, `${target.id} reaches ${target.right}`);
  }
  for (const target of list.filter((t) => /Edit|Memo/.test(t.id))) assert.ok(target.font >= 16, target.id);
}

function boxes(page, form) {
  return page.evaluate((f) => {
    const out = {};
    for (const node of document.querySelectorAll(`#${f} [data-name]`)) {
      const box = node.getBoundingClientRect();
      out[node.dataset.name] = { left: box.left, right: box.right, middle: box.top + box.height / 2 };
    }
    return out;
  }, form);
}

async function assertLines(page, form) {
  const at = await boxes(page, form);
  for (const line of lines[form]) {
    for (let i = 1; i < line.length; ++i) {
      const [before, after] = [at[line[i - 1]], at[line[i]]];
      assert.ok(Math.abs(before.middle - after.middle) <= 4, `${form} ${line[i]} is not on the line of ${line[0]}`);
      assert.ok(before.right <= after.left, `${form} ${line[i]} stands before ${line[i - 1]}`);
    }
  }
  for (const column of columns[form])
    for (const name of column)
      assert.ok(Math.abs(at[name].left - at[column[0]].left) < 1, `${form} ${name} leaves the column of ${column[0]}`);
}

for (const [name, phone] of phones) {
  test(`${name}: the main window is the design's lines, part by part`, async () => {
    const page = await openPage(context, { viewport: phone });
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), phone.width);
    assertTargets(await targets(page, '#Form1'), phone.width);
    await assertLines(page, 'Form1');
    // The formula's part, then the converter, then the log: one below the
    // other, or sideways the converter and the log beside the formula's rows.
    const [formula, rows, converter, log] = await page.evaluate(() =>
      ['#Label1', '#Button18', '#Label18', '#Memo1'].map((s) => document.querySelector(s).getBoundingClientRect().toJSON()));
    if (phone.width < 700) assert.ok(formula.top < converter.top && rows.bottom < converter.top && converter.top < log.top);
    else assert.ok(rows.right < converter.left && converter.top < rows.top && converter.top < log.top && log.left === converter.left);
    await page.close();
  });

  test(`${name}: every window opens at its top, fits, and is laid out for a finger`, async () => {
    const page = await openPage(context, { viewport: phone });
    await page.tap('#Npovda1');
    await page.tap('#Oprogramu1');
    await page.tap('#Button6');
    assert.equal(await text(page, 'Form1', 'Label15'), '4');
    for (const [form, opener, closer, first, seen] of windows) {
      await page.tap(opener);
      assert.equal(await openWindow(page), form);
      const opened = await page.$eval(`#${form}`, (dialog, ids) => {
        const rect = dialog.getBoundingClientRect();
        const title = dialog.querySelector('.caption').getBoundingClientRect();
        const hidden = ids.filter((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return box.top < title.bottom || box.bottom > Math.min(rect.bottom, window.innerHeight);
        });
        return { left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom, scrolled: dialog.scrollTop,
          sideways: dialog.scrollWidth - dialog.clientWidth, titleTop: title.top, titleBottom: title.bottom,
          focus: document.activeElement.id, hidden };
      }, seen);
      assert.deepEqual(opened.hidden, [], `${form} opens with these out of view`);
      assert.equal(opened.focus, first, form);
      assert.equal(opened.scrolled, 0, `${form} opens scrolled`);
      assert.ok(opened.titleTop >= 0 && opened.titleBottom <= phone.height, `${form}'s title is out of view`);
      assert.ok(opened.left >= 0 && opened.right <= phone.width && opened.top >= 0 && opened.bottom <= phone.height,
        `${form} ${JSON.stringify(opened)}`);
      assert.equal(opened.sideways, 0, form);
      assertTargets(await targets(page, `#${form}`), phone.width);
      if (lines[form]) await assertLines(page, form);
      await page.tap(closer);
      assert.equal(await openWindow(page), '');
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test(`${name}: every trait stands under its own formula's heading`, async () => {
    const page = await openPage(context, { viewport: phone });
    await page.tap('#Rysy1');
    await assertTraitsUnderHeadings(page);
    await page.close();
  });
}

// Each box in the group of the last heading read before it, which is its
// formula's (the rules' own word for it is the box's description).
async function assertTraitsUnderHeadings(page) {
  const traits = await page.$$eval('#Form5 input[type=checkbox]', (boxesFound) => {
    const order = [...document.querySelectorAll('#Form5 legend, #Form5 input[type=checkbox]')];
    return boxesFound.map((box) => {
      const legend = order.slice(0, order.indexOf(box)).filter((n) => n.tagName === 'LEGEND').pop();
      const fieldset = box.closest('fieldset');
      const own = { id: box.id, own: box.getAttribute('aria-description'), read: legend?.textContent };
      if (!legend || !fieldset) return { ...own, group: false, below: false };
      const group = fieldset.getBoundingClientRect();
      const mark = box.closest('.check').getBoundingClientRect();
      const heading = legend.getBoundingClientRect();
      return { ...own, group: fieldset.querySelector('legend') === legend,
        below: mark.top >= heading.bottom - 1 && mark.left >= group.left && mark.right <= group.right
          && mark.bottom <= group.bottom };
    });
  });
  assert.equal(traits.length, 16);
  for (const trait of traits) {
    assert.equal(trait.read, trait.own, `${trait.id} is read under another heading`);
    assert.ok(trait.group && trait.below, `${trait.id} stands outside its heading's group`);
  }
}

test('in Firefox, 360 pixels wide: the same lines, columns and groups', async () => {
  const firefox = await start({ browser: 'firefox' });
  try {
    const page = await openPage(firefox, { viewport: { width: 360, height: 800 } });
    await assertLines(page, 'Form1');
    assertTargets(await targets(page, '#Form1'), 360);
    await page.click('#Npovda1');
    await page.click('#Oprogramu1');
    await page.click('#Button25');
    await assertLines(page, 'Form4');
    assert.equal(await page.$eval('#Form4', (dialog) => dialog.scrollTop), 0);
    await page.click('#Form4-Button1');
    await page.click('#Rysy1');
    await assertTraitsUnderHeadings(page);
  } finally {
    await firefox.close();
  }
});

test('the converter cells offer a keyboard with "-", the separator, "$" and "x"', async () => {
  const page = await openPage(context, { viewport: phones[0][1] });
  const modes = await page.$$eval('#Form1 input[type=text]:not(:disabled)', (edits) => edits.map((e) => e.inputMode));
  assert.equal(modes.length, 11);
  for (const mode of modes) assert.equal(mode, 'text');
  await page.close();
});

test('the help text is only read: a tap brings up no keyboard and typing changes nothing', async () => {
  const page = await openPage(context, { viewport: phones[0][1] });
  await page.tap('#Npovda2');
  const before = await text(page, 'Form3', 'Memo1');
  await page.tap('#Form3-Memo1');
  await page.keyboard.type('x');
  assert.equal(await page.$eval('#Form3-Memo1', (memo) => memo.readOnly), true);
  assert.equal(await text(page, 'Form3', 'Memo1'), before);
  await page.close();
});
