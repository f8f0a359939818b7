// Reward and celebration particles: the textures (white, so the emitters'
// colours tint them) and the emitter property lists. Positions and speeds are
// in layer units, y up, angles in degrees with 90 = straight up.

import { particlePlist, GL } from '../../lib/plist.mjs';
import { n } from '../../lib/ctx.mjs';

export function starPath(cx, cy, outer, inner, points = 5, rot = -90) {
  const pts = [];
  for (let i = 0; i < points * 2; i++) {
    const r = i % 2 === 0 ? outer : inner;
    const a = ((rot + (i * 180) / points) * Math.PI) / 180;
    pts.push(`${n(cx + Math.cos(a) * r)} ${n(cy + Math.sin(a) * r)}`);
  }
  return `M${pts.join(' L')} Z`;
}

function glow(id, size, opacity = 0.55) {
  const c = size / 2;
  return (
    `<defs><radialGradient id="${id}" cx="0.5" cy="0.5" r="0.5">` +
    `<stop offset="0" stop-color="#ffffff" stop-opacity="${opacity}"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>` +
    `</radialGradient></defs><circle cx="${c}" cy="${c}" r="${c}" fill="url(#${id})"/>`
  );
}

export function textures(ctx) {
  return [
    {
      name: 'particle_star.png',
      w: 64,
      h: 64,
      preview: '#5a3a22',
      desc: 'particle texture: white five-point star with a soft glow (tinted by the emitters)',
      svg: ctx.svg(
        64,
        64,
        glow('g', 64, 0.45) +
          `<path d="${starPath(32, 33.5, 26, 11.5)}" fill="#ffffff" stroke="#f2f2f2" stroke-width="3" stroke-linejoin="round"/>`,
      ),
    },
    {
      name: 'particle_sparkle.png',
      w: 64,
      h: 64,
      preview: '#5a3a22',
      desc: 'particle texture: white four-point twinkle with a soft glow',
      svg: ctx.svg(
        64,
        64,
        glow('g', 64, 0.6) +
          `<path d="M32 2 Q35 29 62 32 Q35 35 32 62 Q29 35 2 32 Q29 29 32 2 Z" fill="#ffffff"/>` +
          `<circle cx="32" cy="32" r="6" fill="#ffffff"/>`,
      ),
    },
    {
      name: 'particle_confetti.png',
      w: 32,
      h: 32,
      preview: '#5a3a22',
      desc: 'particle texture: white rounded confetti strip (each particle gets its own colour)',
      svg: ctx.svg(32, 32, `<rect x="4" y="10" width="24" height="12" rx="3" fill="#ffffff"/><rect x="6" y="12" width="20" height="3" rx="1.5" fill="#e9e9e9"/>`),
    },
    {
      name: 'particle_snow.png',
      w: 32,
      h: 32,
      preview: '#5a3a22',
      desc: "snowflake for the engine's built-in snow on the title screen: a soft white flake",
      svg: ctx.svg(
        32,
        32,
        glow('s', 32, 0.5) +
          `<g stroke="#ffffff" stroke-width="2.5" stroke-linecap="round">` +
          `<path d="M16 5 V27 M6.5 10.5 L25.5 21.5 M6.5 21.5 L25.5 10.5"/></g>` +
          `<circle cx="16" cy="16" r="3" fill="#ffffff"/>`,
      ),
    },
    {
      name: 'particle_drop.png',
      w: 32,
      h: 32,
      preview: '#5a3a22',
      desc: 'particle texture: pale water drop with a highlight (tinted blue by the spray)',
      svg: ctx.svg(
        32,
        32,
        `<path d="M16 3 Q25 15 25 20 A9 9 0 0 1 7 20 Q7 15 16 3 Z" fill="#eef8ff" stroke="#c7e6f7" stroke-width="2" stroke-linejoin="round"/>` +
          `<ellipse cx="12.5" cy="20" rx="2" ry="3.5" fill="#ffffff"/>`,
      ),
    },
  ];
}

