// Dress-up: the delivery girl without her cap, four categories of clothes
// and the two sliding panels.
//
// The girl and every garment are drawn in design space (y up) on one body:
// head centre (532, 668.6) with radius 76, so the eye midpoint is exactly at
// the blink overlay's place (532, 661). The worn sprites stand at fixed
// points (cap (531, 718), shirt (529, 511), pants (513, 289), shoes
// (562, 79)); each worn picture is the window of the drawing under its
// sprite, so a garment sits on the body wherever its window's centre is.
//
// Panel items are children of the right panel, which is stretched 1.2
// vertically, so they are drawn 1/1.2 as tall as they should look.

import { outline, lighten, n } from '../../lib/ctx.mjs';
import { GIRL, limb } from '../../lib/girl.mjs';
import { windowed, rect, ellipse, path, tube, sparkle, st } from './common.mjs';
import { head, eyesClosed, eyesClosedBox, COURIER } from './people.mjs';

const v = (x, y) => `${n(x)} ${n(768 - y)}`; // design point -> SVG coordinates
const Y = (y) => n(768 - y);

const HEAD = { x: 532, y: 668.6, r: 76 };
const TX = 530; // body centre line
const SHOULDER = 580;
const WAIST = 444;
const LEG_X = [503, 557];
const ANKLE = 108;
const ARM = (s) => ({ from: [TX + s * 58, 568], ctrl: [TX + s * 84, 500], to: [TX + s * 86, 404] });
const HAND = (s) => [TX + s * 86, 392];

// Fixed places of the worn sprites and the windows their pictures cover.
const WORN = {
  cap: { x: 531, y: 718, w: 290, h: 140 },
  shirt: { x: 529, y: 511, w: 300, h: 240 },
  pant: { x: 513, y: 289, w: 250, h: 410 },
  shoes: { x: 562, y: 79, w: 300, h: 160 },
};
const CHAR = { x: 525, y: 406, w: 280, h: 720 };

