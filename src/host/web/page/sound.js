// The game's sound makes its own audio context. Browsers keep it silent until a touch, and some stop it
// again in the background, so the page keeps hold of it.

const contexts = [];

/** Must come before the game is launched. */
export function watchAudio() {
  const BrowserContext = window.AudioContext;
  if (!BrowserContext) return;
  window.AudioContext = class extends BrowserContext {
    constructor(...options) {
      super(...options);
      contexts.push(this);
    }
  };
  for (const type of ['pointerup', 'touchend', 'keydown']) addEventListener(type, resumeAudio, { capture: true });
}

function resumeAudio() {
  for (const context of contexts) if (context.state !== 'running') context.resume().catch(() => {});
}

export function endAudio() {
  for (const context of contexts.splice(0)) context.suspend().catch(() => {});
}
