// Phase 2: the two dough-ball machines (their bodies and buttons come back in
// Phase 6 as the topping dispensers).
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   hoppers: glass tanks centred x 203 (left) and 703 (right), top rim y 650
//     200 wide, bottom y 550 120 wide. Their glass fronts are in
//     "Phase_2_Machine_up.png" (z 2, 1056 x 310 at (544, 540) -> 16..1072 x
//     385..695), so the tipped bowl (z 1) and the pour (z 1) are seen through
//     the glass, inside the tank; the left hopper has a loading lip out to
//     x 36 over the place where the bowl's drop counts.
//   tank backs and cabinets: "Phase_2_Machine_main.png" 560 x 360 at
//     (370, 589) -> 90..650 x 409..769 (tank at -167 from the centre). The
//     right copy sits at (869, 597), 8 higher than the shared glass fronts, so
//     the tank back reaches 10 px past the glass on every side. The cabinet
//     ends at x 588, so the right copy's ends at 1087, inside the screen.
//   dough level: "Phase_2_Machine_mixer_2.png" 190 x 70, anchor (0.5, 0.1) at
//     (203, 573) -> 108..298 x 566..636, shaped like the tank's inside there;
//     it grows from y scale 0 to 1.
//   console: "Phase_2_Machine_back.png" 940 x 130 at (520, 391) -> 50..990 x
//     326..456, drawn over the cabinets' feet; outlets at x 195 and 700 where
//     the balls pop out (y 397), button plates round (376, 392) and (912, 392).
//   buttons 96 x 96 at (376, 392) and (912, 392): the hint points at y 430.
//   pour frames 140 x 130 at (162, 585) and (612, 577): the tipped bowl's lip
//     is at (164, 639) and (634, 613), inside each tank under its rim;
//     the dough falls from there along the inside of the tank to its collar.
//   bowl 222 x 182 (both halves; the back half is centred at (111, 91) in the
//     bowl's space): the bowl is drawn at 0.6 of the picture high on its right,
//     so that tipped 50 deg at (49, 669) or (519, 643) its lip lies inside the
//     tank and nothing of it reaches the screen's top or the settings gear;
//     dough 180 x 150 with anchor (0.9, 0.6) at (199, 105) -> x 37..217,
//     y 17..167 of the bowl picture: its top shows in the bowl opening.
//   balls 94 x 70 (drawn 1/0.85 wide): on the belt at y 172 (belt top surface
//     133..233).

import { Y, st, box, ell, disc, poly, p, path, line, bolt, scenePiece, localPiece, squashed, outline, mix, lighten, n, SQUEEZE, unsqueeze } from './kit.mjs';
import { wall, clock } from './backdrop.mjs';
import { WIDE_BG_W } from './kit.mjs';

export const BODY = '#f6b73c';
export const BODY_DARK = '#d9962a';
const CREAM = '#fff4dc';
const STEEL = '#c9d3dc';
const STEEL_MID = '#9aa7b3';
const STEEL_DARK = '#66737f';
export const DOUGH = '#f6dca4';
const DOUGH_LINE = '#d9b46a';

export const TANKS = [203, 703];
export const TANK = { top: 650, bottom: 550, wTop: 200, wBottom: 120 };

/** x of a tank side at design height y (side -1 left, +1 right), inset px inwards. */
export function tankX(cx, y, side, inset = 0) {
  const t = (y - TANK.bottom) / (TANK.top - TANK.bottom);
  const half = (TANK.wBottom + (TANK.wTop - TANK.wBottom) * t) / 2;
  return cx + side * (half - inset);
}

function tankPoly(cx, grow = 0) {
  return [
    [tankX(cx, TANK.top, -1) - grow, TANK.top + grow],
    [tankX(cx, TANK.top, 1) + grow, TANK.top + grow],
    [tankX(cx, TANK.bottom, 1) + grow, TANK.bottom - grow],
    [tankX(cx, TANK.bottom, -1) - grow, TANK.bottom - grow],
  ];
}

