// The page's script: it forwards each user event to the rules in the
// WebAssembly module and shows what they give back. It decides nothing.

const idOf = (form, name) => (form === 'Form1' ? name : `${form}-${name}`);
const element = (form, name) => document.getElementById(idOf(form, name));
const formOf = (node) => node.closest('[data-form]')?.dataset.form;
const nameOf = (node) => node.closest('[data-name]')?.dataset.name;

const build = document.querySelector('meta[name="runovnik-build"]')?.content;
// The worker comes first: a start that fails below is mended by it at the next one.
registerWorker();
let session;
try {
  session = await startSession();
} catch (error) {
  failStart(error?.reason ?? 'StartFailure-module');
  throw error;
}
const openers = [];
const errors = [];
let spokenBefore = '';

// A start that cannot go on for a reason the page has words for.
function startFailure(reason) {
  return Object.assign(new Error(reason), { reason });
}

async function startSession() {
  if (typeof WebAssembly !== 'object') throw startFailure('StartFailure-webassembly');
  if (typeof HTMLDialogElement !== 'function' || typeof HTMLDialogElement.prototype.showModal !== 'function')
    throw startFailure('StartFailure-dialog');
  const { default: RunovnikModule } = await import('./runovnik.js');
  const module = await RunovnikModule();
  const page = new module.Page();
  // A fresh renderer's first number format costs some 20 ms: the separator
  // is asked for when the page is idle or at the first event, whichever
  // comes first, not on the way to the first answer.
  let separated = false;
  const separate = () => {
    if (separated) return;
    separated = true;
    page.setDecimalSeparator(decimalSeparator());
  };
  for (const name of ['click', 'type', 'close']) {
    const call = page[name].bind(page);
    page[name] = (...args) => {
      separate();
      return call(...args);
    };
  }
  (window.requestIdleCallback ?? setTimeout)(separate);
  return page;
}

// Says why, in the page's own words; a start that cannot go on also stops
// the windows from taking input they would ignore.
function failStart(reason, { stopped = true } = {}) {
  if (stopped) {
    for (const window of document.querySelectorAll('[data-form]')) window.inert = true;
    document.documentElement.dataset.ready = 'failed';
  }
  document.getElementById('StartFailure').hidden = false;
  document.getElementById('StartFailure-text').textContent = document.getElementById(reason).content.textContent;
  const retry = document.getElementById('StartFailure-retry');
  retry.addEventListener('click', () => location.reload());
  retry.focus();
}

function registerWorker() {
  if (!('serviceWorker' in navigator)) return;
  // Each worker names its build once it takes over; another than this page's is news.
  navigator.serviceWorker.addEventListener('message', (event) => {
    if (typeof event.data?.build !== 'string' || event.data.build === build) return;
    const notice = document.getElementById('UpdateNotice');
    notice.hidden = false;
    document.getElementById('UpdateNotice-reload').addEventListener('click', () => location.reload(), { once: true });
  });
  navigator.serviceWorker.startMessages();
  navigator.serviceWorker
    .register('sw.js')
    .then((registration) => {
      // A page left open for days looks for a new build when it is seen again.
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') registration.update().catch(() => {});
      });
    })
    .catch(() => {});
}

function decimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

// A modal dialog makes the page behind it inert, its live region too: the window on top speaks.
function regionOnTop() {
  const top = [...document.querySelectorAll('dialog[data-form]:modal')].at(-1);
  return document.getElementById(top ? `${top.id}-Announcer` : 'Announcer');
}

function say(sentence) {
  if (!sentence) return;
  const region = regionOnTop();
  for (const other of document.querySelectorAll('.spoken[aria-live]')) if (other !== region) other.textContent = '';
  // The same words twice are still news: a changed text makes the reader speak.
  region.textContent = sentence === spokenBefore ? `${sentence}\u00a0` : sentence;
  spokenBefore = region.textContent;
}

// A reader whose focused control leaves its tree says nothing of the next
// one: a modal dialog takes the page behind it out of the tree, so an opened
// dialog says its title and what it shows first through its own live region,
// once it is in the tree. Closing one takes its own controls out, so the
// focus goes back while the dialog is still there, shown without its
// modality and out of sight. A reader on a busy machine looks at the focus
// late, so the dialog stays until the player's next key or press, or a
// while at most.
const closedByPage = new Map();
const lingering = new Set();
const LINGER_MS = 2000;

