// The game's files, which belong together: all are asked for under one build's version. The font is the page's as
// well as the game's, so it is fetched once, for both: the pack leaves it out (tools/web/site.js). Each is fetched
// as bytes, which the page then hands to the service worker, since a browser without a cache of its own would
// otherwise download them a second time for it.

const FONT = 'font.ttf';
const FONT_IN_PACK = 'art/font.ttf';

async function fetchWhole(url, size, onBytes) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const bytes = new Uint8Array(size);
  const reader = response.body.getReader();
  let filled = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    bytes.set(part.value, filled);
    filled += part.value.length;
    onBytes(part.value.length);
  }
  if (filled !== size) throw new Error(`${url}: ${filled} of ${size} bytes`);
  return bytes;
}

/** The font's bytes, which the page's own words take up as soon as they arrive. */
async function fetchFont(version) {
  const url = `${FONT}?${version}`;
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  // A browser that cannot take it keeps its own font for the page's words; the game draws its own.
  new FontFace('Game', bytes).load().then((face) => document.fonts.add(face), () => {});
  return bytes;
}

/** The pack as the game reads it: as it was downloaded, and the font in the pack's form. */
export function withFont(pack, font) {
  const head = new TextEncoder().encode(`${FONT_IN_PACK}\n${font.length}\n`);
  const whole = new Uint8Array(pack.length + head.length + font.length);
  whole.set(pack);
  whole.set(head, pack.length);
  whole.set(font, pack.length + head.length);
  return whole;
}

/** Reports progress from 0 to 1. The sizes come from the build, since a server's are of the compressed files. */
export async function downloadGame(onProgress) {
  const { version, sizes } = await (await fetch('build.json', { cache: 'no-cache' })).json();
  const total = sizes['game.wasm'] + sizes['game.pack'];
  let received = 0;
  const fetchFile = (name) => fetchWhole(`${name}?${version}`, sizes[name], (count) => onProgress((received += count) / total));
  const [script, wasmBinary, pack, font] = await Promise.all([
    fetchWhole(`game.js?${version}`, sizes['game.js'], () => {}),
    fetchFile('game.wasm'),
    fetchFile('game.pack'),
    fetchFont(version),
  ]);
  const module = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
  const { default: instantiate } = await import(module).finally(() => URL.revokeObjectURL(module));
  return { version, instantiate, script, wasmBinary, pack, font };
}
