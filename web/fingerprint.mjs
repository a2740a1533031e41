// Names each of a built site's own files after its content's hash, so that a
// page never loads one build's markup with another's module, and writes the
// service worker's list of them:
//   node web/fingerprint.mjs SITE
// A site already named so is named afresh, from what its files now hold.
import { createHash } from 'node:crypto';
import { readdir, readFile, rename, writeFile } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// Each file after those it names, the page last.
const ordered = [
  'fonts/sans.woff2',
  'fonts/sans-bold.woff2',
  'fonts/blackletter.woff2',
  'runovnik.wasm',
  'runovnik.js',
  'app.js',
  'style.css',
  'layout.css',
];
const texts = /\.(html|js|css|webmanifest)$/;
const hashed = /^(.+)\.[0-9a-f]{10}(\.[a-z0-9]+)$/;
const buildMeta = /(<meta name="runovnik-build" content=")[^"]*(")/;
const workerTemplate = fileURLToPath(new URL('static/sw.js', import.meta.url));

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

async function filesOf(site) {
  const entries = await readdir(site, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => relative(site, join(entry.parentPath ?? entry.path, entry.name)))
    .sort();
}

async function replaceIn(site, file, pairs) {
  let text = await readFile(join(site, file), 'utf8');
  for (const [from, to] of pairs) text = text.replace(from, to);
  await writeFile(join(site, file), text);
}

// Back to the plain names, so that the hashes are taken again.
async function plainNames(site) {
  const renamed = [];
  for (const file of await filesOf(site)) {
    const match = hashed.exec(file);
    if (!match) continue;
    await rename(join(site, file), join(site, match[1] + match[2]));
    renamed.push([new RegExp(escaped(file), 'g'), match[1] + match[2]]);
  }
  if (renamed.length === 0) return;
  for (const file of await filesOf(site)) if (texts.test(file)) await replaceIn(site, file, renamed);
}

export async function fingerprint(site) {
  await plainNames(site);
  const names = [];
  for (const file of ordered) {
    const path = join(site, file);
    if (texts.test(file)) await replaceIn(site, file, names);
    const name = file.replace(/(\.[a-z0-9]+)$/, `.${sha256(await readFile(path)).slice(0, 10)}$1`);
    await rename(path, join(site, name));
    // A name as the files quote it: in quotes, in url(), after a folder.
    names.push([new RegExp(`(?<=['"(/])${escaped(file)}(?=['")])`, 'g'), name]);
  }
  await replaceIn(site, 'index.html', [...names, [buildMeta, '$1$2']]);

  const files = (await filesOf(site)).filter((file) => file !== 'sw.js');
  const digest = createHash('sha256');
  for (const file of files) digest.update(`${file}\n`).update(await readFile(join(site, file)));
  const version = digest.digest('hex').slice(0, 16);
  await replaceIn(site, 'index.html', [[buildMeta, `$1${version}$2`]]);
  const list = JSON.stringify(['./', ...files.filter((file) => file !== 'index.html')]);
  const worker = (await readFile(workerTemplate, 'utf8')).replace('%VERSION%', version).replace('%FILES%', list);
  await writeFile(join(site, 'sw.js'), worker);
  return version;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  if (process.argv.length !== 3) {
    console.error('usage: node web/fingerprint.mjs SITE');
    process.exit(2);
  }
  await fingerprint(process.argv[2]);
}