function closeQuietly(dialog) {
  closedByPage.set(dialog, (closedByPage.get(dialog) ?? 0) + 1);
  dialog.close();
  delete dialog.dataset.closing;
  lingering.delete(dialog);
}

function closeLingering() {
  for (const dialog of lingering) if (dialog.open && !dialog.matches(':modal')) closeQuietly(dialog);
  lingering.clear();
}

function openModal(dialog, control) {
  closeLingering();
  // A region behind the dialog would say its last words again when the dialog closes.
  for (const region of document.querySelectorAll('.spoken[aria-live]')) region.textContent = '';
  // Opened again while it is still closing.
  if (dialog.open) closeQuietly(dialog);
  dialog.showModal();
  if (document.activeElement !== control) control?.focus({ preventScroll: true });
  // An alert dialog a reader says on its own as it appears.
  if (dialog.getAttribute('role') === 'alertdialog') return;
  const title = document.getElementById(dialog.getAttribute('aria-labelledby')).textContent;
  const description = document.getElementById(dialog.getAttribute('aria-describedby')).textContent;
  setTimeout(() => say(description ? `${title}. ${description}` : title));
}

// Tab goes round the window on top, as in a desktop dialog, instead of out to the browser.
function keepTabInside(event) {
  const top = [...document.querySelectorAll('dialog:modal')].at(-1);
  if (event.key !== 'Tab' || !top) return;
  const stops = [...top.querySelectorAll('button, input, textarea, a[href]')].filter(
    (node) => node.tabIndex >= 0 && !node.disabled && node.getClientRects().length > 0);
  const [first, last] = [stops[0], stops.at(-1)];
  const wraps = event.shiftKey ? document.activeElement === first : document.activeElement === last;
  if (!first || !wraps) return;
  (event.shiftKey ? last : first).focus();
  event.preventDefault();
}

function firstControl(dialog) {
  return dialog.querySelector('.client :is(button, input, textarea, a[href]):not(:disabled)');
}

function closeModal(dialog, then = () => {}) {
  closeQuietly(dialog);
  dialog.dataset.closing = '';
  dialog.show();
  restoreFocus();
  lingering.add(dialog);
  setTimeout(() => {
    if (lingering.has(dialog)) closeQuietly(dialog);
  }, LINGER_MS);
  setTimeout(then);
}

function show(form) {
  const dialog = document.getElementById(form);
  openers.push(document.activeElement);
  openModal(dialog, firstControl(dialog));
  // A window opens at its top, whatever its first control is.
  dialog.scrollTop = 0;
}

function restoreFocus() {
  const opener = openers.pop();
  if (opener?.isConnected) opener.focus();
}

function hide(form, then) {
  const dialog = document.getElementById(form);
  if (dialog.open) closeModal(dialog, then);
  else then();
}

// One box at a time; a second failure of the same event waits for the first "OK".
function showNextError() {
  const box = document.getElementById('ErrorBox');
  // A box still closing counts as closed.
  if (box.matches(':modal') || errors.length === 0) return;
  // The quote in an isolate of its own: a direction typed into a cell stays in it.
  const { text, quote: [start, end] } = errors.shift();
  const bdi = document.createElement('bdi');
  bdi.textContent = text.slice(start, end);
  const shown = end > start ? [text.slice(0, start), bdi, text.slice(end)] : [text];
  document.getElementById('ErrorBox-text').replaceChildren(...shown);
  openers.push(document.activeElement);
  openModal(box, document.getElementById('ErrorBox-OK'));
}

function closeError() {
  closeModal(document.getElementById('ErrorBox'), showNextError);
}

