// Phase 1: mixing the ingredients.
//
// Layout the pictures are cut to (design units, y up, anchor centre, scale 1):
//   bowl halves 280 x 200 at (496, 234) -> 356..636 x 134..334; rim ellipse
//     centred (496, 290), rx 136, ry 26. "bowlBack" (z 5) is the FRONT wall:
//     it draws over the cheese (z 4, dropped to y 205), the egg (falls 125 to
//     y 235) and the whisk; "bowlFront" (z 0) is the inside seen over the rim.
//   machine body 348 x 322 at (436, 261) -> 262..610 x 100..422: base plate
//     on the worktop (y 100), column x 322..398 with its hinge at (360, 346).
//   arm 260 x 200, anchor (0.15, 0.25) -> pivot (39, 150) in the picture; the
//     head is drawn tilted up 30 deg so that at the mixing rotation of +30 it
//     lies level over the bowl (x 322..590, y 308..384), and at the resting
//     -20 it is lifted 50 deg.
//   whisk frames 280 x 140 at (513, 262): batter filling the bowl opening and
//     the beater collar, top 322 just inside the level head.
//   machine button 64 x 64 at (363, 197), on the column; turning it 180 deg
//     flips its pointer.
//   egg tray 220 x 110 at (861, 307), eggs 240 x 100 at (893, 311): cups at
//     x 800, 834, 868, 902 so both pictures line up and the last egg (to
//     x 921) stays clear of a bag resting at (1000, 353) (its side at 936).
//   bowl contents 280 x 200 at (496, 234), the bowl halves' frame: what is
//     in the bowl after each of the six ingredients, inside the rim (z 0,
//     under the whisk and the bowl's front wall).
//   bags rest at (1000, 353): flour 140 x 210, sugar 130 x 190, salt 120 x 180,
//     milk bottle 100 x 230. Their boxes reach the drop rectangle
//     (569..619 x 303..353) as soon as their left edge passes x 619.
//   pour frames at (560, 298) (flour, sugar/salt, 200 x 260) and (545, 265)
//     (milk, 120 x 260): the streams start where the tilted bag's mouth is
//     (bag at (619, 328) tilted -35 / -55 deg: the low corner of the mouth is
//     at about (531, 356) for flour, (540, 323) for sugar and salt; the
//     bottle's open neck at (541, 383)).
//   broken egg frames 200 x 170: the carried egg (frame 1) has a 200 px box,
//     so at the hint point (494, 300) it already overlaps the drop rectangle.
//   cheese 170 x 120 at (862, 458): at least 150 wide for the same reason.

import { Y, st, box, ell, disc, poly, p, path, line, bolt, emojiAt, scenePiece, localPiece, bgMapper, squashed, outline, mix, lighten, n, SQUEEZE } from './kit.mjs';
import { wall, windowPane, clock } from './backdrop.mjs';
import { rand } from '../../lib/ctx.mjs';

const RED = '#e8503a';
const RED_DARK = '#c23a28';
const CREAM = '#fff4dc';
const STEEL = '#c9d3dc';
const STEEL_MID = '#9aa7b3';
const STEEL_DARK = '#66737f';
const BOWL = '#d7dfe6';
const FLOUR = '#ffffff';
const FLOUR_LINE = '#eadbc2';
const EGG = '#f4b869';
const MILK = '#ffffff';
const MILK_LINE = '#cfe0ea';

const MACHINE = { x: 436, y: 261, w: 348, h: 322 };
const BOWL_AT = { x: 496, y: 234, w: 280, h: 200 };
const RIM = { cx: 496, cy: 290, rx: 136, ry: 26 };
const CUPS = [800, 834, 868, 902];

// ---- background -------------------------------------------------------------

function background(ctx) {
  const W = 1024;
  const bx = bgMapper(W, 1.2);
  const sxs = 1.2 * 0.85;
  const q = [];
  q.push(wall(ctx, W, 1.2, { trimY: 470, floorY: 100, tile: 46 }));
  q.push(windowPane(ctx, bx(560), 70, bx(800) - bx(560), 200));
  q.push(clock(ctx, bx(170), 150, 46, sxs));
  // shelves on the right for the egg tray (y 256) and the cheese (y 404)
  const wood = '#c98b52';
  for (const [x0, top] of [
    [730, 256],
    [748, 404],
  ]) {
    q.push(`<rect x="${n(bx(x0))}" y="${Y(top)}" width="${n(bx(1140) - bx(x0))}" height="16" rx="5" fill="${wood}" ${st(wood)}/>`);
    for (const bxp of [x0 + 40, x0 + 250]) {
      q.push(`<path d="M${n(bx(bxp))} ${Y(top) + 16} l0 44 l${n(30 / 1.2)} -44 Z" fill="${outline(wood, 0.2)}" ${st(wood, 3)}/>`);
    }
  }
  // jars at the far ends of the shelves, where the bags stand in front
  q.push(ctx.place('jar', bx(1030) - 36, Y(404) - 80, 76));
  q.push(ctx.place('honey-pot', bx(1055) - 30, Y(256) - 64, 60));
  // worktop and cupboards
  const top = '#e9c38c';
  q.push(`<rect x="-10" y="${Y(108)}" width="${W + 20}" height="22" rx="6" fill="${top}" ${st(top)}/>`);
  const cab = '#b8793f';
  q.push(`<rect x="-10" y="${Y(88)}" width="${W + 20}" height="100" fill="${cab}" ${st(cab)}/>`);
  for (let i = 0; i < 6; i++) {
    const x0 = 14 + i * 168;
    q.push(`<rect x="${x0}" y="${Y(80)}" width="156" height="84" rx="8" fill="${lighten(cab, 0.12)}" ${st(cab, 3)}/>`);
    q.push(`<rect x="${x0 + 66}" y="${Y(58)}" width="24" height="8" rx="4" fill="${CREAM}" ${st(CREAM, 2)}/>`);
  }
  // a pot of herbs on the worktop, left of the mixer
  q.push(ctx.place('potted-plant', bx(120) - 50, Y(108) - 96, 100));
  q.push(ctx.place('bread', bx(30) - 40, Y(108) - 70, 80));
  return q.join('');
}

