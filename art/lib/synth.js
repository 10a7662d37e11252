// A few soft instruments, and the notation that the music and the jingles are written in.

export const sampleRate = 44100;

const turn = 2 * Math.PI;
const semitones = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

// A partial is [multiple of the note's frequency, level, decay per second]. Attack and release are in seconds.
const instruments = {
    marimba: {
        attack: 0.003,
        release: 0.5,
        partials: [
            [1, 1, 4.5],
            [4, 0.22, 18],
            [9.2, 0.04, 45],
        ],
    },
    bell: {
        attack: 0.002,
        release: 0.6,
        partials: [
            [1, 1, 4],
            [2, 0.3, 6],
            [3, 0.12, 9],
            [5.4, 0.06, 18],
        ],
    },
    keys: {
        attack: 0.006,
        release: 0.25,
        partials: [
            [1, 1, 1.6],
            [2, 0.35, 2.6],
            [3, 0.12, 4],
            [4, 0.05, 7],
        ],
    },
    pluck: {
        attack: 0.004,
        release: 0.35,
        partials: [
            [1, 1, 3],
            [2, 0.5, 5],
            [3, 0.28, 8],
            [4, 0.12, 12],
            [5, 0.06, 16],
        ],
    },
    bass: {
        attack: 0.01,
        release: 0.12,
        partials: [
            [1, 1, 1.8],
            [2, 0.55, 2.8],
            [3, 0.22, 4.5],
            [4, 0.08, 7],
        ],
    },
    flute: {
        attack: 0.06,
        release: 0.18,
        vibrato: 0.004,
        partials: [
            [1, 1, 0.5],
            [2, 0.16, 0.7],
            [3, 0.06, 1],
        ],
    },
    pad: {
        attack: 0.6,
        release: 0.9,
        partials: [
            [0.998, 0.5, 0.2],
            [1.002, 0.5, 0.2],
            [2.001, 0.14, 0.4],
        ],
    },
    horn: {
        attack: 0.025,
        release: 0.12,
        vibrato: 0.005,
        partials: [1, 2, 3, 4, 5, 6].map((n) => [n, 1 / n, 0.5 * n]),
    },
    wood: {
        attack: 0.001,
        release: 0.08,
        partials: [
            [1, 1, 38],
            [1.6, 0.6, 55],
            [2.7, 0.45, 75],
            [4.3, 0.25, 110],
        ],
    },
    metal: {
        attack: 0.001,
        release: 0.3,
        partials: [
            [1, 1, 12],
            [2.32, 0.7, 15],
            [3.1, 0.5, 19],
            [4.67, 0.4, 26],
            [6.8, 0.2, 34],
        ],
    },
};

function frequency(note) {
    const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(note) ?? [];
    if (!letter) throw new Error(`"${note}" is not a note`);
    const key = semitones[letter] + ({ '#': 1, b: -1 }[accidental] ?? 0) + 12 * (Number(octave) - 4);
    return 440 * 2 ** ((key - semitones.A) / 12);
}

function tone({ attack, release, partials, vibrato = 0 }, hertz, seconds) {
    const samples = new Float32Array(Math.ceil((seconds + release) * sampleRate));
    const audible = partials.filter(([multiple]) => hertz * multiple < sampleRate / 2);
    let phase = 0;
    for (let i = 0; i < samples.length; i++) {
        const time = i / sampleRate;
        phase +=
            (turn * hertz * (1 + vibrato * Math.min(1, time * 2) * Math.sin(turn * 5 * time))) / sampleRate;
        let sum = 0;
        for (const [multiple, level, decay] of audible)
            sum += level * Math.exp(-decay * time) * Math.sin(phase * multiple);
        samples[i] =
            sum * Math.min(1, time / attack) * Math.min(1, (seconds + release - time) / release) ** 2;
    }
    return samples;
}

/** Adds up clips: each has `samples`, and may start `at` some seconds and have a `gain`. */
export function mixDown(clips) {
    const start = (clip) => Math.round((clip.at ?? 0) * sampleRate);
    const mixed = new Float32Array(Math.max(...clips.map((clip) => start(clip) + clip.samples.length)));
    for (const clip of clips) {
        const { samples, gain = 1 } = clip;
        const offset = start(clip);
        for (let i = 0; i < samples.length; i++) mixed[offset + i] += samples[i] * gain;
    }
    return mixed;
}

/**
 * Plays `notes`, one word every `step` seconds: "C5" is a note, "C4+E4" a chord, "-" holds the word before it, "." is
 * a rest, and "|" only helps the reader. Every second word comes late by `swing` of a step, and a little softer.
 */
export function play({ instrument, notes, step = 0.1, swing = 0 }) {
    if (!(instrument in instruments)) throw new Error(`there is no instrument "${instrument}"`);
    const words = [notes]
        .flat()
        .join(' ')
        .split(/[\s|]+/)
        .filter(Boolean);
    const tones = new Map();
    const clips = words.flatMap((word, i) => {
        if (word === '-' || word === '.') return [];
        let steps = 1;
        while (words[i + steps] === '-') steps++;
        return word.split('+').map((note) => {
            const key = `${note} ${steps}`;
            if (!tones.has(key)) tones.set(key, tone(instruments[instrument], frequency(note), steps * step));
            return { samples: tones.get(key), at: (i + (i % 2) * swing) * step, gain: i % 2 ? 0.85 : 1 };
        });
    });
    return mixDown(clips);
}
