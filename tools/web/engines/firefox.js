// Firefox, in a window, through the browser's own WebDriver BiDi, which sends real touches.

import { execSync } from 'node:child_process';

import puppeteer from 'puppeteer-core';

import { PageTab } from './page-tab.js';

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

class FirefoxTab extends PageTab {
  static async open(context, url, { viewport, timeout }) {
    const page = await context.newPage();
    const tab = new FirefoxTab(page, timeout);
    await page.setViewport({ ...viewport, hasTouch: true, isMobile: true });
    await page.goto(url);
    return tab;
  }

  resize(width, height) {
    return this.page.setViewport({ width, height, hasTouch: true, isMobile: true });
  }

  press(x, y) {
    return this.page.touchscreen.touchStart(x, y);
  }

  move(x, y) {
    return this.page.touchscreen.touchMove(x, y);
  }

  lift() {
    return this.page.touchscreen.touchEnd();
  }
}
