import { connectControls } from './controls.js';
import { hideCover, showDownloadFailure, showMessage, showProgress, showUnsaved } from './cover.js';
import { WakeLock, fitCanvas } from './display.js';
import { downloadGame, withFont } from './download.js';
import { Loop } from './loop.js';
import { decodePictures } from './pictures.js';
import { clips, endAudio, watchAudio } from './sound.js';
import { Store } from './store.js';

const canvas = document.getElementById('canvas');
const wakeLock = new WakeLock();
// A browser gives a lost picture back at once, or not for a long while: the player is not kept waiting on it.
const CONTEXT_RETURN_SECONDS = 3;

const printLog = (line) => (line.startsWith('error: ') ? console.error(line) : console.log(line));

function vibrate(pattern) {
  // Browsers complain of a vibration before the first touch.
  if (navigator.userActivation?.hasBeenActive !== false) navigator.vibrate?.(pattern);
}

/**
 * Once the game plays, the service worker keeps it for the next start, which then needs no network. On the first start
 * the page hands it the game's files as they arrived, in the cache that it keeps the build in, lest it download them
 * again.
 */
const keptBuild = (version) => `${new URL('./', location).href} ${version}`;

async function keepForOffline({ version, script, wasmBinary, pack, font }) {
  if (!navigator.serviceWorker) return;
  if (!navigator.serviceWorker.controller) {
    const cache = await caches.open(keptBuild(version));
    const keep = (name, bytes, type) => cache.put(`${name}?${version}`, new Response(bytes, { headers: { 'Content-Type': type } }));
    await Promise.all([
      keep('game.js', script, 'text/javascript'),
      keep('game.wasm', wasmBinary, 'application/wasm'),
      keep('game.pack', pack, 'application/octet-stream'),
      keep('font.ttf', font, 'font/ttf'),
    ]);
  }
  await navigator.serviceWorker.register('service-worker.js');
}

/**
 * A lost picture that does not come back ends the game, which has been saved by then, with a way to load it again.
 * Phones take the picture of a page in the background and give it back once it is shown, so only time in view counts.
 */
function followContext(game, loop, onGone) {
  let isLost = false;
  let wait = null;
  const awaitReturn = () => {
    clearTimeout(wait);
    if (isLost && !document.hidden) wait = setTimeout(onGone, CONTEXT_RETURN_SECONDS * 1000);
  };
  canvas.addEventListener('webglcontextlost', (event) => {
    // Without this the browser would not restore it.
    event.preventDefault();
    loop.setObstacle('lost', true);
    game._ForgetGraphics();
    isLost = true;
    awaitReturn();
  });
  canvas.addEventListener('webglcontextrestored', () => {
    isLost = false;
    awaitReturn();
    loop.setObstacle('lost', false);
  });
  document.addEventListener('visibilitychange', awaitReturn);
}

function followPage(game, loop, store) {
  const followVisibility = () => {
    if (!document.hidden) store.checkTurn();
    loop.setObstacle('hidden', document.hidden);
    wakeLock.renew();
  };
  document.addEventListener('visibilitychange', followVisibility);
  addEventListener('pagehide', () => loop.setObstacle('hidden', true));
  addEventListener('pageshow', followVisibility);
  addEventListener('pointerup', () => wakeLock.renew());
  new ResizeObserver(() => fitCanvas(game, canvas)).observe(canvas);
  followVisibility();
}

function launch(game, loop, pack) {
  const address = game._malloc(pack.length);
  game.HEAPU8.set(pack, address);
  const [seed] = crypto.getRandomValues(new Uint32Array(1));
  const isDebug = new URLSearchParams(location.search).has('debug');
  game._Launch(address, pack.length, seed, isDebug);
  // In many short calls, each a share of the start, where one long call could have its code replaced under it
  // while it runs (docs/performance.md).
  while (!loop.hasEnded && !game._Prepare(performance.now() / 1000));
}

async function play(download) {
  const { instantiate, wasmBinary, pack, font } = download;
  // The script runs from the bytes that the page fetched, where no file's address can be told from its own: the game
  // has every file that it needs already.
  const [game, pictures] = await Promise.all([
    instantiate({ wasmBinary, locateFile: (name) => name, printErr: printLog }),
    decodePictures(pack),
  ]);
  if (!game._OpenGraphics()) return showMessage('The game needs WebGL 2, which this browser does not offer.');

  const loop = new Loop(game, (error) => fail(error));
  const end = (message, buttonLabel) => {
    loop.end();
    endAudio();
    wakeLock.setWanted(false);
    showMessage(message, buttonLabel);
  };
  const store = new Store({
    onSaved: (isSaved) => showUnsaved(!isSaved),
    onStale: () => end('The game is open in another tab, and goes on there.', 'Play here'),
  });
  const fail = (reason) => {
    // As text, which every browser's console reads alike; a stack names the game's functions by number.
    console.error(reason instanceof Error ? `${reason}\n${reason.stack}` : reason);
    end('Something went wrong, and the game had to stop.', 'Start again');
  };
  const damaged = (damage) => {
    console.error(damage);
    // A copy kept for a start with no network would bring the damage back, so the next start fetches the files.
    globalThis.caches?.delete(keptBuild(download.version));
    end("The game's files are damaged. Loading the page again fetches them afresh.", 'Load again');
  };
  game.page = { store, wakeLock, vibrate, fail, damaged, clips, pictures };

  watchAudio();
  fitCanvas(game, canvas);
  // The browser may stop the start's code as it may stop a frame's.
  try {
    launch(game, loop, withFont(pack, font));
  } catch (error) {
    return fail(error);
  }
  if (loop.hasEnded) return;
  connectControls(game, canvas);
  followPage(game, loop, store);
  followContext(game, loop, () => end("The game's picture was lost, and the browser has not given it back.", 'Reload'));
  requestAnimationFrame(() => {
    if (!loop.hasEnded) hideCover();
    performance.mark('first frame');
  });
  keepForOffline(download).catch((error) => console.log(`The game is not kept for a start with no network: ${error}`));
}

downloadGame(showProgress).then(
  (download) => play(download).catch((error) => {
    console.error(error);
    showMessage('This browser cannot run the game. A newer one may.', 'Try again');
  }),
  showDownloadFailure,
);
