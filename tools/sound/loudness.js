// Measures what brindle-sound and tools/web/listen.js recorded: each play's integrated loudness, loudness range and
// true peak, and each cue's loudness alone. Usage: node tools/sound/loudness.js FOLDER
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

// A phone's usual target for the whole mix, and how far from it a play may sit.
const target = -18;
const tolerance = 2;
const highestPeak = -1;
// The music is a bed this far under the target, and a common cue is no further than this from the middle.
const bedBelow = [5, 6];
const cueSpread = 4;

/** ffmpeg's reading of a file: integrated loudness, range, true peak and the loudest 400 ms. */
function measure(file) {
  const ffmpeg = spawnSync(
    'ffmpeg',
    ['-hide_banner', '-nostats', '-i', file, '-filter_complex', 'ebur128=peak=true', '-f', 'null', '-'],
    { encoding: 'utf8', maxBuffer: 1 << 30 },
  );
  if (ffmpeg.status !== 0) throw new Error(`ffmpeg failed on ${file}: ${ffmpeg.stderr.slice(-400)}`);
  const summary = ffmpeg.stderr.slice(ffmpeg.stderr.lastIndexOf('Summary:'));
  const figure = (label) => Number(summary.match(new RegExp(`${label}:\\s+(-?[\\d.]+|-inf)`))?.[1] ?? -Infinity);
  const momentary = [...ffmpeg.stderr.matchAll(/ M:\s*(-?[\d.]+)/g)].map((found) => Number(found[1]));
  return {
    integrated: figure('I'),
    range: figure('LRA'),
    peak: figure('Peak'),
    loudest: Math.max(...momentary),
    seconds: Number(ffmpeg.stderr.match(/Duration: (\d+):(\d+):([\d.]+)/).slice(1).reduce((sum, part) => sum * 60 + Number(part), 0)),
  };
}

const mark = (ok) => (ok ? '' : '  <-');
const fixed = (number, width = 6) => (Number.isFinite(number) ? number.toFixed(1) : '-inf').padStart(width);

function reportPlays(folder, recordings) {
  console.log(`Plays (target ${target} LUFS within ${tolerance} LU, true peak at most ${highestPeak} dBTP)`);
  console.log('play              seconds  integrated LUFS  range LU  true peak dBTP');
  for (const recording of recordings) {
    const play = path.parse(recording).name;
    const { integrated, range, peak, seconds } = measure(path.join(folder, recording));
    const inTarget = Math.abs(integrated - target) <= tolerance;
    console.log(
      `${play.padEnd(16)} ${fixed(seconds, 8)} ${fixed(integrated, 16)}${mark(inTarget).padEnd(3)} ` +
        `${fixed(range, 8)}  ${fixed(peak, 13)}${mark(peak <= highestPeak)}`,
    );
  }
}

function reportCues(folder, plays) {
  const counts = new Map();
  for (const play of plays) {
    for (const line of fs.readFileSync(path.join(folder, `${play}.cues`), 'utf8').split('\n').filter(Boolean)) {
      const [name, count] = line.split(' ');
      counts.set(name, (counts.get(name) ?? 0) + Number(count));
    }
  }
  const cues = [...counts].map(([name, count]) => ({
    name,
    count,
    ...measure(path.join(folder, 'cues', `${name}.wav`)),
  }));
  const loops = cues.filter((cue) => !cue.name.includes('@'));
  const effects = cues.filter((cue) => cue.name.includes('@')).sort((a, b) => b.loudest - a.loudest);
  const sorted = effects.map((cue) => cue.loudest).sort((a, b) => a - b);
  const middle = sorted[Math.floor(sorted.length / 2)];

  console.log('\nLoops alone');
  console.log('loop              integrated LUFS  under the target LU  true peak dBTP');
  for (const loop of loops) {
    const under = target - loop.integrated;
    const inBed = loop.name !== 'music' || (under >= bedBelow[0] && under <= bedBelow[1]);
    console.log(
      `${loop.name.padEnd(16)} ${fixed(loop.integrated, 16)} ${fixed(under, 20)}${mark(inBed).padEnd(3)}` +
        `${fixed(loop.peak, 13)}`,
    );
  }
  console.log(`\nCues alone, as the game plays them (CLIP@VOLUME); the loudest 400 ms, against the middle cue`);
  console.log(`(${fixed(middle, 0)} LUFS), within ${cueSpread} LU`);
  console.log('cue                    plays  loudest LUFS  from the middle LU  true peak dBTP');
  for (const cue of effects) {
    const away = cue.loudest - middle;
    console.log(
      `${cue.name.padEnd(22)} ${String(cue.count).padStart(5)} ${fixed(cue.loudest, 13)} ` +
        `${fixed(away, 19)}${mark(Math.abs(away) <= cueSpread).padEnd(3)}${fixed(cue.peak, 13)}`,
    );
  }
}

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node tools/sound/loudness.js FOLDER');
  process.exit(2);
}
const files = fs.readdirSync(folder).sort();
// Each of the desktop's plays comes with the list of the cues that it played; the web's play without.
reportPlays(folder, files.filter((file) => file.endsWith('.wav')));
reportCues(folder, files.filter((file) => file.endsWith('.cues')).map((file) => path.basename(file, '.cues')));
