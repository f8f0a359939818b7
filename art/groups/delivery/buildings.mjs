// Houses and street furniture for the order scene and the delivery street.
// A house is laid out in a 340 x 520 box (SVG units, y down, ground at
// y 510); the order scene shows it at full size, the street smaller.

import { outline, lighten, n } from '../../lib/ctx.mjs';
import { st, rect, ellipse, path } from './common.mjs';

export const HOUSE_W = 340;
export const HOUSE_H = 520;
// Where the number plate sits in the house box: the order scene puts the
// plate sprite at (199, 486) and the house at (207, 421), so the plate's
// centre is 8 left of and 65 above the house's centre.
export const PLATE_AT = { x: HOUSE_W / 2 - 8, y: HOUSE_H / 2 - 65 };

export const HOUSE_COLORS = {
  1: { wall: '#ffe3a3', roof: '#e8503a', door: '#5aa83c', trim: '#ffffff', plate: '#4f86d9' },
  2: { wall: '#bfe3f7', roof: '#7a4322', door: '#e8503a', trim: '#ffffff', plate: '#e8503a' },
  3: { wall: '#c9ecc0', roof: '#4f86d9', door: '#ff9f40', trim: '#ffffff', plate: '#5aa83c' },
  4: { wall: '#ffd1dc', roof: '#9b6fd6', door: '#4f86d9', trim: '#ffffff', plate: '#9b6fd6' },
};

function win(x, y, w, h, c) {
  const glass = '#cdeefc';
  return (
    rect(x - 6, y - 6, w + 12, h + 12, 8, c.trim, 3) +
    rect(x, y, w, h, 5, glass, 3) +
    `<path d="M${n(x + w / 2)} ${n(y)} L${n(x + w / 2)} ${n(y + h)} M${n(x)} ${n(y + h / 2)} L${n(x + w)} ${n(y + h / 2)}" stroke="${c.trim}" stroke-width="6"/>` +
    `<path d="M${n(x + 8)} ${n(y + h / 2 - 8)} L${n(x + w / 2 - 10)} ${n(y + 8)}" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>` +
    // flower box
    rect(x - 8, y + h + 4, w + 16, 14, 5, '#a8692c', 3) +
    [0.15, 0.38, 0.62, 0.85].map((t, i) => `<circle cx="${n(x + w * t)}" cy="${n(y + h + 2)}" r="7" fill="${['#ff8fb1', '#ffd23f', '#ffffff', '#ff8fb1'][i]}" ${st('#ff8fb1', 2)}/>`).join('')
  );
}

/** The number plate: a round plaque with the house number, centred at (x, y). */
export function plate(x, y, num, c, k = 1) {
  const w = 60 * k;
  const h = 52 * k;
  return (
    ellipse(x, y, w / 2, h / 2, c.plate, 3.5 * k) +
    ellipse(x, y, w / 2 - 6 * k, h / 2 - 6 * k, lighten(c.plate, 0.85), 2 * k) +
    `<text x="${n(x)}" y="${n(y + 12 * k)}" font-family="Comic Neue" font-weight="bold" font-size="${n(36 * k)}" text-anchor="middle" fill="${outline(c.plate, 0.3)}">${num}</text>`
  );
}

/**
 * House `v` (1 to 4) with its top-left corner at (ox, oy), scaled by k.
 * opts.plate: draw its number plate too (the order scene has it as a sprite).
 */
export function house(ox, oy, k, v, opts = {}) {
  const c = HOUSE_COLORS[v];
  const p = [];
  p.push(`<g transform="translate(${n(ox)} ${n(oy)}) scale(${n(k)})">`);
  // chimney, roof, walls
  p.push(rect(236, 44, 40, 100, 4, '#c98b52', 4));
  p.push(rect(230, 36, 52, 18, 4, outline('#c98b52', 0.15), 4));
  p.push(rect(26, 214, 288, 296, 6, c.wall, 4));
  p.push(`<rect x="26" y="470" width="288" height="40" fill="${outline(c.wall, 0.12)}"/>`);
  p.push(path('M4 228 L170 26 L336 228 Q336 238 326 238 L14 238 Q4 238 4 228 Z', c.roof, 4));
  // roof tiles: a few soft rows
  for (const y of [90, 140, 190]) {
    const half = ((y - 26) / 202) * 166;
    p.push(`<path d="M${n(170 - half + 10)} ${y} L${n(170 + half - 10)} ${y}" stroke="${outline(c.roof, 0.18)}" stroke-width="5" stroke-linecap="round"/>`);
  }
  // gable: a round light where the number plate hangs
  p.push(ellipse(PLATE_AT.x, PLATE_AT.y - 2, 40, 36, lighten(c.wall, 0.4), 3));
  if (opts.plate) p.push(plate(PLATE_AT.x, PLATE_AT.y, v, c));
  // door with steps
  p.push(rect(126, 350, 88, 160, 40, c.door, 4));
  p.push(`<path d="M170 356 L170 508" stroke="${outline(c.door, 0.2)}" stroke-width="4"/>`);
  p.push(`<circle cx="196" cy="440" r="6" fill="#ffd23f" ${st('#ffd23f', 2)}/>`);
  p.push(rect(110, 500, 120, 14, 4, '#c9d3dc', 3));
  // windows
  p.push(win(52, 286, 60, 70, c));
  p.push(win(228, 286, 60, 70, c));
  // bushes at the corners
  p.push(ellipse(36, 492, 34, 26, '#5aa83c', 4));
  p.push(ellipse(304, 492, 34, 26, '#5aa83c', 4));
  p.push('</g>');
  return p.join('');
}

