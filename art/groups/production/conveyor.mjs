// The conveyor shared by Phases 2, 3 and 5 to 8, and the belt of Phase 4.
//
// Geometry (design units, Phase 2/3/5/6 numbers; Phases 7/8 sit 10 lower):
//   belt strips   "Roller_ani_1.png" 2048 x 130, anchor (1, 0.5) at y 168
//                 -> 103..233; the top 100 px are the slatted surface the
//                 dough, plates, pizzas and boxes ride on, the bottom 30 px
//                 the red side lip.
//   frame         "Roller_back_part.png" 1024 x 150 at (516, 81), x 1.2
//                 -> y 6..156, design x -98..1130 (covers the -90..1114 the
//                 squeezed layer shows); its top 53 px hide under the belt.
//   wheels        "Roller_round.png" 90 x 76 at y 58 -> 20..96, just under
//                 the belt's lower edge (103); in Phase 4 the stacked pairs
//                 at y 96 and 39 overlap by 19 px, the upper one in front.
//                 Drawn 1/0.85 wide: the squeezed layers show them round.
// The two strips leapfrog 2048 apart, so the slat pattern repeats every
// 64 px (2048 = 32 x 64) and the strip's two ends meet without a seam.

import { outline, mix, n, SQUEEZE, unsqueeze } from './kit.mjs';

export const BELT_W = 2048;
export const BELT_H = 130;
const SURFACE_H = 100;
const SLAT = 64;

const C = {
  surface: '#4f5761',
  slat: '#6c7681',
  slatHi: '#8993a0',
  lip: '#e8503a',
  lipDark: '#c23a28',
  frame: '#9aa7b3',
  frameLight: '#c9d3dc',
  frameDark: '#66737f',
};

/** Belt surface and lip from x0 to x0 + w in local pixels; slats shifted by `shift`. */
function beltBody(w, shift, opts = {}) {
  const p = [];
  const end = opts.roundRight ? 44 : 0;
  const clipId = opts.clipId;
  if (clipId) {
    p.push(
      `<clipPath id="${clipId}"><path d="M0 0 L${w - end} 0 Q${w} 0 ${w} ${end} L${w} ${BELT_H - end} Q${w} ${BELT_H} ${w - end} ${BELT_H} L0 ${BELT_H} Z"/></clipPath>`,
    );
    p.push(`<g clip-path="url(#${clipId})">`);
  }
  p.push(`<rect x="0" y="0" width="${w}" height="${SURFACE_H}" fill="${C.surface}"/>`);
  for (let x = -SLAT + (shift % SLAT); x < w + SLAT; x += SLAT) {
    p.push(`<rect x="${n(x + 4)}" y="9" width="${SLAT - 8}" height="${SURFACE_H - 18}" rx="7" fill="${C.slat}"/>`);
    p.push(`<rect x="${n(x + 9)}" y="13" width="${SLAT - 18}" height="7" rx="3.5" fill="${C.slatHi}"/>`);
  }
  p.push(`<rect x="0" y="0" width="${w}" height="5" fill="${mix(C.surface, '#ffffff', 0.25)}"/>`);
  p.push(`<rect x="0" y="${SURFACE_H}" width="${w}" height="${BELT_H - SURFACE_H}" fill="${C.lip}"/>`);
  p.push(`<rect x="0" y="${SURFACE_H}" width="${w}" height="5" fill="${C.lipDark}"/>`);
  for (let x = -SLAT + (shift % SLAT); x < w + SLAT; x += SLAT) {
    p.push(`<ellipse cx="${n(x + SLAT / 2)}" cy="${SURFACE_H + 16}" rx="${n(4.5 / SQUEEZE)}" ry="4.5" fill="#ffd0c4" stroke="${C.lipDark}" stroke-width="2"/>`);
  }
  p.push(`<rect x="0" y="${BELT_H - 4}" width="${w}" height="4" fill="${outline(C.lip)}"/>`);
  p.push(`<rect x="0" y="0" width="${w}" height="2.5" fill="${outline(C.surface)}"/>`);
  if (clipId) {
    p.push('</g>');
    // outline of the rounded drum end
    p.push(
      `<path d="M${w - end - 2} 1.5 Q${w - 1.5} 1.5 ${w - 1.5} ${end} L${w - 1.5} ${BELT_H - end} Q${w - 1.5} ${BELT_H - 1.5} ${w - end - 2} ${BELT_H - 1.5}" fill="none" stroke="${outline(C.surface)}" stroke-width="3"/>`,
    );
  }
  return p.join('');
}

