// Round and pill buttons of the house style (a coloured face on a darker
// rim, a soft highlight, a white icon with a dark outline) and the white
// icons that go on them. Shared by the overlay, title and selection screens
// so every button in the game looks like one family.

import { outline, lighten, n, text, SQUEEZE, unsqueeze } from './ctx.mjs';

/** White icon paint with the soft outline, drawn twice (outline under fill). */
function paint(shape, fill = '#ffffff', line = '#5a3a22', width = 4) {
  return (
    `<g fill="${line}" stroke="${line}" stroke-width="${n(width)}" stroke-linejoin="round" stroke-linecap="round">${shape}</g>` +
    `<g fill="${fill}">${shape}</g>`
  );
}

/** Icons, drawn in a 100 x 100 box centred at (50, 50). */
export const ICONS = {
  gear() {
    const teeth = [];
    for (let i = 0; i < 8; i++) {
      teeth.push(`<rect x="43" y="14" width="14" height="18" rx="3" transform="rotate(${i * 45} 50 50)"/>`);
    }
    return paint(`${teeth.join('')}<circle cx="50" cy="50" r="26"/>`) + `<circle cx="50" cy="50" r="10" fill="#5a3a22" opacity="0.85"/>`;
  },
  house() {
    return paint(`<path d="M50 18 L84 48 L74 48 L74 80 L58 80 L58 62 L42 62 L42 80 L26 80 L26 48 L16 48 Z"/>`);
  },
  note() {
    return paint(
      `<path d="M40 24 L76 16 L76 64 A11 9 0 1 1 68 56 L68 32 L48 36.5 L48 72 A11 9 0 1 1 40 64 Z"/>`,
    );
  },
  noteOff() {
    return (
      ICONS.note() +
      `<path d="M22 80 L80 22" stroke="#5a3a22" stroke-width="14" stroke-linecap="round"/>` +
      `<path d="M22 80 L80 22" stroke="#ff6b5a" stroke-width="7" stroke-linecap="round"/>`
    );
  },
  camera() {
    return (
      paint(`<path d="M20 36 Q20 30 26 30 L36 30 L41 22 L59 22 L64 30 L74 30 Q80 30 80 36 L80 70 Q80 76 74 76 L26 76 Q20 76 20 70 Z"/>`) +
      `<circle cx="50" cy="53" r="15" fill="#5a3a22"/><circle cx="50" cy="53" r="10" fill="#8fd3f4"/><circle cx="46" cy="49" r="3" fill="#ffffff"/>`
    );
  },
  share() {
    return paint(
      `<path d="M24 56 L24 76 Q24 80 28 80 L72 80 Q76 80 76 76 L76 56 L66 56 L66 70 L34 70 L34 56 Z"/>` +
        `<path d="M50 16 L68 36 L56 36 L56 60 L44 60 L44 36 L32 36 Z"/>`,
    );
  },
  arrow() {
    return paint(`<path d="M24 40 L52 40 L52 22 L82 50 L52 78 L52 60 L24 60 Z"/>`);
  },
  play() {
    return paint(`<path d="M34 20 L80 50 L34 80 Z"/>`, '#ffffff', '#5a3a22', 6);
  },
  speaker() {
    return paint(`<path d="M18 40 L34 40 L54 22 L54 78 L34 60 L18 60 Z"/>`) +
      `<path d="M64 36 Q72 50 64 64 M72 28 Q86 50 72 72" fill="none" stroke="#5a3a22" stroke-width="11" stroke-linecap="round"/>` +
      `<path d="M64 36 Q72 50 64 64 M72 28 Q86 50 72 72" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>`;
  },
  speakerOff() {
    return paint(`<path d="M18 40 L34 40 L54 22 L54 78 L34 60 L18 60 Z"/>`) +
      `<path d="M64 38 L84 62 M84 38 L64 62" fill="none" stroke="#5a3a22" stroke-width="12" stroke-linecap="round"/>` +
      `<path d="M64 38 L84 62 M84 38 L64 62" fill="none" stroke="#ff6b5a" stroke-width="6" stroke-linecap="round"/>`;
  },
  cross() {
    return (
      `<path d="M32 32 L68 68 M68 32 L32 68" stroke="#5a3a22" stroke-width="24" stroke-linecap="round"/>` +
      `<path d="M32 32 L68 68 M68 32 L32 68" stroke="#ffffff" stroke-width="15" stroke-linecap="round"/>`
    );
  },
  games() {
    // "more games": four rounded tiles
    return paint(
      `<rect x="20" y="20" width="26" height="26" rx="7"/><rect x="54" y="20" width="26" height="26" rx="7"/>` +
        `<rect x="20" y="54" width="26" height="26" rx="7"/><rect x="54" y="54" width="26" height="26" rx="7"/>`,
    );
  },
};

