// Chromium, headless, through its own protocol, which sends real touches.

import { execSync } from 'node:child_process';

import { chromium } from 'playwright-core';

import { PageTab } from './page-tab.js';

const FLAGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--disable-component-update'];

export async function launch({ viewport, timeout }) {
  const executablePath = process.env.CHROMIUM ?? execSync('command -v chromium', { encoding: 'utf8' }).trim();
  // It passes --no-sandbox itself.
  const browser = await chromium.launch({ executablePath, args: FLAGS });
  return {
    async newPhone() {
      const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true });
      return { openTab: (url) => ChromiumTab.open(context, url, timeout), close: () => context.close() };
    },
    close: () => browser.close(),
  };
}

class ChromiumTab extends PageTab {
  #devtools;

  static async open(context, url, timeout) {
    const page = await context.newPage();
    const tab = new ChromiumTab(page, timeout);
    tab.#devtools = await context.newCDPSession(page);
    await page.goto(url);
    return tab;
  }

  resize(width, height) {
    return this.page.setViewportSize({ width, height });
  }

  press(x, y) {
    return this.#touch('touchStart', [{ x, y }]);
  }

  move(x, y) {
    return this.#touch('touchMove', [{ x, y }]);
  }

  lift() {
    return this.#touch('touchEnd', []);
  }

  #touch(type, touchPoints) {
    return this.#devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}
