// Particle-designer property lists (the XML plist flavour particle engines
// read). A group describes an emitter with a short object; this fills in
// every key so a reader never meets a missing one, and writes the numbers in
// a fixed format so the output is stable.

const INTEGER_KEYS = new Set(['maxParticles', 'emitterType', 'blendFuncSource', 'blendFuncDestination']);

export const GL = { ONE: 1, SRC_ALPHA: 770, ONE_MINUS_SRC_ALPHA: 771 };

const DEFAULTS = {
  maxParticles: 100,
  duration: 0.5,
  emitterType: 0, // 0 gravity, 1 radius
  angle: 90,
  angleVariance: 0,
  speed: 100,
  speedVariance: 0,
  gravityx: 0,
  gravityy: 0,
  radialAcceleration: 0,
  radialAccelVariance: 0,
  tangentialAcceleration: 0,
  tangentialAccelVariance: 0,
  particleLifespan: 1,
  particleLifespanVariance: 0,
  startColorRed: 1,
  startColorGreen: 1,
  startColorBlue: 1,
  startColorAlpha: 1,
  startColorVarianceRed: 0,
  startColorVarianceGreen: 0,
  startColorVarianceBlue: 0,
  startColorVarianceAlpha: 0,
  finishColorRed: 1,
  finishColorGreen: 1,
  finishColorBlue: 1,
  finishColorAlpha: 0,
  finishColorVarianceRed: 0,
  finishColorVarianceGreen: 0,
  finishColorVarianceBlue: 0,
  finishColorVarianceAlpha: 0,
  startParticleSize: 32,
  startParticleSizeVariance: 0,
  finishParticleSize: 16,
  finishParticleSizeVariance: 0,
  rotationStart: 0,
  rotationStartVariance: 0,
  rotationEnd: 0,
  rotationEndVariance: 0,
  sourcePositionVariancex: 0,
  sourcePositionVariancey: 0,
  sourcePositionx: 0,
  sourcePositiony: 0,
  // radius mode (read only when emitterType is 1): particles travel from
  // maxRadius out or in to minRadius while turning rotatePerSecond degrees
  maxRadius: 0,
  maxRadiusVariance: 0,
  minRadius: 0,
  minRadiusVariance: 0,
  rotatePerSecond: 0,
  rotatePerSecondVariance: 0,
  blendFuncSource: GL.SRC_ALPHA,
  blendFuncDestination: GL.ONE_MINUS_SRC_ALPHA,
  textureFileName: '',
};

function num(v) {
  if (!Number.isFinite(v)) throw new Error(`plist: not a finite number: ${v}`);
  // Fixed formatting: at most 6 decimals, no exponent, no trailing zeros.
  let s = v.toFixed(6).replace(/0+$/, '').replace(/\.$/, '');
  if (s === '-0') s = '0';
  return s;
}

/** Colour helper: '#rrggbb' -> { Red, Green, Blue } in [0, 1]. */
export function rgb(hex) {
  const m = /^#([0-9a-f]{6})$/i.exec(hex);
  if (!m) throw new Error(`plist: bad colour ${hex}`);
  const v = parseInt(m[1], 16);
  return { Red: ((v >> 16) & 255) / 255, Green: ((v >> 8) & 255) / 255, Blue: (v & 255) / 255 };
}

/** Expand { start: '#hex', startAlpha, finish, finishAlpha } colour shorthands. */
function colours(spec) {
  const out = {};
  for (const which of ['start', 'finish']) {
    if (spec[which]) {
      const c = rgb(spec[which]);
      for (const k of ['Red', 'Green', 'Blue']) out[`${which}Color${k}`] = Math.round(c[k] * 1000) / 1000;
    }
    if (spec[`${which}Alpha`] != null) out[`${which}ColorAlpha`] = spec[`${which}Alpha`];
    if (spec[`${which}Variance`] != null) {
      const v = spec[`${which}Variance`];
      for (const k of ['Red', 'Green', 'Blue']) out[`${which}ColorVariance${k}`] = v;
    }
  }
  return out;
}

/** Full emitter description -> plist XML text. */
export function particlePlist(spec) {
  const { start, finish, startAlpha, finishAlpha, startVariance, finishVariance, ...rest } = spec;
  const values = { ...DEFAULTS, ...colours({ start, finish, startAlpha, finishAlpha, startVariance, finishVariance }), ...rest };
  for (const k of Object.keys(values)) {
    if (!(k in DEFAULTS) && k !== 'configName') throw new Error(`plist: unknown particle key ${k}`);
  }
  if (!values.textureFileName) throw new Error('plist: textureFileName is required');
  const keys = Object.keys(values).sort();
  const lines = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
    '<plist version="1.0">',
    '<dict>',
  ];
  for (const k of keys) {
    const v = values[k];
    lines.push(`\t<key>${k}</key>`);
    if (typeof v === 'string') lines.push(`\t<string>${v.replace(/&/g, '&amp;').replace(/</g, '&lt;')}</string>`);
    else if (INTEGER_KEYS.has(k)) lines.push(`\t<integer>${Math.round(v)}</integer>`);
    else lines.push(`\t<real>${num(v)}</real>`);
  }
  lines.push('</dict>', '</plist>', '');
  return lines.join('\n');
}
