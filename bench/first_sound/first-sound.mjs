// How soon a visitor hears a package, and what they download first: a
// package made by `VantorWebAudio make` (a 60 s voice over a loop, auto-play
// on) served on 127.0.0.1 and opened in headless Chromium, once as today's
// browsers show it (the HTML5 player) and once with the Flash runtime Ruffle
// on the page (the movie), the runtime's own files counted as downloads.
//
//   node bench/first_sound/first-sound.mjs [RUNS]   (default 5; medians)
//
// Prints, for each player, the time from the start of navigation to the
// first audible sound and the bytes that had arrived by then, and the size
// of the HTML5 player's script. Targets: first sound at most a fifth of
// the movie's time, the script under 20 KB.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { openPackage, closeBrowser } from '../../tests/browser/harness.mjs';

const runs = Number(process.argv[2] ?? 5);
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
  const measure = async (ruffle) => {
    const times = [], bytes = [];
    for (let run = 0; run < runs; run++) {
      const visit = await openPackage(site, 'VantorWebAudio-Project1.html', { ruffle });
      try {
        const heard = await visit.firstSound(60000);
        const navigated = await visit.page.evaluate(() => performance.timeOrigin);
        times.push(heard - navigated);
        bytes.push(visit.site.transfers.filter((t) => t.end <= heard).reduce((sum, t) => sum + t.bytes, 0));
      } finally {
        await visit.close();
      }
    }
    return { ms: median(times), bytes: median(bytes) };
  };
  const html5 = await measure(false);
  const movie = await measure(true);
  const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
  const script = fs.statSync(path.join(site, 'Project1/VantorWebAudioPlayer.js')).size;
  console.log(`First sound of a 60 s voice over a loop, auto-play, ${runs} runs each (medians)`);
  console.log(`  HTML5 player:          ${html5.ms.toFixed(0).padStart(6)} ms, ${kb(html5.bytes)} downloaded before it`);
  console.log(`  movie through Ruffle:  ${movie.ms.toFixed(0).padStart(6)} ms, ${kb(movie.bytes)} downloaded before it`);
  console.log(`  HTML5 / movie:         ${(html5.ms / movie.ms).toFixed(3)}  (target: at most 0.2)`);
  console.log(`  player script:         ${kb(script)}  (target: under 20 KB)`);
} finally {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
}
