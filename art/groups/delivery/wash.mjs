// Scooter wash. The scooter is drawn once in design space (y up) around
// the scene's fixed points: rear wheel (212, 136), front wheel (598, 149),
// stand (331, 118), body (367, 286), box cover (136, 477), dust (375, 238),
// pump (357, 124) and handle (451, 237). Each part's picture is the window of
// that drawing under its sprite, so the parts meet. The body is shaped so
// that all 29 foam spots fall on it: the delivery box carries the upper left
// spots, the cowl and seat the middle ones, the leg shield and front fender
// the right ones, the floorboard and wheels the low ones.

import { outline, lighten, n, SQUEEZE, unsqueeze } from '../../lib/ctx.mjs';
import { SCOOTER, windowed, rect, ellipse, path, tube, cloud, sparkle, st } from './common.mjs';

export const FOAM_SPOTS = [
  [67, 457], [127, 483], [200, 453], [62, 374], [141, 400], [207, 360], [123, 312], [199, 281], [281, 306], [352, 305],
  [139, 223], [221, 210], [292, 249], [294, 179], [163, 154], [450, 462], [477, 389], [538, 334], [505, 275], [571, 258],
  [619, 190], [520, 203], [375, 165], [447, 177], [572, 141], [232, 138], [60, 303], [365, 237], [457, 323],
];

// The sky picture is stretched 1.35 wide, and the layer squeezed by 0.85.
const SUN_SX = 1.35 * SQUEEZE;

const REAR = { x: 212, y: 136 };
const FRONT = { x: 598, y: 149 };
const R = 80; // tyre radius
const TYRE_PX = 176;
// The tyre pictures are drawn 1/0.85 wide (the layer squeezes them back round).
const TYRE_W = 2 * Math.ceil(TYRE_PX / 2 / SQUEEZE);

const v = (x, y) => `${n(x)} ${n(768 - y)}`; // design point -> SVG coordinates

function tyreArt(cx, cy, flat) {
  // flat: the lower half sags and spreads over the floor
  const p = [];
  const rubber = SCOOTER.tyre;
  if (flat) {
    p.push(
      `<path d="M${cx - R} ${cy - 6} A${R} ${R - 6} 0 0 1 ${cx + R} ${cy - 6} ` +
        `Q${cx + R + 8} ${cy + 52} ${cx + R - 6} ${cy + 70} Q${cx} ${cy + 82} ${cx - R + 6} ${cy + 70} Q${cx - R - 8} ${cy + 52} ${cx - R} ${cy - 6} Z" fill="${rubber}" stroke="#24272c" stroke-width="5" stroke-linejoin="round"/>`,
    );
    p.push(`<ellipse cx="${cx}" cy="${cy + 6}" rx="${R - 24}" ry="${R - 30}" fill="#9aa7b3" stroke="#66737f" stroke-width="4"/>`);
    p.push(`<ellipse cx="${cx}" cy="${cy + 6}" rx="14" ry="12" fill="#fff4dc" stroke="#66737f" stroke-width="3"/>`);
    // a nail and a sad little crease show the puncture
    p.push(`<path d="M${cx + 36} ${cy + 62} L${cx + 50} ${cy + 44}" stroke="#c9d3dc" stroke-width="5" stroke-linecap="round"/><circle cx="${cx + 50}" cy="${cy + 44}" r="6" fill="#9aa7b3" stroke="#66737f" stroke-width="2"/>`);
    p.push(`<path d="M${cx - 50} ${cy + 56} Q${cx - 36} ${cy + 48} ${cx - 22} ${cy + 58}" fill="none" stroke="#565b63" stroke-width="4" stroke-linecap="round"/>`);
    return p.join('');
  }
  p.push(`<circle cx="${cx}" cy="${cy}" r="${R}" fill="${rubber}" stroke="#24272c" stroke-width="5"/>`);
  p.push(`<circle cx="${cx}" cy="${cy}" r="${R - 14}" fill="none" stroke="#565b63" stroke-width="4" stroke-dasharray="10 8"/>`);
  p.push(`<circle cx="${cx}" cy="${cy}" r="${R - 26}" fill="#9aa7b3" stroke="#66737f" stroke-width="4"/>`);
  for (const a of [0, 60, 120]) p.push(`<rect x="${cx - 4}" y="${cy - 46}" width="8" height="92" rx="4" fill="#c9d3dc" transform="rotate(${a} ${cx} ${cy})"/>`);
  p.push(`<circle cx="${cx}" cy="${cy}" r="14" fill="#fff4dc" stroke="#66737f" stroke-width="3"/>`);
  p.push(`<circle cx="${cx + 34}" cy="${cy - 26}" r="6" fill="#e8503a" stroke="#a83a2b" stroke-width="2"/>`); // valve
  return p.join('');
}

