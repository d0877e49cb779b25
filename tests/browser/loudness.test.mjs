// The voice over each of the twelve loops as a visitor hears it: a laptop
// recording of real speech (Debian's asterisk-core-sounds-en-g722, with room
// noise 26 dB under it), made into a package with the wizard's defaults
// (levelled, start volume 100, background volume 20) by `VantorWebAudio make`,
// played in Chromium by the HTML5 player and by the movie through Ruffle,
// and recorded from the sound server. The voice must stand 20 LU above the
// music while it speaks (integrated over the voice's span, ffmpeg's ebur128)
// and the median of its 3-second windows 18 LU above the music's.
//
// Each player plays the package twice over: once with the voice alone (both
// loop volumes 0 in its setup.xml) and once per loop with the music alone
// (the voice's volume 0), on the same timeline, so that each is measured
// apart.
//
// Needs VWA_PROGRAM (the program that makes the packages), a display and
// the sound server of scripts/start-pulseaudio.sh.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { closeBrowser, openPackage } from './harness.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-loudness-'));
after(async () => {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
});

const leadSeconds = 2;
const rate = 44100;

// The laptop recording: the speech at -35 LUFS over pink noise 26 LU under.
function laptopRecording() {
  const clip = '/usr/share/asterisk/sounds/en_US_f_Allison/vm-intro.g722';
  const raw = path.join(work, 'speech-raw.wav'), speech = path.join(work, 'speech.wav');
  execFileSync('ffmpeg', ['-nostdin', '-loglevel', 'error', '-y', '-f', 'g722', '-i', clip, '-ar', '48000', raw]);
  execFileSync('sox', [raw, '-b', '16', speech, 'silence', '1', '0.005', '-50d', 'reverse', 'silence', '1',
    '0.005', '-50d', 'reverse', 'gain', '-14', 'pad', '1.5', '2']);
  const seconds = Number(execFileSync('soxi', ['-D', speech], { encoding: 'utf8' }));
  const noise = path.join(work, 'noise.wav'), voice = path.join(work, 'laptop.wav');
  execFileSync('sox', ['-R', '-n', '-r', '48000', '-c', '1', '-b', '16', noise, 'synth', String(seconds),
    'pinknoise', 'gain', '-46']);
  execFileSync('sox', ['-m', speech, noise, voice]);
  return voice;
}
const voice = laptopRecording();

// A package of the voice over loop n; `setup` changes its setup.xml.
function makePackage(name, loop, setup) {
  const site = path.join(work, name);
  execFileSync(process.env.VWA_PROGRAM, ['make', '--voice', voice, '--out', site, '--quiet', '--loop',
    String(loop), '--autoplay', '--lead-time', String(leadSeconds), '--end-time', '0']);
  const xml = path.join(site, 'Project1/setup.xml');
  fs.writeFileSync(xml, setup(fs.readFileSync(xml, 'latin1')), 'latin1');
  return site;
}
const param = (n, value) => (xml) => xml.replace(new RegExp(`(<${n}\\.[A-Za-z]+ param=")[^"]*`), `$1${value}`);
const voiceAlone = (xml) => param(9, 0)(param(10, 0)(xml));
const musicAlone = param(8, 0);
const voiceMs = (site) => Number(/<7\.AudioLenght param="(\d+)"/.exec(
  fs.readFileSync(path.join(site, 'Project1/setup.xml'), 'latin1'))[1]);

// What the sound server plays while the package's sample page is open,
// from the first sound of the player to the end of its voice, as 16-bit
// mono samples in a WAV file.
async function heard(site, ruffle, name) {
  const raw = path.join(work, `${name}.raw`);
  const out = fs.openSync(raw, 'w');
  const recorder = spawn('parec', ['-d', 'vsink.monitor', '--format=s16le', `--rate=${rate}`, '--channels=1',
    '--raw', '--latency-msec=20'], { stdio: ['ignore', out, 'pipe'] });
  let failed = null;
  recorder.once('exit', (code) => { failed = `parec ended (${code}): is the sound server running?`; });
  // The recording runs before the page opens.
  const until = Date.now() + 10000;
  while (fs.statSync(raw).size === 0 && !failed && Date.now() < until) await new Promise((r) => setTimeout(r, 50));
  if (failed || fs.statSync(raw).size === 0) throw new Error(failed ?? 'parec records nothing');
  const visit = await openPackage(site, 'VantorWebAudio-Project1.html', { ruffle, audible: true });
  try {
    if (!ruffle) await visit.waitForState('playing');
    else await visit.player();
    // The player plays the loop for the lead time, then the voice; the
    // loop stops when the voice has ended (no end time).
    await new Promise((r) => setTimeout(r, leadSeconds * 1000 + voiceMs(site) + 1500));
  } finally {
    await visit.close();
    if (!failed) {
      const ended = new Promise((resolve) => recorder.once('exit', resolve));
      recorder.kill();
      await ended;
    }
    fs.closeSync(out);
  }
  const wav = path.join(work, `${name}.wav`);
  execFileSync('sox', ['-t', 'raw', '-r', String(rate), '-e', 'signed', '-b', '16', '-c', '1', raw, wav]);
  return wav;
}

