// Starts fresh games in one browser, one after another, lets each play a moment and counts those whose page let an
// error out: how often a browser stops the game's first frames (docs/performance.md).
//   BROWSER=webkit node tools/web/fresh-starts.js [GAMES] [SECONDS]

import { openBrowser } from './phone.js';

const PROGRESS_EVERY = 25;
// A WebKit that lives long keeps something of every game closed in it, and slows down; a new one is as fresh.
const GAMES_PER_BROWSER = 25;
const games = Number(process.argv[2] ?? 60);
const seconds = Number(process.argv[3] ?? 3);
let browser = await openBrowser();
const engine = browser.engine;
const started = performance.now();
let stopped = 0;
for (let game = 1; game <= games; ++game) {
  if (game % GAMES_PER_BROWSER === 1 && game > 1) {
    await browser.close();
    browser = await openBrowser();
  }
  const phone = await browser.newPhone();
  const tab = await phone.open();
  // A game stopped in its first frame never starts, and says why.
  const error = await tab.started().then(
    async () => {
      await tab.play(seconds);
      return (await tab.errors())[0];
    },
    (failure) => failure.message,
  );
  if (error) {
    ++stopped;
    console.log(`game ${game}: ${error}`);
  }
  await phone.close();
  // A long count can be cut short and still say how far it came.
  if (game % PROGRESS_EVERY === 0) console.log(`${engine}: ${stopped} of ${game} games stopped so far`);
}
await browser.close();
console.log(`${engine}: ${stopped} of ${games} games stopped, in ${Math.round((performance.now() - started) / 1000)} s`);
