// The list of digests that the game checks its own files against when it starts, in the form that
// src/engine/content/FileDigests.hpp reads: a line for each file, its CRC-32 in eight hexadecimal digits, a
// space and its path. Run as a program, it lists the content and the baked art for the desktop game.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const table = Array.from({ length: 256 }, (_, index) => {
  let value = index;
  for (let bit = 0; bit < 8; ++bit) value = value & 1 ? (value >>> 1) ^ 0xedb88320 : value >>> 1;
  return value >>> 0;
});

export function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = table[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

/** The list for [path, bytes] pairs. */
export function digestList(files) {
  return files.map(([name, bytes]) => `${crc32(bytes).toString(16).padStart(8, '0')} ${name}\n`).join('');
}

/** [path below the folder with a prefix, file] for everything below it, but for what begins with a dot. */
export function listFiles(folder, prefix) {
  return fs.readdirSync(folder).sort().flatMap((name) => {
    if (name.startsWith('.')) return [];
    const file = path.join(folder, name);
    if (fs.statSync(file).isDirectory()) return listFiles(file, `${prefix}${name}/`);
    return [[prefix + name, file]];
  });
}

/** Writes the list for the desktop game, which reads the content and the baked art where they are. */
function writeDesktopList(out) {
  const content = fileURLToPath(new URL('../../content', import.meta.url));
  const files = [...listFiles(content, ''), ...listFiles(out, 'art/')];
  const list = digestList(files.map(([name, file]) => [name, fs.readFileSync(file)]));
  const target = path.join(out, '.digests');
  if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== list) fs.writeFileSync(target, list);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) writeDesktopList(process.argv[2]);
