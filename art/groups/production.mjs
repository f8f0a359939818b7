// Production line: the pictures of Phases 1 to 8 and the conveyor they share.
// Each phase draws in its own module under production/; the layout notes at
// the top of each module say how the picture sizes follow from where the
// scenes place them.

import conveyor from './production/conveyor.mjs';
import phase1 from './production/phase1.mjs';
import phase2 from './production/phase2.mjs';
import phase3 from './production/phase3.mjs';
import phase4 from './production/phase4.mjs';
import phase5 from './production/phase5.mjs';
import phase6 from './production/phase6.mjs';
import phase7 from './production/phase7.mjs';
import phase8 from './production/phase8.mjs';

export default async function production(ctx) {
  return [conveyor, phase1, phase2, phase3, phase4, phase5, phase6, phase7, phase8].flatMap((make) => make(ctx));
}
