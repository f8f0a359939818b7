// The title screen's scooter, drawn in the pictures' own pixels (y down).
// In the bike layer the body is centred at (770, 255), the wheels at
// (663, 136) and (925, 136) and the rider at (749, 303); the helpers below
// turn those layer points into each picture's pixels so the parts meet.

import { outline, lighten, n } from '../../lib/ctx.mjs';
import { girlHead, limb, GIRL } from '../../lib/girl.mjs';

export const BIKE = { w: 400, h: 300, cx: 770, cy: 255 };
export const RIDER = { w: 300, h: 330, cx: 749, cy: 303 };
export const TYRE = 108; // wheel centres 136 above the road put the road at y 82
export const WHEELS = [
  { x: 663, y: 136 },
  { x: 925, y: 136 },
];

export const SCOOTER_COLORS = { body: '#f6b73c', trim: '#fff4dc', box: '#e8503a', seat: '#6b3b1f', metal: '#9aa7b3' };

/** Layer point -> pixel of a picture centred at (cx, cy) with size w x h. */
export function px(pic, X, Y) {
  return [X - (pic.cx - pic.w / 2), pic.cy + pic.h / 2 - Y];
}

function st(fill, w = 4) {
  return `stroke="${outline(fill)}" stroke-width="${w}" stroke-linejoin="round" stroke-linecap="round"`;
}

export function tyre() {
  const c = TYRE / 2;
  const spokes = [0, 60, 120]
    .map((a) => `<rect x="${c - 3}" y="${c - 24}" width="6" height="48" rx="3" fill="#c9d3dc" transform="rotate(${a} ${c} ${c})"/>`)
    .join('');
  return (
    `<circle cx="${c}" cy="${c}" r="${c - 3}" fill="#3b3f46" stroke="#24272c" stroke-width="4"/>` +
    `<circle cx="${c}" cy="${c}" r="${c - 13}" fill="none" stroke="#565b63" stroke-width="3" stroke-dasharray="7 6"/>` +
    `<circle cx="${c}" cy="${c}" r="${c - 20}" fill="#9aa7b3" stroke="#66737f" stroke-width="3"/>` +
    spokes +
    `<circle cx="${c}" cy="${c}" r="9" fill="#fff4dc" stroke="#66737f" stroke-width="3"/>` +
    // a bright notch so the turning shows
    `<circle cx="${c}" cy="${c - (c - 8)}" r="3.5" fill="#7a7f87"/>`
  );
}

