// The desktop's side: the program's real windows, headless, driven by the
// replay tool one action a line, each answered with what the windows show.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

export function startDesktop(tool, locale) {
  const child = spawn(tool, [], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: locale, LANG: locale },
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  // A tool that has ended says why on its standard error; writing to it then is no further news.
  child.stdin.on('error', () => {});
  let stderr = '';
  child.stderr.on('data', (chunk) => {
    stderr += chunk;
  });
  const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  // 'close' comes once standard error has been read to its end, unlike 'exit'.
  const exited = new Promise((resolve) => child.on('close', resolve));

  async function answer() {
    const next = await Promise.race([lines.next(), exited.then(() => ({ done: true }))]);
    if (next.done) throw new Error(`the replay tool ended (${await exited}): ${stderr.trim()}`);
    return JSON.parse(next.value);
  }
  const first = answer();
  return {
    // The state at start, before any action.
    start: () => first,
    async do(action) {
      child.stdin.write(`${JSON.stringify(action)}\n`);
      return answer();
    },
    async close() {
      child.stdin.end();
      await exited;
    },
  };
}
