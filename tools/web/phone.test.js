import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, test } from 'node:test';

import { SPLASH_SECONDS, STORY_NEXT, playFirstMinutes } from './first-minutes.js';
import { GAME_HEIGHT, openBrowser } from './phone.js';

const SETTINGS = [1002, GAME_HEIGHT - 72];
const MUSIC_SWITCH = [540, GAME_HEIGHT / 2 - 60];
const BACKDROP = [540, 400];
// In levels of 255: figures that walk about change a picture by less, and a pan by more.
const SAME_PICTURE = 6;

const browser = await openBrowser();
after(() => browser.close());

// Every audio context that the page makes, and how many sounds the game has started in them.
function watchSound() {
  const BrowserContext = window.AudioContext;
  window.audioContexts = [];
  window.AudioContext = class extends BrowserContext {
    constructor(...options) {
      super(...options);
      window.audioContexts.push(this);
    }
  };
  window.soundsStarted = 0;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...when) {
    ++window.soundsStarted;
    return start.apply(this, when);
  };
  // A meter on every line into the speakers.
  window.speakerMeters = [];
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const meter = target.context.createAnalyser();
      window.speakerMeters.push(meter);
      connect.call(this, meter);
    }
    return connect.call(this, target, ...rest);
  };
}

// The music swells and falls by less than this from one stretch to the next; a mix that lost its gain, or fell
// silent, by far more.
const SAME_LEVEL = 4;
const LISTEN_SECONDS = 2;

/** The loudest mean square that the meters see, in short stretches, over that long. A meter whose context has
 * stopped shows its last stretch again, which does not count. */
function loudest(tab, seconds) {
  return tab.evaluate(async (left) => {
    let most = 0;
    const last = new Map();
    for (const end = performance.now() + left * 1000; performance.now() < end; ) {
      await new Promise(requestAnimationFrame);
      for (const meter of window.speakerMeters) {
        const samples = new Float32Array(meter.fftSize);
        meter.getFloatTimeDomainData(samples);
        const heard = samples.join();
        if (heard === last.get(meter)) continue;
        last.set(meter, heard);
        most = Math.max(most, samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);
      }
    }
    return most;
  }, seconds);
}

const difference = (a, b) => a.reduce((sum, level, index) => sum + Math.abs(level - b[index]), 0) / a.length;

async function phoneFor(t) {
  const phone = await browser.newPhone();
  t.after(() => phone.close());
  return phone;
}

async function startedTab(phone, arrangement) {
  const tab = await phone.open(arrangement);
  await tab.started();
  return tab;
}

test('the first minutes by touch, a lost context and a reload', async (t) => {
  // The game hears a finger and the mouse as the same pointer events, and takes either.
  if (browser.touchesByMouse) t.diagnostic(`${browser.engine}'s driver sends each touch as the mouse`);
  const tab = await startedTab(await phoneFor(t));
  await playFirstMinutes(tab);
  assert.equal((await tab.saved()).FirstMachine_CompletedQuest, 'true', 'the gate opens and a machine is bought');
  const town = await tab.glance();
  assert.ok(new Set(town).size > 50, 'it draws');

  await tab.touch([540, 600], [540, 800], [540, 1000], [540, 1200], [540, 1400]);
  const panned = await tab.glance();
  assert.ok(difference(town, panned) > SAME_PICTURE, 'a drag pans');

  await tab.evaluate(async () => {
    const canvas = document.getElementById('canvas');
    const saboteur = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    const heard = (type) => new Promise((resolve) => canvas.addEventListener(type, () => setTimeout(resolve)));
    await Promise.all([heard('webglcontextlost'), saboteur.loseContext()]);
    await Promise.all([heard('webglcontextrestored'), saboteur.restoreContext()]);
  });
  await tab.play(0.2);
  assert.ok(difference(panned, await tab.glance()) < SAME_PICTURE, 'the picture is back');

  await tab.touch(SETTINGS, [SETTINGS[0] + 12, SETTINGS[1] - 8]);
  await tab.play(0.5);
  await tab.touch(MUSIC_SWITCH);
  await tab.touch(BACKDROP);
  await tab.reload();
  await tab.started();
  assert.equal((await tab.saved()).IsMusicOn, 'false', 'a wobbly tap counts, and closing the page saves');

  assert.deepEqual(await tab.errors(), []);
  assert.deepEqual(tab.requests().filter((url) => !url.startsWith(browser.baseURL)), []);
});