// "Form1.Label15" is a text, "Form1.Button6:enabled" and "Form4.CheckBox1:checked" flags.
function change(key, value) {
  const [control, aspect] = key.split(':');
  const dot = control.indexOf('.');
  if (dot < 0) return;
  const node = element(control.slice(0, dot), control.slice(dot + 1));
  if (!node) return;
  if (aspect === 'enabled') {
    if (node.getAttribute('role') === 'menuitem') {
      if (value === 'on') node.removeAttribute('aria-disabled');
      else node.setAttribute('aria-disabled', 'true');
    } else {
      node.disabled = value !== 'on';
    }
  } else if (aspect === 'checked') {
    node.checked = value === 'on';
  } else if (aspect === undefined) {
    if ('value' in node && !(node instanceof HTMLButtonElement)) {
      if (node.value !== value) node.value = value;
    } else if (node.textContent !== value) {
      node.textContent = value;
    }
  }
}

function apply(answer) {
  for (const [key, value] of answer.changes) change(key, value);
  if (answer.focus) {
    const dot = answer.focus.indexOf('.');
    element(answer.focus.slice(0, dot), answer.focus.slice(dot + 1))?.focus();
  }
  // The page behind a closing dialog says its sentence once the dialog is gone.
  const speak = () => {
    if (answer.errors.length === 0 && !answer.opened) say(answer.sentence);
  };
  if (answer.closed) hide(answer.closed, speak);
  if (answer.opened) {
    // A window's first words are its description, read after its title as it opens.
    document.getElementById(`${answer.opened}-description`).textContent = answer.sentence;
    try {
      show(answer.opened);
    } catch (error) {
      // The rules must not go on believing in a window the page could not open.
      apply(session.close(answer.opened));
      failStart('StartFailure-window', { stopped: false });
      throw error;
    }
  }
  errors.push(...answer.errors.map((text, i) => ({ text, quote: answer.quotes[i] })));
  if (answer.errors.length > 0) showNextError();
  else if (!answer.closed) speak();
}

// Menus: a bar of items, a submenu opened under its item.
function closeMenus() {
  for (const menu of document.querySelectorAll('[role=menu]:not([hidden])')) {
    menu.hidden = true;
    document.querySelector(`[aria-controls="${menu.id}"]`)?.setAttribute('aria-expanded', 'false');
  }
}

// A menu keeps to the room below its item, on the screen and in its window,
// and scrolls inside itself for the rest. The room is a rule of a sheet of
// the script's own, as the page's policy allows no style attributes.
const menuRoom = new CSSStyleSheet();
document.adoptedStyleSheets = [...document.adoptedStyleSheets, menuRoom];

function fitMenu(menu) {
  menuRoom.replaceSync('');
  const dialog = menu.closest('dialog');
  const bottom = Math.min(window.innerHeight, dialog?.getBoundingClientRect().bottom ?? Infinity);
  const room = Math.max(bottom - menu.getBoundingClientRect().top - 4, 88);
  menuRoom.replaceSync(`#${CSS.escape(menu.id)} { --room: ${room}px; }`);
}

function openMenu(item, focusFirst) {
  closeMenus();
  const menu = document.getElementById(item.getAttribute('aria-controls'));
  menu.hidden = false;
  fitMenu(menu);
  item.setAttribute('aria-expanded', 'true');
  if (focusFirst) menu.querySelector('[role=menuitem]')?.focus();
}

function barItems(bar) {
  return [...bar.querySelectorAll(':scope > [role=menuitem], :scope > [role=none] > [role=menuitem]')];
}

function moveFocus(items, from, step) {
  const next = items[(items.indexOf(from) + step + items.length) % items.length];
  for (const item of items) item.tabIndex = item === next ? 0 : -1;
  next.focus();
  return next;
}

function choose(item) {
  if (item.hasAttribute('aria-haspopup')) {
    if (item.getAttribute('aria-expanded') === 'true') closeMenus();
    else openMenu(item, false);
    return;
  }
  const owner = item.closest('[role=menu]') && document.querySelector(`[aria-controls="${item.closest('[role=menu]').id}"]`);
  closeMenus();
  // The focus leaves the closed menu for the bar, as it would from the keyboard.
  if (owner && item.contains(document.activeElement)) owner.focus();
  if (item.getAttribute('aria-disabled') === 'true') return;
  apply(session.click(formOf(item), nameOf(item)));
}