export function bikeBody(ctx) {
  const C = SCOOTER_COLORS;
  const [bx, by] = px(BIKE, WHEELS[0].x, WHEELS[0].y); // rear wheel (93, 269)
  const [fx, fy] = px(BIKE, WHEELS[1].x, WHEELS[1].y); // front wheel (355, 269)
  const R = TYRE / 2;
  const p = [];
  // front fork down to the front hub, behind everything else
  p.push(`<path d="M336 150 L${fx} ${fy}" stroke="#66737f" stroke-width="16" stroke-linecap="round"/>`);
  p.push(`<path d="M336 150 L${fx} ${fy}" stroke="${C.metal}" stroke-width="9" stroke-linecap="round"/>`);
  p.push(`<circle cx="${fx}" cy="${fy}" r="10" fill="#c9d3dc" stroke="#66737f" stroke-width="3"/>`);
  // rear rack and the delivery box
  p.push(`<rect x="14" y="132" width="150" height="12" rx="6" fill="${C.metal}" ${st(C.metal, 3)}/>`);
  p.push(`<rect x="10" y="30" width="132" height="104" rx="14" fill="${C.box}" ${st(C.box)}/>`);
  p.push(`<rect x="10" y="30" width="132" height="26" rx="12" fill="${outline(C.box, 0.15)}" ${st(C.box, 3)}/>`);
  p.push(`<circle cx="76" cy="94" r="30" fill="${C.trim}" ${st(C.trim, 3)}/>`);
  p.push(ctx.place('pizza', 52, 70, 48));
  // rear cowl: a round tail with an arch over the rear tyre
  p.push(
    `<path d="M20 234 C4 200 14 160 62 150 L238 148 C258 150 264 168 258 192 L254 240 L${bx + 76} 242 ` +
      `C${bx + 66} ${by - R - 4} ${bx + 34} ${by - R - 14} ${bx} ${by - R - 14} C${bx - 40} ${by - R - 14} ${bx - 68} ${by - R + 2} 20 234 Z" fill="${C.body}" ${st(C.body)}/>`,
  );
  p.push(`<path d="M42 182 Q96 164 238 168" fill="none" stroke="${lighten(C.body, 0.5)}" stroke-width="7" stroke-linecap="round"/>`);
  p.push(`<ellipse cx="18" cy="198" rx="8" ry="11" fill="#ff6b5a" ${st('#ff6b5a', 3)}/>`); // tail light
  // floorboard joining the cowl to the leg shield
  p.push(`<rect x="160" y="224" width="150" height="26" rx="8" fill="${C.body}" ${st(C.body)}/>`);
  p.push(`<rect x="176" y="220" width="128" height="9" rx="4.5" fill="#5b5f66"/>`);
  // leg shield curving up to the steering column
  p.push(`<path d="M262 238 L266 252 L332 252 C350 200 356 130 352 62 L326 58 C326 130 312 192 262 238 Z" fill="${C.body}" ${st(C.body)}/>`);
  p.push(`<path d="M322 232 C336 180 340 130 338 80" fill="none" stroke="${lighten(C.body, 0.5)}" stroke-width="6" stroke-linecap="round"/>`);
  // front mudguard hugging the top of the front tyre
  p.push(
    `<path d="M${fx - 58} ${fy - 16} C${fx - 44} ${fy - R - 22} ${fx + 36} ${fy - R - 26} ${fx + 43} ${fy - 28} L${fx + 43} ${fy - 18} ` +
      `C${fx + 26} ${fy - R - 4} ${fx - 34} ${fy - R - 4} ${fx - 46} ${fy - 12} Z" fill="${C.body}" ${st(C.body)}/>`,
  );
  // seat
  p.push(`<rect x="106" y="128" width="144" height="26" rx="13" fill="${C.seat}" ${st(C.seat)}/>`);
  p.push(`<rect x="118" y="132" width="110" height="6" rx="3" fill="${lighten(C.seat, 0.3)}"/>`);
  // handlebar, grip (where the rider's hand rests), mirror and headlight
  p.push(`<path d="M300 56 L346 62" stroke="#66737f" stroke-width="12" stroke-linecap="round"/>`);
  p.push(`<path d="M300 56 L346 62" stroke="${C.metal}" stroke-width="6" stroke-linecap="round"/>`);
  p.push(`<rect x="292" y="48" width="24" height="15" rx="7" fill="#4a2f1d"/>`);
  p.push(`<path d="M336 60 L324 22" stroke="#66737f" stroke-width="5" stroke-linecap="round"/>`);
  p.push(`<ellipse cx="322" cy="18" rx="12" ry="9" fill="#cdeefc" ${st('#9aa7b3', 3)}/>`);
  p.push(`<path d="M340 58 Q372 56 374 86 Q372 108 346 106 Z" fill="${C.body}" ${st(C.body)}/>`);
  p.push(`<circle cx="362" cy="82" r="13" fill="#fff6c8" ${st('#e8c25a', 3)}/>`);
  p.push(`<circle cx="358" cy="78" r="4" fill="#ffffff"/>`);
  return p.join('');
}

