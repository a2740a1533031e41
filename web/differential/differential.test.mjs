// The page and the desktop's windows fed the same seeded random sequences of
// user actions: after each action every cell, flag, tick, log line and error
// box must be the same on both. Odd seeds run under a Czech language, even
// ones under English, on workers side by side.
//
// RUNOVNIK_DIFF_SEED=N starts at seed N (RUNOVNIK_DIFF_SEQUENCES=1 repeats
// that one alone); RUNOVNIK_DIFF_SEQUENCES, RUNOVNIK_DIFF_STEPS and
// RUNOVNIK_DIFF_WORKERS set how many sequences, actions and workers.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage, start } from '../tests/browser.mjs';
import { describe, forDesktop, generator, nextAction } from './actions.mjs';
import { startDesktop } from './desktop.mjs';
import { act, settle } from './page.mjs';

const tool = process.env.RUNOVNIK_REPLAY;
const firstSeed = Number(process.env.RUNOVNIK_DIFF_SEED ?? 1);
const sequences = Number(process.env.RUNOVNIK_DIFF_SEQUENCES ?? 200);
const steps = Number(process.env.RUNOVNIK_DIFF_STEPS ?? 100);
const workers = Number(process.env.RUNOVNIK_DIFF_WORKERS ?? 4);
const trailLength = 12;
// Tall enough for the modifier window's menu of eighteen items, which runs
// below a 640 px high window and cannot be scrolled to there.
const viewport = { width: 1280, height: 960 };

// "Form1.Label15: desktop '3', page '5'" for each key that differs or is on one side only.
function differences(desktop, page) {
  const lines = [];
  for (const key of new Set([...Object.keys(desktop), ...Object.keys(page)].sort())) {
    if (desktop[key] !== page[key])
      lines.push(`${key}: desktop ${JSON.stringify(desktop[key] ?? '<none>')}, page ${JSON.stringify(page[key] ?? '<none>')}`);
  }
  return lines;
}

function compare(desktop, page, errors, where) {
  const lines = differences(desktop.state, page);
  if (JSON.stringify(desktop.errors) !== JSON.stringify(errors))
    lines.push(`error boxes: desktop ${JSON.stringify(desktop.errors)}, page ${JSON.stringify(errors)}`);
  if (lines.length > 0) throw new Error(`${where}\n  ${lines.join('\n  ')}`);
}

// One worker: a browser of one language and a replay tool of the matching
// locale. `tamper`, if given, acts on the page alone after each action.
async function run({ lang, locale, seeds, tamper }) {
  const context = await start({ lang });
  const desktop = startDesktop(tool, locale);
  let actions = 0;
  try {
    let answer = await desktop.start();
    for (const [n, seed] of seeds.entries()) {
      if (n > 0) answer = await desktop.do({ restart: true });
      const page = await openPage(context, { viewport });
      const random = generator(seed);
      const trail = [];
      let seen = await settle(page);
      compare(answer, seen.state, seen.errors, `seed ${seed} (${lang}), at start`);
      for (let step = 1; step <= steps; step += 1) {
        const action = nextAction(random, seen.offer);
        trail.push(describe(action));
        if (trail.length > trailLength) trail.shift();
        const desktopAnswer = desktop.do(forDesktop(action));
        await act(page, action);
        await tamper?.(page, step);
        seen = await settle(page);
        answer = await desktopAnswer;
        const where = `seed ${seed} (${lang}), step ${step}: ${describe(action)}; the last actions:\n    ${trail.join('\n    ')}\n differs in`;
        compare(answer, seen.state, seen.errors, where);
        actions += 1;
      }
      assert.deepEqual(page.problems, [], `seed ${seed}: the page reported problems`);
      await page.close();
    }
  } finally {
    await desktop.close();
    await context.close();
  }
  return actions;
}

test('the page and the desktop give the same answers to the same random actions', { timeout: 900_000 }, async () => {
  assert.ok(tool, 'RUNOVNIK_REPLAY names the desktop replay tool');
  const languages = [
    { lang: 'en-US', locale: 'en_US.UTF-8' },
    { lang: 'cs-CZ', locale: 'cs_CZ.UTF-8' },
  ];
  // An action waits for the browser's next frame, so more workers than
  // cores keep the cores busy. Each takes one language's seeds in turn.
  const seeds = Array.from({ length: sequences }, (_, n) => firstSeed + n);
  const runs = [];
  for (const [parity, language] of languages.entries()) {
    const own = seeds.filter((seed) => seed % 2 === parity);
    const count = Math.min(Math.max(1, Math.round(workers / 2)), own.length);
    for (let w = 0; w < count; w += 1) runs.push({ ...language, seeds: own.filter((_, n) => n % count === w) });
  }
  const counts = await Promise.all(runs.map(run));
  assert.equal(counts.reduce((sum, count) => sum + count, 0), sequences * steps);
});

test('a difference names its seed, step and control, and the replay tool refuses a control it lacks', async () => {
  const tamper = (page, step) => step === 2 && page.evaluate(() => { document.getElementById('Label15').textContent = '?'; });
  await assert.rejects(
    run({ lang: 'cs-CZ', locale: 'cs_CZ.UTF-8', seeds: [7], tamper }),
    /^Error: seed 7 \(cs-CZ\), step 2: .*\n[\s\S]* differs in\n {2}Form1\.Label15: desktop "[^"]*", page "\?"$/,
  );
  const desktop = startDesktop(tool, 'C.UTF-8');
  await desktop.start();
  await assert.rejects(desktop.do({ window: 'Form1', click: 'Button99' }), /no control Button99 in Form1/);
  await desktop.close();
});