// ---- background -----------------------------------------------------------------

function background(ctx) {
  const W = WIDE_BG_W;
  const bx = (x) => x + (W - 1024) / 2;
  const q = [];
  q.push(wall(ctx, W, 1, { trimY: 300, floorY: 60, tile: 46 }));
  // a flour-sack shelf and a clock on the free strip left of the machines,
  // below the settings gear's corner (design x up to 40, y from 660)
  const wood = '#c98b52';
  q.push(`<rect x="${bx(-96)}" y="${Y(520)}" width="${bx(96) - bx(-96)}" height="16" rx="5" fill="${wood}" ${st(wood)}/>`);
  q.push(ctx.place('sheaf-of-rice', bx(-40) - 40, Y(520) - 84, 84));
  q.push(clock(ctx, bx(-36), Y(640), 27, SQUEEZE));
  // a banner between the console and the belt
  q.push(`<rect x="${bx(380)}" y="${Y(312)}" width="${bx(640) - bx(380)}" height="56" rx="12" fill="#5aa83c" ${st('#5aa83c')}/>`);
  q.push(ctx.text('FRESH & TASTY', bx(510), Y(272), 30, { fill: '#ffffff' }));
  return q.join('');
}

// ---- machine body, shared with Phase 6 -----------------------------------------

export function machineMain(ctx) {
  // drawn for the left copy (centre (370, 589)); the right copy is the same picture
  const cx = TANKS[0];
  const q = [];
  // tank back (inside of the hopper) with a margin for the right copy's 8 px offset
  q.push(poly(tankPoly(cx, 10), '#7d8a96', { stroke: STEEL_DARK, sw: 4 }));
  q.push(poly(tankPoly(cx, -8).map(([x, y]) => [x, y]), '#8e9ba6', { stroke: false }));
  // neck from the tank down into the console
  q.push(box(162, 440, 244, 552, 10, STEEL_MID, { stroke: STEEL_DARK }));
  q.push(box(170, 470, 236, 480, 4, STEEL, { stroke: false }));
  q.push(box(170, 505, 236, 515, 4, STEEL, { stroke: false }));
  // cabinet with gauge, vents and a pipe to the ceiling; it ends at x 588 so
  // that the right copy (499 further right) ends at 1087, inside the squeezed
  // screen's right edge (1114)
  q.push(box(498, 724, 526, 772, 6, STEEL_MID, { stroke: STEEL_DARK }));
  q.push(box(304, 432, 588, 738, 26, BODY, { sw: 4.5 }));
  q.push(box(318, 700, 574, 724, 10, lighten(BODY, 0.35), { stroke: false }));
  const g = { x: 376, y: 636, r: 40 };
  const tick = (a, r) => [g.x + (Math.cos(a) * r) / SQUEEZE, g.y + Math.sin(a) * r];
  q.push(disc(g.x, g.y, g.r, CREAM, { stroke: BODY_DARK, sw: 5 }));
  for (let i = 0; i <= 6; i++) {
    const a = Math.PI * (1.05 - i * 0.183);
    q.push(line(...tick(a, 30), ...tick(a, 35), '#7b5a48', 3));
  }
  q.push(line(g.x, g.y, ...tick(Math.PI * 0.28, 31), '#e8503a', 5));
  q.push(disc(g.x, g.y, 6, '#4a2f1d', { stroke: false }));
  for (let i = 0; i < 5; i++) q.push(box(448, 600 + i * 20, 560, 610 + i * 20, 5, BODY_DARK, { stroke: false }));
  q.push(box(326, 470, 566, 560, 14, CREAM, { stroke: BODY_DARK, sw: 4 }));
  q.push(ctx.text('CRUSTWICK', 446, Y(503), 33, { fill: '#e8503a' }));
  for (const [x, y] of [[320, 448], [572, 448], [320, 686], [572, 686]]) q.push(bolt(x, y, 6, lighten(BODY, 0.5)));
  // pipe from the cabinet into the tank's neck
  q.push(box(244, 500, 302, 526, 8, STEEL_MID, { stroke: STEEL_DARK }));
  return q.join('');
}


