import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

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

/** The site's files by name, compressed as a web server would send them. */
export function gzippedSite() {
  return new Map(fs.readdirSync(SITE).map((name) => [name, gzipSync(fs.readFileSync(path.join(SITE, name)))]));
}

/** Answers with a file's compressed bytes, or that there is no such file. */
export function sendFile(response, name, gzipped) {
  if (!gzipped) return response.writeHead(404).end();
  const type = TYPES[path.extname(name)] ?? 'application/octet-stream';
  response.writeHead(200, { 'Content-Type': type, 'Content-Encoding': 'gzip', 'Cache-Control': 'no-cache' });
  response.end(gzipped);
}

/** Listens on the address. Port 0 takes any that is free. */
export async function listen(server, address, port) {
  await once(server.listen(port, address), 'listening');
  return server;
}

/** Serves the site as it is now, and nothing else. */
export function serveSite(address, port) {
  const files = gzippedSite();
  const server = http.createServer((request, response) => {
    const name = request.url.split('?')[0].slice(1) || 'index.html';
    sendFile(response, name, files.get(name));
  });
  return listen(server, address, port);
}
