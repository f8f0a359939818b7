// The factory kitchen wall behind the production scenes: cream plaster above,
// a tiled dado with a tomato-red trim, and a plank floor. Drawn in a
// background's own pixels; `sx` is the horizontal scale the scene gives the
// background, so tiles are drawn narrower or wider to come out square on
// screen after the layer's 0.85 squeeze.

import { outline, mix, n } from './kit.mjs';

export const WALL = {
  plaster: '#fff1d6',
  plasterDot: '#f6e2bd',
  tile: '#fbe9c8',
  tileLine: '#ecd2a4',
  trim: '#e8503a',
  floor: '#d9a66a',
  floorLine: '#b98546',
};

/**
 * opts: trimY (design y of the red trim), floorY (design y of the wall's
 * foot), tile (tile size in screen px).
 */
export function wall(ctx, w, sx, opts = {}) {
  const trimY = 768 - (opts.trimY ?? 330);
  const floorY = 768 - (opts.floorY ?? 40);
  const tile = opts.tile ?? 48;
  const tw = tile / (sx * 0.85);
  const p = [];
  p.push(`<rect width="${w}" height="768" fill="${WALL.plaster}"/>`);
  // a soft dotted wallpaper so the plaster is not flat
  for (let y = 24, row = 0; y < trimY - 10; y += 46, row++) {
    for (let x = (row % 2 ? 0.5 : 0) * 2 * tw; x < w + tw; x += 2 * tw) {
      p.push(`<circle cx="${n(x)}" cy="${y}" r="4" fill="${WALL.plasterDot}"/>`);
    }
  }
  p.push(`<rect x="0" y="${trimY}" width="${w}" height="${floorY - trimY}" fill="${WALL.tile}"/>`);
  for (let y = trimY + tile; y < floorY; y += tile) p.push(`<rect x="0" y="${y - 1.5}" width="${w}" height="3" fill="${WALL.tileLine}"/>`);
  for (let x = tw / 2; x < w; x += tw) p.push(`<rect x="${n(x - 1.5)}" y="${trimY}" width="3" height="${floorY - trimY}" fill="${WALL.tileLine}"/>`);
  p.push(`<rect x="0" y="${trimY - 10}" width="${w}" height="20" fill="${WALL.trim}" stroke="${outline(WALL.trim)}" stroke-width="3"/>`);
  p.push(`<rect x="0" y="${trimY - 6}" width="${w}" height="4" fill="#ff8a70"/>`);
  p.push(`<rect x="0" y="${floorY}" width="${w}" height="${768 - floorY}" fill="${WALL.floor}"/>`);
  p.push(`<rect x="0" y="${floorY}" width="${w}" height="6" fill="${outline(WALL.floor, 0.3)}"/>`);
  for (let y = floorY + 22; y < 768; y += 22) p.push(`<rect x="0" y="${y}" width="${w}" height="2" fill="${WALL.floorLine}"/>`);
  return p.join('');
}

/** A window with sky and a cloud, drawn in a background's own pixels (x0, y0 top-left). */
export function windowPane(ctx, x0, y0, ww, wh) {
  const frame = '#c98b52';
  const p = [];
  p.push(`<rect x="${n(x0)}" y="${n(y0)}" width="${n(ww)}" height="${n(wh)}" rx="14" fill="${frame}" stroke="${outline(frame)}" stroke-width="4"/>`);
  p.push(`<rect x="${n(x0 + 14)}" y="${n(y0 + 14)}" width="${n(ww - 28)}" height="${n(wh - 28)}" rx="6" fill="#a8def5"/>`);
  p.push(`<ellipse cx="${n(x0 + ww * 0.35)}" cy="${n(y0 + wh * 0.4)}" rx="${n(ww * 0.16)}" ry="${n(wh * 0.09)}" fill="#ffffff"/>`);
  p.push(`<ellipse cx="${n(x0 + ww * 0.45)}" cy="${n(y0 + wh * 0.34)}" rx="${n(ww * 0.11)}" ry="${n(wh * 0.09)}" fill="#ffffff"/>`);
  p.push(`<rect x="${n(x0 + 14)}" y="${n(y0 + wh * 0.72)}" width="${n(ww - 28)}" height="${n(wh * 0.28 - 14)}" fill="#8fd27a"/>`);
  p.push(`<rect x="${n(x0 + ww / 2 - 5)}" y="${n(y0 + 10)}" width="10" height="${n(wh - 20)}" fill="${frame}"/>`);
  p.push(`<rect x="${n(x0 + 10)}" y="${n(y0 + wh / 2 - 5)}" width="${n(ww - 20)}" height="10" fill="${frame}"/>`);
  p.push(`<rect x="${n(x0 - 12)}" y="${n(y0 + wh - 6)}" width="${n(ww + 24)}" height="16" rx="6" fill="${mix(frame, '#ffffff', 0.15)}" stroke="${outline(frame)}" stroke-width="4"/>`);
  return p.join('');
}

/** A round wall clock. */
export function clock(ctx, cx, cy, r, sxScreen) {
  const rx = r / sxScreen;
  const p = [];
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(r)}" fill="#ffffff" stroke="${ctx.palette.tomato}" stroke-width="7"/>`);
  for (let i = 0; i < 12; i++) {
    const a = (i * Math.PI) / 6;
    p.push(`<ellipse cx="${n(cx + Math.cos(a) * rx * 0.75)}" cy="${n(cy + Math.sin(a) * r * 0.75)}" rx="${n(2.5 / sxScreen)}" ry="2.5" fill="#4a2f1d"/>`);
  }
  p.push(`<line x1="${n(cx)}" y1="${n(cy)}" x2="${n(cx)}" y2="${n(cy - r * 0.55)}" stroke="#4a2f1d" stroke-width="5" stroke-linecap="round"/>`);
  p.push(`<line x1="${n(cx)}" y1="${n(cy)}" x2="${n(cx + rx * 0.4)}" y2="${n(cy + r * 0.15)}" stroke="#4a2f1d" stroke-width="5" stroke-linecap="round"/>`);
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(5 / sxScreen)}" ry="5" fill="${ctx.palette.tomato}"/>`);
  return p.join('');
}
