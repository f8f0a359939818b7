#!/usr/bin/env node
// Lays the production pictures out the way the scenes do (positions,
// anchors, scales, rotations, z-order, children in their parent's space,
// the 0.85 squeeze and the 1.2 stretches) and renders a few moments of each
// scene, so sizes can be checked by eye before the game exists.
//
//   node art/groups/production/preview.mjs [outdir]     (default /tmp/production_preview)
//
// Reads the pictures from assets/, so run `node art/build.mjs production` first.
// Not part of the build: build.mjs only loads art/groups/*.mjs.

import { readFileSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { pngSize } from '../../lib/png.mjs';
import { renderSvg } from '../../lib/render.mjs';
import { SCENES } from './preview_scenes.mjs';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const ASSETS = join(ROOT, 'assets');
const OUT = process.argv[2] ?? '/tmp/production_preview';

const cache = new Map();
function image(name) {
  if (!cache.has(name)) {
    const file = join(ASSETS, name);
    if (!existsSync(file)) {
      console.warn(`preview: missing ${name}`);
      cache.set(name, null);
    } else {
      const buf = readFileSync(file);
      const s = pngSize(buf);
      cache.set(name, { ...s, uri: `data:image/png;base64,${buf.toString('base64')}` });
    }
  }
  return cache.get(name);
}

const f = (v) => String(Math.round(v * 1000) / 1000);

/**
 * One sprite and its children. (x, y) is in the parent's node space (y up,
 * origin at the parent's lower-left corner); ph is the parent's height.
 */
function sprite(s, ph, order) {
  const img = image(s.img);
  const w = img ? img.w : 0;
  const h = img ? img.h : 0;
  const ax = s.ax ?? 0.5;
  const ay = s.ay ?? 0.5;
  const sx = s.sx ?? s.s ?? 1;
  const sy = s.sy ?? s.s ?? 1;
  const t = `translate(${f(s.x)} ${f(ph - s.y)}) rotate(${f(s.rot ?? 0)}) scale(${f(sx)} ${f(sy)}) translate(${f(-ax * w)} ${f(-(1 - ay) * h)})`;
  const kids = (s.children ?? []).map((c, i) => ({ c, i, z: c.z ?? 0 }));
  kids.sort((a, b) => a.z - b.z || a.i - b.i);
  const below = kids.filter((k) => k.z < 0).map((k) => sprite(k.c, h, k.i)).join('');
  const above = kids.filter((k) => k.z >= 0).map((k) => sprite(k.c, h, k.i)).join('');
  const self = img && s.visible !== false ? `<image width="${w}" height="${h}" href="${img.uri}" opacity="${f((s.opacity ?? 255) / 255)}"/>` : '';
  const box = s.box && img ? `<rect width="${w}" height="${h}" fill="none" stroke="#ff00ff" stroke-width="${f(2 / Math.max(sx, 0.01))}" stroke-dasharray="6 4"/>` : '';
  return `<g transform="${t}">${below}${self}${box}${above}</g>`;
}

function scene(sc) {
  const items = sc.sprites.map((s, i) => ({ s, i, z: s.z ?? 0 }));
  items.sort((a, b) => a.z - b.z || a.i - b.i);
  const inner = items.map((it) => sprite(it.s, 768, it.i)).join('');
  const rects = (sc.rects ?? [])
    .map(([x, y, w, h]) => `<rect x="${x}" y="${768 - y - h}" width="${w}" height="${h}" fill="#ff00ff" fill-opacity="0.25" stroke="#ff00ff" stroke-width="2"/>`)
    .join('');
  const marks = (sc.marks ?? [])
    .map(([x, y]) => `<circle cx="${x}" cy="${768 - y}" r="6" fill="none" stroke="#00c0ff" stroke-width="3"/>`)
    .join('');
  const squeeze = sc.squeeze ?? 0.85;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768">` +
    `<rect width="1024" height="768" fill="#000"/>` +
    `<g transform="translate(512 0) scale(${squeeze} 1) translate(-512 0)">${inner}${rects}${marks}</g>` +
    `<text x="10" y="760" font-size="18" fill="#fff" stroke="#000" stroke-width="3" paint-order="stroke">${sc.title}</text></svg>`
  );
}

mkdirSync(OUT, { recursive: true });
const only = process.argv[3];
const byPhase = new Map();
for (const sc of SCENES) {
  if (only && !sc.id.startsWith(only)) continue;
  const png = renderSvg(scene(sc)).png;
  writeFileSync(join(OUT, `${sc.id}.png`), png);
  const key = sc.id.split('_')[0];
  if (!byPhase.has(key)) byPhase.set(key, []);
  byPhase.get(key).push(png);
}
// one half-size sheet per phase, two moments a row
for (const [key, pngs] of byPhase) {
  const rows = Math.ceil(pngs.length / 2);
  const imgs = pngs
    .map((png, i) => `<image x="${(i % 2) * 516}" y="${Math.floor(i / 2) * 388}" width="512" height="384" href="data:image/png;base64,${png.toString('base64')}"/>`)
    .join('');
  const file = join(OUT, `${key}_sheet.png`);
  writeFileSync(file, renderSvg(`<svg xmlns="http://www.w3.org/2000/svg" width="1028" height="${rows * 388}"><rect width="1028" height="${rows * 388}" fill="#888"/>${imgs}</svg>`).png);
  console.log(file);
}
