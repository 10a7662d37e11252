// The game's sound in a browser: its level is the mix's own, and a hidden page does not change it.

import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { Tab, openBrowser } from './phone.js';

const SPLASH_SECONDS = 3.6;
// A touch lets the page start its sound; the story's button takes it.
const STORY_NEXT = [540, 108];
const LISTEN_SECONDS = 2;
// The music swells and falls by less than this from one stretch to the next; a mix that lost its gain, or fell
// silent, by far more.
const SAME_LEVEL = 4;

// Hangs a meter on every line into the speakers, before the game makes its audio context.
const METERS = `(() => {
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const meter = target.context.createAnalyser();
      (window.speakerMeters ??= []).push(meter);
      connect.call(this, meter);
    }
    return connect.call(this, target, ...rest);
  };
})()`;

const browser = await openBrowser();
after(() => browser.close());

/** The loudest mean square that the meters see, in short stretches, over that long. A meter whose context has
 * stopped shows its last stretch again, which does not count. */
function loudest(tab, seconds) {
  return tab.page.evaluate(async (left) => {
    let most = 0;
    const last = new Map();
    for (const end = performance.now() + left * 1000; performance.now() < end; ) {
      await new Promise(requestAnimationFrame);
      for (const meter of window.speakerMeters ?? []) {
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

test('the music plays on at its level after the page was hidden', async (t) => {
  const phone = await browser.newPhone();
  t.after(() => phone.close());
  const tab = await Tab.open(phone, (page) => page.addInitScript(METERS));
  await tab.started();
  await tab.play(SPLASH_SECONDS);
  await tab.touch(STORY_NEXT);
  // The button's own sound is over by then, and the music alone is heard.
  await tab.play(1);
  const before = await loudest(tab, LISTEN_SECONDS);
  assert.ok(before > 1e-4, `the music is heard (${before})`);

  await tab.setHidden(true);
  await tab.play(0.5);
  await tab.setHidden(false);
  const afterwards = await loudest(tab, LISTEN_SECONDS);
  assert.ok(afterwards > before / SAME_LEVEL && afterwards < before * SAME_LEVEL, `${before} and then ${afterwards}`);
  assert.deepEqual(tab.errors, []);
});
