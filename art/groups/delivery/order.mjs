// Order scene: the street with the house to deliver to, two girls on a
// balcony, and the customer who holds out her order.
//
// The scene's layer is squeezed to 0.85 horizontally and nothing is
// stretched back, so the background is 1208 wide: 1208 x 0.85 covers the
// 1024 screen. Its centre sits at design (512, 384), so design x maps to
// picture x + 92.

import { lighten, n, SQUEEZE } from '../../lib/ctx.mjs';
import { D, windowed, windowSvg, rect, ellipse, path, cloud, tree, st } from './common.mjs';
import { house, plate, HOUSE_W, HOUSE_H, HOUSE_COLORS, lamp, fence } from './buildings.mjs';
import { person, head, eyesClosed, eyesClosedBox, CUSTOMERS } from './people.mjs';

const BG_W = 1208;

// Two girls lean out of a balcony window; the blink overlay at (524, 655)
// covers the four eyes, so their eye midpoints sit on y 655, 30 either side.
const BALCONY = { x: 524, y: 655, r: 26, dx: 30 };
const BALCONY_GIRLS = [
  { ...CUSTOMERS[4], head: 'pigtails', hair: '#3b2416', tie: '#ffd23f', top: '#4f86d9', skin: '#c68a5c' },
  { ...CUSTOMERS[1], head: 'bun', hair: '#d9822b', top: '#ff9f40', skin: '#f7c9a0', glasses: false },
];

// The customer: 480 x 760, centred at (852, 347) when she has walked in. Her
// blink overlay is her child at (232, 643), so her eye midpoint is there in
// her picture (origin lower left): SVG (232, 117). Head radius 84 puts her
// soles near the bottom of the screen. The order area, design x 618..768 and
// y 300..450, is SVG x 6..156, y 277..427 of her picture: she holds the order
// card out exactly there.
const CUST = { w: 480, h: 760, x: 852, y: 347, r: 84, eyeX: 232, eyeY: 760 - 643 };
const CUST_HEAD_Y = CUST.eyeY - 0.1 * CUST.r;
const CARD = { x: -190, y: 140, w: 115, h: 130, rot: -6 }; // in head units (u = r / 72)

function balconyHeads(closed) {
  const { x, y, r, dx } = BALCONY;
  const [sx, sy] = D(x, y);
  const cy = sy - 0.1 * r;
  return BALCONY_GIRLS.map((look, i) => {
    const cx = sx + (i ? dx : -dx);
    return closed ? eyesClosed(cx, cy, r, look.skin) : head(cx, cy, r, look, { mouth: i ? 'open' : 'smile' });
  });
}