function stand() {
  const m = SCOOTER.metal;
  return (
    tube(`M${v(304, 172)} L${v(286, 70)}`, m, 12) +
    tube(`M${v(356, 172)} L${v(376, 70)}`, m, 12) +
    tube(`M${v(292, 104)} L${v(370, 104)}`, m, 8) +
    rect(270, 768 - 72, 40, 14, 6, '#66737f', 3) +
    rect(356, 768 - 72, 40, 14, 6, '#66737f', 3)
  );
}

function body() {
  const C = SCOOTER;
  const p = [];
  // front fork down to the hub (the wheel picture lies under the body)
  p.push(tube(`M${v(520, 300)} L${v(FRONT.x, FRONT.y)}`, C.metal, 16));
  p.push(`<circle cx="${FRONT.x}" cy="${768 - FRONT.y}" r="13" fill="#c9d3dc" stroke="#66737f" stroke-width="3"/>`);
  // rear rack
  p.push(rect(36, 768 - 302, 206, 14, 6, C.metal, 3));
  // delivery box
  p.push(rect(40, 768 - 462, 192, 166, 18, C.box, 5));
  p.push(rect(50, 768 - 452, 172, 20, 8, lighten(C.box, 0.25), 0));
  p.push(ellipse(136, 380, 44, 44, C.trim, 4));
  p.push(
    `<path d="M${v(108, 392)} L${v(164, 392)} L${v(136, 344)} Z" fill="#ffd34e" stroke="#d99a4e" stroke-width="4" stroke-linejoin="round"/>` +
      `<circle cx="128" cy="${768 - 384}" r="6" fill="#e8503a"/><circle cx="144" cy="${768 - 372}" r="5" fill="#e8503a"/><circle cx="134" cy="${768 - 364}" r="4" fill="#e8503a"/>`,
  );
  // rear cowl with the wheel arch over the rear wheel
  const ar = R + 14;
  p.push(
    `<path d="M${v(56, 206)} Q${v(52, 286)} ${v(120, 296)} L${v(338, 296)} Q${v(356, 294)} ${v(352, 262)} L${v(340, 196)} ` +
      `L${v(REAR.x + ar, 160)} A${ar} ${ar} 0 0 0 ${v(REAR.x - ar, 160)} L${v(82, 164)} Q${v(58, 172)} ${v(56, 206)} Z" fill="${C.body}" ${st(C.body, 5)}/>`,
  );
  p.push(`<path d="M${v(84, 262)} Q${v(170, 280)} ${v(320, 276)}" fill="none" stroke="${lighten(C.body, 0.5)}" stroke-width="9" stroke-linecap="round"/>`);
  p.push(ellipse(60, 768 - 236, 10, 16, '#ff6b5a', 3)); // tail light
  // tunnel under the seat, floorboard with its mat
  p.push(path(`M${v(326, 296)} L${v(326, 190)} L${v(470, 190)} L${v(462, 250)} Q${v(420, 290)} ${v(380, 296)} Z`, C.body, 5));
  p.push(path(`M${v(316, 196)} L${v(540, 196)} Q${v(556, 196)} ${v(552, 176)} L${v(548, 150)} L${v(316, 150)} Q${v(304, 150)} ${v(306, 170)} Z`, C.body, 5));
  p.push(rect(330, 768 - 200, 200, 12, 6, '#5b5f66', 0));
  // leg shield rising to the steering column
  p.push(
    path(
      `M${v(470, 152)} L${v(552, 156)} Q${v(604, 176)} ${v(600, 250)} Q${v(588, 340)} ${v(530, 430)} L${v(486, 446)} ` +
        `Q${v(432, 440)} ${v(436, 396)} Q${v(438, 300)} ${v(466, 250)} Z`,
      C.body,
      5,
    ),
  );
  p.push(`<path d="M${v(572, 220)} Q${v(570, 320)} ${v(516, 410)}" fill="none" stroke="${lighten(C.body, 0.5)}" stroke-width="8" stroke-linecap="round"/>`);
  // front fender over the front wheel
  const fr = R + 16;
  p.push(
    `<path d="M${v(FRONT.x - fr, 176)} A${fr} ${fr} 0 0 1 ${v(FRONT.x + fr - 6, 190)} L${v(FRONT.x + fr - 28, 196)} A${fr - 24} ${fr - 24} 0 0 0 ${v(FRONT.x - fr + 24, 176)} Z" fill="${C.body}" ${st(C.body, 5)}/>`,
  );
  // seat
  p.push(rect(168, 768 - 326, 210, 36, 18, C.seat, 5));
  p.push(rect(186, 768 - 320, 160, 8, 4, lighten(C.seat, 0.3), 0));
  // steering column, handlebar with grips, mirror, headlight
  p.push(tube(`M${v(486, 440)} L${v(476, 474)}`, C.metal, 14));
  p.push(tube(`M${v(404, 482)} L${v(528, 482)}`, C.metal, 10));
  p.push(rect(392, 768 - 490, 34, 18, 8, '#4a2f1d', 3), rect(512, 768 - 490, 30, 18, 8, '#4a2f1d', 3));
  p.push(tube(`M${v(440, 486)} L${v(426, 512)}`, '#66737f', 5));
  p.push(ellipse(424, 768 - 514, 18, 11, '#cdeefc', 3));
  p.push(path(`M${v(500, 470)} Q${v(560, 470)} ${v(566, 436)} Q${v(562, 404)} ${v(520, 404)} Z`, C.body, 5));
  p.push(ellipse(548, 768 - 438, 17, 17, '#fff6c8', 4));
  p.push(`<circle cx="544" cy="${768 - 442}" r="5" fill="#ffffff"/>`);
  return p.join('');
}

