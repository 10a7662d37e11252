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

/** Serves the site as it is now, and nothing else. Port 0 takes any that is free. */
export async function serveSite(address, port) {
  const files = gzippedSite();
  const server = http.createServer((request, response) => {
    const name = request.url.split('?')[0].slice(1) || 'index.html';
    if (!files.has(name)) return response.writeHead(404).end();
    const type = TYPES[path.extname(name)] ?? 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type, 'Content-Encoding': 'gzip', 'Cache-Control': 'no-cache' });
    response.end(files.get(name));
  });
  await once(server.listen(port, address), 'listening');
  return server;
}
