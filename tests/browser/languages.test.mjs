// The HTML5 player speaks the language of the page it is on, in each of the
// three browser engines (engines.mjs): a package's sample page marked
// lang="de", "fr", "es" or "en", and one in a language the player does not
// speak ("pt", English then). What the visitor and assistive technology are
// given comes out in that language: the player's name, its buttons' names,
// the transcript button, and the message of a player whose voice cannot be
// loaded. A player inside an element with a lang of its own follows that
// element, not the page, also where that element's language is one the
// player does not speak.
//
// Needs VWA_PROGRAM (the program that makes the packages) and a display.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { engineNames, launch, player, serveSite, waitFor } from './engines.mjs';
import { makeSilentVoice } from './package-fixture.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-languages-'));
const browsers = new Map();
after(async () => {
  for (const browser of browsers.values()) await (await browser).close();
  fs.rmSync(work, { recursive: true, force: true });
});

// What the player says, by language.
const words = {
  en: {
    player: 'Voice message', play: 'Play', pause: 'Pause', stop: 'Stop', transcript: 'Transcript',
    failed: 'The message could not be loaded. Click to try again.',
  },
  de: {
    player: 'Sprachnachricht', play: 'Abspielen', pause: 'Pause', stop: 'Stopp', transcript: 'Abschrift',
    failed: 'Die Nachricht konnte nicht geladen werden. Klicken Sie, um es noch einmal zu versuchen.',
  },
  fr: {
    player: 'Message vocal', play: 'Lecture', pause: 'Pause', stop: 'Arrêt', transcript: 'Transcription',
    failed: 'Le message n\u2019a pas pu être chargé. Cliquez pour réessayer.',
  },
  es: {
    player: 'Mensaje de voz', play: 'Reproducir', pause: 'Pausa', stop: 'Detener', transcript: 'Transcripción',
    failed: 'No se pudo cargar el mensaje. Haga clic para volver a intentarlo.',
  },
};

// One site: the package Shop with a transcript, and the package Broken
// whose voice is gone, each with its sample page.
const site = path.join(work, 'site');
const voice = makeSilentVoice(work, 1500);
const transcript = path.join(work, 'transcript.txt');
fs.writeFileSync(transcript, 'Willkommen. Welcome. Bienvenue. Bienvenido.');
const make = (name, options = []) => execFileSync(process.env.VWA_PROGRAM,
  ['make', '--voice', voice, '--out', site, '--name', name, '--quiet', ...options], { stdio: 'ignore' });
make('Shop', ['--transcript-file', transcript]);
make('Broken');
fs.rmSync(path.join(site, 'Broken/VantorWebAudio.mp3'));

const samplePage = fs.readFileSync(path.join(site, 'VantorWebAudio-Shop.html'), 'latin1');
const scriptTag = (name) => `<script language='JavaScript' src='${name}/VantorWebAudio.js' type='text/javascript'></script>`;
assert.ok(samplePage.includes('<HTML>') && samplePage.includes(scriptTag('Shop')), 'the sample page as the writer makes it');

// Shop's sample page with its lang attribute set, the Broken player's script
// tag pasted below Shop's, and each put in an element of its own so that a
// test may give either a lang; the page's name.
let pages = 0;
function page({ lang, shopLang, brokenLang }) {
  const around = (tag, elementLang) => `<div${elementLang ? ` lang="${elementLang}"` : ''}>${tag}</div>`;
  const text = samplePage
    .replace('<HTML>', `<HTML lang="${lang}">`)
    .replace(scriptTag('Shop'), around(scriptTag('Shop'), shopLang) + around(scriptTag('Broken'), brokenLang));
  const name = `page${++pages}.html`;
  fs.writeFileSync(path.join(site, name), text, 'latin1');
  return name;
}


// What player n tells: its name, its buttons' names (the transcript button
// by its text), the start button's message, and whether the transcript
// button controls the transcript's text.
const told = (tab, n) => tab.evaluate(`(() => {
  const host = ${player(n)}, root = host.shadowRoot;
  const buttons = [...root.querySelectorAll('button')];
  const more = root.querySelector('button.more');
  return {
    player: host.getAttribute('aria-label'),
    buttons: buttons.map((b) => b.getAttribute('aria-label') || b.textContent),
    message: buttons[0].title,
    controls: more ? !!root.getElementById(more.getAttribute('aria-controls')) : null,
  };
})()`);