function boxCover() {
  const c = outline(SCOOTER.box, 0.12);
  return (
    path(`M${v(30, 458)} L${v(242, 458)} L${v(242, 474)} Q${v(240, 496)} ${v(216, 496)} L${v(56, 496)} Q${v(32, 496)} ${v(30, 474)} Z`, c, 5) +
    rect(104, 768 - 506, 64, 14, 7, '#4a2f1d', 3) +
    `<path d="M${v(46, 466)} L${v(226, 466)}" stroke="${lighten(c, 0.35)}" stroke-width="5" stroke-linecap="round"/>`
  );
}

// Mud: blotches and splashes over the body parts, under the foam.
function dust() {
  const mud = '#9b6a3c';
  const blobs = [
    [80, 250, 26], [150, 228, 34], [250, 262, 28], [300, 214, 24], [200, 196, 22], [120, 184, 18],
    [260, 306, 20], [360, 240, 26], [400, 176, 22], [480, 172, 20], [512, 232, 28], [560, 296, 24],
    [494, 352, 22], [530, 210, 18], [600, 214, 20], [650, 186, 16], [160, 150, 16], [250, 140, 18],
    [560, 150, 16], [616, 140, 14], [88, 330, 18], [190, 420, 20], [70, 410, 16],
  ];
  const p = [];
  for (const [x, y, r] of blobs) {
    p.push(`<path d="M${v(x - r, y)} Q${v(x - r, y + r * 0.9)} ${v(x, y + r * 0.8)} Q${v(x + r * 1.1, y + r)} ${v(x + r, y)} Q${v(x + r * 0.8, y - r * 0.9)} ${v(x, y - r * 0.7)} Q${v(x - r * 1.1, y - r * 0.8)} ${v(x - r, y)} Z" fill="${mud}" fill-opacity="0.82"/>`);
    p.push(`<circle cx="${n(x + r * 1.3)}" cy="${n(768 - y - r * 0.6)}" r="${n(r * 0.22)}" fill="${mud}" fill-opacity="0.8"/>`);
    p.push(`<circle cx="${n(x - r * 0.9)}" cy="${n(768 - y + r * 1.0)}" r="${n(r * 0.16)}" fill="${mud}" fill-opacity="0.8"/>`);
  }
  return p.join('');
}

