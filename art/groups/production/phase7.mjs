// Phase 7: baking in the tunnel oven. Phase 8 shares the wall picture.
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   conveyor 10 lower than in Phases 2 to 6: belt 93..223.
//   pizza: "Level_main_pizza_%d.png" (front group) and the baked
//     "Level_main_pizza_%d_backed.png" made here with the same geometry
//     (300 x 230, pizza centred 80 px above the bottom, rx 142, ry 70), so
//     the image swap in the oven changes nothing but the bake. At (491, 165)
//     the pizza spans 349..633 x 60..200.
//   oven 500 x 420 at (518, 247) -> 268..768 x 37..457 (z 2, over the pizza):
//     tunnel front x 280..640 with a window x 300..630, y 50..242 through
//     which the pizza is seen; control panel x 640..768 with the dial round
//     the needle (707, 273), a bezel round the light (667, 338) and OFF / ON
//     marks round the knob (709, 182) at -50 and +50 deg.
//   knob 84 x 84 (pointer up at rotation 0), lights 44 x 44, needle 60 x 60
//     centred on the dial.
//   smoke 56 x 54: children of the pizza at (68, 203), (146, 180) and
//     (232, 203), so they stay inside its 300 x 230 picture (top 230) and
//     rise from the pizza's back edge (y 150 in the pizza's space).

import { Y, st, box, ell, disc, poly, p, path, line, bolt, rrPath, scenePiece, localPiece, bgMapper, outline, mix, lighten, n, SQUEEZE } from './kit.mjs';
import { wall, windowPane, clock } from './backdrop.mjs';
import { light, LIGHT } from './phase3.mjs';
import { drawPizza, PIZZAS } from '../../lib/pizza.mjs';
import { PIZZA_W, PIZZA_H, PIZZA_RX, PIZZA_RY, PIZZA_CY } from '../front/level.mjs';

const STEEL = '#c9d3dc';
const STEEL_MID = '#9aa7b3';
const STEEL_DARK = '#66737f';
const OVEN = '#e8503a';
const OVEN_DARK = '#c23a28';

function background(ctx) {
  const W = 1024;
  const bx = bgMapper(W, 1.2);
  const q = [];
  q.push(wall(ctx, W, 1.2, { trimY: 300, floorY: 60, tile: 46 }));
  q.push(windowPane(ctx, bx(60), 90, bx(240) - bx(60), 180));
  q.push(windowPane(ctx, bx(784), 90, bx(964) - bx(784), 180));
  // a sign board in the middle of the wall
  q.push(`<rect x="${n(bx(380))}" y="${Y(690)}" width="${n(bx(644) - bx(380))}" height="84" rx="16" fill="#c98b52" ${st('#c98b52')}/>`);
  q.push(`<rect x="${n(bx(392))}" y="${Y(678)}" width="${n(bx(632) - bx(392))}" height="60" rx="10" fill="#fff4dc"/>`);
  q.push(ctx.text('HOT & FRESH', bx(512), Y(638), 28, { fill: '#e8503a' }));
  q.push(ctx.place('fire', bx(300) - 30, Y(676) - 4, 60));
  q.push(ctx.place('fire', bx(724) - 30, Y(676) - 4, 60));
  return q.join('');
}

