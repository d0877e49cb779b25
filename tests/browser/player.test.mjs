// What a visitor's browser does with a player package: the player reads its
// setup.xml and audio from the package folder, draws the configured design
// in the configured colour, starts by itself or on a click, plays the voice
// to its end and then goes to the jump address. The behaviour is checked
// for both players a package has: the movie through the Flash runtime
// Ruffle, and the HTML5 player in a browser without a Flash runtime.
//
// VWA_SCREENSHOT_DIR=folder keeps a picture of every design the test draws.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPackage, openPage, serveFolder, closeBrowser, audible } from './harness.mjs';
import { writePackage, makeVoice, makeLoop, makeSilentVoice, durationMs, designSizes } from './package-fixture.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-browser-'));
after(async () => {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
});

let siteCount = 0;
const newSite = () => {
  const dir = path.join(work, `site${++siteCount}`);
  fs.mkdirSync(dir);
  return dir;
};

const shortVoice = makeVoice(work, 'Welcome to our page.');
const loop = makeLoop(work);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const firstSound = (visit, ms) => visit.firstSound(ms);

// The two players of a package, and how a test opens each.
const runtimes = [
  { name: 'movie through Ruffle', ruffle: true },
  { name: 'HTML5 player', ruffle: false },
];
const writeFor = (runtime, site, o) => writePackage(site, { ...o, html5: !runtime.ruffle });
const openFor = (runtime, site, page) => openPackage(site, page, { ruffle: runtime.ruffle });

// Stage centre of the first button (play, or play/pause) of a design.
const playButton = { 1: [18, 20], 2: [20, 20], 3: [17.5, 19.5], 4: [28, 20], 5: [21, 20], 6: [22, 20] };

for (const runtime of runtimes) {
test(`a full package has its setup, voice and loop requested from the package folder (${runtime.name})`, async () => {
  const site = newSite();
  const page = writeFor(runtime, site, { voice: shortVoice, loop });
  const visit = await openFor(runtime, site, page);
  try {
    for (const file of ['setup.xml', 'VantorWebAudio.mp3', 'VantorWebAudio-loop.mp3'])
      await visit.waitForRequest(`/Project1/${file}`, 30000);
    assert.ok(!visit.requests.some((r) => r.startsWith('/') && r.split('/').length === 2 && r.endsWith('.mp3')),
      'nothing is requested beside the page instead of from the package folder');
  } finally {
    await visit.close();
  }
});

test(`a design-only package requests no audio, plays nothing, and its buttons respond (${runtime.name})`, async () => {
  const site = newSite();
  const page = writeFor(runtime, site, { designOnly: true, autoPlay: true });
  const visit = await openFor(runtime, site, page);
  try {
    await visit.waitForRequest('/Project1/setup.xml', 30000);
    await sleep(3000);
    const before = await visit.playerPixels();
    await visit.clickPlayer(...playButton[1], 100, 40);
    await sleep(1000);
    const after = await visit.playerPixels();
    assert.notDeepEqual(after.data, before.data, 'the play button shows that it is on');
    assert.deepEqual(visit.requests.filter((r) => r.endsWith('.mp3')), []);
    assert.ok(visit.levels().every(([, rms]) => rms < audible));
  } finally {
    await visit.close();
  }
});

}

// Shares of the player's opaque pixels that are shades of each colour.
function colourShares(pixels, colours) {
  const shadesOf = (rgb) => {
    const out = [];
    for (let k = -0.8; k <= 0.75; k += 0.05) {
      out.push([16, 8, 0].map((shift) => {
        const v = (rgb >> shift) & 255;
        return k >= 0 ? v + (255 - v) * k : v * (1 + k);
      }));
    }
    return out;
  };
  const palettes = colours.map(shadesOf);
  const counts = colours.map(() => 0);
  let opaque = 0;
  for (let i = 0; i < pixels.data.length; i += 4) {
    if (pixels.data[i + 3] < 250) continue;
    opaque++;
    const [r, g, b] = pixels.data.slice(i, i + 3);
    palettes.forEach((shades, n) => {
      if (shades.some(([sr, sg, sb]) => Math.abs(r - sr) + Math.abs(g - sg) + Math.abs(b - sb) < 36)) counts[n]++;
    });
  }
  return counts.map((c) => c / Math.max(opaque, 1));
}

