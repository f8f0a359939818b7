// Phase 4: plating the pizza bases.
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   belts (conveyor.mjs): the upper left belt ends at x 595 (y 124..254), the
//     lower right belt starts at x 524 (y 79..209) and, being added later,
//     draws over the upper one there.
//   machine 300 x 300 at (517, 201) -> 367..667 x 51..351 (z 3): a column
//     x 505..607 hides that junction (and the bases while they pass from the
//     upper belt to the plate); its head reaches left over the waiting base.
//   plates (pizza pans) 210 x 56, stacked at (882, 377..415) on a shelf whose
//     top is at y 352 (plate 1's foot); 12 to 14 px apart each lower pan shows
//     its rim. Dragged by the centre, a pan's box meets the drop rectangle
//     (650..730 x 90..165) from x 545 to 835, so it lands where the hint
//     (733, 140) points; placed at (742, 130) it lies on the lower belt.
//   base 170 x 50: waits at (476, 172) on the upper belt (147..197); at
//     (742, 136) its 160 x 34 top sits inside the pan's floor (176 x 32).

import { Y, st, box, ell, disc, poly, p, path, line, bolt, scenePiece, localPiece, outline, mix, lighten, n, WIDE_BG_W } from './kit.mjs';
import { wall, windowPane, clock } from './backdrop.mjs';
import { DOUGH } from './phase2.mjs';

const STEEL = '#c9d3dc';
const STEEL_MID = '#9aa7b3';
const STEEL_DARK = '#66737f';
const BLUE = '#3f8fd8';
const DOUGH_LINE = '#d9b46a';
const PAN = '#b9c3cc';

function background(ctx) {
  const W = WIDE_BG_W;
  const bx = (x) => x + (W - 1024) / 2;
  const q = [];
  q.push(wall(ctx, W, 1, { trimY: 300, floorY: 60, tile: 46 }));
  q.push(windowPane(ctx, bx(60), 70, bx(330) - bx(60), 200));
  q.push(clock(ctx, bx(560), 150, 50, 0.85));
  // shelf for the stack of pans (plate 1's foot is at y 352)
  const wood = '#c98b52';
  q.push(`<rect x="${bx(760)}" y="${Y(352)}" width="${bx(1120) - bx(760)}" height="18" rx="5" fill="${wood}" ${st(wood)}/>`);
  for (const x of [800, 1010]) q.push(`<path d="M${bx(x)} ${Y(334)} l0 56 l36 -56 Z" fill="${outline(wood, 0.2)}" ${st(wood, 3)}/>`);
  q.push(`<rect x="${bx(790)}" y="${Y(560)}" width="${bx(980) - bx(790)}" height="70" rx="12" fill="${BLUE}" ${st(BLUE)}/>`);
  q.push(ctx.text('PANS', bx(885), Y(512), 34, { fill: '#ffffff' }));
  return q.join('');
}

function machine(ctx) {
  const q = [];
  const C = '#3f8fd8';
  // column over the belt junction
  q.push(box(505, 56, 607, 300, 18, C, { sw: 4.5 }));
  q.push(box(517, 70, 527, 284, 5, lighten(C, 0.35), { stroke: false }));
  q.push(box(540, 120, 594, 200, 10, '#ffffff', { stroke: outline(C), sw: 3.5 }));
  q.push(path(`M${p(552, 176)} L${p(582, 160)} L${p(552, 144)} Z`, '#e8503a', { sw: 2.5 }));
  q.push(box(496, 52, 616, 70, 7, STEEL_DARK));
  // head reaching over the waiting base, with lamps
  q.push(box(380, 286, 660, 346, 24, C, { sw: 4.5 }));
  q.push(box(394, 326, 646, 336, 5, lighten(C, 0.35), { stroke: false }));
  q.push(ctx.text('CRUSTWICK', 470, Y(306), 22, { fill: '#ffffff' }));
  for (const [x, c] of [[600, '#ffd34e'], [630, '#6fcf4a']]) q.push(disc(x, 314, 10, c, { sw: 3 }));
  // a little hood over the base at the end of the belt
  q.push(path(`M${p(420, 286)} L${p(432, 262)} L${p(496, 262)} L${p(505, 286)} Z`, STEEL_MID, { stroke: STEEL_DARK }));
  q.push(ell(464, 256, 22, 5, '#fff1a8', { sw: 2 }));
  return q.join('');
}

