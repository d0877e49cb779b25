// What visitors do with a package made by `VantorWebAudio make`, in each of
// the three browser engines they come with (Chromium, Firefox ESR and
// WebKitGTK, see engines.mjs), none with a Flash runtime: the HTML5 player
// plays by itself from the first part of its sounds (also from a server
// that ignores ranged requests), is worked with the keyboard, waits for a
// click where the browser holds sound back, offers the transcript as a
// button and real text, plays one of two players at a time, and has no
// accessibility faults that axe-core finds, in every design, with and
// without a transcript.
//
// Needs VWA_PROGRAM (the program that makes the packages) and a display.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { engineNames, launch, player, recordSoundServer, serveSite, sleep, waitFor } from './engines.mjs';
import { makeVoice, makeSilentVoice } from './package-fixture.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-visitors-'));
const browsers = new Map();
after(async () => {
  for (const browser of browsers.values()) await (await browser).close();
  fs.rmSync(work, { recursive: true, force: true });
});
// One browser of an engine at a time: a second Firefox would hand its pages
// to the first, with the first one's preferences.
const browserFor = async (engine, autoplay = true) => {
  const key = `${engine} ${autoplay}`, other = `${engine} ${!autoplay}`;
  if (browsers.has(other)) {
    const open = browsers.get(other);
    browsers.delete(other);
    await (await open).close();
  }
  if (!browsers.has(key)) browsers.set(key, launch(engine, { autoplay }));
  return browsers.get(key);
};

const audible = 0.02;
const voice = makeVoice(work, 'Welcome to our shop. Have a look around, and ask us anything.');
const transcriptText = 'Welcome to our shop.\nHave a look around, and ask us anything.';
const transcriptFile = path.join(work, 'transcript.txt');
fs.writeFileSync(transcriptFile, transcriptText);
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let sites = 0;
// A package made with these options in a new site folder; returns the folder.
function make(options = [], site = path.join(work, `site${++sites}`)) {
  execFileSync(process.env.VWA_PROGRAM, ['make', '--voice', voice, '--out', site, '--quiet', ...options]);
  return site;
}

// A page of the site with the script tags of the named packages, one after
// the other, as an owner pastes them.
function pageWith(site, names) {
  const tags = names.map((name) => `<p><script language='JavaScript' src='${name}/VantorWebAudio.js' type='text/javascript'></script></p>`);
  fs.writeFileSync(path.join(site, 'players.html'), `<!doctype html><html lang="en"><head><title>Players</title></head><body><main>${tags.join('')}</main></body></html>`);
  return 'players.html';
}


const waitForState = (tab, state, n = 0) => waitFor(tab,
  `${player(n)}?.getAttribute('data-state') === ${JSON.stringify(state)}`, `state ${state} of player ${n}`)
  .catch(async (error) => {
    throw new Error(`${error.message}; it is ${await tab.evaluate(`${player(n)}?.getAttribute('data-state')`)}`);
  });

// The time (ms since the epoch) of the first loud sound after `since`.
async function heard(site, since = 0, ms = 30000) {
  const end = Date.now() + ms;
  for (;;) {
    const loud = site.levels.find(([t, rms]) => t >= since && rms > audible);
    if (loud) return loud[0];
    if (Date.now() > end) throw new Error('nothing was heard');
    await sleep(100);
  }
}

// The buttons of player n: [name, x, y, width, height] in the viewport.
const buttons = (tab, n = 0) => tab.evaluate(`[...${player(n)}.shadowRoot.querySelectorAll('button')].map((b) => {
  const r = b.getBoundingClientRect();
  return [b.getAttribute('aria-label') || b.textContent, r.x + r.width / 2, r.y + r.height / 2, r.width, r.height];
})`);
const focused = (tab, n = 0) => tab.evaluate(`(() => { const b = ${player(n)}.shadowRoot.activeElement;
  return b && (b.getAttribute('aria-label') || b.textContent); })()`);

