// SVG text -> PNG bytes with resvg, using only the project's font so the
// output does not depend on what fonts a machine happens to have.

import { Resvg } from '@resvg/resvg-js';
import { FONT_FAMILY, FONT_FILES } from './ctx.mjs';

const RESVG_OPTS = {
  font: { loadSystemFonts: false, fontFiles: FONT_FILES, defaultFontFamily: FONT_FAMILY },
  shapeRendering: 2, // geometricPrecision: anti-aliased edges
  textRendering: 1, // optimizeLegibility
  imageRendering: 0,
};

export function renderSvg(svgText) {
  const img = new Resvg(svgText, RESVG_OPTS).render();
  return { png: img.asPng(), width: img.width, height: img.height };
}
