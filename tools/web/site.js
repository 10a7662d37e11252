// Gathers the page, the compiled game and one pack of all content and art into build/web/site, with a brotli and a
// gzip copy beside each file for a server to send to a browser that takes either.

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { minify } from 'terser';

import { digestList } from '../../art/lib/digests.js';
import { ROOT, SITE } from './places.js';

const ART = path.join(ROOT, 'build/art');
const PAGE_ART = ['icon-32.png', 'icon-180.png', 'icon-192.png', 'icon-512.png', 'font.ttf'];
// The page's own files that the game reads too: the pack holds their digests and leaves their bytes to the copy that
// the page fetches (src/host/web/page/download.js), so that they are downloaded once.
const FROM_PAGE = new Set(['art/font.ttf']);
const SERVICE_WORKER = 'service-worker.js';
// Page art that the page asks for under the build's version, as it does the game's files, and hands over to the
// service worker with them.
const UNDER_VERSION = ['font.ttf'];
// What a browser fetches only to install the game, with a network, and never to start it.
const FOR_INSTALLING = new Set(['icon-180.png', 'icon-512.png', 'manifest.webmanifest']);
// Where the service worker's source takes in the build it keeps.
const BUILD_MARK = 'const BUILD = null;';

/** [name in the pack, file] for everything below a folder. */
function listFiles(folder, prefix) {
  return fs.readdirSync(folder).sort().flatMap((name) => {
    const file = path.join(folder, name);
    if (fs.statSync(file).isDirectory()) return listFiles(file, `${prefix}${name}/`);
    return name.startsWith('.') ? [] : [[prefix + name, file]];
  });
}

/** Content as the game reads it, without the comments and the spaces that are there for whoever edits it. */
function squeezed(text) {
  let out = '';
  for (let at = 0; at < text.length; ++at) {
    const char = text[at];
    if (char === '"') {
      const end = stringEnd(text, at);
      out += text.slice(at, end);
      at = end - 1;
    } else if (char === '/' && text[at + 1] === '/') {
      at = endOf(text, '\n', at);
    } else if (char === '/' && text[at + 1] === '*') {
      at = endOf(text, '*/', at + 2);
    } else if (!/\s/.test(char)) {
      out += char;
    }
  }
  return out;
}

/** The last place of the first `mark` from `from` on, or the text's end. */
function endOf(text, mark, from) {
  const at = text.indexOf(mark, from);
  return at < 0 ? text.length : at + mark.length - 1;
}

/** Where the string that opens at `start` ends, past its closing quote. */
function stringEnd(text, start) {
  let at = start + 1;
  while (at < text.length && text[at] !== '"') at += text[at] === '\\' ? 2 : 1;
  return at + 1;
}

/** The format that src/host/web/ContentPack.hpp describes, with the digests that the game checks the files against. */
function pack(files) {
  const read = files.map(([name, file]) => {
    const bytes = fs.readFileSync(file);
    return [name, name.endsWith('.json') ? Buffer.from(squeezed(bytes.toString('utf8'))) : bytes];
  });
  const packed = [...read.filter(([name]) => !FROM_PAGE.has(name)), ['.digests', Buffer.from(digestList(read))]];
  return Buffer.concat(packed.flatMap(([name, bytes]) => [Buffer.from(`${name}\n${bytes.length}\n`), bytes]));
}

/**
 * The compiler's script with its local names shortened and its dead code gone, a third smaller: names that the page
 * or the game reach it by are properties, which keep theirs.
 */
async function minified(script) {
  const { code } = await minify(script, { module: true, ecma: 2020, compress: { passes: 2 }, mangle: true });
  return Buffer.from(code);
}

// Compressed once, as hard as each format goes, since a phone downloads them at every new build.
function writeCompressed(name) {
  const bytes = fs.readFileSync(path.join(SITE, name));
  const brotli = { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length };
  fs.writeFileSync(path.join(SITE, `${name}.br`), brotliCompressSync(bytes, { params: brotli }));
  fs.writeFileSync(path.join(SITE, `${name}.gz`), gzipSync(bytes, { level: 9 }));
}

const gameArt = listFiles(ART, 'art/').filter(([name]) => !name.startsWith('art/icon-'));
const game = {
  'game.js': await minified(fs.readFileSync(path.join(ROOT, 'build/web/brindle-web.js'), 'utf8')),
  'game.wasm': fs.readFileSync(path.join(ROOT, 'build/web/brindle-web.wasm')),
  'game.pack': pack([...listFiles(path.join(ROOT, 'content'), ''), ...gameArt]),
};
const build = {
  version: createHash('sha1').update(Buffer.concat(Object.values(game))).digest('hex').slice(0, 12),
  sizes: Object.fromEntries(Object.entries(game).map(([name, bytes]) => [name, bytes.length])),
};

fs.rmSync(SITE, { recursive: true, force: true });
fs.cpSync(path.join(ROOT, 'src/host/web/page'), SITE, { recursive: true });
for (const name of PAGE_ART) fs.copyFileSync(path.join(ART, name), path.join(SITE, name));
for (const [name, bytes] of Object.entries(game)) fs.writeFileSync(path.join(SITE, name), bytes);
fs.writeFileSync(path.join(SITE, 'build.json'), JSON.stringify(build));

// The service worker keeps every file that a start needs, the game's under the version that the page asks for them by.
// A new build of the game or of the page changes its text, which is how a browser learns of the build.
const page = fs
  .readdirSync(SITE)
  .filter((name) => name !== SERVICE_WORKER && !(name in game) && !UNDER_VERSION.includes(name) && !FOR_INSTALLING.has(name));
const stamp = createHash('sha1');
for (const name of page) stamp.update(fs.readFileSync(path.join(SITE, name)));
const kept = {
  version: build.version,
  stamp: stamp.digest('hex').slice(0, 12),
  page: page.map((name) => (name === 'index.html' ? './' : name)),
  game: [...Object.keys(game), ...UNDER_VERSION],
};
const worker = fs.readFileSync(path.join(SITE, SERVICE_WORKER), 'utf8');
if (!worker.includes(BUILD_MARK)) throw new Error(`${SERVICE_WORKER} has no "${BUILD_MARK}" to fill in`);
fs.writeFileSync(path.join(SITE, SERVICE_WORKER), worker.replace(BUILD_MARK, `const BUILD = ${JSON.stringify(kept)};`));

for (const name of fs.readdirSync(SITE)) writeCompressed(name);
