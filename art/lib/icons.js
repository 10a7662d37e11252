// The icons: every file in icons/, and every line of icons.json. All are drawn on a square of 128.
import fs from 'node:fs';
import { about, packagePath, readList, readText, sourcePath } from './files.js';
import { place, sprite } from './svg.js';

const size = 136;
const outline = 5;
const stockPrefix = 'noto:';

const stock = JSON.parse(fs.readFileSync(packagePath('@iconify-json/noto/icons.json'), 'utf8'));

/** The SVG inside a stock icon or inside one of our files. */
export function drawing(source) {
    if (!source.startsWith(stockPrefix))
        return readText('icons', `${source}.svg`).replace(/<\/?svg[^>]*>/g, '');
    const name = source.slice(stockPrefix.length);
    const icon = stock.icons[stock.aliases?.[name]?.parent ?? name];
    if (!icon) throw new Error(`there is no stock icon "${name}"`);
    return icon.body;
}

function layer(text) {
    const [source, ...placement] = text.split(' ');
    const [x = 0, y = 0, scale = 1, degrees = 0] = placement.map(Number);
    return place(drawing(source), x, y, scale, degrees);
}

function icon(name, layers) {
    const body = about(`icon "${name}"`, () => [layers].flat().map(layer).join(''));
    return sprite(name, size, size, place(body, outline, outline, (size - 2 * outline) / 128), { outline });
}

export function icons() {
    const files = fs
        .readdirSync(sourcePath('icons'))
        .filter((file) => file.endsWith('.svg'))
        .sort();
    const own = files.map((file) => file.replace(/\.svg$/, '')).map((name) => icon(name, name));
    return [...own, ...Object.entries(readList('icons.json')).map(([name, layers]) => icon(name, layers))];
}
