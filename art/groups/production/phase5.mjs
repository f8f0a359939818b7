// Phase 5: chilli and mayonnaise sauces.
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   machine 900 x 430 at (486, 515) -> 36..936 x 300..730: chilli tank over
//     x 209, mayonnaise tank over x 741, nozzles ending at y 308 straight
//     above the plates' stops (207, 156) and (742, 156); lever hubs at the
//     levers' pivots (317, 428) and (848, 428).
//   levers 130 x 44 on anchor (0.05, 0.5): pivot (6.5, 22); the bar points
//     right (box x 311..441 / 842..972, y 406..450, where the hints at
//     x 360 / 890 point) and swings down at 90 deg.
//   spouts 110 x 150 at (209, 232) / (741, 232) -> y 157..307: the sauce
//     falls from the nozzle to the middle of the base.
//   plate 260 x 128: a pan with the dough base centred at (130, 64), where
//     the two sauce layers (children at (130, 64)) grow from scale 0;
//     sauces 200 x 70 stay inside the base's 216 x 72 top.

import { Y, st, box, ell, disc, poly, p, path, line, bolt, scenePiece, localPiece, outline, mix, lighten, n, WIDE_BG_W, SQUEEZE } from './kit.mjs';
import { wall, windowPane } from './backdrop.mjs';
import { DOUGH } from './phase2.mjs';
import { PIZZA_COLORS } from '../../lib/pizza.mjs';

const STEEL = '#c9d3dc';
const STEEL_MID = '#9aa7b3';
const STEEL_DARK = '#66737f';
const DOUGH_LINE = '#d9b46a';
const PAN = '#b9c3cc';
export const CHILLI = PIZZA_COLORS.sauce;
export const MAYO = '#fff6d8';
const MAYO_LINE = '#e6d49a';
const FRAME = '#5aa83c';

function background(ctx) {
  const W = WIDE_BG_W;
  const bx = (x) => x + (W - 1024) / 2;
  const q = [];
  q.push(wall(ctx, W, 1, { trimY: 300, floorY: 60, tile: 46 }));
  // strings of chillies and garlic on the strips either side of the machine,
  // hung from nails below the corners where the settings gear (design y
  // 683..747) and the next button (y 643..755) sit
  for (const [x, name] of [[-40, 'hot-pepper'], [1060, 'garlic']]) {
    q.push(`<path d="M${bx(x)} ${Y(624)} L${bx(x)} ${Y(330)}" stroke="#b98546" stroke-width="4"/>`);
    q.push(`<circle cx="${bx(x)}" cy="${Y(626)}" r="5" fill="#7a4a1e"/>`);
    for (let i = 0; i < 5; i++) q.push(ctx.place(name, bx(x) - 28 + (i % 2 ? 8 : -8), Y(588 - i * 58) - 28, 56, { rotate: i % 2 ? 20 : -20 }));
  }
  return q.join('');
}

function tank(ctx, cx, body, label, text, textColor) {
  const q = [];
  // tank, cap and nozzle cone down to y 308
  q.push(path(`M${p(cx - 36, 392)} L${p(cx - 12, 318)} L${p(cx + 12, 318)} L${p(cx + 36, 392)} Z`, STEEL_MID, { stroke: STEEL_DARK }));
  q.push(box(cx - 10, 306, cx + 10, 322, 4, STEEL_DARK));
  q.push(box(cx - 84, 388, cx + 84, 640, 40, body, { sw: 4.5 }));
  q.push(box(cx - 70, 590, cx - 56, 620, 7, lighten(body, 0.35), { stroke: false }));
  q.push(box(cx - 70, 420, cx - 56, 570, 7, lighten(body, 0.35), { stroke: false }));
  q.push(box(cx - 62, 470, cx + 62, 550, 16, label, { sw: 3.5 }));
  q.push(ctx.text(text, cx, Y(498), 30, { fill: textColor }));
  q.push(box(cx - 56, 636, cx + 56, 668, 10, STEEL, { stroke: STEEL_DARK }));
  return q.join('');
}

