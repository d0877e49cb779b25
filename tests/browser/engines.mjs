// The three browser engines a visitor may come with, driven alike:
// Chromium (/usr/bin/chromium, through playwright-core), Firefox ESR
// (/usr/bin/firefox-esr, over WebDriver BiDi through puppeteer-core) and
// WebKitGTK (its MiniBrowser through WebKitWebDriver, over classic
// WebDriver). Run under xvfb-run: MiniBrowser wants a display, and on one
// each engine plays to the sound server.
//
//   const browser = await launch('firefox', { autoplay: false });
//   const site = await serveSite(folder);          // harness's server, with the ear below
//   const tab = await browser.open(`${site.origin}/page.html`);
//   await tab.evaluate('document.title');          // an expression; promises are awaited
//   await tab.evaluateInFrame(0, 'document.title'); // the same in the page's first frame
//   await tab.click(x, y); await tab.press('Tab'); // real input, CSS pixels of the viewport
//   await tab.close(); await browser.close(); await site.close();
//
// Sound is heard by an "ear" put before each page's own text: every Web
// Audio output passes an analyser whose loudness (RMS every 20 ms) the page
// posts to the server, so it is known in every engine and survives a jump
// to another page (site.levels: [ms since the epoch, RMS]). On a server
// of its own, a page is heard from the sound server instead
// (recordSoundServer).
//
// With `autoplay: false` each engine holds Web Audio back until the visitor
// clicks or presses a key: Firefox by its preferences, MiniBrowser by
// Safari's auto-play policy (media with sound waits), Chromium by its own
// rule laid over so that it always holds (see harness.mjs).

import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { serveFolder } from './harness.mjs';

// VWA_ENGINES=firefox,webkit runs the tests in those alone.
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page's n-th player element, as an expression for tab.evaluate.
export const player = (n = 0) => `document.querySelectorAll('.vantor-web-audio-player')[${n}]`;

// Waits until `expression` is truthy in the tab and gives its value; fails
// naming `what` and the last value after `ms`.
export async function waitFor(tab, expression, what, ms = 45000) {
  const end = Date.now() + ms;
  let last;
  for (;;) {
    last = await tab.evaluate(expression);
    if (last) return last;
    if (Date.now() > end) throw new Error(`${what} did not come (last: ${JSON.stringify(last)})`);
    await sleep(150);
  }
}

// What the sound server plays, recorded from its sink's monitor as 16-bit
// mono at 44100 Hz into a file in `folder`: heardAfter(ms) tells whether
// anything louder than `level` (RMS over 20 ms) came more than `ms` after
// the recording began; stop() gives all the samples as numbers from -1 to 1.
export function recordSoundServer(folder, level = 0.02) {
  const file = path.join(folder, `heard-${process.pid}-${++recordings}.raw`);
  const out = fs.openSync(file, 'w');
  const recorder = spawn('parec', ['-d', 'vsink.monitor', '--format=s16le', '--rate=44100', '--channels=1',
    '--raw', '--latency-msec=20'], { stdio: ['ignore', out, 'ignore'] });
  const samplesOf = (bytes) => {
    const samples = new Float64Array(bytes.length >> 1);
    for (let i = 0; i < samples.length; i++) samples[i] = bytes.readInt16LE(i * 2) / 32768;
    return samples;
  };
  return {
    heardAfter(ms = 0) {
      const samples = samplesOf(fs.readFileSync(file));
      const window = 882;
      for (let i = Math.round(ms * 44.1); i + window <= samples.length; i += window) {
        let sum = 0;
        for (let k = i; k < i + window; k++) sum += samples[k] * samples[k];
        if (Math.sqrt(sum / window) > level) return true;
      }
      return false;
    },
    async stop() {
      recorder.kill();
      await new Promise((resolve) => recorder.once('exit', resolve));
      fs.closeSync(out);
      const samples = samplesOf(fs.readFileSync(file));
      fs.rmSync(file, { force: true });
      return samples;
    },
  };
}
let recordings = 0;

export const engineNames = ['chromium', 'firefox', 'webkit']
  .filter((name) => !process.env.VWA_ENGINES || process.env.VWA_ENGINES.split(',').includes(name));
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const viewport = { width: 480, height: 360 };

// Runs in the page before its own scripts.
function ear(holdBack) {
  let pending = [];
  const send = () => {
    if (!pending.length) return;
    const body = JSON.stringify(pending);
    pending = [];
    fetch('/__levels', { method: 'POST', body, keepalive: true }).catch(() => {});
  };
  setInterval(send, 200);
  addEventListener('pagehide', send);
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  if (holdBack) {
    let clicked = false;
    for (const type of ['pointerdown', 'mousedown', 'click', 'keydown']) {
      addEventListener(type, (event) => { clicked ||= event.isTrusted; }, true);
    }
    const resume = Context.prototype.resume;
    Context.prototype.resume = function () {
      return clicked ? resume.call(this) : Promise.resolve();
    };
    window.AudioContext = window.webkitAudioContext = class extends Context {
      constructor(...args) {
        super(...args);
        if (!clicked) this.suspend();
      }
    };
  }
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
        const rms = target.context.state === 'running' ? Math.sqrt(sum / samples.length) : 0;
        pending.push([performance.timeOrigin + performance.now(), rms]);
      }, 20);
      taps.set(target.context, tap);
    }
    return connect.call(this, tap, ...rest);
  };
}

