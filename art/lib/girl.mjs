// The delivery girl, drawn the same way wherever she appears: a round face
// with big eyes, brown ponytail, red cap with a pizza badge, red shirt, blue
// skirt. Everything is in SVG user units (y down); callers pick the head
// radius r and the head centre, and the rest scales with r.
//
// Eyes sit at (cx +- 0.33 r, cy + 0.1 r); girlEyesClosed() draws lids that
// cover exactly those eyes, for the blinking "_EB" overlays.

import { outline, n, lighten } from './ctx.mjs';

export const GIRL = {
  skin: '#f7c9a0',
  hair: '#7a4322',
  cap: '#e8503a',
  capBrim: '#c43d2b',
  shirt: '#e8503a',
  collar: '#fff4dc',
  skirt: '#4f86d9',
  sock: '#ffffff',
  shoe: '#e8503a',
  eye: '#3b2416',
  cheek: '#ff9d8a',
  mouth: '#a8412f',
};

const SW = (r) => Math.max(2.5, r * 0.055); // outline width scales gently with size

function stroke(fill, r) {
  return `stroke="${outline(fill)}" stroke-width="${n(SW(r))}" stroke-linejoin="round" stroke-linecap="round"`;
}

/** Eye centres for a head drawn at (cx, cy) with radius r. */
export function girlEyes(cx, cy, r) {
  return [
    { x: cx - 0.33 * r, y: cy + 0.1 * r },
    { x: cx + 0.33 * r, y: cy + 0.1 * r },
  ];
}

/**
 * The head. opts.ponytail: 'left' | 'right' (side the ponytail swings to),
 * opts.eyesClosed: draw closed eyes instead of open ones.
 */
