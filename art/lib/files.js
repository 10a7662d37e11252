// Where the bake's sources are, and the cache that spares it work it has already done.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('..', import.meta.url));

export const sourcePath = (...parts) => path.join(root, ...parts);
export const packagePath = (...parts) => sourcePath('node_modules', ...parts);
export const readText = (...parts) => fs.readFileSync(sourcePath(...parts), 'utf8');
export const fontFile = packagePath('@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf');

/** Reads one of our lists: JSON in which whole lines may be comments. */
export function readList(name) {
    try {
        return JSON.parse(readText(name).replace(/^\s*\/\/.*$/gm, ''));
    } catch (error) {
        throw new Error(`${name}: ${error.message}`);
    }
}

/** Runs `make`, naming `subject` in any error that it throws. */
export function about(subject, make) {
    try {
        return make();
    } catch (error) {
        throw new Error(`${subject}: ${error.message}`);
    }
}

/** Returns a function that keeps the buffer made for a key until the packages or one of `modules` change. */
export function cacheFor(...modules) {
    const code = ['package-lock.json', ...modules.map((name) => `lib/${name}`)].map((name) => readText(name));
    const version = createHash('sha1').update(code.join());
    return (key, make) => {
        const file = sourcePath('.cache', version.copy().update(key).digest('hex'));
        if (!fs.existsSync(file)) {
            fs.writeFileSync(`${file}.part`, make());
            fs.renameSync(`${file}.part`, file);
        }
        return fs.readFileSync(file);
    };
}
