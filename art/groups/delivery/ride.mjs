// Delivery ride: one long sunny street, 6144 wide, cut into the three
// 2048 x 768 pictures that the street layer places side by side (centres
// 1024, 3072, 5120; the layer is not squeezed in this scene). Street space
// is design space, so the houses stand behind the customers' fixed places.
//
// Ground levels (design y): the scooter's wheels touch about y 7 (the title
// scooter's road), the curb is at y 100, people stand on the sidewalk
// between y 100 and 205 (the girl's feet at 105 at the start and about 176
// at the stops, the customers' at 144), front gardens start at y 205.

import { n } from '../../lib/ctx.mjs';
import { rect, ellipse, path, cloud, tree, pizzaBox, sparkle, st } from './common.mjs';
import { house, shop, lamp, fence, cone, hydrant, puddle } from './buildings.mjs';
import { person, COURIER, CUSTOMERS } from './people.mjs';
import { girlStanding } from '../../lib/girl.mjs';

const STREET_W = 6144;
const CUSTOMER_X = [1395, 2466, 3604, 4675];
const Y = (y) => 768 - y; // design y -> SVG y

function sky() {
  const p = [];
  p.push(`<rect x="0" y="0" width="${STREET_W}" height="768" fill="#8fd3f4"/>`);
  p.push(`<rect x="0" y="230" width="${STREET_W}" height="200" fill="#a9ddf6"/>`);
  p.push(`<circle cx="760" cy="96" r="62" fill="#ffe066"/><circle cx="760" cy="96" r="47" fill="#ffd23f"/>`);
  const clouds = [
    [180, 80, 170],
    [520, 170, 120],
    [1150, 70, 150],
    [1700, 150, 130],
    [2150, 60, 180],
    [2700, 130, 120],
    [3150, 80, 160],
    [3650, 160, 110],
    [4100, 70, 170],
    [4600, 140, 130],
    [5100, 80, 150],
    [5600, 150, 120],
    [5950, 70, 160],
  ];
  for (const [x, y, w] of clouds) p.push(cloud(x, y, w));
  // rolling hills far away
  let d = `M0 ${Y(420)}`;
  for (let x = 0; x < STREET_W; x += 512) d += ` Q${x + 256} ${Y(500 + ((x / 512) % 3) * 30)} ${x + 512} ${Y(420)}`;
  p.push(path(`${d} L${STREET_W} ${Y(200)} L0 ${Y(200)} Z`, '#a8dd86', 4));
  return p.join('');
}

function ground() {
  const p = [];
  // front gardens (grass), sidewalk, curb, road
  p.push(`<rect x="0" y="${Y(260)}" width="${STREET_W}" height="58" fill="#7cc84a"/>`);
  p.push(`<rect x="0" y="${Y(205)}" width="${STREET_W}" height="105" fill="#e3e7eb"/>`);
  for (let x = 30; x < STREET_W; x += 96) p.push(`<path d="M${x} ${Y(205)} L${x - 24} ${Y(100)}" stroke="#c9d0d6" stroke-width="3"/>`);
  p.push(`<rect x="0" y="${Y(100)}" width="${STREET_W}" height="14" fill="#b9c0c7"/>`);
  p.push(`<rect x="0" y="${Y(86)}" width="${STREET_W}" height="86" fill="#5b5f66"/>`);
  for (let x = 20; x < STREET_W; x += 160) p.push(`<rect x="${x}" y="${Y(50)}" width="84" height="9" rx="4.5" fill="#ffffff" fill-opacity="0.9"/>`);
  // the street ends in a little square with a chequered line
  for (let k = 0; k < 8; k++) {
    p.push(`<rect x="5930" y="${Y(86) + k * 10.75}" width="12" height="10.75" fill="${k % 2 ? '#ffffff' : '#4a2f1d'}"/>`);
    p.push(`<rect x="5942" y="${Y(86) + k * 10.75}" width="12" height="10.75" fill="${k % 2 ? '#4a2f1d' : '#ffffff'}"/>`);
  }
  return p.join('');
}

