// The web build's figures, for ./dev bench.

import { readFile } from 'node:fs/promises';

import { SAVE_KEY, Tab, openBrowser } from './phone.js';
import { gzippedSite } from './server.js';

const MEGABYTE = 1e6;
const PLAY_SECONDS = 6;
const LATE_SAVE = new URL('../../tests/fixtures/late-save/preferences.json', import.meta.url);

// The page keeps the game to itself, so its memory is caught as it is made.
function watchMemory() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...given) => {
    const made = await instantiate(...given);
    window.gameMemory = Object.values(made.instance.exports).find((value) => value instanceof WebAssembly.Memory);
    return made;
  };
}

// Lays a save in place before the game first reads it.
function laySave([key, text]) {
  if (!localStorage.getItem(key)) localStorage.setItem(key, text);
}

/** Plays a moment in a tab of its own, from the given save or a fresh installation. */
async function measure(browser, save) {
  const tab = await Tab.open(await browser.newPhone(), async (page) => {
    await page.addInitScript(watchMemory);
    if (save) await page.addInitScript(laySave, [SAVE_KEY, save]);
  });
  await tab.started();
  await tab.play(PLAY_SECONDS);
  return tab.page.evaluate((key) => ({
    firstFrame: performance.getEntriesByName('first frame')[0].startTime,
    heap: window.gameMemory.buffer.byteLength,
    // A fresh installation has saved nothing yet.
    town: (JSON.parse(localStorage.getItem(key) ?? '{}').Level ?? 0) + 1,
  }), SAVE_KEY);
}

const browser = await openBrowser();
const fresh = await measure(browser);
const late = await measure(browser, await readFile(LATE_SAVE, 'utf8'));
await browser.close();

const download = [...gzippedSite().values()].reduce((sum, bytes) => sum + bytes.length, 0);
console.log(`Web download, gzipped: ${(download / MEGABYTE).toFixed(2)} MB (2.5 at most)`);
console.log(`Web first frame, from loopback and drawn in software: ${Math.round(fresh.firstFrame)} ms`);
console.log(`Web heap in the first town: ${(fresh.heap / MEGABYTE).toFixed(1)} MB (64 at most)`);
console.log(`Web heap in town ${late.town}, from the late save: ${(late.heap / MEGABYTE).toFixed(1)} MB (64 at most)`);
