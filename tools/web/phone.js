// Headless Chromium as a phone, on the built site.

import { execSync } from 'node:child_process';

import { chromium } from 'playwright-core';

import { serveSite } from './server.js';

// Small, since it is drawn in software.
const VIEWPORT = { width: 270, height: 540 };
const GAME_WIDTH = 1080;
export const SAVE_KEY = 'brindle-gate/preferences';
const FLAGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--disable-component-update'];

export const GAME_HEIGHT = (GAME_WIDTH * VIEWPORT.height) / VIEWPORT.width;

/** Gives `newPhone()`, each with a storage of its own, and `close()`. */
export async function openBrowser() {
  const server = await serveSite('127.0.0.1', 0);
  const executablePath = process.env.CHROMIUM ?? execSync('command -v chromium', { encoding: 'utf8' }).trim();
  const browser = await chromium.launch({ executablePath, args: FLAGS });
  const baseURL = `http://127.0.0.1:${server.address().port}/`;
  return {
    baseURL,
    newPhone: () => browser.newContext({ baseURL, viewport: VIEWPORT, hasTouch: true, isMobile: true }),
    close: () => browser.close().finally(() => server.close()),
  };
}

/** One tab. Points are in the game's screen units, from the bottom left. */
export class Tab {
  errors = [];
  requests = [];

  static async open(phone, prepare = async () => {}) {
    const tab = new Tab();
    const page = (tab.page = await phone.newPage());
    page.setDefaultTimeout(120_000);
    page.on('console', (message) => message.type() === 'error' && tab.errors.push(message.text()));
    page.on('pageerror', (error) => tab.errors.push(String(error)));
    page.on('request', (request) => tab.requests.push(request.url()));
    tab.devtools = await phone.newCDPSession(page);
    await prepare(page);
    await page.goto('/');
    return tab;
  }

  started() {
    return this.page.waitForSelector('#cover', { state: 'hidden' });
  }

  message() {
    return this.page.textContent('#message:not(:empty)');
  }

  /** Lets the game play that long by its own clock, which a slow frame holds back. */
  play(seconds) {
    return this.page.evaluate(async (left) => {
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
      const touchPoints = [{ x: x * scale, y: (GAME_HEIGHT - y) * scale }];
      await this.devtools.send('Input.dispatchTouchEvent', { type: index ? 'touchMove' : 'touchStart', touchPoints });
      await this.play(0.02);
    }
    await this.devtools.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await this.play(0.05);
  }

  /** A headless page is never really hidden. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  storedText(suffix = '') {
    return this.page.evaluate((key) => localStorage.getItem(key), SAVE_KEY + suffix);
  }

  store(text, suffix = '') {
    return this.page.evaluate(([key, value]) => localStorage.setItem(key, value), [SAVE_KEY + suffix, text]);
  }

  /** The keys of the save, after a moment in the background. */
  async saved() {
    await this.setHidden(true);
    const preferences = JSON.parse(await this.storedText());
    await this.setHidden(false);
    return JSON.parse(preferences.BrindleKiln);
  }

  /** A coarse picture of the screen: the red, green and blue of 16 x 32 cells. */
  glance() {
    return this.page.evaluate(async () => {
      await new Promise(requestAnimationFrame);
      const small = new OffscreenCanvas(16, 32).getContext('2d');
      small.drawImage(document.getElementById('canvas'), 0, 0, 16, 32);
      return [...small.getImageData(0, 0, 16, 32).data].filter((_, index) => index % 4 !== 3);
    });
  }
}
