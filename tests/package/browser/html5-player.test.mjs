// Packages made by `VantorWebAudio make` in a browser of today, which has no
// Flash runtime: the package's HTML5 player stands where the movie would,
// at the size of the embed code, looks like the movie, is worked by mouse
// and keyboard, says when the browser waits for a click, and copes with a
// missing loop or voice. Where a Flash runtime is on the page, the movie
// plays instead.
//
// VWA_SCREENSHOT_DIR=folder keeps the pictures the look comparison takes.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { openPackage, closeBrowser, audible } from '../../browser/harness.mjs';
import { makeVoice } from '../../browser/package-fixture.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-html5-'));
after(async () => {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const voice = makeVoice(work, 'Welcome to our shop. Have a look around.');
const page = 'VantorWebAudio-Project1.html';
let sites = 0;

// A package made with these make options; returns its site folder.
function make(options = []) {
  const site = path.join(work, `site${++sites}`);
  execFileSync(process.env.VWA_PROGRAM, ['make', '--voice', voice, '--out', site, ...options]);
  return site;
}

const silentSince = (visit, since) => visit.levels().filter(([t]) => t >= since).every(([, rms]) => rms < audible);

test('the player stands in the embed code\'s place at its size and fetches only the package', async (t) => {
  for (const [options, width, height] of [[[], 150, 60], [['--design', '4', '--width', '240'], 240, 80],
    [['--buttons', '1', '--height', '90'], 90, 90]]) {
    await t.test(`${width} x ${height}`, async () => {
      const visit = await openPackage(make(['--loop', '5', ...options]), page, { ruffle: false });
      try {
        const urls = [];
        visit.page.on('request', (request) => urls.push(request.url()));
        await visit.waitForState('ready');
        const box = await (await visit.player()).boundingBox();
        assert.deepEqual([box.width, box.height], [width, height]);
        assert.equal(await visit.page.locator('object, embed').count(), 0, 'the object element is gone');
        for (const file of ['VantorWebAudioPlayer.js', 'setup.xml', 'VantorWebAudio.mp3', 'VantorWebAudio-loop.mp3'])
          assert.ok(visit.requests.includes(`/Project1/${file}`), `${file} requested`);
        const own = ['/', '/Project1/VantorWebAudio.js', '/Project1/VantorWebAudioPlayer.js', '/Project1/setup.xml',
          '/Project1/VantorWebAudio.mp3', '/Project1/VantorWebAudio-loop.mp3', '/favicon.ico', `/${page}`];
        assert.deepEqual(visit.requests.filter((r) => !own.includes(r)), []);
        assert.ok(urls.every((url) => url.startsWith(visit.site.origin)), urls.join('\n'));
      } finally {
        await visit.close();
      }
    });
  }
});

// The player's box as shown once it has settled: two pictures in a row alike.
async function settledPicture(visit) {
  let last;
  for (let i = 0; i < 60; i++) {
    const shot = await visit.shownPixels();
    if (last && Buffer.compare(Buffer.from(last.data), Buffer.from(shot.data)) === 0) return shot;
    last = shot;
    await sleep(500);
  }
  return last;
}

// How far two pictures of one size are apart, each laid on white: the mean
// of each pixel's largest channel difference, and the share of pixels that
// differ by more than a quarter of the range.
function difference(a, b) {
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  const onWhite = (p, i, k) => (p.data[i + k] * p.data[i + 3] + 255 * (255 - p.data[i + 3])) / 255;
  let sum = 0, strong = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.max(...[0, 1, 2].map((k) => Math.abs(onWhite(a, i, k) - onWhite(b, i, k))));
    sum += d;
    if (d > 64) strong++;
  }
  const pixels = a.data.length / 4;
  return { mean: sum / pixels, strong: strong / pixels };
}

// Both players are drawn from one description of the designs; at the
// default size each design looks the same in both. Edges are smoothed a
// little differently by the two renderers: a mean difference of up to 6
// levels in 255 and at most 2% of strongly different pixels pass; a shape
// out of place or in the wrong shade does not.
test('every design and button count looks like the movie played through Ruffle', async (t) => {
  const colours = ['#C03020', '#2080D0', '#F0F0F0', '#202020'];
  let n = 0;
  for (let design = 1; design <= 6; design++) {
    for (const buttons of [1, 3]) {
      const colour = colours[n++ % colours.length];
      await t.test(`design ${design}, ${buttons} button(s), ${colour}`, async () => {
        const site = make(['--design', String(design), '--buttons', String(buttons), '--color', colour]);
        const pictures = {};
        for (const ruffle of [false, true]) {
          const visit = await openPackage(site, page, { ruffle });
          try {
            if (ruffle) await visit.waitForRequest('/Project1/VantorWebAudio.mp3', 30000);
            else await visit.waitForState('ready');
            pictures[ruffle] = await settledPicture(visit);
            if (process.env.VWA_SCREENSHOT_DIR) {
              fs.mkdirSync(process.env.VWA_SCREENSHOT_DIR, { recursive: true });
              await visit.screenshot(path.join(process.env.VWA_SCREENSHOT_DIR,
                `look-${design}-${buttons}-${ruffle ? 'movie' : 'html5'}.png`));
            }
          } finally {
            await visit.close();
          }
        }
        const { mean, strong } = difference(pictures[false], pictures[true]);
        assert.ok(mean <= 6 && strong <= 0.02,
          `mean difference ${mean.toFixed(2)}, ${(strong * 100).toFixed(2)}% strongly different`);
      });
    }
  }
});

test('the buttons are real buttons: named, reached with Tab, worked with Space and Enter', async (t) => {
  await t.test('three buttons', async () => {
    const visit = await openPackage(make(), page, { ruffle: false });
    try {
      await visit.waitForState('ready');
      const buttons = visit.page.getByRole('button');
      assert.deepEqual(await buttons.evaluateAll((all) => all.map((b) => b.getAttribute('aria-label'))),
        ['Play', 'Pause', 'Stop']);
      const focused = () => visit.page.evaluate(() => {
        const button = document.querySelector('.vantor-web-audio-player').shadowRoot.activeElement;
        return button && [button.getAttribute('aria-label'), button.matches(':focus-visible'),
          getComputedStyle(button).outlineStyle];
      });

      await visit.page.keyboard.press('Tab');
      assert.deepEqual(await focused(), ['Play', true, 'solid'], 'a visible focus ring on Play');
      await visit.page.keyboard.press('Space');
      await visit.waitForState('playing');
      await visit.firstSound(15000);

      await visit.page.keyboard.press('Tab');
      assert.equal((await focused())[0], 'Pause');
      await visit.page.keyboard.press('Enter');
      await visit.waitForState('paused');
      const pausedAt = Date.now();
      await sleep(1500);
      assert.ok(silentSince(visit, pausedAt + 300), 'silent while paused');

      await visit.page.keyboard.press('Tab');
      assert.equal((await focused())[0], 'Stop');
      await visit.page.keyboard.press('Space');
      await visit.waitForState('ready');
    } finally {
      await visit.close();
    }
  });

  await t.test('one button: its name follows what it does', async () => {
    const visit = await openPackage(make(['--buttons', '1', '--design', '6']), page, { ruffle: false });
    try {
      await visit.waitForState('ready');
      const button = visit.page.getByRole('button');
      assert.equal(await button.getAttribute('aria-label'), 'Play');
      await visit.page.keyboard.press('Tab');
      await visit.page.keyboard.press('Enter');
      await visit.waitForState('playing');
      assert.equal(await button.getAttribute('aria-label'), 'Pause');
      await visit.page.keyboard.press('Enter');
      await visit.waitForState('paused');
      assert.equal(await button.getAttribute('aria-label'), 'Play');
    } finally {
      await visit.close();
    }
  });
});

// A browser's auto-play rules hold sound back until the visitor has
// clicked on the page. The player shows that it waits and starts on the
// first click, anywhere on the page.
test('where the browser holds sound back, auto-play waits for the first click', async (t) => {
  await t.test('auto-play on', async () => {
    const visit = await openPackage(make(['--autoplay']), page, { ruffle: false, autoplay: false });
    try {
      await visit.waitForState('waiting');
      assert.equal(await visit.page.getByRole('button', { name: 'Play' }).getAttribute('title'),
        'Click to hear the message');
      await sleep(1000);
      assert.ok(silentSince(visit, 0), 'nothing is heard before the click');
      await visit.page.mouse.click(10, 200);
      await visit.waitForState('playing');
      await visit.firstSound(15000);
    } finally {
      await visit.close();
    }
  });

  await t.test('auto-play off: Play plays', async () => {
    const visit = await openPackage(make(), page, { ruffle: false, autoplay: false });
    try {
      await visit.waitForState('ready');
      await visit.page.getByRole('button', { name: 'Play' }).click();
      await visit.waitForState('playing');
      await visit.firstSound(15000);
    } finally {
      await visit.close();
    }
  });
});

test('a missing loop still plays the voice; a missing voice shows an error and a click tries again', async (t) => {
  await t.test('no loop', async () => {
    const site = make(['--loop', '3', '--autoplay']);
    fs.rmSync(path.join(site, 'Project1/VantorWebAudio-loop.mp3'));
    const visit = await openPackage(site, page, { ruffle: false });
    try {
      await visit.waitForState('playing');
      await visit.firstSound(15000);
    } finally {
      await visit.close();
    }
  });

  await t.test('no voice', async () => {
    const site = make();
    const voiceFile = path.join(site, 'Project1/VantorWebAudio.mp3');
    const kept = path.join(work, 'kept.mp3');
    fs.renameSync(voiceFile, kept);
    const visit = await openPackage(site, page, { ruffle: false });
    try {
      await visit.waitForState('error');
      const play = visit.page.getByRole('button', { name: 'Play' });
      assert.match(await play.getAttribute('title'), /message could not be loaded.*Click to try again/);
      fs.renameSync(kept, voiceFile);
      await play.click();
      await visit.waitForState('ready');
    } finally {
      await visit.close();
    }
  });
});

// Over a phone's slow link (1.6 Mbit/s, 150 ms round trip) the first sound
// needs only the first part of the loop: it is heard while the rest of the
// loop and the voice are still on their way, after at most 64 KB. A server
// that ignores ranged requests sends whole files, read as they arrive: the
// sound still starts before they are in.
test('over a slow link the first sound comes from the first part of the loop', async (t) => {
  const long = path.join(work, 'long.wav');
  execFileSync('sox', ['-n', '-r', '22050', '-c', '1', long, 'synth', '20', 'sine', '300', 'gain', '-12']);
  const site = path.join(work, `site${++sites}`);
  execFileSync(process.env.VWA_PROGRAM, ['make', '--voice', long, '--out', site, '--loop', '1', '--autoplay', '--quiet']);
  for (const ranges of [true, false]) {
    await t.test(ranges ? 'ranged requests' : 'Range ignored', async () => {
      const visit = await openPackage(site, page, { ruffle: false, slowLink: true, ranges });
      try {
        const heard = await visit.firstSound(60000);
        const loop = '/Project1/VantorWebAudio-loop.mp3';
        await visit.waitForRequest('/Project1/VantorWebAudio.mp3', 30000);
        const end = Date.now() + 60000;
        while (visit.arrivedWhole(loop).length < (ranges ? 2 : 1) && Date.now() < end) await sleep(200);
        const loopDone = Math.max(...visit.arrivedWhole(loop));
        assert.ok(heard < loopDone, `heard ${Math.round(loopDone - heard)} ms before the whole loop had arrived`);
        if (ranges) {
          assert.ok(visit.bytesBefore(heard) <= 64 * 1024, `${visit.bytesBefore(heard)} bytes before the first sound`);
          assert.deepEqual(visit.site.ranges.filter(([file]) => file === loop).map(([, range]) => range),
            ['bytes=0-16383', 'bytes=16384-']);
        }
      } finally {
        await visit.close();
      }
    });
  }
});

test('where Ruffle is on the page, the object is left to it and the movie plays', async () => {
  const visit = await openPackage(make(['--autoplay']), page, { ruffle: true });
  try {
    await visit.page.locator('ruffle-object, ruffle-embed').first().waitFor({ timeout: 30000 });
    await visit.waitForRequest('/Project1/setup.xml', 30000);
    await visit.firstSound(30000);
    assert.equal(await visit.page.locator('.vantor-web-audio-player').count(), 0);
    assert.ok(!visit.requests.includes('/Project1/VantorWebAudioPlayer.js'), 'the HTML5 player is not needed');
  } finally {
    await visit.close();
  }
});
