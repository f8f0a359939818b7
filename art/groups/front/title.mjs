// Splash and title screen pictures.

import { squeezedRoundButton, squeezedPillButton } from '../../lib/buttons.mjs';
import { girlStanding, girlEyesClosed, girlEyesClosedBox } from '../../lib/girl.mjs';
import { BIKE, RIDER, TYRE, tyre, bikeBody, rider } from './scooter.mjs';
import { n, SQUEEZE, unsqueeze } from '../../lib/ctx.mjs';

// The standing girl: her picture is centred at (950, 159), so it spans design
// y -161..479, and her blink overlay is its child at (148, 545) of her
// picture (row 95). She is drawn small enough for her soles to stand on the
// pavement (design y 98..142) at y 115 with her cap inside the picture's top,
// and 1/0.85 wider because the title layer is squeezed. The overlay's lids
// sit where her eyes are, above the overlay's centre.
const GIRL_W = 296;
const GIRL_H = 640;
const GIRL_R = 43;
const GIRL_FEET_Y = 115; // design y of her soles
const EYES_X = 148;
const SOLES_ROW = GIRL_H - (GIRL_FEET_Y - (159 - GIRL_H / 2));
const HEAD_CY = SOLES_ROW - (512 * GIRL_R) / 72; // girlStanding puts the soles 512 r/72 below the head centre
const EYES_ROW = HEAD_CY + 0.1 * GIRL_R;
const BLINK_ROW = GIRL_H - 545; // the overlay's centre in her picture

const TITLE_W = 560;
const TITLE_H = 250;

function cloud(x, y, s, fill = '#ffffff') {
  const o = '#d5ecf7';
  const shape =
    `<circle cx="${n(x)}" cy="${n(y)}" r="${n(28 * s)}"/><circle cx="${n(x + 32 * s)}" cy="${n(y - 16 * s)}" r="${n(34 * s)}"/>` +
    `<circle cx="${n(x + 70 * s)}" cy="${n(y - 4 * s)}" r="${n(28 * s)}"/><rect x="${n(x)}" y="${n(y - 4 * s)}" width="${n(70 * s)}" height="${n(32 * s)}" rx="${n(16 * s)}"/>`;
  return `<g fill="${o}" stroke="${o}" stroke-width="8">${shape}</g><g fill="${fill}">${shape}</g>`;
}

function house(ctx, x, baseY, w, h, wall, roof, rnd) {
  const o = ctx.outline;
  let s = `<rect x="${x}" y="${baseY - h}" width="${w}" height="${h}" rx="6" fill="${wall}" stroke="${o(wall)}" stroke-width="4"/>`;
  s += `<path d="M${x - 12} ${baseY - h + 4} L${x + w / 2} ${baseY - h - w * 0.42} L${x + w + 12} ${baseY - h + 4} Z" fill="${roof}" stroke="${o(roof)}" stroke-width="4" stroke-linejoin="round"/>`;
  const cols = Math.max(1, Math.floor((w - 20) / 46));
  const rows = Math.max(1, Math.floor((h - 70) / 56));
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      const wx = x + (w - cols * 46) / 2 + c * 46 + 8;
      const wy = baseY - h + 20 + r * 56;
      const lit = rnd() < 0.3;
      s += `<rect x="${wx}" y="${wy}" width="30" height="34" rx="6" fill="${lit ? '#fff1a8' : '#cdeefc'}" stroke="${o(wall)}" stroke-width="3"/>`;
      s += `<path d="M${wx + 15} ${wy} L${wx + 15} ${wy + 34} M${wx} ${wy + 17} L${wx + 30} ${wy + 17}" stroke="${o(wall, 0.2)}" stroke-width="2.5"/>`;
    }
  }
  // door
  s += `<rect x="${x + w / 2 - 14}" y="${baseY - 46}" width="28" height="46" rx="8" fill="${o(wall, 0.25)}" stroke="${o(wall)}" stroke-width="3"/>`;
  return s;
}

function tree(ctx, x, baseY, s) {
  const g = '#6cc24a';
  return (
    `<rect x="${n(x - 7 * s)}" y="${n(baseY - 60 * s)}" width="${n(14 * s)}" height="${n(60 * s)}" rx="${n(5 * s)}" fill="#a8692c" stroke="${ctx.outline('#a8692c')}" stroke-width="3"/>` +
    `<circle cx="${n(x)}" cy="${n(baseY - 92 * s)}" r="${n(44 * s)}" fill="${g}" stroke="${ctx.outline(g)}" stroke-width="4"/>` +
    `<circle cx="${n(x - 14 * s)}" cy="${n(baseY - 106 * s)}" r="${n(14 * s)}" fill="#8fd96a"/>`
  );
}

