/* Vantor Web Audio player for browsers without Flash.
 *
 * VantorWebAudio.js writes the player's <object> element into the page and
 * then loads this script. Where the browser has a Flash runtime (a plug-in,
 * or Ruffle as an extension or on the site) the object is left to it;
 * otherwise a player of the same size takes the object's place. It reads
 * setup.xml beside the movie and does what the movie does: the configured
 * design and colour, the voice over the background loop with its volumes,
 * fades and times, and the jump to the address when the message has ended.
 * It fetches nothing but the package's own files.
 *
 * The player's element carries data-state: loading, ready, playing, paused,
 * waiting (the browser holds the sound back until the visitor clicks) or
 * error (the message could not be loaded; a click tries again).
 *
 * playergen makes the package's copy from this file: it puts the designs
 * in as data and leaves out comments, indentation and blank lines.
 */
(() => {
  'use strict';

  // The six designs, drawn from the same description as the movie's. A
  // shape is [states, ellipse, left, top, right, bottom, radius, fill,
  // stops, focusY, lineWidth, line]; a colour [source, value, alpha] with
  // source 0 a shade of the base colour, 1 a fixed colour, 2 the icon colour.
  const LOOK = /*@LOOK@*/null;

  const NORMAL = 1, HOVER = 2, PRESSED = 4, ACTIVE = 8, INERT = 16, ALL = 31;
  const GLIDE = 1; // seconds the loop takes to go under the voice and back
  const JUMP_DELAY = 1000; // ms from the end of the message to the jump
  // Visitors are sent to web pages only: an http or https address, or one
  // relative to the page. The scheme is read as the browser reads it (tabs
  // and line breaks dropped, blanks and control characters in front).
  const jumpAllowed = (url) => {
    const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(url.replace(/[\t\n\r]/g, '').replace(/^[\0-\x20]+/, ''));
    return !scheme || /^https?$/i.test(scheme[1]);
  };
  // The whole player is drawn in one picture, so that shapes between whole
  // pixels fall where the movie puts them; the buttons lie over it, clear.
  const CSS = 'svg{position:absolute;inset:0;width:100%;height:100%;overflow:visible}' +
    '.stage{position:absolute}' +
    'button{all:initial;position:absolute;cursor:pointer;border-radius:4px;-webkit-tap-highlight-color:transparent}' +
    'button:focus-visible{outline:2px solid #1a5fd1;outline-offset:1px;box-shadow:0 0 0 1px #fff}' +
    '.round{border-radius:50%}' +
    '.loading .start-icon{animation:p .8s ease-in-out infinite alternate}@keyframes p{from{opacity:.45}}' +
    '.waiting .start{animation:w 1.2s ease-in-out infinite}' +
    '@keyframes w{50%{box-shadow:0 0 0 3px rgba(26,95,209,.65)}}' +
    '@media (prefers-reduced-motion:reduce){*{animation:none!important}}';
  let ids = 0;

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

  // Decodes a sound; in two goes when it is long and `inParts`: its
  // beginning at once, so that it can start playing, then the whole.
  // done(buffer, whole) is called for each, done(null) when the sound cannot
  // be had. The whole is asked for after what done() starts (the browser
  // decodes one sound after the other): the voice, when it is there, is
  // decoded before the rest of the loop.
  const PART = 32768;
  const decode = (context, bytes, inParts, done) => {
    const go = (data, whole, next = () => {}) => {
      try {
        const promise = context.decodeAudioData(data, (buffer) => { done(buffer, whole); setTimeout(next); }, whole ? () => done(null) : next);
        if (promise) promise.catch(() => {});
      } catch (e) {
        done(null);
      }
    };
    const all = () => go(bytes, true);
    if (inParts && bytes.byteLength > 2 * PART) go(bytes.slice(0, PART), false, all);
    else go(bytes, true);
  };

  // The file's bytes, or null. A page opened from disk answers with status 0.
  const fetchBytes = (url, done) => {
    const request = new XMLHttpRequest();
    request.open('GET', url);
    request.responseType = 'arraybuffer';
    request.onload = () => done((request.status === 200 || request.status === 0) &&
      request.response && request.response.byteLength ? request.response : null);
    request.onerror = () => done(null);
    request.send();
  };

  // ---- the player --------------------------------------------------------

  class Player {
    constructor(object, movieUrl) {
      const size = (value) => /^\d+(\.\d+)?$/.test(value = value.trim()) ? value + 'px' : value;
      const host = this.host = document.createElement('span');
      host.className = 'vantor-web-audio-player';
      host.style.cssText = `display:inline-block;position:relative;width:${size(object.getAttribute('width') || '150')};` +
        `height:${size(object.getAttribute('height') || '60')}`;
      host.setAttribute('role', 'group');
      host.setAttribute('aria-label', 'Voice message');
      const root = host.attachShadow ? host.attachShadow({ mode: 'open' }) : host;
      root.appendChild(document.createElement('style')).textContent = CSS;
      this.stage = root.appendChild(document.createElement('div'));
      object.parentNode.replaceChild(host, object);
      this.folder = movieUrl.replace(/[?#].*/, '').replace(/[^/]*$/, '');
      this.buttons = [];
      this.render();
      addEventListener('resize', () => this.layout());
      this.openSound();
      fetchBytes(this.folder + 'setup.xml', (bytes) => {
        const s = this.settings = readSettings(bytes ? new TextDecoder().decode(bytes) : '');
        this.build();
        if (!bytes) this.fail('The player\u2019s settings could not be loaded.');
        else if (s.designOnly) this.ready = true;
        else if (s.audioPath) this.load();
        else this.fail('The package names no message.');
        this.render();
      });
    }

    build() {
      const s = this.settings, layout = this.layoutData = s.buttons === 1 ? s.design.one : s.design.three;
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
      }
      this.layout();
    }

    // The stage keeps its proportions in the middle of the player's box, as
    // a movie scaled to show all of itself.
    layout() {
      const l = this.layoutData, w = this.host.clientWidth, h = this.host.clientHeight;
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
        const label = icon === 'pause' || icon === 'stop' ? icon[0].toUpperCase() + icon.slice(1) : 'Play';
        b.node.setAttribute('aria-label', label);
        b.node.className = (starts ? 'start' : '') + (d.round ? ' round' : '');
        b.node.title = starts && this.failed ? this.failure : this.waiting ? 'Click to hear the message' : label;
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
      this.failure = why + ' Click to try again.';
      this.ready = false;
    }

    // Fetches and decodes the voice and the loop. The player is ready as
    // soon as its first sound can begin: the loop's beginning, or without a
    // loop the voice's; the voice joins the loop when it has arrived.
    // The sound output takes a while to open: it is asked for as soon as
    // the player is made, while setup.xml is on its way.
    openSound() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (this.audio || !Context) return;
      this.audio = new Context();
      // Plays also when a phone is set to silent, as a video would.
      if (navigator.audioSession) navigator.audioSession.type = 'playback';
      this.audio.onstatechange = () => {
        if (this.audio.state === 'running' && this.waiting) {
          this.waiting = false;
          this.render();
        }
      };
    }

    load() {
      const s = this.settings;
      if (!this.audio) return this.fail('This browser cannot play sound.');
      this.failed = this.ready = false;
      this.wantPlay = this.wantPlay || s.autoPlay;
      this.voice = {};
      this.loop = s.loopPath ? {} : null;
      // Decoding takes turns: the first sound's beginning before the rest.
      const first = this.loop || this.voice;
      let begun;
      const beginning = new Promise((resolve) => { begun = resolve; });
      for (const [track, file] of [[this.voice, s.audioPath], [this.loop, s.loopPath]]) {
        if (!track) continue;
        fetchBytes(this.folder + file, (bytes) => {
          const done = (buffer, whole) => {
            if (track === first) begun();
            this.arrived(track, buffer, whole);
          };
          if (!bytes) done(null);
          else if (track === first) decode(this.audio, bytes, true, done);
          else beginning.then(() => decode(this.audio, bytes, false, done));
        });
      }
    }

    arrived(track, buffer, whole) {
      if (buffer) {
        track.buffer = buffer;
        track.whole = whole;
        if (track.source) this.upgrade(track);
      } else if (track.buffer) {
        track.whole = true; // the beginning is all there is
      } else {
        track.failed = true;
      }
      if (this.voice.failed) {
        this.stop();
        this.fail('The message could not be loaded.');
      } else {
        // A loop that cannot be had is left out; the voice still plays.
        if (this.loop && this.loop.failed) this.loop = null;
        this.ready = !!(this.loop || this.voice).buffer;
        if (this.ready && this.wantPlay && !this.playing) this.start();
        else this.startVoice();
      }
      this.render();
    }

    clicked(role) {
      const starts = role === 'play' || role === 'playPause';
      this.unlock();
      if (starts && this.failed) return this.load();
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
      if (s.designOnly) return;
      this.t0 = context.currentTime + 0.05;
      this.voiceGain = this.output(s.audioVolume);
      if (this.loop) {
        // The lead time: the loop alone at its start volume, or fading up to it.
        const volume = (this.loopGain = this.output(0)).gain;
        volume.setValueAtTime((s.fadeUp ? 0 : s.startLoopVolume) / 100, this.t0);
        if (s.fadeUp && s.leadTime) volume.linearRampToValueAtTime(s.startLoopVolume / 100, this.t0 + s.leadTime / 1000);
        this.play(this.loop, this.loopGain, this.t0);
      }
      this.startVoice();
      this.resumeSound();
    }

    // The voice starts after the lead time (at once without a loop), or as
    // soon as it is there when it comes later. Its length known, the loop's
    // volumes follow it: down under the voice, back up after it for the end
    // time, then a fade to silence or a stop. Without a loop the player
    // stops when the voice ends.
    startVoice() {
      const s = this.settings, v = this.voice;
      if (!this.playing || v.source || !v.buffer || (this.loop && !v.whole)) return;
      const at = Math.max(this.t0 + (this.loop ? s.leadTime / 1000 : 0), this.audio.currentTime + 0.05);
      this.play(v, this.voiceGain, at);
      if (!this.loop) return;
      const voiceEnd = at + v.buffer.duration, endAt = voiceEnd + s.endTime / 1000;
      this.finishAt = endAt + (s.fadeOut ? s.fadeTime / 1000 : 0);
      // [start, from, to, seconds to glide]
      const phases = [[at, s.startLoopVolume, s.bgLoopVolume, GLIDE], [voiceEnd, s.bgLoopVolume, s.startLoopVolume, GLIDE]];
      if (s.fadeOut) phases.push([endAt, s.startLoopVolume, 0, s.fadeTime / 1000]);
      const volume = this.loopGain.gain;
      phases.forEach(([from, start, to, span], i) => {
        const end = Math.min(i + 1 < phases.length ? phases[i + 1][0] : this.finishAt, from + span);
        volume.setValueAtTime(start / 100, from);
        if (end > from) volume.linearRampToValueAtTime((start + (to - start) * (end - from) / span) / 100, end);
      });
      this.loop.source.stop(this.finishAt);
    }

    output(volume) {
      const gain = this.audio.createGain();
      gain.gain.value = volume / 100;
      gain.connect(this.audio.destination);
      return gain;
    }

    // Plays the track's buffer into `output` from `when`, `offset` seconds
    // into the sound. The loop ends at the end of the message, the voice
    // without a loop at its own end: then the player has finished.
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
        if (track.source === source && track.whole && (track === this.loop || !this.loop)) this.finish();
      };
      this.sources.push(source);
    }

    // The whole sound takes over from its beginning at the same point of it.
    upgrade(track) {
      const old = track.source, at = Math.max(this.audio.currentTime + 0.1, track.began);
      const into = at - track.began;
      this.play(track, track.output, at, track === this.loop ? into % track.buffer.duration : into);
      try {
        old.stop(at);
      } catch (e) { /* already ended */ }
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
        const go = () => {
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

  // This script runs right after the object that it follows is written.
  if (!flashRuntime()) {
    for (const object of [...document.getElementsByTagName('object')]) {
      const movie = movieOf(object);
      if (movie && /(^|\/)VantorWebAudio\.swf$/i.test(movie.split(/[?#]/)[0])) {
        new Player(object, new URL(movie, document.baseURI).href);
      }
    }
  }
})();
