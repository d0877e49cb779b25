// How soon a visitor hears a package, and what they download first: a
// package made by `VantorWebAudio make` (a 60 s voice over a loop, auto-play
// on) served on 127.0.0.1 and opened in headless Chromium.
//
//   node bench/first_sound/first-sound.mjs [RUNS] [--slow-link-only]
//                                                  (default 5 runs; medians)
//
// On loopback, once as today's browsers show it (the HTML5 player) and once
// with the Flash runtime Ruffle on the page (the movie), the runtime's own
// files counted as downloads: the time from the start of navigation to the
// first audible sound, the bytes that had arrived by then, and their ratio.
// Then over a slow mobile link (Chromium's network emulation: 1.6 Mbit/s
// down, 150 ms round trip) the HTML5 player, from a server that answers
// ranged requests and from one that ignores them: the same two figures.
// And the size of the player's script.
//
// Targets: on loopback at most a fifth of the movie's time; over the slow
// link at most 1.2 s, with at most 64 KB downloaded before it; the script
// small (it was under 20 KB).

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { openPackage, closeBrowser } from '../../tests/browser/harness.mjs';

const args = process.argv.slice(2);
const runs = Number(args.find((a) => /^\d+$/.test(a)) ?? 5);
const slowOnly = args.includes('--slow-link-only');
const sourceDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const program = process.env.VWA_PROGRAM ?? path.join(sourceDir, 'build/VantorWebAudio');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-first-sound-'));

try {
  const wav = path.join(work, 'voice.wav');
  execFileSync('espeak-ng', ['-w', path.join(work, 'phrase.wav'),
    'Welcome to our little shop. We are glad you came by today.']);
  execFileSync('sox', [path.join(work, 'phrase.wav'), wav, 'repeat', '14', 'trim', '0', '60']);
  const site = path.join(work, 'site');
  execFileSync(program, ['make', '--voice', wav, '--out', site, '--loop', '1', '--autoplay', '--quiet']);

  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const measure = async (options) => {
    const times = [], bytes = [];
    for (let run = 0; run < runs; run++) {
      const visit = await openPackage(site, 'VantorWebAudio-Project1.html', options);
      try {
        const heard = await visit.firstSound(60000);
        times.push(heard - await visit.navigated());
        bytes.push(options.slowLink ? visit.bytesBefore(heard)
          : visit.site.transfers.filter((t) => t.end <= heard).reduce((sum, t) => sum + t.bytes, 0));
      } finally {
        await visit.close();
      }
    }
    return { ms: median(times), bytes: median(bytes) };
  };
  const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
  const line = (name, m) => console.log(`  ${name.padEnd(36)}${m.ms.toFixed(0).padStart(6)} ms, ${kb(m.bytes)} downloaded before it`);
  console.log(`First sound of a 60 s voice over a loop, auto-play, ${runs} runs each (medians)`);
  if (!slowOnly) {
    const html5 = await measure({ ruffle: false });
    const movie = await measure({ ruffle: true });
    console.log('On loopback:');
    line('HTML5 player', html5);
    line('movie through Ruffle', movie);
    console.log(`  ${'HTML5 / movie'.padEnd(36)}${(html5.ms / movie.ms).toFixed(3).padStart(6)}  (target: at most 0.2)`);
  }
  console.log('Over a slow link (1.6 Mbit/s, 150 ms round trip):');
  line('HTML5 player', await measure({ ruffle: false, slowLink: true }));
  line('HTML5 player, server ignoring Range', await measure({ ruffle: false, slowLink: true, ranges: false }));
  console.log(`  (target: at most 1200 ms and 64 KB)`);
  const script = fs.statSync(path.join(site, 'Project1/VantorWebAudioPlayer.js')).size;
  console.log(`Player script: ${kb(script)} (${script} bytes)`);
} finally {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
}
