/* Vantor Web Audio player for browsers without Flash.
 *
 * VantorWebAudio.js puts the player's place into the page (an element of
 * class vantor-web-audio-player whose data attributes name the package's
 * folder, the size, the first sound and the transcript) and then loads this
 * script, which makes the player there; where the browser has a Flash
 * runtime (a plug-in, or Ruffle as an extension or on the site) it writes
 * the movie's <object> element instead and this script is not needed. The
 * embed scripts of earlier versions wrote the <object> element and then
 * loaded this script: where there is no Flash runtime a player of the same
 * size takes the object's place. It reads
 * setup.xml beside the movie and does what the movie does: the configured
 * design and colour, the voice over the background loop with its volumes,
 * fades and times, and the jump to the address when the message has ended.
 * It fetches nothing but the package's own files, and the sounds as they
 * arrive: the first sound starts when the first few seconds of it are in.
 * The place (or, before, the script element that loads this file) may say
 * which sound file the first sound comes from (data-first): it is asked
 * for at once, beside setup.xml, unless the embed script asked for both
 * already (window.VantorWebAudioEarly, the requests by address). Where it
 * names a transcript (data-transcript), a Transcript button below the
 * player shows it as text. Its styles are set through the DOM (no style
 * element where the browser can do without), so that a page whose
 * security policy allows only its own files lets the player work.
 *
 * The player's element carries data-state: loading, ready, playing, paused,
 * waiting (the browser holds the sound back until the visitor clicks) or
 * error (the message could not be loaded; a click reads setup.xml again and
 * plays once it can). Several
 * players on a page play one at a time: one that starts pauses the others.
 *
 * playergen makes the package's copy from this file: it puts the designs
 * in as data and has terser minify it (a visitor on a slow link hears the
 * message sooner for every kilobyte less).
 */
