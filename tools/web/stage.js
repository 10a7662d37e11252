// The site as the browser tests see it. Each tab opens it under a folder of its own, where the page may be given a
// script that runs before the game's, and the game's pack may fail to arrive. The same server stands in as the proxy
// of a browser that cannot tell of its own requests, and notes each one to another origin.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { SITE } from './places.js';
import { gzippedSite, listen, sendFile } from './server.js';

const GAME_SCRIPT = '<script type="module"';
const UNAVAILABLE = 503;
const BAD_GATEWAY = 502;

export async function serveStage() {
  const files = gzippedSite();
  const page = fs.readFileSync(path.join(SITE, 'index.html'), 'utf8');
  const plans = [];
  const strangers = [];
  let origin = '';

  const server = http.createServer((request, response) => {
    const url = new URL(request.url, origin);
    if (url.origin !== origin) {
      strangers.push(url.href);
      return response.writeHead(BAD_GATEWAY).end();
    }
    const [, number, name] = url.pathname.match(/^\/tab-(\d+)\/(.*)$/) ?? [];
    const plan = plans[number];
    const file = name || 'index.html';
    if (!plan) return response.writeHead(404).end();
    if (file === 'game.pack' && plan.packFailures > 0) {
      --plan.packFailures;
      return response.writeHead(UNAVAILABLE).end();
    }
    if (file === 'index.html' && plan.script) {
      return sendFile(response, file, gzipSync(page.replace(GAME_SCRIPT, `<script>${plan.script}</script>${GAME_SCRIPT}`)));
    }
    sendFile(response, file, files.get(file));
  });
  server.on('connect', (request, socket) => {
    strangers.push(`https://${request.url}/`);
    socket.destroy();
  });
  await listen(server, '127.0.0.1', 0);
  origin = `http://127.0.0.1:${server.address().port}`;

  return {
    origin,
    proxy: origin.replace('http://', ''),
    /** Every request to another origin that came through as a proxy's. */
    strangers,
    /** The address of a new tab's page, with `script` run first and the pack failing `packFailures` times. */
    plan({ script = '', packFailures = 0 } = {}) {
      plans.push({ script, packFailures });
      return `${origin}/tab-${plans.length - 1}/`;
    },
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
