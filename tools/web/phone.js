// A browser as a phone, on the built site: Chromium, WebKit or Firefox, each through the driver that suits it.

import * as chromium from './engines/chromium.js';
import * as firefox from './engines/firefox.js';
import * as webkit from './engines/webkit.js';
import { serveStage } from './stage.js';
import { startDisplay } from './virtual-display.js';

export const ENGINES = { chromium, webkit, firefox };
// Those that draw WebGL only in a window.
const IN_A_WINDOW = new Set(['webkit', 'firefox']);
// A common phone's size. WebKit's window can be no narrower, and it is drawn in software.
const VIEWPORT = { width: 360, height: 720 };
const GAME_WIDTH = 1080;
const TIMEOUT = 120_000;
export const SAVE_KEY = 'brindle-gate/preferences';

export const GAME_HEIGHT = (GAME_WIDTH * VIEWPORT.height) / VIEWPORT.width;

/**
 * Gives `newPhone()`, each with a storage of its own, and `close()`. `engine` is a key of ENGINES. In a browser whose
 * driver `touchesByMouse`, a touch comes as the mouse's pointer events. `isSecure` serves the site over HTTPS.
 */
export async function openBrowser(engine = process.env.BROWSER ?? 'chromium', { isSecure = false } = {}) {
  if (!ENGINES[engine]) throw new Error(`No browser called ${engine}: ${Object.keys(ENGINES).join(', ')}`);
  const stage = await serveStage({ isSecure });
  const display = IN_A_WINDOW.has(engine) ? await startDisplay() : null;
  const browser = await ENGINES[engine].launch({ viewport: VIEWPORT, timeout: TIMEOUT, display: display?.name, stage });
  return {
    engine,
    baseURL: stage.origin,
    touchesByMouse: Boolean(browser.touchesByMouse),
    newPhone: async () => new Phone(await browser.newPhone(), stage, browser.pageScript ?? ''),
    close: () =>
      browser
        .close()
        .finally(() => display?.stop())
        .finally(() => stage.close()),
  };
}

class Phone {
  #driver;
  #stage;
  #pageScript;

  constructor(driver, stage, pageScript) {
    this.#driver = driver;
    this.#stage = stage;
    this.#pageScript = pageScript;
  }

  /** A new tab, whose page runs `script` before the game and finds the game's pack missing `packFailures` times. */
  async open({ script = '', packFailures = 0 } = {}) {
    const { url, plan } = this.#stage.plan({ script: this.#pageScript + script, packFailures });
    return new Tab(await this.#driver.openTab(url), plan);
  }

  close() {
    return this.#driver.close();
  }
}

/** One tab. Points are in the game's screen units, from the bottom left. */
export class Tab {
  #driver;
  #plan;

  constructor(driver, plan) {
    this.#driver = driver;
    this.#plan = plan;
  }

  /** Cuts the network off the tab, or gives it back. */
  setCutOff(isCutOff) {
    this.#plan.isCutOff = isCutOff;
  }

  /** Publishes a new build for the tab, under this version. */
  publish(version) {
    this.#plan.version = version;
  }

  /** The version of the build that the page plays. */
  playedVersion() {
    return this.evaluate(() => performance.getEntriesByType('resource').find(({ name }) => /game\.wasm\?/.test(name)).name.split('?')[1]);
  }

