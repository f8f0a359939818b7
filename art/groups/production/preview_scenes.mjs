// Scene moments for preview.mjs: the sprites of each production scene as
// the scenes lay them out (design coordinates, y up). Keep in step with the
// layout notes of the phase modules.

const BG = (img, stretch) => ({ img, x: 512, y: 384, sx: stretch ? 1.2 : 1 });

function phase1(state) {
  const s = [];
  s.push(BG('Phase_1_bg.png', true));
  s.push({ img: 'Phase_1_machine_1_1.png', x: 436, y: 261 });
  s.push({ img: 'Phase_1_bowlFront.png', x: 496, y: 234 });
  s.push({ img: 'Phase_1_machine_2.png', x: 360, y: 346, ax: 0.15, ay: 0.25, rot: state.mixing ? 30 : -20 });
  s.push({ img: `Phase_1_machine_mixer_ani_${state.whisk ?? 1}.png`, x: 513, y: 262, visible: !!state.mixing });
  s.push({ img: 'Phase_1_machine_1.png', x: 436, y: 261 });
  s.push({ img: 'Phase_1_machine_btn.png', x: 363, y: 197, rot: state.mixing ? 180 : 0 });
  s.push({ img: 'Phase_1_bowlBack.png', x: 496, y: 234, z: 5 });
  s.push({ img: 'Phase_1_egg_tray.png', x: 861, y: 307, box: state.boxes });
  s.push({ img: 'Phase_1_egg_tray_main.png', x: 893, y: 311, visible: !state.noEggs });
  if (state.crack) s.push({ img: `Phase_1_broken_egg_${state.crack}.png`, x: 501, y: state.crackY ?? 360 });
  if (state.egg) s.push({ img: 'Phase_1_broken_egg_1.png', x: state.egg[0], y: state.egg[1], z: 6, box: true });
  s.push({ img: 'Phase_1_cheese.png', x: state.cheese?.[0] ?? 862, y: state.cheese?.[1] ?? 458, z: state.cheese ? 4 : 6, box: state.boxes });
  const bag = (img, key) => {
    const b = state[key];
    if (!b) return;
    s.push({ img, x: b[0], y: b[1], rot: b[2] ?? 0, z: 6, box: state.boxes });
  };
  bag('Phase_1_flour_bag.png', 'flour');
  bag('Pase_1_sugar_bag.png', 'sugar');
  bag('Pase_1_salt_bag.png', 'salt');
  bag('phase_1_milk_bottle_1.png', 'milk');
  if (state.flourPour) s.push({ img: `Phase_1_flour_ani_${state.flourPour}.png`, x: 560, y: 298 });
  if (state.grainPour) s.push({ img: `Pase_1_salt_ani_${state.grainPour}.png`, x: 560, y: 298 });
  if (state.milkPour) s.push({ img: `phase_1_milk_ani_${state.milkPour}.png`, x: 545, y: 265 });
  return s;
}

function conveyor(s, dy = 0, stretchBack = true) {
  s.push({ img: 'Roller_back_part.png', x: 516, y: 81 - dy, sx: stretchBack ? 1.2 : 1 });
  for (const x of [136, 438, 720, 1011]) s.push({ img: 'Roller_round.png', x, y: 58 - dy });
  s.push({ img: 'Roller_ani_1.png', x: 1115, y: 168 - dy, ax: 1 });
  s.push({ img: 'Roller_ani_1.png', x: -930, y: 168 - dy, ax: 1 });
}

function bowl2(at, rot, doughScale = 1, z = 2) {
  return {
    img: 'Phase_2_bowlFront.png', x: at[0], y: at[1], rot, z, box: true,
    children: [
      { img: 'Phase_2_bowlBack.png', x: 111, y: 91, z: -1 },
      { img: 'Phase_2_dough_in_bowl.png', x: 199, y: 105, ax: 0.9, ay: 0.6, s: doughScale, z: -1 },
    ],
  };
}

