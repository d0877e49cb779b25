// How soon a visitor hears a package, and what they download first: a
// package made by `VantorWebAudio make` (a 60 s voice over a loop, auto-play
// on, made for the address it is served from with --web-address) served on
// 127.0.0.1 and opened in headless Chromium.
//
//   node bench/first_sound/first-sound.mjs [RUNS] [--slow-link-only]
//                                                  (default 5 runs; medians)
//
// On loopback, once as today's browsers show it (the HTML5 player) and once
// with the Flash runtime Ruffle on the page (the movie), the runtime's own
// files counted as downloads: the time from the start of navigation to the
// first audible sound, the bytes that had arrived by then, and their ratio.
// Then over a slow mobile link (Chromium's network emulation: 1.6 Mbit/s
// down, 150 ms round trip), from a server that answers ranged requests and
// from one that ignores them: a page in a folder of the site with the
// package's absolute tag, beside the same package with the embed script of
// before (it loaded the player, which then asked for setup.xml and the
// first sound: a round trip more) on its sample page; the same two figures.
// And the size of the player's script.
//
// Targets: on loopback at most a fifth of the movie's time; over the slow
// link at most 0.8 s with the absolute tag (it was 0.9 s), with at most
// 64 KB downloaded before it; the script small.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { closeBrowser, openPackage, openPage, serveFolder } from '../../tests/browser/harness.mjs';

const args = process.argv.slice(2);
const runs = Number(args.find((a) => /^\d+$/.test(a)) ?? 5);
const slowOnly = args.includes('--slow-link-only');
const sourceDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const program = process.env.VWA_PROGRAM ?? path.join(sourceDir, 'build/VantorWebAudio');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-first-sound-'));

// The embed script as packages had it before: the eight lines of the object
// code, then the line that loads the HTML5 player with its hints.
function earlierEmbedScript(script) {
  const object = /var object = \[\r\n([\s\S]*?)\r\n\];/.exec(script)[1].split(',\r\n')
    .map((line) => line.slice(1, -1).replaceAll('"VantorWebAudio.swf"', '"Project1/VantorWebAudio.swf"'));
  return [...object.map((line) => `document.write('${line}');`),
    'document.write(\'<script src="Project1/VantorWebAudioPlayer.js" data-first="VantorWebAudio-loop.mp3"></script>\');']
    .map((line) => `${line}\r\n`).join('');
}

try {
  const wav = path.join(work, 'voice.wav');
  execFileSync('espeak-ng', ['-w', path.join(work, 'phrase.wav'),
    'Welcome to our little shop. We are glad you came by today.']);
  execFileSync('sox', [path.join(work, 'phrase.wav'), wav, 'repeat', '14', 'trim', '0', '60']);
  // A site with the package made for the address it is served from: a page
  // in a folder with the package's tag, and the sample page beside the
  // package with the embed script of before.
  const makeSite = (folder, origin) => {
    const tag = execFileSync(program, ['make', '--voice', wav, '--out', folder, '--loop', '1', '--autoplay',
      '--quiet', '--web-address', `${origin}/`], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
    fs.mkdirSync(path.join(folder, 'shop'));
    fs.writeFileSync(path.join(folder, 'shop/index.html'),
      `<!doctype html><html><head><meta charset="utf-8"><title>Shop</title></head><body>${tag}</body></html>`);
    const script = fs.readFileSync(path.join(folder, 'Project1/VantorWebAudio.js'), 'latin1');
    fs.writeFileSync(path.join(folder, 'Project1/VantorWebAudio-before.js'), earlierEmbedScript(script), 'latin1');
    fs.writeFileSync(path.join(folder, 'before.html'), fs.readFileSync(path.join(folder, 'VantorWebAudio-Project1.html'),
      'latin1').replace('Project1/VantorWebAudio.js', 'Project1/VantorWebAudio-before.js'), 'latin1');
  };

  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  // Opens the page `runs` times through `open` and gives the medians.
  const measure = async (open, slowLink) => {
    const times = [], bytes = [];
    for (let run = 0; run < runs; run++) {
      const visit = await open();
      try {
        const heard = await visit.firstSound(60000);
        times.push(heard - await visit.navigated());
        bytes.push(slowLink ? visit.bytesBefore(heard)
          : visit.site.transfers.filter((t) => t.end <= heard).reduce((sum, t) => sum + t.bytes, 0));
      } finally {
        await visit.close();
      }
    }
    return { ms: median(times), bytes: median(bytes) };
  };
  const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
  const line = (name, m) => console.log(`  ${name.padEnd(58)}${m.ms.toFixed(0).padStart(6)} ms, ${kb(m.bytes)} downloaded before it`);
  console.log(`First sound of a 60 s voice over a loop, auto-play, ${runs} runs each (medians)`);
  if (!slowOnly) {
    const site = path.join(work, 'loopback');
    execFileSync(program, ['make', '--voice', wav, '--out', site, '--loop', '1', '--autoplay', '--quiet']);
    const page = 'VantorWebAudio-Project1.html';
    const html5 = await measure(() => openPackage(site, page, { ruffle: false }), false);
    const movie = await measure(() => openPackage(site, page, { ruffle: true }), false);
    console.log('On loopback:');
    line('HTML5 player', html5);
    line('movie through Ruffle', movie);
    console.log(`  ${'HTML5 / movie'.padEnd(58)}${(html5.ms / movie.ms).toFixed(3).padStart(6)}  (target: at most 0.2)`);
  }
  console.log('Over a slow link (1.6 Mbit/s, 150 ms round trip):');
  for (const ranges of [true, false]) {
    const folder = path.join(work, ranges ? 'ranges' : 'whole');
    fs.mkdirSync(folder);
    const served = await serveFolder(folder, { ranges });
    try {
      makeSite(folder, served.origin);
      const what = ranges ? '' : ', server ignoring Range';
      const open = (page) => () => openPage(served, page, { ruffle: false, slowLink: true });
      line(`absolute tag on a page in a folder${what}`, await measure(open('shop/index.html'), true));
      line(`  the embed script of before${what}`, await measure(open('before.html'), true));
    } finally {
      await served.close();
    }
  }
  console.log('  (target: at most 800 ms with the absolute tag, and 64 KB; it was 900 ms)');
  const script = fs.statSync(path.join(work, 'ranges/Project1/VantorWebAudioPlayer.js')).size;
  const embed = fs.statSync(path.join(work, 'ranges/Project1/VantorWebAudio.js')).size;
  console.log(`Player script: ${kb(script)} (${script} bytes); embed script: ${kb(embed)} (${embed} bytes)`);
} finally {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
}
