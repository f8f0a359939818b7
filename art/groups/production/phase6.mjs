// Phase 6: toppings from the two dispensers (the Phase 2 machines, refitted).
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   "Phase_2_Machine_main.png", the Phase 2 buttons and the Phase 2 wall are
//     reused at the same places.
//   back 1010 x 432 at (498, 546) -> -7..1003 x 330..762 (the console itself
//     50..990, so its right end and the plate round the right button are
//     whole), drawn over the
//     cabinets: the tank backs (hoppers x 203 / 703) and the console with
//     the dispenser mouths at the droppers' homes (185, 400) and (700, 400)
//     and plates round the buttons (376, 392) / (912, 392).
//   glass fronts 812 x 232 at (499, 547) -> 93..905 x 431..663 (z 2): the
//     same tanks as Phase 2 (rim y 650, bottom 550), over the six hopper
//     vegetables at (139..757, 577..595).
//   vegetables 80 x 80 at scale 0.75 (60 px): they fit inside the tanks.
//   plate 240 x 102: pan and sauced base centred at (120, 51), where the four
//     topping parts sit as children; each part is the same 240 x 102 frame
//     with only its toppings, so parts 1 to 4 together make the pizza, and a
//     dropper (scale 1, flying to the plate's centre) shows exactly what lands.

import { Y, st, box, ell, poly, p, path, line, bolt, scenePiece, localPiece, outline, mix, lighten, n } from './kit.mjs';
import { TANKS, TANK, tankX, tankFronts, buttonPlate, BODY, BODY_DARK } from './phase2.mjs';
import { panWithBase, chilliSauce, mayoDrizzle } from './phase5.mjs';
import { drawToppingLayer, PIZZAS } from '../../lib/pizza.mjs';

const STEEL = '#c9d3dc';
const STEEL_MID = '#9aa7b3';
const STEEL_DARK = '#66737f';
const GREEN = '#5aa83c';

export const PLATE6 = { w: 240, h: 102, cx: 120, cy: 51, brx: 100, bry: 33 };
/** the ellipse the toppings spread over, in the plate's own pixels */
export const TOPPING_AREA = { cx: 120, cy: 53, rx: 90, ry: 29 };

function back(ctx) {
  const q = [];
  for (const cx of TANKS) {
    const pts = [
      [tankX(cx, TANK.top, -1) - 10, TANK.top + 10],
      [tankX(cx, TANK.top, 1) + 10, TANK.top + 10],
      [tankX(cx, TANK.bottom, 1) + 10, TANK.bottom - 10],
      [tankX(cx, TANK.bottom, -1) - 10, TANK.bottom - 10],
    ];
    q.push(poly(pts, '#8e9ba6', { stroke: STEEL_DARK }));
    q.push(box(cx - 44, 440, cx + 44, 552, 10, STEEL_MID, { stroke: STEEL_DARK }));
  }
  q.push(box(50, 326, 990, 456, 24, GREEN, { sw: 4.5 }));
  q.push(box(62, 430, 978, 444, 7, lighten(GREEN, 0.3), { stroke: false }));
  q.push(box(62, 338, 978, 350, 6, outline(GREEN, 0.2), { stroke: false }));
  for (const ox of [185, 700]) {
    // dispenser mouth: a funnel opening downwards where the toppings fly out
    q.push(path(`M${p(ox - 50, 446)} L${p(ox + 50, 446)} L${p(ox + 30, 392)} L${p(ox - 30, 392)} Z`, STEEL, { stroke: STEEL_DARK }));
    q.push(ell(ox, 392, 30, 10, '#4a3a33', { stroke: '#2f2622', sw: 3 }));
  }
  for (const bx of [376, 912]) q.push(buttonPlate(bx));
  q.push(ctx.text('TOPPINGS', 560, Y(405), 34, { fill: '#ffffff' }));
  for (let x = 80; x < 980; x += 60) if (Math.abs(x - 376) > 70 && Math.abs(x - 912) > 70 && Math.abs(x - 185) > 64 && Math.abs(x - 700) > 64 && Math.abs(x - 560) > 90) q.push(bolt(x, 356, 4, lighten(GREEN, 0.55)));
  return q.join('');
}

const VEGIS = ['tomato', 'mushroom', 'olive', 'bell-pepper', 'onion', 'ear-of-corn', 'pineapple', 'cheese-wedge', 'hot-pepper'];

export function plate6(opts = {}) {
  const { w, h, cx, cy, brx, bry } = PLATE6;
  const a = TOPPING_AREA;
  return panWithBase(cx, cy - 1, 118, 40, brx, bry) + chilliSauce(a.cx, a.cy, a.rx, a.ry) + mayoDrizzle(a.cx, a.cy, a.rx * 0.95, a.ry * 0.9, 5);
}

export default function phase6(ctx) {
  const out = [];
  const at = (name, spec, draw, desc) => out.push(scenePiece(ctx, { name, ...spec, draw, desc }));
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));
  at('Phase_6_Machine_back.png', { x: 498, y: 546, w: 1010, h: 432 }, back(ctx), 'topping dispensers\' back (drawn over the cabinets): hopper backs at x 203 / 703 and the green console (x 50..990, whole) with dispenser mouths at the droppers\' homes (185, 400) and (700, 400), plates round the buttons; 1010 x 432 at (498, 546)');
  at('Phase_6_Machine_up.png', { x: 499, y: 547, w: 812, h: 232 }, tankFronts(), 'glass fronts of the topping hoppers (z 2, over the hopper vegetables): the same tanks as Phase 2 at x 203 / 703; 812 x 232 at (499, 547)');
  VEGIS.forEach((name, i) => {
    out.push({ name: `Phase_6_machine_vegis_${i + 1}.png`, w: 80, h: 80, desc: `hopper decoration ${i + 1} of 9 (${name.replace(/-/g, ' ')}): 80 x 80 shown at scale 0.75 (60 px) inside a topping hopper`, svg: ctx.svg(80, 80, ctx.place(name, 2, 2, 76, { rotate: [-12, 8, 0, 15, -6, 20, -15, 5, 25][i] })) });
  });
  own('Phasse_6_pizza_plate.png', PLATE6.w, PLATE6.h, plate6(), 'pan with a base under chilli and mayonnaise, 240 x 102: the base is centred at (120, 51), where the four topping parts sit as children');
  const a = TOPPING_AREA;
  for (let k = 1; k <= 4; k++) {
    for (let part = 1; part <= 4; part++) {
      const type = PIZZAS[k].toppings[part - 1];
      own(`Pizza_${k}_part_${part}.png`, PLATE6.w, PLATE6.h, drawToppingLayer(k, part, a.cx, a.cy, a.rx, a.ry), `${PIZZAS[k].name} pizza, topping part ${part} of 4 (${type}): the plate's 240 x 102 frame with only these toppings on the base ellipse, so the four parts at the plate's centre (120, 51) make the pizza; also the dropper flying from the dispenser at scale 1`);
    }
  }
  return out;
}
