// Runs the game's frames for as long as it can be seen.

const seconds = (milliseconds = performance.now()) => milliseconds / 1000;

export class Loop {
  #game;
  #onFailure;
  #request = null;
  #hasEnded = false;
  #obstacles = new Set();

  /** `onFailure` hears of an error that the game's code let out, after which it runs no more. */
  constructor(game, onFailure) {
    this.#game = game;
    this.#onFailure = onFailure;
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
    this.#call(() => this.#game._SetPaused(isPaused, seconds()));
  }

  end() {
    this.#hasEnded = true;
    cancelAnimationFrame(this.#request);
  }

  #requestFrame() {
    this.#request = requestAnimationFrame((now) => {
      this.#requestFrame();
      this.#call(() => this.#game._Refresh(seconds(now)));
    });
  }

  // An error out of the game's code (the browser stopping it mid-frame, say) leaves its memory half-changed: playing
  // on, or saving it, could spoil the player's save.
  #call(toGame) {
    try {
      toGame();
    } catch (error) {
      this.end();
      this.#onFailure(error);
    }
  }
}
