// Shared pieces of every scene: hint hand, reward particles and their
// textures, the rate-us popup, the settings overlay and the next button.

import { textures, plists } from './shell/particles.mjs';
import { popup } from './shell/popup.mjs';
import { settings, nextButton, hintHand } from './shell/controls.mjs';

export default async function shell(ctx) {
  return [hintHand(ctx), nextButton(ctx), ...settings(ctx), ...popup(ctx), ...textures(ctx), ...plists()];
}