function pump() {
  const c = '#4f86d9';
  const p = [];
  // hose from the foot of the pump to the rear tyre's valve
  p.push(tube(`M${v(438, 84)} Q${v(340, 30)} ${v(300, 80)} Q${v(268, 118)} ${v(250, 158)}`, '#3b3f46', 8));
  p.push(rect(238, 768 - 170, 20, 20, 5, '#9aa7b3', 3));
  // foot plate, barrel, gauge, top cap
  p.push(rect(408, 768 - 76, 84, 16, 7, '#66737f', 3));
  p.push(rect(434, 768 - 200, 34, 128, 10, c, 4));
  p.push(`<path d="M${v(444, 190)} L${v(444, 86)}" stroke="${lighten(c, 0.45)}" stroke-width="6" stroke-linecap="round"/>`);
  p.push(ellipse(451, 768 - 112, 20, 20, '#ffffff', 3), `<path d="M${v(451, 112)} L${v(462, 122)}" stroke="#e8503a" stroke-width="4" stroke-linecap="round"/>`);
  p.push(rect(428, 768 - 210, 46, 14, 6, '#66737f', 3));
  return p.join('');
}

function pumpHandle() {
  return (
    rect(446, 768 - 258, 10, 58, 4, '#c9d3dc', 3) +
    rect(394, 768 - 272, 114, 20, 10, '#4a2f1d', 4) +
    `<path d="M${v(404, 266)} L${v(498, 266)}" stroke="${lighten('#4a2f1d', 0.35)}" stroke-width="4" stroke-linecap="round"/>`
  );
}

function foam(w, h) {
  const bubbles = [
    [0.5, 0.55, 0.34],
    [0.26, 0.6, 0.22],
    [0.74, 0.6, 0.22],
    [0.36, 0.34, 0.2],
    [0.64, 0.32, 0.2],
    [0.5, 0.78, 0.18],
    [0.16, 0.42, 0.13],
    [0.86, 0.42, 0.12],
  ];
  const s = Math.min(w, h);
  const p = [];
  const rim = '#9fd6ee';
  for (const [x, y, r] of bubbles) p.push(`<circle cx="${n(x * w)}" cy="${n(y * h)}" r="${n(r * s)}" fill="${rim}"/>`);
  for (const [x, y, r] of bubbles) p.push(`<circle cx="${n(x * w)}" cy="${n(y * h)}" r="${n(r * s - 3)}" fill="#ffffff"/>`);
  for (const [x, y, r] of bubbles) p.push(`<circle cx="${n(x * w - r * s * 0.35)}" cy="${n(y * h - r * s * 0.35)}" r="${n(r * s * 0.22)}" fill="#e6f6fd"/>`);
  for (const [x, y, r] of [
    [0.08, 0.2, 0.06],
    [0.92, 0.16, 0.05],
    [0.94, 0.8, 0.05],
  ]) p.push(`<circle cx="${n(x * w)}" cy="${n(y * h)}" r="${n(r * s)}" fill="#ffffff" stroke="${rim}" stroke-width="2"/>`);
  return p.join('');
}

