// Phase 3: the dough press over the belt.
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   press 360 x 560 at (509, 227) -> 329..689 x -53..507 (z 2; the columns
//     and hydraulic head fill the wall above, nothing is drawn below y 66): its housing
//     (x 380..638, y 92..320) covers the belt where the ball goes in
//     (510, 161) and where the pressed plate waits (510, 158, 200 x 64 ->
//     410..610); the waiting ball (295, 161, 106 x 80 -> 242..348) stays left
//     of it. A crank dial round the handle's pivot (506, 228) and a bezel
//     round the light (574, 265) are part of the housing.
//   handle 60 x 140 on anchor (0.5, 0.95): the pivot is 7 px below the top,
//     the bar hangs down to a red grip (box y 95..235); turned 180 deg it
//     points up (box y 221..361), where the second hint (502, 360..400)
//     points.
//   lights 52 x 44 at (574, 265), drawn 1/0.85 wide like the ball (106 x 80):
//     round on the squeezed screen.

import { Y, st, box, ell, disc, poly, p, path, line, bolt, scenePiece, localPiece, bgMapper, outline, mix, lighten, n, SQUEEZE, unsqueeze } from './kit.mjs';
import { wall, windowPane, clock } from './backdrop.mjs';
import { DOUGH } from './phase2.mjs';

const GREEN = '#5aa83c';
const GREEN_DARK = '#3f7f2a';
const CREAM = '#fff4dc';
const STEEL = '#c9d3dc';
const STEEL_MID = '#9aa7b3';
const STEEL_DARK = '#66737f';
const DOUGH_LINE = '#d9b46a';

function background(ctx) {
  const W = 1024;
  const bx = bgMapper(W, 1.2);
  const q = [];
  q.push(wall(ctx, W, 1.2, { trimY: 300, floorY: 60, tile: 46 }));
  q.push(windowPane(ctx, bx(90), 60, bx(300) - bx(90), 170));
  q.push(windowPane(ctx, bx(724), 60, bx(934) - bx(724), 170));
  q.push(clock(ctx, bx(512), 120, 50, 1.02));
  // pizza posters between the windows and the press
  for (const x of [190, 834]) {
    q.push(`<rect x="${n(bx(x - 70))}" y="${Y(500)}" width="${n(bx(x + 70) - bx(x - 70))}" height="120" rx="10" fill="#ffffff" ${st('#e8d2a6', 4)}/>`);
    q.push(ctx.place('pizza', bx(x) - 44, Y(490), 88));
  }
  return q.join('');
}

function press(ctx) {
  const q = [];
  // two columns carrying a crossbeam with the hydraulic cylinder
  for (const x of [352, 626]) {
    q.push(box(x, 70, x + 40, 470, 10, STEEL_MID, { stroke: STEEL_DARK }));
    q.push(box(x + 8, 90, x + 16, 450, 4, STEEL, { stroke: false }));
    q.push(box(x - 8, 66, x + 48, 82, 6, STEEL_DARK));
  }
  q.push(box(338, 444, 680, 494, 20, GREEN, { sw: 4.5 }));
  q.push(box(352, 478, 666, 486, 4, lighten(GREEN, 0.3), { stroke: false }));
  for (const x of [360, 658]) q.push(bolt(x, 462, 6, lighten(GREEN, 0.55)));
  q.push(box(454, 352, 564, 446, 14, STEEL, { stroke: STEEL_DARK }));
  q.push(box(466, 420, 476, 436, 3, '#ffffff', { stroke: false }));
  q.push(box(454, 380, 564, 392, 4, STEEL_MID, { stroke: false }));
  q.push(box(494, 316, 524, 356, 6, STEEL_MID, { stroke: STEEL_DARK }));
  q.push(disc(604, 400, 22, CREAM, { stroke: STEEL_DARK, sw: 3.5 }));
  q.push(line(604, 400, 604 + 12 / SQUEEZE, 412, '#e8503a', 3.5));
  q.push(line(564, 400, 582, 400, STEEL_DARK, 6));
  // housing over the belt
  q.push(box(380, 92, 638, 322, 26, GREEN, { sw: 4.5 }));
  q.push(box(394, 290, 624, 308, 9, lighten(GREEN, 0.3), { stroke: false }));
  q.push(box(394, 104, 624, 122, 9, GREEN_DARK, { stroke: false }));
  for (const [x, y] of [[398, 110], [620, 110], [398, 304], [620, 304]]) q.push(bolt(x, y, 5, lighten(GREEN, 0.55)));
  // crank dial round the handle pivot (506, 228)
  q.push(disc(506, 228, 52, CREAM, { stroke: GREEN_DARK, sw: 5 }));
  for (let i = 0; i < 8; i++) {
    const a = (i * Math.PI) / 4;
    q.push(disc(506 + (Math.cos(a) * 42) / SQUEEZE, 228 + Math.sin(a) * 42, 3.5, '#b9a27f', { stroke: false }));
  }
  q.push(disc(506, 228, 14, STEEL, { stroke: STEEL_DARK, sw: 3 }));
  // bezel for the signal light
  q.push(disc(574, 265, 27, '#4a3a33', { sw: 3 }));
  // above the crank dial, which the squeeze made wider
  q.push(ctx.text('PRESS', 452, Y(285), 20, { fill: '#ffffff' }));
  q.push(ctx.text('CRUSTWICK', 509, Y(460), 26, { fill: '#ffffff' }));
  return q.join('');
}

function handle() {
  // 60 x 140, pivot at (30, 7)
  const q = [];
  q.push(`<rect x="23" y="4" width="14" height="104" rx="7" fill="${STEEL}" ${st(STEEL_DARK, 3.5)}/>`);
  q.push(`<rect x="27" y="12" width="4" height="88" rx="2" fill="#ffffff" opacity="0.8"/>`);
  q.push(`<circle cx="30" cy="112" r="24" fill="#e8503a" ${st('#e8503a', 4)}/>`);
  q.push(`<ellipse cx="22" cy="104" rx="8" ry="6" fill="#ff9a86"/>`);
  q.push(`<circle cx="30" cy="7" r="6" fill="${STEEL_MID}" ${st(STEEL_DARK, 2.5)}/>`);
  return q.join('');
}

export const LIGHT = { w: 52, h: 44 };

/** The signal light, 44 across, widened for the squeeze into its 52 x 44 picture. */
export function light(color) {
  return unsqueeze(`<g transform="translate(${n(LIGHT.w / 2 - 22)} 0)">${lightFace(color)}</g>`, LIGHT.w / 2);
}

function lightFace(color) {
  const q = [];
  q.push(`<circle cx="22" cy="22" r="19" fill="${color}" ${st(color, 3.5)}/>`);
  q.push(`<circle cx="22" cy="22" r="12" fill="${lighten(color, 0.35)}"/>`);
  q.push(`<ellipse cx="16" cy="15" rx="6" ry="4" fill="#ffffff" opacity="0.9"/>`);
  return q.join('');
}

export const BALL3 = { w: 106, h: 80 };

/** The dough ball, 78 across, widened for the squeeze into its 106 x 80 picture. */
function doughBall() {
  return unsqueeze(`<g transform="translate(${n(BALL3.w / 2 - 45)} 0)">${doughBallFace()}</g>`, BALL3.w / 2);
}

function doughBallFace() {
  return (
    `<path d="M6 52 Q6 6 45 6 Q84 6 84 52 Q84 74 45 74 Q6 74 6 52 Z" fill="${DOUGH}" ${st(DOUGH_LINE, 3.5)}/>` +
    `<ellipse cx="30" cy="26" rx="12" ry="8" fill="#fff1cf" transform="rotate(-25 30 26)"/>` +
    `<path d="M16 60 Q45 68 74 60" fill="none" stroke="${DOUGH_LINE}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>`
  );
}

function doughPlate() {
  // 200 x 64: the pressed dough, a flat round sheet with a thick edge
  const q = [];
  q.push(`<ellipse cx="100" cy="38" rx="94" ry="22" fill="${mix(DOUGH, DOUGH_LINE, 0.45)}" ${st(DOUGH_LINE, 3.5)}/>`);
  q.push(`<ellipse cx="100" cy="30" rx="94" ry="24" fill="${DOUGH}" ${st(DOUGH_LINE, 3.5)}/>`);
  q.push(`<ellipse cx="100" cy="30" rx="76" ry="17" fill="none" stroke="#fff1cf" stroke-width="4"/>`);
  for (const [x, y] of [[70, 28], [122, 34], [100, 24], [140, 26]]) q.push(`<circle cx="${x}" cy="${y}" r="2.5" fill="${DOUGH_LINE}" opacity="0.6"/>`);
  return q.join('');
}

export default function phase3(ctx) {
  const out = [];
  const at = (name, spec, draw, desc) => out.push(scenePiece(ctx, { name, ...spec, draw, desc }));
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));
  own('Phase_3_bg.png', 1024, 768, background(ctx), 'Phase 3 wall: two windows, a clock and a pizza poster over the press; drawn for the 1.2 stretch');
  at('Phase_3_machine_main.png', { x: 509, y: 227, w: 360, h: 560 }, press(ctx), 'dough press straddling the belt (z 2): 360 x 560 at (509, 227), columns and hydraulic head up to y 494; its housing x 380..638 y 92..320 hides the ball going in at (510, 161) and the plate waiting at (510, 158); crank dial round the handle pivot (506, 228) and a bezel for the light at (574, 265)');
  own('Phase_3_machine_handle.png', 60, 140, handle(), 'press crank: 60 x 140 on anchor (0.5, 0.95) at (506, 228), pivot 7 px below its top; hangs down with a red grip, turned 180 deg it points up to where the second hint points');
  own('Phase_3_machine_red_light.png', LIGHT.w, LIGHT.h, light('#e8503a'), 'press signal light, red (waiting); 52 x 44 at (574, 265) inside the housing bezel, round on the squeezed screen');
  own('Phase_3_machine_green_light.png', LIGHT.w, LIGHT.h, light('#6fcf4a'), 'press signal light, green (ball inside); same 52 x 44 frame as the red one');
  own('Phase_3_dough_ball.png', BALL3.w, BALL3.h, doughBall(), 'dough ball riding to the press: 106 x 80 (drawn 1/0.85 wide: round on the squeezed screen), waits at (295, 161) left of the housing');
  own('Phase_3_dough_plate.png', 200, 64, doughPlate(), 'pressed dough sheet: 200 x 64, waits hidden under the press at (510, 158) and rides off on the belt at y 161');
  return out;
}
