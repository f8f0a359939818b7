// People of the delivery scenes: the delivery girl in the poses the title
// screen does not have (holding the pizza box, bare-headed for the dress-up),
// and the customers. Bodies follow the proportions of the shared standing
// girl (art/lib/girl.mjs: head centre (cx, cy), radius r, u = r / 72, soles
// at cy + 512 u) so everyone reads as one cast; only arms, hair and clothes
// change. SVG units, y down.

import { GIRL, girlHead, girlEyes, limb } from '../../lib/girl.mjs';
import { outline, lighten, n, SQUEEZE } from '../../lib/ctx.mjs';
import { pizzaBox } from './common.mjs';

const SW = (r) => Math.max(2.5, r * 0.055);

function st(fill, r) {
  return `stroke="${outline(fill)}" stroke-width="${n(SW(r))}" stroke-linejoin="round" stroke-linecap="round"`;
}

/** The delivery girl's own colours (the shared drawing's) as a look. */
export const COURIER = {
  head: 'courier',
  skin: GIRL.skin,
  hair: GIRL.hair,
  top: GIRL.shirt,
  collar: GIRL.collar,
  bottom: 'skirt',
  bottomColor: GIRL.skirt,
  sock: GIRL.sock,
  shoe: GIRL.shoe,
  pocket: true,
};

/** The four customers of the street, left to right; customer 1 also orders. */
export const CUSTOMERS = {
  1: { head: 'pigtails', skin: '#f7c9a0', hair: '#e3a23b', tie: '#ff8fb1', top: '#ff8fb1', collar: '#ffffff', bottom: 'skirt', bottomColor: '#9b6fd6', sock: '#ffffff', shoe: '#9b6fd6' },
  2: { head: 'short', skin: '#c68a5c', hair: '#2f1f17', top: '#5aa83c', collar: '#fff4dc', bottom: 'shorts', bottomColor: '#4f86d9', sock: '#ffffff', shoe: '#ff9f40' },
  3: { head: 'bun', skin: '#f2c6a6', hair: '#d5d6dc', top: '#9b6fd6', collar: '#fff4dc', bottom: 'longskirt', bottomColor: '#5a8f7b', sock: '#f2c6a6', shoe: '#7a4322', glasses: true },
  4: { head: 'curly', skin: '#8d5a3b', hair: '#1f1410', top: '#ff9f40', collar: '#fff4dc', bottom: 'pants', bottomColor: '#3f5f9f', sock: '#ffffff', shoe: '#4a2f1d' },
};

export function eyesOpen(cx, cy, r) {
  return girlEyes(cx, cy, r)
    .map(
      (e) =>
        `<ellipse cx="${n(e.x)}" cy="${n(e.y)}" rx="${n(0.12 * r)}" ry="${n(0.16 * r)}" fill="${GIRL.eye}"/>` +
        `<circle cx="${n(e.x + 0.04 * r)}" cy="${n(e.y - 0.06 * r)}" r="${n(0.05 * r)}" fill="#ffffff"/>` +
        `<circle cx="${n(e.x - 0.04 * r)}" cy="${n(e.y + 0.06 * r)}" r="${n(0.022 * r)}" fill="#ffffff"/>`,
    )
    .join('');
}

/** Closed eyes in a given skin colour: lids that hide the open eyes completely. */
export function eyesClosed(cx, cy, r, skin) {
  return girlEyes(cx, cy, r)
    .map(
      (e) =>
        `<ellipse cx="${n(e.x)}" cy="${n(e.y)}" rx="${n(0.16 * r)}" ry="${n(0.2 * r)}" fill="${skin}"/>` +
        `<path d="M${n(e.x - 0.13 * r)} ${n(e.y)} Q${n(e.x)} ${n(e.y + 0.12 * r)} ${n(e.x + 0.13 * r)} ${n(e.y)}" fill="none" ` +
        `stroke="${GIRL.eye}" stroke-width="${n(Math.max(2, 0.05 * r))}" stroke-linecap="round"/>`,
    )
    .join('');
}

