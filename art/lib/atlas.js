// Packs the sprites into one page and describes where each one lies.
import { about, cacheFor } from './files.js';
import { quantise } from './quantise.js';
import { renderSprite } from './raster.js';

const pageWidth = 2048;
// Cells start on multiples of `grid`, so the first three mipmaps never mix two sprites in one texel.
const grid = 8;
const padding = grid / 2;

const cached = cacheFor('atlas.js', 'quantise.js', 'png.js', 'raster.js', 'svg.js');
const cellSize = (pixels) => Math.ceil((pixels + 2 * padding) / grid) * grid;

/** Drops each sprite, tallest first, onto the lowest stretch of the skyline that is wide enough. */
function pack(sprites) {
    const skyline = new Array(pageWidth / grid).fill(0);
    const tallestFirst = [...sprites].sort((a, b) => b.height - a.height || b.width - a.width);
    const cells = tallestFirst.map((sprite) => {
        const [width, height] = [cellSize(sprite.width), cellSize(sprite.height)];
        const span = width / grid;
        const floors = skyline.slice(span - 1).map((_, at) => Math.max(...skyline.slice(at, at + span)));
        const y = Math.min(...floors);
        const column = floors.indexOf(y);
        skyline.fill(y + height, column, column + span);
        return { sprite, x: column * grid, y, width, height };
    });
    return { cells, height: Math.max(...skyline) };
}

/** The mean colour of a sprite's soft edge. */
function edgeColour(pixels) {
    const sum = [0, 0, 0, 0];
    for (let at = 0; at < pixels.length; at += 4) {
        const alpha = pixels[at + 3];
        if (alpha === 0 || alpha === 255) continue;
        for (let c = 0; c < 3; c++) sum[c] += pixels[at + c] * alpha;
        sum[3] += alpha;
    }
    return sum.slice(0, 3).map((total) => (sum[3] > 0 ? Math.round(total / sum[3]) : 255));
}

/** Copies a sprite into its cell. One that `runsOn` repeats its rim into the padding, so it never fades at its sides. */
function draw(page, cell, pixels) {
    const { width, height, runsOn } = cell.sprite;
    const margin = runsOn ? padding : 0;
    const clamp = (value, size) => Math.min(Math.max(value, 0), size - 1);
    for (let y = -margin; y < height + margin; y++) {
        for (let x = -margin; x < width + margin; x++) {
            const pixel = pixels.readUInt32LE((clamp(y, height) * width + clamp(x, width)) * 4);
            page.writeUInt32LE(pixel, ((cell.y + padding + y) * pageWidth + cell.x + padding + x) * 4);
        }
    }
}

function paint(cells, height) {
    const page = Buffer.alloc(pageWidth * height * 4);
    const bleeds = cells.map((cell) => {
        const pixels = about(`sprite "${cell.sprite.name}"`, () => renderSprite(cell.sprite));
        draw(page, cell, pixels);
        return { ...cell, colour: edgeColour(pixels) };
    });
    return quantise({ width: pageWidth, height, pixels: page }, bleeds);
}

export function bakeAtlas(sprites) {
    const { cells, height } = pack(sprites);
    const index = { size: [pageWidth, height], sprites: {} };
    for (const { sprite, x, y } of cells) {
        if (sprite.name in index.sprites) throw new Error(`two sprites are called "${sprite.name}"`);
        const slicing = sprite.border && { border: sprite.border, scale: 1 };
        index.sprites[sprite.name] = {
            rect: [x + padding, y + padding, sprite.width, sprite.height],
            ...slicing,
        };
    }
    return { png: cached(JSON.stringify(sprites), () => paint(cells, height)), index };
}
