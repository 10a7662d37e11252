// The two pictures of the splash. Each stands on the bottom of the screen, under a sky that content draws.
import { drawing } from './icons.js';
import {
    circle,
    darker,
    hues,
    ink,
    lighter,
    place,
    rect,
    repeat,
    shape,
    sprite,
    stroke,
    white,
} from './svg.js';

const width = 1080;
const inked = stroke(ink, 5);
const skin = '#ffcc99';
const rot = '#8fd05a';
const wood = '#b9763f';
const earth = '#ecc88a';
const grass = '#7ccb4a';

const at = (x, y, scale, body) => `<g transform="translate(${x} ${y}) scale(${scale})">${body}</g>`;
const mirrored = (body) => `<g transform="scale(-1 1)">${body}</g>`;
const shadow = (x, y, radius) =>
    `<ellipse cx="${x}" cy="${y}" rx="${radius}" ry="${radius / 4}" fill="${darker(earth, 0.2)}"/>`;
const each = (list, draw) => list.map((item) => draw(...item)).join('');

/** An icon with a heavier outline, standing with the middle of its foot on the point. */
function prop(name, x, y, scale, degrees = 0) {
    const body = drawing(name);
    const halo = repeat(12, (i) =>
        place(body, 2.6 * Math.cos(i / 1.91), 2.6 * Math.sin(i / 1.91), 1, degrees),
    );
    return at(
        x - 64 * scale,
        y - 120 * scale,
        scale,
        `<g filter="url(#ink)">${halo}</g>${place(body, 0, 0, 1, degrees)}`,
    );
}

const inkOnly = `<filter id="ink"><feFlood flood-color="${ink}"/><feComposite in2="SourceAlpha" operator="in"/></filter>`;

const pine =
    (colour, more = '') =>
    (x, y, scale) =>
        at(
            x,
            y,
            scale,
            rect(-9, -26, 18, 30, 3, darker(colour, 0.35), more) +
                repeat(3, (i) => {
                    const [half, foot] = [58 - i * 13, -20 - i * 42];
                    const tier = `M${-half},${foot}Q0,${foot + 14} ${half},${foot}L0,${foot - 78}Z`;
                    return (
                        shape(tier, colour) +
                        shape(
                            `M0,${foot - 78}L${half},${foot}Q${half * 0.6},${foot + 6} 12,${foot + 7}Z`,
                            darker(colour, 0.14),
                        ) +
                        (more && shape(tier, 'none', more))
                    );
                }),
        );

const peak = (x, y, half, foot) =>
    shape(`M${x - half},${foot}L${x},${y}L${x + half},${foot}Z`, '#8fc4ee') +
    shape(`M${x},${y}L${x + half},${foot}H${x + half * 0.2}Z`, '#7bb2e4') +
    at(
        x,
        y,
        (foot - y) / 300,
        shape(
            `M0,0L${(half / (foot - y)) * 80},80L34,66L10,96L-22,68L${(-half / (foot - y)) * 80},80Z`,
            white,
        ),
    );

/** Mountains, then two ranges of wooded hills, down to the picture's foot. */
const country = (height) =>
    each(
        [
            [150, 40, 360, 340],
            [900, 6, 400, 340],
            [520, 110, 300, 340],
        ],
        peak,
    ) +
    shape(`M0,270Q200,190 440,270T1080,230V${height}H0Z`, '#8fd6a0') +
    each(
        [
            [40, 280, 0.5],
            [110, 262, 0.42],
            [330, 262, 0.45],
            [700, 330, 0.5],
            [790, 326, 0.6],
            [1010, 290, 0.55],
        ],
        pine('#5fb98a'),
    ) +
    shape(`M0,340Q260,280 540,340T1080,320V${height}H0Z`, '#62b84f');

const tuft = (x, y) => shape(`M${x - 14},${y}l-4,-18l12,10l6,-20l6,20l12,-10l-4,18Z`, darker(grass, 0.16));
const flower = (x, y) =>
    repeat(5, (i) => circle(x + 8 * Math.sin(i * 1.257), y - 8 * Math.cos(i * 1.257), 6, white)) +
    circle(x, y, 5, hues.Yellow);
