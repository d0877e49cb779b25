// Visits a package as a visitor of today does, for tests outside Node: serves
// SITE over HTTP, opens PAGE in headless Chromium without a Flash runtime,
// presses Play with the keyboard and waits for sound. Prints one line of
// JSON: { state, width, height, heard }, the player's state before the
// press, its box, and whether sound came; with --jump also { jumped }, the
// address the page went on to when the message had ended (or null).
//
//   node tests/browser/visit-package.mjs SITE PAGE [--jump]

import { openPackage, closeBrowser } from './harness.mjs';

const [site, page, jump] = process.argv.slice(2);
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
    if (jump === '--jump') {
      const start = visit.page.url();
      result.jumped = await visit.page.waitForURL((url) => url.href !== start, { timeout: 30000 })
        .then(() => visit.page.url(), () => null);
    }
  } finally {
    await visit.close();
  }
} finally {
  await closeBrowser();
}
console.log(JSON.stringify(result));