export function girlHead(cx, cy, r, opts = {}) {
  const side = opts.ponytail === 'left' ? -1 : 1;
  const c = GIRL;
  const p = [];
  // ponytail behind the head
  const px = cx + side * 0.95 * r;
  const py = cy + 0.05 * r;
  p.push(
    `<path d="M${n(cx + side * 0.55 * r)} ${n(cy - 0.55 * r)} ` +
      `Q${n(px + side * 0.75 * r)} ${n(py - 0.6 * r)} ${n(px + side * 0.35 * r)} ${n(py + 0.75 * r)} ` +
      `Q${n(px + side * 0.05 * r)} ${n(py + 1.0 * r)} ${n(px - side * 0.1 * r)} ${n(py + 0.6 * r)} ` +
      `Q${n(px + side * 0.1 * r)} ${n(py + 0.1 * r)} ${n(cx + side * 0.6 * r)} ${n(cy + 0.05 * r)} Z" fill="${c.hair}" ${stroke(c.hair, r)}/>`,
  );
  // hair tie
  p.push(`<circle cx="${n(cx + side * 0.92 * r)}" cy="${n(cy - 0.42 * r)}" r="${n(0.12 * r)}" fill="${c.cap}" ${stroke(c.cap, r)}/>`);
  // back hair (frames the face)
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy + 0.02 * r)}" rx="${n(1.02 * r)}" ry="${n(1.0 * r)}" fill="${c.hair}" ${stroke(c.hair, r)}/>`);
  // ears
  for (const s of [-1, 1]) {
    p.push(`<ellipse cx="${n(cx + s * 0.9 * r)}" cy="${n(cy + 0.18 * r)}" rx="${n(0.14 * r)}" ry="${n(0.18 * r)}" fill="${c.skin}" ${stroke(c.skin, r)}/>`);
  }
  // face
  p.push(`<ellipse cx="${n(cx)}" cy="${n(cy + 0.1 * r)}" rx="${n(0.88 * r)}" ry="${n(0.86 * r)}" fill="${c.skin}" ${stroke(c.skin, r)}/>`);
  // fringe: a wavy edge across the forehead
  p.push(
    `<path d="M${n(cx - 0.9 * r)} ${n(cy - 0.05 * r)} Q${n(cx - 0.85 * r)} ${n(cy - 0.85 * r)} ${n(cx)} ${n(cy - 0.88 * r)} ` +
      `Q${n(cx + 0.85 * r)} ${n(cy - 0.85 * r)} ${n(cx + 0.9 * r)} ${n(cy - 0.05 * r)} ` +
      `Q${n(cx + 0.62 * r)} ${n(cy - 0.32 * r)} ${n(cx + 0.42 * r)} ${n(cy - 0.36 * r)} ` +
      `Q${n(cx + 0.3 * r)} ${n(cy - 0.22 * r)} ${n(cx + 0.1 * r)} ${n(cy - 0.3 * r)} ` +
      `Q${n(cx - 0.05 * r)} ${n(cy - 0.18 * r)} ${n(cx - 0.3 * r)} ${n(cy - 0.3 * r)} ` +
      `Q${n(cx - 0.55 * r)} ${n(cy - 0.2 * r)} ${n(cx - 0.9 * r)} ${n(cy - 0.05 * r)} Z" fill="${c.hair}" ${stroke(c.hair, r)}/>`,
  );
  // cap: dome, badge and brim (brim pointing to the ponytail's other side reads as "forward")
  p.push(
    `<path d="M${n(cx - 0.98 * r)} ${n(cy - 0.42 * r)} Q${n(cx - 0.95 * r)} ${n(cy - 1.22 * r)} ${n(cx)} ${n(cy - 1.22 * r)} ` +
      `Q${n(cx + 0.95 * r)} ${n(cy - 1.22 * r)} ${n(cx + 0.98 * r)} ${n(cy - 0.42 * r)} Z" fill="${c.cap}" ${stroke(c.cap, r)}/>`,
  );
  p.push(
    `<rect x="${n(cx - 1.05 * r)}" y="${n(cy - 0.52 * r)}" width="${n(2.1 * r)}" height="${n(0.2 * r)}" rx="${n(0.1 * r)}" fill="${c.capBrim}" ${stroke(c.capBrim, r)}/>`,
  );
  const bx = cx;
  const by = cy - 0.86 * r;
  p.push(`<circle cx="${n(bx)}" cy="${n(by)}" r="${n(0.22 * r)}" fill="#fff4dc" ${stroke('#fff4dc', r)}/>`);
  p.push(
    `<path d="M${n(bx - 0.13 * r)} ${n(by - 0.09 * r)} L${n(bx + 0.13 * r)} ${n(by - 0.09 * r)} L${n(bx)} ${n(by + 0.15 * r)} Z" fill="#ffd34e" stroke="#d99a4e" stroke-width="${n(SW(r) * 0.6)}" stroke-linejoin="round"/>`,
  );
  p.push(`<circle cx="${n(bx - 0.03 * r)}" cy="${n(by - 0.02 * r)}" r="${n(0.035 * r)}" fill="#e8503a"/>`);
  // eyes
  if (opts.eyesClosed) p.push(girlEyesClosed(cx, cy, r));
  else p.push(girlEyesOpen(cx, cy, r));
  // cheeks, nose, smile
  for (const s of [-1, 1]) {
    p.push(`<ellipse cx="${n(cx + s * 0.56 * r)}" cy="${n(cy + 0.38 * r)}" rx="${n(0.14 * r)}" ry="${n(0.09 * r)}" fill="${c.cheek}" opacity="0.7"/>`);
  }
  p.push(
    `<path d="M${n(cx - 0.05 * r)} ${n(cy + 0.3 * r)} Q${n(cx)} ${n(cy + 0.35 * r)} ${n(cx + 0.05 * r)} ${n(cy + 0.3 * r)}" fill="none" stroke="${outline(c.skin, 0.3)}" stroke-width="${n(SW(r) * 0.8)}" stroke-linecap="round"/>`,
  );
  p.push(
    `<path d="M${n(cx - 0.22 * r)} ${n(cy + 0.45 * r)} Q${n(cx)} ${n(cy + 0.72 * r)} ${n(cx + 0.22 * r)} ${n(cy + 0.45 * r)} Z" fill="${c.mouth}" stroke="${c.mouth}" stroke-width="${n(SW(r) * 0.8)}" stroke-linejoin="round"/>`,
  );
  p.push(
    `<path d="M${n(cx - 0.1 * r)} ${n(cy + 0.6 * r)} Q${n(cx)} ${n(cy + 0.52 * r)} ${n(cx + 0.1 * r)} ${n(cy + 0.6 * r)} Q${n(cx)} ${n(cy + 0.66 * r)} ${n(cx - 0.1 * r)} ${n(cy + 0.6 * r)} Z" fill="#ff8fa0"/>`,
  );
  return p.join('');
}

