// Where owners paste the tag of a package made with its web address
// (`make --web-address`), in each of the three engines (engines.mjs): one
// tag plays on every page of the site, in any folder, also loaded deferred,
// asynchronously or inserted by another script after the page has loaded,
// and edited to a root-relative address; no object element is left for a
// browser without Flash. On a page whose security policy allows only the
// site's own files the player works without a violation. A load that
// failed is tried again by a click, and plays. From another site, the frame
// snippet plays with no permission from the package's server; the script
// tag plays where that server allows other sites, and says in its place
// that it cannot where it does not.
//
// Needs VWA_PROGRAM (the program that makes the packages) and a display.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { engineNames, launch, player, serveSite, sleep, waitFor } from './engines.mjs';
import { makeVoice } from './package-fixture.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-embed-'));
const closing = [];
after(async () => {
  for (const close of closing.reverse()) await close();
  fs.rmSync(work, { recursive: true, force: true });
});

const audible = 0.02;
const voice = makeVoice(work, 'Welcome to our shop. Fresh bread every morning.');

// The site: the package Promo in /audio/, made for the site's own address,
// and the pages below. Its server adds the headers `addHeaders(path)` gives
// and answers 503 for the paths in `refused`.
const siteFolder = path.join(work, 'site');
const refused = new Set();
let othersAllowed = false;
const strictPolicy = "default-src 'self'";
const site = await serveSite(siteFolder, {
  refused,
  addHeaders: (urlPath) => ({
    ...(urlPath.startsWith('/strict/') ? { 'Content-Security-Policy': strictPolicy } : {}),
    ...(othersAllowed && urlPath.startsWith('/audio/') ? { 'Access-Control-Allow-Origin': '*' } : {}),
  }),
});
closing.push(site.close);
const make = (...options) => execFileSync(process.env.VWA_PROGRAM, ['make', '--voice', voice,
  '--out', path.join(siteFolder, 'audio'), '--name', 'Promo', '--loop', '3', '--autoplay', '--quiet',
  // (Its warning that pages served over https refuse an http:// address is
  // not for this test.)
  '--web-address', `${site.origin}/audio/`, ...options], { encoding: 'utf8', stdio: 'pipe' }).trim();
const tag = make();
const frameTag = make('--iframe');

// Another site, with pages that show the package from the first.
const otherFolder = path.join(work, 'other');
const other = await serveSite(otherFolder);
closing.push(other.close);

function writePage(folder, page, body, head = '') {
  fs.mkdirSync(path.dirname(path.join(folder, page)), { recursive: true });
  fs.writeFileSync(path.join(folder, page), '<!doctype html><html lang="en"><head><meta charset="utf-8">' +
    `<title>A page</title>${head}</head><body><p>Before</p>${body}<p>After</p></body></html>`);
}
// Inserts the tag's script element into #slot once the page has loaded, as
// a tag manager does.
fs.writeFileSync(path.join(siteFolder, 'later.js'), `addEventListener('load', () => setTimeout(() => {
  const script = document.createElement('script');
  script.src = ${JSON.stringify(/src='([^']*)'/.exec(tag)[1])};
  document.getElementById('slot').appendChild(script);
}, 200));`);
// Notes every refusal of the page's security policy.
fs.writeFileSync(path.join(siteFolder, 'watch.js'), `window.violations = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective + ' ' + e.blockedURI));`);
const pages = [
  ['a page beside the package\'s folder', 'index.html', tag],
  ['a page in a folder', 'about/index.html', tag],
  ['a page at a permalink two folders down', 'shop/bread/index.html', tag],
  ['the tag deferred', 'deferred/index.html', tag.replace('<script ', '<script defer ')],
  ['the tag asynchronous', 'async/index.html', tag.replace('<script ', '<script async ')],
  ['the tag inserted after load', 'later/index.html', '<div id="slot"></div><script src="/later.js"></script>'],
  ['the tag edited to a root-relative address', 'edited/index.html', tag.replace(site.origin, '')],
];
for (const [, page, body] of pages) writePage(siteFolder, page, body);
writePage(siteFolder, 'strict/index.html', tag, '<script src="/watch.js"></script>');
writePage(siteFolder, 'retry/index.html', tag);
writePage(otherFolder, 'frame.html', frameTag);
writePage(otherFolder, 'script.html', tag);

// The files of the package that were answered with an error.
const failedFiles = (served, since = 0) => served.statuses.slice(since)
  .filter(([file, status]) => file.startsWith('/audio/') && status >= 400);

async function heard(served, since, ms = 30000) {
  const end = Date.now() + ms;
  for (;;) {
    const loud = served.levels.find(([t, rms]) => t >= since && rms > audible);
    if (loud) return loud[0];
    if (Date.now() > end) throw new Error('nothing was heard');
    await sleep(100);
  }
}

const waitForState = (tab, state) => waitFor(tab, `${player()}?.getAttribute('data-state') === ${JSON.stringify(state)}`,
  `state ${state}`).catch(async (error) => {
  throw new Error(`${error.message}; it is ${await tab.evaluate(`${player()}?.getAttribute('data-state')`)}`);
});

// The player's box and what stands around it.
const placeOf = (tab) => tab.evaluate(`(() => {
  const p = ${player()}, r = p.getBoundingClientRect();
  return { width: r.width, height: r.height, objects: document.querySelectorAll('object, embed').length,
    players: document.querySelectorAll('.vantor-web-audio-player').length,
    after: p.previousElementSibling && p.previousElementSibling.tagName };
})()`);