// ---- mixer ---------------------------------------------------------------------

function machineBody() {
  const q = [];
  // feet and base plate
  q.push(box(296, 96, 340, 108, 5, '#4a3a33'));
  q.push(box(548, 96, 592, 108, 5, '#4a3a33'));
  q.push(box(282, 104, 606, 152, 22, RED));
  q.push(box(298, 138, 590, 144, 3, lighten(RED, 0.3), { stroke: false }));
  // column with a rounded top around the hinge
  q.push(path(`M${p(322, 128)} L${p(322, 346)} A38 38 0 0 1 ${p(398, 346)} L${p(398, 128)} Z`, RED));
  q.push(box(332, 150, 342, 330, 5, lighten(RED, 0.3), { stroke: false }));
  // speed dial plate behind the button
  q.push(disc(363, 197, 38, CREAM, { sw: 3.5 }));
  for (let i = 0; i < 5; i++) {
    const a = Math.PI * (0.15 + 0.175 * i);
    q.push(disc(363 + (Math.cos(a) * 33) / SQUEEZE, 197 + Math.sin(a) * 33, 2.6, i === 4 ? RED_DARK : '#7b5a48', { stroke: false }));
  }
  return q.join('');
}

function machineFront() {
  // only the hinge cap: it covers the arm's pivot end
  return disc(360, 346, 22, STEEL, { stroke: STEEL_DARK, sw: 4 }) + disc(360, 346, 9, STEEL_MID, { stroke: STEEL_DARK, sw: 2.5 }) + ell(355, 350, 4 / SQUEEZE, 3, '#ffffff', { stroke: false });
}

function arm() {
  // local pixels, pivot (39, 150); the head points 30 deg up from the pivot
  const q = [];
  q.push('<g transform="rotate(-30 39 150)">');
  q.push(`<rect x="1" y="112" width="250" height="76" rx="38" fill="${RED}" ${st(RED)}/>`);
  q.push(`<rect x="70" y="124" width="140" height="11" rx="5.5" fill="${lighten(RED, 0.3)}"/>`);
  q.push(`<rect x="212" y="114" width="14" height="72" rx="4" fill="${CREAM}"/>`);
  q.push(`<rect x="180" y="184" width="26" height="14" rx="4" fill="${STEEL}" ${st(STEEL, 3)}/>`);
  q.push(`<circle cx="120" cy="160" r="9" fill="${CREAM}" ${st(CREAM, 2.5)}/>`);
  q.push('</g>');
  return q.join('');
}

function whisk(frame) {
  // The batter surface fills the bowl (its front half sits behind the rim
  // lip) and its swirl turns between the two frames; the beater goes in at x 513.
  const q = [];
  const cx = 513;
  q.push(ell(RIM.cx, 286, RIM.rx - 14, RIM.ry - 6, '#f7e3b0', { stroke: '#e2c483', sw: 3 }));
  const swirl = (rot, col) => {
    const arcs = [];
    for (let i = 0; i < 3; i++) {
      const a = rot + i * 120;
      const r = 34 + i * 22;
      const a0 = (a * Math.PI) / 180;
      const a1 = ((a + 80) * Math.PI) / 180;
      arcs.push(`<path d="M${p(cx + Math.cos(a0) * r, 286 + Math.sin(a0) * r * 0.22)} A${r} ${r * 0.22} 0 0 1 ${p(cx + Math.cos(a1) * r, 286 + Math.sin(a1) * r * 0.22)}" fill="none" stroke="${col}" stroke-width="4" stroke-linecap="round"/>`);
    }
    return arcs.join('');
  };
  q.push(swirl(frame === 1 ? 0 : 60, '#e2c483'));
  q.push(ell(frame === 1 ? 450 : 570, 290, 12, 4, '#fff6de', { stroke: false }));
  q.push(box(cx - 10, 296, cx + 10, 322, 4, STEEL, { stroke: STEEL_DARK, sw: 3 }));
  q.push(line(cx, 298, cx, 284, STEEL_DARK, 7));
  // the top of the whisk wires, turning
  const loops = frame === 1 ? [22, 8] : [14, 24];
  for (const rx of loops) {
    const d = `M${p(cx, 290)} C${p(cx + rx, 286)} ${p(cx + rx, 280)} ${p(cx + rx * 0.9, 276)}`;
    const d2 = `M${p(cx, 290)} C${p(cx - rx, 286)} ${p(cx - rx, 280)} ${p(cx - rx * 0.9, 276)}`;
    for (const dd of [d, d2]) {
      q.push(`<path d="${dd}" fill="none" stroke="${STEEL_DARK}" stroke-width="6" stroke-linecap="round"/>`);
      q.push(`<path d="${dd}" fill="none" stroke="${STEEL}" stroke-width="3" stroke-linecap="round"/>`);
    }
  }
  // batter drops flicked off the wires
  const drops = frame === 1 ? [[458, 306], [566, 300], [520, 318]] : [[476, 300], [548, 312], [590, 298]];
  for (const [x, y] of drops) q.push(ell(x, y, 5, 6, '#f7e3b0', { stroke: '#e2c483', sw: 2 }));
  return q.join('');
}

