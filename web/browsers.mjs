// The browsers the tests and the benchmark drive, and how Chromium is started
// headless on this closed network.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

const commands = {
  chrome: { setting: 'RUNOVNIK_CHROMIUM', names: ['chromium', 'chromium-browser'] },
  firefox: { setting: 'RUNOVNIK_FIREFOX', names: ['firefox-esr', 'firefox'] },
};

// A setting names the browser; otherwise the first of its usual names on PATH.
export function executableOf(product = 'chrome') {
  const { setting, names } = commands[product];
  if (process.env[setting]) return process.env[setting];
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      const path = join(folder, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error(`no ${names[0]} on PATH; ${setting} may name one`);
}

// Without the background services Chromium keeps knocking on hosts it cannot
// reach. Its sandbox refuses to start as root, and only then is it left off.
export function chromiumArgs(lang) {
  const args = [
    '--headless',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--lang=${lang}`,
    `--accept-lang=${lang}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}
