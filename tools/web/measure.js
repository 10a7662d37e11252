// The web build's figures, for ./dev bench.

import { Tab, openBrowser } from './phone.js';
import { gzippedSite } from './server.js';

const MEGABYTE = 1e6;
const PLAY_SECONDS = 6;

// The page keeps the game to itself, so its memory is caught as it is made.
function watchMemory() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...given) => {
    const made = await instantiate(...given);
    window.gameMemory = Object.values(made.instance.exports).find((value) => value instanceof WebAssembly.Memory);
    return made;
  };
}

const browser = await openBrowser();
const tab = await Tab.open(await browser.newPhone(), (page) => page.addInitScript(watchMemory));
await tab.started();
await tab.play(PLAY_SECONDS);
const { firstFrame, heap } = await tab.page.evaluate(() => ({
  firstFrame: performance.getEntriesByName('first frame')[0].startTime,
  heap: window.gameMemory.buffer.byteLength,
}));
await browser.close();

const download = [...gzippedSite().values()].reduce((sum, bytes) => sum + bytes.length, 0);
console.log(`Web download, gzipped: ${(download / MEGABYTE).toFixed(2)} MB (2.5 at most)`);
console.log(`Web first frame, from loopback and drawn in software: ${Math.round(firstFrame)} ms`);
console.log(`Web heap in the first town: ${(heap / MEGABYTE).toFixed(1)} MB (64 at most)`);