// The harness's server with the ear in every page. Options as serveFolder,
// and holdBack (Chromium's rule laid over the page).
export function serveSite(folder, { holdBack = false, ...options } = {}) {
  return serveFolder(folder, { ...options, inject: `(${ear})(${holdBack});` });
}

const freePort = () => new Promise((resolve) => {
  const server = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

async function launchChromium(autoplay) {
  // On a display it plays to the sound server; headless it plays to nothing.
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: !process.env.DISPLAY,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', ...(autoplay ? ['--autoplay-policy=no-user-gesture-required'] : [])],
  });
  return {
    holdBack: !autoplay,
    async open(url) {
      const context = await browser.newContext({ viewport });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(url);
      return {
        errors,
        evaluate: (expression) => page.evaluate(expression),
        evaluateInFrame: (n, expression) => page.mainFrame().childFrames()[n].evaluate(expression),
        click: (x, y) => page.mouse.click(x, y),
        press: (key) => page.keyboard.press(key === ' ' ? 'Space' : key),
        screenshot: () => page.screenshot(),
        ariaSnapshot: (selector) => page.locator(selector).ariaSnapshot(),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

// An expression evaluated in a frame of Firefox's page, awaited, as the page
// itself would (no user activation).
async function evaluateIn(frame, expression) {
  const answer = await frame.browsingContext.defaultRealm.evaluate(
    `(async () => JSON.stringify(await (${expression})))()`, true, { userActivation: false });
  if (answer.type === 'exception') throw new Error(answer.exceptionDetails.text);
  return answer.result.type === 'string' ? JSON.parse(answer.result.value) : undefined;
}

async function launchFirefox(autoplay) {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: !process.env.DISPLAY,
    extraPrefsFirefox: autoplay ? { 'media.autoplay.default': 0, 'media.autoplay.block-webaudio': false }
      : { 'media.autoplay.default': 1, 'media.autoplay.block-webaudio': true },
  });
  return {
    holdBack: false,
    async open(url) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(url);
      return {
        errors,
        // puppeteer's own evaluate counts as a click of the visitor (user
        // activation), which lets Firefox play: the page is asked directly.
        evaluate: (expression) => evaluateIn(page.mainFrame(), expression),
        evaluateInFrame: (n, expression) => evaluateIn(page.mainFrame().childFrames()[n], expression),
        click: (x, y) => page.mouse.click(x, y),
        press: (key) => page.keyboard.press(key),
        screenshot: () => page.screenshot(),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

// Classic WebDriver over HTTP: a session is one MiniBrowser window.
async function launchWebKit(autoplay) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, route, body) => {
    const response = await fetch(base + route, {
      method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
    });
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error(`WebDriver ${route}: ${answer.value.message}`);
    return answer.value;
  };
  for (let i = 0; ; i++) {
    try {
      await call('GET', '/status');
      break;
    } catch (error) {
      if (i > 100) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const { sessionId } = await call('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': {
          binary: miniBrowser,
          args: ['--automation', `--autoplay-policy=${autoplay ? 'allow' : 'allow-without-sound'}`],
        },
      },
    },
  });
  const session = `/session/${sessionId}`;
  await call('POST', `${session}/window/rect`, { width: viewport.width, height: viewport.height + 100 }).catch(() => {});
  const keys = { Tab: '\uE004', Enter: '\uE007', ' ': '\uE00D', Space: '\uE00D' };
  const actions = (list) => call('POST', `${session}/actions`, { actions: list });
  const evaluate = (expression) => call('POST', `${session}/execute/async`, {
    script: `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${expression})).then((v) => done({ v }), (e) => done({ e: String(e) }));`,
    args: [],
  }).then((answer) => {
    if (answer && 'e' in answer) throw new Error(answer.e);
    return answer ? answer.v : undefined;
  });
  return {
    holdBack: false,
    async open(url) {
      await call('POST', `${session}/url`, { url });
      // Script errors are counted by the page itself.
      await call('POST', `${session}/execute/sync`, {
        script: 'window.__errors = window.__errors || []; addEventListener("error", (e) => __errors.push(e.message));', args: [],
      });
      return {
        get errors() { return []; },
        evaluate,
        // WebDriver looks into the page's n-th frame and back out.
        async evaluateInFrame(n, expression) {
          await call('POST', `${session}/frame`, { id: n });
          try {
            return await evaluate(expression);
          } finally {
            await call('POST', `${session}/frame/parent`, {});
          }
        },
        click: (x, y) => actions([{
          type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
          actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
            { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
        }]),
        press: (key) => actions([{
          type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: keys[key] }, { type: 'keyUp', value: keys[key] }],
        }]),
        screenshot: async () => Buffer.from(await call('GET', `${session}/screenshot`), 'base64'),
        // The role and name that assistive technology is given for the
        // element an expression finds (WebDriver's computed role and label).
        async accessible(expression) {
          const element = await call('POST', `${session}/execute/sync`, { script: `return ${expression};`, args: [] });
          const id = element['element-6066-11e4-a52e-4f735466cecf'];
          return {
            role: await call('GET', `${session}/element/${id}/computedrole`),
            label: await call('GET', `${session}/element/${id}/computedlabel`),
          };
        },
        close: () => call('POST', `${session}/url`, { url: 'about:blank' }),
      };
    },
    async close() {
      await call('DELETE', session).catch(() => {});
      driver.kill();
    },
  };
}

// A browser of the engine; `autoplay: false` holds sound back until a click.
export function launch(engine, { autoplay = true } = {}) {
  return { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit }[engine](autoplay);
}