function sponge(w, h) {
  const y = '#ffd23f';
  const p = [];
  p.push(rect(6, 14, w - 12, h - 22, 16, y, 4));
  p.push(rect(6, h - 30, w - 12, 22, 10, '#5aa83c', 4));
  for (const [x, yy, r] of [
    [30, 34, 6],
    [60, 46, 5],
    [96, 32, 7],
    [118, 52, 5],
    [44, 60, 4],
    [84, 62, 5],
  ]) p.push(`<circle cx="${x}" cy="${yy}" r="${r}" fill="${outline(y, 0.15)}"/>`);
  // a little foam on top
  for (const [x, r] of [
    [30, 12],
    [52, 10],
    [104, 11],
  ]) p.push(`<circle cx="${x}" cy="14" r="${r}" fill="#ffffff" stroke="#9fd6ee" stroke-width="2"/>`);
  return p.join('');
}

// The shower pipe: 100 x 558 with anchor (0.1, 0.9), i.e. the finger holds
// the point (10, 502) from the lower left, which is where the spray emitter
// sits. The shower head's face is there, pointing down; the hose hangs
// below and to the right of the finger.
const PIPE = { w: 100, h: 558 };
function pipe() {
  const { h } = PIPE;
  const hx = 10;
  const hy = h - 502; // 56 from the top
  const p = [];
  p.push(tube(`M60 110 Q88 170 62 240 Q30 320 64 400 Q92 470 58 ${h - 6}`, '#5ec8f2', 12));
  p.push(tube(`M${hx + 24} ${hy - 8} L64 106`, '#c9d3dc', 16));
  p.push(`<path d="M${hx - 8} ${hy - 4} Q${hx + 4} ${hy - 40} ${hx + 40} ${hy - 30} L${hx + 46} ${hy - 10} Q${hx + 20} ${hy + 6} ${hx - 8} ${hy - 4} Z" fill="#9aa7b3" ${st('#9aa7b3', 4)}/>`);
  p.push(ellipse(hx + 18, hy - 4, 22, 8, '#c9d3dc', 3));
  for (const dx of [-2, 6, 14, 22, 30, 38]) p.push(`<circle cx="${hx + dx}" cy="${hy - 3}" r="2" fill="#4f86d9"/>`);
  return p.join('');
}

function toolButton(ctx, kind) {
  const S = 150;
  const colors = { 1: '#4f86d9', 2: '#ffd23f', 3: '#5ec8f2' };
  const c = colors[kind];
  const p = [];
  p.push(`<rect x="8" y="8" width="${S - 16}" height="${S - 16}" rx="30" fill="#ffffff" stroke="${outline(c, 0.1)}" stroke-width="7"/>`);
  p.push(rect(18, 18, S - 36, S - 36, 22, lighten(c, 0.78), 0));
  if (kind === 1) {
    // pump
    p.push(rect(62, 46, 26, 70, 8, '#4f86d9', 4), rect(40, 38, 70, 12, 6, '#4a2f1d', 3), rect(50, 112, 50, 12, 6, '#66737f', 3));
    p.push(tube('M62 110 Q30 110 32 80', '#3b3f46', 5));
  } else if (kind === 2) {
    p.push(`<g transform="translate(13 35) scale(0.88)">${sponge(140, 96)}</g>`);
  } else {
    p.push(path('M46 64 Q56 34 92 40 L98 56 Q70 70 46 64 Z', '#9aa7b3', 4), tube('M96 48 L118 92', '#c9d3dc', 10));
    for (const [x, y] of [
      [44, 84],
      [58, 96],
      [72, 90],
      [50, 112],
      [66, 118],
      [82, 108],
    ]) p.push(ellipse(x, y, 5, 8, '#5ec8f2', 2));
  }
  return ctx.svg(S, S, p.join(''));
}

