import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

import { SPLASH_SECONDS, playFirstMinutes } from './first-minutes.js';
import { assertStripBelowGame, phoneFor, startedTab } from './tabs.js';

// The save in a phone's browser: a storage that is full or refused, two tabs, a stopped frame, a damaged save, the
// desktop's save, and a renderer that ends mid-play.

test('a full storage is announced and leaves the old save whole', async (t) => {
  const tab = await startedTab(await phoneFor(t));
  await tab.saved();
  const before = await tab.storedText();
  await tab.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('', 'QuotaExceededError');
    };
  });
  await tab.saved();
  await tab.play(0.2);
  await assertStripBelowGame(tab);
  assert.equal(await tab.storedText(), before);
});

test('a refused storage is announced and the game plays on', async (t) => {
  const refuse = `Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('', 'SecurityError'); } })`;
  const tab = await startedTab(await phoneFor(t), { script: refuse });
  await assertStripBelowGame(tab);
  await tab.setHidden(true);
  await tab.setHidden(false);
  await tab.play(0.2);
  await assertStripBelowGame(tab);
  assert.ok(!(await tab.isShown('cover')));
});

test('the older of two tabs stops and writes nothing', async (t) => {
  const phone = await phoneFor(t);
  const older = await startedTab(phone);
  const newer = await startedTab(phone);
  assert.match(await older.message(), /another tab/);
  await newer.setHidden(true);
  const progress = await newer.storedText();
  await older.setHidden(true);
  await older.close();
  assert.equal(await newer.storedText(), progress);
});

// Lets a test stop the game's frames as the browser stops code that reads outside its memory. The game's script sets
// its `_Refresh` on the object that the page hands it, first to a function that looks the export up, then to the export.
function breakableFrames() {
  Object.defineProperty(Object.prototype, '_Refresh', {
    configurable: true,
    set(refresh) {
      Object.defineProperty(this, '_Refresh', {
        get: () => (...frame) => {
          if (window.breakNextFrame) throw new WebAssembly.RuntimeError('Out of bounds memory access');
          return refresh(...frame);
        },
        set: (next) => (refresh = next),
      });
    },
  });
}

test('a frame stopped by the browser ends the game, and nothing is saved after it', async (t) => {
  const tab = await startedTab(await phoneFor(t), { script: `(${breakableFrames})();` });
  await tab.play(SPLASH_SECONDS);
  await tab.saved();
  const before = await tab.storedText();
  await tab.play(1);
  await tab.evaluate(() => (window.breakNextFrame = true));
  await tab.play(0.5);
  const message = await tab.evaluate(() => document.getElementById('message').textContent);
  assert.equal(message, 'Something went wrong, and the game had to stop.');
  await tab.setHidden(true);
  assert.ok((await tab.storedText()) === before, 'nothing is written after it');
  assert.match(String(await tab.errors()), /Out of bounds memory access/);
});

test('an unreadable save is kept aside for the one before it', async (t) => {
  const phone = await phoneFor(t);
  const previous = JSON.stringify({ BrindleKiln: JSON.stringify({ IsSoundOn: 'false' }) });
  const tab = await phone.open({ packFailures: 1 });
  await tab.message();
  await tab.store('{"Brindle');
  await tab.store(previous, '.previous');
  await tab.reload();
  await tab.started();
  assert.equal((await tab.saved()).IsSoundOn, 'false');
  assert.equal(await tab.storedText('.unreadable-1'), '{"Brindle');
});

test('the late save from the desktop plays on in the browser', async (t) => {
  const phone = await phoneFor(t);
  const late = await readFile(new URL('../../tests/fixtures/late-save/preferences.json', import.meta.url), 'utf8');
  const tab = await phone.open({ packFailures: 1 });
  await tab.message();
  await tab.store(late);
  // The download that was cut off, to lay the save in place before the game reads it, was our own.
  await tab.forgetErrors();
  await tab.reload();
  await tab.started();
  await tab.play(SPLASH_SECONDS);
  const saved = await tab.saved();
  const before = JSON.parse(JSON.parse(late).BrindleKiln);
  assert.equal(JSON.parse(await tab.storedText()).Level, JSON.parse(late).Level, 'the same town opens');
  assert.equal(saved.inventory, before.inventory, 'the gear is as it was');
  assert.ok(new Set(await tab.glance()).size > 50, 'it draws');
  assert.deepEqual(await tab.errors(), []);
});

// Ticks of a hundred nanoseconds from the year 1, as the game stores a moment.
const TICKS_PER_MS = 10_000;
const MS_BEFORE_1970 = 62_135_596_800_000;
const LEAVING_TIME = '707a350a-236b-45c1-b299-206861c8a89a';
// Play on after it, long enough for another write of what changed.
const PLAY_BEFORE_THE_END = 20;
const MOST_SECONDS_LOST = 30;

test('a renderer that ends mid-play costs no more than the last seconds', async (t) => {
  const phone = await phoneFor(t);
  const tab = await startedTab(phone);
  // The town at work, earning all the time.
  await playFirstMinutes(tab);
  // The machine bought reaches the storage by itself, the page never hidden, sooner than a crash may cost.
  const isWritten = async () => {
    const preferences = JSON.parse((await tab.storedText()) ?? '{}');
    return JSON.parse(preferences.BrindleKiln ?? '{}').FirstMachine_CompletedQuest === 'true';
  };
  let waited = 0;
  for (; waited < MOST_SECONDS_LOST && !(await isWritten()); ++waited) await tab.play(1);
  assert.deepEqual(await tab.errors(), [], 'the game plays on');
  assert.ok(waited < MOST_SECONDS_LOST, 'play was written without the page being hidden');
  await tab.play(PLAY_BEFORE_THE_END);

  // The renderer ends: nothing more reaches the storage, not even the write that hiding the page makes.
  const left = await tab.storedText();
  const endedAt = await tab.evaluate(() => {
    Storage.prototype.setItem = Storage.prototype.removeItem = () => {};
    return Date.now();
  });
  await tab.close();
  const values = JSON.parse(JSON.parse(left).BrindleKiln);
  const secondsLost = (endedAt + MS_BEFORE_1970 - Number(JSON.parse(values[LEAVING_TIME])) / TICKS_PER_MS) / 1000;
  t.diagnostic(`the last write was ${secondsLost.toFixed(1)} s before the end`);
  assert.ok(secondsLost >= 0 && secondsLost <= MOST_SECONDS_LOST, `the last write was ${secondsLost} s before the end`);
  assert.equal(values.FirstMachine_CompletedQuest, 'true', 'what was written stays written');

  const again = await startedTab(phone);
  assert.equal((await again.saved()).inventory, values.inventory, 'it goes on from what was left');
  assert.deepEqual(await again.errors(), []);
});
