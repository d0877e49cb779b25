// A package published over each protocol plays in Chromium from its public
// address: a page on the server (not beside the package) holds the tag the
// publish printed. The servers are the publish tests' (servers.sh, started
// by the ctest fixture; VWA_PUBLISH_SERVERS names their folder), nginx
// serving the folder the files went to; VWA_PROGRAM makes and publishes.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPage, closeBrowser, audible } from '../browser/harness.mjs';
import { makeVoice } from '../browser/package-fixture.mjs';

const serversDir = process.env.VWA_PUBLISH_SERVERS;
const program = process.env.VWA_PROGRAM;
const env = Object.fromEntries(fs.readFileSync(path.join(serversDir, 'servers.env'), 'utf8')
  .split('\n').filter((line) => line.includes('=')).map((line) => [line.slice(0, line.indexOf('=')),
    line.slice(line.indexOf('=') + 1)]));
const password = fs.readFileSync(env.PASSWORD_FILE, 'utf8');
const hostKey = execFileSync('ssh-keygen', ['-lf', env.HOST_KEY], { encoding: 'utf8' }).split(' ')[1];
const pin = 'sha256//' + execFileSync('sh', ['-c',
  `openssl x509 -in '${env.CERTIFICATE}' -pubkey -noout | openssl pkey -pubin -outform der | ` +
  'openssl dgst -sha256 -binary | base64'], { encoding: 'utf8' }).trim();

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vwa-published-'));
after(async () => {
  await closeBrowser();
  fs.rmSync(work, { recursive: true, force: true });
});
const voice = makeVoice(work, 'Welcome to our shop. Today every bread is half price.');
const site = { origin: `http://127.0.0.1:${env.HTTP_PORT}`, requests: [], requestTimes: [] };

// The remote folder for each protocol, as the site's address takes it.
const addresses = {
  sftp: (folder) => [`sftp://${env.USER}@127.0.0.1:${env.SSH_PORT}${env.WWW}/${folder}`, '--host-key', hostKey],
  ftps: (folder) => [`ftps://${env.USER}@127.0.0.1:${env.FTP_PORT}/%2F${env.WWW.slice(1)}/${folder}`,
    '--certificate', pin],
  ftp: (folder) => [`ftp://${env.USER}@127.0.0.1:${env.FTP_PORT}/%2F${env.WWW.slice(1)}/${folder}`],
  davs: (folder) => [`davs://${env.USER}@127.0.0.1:${env.DAV_PORT}/dav/${folder}`, '--certificate', pin],
};

for (const [protocol, address] of Object.entries(addresses)) {
  test(`published over ${protocol}, the player plays from a page of the site`, async () => {
    const folder = `browser-${protocol}`;
    const served = path.join(env.WWW, folder);
    fs.rmSync(served, { recursive: true, force: true });
    fs.mkdirSync(served);
    execFileSync('chown', [`${env.USER}:`, served]);
    const local = path.join(work, protocol);
    execFileSync(program, ['make', '--voice', voice, '--out', local, '--name', 'Promo', '--autoplay',
      '--quiet']);
    const [to, ...identity] = address(folder);
    const tag = execFileSync(program, ['publish', path.join(local, 'Promo'), '--to', to, ...identity,
      '--web-address', `${site.origin}/${folder}/`, '--quiet'],
    { encoding: 'utf8', env: { ...process.env, HOME: work, VWA_PASSWORD: password }, stdio: ['ignore', 'pipe', 'pipe'] }).trim();
    assert.match(tag, new RegExp(`src='${site.origin}/${folder}/Promo/VantorWebAudio.js'`));

    // The owner's page lies elsewhere on the site.
    const pages = path.join(env.WWW, `pages-${protocol}`, 'welcome');
    fs.mkdirSync(pages, { recursive: true });
    fs.writeFileSync(path.join(pages, 'index.html'),
      `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Welcome</title></head>` +
      `<body><h1>Our shop</h1>\n${tag}\n</body></html>\n`);
    const visit = await openPage(site, `pages-${protocol}/welcome/`, { ruffle: false });
    try {
      await visit.waitForState('playing', 60000);
      // It is heard: the page's sound reaches the sound server.
      const end = Date.now() + 30000;
      while (!visit.levels().some(([, rms]) => rms > audible)) {
        assert.ok(Date.now() < end, 'no sound was heard');
        await visit.page.waitForTimeout(100);
      }
    } finally {
      await visit.close();
    }
  });
}
