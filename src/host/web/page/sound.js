// The game's sound makes its own audio context. Browsers keep it silent until a touch, and some stop it
// again in the background, so the page keeps hold of it.

const contexts = [];

/** Must come before the game is launched. */
export function watchAudio() {
  const BrowserContext = window.AudioContext;
  if (!BrowserContext) return;
  window.AudioContext = class extends BrowserContext {
    constructor(...options) {
      super(...options);
      contexts.push(this);
    }
  };
  for (const type of ['pointerup', 'touchend', 'keydown']) addEventListener(type, resumeAudio, { capture: true });
}

function resumeAudio() {
  for (const context of contexts) if (context.state !== 'running') context.resume().catch(() => {});
}

export function endAudio() {
  for (const context of contexts.splice(0)) context.suspend().catch(() => {});
}

// The game's clips are decoded by the browser, away from the game's frames, at the rate that each was made at, so
// that the game measures the same samples as its own decoder gives; it then reads them a part at a time. The
// states are those of PageSound.cpp.
const Decoding = 0;
const Ready = 1;
const Ended = 2;
const Failed = 3;
const FullScale = 32768;

const decoded = new Map();
const decoders = new Map();
let lastClip = 0;

// The rate in a Vorbis file's first packet, which follows the first page's header and its table of segments.
function vorbisRate(bytes) {
  const packet = 27 + bytes[26];
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  return packet + 16 <= bytes.length && bytes[packet] === 1 ? view.getUint32(packet + 12, true) : 0;
}

function decoderAt(rate) {
  if (!decoders.has(rate)) decoders.set(rate, new OfflineAudioContext(1, 1, rate));
  return decoders.get(rate);
}

export const clips = {
  /** `bytes`, a file's own copy, is handed over to the decoder. */
  decode(bytes) {
    const clip = { state: Decoding, samples: null, rate: 0, read: 0 };
    decoded.set(++lastClip, clip);
    const fail = () => (clip.state = Failed);
    try {
      decoderAt(vorbisRate(bytes))
        .decodeAudioData(bytes.buffer)
        .then((audio) => {
          if (audio.numberOfChannels !== 1) return fail();
          clip.samples = audio.getChannelData(0);
          clip.rate = audio.sampleRate;
          clip.state = clip.samples.length > 0 ? Ready : Ended;
        }, fail);
    } catch {
      // No decoder in this browser, or a file that does not say its rate.
      fail();
    }
    return lastClip;
  },
  state: (id) => decoded.get(id).state,
  rate: (id) => decoded.get(id).rate,
  length: (id) => decoded.get(id).samples?.length ?? 0,
  /** Copies as many of the next samples as fit into `into`, 16-bit, and says how many. */
  read(id, into) {
    const clip = decoded.get(id);
    const count = Math.min(into.length, clip.samples.length - clip.read);
    for (let index = 0; index < count; ++index) {
      const sample = Math.round(clip.samples[clip.read + index] * FullScale);
      into[index] = Math.max(-FullScale, Math.min(FullScale - 1, sample));
    }
    clip.read += count;
    if (clip.read === clip.samples.length) {
      clip.state = Ended;
      clip.samples = null;
    }
    return count;
  },
  forget: (id) => decoded.delete(id),
};