// Emission rate in these engines is maxParticles / particleLifespan, so a
// burst's particle count is about rate x duration; the numbers below are set
// for 40 to 60 pieces per burst and a few hundred for the full screen.
export function plists() {
  return [
    {
      name: 'ToolCompleteParticle.plist',
      desc: 'reward burst: golden stars flying out in all directions and falling, 0.3 s of emission',
      data: particlePlist({
        configName: 'ToolCompleteParticle',
        textureFileName: 'particle_star.png',
        maxParticles: 120,
        duration: 0.3,
        emitterType: 0,
        angle: 90,
        angleVariance: 180,
        speed: 320,
        speedVariance: 90,
        gravityy: -380,
        particleLifespan: 0.75,
        particleLifespanVariance: 0.25,
        start: '#ffd23f',
        startAlpha: 1,
        startColorVarianceGreen: 0.15,
        finish: '#ff8a3d',
        finishAlpha: 0,
        startParticleSize: 42,
        startParticleSizeVariance: 16,
        finishParticleSize: 14,
        finishParticleSizeVariance: 6,
        rotationStart: 0,
        rotationStartVariance: 180,
        rotationEnd: 180,
        rotationEndVariance: 180,
        sourcePositionVariancex: 20,
        sourcePositionVariancey: 20,
        blendFuncSource: GL.SRC_ALPHA,
        blendFuncDestination: GL.ONE,
      }),
    },
    {
      name: 'ToolCompleteParticle1.plist',
      desc: 'reward burst: colourful confetti thrown upwards, tumbling down, 0.35 s of emission',
      data: particlePlist({
        configName: 'ToolCompleteParticle1',
        textureFileName: 'particle_confetti.png',
        maxParticles: 150,
        duration: 0.35,
        emitterType: 0,
        angle: 90,
        angleVariance: 55,
        speed: 430,
        speedVariance: 120,
        gravityy: -650,
        tangentialAccelVariance: 60,
        particleLifespan: 1.1,
        particleLifespanVariance: 0.3,
        start: '#999999',
        startAlpha: 1,
        startVariance: 0.6,
        // the finish colour is drawn apart from the start one, so fade every
        // piece towards white instead of letting it change hue
        finish: '#ffffff',
        finishAlpha: 0.25,
        startParticleSize: 30,
        startParticleSizeVariance: 8,
        finishParticleSize: 24,
        finishParticleSizeVariance: 8,
        rotationStart: 0,
        rotationStartVariance: 180,
        rotationEnd: 360,
        rotationEndVariance: 540,
        sourcePositionVariancex: 30,
        sourcePositionVariancey: 10,
        blendFuncSource: GL.SRC_ALPHA,
        blendFuncDestination: GL.ONE_MINUS_SRC_ALPHA,
      }),
    },
    {
      name: 'successParticles.plist',
      desc: 'reward burst: a ring of pink and gold twinkles spiralling outwards (radius mode), 0.3 s of emission',
      data: particlePlist({
        configName: 'successParticles',
        textureFileName: 'particle_sparkle.png',
        maxParticles: 160,
        duration: 0.3,
        emitterType: 1,
        angle: 90,
        angleVariance: 180,
        speed: 0,
        particleLifespan: 0.9,
        particleLifespanVariance: 0.2,
        start: '#ffe27a',
        startAlpha: 1,
        startColorVarianceRed: 0,
        startColorVarianceGreen: 0.3,
        startColorVarianceBlue: 0.4,
        finish: '#ff7fc0',
        finishAlpha: 0,
        startParticleSize: 48,
        startParticleSizeVariance: 14,
        finishParticleSize: 12,
        finishParticleSizeVariance: 4,
        rotationStart: 0,
        rotationStartVariance: 45,
        rotationEnd: 90,
        rotationEndVariance: 45,
        maxRadius: 20,
        maxRadiusVariance: 10,
        minRadius: 210,
        minRadiusVariance: 40,
        rotatePerSecond: 150,
        rotatePerSecondVariance: 40,
        blendFuncSource: GL.SRC_ALPHA,
        blendFuncDestination: GL.ONE,
      }),
    },
    {
      name: 'full_clean.plist',
      desc: 'full-screen celebration: stars of many colours twinkling over the whole 1024 x 768 screen, 1.5 s of emission',
      data: particlePlist({
        configName: 'full_clean',
        textureFileName: 'particle_star.png',
        maxParticles: 300,
        duration: 1.5,
        emitterType: 0,
        angle: 90,
        angleVariance: 180,
        speed: 70,
        speedVariance: 50,
        gravityy: -60,
        particleLifespan: 1.4,
        particleLifespanVariance: 0.4,
        start: '#ffe066',
        startAlpha: 1,
        startColorVarianceRed: 0.1,
        startColorVarianceGreen: 0.4,
        startColorVarianceBlue: 0.6,
        finish: '#ffffff',
        finishAlpha: 0,
        startParticleSize: 54,
        startParticleSizeVariance: 24,
        finishParticleSize: 10,
        finishParticleSizeVariance: 6,
        rotationStart: 0,
        rotationStartVariance: 180,
        rotationEnd: 0,
        rotationEndVariance: 360,
        sourcePositionVariancex: 512,
        sourcePositionVariancey: 384,
        blendFuncSource: GL.SRC_ALPHA,
        blendFuncDestination: GL.ONE,
      }),
    },
    {
      name: 'bgshine.plist',
      desc: 'title screen shine: soft white and yellow twinkles over a 440 x 200 area, looping (duration -1)',
      data: particlePlist({
        configName: 'bgshine',
        textureFileName: 'particle_sparkle.png',
        maxParticles: 40,
        duration: -1,
        emitterType: 0,
        angle: 90,
        angleVariance: 180,
        speed: 12,
        speedVariance: 8,
        particleLifespan: 1.2,
        particleLifespanVariance: 0.4,
        start: '#ffffff',
        startAlpha: 0.95,
        finish: '#fff1a8',
        finishAlpha: 0,
        startParticleSize: 40,
        startParticleSizeVariance: 18,
        finishParticleSize: 4,
        finishParticleSizeVariance: 2,
        rotationStart: 0,
        rotationStartVariance: 45,
        rotationEnd: 90,
        rotationEndVariance: 45,
        sourcePositionVariancex: 220,
        sourcePositionVariancey: 100,
        blendFuncSource: GL.SRC_ALPHA,
        blendFuncDestination: GL.ONE,
      }),
    },
    {
      name: 'Phs2_Spray_Particle.plist',
      desc: 'shower spray: a steady stream of water drops from the nozzle, looping (duration -1); aimed right and a little up, which the scene mirrors into a jet that lands 50 to 110 units left of the finger, where the rinse washes',
      data: particlePlist({
        configName: 'Phs2_Spray_Particle',
        textureFileName: 'particle_drop.png',
        maxParticles: 140,
        duration: -1,
        emitterType: 0,
        angle: 20,
        angleVariance: 12,
        speed: 260,
        speedVariance: 50,
        gravityy: -520,
        particleLifespan: 0.55,
        particleLifespanVariance: 0.1,
        start: '#7fd3ff',
        startAlpha: 0.95,
        startColorVarianceBlue: 0.1,
        finish: '#cfefff',
        finishAlpha: 0.15,
        startParticleSize: 24,
        startParticleSizeVariance: 8,
        finishParticleSize: 14,
        finishParticleSizeVariance: 4,
        rotationStart: 0,
        rotationEnd: 0,
        sourcePositionVariancex: 12,
        sourcePositionVariancey: 4,
        blendFuncSource: GL.SRC_ALPHA,
        blendFuncDestination: GL.ONE_MINUS_SRC_ALPHA,
      }),
    },
  ];
}