function button() {
  return squashed(64, buttonFace());
}

function buttonFace() {
  const q = [];
  q.push(`<circle cx="32" cy="32" r="28" fill="${STEEL}" ${st(STEEL, 3.5)}/>`);
  q.push(`<circle cx="32" cy="32" r="20" fill="#ffffff" ${st('#ffffff', 2)}/>`);
  q.push(`<path d="M32 7 L41 24 L23 24 Z" fill="${RED}" ${st(RED, 2.5)}/>`);
  q.push(`<circle cx="32" cy="34" r="7" fill="${RED}" ${st(RED, 2.5)}/>`);
  return q.join('');
}

// ---- bowl ----------------------------------------------------------------------

function bowlInside() {
  const q = [];
  q.push(ell(RIM.cx, RIM.cy, RIM.rx, RIM.ry, '#a9b5c0', { stroke: STEEL_DARK, sw: 4 }));
  q.push(ell(RIM.cx, RIM.cy - 4, RIM.rx - 16, RIM.ry - 9, '#bac5cf', { stroke: false }));
  return q.join('');
}

function bowlFrontWall() {
  const { cx, cy, rx, ry } = RIM;
  const L = cx - rx;
  const R = cx + rx;
  const q = [];
  q.push(box(446, 136, 546, 150, 5, STEEL_MID));
  const wallD = `M${p(L, cy)} C${p(L + 2, 214)} ${p(410, 152)} ${p(462, 148)} L${p(530, 148)} C${p(582, 152)} ${p(R - 2, 214)} ${p(R, cy)} A${rx} ${ry} 0 0 1 ${p(L, cy)} Z`;
  q.push(path(wallD, BOWL, { stroke: STEEL_DARK, sw: 4 }));
  // soft shading low on the bowl and a shine on the left
  q.push(path(`M${p(400, 196)} C${p(440, 162)} ${p(552, 162)} ${p(592, 196)} C${p(560, 176)} ${p(432, 176)} ${p(400, 196)} Z`, '#c2ccd5', { stroke: false }));
  q.push(`<path d="M${p(388, 258)} C${p(392, 224)} ${p(410, 196)} ${p(436, 178)}" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.85"/>`);
  // rolled lip along the front of the rim
  q.push(`<path d="M${p(L, cy)} A${rx} ${ry} 0 0 0 ${p(R, cy)}" fill="none" stroke="${STEEL_DARK}" stroke-width="13" stroke-linecap="round"/>`);
  q.push(`<path d="M${p(L, cy)} A${rx} ${ry} 0 0 0 ${p(R, cy)}" fill="none" stroke="#eef2f5" stroke-width="7" stroke-linecap="round"/>`);
  return q.join('');
}

// ---- what is in the bowl -----------------------------------------------------------

// Design points inside the bowl opening (rim centred (496, 290), rx 136, ry
// 26; the front lip hides everything below about y 268 in front of x 496).
// The level rises a little with every ingredient, so the bowl fills up.
const level = (step) => 283 + 2.4 * (step - 1);
const FLOUR_TOP = '#f7ecd6';
const FLOUR_EDGE = '#e3cfa6';
const YOLK = { x: 462, y: 6 };
const CHEESE_BITS = [[522, 7], [540, 1], [506, -1], [556, 8], [530, -5]];
const SUGAR_AT = { x: 550, y: 4 };

/** The surface of what is in the bowl (flour, or the milky mix), at `step`'s level. */
function surface(step, fill, line) {
  return ell(496, level(step), 114, 13, fill, { stroke: line, sw: 3 });
}

/** The soft mound of flour in the middle, lower once the milk is in. */
function flourMound(step) {
  const q = [];
  const cx = 496;
  const cy = level(step);
  const top = cy + (step >= 6 ? 16 : 30);
  q.push(path(`M${p(cx - 62, cy + 2)} Q${p(cx - 40, top)} ${p(cx - 2, top)} Q${p(cx + 40, top)} ${p(cx + 64, cy + 2)} Q${p(cx, cy - 6)} ${p(cx - 62, cy + 2)} Z`, '#fffdf8', { stroke: FLOUR_EDGE, sw: 3 }));
  q.push(path(`M${p(cx - 30, top - 5)} Q${p(cx - 8, top - 1)} ${p(cx + 14, top - 4)}`, 'none', { stroke: '#ffffff', sw: 4 }));
  return q.join('');
}

