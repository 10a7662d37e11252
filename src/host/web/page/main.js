import { connectControls } from './controls.js';
import { hideCover, showMessage, showProgress, showUnsaved } from './cover.js';
import { WakeLock, fitCanvas } from './display.js';
import { downloadGame } from './download.js';
import { Loop } from './loop.js';
import { clips, endAudio, watchAudio } from './sound.js';
import { Store } from './store.js';

const canvas = document.getElementById('canvas');
const wakeLock = new WakeLock();

const printLog = (line) => (line.startsWith('error: ') ? console.error(line) : console.log(line));

function vibrate(pattern) {
  // Browsers complain of a vibration before the first touch.
  if (navigator.userActivation?.hasBeenActive !== false) navigator.vibrate?.(pattern);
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

  canvas.addEventListener('webglcontextlost', (event) => {
    // Without this the browser would not restore it.
    event.preventDefault();
    loop.setObstacle('lost', true);
    game._ForgetGraphics();
  });
  canvas.addEventListener('webglcontextrestored', () => loop.setObstacle('lost', false));
  followVisibility();
}

function launch(game, pack) {
  const address = game._malloc(pack.length);
  game.HEAPU8.set(pack, address);
  const [seed] = crypto.getRandomValues(new Uint32Array(1));
  const isDebug = new URLSearchParams(location.search).has('debug');
  game._Launch(address, pack.length, seed, isDebug, performance.now() / 1000);
}

async function play({ instantiate, wasmBinary, pack }) {
  const game = await instantiate({ wasmBinary, printErr: printLog });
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
  game.page = { store, wakeLock, vibrate, fail, clips };

  watchAudio();
  fitCanvas(game, canvas);
  launch(game, pack);
  if (loop.hasEnded) return;
  connectControls(game, canvas);
  followPage(game, loop, store);
  requestAnimationFrame(() => {
    if (!loop.hasEnded) hideCover();
    performance.mark('first frame');
  });
}

downloadGame(showProgress).then(
  (download) => play(download).catch((error) => {
    console.error(error);
    showMessage('This browser cannot run the game. A newer one may.', 'Try again');
  }),
  () => showMessage('The game could not be downloaded. Check your connection.', 'Try again'),
);
