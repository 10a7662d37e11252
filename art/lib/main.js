import fs from 'node:fs';
import path from 'node:path';
import { bakeAtlas } from './atlas.js';
import { appIcon, logo } from './brand.js';
import { fontFile } from './files.js';
import { icons } from './icons.js';
import { kit } from './kit.js';
import { renderPng } from './raster.js';
import { bakeMusic, bakeSounds } from './sounds.js';
import { tintables } from './tintables.js';
import { vistas } from './vistas.js';

// The whole game has to arrive quickly over a phone's connection.
const budgetKb = { atlas: 450, effects: 300, music: 250 };

function checkBudget(what, buffers) {
    const kb = Math.ceil(buffers.reduce((sum, buffer) => sum + buffer.length, 0) / 1000);
    if (kb > budgetKb[what]) throw new Error(`${what}: ${kb} KB is over the budget of ${budgetKb[what]} KB`);
}

/** Leaves an unchanged file alone, so that whatever is built from it is not built again. */
function write(file, data) {
    if (!fs.existsSync(file) || !fs.readFileSync(file).equals(Buffer.from(data)))
        fs.writeFileSync(file, data);
}

function writePictures(out) {
    const { png, index } = bakeAtlas([...kit(), ...tintables(), ...icons(), ...vistas(), logo()]);
    write(path.join(out, 'atlas.png'), png);
    write(path.join(out, 'atlas.json'), `${JSON.stringify(index)}\n`);
    write(path.join(out, 'font.ttf'), fs.readFileSync(fontFile));
    for (const size of [32, 180, 192, 512]) write(path.join(out, `icon-${size}.png`), renderPng(appIcon(), size));
    checkBudget('atlas', [png]);
}

function writeSounds(folder) {
    const effects = bakeSounds();
    const music = bakeMusic();
    const sounds = new Map([...effects, ['music', music]]);
    fs.mkdirSync(folder, { recursive: true });
    for (const file of fs.readdirSync(folder)) {
        if (!sounds.has(path.parse(file).name)) fs.rmSync(path.join(folder, file));
    }
    for (const [name, ogg] of sounds) write(path.join(folder, `${name}.ogg`), ogg);
    checkBudget('effects', [...effects.values()]);
    checkBudget('music', [music]);
}

try {
    writePictures(process.argv[2]);
    writeSounds(path.join(process.argv[2], 'sounds'));
} catch (error) {
    console.error(`art/bake: ${error.message}`);
    process.exitCode = 1;
}