function eggIn(step) {
  const x = YOLK.x;
  const y = level(step) + YOLK.y;
  return (
    path(`M${p(x - 26, y - 2)} Q${p(x - 24, y + 8)} ${p(x - 6, y + 7)} Q${p(x + 12, y + 10)} ${p(x + 24, y + 2)} Q${p(x + 28, y - 6)} ${p(x + 8, y - 7)} Q${p(x - 14, y - 9)} ${p(x - 26, y - 2)} Z`, '#ffffff', { stroke: '#d9cdb5', sw: 2.5 }) +
    disc(x, y, 11, '#ffb81f', { stroke: '#d98a12', sw: 3 }) +
    disc(x - 3, y + 4, 3.5, '#fff0a8', { stroke: false })
  );
}

function cheeseIn(step) {
  const c = '#ffd34e';
  const base = level(step);
  return CHEESE_BITS.map(([x, dy], i) => `<g transform="rotate(${[-14, 10, 24, -6, 16][i]} ${n(x)} ${n(Y(base + dy))})">${box(x - 9, base + dy - 7, x + 9, base + dy + 7, 3, c, { stroke: '#d99a2b', sw: 2.5 })}</g>`).join('');
}

function sugarIn(step) {
  const x = SUGAR_AT.x;
  const y = level(step) + SUGAR_AT.y;
  const q = [];
  // a sparkling heap of sugar cubes
  q.push(path(`M${p(x - 26, y - 4)} Q${p(x, y + 22)} ${p(x + 26, y - 4)} Z`, '#eef8ff', { stroke: '#9cc7e0', sw: 2.5 }));
  for (const [dx, dy] of [[-12, 2], [0, 8], [11, 2], [-4, 0], [6, 13], [-7, 11]]) q.push(box(x + dx - 4, y + dy - 4, x + dx + 4, y + dy + 4, 1.5, '#ffffff', { stroke: '#8fbad4', sw: 1.8 }));
  const sparkle = (sx, sy, r) => path(`M${p(sx, sy + r)} L${p(sx + r * 0.25, sy + r * 0.25)} L${p(sx + r, sy)} L${p(sx + r * 0.25, sy - r * 0.25)} L${p(sx, sy - r)} L${p(sx - r * 0.25, sy - r * 0.25)} L${p(sx - r, sy)} L${p(sx - r * 0.25, sy + r * 0.25)} Z`, '#fff3a0', { stroke: '#f2c94c', sw: 1.5 });
  q.push(sparkle(x + 18, y + 22, 8), sparkle(x - 20, y + 16, 5));
  return q.join('');
}

function saltIn(step) {
  // salt grains sprinkled over the middle, grey on the pale flour
  const r = rand('phase1-salt');
  const q = [];
  const cy = level(step);
  for (let i = 0; i < 30; i++) {
    const a = r() * Math.PI * 2;
    const d = Math.sqrt(r());
    q.push(disc(498 + Math.cos(a) * d * 80, cy + 2 + Math.sin(a) * d * 9, 2.4, i % 2 ? '#ffffff' : '#c6cdd2', { stroke: '#7d8a94', sw: 1.2 }));
  }
  return q.join('');
}

function milkShine(step) {
  const cy = level(step);
  return path(`M${p(410, cy + 1)} Q${p(440, cy + 8)} ${p(480, cy + 8)}`, 'none', { stroke: '#ffffff', sw: 5 }) + ell(566, cy - 2, 14, 3.5, '#ffffff', { stroke: false });
}

/** The bowl after `step` ingredients (1 flour ... 6 milk), each one visible on the others. */
function bowlContents(step) {
  const wet = step >= 6;
  const q = [wet ? surface(step, '#e6f3fb', '#9cc7e0') : surface(step, FLOUR_TOP, FLOUR_EDGE)];
  if (wet) q.push(milkShine(step));
  q.push(flourMound(step));
  if (step >= 2) q.push(eggIn(step));
  if (step >= 3) q.push(cheeseIn(step));
  if (step >= 4) q.push(sugarIn(step));
  if (step >= 5) q.push(saltIn(step));
  return q.join('');
}

// ---- eggs and cheese -------------------------------------------------------------

const CARTON = '#dcc6a0';

function eggTray() {
  const q = [];
  q.push(box(778, 256, 924, 298, 10, CARTON, { sw: 3.5 }));
  for (const cx of CUPS) q.push(ell(cx, 298, 17, 7, outline(CARTON, 0.25), { sw: 3 }));
  for (const cx of CUPS) q.push(path(`M${p(cx - 15, 290)} Q${p(cx, 262)} ${p(cx + 15, 290)}`, 'none', { stroke: outline(CARTON, 0.15), sw: 3 }));
  q.push(box(778, 256, 924, 266, 5, outline(CARTON, 0.12), { sw: 3 }));
  return q.join('');
}

/** An egg that looks egg-shaped on the squeezed screen (drawn 1/SQUEEZE wide about its centre). */
function eggShape(cx, cy, rx, ry, rot = 0) {
  return `<g transform="translate(${n(cx)} 0) scale(${n(1 / SQUEEZE)} 1) translate(${n(-cx)} 0)">${eggShapeFlat(cx, cy, rx, ry, rot)}</g>`;
}