const SW = 4;
const armPath = (s, t = 1) => {
  const a = ARM(s);
  // point at parameter t along the quadratic, for short sleeves
  const q = (p0, p1, p2) => (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
  const c = [(1 - t) * a.from[0] + t * a.ctrl[0], (1 - t) * a.from[1] + t * a.ctrl[1]];
  const end = [q(a.from[0], a.ctrl[0], a.to[0]), q(a.from[1], a.ctrl[1], a.to[1])];
  return `M${v(...a.from)} Q${v(...c)} ${v(...end)}`;
};

// ---- the girl --------------------------------------------------------------

function girl() {
  const c = GIRL;
  const p = [];
  // legs and bare feet (she always wears shoes; sandals and flats show the feet)
  for (const x of LEG_X) p.push(limb(`M${v(x, 420)} L${v(x, ANKLE - 20)}`, 34, c.skin, HEAD.r));
  p.push(ellipse(LEG_X[0] - 12, 768 - 72, 30, 15, c.skin, SW), ellipse(LEG_X[1] + 12, 768 - 72, 30, 15, c.skin, SW));
  // arms and hands
  for (const s of [-1, 1]) {
    p.push(limb(armPath(s), 26, c.skin, HEAD.r));
    p.push(`<circle cx="${n(HAND(s)[0])}" cy="${Y(HAND(s)[1])}" r="17" fill="${c.skin}" ${st(c.skin, SW)}/>`);
  }
  // white shorts and vest
  p.push(path(`M${v(TX - 54, WAIST + 4)} L${v(TX + 54, WAIST + 4)} L${v(TX + 58, 372)} L${v(TX + 4, 372)} L${v(TX, 396)} L${v(TX - 4, 372)} L${v(TX - 58, 372)} Z`, '#ffffff', SW));
  p.push(path(`M${v(TX - 44, 588)} Q${v(TX, 560)} ${v(TX + 44, 588)} L${v(TX + 50, 540)} L${v(TX + 52, 430)} Q${v(TX, 420)} ${v(TX - 52, 430)} L${v(TX - 50, 540)} Z`, '#fff4dc', SW));
  // neck
  p.push(`<rect x="${n(TX - 14)}" y="${Y(604)}" width="28" height="34" fill="${c.skin}"/>`);
  p.push(`<path d="M${v(TX - 20, 574)} Q${v(TX, 560)} ${v(TX + 20, 574)}" fill="none" stroke="${outline(c.skin)}" stroke-width="3" stroke-linecap="round"/>`);
  // her head without the delivery cap
  p.push(head(HEAD.x, 768 - HEAD.y, HEAD.r, { ...COURIER, head: 'bare' }));
  return p.join('');
}

// ---- garments ----------------------------------------------------------------
// Each returns { svg, box: [x0, y0, x1, y1] } in design space; box is what the
// panel icon shows.

const HX = HEAD.x;
const HY = 768 - HEAD.y; // head centre in SVG coordinates
const HR = HEAD.r;

function capDome(color, brim) {
  return (
    path(`M${n(HX - 0.98 * HR)} ${n(HY - 0.4 * HR)} Q${n(HX - 0.96 * HR)} ${n(HY - 1.24 * HR)} ${n(HX)} ${n(HY - 1.24 * HR)} Q${n(HX + 0.96 * HR)} ${n(HY - 1.24 * HR)} ${n(HX + 0.98 * HR)} ${n(HY - 0.4 * HR)} Z`, color, SW) +
    (brim ? rect(HX - 1.08 * HR, HY - 0.52 * HR, 2.16 * HR, 0.2 * HR, 0.1 * HR, brim, SW) : '')
  );
}

const CAPS = {
  1: () => ({
    // the red delivery cap with the pizza badge, as on the title screen
    svg:
      capDome(GIRL.cap, GIRL.capBrim) +
      ellipse(HX, HY - 0.86 * HR, 0.22 * HR, 0.22 * HR, '#fff4dc', 3) +
      `<path d="M${n(HX - 0.13 * HR)} ${n(HY - 0.95 * HR)} L${n(HX + 0.13 * HR)} ${n(HY - 0.95 * HR)} L${n(HX)} ${n(HY - 0.71 * HR)} Z" fill="#ffd34e" stroke="#d99a4e" stroke-width="2.5" stroke-linejoin="round"/>`,
    box: [HX - 1.1 * HR, 768 - HY + 0.3 * HR, HX + 1.1 * HR, 768 - HY + 1.28 * HR],
  }),
  2: () => {
    // knitted beanie, snug on the head, its pompom flopped to one side: the
    // worn picture is clipped by the screen's top at design y 768, so nothing
    // of a cap may rise above about 762
    const c = '#4f86d9';
    let ribs = '';
    for (let k = -4; k <= 4; k++) ribs += `<path d="M${n(HX + k * 0.2 * HR)} ${n(HY - 0.5 * HR)} L${n(HX + k * 0.2 * HR)} ${n(HY - 0.36 * HR)}" stroke="${outline(c, 0.2)}" stroke-width="3"/>`;
    const pom = { x: HX + 0.7 * HR, y: HY - 0.98 * HR, r: 0.17 * HR };
    return {
      svg:
        path(`M${n(HX - 0.98 * HR)} ${n(HY - 0.42 * HR)} Q${n(HX - 0.92 * HR)} ${n(HY - 1.14 * HR)} ${n(HX)} ${n(HY - 1.14 * HR)} Q${n(HX + 0.62 * HR)} ${n(HY - 1.14 * HR)} ${n(pom.x)} ${n(pom.y)} Q${n(HX + 0.96 * HR)} ${n(HY - 0.7 * HR)} ${n(HX + 0.98 * HR)} ${n(HY - 0.42 * HR)} Z`, c, SW) +
        rect(HX - 1.04 * HR, HY - 0.56 * HR, 2.08 * HR, 0.24 * HR, 0.1 * HR, lighten(c, 0.3), SW) +
        ribs +
        ellipse(pom.x, pom.y, pom.r, pom.r, '#ffffff', 3),
      box: [HX - 1.06 * HR, 768 - HY + 0.3 * HR, HX + 1.06 * HR, 768 - HY + 1.2 * HR],
    };
  },
  3: () => {
    // straw sun hat with a ribbon and a flower
    const straw = '#f3cf7a';
    return {
      svg:
        ellipse(HX, HY - 0.5 * HR, 1.7 * HR, 0.26 * HR, straw, SW) +
        path(`M${n(HX - 0.82 * HR)} ${n(HY - 0.52 * HR)} Q${n(HX - 0.8 * HR)} ${n(HY - 1.25 * HR)} ${n(HX)} ${n(HY - 1.25 * HR)} Q${n(HX + 0.8 * HR)} ${n(HY - 1.25 * HR)} ${n(HX + 0.82 * HR)} ${n(HY - 0.52 * HR)} Z`, straw, SW) +
        rect(HX - 0.84 * HR, HY - 0.72 * HR, 1.68 * HR, 0.18 * HR, 0.06 * HR, '#ff8fb1', 3) +
        ellipse(HX + 0.55 * HR, HY - 0.66 * HR, 0.14 * HR, 0.14 * HR, '#ffffff', 3) +
        `<circle cx="${n(HX + 0.55 * HR)}" cy="${n(HY - 0.66 * HR)}" r="${n(0.06 * HR)}" fill="#ffd23f"/>`,
      box: [HX - 1.72 * HR, 768 - HY + 0.22 * HR, HX + 1.72 * HR, 768 - HY + 1.28 * HR],
    };
  },
  4: () => {
    // flower crown
    const p = [];
    p.push(tube(`M${n(HX - 0.96 * HR)} ${n(HY - 0.5 * HR)} Q${n(HX)} ${n(HY - 1.18 * HR)} ${n(HX + 0.96 * HR)} ${n(HY - 0.5 * HR)}`, '#5aa83c', 7));
    const cols = ['#ff8fb1', '#ffd23f', '#ffffff', '#9b6fd6', '#ff8fb1', '#ffd23f', '#ffffff'];
    for (let k = 0; k < 7; k++) {
      const t = k / 6;
      const x = HX - 0.96 * HR + t * 1.92 * HR;
      const y = HY - 0.5 * HR - Math.sin(Math.PI * t) * 0.5 * HR;
      for (let a = 0; a < 5; a++) {
        const ang = (a / 5) * Math.PI * 2;
        p.push(`<circle cx="${n(x + Math.cos(ang) * 8)}" cy="${n(y + Math.sin(ang) * 8)}" r="7" fill="${cols[k]}" ${st(cols[k], 2)}/>`);
      }
      p.push(`<circle cx="${n(x)}" cy="${n(y)}" r="5" fill="#ff9f40"/>`);
    }
    return { svg: p.join(''), box: [HX - 1.1 * HR, 768 - HY + 0.3 * HR, HX + 1.1 * HR, 768 - HY + 1.16 * HR] };
  },
  5: () => {
    // headband with a big bow, low enough on the band that its loops stay
    // under the screen's top
    const c = '#e8503a';
    const bx = HX + 0.45 * HR;
    const by = HY - 0.75 * HR;
    return {
      svg:
        tube(`M${n(HX - 0.95 * HR)} ${n(HY - 0.3 * HR)} Q${n(HX)} ${n(HY - 1.28 * HR)} ${n(HX + 0.95 * HR)} ${n(HY - 0.3 * HR)}`, c, 9) +
        path(`M${n(bx)} ${n(by)} L${n(bx - 46)} ${n(by - 30)} Q${n(bx - 56)} ${n(by)} ${n(bx - 46)} ${n(by + 28)} Z`, c, SW) +
        path(`M${n(bx)} ${n(by)} L${n(bx + 46)} ${n(by - 30)} Q${n(bx + 56)} ${n(by)} ${n(bx + 46)} ${n(by + 28)} Z`, c, SW) +
        ellipse(bx, 768 - by, 12, 12, lighten(c, 0.25), SW) +
        `<circle cx="${n(bx - 30)}" cy="${n(by - 4)}" r="4" fill="#ffffff"/><circle cx="${n(bx + 30)}" cy="${n(by - 4)}" r="4" fill="#ffffff"/>`,
      box: [HX - 1.05 * HR, 768 - HY + 0.2 * HR, bx + 60, 768 - by + 36],
    };
  },
};

function torso(color, hem = 424) {
  return path(
    `M${v(TX - 26, 592)} Q${v(TX, 578)} ${v(TX + 26, 592)} L${v(TX + 58, 584)} Q${v(TX + 70, 570)} ${v(TX + 64, 530)} L${v(TX + 58, hem)} Q${v(TX, hem - 10)} ${v(TX - 58, hem)} L${v(TX - 64, 530)} Q${v(TX - 70, 570)} ${v(TX - 58, 584)} Z`,
    color,
    SW,
  );
}

function sleeves(color, t, cuff) {
  let s = '';
  for (const k of [-1, 1]) {
    s += limb(armPath(k, t), 40, color, HEAD.r);
    if (cuff) {
      const a = ARM(k);
      s += ellipse(a.to[0], a.to[1] + 4, 22, 10, cuff, 3);
    }
  }
  return s;
}

function hands() {
  return [-1, 1].map((s) => `<circle cx="${n(HAND(s)[0])}" cy="${Y(HAND(s)[1])}" r="17" fill="${GIRL.skin}" ${st(GIRL.skin, SW)}/>`).join('');
}

const SHIRT_BOX = [TX - 112, 396, TX + 112, 600];

const SHIRTS = {
  1: () => {
    // red T-shirt with a star
    const c = '#e8503a';
    return { svg: sleeves(c, 0.42) + torso(c) + sparkle(TX, 768 - 500, 30, '#ffd23f') + collar('#ffffff'), box: SHIRT_BOX };
  },
  2: () => {
    // blue and white stripes, long sleeves
    const c = '#4f86d9';
    let stripes = '';
    for (let y = 440; y < 580; y += 28) stripes += `<rect x="${TX - 62}" y="${Y(y + 12)}" width="124" height="12" fill="#ffffff"/>`;
    return {
      svg: sleeves(c, 1, '#ffffff') + torso(c) + `<clipPath id="dress_stripes"><path d="M${v(TX - 64, 590)} L${v(TX + 64, 590)} L${v(TX + 58, 424)} L${v(TX - 58, 424)} Z"/></clipPath><g clip-path="url(#dress_stripes)">${stripes}</g>` + collar(c) + hands(),
      box: SHIRT_BOX,
    };
  },
  3: () => {
    // green hoodie with a front pocket
    const c = '#5aa83c';
    return {
      svg:
        sleeves(c, 1, lighten(c, 0.3)) +
        torso(c, 414) +
        path(`M${v(TX - 40, 470)} L${v(TX + 40, 470)} L${v(TX + 50, 430)} L${v(TX - 50, 430)} Z`, lighten(c, 0.2), 3) +
        path(`M${v(TX - 34, 596)} Q${v(TX, 620)} ${v(TX + 34, 596)} Q${v(TX, 574)} ${v(TX - 34, 596)} Z`, lighten(c, 0.3), 3) +
        line2(TX - 8, 578, TX - 10, 540, '#ffffff') +
        line2(TX + 8, 578, TX + 10, 540, '#ffffff') +
        hands(),
      box: SHIRT_BOX,
    };
  },
  4: () => {
    // yellow blouse with puffed sleeves and a frill
    const c = '#ffd23f';
    let frill = '';
    for (let x = TX - 52; x <= TX + 52; x += 17) frill += `<circle cx="${n(x)}" cy="${Y(428)}" r="10" fill="${lighten(c, 0.3)}" ${st(c, 3)}/>`;
    return {
      svg: frill + [-1, 1].map((s) => ellipse(TX + s * 64, 560, 30, 34, c, SW)).join('') + torso(c, 430) + collar('#ffffff', true),
      box: SHIRT_BOX,
    };
  },
  5: () => {
    // purple top with a heart, three-quarter sleeves
    const c = '#9b6fd6';
    const hx = TX;
    const hy = 768 - 505;
    return {
      svg:
        sleeves(c, 0.75, lighten(c, 0.3)) +
        torso(c) +
        `<path d="M${n(hx)} ${n(hy + 22)} C${n(hx - 40)} ${n(hy - 4)} ${n(hx - 22)} ${n(hy - 34)} ${n(hx)} ${n(hy - 14)} C${n(hx + 22)} ${n(hy - 34)} ${n(hx + 40)} ${n(hy - 4)} ${n(hx)} ${n(hy + 22)} Z" fill="#ff8fb1" ${st('#ff8fb1', 3)}/>` +
        collar(lighten(c, 0.3)),
      box: SHIRT_BOX,
    };
  },
};

function collar(color, round) {
  if (round) return path(`M${v(TX - 28, 592)} Q${v(TX - 20, 566)} ${v(TX, 572)} Q${v(TX + 20, 566)} ${v(TX + 28, 592)} Q${v(TX, 580)} ${v(TX - 28, 592)} Z`, color, 3);
  return path(`M${v(TX - 28, 592)} L${v(TX, 562)} L${v(TX + 28, 592)} L${v(TX + 16, 594)} L${v(TX, 578)} L${v(TX - 16, 594)} Z`, color, 3);
}

function line2(x1, y1, x2, y2, c) {
  return `<path d="M${v(x1, y1)} L${v(x2, y2)}" stroke="${c}" stroke-width="4" stroke-linecap="round"/>`;
}

/** Trousers down to hem (design y), optional colour of the cuffs. */
function trousers(color, hem, cuff, extra = '') {
  const [l, r] = LEG_X;
  const p = [];
  p.push(
    path(
      `M${v(TX - 56, WAIST + 6)} L${v(TX + 56, WAIST + 6)} L${v(r + 28, hem)} L${v(r - 24, hem)} L${v(TX + 1, 360)} L${v(TX - 1, 360)} L${v(l + 24, hem)} L${v(l - 28, hem)} Z`,
      color,
      SW,
    ),
  );
  p.push(rect(TX - 58, 768 - WAIST - 8, 116, 18, 6, outline(color, 0.12), 3));
  if (cuff) for (const x of LEG_X) p.push(rect(x - 30, 768 - hem - 14, 60, 14, 5, cuff, 3));
  p.push(extra);
  return p.join('');
}

const PANTS = {
  1: () => ({
    // blue jeans with stitching and pockets
    svg: trousers('#4f86d9', ANKLE + 6, '#3d6cb8', `<path d="M${v(TX - 40, 430)} Q${v(TX - 30, 410)} ${v(TX - 14, 414)} M${v(TX + 40, 430)} Q${v(TX + 30, 410)} ${v(TX + 14, 414)}" fill="none" stroke="#ffd23f" stroke-width="3" stroke-dasharray="5 4"/>`),
    box: [TX - 62, ANKLE - 10, TX + 62, WAIST + 14],
  }),
  2: () => {
    // pink leggings with white dots
    const c = '#ff8fb1';
    let dots = '';
    for (let y = 140; y < 420; y += 38) for (const x of LEG_X) dots += `<circle cx="${x + ((y / 38) % 2 ? -8 : 8)}" cy="${Y(y)}" r="5" fill="#ffffff"/>`;
    return { svg: trousers(c, ANKLE + 6, null, dots), box: [TX - 62, ANKLE - 10, TX + 62, WAIST + 14] };
  },
  3: () => ({
    // orange capri trousers with side pockets
    svg: trousers('#ff9f40', 214, '#ffd23f', rect(LEG_X[0] - 40, 768 - 330, 20, 34, 5, '#e8892c', 3) + rect(LEG_X[1] + 20, 768 - 330, 20, 34, 5, '#e8892c', 3)),
    box: [TX - 62, 190, TX + 62, WAIST + 14],
  }),
  4: () => {
    // purple skirt with a wavy hem
    const c = '#9b6fd6';
    let hem = `M${v(TX - 56, WAIST + 6)} L${v(TX + 56, WAIST + 6)} L${v(TX + 96, 306)}`;
    for (let k = 0; k < 8; k++) {
      const x0 = TX + 96 - (k * 192) / 8;
      hem += ` Q${v(x0 - 12, 290)} ${v(x0 - 24, 306)}`;
    }
    hem += ' Z';
    return {
      svg: path(hem, c, SW) + rect(TX - 58, 768 - WAIST - 8, 116, 18, 6, outline(c, 0.12), 3) + `<path d="M${v(TX - 80, 320)} Q${v(TX, 310)} ${v(TX + 80, 320)}" fill="none" stroke="${lighten(c, 0.5)}" stroke-width="5" stroke-linecap="round"/>`,
      box: [TX - 100, 284, TX + 100, WAIST + 14],
    };
  },
  5: () => ({
    // green shorts
    svg: trousers('#5aa83c', 334, '#3f7f2a'),
    box: [TX - 62, 312, TX + 62, WAIST + 14],
  }),
};

/** A pair of shoes: per-foot outline from heel to toe, with a style painter. */
function pair(draw) {
  return draw(LEG_X[0], -1) + draw(LEG_X[1], 1);
}

// toe points away from the body centre: s = -1 left foot, +1 right foot
function sneaker(color, sole = '#ffffff', lace = '#ffffff') {
  return pair((x, s) => {
    const toe = x + s * 44;
    const heel = x - s * 22;
    return (
      path(`M${v(heel, 56)} L${v(toe, 56)} Q${v(toe + s * 6, 78)} ${v(x + s * 10, 90)} L${v(x - s * 6, 112)} Q${v(heel - s * 4, 108)} ${v(heel, 56)} Z`, color, SW) +
      rect(Math.min(heel, toe) - 2, 768 - 60, Math.abs(toe - heel) + 6, 12, 6, sole, 3) +
      `<path d="M${v(x - s * 2, 96)} L${v(x + s * 12, 86)} M${v(x + s * 4, 102)} L${v(x + s * 18, 90)}" stroke="${lace}" stroke-width="4" stroke-linecap="round"/>`
    );
  });
}

function boot(color, top, trim) {
  return pair((x, s) => {
    const toe = x + s * 46;
    const heel = x - s * 24;
    return (
      path(`M${v(heel, 50)} L${v(toe, 50)} Q${v(toe + s * 4, 78)} ${v(x + s * 18, 84)} L${v(x + s * 20, top)} L${v(x - s * 22, top)} L${v(heel - s * 2, 70)} Z`, color, SW) +
      rect(Math.min(heel, toe) - 4, 768 - 56, Math.abs(toe - heel) + 10, 12, 6, outline(color, 0.25), 3) +
      (trim ? rect(x - 24, 768 - top - 6, 48, 14, 6, trim, 3) : '')
    );
  });
}

const SHOES = {
  6: () => ({ svg: sneaker('#ffffff', '#c9d3dc', '#9aa7b3'), box: [LEG_X[0] - 50, 40, LEG_X[1] + 50, 120] }),
  1: () => ({ svg: sneaker('#e8503a'), box: [LEG_X[0] - 50, 40, LEG_X[1] + 50, 120] }),
  2: () => ({ svg: boot('#ffd23f', 170, '#ff9f40'), box: [LEG_X[0] - 52, 40, LEG_X[1] + 52, 184] }),
  3: () => ({
    // pink ballet flats with a bow
    svg: pair((x, s) => {
      const toe = x + s * 42;
      const heel = x - s * 20;
      return path(`M${v(heel, 56)} L${v(toe, 56)} Q${v(toe + s * 4, 74)} ${v(x + s * 14, 80)} L${v(heel, 82)} Q${v(heel - s * 6, 70)} ${v(heel, 56)} Z`, '#ff8fb1', SW) + ellipse(x + s * 18, 768 - 80, 8, 6, '#ffffff', 2);
    }),
    box: [LEG_X[0] - 48, 44, LEG_X[1] + 48, 104],
  }),
  4: () => ({
    // blue sandals: sole and two straps, toes showing
    svg: pair((x, s) => {
      const toe = x + s * 44;
      const heel = x - s * 22;
      return (
        ellipse((heel + toe) / 2, 768 - 72, 34, 16, GIRL.skin, 3) +
        rect(Math.min(heel, toe) - 2, 768 - 62, Math.abs(toe - heel) + 6, 12, 6, '#a8692c', 3) +
        rect(x - s * 4 - 14, 768 - 92, 30, 10, 4, '#4f86d9', 3) +
        rect(x + s * 16 - 14, 768 - 82, 28, 10, 4, '#4f86d9', 3)
      );
    }),
    box: [LEG_X[0] - 50, 40, LEG_X[1] + 50, 104],
  }),
  5: () => ({ svg: boot('#a8692c', 150, '#fff4dc'), box: [LEG_X[0] - 52, 40, LEG_X[1] + 52, 164] }),
};

// ---- panels ----------------------------------------------------------------

// Left panel: 204 x 500 at (10, 398). Its left edge meets the screen's left
// edge after the layer squeeze (512 + (10 - 102 - 512) * 0.85 = -1.4); the
// four buttons (112 x 100) sit at x 69, y 417 / 303 / 188 / 78 in its space.
const LEFT = { w: 204, h: 500 };
// Right panel: 184 x 600 at (1022, 400), shown 1.2 taller. Its right edge
// meets the screen's right edge (512 + (1022 + 92 - 512) * 0.85 = 1023.7) and
// its 720 shown units run from y 40 to 760; items sit at x 76 (shoes 72).
const RIGHT = { w: 184, h: 600 };
const ITEM = {
  cap: { w: 124, h: [84, 84, 84, 84, 84] },
  pant: { w: 112, h: [128, 114, 100, 88, 76] },
  shirt: { w: 124, h: [96, 96, 96, 96, 96] },
  shoes: { w: 124, h: [84, 84, 84, 84, 84] },
};
const ITEM_Y = {
  cap: [477, 377, 277, 177, 77],
  pant: [503, 370, 248, 140, 49],
  shirt: [520, 410, 300, 190, 80],
  shoes: [477, 377, 277, 177, 77],
};

/** The garment drawn into a w x h item picture, squashed 1/1.2 for the panel's stretch. */
function itemSvg(ctx, g, w, h) {
  const [x0, y0, x1, y1] = g.box;
  const bw = x1 - x0;
  const bh = y1 - y0;
  const pad = 6;
  const k = Math.min((w - 2 * pad) / bw, ((h - 2 * pad) * 1.2) / bh);
  const ky = k / 1.2;
  const tx = w / 2 - k * (x0 + bw / 2);
  const ty = h / 2 - ky * (768 - (y0 + bh / 2));
  return ctx.svg(w, h, `<g transform="translate(${n(tx)} ${n(ty)}) scale(${n(k)} ${n(ky)})">${g.svg}</g>`);
}

function panelLeft() {
  const { w, h } = LEFT;
  const wood = '#ffb3c8';
  return (
    `<path d="M0 4 L${w - 30} 4 Q${w - 4} 4 ${w - 4} 30 L${w - 4} ${h - 30} Q${w - 4} ${h - 4} ${w - 30} ${h - 4} L0 ${h - 4} Z" fill="${wood}" ${st(wood, 6)}/>` +
    `<path d="M0 18 L${w - 36} 18 Q${w - 18} 18 ${w - 18} 36 L${w - 18} ${h - 36} Q${w - 18} ${h - 18} ${w - 36} ${h - 18} L0 ${h - 18} Z" fill="${lighten(wood, 0.45)}"/>` +
    // a ribbon of little hearts along the right side, beside the buttons
    [60, 150, 250, 350, 440].map((y) => `<path d="M150 ${y + 8} C136 ${y - 2} 142 ${y - 14} 150 ${y - 6} C158 ${y - 14} 164 ${y - 2} 150 ${y + 8} Z" fill="#ff8fb1"/>`).join('')
  );
}

function panelRight() {
  const { w, h } = RIGHT;
  const c = '#bfe3f7';
  const ry = 30 / 1.2;
  const p = [];
  p.push(`<rect x="4" y="4" width="${w + 20}" height="${h - 8}" rx="30" ry="${ry}" fill="${c}" ${st(c, 6)}/>`);
  p.push(`<rect x="16" y="14" width="${w}" height="${h - 28}" rx="22" ry="${22 / 1.2}" fill="${lighten(c, 0.55)}"/>`);
  // a clothes rail down the right side
  p.push(`<rect x="150" y="20" width="14" height="${h - 40}" rx="7" fill="#c98b52" ${st('#c98b52', 3)}/>`);
  return p.join('');
}

function categoryButton(ctx, k) {
  const w = 112;
  const h = 100;
  const colors = ['#e8503a', '#4f86d9', '#5aa83c', '#ff9f40'];
  const c = colors[k - 1];
  const g = [CAPS[1](), PANTS[1](), SHIRTS[1](), SHOES[1]()][k - 1];
  const icon = itemSvgInner(g, w - 36, h - 36);
  return ctx.svg(
    w,
    h,
    `<rect x="5" y="5" width="${w - 10}" height="${h - 10}" rx="24" fill="#ffffff" stroke="${outline(c, 0.1)}" stroke-width="7"/>` +
      `<rect x="13" y="13" width="${w - 26}" height="${h - 26}" rx="18" fill="${lighten(c, 0.8)}"/>` +
      `<g transform="translate(18 18)">${icon}</g>`,
  );
}

function itemSvgInner(g, w, h) {
  const [x0, y0, x1, y1] = g.box;
  const k = Math.min(w / (x1 - x0), h / (y1 - y0));
  const tx = w / 2 - k * ((x0 + x1) / 2);
  const ty = h / 2 - k * (768 - (y0 + y1) / 2);
  return `<g transform="translate(${n(tx)} ${n(ty)}) scale(${n(k)})">${g.svg}</g>`;
}

function room() {
  const p = [];
  // wallpaper with soft stripes, a skirting board and a wooden floor
  p.push(`<rect width="1024" height="768" fill="#fde3ec"/>`);
  for (let x = -10; x < 1040; x += 64) p.push(`<rect x="${x}" y="0" width="26" height="600" fill="#fbd3e0"/>`);
  p.push(`<rect y="600" width="1024" height="168" fill="#e7b27a"/>`);
  for (let y = 630; y < 768; y += 34) p.push(`<path d="M0 ${y} L1024 ${y}" stroke="#d39a60" stroke-width="3"/>`);
  p.push(`<rect y="588" width="1024" height="18" fill="#ffffff" ${st('#ffffff', 3)}/>`);
  // a round rug under the girl's feet
  p.push(ellipse(530, 700, 230, 48, '#9fd6ee', 5), ellipse(530, 700, 190, 36, '#cdeefc', 0));
  // a big mirror behind her
  p.push(ellipse(530, 340, 210, 290, '#f3cf7a', 6), ellipse(530, 340, 188, 268, '#e6f6fd', 4));
  p.push(`<path d="M${v(400, 620)} L${v(450, 670)} M${v(410, 560)} L${v(490, 640)}" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>`);
  // bunting across the top, between the settings gear (top left) and the
  // next button (top right, from about x 740 of this picture)
  let flags = '';
  const cols = ['#ff8fb1', '#ffd23f', '#8fd3f4', '#9fe08a'];
  const x0 = 150;
  const x1 = 734;
  const count = 9;
  for (let k = 0; k < count; k++) {
    const x = x0 + 8 + k * ((x1 - x0 - 60) / (count - 1));
    const t = (x + 26 - x0) / (x1 - x0);
    const y = 40 + 4 * t * (1 - t) * 38;
    flags += path(`M${n(x)} ${n(y)} L${n(x + 52)} ${n(y + (t < 0.5 ? 6 : -6))} L${n(x + 26)} ${n(y + 48)} Z`, cols[k % 4], 3);
  }
  p.push(`<path d="M${x0} 40 Q${(x0 + x1) / 2} 116 ${x1} 40" fill="none" stroke="#a8692c" stroke-width="4"/>`, flags);
  // a plant and a hat stand near the edges, kept low and simple
  p.push(ellipse(185, 470, 50, 40, '#5aa83c', 4), ellipse(160, 500, 34, 28, '#6dbb45', 4), ellipse(212, 500, 32, 26, '#6dbb45', 4), rect(150, 530, 70, 84, 10, '#ff9f40', 4));
  p.push(rect(846, 330, 14, 260, 6, '#c98b52', 4), ellipse(853, 768 - 180, 44, 10, '#c98b52', 4));
  p.push(ellipse(853, 768 - 450, 34, 14, '#4f86d9', 4), ellipse(853, 768 - 466, 22, 18, '#4f86d9', 4));
  p.push(sparkle(300, 768 - 650, 12, '#ffffff'), sparkle(760, 768 - 620, 10, '#ffffff'), sparkle(700, 768 - 300, 8, '#ffffff'));
  return p.join('');
}

export default function dressup(ctx) {
  const out = [];
  out.push({ name: 'Dressup_bg.png', w: 1024, h: 768, desc: 'dress-up room: striped wallpaper, a big mirror behind the girl, a rug under her feet; stretched 1.2 under the 0.85 squeeze', svg: ctx.svg(1024, 768, room()) });
  out.push({ name: 'Dressup_panel_left.png', w: LEFT.w, h: LEFT.h, desc: 'category panel, 204 x 500 at (10, 398): its left edge meets the screen edge after the squeeze; holds the four buttons at x 69', svg: ctx.svg(LEFT.w, LEFT.h, panelLeft()) });
  const cats = ['caps', 'pants', 'shirts', 'shoes'];
  for (let k = 1; k <= 4; k++) {
    out.push({ name: `Dressup_panel_button_${k}.png`, w: 112, h: 100, desc: `category button ${k} (${cats[k - 1]}), 112 x 100, in the left panel at (69, ${[417, 303, 188, 78][k - 1]})`, svg: categoryButton(ctx, k) });
  }
  out.push({ name: 'Dressup_panel_right.png', w: RIGHT.w, h: RIGHT.h, desc: 'item panel, 184 x 600 at (1022, 400), shown 1.2 taller (y 40..760): its right edge meets the screen edge after the squeeze; items at x 76', svg: ctx.svg(RIGHT.w, RIGHT.h, panelRight()) });
  const sets = { cap: CAPS, pant: PANTS, shirt: SHIRTS, shoes: SHOES };
  for (const [cat, set] of Object.entries(sets)) {
    for (let i = 1; i <= 5; i++) {
      const g = set[i]();
      const w = ITEM[cat].w;
      const h = ITEM[cat].h[i - 1];
      out.push({
        name: `Dressup_panel_${cat}_${i}.png`,
        w,
        h,
        desc: `panel item: ${cat} ${i}, ${w} x ${h} at (${cat === 'shoes' ? 72 : 76}, ${ITEM_Y[cat][i - 1]}) in the item panel; drawn 1/1.2 as tall since the panel stretches it`,
        svg: itemSvg(ctx, g, w, h),
      });
    }
  }
  out.push(windowed(ctx, 'Dressup_char.png', CHAR.x, CHAR.y, CHAR.w, CHAR.h, girl(), 'the delivery girl without her cap in a white vest and shorts, centred (525, 406); head centre (532, 668.6) so her eyes are centred on (532, 661)'));
  const eb = eyesClosedBox(HEAD.r);
  out.push(windowed(ctx, 'Dressup_char_EB.png', 532, 661, eb.w, eb.h, eyesClosed(HEAD.x, 768 - HEAD.y, HEAD.r, GIRL.skin), "the girl's closed eyes, placed at (532, 661) exactly over her open eyes (blink)"));
  const worn = [
    ['cap', CAPS, [1, 2, 3, 4, 5]],
    ['pant', PANTS, [1, 2, 3, 4, 5]],
    ['shirt', SHIRTS, [1, 2, 3, 4, 5]],
    ['shoes', SHOES, [1, 2, 3, 4, 5, 6]],
  ];
  for (const [cat, set, nums] of worn) {
    const wv = WORN[cat];
    for (const i of nums) {
      out.push(
        windowed(ctx, `Dressup_main_${cat}_${i}.png`, wv.x, wv.y, wv.w, wv.h, set[i]().svg, `${cat} ${i} as worn: the ${wv.w} x ${wv.h} window of the girl's body under the worn sprite at (${wv.x}, ${wv.y})${cat === 'shoes' && i === 6 ? '; the plain sneakers she starts in' : ''}`),
      );
    }
  }
  return out;
}