function phase2(st) {
  const s = [];
  s.push(BG('Phase_2_bg.png', false));
  s.push({ img: 'Phase_2_Machine_main.png', x: 370, y: 589 });
  s.push({ img: 'Phase_2_Machine_main.png', x: 869, y: 597 });
  s.push({ img: 'Phase_2_Machine_back.png', x: 520, y: 391 });
  s.push({ img: 'Phase_2_Machine_mixer_2.png', x: 203, y: 573, ax: 0.5, ay: 0.1, sx: 1, sy: st.hl ?? 0 });
  s.push({ img: 'Phase_2_Machine_mixer_2.png', x: 703, y: 573, ax: 0.5, ay: 0.1, sx: 1, sy: st.hr ?? 0 });
  s.push({ img: 'Phase_2_Machine_up.png', x: 544, y: 540, z: 2 });
  s.push({ img: `Phase_2_machine_button_${st.leftOn ? 'up' : 'down'}.png`, x: 376, y: 392, box: st.boxes });
  s.push({ img: `Phase_2_machine_button_${st.rightOn ? 'up' : 'down'}.png`, x: 912, y: 392 });
  conveyor(s);
  if (st.bowl) s.push(bowl2(st.bowl, st.bowlRot ?? 0, st.dough ?? 1, st.bowlRot ? 1 : 2));
  if (st.pl) s.push({ img: `Phase_2_machine_ani_${st.pl}.png`, x: 162, y: 585, z: 1 });
  if (st.pr) s.push({ img: `Phase_2_machine_ani_${st.pr}.png`, x: 612, y: 577, z: 1 });
  for (const [x, y, sc] of st.balls ?? []) s.push({ img: 'Phase_2_pizza_ball.png', x, y, s: sc ?? 1 });
  return s;
}

function phase3(st) {
  const s = [];
  s.push(BG('Phase_3_bg.png', true));
  conveyor(s);
  for (const [x, y] of st.balls ?? []) s.push({ img: 'Phase_3_dough_ball.png', x, y });
  for (const [x, y] of st.plates ?? [[510, 158]]) s.push({ img: 'Phase_3_dough_plate.png', x, y });
  s.push({ img: 'Phase_3_machine_main.png', x: 509, y: 227, z: 2 });
  s.push({ img: `Phase_3_machine_${st.green ? 'green' : 'red'}_light.png`, x: 574, y: 265, z: 2 });
  s.push({ img: 'Phase_3_machine_handle.png', x: 506, y: 228, ax: 0.5, ay: 0.95, rot: st.up ? 180 : 0, z: 2, box: true });
  return s;
}

function phase4(st) {
  const s = [];
  s.push(BG('Phasse_4_bg.png', false));
  s.push({ img: 'Phase_4_machine_back.png', x: 516, y: 81, sx: 1.2 });
  for (const [x, y] of [[136, 96], [136, 39], [426, 96], [426, 39], [700, 44], [992, 44]]) s.push({ img: 'Roller_round.png', x, y });
  s.push({ img: `Phase_4_machine_ani_${st.fl ?? 1}.png`, x: 595, y: 189, ax: 1, sx: 1.2 });
  s.push({ img: st.fr ? `Phase_4_machine_ani_${st.fr}.png` : 'Roller_ani_1.png', x: 524, y: 144, ax: 0, sx: 1.2 });
  const plates = st.plates ?? [[882, 377], [882, 389], [882, 403], [882, 415]];
  plates.forEach(([x, y], i) => s.push({ img: 'Phasse_4_pizza_plate.png', x, y, z: 1, box: st.boxes && i === 3 }));
  s.push({ img: 'Phasse_4_Machine.png', x: 517, y: 201, z: 3 });
  for (const [x, y, r] of st.bases ?? [[476, 172, 0]]) s.push({ img: 'Phasse_4_pizza.png', x, y, rot: r, z: 2 });
  return s;
}

