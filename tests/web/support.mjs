// What the browser tests share: a static server for the built page and the test scripts,
// headless Chromium driven by puppeteer-core, the game's page with its console watched, the
// desktop program run headless for comparisons, and a picture comparison done by the browser.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.CRUSTWICK_WEB_DIR || path.join(repo, 'build/web');
export const desktopExe =
  process.env.CRUSTWICK_EXE || path.join(repo, 'build/dev/desktop/crustwick');

// URL prefix -> folder. The page at the root; scripts beside it, as a test host would serve them.
const folders = [
  ['/scripts/e2e/', path.join(repo, 'tests/e2e/scripts')],
  ['/scripts/docs/', path.join(repo, 'docs')],
  ['/scripts/web/', path.join(repo, 'tests/web/scripts')],
  ['/', webDir],
];
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.script': 'text/plain; charset=utf-8',
  '.png': 'image/png',
};

/// Serves the built page on 127.0.0.1 (a free port); resolves to {url, close()}.
export async function startServer() {
  if (!fs.existsSync(path.join(webDir, 'index.html'))) {
    throw new Error(`no page in ${webDir}: run tools/web.sh build first`);
  }
  const server = http.createServer((req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const [prefix, dir] = folders.find(([p]) => urlPath.startsWith(p));
    const rel = urlPath.slice(prefix.length) || 'index.html';
    const file = path.resolve(dir, rel);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-store',
    });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium is not on PATH (tools/deps.sh web installs it; CHROMIUM=... names another)');
}

/// Headless Chromium with software WebGL. `fast`: animation frames as fast as they can be
/// drawn (scripted runs step one fixed frame per drawn frame, so they only finish sooner).
export async function launchBrowser({ fast = false } = {}) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'crustwick-chromium-'));
  const args = [
    '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    // No GPU here: WebGL on SwiftShader.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=user-gesture-required',
  ];
  // Reading the canvas back (a screenshot, a share) stalls for seconds with these: runs that
  // do should use a browser at the normal pace.
  if (fast) args.push('--disable-gpu-vsync', '--disable-frame-rate-limit');
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, userDataDir, args,
    protocolTimeout: 600000,  // long waits for game time are one call each
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  };
  return browser;
}

/// What a test file's pages need, made before its first test and closed after its last: the
/// page server, a browser at its own pace (`steadyBrowser`: real-time play, canvas read-backs)
/// and, with `fast`, one drawing as fast as it can (`browser`: scripted runs).
export function serverAndBrowsers({ fast = false } = {}) {
  const env = {};
  before(async () => {
    env.server = await startServer();
    if (fast) env.browser = await launchBrowser({ fast: true });
    env.steadyBrowser = await launchBrowser();
  });
  after(async () => {
    await env.browser?.close();
    await env.steadyBrowser?.close();
    await env.server?.close();
  });
  return env;
}