test('every design at each button count is drawn in the configured colour', async (t) => {
  const colours = [0xC03020, 0x2080D0];
  for (let design = 1; design <= 6; design++) {
    for (const buttons of [1, 3]) for (const runtime of runtimes) {
      const [mine, other] = (design + buttons) % 2 ? colours : [...colours].reverse();
      await t.test(`design ${design}, ${buttons} button(s), ${runtime.name}`, async () => {
        const site = newSite();
        const color = `0x${mine.toString(16).toUpperCase().padStart(6, '0')}`;
        const visit = await openFor(runtime, site, writeFor(runtime, site, { design, buttons, color, designOnly: true }));
        try {
          const end = Date.now() + 30000;
          let shares;
          do {
            await sleep(500);
            shares = colourShares(await visit.playerPixels(), [mine, other]);
          } while (shares[0] < 0.4 && Date.now() < end);
          if (process.env.VWA_SCREENSHOT_DIR) {
            fs.mkdirSync(process.env.VWA_SCREENSHOT_DIR, { recursive: true });
            await visit.screenshot(path.join(process.env.VWA_SCREENSHOT_DIR,
              `design${design}-${buttons}-${color}-${runtime.ruffle ? 'movie' : 'html5'}.png`));
          }
          assert.ok(shares[0] >= 0.4, `${Math.round(shares[0] * 100)}% of the player in ${color}`);
          assert.ok(shares[1] < 0.1, `${Math.round(shares[1] * 100)}% of the player in the other colour`);
        } finally {
          await visit.close();
        }
      });
    }
  }
});

for (const runtime of runtimes) {
test(`auto-play starts the voice without a click (${runtime.name})`, async () => {
  const site = newSite();
  const visit = await openFor(runtime, site, writeFor(runtime, site, { voice: shortVoice, autoPlay: true }));
  try {
    await firstSound(visit);
  } finally {
    await visit.close();
  }
});

test(`without auto-play the voice waits for a click on the play button (${runtime.name})`, async (t) => {
  for (const [design, buttons] of [[1, 3], [4, 3], [2, 1]]) {
    await t.test(`design ${design}, ${buttons} button(s)`, async () => {
      const site = newSite();
      const visit = await openFor(runtime, site, writeFor(runtime, site, { design, buttons, voice: shortVoice }));
      try {
        await visit.waitForRequest('/Project1/VantorWebAudio.mp3', 30000);
        await sleep(3000);
        assert.ok(visit.levels().every(([, rms]) => rms < audible), 'silent before the click');
        const [width, height] = designSizes[design - 1][buttons === 1 ? 0 : 1];
        const [x, y] = buttons === 1 ? [20, 20] : playButton[design];
        await visit.clickPlayer(x, y, width, height);
        await firstSound(visit, 15000);
      } finally {
        await visit.close();
      }
    });
  }
});

// The voice plays to its end at every sample rate the wizard offers, then
// the page goes to the jump address.
test(`the jump address is visited after the voice has played to its end (${runtime.name})`, async (t) => {
  for (const rate of [11025, 22050, 44100, 48000]) {
    await t.test(`${rate} Hz`, async () => {
      const site = newSite();
      const voice = makeVoice(site, 'This message plays to its very end.', rate);
      const served = await serveFolder(site);
      const jumpUrl = `${served.origin}/__jump/after-${rate}.html`;
      const visit = await openPage(served, writeFor(runtime, site, { voice, autoPlay: true, jumpUrl }),
        { ruffle: runtime.ruffle });
      try {
        const started = await firstSound(visit);
        await visit.page.waitForURL(jumpUrl, { timeout: 30000 });
        const jumped = visit.requestTimes.get(new URL(jumpUrl).pathname);
        const length = durationMs(voice);
        assert.ok(jumped - started > length - 300,
          `the jump came ${Math.round(jumped - started)} ms after a ${length} ms voice began`);
      } finally {
        await visit.close();
        await served.close();
      }
    });
  }
});

test(`with no jump address the page stays after the voice (${runtime.name})`, async () => {
  const site = newSite();
  const visit = await openFor(runtime, site, writeFor(runtime, site, { voice: shortVoice, autoPlay: true }));
  try {
    const pageUrl = visit.page.url();
    await firstSound(visit);
    await sleep(durationMs(shortVoice) + 3000);
    assert.equal(visit.page.url(), pageUrl);
    assert.ok(!visit.requests.some((r) => r.startsWith('/__jump/')));
  } finally {
    await visit.close();
  }
});
}

