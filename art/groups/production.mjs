// Production line: the pictures of Phases 1 to 8 and the conveyor they share.
// Each phase draws in its own module under production/; the layout notes at
// the top of each module say how the picture sizes follow from where the
// scenes place them.

import conveyor from './production/conveyor.mjs';
import phase1 from './production/phase1.mjs';
import phase2 from './production/phase2.mjs';
import phase3 from './production/phase3.mjs';

export default async function production(ctx) {
  return [conveyor, phase1, phase2, phase3].flatMap((make) => make(ctx));
}
