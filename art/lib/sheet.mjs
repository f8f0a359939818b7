// Contact sheet of one group: every picture at its own size (pictures larger
// than CELL are scaled down to fit), over a checkerboard so transparency
// shows, labelled with its name and pixel size. Returned as SVG text with the
// PNGs embedded as data URIs; build.mjs renders it like any other picture.

import { svg, text, n, palette } from './ctx.mjs';

const CELL = 512; // largest shown edge
const SHEET_W = 4 * (CELL + 24) + 24;
const PAD = 24;
const LABEL = 40; // two label lines under each picture
const FONT = 14;

function labelWidth(s) {
  return Math.ceil(s.length * FONT * 0.56);
}

export function contactSheet(group, pictures, others = []) {
  const items = pictures.map((p) => {
    const s = Math.min(1, CELL / Math.max(p.w, p.h));
    const dw = Math.max(1, Math.round(p.w * s));
    const dh = Math.max(1, Math.round(p.h * s));
    const sizeLabel = `${p.w} x ${p.h}${s < 1 ? `  (shown at ${Math.round(s * 100)}%)` : ''}`;
    const cw = Math.max(dw, labelWidth(p.name), labelWidth(sizeLabel));
    return { ...p, dw, dh, cw, sizeLabel };
  });

  // Shelf packing in the order the group returned its pictures.
  let x = PAD;
  let y = 90;
  let rowH = 0;
  const placed = [];
  for (const it of items) {
    if (x + it.cw > SHEET_W - PAD && x > PAD) {
      x = PAD;
      y += rowH + PAD;
      rowH = 0;
    }
    placed.push({ ...it, x, y });
    x += it.cw + PAD;
    rowH = Math.max(rowH, it.dh + LABEL);
  }
  y += rowH + PAD;

  const otherLines = others.map((o) => `${o.name}: ${o.desc}`);
  const footer = otherLines.length ? 30 + otherLines.length * 20 : 0;
  const H = Math.max(140, y + footer + PAD);

  const parts = [];
  parts.push(
    `<defs><pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse">` +
      `<rect width="16" height="16" fill="#ffffff"/><rect width="8" height="8" fill="#e4e4e4"/>` +
      `<rect x="8" y="8" width="8" height="8" fill="#e4e4e4"/></pattern></defs>`,
  );
  parts.push(`<rect width="${SHEET_W}" height="${H}" fill="${palette.cream}"/>`);
  parts.push(text(`Crustwick art: ${group} (${pictures.length} pictures)`, PAD, 52, 32, { anchor: 'start' }));
  for (const p of placed) {
    const ix = p.x + Math.floor((p.cw - p.dw) / 2);
    // White particle textures vanish on the checkerboard: an entry may ask for a backdrop colour.
    const backdrop = p.preview ?? 'url(#checker)';
    parts.push(`<rect x="${ix}" y="${p.y}" width="${p.dw}" height="${p.dh}" fill="${backdrop}"/>`);
    parts.push(
      `<image x="${ix}" y="${p.y}" width="${p.dw}" height="${p.dh}" preserveAspectRatio="none" ` +
        `xlink:href="data:image/png;base64,${p.png.toString('base64')}"/>`,
    );
    parts.push(
      `<rect x="${n(ix - 0.5)}" y="${n(p.y - 0.5)}" width="${p.dw + 1}" height="${p.dh + 1}" fill="none" stroke="#c9b48a" stroke-width="1"/>`,
    );
    const cx = p.x + p.cw / 2;
    parts.push(text(p.name, cx, p.y + p.dh + 17, FONT));
    parts.push(text(p.sizeLabel, cx, p.y + p.dh + 34, FONT - 1, { fill: '#8a6a4a', weight: 'normal' }));
  }
  if (otherLines.length) {
    let fy = y + 20;
    parts.push(text('Other files:', PAD, fy, 18, { anchor: 'start' }));
    for (const l of otherLines) {
      fy += 20;
      parts.push(text(l, PAD + 10, fy, 14, { anchor: 'start', weight: 'normal' }));
    }
  }
  return svg(SHEET_W, H, parts.join(''));
}

