// Measures the browser build for docs/PERFORMANCE.md and makes the pictures of the game in the
// browser for docs/: bytes to download, time to the first frame from a local server, frame
// times per scene over a whole round, and three pictures on a tablet-sized page.
//   node bench/web/measure.mjs [sizes] [first-frame] [frames] [pictures]   (all without words)
// Needs tools/web.sh build first. Figures are printed; nothing here asserts a target.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {
  dump, launchBrowser, openGame, repo, startServer, waitForGameTime, webDir,
} from '../../tests/web/support.mjs';

const words = process.argv.slice(2);
const wanted = (w) => words.length === 0 || words.includes(w);

function sizes() {
  const rows = [];
  for (const name of fs.readdirSync(webDir).sort()) {
    const file = path.join(webDir, name);
    if (!fs.statSync(file).isFile()) continue;
    const body = fs.readFileSync(file);
    rows.push({ name, bytes: body.length,
                gzip: zlib.gzipSync(body, { level: 9 }).length,
                brotli: zlib.brotliCompressSync(body).length });
  }
  const sum = (f) => rows.filter(f).reduce((a, r) => ({ bytes: a.bytes + r.bytes, gzip: a.gzip + r.gzip,
                                                       brotli: a.brotli + r.brotli }),
                                          { bytes: 0, gzip: 0, brotli: 0 });
  console.table(rows);
  console.log('wasm + JavaScript', sum((r) => /\.(wasm|js)$/.test(r.name)));
  console.log('everything', sum(() => true));
}

async function firstFrame(server) {
  const browser = await launchBrowser();
  const times = [];
  for (let i = 0; i < 7; ++i) {
    const context = await browser.createBrowserContext();  // a cold cache each time
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(server.url);
    await page.evaluate(() => window.crustwick.ready);
    times.push(await page.evaluate(() => window.crustwick.timings.firstFrameMs));
    await context.close();
  }
  await browser.close();
  times.sort((a, b) => a - b);
  console.log('first frame of the splash, ms after navigation start:', times.map(Math.round),
              'median', Math.round(times[3]));
}

/// A whole round (tests/e2e's full_round.script) with frames as fast as they come, and a
/// steady stretch of the title and Phase 1 at the browser's own pace; frame work per scene.
async function frames(server) {
  const perScene = {};
  const fast = await launchBrowser({ fast: true });
  const { page } = await openGame(fast, server.url, '?script=/scripts/e2e/full_round.script&seed=1');
  for (;;) {
    await new Promise((r) => setTimeout(r, 400));
    const d = await dump(page);
    const s = await page.evaluate(() => window.crustwick.frameStats());
    if (d.transition === null && s.frames === 120) {
      const e = (perScene[d.scene] ||= { samples: 0, work: 0, p95: 0, max: 0, interval: 0 });
      e.samples += 1;
      e.work += s.meanWorkMs;
      e.p95 = Math.max(e.p95, s.p95WorkMs);
      e.max = Math.max(e.max, s.maxWorkMs);
      e.interval += s.meanIntervalMs;
    }
    if (d.time > 393) break;
    const status = await page.evaluate(() => window.crustwick.status);
    if (status !== null) throw new Error(`the round ended early (status ${status}) in ${d.scene}`);
    if (Math.round(d.time) % 30 === 0) console.error(`  ${d.time.toFixed(0)} s, ${d.scene}`);
  }
  await fast.close();
  const rows = Object.entries(perScene).map(([scene, e]) => ({
    scene, meanWorkMs: +(e.work / e.samples).toFixed(2), worstP95WorkMs: e.p95,
    maxWorkMs: e.max, meanIntervalMs: +(e.interval / e.samples).toFixed(2) }));
  console.log('vsync off, frames as fast as they are drawn:');
  console.table(rows);

  const steady = await launchBrowser();
  const s = await openGame(steady, server.url, '?script=/scripts/web/pictures.script&seed=1');
  const at = {};
  for (const t of [6.4, 19.3]) {
    await waitForGameTime(s.page, t);
    at[t] = await s.page.evaluate(() => window.crustwick.frameStats());
  }
  await steady.close();
  console.log('at the browser\'s own pace (title, then Phase 1):', at);
}

/// The title, Phase 5 and the delivery ride, each where tests/e2e's Last_scean_shot.script
/// (the desktop's docs/Last_scean.png) has them, on a tablet-sized page wider than 4:3 so that
/// the pictures show the letterbox. Each run stops its clock there (until): reading the canvas
/// back takes a while with frames as fast as they come, and the moment must not move meanwhile.
async function pictures(server) {
  await Promise.all([['web_title.png', 6.4], ['web_Phase_5.png', 143.7],
                     ['web_Last_scean.png', 335.3]].map(async ([file, t]) => {
    const browser = await launchBrowser({ fast: true });
    const { page } = await openGame(
      browser, server.url, `?script=/scripts/e2e/Last_scean_shot.script&seed=1&until=${t}`,
      { width: 1280, height: 800, deviceScaleFactor: 1 });
    while ((await dump(page)).time < t - 1e-4) await new Promise((r) => setTimeout(r, 1000));
    await page.screenshot({ path: path.join(repo, 'docs', file) });
    const d = await dump(page);
    console.log(`docs/${file}: ${d.scene} at ${d.time} s`);
    await browser.close();
  }));
}

if (wanted('sizes')) sizes();
const server = await startServer();
try {
  if (wanted('first-frame')) await firstFrame(server);
  if (wanted('frames')) await frames(server);
  if (wanted('pictures')) await pictures(server);
} finally {
  await server.close();
}