function frame(ctx, w, h, beams, legs) {
  const p = [];
  for (const b of beams) {
    // b: {x0, x1, top, bottom} in local pixels
    p.push(`<rect x="${n(b.x0)}" y="${n(b.top)}" width="${n(b.x1 - b.x0)}" height="${n(b.bottom - b.top)}" rx="6" fill="${C.frame}" stroke="${C.frameDark}" stroke-width="4"/>`);
    p.push(`<rect x="${n(b.x0 + 4)}" y="${n(b.top + 8)}" width="${n(b.x1 - b.x0 - 8)}" height="7" fill="${C.frameLight}"/>`);
    p.push(`<rect x="${n(b.x0 + 4)}" y="${n(b.bottom - 14)}" width="${n(b.x1 - b.x0 - 8)}" height="8" fill="${mix(C.frame, C.frameDark, 0.45)}"/>`);
    for (let x = b.x0 + 18; x < b.x1 - 10; x += 40) {
      // rivets drawn for the frame's 1.2 stretch and the layer's squeeze
      p.push(`<ellipse cx="${n(x)}" cy="${n(b.top + 26)}" rx="${n(4.3 / (1.2 * SQUEEZE))}" ry="4.3" fill="${C.frameLight}" stroke="${C.frameDark}" stroke-width="1.6"/>`);
    }
  }
  for (const l of legs) {
    p.push(`<rect x="${n(l.x - 11)}" y="${n(l.top)}" width="22" height="${n(h - 8 - l.top)}" fill="${C.frameDark}" stroke="${outline(C.frameDark)}" stroke-width="3"/>`);
    p.push(`<rect x="${n(l.x - 22)}" y="${n(h - 12)}" width="44" height="11" rx="4" fill="#4a535c" stroke="${outline('#4a535c')}" stroke-width="3"/>`);
  }
  return p.join('');
}

/** design x -> local x of a 1024-wide frame centred at 516 and stretched 1.2 */
const frameX = (x) => 512 + (x - 516) / 1.2;

export const WHEEL = { w: 90, h: 76 };

/** A wheel 76 across, widened for the squeeze into its 90 x 76 picture. */
function wheel(ctx) {
  return unsqueeze(`<g transform="translate(${n(WHEEL.w / 2 - 38)} 0)">${wheelFace()}</g>`, WHEEL.w / 2);
}

function wheelFace() {
  const c = 38;
  const p = [];
  p.push(`<circle cx="${c}" cy="${c}" r="35" fill="#3d444c" stroke="${outline('#3d444c')}" stroke-width="4"/>`);
  p.push(`<circle cx="${c}" cy="${c}" r="25" fill="${C.frameLight}" stroke="${C.frameDark}" stroke-width="3"/>`);
  for (let i = 0; i < 4; i++) {
    const a = (i * Math.PI) / 2 + Math.PI / 4;
    p.push(`<line x1="${c}" y1="${c}" x2="${n(c + Math.cos(a) * 22)}" y2="${n(c + Math.sin(a) * 22)}" stroke="${C.frame}" stroke-width="7" stroke-linecap="round"/>`);
  }
  p.push(`<circle cx="${c}" cy="${c}" r="10" fill="${C.lip}" stroke="${C.lipDark}" stroke-width="3"/>`);
  p.push(`<circle cx="${c}" cy="${c}" r="3.5" fill="#ffd0c4"/>`);
  p.push(`<path d="M${c - 26} ${c - 14} A30 30 0 0 1 ${c - 6} ${c - 29}" fill="none" stroke="#6b747d" stroke-width="4" stroke-linecap="round"/>`);
  return p.join('');
}

