// How loud a sound is to the ear, and a limiter that holds its peaks: the mix is balanced by loudness, and a
// phone's speaker is judged by it. The weighting is the usual one for loudness meters.
import { sampleRate } from './synth.js';

const windowSeconds = 0.4;
const stepSeconds = 0.1;

/** A biquad filter, run over the samples. */
function filter(samples, [b0, b1, b2, a1, a2]) {
    const out = new Float32Array(samples.length);
    let [x1, x2, y1, y2] = [0, 0, 0, 0];
    samples.forEach((x, i) => {
        const y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        [x2, x1, y2, y1] = [x1, x, y1, y];
        out[i] = y;
    });
    return out;
}

/** The ear's weighting: a shelf that lifts the highs by 4 dB, and a cut below 38 Hz. */
function weigh(samples) {
    const shelf = (() => {
        const k = Math.tan((Math.PI * 1681.974450955533) / sampleRate);
        const q = 0.7071752369554196;
        const vh = 10 ** (3.999843853973347 / 20);
        const vb = vh ** 0.4996667741545416;
        const a0 = 1 + k / q + k * k;
        return [(vh + (vb * k) / q + k * k) / a0, (2 * (k * k - vh)) / a0, (vh - (vb * k) / q + k * k) / a0,
            (2 * (k * k - 1)) / a0, (1 - k / q + k * k) / a0];
    })();
    const cut = (() => {
        const k = Math.tan((Math.PI * 38.13547087602444) / sampleRate);
        const q = 0.5003270373238773;
        const a0 = 1 + k / q + k * k;
        return [1, -2, 1, (2 * (k * k - 1)) / a0, (1 - k / q + k * k) / a0];
    })();
    return filter(filter(samples, shelf), cut);
}

const toLoudness = (meanSquare) => -0.691 + 10 * Math.log10(meanSquare);

/** The loudness of the loudest 400 ms, in LUFS: what a meter shows at a short sound's height. */
export function loudestMoment(samples) {
    const weighed = weigh(samples);
    const span = Math.round(windowSeconds * sampleRate);
    const step = Math.round(stepSeconds * sampleRate);
    const padded = new Float32Array(Math.max(weighed.length, span));
    padded.set(weighed);
    const squares = new Float64Array(padded.length + 1);
    padded.forEach((sample, i) => (squares[i + 1] = squares[i] + sample * sample));
    let loudest = 0;
    for (let start = 0; start + span <= padded.length; start += step)
        loudest = Math.max(loudest, (squares[start + span] - squares[start]) / span);
    return toLoudness(loudest);
}

/** The loudness of the whole, in LUFS: for a loop, which is heard from end to end. */
export function loudnessOfWhole(samples) {
    const weighed = weigh(samples);
    return toLoudness(weighed.reduce((sum, sample) => sum + sample * sample, 0) / weighed.length);
}

const attackSeconds = 0.002;
const releaseSeconds = 0.06;

/**
 * Holds every sample within the ceiling: the gain comes down over 2 ms before a peak and goes back up over
 * about 60 ms, which the ear takes for the same sound, a little firmer.
 */
export function limit(samples, ceiling) {
    const span = Math.max(1, Math.round(attackSeconds * sampleRate));
    const release = Math.exp(-1 / (releaseSeconds * sampleRate));
    const count = samples.length;
    const wanted = samples.map((sample) => Math.min(1, ceiling / Math.max(Math.abs(sample), 1e-12)));
    // The least gain wanted over the span ahead, let back up slowly: never more than any sample in the span
    // wants.
    const held = new Float32Array(count);
    let gain = 1;
    for (let i = 0; i < count; i++) {
        let least = 1;
        for (let j = i; j <= Math.min(i + span, count - 1); j++) least = Math.min(least, wanted[j]);
        gain = least <= gain ? least : least + (gain - least) * release;
        held[i] = gain;
    }
    // Averaged over the span behind, so that the gain ramps down rather than steps; each gain averaged at a
    // sample looked ahead to it. Before the start, the least gain of the opening stands in.
    let opening = 1;
    for (let j = 0; j < Math.min(2 * span, count); j++) opening = Math.min(opening, wanted[j]);
    const out = new Float32Array(count);
    let sum = opening * (span + 1);
    for (let i = 0; i < count; i++) {
        sum += held[i] - (i > span ? held[i - span - 1] : opening);
        out[i] = samples[i] * (sum / (span + 1));
    }
    return out;
}