function yard() {
  const p = [];
  // the picture is transparent above the hedge so the sky and clouds behind show
  const hedgeTop = 768 - 548;
  let d = `M-20 ${hedgeTop + 30}`;
  for (let x = -20; x < 1044; x += 64) d += ` Q${x + 32} ${hedgeTop - 22 + ((x / 64) % 2) * 10} ${x + 64} ${hedgeTop + 30}`;
  p.push(path(`${d} L1044 ${768 - 220} L-20 ${768 - 220} Z`, '#5aa83c', 4));
  // garage wall with a door and a tap, on the left half
  p.push(rect(-20, 768 - 470, 560, 260, 6, '#f3dfb5', 4));
  for (let y = 768 - 450; y < 768 - 220; y += 36) p.push(`<path d="M-20 ${y} L540 ${y}" stroke="#e6cfa0" stroke-width="3"/>`);
  p.push(rect(560, 768 - 430, 300, 200, 6, '#bfe3f7', 4));
  for (let y = 768 - 410; y < 768 - 230; y += 30) p.push(`<path d="M566 ${y} L854 ${y}" stroke="#9fc9e4" stroke-width="4"/>`);
  p.push(rect(548, 768 - 444, 324, 22, 6, '#4f86d9', 4));
  p.push(`<text x="710" y="${768 - 427}" font-family="Comic Neue" font-weight="bold" font-size="18" text-anchor="middle" fill="#ffffff">SCOOTER WASH</text>`);
  // floor: light tiles with a drain
  p.push(`<rect x="-20" y="${768 - 230}" width="1064" height="240" fill="#dfe5ea"/>`);
  p.push(`<rect x="-20" y="${768 - 236}" width="1064" height="12" fill="#b9c0c7"/>`);
  for (let x = -20; x < 1044; x += 90) p.push(`<path d="M${x + 30} ${768 - 226} L${x - 30} 768" stroke="#c9d0d6" stroke-width="3"/>`);
  for (const y of [768 - 170, 768 - 100]) p.push(`<path d="M-20 ${y} L1044 ${y}" stroke="#c9d0d6" stroke-width="3"/>`);
  p.push(ellipse(760, 768 - 60, 46, 12, '#9aa7b3', 3));
  for (const dx of [-24, -8, 8, 24]) p.push(`<path d="M${760 + dx} ${768 - 66} L${760 + dx} ${768 - 54}" stroke="#66737f" stroke-width="3"/>`);
  // bucket with bubbles and a little puddle
  p.push(ellipse(820, 768 - 154, 70, 14, '#8fd3f4', 3));
  p.push(path(`M${v(770, 236)} L${v(860, 236)} L${v(850, 160)} L${v(780, 160)} Z`, '#ff8fb1', 4));
  p.push(`<path d="M${v(774, 236)} Q${v(815, 290)} ${v(856, 236)}" fill="none" stroke="#66737f" stroke-width="4"/>`);
  for (const [x, y, r] of [
    [790, 244, 12],
    [812, 250, 14],
    [836, 244, 12],
    [824, 262, 9],
  ]) p.push(`<circle cx="${x}" cy="${768 - y}" r="${r}" fill="#ffffff" stroke="#9fd6ee" stroke-width="2"/>`);
  p.push(sparkle(700, 768 - 260, 10, '#ffffff'));
  return p.join('');
}

function sky() {
  const W = 1024;
  const H = 460;
  return (
    `<rect width="${W}" height="${H}" fill="#8fd3f4"/><rect y="${H - 170}" width="${W}" height="170" fill="#a9ddf6"/>` +
    // the sun, at about x 640 of the screen: clear of the next button (786..898
    // on screen) and round after the picture's 1.35 stretch and the squeeze
    `<ellipse cx="654" cy="92" rx="${n(56 / SUN_SX)}" ry="56" fill="#ffe066"/><ellipse cx="654" cy="92" rx="${n(42 / SUN_SX)}" ry="42" fill="#ffd23f"/>`
  );
}

