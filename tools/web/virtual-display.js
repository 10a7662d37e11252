// An X display with no screen behind it, for browsers that draw WebGL only in a window.

import { spawn } from 'node:child_process';
import { once } from 'node:events';

const SCREEN = '1280x1024x24';

/** Gives `name`, to put in DISPLAY, and `stop()`. */
export async function startDisplay() {
  // Xvfb picks a free display and writes its number to the given descriptor.
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'inherit', 'pipe'],
  });
  const stopOnExit = () => server.kill();
  process.once('exit', stopOnExit);
  const stop = () => {
    process.off('exit', stopOnExit);
    server.kill();
  };
  const [number] = await Promise.race([
    once(server.stdio[3], 'data'),
    once(server, 'exit').then(() => Promise.reject(new Error('Xvfb could not start'))),
  ]);
  return { name: `:${String(number).trim()}`, stop };
}