/** The sunny street behind the title screen (1024 x 768, y down). Road top at y 668 (design y 100). */
function street(ctx) {
  const P = ctx.palette;
  const rnd = ctx.rand('title-street');
  const p = [];
  p.push(
    `<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7ccdf2"/><stop offset="1" stop-color="#d4f1fc"/></linearGradient></defs>`,
  );
  p.push(`<rect width="1024" height="768" fill="url(#sky)"/>`);
  // sun
  const rays = [];
  for (let i = 0; i < 12; i++) rays.push(`<rect x="884" y="20" width="12" height="30" rx="6" transform="rotate(${i * 30} 890 96)"/>`);
  p.push(`<g fill="#ffe58a">${rays.join('')}</g>`);
  p.push(`<circle cx="890" cy="96" r="48" fill="${P.sun}" stroke="${ctx.outline(P.sun, 0.2)}" stroke-width="4"/>`);
  p.push(cloud(110, 360, 1.0), cloud(700, 130, 1.2), cloud(470, 300, 0.8), cloud(860, 270, 0.7));
  // far hills
  p.push(`<path d="M-20 560 Q120 440 300 520 Q460 430 640 510 Q820 420 1044 520 L1044 640 L-20 640 Z" fill="#a6dd7c" stroke="#86c25c" stroke-width="4"/>`);
  // houses, the pizza shop in the middle
  const base = 626;
  p.push(house(ctx, 30, base, 150, 210, '#ffd9a8', '#c96a4a', rnd));
  p.push(tree(ctx, 212, base, 1.0));
  p.push(house(ctx, 250, base, 130, 170, '#cfe8ff', '#6f8fd1', rnd));
  // Crustwick Pizza shop
  const sx = 410;
  const sw = 260;
  p.push(`<rect x="${sx}" y="${base - 240}" width="${sw}" height="240" rx="8" fill="${P.cream}" stroke="${ctx.outline(P.cream, 0.3)}" stroke-width="4"/>`);
  p.push(`<rect x="${sx - 10}" y="${base - 262}" width="${sw + 20}" height="44" rx="12" fill="${P.tomato}" stroke="${ctx.outline(P.tomato)}" stroke-width="4"/>`);
  p.push(ctx.text('PIZZA', sx + sw / 2, base - 229, 32, { fill: '#ffffff', stroke: '#7a2a1c', strokeWidth: 5 }));
  // striped awning
  const stripes = [];
  for (let i = 0; i < 8; i++) {
    const x = sx - 6 + i * ((sw + 12) / 8);
    stripes.push(`<path d="M${n(x)} ${base - 200} L${n(x + (sw + 12) / 8)} ${base - 200} L${n(x + (sw + 12) / 8)} ${base - 172} Q${n(x + (sw + 12) / 16)} ${base - 158} ${n(x)} ${base - 172} Z" fill="${i % 2 ? '#ffffff' : P.tomato}" stroke="${ctx.outline(P.tomato)}" stroke-width="3" stroke-linejoin="round"/>`);
  }
  p.push(stripes.join(''));
  p.push(`<rect x="${sx + 22}" y="${base - 150}" width="120" height="90" rx="10" fill="#cdeefc" stroke="${ctx.outline(P.cream, 0.4)}" stroke-width="4"/>`);
  p.push(ctx.place('pizza', sx + 52, base - 140, 64));
  p.push(`<rect x="${sx + 170}" y="${base - 130}" width="64" height="130" rx="10" fill="${P.crust}" stroke="${ctx.outline(P.crust)}" stroke-width="4"/>`);
  p.push(`<circle cx="${sx + 222}" cy="${base - 64}" r="5" fill="${P.gold}"/>`);
  p.push(tree(ctx, 714, base, 0.9));
  p.push(house(ctx, 760, base, 140, 190, '#ffc8d2', '#b06ac9', rnd));
  p.push(house(ctx, 930, base, 110, 150, '#d8f0c0', '#5aa83c', rnd));
  // pavement, kerb, road with a dashed centre line
  p.push(`<rect x="-10" y="${base}" width="1044" height="44" fill="#efe2c8" stroke="#d8c6a2" stroke-width="3"/>`);
  for (let x = 0; x < 1024; x += 64) p.push(`<path d="M${x} ${base + 2} L${x} ${base + 42}" stroke="#d8c6a2" stroke-width="3"/>`);
  p.push(`<rect x="-10" y="${base + 40}" width="1044" height="10" fill="#c9b48a"/>`);
  p.push(`<rect x="-10" y="${base + 48}" width="1044" height="${768 - base - 48 + 10}" fill="${P.asphalt}"/>`);
  for (let x = 20; x < 1024; x += 120) p.push(`<rect x="${x}" y="730" width="64" height="10" rx="5" fill="#f4efe2"/>`);
  return p.join('');
}