  /** The bytes of the bodies, and the names of the files, sent to the tab since it last asked. */
  takeSent() {
    const sent = { bytes: this.#plan.bytesSent, files: this.#plan.filesSent.splice(0) };
    this.#plan.bytesSent = 0;
    return sent;
  }

  /** Waits until the service worker has kept that build of the game, and that one alone, for a start with no network. */
  keptForOffline(version) {
    return this.evaluate(async (wanted) => {
      const registration = await navigator.serviceWorker.ready;
      for (;;) {
        const versions = (await caches.keys()).filter((name) => name.startsWith(`${registration.scope} `)).map((name) => name.split(' ').pop());
        if (!registration.installing && !registration.waiting && versions.join() === wanted) return;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }, version);
  }

  /** The page's size in points. */
  resize(width, height) {
    return this.#driver.resize(width, height);
  }

  /** A PNG of the page as it shows. */
  picture(file) {
    return this.#driver.picture(file);
  }

  evaluate(call, argument) {
    return this.#driver.evaluate(call, argument);
  }

  /** What the page let out, from the console or uncaught. */
  async errors() {
    await this.#driver.gather?.();
    return this.#driver.errors;
  }

  async forgetErrors() {
    (await this.errors()).length = 0;
  }

  /** Every address that the page asked for. */
  requests() {
    return this.#driver.requests;
  }

  reload() {
    return this.#driver.reload();
  }

  /** Closes it as a player would, letting the page know. */
  close() {
    return this.#driver.close();
  }

  /** Waits for the game to show; a game that never does is reported with what its page shows and let out. */
  async started() {
    try {
      return await this.#until(() => document.getElementById('cover').hidden);
    } catch (error) {
      const shown = await this.evaluate(() => document.getElementById('message').textContent).catch(() => '');
      throw new Error(`the game did not start (${error.message}); the page shows "${shown}" and let out: ${(await this.errors()).join(' | ')}`);
    }
  }

  message() {
    return this.#until(() => document.getElementById('message').textContent);
  }

  isShown(id) {
    return this.evaluate((name) => document.getElementById(name).checkVisibility(), id);
  }

  /** Waits for the page's answer to be truthy, and gives it. */
  #until(question) {
    return this.evaluate(async (source) => {
      const ask = new Function(`return (${source})()`);
      for (let answer = ask(); ; answer = ask()) {
        if (answer) return answer;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }, String(question));
  }

  /** Lets the game play that long by its own clock, which a slow frame holds back. */
  play(seconds) {
    return this.evaluate(async (left) => {
      const LONGEST_FRAME = 0.1;
      for (let last = await new Promise(requestAnimationFrame); left > 0; ) {
        const now = await new Promise(requestAnimationFrame);
        left -= Math.min((now - last) / 1000, LONGEST_FRAME);
        last = now;
      }
    }, seconds);
  }

  /** A finger that comes down on the first point and leaves from the last. */
  async touch(...points) {
    const scale = VIEWPORT.width / GAME_WIDTH;
    for (const [index, [x, y]] of points.entries()) {
      const [left, top] = [x * scale, (GAME_HEIGHT - y) * scale];
      await (index ? this.#driver.move(left, top) : this.#driver.press(left, top));
      await this.play(0.02);
    }
    await this.#driver.lift();
    await this.play(0.05);
  }

  /** A page that a test drives is never really hidden. */
  setHidden(hidden) {
    return this.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  storedText(suffix = '') {
    return this.evaluate((key) => localStorage.getItem(key), SAVE_KEY + suffix);
  }

  store(text, suffix = '') {
    return this.evaluate(([key, value]) => localStorage.setItem(key, value), [SAVE_KEY + suffix, text]);
  }

  /** The keys of the save, after a moment in the background. */
  async saved() {
    await this.setHidden(true);
    const preferences = JSON.parse(await this.storedText());
    await this.setHidden(false);
    return JSON.parse(preferences.BrindleKiln);
  }

  /**
   * A coarse picture of the screen: the red, green and blue of 16 x 32 cells, taken in a frame that the game drew.
   * In a frame that it leaves out, as the first after a pause, Firefox may give the canvas as cleared.
   */
  glance() {
    return this.evaluate(async () => {
      const FRAMES_TO_DRAW = 60;
      const canvas = document.getElementById('canvas');
      const graphics = canvas.getContext('webgl2');
      const draws = ['drawArrays', 'drawArraysInstanced', 'drawElements'];
      let hasDrawn = false;
      for (const draw of draws) {
        graphics[draw] = (...call) => {
          hasDrawn = true;
          return WebGL2RenderingContext.prototype[draw].apply(graphics, call);
        };
      }
      // The game asked for its frame before this did, so it has drawn by the time this hears of the frame.
      for (let frame = 0; frame < FRAMES_TO_DRAW && !hasDrawn; ++frame) await new Promise(requestAnimationFrame);
      for (const draw of draws) delete graphics[draw];
      const small = new OffscreenCanvas(16, 32).getContext('2d');
      small.drawImage(canvas, 0, 0, 16, 32);
      return [...small.getImageData(0, 0, 16, 32).data].filter((_, index) => index % 4 !== 3);
    });
  }
}
