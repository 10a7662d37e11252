// Firefox, in a window, through the browser's own WebDriver BiDi, which sends real touches.

import { execSync } from 'node:child_process';

import puppeteer from 'puppeteer-core';

const findFirefox = () => execSync('command -v firefox-esr || command -v firefox', { encoding: 'utf8', shell: '/bin/sh' }).trim();

// A machine with no sound card would keep every audio context waiting for one.
const PREFERENCES = { 'media.cubeb.force_mock_context': true };

export async function launch({ viewport, timeout, display }) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? findFirefox(),
    // Headless, it has no WebGL here.
    headless: false,
    env: { ...process.env, DISPLAY: display },
    protocolTimeout: timeout,
    extraPrefsFirefox: PREFERENCES,
  });
  return {
    async newPhone() {
      const context = await browser.createBrowserContext();
      return { openTab: (url) => FirefoxTab.open(context, url, { viewport, timeout }), close: () => context.close() };
    },
    close: () => browser.close(),
  };
}

class FirefoxTab {
  errors = [];
  requests = [];
  #page;

  static async open(context, url, { viewport, timeout }) {
    const tab = new FirefoxTab();
    const page = (tab.#page = await context.newPage());
    page.setDefaultTimeout(timeout);
    await page.setViewport({ ...viewport, hasTouch: true, isMobile: true });
    page.on('console', (message) => message.type() === 'error' && tab.errors.push(message.text()));
    page.on('pageerror', (error) => tab.errors.push(String(error)));
    page.on('request', (request) => tab.requests.push(request.url()));
    await page.goto(url);
    return tab;
  }

  evaluate(call, argument) {
    return this.#page.evaluate(call, argument);
  }

  reload() {
    return this.#page.reload();
  }

  close() {
    return this.#page.close({ runBeforeUnload: true });
  }

  press(x, y) {
    return this.#page.touchscreen.touchStart(x, y);
  }

  move(x, y) {
    return this.#page.touchscreen.touchMove(x, y);
  }

  lift() {
    return this.#page.touchscreen.touchEnd();
  }
}