/** The girl sitting on the scooter, facing right, hands on the grip. */
export function rider() {
  const c = GIRL;
  const r = 52;
  const [gx, gy] = px(RIDER, ...bikeToLayer(304, 56)); // the grip in the rider's pixels
  const [sx, sy] = px(RIDER, ...bikeToLayer(170, 130)); // middle of the seat top
  const [fxp, fyp] = px(RIDER, ...bikeToLayer(262, 222)); // where the foot rests on the floorboard
  const hipX = sx - 12;
  const hipY = sy - 4;
  const p = [];
  // thigh, shin, sock, shoe
  const knee = [hipX + 80, hipY - 2];
  p.push(limb(`M${n(knee[0])} ${n(knee[1])} L${n(fxp - 4)} ${n(fyp - 18)}`, 24, c.skin, r));
  p.push(limb(`M${n(fxp - 5)} ${n(fyp - 26)} L${n(fxp - 4)} ${n(fyp - 12)}`, 25, c.sock, r));
  p.push(`<path d="M${n(fxp - 22)} ${n(fyp + 2)} Q${n(fxp - 22)} ${n(fyp - 18)} ${n(fxp)} ${n(fyp - 18)} Q${n(fxp + 24)} ${n(fyp - 16)} ${n(fxp + 24)} ${n(fyp + 2)} Z" fill="${c.shoe}" stroke="${outline(c.shoe)}" stroke-width="3" stroke-linejoin="round"/>`);
  p.push(limb(`M${n(hipX)} ${n(hipY - 6)} L${n(knee[0])} ${n(knee[1] - 4)}`, 30, c.skirt, r));
  // torso leaning a little towards the handlebar
  const sh = [hipX + 14, hipY - 64];
  p.push(
    `<path d="M${n(hipX - 24)} ${n(hipY)} L${n(sh[0] - 26)} ${n(sh[1] + 4)} Q${n(sh[0])} ${n(sh[1] - 12)} ${n(sh[0] + 28)} ${n(sh[1] + 4)} L${n(hipX + 30)} ${n(hipY)} Q${n(hipX)} ${n(hipY + 12)} ${n(hipX - 24)} ${n(hipY)} Z" fill="${c.shirt}" stroke="${outline(c.shirt)}" stroke-width="3" stroke-linejoin="round"/>`,
  );
  p.push(`<path d="M${n(hipX - 26)} ${n(hipY - 8)} Q${n(hipX + 4)} ${n(hipY + 2)} ${n(hipX + 34)} ${n(hipY - 8)} L${n(hipX + 40)} ${n(hipY + 10)} Q${n(hipX + 4)} ${n(hipY + 22)} ${n(hipX - 30)} ${n(hipY + 10)} Z" fill="${c.skirt}" stroke="${outline(c.skirt)}" stroke-width="3" stroke-linejoin="round"/>`);
  // neck and head
  p.push(`<rect x="${n(sh[0] - 10)}" y="${n(sh[1] - 22)}" width="20" height="24" fill="${c.skin}"/>`);
  p.push(girlHead(sh[0] + 4, sh[1] - 56, r, { ponytail: "left" }));
  // arm to the grip
  const elbow = [sh[0] + 56, sh[1] + 36];
  p.push(limb(`M${n(sh[0] + 8)} ${n(sh[1] + 14)} L${n(elbow[0])} ${n(elbow[1])} L${n(gx - 10)} ${n(gy + 2)}`, 20, c.skin, r));
  p.push(`<ellipse cx="${n(sh[0] + 12)}" cy="${n(sh[1] + 18)}" rx="18" ry="22" fill="${c.shirt}" stroke="${outline(c.shirt)}" stroke-width="3"/>`);
  p.push(`<circle cx="${n(gx - 6)}" cy="${n(gy + 1)}" r="12" fill="${c.skin}" stroke="${outline(c.skin)}" stroke-width="3"/>`);
  return p.join('');
}

function bikeToLayer(ix, iy) {
  return [ix + (BIKE.cx - BIKE.w / 2), BIKE.cy + BIKE.h / 2 - iy];
}