/**
 * The left hopper's loading lip: a steel tray sloping up and out from its rim
 * over the place where the bowl's drop counts (the drop area x 26..101 under
 * y 655, which a bowl held anywhere from about x -85 to 212 reaches), so the
 * mouth a child aims at is where the drop really happens.
 */
function loadingLip() {
  const q = [];
  const rimL = tankX(TANKS[0], TANK.top, -1) - 8;
  // its tip stays below and right of the settings gear (x up to 36 above y 683)
  q.push(poly([[rimL + 6, 661], [46, 680], [36, 672], [rimL + 6, 639]], '#8e9ba6', { stroke: STEEL_DARK, sw: 4 }));
  q.push(poly([[rimL + 4, 656], [48, 674], [43, 670], [rimL + 4, 648]], '#6f7c88', { stroke: false }));
  q.push(line(rimL + 6, 661, 46, 680, STEEL, 5));
  q.push(bolt(58, 672, 4), bolt(80, 664, 4));
  return q.join('');
}

/** glass fronts and rims of both tanks; `lip` adds the left hopper's loading lip (Phase 2) */
export function tankFronts(opts = {}) {
  const q = [];
  if (opts.lip) q.push(loadingLip());
  for (const cx of TANKS) {
    const pts = tankPoly(cx);
    q.push(poly(pts, '#ffffff', { stroke: false, extra: ' fill-opacity="0.16"' }));
    // shine streaks on the glass
    q.push(poly([[tankX(cx, 640, -1, 18), 640], [tankX(cx, 640, -1, 40), 640], [tankX(cx, 562, -1, 34), 562], [tankX(cx, 562, -1, 22), 562]], '#ffffff', { stroke: false, extra: ' fill-opacity="0.55"' }));
    q.push(poly([[tankX(cx, 640, 1, 44), 640], [tankX(cx, 640, 1, 34), 640], [tankX(cx, 600, 1, 30), 600], [tankX(cx, 600, 1, 38), 600]], '#ffffff', { stroke: false, extra: ' fill-opacity="0.45"' }));
    // steel frame: slanted sides, top rim, bottom collar
    for (const side of [-1, 1]) q.push(line(tankX(cx, TANK.top, side), TANK.top, tankX(cx, TANK.bottom, side), TANK.bottom, STEEL_DARK, 12), line(tankX(cx, TANK.top, side), TANK.top, tankX(cx, TANK.bottom, side), TANK.bottom, STEEL, 6));
    q.push(box(cx - 108, 640, cx + 108, 660, 9, STEEL, { stroke: STEEL_DARK, sw: 4 }));
    q.push(box(cx - 66, 530, cx + 66, 556, 8, STEEL, { stroke: STEEL_DARK, sw: 4 }));
    q.push(bolt(cx - 90, 650, 4), bolt(cx + 90, 650, 4), bolt(cx - 48, 543, 4), bolt(cx + 48, 543, 4));
  }
  return q.join('');
}

function doughLevel() {
  const cx = TANKS[0];
  const yb = 566;
  const yt = 628;
  const q = [];
  const L = (y) => tankX(cx, y, -1, 7);
  const R = (y) => tankX(cx, y, 1, 7);
  q.push(path(`M${p(L(yb), yb)} L${p(R(yb), yb)} L${p(R(yt), yt)} Q${p(cx + 60, 640)} ${p(cx + 24, 632)} Q${p(cx - 10, 642)} ${p(cx - 40, 633)} Q${p(cx - 70, 640)} ${p(L(yt), yt)} Z`, DOUGH, { stroke: DOUGH_LINE, sw: 3.5 }));
  q.push(path(`M${p(cx - 50, 620)} Q${p(cx - 20, 628)} ${p(cx + 10, 621)}`, 'none', { stroke: '#fff1cf', sw: 5 }));
  q.push(path(`M${p(cx + 30, 600)} Q${p(cx + 50, 606)} ${p(cx + 66, 598)}`, 'none', { stroke: '#fff1cf', sw: 4 }));
  return q.join('');
}

