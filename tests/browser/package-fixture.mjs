// Writes player packages for the browser tests in the wizard's exact formats:
// setup.xml filled from its template, the embed script VantorWebAudio.js,
// the sample page beside the package folder, the movie with its stage set to
// the design's size, the HTML5 player when asked for (`html5: true`), and
// voices and loops made at test time with espeak-ng, sox and lame.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { sourceDir } from './harness.mjs';

export const movieFile = path.join(sourceDir, 'resources/player/AllSixPlayers.swf');
export const html5PlayerFile = path.join(sourceDir, 'resources/player/VantorWebAudioPlayer.js');

// Native stage size per design: [one button, three buttons].
export const designSizes = [
  [[40, 40], [100, 40]], [[40, 40], [110, 40]], [[40, 40], [100, 40]],
  [[40, 40], [120, 40]], [[40, 40], [100, 40]], [[40, 40], [120, 40]],
];

const setupTemplate = [
  '<0.Design param="---Design---"/>', '<1.ButtonCount param="---ButtonCount---"/>',
  '<2.Color param="---Color---"/>', '<3.Autoplay param="---AutoPlay---"/>',
  '<4.Repeat param="---Repeat---"/>', '<5.AudioPath param="---AudioPath---"/>',
  '<6.LoopPath param="---LoopPath---"/>', '<7.AudioLenght param="---AudioTime---"/>',
  '<8.AudioVolume param="---AudioVolume---"/>', '<9.StartLoopVolume param="---StartLoopVolume---"/>',
  '<10.BGLoopVolume param="---BGLoopVolume---"/>', '<11.LeadTime param="---LeadTime---"/>',
  '<12.AudioFadeOut param="---FadeOut---"/>', '<13.LoopFadeUp param="---FadeUp---"/>',
  '<14.LoopEndTime param="---EndTime---"/>', '<15.URL param="---JumpURL---"/>',
  '<16.TimeOut param="---ChangeBGVolumeTime---"/>', '<17.ChangePaths="---ChangePaths---">',
].map((line) => `${line}\r\n`).join('');

const embedTemplate = [
  '<object classid="clsid:D27CDB6E-AE6D-11CF-96B8-444553540000" codebase="http://download.example.com/pub/shockwave/cabs/flash/swflash.cab#3,0,0,0" width="---Width---" height="---Height---">',
  '<param name="SRC" value="---FileName---">',
  '<param name="BGCOLOR" value="#FFFFFF">',
  '<param name="wmode" value="transparent" />',
  '<embed src="---FileName---" wmode="transparent"',
  'pluginspage="http://www.example.com/shockwave/download/" type="application/x-shockwave-flash" width="---Width---" height="---Height---" bgcolor="#FFFFFF" >',
  '</embed>',
  '</object>',
];

const flag = (on) => (on ? '1' : '0');

// setup.xml for the given choices (the wizard's defaults otherwise).
export function setupXml(o) {
  const values = {
    Design: o.design ?? 1, ButtonCount: o.buttons ?? 3, Color: o.color ?? '0xFFFFFF',
    AutoPlay: flag(o.autoPlay), Repeat: flag(o.repeat), AudioVolume: 100,
    AudioPath: o.voice ? 'VantorWebAudio.mp3' : '', AudioTime: o.audioTime ?? 0,
    LoopPath: o.loop ? 'VantorWebAudio-loop.mp3' : '',
    StartLoopVolume: o.startLoopVolume ?? 100, BGLoopVolume: o.bgLoopVolume ?? 20,
    LeadTime: o.leadTime ?? 3000, FadeOut: flag(o.fadeOut), FadeUp: flag(o.fadeUp),
    EndTime: o.endTime ?? 3000, JumpURL: o.jumpUrl ?? '', ChangeBGVolumeTime: 5000,
    ChangePaths: flag(!o.designOnly),
  };
  let text = setupTemplate;
  for (const [name, value] of Object.entries(values)) text = text.replace(`---${name}---`, String(value));
  return text;
}

// The movie with its stage rectangle set to width x height pixels.
export function movieWithStage(width, height) {
  const file = fs.readFileSync(movieFile);
  const body = zlib.inflateSync(file.subarray(8));
  const oldRectSize = Math.ceil((5 + 4 * (body[0] >> 3)) / 8);
  const coords = [0, width * 20, 0, height * 20];
  const nbits = Math.max(...coords.map((v) => v.toString(2).length)) + 1;
  const rect = Buffer.alloc(Math.ceil((5 + 4 * nbits) / 8));
  let bit = 0;
  const put = (value, bits) => {
    for (let i = bits - 1; i >= 0; i--, bit++) if ((value >> i) & 1) rect[bit >> 3] |= 0x80 >> (bit & 7);
  };
  put(nbits, 5);
  coords.forEach((v) => put(v, nbits));
  const newBody = Buffer.concat([rect, body.subarray(oldRectSize)]);
  const header = Buffer.from(file.subarray(0, 8));
  header.writeUInt32LE(newBody.length + 8, 4);
  return Buffer.concat([header, zlib.deflateSync(newBody, { level: 9 })]);
}