function machine(ctx) {
  const q = [];
  // gantry: top beam and hangers
  for (const x of [120, 460, 520, 860]) q.push(box(x - 8, 690, x + 8, 734, 3, STEEL_MID, { stroke: STEEL_DARK, sw: 3 }));
  q.push(box(50, 660, 922, 704, 20, FRAME, { sw: 4.5 }));
  q.push(box(64, 688, 908, 696, 4, lighten(FRAME, 0.3), { stroke: false }));
  for (const x of [70, 902]) q.push(bolt(x, 682, 6, lighten(FRAME, 0.55)));
  q.push(ctx.text('SAUCE STATION', 486, Y(670), 28, { fill: '#ffffff' }));
  // hoses from the beam into the tank caps
  for (const cx of [209, 741]) q.push(box(cx - 10, 660, cx + 10, 672, 3, STEEL_DARK, { stroke: false }));
  q.push(tank(ctx, 209, CHILLI, '#ffffff', 'CHILLI', CHILLI));
  q.push(tank(ctx, 741, MAYO, '#5aa83c', 'MAYO', '#ffffff'));
  // lever brackets: from the tank's right side to the hub at the pivot
  for (const [hx, tx] of [[317, 293], [848, 825]]) {
    q.push(box(tx - 6, 414, hx + 4, 442, 10, STEEL, { stroke: STEEL_DARK }));
    q.push(disc(hx, 428, 20, STEEL_MID, { stroke: STEEL_DARK, sw: 4 }));
  }
  // a little control box between the tanks
  q.push(box(400, 470, 572, 620, 22, FRAME, { sw: 4.5 }));
  q.push(disc(446, 566, 24, '#fff4dc', { stroke: outline(FRAME), sw: 4 }));
  q.push(line(446, 566, 446 + 16 / SQUEEZE, 580, '#e8503a', 4));
  q.push(disc(526, 566, 24, '#fff4dc', { stroke: outline(FRAME), sw: 4 }));
  q.push(line(526, 566, 526 - 14 / SQUEEZE, 582, '#e8503a', 4));
  for (const [x, c] of [[440, '#ffd34e'], [486, CHILLI], [532, '#6fcf4a']]) q.push(disc(x, 506, 12, c, { sw: 3 }));
  q.push(box(380, 600, 400, 612, 4, STEEL_DARK, { stroke: false }), box(572, 600, 600, 612, 4, STEEL_DARK, { stroke: false }));
  return q.join('');
}

function lever(knob) {
  // 130 x 44, pivot (6.5, 22)
  const q = [];
  q.push(`<rect x="2" y="15" width="100" height="14" rx="7" fill="${STEEL}" ${st(STEEL_DARK, 3.5)}/>`);
  q.push(`<rect x="12" y="18" width="80" height="4" rx="2" fill="#ffffff" opacity="0.8"/>`);
  q.push(`<circle cx="106" cy="22" r="19" fill="${knob}" ${st(knob, 4)}/>`);
  q.push(`<ellipse cx="100" cy="15" rx="7" ry="5" fill="${lighten(knob, 0.5)}"/>`);
  q.push(`<circle cx="7" cy="22" r="6" fill="${STEEL_MID}" ${st(STEEL_DARK, 2.5)}/>`);
  return q.join('');
}

