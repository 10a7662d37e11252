// A new player's first minutes by touch, in the game's screen units: the splash, the story, the gate and the
// first machine bought.

export const SPLASH_SECONDS = 3.6;
export const STORY_NEXT = [540, 108];
const STORY_PIECES = 10;
const GATE = [540, 1552];
const FIRST_MACHINE = [416, 636];
const UNLOCK = [512, 855];

/** Plays them on a tab (phone.js) whose game has just started. */
export async function playFirstMinutes(tab) {
  await tab.play(SPLASH_SECONDS);
  for (let piece = 0; piece < STORY_PIECES; ++piece) await tab.touch(STORY_NEXT);
  await tab.play(0.5);
  await tab.touch(GATE);
  await tab.play(3);
  await tab.touch(FIRST_MACHINE);
  await tab.play(1);
  await tab.touch(UNLOCK);
  await tab.play(1);
}