export function girlEyesOpen(cx, cy, r) {
  return girlEyes(cx, cy, r)
    .map(
      (e) =>
        `<ellipse cx="${n(e.x)}" cy="${n(e.y)}" rx="${n(0.12 * r)}" ry="${n(0.16 * r)}" fill="${GIRL.eye}"/>` +
        `<circle cx="${n(e.x + 0.04 * r)}" cy="${n(e.y - 0.06 * r)}" r="${n(0.05 * r)}" fill="#ffffff"/>` +
        `<circle cx="${n(e.x - 0.04 * r)}" cy="${n(e.y + 0.06 * r)}" r="${n(0.022 * r)}" fill="#ffffff"/>`,
    )
    .join('');
}

/** Skin-coloured lids with a lash curve: drawn over the open eyes they hide them completely. */
export function girlEyesClosed(cx, cy, r) {
  return girlEyes(cx, cy, r)
    .map(
      (e) =>
        `<ellipse cx="${n(e.x)}" cy="${n(e.y)}" rx="${n(0.16 * r)}" ry="${n(0.2 * r)}" fill="${GIRL.skin}"/>` +
        `<path d="M${n(e.x - 0.13 * r)} ${n(e.y)} Q${n(e.x)} ${n(e.y + 0.12 * r)} ${n(e.x + 0.13 * r)} ${n(e.y)}" fill="none" ` +
        `stroke="${GIRL.eye}" stroke-width="${n(Math.max(2, 0.05 * r))}" stroke-linecap="round"/>`,
    )
    .join('');
}

/** Size of the box girlEyesClosed needs around the eye midpoint (even numbers, for pixel-exact centring). */
export function girlEyesClosedBox(r) {
  const w = 2 * Math.ceil((0.33 * r + 0.16 * r + 3) / 1);
  const h = 2 * Math.ceil(0.2 * r + 3);
  return { w: w + (w % 2), h: h + (h % 2) };
}

/** A limb: a thick round-capped path with a soft outline. */
export function limb(d, width, fill, r) {
  return (
    `<path d="${d}" fill="none" stroke="${outline(fill)}" stroke-width="${n(width + 2 * SW(r))}" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="${d}" fill="none" stroke="${fill}" stroke-width="${n(width)}" stroke-linecap="round" stroke-linejoin="round"/>`
  );
}

/**
 * Standing, front view, waving with her left hand (viewer's right).
 * The head centre is (cx, cy), radius r; the figure is about 8.7 r tall from
 * the cap top to the soles. opts.eyesClosed as in girlHead.
 */