function oven(ctx) {
  const q = [];
  // chimney and hood
  q.push(box(560, 420, 610, 458, 6, STEEL_MID, { stroke: STEEL_DARK }));
  q.push(box(290, 396, 758, 432, 18, STEEL, { stroke: STEEL_DARK }));
  // tunnel front
  // the front is a frame round the window, so the pizza inside shows through
  q.push(path(rrPath(280, 40, 640, 408, 30) + ' ' + rrPath(300, 50, 630, 242, 24), OVEN, { sw: 4.5, extra: ' fill-rule="evenodd"' }));
  q.push(box(296, 372, 624, 392, 10, lighten(OVEN, 0.3), { stroke: false }));
  q.push(ctx.text('CRUSTWICK OVEN', 460, Y(340), 30, { fill: '#ffffff' }));
  for (let i = 0; i < 6; i++) q.push(box(330 + i * 50, 266, 364 + i * 50, 300, 8, OVEN_DARK, { stroke: false }));
  // window onto the belt: clear glass with a faint warm glow, so the pizza
  // inside shows its own colours (raw or baked) to the child
  q.push(box(300, 50, 630, 242, 24, '#ffffff', { stroke: '#3b2a22', sw: 4, extra: ' fill-opacity="0.06"' }));
  q.push(box(306, 56, 624, 236, 20, '#ffb35c', { stroke: false, extra: ' fill-opacity="0.08"' }));
  // glowing heating elements along the top of the tunnel
  q.push(box(312, 216, 618, 234, 8, '#5a3a2c', { stroke: false, extra: ' fill-opacity="0.55"' }));
  for (let i = 0; i < 4; i++) q.push(path(`M${p(326 + i * 78, 226)} q 20 -10 40 0`, 'none', { stroke: '#ff5a2a', sw: 5 }));
  q.push(poly([[330, 230], [370, 230], [330, 150]], '#ffffff', { stroke: false, extra: ' fill-opacity="0.35"' }));
  q.push(poly([[590, 70], [612, 70], [612, 120]], '#ffffff', { stroke: false, extra: ' fill-opacity="0.3"' }));
  q.push(box(300, 50, 630, 242, 24, 'none', { stroke: outline(OVEN, 0.45), sw: 10 }));
  q.push(box(300, 50, 630, 242, 24, 'none', { stroke: STEEL, sw: 5 }));
  // control panel
  q.push(box(636, 40, 768, 408, 26, STEEL, { stroke: STEEL_DARK, sw: 4.5 }));
  q.push(box(648, 360, 756, 392, 10, lighten(STEEL, 0.4), { stroke: false }));
  // the bezel, dial and knob plate are drawn for the 0.85 squeeze; the knob
  // itself turns, so it cannot be (it stays a circle in its picture)
  q.push(disc(667, 338, 26, '#4a3a33', { sw: 3 }));
  q.push(disc(707, 273, 42, '#fff4dc', { stroke: STEEL_DARK, sw: 5 }));
  for (let i = 0; i <= 8; i++) {
    const a = Math.PI * (1.1 - i * 0.15);
    const c = i > 5 ? OVEN : '#7b5a48';
    q.push(line(707 + (Math.cos(a) * 30) / SQUEEZE, 273 + Math.sin(a) * 30, 707 + (Math.cos(a) * 37) / SQUEEZE, 273 + Math.sin(a) * 37, c, 3.5));
  }
  // OFF and ON marks where the knob's pointer rests (-50) and bakes (+50)
  const r = 54;
  const rad = (d) => (d * Math.PI) / 180;
  q.push(disc(709 - r * Math.sin(rad(50)), 182 + r * Math.cos(rad(50)), 7, '#5ec8f2', { sw: 2.5 }));
  q.push(disc(709 + r * Math.sin(rad(50)), 182 + r * Math.cos(rad(50)), 7, OVEN, { sw: 2.5 }));
  q.push(ell(709, 182, 46 / SQUEEZE - 4, 46, lighten(STEEL, 0.25), { stroke: STEEL_DARK, sw: 3 }));
  q.push(box(650, 70, 754, 92, 8, STEEL_MID, { stroke: false }));
  return q.join('');
}

function knob() {
  const q = [];
  q.push(`<circle cx="42" cy="42" r="38" fill="#4a535c" ${st('#4a535c', 4)}/>`);
  for (let i = 0; i < 12; i++) {
    const a = (i * Math.PI) / 6;
    q.push(`<circle cx="${n(42 + Math.cos(a) * 34)}" cy="${n(42 + Math.sin(a) * 34)}" r="4" fill="#5d6670"/>`);
  }
  q.push(`<circle cx="42" cy="42" r="26" fill="#66737f"/>`);
  q.push(`<rect x="36" y="8" width="12" height="40" rx="6" fill="#ffffff" ${st('#ffffff', 2.5)}/>`);
  q.push(`<circle cx="42" cy="42" r="8" fill="${OVEN}" ${st(OVEN, 2.5)}/>`);
  return q.join('');
}