export default function wash(ctx) {
  const out = [];
  const scooter = {
    body: body(),
    cover: boxCover(),
  };
  out.push({
    name: 'Scooter_sky_bg.png',
    w: 1024,
    h: 460,
    desc: 'wash scene sky behind the clouds, centred (471, 547): covers y 317..777; stretched 1.35 x 0.85 it covers the screen width',
    svg: ctx.svg(1024, 460, sky()),
  });
  const clouds = [
    [220, 120],
    [180, 100],
    [150, 84],
  ];
  clouds.forEach(([w, h], i) =>
    out.push({ name: `Scooter_cloud${i + 1}.png`, w, h, desc: `drifting cloud ${i + 1} of the wash scene`, svg: ctx.svg(w, h, cloud(w / 2, h / 2 + 4, w * 0.86)) }),
  );
  out.push({
    name: 'Scooter_bg.png',
    w: 1024,
    h: 768,
    desc: 'wash yard: hedge, garage wall, wash bay and tiled floor; transparent above the hedge (about y 550) so the sky and drifting clouds behind it show',
    svg: ctx.svg(1024, 768, yard()),
  });
  out.push(windowed(ctx, 'Scooter_main_stand.png', 331, 118, 140, 124, stand(), 'the centre stand under the scooter, centred (331, 118); its feet on the floor near y 62'));
  out.push({
    name: 'Scooter_main_tyre_main.png',
    w: TYRE_W,
    h: TYRE_PX,
    desc: 'the pumped-up tyre (radius 80, drawn 1/0.85 wide so it is round on the squeezed screen), front wheel at (598, 149) and, once pumped, the rear wheel at (212, 136)',
    svg: ctx.svg(TYRE_W, TYRE_PX, unsqueeze(tyreArt(TYRE_W / 2, TYRE_PX / 2, false), TYRE_W / 2)),
  });
  out.push({
    name: 'Scooter_main_tyre_punchared.png',
    w: TYRE_W,
    h: TYRE_PX,
    desc: 'the flat rear tyre at (212, 136): same size as the pumped one, sagging onto the floor with a nail in it',
    svg: ctx.svg(TYRE_W, TYRE_PX, unsqueeze(tyreArt(TYRE_W / 2, TYRE_PX / 2, true), TYRE_W / 2)),
  });
  out.push(windowed(ctx, 'Scooter_main_bike.png', 367, 286, 680, 470, scooter.body, 'the delivery scooter (the title scooter: yellow, red box) centred (367, 286), open where the wheels show; all 29 foam spots lie on it'));
  out.push(windowed(ctx, 'Scooter_main_boxcover.png', 136, 477, 220, 60, scooter.cover, 'the lid of the delivery box, centred (136, 477) on top of the box of Scooter_main_bike.png'));
  out.push(windowed(ctx, 'Scooter_dust.png', 375, 238, 680, 480, dust(), 'mud splashes over the scooter body, centred (375, 238); removed when soaping is done'));
  for (let k = 1; k <= 3; k++) {
    out.push({ name: `Scooter_panel_button_${k}.png`, w: 150, h: 150, desc: `tool button ${k} (${['pump', 'sponge', 'shower'][k - 1]}) at x 1000, 200 apart; dimmed by opacity when inactive`, svg: toolButton(ctx, k) });
  }
  out.push({
    name: 'Scooter_mask.png',
    w: 92,
    h: 80,
    desc: 'a soap foam spot (29 of them pulse over the scooter); 92 x 80 so neighbouring spots overlap and the foam covers the scooter',
    svg: ctx.svg(92, 80, foam(92, 80)),
  });
  out.push(windowed(ctx, 'Scooter_pump.png', 357, 124, 270, 176, pump(), 'the floor pump, centred (357, 124): barrel under the handle at x 451, hose to the rear tyre valve'));
  out.push(windowed(ctx, 'Scooter_handlePump.png', 451, 237, 130, 76, pumpHandle(), 'the pump handle (T bar with its rod), centred (451, 237) over the barrel; 130 x 76 for an easy tap, pushed down 29 per stroke'));
  out.push({
    name: 'Scooter_sponge.png',
    w: 140,
    h: 96,
    desc: 'the sponge held under the finger while soaping; its 140 x 96 box is what touches the foam spots',
    svg: ctx.svg(140, 96, sponge(140, 96)),
  });
  out.push({
    name: 'Scooter_pipe.png',
    w: PIPE.w,
    h: PIPE.h,
    desc: 'the shower pipe: anchor (0.1, 0.9) puts the shower head, and the spray emitter at (10, 502), under the finger; the hose hangs below',
    svg: ctx.svg(PIPE.w, PIPE.h, pipe()),
  });
  return out;
}

