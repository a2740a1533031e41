// Random sessions of a player's actions fed to the page through its controls
// and, the same actions, to a second copy of the rules' session in the same
// page: after every action every text, flag, tick and open window the page
// shows must be what that session says. RUNOVNIK_WEB_SEQUENCES sets how many
// sessions of 100 actions (20 unless set); RUNOVNIK_WEB_SEED repeats one.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openPage, start } from './browser.mjs';

const sequences = Number(process.env.RUNOVNIK_WEB_SEQUENCES ?? 20);
const firstSeed = Number(process.env.RUNOVNIK_WEB_SEED ?? Date.now() % 1e9);
const actionsPerSequence = 100;

let context;
before(async () => {
  context = await start();
});
after(() => context?.close());

// Runs in the page: one session of random actions, each followed by the comparison.
async function runSequence(seed, count) {
  // The module's loader under the name this build gave it.
  const { default: RunovnikModule } = await import(document.querySelector('link[rel=modulepreload]').href);
  const reference = new (await RunovnikModule()).Page();
  reference.setDecimalSeparator(new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal').value);

  let state = seed >>> 0;
  const random = () => {
    // mulberry32
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const pick = (list) => list[Math.floor(random() * list.length)];
  const texts = ['', '0', '1', '-5', '15', '52', '186', '$1F', 'x10', '1,5', '1.5', ',5', 'abc', ' 7', '7 ', '340',
    '2e3', '-1', '100', '0,01'];

  const idOf = (form, name) => (form === 'Form1' ? name : `${form}-${name}`);
  const formOf = (node) => node.closest('[data-form]').dataset.form;
  const nameOf = (node) => node.closest('[data-name]').dataset.name;
  const usable = (node) => !node.disabled && node.getAttribute('aria-disabled') !== 'true';

  function shown() {
    const error = document.getElementById('ErrorBox');
    if (error.matches(':modal')) return error;
    return document.querySelector('dialog[data-form]:modal') ?? document.getElementById('Form1');
  }

  function act() {
    const top = shown();
    if (top.id === 'ErrorBox') {
      document.getElementById('ErrorBox-OK').click();
      return 'OK';
    }
    const form = top.dataset.form;
    const choices = [...top.querySelectorAll('button[data-name], input[type=checkbox], input[type=text], textarea')]
      .filter(usable)
      .filter((node) => !(form === 'Form3' && node.tagName === 'TEXTAREA'));
    if (form !== 'Form1') choices.push('Escape', 'closebox');
    const choice = pick(choices);
    if (choice === 'Escape') {
      top.dispatchEvent(new Event('cancel', { cancelable: true }));
      reference.close(form);
      return `${form} Escape`;
    }
    if (choice === 'closebox') {
      top.querySelector('[data-closebox]').click();
      reference.close(form);
      return `${form} close box`;
    }
    const name = nameOf(choice);
    if (choice.type === 'text' || choice.tagName === 'TEXTAREA') {
      const text = choice.tagName === 'TEXTAREA' ? `${choice.value}${pick(['', '\n', 'x'])}` : pick(texts);
      choice.value = text;
      choice.dispatchEvent(new Event('input', { bubbles: true }));
      reference.type(form, name, text);
      return `${form}.${name} = ${JSON.stringify(text)}`;
    }
    choice.click();
    reference.click(form, name);
    return `${form}.${name}`;
  }

  function differences() {
    const found = [];
    for (const [key, want] of reference.view().changes) {
      const [control, aspect] = key.split(':');
      if (aspect === 'shown') {
        if (control === 'Form1') continue;
        const open = document.getElementById(control).matches(':modal') ? 'on' : 'off';
        if (open !== want) found.push(`${key} shows ${open}, not ${want}`);
        continue;
      }
      const dot = control.indexOf('.');
      const node = document.getElementById(idOf(control.slice(0, dot), control.slice(dot + 1)));
      if (!node) {
        found.push(`${key} has no element`);
        continue;
      }
      let have;
      if (aspect === 'enabled') have = usable(node) ? 'on' : 'off';
      else if (aspect === 'checked') have = node.checked ? 'on' : 'off';
      else if (['SPAN', 'LEGEND', 'A', 'BUTTON'].includes(node.tagName)) have = node.textContent;
      else have = node.value;
      if (have !== want) found.push(`${key} shows ${JSON.stringify(have)}, not ${JSON.stringify(want)}`);
    }
    return found;
  }

  const done = [];
  for (let i = 0; i < count; ++i) {
    done.push(act());
    const found = differences();
    if (found.length > 0) return { done, found };
  }
  return { done, found: [] };
}

test(`${sequences} random sessions of ${actionsPerSequence} actions show what the rules say`, async () => {
  const page = await openPage(context);
  for (let n = 0; n < sequences; ++n) {
    const seed = firstSeed + n;
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    const { done, found } = await page.evaluate(runSequence, seed, actionsPerSequence);
    assert.deepEqual(found, [], `seed ${seed} (RUNOVNIK_WEB_SEED=${seed}), after: ${done.slice(-5).join(' | ')}`);
  }
  assert.deepEqual(page.problems, []);
});