function phase5(st) {
  const s = [];
  s.push(BG('Phasse_5_bg.png', false));
  conveyor(s);
  s.push({ img: 'Phasse_5_machine_main.png', x: 486, y: 515 });
  s.push({ img: 'Phasse_5_machine_handel_1.png', x: 317, y: 428, ax: 0.05, rot: st.chilliDown ? 90 : 0, box: st.boxes });
  s.push({ img: 'Phasse_5_machine_handel_2.png', x: 848, y: 428, ax: 0.05, rot: st.mayoDown ? 90 : 0, box: st.boxes });
  if (st.cs) s.push({ img: `Phasse_5_chilli_ani_machine_${st.cs}.png`, x: 209, y: 232, z: 2 });
  if (st.ms) s.push({ img: `Phasse_5_mayonise_machine_ani_${st.ms}.png`, x: 741, y: 232, z: 2 });
  for (const [x, y, c, m] of st.plates ?? []) {
    s.push({
      img: 'Phasse_5_pizza_plate.png', x, y, box: st.boxes,
      children: [
        { img: 'Phasse_5_chilli_ani_4.png', x: 130, y: 64, s: c },
        { img: 'Phasse_5_mayonise_ani_4.png', x: 130, y: 64, s: m },
      ],
    });
  }
  return s;
}

function phase6(st) {
  const k = st.kind ?? 1;
  const s = [];
  s.push(BG('Phase_2_bg.png', false));
  s.push({ img: 'Phase_2_Machine_main.png', x: 370, y: 589 });
  s.push({ img: 'Phase_2_Machine_main.png', x: 869, y: 597 });
  s.push({ img: 'Phase_6_Machine_back.png', x: 498, y: 546 });
  s.push({ img: 'Phase_6_Machine_up.png', x: 499, y: 547, z: 2 });
  [[139, 595], [166, 585], [237, 585], [651, 578], [679, 577], [757, 592]].forEach(([x, y], i) => s.push({ img: `Phase_6_machine_vegis_${[3, 7, 1, 5, 9, 2][i]}.png`, x, y, s: 0.75 }));
  s.push({ img: `Phase_2_machine_button_${st.leftOn ? 'up' : 'down'}.png`, x: 376, y: 392 });
  s.push({ img: 'Phase_2_machine_button_down.png', x: 912, y: 392 });
  conveyor(s);
  for (const [x, y, parts] of st.plates ?? []) {
    s.push({
      img: 'Phasse_6_pizza_plate.png', x, y,
      children: [1, 2, 3, 4].map((i) => ({ img: `Pizza_${k}_part_${i}.png`, x: 120, y: 51, visible: parts >= i })),
    });
  }
  if (st.dropL) s.push({ img: `Pizza_${k}_part_${st.dropL[2]}.png`, x: st.dropL[0], y: st.dropL[1], z: 1, s: st.dropL[3] ?? 1 });
  return s;
}

const PUFFS = [[68, 203], [146, 180], [232, 203]];

function phase7(st) {
  const k = st.kind ?? 1;
  const s = [];
  s.push(BG('Phase_7_bg.png', true));
  conveyor(s, 10);
  s.push({ img: 'Phase_7_owen_main.png', x: 518, y: 247, z: 2 });
  s.push({ img: 'Phase_7_owen_button.png', x: 709, y: 182, rot: st.on ? 50 : -50, z: 2, box: st.boxes });
  s.push({ img: `Phase_7_owen_button_${st.on ? 'green' : 'red'}.png`, x: 667, y: 338, z: 2 });
  s.push({ img: 'Phase_7_owen_needle.png', x: 707, y: 273, z: 2 });
  for (const [x, baked, smoke] of st.pizzas ?? []) {
    s.push({
      img: baked ? `Level_main_pizza_${k}_backed.png` : `Level_main_pizza_${k}.png`, x, y: 165, box: st.boxes,
      children: PUFFS.map(([px, py], i) => ({ img: `Phase_7_smoke_ani_${((i + (smoke ?? 0)) % 3) + 1}.png`, x: px, y: py, visible: !!smoke })),
    });
  }
  return s;
}

