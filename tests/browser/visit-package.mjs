// Visits a package as a visitor of today does, for tests outside Node: serves
// SITE over HTTP, opens PAGE in headless Chromium without a Flash runtime,
// presses Play with the keyboard and waits for sound. Prints one line of
// JSON: { state, width, height, heard }, the player's state before the
// press, its box, and whether sound came.
//
//   node tests/browser/visit-package.mjs SITE PAGE

import { openPackage, closeBrowser } from './harness.mjs';

const [site, page] = process.argv.slice(2);
const result = {};
try {
  const visit = await openPackage(site, page, { ruffle: false });
  try {
    await visit.waitForState('ready').catch(() => {});
    result.state = await visit.state();
    const box = await (await visit.player()).boundingBox();
    [result.width, result.height] = [box.width, box.height];
    await visit.page.keyboard.press('Tab');
    await visit.page.keyboard.press('Space');
    result.heard = await visit.firstSound(15000).then(() => true, () => false);
  } finally {
    await visit.close();
  }
} finally {
  await closeBrowser();
}
console.log(JSON.stringify(result));