/**
 * A round button filling a size x size picture (transparent corners).
 * icon: a key of ICONS or a function returning SVG in the 100 x 100 box.
 */
export function roundButton(size, fill, icon, opts = {}) {
  const c = size / 2;
  const rim = Math.max(3, size * 0.06); // darker lower rim gives a little depth
  const r = c - 3 - rim / 2;
  const sw = Math.max(3, size * 0.045);
  const iconScale = (opts.iconSize ?? 0.62) * (2 * r) / 100;
  const iconFn = typeof icon === 'function' ? icon : ICONS[icon];
  return (
    `<circle cx="${n(c)}" cy="${n(c + rim / 2)}" r="${n(r)}" fill="${outline(fill, 0.3)}" stroke="${outline(fill)}" stroke-width="${n(sw)}"/>` +
    `<circle cx="${n(c)}" cy="${n(c - rim / 2)}" r="${n(r)}" fill="${fill}" stroke="${outline(fill)}" stroke-width="${n(sw)}"/>` +
    `<ellipse cx="${n(c - r * 0.2)}" cy="${n(c - r * 0.52)}" rx="${n(r * 0.5)}" ry="${n(r * 0.22)}" fill="${lighten(fill, 0.55)}" opacity="0.7"/>` +
    (iconFn
      ? `<g transform="translate(${n(c - 50 * iconScale)} ${n(c - rim / 2 - 50 * iconScale)}) scale(${n(iconScale)})">${iconFn()}</g>`
      : '')
  );
}

/** A pill-shaped button with a label (and an optional icon on the left) filling w x h. */
export function pillButton(w, h, fill, label, opts = {}) {
  const rim = Math.max(4, h * 0.08);
  const sw = Math.max(3, h * 0.05);
  const x = 3;
  const y = 3;
  const bw = w - 6;
  const bh = h - 6 - rim;
  const r = bh / 2;
  const fontSize = opts.fontSize ?? bh * 0.52;
  let iconPart = '';
  let tx = w / 2;
  if (opts.icon) {
    const is = bh * 0.7 / 100;
    const ix = x + r * 0.45;
    iconPart = `<g transform="translate(${n(ix)} ${n(y + (bh - 100 * is) / 2)}) scale(${n(is)})">${ICONS[opts.icon]()}</g>`;
    tx = w / 2 + bh * 0.3;
  }
  return (
    `<rect x="${x}" y="${n(y + rim)}" width="${n(bw)}" height="${n(bh)}" rx="${n(r)}" fill="${outline(fill, 0.3)}" stroke="${outline(fill)}" stroke-width="${n(sw)}"/>` +
    `<rect x="${x}" y="${y}" width="${n(bw)}" height="${n(bh)}" rx="${n(r)}" fill="${fill}" stroke="${outline(fill)}" stroke-width="${n(sw)}"/>` +
    `<rect x="${n(x + r * 0.6)}" y="${n(y + bh * 0.12)}" width="${n(bw - r * 1.2)}" height="${n(bh * 0.22)}" rx="${n(bh * 0.11)}" fill="${lighten(fill, 0.55)}" opacity="0.6"/>` +
    iconPart +
    text(label, tx, y + bh / 2 + fontSize * 0.36, fontSize, { fill: '#ffffff', stroke: '#5a3a22', strokeWidth: Math.max(3, fontSize * 0.14) })
  );
}

/**
 * The same buttons for a layer squeezed horizontally by SQUEEZE: drawn
 * 1/SQUEEZE wider within the same w x h picture (so a tap box or a fan step
 * that uses the picture's size stays as it is) and SQUEEZE as tall, so that
 * on screen they come out round, at SQUEEZE of their size.
 */
export function squeezedRoundButton(size, fill, icon, opts = {}) {
  const s = size * SQUEEZE;
  return `<g transform="translate(0 ${n((size - s) / 2)})">${unsqueeze(roundButton(s, fill, icon, opts), 0)}</g>`;
}

/** A pill button that fills w x h on a squeezed layer: round ends and upright lettering on screen. */
export function squeezedPillButton(w, h, fill, label, opts = {}) {
  return unsqueeze(pillButton(w * SQUEEZE, h, fill, label, opts), 0);
}
