// A PNG's pixels as RGBA, rows from the top, for the tests to hold the browser's decoder to. It reads what the art
// bake writes: 8 bits a sample, no interlace, in a palette (with transparency) or as RGBA.

import { inflateSync } from 'node:zlib';

const SIGNATURE = 8;
const PALETTE = 3;
const RGBA = 6;

function paeth(left, up, upLeft) {
  const guess = left + up - upLeft;
  const [toLeft, toUp, toUpLeft] = [left, up, upLeft].map((value) => Math.abs(guess - value));
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

/** The rows' filters undone: `stride` bytes a row, `step` bytes a pixel. */
function unfilter(raw, height, stride, step) {
  const rows = new Uint8Array(height * stride);
  for (let row = 0; row < height; ++row) {
    const filter = raw[row * (stride + 1)];
    const line = raw.subarray(row * (stride + 1) + 1, (row + 1) * (stride + 1));
    const at = row * stride;
    for (let x = 0; x < stride; ++x) {
      const left = x >= step ? rows[at + x - step] : 0;
      const up = row > 0 ? rows[at + x - stride] : 0;
      const upLeft = row > 0 && x >= step ? rows[at + x - stride - step] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      rows[at + x] = line[x] + predicted;
    }
  }
  return rows;
}

export function decodePng(file) {
  const chunks = {};
  for (let at = SIGNATURE; at < file.length; ) {
    const size = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    (chunks[type] ??= []).push(file.subarray(at + 8, at + 8 + size));
    at += size + 12;
  }
  const header = chunks.IHDR[0];
  const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
  const [depth, colours, interlace] = [header[8], header[9], header[12]];
  if (depth !== 8 || interlace !== 0 || ![PALETTE, RGBA].includes(colours)) throw new Error('not a PNG as the bake writes');
  const step = colours === PALETTE ? 1 : 4;
  const rows = unfilter(inflateSync(Buffer.concat(chunks.IDAT)), height, width * step, step);
  if (colours === RGBA) return { width, height, pixels: rows };
  const [palette, opacity] = [chunks.PLTE[0], chunks.tRNS?.[0] ?? []];
  const pixels = new Uint8Array(width * height * 4);
  rows.forEach((index, pixel) => {
    pixels.set(palette.subarray(index * 3, index * 3 + 3), pixel * 4);
    pixels[pixel * 4 + 3] = index < opacity.length ? opacity[index] : 255;
  });
  return { width, height, pixels };
}
