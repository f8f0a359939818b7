#!/usr/bin/env node
// Builds every picture, particle file and the manifest of assets/ from the
// group modules in art/groups/. Run from anywhere:
//
//   node art/build.mjs                 all groups, the sounds, MANIFEST, contact sheets
//   node art/build.mjs front shell     only these groups' files and sheets (MANIFEST still lists all)
//   node art/build.mjs --no-sound      skip art/sound/make_sounds.sh
//   node art/build.mjs --list front    print the assets/ paths a group makes (for git add), render nothing
//
// Deterministic: the same sources give byte-identical files.

import { readdirSync, existsSync, mkdirSync, writeFileSync, readFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { join, dirname, basename } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { makeCtx, FONT_FILES } from './lib/ctx.mjs';
import { renderSvg } from './lib/render.mjs';
import { contactSheet } from './lib/sheet.mjs';
import { pngSize } from './lib/png.mjs';

const ART = dirname(fileURLToPath(import.meta.url));
const ROOT = dirname(ART);
const ASSETS = join(ROOT, 'assets');
const DOCS = join(ROOT, 'docs');
const GROUPS = join(ART, 'groups');
const SOUND_SCRIPT = join(ART, 'sound', 'make_sounds.sh');
const SOUND_TSV = join(ART, 'sound', 'sounds.tsv');

function fail(msg) {
  console.error(`art build: ${msg}`);
  process.exit(1);
}

for (const f of FONT_FILES) {
  if (!existsSync(f)) fail(`font ${f} missing: apt-get install -y fonts-comic-neue`);
}

function parseArgs(argv) {
  const opts = { groups: [], sound: true, list: false };
  for (const a of argv) {
    if (a === '--no-sound') opts.sound = false;
    else if (a === '--list') opts.list = true;
    else if (a.startsWith('-')) fail(`unknown option ${a}`);
    else opts.groups.push(a.replace(/\.mjs$/, ''));
  }
  return opts;
}

function validate(group, entries) {
  if (!Array.isArray(entries)) fail(`group ${group}: default export must return an array of entries`);
  for (const [i, e] of entries.entries()) {
    const where = `group ${group}, entry ${i} (${e && e.name})`;
    if (!e || typeof e.name !== 'string' || !e.name) fail(`${where}: missing name`);
    if (e.name.includes('/')) fail(`${where}: assets are flat, no '/' in names`);
    if (typeof e.desc !== 'string' || !e.desc.trim()) fail(`${where}: missing desc`);
    if (/[\t\n]/.test(e.desc)) fail(`${where}: desc must be one line without tabs`);
    if (e.svg != null) {
      if (!e.name.endsWith('.png')) fail(`${where}: an svg entry must be a .png`);
      if (!(e.w > 0 && e.h > 0 && Number.isInteger(e.w) && Number.isInteger(e.h)))
        fail(`${where}: svg entries need integer w and h`);
      if (typeof e.svg !== 'string') fail(`${where}: svg must be a string`);
    } else if (e.data == null) {
      fail(`${where}: needs svg (with w, h) or data`);
    }
  }
}

async function loadGroups() {
  const files = (existsSync(GROUPS) ? readdirSync(GROUPS) : [])
    .filter((f) => f.endsWith('.mjs'))
    .sort();
  const groups = [];
  for (const f of files) {
    const group = basename(f, '.mjs');
    let mod;
    try {
      mod = await import(pathToFileURL(join(GROUPS, f)).href);
    } catch (e) {
      fail(`group ${group}: failed to import art/groups/${f}:\n${e.stack || e}`);
    }
    if (typeof mod.default !== 'function') fail(`group ${group}: art/groups/${f} has no default export function`);
    let entries;
    try {
      entries = await mod.default(makeCtx());
    } catch (e) {
      fail(`group ${group}: failed while drawing:\n${e.stack || e}`);
    }
    validate(group, entries);
    groups.push({ group, entries });
  }
  const seen = new Map();
  for (const { group, entries } of groups) {
    for (const e of entries) {
      if (seen.has(e.name)) fail(`${e.name} is made by both group ${seen.get(e.name)} and group ${group}`);
      seen.set(e.name, group);
    }
  }
  return groups;
}

function byName(a, b) {
  return a.name < b.name ? -1 : a.name > b.name ? 1 : 0;
}

function readSounds() {
  if (!existsSync(SOUND_TSV)) return [];
  const out = [];
  for (const line of readFileSync(SOUND_TSV, 'utf8').split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const [name, ...rest] = line.split('\t');
    const desc = rest.join(' ').trim() || 'sound';
    out.push({ name: name.trim(), size: '-', desc });
  }
  return out;
}

function runSounds() {
  if (!existsSync(SOUND_SCRIPT)) {
    console.log('art build: no art/sound/make_sounds.sh yet, skipping sounds');
    return;
  }
  console.log('art build: making sounds');
  const r = spawnSync('bash', [SOUND_SCRIPT, 'assets'], { cwd: ROOT, stdio: 'inherit' });
  if (r.status !== 0) fail(`art/sound/make_sounds.sh failed (exit ${r.status}); rerun with --no-sound to skip it`);
}

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  const groups = await loadGroups();
  const known = new Set(groups.map((g) => g.group));
  for (const g of opts.groups) if (!known.has(g)) fail(`no group named ${g} (have: ${[...known].join(', ')})`);
  const selected = opts.groups.length ? new Set(opts.groups) : known;
  if (opts.list) {
    for (const { group, entries } of groups) {
      if (selected.has(group)) for (const e of entries) console.log(`assets/${e.name}`);
    }
    return;
  }

  mkdirSync(ASSETS, { recursive: true });
  mkdirSync(DOCS, { recursive: true });

  const manifest = [];
  for (const { group, entries } of groups) {
    const render = selected.has(group);
    const pictures = [];
    for (const e of entries) {
      let size = '-';
      if (e.svg != null) {
        size = `${e.w}x${e.h}`;
        if (render) {
          let out;
          try {
            out = renderSvg(e.svg);
          } catch (err) {
            fail(`group ${group}: ${e.name} does not render: ${err.message}`);
          }
          if (out.width !== e.w || out.height !== e.h)
            fail(`group ${group}: ${e.name} rendered ${out.width}x${out.height}, entry says ${e.w}x${e.h}`);
          writeFileSync(join(ASSETS, e.name), out.png);
          pictures.push({ name: e.name, w: e.w, h: e.h, png: out.png, preview: e.preview });
        }
      } else {
        const data = typeof e.data === 'string' ? Buffer.from(e.data, 'utf8') : Buffer.from(e.data);
        if (e.name.endsWith('.png')) {
          const s = pngSize(data);
          if (!s) fail(`group ${group}: ${e.name} data is not a PNG`);
          size = `${s.w}x${s.h}`;
          if (render) pictures.push({ name: e.name, w: s.w, h: s.h, png: data, preview: e.preview });
        }
        if (render) writeFileSync(join(ASSETS, e.name), data);
      }
      manifest.push({ name: e.name, size, desc: e.desc.trim() });
    }
    if (render) {
      const sheet = contactSheet(group, pictures, entries.filter((e) => e.svg == null && !e.name.endsWith('.png')));
      writeFileSync(join(DOCS, `contact_sheet_${group}.png`), renderSvg(sheet).png);
      console.log(`art build: ${group}: ${entries.length} files`);
    }
  }

  if (opts.sound && !opts.groups.length) runSounds();
  const sounds = readSounds();
  const names = new Set(manifest.map((m) => m.name));
  for (const s of sounds) {
    if (names.has(s.name)) fail(`${s.name} is listed in sounds.tsv and made by a picture group`);
    if (!existsSync(join(ASSETS, s.name))) console.warn(`art build: warning: ${s.name} is in sounds.tsv but not in assets/`);
    manifest.push(s);
  }
  manifest.sort(byName);
  writeFileSync(join(ASSETS, 'MANIFEST'), manifest.map((m) => `${m.name}\t${m.size}\t${m.desc}\n`).join(''));

  const listed = new Set(manifest.map((m) => m.name));
  const ours = new Set(['MANIFEST', 'CREDITS.md']);
  const stray = readdirSync(ASSETS).filter((f) => !ours.has(f) && !listed.has(f));
  if (stray.length) console.warn(`art build: warning: files in assets/ that no group makes: ${stray.sort().join(', ')}`);
  console.log(`art build: MANIFEST lists ${manifest.length} files`);
}

await main();
