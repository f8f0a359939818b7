// The four pizzas of the game and their toppings, shared by every picture
// that shows a pizza (selection conveyor, toppings, oven, boxes) so pizza 2
// looks like pizza 2 everywhere. Pizzas are drawn as an ellipse (rx, ry) so
// the same code gives a top view (ry = rx) or the slanted conveyor view.

import { outline, mix, rand, n } from './ctx.mjs';

/** which_pizza 1..4 -> its name and its four topping layers (parts 1..4, in dispenser order). */
export const PIZZAS = {
  1: { name: 'Pepperoni', toppings: ['cheese', 'pepperoni', 'olive', 'basil'] },
  2: { name: 'Garden', toppings: ['cheese', 'mushroom', 'pepper', 'tomato'] },
  3: { name: 'Sunny', toppings: ['cheese', 'ham', 'pineapple', 'corn'] },
  4: { name: 'Spicy', toppings: ['cheese', 'sausage', 'onion', 'chilli'] },
};

export const PIZZA_COLORS = {
  crust: '#e6ad5c',
  crustBaked: '#b8712f',
  sauce: '#d9452f',
  cheese: '#ffd75e',
  cheeseBaked: '#f6b433',
  cheeseBrown: '#b8692a',
};

const SW = 2.5;

function st(fill, w = SW) {
  return `stroke="${outline(fill)}" stroke-width="${n(w)}" stroke-linejoin="round" stroke-linecap="round"`;
}

function bake(color, baked, t = 0.18) {
  return baked ? mix(color, '#7a4a1e', t + 0.06) : color;
}

/**
 * One topping piece centred at (x, y), about `size` units across.
 * opts: rot (degrees), squash (vertical scale for slanted views), baked.
 */
