// Splash, title screen and pizza selection.

import { titleScreen } from './front/title.mjs';
import { levelScreen } from './front/level.mjs';

export default async function front(ctx) {
  return [...titleScreen(ctx), ...levelScreen(ctx)];
}
