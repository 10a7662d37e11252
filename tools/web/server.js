import { createHash } from 'node:crypto';
import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';

import { SITE } from './places.js';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.wasm': 'application/wasm',
};
// The copies that the site's build writes beside each file, best first.
const ENCODINGS = [
  ['br', '.br'],
  ['gzip', '.gz'],
];
// A file asked for under the build's version never changes; anything else is asked again each time it is used.
const FOR_GOOD = 'public, max-age=31536000, immutable';
const ASK_AGAIN = 'no-cache';
const NOT_MODIFIED = 304;

/** A file as the server keeps it: its bytes in each encoding, and a tag that changes with them. */
export function servedFile(bytes, copies = { br: brotliCompressSync(bytes), gzip: gzipSync(bytes) }) {
  return { identity: bytes, ...copies, tag: `"${createHash('sha1').update(bytes).digest('hex').slice(0, 16)}"` };
}

/** The site's files by name, with the compressed copies written beside them, and the build's version. */
export function readSite() {
  const read = (name) => fs.readFileSync(path.join(SITE, name));
  const names = fs.readdirSync(SITE).filter((name) => !ENCODINGS.some(([, suffix]) => name.endsWith(suffix)));
  const copiesOf = (name) => Object.fromEntries(ENCODINGS.map(([encoding, suffix]) => [encoding, read(name + suffix)]));
  const files = new Map(names.map((name) => [name, servedFile(read(name), copiesOf(name))]));
  return { files, version: JSON.parse(files.get('build.json').identity).version };
}

/** Whether the address asks for a file under the build's version, as the page asks for the game's. */
export const isVersioned = (url, version) => new URL(url, 'http://site').search === `?${version}`;

/** The best encoding of those that the browser takes. */
function chooseEncoding(request) {
  const taken = (request.headers['accept-encoding'] ?? '').split(',').map((part) => part.trim().split(';')[0]);
  return ENCODINGS.map(([encoding]) => encoding).find((encoding) => taken.includes(encoding)) ?? 'identity';
}

/**
 * Answers with a file in the best encoding that the browser takes, or that it has not changed, or that there is no
 * such file. Gives the bytes of the body that it sent.
 */
export function sendFile(request, response, { name, file, isForGood }) {
  if (!file) {
    response.writeHead(404).end();
    return 0;
  }
  const encoding = chooseEncoding(request);
  const tag = encoding === 'identity' ? file.tag : file.tag.replace(/"$/, `-${encoding}"`);
  const headers = { ETag: tag, 'Cache-Control': isForGood ? FOR_GOOD : ASK_AGAIN, Vary: 'Accept-Encoding' };
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(NOT_MODIFIED, headers).end();
    return 0;
  }
  const type = TYPES[path.extname(name)] ?? 'application/octet-stream';
  const body = file[encoding];
  response.writeHead(200, { ...headers, 'Content-Type': type, ...(encoding === 'identity' ? {} : { 'Content-Encoding': encoding }) });
  response.end(body);
  return body.length;
}

/** Listens on the address. Port 0 takes any that is free. */
export async function listen(server, address, port) {
  await once(server.listen(port, address), 'listening');
  return server;
}

/** Serves the site as it is now, and nothing else. */
export function serveSite(address, port) {
  const { files, version } = readSite();
  const server = http.createServer((request, response) => {
    const name = request.url.split('?')[0].slice(1) || 'index.html';
    sendFile(request, response, { name, file: files.get(name), isForGood: isVersioned(request.url, version) });
  });
  return listen(server, address, port);
}