function console_(ctx) {
  const q = [];
  q.push(box(50, 326, 990, 456, 24, STEEL_MID, { stroke: STEEL_DARK, sw: 4.5 }));
  q.push(box(62, 430, 978, 444, 7, STEEL, { stroke: false }));
  q.push(box(62, 338, 978, 350, 6, mix(STEEL_MID, STEEL_DARK, 0.4), { stroke: false }));
  for (const ox of [195, 700]) {
    // outlet chute the balls drop out of
    q.push(box(ox - 52, 372, ox + 52, 446, 18, BODY, { sw: 4 }));
    q.push(ell(ox, 392, 40, 18, '#4a3a33', { stroke: '#2f2622', sw: 3 }));
    q.push(path(`M${p(ox - 40, 392)} A40 18 0 0 0 ${p(ox + 40, 392)}`, 'none', { stroke: lighten(BODY, 0.3), sw: 5 }));
  }
  for (const bx of [376, 912]) q.push(buttonPlate(bx));
  // small lamps and rivets along the console
  for (const x of [470, 560, 800]) q.push(disc(x, 400, 11, x === 560 ? '#5aa83c' : '#ffd34e', { sw: 3 }));
  for (let x = 80; x < 980; x += 60) if (Math.abs(x - 376) > 70 && Math.abs(x - 912) > 70 && Math.abs(x - 195) > 64 && Math.abs(x - 700) > 64) q.push(bolt(x, 356, 4));
  return q.join('');
}

/** The gold plate round a push button: a ring that the squeezed screen shows round the button. */
export function buttonPlate(x) {
  return ell(x, 392, 56, 46, BODY, { sw: 4 }) + ell(x, 392, 46, 37, lighten(BODY, 0.45), { stroke: false });
}

export function pushButton(pressed) {
  // 96 x 96, the tap box: squashed so that on the squeezed screen it is the
  // button below shrunk evenly, a round button seen from a little above
  return squashed(96, pushButtonFace(pressed));
}

function pushButtonFace(pressed) {
  // a big red push button on a steel collar; pressed = pushed in and lit
  const q = [];
  q.push(`<ellipse cx="48" cy="58" rx="44" ry="34" fill="${STEEL_DARK}" ${st(STEEL_DARK, 3.5)}/>`);
  q.push(`<ellipse cx="48" cy="52" rx="44" ry="34" fill="${STEEL}" ${st(STEEL, 3.5)}/>`);
  if (!pressed) {
    q.push(`<path d="M16 50 L16 34 A32 22 0 0 1 80 34 L80 50 A32 22 0 0 1 16 50 Z" fill="#c23a28" ${st('#c23a28', 3.5)}/>`);
    q.push(`<ellipse cx="48" cy="34" rx="32" ry="22" fill="#e8503a" ${st('#e8503a', 3.5)}/>`);
    q.push(`<ellipse cx="38" cy="28" rx="12" ry="6" fill="#ff9a86"/>`);
  } else {
    q.push(`<ellipse cx="48" cy="62" rx="40" ry="28" fill="#b6f29a" opacity="0.7"/>`);
    q.push(`<path d="M16 52 L16 46 A32 22 0 0 1 80 46 L80 52 A32 22 0 0 1 16 52 Z" fill="#3f7f2a" ${st('#3f7f2a', 3.5)}/>`);
    q.push(`<ellipse cx="48" cy="46" rx="32" ry="22" fill="#6fcf4a" ${st('#5aa83c', 3.5)}/>`);
    q.push(`<ellipse cx="38" cy="40" rx="12" ry="6" fill="#c9f5b0"/>`);
  }
  return q.join('');
}