const bush = (x, y, scale) => {
    const lobes = [
        [-52, -8, 44],
        [0, -34, 56],
        [56, -6, 46],
    ];
    return at(
        x,
        y,
        scale,
        each(lobes, (dx, dy, radius) => circle(dx, dy, radius + 5, ink)) +
            each(lobes, (dx, dy, radius) => circle(dx, dy, radius, '#3f9e48')) +
            each(lobes, (dx, dy, radius) => circle(dx - 6, dy - 8, radius * 0.72, '#55b752')),
    );
};

function log(x, top, bottom, colour) {
    const outline = `M${x},${bottom}V${top + 34}L${x + 22},${top}L${x + 44},${top + 34}V${bottom}Z`;
    return (
        shape(outline, colour) +
        shape(`M${x},${top + 34}L${x + 22},${top}L${x + 44},${top + 34}Z`, '#f2cf94') +
        rect(x + 31, top + 34, 13, bottom - top - 34, 0, darker(colour, 0.18)) +
        shape(outline, 'none', inked)
    );
}

const fence = (left) =>
    repeat(9, (i) => log(left + i * 44, 372 + ((i * 7) % 3) * 9, 570, i % 2 ? wood : '#cf8d4e')) +
    rect(left - 6, 480, 408, 26, 6, '#8a5630', inked) +
    repeat(4, (i) => circle(left + 66 + i * 88, 493, 5, hues.Yellow));

const door =
    rect(3, 340, 127, 232, 6, '#7f93b0', inked) +
    rect(20, 358, 92, 80, 8, '#6a7d9b') +
    rect(20, 500, 92, 54, 8, '#6a7d9b') +
    repeat(2, (i) => circle(32 + i * 68, 370, 4, '#c9d6e8')) +
    rect(122, 290, 54, 292, 8, '#8a5630', inked) +
    rect(130, 320, 10, 250, 5, wood) +
    circle(149, 372, 27, lighter(hues.Yellow, 0.3), inked) +
    circle(143, 366, 11, white);

const gate = at(
    540,
    0,
    1,
    door +
        mirrored(door) +
        rect(-150, 452, 300, 34, 8, hues.Yellow, inked) +
        repeat(6, (i) => shape(`M${-132 + i * 46},483l20,-28h20l-20,28Z`, ink)) +
        shape('M0,236V120', 'none', stroke(ink, 8)) +
        shape('M2,122Q40,108 60,130T112,138L88,162L110,188Q76,196 58,178T2,176Z', hues.Yellow, inked) +
        shape('M-214,306L-160,226H160L214,306Z', hues.Red, inked) +
        repeat(7, (i) =>
            shape(`M${(i - 3) * 42},232L${(i - 3) * 54},300`, 'none', stroke(darker(hues.Red, 0.18), 5)),
        ) +
        rect(-222, 296, 444, 28, 12, darker(hues.Red), inked),
);

function bunting(from, to, y) {
    const colours = [hues.Red, white, hues.Blue, hues.Yellow];
    const point = (t) => [from + (to - from) * t, y + 150 * t * (1 - t)];
    return repeat(7, (i) => {
        const [[x1, y1], [x2, y2]] = [point(i / 7), point((i + 1) / 7)];
        return shape(
            `M${x1},${y1}L${x2},${y2}L${(x1 + x2) / 2},${(y1 + y2) / 2 + 44}Z`,
            colours[i % 4],
            stroke(ink, 4),
        );
    });
}

const claw = (x, y) =>
    repeat(3, (i) => rect(x + i * 13, y + Math.abs(i - 1) * 3, 13, 34, 6, rot, stroke(ink, 4)));

/** One of the icons' busts, given legs and arms. The right hand is raised, and may hold something. */
function person(name, x, y, scale, shirt, held = '') {
    const limb = (outline, colour) =>
        shape(outline, 'none', stroke(ink, 25)) + shape(outline, 'none', stroke(colour, 16));
    const leg = limb('M-16,-44V-14', '#4a5a86') + rect(-34, -16, 32, 18, 8, '#54382c', stroke(ink, 4));
    const hand = (dx, dy) => circle(dx, dy, 12, skin, stroke(ink, 4));
    return (
        shadow(x, y, 56 * scale) +
        at(
            x,
            y,
            scale,
            leg +
                mirrored(leg) +
                limb('M-30,-74Q-52,-66 -54,-50', shirt) +
                hand(-54, -44) +
                limb('M30,-74Q58,-78 66,-104', shirt) +
                prop(name, 0, -40, 1) +
                held +
                hand(68, -110),
        )
    );
}