/** Box (even size) around the eye midpoint that eyesClosed needs. */
export function eyesClosedBox(r) {
  const w = 2 * Math.ceil(0.33 * r + 0.16 * r + 4);
  const h = 2 * Math.ceil(0.2 * r + 4);
  return { w, h };
}

function fringe(cx, cy, r, hair) {
  return (
    `<path d="M${n(cx - 0.9 * r)} ${n(cy - 0.05 * r)} Q${n(cx - 0.85 * r)} ${n(cy - 0.85 * r)} ${n(cx)} ${n(cy - 0.88 * r)} ` +
    `Q${n(cx + 0.85 * r)} ${n(cy - 0.85 * r)} ${n(cx + 0.9 * r)} ${n(cy - 0.05 * r)} ` +
    `Q${n(cx + 0.62 * r)} ${n(cy - 0.32 * r)} ${n(cx + 0.42 * r)} ${n(cy - 0.36 * r)} ` +
    `Q${n(cx + 0.3 * r)} ${n(cy - 0.22 * r)} ${n(cx + 0.1 * r)} ${n(cy - 0.3 * r)} ` +
    `Q${n(cx - 0.05 * r)} ${n(cy - 0.18 * r)} ${n(cx - 0.3 * r)} ${n(cy - 0.3 * r)} ` +
    `Q${n(cx - 0.55 * r)} ${n(cy - 0.2 * r)} ${n(cx - 0.9 * r)} ${n(cy - 0.05 * r)} Z" fill="${hair}" ${st(hair, r)}/>`
  );
}

function ponytail(cx, cy, r, hair, tie) {
  const side = -1;
  const px = cx + side * 0.95 * r;
  const py = cy + 0.05 * r;
  return (
    `<path d="M${n(cx + side * 0.55 * r)} ${n(cy - 0.55 * r)} ` +
    `Q${n(px + side * 0.75 * r)} ${n(py - 0.6 * r)} ${n(px + side * 0.35 * r)} ${n(py + 0.75 * r)} ` +
    `Q${n(px + side * 0.05 * r)} ${n(py + 1.0 * r)} ${n(px - side * 0.1 * r)} ${n(py + 0.6 * r)} ` +
    `Q${n(px + side * 0.1 * r)} ${n(py + 0.1 * r)} ${n(cx + side * 0.6 * r)} ${n(cy + 0.05 * r)} Z" fill="${hair}" ${st(hair, r)}/>` +
    `<circle cx="${n(cx + side * 0.92 * r)}" cy="${n(cy - 0.42 * r)}" r="${n(0.12 * r)}" fill="${tie}" ${st(tie, r)}/>`
  );
}

/**
 * A head in the shared style. look.head picks the hair: 'courier' (the
 * delivery girl with her cap, drawn by the shared code), 'bare' (the
 * delivery girl without cap), 'pigtails', 'short', 'bun', 'curly'.
 * opts: eyesClosed, mouth ('smile' | 'open').
 */
