// The drawing context handed to every group module: SVG wrapping, Fluent
// Emoji Flat placement, the house font and palette, and a seeded PRNG.
// Nothing in here may depend on time or Math.random: the build must be
// byte-for-byte repeatable.

import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const emojiSet = require('@iconify-json/fluent-emoji-flat/icons.json');

export const FONT_FAMILY = 'Comic Neue';
export const FONT_FILES = [
  '/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf',
  '/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf',
];

// ---- colours -------------------------------------------------------------

export const palette = {
  // warm kitchen
  cream: '#fff4dc',
  creamDark: '#f3dfb5',
  tomato: '#e8503a',
  tomatoDark: '#c23a28',
  crust: '#d99a4e',
  crustDark: '#a8692c',
  dough: '#f6dca4',
  cheese: '#ffd34e',
  basil: '#5aa83c',
  basilDark: '#3f7f2a',
  steel: '#9aa7b3',
  steelLight: '#c9d3dc',
  steelDark: '#66737f',
  wood: '#c98b52',
  tile: '#fbe9c8',
  // sunny street
  sky: '#8fd3f4',
  skyLight: '#cdeefc',
  grass: '#7cc84a',
  grassDark: '#5a9e33',
  asphalt: '#5b5f66',
  asphaltLight: '#7a7f87',
  sun: '#ffd23f',
  // shared accents
  white: '#ffffff',
  ink: '#4a2f1d', // soft dark brown used instead of black for text and lines
  pink: '#ff8fb1',
  purple: '#9b6fd6',
  orange: '#ff9f40',
  water: '#5ec8f2',
  gold: '#ffc83d',
};

