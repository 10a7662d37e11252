// Reduces the atlas to 256 colours. pngquant alone would band the glows and give every transparent pixel one colour,
// so it chooses only part of the palette; the rest holds alpha ramps and the colours bled round the sprites.
import { decodeIndexed, encodeIndexed, encodeRgba } from './png.js';
import { pngquant } from './raster.js';
import { channels, ink, sand, white } from './svg.js';

const ramps = [
    { colour: channels(white), steps: 32 },
    { colour: channels(ink), steps: 9 },
    { colour: channels(sand), steps: 6 },
];
const bleedColours = 5;
const freeColours = 256 - bleedColours - ramps.reduce((sum, ramp) => sum + ramp.steps, 0);

const distance = (colour, pixels, at = 0) =>
    Math.abs(colour[0] - pixels[at]) +
    Math.abs(colour[1] - pixels[at + 1]) +
    Math.abs(colour[2] - pixels[at + 2]);

/** Moves the pixels that a ramp can show out of `pixels`; returns the ramps' palette and each pixel's entry or -1. */
function takeRamps(pixels) {
    const palette = [];
    const entries = new Int16Array(pixels.length / 4).fill(-1);
    for (const { colour, steps } of ramps) {
        for (let at = 0; at < pixels.length; at += 4) {
            const alpha = pixels[at + 3];
            // The fainter a pixel, the more of its colour was lost to rounding.
            if (alpha === 0 || distance(colour, pixels, at) * alpha > 1024) continue;
            entries[at / 4] = palette.length + Math.round((alpha / 255) * (steps - 1));
            pixels[at + 3] = 0;
        }
        for (let step = 0; step < steps; step++)
            palette.push([...colour, Math.round((step * 255) / (steps - 1))]);
    }
    return { palette, entries };
}

/** The transparent entry nearest to `colour`, added when none is near and there is room. */
function bleedEntry(palette, colour) {
    const gap = (entry) => (entry[3] === 0 ? distance(colour, entry) : Infinity);
    const nearest = palette.reduce((best, entry) => (gap(entry) < gap(best) ? entry : best));
    return gap(nearest) > 60 && palette.length < 256
        ? palette.push([...colour, 0]) - 1
        : palette.indexOf(nearest);
}

/** `cells` are the rectangles round the sprites, each with the `colour` that its transparent pixels take. */
export function quantise({ width, height, pixels }, cells) {
    const { palette, entries } = takeRamps(pixels);
    // Dithering would streak when a sliced sprite is stretched.
    const free = decodeIndexed(pngquant(encodeRgba({ width, height, pixels }), '--nofs', `${freeColours}`));
    const firstFree = palette.length;
    palette.push(...free.palette);

    const indices = Buffer.alloc(width * height);
    for (const cell of cells) {
        const bleed = bleedEntry(palette, cell.colour);
        for (let y = cell.y; y < cell.y + cell.height; y++) {
            for (let i = y * width + cell.x; i < y * width + cell.x + cell.width; i++) {
                const entry = entries[i] >= 0 ? entries[i] : firstFree + free.indices[i];
                indices[i] = palette[entry][3] === 0 ? bleed : entry;
            }
        }
    }
    return encodeIndexed({ width, height, indices, palette: palette.map(premultiplied) });
}

// The game filters the atlas with its colours premultiplied, so that what is transparent lends no colour to its
// neighbours; done to the palette here, rather than to every pixel at each start.
function premultiplied([red, green, blue, alpha]) {
    const times = (channel) => Math.floor((channel * alpha + 127) / 255);
    return [times(red), times(green), times(blue), alpha];
}