export function head(cx, cy, r, look, opts = {}) {
  if (look.head === 'courier') return girlHead(cx, cy, r, { ponytail: 'left', eyesClosed: opts.eyesClosed });
  const hair = look.hair;
  const p = [];
  const style = look.head;
  // hair behind the head
  if (style === 'bare') p.push(ponytail(cx, cy, r, hair, GIRL.cap));
  if (style === 'pigtails') {
    for (const s of [-1, 1]) {
      p.push(
        `<path d="M${n(cx + s * 0.7 * r)} ${n(cy - 0.45 * r)} Q${n(cx + s * 1.55 * r)} ${n(cy - 0.4 * r)} ${n(cx + s * 1.45 * r)} ${n(cy + 0.55 * r)} ` +
          `Q${n(cx + s * 1.35 * r)} ${n(cy + 0.95 * r)} ${n(cx + s * 1.12 * r)} ${n(cy + 0.75 * r)} Q${n(cx + s * 1.05 * r)} ${n(cy + 0.1 * r)} ${n(cx + s * 0.72 * r)} ${n(cy - 0.05 * r)} Z" fill="${hair}" ${st(hair, r)}/>`,
      );
      p.push(`<circle cx="${n(cx + s * 0.95 * r)}" cy="${n(cy - 0.42 * r)}" r="${n(0.13 * r)}" fill="${look.tie}" ${st(look.tie, r)}/>`);
    }
  }
  if (style === 'bun') p.push(`<circle cx="${n(cx)}" cy="${n(cy - 1.02 * r)}" r="${n(0.36 * r)}" fill="${hair}" ${st(hair, r)}/>`);
  if (style === 'curly') {
    for (let k = 0; k < 11; k++) {
      const a = Math.PI * (0.95 + (k / 10) * 1.1);
      p.push(`<circle cx="${n(cx + Math.cos(a) * 0.92 * r)}" cy="${n(cy - 0.05 * r + Math.sin(a) * 0.9 * r)}" r="${n(0.3 * r)}" fill="${hair}" ${st(hair, r)}/>`);
    }
  }
  const backRy = style === 'short' || style === 'curly' ? 0.94 : 1.0;
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy + 0.02 * r)}" rx="${n(1.02 * r)}" ry="${n(backRy * r)}" fill="${hair}" ${st(hair, r)}/>`);
  for (const s of [-1, 1]) {
    p.push(`<ellipse cx="${n(cx + s * 0.9 * r)}" cy="${n(cy + 0.18 * r)}" rx="${n(0.14 * r)}" ry="${n(0.18 * r)}" fill="${look.skin}" ${st(look.skin, r)}/>`);
  }
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy + 0.1 * r)}" rx="${n(0.88 * r)}" ry="${n(0.86 * r)}" fill="${look.skin}" ${st(look.skin, r)}/>`);
  if (style === 'short' || style === 'curly') {
    // short hair: a cap of hair with a few tufts over the forehead
    p.push(
      `<path d="M${n(cx - 0.92 * r)} ${n(cy - 0.02 * r)} Q${n(cx - 0.95 * r)} ${n(cy - 0.95 * r)} ${n(cx)} ${n(cy - 0.95 * r)} Q${n(cx + 0.95 * r)} ${n(cy - 0.95 * r)} ${n(cx + 0.92 * r)} ${n(cy - 0.02 * r)} ` +
        `Q${n(cx + 0.7 * r)} ${n(cy - 0.42 * r)} ${n(cx + 0.45 * r)} ${n(cy - 0.5 * r)} L${n(cx + 0.3 * r)} ${n(cy - 0.36 * r)} L${n(cx + 0.12 * r)} ${n(cy - 0.52 * r)} ` +
        `L${n(cx - 0.05 * r)} ${n(cy - 0.38 * r)} L${n(cx - 0.25 * r)} ${n(cy - 0.52 * r)} Q${n(cx - 0.65 * r)} ${n(cy - 0.45 * r)} ${n(cx - 0.92 * r)} ${n(cy - 0.02 * r)} Z" fill="${hair}" ${st(hair, r)}/>`,
    );
  } else if (style === 'bun') {
    p.push(
      `<path d="M${n(cx - 0.92 * r)} ${n(cy + 0.05 * r)} Q${n(cx - 0.9 * r)} ${n(cy - 0.92 * r)} ${n(cx)} ${n(cy - 0.9 * r)} Q${n(cx + 0.9 * r)} ${n(cy - 0.92 * r)} ${n(cx + 0.92 * r)} ${n(cy + 0.05 * r)} ` +
        `Q${n(cx + 0.6 * r)} ${n(cy - 0.5 * r)} ${n(cx)} ${n(cy - 0.52 * r)} Q${n(cx - 0.6 * r)} ${n(cy - 0.5 * r)} ${n(cx - 0.92 * r)} ${n(cy + 0.05 * r)} Z" fill="${hair}" ${st(hair, r)}/>`,
    );
  } else {
    p.push(fringe(cx, cy, r, hair));
  }
  p.push(opts.eyesClosed ? eyesClosed(cx, cy, r, look.skin) : eyesOpen(cx, cy, r));
  if (look.glasses) {
    for (const e of girlEyes(cx, cy, r)) p.push(`<circle cx="${n(e.x)}" cy="${n(e.y)}" r="${n(0.22 * r)}" fill="#ffffff" fill-opacity="0.18" stroke="#8a5a2b" stroke-width="${n(SW(r) * 0.9)}"/>`);
    const [a, b] = girlEyes(cx, cy, r);
    p.push(`<path d="M${n(a.x + 0.22 * r)} ${n(a.y)} Q${n(cx)} ${n(a.y - 0.08 * r)} ${n(b.x - 0.22 * r)} ${n(b.y)}" fill="none" stroke="#8a5a2b" stroke-width="${n(SW(r) * 0.9)}"/>`);
  }
  for (const s of [-1, 1]) {
    p.push(`<ellipse cx="${n(cx + s * 0.56 * r)}" cy="${n(cy + 0.38 * r)}" rx="${n(0.14 * r)}" ry="${n(0.09 * r)}" fill="${GIRL.cheek}" fill-opacity="0.7"/>`);
  }
  p.push(
    `<path d="M${n(cx - 0.05 * r)} ${n(cy + 0.3 * r)} Q${n(cx)} ${n(cy + 0.35 * r)} ${n(cx + 0.05 * r)} ${n(cy + 0.3 * r)}" fill="none" stroke="${outline(look.skin, 0.3)}" stroke-width="${n(SW(r) * 0.8)}" stroke-linecap="round"/>`,
  );
  if (opts.mouth === 'open') {
    p.push(
      `<path d="M${n(cx - 0.3 * r)} ${n(cy + 0.44 * r)} Q${n(cx)} ${n(cy + 0.92 * r)} ${n(cx + 0.3 * r)} ${n(cy + 0.44 * r)} Z" fill="${GIRL.mouth}" stroke="${GIRL.mouth}" stroke-width="${n(SW(r) * 0.8)}" stroke-linejoin="round"/>` +
        `<path d="M${n(cx - 0.15 * r)} ${n(cy + 0.66 * r)} Q${n(cx)} ${n(cy + 0.56 * r)} ${n(cx + 0.15 * r)} ${n(cy + 0.66 * r)} Q${n(cx)} ${n(cy + 0.76 * r)} ${n(cx - 0.15 * r)} ${n(cy + 0.66 * r)} Z" fill="#ff8fa0"/>` +
        `<path d="M${n(cx - 0.24 * r)} ${n(cy + 0.47 * r)} L${n(cx + 0.24 * r)} ${n(cy + 0.47 * r)}" stroke="#ffffff" stroke-width="${n(0.06 * r)}" stroke-linecap="round"/>`,
    );
  } else {
    p.push(
      `<path d="M${n(cx - 0.22 * r)} ${n(cy + 0.45 * r)} Q${n(cx)} ${n(cy + 0.72 * r)} ${n(cx + 0.22 * r)} ${n(cy + 0.45 * r)} Z" fill="${GIRL.mouth}" stroke="${GIRL.mouth}" stroke-width="${n(SW(r) * 0.8)}" stroke-linejoin="round"/>` +
        `<path d="M${n(cx - 0.1 * r)} ${n(cy + 0.6 * r)} Q${n(cx)} ${n(cy + 0.52 * r)} ${n(cx + 0.1 * r)} ${n(cy + 0.6 * r)} Q${n(cx)} ${n(cy + 0.66 * r)} ${n(cx - 0.1 * r)} ${n(cy + 0.6 * r)} Z" fill="#ff8fa0"/>`,
    );
  }
  return p.join('');
}

