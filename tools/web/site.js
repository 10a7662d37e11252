// Gathers the page, the compiled game and one pack of all content and art into build/web/site.

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

import { digestList } from '../../art/lib/digests.js';
import { ROOT, SITE } from './places.js';

const ART = path.join(ROOT, 'build/art');
const PAGE_ART = ['icon-192.png', 'icon-512.png', 'font.ttf'];

/** [name in the pack, file] for everything below a folder. */
function listFiles(folder, prefix) {
  return fs.readdirSync(folder).sort().flatMap((name) => {
    const file = path.join(folder, name);
    if (fs.statSync(file).isDirectory()) return listFiles(file, `${prefix}${name}/`);
    return name.startsWith('.') ? [] : [[prefix + name, file]];
  });
}

/** The format that src/host/web/ContentPack.hpp describes, with the digests that the game checks the files against. */
function pack(files) {
  const read = files.map(([name, file]) => [name, fs.readFileSync(file)]);
  read.push(['.digests', Buffer.from(digestList(read))]);
  return Buffer.concat(read.flatMap(([name, bytes]) => [Buffer.from(`${name}\n${bytes.length}\n`), bytes]));
}

const gameArt = listFiles(ART, 'art/').filter(([name]) => !name.startsWith('art/icon-'));
const game = {
  'game.js': fs.readFileSync(path.join(ROOT, 'build/web/brindle-web.js')),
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