function eggShapeFlat(cx, cy, rx, ry, rot = 0) {
  const d = `M${n(cx)} ${n(cy - ry)} C${n(cx + rx * 0.95)} ${n(cy - ry)} ${n(cx + rx * 1.08)} ${n(cy + ry * 0.55)} ${n(cx)} ${n(cy + ry)} C${n(cx - rx * 1.08)} ${n(cy + ry * 0.55)} ${n(cx - rx * 0.95)} ${n(cy - ry)} ${n(cx)} ${n(cy - ry)} Z`;
  const hi = `<ellipse cx="${n(cx - rx * 0.38)}" cy="${n(cy - ry * 0.3)}" rx="${n(rx * 0.18)}" ry="${n(ry * 0.26)}" fill="#ffe2b5"/>`;
  return `<g transform="rotate(${rot} ${n(cx)} ${n(cy)})"><path d="${d}" fill="${EGG}" ${st(EGG, 3.5)}/>${hi}</g>`;
}

function eggsInTray() {
  const q = [];
  CUPS.forEach((cx, i) => {
    q.push(eggShape(cx, Y(318), 16, 22, [-6, 4, -3, 7][i]));
    // the cup's front lip over the egg's foot so the egg sits in the cup
    q.push(path(`M${p(cx - 17, 298)} A17 7 0 0 0 ${p(cx + 17, 298)} L${p(cx + 16, 292)} Q${p(cx, 286)} ${p(cx - 16, 292)} Z`, CARTON, { sw: 3 }));
  });
  return q.join('');
}

function brokenEgg(frame) {
  // drawn 1/SQUEEZE wide about the middle, like the eggs in the tray
  return `<g transform="translate(100 0) scale(${n(1 / SQUEEZE)} 1) translate(-100 0)">${brokenEggFlat(frame)}</g>`;
}

function brokenEggFlat(frame) {
  // 200 x 170, egg about 84 x 104 in the middle
  const q = [];
  const cx = 100;
  const cy = 88;
  if (frame === 1) {
    q.push(eggShapeFlat(cx, cy, 40, 52, -8));
  } else if (frame === 2) {
    q.push(eggShapeFlat(cx, cy, 40, 52, -8));
    q.push(`<path d="M58 86 L72 78 L82 92 L96 76 L108 92 L120 78 L132 90 L142 82" fill="none" stroke="#8a5a2b" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>`);
    for (const [x, y, r] of [[52, 60, 4], [150, 66, 3.5], [160, 96, 3]]) q.push(`<circle cx="${x}" cy="${y}" r="${r}" fill="${EGG}" ${st(EGG, 2)}/>`);
    q.push(`<path d="M40 70 l-12 -6 M160 78 l12 -4 M44 100 l-12 4" stroke="#c98b52" stroke-width="3" stroke-linecap="round"/>`);
  } else {
    // white and yolk dropping out between the two shell halves
    q.push(`<path d="M84 96 C78 120 80 150 100 158 C120 150 122 120 116 96 Z" fill="#ffffff" ${st('#ffffff', 3)} stroke-opacity="0.9"/>`);
    q.push(`<circle cx="100" cy="138" r="16" fill="#ffc52e" ${st('#ffc52e', 3)}/>`);
    q.push(`<circle cx="94" cy="133" r="4.5" fill="#fff0a8"/>`);
    const shell = (tx, ty, rot, up) => {
      const d = up
        ? `M-40 6 C-40 -30 -20 -52 0 -52 C20 -52 40 -30 40 6 L30 -4 L20 8 L8 -6 L-4 8 L-16 -6 L-28 8 Z`
        : `M-40 -6 C-42 24 -24 44 0 44 C24 44 42 24 40 -6 L30 4 L20 -8 L8 6 L-4 -8 L-16 6 L-28 -8 Z`;
      return `<g transform="translate(${tx} ${ty}) rotate(${rot})"><path d="${d}" fill="${EGG}" ${st(EGG, 3.5)}/>${up ? '<ellipse cx="-14" cy="-30" rx="6" ry="9" fill="#ffe2b5"/>' : ''}</g>`;
    };
    q.push(shell(62, 66, -32, true));
    q.push(shell(140, 72, 28, false));
  }
  return q.join('');
}

function cheese() {
  // a wedge: top face, front face with holes; 170 x 120 picture
  const q = [];
  const c = '#ffd34e';
  q.push(`<path d="M14 56 L118 14 L156 40 L156 58 Z" fill="${lighten(c, 0.25)}" ${st(c, 4)}/>`);
  q.push(`<path d="M14 56 L156 58 L156 100 L14 98 Z" fill="${c}" ${st(c, 4)}/>`);
  for (const [x, y, r] of [[44, 78, 9], [82, 88, 6], [112, 74, 10], [140, 88, 6], [28, 90, 4]]) {
    q.push(`<circle cx="${x}" cy="${y}" r="${r}" fill="#f2b632"/>`);
  }
  q.push(`<ellipse cx="96" cy="34" rx="8" ry="3.5" fill="#f2b632"/>`);
    return q.join('');
}

// ---- bags and bottle --------------------------------------------------------------