// Median loudness between `from` and `to` ms after `start`. A busy page
// samples less often; the window then widens until it holds a few samples.
function loudness(visit, start, from, to) {
  for (let widen = 0; widen <= 600; widen += 100) {
    const window = visit.levels()
      .filter(([t]) => t >= start + from - widen && t <= start + to + widen).map(([, rms]) => rms);
    if (window.length < 3) continue;
    window.sort((a, b) => a - b);
    return window[Math.floor(window.length / 2)];
  }
  assert.fail(`loudness not sampled ${from}..${to} ms after the start`);
}

async function waitUntil(start, ms) {
  const wait = start + ms - Date.now();
  if (wait > 0) await sleep(wait);
}

// With a silent voice only the loop is heard: at its start volume during the
// lead time, down to the background volume while the voice plays, back up
// for the end time, then a fade to silence or a stop.
for (const runtime of runtimes) {
test(`the loop ducks under the voice, returns after it, then fades out or stops (${runtime.name})`, async (t) => {
  const voice = makeSilentVoice(work, 2000);
  const common = { voice, loop, autoPlay: true, leadTime: 2000, endTime: 2500, startLoopVolume: 100, bgLoopVolume: 20 };

  await t.test('fade out', async () => {
    const site = newSite();
    const visit = await openFor(runtime, site, writeFor(runtime, site, { ...common, fadeOut: true }));
    try {
      const start = await firstSound(visit);
      await waitUntil(start, 12500);
      const lead = loudness(visit, start, 300, 1700);
      const ducked = loudness(visit, start, 3200, 3800);
      const back = loudness(visit, start, 5300, 6300);
      const fading = loudness(visit, start, 8700, 9300);
      assert.ok(ducked / lead > 0.1 && ducked / lead < 0.35, `ducked to ${ducked / lead} of the lead`);
      assert.ok(back / lead > 0.8 && back / lead < 1.25, `back at ${back / lead} of the lead`);
      assert.ok(fading / lead > 0.25 && fading / lead < 0.75, `half-way through the fade at ${fading / lead}`);
      assert.ok(loudness(visit, start, 11700, 12400) < audible, 'silent once the fade is over');
    } finally {
      await visit.close();
    }
  });

  await t.test('no fade out: the loop stops after the end time', async () => {
    const site = newSite();
    const visit = await openFor(runtime, site, writeFor(runtime, site, { ...common, fadeUp: true }));
    try {
      const start = await firstSound(visit);
      await waitUntil(start, 8500);
      const lastSound = visit.levels().filter(([, rms]) => rms > audible).at(-1)[0];
      // Voice at 2000 ms (less the part of the fade-up below hearing), end time 2500 ms.
      assert.ok(lastSound - start > 5500 && lastSound - start < 7500,
        `stopped ${Math.round(lastSound - start)} ms after the start`);
    } finally {
      await visit.close();
    }
  });
});

// Timings stretch on a loaded machine, so this checks what a listener
// notices: silence while paused, and the rest of the message after play.
test(`pause silences the voice and play resumes it to its end (${runtime.name})`, async () => {
  const site = newSite();
  const voice = makeVoice(site, 'One, two, three, four, five, six, seven, eight, nine, ten.');
  const served = await serveFolder(site);
  const jumpUrl = `${served.origin}/__jump/after-pause.html`;
  const visit = await openPage(served, writeFor(runtime, site, { voice, jumpUrl }), { ruffle: runtime.ruffle });
  try {
    await visit.waitForRequest('/Project1/VantorWebAudio.mp3', 30000);
    await sleep(2000);
    await visit.clickPlayer(18, 20, 100, 40);
    const start = await firstSound(visit);
    await waitUntil(start, 1500);
    await visit.clickPlayer(50, 20, 100, 40);
    const pausedAt = Date.now();
    await sleep(3000);
    assert.ok(loudness(visit, pausedAt, 1200, 2800) < audible / 2, 'silent while paused');
    assert.ok(!visit.requestTimes.has(new URL(jumpUrl).pathname), 'no jump while paused');
    await visit.clickPlayer(18, 20, 100, 40);
    const resumedAt = Date.now();
    await visit.page.waitForURL(jumpUrl, { timeout: 30000 });
    const jumped = visit.requestTimes.get(new URL(jumpUrl).pathname);
    const length = durationMs(voice);
    const played = (pausedAt - start) + (jumped - resumedAt);
    assert.ok(played > length - 300, `${Math.round(played)} ms played of a ${length} ms voice`);
  } finally {
    await visit.close();
    await served.close();
  }
});
}
