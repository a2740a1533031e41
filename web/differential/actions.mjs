// Seeded random user actions, chosen among what the window on top offers,
// so that one seed always gives the same sequence.

// A small generator of 32-bit numbers; its whole state is one integer.
export function generator(seed) {
  let s = seed >>> 0;
  return (n) => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) % n;
  };
}

// Amounts and bonuses in both separators, limits of the 32-bit cells and of
// the extended range, hex, blanks, letters and markup that must stay text.
export const typed = [
  '0', '1', '-1', '15', '73', '340', '380', '-5000', '2147483647', '2147483648', '-2147483648', '$FF', '0x1F', '0x',
  ' 5', '5 ', '', 'abc', '1,5', '1.5', ',5', '-0', '1E5', '1E5000', '-1E400', '0,001', '12.5e-3', 'Kůň', '<b>1</b>',
];

// One action in the form both sides take; `offer` is what the page's window on top allows.
export function nextAction(random, offer) {
  const { form, clicks, cells, memos, closebox } = offer;
  const roll = random(20);
  if (cells.length > 0 && roll < 5)
    return { window: form, type: cells[random(cells.length)], text: typed[random(typed.length)] };
  if (memos.length > 0 && roll === 5)
    return { window: form, keys: memos[random(memos.length)], text: random(2) === 0 ? 'x\n' : '\n' };
  if (closebox && roll === 6) return { window: form, close: true, escape: random(2) === 0 };
  const click = clicks[random(clicks.length)];
  return { window: form, click: click.name, owner: click.owner };
}

// What the desktop's replay tool reads: the page's extra details left out.
export function forDesktop(action) {
  const { owner, escape, ...rest } = action;
  return rest;
}

export function describe(action) {
  if (action.click) return `${action.window}.${action.click}`;
  if (action.type) return `${action.window}.${action.type} <- ${JSON.stringify(action.text)}`;
  if (action.keys) return `${action.window}.${action.keys} keys ${JSON.stringify(action.text)} at the end`;
  return `${action.window} closed${action.escape ? ' with Escape' : ''}`;
}