// Arm paths in u units relative to the head centre, for the viewer's side s.
const ARMS = {
  down: (s) => ({ d: [[s * 52, 100], [s * 78, 160], [s * 74, 226]], hand: [s * 74, 232], open: false }),
  wave: (s) => ({ d: [[s * 52, 100], [s * 104, 96], [s * 112, 10]], hand: [s * 114, -6], open: true }),
  up: (s) => ({ d: [[s * 52, 100], [s * 110, 80], [s * 128, -4]], hand: [s * 132, -20], open: true }),
  hold: (s) => ({ d: [[s * 52, 100], [s * 92, 150], [s * 78, 196]], hand: [s * 74, 196], open: false, late: true }),
  card: (s) => ({ d: [[s * 52, 100], [s * 96, 150], [s * 84, 192]], hand: [s * 84, 194], open: false }),
  hip: (s) => ({ d: [[s * 52, 100], [s * 96, 150], [s * 56, 206]], hand: [s * 54, 208], open: false }),
};

/**
 * A standing person, front view, head centre (cx, cy), radius r.
 * pose: { left, right } arm kinds of ARMS (viewer's left and right);
 * box: true to hold a pizza box in front (use 'hold' arms);
 * card: { x, y, w, h, rot } an order card in u units held by the left hand;
 * mouth, eyesClosed as in head().
 */
