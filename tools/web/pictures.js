// Pictures of what the page shows around the game on a phone, in each browser: the strip of a storage that refuses
// the save, a picture lost for good, and the phone on its side. Into build/web/pictures, as ENGINE-WHAT.png.
//   node tools/web/pictures.js            (BROWSER=webkit for one)

import fs from 'node:fs';
import path from 'node:path';

import { ENGINES, openBrowser } from './phone.js';
import { ROOT } from './places.js';

const FOLDER = path.join(ROOT, 'build/web/pictures');
const PHONE = [390, 844];
const SETTLE_SECONDS = 2;
// The page gives a lost picture this long to come back.
const CONTEXT_WAIT_SECONDS = 4;
const REFUSE_STORAGE = `Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('', 'SecurityError'); } })`;

async function picture(browser, file, { script = '', arrange = async () => {} } = {}) {
  const phone = await browser.newPhone();
  const tab = await phone.open({ script });
  await tab.started();
  await tab.resize(...PHONE);
  await tab.play(SETTLE_SECONDS);
  await arrange(tab);
  await tab.picture(file);
  await phone.close();
  console.log(file);
}

fs.mkdirSync(FOLDER, { recursive: true });
for (const engine of process.env.BROWSER ? [process.env.BROWSER] : Object.keys(ENGINES)) {
  const browser = await openBrowser(engine);
  const file = (what) => path.join(FOLDER, `${engine}-${what}.png`);
  await picture(browser, file('storage-refused'), { script: REFUSE_STORAGE });
  await picture(browser, file('picture-lost'), {
    arrange: async (tab) => {
      await tab.evaluate(() => document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
      await new Promise((resolve) => setTimeout(resolve, CONTEXT_WAIT_SECONDS * 1000));
    },
  });
  await picture(browser, file('on-its-side'), { arrange: (tab) => tab.resize(PHONE[1], PHONE[0]).then(() => tab.play(0.5)) });
  await browser.close();
}
