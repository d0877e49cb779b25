// Vantor Web Audio: shows the player of a voice message where the tag of
// this script stands. The player's files lie beside this script.
(function (d) {
var folder = '---Folder---';
var width = '---Width---', height = '---Height---';
var first = '---FirstSound---', transcript = '---Transcript---';
var object = [
---ObjectLines---
];
// The folder this script was loaded from, however its tag names it; where
// the browser does not tell, the folder it was saved for.
var me = d.currentScript;
if (me && me.src) folder = me.src.replace(/[?#].*$/, '').replace(/[^\/]*$/, '');
var html = function (text) {
  return text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
};
var type = navigator.mimeTypes && navigator.mimeTypes['application/x-shockwave-flash'];
var flash = !!(window.RufflePlayer || (type && type.enabledPlugin) ||
  (navigator.plugins && navigator.plugins['Shockwave Flash']));
var frame = !!(me && me.hasAttribute('data-frame'));
if (frame) {
  // The frame page: the player alone, in the language ?lang= names, else
  // the visitor's.
  var lang = /[?&]lang=([A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*)(&|$)/.exec(location.search);
  d.documentElement.lang = lang ? lang[1] : navigator.language || 'en';
  d.body.style.margin = '0';
}
// What the first sound needs is asked for now, while the player's script is
// on its way: setup.xml and the first part of the first sound.
var early = window.VantorWebAudioEarly = window.VantorWebAudioEarly || {};
var ask = function (file, range) {
  if (!file || early[folder + file]) return;
  early[folder + file] = fetch(folder + file, range ? { headers: { Range: range } } : {});
  early[folder + file]['catch'](function () {});
};
if (!flash && window.fetch && /^https?:\/\//.test(folder)) {
  ask('setup.xml');
  ask(first, 'bytes=0-16383');
}
// Where a Flash runtime is, the movie; elsewhere the place of the HTML5
// player, which its script takes.
var mark = 'vantor-web-audio-' + String(Math.random()).slice(2);
var movie = object.join('\n').split('"VantorWebAudio.swf"').join('"' + html(folder) + 'VantorWebAudio.swf"');
var place = function () {
  var player = d.createElement('span');
  player.className = 'vantor-web-audio-player';
  var data = { folder: folder, width: width, height: height, first: first, transcript: transcript, frame: frame ? '1' : '' };
  for (var name in data) if (data[name]) player.setAttribute('data-' + name, data[name]);
  return player;
};
// Loaded as the page is read, the script writes the player into it;
// deferred, asynchronous, inserted by another script or run after the page
// has loaded, where nothing can be written, it puts the same next to its
// own element.
if (d.readyState === 'loading' && !(me && (me.async || me.defer))) {
  var written = place();
  written.id = mark;
  d.write(flash ? movie + '<span id="' + mark + '"></span>'
    : written.outerHTML + '<script src="' + html(folder) + 'VantorWebAudioPlayer.js"></script>');
}
var placed = d.getElementById(mark);
if (placed) {
  if (flash) placed.parentNode.removeChild(placed);
  else placed.removeAttribute('id');
  return;
}
var put = function () {
  var box = d.createElement('span'), parent = me && me.parentNode, next = me && me.nextSibling;
  if (flash) box.innerHTML = movie;
  else box.appendChild(place());
  while (box.firstChild) {
    if (parent && parent !== d.head) parent.insertBefore(box.firstChild, next);
    else d.body.appendChild(box.firstChild);
  }
  if (flash) return;
  var script = d.createElement('script');
  script.src = folder + 'VantorWebAudioPlayer.js';
  (d.head || d.documentElement).appendChild(script);
};
if (d.body || (me && me.parentNode && me.parentNode !== d.head)) put();
else d.addEventListener('DOMContentLoaded', put);
})(document);
