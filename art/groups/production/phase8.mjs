// Phase 8: boxing the pizzas. The wall and conveyor are Phase 7's.
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   box 276 x 300 at (491, 251) -> 353..629 x 101..401; the open box
//     ("_ani_1") is a tray whose opening runs from y 34 to 136 in the box's
//     own space (x 14..262 at the front, 40..236 at the back) with the lid
//     standing up behind it; the closed box ("_ani_3") is the same frame
//     with the lid down (y 6..146), the space above left empty, so the box's
//     touch area and centre do not change when its picture does.
//   boxed pizza 220 x 100, child of the box at (138, 78): centred across the
//     box and on the tray's floor, inside the opening.

import { st, localPiece, outline, mix, lighten, n } from './kit.mjs';
import { drawPizza, PIZZAS } from '../../lib/pizza.mjs';

const W = 276;
const H = 300;
const CARD = '#e6b878';
const CARD_DARK = '#c8924e';
const CARD_IN = '#f3d7a6';
const LOGO = '#e8503a';
const sy = (y) => H - y; // box space (y up) -> picture pixels

function openBox(ctx) {
  const q = [];
  // lid standing up behind the tray, inside face towards us
  q.push(`<path d="M${40} ${sy(134)} L${236} ${sy(134)} L${250} ${sy(292)} L${26} ${sy(292)} Z" fill="${CARD_IN}" ${st(CARD, 4)}/>`);
  q.push(`<path d="M${56} ${sy(150)} L${220} ${sy(150)} L${230} ${sy(276)} L${46} ${sy(276)} Z" fill="none" stroke="${mix(CARD_IN, CARD, 0.5)}" stroke-width="3" stroke-dasharray="10 8"/>`);
  q.push(ctx.place('pizza', W / 2 - 34, sy(250), 68, { opacity: 0.55 }));
  // tray: floor inside the opening, back and side walls, front face
  q.push(`<path d="M${14} ${sy(34)} L${262} ${sy(34)} L${236} ${sy(136)} L${40} ${sy(136)} Z" fill="${mix(CARD_IN, CARD, 0.35)}" ${st(CARD, 4)}/>`);
  q.push(`<path d="M${40} ${sy(136)} L${236} ${sy(136)} L${232} ${sy(124)} L${44} ${sy(124)} Z" fill="${CARD_DARK}"/>`);
  q.push(`<path d="M${14} ${sy(34)} L${262} ${sy(34)} L${262} ${sy(6)} L${14} ${sy(6)} Z" fill="${CARD}" ${st(CARD, 4)}/>`);
  q.push(`<rect x="${W / 2 - 44}" y="${sy(28)}" width="88" height="16" rx="8" fill="${LOGO}" ${st(LOGO, 2.5)}/>`);
  return q.join('');
}

function closedBox(ctx) {
  const q = [];
  // flat closed box: top face over the tray, front face below
  q.push(`<path d="M${12} ${sy(40)} L${264} ${sy(40)} L${238} ${sy(146)} L${38} ${sy(146)} Z" fill="${CARD}" ${st(CARD, 4)}/>`);
  q.push(`<path d="M${12} ${sy(40)} L${264} ${sy(40)} L${264} ${sy(6)} L${12} ${sy(6)} Z" fill="${outline(CARD, 0.12)}" ${st(CARD, 4)}/>`);
  q.push(`<path d="M${12} ${sy(40)} L${264} ${sy(40)}" stroke="${lighten(CARD, 0.35)}" stroke-width="4" stroke-linecap="round"/>`);
  // logo on the lid: a red round with the pizza and the name
  q.push(`<ellipse cx="${W / 2}" cy="${sy(94)}" rx="92" ry="40" fill="${LOGO}" ${st(LOGO, 3.5)}/>`);
  q.push(`<ellipse cx="${W / 2}" cy="${sy(94)}" rx="80" ry="32" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="6 6"/>`);
  q.push(ctx.place('pizza', W / 2 - 84, sy(118), 36));
  q.push(ctx.text('CRUSTWICK', W / 2 + 16, sy(87), 21, { fill: '#ffffff' }));
  q.push(`<rect x="${W / 2 - 44}" y="${sy(30)}" width="88" height="14" rx="7" fill="${LOGO}" ${st(LOGO, 2.5)}/>`);
  return q.join('');
}

export default function phase8(ctx) {
  const out = [];
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));
  own('Phase_8_pizza_ani_1.png', W, H, openBox(ctx), 'open pizza box: 276 x 300 at (491, 251) on the belt; the tray opening (y 34..136 in its own space) holds the pizza child at (138, 78), the lid stands up behind; the tap target');
  own('Phase_8_pizza_ani_3.png', W, H, closedBox(ctx), 'closed pizza box with the CRUSTWICK logo: the same 276 x 300 frame as the open box (lid down, top left empty) so nothing moves when the picture is swapped');
  for (let k = 1; k <= 4; k++) {
    own(`Phase_8_Pizza_${k}.png`, 220, 100, drawPizza(k, 110, 46, 102, 40, { baked: true }), `${PIZZAS[k].name} pizza, baked, in the box: 220 x 100, child of the box at (138, 78), inside the tray opening`);
  }
  return out;
}
