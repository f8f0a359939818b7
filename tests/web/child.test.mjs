// A child's first visit on a tablet-sized page with touch, in real time: the splash, the title
// (music off, the exit question answered "stay"), Play, a pizza, all of Phase 1 by dragging,
// the next button into Phase 2, the browser's back button, a hidden tab, and a reload that
// keeps the music off. The page's console must stay free of errors all along.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  dump, findImage, imagePoint, openGame, serverAndBrowsers, waitForDump,
} from './support.mjs';

const env = serverAndBrowsers();

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function tap(page, image) {
  const p = await imagePoint(page, await dump(page), image);
  await page.touchscreen.tap(p.x, p.y);
}

/// A finger from the node showing `image` to the node showing `target`, over about 0.5 s.
async function drag(page, image, target) {
  const d = await dump(page);
  const from = await imagePoint(page, d, image);
  const to = await imagePoint(page, d, target);
  const finger = await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 15; ++i) {
    await finger.move(from.x + ((to.x - from.x) * i) / 15, from.y + ((to.y - from.y) * i) / 15);
    await sleep(30);
  }
  await finger.end();
}

async function atGameTime(page, seconds) {
  return waitForDump(page, (d) => d.time >= seconds, `game time ${seconds} s`);
}

const inScene = (name) => (d) => d.scene === name && d.transition === null;

test('a child plays from the splash into Phase 2, goes back, and the music stays off', async () => {
  // A tablet in landscape: wider than 4:3, so the game is letterboxed, at two device pixels
  // per CSS pixel.
  const { page, problems } = await openGame(env.steadyBrowser, env.server.url, '', {
    width: 1280, height: 800, deviceScaleFactor: 2, isMobile: true });
  let dialogs = [];
  page.on('dialog', async (dialog) => {
    dialogs.push(dialog.message());
    await dialog.dismiss();  // "Stay"
  });
  assert.equal((await dump(page)).scene, 'SplashScreen');
  assert.equal((await page.evaluate(() => window.crustwick.audio())).context, 'waiting for a touch');

  // The title takes touches from 7 s on. Sound off; the first touch starts the sound.
  await waitForDump(page, inScene('Main_Scrren'), 'the title screen');
  await atGameTime(page, 7.3);
  await tap(page, 'mainscreen_Sound.png');
  let d = await waitForDump(page, (x) => x.game.isMusicOn === false, 'music off');
  assert.equal(d.settings.isMusicOn, false);
  assert.equal(d.audio.music_volume, 0);
  await page.waitForFunction(() => window.crustwick.audio().context === 'running');

  // Escape is the back key: on the title it asks whether to leave; the child stays.
  await page.keyboard.press('Escape');
  d = await waitForDump(page, () => dialogs.length > 0, 'the exit question');
  assert.deepEqual(dialogs, ['Do you want to leave the game?']);
  assert.ok(d.host_calls.some((c) => c.method === 'showExitPop'));
  await sleep(1200);  // the title takes the back key again after 1 s
  assert.equal((await dump(page)).scene, 'Main_Scrren');

  // Play, then the second pizza once the belts have stopped.
  await tap(page, 'mainscreen_Play.png');
  d = await waitForDump(page, inScene('LevelScreen'), 'the pizza selection');
  await atGameTime(page, d.time + 5.5);
  await tap(page, 'Level_main_pizza_2.png');
  d = await waitForDump(page, inScene('Phase_1'), 'Phase 1');
  assert.equal(d.game.which_pizza, 2);

  // Phase 1: each ingredient into the bowl when its turn comes. A drop that lands is answered
  // with a reward sound when its touch lock ends (2.75 s); a drag the scene does not take yet
  // (locked, or the item still sliding in) is tried again a little later.
  const rewards = (x) => x.audio.effects.filter((e) => e.file !== 'tap button.mp3').length;
  const ingredients = ['Phase_1_flour_bag.png', 'Phase_1_egg_tray.png', 'Phase_1_cheese.png',
                       'Pase_1_sugar_bag.png', 'Pase_1_salt_bag.png', 'phase_1_milk_bottle_1.png'];
  await atGameTime(page, d.time + 1.2);
  for (const image of ingredients) {
    for (let attempt = 1; ; ++attempt) {
      const start = await dump(page);
      await drag(page, image, 'Phase_1_bowlBack.png');
      const after = await waitForDump(page, (x) => rewards(x) > rewards(start) ||
                                      x.time > start.time + 4.5, `a reward for ${image}`);
      if (rewards(after) > rewards(start)) break;
      assert.ok(attempt < 8, `${image} never went into the bowl`);
    }
  }
  d = await dump(page);
  await tap(page, 'Phase_1_machine_btn.png');
  d = await waitForDump(page, (x) => findImage(x, 'Level_next_btn.png') &&
                          x.audio.effects.some((e) => e.file === 'cheer.mp3'), 'the next button');
  await atGameTime(page, d.time + 0.5);
  await tap(page, 'Level_next_btn.png');
  d = await waitForDump(page, inScene('Phase_2'), 'Phase 2');

  // The browser's back button is the back key: Phase 2 leads back to the selection.
  await atGameTime(page, d.time + 1.0);
  await page.evaluate(() => history.back());
  d = await waitForDump(page, (x) => x.scene === 'LevelScreen', 'the selection after back');
  assert.ok(d.log.some((l) => l.line === 'Key with keycode 6 released'));
  assert.equal(await page.evaluate(() => history.state && history.state.hearthGuard), true,
               'the page is still there to take the next back');

  // Another tab in front hides the page: the game goes to the background and comes back.
  const other = await env.steadyBrowser.newPage();
  await other.bringToFront();
  d = await waitForDump(page, (x) => !x.audio.music_playing, 'music paused while hidden');
  assert.equal((await page.evaluate(() => window.crustwick.audio())).musicPaused, true);
  const hiddenAt = d.time;
  await sleep(500);
  assert.ok((await dump(page)).time - hiddenAt < 0.05, 'no game time passes while hidden');
  await page.bringToFront();
  await other.close();
  d = await waitForDump(page, (x) => x.audio.music_playing && x.time > hiddenAt + 0.2,
                        'music and time going again');
  assert.equal((await page.evaluate(() => window.crustwick.audio())).musicPaused, false);

  // A reload starts the game again with the settings kept: the music is still off.
  dialogs = [];
  await page.reload();
  await page.evaluate(() => window.crustwick.ready);
  d = await waitForDump(page, inScene('Main_Scrren'), 'the title after the reload');
  assert.equal(d.settings.isMusicOn, false);
  assert.equal(d.game.isMusicOn, false);
  assert.equal(d.audio.music_volume, 0);
  assert.equal(d.settings.isGameLaunchFirstTime, true);
  // Sound on again: the first touch of this page starts Web Audio, and the title's music
  // plays, looped, at the switch's volume.
  await atGameTime(page, 7.3);
  await tap(page, 'mainscreen_Sound_off.png');
  d = await waitForDump(page, (x) => x.game.isMusicOn === true, 'music on');
  assert.equal(d.audio.music_volume, 0.5);
  await page.waitForFunction(() => window.crustwick.audio().musicPlaying);
  const sound = await page.evaluate(() => window.crustwick.audio());
  assert.equal(sound.context, 'running');
  assert.equal(sound.music, '/assets/bg_sound.mp3');
  assert.equal(sound.musicLoops, true);
  assert.equal(sound.musicVolume, 0.5);
  assert.deepEqual(problems, []);
  await page.close();
});
