// The player on a WordPress page that is not the front page (Debian's
// WordPress on Apache and MariaDB with pretty permalinks, started by the
// sites_wordpress fixture; VWA_SITE_DIR is its folder): the package
// uploaded to wp-content/uploads/ and made with that web address, its tag
// in a Custom HTML block of a page made as the editor makes it.

import { test, before, after } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { engineNames } from '../browser/engines.mjs';
import { accessLog, browsers, make, messageVoice, packageOptions, visitPlayer } from './site-visits.mjs';

const dir = process.env.VWA_SITE_DIR;
const origin = fs.readFileSync(path.join(dir, 'origin'), 'utf8').trim();
const site = { dir, log: accessLog(dir) };
const open = browsers();
after(() => open.closeAll());

// A published page with `html` in a Custom HTML block; gives its address.
function addPage(slug, title, html) {
  const content = path.join(dir, `${slug}.html`);
  fs.writeFileSync(content, `<!-- wp:paragraph -->\n<p>Fresh bread every morning.</p>\n<!-- /wp:paragraph -->\n\n` +
    `<!-- wp:html -->\n${html}\n<!-- /wp:html -->\n`);
  return execFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'webservers.sh'),
    ['wordpress', 'page', dir, slug, title, content], { encoding: 'utf8' }).trim();
}

let page, jump;
before(() => {
  jump = addPage('thanks', 'Thank you', '<p>Thank you for listening.</p>');
  const tag = make(['--out', path.join(dir, 'wordpress/wp-content/uploads'), '--name', 'Promo',
    ...packageOptions(messageVoice(dir), `${origin}/wp-content/uploads/`, jump)]);
  page = addPage('welcome', 'Welcome', tag);
});

for (const engine of engineNames) {
  test(`${engine}: the tag in a Custom HTML block of a page that is not the front page`, async () => {
    await visitPlayer(engine, await open.get(engine), site, { name: 'WordPress page', url: page, jump });
  });
}