function titleArt(ctx, w, h) {
  const P = ctx.palette;
  const letters = 'Crustwick'.split('');
  const colors = [P.tomato, P.orange, P.gold, P.basil, '#4fa3e0', P.purple, P.tomato, P.orange, P.basil];
  const size = 104;
  const widths = { C: 0.56, r: 0.42, u: 0.52, s: 0.44, t: 0.38, w: 0.7, i: 0.26, c: 0.46, k: 0.5 };
  const total = letters.reduce((a, l) => a + (widths[l] ?? 0.5) * size, 0);
  let x = (w - total) / 2;
  const p = [];
  // the slice leaning on the last letters
  p.push(ctx.place('pizza', w - 126, 4, 100, { rotate: 18 }));
  letters.forEach((l, i) => {
    const lw = (widths[l] ?? 0.5) * size;
    const y = 128 + (i % 2 ? -6 : 4);
    const rot = i % 2 ? 4 : -4;
    p.push(
      `<g transform="rotate(${rot} ${n(x + lw / 2)} ${y - 36})">` +
        ctx.text(l, x + lw / 2, y, size, { fill: '#5a3a22', stroke: '#5a3a22', strokeWidth: 22 }) +
        ctx.text(l, x + lw / 2, y, size, { fill: colors[i], stroke: '#ffffff', strokeWidth: 9 }) +
        `</g>`,
    );
    x += lw;
  });
  // ribbon with the subtitle
  const rw = 330;
  const rx = (w - rw) / 2;
  const ry = 160;
  const f = P.tomato;
  const d = ctx.outline(f);
  p.push(`<path d="M${rx - 30} ${ry + 14} L${rx + 12} ${ry + 14} L${rx + 12} ${ry + 70} L${rx - 30} ${ry + 70} L${rx - 12} ${ry + 42} Z" fill="${d}" stroke="${ctx.outline(d)}" stroke-width="3" stroke-linejoin="round"/>`);
  p.push(`<path d="M${rx + rw + 30} ${ry + 14} L${rx + rw - 12} ${ry + 14} L${rx + rw - 12} ${ry + 70} L${rx + rw + 30} ${ry + 70} L${rx + rw + 12} ${ry + 42} Z" fill="${d}" stroke="${ctx.outline(d)}" stroke-width="3" stroke-linejoin="round"/>`);
  p.push(`<rect x="${rx}" y="${ry}" width="${rw}" height="62" rx="14" fill="${f}" stroke="${d}" stroke-width="4"/>`);
  p.push(ctx.text('Pizza Factory', w / 2, ry + 44, 40, { fill: '#ffffff', stroke: '#7a2a1c', strokeWidth: 5 }));
  return p.join('');
}

function splash(ctx) {
  const P = ctx.palette;
  const p = [];
  p.push(
    `<defs><radialGradient id="warm" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="#ffe7b0"/><stop offset="1" stop-color="#ffb35c"/></radialGradient></defs>`,
  );
  p.push(`<rect width="1024" height="768" fill="url(#warm)"/>`);
  // a ring of pizza slices around the logo, kept away from the edges
  const rnd = ctx.rand('splash');
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * Math.PI * 2;
    const x = 512 + Math.cos(a) * 380 - 36;
    const y = 384 + Math.sin(a) * 270 - 36;
    p.push(ctx.place('pizza', x, y, 72, { rotate: Math.round(rnd() * 360), opacity: 0.55 }));
  }
  p.push(`<g transform="translate(${512 - TITLE_W / 2} ${300 - TITLE_H / 2})">${titleArt(ctx, TITLE_W, TITLE_H)}</g>`);
  p.push(ctx.text('Bake it, box it, deliver it!', 512, 520, 40, { fill: P.crustDark, stroke: '#ffffff', strokeWidth: 6 }));
  return p.join('');
}