function sack(w, h, body, label, text, opts = {}) {
  const q = [];
  const top = opts.top ?? 30;
  const inset = opts.inset ?? 10;
  // body narrows a little towards the top and is round at the bottom
  const d = `M${inset + 6} ${top} L${w - inset - 6} ${top} L${w - 6} ${h - 30} Q${w - 6} ${h - 4} ${w - 32} ${h - 4} L32 ${h - 4} Q6 ${h - 4} 6 ${h - 30} Z`;
  q.push(`<path d="${d}" fill="${body}" ${st(body, 4)}/>`);
  // folded rim and the contents peeking out of the open top
  q.push(`<ellipse cx="${w / 2}" cy="${top + 2}" rx="${w / 2 - inset - 4}" ry="13" fill="${opts.fill ?? '#ffffff'}" ${st(opts.fillLine ?? '#d9cdb8', 3)}/>`);
  q.push(`<path d="M${w / 2 - 26} ${top - 2} Q${w / 2} ${top - 22} ${w / 2 + 24} ${top - 2} Z" fill="${opts.fill ?? '#ffffff'}" ${st(opts.fillLine ?? '#d9cdb8', 3)}/>`);
  q.push(`<path d="M${inset + 4} ${top + 10} Q${w / 2} ${top + 26} ${w - inset - 4} ${top + 10}" fill="none" stroke="${outline(body, 0.2)}" stroke-width="5" stroke-linecap="round"/>`);
  // side shading and a label
  q.push(`<path d="M${w - 22} ${top + 30} L${w - 16} ${h - 26}" stroke="${outline(body, 0.12)}" stroke-width="9" stroke-linecap="round"/>`);
  q.push(`<path d="M22 ${top + 30} L18 ${h - 26}" stroke="${lighten(body, 0.45)}" stroke-width="7" stroke-linecap="round"/>`);
  const ly = opts.labelY ?? h * 0.52;
  q.push(`<rect x="16" y="${n(ly - 26)}" width="${w - 32}" height="52" rx="12" fill="${label}" ${st(label, 3.5)}/>`);
  return { q, ly };
}

function flourBag(ctx) {
  const w = 140;
  const h = 210;
  const { q, ly } = sack(w, h, '#f1ddb4', RED, 'FLOUR', { labelY: 126 });
  q.push(ctx.text('FLOUR', w / 2, ly + 9, 25, { fill: '#ffffff' }));
  q.push(ctx.place('sheaf-of-rice', w / 2 - 26, 50, 52));
  return q.join('');
}

function sugarBag(ctx) {
  const w = 130;
  const h = 190;
  const body = '#bfe3f7';
  const { q, ly } = sack(w, h, body, '#3f8fd8', 'SUGAR', { labelY: 118, fillLine: '#cfdde6' });
  q.push(ctx.text('SUGAR', w / 2, ly + 8, 23, { fill: '#ffffff' }));
  for (const [x, y] of [[44, 62], [70, 56], [94, 64], [58, 78], [82, 80]]) {
    q.push(`<rect x="${x - 9}" y="${y - 9}" width="18" height="18" rx="3" fill="#ffffff" ${st('#dfe8ee', 2.5)}/>`);
  }
  return q.join('');
}

function saltBag(ctx) {
  const w = 120;
  const h = 180;
  const body = '#cfeac0';
  const { q, ly } = sack(w, h, body, ctx.palette.basil, 'SALT', { labelY: 112, fillLine: '#d5dfcf' });
  q.push(ctx.text('SALT', w / 2, ly + 8, 25, { fill: '#ffffff' }));
  q.push(ctx.place('salt', w / 2 - 20, 44, 40));
  return q.join('');
}

function milkBottle(ctx) {
  const w = 100;
  const h = 230;
  const q = [];
  const glass = '#eaf6fb';
  const d = `M36 20 L64 20 L64 62 Q92 82 92 112 L92 212 Q92 226 78 226 L22 226 Q8 226 8 212 L8 112 Q8 82 36 62 Z`;
  q.push(`<path d="${d}" fill="${glass}" ${st('#9fc4d6', 4)}/>`);
  // milk fills the bottle up to the shoulder
  q.push(`<path d="M14 104 Q50 92 86 104 L86 210 Q86 220 76 220 L24 220 Q14 220 14 210 Z" fill="${MILK}"/>`);
  // open neck with a rolled glass rim: the milk pours from here
  q.push(`<rect x="31" y="12" width="38" height="12" rx="6" fill="${glass}" ${st('#9fc4d6', 3.5)}/>`);
  q.push(`<ellipse cx="50" cy="14" rx="14" ry="4" fill="${MILK}" ${st(MILK_LINE, 2)}/>`);
  q.push(`<rect x="30" y="40" width="40" height="10" rx="5" fill="#3f8fd8" ${st('#3f8fd8', 2.5)}/>`);
  q.push(`<rect x="14" y="130" width="72" height="56" rx="10" fill="#3f8fd8" ${st('#3f8fd8', 3)}/>`);
  q.push(ctx.text('MILK', 50, 166, 22, { fill: '#ffffff' }));
  q.push(`<path d="M20 114 L20 200" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>`);
  q.push(`<ellipse cx="72" cy="118" rx="6" ry="4" fill="#2f3540"/><ellipse cx="26" cy="206" rx="5" ry="3.5" fill="#2f3540"/>`);
  return q.join('');
}

// ---- pouring ------------------------------------------------------------------