export function drawTopping(type, x, y, size, opts = {}) {
  const rot = opts.rot ?? 0;
  const sq = opts.squash ?? 1;
  const b = !!opts.baked;
  const s = size / 2;
  let g = '';
  switch (type) {
    case 'pepperoni': {
      const f = bake('#d6452e', b, 0.25);
      g = `<circle r="${n(s)}" fill="${f}" ${st(f)}/>` +
        `<circle cx="${n(-s * 0.35)}" cy="${n(-s * 0.2)}" r="${n(s * 0.14)}" fill="${outline(f, 0.25)}"/>` +
        `<circle cx="${n(s * 0.3)}" cy="${n(s * 0.3)}" r="${n(s * 0.12)}" fill="${outline(f, 0.25)}"/>` +
        `<circle cx="${n(s * 0.25)}" cy="${n(-s * 0.35)}" r="${n(s * 0.1)}" fill="${outline(f, 0.25)}"/>`;
      break;
    }
    case 'olive': {
      const f = '#3d3a3a';
      g = `<circle r="${n(s * 0.8)}" fill="${f}" stroke="#262323" stroke-width="${n(SW)}"/>` +
        `<circle r="${n(s * 0.32)}" fill="${bake('#d9452f', b)}"/>` +
        `<circle cx="${n(-s * 0.35)}" cy="${n(-s * 0.4)}" r="${n(s * 0.12)}" fill="#7b7676"/>`;
      break;
    }
    case 'basil': {
      const f = bake('#4fa34a', b, 0.25);
      g = `<path d="M${n(-s)} 0 Q${n(-s * 0.2)} ${n(-s * 0.9)} ${n(s)} 0 Q${n(-s * 0.2)} ${n(s * 0.9)} ${n(-s)} 0 Z" fill="${f}" ${st(f)}/>` +
        `<path d="M${n(-s * 0.8)} 0 L${n(s * 0.7)} 0" stroke="${mix(f, '#ffffff', 0.35)}" stroke-width="${n(SW * 0.8)}" stroke-linecap="round"/>`;
      break;
    }
    case 'mushroom': {
      const f = bake('#e9d3b4', b);
      g = `<path d="M${n(-s)} ${n(s * 0.05)} Q${n(-s)} ${n(-s * 0.9)} 0 ${n(-s * 0.9)} Q${n(s)} ${n(-s * 0.9)} ${n(s)} ${n(s * 0.05)} ` +
        `L${n(s * 0.35)} ${n(s * 0.05)} L${n(s * 0.35)} ${n(s * 0.85)} L${n(-s * 0.35)} ${n(s * 0.85)} L${n(-s * 0.35)} ${n(s * 0.05)} Z" fill="${f}" ${st('#b38a62')}/>` +
        `<path d="M${n(-s * 0.8)} ${n(-s * 0.1)} Q0 ${n(-s * 0.35)} ${n(s * 0.8)} ${n(-s * 0.1)}" fill="none" stroke="#b38a62" stroke-width="${n(SW * 0.8)}"/>`;
      break;
    }
    case 'pepper': {
      const f = bake('#4cb848', b, 0.25);
      g = `<path d="M${n(-s)} 0 A${n(s)} ${n(s * 0.8)} 0 1 1 ${n(s)} 0 L${n(s * 0.6)} 0 A${n(s * 0.6)} ${n(s * 0.42)} 0 1 0 ${n(-s * 0.6)} 0 Z" fill="${f}" ${st(f)}/>`;
      break;
    }
    case 'tomato': {
      const f = bake('#ee4a3b', b, 0.2);
      g = `<circle r="${n(s)}" fill="${f}" ${st(f)}/>` +
        `<circle r="${n(s * 0.62)}" fill="${mix(f, '#ffb0a0', 0.45)}"/>` +
        [0, 120, 240].map((a) => `<ellipse cx="${n(Math.cos((a * Math.PI) / 180) * s * 0.33)}" cy="${n(Math.sin((a * Math.PI) / 180) * s * 0.33)}" rx="${n(s * 0.12)}" ry="${n(s * 0.18)}" transform="rotate(${a + 90} ${n(Math.cos((a * Math.PI) / 180) * s * 0.33)} ${n(Math.sin((a * Math.PI) / 180) * s * 0.33)})" fill="#fff1b8"/>`).join('');
      break;
    }
    case 'ham': {
      const f = bake('#f4a0a6', b, 0.2);
      g = `<rect x="${n(-s * 0.85)}" y="${n(-s * 0.85)}" width="${n(s * 1.7)}" height="${n(s * 1.7)}" rx="${n(s * 0.35)}" fill="${f}" ${st(f)}/>` +
        `<path d="M${n(-s * 0.5)} ${n(-s * 0.3)} Q0 ${n(-s * 0.55)} ${n(s * 0.5)} ${n(-s * 0.3)}" fill="none" stroke="${mix(f, '#ffffff', 0.5)}" stroke-width="${n(SW)}" stroke-linecap="round"/>`;
      break;
    }
    case 'pineapple': {
      const f = bake('#ffd23f', b, 0.2);
      g = `<path d="M${n(-s)} ${n(s * 0.7)} L${n(s)} ${n(s * 0.7)} L0 ${n(-s * 0.9)} Z" fill="${f}" ${st('#d99a2b')}/>` +
        `<path d="M${n(-s * 0.9)} ${n(s * 0.62)} L${n(s * 0.9)} ${n(s * 0.62)}" stroke="#f6a623" stroke-width="${n(SW * 1.4)}" stroke-linecap="round"/>`;
      break;
    }
    case 'corn': {
      const f = bake('#ffcf33', b, 0.2);
      g = [[-0.45, -0.3], [0.35, -0.4], [0, 0.25], [-0.5, 0.5], [0.5, 0.4]]
        .map(([dx, dy]) => `<ellipse cx="${n(dx * s)}" cy="${n(dy * s)}" rx="${n(s * 0.32)}" ry="${n(s * 0.27)}" fill="${f}" ${st('#d99a2b', SW * 0.8)}/>`)
        .join('');
      break;
    }
    case 'sausage': {
      const f = bake('#a65a3a', b, 0.2);
      g = `<circle r="${n(s * 0.9)}" fill="${f}" ${st(f)}/>` +
        `<circle r="${n(s * 0.62)}" fill="${mix(f, '#e8a07a', 0.5)}"/>` +
        `<circle cx="${n(-s * 0.2)}" cy="${n(-s * 0.15)}" r="${n(s * 0.09)}" fill="#fff4dc"/><circle cx="${n(s * 0.22)}" cy="${n(s * 0.18)}" r="${n(s * 0.08)}" fill="#fff4dc"/>`;
      break;
    }
    case 'onion': {
      const f = bake('#b06ac9', b, 0.15);
      g = `<path d="M${n(-s)} 0 A${n(s)} ${n(s)} 0 0 1 ${n(s)} 0" fill="none" stroke="${outline(f)}" stroke-width="${n(s * 0.36 + 2 * SW)}" stroke-linecap="round"/>` +
        `<path d="M${n(-s)} 0 A${n(s)} ${n(s)} 0 0 1 ${n(s)} 0" fill="none" stroke="${f}" stroke-width="${n(s * 0.36)}" stroke-linecap="round"/>` +
        `<path d="M${n(-s)} 0 A${n(s)} ${n(s)} 0 0 1 ${n(s)} 0" fill="none" stroke="${mix(f, '#ffffff', 0.55)}" stroke-width="${n(s * 0.1)}" stroke-linecap="round"/>`;
      break;
    }
    case 'chilli': {
      const f = bake('#e5322b', b, 0.2);
      g = `<path d="M${n(-s)} ${n(-s * 0.1)} Q${n(-s * 0.1)} ${n(-s * 0.55)} ${n(s * 0.8)} ${n(-s * 0.25)} Q${n(s)} ${n(-s * 0.1)} ${n(s * 0.8)} ${n(s * 0.1)} Q${n(-s * 0.1)} ${n(s * 0.45)} ${n(-s)} ${n(-s * 0.1)} Z" fill="${f}" ${st(f)}/>` +
        `<path d="M${n(s * 0.8)} ${n(-s * 0.1)} L${n(s * 1.05)} ${n(-s * 0.45)}" stroke="#4fa34a" stroke-width="${n(SW * 1.6)}" stroke-linecap="round"/>`;
      break;
    }
    case 'cheese': {
      const f = b ? PIZZA_COLORS.cheeseBaked : PIZZA_COLORS.cheese;
      g = `<path d="M${n(-s)} ${n(-s * 0.2)} Q${n(-s * 0.9)} ${n(-s)} ${n(-s * 0.1)} ${n(-s * 0.8)} Q${n(s * 0.7)} ${n(-s)} ${n(s * 0.9)} ${n(-s * 0.1)} ` +
        `Q${n(s * 1.05)} ${n(s * 0.7)} ${n(s * 0.2)} ${n(s * 0.8)} Q${n(-s * 0.8)} ${n(s)} ${n(-s)} ${n(-s * 0.2)} Z" fill="${f}" stroke="${mix(f, '#d99a2b', 0.7)}" stroke-width="${n(SW * 0.8)}"/>`;
      break;
    }
    default:
      throw new Error(`pizza: unknown topping ${type}`);
  }
  return `<g transform="translate(${n(x)} ${n(y)}) scale(1 ${n(sq)}) rotate(${n(rot)})">${g}</g>`;
}