/** A shop front with an awning and a sign, bottom-left at (x, groundY). */
export function shop(x, groundY, w, h, sign, colors, text) {
  const p = [];
  p.push(rect(x, groundY - h, w, h, 6, colors.wall, 4));
  // awning stripes
  const aw = groundY - h * 0.62;
  const stripes = Math.max(4, Math.round(w / 44));
  for (let i = 0; i < stripes; i++) {
    const sx = x - 8 + (i * (w + 16)) / stripes;
    const c = i % 2 ? '#ffffff' : colors.awning;
    p.push(`<path d="M${n(sx)} ${n(aw - 36)} L${n(sx + (w + 16) / stripes)} ${n(aw - 36)} L${n(sx + (w + 16) / stripes)} ${n(aw)} Q${n(sx + (w + 16) / stripes / 2)} ${n(aw + 16)} ${n(sx)} ${n(aw)} Z" fill="${c}" stroke="${outline(colors.awning)}" stroke-width="3" stroke-linejoin="round"/>`);
  }
  // sign board
  p.push(rect(x + w * 0.12, groundY - h + 16, w * 0.76, h * 0.24, 10, sign, 4));
  if (text) p.push(text(x + w / 2, groundY - h + 16 + h * 0.17));
  // shop window and door
  p.push(rect(x + 20, aw + 26, w * 0.5, groundY - aw - 40, 6, '#cdeefc', 3));
  p.push(rect(x + w * 0.62, aw + 20, w * 0.28, groundY - aw - 20, 6, colors.door, 3));
  return p.join('');
}

/** Street lamp standing at (x, groundY). */
export function lamp(x, groundY, h = 240) {
  return (
    rect(x - 5, groundY - h, 10, h, 4, '#66737f', 3) +
    rect(x - 16, groundY - 14, 32, 14, 4, '#66737f', 3) +
    path(`M${x - 22} ${groundY - h} L${x + 22} ${groundY - h} L${x + 14} ${groundY - h - 34} L${x - 14} ${groundY - h - 34} Z`, '#ffe79a', 3) +
    rect(x - 18, groundY - h - 44, 36, 12, 5, '#66737f', 3)
  );
}

/** A picket fence from x0 to x1 standing on groundY. */
export function fence(x0, x1, groundY, h = 60, color = '#ffffff') {
  const p = [];
  p.push(rect(x0, groundY - h * 0.7, x1 - x0, 10, 4, color, 3));
  p.push(rect(x0, groundY - h * 0.3, x1 - x0, 10, 4, color, 3));
  for (let x = x0 + 6; x < x1 - 10; x += 26) {
    p.push(path(`M${x} ${groundY} L${x} ${groundY - h + 10} L${x + 8} ${groundY - h} L${x + 16} ${groundY - h + 10} L${x + 16} ${groundY} Z`, color, 3));
  }
  return p.join('');
}

/** Traffic cone at (x, groundY). */
export function cone(x, groundY, h = 60) {
  const w = h * 0.7;
  return (
    rect(x - w * 0.7, groundY - 10, w * 1.4, 10, 3, '#ff9f40', 3) +
    path(`M${n(x - w / 2)} ${groundY - 8} L${n(x - 6)} ${groundY - h} L${n(x + 6)} ${groundY - h} L${n(x + w / 2)} ${groundY - 8} Z`, '#ff9f40', 3) +
    `<path d="M${n(x - w * 0.33)} ${n(groundY - h * 0.4)} L${n(x + w * 0.33)} ${n(groundY - h * 0.4)}" stroke="#ffffff" stroke-width="${n(h * 0.12)}"/>`
  );
}

/** Fire hydrant at (x, groundY). */
export function hydrant(x, groundY) {
  const c = '#e8503a';
  return (
    rect(x - 18, groundY - 12, 36, 12, 3, c, 3) +
    rect(x - 13, groundY - 58, 26, 48, 6, c, 3) +
    rect(x - 22, groundY - 46, 44, 12, 5, c, 3) +
    ellipse(x, groundY - 60, 15, 10, c, 3) +
    `<circle cx="${x}" cy="${groundY - 70}" r="5" fill="${outline(c, 0.2)}"/>`
  );
}

/** A puddle on the ground at (x, y). */
export function puddle(x, y, w) {
  return ellipse(x, y, w / 2, w / 8, '#8fd3f4', 2.5) + `<ellipse cx="${n(x - w * 0.12)}" cy="${n(y - w * 0.02)}" rx="${n(w * 0.14)}" ry="${n(w * 0.025)}" fill="#ffffff" fill-opacity="0.8"/>`;
}