export function person(cx, cy, r, look, pose = {}) {
  const u = r / 72;
  const X = (x) => n(cx + x * u);
  const Y = (y) => n(cy + y * u);
  const p = [];
  const late = [];
  // legs, socks, shoes (as the shared standing girl)
  for (const s of [-1, 1]) {
    p.push(limb(`M${X(s * 24)} ${Y(300)} L${X(s * 24)} ${Y(470)}`, 26 * u, look.skin, r));
    p.push(limb(`M${X(s * 24)} ${Y(460)} L${X(s * 24)} ${Y(492)}`, 27 * u, look.sock, r));
    const xl = s * 24 - 20 + (s > 0 ? 0 : -8);
    const xr = s * 24 + 20 + (s > 0 ? 8 : 0);
    p.push(`<path d="M${X(xl)} ${Y(512)} Q${X(xl)} ${Y(484)} ${X((xl + xr) / 2)} ${Y(484)} Q${X(xr)} ${Y(484)} ${X(xr)} ${Y(512)} Z" fill="${look.shoe}" ${st(look.shoe, r)}/>`);
  }
  // arms (behind the shirt); hands of holding arms come after the box
  const hands = [];
  for (const [s, kind] of [
    [-1, pose.left ?? 'down'],
    [1, pose.right ?? 'down'],
  ]) {
    const a = ARMS[kind](s);
    const [p0, q, p1] = a.d;
    p.push(limb(`M${X(p0[0])} ${Y(p0[1])} Q${X(q[0])} ${Y(q[1])} ${X(p1[0])} ${Y(p1[1])}`, 24 * u, look.skin, r));
    const hand = a.open ? openHand(X, Y, a.hand, s, u, r, look.skin) : `<circle cx="${X(a.hand[0])}" cy="${Y(a.hand[1])}" r="${n(15 * u)}" fill="${look.skin}" ${st(look.skin, r)}/>`;
    if (a.late || (pose.card && s < 0)) hands.push(hand);
    else p.push(hand);
  }
  // bottoms
  const b = look.bottomColor;
  if (look.bottom === 'skirt' || look.bottom === 'longskirt') {
    const hem = look.bottom === 'skirt' ? 316 : 420;
    const flare = look.bottom === 'skirt' ? 78 : 84;
    p.push(
      `<path d="M${X(-50)} ${Y(214)} L${X(50)} ${Y(214)} Q${X(flare - 6)} ${Y(270)} ${X(flare)} ${Y(hem)} Q${X(0)} ${Y(hem + 16)} ${X(-flare)} ${Y(hem)} Q${X(-flare + 6)} ${Y(270)} ${X(-50)} ${Y(214)} Z" fill="${b}" ${st(b, r)}/>`,
    );
    p.push(`<path d="M${X(-flare + 8)} ${Y(hem - 14)} Q${X(0)} ${Y(hem)} ${X(flare - 8)} ${Y(hem - 14)}" fill="none" stroke="${lighten(b, 0.45)}" stroke-width="${n(5 * u)}" stroke-linecap="round"/>`);
  } else {
    const hem = look.bottom === 'shorts' ? 324 : 466;
    p.push(
      `<path d="M${X(-54)} ${Y(214)} L${X(54)} ${Y(214)} L${X(52)} ${Y(hem)} L${X(4)} ${Y(hem)} L${X(0)} ${Y(290)} L${X(-4)} ${Y(hem)} L${X(-52)} ${Y(hem)} Z" fill="${b}" ${st(b, r)}/>`,
    );
  }
  // shirt, sleeves, neck, collar
  const t = look.top;
  p.push(
    `<path d="M${X(-46)} ${Y(76)} Q${X(0)} ${Y(66)} ${X(46)} ${Y(76)} Q${X(66)} ${Y(84)} ${X(64)} ${Y(112)} L${X(56)} ${Y(226)} Q${X(0)} ${Y(236)} ${X(-56)} ${Y(226)} L${X(-64)} ${Y(112)} Q${X(-66)} ${Y(84)} ${X(-46)} ${Y(76)} Z" fill="${t}" ${st(t, r)}/>`,
  );
  for (const s of [-1, 1]) p.push(`<ellipse cx="${X(s * 56)}" cy="${Y(104)}" rx="${n(20 * u)}" ry="${n(26 * u)}" fill="${t}" ${st(t, r)}/>`);
  p.push(`<rect x="${X(-12)}" y="${Y(52)}" width="${n(24 * u)}" height="${n(26 * u)}" fill="${look.skin}"/>`);
  const col = look.collar;
  p.push(`<path d="M${X(-26)} ${Y(72)} L${X(0)} ${Y(100)} L${X(26)} ${Y(72)} L${X(14)} ${Y(70)} L${X(0)} ${Y(84)} L${X(-14)} ${Y(70)} Z" fill="${col}" ${st(col, r)}/>`);
  if (look.pocket) {
    p.push(`<rect x="${X(-26)}" y="${Y(140)}" width="${n(52 * u)}" height="${n(44 * u)}" rx="${n(10 * u)}" fill="${col}" ${st(col, r)}/>`);
    p.push(
      `<path d="M${X(-14)} ${Y(150)} L${X(14)} ${Y(150)} L${X(0)} ${Y(176)} Z" fill="#ffd34e" stroke="#d99a4e" stroke-width="${n(SW(r) * 0.7)}" stroke-linejoin="round"/>` +
        `<circle cx="${X(-2)}" cy="${Y(157)}" r="${n(3.5 * u)}" fill="#e8503a"/><circle cx="${X(5)}" cy="${Y(164)}" r="${n(2.5 * u)}" fill="#e8503a"/>`,
    );
  } else {
    // three buttons down the front
    for (const y of [120, 150, 180]) p.push(`<circle cx="${X(0)}" cy="${Y(y)}" r="${n(5 * u)}" fill="${lighten(t, 0.6)}" ${st(lighten(t, 0.6), r * 0.6)}/>`);
  }
  if (pose.box) p.push(pizzaBox(cx - 92 * u, cy + 142 * u, 184 * u, 64 * u, { steam: pose.steam }));
  if (pose.card) late.push(orderCard(cx, cy, u, pose.card));
  p.push(...late, ...hands);
  p.push(head(cx, cy, r, look, { eyesClosed: pose.eyesClosed, mouth: pose.mouth }));
  return p.join('');
}

