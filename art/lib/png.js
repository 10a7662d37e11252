// Just enough PNG to hand pixels to pngquant, read its answer and write a palette image.
import zlib from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const colourType = { indexed: 3, rgba: 6 };

const crcTable = Array.from({ length: 256 }, (_, crc) => {
    for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    return crc;
});

function word(value) {
    const bytes = Buffer.alloc(4);
    bytes.writeUInt32BE(value >>> 0);
    return bytes;
}

function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type), data]);
    let crc = -1;
    for (let i = 0; i < body.length; i++) crc = crcTable[(crc ^ body[i]) & 255] ^ (crc >>> 8);
    return Buffer.concat([word(data.length), body, word(~crc)]);
}

function encode(width, height, type, pixels, chunks, level) {
    const stride = pixels.length / height;
    const rows = Buffer.alloc(pixels.length + height);
    for (let y = 0; y < height; y++) pixels.copy(rows, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
    return Buffer.concat([
        signature,
        chunk('IHDR', Buffer.concat([word(width), word(height), Buffer.from([8, type, 0, 0, 0])])),
        ...chunks,
        chunk('IDAT', zlib.deflateSync(rows, { level })),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

export const encodeRgba = ({ width, height, pixels }) =>
    encode(width, height, colourType.rgba, pixels, [], 1);

/** `palette` is a list of [r, g, b, a]. */
export function encodeIndexed({ width, height, indices, palette }) {
    const colours = chunk('PLTE', Buffer.from(palette.flatMap((entry) => entry.slice(0, 3))));
    const alphas = chunk('tRNS', Buffer.from(palette.map((entry) => entry[3])));
    return encode(width, height, colourType.indexed, indices, [colours, alphas], 9);
}

/** Reads an image as pngquant writes it: eight bits a pixel, rows unfiltered. */
export function decodeIndexed(png) {
    const chunks = { tRNS: [] };
    for (let at = signature.length; at < png.length; at += png.readUInt32BE(at) + 12) {
        const type = png.toString('latin1', at + 4, at + 8);
        (chunks[type] ??= []).push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
    }
    const [header, colours, alphas] = [chunks.IHDR, chunks.PLTE, chunks.tRNS].map((parts) =>
        Buffer.concat(parts),
    );
    const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
    const rows = zlib.inflateSync(Buffer.concat(chunks.IDAT));
    const indices = Buffer.alloc(width * height);
    for (let y = 0; y < height; y++) {
        const start = y * (width + 1);
        if (header[8] !== 8 || rows[start] !== 0)
            throw new Error('pngquant wrote a kind of PNG that we cannot read');
        rows.copy(indices, y * width, start + 1, start + 1 + width);
    }
    const entry = (_, i) => [...colours.subarray(i * 3, i * 3 + 3), alphas[i] ?? 255];
    return { width, height, indices, palette: Array.from({ length: colours.length / 3 }, entry) };
}