function background() {
  const p = [];
  const [x0, x1] = [-92, 1116];
  // sky and sun
  p.push(`<rect x="${x0}" y="0" width="${BG_W}" height="768" fill="#8fd3f4"/>`);
  p.push(`<rect x="${x0}" y="300" width="${BG_W}" height="300" fill="#a9ddf6"/>`);
  // the sun, round on the squeezed screen
  p.push(`<ellipse cx="1010" cy="86" rx="${n(58 / SQUEEZE)}" ry="58" fill="#ffe066"/><ellipse cx="1010" cy="86" rx="${n(44 / SQUEEZE)}" ry="44" fill="#ffd23f"/>`);
  p.push(cloud(120, 90, 170), cloud(700, 60, 140), cloud(330, 170, 110), cloud(940, 210, 120));
  // far hills
  p.push(path(`M${x0} 560 Q80 470 260 520 Q420 440 600 510 Q780 450 940 505 Q1040 470 ${x1} 500 L${x1} 620 L${x0} 620 Z`, '#a8dd86', 4));
  // apartment block with the balcony girls
  const bx = 404;
  const bw = 240;
  p.push(rect(bx, 30, bw, 580, 8, '#f3dfb5', 4));
  p.push(rect(bx - 10, 22, bw + 20, 22, 6, '#d99a4e', 4));
  for (let row = 0; row < 5; row++) {
    for (let col = 0; col < 3; col++) {
      const wx = bx + 26 + col * 72;
      const wy = 190 + row * 80;
      if (row === 4 && col === 1) continue;
      p.push(rect(wx, wy, 44, 52, 6, '#cdeefc', 3));
      p.push(`<path d="M${wx + 22} ${wy} L${wx + 22} ${wy + 52}" stroke="#ffffff" stroke-width="4"/>`);
    }
  }
  // balcony window (top floor, centred on the girls)
  const [gx, gy] = D(BALCONY.x, BALCONY.y);
  p.push(rect(gx - 78, gy - 52, 156, 120, 12, '#ffffff', 4));
  p.push(rect(gx - 68, gy - 42, 136, 104, 8, '#5b7fb8', 3));
  p.push(path(`M${gx - 78} ${gy - 62} L${gx + 78} ${gy - 62} L${gx + 70} ${gy - 44} L${gx - 70} ${gy - 44} Z`, '#e8503a', 3));
  for (const k of [-1, 1]) {
    p.push(rect(gx + k * BALCONY.dx - 26, gy + 26, 52, 40, 14, k < 0 ? BALCONY_GIRLS[0].top : BALCONY_GIRLS[1].top, 3));
  }
  p.push(...balconyHeads(false));
  // railing with the girls' hands on it
  p.push(rect(gx - 84, gy + 44, 168, 12, 5, '#ffffff', 3));
  for (let k = 0; k < 8; k++) p.push(`<rect x="${gx - 76 + k * 21}" y="${gy + 54}" width="7" height="30" fill="#ffffff" ${st('#ffffff', 2)}/>`);
  p.push(rect(gx - 84, gy + 80, 168, 10, 4, '#ffffff', 3));
  for (const hx of [-46, -14, 14, 46]) {
    p.push(ellipse(gx + hx, gy + 46, 9, 8, hx < 0 ? BALCONY_GIRLS[0].skin : BALCONY_GIRLS[1].skin, 2.5));
  }
  // shop to the right of the block, a tree and a lamp
  p.push(rect(660, 330, 180, 280, 6, '#ffd1dc', 4));
  for (let i = 0; i < 5; i++) {
    const sx = 652 + i * 39;
    p.push(`<path d="M${sx} 390 L${sx + 39} 390 L${sx + 39} 420 Q${sx + 19.5} 434 ${sx} 420 Z" fill="${i % 2 ? '#ffffff' : '#e8503a'}" stroke="#a83a2b" stroke-width="3" stroke-linejoin="round"/>`);
  }
  p.push(rect(680, 440, 90, 100, 6, '#cdeefc', 3));
  p.push(rect(786, 450, 40, 140, 6, '#4f86d9', 3));
  p.push(rect(690, 346, 140, 36, 10, '#fff4dc', 3));
  p.push(`<text x="760" y="373" font-family="Comic Neue" font-weight="bold" font-size="26" text-anchor="middle" fill="#c23a28">CAKES</text>`);
  p.push(rect(860, 280, 256, 330, 6, '#c9ecc0', 4));
  for (let row = 0; row < 3; row++) {
    for (let col = 0; col < 3; col++) p.push(rect(884 + col * 78, 310 + row * 94, 46, 56, 6, '#cdeefc', 3));
  }
  p.push(tree(-40, 612, 70), tree(394, 612, 46, '#6dbb45'), tree(1080, 612, 60));
  // far sidewalk, road, near sidewalk
  p.push(`<rect x="${x0}" y="596" width="${BG_W}" height="24" fill="#d8dde2"/>`);
  p.push(`<rect x="${x0}" y="618" width="${BG_W}" height="8" fill="#b9c0c7"/>`);
  p.push(`<rect x="${x0}" y="626" width="${BG_W}" height="64" fill="#5b5f66"/>`);
  for (let x = x0 + 10; x < x1; x += 110) p.push(`<rect x="${x}" y="654" width="60" height="8" rx="4" fill="#ffffff"/>`);
  p.push(`<rect x="${x0}" y="690" width="${BG_W}" height="10" fill="#b9c0c7"/>`);
  p.push(`<rect x="${x0}" y="700" width="${BG_W}" height="68" fill="#e3e7eb"/>`);
  for (let x = x0 + 40; x < x1; x += 120) p.push(`<path d="M${x} 700 L${x - 20} 768" stroke="#c9d0d6" stroke-width="3"/>`);
  p.push(lamp(-40, 612, 230), lamp(1090, 612, 230));
  p.push(fence(360, 404, 612, 50), fence(-92, 30, 612, 50));
  return p.join('');
}