function pizzaShop() {
  const p = [];
  const g = Y(210);
  p.push(
    shop(30, g, 520, 380, '#fff4dc', { wall: '#ffe3a3', awning: '#e8503a', door: '#e8503a' }, (x, y) =>
      `<text x="${n(x)}" y="${n(y + 14)}" font-family="Comic Neue" font-weight="bold" font-size="46" text-anchor="middle" fill="#c23a28">CRUSTWICK PIZZA</text>`,
    ),
  );
  // a giant pizza on the roof
  const cx = 290;
  const cy = g - 430;
  p.push(ellipse(cx, cy, 78, 78, '#e6ad5c', 5), ellipse(cx, cy, 62, 62, '#ffd75e', 3));
  for (const [dx, dy] of [
    [-30, -20],
    [25, -30],
    [10, 25],
    [-25, 28],
    [35, 10],
  ]) p.push(ellipse(cx + dx, cy + dy, 11, 11, '#d9452f', 2));
  p.push(rect(cx - 8, cy + 76, 16, 40, 4, '#66737f', 3));
  // pizza boxes stacked by the door
  p.push(pizzaBox(420, g - 52, 80, 26), pizzaBox(424, g - 78, 76, 26), pizzaBox(428, g - 104, 72, 26));
  return p.join('');
}

function customerHouses() {
  const p = [];
  CUSTOMER_X.forEach((x, i) => {
    const k = 0.8;
    p.push(fence(x - 250, x - 150, Y(205), 52), fence(x + 150, x + 250, Y(205), 52));
    p.push(house(x - 136, Y(210) - 408, k, i + 1, { plate: true }));
    // path from the door to the sidewalk
    p.push(path(`M${x - 38} ${Y(210)} L${x + 38} ${Y(210)} L${x + 48} ${Y(204)} L${x - 48} ${Y(204)} Z`, '#d8c3a0', 2));
  });
  return p.join('');
}

function inBetween() {
  const p = [];
  const g = Y(210);
  const gs = Y(160); // on the sidewalk, away from where people stand
  // park after the pizza shop
  p.push(tree(700, g, 60), tree(860, g, 48, '#6dbb45'), tree(1020, g, 56));
  p.push(rect(760, g - 30, 110, 10, 4, '#c98b52', 3), rect(770, g - 20, 8, 20, 2, '#7a4322', 2), rect(852, g - 20, 8, 20, 2, '#7a4322', 2));
  p.push(lamp(620, Y(120), 250), cone(920, Y(112), 54), cone(960, Y(112), 54));
  // shops between house 1 and house 2
  p.push(shop(1700, g, 220, 300, '#ffffff', { wall: '#ffd1dc', awning: '#ff8fb1', door: '#9b6fd6' }, (x, y) => `<text x="${x}" y="${y + 10}" font-family="Comic Neue" font-weight="bold" font-size="30" text-anchor="middle" fill="#9b6fd6">TOYS</text>`));
  p.push(shop(1950, g, 220, 330, '#ffffff', { wall: '#c9ecc0', awning: '#5aa83c', door: '#a8692c' }, (x, y) => `<text x="${x}" y="${y + 10}" font-family="Comic Neue" font-weight="bold" font-size="30" text-anchor="middle" fill="#3f7f2a">BAKERY</text>`));
  p.push(hydrant(1880, Y(112)), puddle(2050, gs, 90), lamp(2200, Y(120), 250));
  // playground between house 2 and house 3
  p.push(tree(2800, g, 58), tree(3330, g, 52, '#6dbb45'));
  p.push(`<path d="M2900 ${g} L2960 ${g - 160} L3020 ${g} M3080 ${g} L3140 ${g - 160} L3200 ${g}" fill="none" stroke="#e8503a" stroke-width="10" stroke-linecap="round"/>`);
  p.push(`<path d="M2960 ${g - 160} L3140 ${g - 160}" stroke="#e8503a" stroke-width="10" stroke-linecap="round"/>`);
  p.push(`<path d="M3010 ${g - 156} L3010 ${g - 60} M3060 ${g - 156} L3060 ${g - 60}" stroke="#66737f" stroke-width="3"/>`, rect(3000, g - 64, 70, 10, 4, '#4f86d9', 3));
  p.push(path(`M3220 ${g} L3220 ${g - 120} L3250 ${g - 120} L3320 ${g}`, '#ffd23f', 4));
  p.push(cone(2760, Y(112), 54), puddle(3260, gs, 110), lamp(3000, Y(120), 250));
  // cat on the fence of house 3
  p.push(catOnWall(3420, Y(205) - 52));
  // shops between house 3 and house 4
  p.push(shop(3930, g, 230, 320, '#ffffff', { wall: '#bfe3f7', awning: '#4f86d9', door: '#e8503a' }, (x, y) => `<text x="${x}" y="${y + 10}" font-family="Comic Neue" font-weight="bold" font-size="30" text-anchor="middle" fill="#2f5fa8">BOOKS</text>`));
  p.push(tree(4240, g, 60), tree(4390, g, 44, '#6dbb45'));
  p.push(hydrant(4120, Y(112)), cone(4300, Y(112), 54), lamp(4420, Y(120), 250));
  // the end of the street: a square with a fountain and the scooter wash
  p.push(tree(5000, g, 56), tree(5150, g, 46, '#6dbb45'));
  p.push(ellipse(5380, g - 20, 120, 28, '#c9d3dc', 4), ellipse(5380, g - 26, 100, 18, '#8fd3f4', 3));
  p.push(rect(5368, g - 110, 24, 90, 6, '#c9d3dc', 3));
  p.push(`<path d="M5380 ${g - 110} Q5330 ${g - 170} 5300 ${g - 40} M5380 ${g - 110} Q5430 ${g - 170} 5460 ${g - 40}" fill="none" stroke="#5ec8f2" stroke-width="8" stroke-linecap="round"/>`);
  p.push(washGarage(5600, g));
  p.push(tree(6080, g, 58));
  return p.join('');
}

