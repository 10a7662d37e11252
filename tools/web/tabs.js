// What the browser tests share: a browser for the test file that imports this, and the phones and tabs they open
// in it. Each file runs in a process of its own, beside the others.

import assert from 'node:assert/strict';
import { after } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { openBrowser } from './phone.js';

export const browser = await openBrowser();
after(() => browser.close());

// Browsers place boxes to fractions of a point, far finer than an eye tells apart.
export const ROUNDING = 0.01;
export const nearly = (a, b) => Math.abs(a - b) <= ROUNDING;

export async function phoneFor(t) {
  const phone = await browser.newPhone();
  t.after(() => phone.close());
  return phone;
}

export async function startedTab(phone, arrangement) {
  const tab = await phone.open(arrangement);
  await tab.started();
  return tab;
}

/** Waits for the page that a button of its own has loaded again. */
export async function reloadedBy(tab, button) {
  await tab.evaluate((id) => {
    window.isOldPage = true;
    setTimeout(() => document.getElementById(id).click());
  }, button);
  for (;;) {
    if (await tab.evaluate(() => !window.isOldPage).catch(() => false)) return tab.started();
    await sleep(100);
  }
}

/** Where the game and the strip below it are, in points, and whether the game's pixels fill its box. */
export function layout(tab) {
  return tab.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = (id) => (document.getElementById(id).checkVisibility() ? document.getElementById(id).getBoundingClientRect().toJSON() : null);
    const density = Math.min(devicePixelRatio, 3);
    const game = box('canvas');
    const isFitted = canvas.width === Math.round(game.width * density) && canvas.height === Math.round(game.height * density);
    return { game, strip: box('unsaved'), sign: box('turn'), isFitted, width: innerWidth, height: innerHeight };
  });
}

/** The strip, shown, takes its room from the game, which is laid out for what is left. */
export async function assertStripBelowGame(tab) {
  const { game, strip, isFitted, height } = await layout(tab);
  assert.ok(strip, 'the strip is shown');
  assert.ok(game.bottom <= strip.top + ROUNDING, `it covers nothing of the game: the game ends at ${game.bottom}, the strip starts at ${strip.top}`);
  assert.ok(nearly(strip.bottom, height), `it is at the bottom: ${strip.bottom} of ${height}`);
  assert.ok(isFitted, 'the game is laid out above it');
}