function pan() {
  // 210 x 56: a round metal pizza pan seen from the front
  const q = [];
  q.push(`<ellipse cx="105" cy="34" rx="102" ry="20" fill="${mix(PAN, STEEL_DARK, 0.35)}" ${st(PAN, 3.5)}/>`);
  q.push(`<rect x="3" y="24" width="204" height="10" fill="${mix(PAN, STEEL_DARK, 0.35)}"/>`);
  q.push(`<ellipse cx="105" cy="24" rx="102" ry="20" fill="${PAN}" ${st(PAN, 3.5)}/>`);
  q.push(`<ellipse cx="105" cy="26" rx="88" ry="15" fill="${mix(PAN, '#ffffff', 0.25)}" ${st(PAN, 2.5)}/>`);
  q.push(`<path d="M34 18 Q60 10 92 9" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>`);
  return q.join('');
}

function base() {
  // 170 x 50: a flat round of dough with a raised edge
  const q = [];
  q.push(`<ellipse cx="85" cy="29" rx="80" ry="17" fill="${mix(DOUGH, DOUGH_LINE, 0.5)}" ${st(DOUGH_LINE, 3.5)}/>`);
  q.push(`<rect x="5" y="22" width="160" height="7" fill="${mix(DOUGH, DOUGH_LINE, 0.5)}"/>`);
  q.push(`<ellipse cx="85" cy="22" rx="80" ry="17" fill="${DOUGH}" ${st(DOUGH_LINE, 3.5)}/>`);
  q.push(`<ellipse cx="85" cy="23" rx="64" ry="11" fill="${mix(DOUGH, '#ffffff', 0.3)}" stroke="${mix(DOUGH, DOUGH_LINE, 0.4)}" stroke-width="2.5"/>`);
  for (const [x, y] of [[62, 22], [100, 26], [118, 20], [80, 18]]) q.push(`<circle cx="${x}" cy="${y}" r="2.2" fill="${DOUGH_LINE}" opacity="0.6"/>`);
  return q.join('');
}

export default function phase4(ctx) {
  const out = [];
  const at = (name, spec, draw, desc) => out.push(scenePiece(ctx, { name, ...spec, draw, desc }));
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));
  own('Phasse_4_bg.png', WIDE_BG_W, 768, background(ctx), `Phase 4 wall: window, clock and the shelf (top y 352) under the stack of pans; ${WIDE_BG_W} wide because Phase 4 does not stretch it: at scale 1 under the 0.85 squeeze it covers design x -92..1116`);
  at('Phasse_4_Machine.png', { x: 517, y: 201, w: 300, h: 300 }, machine(ctx), 'plating machine (z 3): 300 x 300 at (517, 201); a column x 505..607 covers the junction of the two belts (the lower belt starts at 524 in front of the upper one, which ends at 595), its head hangs over the base waiting at (476, 172)');
  own('Phasse_4_pizza_plate.png', 210, 56, pan(), 'pizza pan, 210 x 56: four stacked 12 to 14 px apart at (882, 377..415) on the shelf; held by its centre its box meets the drop rectangle (650..730 x 90..165) where the hint points, and placed at (742, 130) it lies on the lower belt');
  own('Phasse_4_pizza.png', 170, 50, base(), 'flat pizza base, 170 x 50: rides the upper belt to (476, 172), then slides onto the pan at (742, 136) where its top fits inside the pan floor');
  return out;
}
