// Where the HTML5 player sends the visitor when the message has ended: to
// web pages only, an http or https address or one relative to the page.
// An address with another scheme in setup.xml ("javascript:", written there
// by hand or by an older version) is not followed: no script of it runs.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPage, serveFolder, closeBrowser } from './harness.mjs';
import { writePackage, makeVoice } from './package-fixture.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-jump-'));
after(async () => {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
});

const voice = makeVoice(work, 'Thank you.');
let sites = 0;

// The page of a package with the HTML5 player that starts by itself and
// sends the visitor to `jumpUrl`, served and opened.
async function visitWithJump(jumpUrl) {
  const site = path.join(work, `site${++sites}`);
  fs.mkdirSync(site);
  const page = writePackage(site, { voice, autoPlay: true, jumpUrl, html5: true });
  const served = await serveFolder(site);
  const visit = await openPage(served, page, { ruffle: false });
  const close = visit.close;
  visit.close = async () => {
    await close();
    await served.close();
  };
  visit.served = served;
  return visit;
}

test('an address relative to the page is followed', async () => {
  const visit = await visitWithJump('__jump/relative.html?from=player');
  try {
    await visit.page.waitForURL(`${visit.served.origin}/__jump/relative.html?from=player`, { timeout: 60000 });
  } finally {
    await visit.close();
  }
});

for (const jumpUrl of ["javascript:document.title='ran';void 0", " JavaScript:document.title='ran';void 0",
  "java\tscript:document.title='ran';void 0"]) {
  test(`a script address is not followed: ${JSON.stringify(jumpUrl)}`, async () => {
    const visit = await visitWithJump(jumpUrl);
    try {
      const pageUrl = visit.page.url();
      // The message plays to its end; then a timer set after the player's
      // own jump delay has passed fires only after the jump would have run.
      await visit.waitForState('playing', 60000);
      await visit.waitForState('ready', 60000);
      await visit.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1500)));
      assert.equal(await visit.page.title(), 'Sample web page with Vantor Web Audio');
      assert.equal(visit.page.url(), pageUrl);
    } finally {
      await visit.close();
    }
  });
}