function phase8(st) {
  const k = st.kind ?? 1;
  const s = [];
  s.push(BG('Phase_7_bg.png', true));
  conveyor(s, 10);
  for (const [x, closed] of st.boxes ?? []) {
    s.push({
      img: closed ? 'Phase_8_pizza_ani_3.png' : 'Phase_8_pizza_ani_1.png', x, y: 251, box: st.showBoxes,
      children: closed ? [] : [{ img: `Phase_8_Pizza_${k}.png`, x: 138, y: 78 }],
    });
  }
  return s;
}

export const SCENES = [
  { id: 'p1_start', title: 'Phase 1 start (flour bag in, boxes)', sprites: phase1({ flour: [1000, 353], boxes: true }), rects: [[569, 303, 50, 50]] },
  { id: 'p1_flour', title: 'Phase 1 flour pour', sprites: phase1({ flour: [619, 328, -35], flourPour: 1 }) },
  { id: 'p1_flour2', title: 'Phase 1 flour pour frame 2', sprites: phase1({ flour: [619, 328, -35], flourPour: 2 }) },
  { id: 'p1_egg', title: 'Phase 1 carrying egg at hint point', sprites: phase1({ egg: [494, 300], noEggs: true }), rects: [[569, 303, 50, 50]] },
  { id: 'p1_crack', title: 'Phase 1 egg crack frame 3 + cheese in bowl', sprites: phase1({ crack: 3, noEggs: true, cheese: [498, 205] }) },
  { id: 'p1_sugar', title: 'Phase 1 sugar pour', sprites: phase1({ sugar: [619, 328, -55], grainPour: 1, noEggs: true, cheese: [498, 205] }) },
  { id: 'p1_salt', title: 'Phase 1 salt pour', sprites: phase1({ salt: [619, 328, -55], grainPour: 2, noEggs: true, cheese: [498, 205] }) },
  { id: 'p1_milk', title: 'Phase 1 milk pour frame 2', sprites: phase1({ milk: [619, 328, -55], milkPour: 2, noEggs: true, cheese: [498, 205] }) },
  { id: 'p1_milk_rest', title: 'Phase 1 milk bottle at rest', sprites: phase1({ milk: [1000, 353], noEggs: true, cheese: [498, 205], boxes: true }) },
  { id: 'p2_start', title: 'Phase 2 start, bowl at rest', sprites: phase2({ bowl: [100, 208], boxes: true }), rects: [[26, 580, 75, 75], [582, 583, 75, 75]] },
  { id: 'p2_pourL', title: 'Phase 2 pouring left', sprites: phase2({ bowl: [49, 669], bowlRot: 50, dough: 0.5, pl: 1, hl: 0.5 }) },
  { id: 'p2_runL', title: 'Phase 2 left machine running', sprites: phase2({ hl: 0.7, leftOn: true, balls: [[195, 397, 0.2], [195, 300], [195, 172], [420, 172], [640, 172]] }) },
  { id: 'p2_pourR', title: 'Phase 2 pouring right', sprites: phase2({ bowl: [519, 643], bowlRot: 50, dough: 0.4, pr: 2, hr: 0.6, balls: [[900, 172], [1060, 172]] }) },
  { id: 'p2_drag', title: 'Phase 2 dragging bowl to the left hopper', sprites: phase2({ bowl: [150, 500] }), rects: [[26, 580, 75, 75]] },
  { id: 'p2_runR', title: 'Phase 2 right machine running', sprites: phase2({ hl: 0, hr: 0.6, rightOn: true, balls: [[700, 397, 0.3], [700, 250], [860, 172], [1000, 172]] }) },
  { id: 'p3_wait', title: 'Phase 3 ball waiting', sprites: phase3({ balls: [[295, 161]] }), marks: [[502, 280], [502, 320]] },
  { id: 'p3_in', title: 'Phase 3 ball in, handle up', sprites: phase3({ up: true, green: true }), marks: [[502, 360], [502, 400]] },
  { id: 'p3_out', title: 'Phase 3 plate riding off', sprites: phase3({ plates: [[800, 161]], balls: [[100, 161]] }) },
  { id: 'p4_wait', title: 'Phase 4 base waiting', sprites: phase4({ boxes: true }), rects: [[650, 90, 80, 75]], marks: [[880, 440], [733, 140]] },
  { id: 'p4_drag', title: 'Phase 4 dragging a pan', sprites: phase4({ plates: [[882, 377], [882, 389], [882, 403], [733, 140]], boxes: true }), rects: [[650, 90, 80, 75]] },
  { id: 'p4_slide', title: 'Phase 4 base tipping onto the pan', sprites: phase4({ plates: [[882, 377], [882, 389], [882, 403], [742, 130]], bases: [[650, 150, 30]], fl: 3 }) },
  { id: 'p4_on', title: 'Phase 4 base on the pan', sprites: phase4({ plates: [[882, 377], [882, 389], [742, 130]], bases: [[742, 136, 0]], fl: 4, fr: 2 }) },
  { id: 'p5_wait', title: 'Phase 5 base under the chilli head', sprites: phase5({ plates: [[207, 156, 0, 0]], boxes: true }), marks: [[360, 480], [890, 480]] },
  { id: 'p5_chilli', title: 'Phase 5 chilli pouring', sprites: phase5({ plates: [[207, 156, 0.6, 0]], chilliDown: true, cs: 1 }) },
  { id: 'p5_mayo', title: 'Phase 5 mayo pouring', sprites: phase5({ plates: [[742, 156, 1, 0.7]], mayoDown: true, ms: 2 }) },
  { id: 'p5_done', title: 'Phase 5 sauced base leaving', sprites: phase5({ plates: [[980, 156, 1, 1], [60, 170, 0, 0]] }) },
  { id: 'p6_wait', title: 'Phase 6 base under the left dispenser', sprites: phase6({ plates: [[184, 154, 0]] }) },
  { id: 'p6_drop', title: 'Phase 6 dropper flying (pizza 2)', sprites: phase6({ kind: 2, leftOn: true, plates: [[184, 154, 1]], dropL: [185, 280, 2, 0.7] }) },
  { id: 'p6_k1', title: 'Phase 6 pizza 1 done, pizza 3 half', sprites: phase6({ kind: 1, plates: [[703, 156, 4]] }) },
  { id: 'p6_k4', title: 'Phase 6 pizza 4 done', sprites: phase6({ kind: 4, plates: [[703, 156, 4], [184, 154, 2]] }) },
  { id: 'p7_in', title: 'Phase 7 pizza in the oven', sprites: phase7({ pizzas: [[491, false]], boxes: true }), marks: [[709, 260]] },
  { id: 'p7_bake', title: 'Phase 7 baking (pizza 2)', sprites: phase7({ kind: 2, on: true, pizzas: [[491, true]] }) },
  { id: 'p7_out', title: 'Phase 7 baked pizza out, steaming (pizza 3)', sprites: phase7({ kind: 3, pizzas: [[930, true, 1], [100, false]] }) },
  { id: 'p7_out4', title: 'Phase 7 pizza 4 out', sprites: phase7({ kind: 4, pizzas: [[930, true, 2]] }) },
  { id: 'p8_open', title: 'Phase 8 open box', sprites: phase8({ boxes: [[491, false]], showBoxes: true }), marks: [[512, 260], [512, 251]] },
  { id: 'p8_closed', title: 'Phase 8 closed box leaving, next coming (pizza 4)', sprites: phase8({ kind: 4, boxes: [[980, true], [200, false]] }) },
  { id: 'p1_mix', title: 'Phase 1 mixing', sprites: phase1({ mixing: true, whisk: 1, noEggs: true, cheese: [498, 205] }) },
];
