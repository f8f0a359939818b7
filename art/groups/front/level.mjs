// Pizza selection conveyor pictures. Layout (design units, y up):
//   belt back and chain: anchor (0, 0.5) at (-88, 414) and (-88, 76), x scale 1.3
//   belt surface:        anchor (0, 0.5) at (-88, 499) and (-88, 164), slides to x -800
//   pizzas:              rest at x 260 and 830, y 522 and 188
// With the layer squeezed to 0.85 the screen shows design x -90 .. 1114.

import { squeezedRoundButton } from '../../lib/buttons.mjs';
import { drawPizza, PIZZAS } from '../../lib/pizza.mjs';
import { n, SQUEEZE } from '../../lib/ctx.mjs';

const STRETCH = 1.3; // the belt frame pictures are stretched this much horizontally
// 1024 px x 1.3 = 1331 units from x -88: to 1243, past the right edge (1114).
const FRAME_W = 1024;
// The lower frame is centred at y 76, so it may be at most 152 tall to end on
// the screen's bottom edge; the surface (centre 88 units higher) hides its top
// 16 px. The frame is laid out 170 tall and drawn FRAME_V of that.
const FRAME_H = 152;
const FRAME_V = FRAME_H / 170;
// The surface moves 712 units left, so its right end (-800 + w) must still pass 1114.
const BELT_W = 2048;
const BELT_H = 56;
export const PIZZA_W = 300;
export const PIZZA_H = 230; // room above the pizza for Phase 7's steam puffs at y 180..203
export const PIZZA_RX = 142;
export const PIZZA_RY = 70;
export const PIZZA_CY = PIZZA_H - 80; // pizza centre 80 px above the picture's bottom edge

/** The x radius (in the 170-high layout) of a shape that is round on screen after the frame's squash, the stretch and the squeeze. */
const roundRx = (r) => (r * FRAME_V) / (STRETCH * SQUEEZE);

function rivet(x, y, r, fill, line) {
  return `<ellipse cx="${n(x)}" cy="${n(y)}" rx="${n(roundRx(r))}" ry="${n(r)}" fill="${fill}" stroke="${line}" stroke-width="2"/>`;
}

/** A 170-high layout drawn into the FRAME_H picture. */
const squashed = (inner) => `<g transform="scale(1 ${n(FRAME_V)})">${inner}</g>`;

function frame(ctx) {
  const P = ctx.palette;
  const p = [];
  // top rail (mostly under the belt surface), side panel, bottom rail
  p.push(`<rect x="0" y="14" width="${FRAME_W}" height="30" fill="${P.steelDark}"/>`);
  p.push(`<rect x="0" y="40" width="${FRAME_W}" height="104" fill="${P.steel}" stroke="${P.steelDark}" stroke-width="4"/>`);
  p.push(`<rect x="0" y="52" width="${FRAME_W}" height="8" fill="${P.steelLight}"/>`);
  p.push(`<rect x="0" y="104" width="${FRAME_W}" height="22" fill="${P.tomato}" stroke="${ctx.outline(P.tomato)}" stroke-width="3"/>`);
  for (let x = 20; x < FRAME_W; x += 40) p.push(`<path d="M${x} 106 l12 0 l-8 18 l-12 0 Z" fill="#ff8a70" opacity="0.8"/>`);
  p.push(`<rect x="0" y="144" width="${FRAME_W}" height="22" rx="4" fill="${P.steelDark}" stroke="${ctx.outline(P.steelDark)}" stroke-width="3"/>`);
  for (let x = 24; x < FRAME_W; x += 56) {
    p.push(rivet(x, 72, 5, P.steelLight, P.steelDark));
    p.push(rivet(x, 155, 4.5, P.steel, ctx.outline(P.steelDark)));
  }
  return squashed(p.join(''));
}

function chain(ctx) {
  const P = ctx.palette;
  const p = [];
  // a chain loop running along the frame, with its rollers
  p.push(`<rect x="-10" y="30" width="${FRAME_W + 20}" height="52" rx="26" fill="none" stroke="#4a4e55" stroke-width="10"/>`);
  p.push(`<rect x="-10" y="30" width="${FRAME_W + 20}" height="52" rx="26" fill="none" stroke="#7a7f87" stroke-width="4" stroke-dasharray="8 6"/>`);
  for (let x = 40; x < FRAME_W; x += 96) {
    p.push(`<ellipse cx="${x}" cy="56" rx="${n(roundRx(24))}" ry="24" fill="#5b5f66" stroke="#3a3d42" stroke-width="3"/>`);
    p.push(`<ellipse cx="${x}" cy="56" rx="${n(roundRx(14))}" ry="14" fill="${P.steelLight}" stroke="${P.steelDark}" stroke-width="2"/>`);
    p.push(`<ellipse cx="${x}" cy="56" rx="${n(roundRx(5))}" ry="5" fill="${P.steelDark}"/>`);
  }
  return squashed(p.join(''));
}

