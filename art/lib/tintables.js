// White shapes that take their colour from whoever shows them: interface pieces, then particles.
import { circle, ink, polar, rect, repeat, shape, sprite, stroke, wedge, white } from './svg.js';

const inked = stroke(ink, 6);
const even = (size) => ({ border: [size, size, size, size] });

/** Defines the paint "url(#fade)", which runs outwards through `opacities`. */
function fade(centre, opacities) {
    const stop = (opacity, i) =>
        `<stop offset="${i / (opacities.length - 1)}" stop-color="#fff" stop-opacity="${opacity}"/>`;
    return (
        `<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="${centre}" cy="${centre}" r="${centre}">` +
        `${opacities.map(stop).join('')}</radialGradient>`
    );
}

function shapes() {
    const rays = repeat(12, (i) => shape(wedge(128, 128, i * 30 - 8, i * 30 + 8), 'url(#fade)'));
    return [
        sprite('white', 16, 16, rect(0, 0, 16, 16, 0, white), { runsOn: true }),
        sprite('rounded', 64, 64, rect(0, 0, 64, 64, 26, white), even(28)),
        sprite('roundedSmall', 32, 32, rect(0, 0, 32, 32, 12, white), even(13)),
        sprite('capsule', 72, 64, rect(0, 0, 72, 64, 31, white), even(31)),
        sprite('tile', 72, 72, rect(3, 3, 66, 66, 25, white, inked), even(30)),
        sprite('selection', 80, 80, rect(5, 5, 70, 70, 29, 'none', stroke(white, 10)), even(36)),
        sprite('circle', 192, 192, circle(96, 96, 95.5, white)),
        sprite('disc', 128, 128, circle(64, 64, 61, white, inked)),
        sprite('ring', 128, 128, circle(64, 64, 53, 'none', stroke(white, 21))),
        sprite('ringThin', 128, 128, circle(64, 64, 59.5, 'none', stroke(white, 8))),
        sprite('glow', 96, 96, fade(48, [1, 0.85, 0.5, 0.2, 0.05, 0]) + circle(48, 48, 48, 'url(#fade)')),
        sprite('sunburst', 256, 256, fade(128, [1, 0.9, 0.5, 0]) + rays),
        sprite('pointer', 128, 160, shape('M64,4L103,50A61,61 0 1 1 25,50Z', white, inked)),
    ];
}

function particles() {
    const star = `M${repeat(10, (i) => `${polar(32, i % 2 ? 14 : 28, i * 36)} `)}Z`;
    const puff =
        circle(48, 48, 30, white) +
        repeat(6, (i) => circle(...polar(48, 26, i * 60 + 10), 21 - (i % 3) * 2, white));
    return [
        sprite('fxSpark', 64, 64, shape('M32,0Q36,28 64,32Q36,36 32,64Q28,36 0,32Q28,28 32,0Z', white)),
        sprite('fxPuff', 96, 96, puff),
        sprite('fxStar', 64, 64, shape(star, white, stroke(white, 6))),
        sprite('fxConfetti', 32, 32, shape('M9,2Q18,4 27,2Q20,16 23,30Q14,28 5,30Q2,16 9,2Z', white)),
        sprite(
            'fxFlame',
            64,
            64,
            shape(
                'M34,1C36,16 53,24 53,42A21,21 0 0 1 11,42C11,33 16,28 19,21L24,28C25,18 27,8 34,1Z',
                white,
            ),
        ),
        sprite('fxDrop', 32, 32, shape('M16,1C20,9 26,14 26,21A10,10 0 0 1 6,21C6,14 12,9 16,1Z', white)),
    ];
}

export const tintables = () => [...shapes(), ...particles()];
