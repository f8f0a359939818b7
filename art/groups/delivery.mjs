// Delivery and aftercare pictures: the order scene, the delivery ride, the
// scooter wash and the dress-up. Each scene's drawing lives in its own
// module under art/groups/delivery/.

import order from './delivery/order.mjs';
import ride from './delivery/ride.mjs';
import wash from './delivery/wash.mjs';
import dressup from './delivery/dressup.mjs';

export default async function delivery(ctx) {
  return [...order(ctx), ...ride(ctx), ...wash(ctx), ...dressup(ctx)];
}