/**
 * Points spread evenly over the unit disc (seeded, rejection sampling with a
 * minimum distance), as [x, y] with x, y in [-1, 1].
 */
export function scatter(seed, count, minDist = 0.3, radius = 1) {
  const r = rand(seed);
  const pts = [];
  let tries = 0;
  while (pts.length < count && tries < 5000) {
    tries++;
    const x = (r() * 2 - 1) * radius;
    const y = (r() * 2 - 1) * radius;
    if (x * x + y * y > radius * radius) continue;
    if (pts.some(([px, py]) => (px - x) ** 2 + (py - y) ** 2 < minDist * minDist)) continue;
    pts.push([x, y]);
  }
  return pts;
}

/**
 * Toppings of one layer of a pizza (part k of kind), spread over an ellipse
 * centred (cx, cy) with radii (rx, ry). Used whole by drawPizza and alone
 * for the per-part pictures.
 */
export function drawToppingLayer(kind, part, cx, cy, rx, ry, opts = {}) {
  const type = PIZZAS[kind].toppings[part - 1];
  const baked = !!opts.baked;
  const sq = ry / rx;
  const seed = `pizza-${kind}-${part}`;
  const r = rand(seed + '-rot');
  if (type === 'cheese') {
    if (baked) return meltedCheese(seed, cx, cy, rx, ry);
    const pts = scatter(seed, 24, 0.27, 0.8);
    return pts
      .map(([x, y]) => drawTopping('cheese', cx + x * rx, cy + y * ry, rx * 0.3, { squash: sq, rot: r() * 360, baked }))
      .join('');
  }
  const counts = { pepperoni: 7, olive: 8, basil: 5, mushroom: 6, pepper: 6, tomato: 6, ham: 7, pineapple: 7, corn: 6, sausage: 7, onion: 6, chilli: 5 };
  // Each layer gets its own scatter; the minimum distance keeps pieces of one layer apart.
  const pts = scatter(seed, counts[type] ?? 6, 0.42, 0.72);
  const size = rx * (type === 'corn' ? 0.2 : type === 'olive' ? 0.17 : 0.24);
  return pts.map(([x, y]) => drawTopping(type, cx + x * rx, cy + y * ry, size, { squash: sq, rot: r() * 360, baked })).join('');
}

/**
 * Baked cheese: no longer separate shreds but one melted, bubbling golden
 * sheet over most of the sauce, with browned blisters, so a baked pizza is
 * plainly different from a raw one even at a glance.
 */
