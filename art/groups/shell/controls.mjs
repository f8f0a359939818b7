// The controls every play scene shares: the settings fan, the next button
// and the hint hand.

import { squeezedRoundButton } from '../../lib/buttons.mjs';

// The fan moves each button 1.2 of its own width to the right, so 76 px
// buttons end 91, 182 and 273 units from the settings button: close enough
// to read as one group, with a 15 px gap between neighbours. The overlay
// lives on the squeezed layer of every scene but the ride, so the buttons are
// drawn for it (round there, a little wide on the ride's unsqueezed street).
const SETTING = 76;

export function settings(ctx) {
  const P = ctx.palette;
  const b = (name, fill, icon, desc) => ({
    name,
    w: SETTING,
    h: SETTING,
    desc,
    svg: ctx.svg(SETTING, SETTING, squeezedRoundButton(SETTING, fill, icon)),
  });
  return [
    b('setting_1.png', P.orange, 'gear', 'settings overlay: the settings button (gear) that opens and folds the fan, 76 px picture, round on the squeezed screen'),
    b('setting_2.png', P.basil, 'house', 'settings overlay: home button (back to the pizza selection), 76 px picture, round on the squeezed screen'),
    b('setting_3.png', P.purple, 'note', 'settings overlay: music switch while music is on, 76 px picture, round on the squeezed screen'),
    b('Setting_3_off.png', '#a39a92', 'noteOff', 'settings overlay: music switch while music is off (crossed note, grey), 76 px picture, round on the squeezed screen'),
    b('setting_4.png', '#4fa3e0', 'camera', 'settings overlay: screenshot-and-share button (camera), 76 px picture, round on the squeezed screen'),
  ];
}

export function nextButton(ctx) {
  // 112 px: a big, friendly target at (1015, 699) that stays inside the
  // squeezed screen's top right corner (drawn at about x 893..986); the
  // button is drawn for that squeeze, so it is round there.
  return {
    name: 'Level_next_btn.png',
    w: 112,
    h: 112,
    desc: 'next button of every play scene: round green button with a white arrow in a 112 px picture, drawn for the 0.85 squeeze',
    svg: ctx.svg(112, 112, squeezedRoundButton(112, '#4cb848', 'arrow', { iconSize: 0.66 })),
  };
}

export function hintHand(ctx) {
  // Drawn pointing up and to the left, 55 degrees from vertical: the hint's
  // 235 degree clockwise rotation then points it straight down. The finger
  // tip is about 50 px from the centre, so a hand hovering 80..120 units
  // above a target touches it with the tip.
  const S = 150;
  const hand = ctx.place('backhand-index-pointing-up', 20, 20, 110, { rotate: -55 });
  const halo =
    `<defs><filter id="halo" x="-20%" y="-20%" width="140%" height="140%">` +
    `<feMorphology in="SourceAlpha" operator="dilate" radius="4" result="fat"/>` +
    `<feFlood flood-color="#ffffff"/><feComposite in2="fat" operator="in" result="white"/>` +
    `<feGaussianBlur in="fat" stdDeviation="3" result="soft"/>` +
    `<feFlood flood-color="#4a2f1d" flood-opacity="0.35"/><feComposite in2="soft" operator="in" result="shadow"/>` +
    `<feOffset in="shadow" dx="3" dy="4" result="shadow2"/>` +
    `<feMerge><feMergeNode in="shadow2"/><feMergeNode in="white"/><feMergeNode in="SourceGraphic"/></feMerge>` +
    `</filter></defs>`;
  return {
    name: 'hand_indigation.png',
    w: S,
    h: S,
    desc: 'hint hand: pointing up-left 55 degrees from vertical (points straight down at the hints\' 235 degree rotation), white halo so it reads on any scene',
    svg: ctx.svg(S, S, `${halo}<g filter="url(#halo)">${hand}</g>`),
  };
}