function catOnWall(x, y) {
  const c = '#ff9f40';
  return (
    ellipse(x, y - 14, 26, 16, c, 3) +
    ellipse(x + 22, y - 34, 15, 14, c, 3) +
    path(`M${x + 12} ${y - 42} L${x + 14} ${y - 58} L${x + 22} ${y - 46} Z`, c, 2.5) +
    path(`M${x + 24} ${y - 46} L${x + 32} ${y - 58} L${x + 34} ${y - 42} Z`, c, 2.5) +
    `<path d="M${x - 24} ${y - 14} Q${x - 46} ${y - 30} ${x - 36} ${y - 52}" fill="none" stroke="${c}" stroke-width="7" stroke-linecap="round"/>` +
    `<circle cx="${x + 17}" cy="${y - 36}" r="2.5" fill="#4a2f1d"/><circle cx="${x + 28}" cy="${y - 36}" r="2.5" fill="#4a2f1d"/>`
  );
}

function washGarage(x, g) {
  const p = [];
  p.push(rect(x, g - 330, 330, 330, 8, '#cdeefc', 4));
  p.push(path(`M${x - 16} ${g - 320} L${x + 165} ${g - 400} L${x + 346} ${g - 320} Z`, '#4f86d9', 4));
  p.push(rect(x + 40, g - 220, 250, 220, 8, '#ffffff', 4));
  for (let k = 0; k < 6; k++) p.push(`<path d="M${x + 44} ${g - 200 + k * 34} L${x + 286} ${g - 200 + k * 34}" stroke="#c9d3dc" stroke-width="4"/>`);
  p.push(rect(x + 60, g - 300, 210, 60, 14, '#ffffff', 4));
  p.push(`<text x="${x + 165}" y="${g - 256}" font-family="Comic Neue" font-weight="bold" font-size="40" text-anchor="middle" fill="#2f8fd0">WASH</text>`);
  for (const [bx, by, r] of [
    [x + 40, g - 350, 16],
    [x + 300, g - 360, 20],
    [x + 330, g - 300, 12],
    [x + 10, g - 290, 10],
  ]) p.push(`<circle cx="${bx}" cy="${by}" r="${r}" fill="#ffffff" fill-opacity="0.7" ${st('#8fd3f4', 3)}/>`);
  p.push(sparkle(x + 250, g - 380, 14, '#ffffff'));
  return p.join('');
}

function street() {
  return sky() + ground() + pizzaShop() + customerHouses() + inBetween();
}