// ---- bowl ---------------------------------------------------------------------

const B = { w: 222, h: 182, cx: 111, rimY: 47, rx: 105, ry: 26 };
const BOWL = '#d7dfe6';
// The bowl is laid out to fill its picture (rim right end at (216, 47)) and
// drawn BOWL_K of that size with its lip at (207.9, 22.2): tipped 50 deg the
// lip then lands (115, -30) from the sprite's centre, inside either tank.
const BOWL_K = 0.6;
const BOWL_T = { x: 207.9 - BOWL_K * 216, y: 22.2 - BOWL_K * 47 };
const bowlDrawn = (inner) => `<g transform="translate(${n(BOWL_T.x)} ${n(BOWL_T.y)}) scale(${BOWL_K})">${inner}</g>`;
const DOUGH_PIC = { w: 180, h: 150 };

function bowlFront() {
  return bowlDrawn(bowlFrontLaidOut());
}

function bowlFrontLaidOut() {
  const { cx, rimY, rx, ry, h } = B;
  const L = cx - rx;
  const R = cx + rx;
  const q = [];
  q.push(`<rect x="${cx - 40}" y="${h - 14}" width="80" height="12" rx="5" fill="${STEEL_MID}" ${st(STEEL_MID, 3)}/>`);
  q.push(`<path d="M${L} ${rimY} C${L + 2} ${rimY + 70} ${cx - 50} ${h - 14} ${cx - 28} ${h - 12} L${cx + 28} ${h - 12} C${cx + 50} ${h - 14} ${R - 2} ${rimY + 70} ${R} ${rimY} A${rx} ${ry} 0 0 1 ${L} ${rimY} Z" fill="${BOWL}" stroke="${STEEL_DARK}" stroke-width="4" stroke-linejoin="round"/>`);
  q.push(`<path d="M${L + 26} ${rimY + 40} C${L + 30} ${rimY + 70} ${L + 48} ${rimY + 96} ${L + 70} ${rimY + 110}" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.85"/>`);
  q.push(`<path d="M${L} ${rimY} A${rx} ${ry} 0 0 0 ${R} ${rimY}" fill="none" stroke="${STEEL_DARK}" stroke-width="12" stroke-linecap="round"/>`);
  q.push(`<path d="M${L} ${rimY} A${rx} ${ry} 0 0 0 ${R} ${rimY}" fill="none" stroke="#eef2f5" stroke-width="6" stroke-linecap="round"/>`);
  return q.join('');
}

function bowlBack() {
  return bowlDrawn(bowlBackLaidOut());
}

function bowlBackLaidOut() {
  const { cx, rimY, rx, ry } = B;
  return `<ellipse cx="${cx}" cy="${rimY}" rx="${rx}" ry="${ry}" fill="#a9b5c0" stroke="${STEEL_DARK}" stroke-width="4"/>` + `<ellipse cx="${cx}" cy="${rimY + 4}" rx="${rx - 14}" ry="${ry - 9}" fill="#bac5cf"/>`;
}

function doughInBowl() {
  // The anchor (0.9, 0.6) sits at bowl (199, 105), so this picture's top left
  // is the bowl picture's (37, 17); the mound was laid out for a full-size
  // bowl with the picture's top left at (37, 41) and is drawn like the bowl.
  const x = BOWL_K * 37 + BOWL_T.x - 37;
  const y = BOWL_K * 41 + BOWL_T.y - doughTop();
  return `<g transform="translate(${n(x)} ${n(y)}) scale(${BOWL_K})">${doughLaidOut()}</g>`;
}

