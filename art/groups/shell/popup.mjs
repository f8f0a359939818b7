// The rate-us popup. The panel's children are placed in the panel picture's
// own pixels (origin lower left): close button at (537, 368), stars at
// x = 93 + 99 k, y = 0.55 h, title at (0.5 w, 0.83 h), action buttons at
// (0.5 w, 0.25 h). The panel is 582 wide so the star row (centre 291) sits
// in the middle, and 420 high so everything above lands in the body.

import { roundButton, pillButton } from '../../lib/buttons.mjs';
import { starPath } from './particles.mjs';
import { n } from '../../lib/ctx.mjs';

export const PANEL_W = 582;
export const PANEL_H = 420;
const STAR_OFF = 86; // 99 apart, so 13 px between neighbours
const STAR_ON = 76;

function starIcon(size, fill, line, opts = {}) {
  const c = size / 2;
  const outer = size * 0.47;
  const cy = c + size * 0.03; // a five-point star's visual centre lies below its box centre
  let s = `<path d="${starPath(c, cy, outer, outer * 0.48)}" fill="${fill}" stroke="${line}" stroke-width="${n(size * 0.06)}" stroke-linejoin="round"/>`;
  if (opts.shine) {
    s += `<path d="${starPath(c - size * 0.05, cy - size * 0.06, outer * 0.42, outer * 0.2)}" fill="#fff6c8" opacity="0.8"/>`;
  }
  return s;
}

export function popup(ctx) {
  const P = ctx.palette;
  const W = PANEL_W;
  const H = PANEL_H;
  const svgY = (y) => H - y; // panel node space (y up) -> picture rows (y down)
  const crust = P.crust;

  const panel = [
    // a soft shadow, then the body with a thick crust-coloured rim
    `<rect x="10" y="14" width="${W - 18}" height="${H - 18}" rx="44" fill="#000000" opacity="0.18"/>`,
    `<rect x="6" y="6" width="${W - 16}" height="${H - 16}" rx="42" fill="${P.cream}" stroke="${crust}" stroke-width="10"/>`,
    `<rect x="16" y="16" width="${W - 36}" height="${H - 36}" rx="34" fill="none" stroke="${ctx.outline(crust)}" stroke-width="3" opacity="0.6"/>`,
    // band behind the star row (centre y 0.55 h)
    `<rect x="48" y="${n(svgY(0.55 * H) - 50)}" width="${W - 96}" height="100" rx="50" fill="${P.creamDark}" stroke="${ctx.outline(P.creamDark, 0.2)}" stroke-width="3"/>`,
    ctx.text('Tap a star to rate us!', W / 2, svgY(0.55 * H) + 72, 20, { fill: P.crustDark }),
    // decoration in the free lower corners
    ctx.place('pizza', 24, H - 112, 78, { rotate: -15 }),
    ctx.place('red-heart', W - 96, H - 104, 64, { rotate: 12 }),
  ].join('');

  const ribbon = (w, h) => {
    const f = P.tomato;
    const d = ctx.outline(f);
    return (
      `<path d="M4 ${h * 0.3} L40 ${h * 0.3} L40 ${h - 6} L4 ${h - 6} L18 ${h * 0.65} Z" fill="${d}" stroke="${ctx.outline(d)}" stroke-width="3" stroke-linejoin="round"/>` +
      `<path d="M${w - 4} ${h * 0.3} L${w - 40} ${h * 0.3} L${w - 40} ${h - 6} L${w - 4} ${h - 6} L${w - 18} ${h * 0.65} Z" fill="${d}" stroke="${ctx.outline(d)}" stroke-width="3" stroke-linejoin="round"/>` +
      `<rect x="24" y="4" width="${w - 48}" height="${h - 20}" rx="16" fill="${f}" stroke="${d}" stroke-width="4"/>` +
      ctx.text('Rate Us!', w / 2, h * 0.62, 46, { fill: '#ffffff', stroke: '#7a2a1c', strokeWidth: 6 })
    );
  };

  return [
    {
      name: 'RP_BG.png',
      w: 1024,
      h: 768,
      desc: 'rate popup backdrop: plain dark brown full screen, shown at opacity 150 to dim the scene',
      svg: ctx.svg(1024, 768, `<rect width="1024" height="768" fill="#2a1a10"/>`),
    },
    {
      name: 'RP_Back_Panel.png',
      w: W,
      h: H,
      desc: `rate popup panel ${W}x${H}: cream card with a crust rim; drawn for close (537,368), stars x 93..489 at y 0.55 h, title 0.83 h, buttons 0.25 h in its own pixels`,
      svg: ctx.svg(W, H, panel),
    },
    {
      name: 'RP_Rate_Us.png',
      w: 320,
      h: 84,
      desc: 'rate popup title ribbon "Rate Us!", at (0.5 w, 0.83 h) of the panel, clear of the close button',
      svg: ctx.svg(320, 84, ribbon(320, 84)),
    },
    {
      name: 'Rate_Close_Button.png',
      w: 64,
      h: 64,
      desc: 'rate popup close button (round red, white cross), at (537, 368) in the panel: spans x 505..569, y 336..400',
      svg: ctx.svg(64, 64, roundButton(64, P.tomato, 'cross', { iconSize: 0.7 })),
    },
    {
      name: 'RP_Star_Off.png',
      w: STAR_OFF,
      h: STAR_OFF,
      desc: 'rate popup empty star, 86 px so the five stars 99 apart leave small gaps',
      svg: ctx.svg(STAR_OFF, STAR_OFF, starIcon(STAR_OFF, '#fffaf0', '#c9a36c')),
    },
    {
      name: 'RP_Star_On.png',
      w: STAR_ON,
      h: STAR_ON,
      desc: 'rate popup filled golden star, sits inside the empty star at (0.5 w, 0.49 h) of it',
      svg: ctx.svg(STAR_ON, STAR_ON, starIcon(STAR_ON, P.gold, '#d08a12', { shine: true })),
    },
    {
      name: 'RP_Contect.png',
      w: 250,
      h: 84,
      desc: 'rate popup "Contact Us" button (for 1 to 3 stars), at (0.5 w, 0.25 h) of the panel',
      svg: ctx.svg(250, 84, pillButton(250, 84, '#4fa3e0', 'Contact Us', { fontSize: 34 })),
    },
    {
      name: 'RP_Rate.png',
      w: 250,
      h: 84,
      desc: 'rate popup "Rate Now" button (for 4 or 5 stars), at (0.5 w, 0.25 h) of the panel',
      svg: ctx.svg(250, 84, pillButton(250, 84, P.basil, 'Rate Now', { fontSize: 36 })),
    },
  ];
}
