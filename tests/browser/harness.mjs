// Browser harness: opens a player package the way a visitor's browser does.
//
// A package is served over HTTP from 127.0.0.1 (a free port picked at run
// time) and its sample page is opened in headless Chromium (/usr/bin/chromium),
// as today's browsers have it (no Flash runtime: the package's HTML5 player
// plays) or with the Flash runtime Ruffle injected, as a browser plug-in once
// supplied Flash. The harness records every request the page makes, the
// console, and the loudness of what the page plays.
//
// Usage (Node's test runner, `node --test`):
//
//   import { openPackage } from './harness.mjs';
//   // siteFolder holds the sample page and, beside it, the package folder.
//   const visit = await openPackage('/tmp/site', 'VantorWebAudio-Project1.html');
//   // or, as today's browsers: openPackage(..., { ruffle: false }); a browser
//   // that holds sound back until a click: { autoplay: false }.
//   await visit.waitForRequest('/Project1/setup.xml');
//   const pixels = await visit.playerPixels();  // { width, height, data: RGBA }
//   await visit.clickPlayer(20, 20);            // stage pixels of the movie
//   await visit.close();
//
// To know the site's address before writing the package (a jump address on
// the same site, say): `const site = await serveFolder(siteFolder)`, write the
// files using site.origin, then `openPage(site, pageName)`. Any path under
// /__jump/ answers with a small page, so jumps can be observed.
//
// The server answers ranged requests as a static web server does (206 and
// the bytes asked for); serveFolder(folder, { ranges: false }) makes it one
// that ignores Range and always sends the whole file. openPage(..., {
// slowLink: true }) opens the page over a slow mobile link (Chromium's
// network emulation: 1.6 Mbit/s down, 150 ms round trip) and records when
// each byte arrived (visit.bytesBefore(time)).

import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');
const ruffleDir = path.join(sourceDir, 'node_modules/@ruffle-rs/ruffle');

const chromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--no-first-run',
];
// Most tests let pages play sound without a click, as a visitor's browser
// does on a site they often visit.
const autoplayFlag = '--autoplay-policy=no-user-gesture-required';

// The WebGL renderer on a software adapter opens a modal that swallows
// clicks; trace() output reaches the console only at logLevel 'info'.
const ruffleConfig = {
  preferredRenderer: 'canvas', splashScreen: false, letterbox: 'off', autoplay: 'on',
  contextMenu: 'off', unmuteOverlay: 'hidden', logLevel: 'info', publicPath: '/__ruffle/',
};

const contentTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.swf': 'application/x-shockwave-flash',
  '.mp3': 'audio/mpeg', '.xml': 'text/xml', '.wasm': 'application/wasm', '.map': 'application/json',
};