/** An open waving palm as the shared standing girl has it, mirrored for side s. */
function openHand(X, Y, [hx, hy], s, u, r, skin) {
  const p = [];
  // fingers first so the palm's outline closes over their roots
  for (const [dx, dy, rot] of [
    [-11, -26, -14],
    [-3, -30, -4],
    [6, -29, 6],
    [14, -24, 16],
  ]) {
    p.push(`<ellipse cx="${X(hx + s * dx)}" cy="${Y(hy + dy)}" rx="${n(5.5 * u)}" ry="${n(11 * u)}" transform="rotate(${s * rot} ${X(hx + s * dx)} ${Y(hy + dy)})" fill="${skin}" ${st(skin, r)}/>`);
  }
  p.push(`<ellipse cx="${X(hx - s * 18)}" cy="${Y(hy + 4)}" rx="${n(6 * u)}" ry="${n(10 * u)}" transform="rotate(${s * -50} ${X(hx - s * 18)} ${Y(hy + 4)})" fill="${skin}" ${st(skin, r)}/>`);
  p.push(`<ellipse cx="${X(hx)}" cy="${Y(hy)}" rx="${n(17 * u)}" ry="${n(16 * u)}" fill="${skin}" ${st(skin, r)}/>`);
  p.push(`<ellipse cx="${X(hx)}" cy="${Y(hy - 6)}" rx="${n(13 * u)}" ry="${n(8 * u)}" fill="${skin}"/>`);
  return p.join('');
}