// The time (s) of the first 10 ms in `wav` louder than `dbfs`.
function onset(wav, dbfs) {
  const samples = execFileSync('sox', [wav, '-t', 'raw', '-e', 'signed', '-b', '16', '-'], { maxBuffer: 1 << 28 });
  const block = rate / 100;
  for (let at = 0; at + block * 2 <= samples.length / 2; at += block) {
    let sum = 0;
    for (let i = at; i < at + block; i++) sum += (samples.readInt16LE(i * 2) / 32768) ** 2;
    if (10 * Math.log10(sum / block || 1e-20) > dbfs) return at / rate;
  }
  throw new Error(`${wav}: nothing louder than ${dbfs} dBFS was heard`);
}

// ffmpeg's ebur128 of `seconds` of `wav` from `from`: the integrated loudness
// and the short-term (3 s) loudness every 0.1 s once 3 s have passed.
function ebur128(wav, from, seconds) {
  const run = spawnSync('ffmpeg', ['-nostdin', '-hide_banner', '-nostats', '-v', 'verbose', '-ss', from.toFixed(3), '-t',
    seconds.toFixed(3), '-i', wav, '-af', 'ebur128=framelog=verbose', '-f', 'null', '-'], { encoding: 'utf8' });
  const log = run.stderr;
  const shortTerm = [];
  for (const m of log.matchAll(/t:\s*([\d.]+)\s+TARGET.*?S:\s*(-?[\d.]+|-inf)/g)) {
    if (Number(m[1]) >= 2.95) shortTerm.push(m[2] === '-inf' ? -Infinity : Number(m[2]));
  }
  const integrated = /Summary:[\s\S]*?I:\s*(-?[\d.]+) LUFS/.exec(log);
  assert.ok(integrated, `no summary in ffmpeg's output for ${wav}: ${log.slice(-300)}`);
  return { integrated: Number(integrated[1]), shortTerm };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

for (const ruffle of [false, true]) {
  const kind = ruffle ? 'the movie through Ruffle' : 'the HTML5 player';
  test(`${kind}: the voice stands 20 LU above each of the twelve loops while it speaks`, async (t) => {
    const alone = makePackage(`voice-${ruffle}`, 1, voiceAlone);
    const seconds = voiceMs(alone) / 1000;
    const voiceWav = await heard(alone, ruffle, `voice-${ruffle}`);
    // The voice begins with its lead of levelled noise; the span is the
    // voice file's length from there.
    const voiceAt = onset(voiceWav, -60);
    const spoken = ebur128(voiceWav, voiceAt, seconds);
    assert.ok(Math.abs(spoken.integrated + 16) <= 1.5, `the voice plays at ${spoken.integrated} LUFS`);
    const failures = [];
    for (let loop = 1; loop <= 12; loop++) {
      const site = makePackage(`music-${ruffle}-${loop}`, loop, musicAlone);
      const musicWav = await heard(site, ruffle, `music-${ruffle}-${loop}`);
      // The music begins the playing; the voice's span comes after the lead.
      const music = ebur128(musicWav, onset(musicWav, -70) + leadSeconds, seconds);
      const windows = spoken.shortTerm.map((v, i) => v - (music.shortTerm[i] ?? -Infinity));
      const stands = spoken.integrated - music.integrated;
      const windowMedian = median(windows);
      t.diagnostic(`loop ${loop}: voice ${spoken.integrated.toFixed(1)} LUFS, music under it ` +
        `${music.integrated.toFixed(1)} LUFS: ${stands.toFixed(1)} LU (3 s windows: median ` +
        `${windowMedian.toFixed(1)}, least ${Math.min(...windows).toFixed(1)})`);
      if (stands < 20 || windowMedian < 18) {
        failures.push(`loop ${loop}: the voice stands ${stands.toFixed(1)} LU above the music ` +
          `(3 s windows: median ${windowMedian.toFixed(1)}, least ${Math.min(...windows).toFixed(1)})`);
      }
    }
    assert.deepEqual(failures, []);
  });
}
