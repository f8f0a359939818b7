// The page around the game: the canvas letterboxed and sharp, settings in local storage
// (damaged ones kept aside), the query string's words and its mistakes, links in a new tab,
// the share of a screenshot, and leaving through the exit question.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  dump, imagePoint, openGame, serverAndBrowsers, waitForDump, watch,
} from './support.mjs';

const env = serverAndBrowsers({ fast: true });

async function canvasBox(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height,
             bufferWidth: c.width, bufferHeight: c.height };
  });
}

test('the canvas is the largest 4:3 box in the window, centred, at the screen\'s density', async () => {
  // A script with nothing in it: the clock steps one frame per drawn frame, so the title
  // comes sooner, and the touch below is the page's own.
  const { page, problems } = await openGame(
    env.browser, env.server.url, '?script=/scripts/web/idle.script',
    { width: 1200, height: 600, deviceScaleFactor: 1 });
  assert.deepEqual(await canvasBox(page), { left: 200, top: 0, width: 800, height: 600,
                                            bufferWidth: 800, bufferHeight: 600 });
  // A phone turned upright, twice as dense: the box follows at once.
  await page.setViewport({ width: 600, height: 900, deviceScaleFactor: 2, hasTouch: true });
  await page.waitForFunction(() => document.getElementById('canvas').width === 1200);
  assert.deepEqual(await canvasBox(page), { left: 0, top: 225, width: 600, height: 450,
                                            bufferWidth: 1200, bufferHeight: 900 });
  // Touches land where the game drew: Play, tapped on the smaller canvas, plays.
  const d = await waitForDump(page, (x) => x.scene === 'Main_Scrren' && x.time > 7.2, 'the title');
  const play = await imagePoint(page, d, 'mainscreen_Play.png');
  await page.touchscreen.tap(play.x, play.y);
  await waitForDump(page, (x) => x.scene === 'LevelScreen', 'the selection');
  assert.deepEqual(problems, []);
  await page.close();
});

