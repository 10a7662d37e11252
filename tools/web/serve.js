// Serves the site on loopback or, with --lan, to phones on the same network.

import os from 'node:os';

import { serveSite } from './server.js';

// A browser keeps the save under the address, so the port stays the same whenever it can.
const USUAL_PORT = 8080;

const isLan = process.argv.includes('--lan');
const bound = isLan ? '0.0.0.0' : '127.0.0.1';
const server = await serveSite(bound, USUAL_PORT).catch((error) => {
  if (error.code !== 'EADDRINUSE') throw error;
  console.error(`Port ${USUAL_PORT} is taken. The game on another port has a save of its own.`);
  return serveSite(bound, 0);
});

const lanAddresses = Object.values(os.networkInterfaces()).flat().filter(({ family, internal }) => family === 'IPv4' && !internal);
for (const address of ['127.0.0.1', ...(isLan ? lanAddresses.map(({ address }) => address) : [])]) {
  console.log(`http://${address}:${server.address().port}/`);
}