export function titleScreen(ctx) {
  const P = ctx.palette;
  const lids = girlEyesClosedBox(GIRL_R);
  const eb = { w: 2 * Math.ceil(lids.w / 2 / SQUEEZE), h: 2 * Math.ceil(lids.h / 2 + Math.abs(EYES_ROW - BLINK_ROW)) };
  return [
    {
      name: 'Default1.png',
      w: 1024,
      h: 768,
      desc: 'splash screen: the Crustwick logo on a warm glow ringed by pizza slices (stretched to the screen)',
      svg: ctx.svg(1024, 768, splash(ctx)),
    },
    {
      name: 'mainscreen_Background.png',
      w: 1024,
      h: 768,
      desc: 'title background: sunny street with the pizza shop, houses and a road whose surface starts at design y 100 (scooter wheels touch at y 82)',
      svg: ctx.svg(1024, 768, street(ctx)),
    },
    {
      name: 'mainscreen_title.png',
      w: TITLE_W,
      h: TITLE_H,
      desc: 'title logo "Crustwick" with a "Pizza Factory" ribbon, lands at (376, 598): spans x 96..656, y 473..723',
      svg: ctx.svg(TITLE_W, TITLE_H, titleArt(ctx, TITLE_W, TITLE_H)),
    },
    {
      name: 'mainscreen_Play.png',
      w: 260,
      h: 120,
      desc: 'title Play button, big red pill with a play arrow, rests at (512, 250); drawn 1/0.85 wide so its ends are round on the squeezed screen',
      svg: ctx.svg(260, 120, squeezedPillButton(260, 120, P.tomato, 'Play', { icon: 'play', fontSize: 56 })),
    },
    {
      name: 'mainscreen_Sound.png',
      w: 92,
      h: 92,
      desc: 'title sound button (sound on), 92 px picture, round on the squeezed screen: at (-32, 720) it shows at the left edge',
      svg: ctx.svg(92, 92, squeezedRoundButton(92, P.purple, 'speaker')),
    },
    {
      name: 'mainscreen_Sound_off.png',
      w: 92,
      h: 92,
      desc: 'title sound button (sound off, grey with a red cross), 92 px picture, round on the squeezed screen',
      svg: ctx.svg(92, 92, squeezedRoundButton(92, '#a39a92', 'speakerOff')),
    },
    {
      name: 'mainscreen_More.png',
      w: 92,
      h: 92,
      desc: 'title More games button, 92 px picture, round on the squeezed screen, at (-32, 620): below the sound button',
      svg: ctx.svg(92, 92, squeezedRoundButton(92, P.orange, 'games')),
    },
    {
      name: 'MS_bike_tyre.png',
      w: TYRE,
      h: TYRE,
      desc: 'title scooter wheel (turns), 108 px: centres at y 136 put the tyres on the road at y 82',
      svg: ctx.svg(TYRE, TYRE, tyre()),
    },
    {
      name: 'MS_bike_main.png',
      w: BIKE.w,
      h: BIKE.h,
      desc: 'title scooter body with the delivery box, centred (770, 255) in the bike layer; wheel arches over the tyres at (663, 136) and (925, 136)',
      svg: ctx.svg(BIKE.w, BIKE.h, bikeBody(ctx)),
    },
    {
      name: 'MS_bike_girl.png',
      w: RIDER.w,
      h: RIDER.h,
      desc: 'the delivery girl riding, centred (749, 303) in the bike layer: sits on the seat, hand on the grip, foot on the floorboard',
      svg: ctx.svg(RIDER.w, RIDER.h, rider()),
    },
    {
      name: 'MS_Main_Girl.png',
      w: GIRL_W,
      h: GIRL_H,
      desc: `the delivery girl standing and waving, centred (950, 159): her soles on the pavement at design y ${GIRL_FEET_Y}; drawn 1/0.85 wide for the squeezed title layer`,
      svg: ctx.svg(GIRL_W, GIRL_H, unsqueeze(girlStanding(EYES_X, HEAD_CY, GIRL_R), EYES_X)),
    },
    {
      name: 'MS_Girl_EB.png',
      w: eb.w,
      h: eb.h,
      desc: "the standing girl's closed eyes, placed at (148, 545) in her picture: the lids lie above the centre, exactly over her open eyes (blink)",
      svg: ctx.svg(eb.w, eb.h, unsqueeze(`<g transform="translate(${n(eb.w / 2 - EYES_X)} ${n(eb.h / 2 - BLINK_ROW)})">${girlEyesClosed(EYES_X, HEAD_CY, GIRL_R)}</g>`, eb.w / 2)),
    },
  ];
}