function flourPour(frame) {
  const q = [];
  const wob = frame === 1 ? 0 : 5;
  // the stream falls from the mouth of the tilted sack into the bowl
  const d = `M${p(522, 372)} C${p(526 + wob, 330)} ${p(506 - wob, 290)} ${p(500, 240)} L${p(536, 240)} C${p(540 + wob, 290)} ${p(552 - wob, 330)} ${p(550, 372)} Z`;
  q.push(path(d, FLOUR, { stroke: FLOUR_LINE, sw: 3.5 }));
  // clouds of flour rising from the bowl
  // kept inside the frame's box (x 460..660) so no puff is cut by its edge
  const puffs = frame === 1 ? [[488, 296, 20], [512, 306, 24], [546, 300, 20], [578, 292, 16]] : [[490, 300, 18], [518, 310, 22], [556, 302, 22], [480, 290, 12]];
  for (const [x, y, r] of puffs) q.push(ell(x, y, r * 1.2, r, FLOUR, { stroke: FLOUR_LINE, sw: 3 }));
  const specks = frame === 1 ? [[506, 352], [566, 340], [484, 330], [590, 318]] : [[562, 356], [496, 342], [594, 330], [474, 322]];
  for (const [x, y] of specks) q.push(ell(x, y, 4, 4, FLOUR, { stroke: FLOUR_LINE, sw: 2 }));
  return q.join('');
}

function grainPour(frame) {
  const q = [];
  // a thin fall of sugar or salt from the mouth corner (about 505, 330) and a heap in the bowl
  q.push(path(`M${p(532, 330)} Q${p(532, 300)} ${p(520, 266)} L${p(534, 266)} Q${p(546, 300)} ${p(546, 330)} Z`, '#ffffff', { stroke: '#dfe6ea', sw: 2.5, extra: ' opacity="0.9"' }));
  q.push(path(`M${p(462, 280)} Q${p(526, 322)} ${p(590, 280)} Z`, '#ffffff', { stroke: '#dfe6ea', sw: 3 }));
  const r = frame === 1 ? [[528, 318], [540, 304], [526, 292], [544, 288], [520, 306]] : [[542, 320], [526, 310], [540, 296], [522, 286], [548, 306]];
  for (const [x, y] of r) q.push(box(x - 3.5, y - 3.5, x + 3.5, y + 3.5, 1.5, '#ffffff', { stroke: '#c9d6de', sw: 1.5 }));
  const sparkle = frame === 1 ? [486, 298] : [570, 294];
  q.push(path(`M${p(sparkle[0], sparkle[1] + 9)} L${p(sparkle[0] + 3, sparkle[1] + 3)} L${p(sparkle[0] + 9, sparkle[1])} L${p(sparkle[0] + 3, sparkle[1] - 3)} L${p(sparkle[0], sparkle[1] - 9)} L${p(sparkle[0] - 3, sparkle[1] - 3)} L${p(sparkle[0] - 9, sparkle[1])} L${p(sparkle[0] - 3, sparkle[1] + 3)} Z`, '#fff7c2', { stroke: false }));
  return q.join('');
}

function milkPour(frame) {
  const q = [];
  const stream = (yTop, yBottom, wTop, wBottom) =>
    path(
      `M${p(541 - wTop / 2, yTop)} C${p(536 - wTop / 2, yTop - 50)} ${p(506 - wBottom / 2, yBottom + 40)} ${p(508 - wBottom / 2, yBottom)} ` +
        `A${wBottom / 2} ${wBottom / 2} 0 0 0 ${p(508 + wBottom / 2, yBottom)} C${p(506 + wBottom / 2, yBottom + 40)} ${p(536 + wTop / 2, yTop - 50)} ${p(541 + wTop / 2, yTop)} Z`,
      MILK,
      { stroke: MILK_LINE, sw: 3 },
    );
  const splash = (k) => {
    const s = [];
    s.push(ell(506, 272, 30, 8, MILK, { stroke: MILK_LINE, sw: 3 }));
    const drops = k === 1 ? [[478, 290, 5], [534, 294, 6], [492, 304, 4]] : [[482, 298, 6], [530, 288, 5], [546, 302, 4]];
    for (const [x, y, r] of drops) s.push(ell(x, y, r, r * 1.2, MILK, { stroke: MILK_LINE, sw: 2 }));
    return s.join('');
  };
  if (frame === 1) q.push(stream(386, 330, 16, 16));
  if (frame === 2) q.push(stream(386, 250, 16, 13), splash(1));
  if (frame === 3) q.push(stream(386, 250, 15, 13), splash(2));
  if (frame === 4) {
    q.push(stream(350, 250, 8, 10), splash(1));
    q.push(ell(538, 376, 5, 7, MILK, { stroke: MILK_LINE, sw: 2 }));
  }
  return q.join('');
}

// ---- the pictures -------------------------------------------------------------

