// Fingers, the mouse, its wheel and keys, passed to the game with positions in the canvas's pixels.

// In the order of the engine's TouchPhase.
const POINTER_EVENTS = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'];
// What one notch of a wheel reports, by the event's mode: pixels, lines or pages.
const WHEEL_NOTCH = [100, 3, 1];

export function connectControls(game, canvas) {
  const pixelOf = ({ clientX, clientY }) => {
    const box = canvas.getBoundingClientRect();
    return [((clientX - box.left) * canvas.width) / box.width, ((clientY - box.top) * canvas.height) / box.height];
  };

  POINTER_EVENTS.forEach((type, phase) =>
    canvas.addEventListener(type, (event) => {
      if (type === 'pointerdown') {
        if (event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);
      }
      game._FeedTouch(event.pointerId, phase, ...pixelOf(event));
    }),
  );
  canvas.addEventListener('wheel', (event) => game._FeedScroll(-event.deltaY / WHEEL_NOTCH[event.deltaMode], ...pixelOf(event)), { passive: true });
  addEventListener('keydown', ({ key, repeat }) => {
    if (!repeat && /^[ -~]$/.test(key)) game._FeedKey(key.charCodeAt(0));
  });

  // Some browsers zoom, or show a magnifier or a menu, whatever the style sheet says.
  for (const type of ['touchstart', 'wheel', 'gesturestart', 'contextmenu']) {
    canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
}
