// A visitor on a real site (a server started by webservers.sh): packages
// made by the program with the site's web address, pages that hold what it
// printed, and a page looked at as a visitor would: the player shows at its
// size, plays (heard from the sound server), sends the visitor on where it
// is set to, and none of the package's files is refused (the server's
// access log). Each visit leaves a screenshot in DIR/screenshots/.
//
// Needs VWA_PROGRAM (the program) and a display (xvfb-run), as engines.mjs.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { launch, recordSoundServer, waitFor } from '../browser/engines.mjs';
import { makeVoice } from '../browser/package-fixture.mjs';

// The size the packages are made at, in CSS pixels.
export const playerSize = { width: 150, height: 60 };

// A short message over a loop that starts by itself and ends soon after
// the voice, then sends the visitor to `jumpUrl`. The loop's two seconds
// before the voice give a busy machine time to look at the playing player
// before it sends the visitor on.
export function packageOptions(voice, webAddress, jumpUrl) {
  return ['--voice', voice, '--web-address', webAddress, '--width', String(playerSize.width),
    '--height', String(playerSize.height), '--autoplay', '--loop', '3', '--lead-time', '2',
    '--end-time', '1', '--jump-url', jumpUrl, '--quiet'];
}

export const messageVoice = (folder) => makeVoice(folder, 'Welcome to our shop.');

// `VantorWebAudio make` with these arguments; gives what it printed.
export function make(args) {
  return execFileSync(process.env.VWA_PROGRAM, ['make', ...args], { encoding: 'utf8' }).trim();
}

// An owner's page in English with `body` in its content, styled by the
// site's own /site.css (writePage puts it there): nothing inline, so that a
// policy of default-src 'self' refuses nothing of the page's own.
export function pageHtml(title, body, head = '') {
  return `<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>${title}</title>` +
    `<link rel="stylesheet" href="/site.css">${head}</head>\n<body><h1>${title}</h1>\n` +
    `<p>Fresh bread every morning.</p>\n<div id="player">${body}</div>\n<p>Open Monday to Saturday.</p>\n</body></html>\n`;
}

export function writePage(root, urlPath, html) {
  const file = path.join(root, urlPath, urlPath.endsWith('/') ? 'index.html' : '');
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, html);
  fs.writeFileSync(path.join(root, 'site.css'), 'body { margin: 8px; font: 14px sans-serif }\nh1 { font-size: 18px; margin: 0 0 8px }\n');
}

// The server's access log (webservers.sh's lines) from a mark on.
export function accessLog(dir) {
  const file = path.join(dir, 'access.log');
  return {
    mark: () => fs.statSync(file).size,
    since: (mark) => fs.readFileSync(file).subarray(mark).toString().split('\n').filter(Boolean).map((line) => {
      const [time, status, method, uri, host, referrer] = line.split('\t');
      return { time: Number(time) * 1000, status: Number(status), method, uri, host, referrer };
    }),
  };
}

// The player of the page (or of its frame) as the visitor has it: its
// state, box, buttons, all the text the page shows (shadow roots too), and
// how many plug-in elements (object, embed) the page still holds.
const playerFacts = `(() => {
  const host = document.querySelector('.vantor-web-audio-player');
  const roots = [...document.querySelectorAll('*')].map((e) => e.shadowRoot).filter(Boolean);
  const text = [document.body ? document.body.innerText : '', ...roots.map((r) => r.textContent)].join(' ');
  const plugins = document.querySelectorAll('object, embed').length;
  if (!host) return { text, plugins };
  const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; };
  const buttons = [...(host.shadowRoot || host).querySelectorAll('button')]
    .map((b) => ({ name: b.getAttribute('aria-label') || b.textContent, ...box(b) }));
  return { state: host.getAttribute('data-state'), ...box(host), buttons, text, plugins };
})()`;

const close = (a, b) => Math.abs(a - b) <= 1;
const inside = (inner, outer) => inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
  inner.x + inner.width <= outer.x + outer.width + 1 && inner.y + inner.height <= outer.y + outer.height + 1;
const packageFile = /VantorWebAudio|setup\.xml/;

