// The save, in the browser's local storage. Each write of a key happens whole or not at all.

const CURRENT = 'brindle-gate/preferences';
const PREVIOUS = 'brindle-gate/preferences.previous';
const UNREADABLE = 'brindle-gate/preferences.unreadable-';
// Names the tab that may write: the one opened last.
const WRITER = 'brindle-gate/writer';

/** What the action gives, or the fallback when the browser refuses it. */
function attempt(action, fallback) {
  try {
    return action();
  } catch {
    return fallback;
  }
}

export class Store {
  #listener;
  #writer;
  #known = null;

  /** `listener` has `onSaved(isSaved)`, and `onStale()` for when another tab has taken over. */
  constructor(listener) {
    this.#listener = listener;
    listener.onSaved(attempt(() => (localStorage.setItem(WRITER, `${Date.now()}-${Math.random()}`), true), false));
    this.#writer = attempt(() => localStorage.getItem(WRITER), null);
    addEventListener('storage', () => this.checkTurn());
  }

  /** False, and the listener is told, once another tab has been opened or has saved. */
  checkTurn() {
    const isOurs = () => localStorage.getItem(WRITER) === this.#writer && localStorage.getItem(CURRENT) === this.#known;
    if (attempt(isOurs, true)) return true;
    this.#listener.onStale();
    return false;
  }

  read() {
    return (this.#known = attempt(() => localStorage.getItem(CURRENT), null));
  }

  readPrevious() {
    return attempt(() => localStorage.getItem(PREVIOUS), null);
  }

  /** With `keepsPrevious`, the previous text stays as it is: it may be the last whole one. */
  write(text, keepsPrevious = false) {
    if (!this.checkTurn()) return false;
    const isSaved = attempt(() => (localStorage.setItem(CURRENT, text), true), false);
    this.#listener.onSaved(isSaved);
    if (!isSaved) return false;
    if (this.#known !== null && !keepsPrevious) attempt(() => localStorage.setItem(PREVIOUS, this.#known));
    this.#known = text;
    return true;
  }

  /** Keeps the current text under a name of its own, and puts the previous one in its place. */
  setAside() {
    const name = attempt(() => {
      let number = 1;
      while (localStorage.getItem(UNREADABLE + number) !== null) ++number;
      localStorage.setItem(UNREADABLE + number, this.#known);
      const previous = localStorage.getItem(PREVIOUS);
      if (previous === null) localStorage.removeItem(CURRENT);
      else localStorage.setItem(CURRENT, previous);
      localStorage.removeItem(PREVIOUS);
      return UNREADABLE + number;
    }, null);
    if (name === null) this.#listener.onSaved(false);
    return name;
  }
}
