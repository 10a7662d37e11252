// WebKitGTK's own browser, in a window, through its WebDriver. That driver sends a touch as the mouse, which the game
// hears as the same pointer events, and neither tells of the console nor of requests: the page keeps its errors
// where the tab reads them, and the browser sends every request for another origin through the stage as its proxy.

import fs from 'node:fs';
import path from 'node:path';

import { Origin, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import remote from 'selenium-webdriver/remote/index.js';

const DRIVER = process.env.WEBKIT_DRIVER ?? 'WebKitWebDriver';
const LIBRARIES = '/usr/lib';
const findBrowser = () =>
  fs.readdirSync(LIBRARIES).map((folder) => path.join(LIBRARIES, folder, 'webkit2gtk-4.1/MiniBrowser')).find(fs.existsSync);
// Full screen, it has no toolbar, so the window's size is the page's.
const BROWSER_ARGUMENTS = ['--automation', '--full-screen'];
// It takes a second or two.
const SESSION_START = 30_000;
const SESSION_ATTEMPTS = 3;
// WEBKIT_STDIO=inherit shows the browser's own log, as its JSC_ options ask for it.
const BROWSER_LOG = process.env.WEBKIT_STDIO ?? 'ignore';

/** Runs in the page before the game's own script. */
function keepErrors() {
  window.heardErrors = [];
  const error = console.error;
  console.error = (...parts) => {
    window.heardErrors.push(parts.join(' '));
    error.apply(console, parts);
  };
  // WebKit's stack names none of the game's functions, only their numbers in build/web/brindle-web.js.symbols.
  addEventListener('error', (event) => window.heardErrors.push([event.error ?? event.message, event.error?.stack].join('\n')));
  addEventListener('unhandledrejection', (event) => window.heardErrors.push(String(event.reason)));
}

/** Now and then the driver waits forever for the browser that it started, so it is given a few tries. */
async function startSession(capabilities, display) {
  for (let attempt = 1; ; ++attempt) {
    const service = new remote.DriverService.Builder(DRIVER).setLoopback(true).setStdio(BROWSER_LOG).setEnvironment({ ...process.env, DISPLAY: display }).build();
    const executor = new Executor(new HttpClient(await service.start()));
    const driver = WebDriver.createSession(executor, capabilities, () => service.kill());
    const late = new Promise((_, reject) => setTimeout(() => reject(new Error('WebKit did not start')), SESSION_START).unref());
    try {
      await Promise.race([driver.getSession(), late]);
      return driver;
    } catch (error) {
      await service.kill();
      if (attempt === SESSION_ATTEMPTS) throw error;
    }
  }
}

export async function launch({ viewport, timeout, display, stage }) {
  const capabilities = {
    // The secure stage's certificate is its own.
    acceptInsecureCerts: stage.isSecure,
    'webkitgtk:browserOptions': {
      binary: process.env.WEBKIT_BROWSER ?? findBrowser(),
      // The driver's own setting for a proxy leaves secure requests out.
      args: [...BROWSER_ARGUMENTS, `--proxy=http://${stage.proxy}`, '--ignore-host=127.0.0.1'],
    },
  };
  const driver = await startSession(capabilities, display);
  await driver.manage().setTimeouts({ script: timeout, pageLoad: timeout });
  return {
    pageScript: `(${keepErrors})();`,
    touchesByMouse: true,
    // One session for all phones, since each new one is a new chance to wait forever.
    newPhone: () => WebKitPhone.open(driver, { viewport, stage }),
    close: () => driver.quit(),
  };
}

/** The phones come one at a time: each starts from an empty storage and a single window. */
class WebKitPhone {
  driver;
  #viewport;
  #stage;
  #firstHeard;
  #windows = [];
  #main;
  #current;

  static async open(driver, { viewport, stage }) {
    const phone = new WebKitPhone(driver, { viewport, stage }, await driver.getWindowHandle());
    await driver.get(`${stage.origin}/`);
    await driver.executeScript('localStorage.clear()');
    return phone;
  }

  constructor(driver, { viewport, stage }, main) {
    this.driver = driver;
    this.#viewport = viewport;
    this.#stage = stage;
    this.#firstHeard = stage.strangers.length;
    this.#main = this.#current = main;
  }

  async openTab(url) {
    if (this.#windows.includes(this.#main)) await this.driver.switchTo().newWindow('window');
    else await this.choose(this.#main);
    this.#windows.push((this.#current = await this.driver.getWindowHandle()));
    await this.driver.manage().window().setRect(this.#viewport);
    await this.driver.get(url);
    return new WebKitTab(this, this.#current);
  }

  /** Commands go to the window that was chosen last. */
  async choose(window) {
    if (this.#current === window) return;
    await this.driver.switchTo().window(window);
    this.#current = window;
  }

  requestsSince() {
    return this.#stage.strangers.slice(this.#firstHeard);
  }

  /**
   * Keeps the session's first window, left on a blank page, for the next tab or phone: only it fills the screen, as
   * the browser was started, so that a touch lands where the game is drawn.
   */
  async forget(window) {
    this.#windows = this.#windows.filter((other) => other !== window);
    if (window !== this.#main) {
      await this.driver.close();
      this.#current = null;
    }
    await this.choose(this.#windows[0] ?? this.#main);
  }

  async close() {
    for (const window of await this.driver.getAllWindowHandles()) {
      if (window === this.#main) continue;
      await this.choose(window);
      await this.driver.close();
      this.#current = null;
    }
    await this.choose(this.#main);
    await this.driver.get('about:blank');
  }
}

class WebKitTab {
  errors = [];
  #phone;
  #window;

  constructor(phone, window) {
    this.#phone = phone;
    this.#window = window;
  }

  get requests() {
    return this.#phone.requestsSince();
  }

  async evaluate(call, argument) {
    await this.#phone.choose(this.#window);
    const script = `const [argument, done] = arguments;
      Promise.resolve().then(() => (${call})(argument)).then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    const { value, error } = await this.#phone.driver.executeAsyncScript(script, argument);
    if (error) throw new Error(error);
    return value;
  }

  /** Takes what the page has heard into `errors`, before it is gone. */
  async gather() {
    this.errors.push(...(await this.evaluate(() => window.heardErrors?.splice(0) ?? [])));
  }

  async reload() {
    await this.gather();
    await this.#phone.driver.navigate().refresh();
  }

  async close() {
    await this.gather();
    // Leaving the page first is sure to run its handlers for going away.
    await this.#phone.driver.get('about:blank');
    await this.#phone.forget(this.#window);
  }

  async resize(width, height) {
    await this.#phone.choose(this.#window);
    await this.#phone.driver.manage().window().setRect({ width, height });
  }

  async picture(file) {
    await this.#phone.choose(this.#window);
    fs.writeFileSync(file, Buffer.from(await this.#phone.driver.takeScreenshot(), 'base64'));
  }

  press(x, y) {
    return this.#act((actions) => actions.move({ x, y, origin: Origin.VIEWPORT, duration: 0 }).press());
  }

  move(x, y) {
    return this.#act((actions) => actions.move({ x, y, origin: Origin.VIEWPORT, duration: 0 }));
  }

  lift() {
    return this.#act((actions) => actions.release());
  }

  async #act(build) {
    await this.#phone.choose(this.#window);
    await build(this.#phone.driver.actions({ async: true })).perform();
  }
}