/** The dough picture's top edge in the bowl picture's pixels (y down). */
function doughTop() {
  return B.h - 105 - (1 - 0.6) * DOUGH_PIC.h;
}

function doughLaidOut() {
  const q = [];
  q.push(`<path d="M6 44 Q10 14 50 8 Q70 0 96 6 Q128 2 150 12 Q176 22 174 46 Q160 84 90 86 Q20 84 6 44 Z" fill="${DOUGH}" ${st(DOUGH_LINE, 3.5)}/>`);
  q.push(`<path d="M40 22 Q64 12 90 18" fill="none" stroke="#fff1cf" stroke-width="6" stroke-linecap="round"/>`);
  q.push(`<path d="M112 24 Q130 20 146 28" fill="none" stroke="#fff1cf" stroke-width="4" stroke-linecap="round"/>`);
  return q.join('');
}

const POUR = { w: 140, h: 130 };

function pour(frame) {
  // 140 x 130, its top left 70 left of and 65 above the sprite's place: the
  // left lip is at (72, 11) of it, the right one at (92, 29). The dough spills
  // over the lip and falls inside the tank, clear of its left wall (which the
  // right tank has at x 81 / 88 / 97 / 105 at y 29 / 44 / 66 / 86 here), to
  // the collar, which hides the stream's end.
  const w = frame === 1 ? 0 : 3;
  const c = [[72, 6], [92, 27], [108, 46], [120, 66], [128 + w, 86], [133 + w, 106]];
  const half = [10, 9, 7.5, 6.5, 5.5, 4.5];
  const left = c.map(([x, y], i) => [x - half[i], y]);
  const right = c.map(([x, y], i) => [x + half[i], y]).reverse();
  const pts = [...left, ...right];
  let d = `M${n(pts[0][0])} ${n(pts[0][1])}`;
  for (let i = 1; i < pts.length; i++) {
    const [x0, y0] = pts[i - 1];
    const [x1, y1] = pts[i];
    d += ` Q${n((x0 + x1) / 2 + (i === left.length ? 4 : 0))} ${n((y0 + y1) / 2 + (i === left.length ? 6 : 0))} ${n(x1)} ${n(y1)}`;
  }
  const q = [];
  q.push(`<path d="${d} Z" fill="${DOUGH}" ${st(DOUGH_LINE, 3.5)}/>`);
  // a lump spilling over the lip and a shine along the stream
  q.push(`<ellipse cx="${74 + w}" cy="12" rx="13" ry="8" fill="${DOUGH}" ${st(DOUGH_LINE, 3)}/>`);
  q.push(`<path d="M${90 + w} 30 Q${104 + w} 44 ${113 + w} 62" fill="none" stroke="#fff1cf" stroke-width="4" stroke-linecap="round"/>`);
  const drops = frame === 1 ? [[104, 30, 4], [134, 78, 3.5]] : [[118, 48, 4], [96, 20, 3.5]];
  for (const [x, y, r] of drops) q.push(`<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 1.25}" fill="${DOUGH}" ${st(DOUGH_LINE, 2.5)}/>`);
  return q.join('');
}

export const BALL = { w: 94, h: 70 };

/** The dough ball, 68 across, widened for the squeeze into its 94 x 70 picture. */
function ball() {
  return unsqueeze(`<g transform="translate(${n(BALL.w / 2 - 40)} 0)">${ballFace()}</g>`, BALL.w / 2);
}

function ballFace() {
  return (
    `<path d="M6 46 Q6 6 40 6 Q74 6 74 46 Q74 64 40 64 Q6 64 6 46 Z" fill="${DOUGH}" ${st(DOUGH_LINE, 3.5)}/>` +
    `<ellipse cx="28" cy="24" rx="11" ry="7" fill="#fff1cf" transform="rotate(-25 28 24)"/>` +
    `<path d="M14 52 Q40 60 66 52" fill="none" stroke="${DOUGH_LINE}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>`
  );
}