function customerGirl(kind) {
  const look = CUSTOMERS[1];
  const cx = CUST.eyeX;
  const cy = CUST_HEAD_Y;
  if (kind === 1) return person(cx, cy, CUST.r, look, { left: 'card', right: 'down', card: CARD });
  return person(cx, cy, CUST.r, look, { left: 'wave', right: 'hip', mouth: 'open' });
}

export default function order(ctx) {
  const out = [];
  out.push({
    name: 'Order_bg.png',
    w: BG_W,
    h: 768,
    desc: 'order scene street: apartment block with a balcony window for the two blinking girls (eyes on y 655), shop, road and sidewalk; 1208 wide because the layer is squeezed 0.85 with no stretch back (design x = picture x - 92)',
    svg: windowSvg(ctx, 512, 384, BG_W, 768, background()),
  });
  const eb = { w: 2 * BALCONY.dx + eyesClosedBox(BALCONY.r).w, h: eyesClosedBox(BALCONY.r).h };
  out.push(windowed(ctx, 'Order_EB_Bg_Girls.png', BALCONY.x, BALCONY.y, eb.w, eb.h, balconyHeads(true).join(''), 'closed eyes of the two balcony girls, placed at (524, 655) exactly over their eyes in Order_bg.png (blink)'));
  for (let v = 1; v <= 4; v++) {
    out.push({
      name: `Order_house_${v}.png`,
      w: HOUSE_W,
      h: HOUSE_H,
      desc: `house ${v} to deliver to, centred (207, 421); its gable has a round space 8 left of and 65 above the centre for the number plate Order_no_${v}.png at (199, 486)`,
      svg: ctx.svg(HOUSE_W, HOUSE_H, house(0, 0, 1, v)),
    });
    out.push({
      name: `Order_no_${v}.png`,
      w: 64,
      h: 56,
      desc: `house number plate "${v}" for the gable of Order_house_${v}.png, centred (199, 486)`,
      svg: ctx.svg(64, 56, plate(32, 28, v, HOUSE_COLORS[v])),
    });
  }
  out.push({
    name: 'Order_Main_Girl_1.png',
    w: CUST.w,
    h: CUST.h,
    desc: 'customer girl (blonde pigtails, pink top) holding out her order card: centred at (852, 347) the card covers the order area x 618..768, y 300..450 (picture x 6..156, y 277..427 from the top); eyes centred at (232, 643) of her picture (origin lower left)',
    svg: ctx.svg(CUST.w, CUST.h, customerGirl(1)),
  });
  out.push({
    name: 'Order_Main_Girl_2.png',
    w: CUST.w,
    h: CUST.h,
    desc: 'the customer girl after giving her order: waving, mouth open in a big smile; same size and eye position (232, 643) as Order_Main_Girl_1.png',
    svg: ctx.svg(CUST.w, CUST.h, customerGirl(2)),
  });
  const ceb = eyesClosedBox(CUST.r);
  out.push({
    name: 'Order_EB.png',
    w: ceb.w,
    h: ceb.h,
    desc: "the customer girl's closed eyes; her child at (232, 643) in her picture, exactly over her open eyes (blink)",
    svg: ctx.svg(ceb.w, ceb.h, `<g transform="translate(${n(ceb.w / 2 - CUST.eyeX)} ${n(ceb.h / 2 - CUST.eyeY)})">${eyesClosed(CUST.eyeX, CUST_HEAD_Y, CUST.r, CUSTOMERS[1].skin)}</g>`),
  });
  return out;
}