const browsers = new Map();
const browserFor = (engine) => {
  if (!browsers.has(engine)) {
    browsers.set(engine, launch(engine));
    closing.push(async () => (await browsers.get(engine)).close());
  }
  return browsers.get(engine);
};

// Opens the page and runs `body` on it; the page's scripts must run without
// errors but those `expected` matches (the browser's own report of a
// refused request, which Firefox gives as one).
async function visit(engine, url, body, expected = /^$/) {
  const tab = await (await browserFor(engine)).open(url);
  try {
    await body(tab);
    assert.deepEqual(tab.errors.filter((error) => !expected.test(error)), [], 'the page\'s scripts ran without errors');
  } finally {
    await tab.close();
  }
}

for (const engine of engineNames) {
  test(`${engine}: one tag plays on every page of the site, however the page loads it`, async (t) => {
    for (const [name, page] of pages) {
      await t.test(name, async () => {
        const since = Date.now(), answered = site.statuses.length;
        await visit(engine, `${site.origin}/${page}`, async (tab) => {
          await waitForState(tab, 'playing');
          await heard(site, since);
          const place = await placeOf(tab);
          assert.deepEqual([place.width, place.height], [150, 60], 'at its size');
          assert.equal(place.objects, 0, 'no object element is left');
          assert.equal(place.players, 1);
          assert.equal(place.after, 'SCRIPT', 'the player stands next to its script element');
          assert.deepEqual(failedFiles(site, answered), []);
        });
      });
    }
  });

  test(`${engine}: a page that allows only its own files shows the player without a violation`, async () => {
    const since = Date.now();
    await visit(engine, `${site.origin}/strict/index.html`, async (tab) => {
      await waitForState(tab, 'playing');
      await heard(site, since);
      const place = await placeOf(tab);
      assert.deepEqual([place.width, place.height], [150, 60]);
      // The drawn buttons lie over the picture, at its size, not below it.
      const box = await tab.evaluate(`(() => { const b = ${player()}.shadowRoot.querySelector('button').getBoundingClientRect(),
        p = ${player()}.getBoundingClientRect(); return b.bottom <= p.bottom + 0.5 && b.top >= p.top - 0.5; })()`);
      assert.ok(box, 'the buttons lie within the player');
      assert.deepEqual(await tab.evaluate('window.violations'), []);
    });
  });

  test(`${engine}: after a failed load, a click reads setup.xml again and plays`, async () => {
    refused.add('/audio/Promo/setup.xml');
    try {
      await visit(engine, `${site.origin}/retry/index.html`, async (tab) => {
        await waitForState(tab, 'error');
        refused.delete('/audio/Promo/setup.xml');
        const answered = site.statuses.length, since = Date.now();
        const [x, y] = await tab.evaluate(`(() => { const r = ${player()}.shadowRoot.querySelector('button.start')
          .getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
        await tab.click(x, y);
        await waitForState(tab, 'playing');
        await heard(site, since);
        assert.ok(site.statuses.slice(answered).some(([file, status]) => file === '/audio/Promo/setup.xml' && status === 200),
          'setup.xml was read again');
        assert.deepEqual(failedFiles(site, answered), []);
      });
    } finally {
      refused.clear();
    }
  });

  test(`${engine}: from another site, the frame plays with no permission and the script where its server allows it`, async (t) => {
    await t.test('the frame snippet', async () => {
      const since = Date.now(), answered = site.statuses.length;
      await visit(engine, `${other.origin}/frame.html`, async (tab) => {
        // The frame's page is the package's site's: its sound is heard there.
        await heard(site, since);
        const frame = await tab.evaluate(`(() => { const r = document.querySelector('iframe').getBoundingClientRect();
          return [r.width, r.height]; })()`);
        assert.deepEqual(frame, [150, 60]);
        assert.deepEqual(failedFiles(site, answered), []);
      });
    });
    await t.test('the frame page alone: the player at its top left, transparent, in the language asked for', async () => {
      await visit(engine, `${site.origin}/audio/Promo/VantorWebAudio-player.html?lang=de`, async (tab) => {
        await waitForState(tab, 'playing');
        const page = await tab.evaluate(`(() => { const r = ${player()}.getBoundingClientRect();
          return { box: [r.x, r.y, r.width, r.height], label: ${player()}.getAttribute('aria-label'), title: document.title,
            background: getComputedStyle(document.body).backgroundColor, scrolls: document.documentElement.scrollHeight > innerHeight }; })()`);
        assert.deepEqual(page, { box: [0, 0, 150, 60], label: 'Sprachnachricht', title: 'Sprachnachricht',
          background: 'rgba(0, 0, 0, 0)', scrolls: false });
      });
    });
    await t.test('the script tag, its server not allowing other sites', async () => {
      await visit(engine, `${other.origin}/script.html`, async (tab) => {
        await waitForState(tab, 'error');
        const note = await tab.evaluate(`(() => { const n = ${player()}.shadowRoot.querySelector('.note');
          return n && [n.textContent, n.getBoundingClientRect().height > 0]; })()`);
        assert.deepEqual(note, ['This player\u2019s files are on another site that does not allow it: use the frame embed.', true]);
      }, /^Cross-Origin Request Blocked: .* \(Reason: CORS header ‘Access-Control-Allow-Origin’ missing\)/);
    });
    await t.test('the script tag, its server allowing other sites', async () => {
      othersAllowed = true;
      try {
        const since = Date.now();
        await visit(engine, `${other.origin}/script.html`, async (tab) => {
          await waitForState(tab, 'playing');
          await heard(other, since);
        });
      } finally {
        othersAllowed = false;
      }
    });
  });
}
