// Drawing helpers shared by the production pictures.
//
// Most production pictures are drawn in scene coordinates: the design space of
// the scene (1024 x 768, y up) mapped to SVG (y down) by Y(). A picture that a
// scene places with anchor (ax, ay) at design point (x, y) and scale 1 is then
// just a crop of that scene drawing (scenePiece), so parts that the game
// places separately line up exactly where they meet.

import { outline, mix, lighten, n, SQUEEZE, unsqueeze } from '../../lib/ctx.mjs';

export const DH = 768;
/** design y (up) -> SVG y (down) */
export const Y = (y) => DH - y;

/** Outline stroke attributes in the house style. */
export function st(fill, w = 4) {
  return `stroke="${outline(fill)}" stroke-width="${n(w)}" stroke-linejoin="round" stroke-linecap="round"`;
}

/** Rectangle given by design corners (x1, y1) lower-left and (x2, y2) upper-right. */
export function box(x1, y1, x2, y2, r, fill, opts = {}) {
  const stroke = opts.stroke === false ? '' : opts.stroke ? `stroke="${opts.stroke}" stroke-width="${n(opts.sw ?? 4)}"` : st(fill, opts.sw ?? 4);
  const extra = opts.extra ?? '';
  return `<rect x="${n(x1)}" y="${n(Y(y2))}" width="${n(x2 - x1)}" height="${n(y2 - y1)}" rx="${n(r)}" fill="${fill}" ${stroke}${extra}/>`;
}

/** Ellipse at design centre. */
export function ell(cx, cy, rx, ry, fill, opts = {}) {
  const stroke = opts.stroke === false ? '' : opts.stroke ? `stroke="${opts.stroke}" stroke-width="${n(opts.sw ?? 4)}"` : st(fill, opts.sw ?? 4);
  const extra = opts.extra ?? '';
  return `<ellipse cx="${n(cx)}" cy="${n(Y(cy))}" rx="${n(rx)}" ry="${n(ry)}" fill="${fill}" ${stroke}${extra}/>`;
}

/** A circle at a design centre, drawn 1/SQUEEZE wide so that the squeezed layer shows it round. */
export function disc(cx, cy, r, fill, opts = {}) {
  return ell(cx, cy, r / SQUEEZE, r, fill, opts);
}

/**
 * A picture's own drawing (w x h, y down) for a squeezed layer that keeps its
 * size: squashed to SQUEEZE of its height about the middle, so that on screen
 * it is its whole drawing shrunk evenly to SQUEEZE, round things round.
 */
export function squashed(h, inner) {
  return `<g transform="translate(0 ${n((h * (1 - SQUEEZE)) / 2)}) scale(1 ${n(SQUEEZE)})">${inner}</g>`;
}

/** Polygon through design points [[x, y], ...]. */
export function poly(pts, fill, opts = {}) {
  const stroke = opts.stroke === false ? '' : opts.stroke ? `stroke="${opts.stroke}" stroke-width="${n(opts.sw ?? 4)}" stroke-linejoin="round"` : st(fill, opts.sw ?? 4);
  const extra = opts.extra ?? '';
  return `<polygon points="${pts.map(([x, y]) => `${n(x)},${n(Y(y))}`).join(' ')}" fill="${fill}" ${stroke}${extra}/>`;
}

/** Path whose d is written with design points: use p(x, y) inside the template. */
export const p = (x, y) => `${n(x)} ${n(Y(y))}`;

export function path(d, fill, opts = {}) {
  const stroke =
    opts.stroke === false
      ? ''
      : opts.stroke
        ? `stroke="${opts.stroke}" stroke-width="${n(opts.sw ?? 4)}" stroke-linejoin="round" stroke-linecap="round"`
        : st(fill === 'none' ? opts.line ?? '#000' : fill, opts.sw ?? 4);
  const extra = opts.extra ?? '';
  return `<path d="${d}" fill="${fill}" ${stroke}${extra}/>`;
}

/** Path data of a rounded rectangle given by design corners (for holes with fill-rule evenodd). */
export function rrPath(x1, y1, x2, y2, r) {
  const t = Y(y2);
  const b = Y(y1);
  return `M${n(x1 + r)} ${n(t)} L${n(x2 - r)} ${n(t)} Q${n(x2)} ${n(t)} ${n(x2)} ${n(t + r)} L${n(x2)} ${n(b - r)} Q${n(x2)} ${n(b)} ${n(x2 - r)} ${n(b)} L${n(x1 + r)} ${n(b)} Q${n(x1)} ${n(b)} ${n(x1)} ${n(b - r)} L${n(x1)} ${n(t + r)} Q${n(x1)} ${n(t)} ${n(x1 + r)} ${n(t)} Z`;
}

/** A plain stroked line between design points. */
export function line(x1, y1, x2, y2, color, w = 4, extra = '') {
  return `<line x1="${n(x1)}" y1="${n(Y(y1))}" x2="${n(x2)}" y2="${n(Y(y2))}" stroke="${color}" stroke-width="${n(w)}" stroke-linecap="round"${extra}/>`;
}

/** A small screw head at a design point. */
export function bolt(x, y, r = 5, fill = '#c9d3dc') {
  return `<circle cx="${n(x)}" cy="${n(Y(y))}" r="${n(r)}" fill="${fill}" stroke="${outline(fill, 0.45)}" stroke-width="2"/>`;
}

/** An emoji whose box (size x size) is centred at a design point. */
export function emojiAt(ctx, name, cx, cy, size, opts = {}) {
  return ctx.place(name, cx - size / 2, Y(cy) - size / 2, size, opts);
}

/**
 * A picture cut out of a scene drawing: the sprite's anchor (ax, ay) sits at
 * design point (x, y) at scale 1, and `draw` is SVG in scene coordinates.
 */
export function scenePiece(ctx, { name, x, y, w, h, ax = 0.5, ay = 0.5, desc, draw }) {
  const left = x - ax * w;
  const top = DH - (y + (1 - ay) * h);
  return { name, w, h, desc, svg: ctx.svg(w, h, `<g transform="translate(${n(-left)} ${n(-top)})">${draw}</g>`) };
}

/** A picture drawn in its own pixel coordinates (y down, origin top-left). */
export function localPiece(ctx, { name, w, h, desc, draw }) {
  return { name, w, h, desc, svg: ctx.svg(w, h, draw) };
}

/**
 * Backgrounds. A background of width w is placed centred at (512, 384);
 * `sx` is the horizontal scale the scene gives it (1.2 when the scene
 * stretches it against the 0.85 squeeze, else 1). bgX(x) turns a design x
 * into the picture's own x so that scenery lines up with the sprites.
 */
export function bgMapper(w, sx) {
  return (x) => w / 2 + (x - 512) / sx;
}

/** Design x range the squeezed layer (0.85 about x 512) shows. */
export const VIEW_X0 = 512 - 512 / 0.85; // about -90
export const VIEW_X1 = 512 + 512 / 0.85; // about 1114
/** Width of a background that is not stretched but must still fill the squeezed screen. */
export const WIDE_BG_W = 1208;

export { outline, mix, lighten, n, SQUEEZE, unsqueeze };
