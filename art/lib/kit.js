// The coloured shapes that every screen is built from. One pixel here is one screen unit.
import {
    circle,
    cream,
    darker,
    hues,
    ink,
    lighter,
    mix,
    polar,
    rect,
    repeat,
    sand,
    shape,
    sprite,
    stroke,
    wedge,
    white,
} from './svg.js';

const line = 6;
const inked = stroke(ink, line);
const orange = '#ff9a2e';
const night = '#43364d';
const ranks = {
    Uncommon: hues.Grey,
    Common: hues.Green,
    Rare: hues.Blue,
    Epic: hues.Purple,
    Legendary: orange,
};

/** An outlined slab whose face stands `lip` above its base and has sunk by `sunk`. */
function slab(width, height, radius, { face, rim = lighter(face), side = darker(face), lip, sunk = 0 }) {
    const [top, inner, round] = [sunk + line, width - 2 * line, radius - line];
    const faceHeight = height - 2 * line - lip;
    return (
        rect(0, sunk, width, height - sunk, radius, ink) +
        rect(line, top + 2, inner, height - top - line - 2, round, side) +
        rect(line, top, inner, faceHeight - 2, round, rim) +
        rect(line, top + 6, inner, faceHeight - 6, round, face)
    );
}

const glint = (x, y) => shape(`M${x},${y + 11}q1,-9 11,-11`, 'none', stroke(white, 5));

function buttons(name, colour) {
    const border = [34, 42, 34, 46];
    const pressed = { face: darker(colour, 0.08), side: darker(colour), lip: 12, sunk: 9 };
    return [
        sprite(`button${name}`, 80, 96, slab(80, 96, 30, { face: colour, lip: 12 }) + glint(16, 17), {
            border,
        }),
        sprite(`button${name}Down`, 80, 96, slab(80, 96, 30, pressed), { border }),
    ];
}

const roundButton = (name, colour) =>
    sprite(
        `round${name}`,
        120,
        120,
        circle(60, 60, 60, ink) +
            circle(60, 60, 54, darker(colour)) +
            `<ellipse cx="60" cy="55" rx="52" ry="49" fill="${lighter(colour)}"/>` +
            `<ellipse cx="60" cy="58" rx="52" ry="46" fill="${colour}"/>` +
            glint(25, 24),
    );

const fill = (name, colour) =>
    sprite(
        `fill${name}`,
        48,
        40,
        rect(0, 0, 48, 40, 19, darker(colour, 0.18)) +
            rect(0, 0, 48, 34, 17, colour) +
            rect(10, 5, 28, 8, 4, lighter(colour, 0.5)),
        { border: [20, 19, 20, 19] },
    );

const tab = (name, face) =>
    sprite(name, 80, 64, slab(80, 120, 30, { face, lip: 0 }), { border: [34, 38, 34, 8], runsOn: true });

function rankPieces(name, colour) {
    const frame =
        slab(96, 104, 28, { face: colour, lip: 8 }) +
        rect(14, 16, 68, 66, 15, darker(colour, 0.15)) +
        rect(14, 20, 68, 62, 15, lighter(colour, 0.45));
    const outline = 'M4,3H100L88,28L100,53H4L16,28Z';
    const banner =
        shape(outline, colour) +
        shape('M9,43H95L100,53H4Z', darker(colour, 0.2)) +
        shape(outline, 'none', inked);
    return [
        sprite(`frame${name}`, 96, 104, frame, { border: [34, 38, 34, 42] }),
        sprite(`banner${name}`, 104, 56, banner, { border: [28, 0, 28, 0] }),
    ];
}

function ribbon(name, colour) {
    const tail =
        shape('M4,32H80V124H4L28,78Z', darker(colour, 0.2), inked) +
        shape('M50,100L80,124V100Z', darker(colour, 0.6), inked);
    const band = `<g transform="translate(44 0)">${slab(112, 106, 18, { face: colour, lip: 8 })}</g>`;
    const body = `${tail}<g transform="matrix(-1 0 0 1 200 0)">${tail}</g>${band}`;
    return sprite(`ribbon${name}`, 200, 128, body, { border: [92, 0, 92, 0] });
}

