// Pictures of the web edition for the README, taken as the browser tests
// drive it: node screenshots.mjs SITE FOLDER writes web-desktop.png and
// web-phone.png after a formula, two steps, a modifier and a trait.
import { join } from 'node:path';

process.env.RUNOVNIK_WEB_SITE ??= process.argv[2];
const { click, menu, openPage, start } = await import('./tests/browser.mjs');

async function request(page) {
  await menu(page, 'Form1', 'Npovda1', 'Oprogramu1');
  await click(page, 'Form1', 'Button6');
  await click(page, 'Form1', 'Button6');
  await click(page, 'Form1', 'Button25');
  await menu(page, 'Form4', 'Modifiktor1', 'Filt');
  await click(page, 'Form4', 'Button2');
  await click(page, 'Form4', 'Button1');
  await menu(page, 'Form1', null, 'Rysy1');
  await click(page, 'Form5', 'CheckBox1');
  await click(page, 'Form5', 'Button2');
  await page.type('#Edit11', '10');
  await click(page, 'Form1', 'Button19');
  await page.evaluate(() => document.activeElement.blur());
}

const folder = process.argv[3];
const context = await start();
try {
  const desktop = await openPage(context, { viewport: { width: 900, height: 400 } });
  await request(desktop);
  await desktop.screenshot({ path: join(folder, 'web-desktop.png') });
  const phone = await openPage(context, {
    viewport: { width: 360, height: 800, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
  });
  await request(phone);
  await phone.screenshot({ path: join(folder, 'web-phone.png') });
} finally {
  await context.close();
}
