// Menus that fit: the modifier window's eighteen items on a desktop screen
// and on a phone, each reached by the arrows, the wheel or a finger without
// the page or the window scrolling, in a menu that scrolls inside itself.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { click, menu, openPage, start, text } from './browser.mjs';

const screens = [
  ['1280×800', { width: 1280, height: 800 }],
  ['1366×768', { width: 1366, height: 768 }],
  ['a phone, 360×800', { width: 360, height: 800, isMobile: true, hasTouch: true }],
];
const items = '#Form4-Modifiktor1-items';

let context;
before(async () => {
  context = await start({ scrollBars: true });
});
after(() => context?.close());

async function openModifierMenu(browser, viewport) {
  const page = await openPage(browser, { viewport });
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  await click(page, 'Form1', 'Button25');
  await click(page, 'Form4', 'Modifiktor1');
  return page;
}

// The focused item's box against the menu's visible inside and the screen,
// and how far the page and the window have scrolled.
function focusedInView(page) {
  return page.$eval(items, (menuNode) => {
    const item = document.activeElement;
    const box = item.getBoundingClientRect();
    const inside = menuNode.getBoundingClientRect();
    const dialog = document.getElementById('Form4');
    return {
      id: item.id,
      seen: box.top >= inside.top && box.bottom <= inside.bottom && box.bottom <= window.innerHeight,
      scrolled: window.scrollY + dialog.scrollTop,
    };
  });
}

// Down from the menu's first item to its last and round to the first again.
async function assertArrowsReachEvery(page) {
  await page.keyboard.press('ArrowDown');
  // On a phone the page stands scrolled to "Modifikuj" already.
  const { scrolled: before } = await focusedInView(page);
  const reached = [];
  for (let i = 0; i < 18; ++i) {
    await page.keyboard.press('ArrowDown');
    const seen = await focusedInView(page);
    assert.ok(seen.seen, `${seen.id} is out of view`);
    assert.equal(seen.scrolled, before, `${seen.id} scrolled the page or the window`);
    reached.push(seen.id);
  }
  assert.equal(new Set(reached).size, 18);
}

function shapeOf(page) {
  return page.$eval(items, (node) => {
    const style = getComputedStyle(node);
    const borders = parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
    return { count: node.children.length, bar: node.offsetWidth - node.clientWidth - borders,
      scrolls: node.scrollHeight > node.clientHeight, bottom: node.getBoundingClientRect().bottom };
  });
}

for (const [name, viewport] of screens) {
  test(`on ${name} the arrows reach every item of "Modifikátor" in view`, async () => {
    const page = await openModifierMenu(context, viewport);
    const shape = await shapeOf(page);
    assert.equal(shape.count, 18);
    assert.ok(shape.scrolls, 'the menu is taller than its room on this screen');
    assert.ok(shape.bar > 0, `a scroll bar of ${shape.bar} px`);
    assert.ok(shape.bottom <= viewport.height, `the menu ends at ${shape.bottom}`);
    await assertArrowsReachEvery(page);
    await page.close();
  });
}

test('in Firefox at 1366×768 too', async () => {
  const firefox = await start({ browser: 'firefox' });
  try {
    const page = await openModifierMenu(firefox, screens[1][1]);
    const shape = await shapeOf(page);
    assert.ok(shape.scrolls && shape.bottom <= 768, JSON.stringify(shape));
    await assertArrowsReachEvery(page);
  } finally {
    await firefox.close();
  }
});

test('the wheel and a finger scroll the menu to its last items, which can be chosen', async () => {
  const wheel = await openModifierMenu(context, screens[0][1]);
  const middle = await wheel.$eval(items, (node) => {
    const box = node.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
  await wheel.mouse.move(middle.x, middle.y);
  await wheel.mouse.wheel({ deltaY: 2000 });
  await wheel.waitForFunction((s) => {
    const node = document.querySelector(s);
    return node.scrollTop + node.clientHeight >= node.scrollHeight - 1;
  }, {}, items);
  // "Uvolnění", allowed for Bariéra, lies below the room of the menu until it scrolls.
  await click(wheel, 'Form4', 'Uvol');
  assert.equal(await text(wheel, 'Form4', 'Label1'), 'Uvolnění');
  assert.equal(await wheel.evaluate(() => window.scrollY + document.getElementById('Form4').scrollTop), 0);
  await wheel.close();

  const phone = await openModifierMenu(context, screens[2][1]);
  const heights = await phone.$$eval(`${items} [role=menuitem]`,
    (found) => found.map((node) => node.getBoundingClientRect().height));
  for (const height of heights) assert.ok(height >= 44, `an item ${height} px high for a finger`);
  const box = await phone.$eval(items, (node) => {
    const rect = node.getBoundingClientRect();
    return { x: rect.x + rect.width / 2, top: rect.top + 20, bottom: rect.bottom - 20 };
  });
  await phone.touchscreen.touchStart(box.x, box.bottom);
  for (let step = 1; step <= 10; ++step)
    await phone.touchscreen.touchMove(box.x, box.bottom - ((box.bottom - box.top) * step) / 10);
  await phone.touchscreen.touchEnd();
  await phone.waitForFunction((s) => document.querySelector(s).scrollTop > 0, {}, items);
  assert.equal(await phone.$eval('#Form4', (dialog) => dialog.scrollTop), 0);
  await phone.close();
  assert.deepEqual(wheel.problems, []);
});