function onMenuKey(event) {
  const item = event.target.closest('[role=menuitem]');
  if (!item) return;
  const menu = item.closest('[role=menu]');
  const bar = item.closest('[role=menubar]');
  const inMenu = [...(menu?.querySelectorAll('[role=menuitem]') ?? [])];
  const key = event.key;
  if (menu && (key === 'ArrowDown' || key === 'ArrowUp')) {
    moveFocus(inMenu, item, key === 'ArrowDown' ? 1 : -1);
  } else if (menu && key === 'Escape') {
    const owner = document.querySelector(`[aria-controls="${menu.id}"]`);
    closeMenus();
    owner.focus();
  } else if (key === 'ArrowRight' || key === 'ArrowLeft') {
    const top = menu ? document.querySelector(`[aria-controls="${menu.id}"]`) : item;
    closeMenus();
    moveFocus(barItems(bar), top, key === 'ArrowRight' ? 1 : -1);
  } else if (!menu && item.hasAttribute('aria-haspopup') && key === 'ArrowDown') {
    openMenu(item, true);
  } else if (key === 'Enter' || key === ' ') {
    if (item.hasAttribute('aria-haspopup')) openMenu(item, true);
    else choose(item);
  } else {
    return;
  }
  event.preventDefault();
  event.stopPropagation();
}

function onClick(event) {
  const target = event.target;
  if (!(target instanceof Element)) return;
  if (!target.closest('.menubar')) closeMenus();
  if (target.closest('#ErrorBox-OK')) {
    closeError();
    return;
  }
  const closebox = target.closest('[data-closebox]');
  if (closebox) {
    apply(session.close(formOf(closebox)));
    return;
  }
  const item = target.closest('[role=menuitem]');
  if (item) {
    choose(item);
    return;
  }
  const button = target.closest('button.control');
  if (button && !button.disabled) apply(session.click(formOf(button), nameOf(button)));
}

function onChange(event) {
  const box = event.target;
  if (box instanceof HTMLInputElement && box.type === 'checkbox') apply(session.click(formOf(box), nameOf(box)));
}

function onInput(event) {
  const edit = event.target;
  if ((edit instanceof HTMLInputElement && edit.type === 'text') || edit instanceof HTMLTextAreaElement)
    apply(session.type(formOf(edit), nameOf(edit), edit.value));
}

for (const dialog of document.querySelectorAll('dialog[data-form]')) {
  // Escape closes the window as its close box does.
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    apply(session.close(dialog.dataset.form));
  });
}
// The box's OK is its default button, as on the desktop.
document.getElementById('ErrorBox').addEventListener('keydown', (event) => {
  if (event.target === event.currentTarget && (event.key === 'Enter' || event.key === ' ')) {
    event.preventDefault();
    closeError();
  }
});
document.getElementById('ErrorBox').addEventListener('cancel', (event) => {
  event.preventDefault();
  closeError();
});
// A browser closes a dialog on its own when Escape comes again too soon after
// a refused one: the rules then hear of it as of the close box.
for (const dialog of document.querySelectorAll('dialog')) {
  dialog.addEventListener('close', () => {
    const quiet = closedByPage.get(dialog) ?? 0;
    if (quiet > 0) {
      closedByPage.set(dialog, quiet - 1);
      return;
    }
    restoreFocus();
    if (dialog.id === 'ErrorBox') showNextError();
    else apply(session.close(dialog.dataset.form));
  });
}
document.addEventListener('keydown', closeLingering, true);
document.addEventListener('pointerdown', closeLingering, true);
document.addEventListener('click', onClick);
document.addEventListener('change', onChange);
document.addEventListener('input', onInput);
document.addEventListener('keydown', onMenuKey);
document.addEventListener('keydown', keepTabInside);
window.addEventListener('resize', () => {
  for (const menu of document.querySelectorAll('[role=menu]:not([hidden])')) fitMenu(menu);
});

window.addEventListener('languagechange', () => session.setDecimalSeparator(decimalSeparator()));
// The markup already shows the rules' start; only what was typed before the module came is news to them.
for (const edit of document.querySelectorAll('#Form1 :is(input[type=text], textarea):not(:disabled)'))
  if (edit.value !== '') apply(session.type('Form1', nameOf(edit), edit.value));
document.documentElement.dataset.ready = 'true';
performance.mark('runovnik-ready');