export default function phase1(ctx) {
  const out = [];
  const at = (name, spec, draw, desc) => out.push(scenePiece(ctx, { name, ...spec, draw, desc }));
  const own = (name, w, h, draw, desc) => out.push(localPiece(ctx, { name, w, h, draw, desc }));

  own('Phase_1_bg.png', 1024, 768, background(ctx), 'Phase 1 kitchen: tiled wall, window, clock, worktop (y 0..108) under the mixer and two shelves (tops at design y 256 and 404) for the egg tray and the cheese; drawn for the 1.2 stretch');
  at('Phase_1_machine_1_1.png', MACHINE, machineBody(), 'mixer body (drawn first): base plate on the worktop and column; 348 x 322 at (436, 261) puts the column under the arm\'s hinge (360, 346) and the dial round the button (363, 197)');
  at('Phase_1_machine_1.png', MACHINE, machineFront(), 'mixer hinge cap, drawn over the arm\'s pivot end; same 348 x 322 frame as the body so the two line up');
  own('Phase_1_machine_2.png', 260, 200, arm(), 'mixer head (arm) on anchor (0.15, 0.25) = pivot (39, 150); drawn tilted up 30 deg so that rotated +30 it lies level over the bowl with its beater socket above the whisk (513, 322); at the resting -20 it is lifted');
  for (const f of [1, 2]) at(`Phase_1_machine_mixer_ani_${f}.png`, { x: 513, y: 262, w: 280, h: 140 }, whisk(f), `batter being whisked, frame ${f} of 2 (the swirl turns): 280 x 140 at (513, 262) so the batter fills the bowl opening; the beater collar (top 322) meets the level head`);
  own('Phase_1_machine_btn.png', 64, 64, button(), 'mixer start knob with a red pointer (turning it 180 deg points it down); 64 x 64 on the column at (363, 197)');
  at('Phase_1_bowlFront.png', BOWL_AT, bowlInside(), 'inside of the mixing bowl seen over the rim (z 0, behind whisk, cheese and egg); 280 x 200 at (496, 234), rim centred (496, 290)');
  at('Phase_1_bowlBack.png', BOWL_AT, bowlFrontWall(), 'front wall of the mixing bowl (z 5, over everything that falls in): hides the cheese dropped to y 205 (top 265) and the egg moved down to y 235; rim front edge at y 264');
  const added = ['the flour', 'the egg on the flour', 'cheese cubes too', 'a heap of sugar too', 'salt sprinkled over it all', 'the milk poured round it, the level up to the brim'];
  for (let k = 1; k <= 6; k++) at(`Phase_1_bowl_fill_${k}.png`, BOWL_AT, bowlContents(k), `what the bowl holds after ingredient ${k} of 6: ${added[k - 1]}; 280 x 200 at (496, 234) like the bowl halves, inside the rim, hidden by the batter once the mixer runs`);
  at('Phase_1_egg_tray.png', { x: 861, y: 307, w: 220, h: 110 }, eggTray(), 'empty egg carton on the lower shelf; 220 x 110 touch box at (861, 307), cups at x 800..920');
  at('Phase_1_egg_tray_main.png', { x: 893, y: 311, w: 240, h: 100 }, eggsInTray(), 'four eggs sitting in the carton cups; 240 x 100 at (893, 311) so the eggs fall on the cups of the tray picture');
  for (const f of [1, 2, 3]) {
    own(`Phase_1_broken_egg_${f}.png`, 200, 170, brokenEgg(f), f === 1 ? 'whole egg (also the carried egg); 200 x 170 box round an 84 x 104 egg so the carried egg meets the drop rectangle (569..619 x 303..353) when held at the hint point over the bowl' : f === 2 ? 'egg cracking over the bowl, frame 2 of 3' : 'egg broken: shell halves apart, white and yolk dropping into the bowl, frame 3 of 3');
  }
  own('Phase_1_cheese.png', 170, 120, cheese(), 'cheese wedge on the upper shelf at (862, 458); 170 wide so held at the hint point (494, 340) its box reaches the drop rectangle at x 569; dropped at (498, 205) it hides behind the bowl front');
  own('Phase_1_flour_bag.png', 140, 210, flourBag(ctx), 'open flour sack, 140 x 210, rests at (1000, 353) on the lower shelf; tilted -35 deg at (619, 328) its mouth is over the bowl');
  own('Pase_1_sugar_bag.png', 130, 190, sugarBag(ctx), 'open sugar bag, 130 x 190, rests at (1000, 353); tilted -55 deg at (619, 328) its low mouth corner is at about (538, 322)');
  own('Pase_1_salt_bag.png', 120, 180, saltBag(ctx), 'open salt bag, 120 x 180, rests at (1000, 353); tilted -55 deg its low mouth corner is at about (545, 324)');
  own('phase_1_milk_bottle_1.png', 100, 230, milkBottle(ctx), 'milk bottle, 100 x 230; tilted -55 deg at (619, 328) its open neck is at (541, 383), where the milk stream starts');
  for (const f of [1, 2]) at(`Phase_1_flour_ani_${f}.png`, { x: 560, y: 298, w: 200, h: 260 }, flourPour(f), `flour pouring from the low corner of the sack mouth (about (531, 356)) into the bowl with puffs of flour, frame ${f} of 2; 200 x 260 at (560, 298)`);
  for (const f of [1, 2]) at(`Pase_1_salt_ani_${f}.png`, { x: 560, y: 298, w: 200, h: 260 }, grainPour(f), `sugar or salt trickling from the low corner of the bag mouth (about (540, 323)) onto a heap in the bowl, frame ${f} of 2; 200 x 260 at (560, 298), shared by sugar and salt`);
  for (const f of [1, 2, 3, 4]) at(`phase_1_milk_ani_${f}.png`, { x: 545, y: 265, w: 120, h: 260 }, milkPour(f), `milk pouring from the bottle neck (541, 383) into the bowl, frame ${f} of 4 (${['stream starts', 'full stream, splash', 'full stream, splash', 'last drops'][f - 1]}); 120 x 260 at (545, 265)`);
  return out;
}
