// The interface's palette, and helpers that write SVG.

export const ink = '#2b2230';
export const cream = '#fff4dc';
export const sand = '#ecd9b0';
export const white = '#ffffff';
export const hues = {
    Green: '#6fcf3f',
    Blue: '#3fa9f5',
    Yellow: '#ffc533',
    Red: '#f0523f',
    Grey: '#a9a6ad',
    Purple: '#b06ad9',
};

export const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

export function mix(from, to, share) {
    const target = channels(to);
    const blend = channels(from).map((value, i) => Math.round(value + (target[i] - value) * share));
    return `#${Buffer.from(blend).toString('hex')}`;
}

export const lighter = (colour, share = 0.35) => mix(colour, white, share);
// Shading towards a warm plum keeps yellow from turning olive.
export const darker = (colour, share = 0.3) => mix(colour, '#501428', share);

export const rect = (x, y, width, height, radius, fill, more = '') =>
    `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}" ${more}/>`;
export const circle = (x, y, radius, fill, more = '') =>
    `<circle cx="${x}" cy="${y}" r="${radius}" fill="${fill}" ${more}/>`;
export const shape = (outline, fill, more = '') => `<path d="${outline}" fill="${fill}" ${more}/>`;
export const stroke = (colour, width) =>
    `stroke="${colour}" stroke-width="${width}" stroke-linejoin="round" stroke-linecap="round"`;
export const place = (body, x, y, scale = 1, degrees = 0) =>
    `<g transform="translate(${x} ${y}) scale(${scale}) rotate(${degrees} 64 64)">${body}</g>`;
export const repeat = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join('');

/** The point at `degrees` clockwise from straight up, round the middle of a square `2 * centre` wide. */
export function polar(centre, radius, degrees) {
    const angle = (degrees * Math.PI) / 180;
    return [centre + radius * Math.sin(angle), centre - radius * Math.cos(angle)];
}

export const wedge = (centre, radius, from, to) =>
    `M${centre},${centre}L${polar(centre, radius, from)}A${radius},${radius} 0 0 1 ${polar(centre, radius, to)}Z`;

export const document = (width, height, body) =>
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}">${body}</svg>`;

/** `more` may give a `border` [left, top, right, bottom] for slicing, and an `outline` to draw round it, in pixels. */
export const sprite = (name, width, height, body, more = {}) => ({
    name,
    width,
    height,
    svg: document(width, height, body),
    ...more,
});