function spout(frame, color, line_) {
  // 110 x 150 from the nozzle (top, x 55) down to the base (bottom)
  const q = [];
  const w = frame === 1 ? 0 : 4;
  q.push(`<path d="M47 0 L63 0 Q${62 + w} 50 ${60 - w} 96 Q58 120 70 134 Q56 142 40 134 Q52 120 ${50 - w} 96 Q${48 + w} 50 47 0 Z" fill="${color}" ${st(line_, 3)}/>`);
  q.push(`<path d="M53 10 Q${54 + w} 50 ${52 - w} 90" fill="none" stroke="${lighten(color, 0.45)}" stroke-width="3" stroke-linecap="round"/>`);
  // the puddle spreading where it lands
  q.push(`<ellipse cx="55" cy="138" rx="${frame === 1 ? 30 : 36}" ry="8" fill="${color}" ${st(line_, 3)}/>`);
  const drops = frame === 1 ? [[28, 122], [86, 128]] : [[22, 130], [90, 118]];
  for (const [x, y] of drops) q.push(`<circle cx="${x}" cy="${y}" r="4" fill="${color}" ${st(line_, 2)}/>`);
  return q.join('');
}

/** pan with a plain dough base, drawn in local pixels round (cx, cy) */
export function panWithBase(cx, cy, prx, pry, brx, bry) {
  const q = [];
  const side = Math.round(pry * 0.22);
  q.push(`<ellipse cx="${cx}" cy="${cy + side}" rx="${prx}" ry="${pry}" fill="${mix(PAN, STEEL_DARK, 0.35)}" ${st(PAN, 3.5)}/>`);
  q.push(`<rect x="${cx - prx + 1.5}" y="${cy}" width="${2 * prx - 3}" height="${side}" fill="${mix(PAN, STEEL_DARK, 0.35)}"/>`);
  q.push(`<ellipse cx="${cx}" cy="${cy}" rx="${prx}" ry="${pry}" fill="${PAN}" ${st(PAN, 3.5)}/>`);
  q.push(`<path d="M${cx - prx * 0.7} ${cy - pry * 0.7} Q${cx - prx * 0.3} ${cy - pry * 0.95} ${cx + prx * 0.05} ${cy - pry * 0.97}" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>`);
  const bs = Math.round(bry * 0.25);
  q.push(`<ellipse cx="${cx}" cy="${cy + 2 + bs}" rx="${brx}" ry="${bry}" fill="${mix(DOUGH, DOUGH_LINE, 0.5)}" ${st(DOUGH_LINE, 3.5)}/>`);
  q.push(`<rect x="${cx - brx + 1.5}" y="${cy + 2}" width="${2 * brx - 3}" height="${bs}" fill="${mix(DOUGH, DOUGH_LINE, 0.5)}"/>`);
  q.push(`<ellipse cx="${cx}" cy="${cy + 2}" rx="${brx}" ry="${bry}" fill="${DOUGH}" ${st(DOUGH_LINE, 3.5)}/>`);
  q.push(`<ellipse cx="${cx}" cy="${cy + 3}" rx="${brx * 0.84}" ry="${bry * 0.74}" fill="${mix(DOUGH, '#ffffff', 0.3)}" stroke="${mix(DOUGH, DOUGH_LINE, 0.4)}" stroke-width="2.5"/>`);
  return q.join('');
}

/** sauce blob (chilli) round (cx, cy) with a wavy edge */
export function chilliSauce(cx, cy, rx, ry) {
  const pts = [];
  const k = 18;
  for (let i = 0; i < k; i++) {
    const a = (i / k) * Math.PI * 2;
    const r = 1 + (i % 2 ? 0.05 : -0.04);
    pts.push([cx + Math.cos(a) * rx * r, cy + Math.sin(a) * ry * r]);
  }
  let d = `M${n(pts[0][0])} ${n(pts[0][1])}`;
  for (let i = 0; i < k; i++) {
    const a = pts[(i + 1) % k];
    const m = [(pts[i][0] + a[0]) / 2, (pts[i][1] + a[1]) / 2];
    d += ` Q${n(pts[i][0])} ${n(pts[i][1])} ${n(m[0])} ${n(m[1])}`;
  }
  d = `M${n((pts[0][0] + pts[k - 1][0]) / 2)} ${n((pts[0][1] + pts[k - 1][1]) / 2)}` + d.slice(d.indexOf(' Q')) + ' Z';
  return `<path d="${d}" fill="${CHILLI}" ${st(CHILLI, 3)}/>` + `<ellipse cx="${n(cx - rx * 0.35)}" cy="${n(cy - ry * 0.35)}" rx="${n(rx * 0.16)}" ry="${n(ry * 0.14)}" fill="${lighten(CHILLI, 0.35)}"/>`;
}

