// The web build's figures in each browser, for ./dev bench.

import { readFile } from 'node:fs/promises';

import { ENGINES, SAVE_KEY, openBrowser } from './phone.js';
import { readSite } from './server.js';

const MEGABYTE = 1e6;
const KILOBYTE = 1e3;
const PLAY_SECONDS = 6;
const LATE_SAVE = new URL('../../tests/fixtures/late-save/preferences.json', import.meta.url);

// The page keeps the game to itself, so its memory is caught as it is made.
function watchMemory() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...given) => {
    const made = await instantiate(...given);
    window.gameMemory = Object.values(made.instance.exports).find((value) => value instanceof WebAssembly.Memory);
    window.gameHeapTop = made.instance.exports.HeapTop;
    return made;
  };
}

// Lays a save in place before the game first reads it.
function laySave([key, text]) {
  if (!localStorage.getItem(key)) localStorage.setItem(key, text);
}

/**
 * The bytes sent over the wire for a first start, once the game is kept for the next, and for the next. A browser
 * that is sent no brotli is told too what the same files come to in brotli.
 */
async function measureStarts(browser, site) {
  const phone = await browser.newPhone();
  const tab = await phone.open();
  await tab.started();
  await tab.keptForOffline(await tab.playedVersion());
  const { bytes: first, files } = tab.takeSent();
  const firstInBrotli = files.reduce((sum, name) => sum + site.get(name).br.length, 0);
  await tab.reload();
  await tab.started();
  const second = tab.takeSent().bytes;
  await phone.close();
  return { first, firstInBrotli, second };
}

// Times each of the game's frames, and marks those in which it wrote its save, before the game is loaded.
function timeFrames(key) {
  window.writeFrames = [];
  window.otherFrames = [];
  let isWriting = false;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (name, value) {
    if (name === key) isWriting = value.length;
    return setItem.call(this, name, value);
  };
  Object.defineProperty(Object.prototype, '_Refresh', {
    configurable: true,
    set(refresh) {
      Object.defineProperty(this, '_Refresh', {
        get: () => (...frame) => {
          isWriting = false;
          const start = performance.now();
          const result = refresh(...frame);
          const milliseconds = performance.now() - start;
          if (isWriting) window.writeFrames.push({ milliseconds, bytes: isWriting });
          else window.otherFrames.push(milliseconds);
          return result;
        },
        set: (next) => (refresh = next),
      });
    },
  });
}

// Play that changes something, long enough for a write of it while the game runs.
const WRITE_SECONDS = 20;

/** Plays a moment on a phone of its own, from the given save or a fresh installation. */
async function measure(browser, save) {
  const phone = await browser.newPhone();
  const script =
    `(${watchMemory})();(${timeFrames})(${JSON.stringify(SAVE_KEY)});` +
    (save ? `(${laySave})(${JSON.stringify([SAVE_KEY, save])});` : '');
  const tab = await phone.open({ script });
  await tab.started();
  await tab.play(save ? WRITE_SECONDS : PLAY_SECONDS);
  const figures = await tab.evaluate((key) => ({
    firstFrame: performance.getEntriesByName('first frame')[0].startTime,
    heap: window.gameHeapTop(),
    reserved: window.gameMemory.buffer.byteLength,
    // A fresh installation has saved nothing yet.
    town: (JSON.parse(localStorage.getItem(key) ?? '{}').Level ?? 0) + 1,
  }), SAVE_KEY);
  const write = await tab.evaluate(() => ({
    ...window.writeFrames.reduce((most, frame) => (frame.milliseconds > most.milliseconds ? frame : most), {
      milliseconds: 0,
      bytes: 0,
    }),
    longestOther: Math.max(...window.otherFrames),
    usualOther: window.otherFrames.sort((a, b) => a - b)[Math.floor(window.otherFrames.length / 2)],
  }));
  await phone.close();
  return { ...figures, write };
}

const site = readSite().files;
const files = [...site.values()];
for (const encoding of ['br', 'gzip']) {
  const download = files.reduce((sum, file) => sum + file[encoding].length, 0);
  console.log(`Web site, every file ${encoding === 'br' ? 'in brotli' : 'gzipped'}: ${(download / MEGABYTE).toFixed(2)} MB (2.5 at most)`);
}
const lateSave = await readFile(LATE_SAVE, 'utf8');
// WebKit asks for brotli only over HTTPS, as a phone's browser meets a site.
const OVER_HTTPS = new Set(['webkit']);
for (const engine of process.env.BROWSER ? [process.env.BROWSER] : Object.keys(ENGINES)) {
  const browser = await openBrowser(engine, { isSecure: OVER_HTTPS.has(engine) });
  const starts = await measureStarts(browser, site);
  const fresh = await measure(browser);
  const late = await measure(browser, lateSave);
  await browser.close();
  const inBrotli = starts.firstInBrotli === starts.first ? '' : `; the same files in brotli, ${(starts.firstInBrotli / MEGABYTE).toFixed(3)} MB`;
  console.log(`${engine}: first start over the wire: ${(starts.first / MEGABYTE).toFixed(3)} MB (1.34 at most)${inBrotli}`);
  console.log(`${engine}: second start over the wire: ${(starts.second / KILOBYTE).toFixed(1)} kB`);
  console.log(`${engine}: first frame, from loopback and drawn in software: ${Math.round(fresh.firstFrame)} ms`);
  const heap = ({ heap, reserved }) => `${(heap / MEGABYTE).toFixed(1)} MB (64 at most), of ${(reserved / MEGABYTE).toFixed(1)} MB reserved`;
  console.log(`${engine}: heap in the first town: ${heap(fresh)}`);
  console.log(`${engine}: heap in town ${late.town}, from the late save: ${heap(late)}`);
  console.log(
    `${engine}: the late save's frame with a write while it plays: ${late.write.milliseconds.toFixed(1)} ms, ` +
      `${late.write.bytes} bytes; its other frames: ${late.write.usualOther.toFixed(1)} ms ` +
      `usually, ${late.write.longestOther.toFixed(1)} ms at longest`,
  );
}