function belt(ctx) {
  const p = [];
  p.push(`<rect x="0" y="2" width="${BELT_W}" height="${BELT_H - 4}" rx="10" fill="#4b4f57" stroke="#33363c" stroke-width="4"/>`);
  p.push(`<rect x="0" y="6" width="${BELT_W}" height="10" fill="#6a6f78"/>`);
  // cleats every 48 px so the movement shows
  for (let x = 12; x < BELT_W; x += 48) p.push(`<rect x="${x}" y="10" width="10" height="${BELT_H - 20}" rx="4" fill="#5d626b"/>`);
  p.push(`<rect x="0" y="${BELT_H - 12}" width="${BELT_W}" height="6" fill="#3a3d42"/>`);
  return p.join('');
}

function kitchenWall(ctx) {
  const P = ctx.palette;
  const p = [];
  p.push(`<rect width="1024" height="768" fill="${P.tile}"/>`);
  // tiles: a calm grid, slightly darker lines
  for (let y = 0; y < 768; y += 64) p.push(`<path d="M0 ${y} L1024 ${y}" stroke="#f1d9ae" stroke-width="3"/>`);
  for (let x = 0; x < 1024; x += 64) p.push(`<path d="M${x} 0 L${x} 768" stroke="#f1d9ae" stroke-width="3"/>`);
  // red band at the height of the gap between the belts
  p.push(`<rect x="0" y="452" width="1024" height="18" fill="${P.tomato}" opacity="0.85"/>`);
  // floor under the lower belt
  p.push(`<rect x="0" y="690" width="1024" height="78" fill="#d9b98a"/>`);
  for (let x = -40; x < 1064; x += 90) p.push(`<path d="M${x} 690 L${x - 30} 768" stroke="#c49e6c" stroke-width="3"/>`);
  // sign at the top centre (the home button sits at the top left)
  p.push(`<rect x="352" y="36" width="320" height="6" fill="#a8692c"/>`);
  p.push(`<path d="M400 38 L380 0 M624 38 L644 0" stroke="#7a4a1e" stroke-width="5"/>`);
  p.push(`<rect x="330" y="30" width="364" height="96" rx="22" fill="${P.wood}" stroke="${ctx.outline(P.wood)}" stroke-width="5"/>`);
  p.push(`<rect x="344" y="42" width="336" height="72" rx="16" fill="none" stroke="${ctx.lighten(P.wood, 0.35)}" stroke-width="3"/>`);
  p.push(ctx.text('Pick a pizza!', 512, 94, 50, { fill: '#ffffff', stroke: '#6b3b1f', strokeWidth: 7 }));
  // shelves with jars either side of the sign, kept clear of the edges
  for (const sx of [110, 760]) {
    p.push(`<rect x="${sx}" y="170" width="170" height="12" rx="5" fill="${P.wood}" stroke="${ctx.outline(P.wood)}" stroke-width="3"/>`);
  }
  p.push(ctx.place('tomato', 120, 118, 54), ctx.place('cheese-wedge', 180, 116, 56), ctx.place('bell-pepper', 232, 118, 52));
  p.push(ctx.place('mushroom', 770, 118, 52), ctx.place('olive', 826, 120, 50), ctx.place('pineapple', 876, 108, 62));
  return p.join('');
}

export function levelScreen(ctx) {
  const P = ctx.palette;
  const out = [
    {
      name: 'Level_bg.png',
      w: 1024,
      h: 768,
      desc: 'pizza selection background: tiled kitchen wall with a "Pick a pizza!" sign and ingredient shelves; the belts cover the middle and bottom',
      svg: ctx.svg(1024, 768, kitchenWall(ctx)),
    },
    {
      name: 'Level_belt_back.png',
      w: FRAME_W,
      h: FRAME_H,
      desc: 'selection conveyor frame, stretched 1.3 wide from x -88 (covers to 1243), 152 tall so the lower one at y 76 ends on the screen\'s bottom edge; the belt surface hides its top 16 px',
      svg: ctx.svg(FRAME_W, FRAME_H, frame(ctx)),
    },
    {
      name: 'Level_belt_chain.png',
      w: FRAME_W,
      h: FRAME_H,
      desc: 'selection conveyor chain and rollers over the frame, same size and place as the frame (rollers drawn narrow so the stretch and the squeeze make them round)',
      svg: ctx.svg(FRAME_W, FRAME_H, chain(ctx)),
    },
    {
      name: 'Level_belt_main.png',
      w: BELT_W,
      h: BELT_H,
      desc: 'selection belt surface with cleats, 2048 wide: from x -800 (after sliding 712 left) it still reaches 1248, past the right edge',
      svg: ctx.svg(BELT_W, BELT_H, belt(ctx)),
    },
  ];
  for (let k = 1; k <= 4; k++) {
    out.push({
      name: `Level_main_pizza_${k}.png`,
      w: PIZZA_W,
      h: PIZZA_H,
      desc: `${PIZZAS[k].name} pizza (${PIZZAS[k].toppings.join(', ')}), raw, slanted view; empty top band for Phase 7's steam at y 180..203`,
      svg: ctx.svg(PIZZA_W, PIZZA_H, drawPizza(k, PIZZA_W / 2, PIZZA_CY, PIZZA_RX, PIZZA_RY)),
    });
  }
  out.push({
    name: 'Setting_home.png',
    w: 90,
    h: 90,
    desc: 'selection screen home button (back to the title), 90 px picture, round on the squeezed screen, at (0, 680): shows at about x 77',
    svg: ctx.svg(90, 90, squeezedRoundButton(90, P.basil, 'house')),
  });
  return out;
}
