// The site as the browser tests see it. Each tab opens it under a folder of its own, where the page may be given a
// script that runs before the game's, the game's pack may fail to arrive, and the network may be cut off; the stage
// counts the bytes that it sends there. The same server stands in as the proxy of a browser that cannot tell of its
// own requests, and notes each one to another origin. A secure stage serves the site over HTTPS, under a certificate
// of its own that the browser is told to take, and stands in as the proxy over plain HTTP.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import path from 'node:path';

import { ROOT, SITE } from './places.js';
import { isVersioned, listen, readSite, sendFile, servedFile } from './server.js';

const GAME_SCRIPT = '<script type="module"';
const UNAVAILABLE = 503;
const BAD_GATEWAY = 502;
// What tells the page and the service worker of a build.
const BUILD_FILES = new Set(['build.json', 'service-worker.js']);

/** A key and a certificate for 127.0.0.1, made once and kept among the build's files. */
function certificate() {
  const folder = path.join(ROOT, 'build/web/certificate');
  const key = path.join(folder, 'key.pem');
  const cert = path.join(folder, 'cert.pem');
  if (!fs.existsSync(cert)) {
    fs.mkdirSync(folder, { recursive: true });
    const subject = ['-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'];
    execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '3650', '-keyout', key, '-out', cert, ...subject], { stdio: 'ignore' });
  }
  return { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
}

export async function serveStage({ isSecure = false } = {}) {
  const { files, version } = readSite();
  const page = fs.readFileSync(path.join(SITE, 'index.html'), 'utf8');
  const plans = [];
  const strangers = [];
  let origin = '';

  // A tab's page with its script, and its build as the tab's plan has it published.
  const fileFor = (plan, name) => {
    if (name === 'index.html' && plan.script) return servedFile(Buffer.from(page.replace(GAME_SCRIPT, `<script>${plan.script}</script>${GAME_SCRIPT}`)));
    if (BUILD_FILES.has(name) && plan.version !== version) return servedFile(Buffer.from(String(files.get(name).identity).replaceAll(version, plan.version)));
    return files.get(name);
  };

  const answer = (request, response) => {
    const url = new URL(request.url, origin);
    if (url.origin !== origin) {
      strangers.push(url.href);
      return response.writeHead(BAD_GATEWAY).end();
    }
    const [, number, name] = url.pathname.match(/^\/tab-(\d+)\/(.*)$/) ?? [];
    const plan = plans[number];
    const file = name || 'index.html';
    if (!plan) return response.writeHead(404).end();
    if (plan.isCutOff) return request.socket.destroy();
    if (file === 'game.pack' && plan.packFailures > 0) {
      --plan.packFailures;
      return response.writeHead(UNAVAILABLE).end();
    }
    const sent = sendFile(request, response, { name: file, file: fileFor(plan, file), isForGood: isVersioned(url, plan.version) });
    plan.bytesSent += sent;
    if (sent) plan.filesSent.push(file);
  };
  const server = await listen(isSecure ? https.createServer(certificate(), answer) : http.createServer(answer), '127.0.0.1', 0);
  const proxy = isSecure ? await listen(http.createServer(answer), '127.0.0.1', 0) : server;
  proxy.on('connect', (request, socket) => {
    strangers.push(`https://${request.url}/`);
    socket.destroy();
  });
  origin = `${isSecure ? 'https' : 'http'}://127.0.0.1:${server.address().port}`;

  return {
    origin,
    isSecure,
    proxy: `127.0.0.1:${proxy.address().port}`,
    /** Every request to another origin that came through as a proxy's. */
    strangers,
    /**
     * The address of a new tab's page, with `script` run first and the pack failing `packFailures` times, and the plan
     * that holds it, where `isCutOff` drops every request, `version` may be set to publish a new build of the same
     * files, and `bytesSent` and `filesSent` count the bodies sent.
     */
    plan({ script = '', packFailures = 0 } = {}) {
      const plan = { script, packFailures, version, isCutOff: false, bytesSent: 0, filesSent: [] };
      plans.push(plan);
      return { url: `${origin}/tab-${plans.length - 1}/`, plan };
    },
    close: () => Promise.all([...new Set([server, proxy])].map((each) => new Promise((resolve) => each.close(resolve)))),
  };
}