// Serves `folder` (and the Ruffle runtime under /__ruffle/) on 127.0.0.1.
// Every request for a file is noted in `ranges` too, as [path, the Range
// header or null], and every answer in `statuses` as [path, status]. With
// `inject` (a script's text), each HTML page is served with it before its
// own, as a script of the site's own (/__inject.js: a page whose security
// policy allows only the site's own scripts runs it too; the page's file is
// not changed); what a page POSTs to /__levels (a JSON list) is gathered in
// `levels`. `addHeaders(path)` gives headers to add to an answer (a security
// policy, permission for other sites); a path in the set `refused` is
// answered 503, as a server that cannot answer for the moment.
export async function serveFolder(folder, { ranges: answerRanges = true, inject = '', addHeaders = () => ({}),
  refused = new Set() } = {}) {
  const requests = [];
  const ranges = [];
  const statuses = [];
  const levels = [];
  const requestTimes = new Map(); // path -> ms since the epoch of its first request
  const transfers = []; // { path, bytes, end }: each answer, when it was sent
  const server = http.createServer((req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const writeHead = res.writeHead;
    res.writeHead = (status, fields = {}) => {
      if (!urlPath.startsWith('/__')) statuses.push([urlPath, status]);
      return writeHead.call(res, status, { ...addHeaders(urlPath), ...fields });
    };
    if (!urlPath.startsWith('/__ruffle/') && !requestTimes.has(urlPath)) requestTimes.set(urlPath, Date.now());
    let file;
    if (urlPath === '/__levels') {
      let body = '';
      req.on('data', (chunk) => { body += chunk; });
      req.on('end', () => {
        try {
          levels.push(...JSON.parse(body));
        } catch { /* a page cut off while sending */ }
        res.writeHead(204);
        res.end();
      });
      return;
    }
    if (urlPath === '/__inject.js') {
      res.writeHead(200, { 'Content-Type': 'text/javascript', 'Cache-Control': 'no-store' });
      res.end(inject);
      return;
    }
    if (refused.has(urlPath)) {
      requests.push(urlPath);
      res.writeHead(503);
      res.end();
      return;
    }
    if (urlPath.startsWith('/__jump/')) {
      requests.push(urlPath);
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end('<html><body>jumped</body></html>');
      return;
    }
    if (urlPath.startsWith('/__ruffle/')) {
      file = path.join(ruffleDir, path.basename(urlPath));
    } else {
      requests.push(urlPath);
      file = path.join(folder, path.normalize(urlPath));
      if (!file.startsWith(path.resolve(folder) + path.sep)) file = null;
    }
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    if (inject && file.endsWith('.html')) {
      res.writeHead(200, { 'Content-Type': 'text/html', 'Cache-Control': 'no-store' });
      res.end(Buffer.concat([Buffer.from('<script src="/__inject.js"></script>'), fs.readFileSync(file)]));
      return;
    }
    const size = fs.statSync(file).size;
    const headers = {
      'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    };
    // One range, as browsers ask for: bytes=FROM- or bytes=FROM-TO.
    if (!urlPath.startsWith('/__ruffle/')) ranges.push([urlPath, req.headers.range ?? null]);
    const range = answerRanges && /^bytes=(\d+)-(\d*)$/.exec(req.headers.range ?? '');
    let start = 0, end = size - 1;
    if (answerRanges) headers['Accept-Ranges'] = 'bytes';
    if (range) {
      start = Number(range[1]);
      end = range[2] ? Math.min(Number(range[2]), size - 1) : size - 1;
      if (start >= size || start > end) {
        res.writeHead(416, { 'Content-Range': `bytes */${size}` });
        res.end();
        return;
      }
      res.writeHead(206, { ...headers, 'Content-Range': `bytes ${start}-${end}/${size}`, 'Content-Length': end - start + 1 });
    } else {
      res.writeHead(200, { ...headers, 'Content-Length': size });
    }
    const bytes = end - start + 1;
    res.on('finish', () => transfers.push({ path: urlPath, bytes, end: Date.now() }));
    fs.createReadStream(file, { start, end }).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin, requests, requestTimes, transfers, ranges, statuses, levels,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// Runs before any script of the page: the Ruffle configuration and runtime
// (unless config is null), and a tap on every audio output that samples its
// loudness every 20 ms and hands the samples to the harness (they outlive a
// jump to another page).
function pageSetup(config) {
  if (config) {
    window.RufflePlayer = window.RufflePlayer || {};
    window.RufflePlayer.config = config;
  }
  let pending = [];
  setInterval(() => {
    if (pending.length) window.__vwaLevels(pending);
    pending = [];
  }, 200);
  const taps = new Map();
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!(target instanceof AudioDestinationNode)) return connect.call(this, target, ...rest);
    let tap = taps.get(target.context);
    if (!tap) {
      tap = target.context.createAnalyser();
      tap.fftSize = 2048;
      connect.call(tap, target);
      const samples = new Float32Array(tap.fftSize);
      setInterval(() => {
        tap.getFloatTimeDomainData(samples);
        let sum = 0;
        for (const s of samples) sum += s * s;
        // A suspended context plays nothing; its analyser still holds the
        // last sound it passed.
        const rms = target.context.state === 'running' ? Math.sqrt(sum / samples.length) : 0;
        pending.push([performance.timeOrigin + performance.now(), rms]);
      }, 20);
      taps.set(target.context, tap);
    }
    return connect.call(this, tap, ...rest);
  };
  const addRuffle = () => {
    const script = document.createElement('script');
    script.src = '/__ruffle/ruffle.js';
    document.documentElement.appendChild(script);
  };
  if (!config) return;
  if (document.documentElement) addRuffle();
  else new MutationObserver((_, observer) => {
    if (!document.documentElement) return;
    observer.disconnect();
    addRuffle();
  }).observe(document, { childList: true });
}

// Chromium's own rule holds Web Audio back until the page has had a click
// or a key press, but now and then lets a fresh page play at once (its
// record of the page's activation is already set when a test opens it).
// The rule is laid over it so that it always holds: a sound output opened
// before the first click or key press of the test stays suspended, and
// asking it to resume does nothing, until then.
function holdSoundBack() {
  const Context = window.AudioContext;
  if (!Context) return;
  let clicked = false;
  for (const type of ['pointerdown', 'mousedown', 'click', 'keydown']) {
    window.addEventListener(type, (event) => { clicked ||= event.isTrusted; }, true);
  }
  const activated = () => clicked;
  const resume = Context.prototype.resume;
  Context.prototype.resume = function () {
    return activated() ? resume.call(this) : Promise.resolve();
  };
  window.AudioContext = window.webkitAudioContext = class extends Context {
    constructor(...args) {
      super(...args);
      if (!activated()) this.suspend();
    }
  };
}

// Headless, Chromium plays to nothing; on a display (`audible`) it plays to
// the sound server.
const sharedBrowsers = new Map();
async function browser(autoplay, audible = false) {
  const key = `${autoplay} ${audible}`;
  if (!sharedBrowsers.has(key)) {
    sharedBrowsers.set(key, chromium.launch({
      executablePath: '/usr/bin/chromium', headless: !audible,
      args: autoplay ? [...chromiumFlags, autoplayFlag] : chromiumFlags,
    }));
  }
  return sharedBrowsers.get(key);
}

// Closes the browsers that the visits share; call once when all are done.
export async function closeBrowser() {
  for (const launched of sharedBrowsers.values()) await (await launched).close();
  sharedBrowsers.clear();
}

// RMS above which a loudness sample counts as sound.
export const audible = 0.02;

// The element that stands where the page's object element was: Ruffle's
// player, or the package's HTML5 player.
const playerSelector = 'ruffle-object, ruffle-embed, .vantor-web-audio-player';

// Opens `pageName` of a served site, with the Ruffle runtime unless
// `ruffle` is false, in a browser that plays sound without a click unless
// `autoplay` is false, to the sound server with `audible` (on a display).
export async function openPage(site, pageName, { ruffle = true, autoplay = true, slowLink = false, audible: toServer = false } = {}) {
  const context = await (await browser(autoplay, toServer)).newContext({ viewport: { width: 400, height: 240 } });
  const page = await context.newPage();
  const consoleLines = [];
  page.on('console', (message) => consoleLines.push(message.text()));
  page.on('pageerror', (error) => consoleLines.push(`page error: ${error.message}`));
  const levels = [];
  await page.exposeFunction('__vwaLevels', (samples) => levels.push(...samples));
  await page.addInitScript(pageSetup, ruffle ? ruffleConfig : null);
  if (!autoplay) await page.addInitScript(holdSoundBack);
  // [ms since the epoch, body bytes] for each piece of a response that
  // arrived, as the browser saw it.
  const received = [];
  const finished = []; // [ms since the epoch, path] of each response come whole
  if (slowLink) {
    const cdp = await context.newCDPSession(page);
    let clock = null; // epoch ms minus the events' own clock
    const paths = new Map();
    cdp.on('Network.requestWillBeSent', (e) => {
      clock ??= e.wallTime * 1000 - e.timestamp * 1000;
      paths.set(e.requestId, new URL(e.request.url).pathname);
    });
    cdp.on('Network.dataReceived', (e) => received.push([e.timestamp * 1000 + clock, e.dataLength]));
    // Chromium reports a ranged request read to its end as aborted.
    for (const end of ['Network.loadingFinished', 'Network.loadingFailed']) {
      cdp.on(end, (e) => finished.push([e.timestamp * 1000 + clock, paths.get(e.requestId)]));
    }
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
    });
  }
  await page.goto(`${site.origin}/${pageName}`);

  const visit = {
    page, site, console: consoleLines, requests: site.requests, requestTimes: site.requestTimes,

    // Resolves when `urlPath` has been requested; rejects after `ms`.
    async waitForRequest(urlPath, ms = 15000) {
      const end = Date.now() + ms;
      while (!site.requests.includes(urlPath)) {
        if (Date.now() > end) throw new Error(`no request for ${urlPath}; saw ${site.requests.join(', ')}`);
        await page.waitForTimeout(50);
      }
    },

    // The player's element: Ruffle's player or the HTML5 player, either in
    // place of the page's object element.
    async player() {
      const handle = page.locator(playerSelector).first();
      await handle.waitFor({ state: 'visible', timeout: 15000 });
      return handle;
    },

    // The HTML5 player's state (loading, ready, playing, paused, waiting,
    // error), or null when there is none.
    async state() {
      return page.evaluate(() => document.querySelector('.vantor-web-audio-player')?.getAttribute('data-state') ?? null);
    },

    async waitForState(state, ms = 30000) {
      await page.waitForFunction((wanted) => document.querySelector('.vantor-web-audio-player')
        ?.getAttribute('data-state') === wanted, state, { timeout: ms }).catch(async (error) => {
        throw new Error(`the player did not become ${state}: it is ${await visit.state()}; ` +
          `console: ${consoleLines.join(' | ')}; ${error.message}`);
      });
    },

    // The player's box as the page shows it, as RGBA pixels; where the page
    // shows nothing the pixels are clear.
    async shownPixels() {
      return decodePng(await (await visit.player()).screenshot({ omitBackground: true }));
    },

    // The player's drawing as RGBA pixels: read from Ruffle's canvas, or as
    // shown for the HTML5 player.
    async playerPixels() {
      const player = await visit.player();
      if (await player.evaluate((e) => e.classList.contains('vantor-web-audio-player'))) return visit.shownPixels();
      await page.waitForFunction(
        () => document.querySelector('ruffle-object, ruffle-embed')?.shadowRoot?.querySelector('canvas'),
        null, { timeout: 30000 });
      return page.evaluate(() => {
        const host = document.querySelector('ruffle-object, ruffle-embed');
        const canvas = host.shadowRoot.querySelector('canvas');
        const context = canvas.getContext('2d');
        const image = context.getImageData(0, 0, canvas.width, canvas.height);
        return { width: image.width, height: image.height, data: Array.from(image.data) };
      });
    },

    // Clicks at stage pixel (x, y) of a movie whose stage is stageWidth x
    // stageHeight, shown scaled to fit the player's box and centred in it.
    async clickPlayer(x, y, stageWidth, stageHeight) {
      const box = await (await visit.player()).boundingBox();
      const scale = Math.min(box.width / stageWidth, box.height / stageHeight);
      const left = box.x + (box.width - stageWidth * scale) / 2;
      const top = box.y + (box.height - stageHeight * scale) / 2;
      await page.mouse.click(left + x * scale, top + y * scale);
    },

    // Loudness samples so far: [time in ms since the epoch, RMS] of
    // everything the page played.
    levels: () => levels,

    // Over a slow link: the bytes of responses that had arrived by `time`
    // (ms since the epoch).
    bytesBefore: (time) => received.filter(([t]) => t <= time).reduce((sum, [, bytes]) => sum + bytes, 0),

    // Over a slow link: when the browser had the responses for `urlPath`
    // whole, in ms since the epoch, one a response.
    arrivedWhole: (urlPath) => finished.filter(([, p]) => p === urlPath).map(([t]) => t),

    // The time of navigation, in ms since the epoch.
    navigated: () => page.evaluate(() => performance.timeOrigin),

    // The time (ms since the epoch) at which the page first played something
    // audible; throws when nothing was heard within `ms`.
    async firstSound(ms = 30000) {
      const end = Date.now() + ms;
      for (;;) {
        const loud = levels.find(([, rms]) => rms > audible);
        if (loud) return loud[0];
        if (Date.now() > end) throw new Error('nothing was played');
        await page.waitForTimeout(100);
      }
    },

    async screenshot(file) {
      await (await visit.player()).screenshot({ path: file });
    },

    // Closes the page; a script error in a page without Ruffle (the
    // package's own scripts) fails the test that opened it.
    async close() {
      await context.close();
      const errors = consoleLines.filter((line) => line.startsWith('page error:'));
      if (!ruffle && errors.length) throw new Error(`the page's scripts failed: ${errors.join(' | ')}`);
    },
  };
  return visit;
}

// Serves siteFolder and opens its sample page; closing the visit stops the
// server. Options as openPage.
export async function openPackage(siteFolder, samplePage, options = {}) {
  const site = await serveFolder(siteFolder, { ranges: options.ranges ?? true });
  const visit = await openPage(site, samplePage, options);
  const closePage = visit.close;
  visit.close = async () => {
    await closePage();
    await site.close();
  };
  return visit;
}