export default function conveyor(ctx) {
  const out = [];
  out.push({
    name: 'Roller_ani_1.png',
    w: BELT_W,
    h: BELT_H,
    desc: 'conveyor belt strip: slatted grey surface (top 100 px) and red side lip; 2048 wide so the two copies leapfrogging 2048 apart always cover the squeezed screen (x -90..1114); slats repeat every 64 px so the ends join seamlessly',
    svg: ctx.svg(BELT_W, BELT_H, beltBody(BELT_W, 0)),
  });
  const FW = 1024;
  const FH = 150;
  const legsX = [-60, 290, 580, 870, 1180].map(frameX);
  out.push({
    name: 'Roller_back_part.png',
    w: FW,
    h: FH,
    desc: 'conveyor frame under the belt: steel beam and legs; 1024 x 150 at (516, 81) stretched x 1.2 spans design x -98..1130; the top 53 px lie under the belt (which starts at y 103)',
    svg: ctx.svg(FW, FH, frame(ctx, FW, FH, [{ x0: -10, x1: FW + 10, top: 30, bottom: 100 }], legsX.map((x) => ({ x, top: 98 })))),
  });
  out.push({
    name: 'Roller_round.png',
    w: WHEEL.w,
    h: WHEEL.h,
    desc: 'conveyor wheel with red hub; 76 tall so that at y 58 it sits just under the belt edge (103) and the stacked Phase 4 pairs (y 96 and 39) overlap only slightly; 90 wide so the squeezed layers show it round',
    svg: ctx.svg(WHEEL.w, WHEEL.h, wheel(ctx)),
  });

  // Phase 4: the left belt (anchor right at x 595) and, after its first run,
  // the right belt (anchor left at x 524) both show these frames, stretched 1.2.
  // 600 px x 1.2 = 720: from 595 back to -125 and from 524 on to 1244, both
  // past the screen edge. The right end is a rounded drum (only the left belt
  // shows it); the slats step 16 px per frame, a quarter of the 64 px repeat.
  for (let i = 1; i <= 4; i++) {
    out.push({
      name: `Phase_4_machine_ani_${i}.png`,
      w: 600,
      h: BELT_H,
      desc: `Phase 4 belt section, frame ${i} of 4 (slats moved ${(i - 1) * 16} px right); 600 wide so that stretched 1.2 it reaches from x 595 past the left edge and from x 524 past the right edge; same look and height as Roller_ani_1`,
      svg: ctx.svg(600, BELT_H, beltBody(600, (i - 1) * 16, { roundRight: true, clipId: `p4belt${i}` })),
    });
  }

  // Phase 4 frame: the upper (left) belt's lower edge is at y 124 up to x 595,
  // the lower (right) belt's at y 79 from x 524; rollers at (136|426, 96|39)
  // and (700|992, 44). 1024 x 170 at (516, 81) stretched 1.2: y -4..166.
  const P4H = 170;
  const ly = (y) => 166 - y; // design y -> local y
  const split = frameX(560);
  const beams = [
    { x0: -10, x1: split + 20, top: ly(134), bottom: ly(60) },
    { x0: -10, x1: split, top: ly(72), bottom: ly(12) },
    { x0: split - 20, x1: FW + 10, top: ly(84), bottom: ly(18) },
  ];
  const legs4 = [-60, 290, 560, 860, 1180].map((x) => ({ x: frameX(x), top: ly(20) }));
  out.push({
    name: 'Phase_4_machine_back.png',
    w: FW,
    h: P4H,
    desc: 'Phase 4 conveyor frame: a tall two-tier frame under the upper left belt (lower edge y 124) and a low frame under the right belt (lower edge y 79); 1024 x 170 at (516, 81) stretched 1.2 covers design x -98..1130',
    svg: ctx.svg(FW, P4H, frame(ctx, FW, P4H, beams, legs4)),
  });
  return out;
}