(() => {
  'use strict';

  // The six designs, drawn from the same description as the movie's. A
  // shape is [states, ellipse, left, top, right, bottom, radius, fill,
  // stops, focusY, lineWidth, line]; a colour [source, value, alpha] with
  // source 0 a shade of the base colour, 1 a fixed colour, 2 the icon colour.
  const LOOK = /*@LOOK@*/null;

  const NORMAL = 1, HOVER = 2, PRESSED = 4, ACTIVE = 8, INERT = 16, ALL = 31;
  // Seconds the loop takes to go under the voice (ending as the voice
  // begins: the music is down for its first word) and back up after it.
  const GLIDE = 1;
  const JUMP_DELAY = 1000; // ms from the end of the message to the jump
  // Visitors are sent to web pages only: an http or https address, or one
  // relative to the page. The scheme is read as the browser reads it (tabs
  // and line breaks dropped, blanks and control characters in front).
  const jumpAllowed = (url) => {
    const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(url.replace(/[\t\n\r]/g, '').replace(/^[\0-\x20]+/, ''));
    return !scheme || /^https?$/i.test(scheme[1]);
  };
  const FIRST = 16384; // bytes of a sound asked for first: its first seconds
  // Said on the window when a player starts, so that the others pause
  // (players of other versions of this script on the page too).
  const STARTED = 'vantor-web-audio-start';
  // The whole player is drawn in one picture, so that shapes between whole
  // pixels fall where the movie puts them; the buttons lie over it, clear.
  const CSS = 'svg{position:absolute;inset:0;width:100%;height:100%;overflow:visible}' +
    '.stage{position:absolute}' +
    '.box{position:relative}' +
    '.stage button{all:initial;position:absolute;cursor:pointer;border-radius:4px;-webkit-tap-highlight-color:transparent}' +
    'button:focus-visible{outline:2px solid #1a5fd1;outline-offset:1px;box-shadow:0 0 0 1px #fff}' +
    // The transcript: a button of at least 24 x 24 pixels below the player,
    // and the text under it, at least 16em wide, centred on the player.
    '.more{all:initial;display:block;box-sizing:border-box;margin:3px auto 0;min-height:24px;padding:3px 10px;' +
    'font:13px/16px sans-serif;color:#1f1f1f;background:#fff;border:1px solid #767676;border-radius:12px;cursor:pointer}' +
    '.text{display:block;box-sizing:border-box;width:max(100%,16em);margin:4px min(0px,calc(50% - 8em)) 0;padding:6px 8px;' +
    'font:14px/1.45 sans-serif;color:#222;background:#fff;border:1px solid #767676;border-radius:4px;text-align:left;white-space:pre-line}' +
    '.text[hidden]{display:none}' +
    '.round{border-radius:50%}' +
    '.loading .start-icon{animation:p .8s ease-in-out infinite alternate}@keyframes p{from{opacity:.45}}' +
    '.waiting .start{animation:w 1.2s ease-in-out infinite}' +
    '@keyframes w{50%{box-shadow:0 0 0 3px rgba(26,95,209,.65)}}' +
    '@media (prefers-reduced-motion:reduce){*{animation:none!important}}' +
    // Said where the player would be when its files cannot be read.
    '.note{display:block;box-sizing:border-box;width:max(100%,15em);padding:4px 6px;font:12px/1.35 sans-serif;' +
    'color:#4d3800;background:#fff8e1;border:1px solid #c99a1e;border-radius:4px;text-align:left}';
  let ids = 0;

  // The styles of a player's own part of the page: one style sheet made
  // through the DOM, shared by all; a style element where the browser has
  // no such sheets (a strict page then refuses it, as it does any style
  // element).
  let sheet;
  const adoptStyles = (root) => {
    try {
      if (!sheet) {
        sheet = new CSSStyleSheet();
        sheet.replaceSync(CSS);
      }
      root.adoptedStyleSheets = [sheet];
      return;
    } catch (e) { /* no constructed style sheets */ }
    root.appendChild(document.createElement('style')).textContent = CSS;
  };

  const flashRuntime = () => {
    const type = navigator.mimeTypes && navigator.mimeTypes['application/x-shockwave-flash'];
    return !!(window.RufflePlayer || (type && type.enabledPlugin) ||
      (navigator.plugins && navigator.plugins['Shockwave Flash']));
  };

  // ---- colours: the movie's rules ----------------------------------------

  const shade = (base, amount) => {
    let out = 0;
    for (let shift = 16; shift >= 0; shift -= 8) {
      const v = (base >> shift) & 255;
      out |= Math.floor((amount >= 0 ? v + (255 - v) * amount : v * (1 + amount)) + 0.5) << shift;
    }
    return out;
  };

  const contrast = (rgb) => 0.299 * ((rgb >> 16) & 255) + 0.587 * ((rgb >> 8) & 255) + 0.114 * (rgb & 255) >= 150
    ? LOOK.darkIcon : LOOK.lightIcon;

  // The player's words in the page's language (its lang attribute, or the
  // nearest one around the player): German, French or Spanish; English
  // otherwise.
  const WORDS = {
    de: ['Sprachnachricht', 'Abspielen', 'Pause', 'Stopp', 'Abschrift', 'Klicken Sie, um die Nachricht zu hören',
      'Klicken Sie, um es noch einmal zu versuchen.', 'Die Einstellungen des Players konnten nicht geladen werden.',
      'Das Paket nennt keine Nachricht.', 'Dieser Browser kann keinen Ton abspielen.',
      'Die Nachricht konnte nicht geladen werden.',
      'Die Dateien dieses Players liegen auf einer anderen Website, die das nicht erlaubt: Verwenden Sie die Einbettung als Frame.'],
    fr: ['Message vocal', 'Lecture', 'Pause', 'Arrêt', 'Transcription', 'Cliquez pour écouter le message',
      'Cliquez pour réessayer.', 'Les réglages du lecteur n\u2019ont pas pu être chargés.',
      'Le paquet ne nomme aucun message.', 'Ce navigateur ne peut pas lire de son.',
      'Le message n\u2019a pas pu être chargé.',
      'Les fichiers de ce lecteur sont sur un autre site qui ne l\u2019autorise pas\u00a0: utilisez l\u2019intégration par cadre.'],
    es: ['Mensaje de voz', 'Reproducir', 'Pausa', 'Detener', 'Transcripción', 'Haga clic para oír el mensaje',
      'Haga clic para volver a intentarlo.', 'No se pudo cargar la configuración del reproductor.',
      'El paquete no indica ningún mensaje.', 'Este navegador no puede reproducir sonido.',
      'No se pudo cargar el mensaje.',
      'Los archivos de este reproductor están en otro sitio que no lo permite: use la inserción como marco.'],
  };
  const ENGLISH = ['Voice message', 'Play', 'Pause', 'Stop', 'Transcript', 'Click to hear the message',
    'Click to try again.', 'The player\u2019s settings could not be loaded.', 'The package names no message.',
    'This browser cannot play sound.', 'The message could not be loaded.',
    'This player\u2019s files are on another site that does not allow it: use the frame embed.'];
  const wordsFor = (node) => {
    const marked = node.closest && node.closest('[lang]');
    const lang = (marked ? marked.getAttribute('lang') : document.documentElement.lang || '').slice(0, 2).toLowerCase();
    const words = WORDS[lang] || ENGLISH;
    return (english) => words[ENGLISH.indexOf(english)];
  };
  const hex = (rgb) => '#' + (0x1000000 + rgb).toString(16).slice(1);

  // ---- drawing: the movie's shapes as SVG --------------------------------

  const make = (name, attributes, parent) => {
    const node = document.createElementNS('http://www.w3.org/2000/svg', name);
    for (const key in attributes) node.setAttribute(key, attributes[key]);
    if (parent) parent.appendChild(node);
    return node;
  };

  const num = (v) => Math.round(v * 1000) / 1000;

  // A rounded rectangle, or an ellipse of eight quadratic arcs, traced as the
  // movie traces them.
  const outline = (ellipse, x, y, w, h, radius) => {
    if (ellipse) {
      const cx = x + w / 2, cy = y + h / 2, step = Math.PI / 4, reach = 1 / Math.cos(step / 2);
      let d = `M${num(cx + w / 2)} ${num(cy)}`;
      for (let i = 1; i <= 8; i++) {
        const a = i * step, m = a - step / 2;
        d += `Q${num(cx + Math.cos(m) * reach * w / 2)} ${num(cy + Math.sin(m) * reach * h / 2)} ` +
          `${num(cx + Math.cos(a) * w / 2)} ${num(cy + Math.sin(a) * h / 2)}`;
      }
      return d + 'Z';
    }
    const r = Math.min(radius, w / 2, h / 2), X = x + w, Y = y + h;
    return `M${x + r} ${y}L${X - r} ${y}Q${X} ${y} ${X} ${y + r}L${X} ${Y - r}Q${X} ${Y} ${X - r} ${Y}` +
      `L${x + r} ${Y}Q${x} ${Y} ${x} ${Y - r}L${x} ${y + r}Q${x} ${y} ${x + r} ${y}Z`;
  };

  const paint = (node, property, colour, colourOf) => {
    node.setAttribute(property, hex(colourOf(colour)));
    if (colour.length > 2) node.setAttribute(property.replace(/-color|$/, '-opacity'), colour[2] / 100);
  };

  // The shapes drawn in `state`, inside a box of bw x bh.
  const drawShapes = (svg, shapes, state, bw, bh, colourOf) => {
    // Gradients may stand anywhere in a picture; they are drawn where used.
    const defs = svg = make('g', {}, svg);
    for (const s of shapes) {
      if (!(s[0] & state)) continue;
      const x = s[2], y = s[3], w = bw - x - s[4], h = bh - y - s[5];
      const path = make('path', { d: outline(s[1], x, y, w, h, s[6]), fill: 'none' }, svg);
      if (s[7] === 1) paint(path, 'fill', s[8][0][0], colourOf);
      if (s[7] > 1) {
        const id = 'vwa' + ++ids;
        // Vertical: from the shape's top to its bottom. Radial: the circle
        // inside the shape's box stretched to it, its centre moved by focusY.
        const gradient = s[7] === 2
          ? make('linearGradient', { id, gradientUnits: 'userSpaceOnUse', x1: 0, y1: y, x2: 0, y2: y + h }, defs)
          : make('radialGradient', {
            id, gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: 1,
            gradientTransform: `translate(${num(x + w / 2)} ${num(y + h / 2 + s[9] * h)}) scale(${num(w / 2)} ${num(h / 2)})`
          }, defs);
        for (const stop of s[8]) paint(make('stop', { offset: num(stop[1] / 255) }, gradient), 'stop-color', stop[0], colourOf);
        path.setAttribute('fill', `url(#${id})`);
      }
      if (s[10]) {
        paint(path, 'stroke', s[11], colourOf);
        path.setAttribute('stroke-width', s[10]);
      }
    }
  };

  // An icon of `size` pixels centred on (cx, cy): polygons and dots.
  const drawIcon = (group, parts, cx, cy, size, rgb) => {
    for (const [p, dot] of parts) {
      const r = dot * size;
      const d = r > 0 ? outline(true, cx + p[0] * size - r, cy + p[1] * size - r, r * 2, r * 2, 0)
        : 'M' + p.map((v, k) => num((k % 2 ? cy : cx) + v * size) + (k % 2 && k < p.length - 1 ? 'L' : ' ')).join('').trim() + 'Z';
      make('path', { d, fill: hex(rgb) }, group);
    }
  };

  // ---- setup.xml: one element per line, "<N.Name param="value"/>" --------

  const readSettings = (text) => {
    const v = [];
    for (const line of text.split('\n')) {
      const open = line.indexOf('<'), dot = line.indexOf('.', open);
      const q1 = line.indexOf('"'), q2 = line.lastIndexOf('"');
      const n = parseInt(line.substring(open + 1, dot), 10);
      if (open >= 0 && dot > open && q1 > dot && q2 > q1 && !isNaN(n)) v[n] = line.substring(q1 + 1, q2);
    }
    const number = (n, fallback, low, high) => {
      const x = parseInt(v[n], 10);
      return isNaN(x) ? fallback : Math.max(low, Math.min(high, x));
    };
    const str = (n) => typeof v[n] === 'string' ? v[n] : '';
    const colour = str(2), rgb = parseInt(colour.substr(2), 16);
    return {
      design: LOOK.designs[number(0, 1, 1, 6) - 1],
      buttons: str(1) === '1' ? 1 : 3,
      colour: colour.length !== 8 || colour.substr(0, 2) !== '0x' || isNaN(rgb) ? 0xFFFFFF : rgb,
      autoPlay: str(3) === '1',
      repeat: str(4) === '1',
      audioPath: str(5),
      loopPath: str(6),
      audioTime: number(7, 0, 0, 86400000),
      audioVolume: number(8, 100, 0, 100),
      startLoopVolume: number(9, 100, 0, 100),
      bgLoopVolume: number(10, 20, 0, 100),
      leadTime: number(11, 3000, 0, 600000),
      fadeOut: str(12) === '1',
      fadeUp: str(13) === '1',
      endTime: number(14, 3000, 0, 600000),
      // The wizard writes '"', '<', '>' and '&' as entities.
      jumpUrl: str(15).replace(/&(quot|lt|gt|amp);/g, (_, e) => ({ quot: '"', lt: '<', gt: '>', amp: '&' })[e]),
      fadeTime: number(16, 5000, 0, 600000),
      designOnly: str(17) !== '1'
    };
  };

  // The request the embed script made already for a file, taken once.
  const takeEarly = (url) => {
    const made = window.VantorWebAudioEarly, response = made && made[url];
    if (response) delete made[url];
    return response;
  };

  // The file's bytes, or null, and whether the request failed as a whole
  // (no answer: for a file of another site, one that does not allow it to
  // be read). A page opened from disk answers with status 0.
  const fetchBytes = (url, done) => {
    const early = takeEarly(url);
    const request = () => {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', url);
      xhr.responseType = 'arraybuffer';
      xhr.onload = () => done((xhr.status === 200 || xhr.status === 0) &&
        xhr.response && xhr.response.byteLength ? xhr.response : null, false);
      xhr.onerror = () => done(null, true);
      xhr.send();
    };
    if (!early) return request();
    early.then((response) => response.ok ? response.arrayBuffer() : null)
      .then((bytes) => done(bytes && bytes.byteLength ? bytes : null, false), request);
  };

  // Whether an address lies on another site than the page.
  const elsewhere = (url) => {
    try {
      return new URL(url, document.baseURI).origin !== location.origin;
    } catch (e) {
      return false;
    }
  };

  // A file of the package as it arrives: got(bytes, complete) each time
  // more has come, with all of it so far; got(null) when it cannot be had.
  // Its first FIRST bytes are asked for alone (a ranged request), so that
  // nothing else shares the line while they come, and then the rest. A
  // server that ignores the range sends the whole file, read as it comes;
  // one of another site that refuses a ranged request is asked for the
  // whole file. A page opened from disk reads the file whole.
  const stream = (url, got) => {
    if (!window.fetch || !window.ReadableStream || location.protocol === 'file:') {
      return fetchBytes(url, (bytes) => got(bytes && new Uint8Array(bytes), true));
    }
    let buffer = new Uint8Array(FIRST), size = 0;
    const failed = () => got(null);
    const read = (response, then) => {
      const reader = response.body.getReader();
      const next = () => reader.read().then(({ done, value }) => {
        if (done) return then();
        if (size + value.length > buffer.length) {
          const grown = new Uint8Array(Math.max(size + value.length, buffer.length * 2));
          grown.set(buffer.subarray(0, size));
          buffer = grown;
        }
        buffer.set(value, size);
        size += value.length;
        got(buffer.subarray(0, size), false);
        next();
      }, failed);
      next();
    };
    const whole = () => got(buffer.subarray(0, size), true);
    let plain = false;
    const ask = (from, then, early) => (early || fetch(url, plain ? {}
      : { headers: { Range: `bytes=${from}-${from ? '' : FIRST - 1}` } })).then((response) => {
      if (response.status === 200) {
        size = 0;
        read(response, whole);
      } else if (response.status === 206) {
        read(response, then);
      } else if (response.status === 416 && from) {
        whole(); // the first part was all of it
      } else {
        failed();
      }
    }, () => {
      if (from || plain) return failed();
      plain = true;
      ask(0, then);
    });
    ask(0, () => size < FIRST ? whole() : ask(size, whole), takeEarly(url));
  };

  // The length of the whole MP3 frames at the start of `b` (behind an ID3
  // tag): a part of a sound cut there decodes to a clean end. All of `b`
  // when no frame can be read.
  const wholeFrames = (b) => {
    let at = b[0] === 73 && b[1] === 68 && b[2] === 51
      ? 10 + ((b[6] & 127) << 21 | (b[7] & 127) << 14 | (b[8] & 127) << 7 | (b[9] & 127)) : 0;
    const start = at;
    while (at + 4 <= b.length && b[at] === 255 && (b[at + 1] & 230) === 226) {
      const mpeg1 = b[at + 1] & 8, rate = b[at + 2] >> 4;
      const kbps = mpeg1 ? [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320][rate]
        : [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160][rate];
      const hz = [44100, 48000, 32000][(b[at + 2] >> 2) & 3] >> (mpeg1 ? 0 : b[at + 1] & 16 ? 1 : 2);
      const length = kbps && hz ? Math.floor((mpeg1 ? 144000 : 72000) * kbps / hz) + ((b[at + 2] >> 1) & 1) : 0;
      if (!length || at + length > b.length) break;
      at += length;
    }
    return at > start ? at : b.length;
  };

  // ---- the player --------------------------------------------------------

  class Player {
    // `place` is the element the embed script made for the player, which
    // becomes its own, or an <object> element the player takes the place of;
    // `folder` the package folder's address.
    constructor(place, folder, { first, transcript, frame } = {}) {
      // What the first sound needs is asked for first: the sound output,
      // setup.xml and the first sound's beginning (which load() takes when
      // setup.xml names the same file), then the transcript.
      const named = (file) => file && /^[\w.-]+$/.test(file);
      this.folder = folder;
      this.say = wordsFor(place);
      this.openSound();
      if (named(first) && this.audio) {
        const early = this.early = { file: first };
        stream(folder + first, (...got) => early.take ? early.take(...got) : (early.got = got));
      }
      this.readSetup();
      if (named(transcript)) {
        fetchBytes(folder + transcript, (bytes) => bytes &&
          this.showTranscript(new TextDecoder().decode(bytes).replace(/\r\n?/g, '\n').trim()));
      }
      const object = place.tagName === 'OBJECT', given = (name) => place.getAttribute(object ? name : 'data-' + name);
      const size = (value) => /^\d+(\.\d+)?$/.test(value = value.trim()) ? value + 'px' : value;
      const host = this.host = object ? document.createElement('span') : place;
      const height = size(given('height') || '60');
      host.className = 'vantor-web-audio-player';
      // A frame page holds the player alone, at the frame's size.
      host.style.cssText = `display:${frame ? 'block' : 'inline-block'};position:relative;` +
        `width:${size(given('width') || '150')};height:${height}`;
      host.setAttribute('role', 'group');
      host.setAttribute('aria-label', this.say('Voice message'));
      if (frame) document.title = this.say('Voice message');
      const root = this.root = host.attachShadow ? host.attachShadow({ mode: 'open' }) : host;
      adoptStyles(root);
      this.box = root.appendChild(document.createElement('div'));
      this.box.className = 'box';
      this.box.style.height = height;
      this.stage = this.box.appendChild(document.createElement('div'));
      if (object) place.parentNode.replaceChild(host, place);
      this.buttons = [];
      this.render();
      addEventListener('resize', () => this.layout());
      // Another player has started: this one pauses.
      addEventListener(STARTED, (event) => {
        if (event.detail === host || !this.playing || this.paused) return;
        this.waiting = false;
        this.pause();
        this.render();
      });
    }

    // Reads setup.xml and makes the player it describes; a package whose
    // files another site keeps from this page says so in the player's place.
    readSetup() {
      fetchBytes(this.folder + 'setup.xml', (bytes, unanswered) => {
        const s = this.settings = readSettings(bytes ? new TextDecoder().decode(bytes) : '');
        this.build();
        if (!bytes && unanswered && elsewhere(this.folder)) this.refused();
        else if (!bytes) this.fail(this.say('The player\u2019s settings could not be loaded.'));
        else if (s.designOnly) this.ready = true;
        else if (s.audioPath) this.load();
        else this.fail(this.say('The package names no message.'));
        this.render();
      });
    }

    // The package's files lie on another site whose server does not let
    // this page read them: the frame embed shows the player from that site.
    refused() {
      const words = this.say('This player\u2019s files are on another site that does not allow it: use the frame embed.');
      this.fail(words);
      console.error(`${words} (${this.folder})`);
      const note = document.createElement('div');
      note.className = 'note';
      note.setAttribute('role', 'alert');
      note.textContent = words;
      this.box.replaceWith(note);
      this.host.style.height = 'auto';
    }

    build() {
      const s = this.settings, layout = this.layoutData = s.buttons === 1 ? s.design.one : s.design.three;
      // Made again when setup.xml is read again, with the focus where it was.
      const focused = this.buttons.find((b) => b.node === (this.root.activeElement || document.activeElement));
      this.stage.replaceChildren();
      this.buttons = [];
      const iconColour = this.iconColour = contrast(shade(s.colour, s.design.surface));
      this.colourOf = (c) => c[0] === 0 ? shade(s.colour, c[1]) : c[0] === 1 ? c[1] : iconColour;
      const picture = make('svg', { viewBox: `0 0 ${layout.w} ${layout.h}`, 'aria-hidden': 'true' }, this.stage);
      drawShapes(picture, layout.backdrop, ALL, layout.w, layout.h, this.colourOf);
      const percent = (v, of) => num(v / of * 100) + '%';
      for (const box of layout.buttons) {
        const node = this.stage.appendChild(document.createElement('button'));
        const b = { role: box[0], w: box[3], h: box[4], node,
          picture: make('g', { transform: `translate(${box[1]} ${box[2]})` }, picture) };
        node.type = 'button';
        Object.assign(node.style, {
          left: percent(box[1], layout.w), top: percent(box[2], layout.h),
          width: percent(b.w, layout.w), height: percent(b.h, layout.h)
        });
        // The look follows the pointer and the keys as the movie's buttons
        // follow the mouse.
        const set = (key, value) => (event) => {
          if (!event.key || event.key === ' ' || event.key === 'Enter') {
            b[key] = value;
            if (!value) b.held = false;
            this.render();
          }
        };
        for (const [type, key, value] of [['pointerenter', 'over', 1], ['pointerleave', 'over', 0],
          ['pointerdown', 'held', 1], ['pointerup', 'held', 0], ['keydown', 'held', 1], ['keyup', 'held', 0],
          ['blur', 'held', 0]]) node.addEventListener(type, set(key, value));
        node.addEventListener('click', () => {
          b.held = false;
          this.clicked(b.role);
          this.render();
        });
        this.buttons.push(b);
        if (focused && focused.role === b.role) node.focus();
      }
      this.layout();
    }

    // The stage keeps its proportions in the middle of the player's box, as
    // a movie scaled to show all of itself.
    layout() {
      const l = this.layoutData, w = this.box.clientWidth, h = this.box.clientHeight;
      if (!l || !w || !h) return;
      const scale = Math.min(w / l.w, h / l.h);
      Object.assign(this.stage.style, {
        width: l.w * scale + 'px', height: l.h * scale + 'px',
        left: (w - l.w * scale) / 2 + 'px', top: (h - l.h * scale) / 2 + 'px'
      });
    }

    running() {
      return this.playing && !this.paused && !this.waiting;
    }

    // The transcript: a button below the player that shows and hides the
    // text under it. The player's box keeps its size; the element grows.
    showTranscript(text) {
      if (!text) return;
      const button = document.createElement('button'), panel = document.createElement('div');
      button.type = 'button';
      button.className = 'more';
      button.textContent = this.say('Transcript');
      button.setAttribute('aria-expanded', 'false');
      button.setAttribute('aria-controls', panel.id = 'transcript');
      panel.className = 'text';
      panel.hidden = true;
      panel.textContent = text;
      button.addEventListener('click', () => {
        panel.hidden = !panel.hidden;
        button.setAttribute('aria-expanded', String(!panel.hidden));
      });
      this.root.append(button, panel);
      this.host.style.height = 'auto';
      this.host.setAttribute('data-transcript', '');
    }

    // Whether another player on the page is playing or about to.
    othersPlaying() {
      return [...document.querySelectorAll('.vantor-web-audio-player')].some((other) => other !== this.host &&
        /^(playing|waiting)$/.test(other.getAttribute('data-state')));
    }

    render() {
      const d = this.settings && this.settings.design;
      const state = this.failed ? 'error' : this.waiting ? 'waiting' : this.paused ? 'paused'
        : this.playing ? 'playing' : this.ready ? 'ready' : 'loading';
      this.host.setAttribute('data-state', state);
      this.stage.className = 'stage ' + state;
      for (const b of this.buttons) {
        const starts = b.role === 'play' || b.role === 'playPause';
        const look = starts && !this.ready ? INERT : b.held ? PRESSED
          : (starts && this.running()) || (b.role === 'pause' && this.paused) ? ACTIVE : b.over ? HOVER : NORMAL;
        const icon = starts && this.failed ? 'error' : starts && !this.ready ? 'loading'
          : b.role === 'playPause' ? (this.running() ? 'pause' : 'play') : b.role;
        const label = this.say(icon === 'pause' || icon === 'stop' ? icon[0].toUpperCase() + icon.slice(1) : 'Play');
        b.node.setAttribute('aria-label', label);
        b.node.className = (starts ? 'start' : '') + (d.round ? ' round' : '');
        b.node.title = starts && this.failed ? this.failure : this.waiting ? this.say('Click to hear the message') : label;
        if (b.drawn === look + icon) continue;
        b.drawn = look + icon;
        b.picture.replaceChildren();
        drawShapes(b.picture, d.face, look, b.w, b.h, this.colourOf);
        const group = make('g', starts ? { class: 'start-icon' } : {}, b.picture);
        if (look === PRESSED) group.setAttribute('transform', `translate(0 ${d.shift})`);
        if (look === INERT && icon !== 'error') group.setAttribute('opacity', 0.35);
        drawIcon(group, LOOK.icons[icon], b.w / 2, b.h / 2 - d.lift, Math.min(b.w, b.h) * d.iconSize, this.iconColour);
      }
    }

    // ---- sound -----------------------------------------------------------

    fail(why) {
      this.failed = true;
      this.failure = why + ' ' + this.say('Click to try again.');
      this.ready = false;
    }

    // The sound output takes a while to open: it is asked for as soon as
    // the player is made, while setup.xml is on its way.
    openSound() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (this.audio || !Context) return;
      // A message, not a game: a longer output buffer, so that a busy
      // machine does not break the sound up.
      this.audio = new Context({ latencyHint: 'playback' });
      // Plays also when a phone is set to silent, as a video would.
      if (navigator.audioSession) navigator.audioSession.type = 'playback';
      this.audio.onstatechange = () => {
        if (this.audio.state === 'running' && this.waiting) {
          this.waiting = false;
          this.render();
        }
      };
    }

    // Fetches the voice and the loop as they arrive and decodes them in
    // turn. The player is ready as soon as its first sound can begin: the
    // loop's first seconds, or without a loop the voice's. Only then are the
    // others asked for, so that nothing shares the line with the first.
    load() {
      const s = this.settings;
      if (!this.audio) return this.fail(this.say('This browser cannot play sound.'));
      this.failed = this.ready = false;
      if (s.autoPlay && !this.wantPlay) this.wantPlay = 'auto';
      this.voice = { file: s.audioPath };
      this.loop = s.loopPath ? { file: s.loopPath } : null;
      this.queue = [];
      const first = this.loop || this.voice;
      let begun;
      const get = (track) => {
        const early = this.early;
        this.early = null;
        if (!early || early.file !== track.file) return stream(this.folder + track.file, got(track));
        early.take = got(track);
        if (early.got) early.take(...early.got);
      };
      const got = (track) => (bytes, complete) => {
        // The voice after the loop's first part, or its failure.
        if (!begun && (!bytes || complete || bytes.length >= FIRST)) {
          begun = true;
          if (first !== this.voice) get(this.voice);
        }
        if (!bytes) return this.arrived(track, null, true);
        track.bytes = bytes;
        track.complete = complete;
        // The first part, then each time the bytes have doubled (at most
        // once a second: decoding competes with playing), then all.
        if (complete || (bytes.length >= Math.max(FIRST, 2 * (track.decoded || 0)) &&
          !(performance.now() - track.decodedAt < 1000))) this.want(track);
      };
      get(first);
    }

    // Decodes one sound at a time, as the browser would anyway: when a
    // track's turn comes, all of it that has arrived, cut after its last
    // whole frame.
    want(track) {
      if (!this.queue.includes(track)) this.queue.push(track);
      if (this.decoding || !(track = this.queue.shift())) return;
      const whole = track.complete, bytes = track.bytes.subarray(0, whole ? track.bytes.length : wholeFrames(track.bytes));
      track.decoded = track.bytes.length;
      track.decodedAt = performance.now();
      this.decoding = true;
      let once;
      const done = (buffer) => {
        if (once) return;
        once = true;
        this.decoding = false;
        this.arrived(track, buffer, whole);
        if (this.queue.length) this.want(this.queue[0]);
      };
      try {
        const promise = this.audio.decodeAudioData(bytes.slice().buffer, done, () => done(null));
        if (promise) promise.catch(() => done(null));
      } catch (e) {
        done(null);
      }
    }

    arrived(track, buffer, whole) {
      if (track !== this.voice && track !== this.loop) return; // of an earlier try
      if (buffer) {
        const before = track.buffer;
        track.buffer = buffer;
        track.whole = whole;
        if (track.source) this.upgrade(track, before);
      } else if (!whole) {
        return; // a part that would not decode: more is on its way
      } else if (track.buffer) {
        track.whole = true; // the beginning is all there is
      } else {
        track.failed = true;
      }
      if (this.voice.failed) {
        this.stop();
        this.fail(this.say('The message could not be loaded.'));
      } else {
        // A loop that cannot be had is left out; the voice still plays.
        if (this.loop && this.loop.failed) this.loop = null;
        this.ready = !!(this.loop || this.voice).buffer;
        // Auto-play waits while another player on the page plays.
        if (this.wantPlay === 'auto' && this.ready && this.othersPlaying()) this.wantPlay = false;
        if (this.ready && this.wantPlay && !this.playing) this.start();
        else this.startVoice();
      }
      this.render();
    }

    clicked(role) {
      const starts = role === 'play' || role === 'playPause';
      this.unlock();
      // Trying again starts from setup.xml, and plays once it can.
      if (starts && this.failed) {
        this.failed = false;
        this.wantPlay = true;
        return this.readSetup();
      }
      if (starts && this.waiting) return;
      if (role === 'stop') return this.stop();
      if (role === 'pause' || (role === 'playPause' && this.playing)) {
        if (this.paused) this.resume();
        else if (this.playing) this.pause();
        return;
      }
      if (this.paused) return this.resume();
      if (!this.ready) this.wantPlay = true;
      else if (!this.playing) this.start();
    }

    // A click lets the browser play sound: a sound held back starts now.
    unlock() {
      if (this.audio && this.audio.state !== 'running' && !this.paused) this.audio.resume();
    }

    // The play clock is the sound's own: a pause stops it with the sound.
    start() {
      const s = this.settings, context = this.audio;
      this.wantPlay = false;
      this.stop();
      this.playing = true;
      dispatchEvent(new CustomEvent(STARTED, { detail: this.host }));
      if (s.designOnly) return;
      // A start the sound thread has already rendered past would begin late
      // and the parts that follow would not meet it: one render ahead.
      this.t0 = context.currentTime + (context.baseLatency || 0.02) + 0.01;
      this.voiceGain = this.output(s.audioVolume);
      if (this.loop) {
        // The lead time: the loop alone at its start volume, or fading up to
        // it, until it goes down under the voice (followVoice).
        const volume = (this.loopGain = this.output(0)).gain, lead = s.leadTime / 1000;
        this.duckAt = this.t0 + Math.max(0, lead - GLIDE);
        this.duckFrom = s.fadeUp && lead ? s.startLoopVolume * (this.duckAt - this.t0) / lead : s.startLoopVolume;
        volume.setValueAtTime((s.fadeUp ? 0 : s.startLoopVolume) / 100, this.t0);
        if (s.fadeUp && this.duckAt > this.t0) volume.linearRampToValueAtTime(this.duckFrom / 100, this.duckAt);
        this.play(this.loop, this.loopGain, this.t0);
      }
      this.startVoice();
      this.resumeSound();
    }

    // The voice starts after the lead time (at once without a loop), or as
    // soon as its first part is there when that comes later. Without a loop
    // the player stops when the voice ends.
    startVoice() {
      const s = this.settings, v = this.voice;
      if (!this.playing || v.source || !v.buffer || (this.loop && !v.whole && !s.audioTime)) return;
      this.play(v, this.voiceGain, Math.max(this.t0 + (this.loop ? s.leadTime / 1000 : 0), this.audio.currentTime + 0.05));
      this.followVoice();
    }

    // The loop's volumes follow the voice: down under it, back up after it
    // for the end time, then a fade to silence or a stop. Until all of the
    // voice is there its length is the one setup.xml gives; when the whole
    // voice ends elsewhere (a part ran out before the rest came), what is
    // still to come is laid anew.
    followVoice() {
      const s = this.settings, v = this.voice, at = v.began;
      if (!this.loop || !v.source) return;
      const voiceEnd = at + (v.whole ? v.buffer.duration : s.audioTime / 1000), endAt = voiceEnd + s.endTime / 1000;
      const finishAt = endAt + (s.fadeOut ? s.fadeTime / 1000 : 0), volume = this.loopGain.gain;
      if (this.finishAt && Math.abs(finishAt - this.finishAt) < 0.05) return;
      const from = this.finishAt ? Math.max(this.audio.currentTime + 0.05, at + GLIDE) : 0;
      if (from) volume.cancelScheduledValues(from);
      this.finishAt = finishAt;
      // [start, from, to, seconds to glide]: down under the voice by the
      // time it begins (a voice that came late, from now on), up after it.
      const duck = Math.max(this.duckAt, at - GLIDE, this.audio.currentTime);
      const phases = [[duck, this.duckFrom, s.bgLoopVolume, at - duck], [voiceEnd, s.bgLoopVolume, s.startLoopVolume, GLIDE]];
      if (s.fadeOut) phases.push([endAt, s.startLoopVolume, 0, s.fadeTime / 1000]);
      phases.forEach(([begin, start, to, span], i) => {
        const end = Math.min(i + 1 < phases.length ? phases[i + 1][0] : finishAt, begin + span);
        if (end < from) return;
        volume.setValueAtTime((span > 0 ? start : to) / 100, begin);
        if (end > begin) volume.linearRampToValueAtTime((start + (to - start) * (end - begin) / span) / 100, end);
      });
      this.loop.source.stop(finishAt);
    }

    output(volume) {
      const gain = this.audio.createGain();
      gain.gain.value = volume / 100;
      gain.connect(this.audio.destination);
      return gain;
    }

    // Plays the track's buffer into `output` from `when`, `offset` seconds
    // into the sound. The loop ends at the end of the message, the voice
    // without a loop at its own end: then the player has finished. A part
    // that runs out before the rest has come waits for it.
    play(track, output, when, offset = 0) {
      const source = this.audio.createBufferSource();
      source.buffer = track.buffer;
      source.loop = track === this.loop && track.whole;
      source.connect(output);
      source.start(when, offset);
      track.source = source;
      track.output = output;
      track.began = when - offset;
      if (track === this.loop && this.finishAt) source.stop(this.finishAt);
      source.onended = () => {
        if (track.source === source && (track === this.loop
          ? this.finishAt && this.audio.currentTime >= this.finishAt - 0.1 : !this.loop && track.whole)) this.finish();
      };
      this.sources.push(source);
    }

    // A longer part of the sound, or the whole, takes over from the part
    // playing at the same point of it: the two agree there, so nothing is
    // heard. Where the part ran out, the sound goes on from its end.
    upgrade(track, before) {
      const old = track.source, at = Math.max(this.audio.currentTime + 0.1, track.began);
      this.play(track, track.output, at, Math.min(at - track.began, before.duration));
      try {
        old.stop(at);
      } catch (e) { /* already ended */ }
      if (track === this.voice) this.followVoice();
    }

    // Starts the sound clock. Where the browser holds sound back until the
    // visitor clicks, the player shows that it waits and starts on the first
    // click or key press in the page.
    resumeSound() {
      const context = this.audio;
      if (context.state === 'running') return;
      context.resume();
      setTimeout(() => {
        if (!this.playing || this.paused || context.state === 'running') return;
        this.waiting = true;
        const go = (event) => {
          // A click on another player starts that one instead.
          if (event.composedPath().some((node) => node !== this.host && node.classList &&
            node.classList.contains('vantor-web-audio-player'))) return;
          removeEventListener('click', go, true);
          removeEventListener('keydown', go, true);
          this.unlock();
        };
        addEventListener('click', go, true);
        addEventListener('keydown', go, true);
        this.render();
      }, 300);
    }

    stop() {
      clearTimeout(this.jumpTimer);
      for (const source of this.sources || []) {
        try {
          source.stop();
        } catch (e) { /* already stopped */ }
      }
      this.sources = [];
      for (const track of [this.voice, this.loop]) if (track) track.source = null;
      this.finishAt = 0;
      this.playing = this.paused = this.waiting = false;
      if (this.audio && this.audio.state === 'suspended') this.audio.resume();
    }

    pause() {
      this.paused = true;
      this.audio && this.audio.suspend();
    }

    resume() {
      this.paused = false;
      dispatchEvent(new CustomEvent(STARTED, { detail: this.host }));
      this.audio && this.resumeSound();
    }

    finish() {
      const url = this.settings.jumpUrl;
      this.stop();
      if (this.settings.repeat) return this.start();
      this.render();
      // The last moments of the sound are still on their way out.
      if (url && jumpAllowed(url)) this.jumpTimer = setTimeout(() => { location.href = url; }, JUMP_DELAY);
    }
  }

  // ---- the player's object -----------------------------------------------

  const movieOf = (object) => {
    const param = object.querySelector('param[name="src" i]');
    return param && param.getAttribute('value');
  };

  // The places embed scripts made that no player has taken yet; then the
  // objects of earlier embed scripts, after which this script runs at once
  // (their script element may name the first sound and a transcript).
  if (!flashRuntime()) {
    for (const place of document.querySelectorAll('span.vantor-web-audio-player[data-folder]:not([data-state])')) {
      const data = (name) => place.getAttribute('data-' + name);
      new Player(place, new URL(data('folder'), document.baseURI).href,
        { first: data('first'), transcript: data('transcript'), frame: !!data('frame') });
    }
    const script = document.currentScript, hint = (name) => script && script.getAttribute('data-' + name);
    for (const object of [...document.getElementsByTagName('object')]) {
      const movie = movieOf(object);
      if (movie && /(^|\/)VantorWebAudio\.swf$/i.test(movie.split(/[?#]/)[0])) {
        const folder = new URL(movie, document.baseURI).href.replace(/[?#].*/, '').replace(/[^/]*$/, '');
        new Player(object, folder, { first: hint('first'), transcript: hint('transcript') });
      }
    }
  }
})();
