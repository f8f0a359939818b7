// Drawing helpers shared by the delivery pictures (order, ride, wash,
// dress-up). Most scenes here are drawn once as a whole in design
// coordinates and then cut into sprite pictures, so that parts placed at
// fixed design points (wheels, foam spots, worn clothes) meet exactly.

import { outline, lighten, n } from '../../lib/ctx.mjs';

export const DESIGN_H = 768;

// The title scooter's colours, so the washed scooter is the same one.
export const SCOOTER = { body: '#f6b73c', trim: '#fff4dc', box: '#e8503a', seat: '#6b3b1f', metal: '#9aa7b3', tyre: '#3b3f46' };

/** Stroke attributes of the house outline for a fill colour. */
export function st(fill, w = 4) {
  return `stroke="${outline(fill)}" stroke-width="${n(w)}" stroke-linejoin="round" stroke-linecap="round"`;
}

export function path(d, fill, w = 4, extra = '') {
  return `<path d="${d}" fill="${fill}" ${st(fill, w)}${extra}/>`;
}

export function ellipse(cx, cy, rx, ry, fill, w = 4, extra = '') {
  return `<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(ry)}" fill="${fill}" ${st(fill, w)}${extra}/>`;
}

export function rect(x, y, w, h, r, fill, sw = 4, extra = '') {
  return `<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" rx="${n(r)}" fill="${fill}" ${st(fill, sw)}${extra}/>`;
}

/** A line with round caps (no outline). */
export function line(x1, y1, x2, y2, color, w) {
  return `<path d="M${n(x1)} ${n(y1)} L${n(x2)} ${n(y2)}" stroke="${color}" stroke-width="${n(w)}" stroke-linecap="round" fill="none"/>`;
}

/** A thick stroke with a darker rim, for tubes, hoses and rails. */
export function tube(d, color, w) {
  return (
    `<path d="${d}" fill="none" stroke="${outline(color)}" stroke-width="${n(w + 7)}" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="${d}" fill="none" stroke="${color}" stroke-width="${n(w)}" stroke-linecap="round" stroke-linejoin="round"/>`
  );
}

/** Design point (y up, origin lower left) -> SVG point of a 768-high design drawing. */
export function D(x, y) {
  return [x, DESIGN_H - y];
}

/**
 * The sprite picture of a drawing made in design space: the sprite sits with
 * its centre at design (cx, cy) and is w x h, so the picture shows exactly
 * the part of the drawing it covers on screen (scale 1).
 */
export function windowSvg(ctx, cx, cy, w, h, drawing) {
  return ctx.svg(w, h, `<g transform="translate(${n(w / 2 - cx)} ${n(cy + h / 2 - DESIGN_H)})">${drawing}</g>`);
}

export function windowed(ctx, name, cx, cy, w, h, drawing, desc) {
  return { name, w, h, desc, svg: windowSvg(ctx, cx, cy, w, h, drawing) };
}

/** A puffy cloud centred at (cx, cy), about w wide. */
export function cloud(cx, cy, w, fill = '#ffffff') {
  const s = w / 200;
  const bumps = [
    [-60, 12, 42],
    [-22, -14, 52],
    [30, -20, 46],
    [66, 8, 36],
    [5, 18, 44],
  ];
  const out = outline('#cdeefc', 0.25);
  const base = bumps.map(([x, y, r]) => `<circle cx="${n(cx + x * s)}" cy="${n(cy + y * s)}" r="${n(r * s)}"/>`).join('');
  return (
    `<g fill="${out}" stroke="${out}" stroke-width="${n(8 * s)}">${base}</g>` +
    `<g fill="${fill}">${base}</g>` +
    `<ellipse cx="${n(cx - 20 * s)}" cy="${n(cy - 22 * s)}" rx="${n(26 * s)}" ry="${n(12 * s)}" fill="${lighten('#ffffff', 1)}" fill-opacity="0.8"/>`
  );
}

/** A round tree: trunk at (x, groundY), crown radius r. */
export function tree(x, groundY, r, leaf = '#5aa83c') {
  return (
    rect(x - r * 0.14, groundY - r * 1.5, r * 0.28, r * 1.5, r * 0.08, '#a8692c', 3) +
    `<g>${ellipse(x - r * 0.45, groundY - r * 1.7, r * 0.7, r * 0.62, leaf, 4)}${ellipse(x + r * 0.45, groundY - r * 1.75, r * 0.7, r * 0.6, leaf, 4)}` +
    `${ellipse(x, groundY - r * 2.15, r * 0.85, r * 0.75, leaf, 4)}</g>` +
    `<ellipse cx="${n(x - r * 0.25)}" cy="${n(groundY - r * 2.4)}" rx="${n(r * 0.32)}" ry="${n(r * 0.18)}" fill="${lighten(leaf, 0.35)}"/>`
  );
}

/** A flat pizza delivery box seen from the front-top, w x h, top-left (x, y). */
export function pizzaBox(x, y, w, h, opts = {}) {
  const kraft = '#e9c48a';
  const lid = h * 0.42;
  const p = [];
  p.push(rect(x, y + lid * 0.55, w, h - lid * 0.55, h * 0.08, outline(kraft, 0.12), 3));
  p.push(rect(x, y, w, lid + h * 0.12, h * 0.1, kraft, 3));
  p.push(`<rect x="${n(x + w * 0.08)}" y="${n(y + lid * 0.32)}" width="${n(w * 0.84)}" height="${n(lid * 0.16)}" rx="${n(lid * 0.08)}" fill="#e8503a"/>`);
  // a little slice on the lid
  const sx = x + w * 0.5;
  const sy = y + lid * 0.6 + h * 0.02;
  const s = Math.min(w, h) * 0.22;
  p.push(
    `<path d="M${n(sx - s)} ${n(sy - s * 0.35)} L${n(sx + s)} ${n(sy - s * 0.35)} L${n(sx)} ${n(sy + s * 0.9)} Z" fill="#ffd34e" stroke="#d99a4e" stroke-width="${n(Math.max(1.5, s * 0.12))}" stroke-linejoin="round"/>` +
      `<circle cx="${n(sx - s * 0.25)}" cy="${n(sy)}" r="${n(s * 0.16)}" fill="#e8503a"/><circle cx="${n(sx + s * 0.22)}" cy="${n(sy + s * 0.2)}" r="${n(s * 0.12)}" fill="#e8503a"/>`,
  );
  if (opts.steam) {
    for (const k of [-1, 0, 1]) {
      const tx = x + w * (0.5 + k * 0.25);
      p.push(
        `<path d="M${n(tx)} ${n(y - 6)} q${n(-8)} ${n(-12)} 0 ${n(-24)} q${n(8)} ${n(-12)} 0 ${n(-24)}" fill="none" stroke="#ffffff" stroke-width="${n(Math.max(3, w * 0.03))}" stroke-linecap="round" stroke-opacity="0.85"/>`,
      );
    }
  }
  return p.join('');
}

/** Little four-point sparkle star. */
export function sparkle(x, y, r, fill = '#ffd23f') {
  const k = r * 0.28;
  return `<path d="M${n(x)} ${n(y - r)} Q${n(x + k)} ${n(y - k)} ${n(x + r)} ${n(y)} Q${n(x + k)} ${n(y + k)} ${n(x)} ${n(y + r)} Q${n(x - k)} ${n(y + k)} ${n(x - r)} ${n(y)} Q${n(x - k)} ${n(y - k)} ${n(x)} ${n(y - r)} Z" fill="${fill}" ${st(fill, 2)}/>`;
}