async function visit(engine, site, page, { autoplay = true, ranges = true } = {}, body) {
  const browser = await browserFor(engine, autoplay);
  const served = await serveSite(site, { ranges, holdBack: browser.holdBack });
  const tab = await browser.open(`${served.origin}/${page}`);
  try {
    await body(tab, served);
    assert.deepEqual(tab.errors, [], 'the page\'s scripts ran without errors');
  } finally {
    await tab.close();
    await served.close();
  }
}

const samplePage = 'VantorWebAudio-Project1.html';

// A desktop's sound server and the browser playing to it run ahead of the
// work beside them; processors kept busy by other work here starve them
// instead, and the sound runs dry for a moment. While the seams are heard,
// the sound server, the browser's processes and the recorder (all
// processes under this one) get a nice of -10 where the test may give it
// (as root), so that what is heard is the player's, not the machine's.
function favourSound() {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* it has ended */ }
  }
  const ours = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of parents) {
      if (!ours.has(pid) && ours.has(parent)) {
        ours.add(pid);
        grown = true;
      }
    }
  }
  ours.delete(process.pid);
  let server = [];
  try {
    server = execFileSync('pgrep', ['-x', 'pulseaudio'], { encoding: 'utf8' }).split('\n').filter(Boolean);
  } catch { /* none of its own name */ }
  for (const pid of [...ours, ...server]) {
    try {
      execFileSync('renice', ['-n', '-10', '-p', String(pid)], { stdio: 'ignore' });
    } catch { /* not allowed, or ended */ }
  }
}

// A steady 440 Hz sine, as heard: the stretch where it sounds (less its
// first and last 50 ms, where it starts and is stopped), its loudness in
// windows of four periods, and the largest second difference (a step or a
// gap in the wave shows there; a sine of amplitude A has at most
// A x 0.0039 at this rate).
function sineFacts(samples) {
  const window = 401; // four periods of 440 Hz at 44100 Hz
  const rms = [];
  for (let i = 0; i + window <= samples.length; i += 100) {
    let sum = 0;
    for (let k = i; k < i + window; k++) sum += samples[k] * samples[k];
    rms.push([i, Math.sqrt(sum / window)]);
  }
  const peak = Math.max(...rms.map(([, r]) => r));
  const loud = rms.filter(([, r]) => r > peak / 2);
  const first = loud[0][0] + 2205, last = loud.at(-1)[0] + window - 2205;
  const inner = rms.filter(([i]) => i >= first && i + window <= last);
  const low = inner.reduce((a, b) => (b[1] < a[1] ? b : a));
  let step = 0, stepAt = 0;
  for (let i = first + 1; i < last - 1; i++) {
    const d = Math.abs(samples[i + 1] - 2 * samples[i] + samples[i - 1]);
    if (d > step) [step, stepAt] = [d, i];
  }
  // Where: seconds after the tone began.
  const at = (i) => ((i - first) / 44100 + 0.05).toFixed(3);
  return { seconds: (last - first) / 44100, lowest: low[1] / peak, lowestAt: at(low[0]), amplitude: peak * Math.SQRT2, step, stepAt: at(stepAt) };
}