test('the sound stops while the page is hidden and comes back at its level when it is shown', async (t) => {
  const tab = await startedTab(await phoneFor(t), { script: `(${watchSound})();` });
  // The contexts' states, once they have all come to the one expected or a moment has passed.
  const heard = (expected) =>
    tab.evaluate(async (state) => {
      for (let wait = 0; wait < 40 && window.audioContexts.some((context) => context.state !== state); ++wait) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return { states: [...new Set(window.audioContexts.map((context) => context.state))], started: window.soundsStarted };
    }, expected);
  await tab.play(SPLASH_SECONDS);
  await tab.touch(STORY_NEXT);
  const touched = await heard('running');
  assert.deepEqual(touched.states, ['running'], 'a touch lets the sound start');
  assert.ok(touched.started > 0, 'the touch is heard');
  // The button's own sound is over by then, and the music alone is heard.
  await tab.play(1);
  const before = await loudest(tab, LISTEN_SECONDS);
  assert.ok(before > 1e-4, `the music is heard (${before})`);

  await tab.setHidden(true);
  assert.deepEqual((await heard('suspended')).states, ['suspended']);
  await tab.setHidden(false);
  await tab.play(0.2);
  assert.deepEqual((await heard('running')).states, ['running'], 'it comes back before the next touch');
  const afterwards = await loudest(tab, LISTEN_SECONDS);
  assert.ok(afterwards > before / SAME_LEVEL && afterwards < before * SAME_LEVEL, `at its level: ${before}, then ${afterwards}`);
  await tab.touch(STORY_NEXT);
  assert.ok((await heard('running')).started > touched.started, 'the game plays its sounds again');
});

test('no WebGL 2 and a failed download are explained', async (t) => {
  const phone = await phoneFor(t);
  const blind = await phone.open({ script: 'HTMLCanvasElement.prototype.getContext = () => null' });
  assert.match(await blind.message(), /WebGL 2/);
  const cutOff = await phone.open({ packFailures: Infinity });
  assert.match(await cutOff.message(), /could not be downloaded/);
});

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
  assert.ok(await tab.isShown('unsaved'));
  assert.equal(await tab.storedText(), before);
});

test('a refused storage is announced and the game plays on', async (t) => {
  const refuse = `Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('', 'SecurityError'); } })`;
  const tab = await startedTab(await phoneFor(t), { script: refuse });
  assert.ok(await tab.isShown('unsaved'));
  await tab.setHidden(true);
  await tab.setHidden(false);
  await tab.play(0.2);
  assert.ok(await tab.isShown('unsaved'));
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
// Long enough for a write of what changed, well after the last one that the first minutes asked for.
const PLAY_BEFORE_THE_END = 20;
const MOST_SECONDS_LOST = 30;

test('a renderer that ends mid-play costs no more than the last seconds', async (t) => {
  const phone = await phoneFor(t);
  const tab = await startedTab(phone);
  // The town at work, earning all the time.
  await playFirstMinutes(tab);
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
  assert.ok(secondsLost >= 0 && secondsLost <= MOST_SECONDS_LOST, `the last write was ${secondsLost} s before the end`);
  assert.equal(values.FirstMachine_CompletedQuest, 'true', 'play was written without the page being hidden');

  const again = await startedTab(phone);
  assert.equal((await again.saved()).inventory, values.inventory, 'it goes on from what was left');
  assert.deepEqual(await again.errors(), []);
});
