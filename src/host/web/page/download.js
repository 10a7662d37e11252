// The game's three large files, which belong together: all are asked for under one build's version.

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

/** Reports progress from 0 to 1. The sizes come from the build, since a server's are of the compressed files. */
export async function downloadGame(onProgress) {
  const { version, sizes } = await (await fetch('build.json', { cache: 'no-cache' })).json();
  const total = sizes['game.wasm'] + sizes['game.pack'];
  let received = 0;
  const fetchFile = (name) => fetchWhole(`${name}?${version}`, sizes[name], (count) => onProgress((received += count) / total));
  const [script, wasmBinary, pack] = await Promise.all([import(`./game.js?${version}`), fetchFile('game.wasm'), fetchFile('game.pack')]);
  return { version, instantiate: script.default, wasmBinary, pack };
}