/** mayonnaise drizzled in a zigzag over the base round (cx, cy) */
export function mayoDrizzle(cx, cy, rx, ry, width = 6) {
  const pts = [];
  const rows = 5;
  for (let i = 0; i <= rows; i++) {
    const t = i / rows;
    const y = cy - ry + t * 2 * ry;
    const half = rx * Math.sqrt(Math.max(0.05, 1 - ((y - cy) / ry) ** 2)) * 0.92;
    pts.push([cx + (i % 2 ? half : -half), y]);
  }
  const d = `M${pts.map(([x, y]) => `${n(x)} ${n(y)}`).join(' L')}`;
  return (
    `<path d="${d}" fill="none" stroke="${MAYO_LINE}" stroke-width="${width + 4}" stroke-linejoin="round" stroke-linecap="round"/>` +
    `<path d="${d}" fill="none" stroke="${MAYO}" stroke-width="${width}" stroke-linejoin="round" stroke-linecap="round"/>`
  );
}

export default function phase5(ctx) {
  const out = [];
  const at = (name, spec, draw, desc) => out.push(scenePiece(ctx, { name, ...spec, draw, desc }));
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));
  own('Phasse_5_bg.png', WIDE_BG_W, 768, background(ctx), `Phase 5 wall with strings of chillies and garlic either side of the sauce station; ${WIDE_BG_W} wide because Phase 5 does not stretch it: at scale 1 under the 0.85 squeeze it covers design x -92..1116`);
  at('Phasse_5_machine_main.png', { x: 486, y: 515, w: 900, h: 430 }, machine(ctx), 'sauce station: 900 x 430 at (486, 515); chilli and mayonnaise tanks with nozzles ending at y 308 over x 209 and 741 (above the plate stops), lever hubs at the pivots (317, 428) and (848, 428)');
  own('Phasse_5_machine_handel_1.png', 130, 44, lever(CHILLI), 'chilli lever: 130 x 44 on anchor (0.05, 0.5) at (317, 428) -> box x 311..441, where the hint (360, 480..520) points; swings down at 90 deg');
  own('Phasse_5_machine_handel_2.png', 130, 44, lever('#ffd34e'), 'mayonnaise lever: 130 x 44 on anchor (0.05, 0.5) at (848, 428) -> box x 842..972, under the hint at x 890');
  for (const f of [1, 2]) {
    own(`Phasse_5_chilli_ani_machine_${f}.png`, 110, 150, spout(f, CHILLI, CHILLI), `chilli sauce falling from the nozzle onto the base, frame ${f} of 2; 110 x 150 at (209, 232) -> y 157..307`);
    own(`Phasse_5_mayonise_machine_ani_${f}.png`, 110, 150, spout(f, MAYO, MAYO_LINE), `mayonnaise falling from the nozzle onto the base, frame ${f} of 2; 110 x 150 at (741, 232)`);
  }
  own('Phasse_5_pizza_plate.png', 260, 128, panWithBase(130, 62, 126, 46, 108, 36), 'pan with a plain dough base, 260 x 128: the base is centred at (130, 64), where the sauce layers sit as children; rides the belt at y 156');
  own('Phasse_5_chilli_ani_4.png', 200, 70, chilliSauce(100, 35, 92, 30), 'chilli sauce spread over the base: 200 x 70, child of the plate at (130, 64), grows from scale 0; stays inside the base top');
  own('Phasse_5_mayonise_ani_4.png', 200, 70, mayoDrizzle(100, 35, 88, 28), 'mayonnaise zigzag over the chilli: 200 x 70, child of the plate at (130, 64), grows from scale 0');
  return out;
}
