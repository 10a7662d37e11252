// Renders the recipes of sounds.json and the score of music.json to mono Vorbis.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { about, cacheFor, packagePath, readList } from './files.js';
import { limit, loudestMoment, loudnessOfWhole } from './loudness.js';
import { mixDown, play, sampleRate } from './synth.js';

const { Params, SoundEffect } = createRequire(import.meta.url)('jsfxr');

const cached = cacheFor('sounds.js', 'synth.js', 'loudness.js');
const rawFormat = ['-t', 'f32', '-r', `${sampleRate}`, '-c', '1'];
const waves = ['square', 'saw', 'sine', 'noise'];
// Vorbis overshoots the peaks that it is given.
const effectPeak = 0.7;
// The game plays the mix four times as loud as it is baked (+12 dB), so that a sound that it plays at a tenth
// of full volume can still be as loud as the others. A sound played at full volume is baked this loud, in
// LUFS over its loudest 400 ms; in the game that is -16 LUFS, two LU above the whole mix's -18, as a moment
// that stands out of it should be.
const cueLoudness = -23;
// A sound's peaks stay within this many dB of its loudness, so that a few of them at once leave room; and the
// limiter takes at most this much off them, which the ear hears as a firmer sound rather than a squashed one.
const mostPeakOverLoudness = 11;
const mostLimiting = 8;
const leastPeakOverLoudness = 8;
// The music, over the whole of its loop: -23 LUFS in the game, a bed 5 LU under the mix, so that a stretch of
// the town, where effects are seconds apart, is not much quieter than the rest of the game.
const musicLoudness = -33.5;
// Vorbis qualities, from -1 to 10: the effects are short and mostly noise and knocks; the music is a mono bed under
// them, a seventh smaller to download at 3 than at 4, where a phone's first start counts every kilobyte.
const effectQuality = 0;
const musicQuality = 3;
const silence = 0.004;

// -R makes dither and stream numbers repeatable: the same sources bake to the same bytes.
const sox = (words, input) => execFileSync('sox', ['-R', '-V1', ...words], { input, maxBuffer: Infinity });
const toBytes = (samples) => Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength);
const toSamples = (bytes) => new Float32Array(Uint8Array.from(bytes).buffer);

const peakOf = (samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);

function normalise(samples, peak) {
    const loudest = peakOf(samples);
    if (!(loudest > 0)) throw new Error('it is silent');
    return samples.map((sample) => (sample * peak) / loudest);
}

/** Runs a chain of sox effects, with headroom for those that boost. */
function treat(samples, effects) {
    const input = toBytes(normalise(samples, 0.05));
    return effects
        ? toSamples(sox([...rawFormat, '-', ...rawFormat, '-', ...effects.split(' ')], input))
        : samples;
}

function synthesise({ wave, ...settings }) {
    if (!waves.includes(wave)) throw new Error(`"wave" must be one of ${waves.join(', ')}`);
    const parameters = Object.assign(new Params(), { wave_type: waves.indexOf(wave), sound_vol: 0.1 });
    for (const [name, value] of Object.entries(settings)) {
        if (!(`p_${name}` in parameters)) throw new Error(`there is no setting "${name}"`);
        parameters[`p_${name}`] = value;
    }
    // Its noise comes from Math.random, which has no seed of its own.
    const random = Math.random;
    let seed = 12345;
    Math.random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
    const { normalized } = new SoundEffect(parameters).getRawBuffer();
    Math.random = random;
    return Float32Array.from(normalized);
}

function source(layer) {
    if (layer.cue)
        return toSamples(sox([packagePath('uisfx/sounds', `${layer.cue}.mp3`), ...rawFormat, '-']));
    if (layer.sfxr) return synthesise(layer.sfxr);
    if (layer.notes) return play(layer);
    throw new Error('a layer needs a "cue", "sfxr" or "notes"');
}

const renderLayers = (layers) =>
    mixDown(
        layers.map((layer) => ({ ...layer, samples: normalise(treat(source(layer), layer.effects), 1) })),
    );

/** Cuts the silence off both ends, so that a sound answers a touch at once, and fades the cut. */
function trim(samples) {
    const audible = (sample) => Math.abs(sample) > silence;
    const kept = samples.slice(samples.findIndex(audible), samples.findLastIndex(audible) + 1);
    return kept.map((sample, i) => sample * Math.min(1, (kept.length - i) / (0.005 * sampleRate)));
}

/** Folds whatever rings on past the end back onto the start, which leaves no seam. */
function wrap(samples, seconds) {
    const loop = new Float32Array(Math.round(seconds * sampleRate));
    samples.forEach((sample, i) => (loop[i % loop.length] += sample));
    return loop;
}

const encode = (samples, rate, quality) =>
    sox(
        [...rawFormat, '-', '-t', 'ogg', '-r', `${rate}`, '-C', `${quality}`, '--comment', '', '-'],
        toBytes(samples),
    );

const gainFor = (decibels) => 10 ** (decibels / 20);

/**
 * Brings the sound to that loudness, holding its peaks within the ceiling; the limiter takes some loudness
 * away, which the next pass gives back. A very short sound, a tick, may not get there: over 400 ms it cannot be
 * as loud as a longer one within the same peaks, and it stays as loud as they allow.
 */
function toLoudness(samples, loudness, measure, ceiling) {
    let shaped = samples;
    for (let pass = 0; pass === 0 || (pass < 20 && Math.abs(measure(shaped) - loudness) > 0.2); pass++) {
        const scale = gainFor(loudness - measure(shaped));
        shaped = limit(shaped.map((sample) => sample * scale), ceiling);
    }
    return shaped;
}

function renderEffect(recipe) {
    const layers = [recipe].flat();
    const { loudness = 0, played = 1, loop } = layers[0];
    if (!(played > 0 && played <= 1)) throw new Error('"played" must be above 0, and at most 1');
    const mixed = renderLayers(layers);
    const shaped = loop ? wrap(mixed, loop) : trim(normalise(mixed, 1));
    const measure = loop ? loudnessOfWhole : loudestMoment;
    // Louder in the file by as much as the game turns it down, as far as its peaks allow.
    const peakOverLoudness = 20 * Math.log10(peakOf(shaped)) - measure(shaped);
    const loudest =
        20 * Math.log10(effectPeak) - Math.max(leastPeakOverLoudness, peakOverLoudness - mostLimiting);
    const wanted = Math.min(cueLoudness + loudness - 20 * Math.log10(played), loudest);
    const ceiling = Math.min(effectPeak, gainFor(wanted + mostPeakOverLoudness));
    return encode(toLoudness(shaped, wanted, measure, ceiling), 22050, effectQuality);
}

function renderMusic({ beatsPerMinute, bars, swing, effects, voices }) {
    const step = 30 / beatsPerMinute;
    const mixed = renderLayers(voices.map((voice) => ({ ...voice, step, swing })));
    const looped = wrap(treat(mixed, effects), bars * 8 * step);
    return encode(toLoudness(looped, musicLoudness, loudnessOfWhole, effectPeak), 22050, musicQuality);
}

export function bakeSounds() {
    const bake = (recipe) => cached(JSON.stringify(recipe), () => renderEffect(recipe));
    const recipes = Object.entries(readList('sounds.json'));
    return new Map(recipes.map(([name, recipe]) => [name, about(`sound "${name}"`, () => bake(recipe))]));
}

export function bakeMusic() {
    const score = readList('music.json');
    return about('music.json', () => cached(JSON.stringify(score), () => renderMusic(score)));
}
