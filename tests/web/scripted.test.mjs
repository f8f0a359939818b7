// Scripted runs in the browser against the same scripts run by `crustwick --headless`: both
// step a fixed 1/60 s per frame, so scenes, globals, sounds and pictures must agree.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  comparePictures, dump, openGame, pngDataUrl, readPageFile, repo, runDesktop, serverAndBrowsers,
  waitForGameTime,
} from './support.mjs';

const env = serverAndBrowsers({ fast: true });

/// The names of a script's `dump FILE` lines.
function dumpsOf(script) {
  return fs.readFileSync(script, 'utf8').split('\n')
    .map((line) => line.replace(/#.*/, '').trim().split(/\s+/))
    .filter((words) => words[1] === 'dump').map((words) => words[2]);
}

/// What must be the same on both platforms at one moment.
function comparable(d) {
  return {
    time: d.time,
    frames: d.frames,
    scene: d.scene,
    transition: d.transition,
    settings: d.settings,
    audio: d.audio,
    host_calls: d.host_calls,
    urls: d.urls,
    log: d.log,
    game: d.game,
  };
}

test('a first visit plays the same in the browser as headless, dump by dump', async () => {
  const script = path.join(repo, 'tests/e2e/scripts/first_visit.script');
  const desktop = runDesktop(['--script', script, '--seed', '7', '--until', '38.9']);
  const { page, problems } = await openGame(
    env.browser, env.server.url, '?script=/scripts/e2e/first_visit.script&seed=7&until=38.9');
  await waitForGameTime(page, 38.9);

  const names = dumpsOf(script);
  assert.ok(names.length >= 10, 'the script dumps along the way');
  const scenes = [];
  for (const name of names) {
    const web = JSON.parse(await readPageFile(page, name));
    const headless = JSON.parse(fs.readFileSync(path.join(desktop, name), 'utf8'));
    assert.deepEqual(comparable(web), comparable(headless), `${name} differs`);
    scenes.push(web.scene);
  }
  // The run went where the script leads, so the comparison covered real play.
  assert.deepEqual([...new Set(scenes)], ['SplashScreen', 'Main_Scrren', 'LevelScreen', 'Phase_1']);
  const last = await dump(page);
  assert.equal(last.game.which_pizza, 3);
  assert.ok(last.audio.effects.some((e) => e.file === 'cheer.mp3'), 'a cheer was played');
  assert.deepEqual(problems, []);
  await page.close();
  fs.rmSync(desktop, { recursive: true, force: true });
});

test('the title and Phase 1 look as on the desktop, up to antialiasing', async () => {
  const desktop = runDesktop(['--script', path.join(repo, 'tests/web/scripts/pictures.script'),
                              '--seed', '1', '--until', '19.3']);
  const { page, problems } = await openGame(
    env.steadyBrowser, env.server.url, '?script=/scripts/web/pictures.script&seed=1&until=19.3');
  await waitForGameTime(page, 19.3);
  assert.equal((await dump(page)).scene, 'Phase_1');

  const title = pngDataUrl(path.join(desktop, 'title.png'));
  const phase1 = pngDataUrl(path.join(desktop, 'phase1.png'));
  // What the page shows at the end, and the pictures the script saved in the env.browser.
  const canvas = await page.$('#canvas');
  const shown = 'data:image/png;base64,' + (await canvas.screenshot({ encoding: 'base64' }));
  const pairs = {
    'title saved': [await readPageFile(page, 'title.png'), title],
    'phase 1 saved': [await readPageFile(page, 'phase1.png'), phase1],
    'phase 1 on screen': [shown, phase1],
  };
  for (const [what, [web, headless]] of Object.entries(pairs)) {
    assert.ok(web, `${what}: no picture`);
    const d = await comparePictures(page, web, headless);
    assert.ok(d.far < 0.005 && d.worstTile < 0.3 && d.mean < 4, `${what}: ${JSON.stringify(d)}`);
  }
  // The measure tells two different moments apart.
  const unlike = await comparePictures(page, pairs['title saved'][0], phase1);
  assert.ok(unlike.far > 0.2, `title against Phase 1: ${JSON.stringify(unlike)}`);
  assert.deepEqual(problems, []);
  await page.close();
  fs.rmSync(desktop, { recursive: true, force: true });
});