export function girlStanding(cx, cy, r, opts = {}) {
  const c = GIRL;
  const u = r / 72; // the proportions below were laid out for r = 72
  const X = (x) => n(cx + x * u);
  const Y = (y) => n(cy + y * u);
  const p = [];
  // legs, socks, shoes
  for (const s of [-1, 1]) {
    p.push(limb(`M${X(s * 24)} ${Y(300)} L${X(s * 24)} ${Y(470)}`, 26 * u, c.skin, r));
    p.push(limb(`M${X(s * 24)} ${Y(460)} L${X(s * 24)} ${Y(492)}`, 27 * u, c.sock, r));
    const xl = s * 24 - 20 + (s > 0 ? 0 : -8);
    const xr = s * 24 + 20 + (s > 0 ? 8 : 0);
    p.push(
      `<path d="M${X(xl)} ${Y(512)} Q${X(xl)} ${Y(484)} ${X((xl + xr) / 2)} ${Y(484)} Q${X(xr)} ${Y(484)} ${X(xr)} ${Y(512)} Z" fill="${c.shoe}" ${stroke(c.shoe, r)}/>`,
    );
  }
  // left arm (viewer's left) hanging down, hand on the skirt
  p.push(limb(`M${X(-52)} ${Y(100)} Q${X(-78)} ${Y(160)} ${X(-74)} ${Y(226)}`, 24 * u, c.skin, r));
  p.push(`<circle cx="${X(-74)}" cy="${Y(232)}" r="${n(15 * u)}" fill="${c.skin}" ${stroke(c.skin, r)}/>`);
  // waving arm (viewer's right), hand up beside the head
  p.push(limb(`M${X(52)} ${Y(100)} Q${X(104)} ${Y(96)} ${X(112)} ${Y(10)}`, 24 * u, c.skin, r));
  // open waving palm: fingers first so the palm's outline closes over their roots
  for (const [dx, dy, rot] of [[-11, -26, -14], [-3, -30, -4], [6, -29, 6], [14, -24, 16]]) {
    p.push(`<ellipse cx="${X(114 + dx)}" cy="${Y(-6 + dy)}" rx="${n(5.5 * u)}" ry="${n(11 * u)}" transform="rotate(${rot} ${X(114 + dx)} ${Y(-6 + dy)})" fill="${c.skin}" ${stroke(c.skin, r)}/>`);
  }
  p.push(`<ellipse cx="${X(96)}" cy="${Y(-2)}" rx="${n(6 * u)}" ry="${n(10 * u)}" transform="rotate(-50 ${X(96)} ${Y(-2)})" fill="${c.skin}" ${stroke(c.skin, r)}/>`);
  p.push(`<ellipse cx="${X(114)}" cy="${Y(-6)}" rx="${n(17 * u)}" ry="${n(16 * u)}" fill="${c.skin}" ${stroke(c.skin, r)}/>`);
  p.push(`<ellipse cx="${X(114)}" cy="${Y(-12)}" rx="${n(13 * u)}" ry="${n(8 * u)}" fill="${c.skin}"/>`);
  // skirt
  p.push(
    `<path d="M${X(-50)} ${Y(214)} L${X(50)} ${Y(214)} Q${X(72)} ${Y(270)} ${X(78)} ${Y(316)} Q${X(0)} ${Y(332)} ${X(-78)} ${Y(316)} Q${X(-72)} ${Y(270)} ${X(-50)} ${Y(214)} Z" fill="${c.skirt}" ${stroke(c.skirt, r)}/>`,
  );
  p.push(`<path d="M${X(-70)} ${Y(302)} Q${X(0)} ${Y(316)} ${X(70)} ${Y(302)}" fill="none" stroke="${lighten(c.skirt, 0.45)}" stroke-width="${n(5 * u)}" stroke-linecap="round"/>`);
  // shirt
  p.push(
    `<path d="M${X(-46)} ${Y(76)} Q${X(0)} ${Y(66)} ${X(46)} ${Y(76)} Q${X(66)} ${Y(84)} ${X(64)} ${Y(112)} L${X(56)} ${Y(226)} Q${X(0)} ${Y(236)} ${X(-56)} ${Y(226)} L${X(-64)} ${Y(112)} Q${X(-66)} ${Y(84)} ${X(-46)} ${Y(76)} Z" fill="${c.shirt}" ${stroke(c.shirt, r)}/>`,
  );
  // sleeves over the shoulders
  for (const s of [-1, 1]) {
    p.push(`<ellipse cx="${X(s * 56)}" cy="${Y(104)}" rx="${n(20 * u)}" ry="${n(26 * u)}" fill="${c.shirt}" ${stroke(c.shirt, r)}/>`);
  }
  // neck and collar
  p.push(`<rect x="${X(-12)}" y="${Y(52)}" width="${n(24 * u)}" height="${n(26 * u)}" fill="${c.skin}"/>`);
  p.push(
    `<path d="M${X(-26)} ${Y(72)} L${X(0)} ${Y(100)} L${X(26)} ${Y(72)} L${X(14)} ${Y(70)} L${X(0)} ${Y(84)} L${X(-14)} ${Y(70)} Z" fill="${c.collar}" ${stroke(c.collar, r)}/>`,
  );
  // apron pocket with the shop's pizza slice
  p.push(`<rect x="${X(-26)}" y="${Y(140)}" width="${n(52 * u)}" height="${n(44 * u)}" rx="${n(10 * u)}" fill="${c.collar}" ${stroke(c.collar, r)}/>`);
  p.push(
    `<path d="M${X(-14)} ${Y(150)} L${X(14)} ${Y(150)} L${X(0)} ${Y(176)} Z" fill="#ffd34e" stroke="#d99a4e" stroke-width="${n(SW(r) * 0.7)}" stroke-linejoin="round"/>` +
      `<circle cx="${X(-2)}" cy="${Y(157)}" r="${n(3.5 * u)}" fill="#e8503a"/><circle cx="${X(5)}" cy="${Y(164)}" r="${n(2.5 * u)}" fill="#e8503a"/>`,
  );
  p.push(girlHead(cx, cy, r, { ponytail: 'left', eyesClosed: opts.eyesClosed }));
  return p.join('');
}
