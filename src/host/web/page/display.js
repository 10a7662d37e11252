// The canvas's size, and keeping the screen awake.

// No eye tells finer pixels apart, and each one costs battery.
const MOST_PIXELS_PER_POINT = 3;

/** Gives the canvas one pixel for each of the screen's, and tells the game how far notches reach into it. */
export function fitCanvas(game, canvas) {
  const box = canvas.getBoundingClientRect();
  const safe = document.getElementById('safe-area').getBoundingClientRect();
  const density = Math.min(devicePixelRatio, MOST_PIXELS_PER_POINT);
  const toPixels = (points) => Math.max(0, Math.round(points * density));
  const [width, height] = [box.width, box.height].map(toPixels);
  // Setting a size clears the canvas, even when it is the same.
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
  const insets = [safe.left - box.left, box.bottom - safe.bottom, box.right - safe.right, safe.top - box.top];
  game._Resize(width, height, ...insets.map(toPixels));
}

/** The browser takes the lock away whenever the page is hidden, and may refuse it until the next touch. */
export class WakeLock {
  #isWanted = false;
  #request = null;

  setWanted(isWanted) {
    this.#isWanted = isWanted;
    if (isWanted) this.renew();
    else this.#request?.then((lock) => lock.release()).catch(() => {});
  }

  renew() {
    if (!this.#isWanted || this.#request || document.hidden) return;
    const forget = () => (this.#request = null);
    this.#request = navigator.wakeLock?.request('screen');
    this.#request?.then((lock) => lock.addEventListener('release', forget), forget);
  }
}