/** The order note a customer holds out: a pizza, a tick list and the house number. */
function orderCard(cx, cy, u, c) {
  const x = cx + c.x * u;
  const y = cy + c.y * u;
  const w = c.w * u;
  const h = c.h * u;
  const paper = '#ffffff';
  const p = [];
  p.push(`<g transform="rotate(${n(c.rot ?? 0)} ${n(x + w / 2)} ${n(y + h / 2)})">`);
  p.push(`<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" rx="${n(10 * u)}" fill="${paper}" stroke="#c9b08a" stroke-width="${n(4 * u)}"/>`);
  p.push(`<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h * 0.16)}" rx="${n(10 * u)}" fill="#e8503a"/>`);
  p.push(`<rect x="${n(x)}" y="${n(y + h * 0.1)}" width="${n(w)}" height="${n(h * 0.06)}" fill="#e8503a"/>`);
  // a pizza, drawn 1/0.85 wide: the card is only shown on the squeezed order screen
  const pr = w * 0.24;
  const px = x + w * 0.5;
  const py = y + h * 0.42;
  p.push(`<g transform="translate(${n(px)} 0) scale(${n(1 / SQUEEZE)} 1) translate(${n(-px)} 0)">`);
  p.push(`<circle cx="${n(px)}" cy="${n(py)}" r="${n(pr)}" fill="#e6ad5c" stroke="#a8692c" stroke-width="${n(3 * u)}"/>`);
  p.push(`<circle cx="${n(px)}" cy="${n(py)}" r="${n(pr * 0.78)}" fill="#ffd75e"/>`);
  for (const [dx, dy] of [
    [-0.35, -0.3],
    [0.35, -0.2],
    [0, 0.35],
    [-0.05, -0.02],
  ]) {
    p.push(`<circle cx="${n(px + dx * pr)}" cy="${n(py + dy * pr)}" r="${n(pr * 0.16)}" fill="#d9452f"/>`);
  }
  p.push('</g>');
  // two ticked lines
  for (const k of [0, 1]) {
    const ly = y + h * (0.72 + k * 0.14);
    p.push(`<path d="M${n(x + w * 0.14)} ${n(ly)} l${n(w * 0.05)} ${n(w * 0.05)} l${n(w * 0.08)} ${n(-w * 0.1)}" fill="none" stroke="#5aa83c" stroke-width="${n(4 * u)}" stroke-linecap="round" stroke-linejoin="round"/>`);
    p.push(`<path d="M${n(x + w * 0.36)} ${n(ly)} L${n(x + w * (k ? 0.7 : 0.86))} ${n(ly)}" stroke="#c9b08a" stroke-width="${n(5 * u)}" stroke-linecap="round"/>`);
  }
  p.push('</g>');
  return p.join('');
}
