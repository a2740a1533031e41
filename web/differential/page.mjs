// The page's side, read and driven from the outside as a user and a tester
// would: every control's state from the DOM under the design's names, and
// clicks, typing, menus and the error box as mouse and keyboard events.

// Runs in the page: the same keys the desktop's windows report, the error
// box's text if it is up, and what the user can do in the window on top,
// with the middle of each control to click.
function look() {
  const flag = (on) => (on ? 'on' : 'off');
  const middle = (node) => {
    node.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = node.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  const state = {};
  for (const window of document.querySelectorAll('[data-form]')) {
    const form = window.dataset.form;
    const id = (name) => (form === 'Form1' ? name : `${form}-${name}`);
    state[`${form}:shown`] = flag(window instanceof HTMLDialogElement ? window.open : true);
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

  const box = document.getElementById('ErrorBox');
  if (box.open) {
    const ok = document.getElementById('ErrorBox-OK');
    return { state, error: document.getElementById('ErrorBox-text').textContent, ok: middle(ok) };
  }

  const top = [...document.querySelectorAll('dialog[data-form][open]')].pop() ?? document.getElementById('Form1');
  const form = top.dataset.form;
  const nameOf = (node) => (form === 'Form1' ? node.id : node.id.slice(form.length + 1));
  const clicks = [];
  for (const node of top.querySelectorAll('button.control, input[type=checkbox], [role=menuitem]')) {
    if (node.disabled || node.getAttribute('aria-disabled') === 'true' || node.hasAttribute('aria-haspopup')) continue;
    const menu = node.closest('[role=menu]');
    const owner = menu && top.querySelector(`[aria-controls="${menu.id}"]`);
    // An item of a closed submenu is placed only once its menu opens.
    clicks.push({ name: nameOf(node), owner: owner ? nameOf(owner) : null, at: owner ? middle(owner) : middle(node) });
  }
  const edits = (selector) => [...top.querySelectorAll(selector)].map((node) => ({ name: nameOf(node), at: middle(node) }));
  const closebox = top.querySelector('[data-closebox]');
  return {
    state,
    error: null,
    offer: {
      form,
      clicks,
      cells: edits('input[type=text]:not(:disabled)'),
      memos: edits('textarea:not([readonly]):not(:disabled)'),
      closebox: closebox && middle(closebox),
    },
  };
}

function middleOf(selector) {
  const node = document.querySelector(selector);
  node.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const box = node.getBoundingClientRect();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A click at a point, press and release sent at once: a pointer move would
// wait for the next frame, the most of every action.
async function clickAt(page, point) {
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
    const seen = await page.evaluate(look);
    if (seen.error === null) return { ...seen, errors };
    errors.push(seen.error);
    await clickAt(page, seen.ok);
  }
}

export async function act(page, action) {
  const { window: form, at } = action;
  if (action.click) {
    await clickAt(page, at);
    if (action.owner) {
      const id = form === 'Form1' ? action.click : `${form}-${action.click}`;
      await clickAt(page, await page.evaluate(middleOf, `#${id}`));
    }
  } else if (action.type) {
    await clickAt(page, at);
    await page.evaluate(() => document.activeElement.select());
    if (action.text === '') await page.keyboard.press('Backspace');
    else await page.keyboard.type(action.text);
  } else if (action.keys) {
    await clickAt(page, at);
    await page.keyboard.down('Control');
    await page.keyboard.press('End');
    await page.keyboard.up('Control');
    for (const part of action.text.split(/(\n)/)) {
      if (part === '\n') await page.keyboard.press('Enter');
      else if (part) await page.keyboard.type(part);
    }
  } else if (action.close) {
    if (action.escape) await page.keyboard.press('Escape');
    else await clickAt(page, at);
  }
}
