import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { filesIn } from '../../src/host/web/page/pictures.js';
import { SPLASH_SECONDS, STORY_NEXT, playFirstMinutes } from './first-minutes.js';
import { GAME_HEIGHT } from './phone.js';
import { SITE } from './places.js';
import { decodePng } from './png.js';
import { serveSite } from './server.js';
import { ROUNDING, browser, layout, nearly, phoneFor, reloadedBy, startedTab } from './tabs.js';

// The page around the game in a phone's browser: its first minutes, its sound, its failures, its offline starts,
// its lost picture and its sides. The save's tests are in save.test.js.

const SETTINGS = [1002, GAME_HEIGHT - 72];
const MUSIC_SWITCH = [540, GAME_HEIGHT / 2 - 60];
const BACKDROP = [540, 400];
// In levels of 255: figures that walk about change a picture by less, and a pan by more.
const SAME_PICTURE = 6;
// The page, compressed as the least of browsers takes it.
const PAGE_BYTES = statSync(path.join(SITE, 'index.html.gz')).size;
const isGameFile = (name) => name.startsWith('game.');
const LARGE_FILES = ['game.pack', 'game.wasm'];
// A player told nothing for longer would think the game had hung.
const FEW_SECONDS = 6;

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

// What the browser's decoder gave each texture that the game filled from an image, read back at once: the SHA-1 of
// its pixels.
function watchPictures() {
  window.filledPictures = [];
  const fill = WebGL2RenderingContext.prototype.texSubImage2D;
  WebGL2RenderingContext.prototype.texSubImage2D = function (...given) {
    fill.apply(this, given);
    const picture = given.at(-1);
    if (!(picture instanceof HTMLImageElement)) return;
    const { naturalWidth: width, naturalHeight: height } = picture;
    const framebuffer = this.createFramebuffer();
    const before = this.getParameter(this.FRAMEBUFFER_BINDING);
    this.bindFramebuffer(this.FRAMEBUFFER, framebuffer);
    const texture = this.getParameter(this.TEXTURE_BINDING_2D);
    this.framebufferTexture2D(this.FRAMEBUFFER, this.COLOR_ATTACHMENT0, this.TEXTURE_2D, texture, 0);
    const pixels = new Uint8Array(width * height * 4);
    this.readPixels(0, 0, width, height, this.RGBA, this.UNSIGNED_BYTE, pixels);
    this.bindFramebuffer(this.FRAMEBUFFER, before);
    this.deleteFramebuffer(framebuffer);
    const hex = (digest) => [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
    window.filledPictures.push(crypto.subtle.digest('SHA-1', pixels).then(hex));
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
  // The game's script runs from the bytes that the page fetched, under an address of the page's own.
  const isOwn = (url) => url.startsWith(browser.baseURL) || url.startsWith(`blob:${browser.baseURL}/`);
  assert.deepEqual(tab.requests().filter((url) => !isOwn(url)), []);
});

// The bake's colours are premultiplied already: a decoder that multiplied them again, or turned them to another
// colour space, would darken every edge.
test("the atlas comes from the browser's own decoder with the very colours that the bake wrote", async (t) => {
  const tab = await startedTab(await phoneFor(t), { script: `(${watchPictures})();` });
  const [[, atlas]] = filesIn(readFileSync(path.join(SITE, 'game.pack')), new Set(['art/atlas.png']));
  const baked = createHash('sha1').update(decodePng(Buffer.from(atlas)).pixels).digest('hex');
  assert.deepEqual(await tab.evaluate(() => Promise.all(window.filledPictures)), [baked]);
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
  assert.ok(second.bytes <= PAGE_BYTES, `no more than the page itself: ${second.bytes} bytes (${second.files.join(', ')})`);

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