// Writes a package "<project>/" and its sample page into siteFolder.
// Returns the sample page's file name.
export function writePackage(siteFolder, o = {}) {
  const project = o.project ?? 'Project1';
  const folder = path.join(siteFolder, project);
  fs.mkdirSync(folder, { recursive: true });
  const [width, height] = designSizes[(o.design ?? 1) - 1][(o.buttons ?? 3) === 1 ? 0 : 1];
  fs.writeFileSync(path.join(folder, 'VantorWebAudio.swf'), movieWithStage(width, height));
  if (o.voice) fs.copyFileSync(o.voice, path.join(folder, 'VantorWebAudio.mp3'));
  if (o.loop) fs.copyFileSync(o.loop, path.join(folder, 'VantorWebAudio-loop.mp3'));
  fs.writeFileSync(path.join(folder, 'setup.xml'), setupXml(o), 'latin1');

  const movieRef = `${project}/VantorWebAudio.swf`;
  let embed = embedTemplate.join('\r\n');
  for (let pass = 0; pass < 2; pass++) {
    embed = embed.replace('---FileName---', movieRef)
      .replace('---Width---', String(o.pageWidth ?? width * 1.5))
      .replace('---Height---', String(o.pageHeight ?? height * 1.5));
  }
  let script = embed.split('\r\n').map((line) => `document.write('${line}');\r\n`).join('');
  if (o.html5) {
    fs.copyFileSync(html5PlayerFile, path.join(folder, 'VantorWebAudioPlayer.js'));
    script += `document.write('<script src="${project}/VantorWebAudioPlayer.js"></script>');\r\n`;
  }
  fs.writeFileSync(path.join(folder, 'VantorWebAudio.js'), script, 'latin1');
  const pageName = `VantorWebAudio-${project}.html`;
  const page = [
    '<HTML>', '<TITLE>Sample web page with Vantor Web Audio</TITLE>', '<BODY>', '<CENTER>',
    `<script language='JavaScript' src='${project}/VantorWebAudio.js' type='text/javascript'></script>`,
    '<br><A HREF="http://www.example.com/" >Vantor Web Audio</A>', '</CENTER>', '</BODY>', '</HTML>',
  ].map((line) => `${line}\r\n`).join('');
  fs.writeFileSync(path.join(siteFolder, pageName), page, 'latin1');
  return pageName;
}

// A spoken voice message as MP3 at the given sample rate (Hz).
export function makeVoice(folder, text, sampleRate = 22050) {
  const wav = path.join(folder, `voice-${sampleRate}.wav`);
  const mp3 = path.join(folder, `voice-${sampleRate}.mp3`);
  execFileSync('espeak-ng', ['-w', wav, text]);
  execFileSync('lame', ['--quiet', '--nohist', '-b', '32', '--resample', String(sampleRate / 1000), wav, mp3]);
  return mp3;
}

// A voice of `ms` milliseconds of silence, so that only the loop is heard.
export function makeSilentVoice(folder, ms) {
  const wav = path.join(folder, 'silence.wav');
  const mp3 = path.join(folder, 'silence.mp3');
  execFileSync('sox', ['-n', '-r', '22050', '-c', '1', wav, 'trim', '0', String(ms / 1000)]);
  execFileSync('lame', ['--quiet', '--nohist', '-b', '32', wav, mp3]);
  return mp3;
}

// A steady two-tone background loop of `seconds` as MP3.
export function makeLoop(folder, seconds = 2) {
  const wav = path.join(folder, 'loop.wav');
  const mp3 = path.join(folder, 'loop.mp3');
  execFileSync('sox', ['-n', '-r', '44100', '-c', '2', wav, 'synth', String(seconds), 'sine', '330', 'sine', '440', 'gain', '-6']);
  execFileSync('lame', ['--quiet', '--nohist', '-b', '64', wav, mp3]);
  return mp3;
}

// Playing time of an audio file in milliseconds.
export function durationMs(file) {
  const out = execFileSync('ffprobe', ['-v', 'error', '-show_entries', 'format=duration', '-of', 'csv=p=0', file]);
  return Math.round(parseFloat(out.toString()) * 1000);
}