export default function phase2(ctx) {
  const out = [];
  const at = (name, spec, draw, desc) => out.push(scenePiece(ctx, { name, ...spec, draw, desc }));
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));
  own('Phase_2_bg.png', WIDE_BG_W, 768, background(ctx), `dough factory wall with tiles, a shelf and lamp on the left and a FRESH & TASTY banner over the belt; ${WIDE_BG_W} wide because Phases 2 and 6 do not stretch it: at scale 1 under the 0.85 squeeze it still covers design x -92..1116`);
  at('Phase_2_Machine_main.png', { x: 370, y: 589, w: 560, h: 360 }, machineMain(ctx), 'dough machine cabinet with gauge, tank back (the hopper inside) and neck; 560 x 360 at (370, 589) and (869, 597): the tank back lies under the glass fronts at x 203 / 703 with 10 px to spare for the right copy\'s 8 px offset');
  at('Phase_2_Machine_back.png', { x: 520, y: 391, w: 940, h: 130 }, console_(ctx), 'console across both machines (drawn over their feet): outlet chutes at x 195 and 700 where the balls pop out at y 397, button plates round (376, 392) and (912, 392); 940 x 130 at (520, 391)');
  at('Phase_2_Machine_up.png', { x: 544, y: 540, w: 1056, h: 310 }, tankFronts({ lip: true }), 'glass fronts and steel rims of both hoppers (z 2, over the tipped bowl and the pour): tanks at x 203 and 703, rim y 650, bottom y 550, and the left hopper\'s loading lip out to x 36 over its drop area; 1056 x 310 at (544, 540)');
  at('Phase_2_Machine_mixer_2.png', { x: 203, y: 573, w: 190, h: 70, ax: 0.5, ay: 0.1 }, doughLevel(), 'dough filling a hopper: 190 x 70 on anchor (0.5, 0.1) at (203, 573) / (703, 573) fills the tank from y 566 to 636; the scene grows its y scale from 0 to 1');
  own('Phase_2_machine_button_down.png', 96, 96, pushButton(false), 'machine push button, released (red); 96 x 96 at (376, 392) / (912, 392), also the dispenser buttons of Phase 6');
  own('Phase_2_machine_button_up.png', 96, 96, pushButton(true), 'machine push button, pressed and lit green; same 96 x 96 frame as the released one');
  own('Phase_2_bowlFront.png', B.w, B.h, bowlFront(), 'front of the dough bowl (the dragged sprite, 222 x 182: the drop tests use this box): the bowl drawn at 0.6 high on the right so that tipped 50 deg at (49, 669) / (519, 643) its lip is inside the tank at (164, 639) / (634, 613) and it stays clear of the top edge and the gear');
  own('Phase_2_bowlBack.png', B.w, B.h, bowlBack(), 'inside of the dough bowl, child of the bowl at (111, 91): the same 222 x 182 frame, so it lines up exactly');
  own('Phase_2_dough_in_bowl.png', DOUGH_PIC.w, DOUGH_PIC.h, doughInBowl(), 'dough mound in the bowl: 180 x 150, anchor (0.9, 0.6) at (199, 105) in the bowl -> x 37..217, y 17..167 of the bowl picture, its top in the bowl opening; shrinks towards the lip\'s side');
  for (const f of [1, 2]) own(`Phase_2_machine_ani_${f}.png`, POUR.w, POUR.h, pour(f), `dough pouring from the bowl lip down the inside of a hopper, frame ${f} of 2; 140 x 130 at (162, 585) / (612, 577), from the lips at (164, 639) / (634, 613) to the hopper's collar`);
  own('Phase_2_pizza_ball.png', BALL.w, BALL.h, ball(), 'dough ball, 94 x 70 (drawn 1/0.85 wide: round on the squeezed screen): pops out of an outlet at y 397 and rides the belt at y 172');
  return out;
}