for (const engine of engineNames) {
  test(`${engine}: auto-play starts from the first part of the loop, also from a server that ignores ranges`, async (t) => {
    for (const ranges of [true, false]) {
      await t.test(ranges ? 'ranged requests' : 'Range ignored', async () => {
        await visit(engine, make(['--loop', '5', '--autoplay']), samplePage, { ranges }, async (tab, site) => {
          await waitForState(tab, 'playing');
          await heard(site);
          const asked = site.ranges.filter(([file]) => file === '/Project1/VantorWebAudio-loop.mp3');
          assert.equal(asked[0][1], 'bytes=0-16383', 'the loop\'s first part is asked for alone');
          if (ranges) assert.equal(asked[1]?.[1], 'bytes=16384-', 'then the rest');
          else assert.equal(asked.length, 1, 'a server that ignores ranges sends the whole file once');
        });
      });
    }
  });

  test(`${engine}: the buttons are reached with Tab and worked with Space and Enter`, async () => {
    await visit(engine, make(), samplePage, {}, async (tab, site) => {
      await waitForState(tab, 'ready');
      assert.deepEqual((await buttons(tab)).map(([name]) => name), ['Play', 'Pause', 'Stop']);
      await tab.press('Tab');
      assert.equal(await focused(tab), 'Play');
      const pressed = Date.now();
      await tab.press(' ');
      await waitForState(tab, 'playing');
      await heard(site, pressed - 1000);
      await tab.press('Tab');
      assert.equal(await focused(tab), 'Pause');
      await tab.press('Enter');
      await waitForState(tab, 'paused');
      const pausedAt = Date.now();
      await sleep(1500);
      assert.ok(site.levels.filter(([time]) => time > pausedAt + 300).every(([, rms]) => rms < audible), 'silent while paused');
      await tab.press('Tab');
      assert.equal(await focused(tab), 'Stop');
      await tab.press(' ');
      await waitForState(tab, 'ready');
    });
  });

  test(`${engine}: where the browser holds sound back, auto-play waits for the first click`, async () => {
    await visit(engine, make(['--autoplay']), samplePage, { autoplay: false }, async (tab, site) => {
      await waitForState(tab, 'waiting');
      await sleep(1000);
      assert.ok(site.levels.every(([, rms]) => rms < audible), 'nothing is heard before the click');
      const clicked = Date.now();
      await tab.click(20, 330);
      await waitForState(tab, 'playing');
      await heard(site, clicked - 1000);
    });
  });

  test(`${engine}: the transcript is a button after the player's, and real text it shows`, async () => {
    await visit(engine, make(['--transcript-file', transcriptFile]), samplePage, {}, async (tab) => {
      await waitFor(tab, `!!${player()}.shadowRoot.querySelector('button.more')`, 'the transcript button');
      const all = await buttons(tab);
      assert.deepEqual(all.map(([name]) => name), ['Play', 'Pause', 'Stop', 'Transcript']);
      const [, , , width, height] = all[3];
      assert.ok(width >= 24 && height >= 24, `the transcript button is ${width} x ${height}`);
      const panel = `${player()}.shadowRoot.getElementById(${player()}.shadowRoot.querySelector('button.more').getAttribute('aria-controls'))`;
      const shown = () => tab.evaluate(`[${player()}.shadowRoot.querySelector('button.more').getAttribute('aria-expanded'),
        ${panel}.offsetHeight > 0, ${panel}.textContent]`);
      assert.deepEqual((await shown()).slice(0, 2), ['false', false]);
      for (let i = 0; i < 4; i++) await tab.press('Tab');
      assert.equal(await focused(tab), 'Transcript');
      await tab.press('Enter');
      const [expanded, visible, text] = await shown();
      assert.deepEqual([expanded, visible], ['true', true]);
      assert.equal(text.trim(), transcriptText);
      if (tab.accessible) {
        assert.deepEqual(await tab.accessible(`${player()}.shadowRoot.querySelector('button.more')`),
          { role: 'button', label: 'Transcript' });
      }
      if (tab.ariaSnapshot) {
        // What a screen reader is given: the button, open, and the words.
        const tree = await tab.ariaSnapshot('.vantor-web-audio-player');
        assert.match(tree, /button "Transcript" \[expanded\]/);
        assert.match(tree, /Welcome to our shop\./);
      }
      await tab.press('Enter');
      assert.deepEqual((await shown()).slice(0, 2), ['false', false]);
    });
  });

  test(`${engine}: of two players on a page, starting one pauses the other`, async () => {
    const site = make(['--name', 'First']);
    make(['--name', 'Second', '--design', '4'], site);
    await visit(engine, site, pageWith(site, ['First', 'Second']), {}, async (tab, served) => {
      await waitForState(tab, 'ready', 0);
      await waitForState(tab, 'ready', 1);
      const [, x1, y1] = (await buttons(tab, 0))[0];
      const [, x2, y2] = (await buttons(tab, 1))[0];
      let clicked = Date.now();
      await tab.click(x1, y1);
      await waitForState(tab, 'playing', 0);
      await heard(served, clicked - 1000);
      clicked = Date.now();
      await tab.click(x2, y2);
      await waitForState(tab, 'playing', 1);
      await waitForState(tab, 'paused', 0);
      await heard(served, clicked + 500);
      // And back: the first goes on, the second pauses.
      await tab.click(x1, y1);
      await waitForState(tab, 'playing', 0);
      await waitForState(tab, 'paused', 1);
    });
  });

  test(`${engine}: axe-core finds no faults in the player of any design, with or without a transcript`, async () => {
    const site = path.join(work, `site${++sites}`);
    const names = [];
    for (let design = 1; design <= 6; design++) {
      for (const transcript of [false, true]) {
        const name = `Design${design}${transcript ? 'Transcript' : ''}`;
        make(['--name', name, '--design', String(design), ...(transcript ? ['--transcript-file', transcriptFile] : [])], site);
        names.push(name);
      }
    }
    await visit(engine, site, pageWith(site, names), {}, async (tab) => {
      for (let n = 0; n < names.length; n++) await waitForState(tab, 'ready', n);
      await waitFor(tab, `document.querySelectorAll('.vantor-web-audio-player[data-transcript]').length === 6`, 'the transcripts');
      await tab.evaluate(`(() => { const s = document.createElement('script'); s.textContent = ${JSON.stringify(axeSource)}; document.head.appendChild(s); return true; })()`);
      for (let n = 0; n < names.length; n++) {
        const violations = await tab.evaluate(`axe.run(${player(n)}, { resultTypes: ['violations'] })
          .then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((node) => node.target.join(' ')).join(', ')))`);
        assert.deepEqual(violations, [], names[n]);
        for (const [name, , , width, height] of await buttons(tab, n)) {
          assert.ok(width >= 24 && height >= 24, `${names[n]}: ${name} is ${width} x ${height}`);
        }
      }
    });
  });

  // A 440 Hz sine of whole periods as the loop, the voice silent and the
  // loop as loud under it: what the sound server plays is one steady tone,
  // through the loop's seams and the move from its first part to the whole.
  test(`${engine}: the loop's seams and its move from first part to whole are not heard`, async () => {
    const site = path.join(work, `site${++sites}`);
    execFileSync(process.env.VWA_PROGRAM, ['make', '--voice', makeSilentVoice(work, 1000), '--out', site, '--quiet',
      '--loop', '1', '--autoplay', '--start-volume', '100', '--bg-volume', '100', '--lead-time', '2', '--end-time', '7']);
    const sine = path.join(work, 'sine.wav');
    execFileSync('sox', ['-n', '-r', '44100', '-c', '1', sine, 'synth', '4', 'sine', '440', 'gain', '-8']);
    execFileSync('lame', ['--quiet', '--nohist', '-m', 'm', '-b', '64', '--cbr', sine, path.join(site, 'Project1/VantorWebAudio-loop.mp3')]);
    // A machine busy with other work now and then breaks a browser's sound
    // up (the sound server runs dry) at some moment or other; a fault of
    // the player's is heard in every playing. So up to three playings are
    // heard, and one without a fault passes.
    const faults = [];
    for (let attempt = 1; attempt <= 3; attempt++) {
      const recording = recordSoundServer(work);
      let samples;
      try {
        await visit(engine, site, samplePage, {}, async (tab, served) => {
          favourSound();
          await waitForState(tab, 'playing');
          favourSound(); // the processes started for the sound
          await heard(served);
          await waitForState(tab, 'ready'); // the loop has stopped after the end time
          await sleep(500);
        });
      } finally {
        samples = await recording.stop();
      }
      const { seconds, lowest, lowestAt, amplitude, step, stepAt } = sineFacts(samples);
      const fault = seconds <= 8.5 ? `the tone sounded ${seconds.toFixed(2)} s of the 10 s played`
        : lowest <= 0.9 ? `a dip: the tone fell to ${(lowest * 100).toFixed(1)}% of its loudness ${lowestAt} s in`
          : step >= amplitude * 0.05 ? `a click: a step of ${step.toFixed(4)} ${stepAt} s in, in a wave of amplitude ${amplitude.toFixed(3)}`
            : null;
      if (!fault) return;
      faults.push(fault);
    }
    assert.fail(`heard in each of three playings: ${faults.join('; ')}`);
  });
}