function parseColor(c) {
  if (palette[c]) c = palette[c];
  let m = /^#([0-9a-f]{3})$/i.exec(c);
  if (m) c = '#' + [...m[1]].map((x) => x + x).join('');
  m = /^#([0-9a-f]{6})$/i.exec(c);
  if (!m) throw new Error(`ctx: cannot parse colour '${c}' (use #rgb, #rrggbb or a palette name)`);
  const n = parseInt(m[1], 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

function toHex([r, g, b]) {
  const h = (v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0');
  return `#${h(r)}${h(g)}${h(b)}`;
}

/** Mix colour a towards colour b by t in [0, 1]. */
export function mix(a, b, t) {
  const ca = parseColor(a);
  const cb = parseColor(b);
  return toHex(ca.map((v, i) => v + (cb[i] - v) * t));
}

/** Darker shade for soft outlines: keeps the hue, drops lightness. */
export function outline(color, amount = 0.38) {
  const [r, g, b] = parseColor(color);
  // Pull slightly towards a warm brown rather than black so outlines stay soft.
  return toHex([r * (1 - amount) + 40 * amount * 0.3, g * (1 - amount) + 20 * amount * 0.3, b * (1 - amount)]);
}

/** Lighter tint for highlights. */
export function lighten(color, amount = 0.35) {
  return mix(color, '#ffffff', amount);
}

// ---- PRNG ----------------------------------------------------------------

function hashSeed(seed) {
  if (typeof seed === 'number' && Number.isFinite(seed)) return seed >>> 0;
  const s = String(seed);
  let h = 2166136261;
  for (let i = 0; i < s.length; i++) {
    h ^= s.charCodeAt(i);
    h = Math.imul(h, 16777619);
  }
  return h >>> 0;
}

/** mulberry32: small, fast, and identical on every machine. */
export function rand(seed = 1) {
  let a = hashSeed(seed);
  return function next() {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// ---- SVG helpers -----------------------------------------------------------

export function esc(s) {
  return String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/** Round numbers so SVG text stays short and stable. */
export function n(v) {
  return Number.isInteger(v) ? String(v) : String(Math.round(v * 1000) / 1000);
}

export function svg(w, h, inner) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${inner}</svg>`
  );
}

/**
 * Text in the house font (Comic Neue bold). x is the centre by default
 * (opts.anchor 'start' | 'middle' | 'end'); y is the baseline, as in SVG.
 * A stroke is painted behind the fill so lettering keeps its shape.
 */
export function text(str, x, y, size, opts = {}) {
  const fill = opts.fill ?? palette.ink;
  const anchor = opts.anchor ?? 'middle';
  const weight = opts.weight ?? 'bold';
  const stroke = opts.stroke
    ? ` stroke="${opts.stroke}" stroke-width="${n(opts.strokeWidth ?? Math.max(2, size / 10))}" stroke-linejoin="round" paint-order="stroke"`
    : '';
  const extra = opts.letterSpacing != null ? ` letter-spacing="${n(opts.letterSpacing)}"` : '';
  return (
    `<text x="${n(x)}" y="${n(y)}" font-family="${FONT_FAMILY}" font-weight="${weight}" font-size="${n(size)}" ` +
    `text-anchor="${anchor}" fill="${fill}"${stroke}${extra}>${esc(str)}</text>`
  );
}

/**
 * Most scenes squeeze their layer horizontally by this much about the screen's
 * middle, so a picture shown only there is drawn 1/SQUEEZE wider to look right.
 */
export const SQUEEZE = 0.85;

/** `inner` stretched 1/SQUEEZE horizontally about x = cx (SVG units): round after the squeeze. */
export function unsqueeze(inner, cx) {
  return `<g transform="translate(${n(cx)} 0) scale(${n(1 / SQUEEZE)} 1) translate(${n(-cx)} 0)">${inner}</g>`;
}

/** Rounded rectangle with the house outline (stroke defaults to outline(fill)). */
export function rrect(x, y, w, h, r, fill, opts = {}) {
  const stroke = opts.stroke ?? outline(fill);
  const sw = opts.strokeWidth ?? 4;
  const extra = opts.extra ?? '';
  return `<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" rx="${n(r)}" fill="${fill}" stroke="${stroke}" stroke-width="${n(sw)}"${extra}/>`;
}

/** Circle with the house outline. */
export function circle(cx, cy, r, fill, opts = {}) {
  const stroke = opts.stroke ?? outline(fill);
  const sw = opts.strokeWidth ?? 4;
  const extra = opts.extra ?? '';
  return `<circle cx="${n(cx)}" cy="${n(cy)}" r="${n(r)}" fill="${fill}" stroke="${stroke}" stroke-width="${n(sw)}"${extra}/>`;
}

// ---- emoji -----------------------------------------------------------------

const DEFAULT_W = emojiSet.width ?? 32;
const DEFAULT_H = emojiSet.height ?? 32;

function resolveIcon(name) {
  const direct = emojiSet.icons[name];
  if (direct) return { ...direct, hFlip: false };
  const alias = emojiSet.aliases?.[name];
  if (alias && emojiSet.icons[alias.parent]) return { ...emojiSet.icons[alias.parent], hFlip: !!alias.hFlip };
  return null;
}

export function hasEmoji(name) {
  return resolveIcon(name) !== null;
}

function suggest(name) {
  const words = String(name).split('-').filter((w) => w.length > 2);
  const all = Object.keys(emojiSet.icons);
  const hits = all.filter((k) => words.some((w) => k.includes(w))).slice(0, 12);
  return hits.length ? ` (similar: ${hits.join(', ')})` : '';
}

/** { body, width, height } of a Fluent Emoji Flat icon, with the view box size. */
export function emoji(name) {
  const icon = resolveIcon(name);
  if (!icon) throw new Error(`ctx.emoji: unknown Fluent Emoji Flat icon '${name}'${suggest(name)}`);
  const width = icon.width ?? DEFAULT_W;
  const height = icon.height ?? DEFAULT_H;
  let body = icon.body;
  if (icon.hFlip) body = `<g transform="translate(${width} 0) scale(-1 1)">${body}</g>`;
  return { body, width, height, left: icon.left ?? 0, top: icon.top ?? 0 };
}

/** Rename every id in an icon body (and its references) so placements never clash. */
function uniqueIds(body, suffix) {
  const ids = [...body.matchAll(/\bid="([^"]+)"/g)].map((m) => m[1]);
  for (const id of ids) {
    const quoted = id.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    body = body
      .replace(new RegExp(`\\bid="${quoted}"`, 'g'), `id="${id}${suffix}"`)
      .replace(new RegExp(`#${quoted}(?=[")\\s])`, 'g'), `#${id}${suffix}`);
  }
  return body;
}

/**
 * A place() with its own id counter. Each group gets one, so adding or
 * changing one group never renames the ids (and so the SVG text) of another.
 */
export function makePlace() {
  let counter = 0;
  /**
   * The emoji `name` fitted (aspect kept, centred) into a size x size box whose
   * top-left corner is (x, y). opts: rotate (degrees about the box centre,
   * clockwise as in SVG), flipX, opacity, w/h (a non-square box instead of size).
   */
  return function place(name, x, y, size, opts = {}) {
    const icon = emoji(name);
    const bw = opts.w ?? size;
    const bh = opts.h ?? size;
    const s = Math.min(bw / icon.width, bh / icon.height);
    const dx = x + (bw - icon.width * s) / 2;
    const dy = y + (bh - icon.height * s) / 2;
    const cx = x + bw / 2;
    const cy = y + bh / 2;
    const parts = [];
    if (opts.rotate) parts.push(`rotate(${n(opts.rotate)} ${n(cx)} ${n(cy)})`);
    if (opts.flipX) parts.push(`translate(${n(2 * cx)} 0) scale(-1 1)`);
    parts.push(`translate(${n(dx - icon.left * s)} ${n(dy - icon.top * s)}) scale(${n(s)})`);
    const op = opts.opacity != null ? ` opacity="${n(opts.opacity)}"` : '';
    counter += 1;
    const body = uniqueIds(icon.body, `_p${counter}`);
    return `<g transform="${parts.join(' ')}"${op}>${body}</g>`;
  };
}

/** Module-level place() for helpers that import it directly. */
export const place = makePlace();

export function makeCtx() {
  return { svg, emoji, hasEmoji, place: makePlace(), text, palette, outline, lighten, mix, rand, esc, n, rrect, circle, unsqueeze, SQUEEZE };
}

export default makeCtx;