// The names the browser gives assistive technology for player n and its
// buttons, where the engine's driver tells them.
async function expectAccessibleNames(tab, n, say, withTranscript) {
  const names = [say.play, say.pause, say.stop, ...(withTranscript ? [say.transcript] : [])];
  if (tab.ariaSnapshot) {
    const tree = await tab.ariaSnapshot(`.vantor-web-audio-player >> nth=${n}`);
    assert.match(tree, new RegExp(`group "${say.player}"`), tree);
    for (const name of names) assert.match(tree, new RegExp(`button "${name}"`), tree);
  }
  if (tab.accessible) {
    assert.deepEqual(await tab.accessible(player(n)), { role: 'group', label: say.player });
    for (let b = 0; b < names.length; b++) {
      assert.deepEqual(await tab.accessible(`${player(n)}.shadowRoot.querySelectorAll('button')[${b}]`),
        { role: 'button', label: names[b] });
    }
  }
}

async function visit(engine, name, body) {
  if (!browsers.has(engine)) browsers.set(engine, launch(engine));
  const browser = await browsers.get(engine);
  const served = await serveSite(site);
  const tab = await browser.open(`${served.origin}/${name}`);
  try {
    await body(tab);
    assert.deepEqual(tab.errors, [], 'the page\'s scripts ran without errors');
  } finally {
    await tab.close();
    await served.close();
  }
}

// The two players of a page once Shop shows its transcript and Broken has
// given up on its voice.
async function settled(tab) {
  await waitFor(tab, `${player(0)}?.hasAttribute('data-transcript')`, 'Shop\'s transcript');
  await waitFor(tab, `${player(1)}?.getAttribute('data-state') === 'error'`, 'Broken\'s failure');
}

function expectTold(shown, say, withTranscript) {
  assert.equal(shown.player, say.player);
  assert.deepEqual(shown.buttons, [say.play, say.pause, say.stop, ...(withTranscript ? [say.transcript] : [])]);
  if (withTranscript) assert.equal(shown.controls, true, 'the transcript button controls the text');
}

for (const engine of engineNames) {
  test(`${engine}: the player speaks the language of its sample page`, async (t) => {
    for (const [lang, spoken] of [['de', 'de'], ['fr', 'fr'], ['es', 'es'], ['en', 'en'], ['pt', 'en']]) {
      await t.test(`lang="${lang}"`, async () => {
        await visit(engine, page({ lang }), async (tab) => {
          await settled(tab);
          const say = words[spoken];
          const shop = await told(tab, 0), broken = await told(tab, 1);
          expectTold(shop, say, true);
          assert.equal(shop.message, say.play, 'a ready player\'s start button is named by its action');
          expectTold(broken, say, false);
          assert.equal(broken.message, say.failed);
          await expectAccessibleNames(tab, 0, say, true);
          await expectAccessibleNames(tab, 1, say, false);
        });
      });
    }
  });

  test(`${engine}: a player follows the lang of the element around it, not the page's`, async (t) => {
    for (const { lang, shopLang, brokenLang, shop, broken } of [
      { lang: 'de', shopLang: 'fr', shop: 'fr', broken: 'de' },
      { lang: 'es', brokenLang: 'en-GB', shop: 'es', broken: 'en' },
      { lang: 'fr', shopLang: 'pt-BR', brokenLang: 'de-AT', shop: 'en', broken: 'de' },
    ]) {
      await t.test(`page ${lang}, players ${shopLang ?? '-'} and ${brokenLang ?? '-'}`, async () => {
        await visit(engine, page({ lang, shopLang, brokenLang }), async (tab) => {
          await settled(tab);
          expectTold(await told(tab, 0), words[shop], true);
          const shown = await told(tab, 1);
          expectTold(shown, words[broken], false);
          assert.equal(shown.message, words[broken].failed);
          await expectAccessibleNames(tab, 0, words[shop], true);
        });
      });
    }
  });
}
