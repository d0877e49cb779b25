// The player on the pages of an owner's own web space (nginx, started by the
// sites_static fixture; VWA_SITE_DIR is its folder): one package made with
// the site's web address, its tag pasted on the home page, on a page in a
// folder, deferred, async, inserted by another script after load, on a
// page served with "Content-Security-Policy: default-src 'self'"; a
// package on another origin (127.0.0.2) with CORS headers, and one without
// them, which says so in the player's place; the frame snippet on a page of
// the other origin, also in German; and a player whose settings were away for a moment,
// which recovers on a click.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { engineNames, waitFor } from '../browser/engines.mjs';
import {
  accessLog, browsers, make, messageVoice, packageOptions, pageHtml, requestsOf, screenshot, visitPlayer, writePage,
} from './site-visits.mjs';

const dir = process.env.VWA_SITE_DIR;
const port = fs.readFileSync(path.join(dir, 'port'), 'utf8').trim();
const origin = `http://127.0.0.1:${port}`, other = `http://127.0.0.2:${port}`;
const root = path.join(dir, 'site'), otherRoot = path.join(dir, 'other');
const site = { dir, log: accessLog(dir) };
const jump = `${origin}/thanks/`;
const open = browsers();
after(() => open.closeAll());

// The tag's attributes, for a script that makes the element itself.
const tagMaker = (tag) => `const parsed = document.createElement('template');
      parsed.innerHTML = ${JSON.stringify(tag).replace(/<\//g, '<\\/')};
      const script = document.createElement('script');
      for (const { name, value } of parsed.content.querySelector('script').attributes) script.setAttribute(name, value);
      document.getElementById('player').appendChild(script);`;