test('damaged settings give a first launch, a warning, and stay kept under another key', async () => {
  const { page, problems } = await openGame(env.browser, env.server.url, '?until=1');
  await page.evaluate(() => {
    localStorage.setItem('UserDefault.json', '{"isMusicOn": fal');
    localStorage.setItem('UserDefault.json.corrupt', 'an older damage');
  });
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warn' || m.type() === 'warning') warnings.push(m.text()); });
  await page.reload();
  await page.evaluate(() => window.crustwick.ready);
  const d = await dump(page);
  assert.equal(d.settings.isGameLaunchFirstTime, true);
  assert.equal(d.settings.isMusicOn, true);
  assert.equal(d.settings.isReviewCancle, 0);
  assert.ok(warnings.some((w) => /UserDefault\.json.*not valid JSON.*UserDefault\.json\.corrupt-2/.test(w)),
            warnings.join('\n'));
  const stored = await page.evaluate(() => ({
    now: JSON.parse(localStorage.getItem('UserDefault.json')),
    older: localStorage.getItem('UserDefault.json.corrupt'),
    damaged: localStorage.getItem('UserDefault.json.corrupt-2'),
  }));
  assert.equal(stored.now.isGameLaunchFirstTime, true);
  assert.equal(stored.older, 'an older damage');
  assert.equal(stored.damaged, '{"isMusicOn": fal');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the query string takes the runner\'s words and says what is wrong with bad ones', async () => {
  const cases = [
    ['?bogus=1', /unknown option '--bogus'/],
    ['?headless', /'headless' is for the desktop program/],
    ['?seed=minus-one', /bad value 'minus-one' for --seed/],
    ['?script=/scripts/web/broken.script', /broken\.script:2/],
    ['?script=/scripts/web/missing.script', /cannot load the script \/scripts\/web\/missing\.script \(404\)/],
  ];
  for (const [query, expected] of cases) {
    const page = await env.browser.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(env.server.url + query);
    await page.waitForFunction(() => !document.getElementById('loading').hidden &&
                               !/Loading/.test(document.getElementById('message').textContent));
    const message = await page.$eval('#message', (m) => m.textContent);
    assert.match(message, expected, query);
    // Only the browser's own line about the missing file, nothing from the game.
    assert.deepEqual(errors.filter((e) => !/404/.test(e)), [], query);
    await page.close();
  }
});

test('links open in a new tab; a blocked tab counts as not opened', async () => {
  const page = await env.browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  const { problems } = watch(page);
  // No real tab (the test machine has no network to take it anywhere), and the second one is
  // refused as a popup blocker would.
  await page.evaluateOnNewDocument(() => {
    window.opened = [];
    window.open = (url, target) => {
      window.opened.push([url, target]);
      return window.opened.length === 2 ? null : {};
    };
  });
  await page.goto(env.server.url + '?script=/scripts/e2e/title_more.script&until=9.2');
  await page.evaluate(() => window.crustwick.ready);
  const d = await waitForDump(page, (x) => x.time >= 9.2 - 1e-4, 'the end of the script');
  const opened = await page.evaluate(() => window.opened);
  assert.equal(opened.length, 2, JSON.stringify(opened));
  assert.ok(opened.every(([url, target]) => /^https:\/\//.test(url) && target === '_blank'));
  assert.deepEqual(d.urls.map((u) => [u.url, u.opened]), [[opened[0][0], true], [opened[1][0], false]]);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a screenshot is shared as a PNG file, or downloaded where the browser cannot share', async () => {
  const page = await env.steadyBrowser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  const { problems } = watch(page);
  // This browser shares files once; the second time it cannot.
  await page.evaluateOnNewDocument(() => {
    window.shared = [];
    navigator.canShare = (data) => !!(data && data.files) && window.shared.length === 0;
    navigator.share = async (data) => {
      const f = data.files[0];
      const head = new Uint8Array(await f.slice(0, 8).arrayBuffer());
      window.shared.push({ name: f.name, type: f.type, size: f.size, head: Array.from(head) });
    };
  });
  const client = await page.createCDPSession();
  await client.send('Browser.setDownloadBehavior', { behavior: 'deny' });
  await page.goto(env.server.url + '?script=/scripts/web/share.script&until=24');
  await page.evaluate(() => window.crustwick.ready);
  let d = await waitForDump(page, (x) => x.time >= 20.5, 'after the first share');
  const shared = await page.evaluate(() => window.shared);
  assert.equal(shared.length, 1);
  assert.equal(shared[0].name, 'Saved_Image.png');
  assert.equal(shared[0].type, 'image/png');
  assert.deepEqual(shared[0].head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.ok(shared[0].size > 10000);
  assert.equal(await page.evaluate(() => Module.lastShare), 'shared');
  assert.equal(d.game.isShareRunning, false, 'the host reported the share finished');
  assert.equal(await page.$eval('#busy', (b) => b.hidden), true);

  // The second share is a download.
  d = await waitForDump(page, (x) => x.time >= 24 - 1e-4, 'after the second share');
  assert.equal(await page.evaluate(() => Module.lastShare), 'download');
  const methods = d.host_calls.map((c) => c.method);
  assert.equal(methods.filter((m) => m === 'sharePhoto').length, 2, methods.join());
  assert.equal(d.game.isShareRunning, false);
  assert.deepEqual(problems, []);
  await page.close();
});

test('leaving through the exit question goes back to the page before, or stays without one', async () => {
  const page = await env.browser.newPage();
  const { problems } = watch(page);
  await page.goto(env.server.url + 'scripts/web/before.html');
  page.on('dialog', (dialog) => dialog.accept());  // "Leave"
  await page.goto(env.server.url + '?script=/scripts/web/leave.script');
  await page.evaluate(() => window.crustwick.ready);
  const start = Date.now();
  for (;;) {
    const title = await page.title().catch(() => '');
    if (title === 'Before' && page.url().endsWith('/scripts/web/before.html')) break;
    assert.ok(Date.now() - start < 60000, `still at ${page.url()}`);
    await new Promise((r) => setTimeout(r, 100));
  }

  // A tab opened straight on the game has nothing to go back to: the game stays.
  const [popup] = await Promise.all([
    new Promise((resolve) => env.browser.once('targetcreated', (t) => resolve(t.page()))),
    page.evaluate((url) => { window.open(url); },
      env.server.url + '?script=/scripts/web/leave.script'),
  ]);
  popup.on('dialog', (dialog) => dialog.accept());
  const popupProblems = watch(popup).problems;
  await popup.waitForFunction(() => window.crustwick && window.crustwick.status === null &&
                              document.getElementById('loading').hidden, { timeout: 60000 });
  assert.equal(await popup.evaluate(() => history.length), 2, 'its own entry and the guard');
  const d = await waitForDump(popup, (x) => x.time > 8.5, 'time after the question');
  assert.equal(d.scene, 'Main_Scrren');
  assert.ok(d.host_calls.some((c) => c.method === 'showExitPop'));
  assert.deepEqual([...problems, ...popupProblems], []);
  await popup.close();
  await page.close();
});