/// Watches a page: every console error, uncaught exception and failed request lands in
/// `problems`, console warnings in `warnings`, the rest of the console in `log`.
export function watch(page) {
  const problems = [];
  const warnings = [];
  const log = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
    else if (m.type() === 'warn' || m.type() === 'warning') warnings.push(m.text());
    else log.push(m.text());
  });
  page.on('pageerror', (e) => problems.push(`uncaught: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  return { problems, warnings, log };
}

/// The game's page at `query` in a new tab of 1024 x 768 CSS pixels with touch, watched.
export async function openGame(browser, base, query = '', viewport = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1, hasTouch: true,
                           isMobile: false, ...viewport });
  const watched = watch(page);
  await page.goto(base + query);
  await page.evaluate(() => window.crustwick.ready);
  return { page, ...watched };
}

export async function dump(page) {
  return JSON.parse(await page.evaluate(() => window.crustwick.dump()));
}

/// Waits until the game clock has reached `seconds` (a scripted run's --until stops it there).
export async function waitForGameTime(page, seconds, timeout = 180000) {
  await page.waitForFunction(
    (t) => JSON.parse(window.crustwick.dump()).time >= t - 1e-4,
    { timeout, polling: 50 }, seconds);
}

/// Waits until `predicate(dump)` holds, polling the page's dumps; returns that dump.
export async function waitForDump(page, predicate, what, timeout = 180000) {
  const start = Date.now();
  for (;;) {
    const d = await dump(page);
    if (predicate(d)) return d;
    if (Date.now() - start > timeout) {
      throw new Error(`timed out waiting for ${what} (at ${d.time} s in ${d.scene})`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

/// A file the page's run wrote (a script's dump or screenshot line): text, a PNG as a data URL.
export async function readPageFile(page, file) {
  return page.evaluate((f) => window.crustwick.readFile(f), file);
}

/// `crustwick --headless` with `args` in a fresh folder (its working directory, a fresh data
/// directory inside); returns that folder.
export function runDesktop(args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'crustwick-desktop-'));
  const result = spawnSync(desktopExe, ['--headless', '--data', path.join(dir, 'data'), ...args], {
    cwd: dir, encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' },
  });
  if (result.status !== 0) {
    throw new Error(`${desktopExe} ${args.join(' ')} exited ${result.status}: ${result.stderr}`);
  }
  return dir;
}

/// Compares two PNGs (data URLs) in the page. A pixel is off when its colour is farther than
/// `tolerance` from every pixel in the 3 x 3 block around the same place in the other picture
/// (so an edge drawn half a pixel away does not count), checked both ways. Returns the share
/// of off pixels in the whole picture (`far`) and in the worst 32 x 32 tile (`worstTile`: a
/// missing or misplaced sprite shows there however small), and the mean difference.
export async function comparePictures(page, a, b, tolerance = 40) {
  return page.evaluate(async (urlA, urlB, tol) => {
    const pixels = async (url) => {
      const bitmap = await createImageBitmap(await (await fetch(url)).blob(), {
        premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const ctx = canvas.getContext('2d');
      ctx.drawImage(bitmap, 0, 0);
      return ctx.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [pa, pb] = [await pixels(urlA), await pixels(urlB)];
    if (pa.width !== pb.width || pa.height !== pb.height) {
      return { sizes: [[pa.width, pa.height], [pb.width, pb.height]], far: 1, worstTile: 1, mean: 255 };
    }
    const { width: w, height: h } = pa;
    const off = new Uint8Array(w * h);
    const mark = (p, q) => {
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
          const i = (y * w + x) * 4;
          let best = 765;
          for (let dy = -1; dy <= 1 && best > tol; ++dy) {
            const yy = y + dy;
            if (yy < 0 || yy >= h) continue;
            for (let dx = -1; dx <= 1; ++dx) {
              const xx = x + dx;
              if (xx < 0 || xx >= w) continue;
              const j = (yy * w + xx) * 4;
              const d = Math.max(Math.abs(p.data[i] - q.data[j]), Math.abs(p.data[i + 1] - q.data[j + 1]),
                                 Math.abs(p.data[i + 2] - q.data[j + 2]));
              if (d < best) best = d;
            }
          }
          if (best > tol) off[y * w + x] = 1;
        }
      }
    };
    mark(pa, pb);
    mark(pb, pa);
    const tile = 32;
    let far = 0;
    let worstTile = 0;
    for (let ty = 0; ty < h; ty += tile) {
      for (let tx = 0; tx < w; tx += tile) {
        let n = 0;
        let count = 0;
        for (let y = ty; y < Math.min(h, ty + tile); ++y) {
          for (let x = tx; x < Math.min(w, tx + tile); ++x) {
            n += off[y * w + x];
            ++count;
          }
        }
        far += n;
        worstTile = Math.max(worstTile, n / count);
      }
    }
    let sum = 0;
    for (let i = 0; i < pa.data.length; i += 4) {
      sum += Math.max(Math.abs(pa.data[i] - pb.data[i]), Math.abs(pa.data[i + 1] - pb.data[i + 1]),
                      Math.abs(pa.data[i + 2] - pb.data[i + 2]));
    }
    return { far: far / (w * h), worstTile, mean: sum / (w * h) };
  }, a, b, tolerance);
}

export function pngDataUrl(file) {
  return 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
}

/// The topmost visible node of a dump's tree that shows `image`, or null.
export function findImage(d, image) {
  let found = null;
  const visit = (node, visible) => {
    const shown = visible && node.visible;
    if (shown && node.image === image) found = node;
    for (const child of node.children) visit(child, shown);
  };
  if (d.tree) visit(d.tree, true);
  return found;
}

/// Where a design point (GL: y up, 1024 x 768) is on the page, wherever the canvas sits.
export async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + (x / 1024) * r.width, y: r.top + ((768 - y) / 768) * r.height };
}

/// The page position of the centre of the node showing `image` in dump `d`.
export async function imagePoint(page, d, image) {
  const node = findImage(d, image);
  if (!node) throw new Error(`no visible node shows ${image} in ${d.scene} at ${d.time} s`);
  const [x, y, w, h] = node.world_box;
  return pagePoint(page, x + w / 2, y + h / 2);
}