// The girl on foot: 230 x 480 at scale 0.8 (184 x 384 on screen), head
// radius 51, her soles 45 px above the picture's foot: where she gets off at
// the first stop (1520, 368) the parked scooter's seat reaches up to about
// y 205, and her feet stand at 212, so her legs show above it. The hints
// hover over her head: at the start (234, 297) her head top is near y 483
// below the hand at 526..566; at the stops (y 364..374) near 553 below the
// hand at 628..658.
const GIRL = { w: 230, h: 480, cx: 104, cy: 72, r: 51 };
// Customers: 240 x 360 at scale 1 with head radius 40; centred at y 312..324
// their soles stand on the sidewalk near y 145..155.
const CUST = { w: 240, h: 360, cx: 120, cy: 64, r: 40 };
// Customer 1's place (1395) is where the scooter and the girl stand at the
// first stop (the street moved 1200: the scooter covers the screen's x
// 70..480, the girl 230..410), so she is drawn 300 to the right in a wider
// picture: she waits past her garden fence and meets the girl in the open.
const CUST1 = { ...CUST, w: 740, cx: 370 + 300 };

function customer(i, up) {
  const look = CUSTOMERS[i];
  const { cx, cy, r } = i === 1 ? CUST1 : CUST;
  if (!up) return person(cx, cy, r, look, { left: 'down', right: 'down' });
  const u = r / 72;
  return (
    person(cx, cy, r, look, { left: 'up', right: 'up', mouth: 'open' }) +
    // the pizza box balanced on the raised left hand, the side away from
    // the delivery girl who stops to the right
    pizzaBox(cx - 172 * u, cy - 62 * u, 110 * u, 40 * u) +
    sparkle(cx + 150 * u, cy - 70 * u, 14) +
    sparkle(cx - 10 * u, cy - 96 * u, 9)
  );
}

export default function ride(ctx) {
  const out = [];
  const all = street();
  for (let k = 0; k < 3; k++) {
    out.push({
      name: `Last_scean_bg_${k + 1}.png`,
      w: 2048,
      h: 768,
      desc: `delivery street, part ${k + 1} of 3 (street x ${k * 2048}..${(k + 1) * 2048}, centred at x ${1024 + k * 2048}); the three parts join seamlessly${k === 0 ? '; the pizza shop where the ride starts' : k === 2 ? '; ends at the scooter wash' : ''}`,
      svg: ctx.svg(2048, 768, `<g transform="translate(${-k * 2048} 0)">${all}</g>`),
    });
  }
  for (let i = 1; i <= 4; i++) {
    const c = i === 1 ? CUST1 : CUST;
    out.push({
      name: `Last_scean_char_${i}_down.png`,
      w: c.w,
      h: c.h,
      desc:
        i === 1
          ? 'customer 1 waiting past her garden fence, arms down: drawn 300 right of the picture\'s centre (740 wide) so that at the first stop she stands clear of the scooter and the girl; soles on the sidewalk near y 155'
          : `customer ${i} waiting in front of house ${i}, arms down; at scale 1 the soles stand on the sidewalk (about y 155 at the centre y 324)`,
      svg: ctx.svg(c.w, c.h, customer(i, false)),
    });
    out.push({
      name: `Last_scean_char_${i}_Up.png`,
      w: c.w,
      h: c.h,
      desc: `customer ${i} with the delivered pizza held up, cheering; same size and feet as Last_scean_char_${i}_down.png`,
      svg: ctx.svg(c.w, c.h, customer(i, true)),
    });
  }
  out.push({
    name: 'Last_scean_Main_Girl_1.png',
    w: GIRL.w,
    h: GIRL.h,
    desc: 'the delivery girl on foot, waving (the shared standing drawing); shown at scale 0.8, so her tap box is 184 x 384',
    svg: ctx.svg(GIRL.w, GIRL.h, girlStanding(GIRL.cx, GIRL.cy, GIRL.r)),
  });
  out.push({
    name: 'Last_scean_Main_Girl_2.png',
    w: GIRL.w,
    h: GIRL.h,
    desc: 'the delivery girl holding a hot pizza box in both hands, ready to hand it over; same size and head as Last_scean_Main_Girl_1.png',
    svg: ctx.svg(GIRL.w, GIRL.h, person(GIRL.cx, GIRL.cy, GIRL.r, COURIER, { left: 'hold', right: 'hold', box: true })),
  });
  return out;
}
