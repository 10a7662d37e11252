import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { SPLASH_SECONDS, STORY_NEXT, playFirstMinutes } from './first-minutes.js';
import { GAME_HEIGHT, openBrowser } from './phone.js';
import { SITE } from './places.js';
import { serveSite } from './server.js';

const SETTINGS = [1002, GAME_HEIGHT - 72];
const MUSIC_SWITCH = [540, GAME_HEIGHT / 2 - 60];
const BACKDROP = [540, 400];
// In levels of 255: figures that walk about change a picture by less, and a pan by more.
const SAME_PICTURE = 6;
// The page, compressed as the least of browsers takes it.
const PAGE_BYTES = statSync(path.join(SITE, 'index.html.gz')).size;
const isGameFile = (name) => name.startsWith('game.');
const LARGE_FILES = ['game.pack', 'game.wasm'];
// Browsers place boxes to fractions of a point, far finer than an eye tells apart.
const ROUNDING = 0.01;
const nearly = (a, b) => Math.abs(a - b) <= ROUNDING;
// A player told nothing for longer would think the game had hung.
const FEW_SECONDS = 6;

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

/** Waits for the page that a button of its own has loaded again. */
async function reloadedBy(tab, button) {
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
function layout(tab) {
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
async function assertStripBelowGame(tab) {
  const { game, strip, isFitted, height } = await layout(tab);
  assert.ok(strip, 'the strip is shown');
  assert.ok(game.bottom <= strip.top + ROUNDING, `it covers nothing of the game: the game ends at ${game.bottom}, the strip starts at ${strip.top}`);
  assert.ok(nearly(strip.bottom, height), `it is at the bottom: ${strip.bottom} of ${height}`);
  assert.ok(isFitted, 'the game is laid out above it');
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

test('once played, the game starts again from the phone with no network, and takes a new build at the next start', async (t) => {
  const tab = await startedTab(await phoneFor(t));
  const version = await tab.playedVersion();
  await tab.keptForOffline(version);
  const first = tab.takeSent();
  const large = first.files.filter((name) => LARGE_FILES.includes(name)).sort();
  assert.deepEqual(large, LARGE_FILES, 'the game is downloaded once, as the service worker keeps what the page has');

  await tab.reload();
  await tab.started();
  const second = tab.takeSent();
  assert.deepEqual(second.files.filter(isGameFile), [], 'nothing of the game is downloaded again');
  assert.ok(second.bytes <= PAGE_BYTES, `no more than the page itself: ${second.bytes} bytes`);

  tab.setCutOff(true);
  await tab.reload();
  await tab.started();
  await tab.play(SPLASH_SECONDS);
  assert.ok(new Set(await tab.glance()).size > 50, 'it plays with no network');
  const save = await tab.storedText();

  tab.setCutOff(false);
  tab.publish('next');
  await tab.reload();
  await tab.started();
  assert.equal(await tab.playedVersion(), version, 'the game that was kept starts while the new one is fetched');
  await tab.keptForOffline('next');
  await tab.reload();
  await tab.started();
  assert.equal(await tab.playedVersion(), 'next');
  assert.equal(JSON.parse(await tab.storedText()).Level, JSON.parse(save).Level, 'the save is the one played');
});

test('a picture lost for good ends the game, and the button starts it again from its save', async (t) => {
  const tab = await startedTab(await phoneFor(t));
  await tab.play(SPLASH_SECONDS);
  // A phone takes the picture of a page in the background, and gives it back once the page is shown.
  await tab.setHidden(true);
  await tab.evaluate(() => document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
  await sleep(FEW_SECONDS * 1000);
  assert.equal(await tab.evaluate(() => document.getElementById('message').textContent), '', 'not while in the background');
  await tab.setHidden(false);
  const lost = performance.now();
  assert.match(await tab.message(), /picture was lost/);
  assert.ok(performance.now() - lost < FEW_SECONDS * 1000, 'it says so within a few seconds');
  const saved = await tab.storedText();
  assert.ok(saved, 'the game was saved as the picture went');
  await reloadedBy(tab, 'reload');
  assert.ok(new Set(await tab.glance()).size > 50, 'it draws again');
  assert.equal(await tab.storedText(), saved, 'from the save');
});

test('on its side, a phone shows the game beside a sign to turn it; a window wide enough shows the game alone', async (t) => {
  const tab = await startedTab(await phoneFor(t));
  for (const [width, height, isSignShown] of [[720, 360, true], [1024, 768, false], [360, 720, false]]) {
    await tab.resize(width, height);
    await tab.play(0.3);
    const shown = await layout(tab);
    const size = `${shown.width} x ${shown.height}, asked for ${width} x ${height}`;
    assert.equal(Boolean(shown.sign), isSignShown, `the sign at ${size}`);
    assert.ok(shown.game.width > 0 && nearly(shown.game.height, shown.height), `the game is there at ${size}`);
    assert.ok(!shown.sign || shown.sign.right <= shown.game.left + ROUNDING, `the sign is clear of the game at ${size}`);
    assert.ok(shown.isFitted, `laid out afresh at ${size}`);
  }
});

/** One request to the server with these headers: its status, headers and body as the browser would decode it. */
function ask(port, address, headers) {
  const DECODE = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (bytes) => bytes };
  return new Promise((resolve, reject) => {
    http.get({ port, path: address, headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      const { statusCode, headers: answered } = response;
      response.on('end', () => resolve({ statusCode, headers: answered, body: DECODE[answered['content-encoding']](Buffer.concat(parts)) }));
    }).on('error', reject);
  });
}

test('the server sends each browser the copy that it takes, the game to keep for good and the page to ask again', async (t) => {
  const server = await serveSite('127.0.0.1', 0);
  t.after(() => server.close());
  const { port } = server.address();
  const { version } = JSON.parse(readFileSync(path.join(SITE, 'build.json'), 'utf8'));
  const FOR_GOOD = 'public, max-age=31536000, immutable';
  const cases = [
    ['gzip, deflate, br, zstd', `/game.wasm?${version}`, 'game.wasm', 'br', FOR_GOOD],
    ['gzip, deflate', `/game.pack?${version}`, 'game.pack', 'gzip', FOR_GOOD],
    ['gzip;q=1.0, br;q=0.8', '/', 'index.html', 'br', 'no-cache'],
    [undefined, '/service-worker.js', 'service-worker.js', undefined, 'no-cache'],
    ['br', '/?debug', 'index.html', 'br', 'no-cache'],
    ['gzip', '/game.js?an-old-version', 'game.js', 'gzip', 'no-cache'],
  ];
  for (const [accepted, address, name, encoding, keeping] of cases) {
    const headers = accepted ? { 'Accept-Encoding': accepted } : {};
    const answer = await ask(port, address, headers);
    assert.equal(answer.headers['content-encoding'], encoding, `${address} for ${accepted}`);
    assert.equal(answer.headers['cache-control'], keeping, address);
    assert.ok(answer.body.equals(readFileSync(path.join(SITE, name))), `${address} arrives whole`);
    const again = await ask(port, address, { ...headers, 'If-None-Match': answer.headers.etag });
    assert.equal(again.statusCode, 304, `${address} asked again`);
  }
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
  assert.ok(secondsLost >= 0 && secondsLost <= MOST_SECONDS_LOST, `the last write was ${secondsLost} s before the end`);
  assert.equal(values.FirstMachine_CompletedQuest, 'true', 'what was written stays written');

  const again = await startedTab(phone);
  assert.equal((await again.saved()).inventory, values.inventory, 'it goes on from what was left');
  assert.deepEqual(await again.errors(), []);
});
