#!/usr/bin/env node
// Writes the desktop's icons for the installed game from the icon group's
// drawing (art/groups/icon.mjs) into desktop/linux/icons/hicolor/: a PNG for
// every size from 16 to 512 and the scalable SVG. Run from anywhere:
//
//   node art/icons.mjs
//
// Deterministic like the rest of the art: the same sources give the same files.

import { mkdirSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { iconSvg } from './groups/icon.mjs';
import { renderSvg } from './lib/render.mjs';

const ART = dirname(fileURLToPath(import.meta.url));
const HICOLOR = join(dirname(ART), 'desktop', 'linux', 'icons', 'hicolor');
const NAME = 'com.tolvane.crustwick';
// The hicolor sizes desktops look for; below 48 px the girl is left out.
const SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512];
const SMALL_BELOW = 48;

for (const size of SIZES) {
  const dir = join(HICOLOR, `${size}x${size}`, 'apps');
  mkdirSync(dir, { recursive: true });
  const out = renderSvg(iconSvg(size, { small: size < SMALL_BELOW }));
  if (out.width !== size || out.height !== size) {
    console.error(`art icons: ${size} px icon rendered ${out.width}x${out.height}`);
    process.exit(1);
  }
  writeFileSync(join(dir, `${NAME}.png`), out.png);
}
const scalable = join(HICOLOR, 'scalable', 'apps');
mkdirSync(scalable, { recursive: true });
writeFileSync(join(scalable, `${NAME}.svg`), iconSvg(512) + '\n');
console.log(`art icons: ${SIZES.length} sizes and the scalable icon in ${HICOLOR}`);