const tags = {};
before(() => {
  fs.rmSync(path.join(dir, 'down'), { force: true });
  fs.mkdirSync(root, { recursive: true });
  fs.mkdirSync(otherRoot, { recursive: true });
  const voice = messageVoice(dir);
  const made = (out, address, ...more) => make(['--out', out, '--name', 'Promo', ...packageOptions(voice, address, jump), ...more]);
  tags.own = made(path.join(root, 'audio'), `${origin}/audio/`);
  tags.frame = make(['--from', path.join(root, 'audio/Promo'), '--iframe', '--quiet']);
  tags.clicked = make(['--out', path.join(root, 'audio'), '--name', 'Clicked',
    ...packageOptions(voice, `${origin}/audio/`, jump).filter((o) => o !== '--autoplay')]);
  tags.cors = made(path.join(otherRoot, 'cors/audio'), `${other}/cors/audio/`);
  tags.nocors = made(path.join(otherRoot, 'nocors/audio'), `${other}/nocors/audio/`);
  tags.retry = make(['--out', path.join(root, 'audio'), '--name', 'Retry', ...packageOptions(voice, `${origin}/audio/`, jump)]);

  writePage(root, '/', pageHtml('Corner Shop', tags.own));
  writePage(root, '/about/', pageHtml('About us', tags.own));
  writePage(root, '/thanks/', pageHtml('Thank you', ''));
  writePage(root, '/deferred/', pageHtml('Deferred', tags.own.replace('<script', '<script defer')));
  writePage(root, '/async/', pageHtml('Async', tags.own.replace('<script', '<script async')));
  writePage(root, '/inserted/', pageHtml('Inserted after load', '',
    `<script>addEventListener('load', () => setTimeout(() => {\n      ${tagMaker(tags.own)}\n    }, 300));</script>`));
  // Under default-src 'self' the page's own scripts are files of the site.
  fs.mkdirSync(path.join(root, 'strict'), { recursive: true });
  fs.writeFileSync(path.join(root, 'strict/violations.js'),
    "window.violations = [];\ndocument.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective + ' ' + e.blockedURI));\n");
  writePage(root, '/strict/', pageHtml('Strict', tags.clicked, '<script src="/strict/violations.js"></script>'));
  writePage(root, '/cors/', pageHtml('Package elsewhere', tags.cors));
  writePage(root, '/nocors/', pageHtml('Package elsewhere, no CORS', tags.nocors));
  writePage(root, '/retry/', pageHtml('Settings away', tags.retry));
  writePage(otherRoot, '/frame/', pageHtml('Site builder', tags.frame));
  // The frame's page in the language its address asks for.
  const german = tags.frame.replace(/src=(["'])(.*?)\1/, (_, quote, src) => {
    const address = new URL(src.replace(/&amp;/g, '&'));
    address.searchParams.set('lang', 'de');
    return `src=${quote}${address.href.replace(/&/g, '&amp;')}${quote}`;
  });
  writePage(otherRoot, '/frame-de/', pageHtml('Baukasten', german));
});

const cases = [
  { name: 'the home page', path: `${origin}/` },
  { name: 'a page in a folder', path: `${origin}/about/` },
  { name: 'the tag deferred', path: `${origin}/deferred/` },
  { name: 'the tag async', path: `${origin}/async/` },
  { name: 'the tag inserted after load', path: `${origin}/inserted/` },
  {
    name: "under default-src 'self', played by a click", path: `${origin}/strict/`, click: true,
    async check(tab) {
      assert.deepEqual(await tab.evaluate('window.violations'), [], 'no violation of the page\'s policy');
    },
  },
  { name: 'the package on another origin with CORS headers', path: `${origin}/cors/` },
  { name: 'the frame snippet on a page of another origin', path: `${other}/frame/`, frame: true },
  {
    name: 'the frame snippet with ?lang=de', path: `${other}/frame-de/`, frame: true,
    check: (tab, shown) => assert.deepEqual(shown.buttons.map((b) => b.name), ['Abspielen', 'Pause', 'Stopp']),
  },
];

for (const engine of engineNames) {
  for (const c of cases) {
    test(`${engine}: ${c.name}`, async () => {
      await visitPlayer(engine, await open.get(engine), site, { ...c, url: c.path, jump });
    });
  }

  test(`${engine}: a package on another origin without CORS headers says what to do instead`, async () => {
    const browser = await open.get(engine);
    const mark = site.log.mark();
    const tab = await browser.open(`${origin}/nocors/`);
    try {
      const message = 'This player\'s files are on another site that does not allow it: use the frame embed';
      const shown = `(() => {
        const roots = [...document.querySelectorAll('*')].map((e) => e.shadowRoot).filter(Boolean);
        return [document.body.innerText, ...roots.map((r) => r.textContent)].join(' ').replace(/\\u2019/g, "'");
      })()`;
      await waitFor(tab, `${shown}.includes(${JSON.stringify(message)})`, 'the message in the player\'s place')
        .catch(async (error) => {
          throw new Error(`${error.message}; the page shows ${JSON.stringify(await tab.evaluate(shown))}; ` +
            `its requests: ${requestsOf(site.log.since(mark))}`);
        });
      await screenshot(tab, site, `${engine}-no-CORS`);
    } finally {
      await tab.close();
    }
  });

  test(`${engine}: settings that were away are read again on a click and the player plays`, async () => {
    const down = path.join(dir, 'down');
    fs.writeFileSync(down, '');
    const browser = await open.get(engine);
    const mark = site.log.mark();
    const tab = await browser.open(`${origin}/retry/`);
    try {
      const state = `document.querySelector('.vantor-web-audio-player')?.getAttribute('data-state')`;
      await waitFor(tab, `${state} === 'error'`, 'the player\'s failure');
      fs.rmSync(down);
      // The failure shows on the Play button, which tries again.
      const play = await tab.evaluate(`(() => { const host = document.querySelector('.vantor-web-audio-player');
        const b = [...(host.shadowRoot || host).querySelectorAll('button')].find((e) => e.getAttribute('aria-label') === 'Play');
        const r = b.getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
      await tab.click(...play);
      await waitFor(tab, `${state} === 'playing'`, 'playing after the click').catch((error) => {
        throw new Error(`${error.message}; its requests: ${requestsOf(site.log.since(mark))}`);
      });
      const asked = site.log.since(mark).filter((r) => r.uri.startsWith('/audio/Retry/'));
      assert.ok(asked.filter((r) => r.uri === '/audio/Retry/setup.xml' && r.status === 200).length >= 1,
        `setup.xml was read again: ${requestsOf(asked)}`);
      assert.deepEqual(asked.filter((r) => r.status >= 400 && r.status < 500).map((r) => `${r.status} ${r.uri}`), []);
    } finally {
      if (fs.existsSync(down)) fs.rmSync(down);
      await tab.close();
    }
  });
}
