// Records the web build's own mix, as the browser sends it to the speakers, over a new player's first minutes by
// touch, for ./dev bench --sound. Usage: node tools/web/listen.js FOLDER, which gets web-first-minutes.wav.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { playFirstMinutes } from './first-minutes.js';
import { openBrowser } from './phone.js';

// As long as the desktop's first stretch that docs/sound.md gives.
const RECORDED_SECONDS = 90;
const PLAY = 'web-first-minutes';

/** Runs in the page before the game: whatever goes to the speakers also goes to a recorder, at full quality. */
function recordMix() {
  const BITS_PER_SECOND = 510_000;
  const PART_MILLISECONDS = 1000;
  window.mixParts = [];
  const taps = new Map();
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      if (!taps.has(target.context)) {
        const tap = target.context.createMediaStreamDestination();
        const recorder = new MediaRecorder(tap.stream, { mimeType: 'audio/webm;codecs=opus', audioBitsPerSecond: BITS_PER_SECOND });
        recorder.ondataavailable = ({ data }) => window.mixParts.push(data);
        recorder.start(PART_MILLISECONDS);
        taps.set(target.context, { tap, recorder });
        window.mixRecorder = recorder;
      }
      connect.call(this, taps.get(target.context).tap);
    }
    return connect.call(this, target, ...rest);
  };
}

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node tools/web/listen.js FOLDER');
  process.exit(2);
}
const browser = await openBrowser('chromium');
try {
  const phone = await browser.newPhone();
  const tab = await phone.open({ script: `(${recordMix})();` });
  await tab.started();
  const started = Date.now();
  await playFirstMinutes(tab);
  await tab.play(RECORDED_SECONDS - (Date.now() - started) / 1000);
  const recording = await tab.evaluate(async () => {
    const stopped = new Promise((resolve) => window.mixRecorder.addEventListener('stop', resolve));
    window.mixRecorder.stop();
    await stopped;
    const bytes = new Uint8Array(await new Blob(window.mixParts).arrayBuffer());
    let text = '';
    for (let start = 0; start < bytes.length; start += 0x8000) text += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
    return btoa(text);
  });
  fs.mkdirSync(folder, { recursive: true });
  const recorded = path.join(folder, `${PLAY}.webm`);
  fs.writeFileSync(recorded, Buffer.from(recording, 'base64'));
  // As the desktop's plays are kept, and with a length in its header, which a browser's recording lacks.
  const wave = ['-y', '-loglevel', 'error', '-i', recorded, '-c:a', 'pcm_f32le', path.join(folder, `${PLAY}.wav`)];
  if (spawnSync('ffmpeg', wave, { stdio: 'inherit' }).status !== 0) throw new Error(`ffmpeg could not read ${recorded}`);
  fs.rmSync(recorded);
  await phone.close();
} finally {
  await browser.close();
}