function town() {
    const height = 1000;
    const zombies = [
        [60, 420, 0.85, -12],
        [268, 424, 0.95, 8],
        [812, 420, 0.9, -8],
        [1010, 428, 1, 12],
    ];
    const body =
        inkOnly +
        country(height) +
        each(
            [
                [170, 420, 1.25],
                [-10, 400, 1.1],
                [915, 420, 1.35],
                [1090, 390, 1.1],
            ],
            pine('#2f9455', stroke(ink, 4)),
        ) +
        each(zombies, (x, y, scale, degrees) => prop('zombie', x, y - 14, scale, degrees)) +
        rect(410, 300, 260, 260, 0, ink) +
        rect(0, 550, width, height - 550, 0, grass) +
        shape(
            `M410,560H670Q700,660 900,720T1080,800V${height}H0V810Q60,760 200,720T410,560Z`,
            darker(earth, 0.1),
        ) +
        shape(`M420,560H660Q690,672 894,732T1080,816V${height}H0V826Q60,774 206,732T420,560Z`, earth) +
        rect(0, 566, 400, 22, 0, darker(grass, 0.16)) +
        rect(680, 566, 400, 22, 0, darker(grass, 0.16)) +
        fence(-20) +
        fence(704) +
        each(zombies, (x) => claw(x - 70, 386) + claw(x + 34, 390)) +
        bunting(-10, 370, 420) +
        bunting(710, 1090, 420) +
        gate +
        each(
            [
                [300, 640],
                [40, 760],
                [790, 630],
                [1040, 760],
            ],
            tuft,
        ) +
        each(
            [
                [345, 612],
                [745, 615],
                [1050, 620],
                [30, 622],
            ],
            flower,
        ) +
        prop('tent', 140, 720, 1.9) +
        prop('store', 935, 722, 1.75) +
        each(
            [
                [470, 640, 12],
                [630, 680, 9],
                [170, 860, 13],
                [900, 880, 11],
                [420, 900, 9],
                [700, 930, 12],
            ],
            shadow,
        ) +
        person('server', 320, 800, 1.2, white, prop('water', 74, -112, 0.42)) +
        person('worker', 752, 806, 1.2, '#ff9a2e', prop('money', 76, -110, 0.5, -12)) +
        person('ranger', 530, 826, 1.55, '#6b8e3a', mirrored(prop('noto:axe', -86, -96, 0.62))) +
        each(
            [
                [20, 930, 1.3],
                [1066, 920, 1.35],
                [130, 1010, 1],
                [960, 1010, 1],
            ],
            bush,
        );
    return sprite('vistaTown', width, height, body, { runsOn: true });
}

function road() {
    const height = 800;
    const body =
        inkOnly +
        country(height) +
        each(
            [
                [90, 440, 1.2],
                [250, 410, 0.9],
                [780, 430, 0.95],
                [1030, 450, 1.3],
            ],
            pine('#2f9455', stroke(ink, 4)),
        ) +
        shape(`M0,440Q300,400 560,436T1080,430V${height}H0Z`, grass) +
        rect(892, 350, 18, 130, 4, '#8a5630', inked) +
        shape('M820,330H960L996,366L960,402H820Z', '#f2cf94', inked) +
        prop('gate', 900, 392, 0.45) +
        rect(0, 484, width, 150, 0, earth) +
        rect(0, 500, width, 118, 0, '#6c7489') +
        repeat(7, (i) => rect(20 + i * 160, 556, 90, 10, 5, '#ffe594')) +
        each(
            [
                [180, 680],
                [420, 462],
                [700, 690],
                [880, 672],
            ],
            tuft,
        ) +
        each(
            [
                [300, 672],
                [560, 680],
                [690, 460],
                [790, 720],
            ],
            flower,
        ) +
        each(
            [
                [20, 760, 1.2],
                [1060, 750, 1.25],
            ],
            bush,
        );
    return sprite('vistaRoad', width, height, body, { runsOn: true });
}

function skyPieces() {
    const haze =
        '<linearGradient id="haze" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff"/></linearGradient>';
    const cloud =
        rect(0, 64, 288, 64, 32, white) +
        circle(84, 70, 44, white) +
        circle(156, 58, 58, white) +
        circle(222, 80, 36, white);
    return [
        sprite('haze', 8, 64, haze + rect(0, 0, 8, 64, 0, 'url(#haze)'), { runsOn: true }),
        sprite('cloud', 288, 128, cloud),
    ];
}

export const vistas = () => [town(), road(), ...skyPieces()];
