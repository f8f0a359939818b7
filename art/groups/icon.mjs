// The game's icon: the pepperoni pizza fresh from the oven on a sky-blue tile,
// the delivery girl peeking over its rim. The window shows crustwick_icon.png;
// art/icons.mjs writes the desktop's icon sizes from the same drawing, and the
// smallest sizes leave the girl out so the pizza still reads at 16 px.

import { drawPizza, drawPizzaBase, drawTopping, PIZZA_COLORS } from '../lib/pizza.mjs';
import { girlHead } from '../lib/girl.mjs';
import { palette, outline, lighten, n } from '../lib/ctx.mjs';

/** The drawing's own units: a 512 x 512 square. */
export const ICON_UNITS = 512;

/** The icon as an SVG document `size` pixels square; `small` drops the girl. */
export function iconSvg(size, { small = false } = {}) {
  const U = ICON_UNITS;
  const p = [];
  // The tile, with the freedesktop guidelines' margin so it sits among other icons.
  const m = 24;
  const tile = palette.sky;
  const edge = small ? 30 : 14; // at least a pixel wide at 16 px
  p.push(`<rect x="${m}" y="${m}" width="${U - 2 * m}" height="${U - 2 * m}" rx="104" fill="${tile}" stroke="${outline(tile)}" stroke-width="${edge}"/>`);
  // a soft shine in the top left corner
  p.push(`<path d="M${m + 34} ${m + 170} Q${m + 38} ${m + 38} ${m + 170} ${m + 34}" fill="none" stroke="${lighten(tile, 0.5)}" stroke-width="20" stroke-linecap="round" opacity="0.85"/>`);
  if (small) {
    // A few big pieces on plain melted cheese: the toppings' own scatter turns to noise at 16 px.
    const c = U / 2;
    p.push(drawPizzaBase(c, c, 200, 200, { baked: true }));
    p.push(`<circle cx="${c}" cy="${c}" r="150" fill="${PIZZA_COLORS.cheeseBaked}"/>`);
    for (const [dx, dy] of [[-62, -58], [66, -48], [0, 12], [-70, 72], [70, 80]])
      p.push(drawTopping('pepperoni', c + dx, c + dy, 78, { baked: true }));
  } else {
    p.push(drawPizza(1, U / 2 - 20, U / 2 + 44, 172, 172, { baked: true }));
    p.push(girlHead(U - 150, 150, 78, { ponytail: 'left' }));
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${n(size)}" height="${n(size)}" viewBox="0 0 ${U} ${U}">${p.join('')}</svg>`
  );
}

export default async function icon() {
  return [
    {
      name: 'crustwick_icon.png',
      w: 256,
      h: 256,
      desc: 'the window icon (the desktop icon at 256 px): large enough for any dock, small enough to load at once',
      svg: iconSvg(256),
    },
  ];
}
