// The game's logo and the icon of the installed app.
import { drawing } from './icons.js';
import {
    circle,
    darker,
    document,
    hues,
    ink,
    lighter,
    place,
    rect,
    repeat,
    shape,
    sprite,
    stroke,
    wedge,
    white,
} from './svg.js';

/** Chunky lettering with a side below its face and an outline round both. */
function word(text, x, y, size, face, side) {
    const depth = size * 0.07;
    const copy = (down, paint) =>
        `<text x="${x}" y="${y + down}" font-size="${size}" text-anchor="middle" letter-spacing="3" ${paint}>${text}</text>`;
    return (
        repeat(3, (i) => copy((depth * i) / 2, `fill="${ink}" ${stroke(ink, 24)}`)) +
        repeat(6, (i) => copy((depth * (i + 1)) / 6, `fill="${side}"`)) +
        copy(-3, `fill="${lighter(face, 0.7)}"`) +
        copy(1, `fill="${face}"`)
    );
}

/** A row of pointed logs, tallest in the middle. */
function palisade(centre, top, bottom, count, width) {
    return repeat(count, (i) => {
        const x = centre + (i - count / 2) * width;
        const y = top + Math.abs(i - (count - 1) / 2) ** 2 * 2.2;
        const wood = i % 2 ? '#b9763f' : '#cf8d4e';
        const log = `M${x},${bottom}V${y + 40}L${x + width / 2},${y}L${x + width},${y + 40}V${bottom}Z`;
        return (
            shape(log, wood) +
            shape(`M${x},${y + 40}L${x + width / 2},${y}L${x + width},${y + 40}Z`, '#f2cf94') +
            rect(x + width * 0.7, y + 40, width * 0.3, bottom - y - 40, 0, darker(wood, 0.18)) +
            shape(log, 'none', stroke(ink, 7))
        );
    });
}

export function logo() {
    const body =
        place(drawing('zombie'), 322, 6, 1.25, 8) +
        palisade(400, 112, 450, 10, 62) +
        rect(64, 372, 672, 44, 12, '#8a5630', stroke(ink, 7)) +
        repeat(2, (i) => circle(122 + i * 556, 394, 9, hues.Yellow, stroke(ink, 4))) +
        `<g transform="rotate(-3 400 300)">${word('BRINDLE', 400, 316, 184, hues.Yellow, '#d9741f')}` +
        `${word('GATE', 400, 474, 176, white, '#9db4d6')}</g>`;
    return sprite('logo', 800, 520, body, { outline: 7 });
}

/** Launchers crop the corners, so all that matters is inside the middle circle. */
export function appIcon() {
    const rays = repeat(12, (i) => shape(wedge(256, 400, i * 30 - 7, i * 30 + 7), lighter(hues.Blue, 0.2)));
    const halo = repeat(24, (i) =>
        place(drawing('zombie'), 96 + 9 * Math.cos(i / 3.82), 60 + 9 * Math.sin(i / 3.82), 2.5, 6),
    );
    const inkOnly = `<filter id="ink"><feFlood flood-color="${ink}"/><feComposite in2="SourceAlpha" operator="in"/></filter>`;
    const hand = (x) =>
        repeat(3, (i) => rect(x + i * 25, 326 + Math.abs(i - 1) * 6, 25, 62, 12, '#8fd05a', stroke(ink, 7)));
    return document(
        512,
        512,
        rect(0, 0, 512, 512, 0, hues.Blue) +
            rays +
            inkOnly +
            `<g filter="url(#ink)">${halo}</g>` +
            place(drawing('zombie'), 96, 60, 2.5, 6) +
            palisade(256, 322, 530, 8, 68) +
            hand(66) +
            hand(371) +
            rect(-10, 432, 532, 44, 0, hues.Red, stroke(ink, 7)) +
            repeat(4, (i) => circle(154 + i * 68, 454, 9, hues.Yellow, stroke(ink, 4))),
    );
}
