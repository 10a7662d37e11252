// Pictures that the browser's own decoder makes ready for the game, by their path in the pack. The atlas is the
// largest of the game's files, and decoding it in the game would take one long call in its first frame.

const DECODED = new Set(['art/atlas.png']);
const NEWLINE = 10;

/** Each file of the pack that is wanted, as its path and bytes: a path line, a size line and that many bytes. */
export function* filesIn(pack, wanted) {
  const text = new TextDecoder();
  const line = (from) => {
    const end = pack.indexOf(NEWLINE, from);
    if (end < 0) throw new Error('the pack is cut short');
    return [text.decode(pack.subarray(from, end)), end + 1];
  };
  for (let at = 0; at < pack.length; ) {
    const [path, afterPath] = line(at);
    const [size, afterSize] = line(afterPath);
    at = afterSize + Number(size);
    if (wanted.has(path)) yield [path, pack.subarray(afterSize, at)];
  }
}

/**
 * A map from path to a decoded image, which WebGL hands over with the colours just as the file has them (a bitmap's
 * may come multiplied by its alpha and back, in WebKit). A picture that cannot be decoded is left to the game, which
 * then finds it damaged or decodes it itself.
 */
export async function decodePictures(pack) {
  const pictures = new Map();
  const decode = async ([path, bytes]) => {
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    await image.decode();
    pictures.set(path, image);
  };
  try {
    await Promise.all([...filesIn(pack, DECODED)].map(decode));
  } catch (error) {
    console.log(`The game decodes its pictures itself: ${error}`);
  }
  return pictures;
}
