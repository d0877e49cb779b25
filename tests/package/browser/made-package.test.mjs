// A package made by `VantorWebAudio make` plays in a visitor's browser, with
// a Flash runtime (the movie) and without one (the HTML5 player): the sample
// page's script tag brings the player, which reads setup.xml, the voice and
// the background loop from the package folder, starts by itself, and when
// the voice has ended goes to the jump address exactly as it was typed.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { openPage, serveFolder, closeBrowser } from '../../browser/harness.mjs';
import { makeVoice } from '../../browser/package-fixture.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-made-'));
after(async () => {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
});

for (const ruffle of [true, false]) {
test(`a made package plays and then goes to the typed jump address (${ruffle ? 'movie through Ruffle' : 'HTML5 player'})`, async () => {
  const site = path.join(work, ruffle ? 'movie' : 'html5');
  const served = await serveFolder(site);
  // Characters the configuration writes as entities: the address must still
  // arrive as typed.
  const jumpUrl = `${served.origin}/__jump/thanks.html?from=make&greeting=%22hi%22`;
  const voice = makeVoice(work, 'Thank you for listening.');
  const tag = execFileSync(process.env.VWA_PROGRAM, [
    'make', '--voice', voice, '--out', site, '--name', "Bob's Promo", '--design', '2',
    '--color', '#3366CC', '--autoplay', '--jump-url', jumpUrl, '--loop', '4', '--end-time', '0',
  ], { encoding: 'utf8' });
  assert.match(tag, /src='Bob%27s Promo\/VantorWebAudio\.js'/);

  const visit = await openPage(served, "VantorWebAudio-Bob's Promo.html", { ruffle });
  try {
    await visit.player();
    for (const file of ['setup.xml', 'VantorWebAudio.mp3', 'VantorWebAudio-loop.mp3'])
      await visit.waitForRequest(`/Bob's Promo/${file}`, 30000);
    await visit.page.waitForURL(jumpUrl, { timeout: 60000 });
    assert.equal(visit.page.url(), jumpUrl);
  } finally {
    await visit.close();
    await served.close();
  }
});
}
