// Turns sprites into pixels with straight alpha.
import { Resvg } from '@resvg/resvg-js';
import { execFileSync } from 'node:child_process';
import { cacheFor, fontFile } from './files.js';
import { channels, ink } from './svg.js';

const cached = cacheFor('raster.js', 'svg.js');
const font = { fontFiles: [fontFile], loadSystemFonts: false, defaultFontFamily: 'Lilita One' };

export const pngquant = (png, ...options) =>
    execFileSync('pngquant', ['--strip', ...options, '-'], { input: png, maxBuffer: Infinity });

/** The offsets that a round pen of `radius` covers, each with how much of that pixel it covers. */
function roundPen(radius) {
    const pen = [];
    const reach = Math.ceil(radius);
    for (let dy = -reach; dy <= reach; dy++) {
        for (let dx = -reach; dx <= reach; dx++) {
            const slack = radius + 1 - Math.hypot(dx, dy);
            if (slack > 0) pen.push({ dx, dy, slack });
        }
    }
    return pen;
}

/** Lays the dark outline under premultiplied pixels; it is what makes stock icons and ours one family. */
function underlayOutline(pixels, width, height, radius) {
    const pen = roundPen(radius);
    const alphas = Float32Array.from({ length: width * height }, (_, i) => pixels[i * 4 + 3] / 255);
    const colour = [...channels(ink), 255];
    alphas.forEach((alpha, i) => {
        if (alpha === 1) return;
        const [x, y] = [i % width, Math.floor(i / width)];
        let cover = 0;
        for (const { dx, dy, slack } of pen) {
            const near = x + dx >= 0 && x + dx < width ? alphas[(y + dy) * width + x + dx] : 0;
            if (near > 0.15) cover = Math.max(cover, slack - 1 + near);
        }
        const share = Math.min(cover, 1) * (1 - alpha);
        colour.forEach(
            (value, c) => (pixels[i * 4 + c] = Math.min(255, Math.round(pixels[i * 4 + c] + value * share))),
        );
    });
}

function unpremultiply(pixels) {
    for (let at = 0; at < pixels.length; at += 4) {
        const alpha = pixels[at + 3];
        if (alpha === 0 || alpha === 255) continue;
        for (let c = at; c < at + 3; c++) pixels[c] = Math.min(255, Math.round((pixels[c] * 255) / alpha));
    }
}

export function renderSprite({ svg, width, height, outline = 0 }) {
    return cached(svg + outline, () => {
        const pixels = Buffer.from(new Resvg(svg, { font }).render().pixels);
        if (outline > 0) underlayOutline(pixels, width, height, outline);
        unpremultiply(pixels);
        return pixels;
    });
}

export function renderPng(svg, width) {
    const options = { font, fitTo: { mode: 'width', value: width } };
    return cached(`png ${width} ${svg}`, () => pngquant(new Resvg(svg, options).render().asPng()));
}