// One browser of the engine for a test file, closed after it.
export function browsers() {
  const open = new Map();
  return {
    get: (engine) => {
      if (!open.has(engine)) open.set(engine, launch(engine));
      return open.get(engine);
    },
    async closeAll() {
      for (const browser of open.values()) await (await browser).close();
    },
  };
}

// Opens `url` and checks what a visitor gets. `site`: { dir, log } of the
// server; the case: { name, url, frame (the player is in the page's first
// frame), click (the player waits for a click on its Play), jump (the
// address the visitor is sent to), check(tab, facts) (more checks) }.
export async function visitPlayer(engine, browser, site, c) {
  const mark = site.log.mark();
  const ear = recordSoundServer(site.dir);
  const tab = await browser.open(c.url);
  const inPlayer = { evaluate: (e) => (c.frame ? tab.evaluateInFrame(0, e) : tab.evaluate(e)) };
  const facts = () => inPlayer.evaluate(playerFacts);
  let shot = false;
  try {
    await waitFor(inPlayer, `(${playerFacts}).state === ${JSON.stringify(c.click ? 'ready' : 'playing')}` +
      ` && ${playerFacts}`, `the player ${c.click ? 'ready' : 'playing'}`).catch(async (error) => {
      throw new Error(`${error.message}; the page shows ${JSON.stringify(await facts().catch((e) => String(e)))}; ` +
        `its requests: ${requestsOf(site.log.since(mark))}`);
    });
    // In sight, for the screenshot and the clicks.
    await inPlayer.evaluate(`document.querySelector('.vantor-web-audio-player').scrollIntoView({ block: 'center' })`);
    const shown = await facts();
    await screenshot(tab, site, `${engine}-${c.name}`);
    shot = true;
    assert.ok(close(shown.width, playerSize.width) && close(shown.height, playerSize.height),
      `the player is ${shown.width} x ${shown.height}, not ${playerSize.width} x ${playerSize.height}`);
    assert.equal(shown.plugins, 0, 'no plug-in element is left for the browser to show as a missing plug-in');
    for (const button of shown.buttons) assert.ok(inside(button, shown), `${button.name} lies inside the player: ${JSON.stringify(button)}`);
    if (c.frame) {
      const frame = await tab.evaluate(`(() => { const r = document.querySelector('iframe').getBoundingClientRect();
        return { width: r.width, height: r.height }; })()`);
      assert.ok(frame.width >= playerSize.width && frame.height >= playerSize.height,
        `the frame (${frame.width} x ${frame.height}) holds the player`);
    }
    if (c.check) await c.check(tab, shown);
    if (c.click) {
      const play = shown.buttons.find((b) => b.name === 'Play');
      await tab.click(play.x + play.width / 2, play.y + play.height / 2);
      await waitFor(inPlayer, `(${playerFacts}).state === 'playing'`, 'playing after the click on Play');
    }
    await waitFor({ evaluate: async () => ear.heardAfter(0) }, 'true', 'the message heard from the sound server');
    if (c.jump) {
      const target = new URL(c.jump);
      await waitFor({ evaluate: async () => site.log.since(mark).some((r) => r.uri === target.pathname && r.host === target.host) },
        'true', `the jump to ${c.jump}`, 60000);
    }
    const asked = site.log.since(mark).filter((r) => packageFile.test(r.uri));
    // (What the browser keeps from an earlier visit it need not ask for again.)
    assert.ok(asked.length > 0, 'the package\'s files were asked for');
    assert.deepEqual(asked.filter((r) => r.status >= 400).map((r) => `${r.status} ${r.uri}`), [], 'no package file was refused');
    assert.deepEqual(tab.errors, [], 'the page\'s scripts ran without errors');
  } finally {
    if (!shot) await screenshot(tab, site, `${engine}-${c.name}-failed`).catch(() => {});
    await ear.stop();
    await tab.close();
  }
}

// The tab's viewport as DIR/screenshots/NAME.png.
export async function screenshot(tab, site, name) {
  const file = path.join(site.dir, 'screenshots', `${name.replace(/[^\w]+/g, '-')}.png`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, await tab.screenshot());
}

// What the log lines say, for a message.
export const requestsOf = (lines) => lines.map((r) => `${r.status} ${r.method} ${r.host}${r.uri}`).join(', ');

