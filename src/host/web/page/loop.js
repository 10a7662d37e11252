// Runs the game's frames for as long as it can be seen.

const seconds = (milliseconds = performance.now()) => milliseconds / 1000;

export class Loop {
  #game;
  #request = null;
  #hasEnded = false;
  #obstacles = new Set();

  constructor(game) {
    this.#game = game;
  }

  get hasEnded() {
    return this.#hasEnded;
  }

  /** While any obstacle stands the game is paused, which has saved it by the time this returns. */
  setObstacle(name, isThere) {
    if (this.#hasEnded) return;
    if (isThere) this.#obstacles.add(name);
    else this.#obstacles.delete(name);
    const isPaused = this.#obstacles.size > 0;
    cancelAnimationFrame(this.#request);
    if (!isPaused) this.#requestFrame();
    this.#game._SetPaused(isPaused, seconds());
  }

  end() {
    this.#hasEnded = true;
    cancelAnimationFrame(this.#request);
  }

  #requestFrame() {
    this.#request = requestAnimationFrame((now) => {
      this.#requestFrame();
      this.#game._Refresh(seconds(now));
    });
  }
}