function needle() {
  return (
    `<path d="M27 32 L45 8 L33 34 Z" fill="${OVEN}" ${st(OVEN, 2.5)}/>` +
    `<circle cx="30" cy="31" r="6" fill="#4a2f1d"/>`
  );
}

function smoke(frame) {
  // 56 x 54: a puff of steam that rises, grows and fades over three frames
  const q = [];
  const k = frame - 1;
  const cy = [40, 29, 19][k];
  const r = [9, 11.5, 13][k];
  const op = [0.95, 0.85, 0.65][k];
  const sway = [0, 4, -3][k];
  const blobs = [
    [28 + sway, cy, r],
    [28 + sway - r * 0.9, cy + r * 0.35, r * 0.72],
    [28 + sway + r * 0.9, cy + r * 0.3, r * 0.78],
  ];
  q.push(`<g opacity="${op}">`);
  for (const [x, y, rr] of blobs) q.push(`<circle cx="${n(x)}" cy="${n(y)}" r="${n(rr + 2.5)}" fill="#d8d2c8"/>`);
  for (const [x, y, rr] of blobs) q.push(`<circle cx="${n(x)}" cy="${n(y)}" r="${n(rr)}" fill="#ffffff"/>`);
  q.push(`<circle cx="${n(24 + sway)}" cy="${n(cy - r * 0.3)}" r="${n(r * 0.3)}" fill="#fbf8f2"/>`);
  q.push('</g>');
  // the thread of steam below the puff, back down to the pizza
  q.push(`<path d="M${28 - sway} 54 C${20 - sway} 50 ${34 + sway} ${cy + r + 8} ${28 + sway} ${cy + r}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="${op * 0.8}"/>`);
  return q.join('');
}

export default function phase7(ctx) {
  const out = [];
  const at = (name, spec, draw, desc) => out.push(scenePiece(ctx, { name, ...spec, draw, desc }));
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));
  own('Phase_7_bg.png', 1024, 768, background(ctx), 'oven room wall (Phases 7 and 8): two windows and a HOT & FRESH sign; drawn for the 1.2 stretch');
  at('Phase_7_owen_main.png', { x: 518, y: 247, w: 500, h: 420 }, oven(ctx), 'tunnel oven over the belt (z 2, over the pizzas): 500 x 420 at (518, 247); glowing window x 300..630 y 50..242 shows the pizza at (491, 165); control panel with the dial round (707, 273), the light bezel round (667, 338) and OFF / ON marks for the knob at (709, 182)');
  own('Phase_7_owen_button.png', 84, 84, knob(), 'oven knob, pointer up at rotation 0: 84 x 84 at (709, 182); rests at -50 (OFF mark) and turns to +50 (ON mark)');
  own('Phase_7_owen_button_red.png', LIGHT.w, LIGHT.h, light('#e8503a'), 'oven lamp, red (idle): 52 x 44 at (667, 338) in the panel bezel, round on the squeezed screen');
  own('Phase_7_owen_button_green.png', LIGHT.w, LIGHT.h, light('#6fcf4a'), 'oven lamp, green (baking): the same 52 x 44 frame');
  own('Phase_7_owen_needle.png', 60, 60, needle(), 'oven dial needle, 60 x 60 centred on the dial at (707, 273), pointing into the hot end of the scale');
  for (const f of [1, 2, 3]) own(`Phase_7_smoke_ani_${f}.png`, 56, 54, smoke(f), `steam puff rising over a baked pizza, frame ${f} of 3 (rises, grows, fades); 56 x 54 so the puffs at (68..232, 180..203) in the pizza's space stay inside its 300 x 230 picture`);
  for (let k = 1; k <= 4; k++) {
    own(`Level_main_pizza_${k}_backed.png`, PIZZA_W, PIZZA_H, drawPizza(k, PIZZA_W / 2, PIZZA_CY, PIZZA_RX, PIZZA_RY, { baked: true }), `${PIZZAS[k].name} pizza baked: the same ${PIZZA_W} x ${PIZZA_H} frame and pizza ellipse as Level_main_pizza_${k}.png (which it replaces in the oven), browned crust with toasted spots and the cheese melted into one bubbling golden sheet; empty top band for the steam`);
  }
  return out;
}
