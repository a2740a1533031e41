// Serves a built site as a static host would: gzip where the browser takes
// it, an ETag for every file, files whose names carry their content's hash
// kept for a year and the others checked again at every use.
//   node serve.mjs FOLDER [PORT] [--lan]
// prints the address it serves on; --lan listens on the local network too.
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

export const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// WOFF2 and PNG are compressed already.
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.webmanifest']);
export const fingerprinted = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

export function cacheControlOf(path) {
  return fingerprinted.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// `folder` may be changed on the returned server (`server.folder = …`), as a
// host changes the files it serves; `cacheControl` overrides the host's choice.
export function serve(folder, { port = 0, host = '127.0.0.1', cacheControl } = {}) {
  const server = createServer(async (request, response) => {
    const root = normalize(server.folder + sep);
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': cacheControl ?? cacheControlOf(file),
      ETag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`,
      Vary: 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === headers.ETag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (compressible.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = gzipSync(body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.folder = folder;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const shown = host === '0.0.0.0' || host === '::' ? '127.0.0.1' : host;
      resolve({ server, url: `http://${shown}:${server.address().port}/` });
    });
  });
}

// The addresses another device on the local network can type.
function lanAddresses(port) {
  return Object.values(networkInterfaces())
    .flat()
    .filter((entry) => entry && entry.family === 'IPv4' && !entry.internal)
    .map((entry) => `http://${entry.address}:${port}/`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const lan = args.includes('--lan');
  const [folder, portText = '8080'] = args.filter((arg) => arg !== '--lan');
  const port = Number(portText);
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node web/serve.mjs FOLDER [PORT] [--lan]');
    process.exit(2);
  }
  try {
    const { url } = await serve(folder, { port, host: lan ? '0.0.0.0' : '127.0.0.1' });
    console.log(`Runovník is served on ${url} (Ctrl+C ends)`);
    if (lan) {
      const addresses = lanAddresses(port);
      if (addresses.length === 0) console.log('This machine has no address on a local network.');
      for (const address of addresses) console.log(`On a phone in the same network: ${address}`);
      console.log('Offline use needs https or localhost; over plain http on the network the page works only online.');
    }
  } catch (error) {
    if (error.code === 'EADDRINUSE') console.error(`Port ${port} is busy: another program listens on it. Give another port: bash scripts/run-web.sh PORT`);
    else if (error.code === 'EACCES') console.error(`Port ${port} may not be used by this user. Give a port above 1023.`);
    else console.error(`Cannot serve on port ${port}: ${error.message}`);
    process.exit(1);
  }
}