/** The first sector is centred on the top; the others follow clockwise. */
function wheel() {
    const centre = 320;
    const colours = [hues.Red, cream, hues.Blue, cream, hues.Green, cream, hues.Purple, cream];
    const sector = (i, radius) => wedge(centre, radius, i * 45 - 22.5, i * 45 + 22.5);
    const body =
        circle(centre, centre, 320, ink) +
        circle(centre, centre, 313, hues.Yellow) +
        circle(centre, centre, 286, darker(hues.Yellow)) +
        repeat(
            8,
            (i) =>
                shape(sector(i, 278), colours[i] === cream ? sand : darker(colours[i], 0.15)) +
                shape(sector(i, 262), colours[i]),
        ) +
        repeat(8, (i) => shape(sector(i, 278), 'none', stroke(ink, 5))) +
        repeat(16, (i) =>
            circle(...polar(centre, 298, i * 22.5), 9, i % 2 ? white : hues.Red, stroke(ink, 4)),
        ) +
        circle(centre, centre, 46, hues.Yellow, inked) +
        circle(centre, centre, 24, lighter(hues.Yellow, 0.55));
    return sprite('wheelDisc', 640, 640, body);
}

function panels() {
    const paper = { face: cream, rim: white, side: sand };
    const even = (size) => ({ border: [size, size, size, size] });
    return [
        sprite('panel', 120, 128, slab(120, 128, 50, { ...paper, lip: 14 }), { border: [54, 56, 54, 66] }),
        sprite('card', 72, 80, slab(72, 80, 28, { ...paper, lip: 8 }), { border: [30, 36, 30, 38] }),
        sprite(
            'cardDark',
            72,
            80,
            slab(72, 80, 28, { face: night, rim: lighter(night, 0.15), side: mix(night, ink, 0.5), lip: 8 }),
            { border: [30, 36, 30, 38] },
        ),
        sprite(
            'well',
            72,
            72,
            rect(0, 0, 72, 72, 26, sand) +
                rect(1, 1, 70, 60, 25, darker(sand, 0.1)) +
                rect(1, 6, 70, 60, 25, sand),
            even(32),
        ),
        sprite('pill', 80, 72, rect(0, 0, 80, 72, 35, ink), even(35)),
        sprite('pillFull', 80, 72, rect(0, 0, 80, 72, 35, '#3f9a1e'), even(35)),
        sprite('barTrack', 64, 52, rect(0, 0, 64, 52, 25, ink) + rect(line, 10, 52, 36, 18, night), even(25)),
        sprite('bubble', 72, 72, rect(3, 3, 66, 66, 27, cream, inked), even(32)),
    ];
}

function markers() {
    const pin = 'M44,106L11,58A40,40 0 1 1 77,58Z';
    return [
        sprite(
            'bubbleTail',
            48,
            36,
            shape('M2,0H46V7L24,31L2,7Z', cream) + shape('M3,7L24,32L45,7', 'none', inked),
        ),
        sprite(
            'redDot',
            56,
            56,
            circle(28, 28, 25, hues.Red, inked) +
                shape('M16,26q1,-9 10,-10', 'none', stroke(lighter(hues.Red, 0.6), 5)),
        ),
        sprite(
            'wheelPointer',
            88,
            112,
            `<g transform="translate(3 4) scale(.94)">${shape(pin, hues.Red, inked)}</g>` +
                circle(44, 38, 14, white, stroke(ink, 5)),
        ),
    ];
}

export function kit() {
    const each = (colours, draw) => Object.entries(colours).flatMap(([name, colour]) => draw(name, colour));
    const { Green, Blue, Yellow, Red, Purple, Grey } = hues;
    return [
        ...each(hues, buttons),
        ...each({ Green, Blue, Yellow, Red, Grey }, roundButton),
        ...each({ Green, Blue, Yellow, Red, Purple }, fill),
        ...each({ Blue, Yellow, Red }, ribbon),
        ...each(ranks, rankPieces),
        tab('tabOn', Yellow),
        tab('tabOff', Grey),
        ...panels(),
        ...markers(),
        wheel(),
    ];
}