function meltedCheese(seed, cx, cy, rx, ry) {
  const r = rand(seed + '-melt');
  const k = 22;
  const pts = [];
  for (let i = 0; i < k; i++) {
    const a = (i / k) * Math.PI * 2;
    const f = 0.74 + r() * 0.1;
    pts.push([cx + Math.cos(a) * rx * f, cy + Math.sin(a) * ry * f]);
  }
  // a smooth closed outline through the points (midpoint quadratic curves)
  const mid = (p0, p1) => [(p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2];
  let d = `M${n(mid(pts[k - 1], pts[0])[0])} ${n(mid(pts[k - 1], pts[0])[1])}`;
  for (let i = 0; i < k; i++) {
    const m = mid(pts[i], pts[(i + 1) % k]);
    d += ` Q${n(pts[i][0])} ${n(pts[i][1])} ${n(m[0])} ${n(m[1])}`;
  }
  const c = PIZZA_COLORS.cheeseBaked;
  let out = `<path d="${d} Z" fill="${c}" stroke="${mix(c, PIZZA_COLORS.cheeseBrown, 0.6)}" stroke-width="${n(SW)}" stroke-linejoin="round"/>`;
  // glossy streaks of the melt
  out += scatter(seed + '-gloss', 7, 0.45, 0.6)
    .map(([x, y]) => `<ellipse cx="${n(cx + x * rx)}" cy="${n(cy + y * ry)}" rx="${n(rx * 0.09)}" ry="${n(ry * 0.05)}" fill="#ffd978" opacity="0.9"/>`)
    .join('');
  // browned blisters
  out += scatter(seed + '-brown', 18, 0.24, 0.7)
    .map(([x, y], i) => `<ellipse cx="${n(cx + x * rx)}" cy="${n(cy + y * ry)}" rx="${n(rx * (0.035 + (i % 3) * 0.014))}" ry="${n(ry * (0.035 + (i % 3) * 0.014))}" fill="${PIZZA_COLORS.cheeseBrown}" opacity="0.85"/>`)
    .join('');
  return out;
}

/** The sauced base without toppings: crust rim, its side (for slanted views) and sauce. */
export function drawPizzaBase(cx, cy, rx, ry, opts = {}) {
  const baked = !!opts.baked;
  const crust = baked ? PIZZA_COLORS.crustBaked : PIZZA_COLORS.crust;
  const side = opts.side ?? Math.max(0, (rx - ry) * 0.12); // visible crust thickness below the top
  const p = [];
  if (side > 0) {
    p.push(`<ellipse cx="${n(cx)}" cy="${n(cy + side)}" rx="${n(rx)}" ry="${n(ry)}" fill="${outline(crust, 0.15)}" ${st(crust, 3.5)}/>`);
    p.push(`<rect x="${n(cx - rx)}" y="${n(cy)}" width="${n(2 * rx)}" height="${n(side)}" fill="${outline(crust, 0.15)}"/>`);
  }
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(ry)}" fill="${crust}" ${st(crust, 3.5)}/>`);
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy - ry * 0.03)}" rx="${n(rx * 0.95)}" ry="${n(ry * 0.93)}" fill="none" stroke="${mix(crust, '#ffffff', 0.3)}" stroke-width="3"/>`);
  if (opts.sauce !== false) {
    const sauce = bake(PIZZA_COLORS.sauce, baked, 0.15);
    p.push(`<ellipse cx="${n(cx)}" cy="${n(cy + ry * 0.02)}" rx="${n(rx * 0.84)}" ry="${n(ry * 0.82)}" fill="${sauce}" ${st(sauce, 2.5)}/>`);
  }
  if (baked) {
    // toasted spots on the rim
    const r = rand('crust-spots');
    for (let i = 0; i < 22; i++) {
      const a = r() * Math.PI * 2;
      p.push(`<ellipse cx="${n(cx + Math.cos(a) * rx * 0.92)}" cy="${n(cy + Math.sin(a) * ry * 0.92)}" rx="${n(rx * (0.03 + r() * 0.025))}" ry="${n(ry * (0.03 + r() * 0.02))}" fill="${outline(crust, 0.35)}" opacity="0.8"/>`);
    }
  }
  return p.join('');
}

/** A whole pizza of kind 1..4 with all four topping layers. */
export function drawPizza(kind, cx, cy, rx, ry, opts = {}) {
  let s = drawPizzaBase(cx, cy, rx, ry, opts);
  for (let part = 1; part <= 4; part++) s += drawToppingLayer(kind, part, cx, cy, rx, ry, opts);
  return s;
}
