// The page's side, read and driven from the outside as a user and a tester
// would: every control's state from the DOM under the design's names, and
// clicks, typing, menus and the error box as mouse and keyboard events.

// Runs in the page: the same keys the desktop's windows report (their values
// alone once the caller has the keys), the error box's text if it is up, and
// what the user can do in the window on top.
function look(withKeys) {
  const flag = (on) => (on ? 'on' : 'off');
  const state = {};
  for (const window of document.querySelectorAll('[data-form]')) {
    const form = window.dataset.form;
    const id = (name) => (form === 'Form1' ? name : `${form}-${name}`);
    state[`${form}:shown`] = flag(window instanceof HTMLDialogElement ? window.matches(':modal') : true);
    const names = [...window.querySelectorAll('[data-name]')].map((node) => node.dataset.name);
    // A menu that opens a submenu is a control of its own on the desktop too.
    for (const owner of window.querySelectorAll('[role=menuitem][aria-haspopup]'))
      names.push(form === 'Form1' ? owner.id : owner.id.slice(form.length + 1));
    for (const name of names) {
      const node = document.getElementById(id(name));
      const key = `${form}.${name}`;
      if (!node) {
        state[key] = `<no element #${id(name)}>`;
      } else if (node instanceof HTMLInputElement && node.type === 'checkbox') {
        state[`${key}:enabled`] = flag(!node.disabled);
        state[`${key}:checked`] = flag(node.checked);
      } else if (node instanceof HTMLButtonElement) {
        state[`${key}:enabled`] = flag(!node.disabled && node.getAttribute('aria-disabled') !== 'true');
      } else if (node instanceof HTMLInputElement || node instanceof HTMLTextAreaElement) {
        state[key] = node.value;
      } else {
        state[key] = node.textContent;
      }
    }
  }

  const seen = withKeys ? { keys: Object.keys(state) } : {};
  seen.values = Object.values(state);
  if (document.getElementById('ErrorBox').matches(':modal'))
    return { ...seen, error: document.getElementById('ErrorBox-text').textContent };

  const top = [...document.querySelectorAll('dialog[data-form]:modal')].pop() ?? document.getElementById('Form1');
  const form = top.dataset.form;
  const nameOf = (node) => (form === 'Form1' ? node.id : node.id.slice(form.length + 1));
  const clicks = [];
  for (const node of top.querySelectorAll('button.control, input[type=checkbox], [role=menuitem]')) {
    if (node.disabled || node.getAttribute('aria-disabled') === 'true' || node.hasAttribute('aria-haspopup')) continue;
    const menu = node.closest('[role=menu]');
    const owner = menu && top.querySelector(`[aria-controls="${menu.id}"]`);
    clicks.push({ name: nameOf(node), owner: owner ? nameOf(owner) : null });
  }
  const edits = (selector) => [...top.querySelectorAll(selector)].map(nameOf);
  return {
    ...seen,
    error: null,
    offer: {
      form,
      clicks,
      cells: edits('input[type=text]:not(:disabled)'),
      memos: edits('textarea:not([readonly]):not(:disabled)'),
      closebox: top.querySelector('[data-closebox]') !== null,
    },
  };
}

// Runs in the page: the middle of a control, brought into view first as a user would scroll to it.
function middleOf(selector) {
  const node = document.querySelector(selector);
  node.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const box = node.getBoundingClientRect();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A click in the middle of a control, press and release sent at once: a
// pointer move would wait for the next frame, the most of every action.
async function clickOn(page, selector) {
  const point = await page.evaluate(middleOf, selector);
  page.input ??= await page.createCDPSession();
  await Promise.all(
    ['mousePressed', 'mouseReleased'].map((type) =>
      page.input.send('Input.dispatchMouseEvent', { type, ...point, button: 'left', buttons: 1, clickCount: 1 }),
    ),
  );
}

// The page as the user sees it once the error boxes that the last action
// brought up have each been closed with their "OK", and their texts.
export async function settle(page) {
  const errors = [];
  for (;;) {
    const seen = await page.evaluate(look, page.keys === undefined);
    page.keys ??= seen.keys;
    if (seen.error === null) {
      const state = Object.fromEntries(page.keys.map((key, n) => [key, seen.values[n]]));
      return { state, offer: seen.offer, errors };
    }
    errors.push(seen.error);
    await clickOn(page, '#ErrorBox-OK');
  }
}

export async function act(page, action) {
  const { window: form } = action;
  const sel = (name) => `#${form === 'Form1' ? name : `${form}-${name}`}`;
  if (action.click) {
    if (action.owner) await clickOn(page, sel(action.owner));
    await clickOn(page, sel(action.click));
  } else if (action.type) {
    await clickOn(page, sel(action.type));
    await page.evaluate(() => document.activeElement.select());
    if (action.text === '') await page.keyboard.press('Backspace');
    else await page.keyboard.type(action.text);
  } else if (action.keys) {
    await clickOn(page, sel(action.keys));
    await page.keyboard.down('Control');
    await page.keyboard.press('End');
    await page.keyboard.up('Control');
    for (const part of action.text.split(/(\n)/)) {
      if (part === '\n') await page.keyboard.press('Enter');
      else if (part) await page.keyboard.type(part);
    }
  } else if (action.close) {
    if (action.escape) await page.keyboard.press('Escape');
    else await clickOn(page, `#${form} [data-closebox]`);
  }
}
