/* Vantor Web Audio player for browsers without Flash. */
(()=>{"use strict";const t={designs:[{one:{w:40,h:40,backdrop:[],buttons:[["playPause",4,4,32,32]]},three:{w:100,h:40,backdrop:[],buttons:[["play",3,5,30,30],["pause",35,5,30,30],["stop",67,5,30,30]]
},
face:[[27,0,0,2,0,-2,7,1,[[[1,0,18],0]],0],[17,0,0,0,0,0,7,2,[[[0,.35],0],[[0,-.12],255]],0,1,[0,-.45]],[2,0,0,0,0,0,7,2,[[[0,.5],0],[[0,0],255]],0,1,[0,-.4]],[8,0,0,0,0,0,7,2,[[[0,.05],0],[[0,-.3],255]],0,1,[0,-.55]],[4,0,0,1,0,-1,7,2,[[[0,-.25],0],[[0,.05],255]],0,1,[0,-.55]],[27,0,2,2,2,15,5,2,[[[1,16777215,60],0],[[1,16777215,8],255]],0],[8,0,9,25,9,3,1,1,[[[2,0,75],0]],0]],
surface:.1,iconSize:.42,shift:1,lift:0,round:!1},{one:{w:40,h:40,backdrop:[[31,1,0,0,0,0,0,2,[[[0,-.35],0],[[0,-.62],255]],0,1,[0,-.72]]],buttons:[["playPause",4,4,32,32]]},three:{w:110,h:40,
backdrop:[[31,0,0,0,0,0,20,2,[[[0,-.35],0],[[0,-.62],255]],0,1,[0,-.72]],[31,0,10,1,10,30,8,2,[[[1,16777215,28],0],[[1,16777215,0],255]],0]],
buttons:[["play",4,4,32,32],["pause",39,4,32,32],["stop",74,4,32,32]]},
face:[[17,1,0,0,0,0,0,3,[[[0,.45],0],[[0,0],150],[[0,-.35],255]],-.3,1,[0,-.6]],[2,1,0,0,0,0,0,3,[[[0,.65],0],[[0,.15],150],[[0,-.25],255]],-.3,1,[0,-.55]],[8,1,0,0,0,0,0,3,[[[0,.3],0],[[0,-.1],150],[[0,-.45],255]],-.3,2,[0,.7]],[4,1,1,1,1,1,0,3,[[[0,-.3],0],[[0,-.1],200],[[0,.1],255]],.25,1,[0,-.65]],[27,1,7,2,7,16,0,2,[[[1,16777215,70],0],[[1,16777215,0],255]],0]],
surface:0,iconSize:.38,shift:1,lift:0,round:!0},{one:{w:40,h:40,backdrop:[],buttons:[["playPause",2,1,36,37]]},three:{w:100,h:40,backdrop:[],
buttons:[["play",1,1,31,37],["pause",34.5,1,31,37],["stop",68,1,31,37]]},
face:[[27,0,0,3,0,0,4,1,[[[0,-.4],0]],0],[17,0,0,0,0,3,4,1,[[[0,0],0]],0],[2,0,0,0,0,3,4,1,[[[0,.16],0]],0],[8,0,0,0,0,3,4,1,[[[0,-.14],0]],0],[8,0,6,27,6,6,1.5,1,[[[2,0,80],0]],0],[4,0,0,3,0,0,4,1,[[[0,-.1],0]],0]],
surface:0,iconSize:.4,shift:3,lift:1.5,round:!1},{one:{w:40,h:40,
backdrop:[[31,1,0,0,0,0,0,2,[[[0,.4],0],[[0,-.02],128],[[0,-.3],255]],0,1,[0,-.55]],[31,1,8,2,8,22,0,2,[[[1,16777215,45],0],[[1,16777215,0],255]],0]],buttons:[["playPause",4,4,32,32]]},three:{w:120,
h:40,
backdrop:[[31,0,0,0,0,0,20,2,[[[0,.4],0],[[0,-.02],128],[[0,-.3],255]],0,1,[0,-.55]],[31,0,12,2,12,24,8,2,[[[1,16777215,45],0],[[1,16777215,0],255]],0],[31,0,52,7,67,7,0,1,[[[0,-.4,80],0]],0],[31,0,53,7,66,7,0,1,[[[1,16777215,40],0]],0],[31,0,86,7,33,7,0,1,[[[0,-.4,80],0]],0],[31,0,87,7,32,7,0,1,[[[1,16777215,40],0]],0]],
buttons:[["play",4,4,48,32],["pause",53,4,33,32],["stop",87,4,29,32]]},
face:[[2,0,1,1,1,1,15,1,[[[1,16777215,24],0]],0],[8,0,1,1,1,1,15,2,[[[1,0,22],0],[[1,0,6],255]],0],[4,0,1,1,1,1,15,2,[[[1,0,38],0],[[1,0,10],255]],0]],surface:.15,iconSize:.42,shift:1,lift:0,round:!0
},{one:{w:40,h:40,backdrop:[[31,0,0,0,0,0,3,1,[[[0,-.55],0]],0],[31,0,2,2,2,2,2,2,[[[0,-.18],0],[[0,-.36],255]],0]],buttons:[["playPause",6,6,28,28]]},three:{w:100,h:40,
backdrop:[[31,0,0,0,0,0,3,1,[[[0,-.55],0]],0],[31,0,2,2,2,2,2,2,[[[0,-.18],0],[[0,-.36],255]],0]],buttons:[["play",7,6,28,28],["pause",36,6,28,28],["stop",65,6,28,28]]},
face:[[27,0,0,0,1,1,2,1,[[[0,.65],0]],0],[27,0,1,1,0,0,2,1,[[[0,-.6],0]],0],[17,0,1,1,1,1,1,2,[[[0,.2],0],[[0,-.1],255]],0],[2,0,1,1,1,1,1,2,[[[0,.35],0],[[0,.02],255]],0],[8,0,1,1,1,1,1,2,[[[0,.05],0],[[0,-.2],255]],0],[8,1,20,3,3,20,0,1,[[[1,3997530],0]],0,.5,[1,678420]],[4,0,0,0,1,1,2,1,[[[0,-.6],0]],0],[4,0,1,1,0,0,2,1,[[[0,.5],0]],0],[4,0,1,1,1,1,1,2,[[[0,-.15],0],[[0,.05],255]],0]],
surface:.05,iconSize:.42,shift:1,lift:0,round:!1},{one:{w:40,h:40,backdrop:[],buttons:[["playPause",2,2,36,36]]},three:{w:120,h:40,backdrop:[[31,0,20,18,20,18,2,1,[[[0,-.3,70],0]],0]],
buttons:[["play",4,2,36,36],["pause",49,6,28,28],["stop",86,6,28,28]]},
face:[[27,1,0,0,0,0,0,2,[[[0,-.25],0],[[0,-.5],255]],0],[8,1,0,0,0,0,0,2,[[[0,.35],0],[[0,0],255]],0],[4,1,0,0,0,0,0,2,[[[0,-.5],0],[[0,-.3],255]],0],[31,1,3,3,3,3,0,1,[[[1,16777215],0]],0],[17,1,5,5,5,5,0,3,[[[0,.3],0],[[0,-.15],255]],-.25],[2,1,5,5,5,5,0,3,[[[0,.5],0],[[0,0],255]],-.25],[8,1,5,5,5,5,0,3,[[[0,.05],0],[[0,-.3],255]],-.25],[4,1,6,6,6,6,0,3,[[[0,-.3],0],[[0,0],255]],.2]],
surface:.1,iconSize:.36,shift:1,lift:0,round:!0}],icons:{play:[[[-.33,-.5,.55,0,-.33,.5],0]],pause:[[[-.42,-.5,-.12,-.5,-.12,.5,-.42,.5],0],[[.12,-.5,.42,-.5,.42,.5,.12,.5],0]],
stop:[[[-.42,-.42,.42,-.42,.42,.42,-.42,.42],0]],loading:[[[-.42,0],.13],[[0,0],.13],[[.42,0],.13]],error:[[[-.11,-.5,.11,-.5,.07,.16,-.07,.16],0],[[0,.39],.11]]},darkIcon:2500134,lightIcon:16777215
},e=16384,s="vantor-web-audio-start",i="svg{position:absolute;inset:0;width:100%;height:100%;overflow:visible}.stage{position:absolute}.box{position:relative}.stage button{all:initial;position:absolute;cursor:pointer;border-radius:4px;-webkit-tap-highlight-color:transparent}button:focus-visible{outline:2px solid #1a5fd1;outline-offset:1px;box-shadow:0 0 0 1px #fff}.more{all:initial;display:block;box-sizing:border-box;margin:3px auto 0;min-height:24px;padding:3px 10px;font:13px/16px sans-serif;color:#1f1f1f;background:#fff;border:1px solid #767676;border-radius:12px;cursor:pointer}.text{display:block;box-sizing:border-box;width:max(100%,16em);margin:4px min(0px,calc(50% - 8em)) 0;padding:6px 8px;font:14px/1.45 sans-serif;color:#222;background:#fff;border:1px solid #767676;border-radius:4px;text-align:left;white-space:pre-line}.text[hidden]{display:none}.round{border-radius:50%}.loading .start-icon{animation:p .8s ease-in-out infinite alternate}@keyframes p{from{opacity:.45}}.waiting .start{animation:w 1.2s ease-in-out infinite}@keyframes w{50%{box-shadow:0 0 0 3px rgba(26,95,209,.65)}}@media (prefers-reduced-motion:reduce){*{animation:none!important}}.note{display:block;box-sizing:border-box;width:max(100%,15em);padding:4px 6px;font:12px/1.35 sans-serif;color:#4d3800;background:#fff8e1;border:1px solid #c99a1e;border-radius:4px;text-align:left}"
;let o,a=0;const n=(t,e)=>{let s=0;for(let i=16;i>=0;i-=8){const o=t>>i&255;s|=Math.floor((e>=0?o+(255-o)*e:o*(1+e))+.5)<<i}return s},r={
de:["Sprachnachricht","Abspielen","Pause","Stopp","Abschrift","Klicken Sie, um die Nachricht zu h\xf6ren","Klicken Sie, um es noch einmal zu versuchen.","Die Einstellungen des Players konnten nicht geladen werden.","Das Paket nennt keine Nachricht.","Dieser Browser kann keinen Ton abspielen.","Die Nachricht konnte nicht geladen werden.","Die Dateien dieses Players liegen auf einer anderen Website, die das nicht erlaubt: Verwenden Sie die Einbettung als Frame."],
fr:["Message vocal","Lecture","Pause","Arr\xeat","Transcription","Cliquez pour \xe9couter le message","Cliquez pour r\xe9essayer.","Les r\xe9glages du lecteur n\u2019ont pas pu \xeatre charg\xe9s.","Le paquet ne nomme aucun message.","Ce navigateur ne peut pas lire de son.","Le message n\u2019a pas pu \xeatre charg\xe9.","Les fichiers de ce lecteur sont sur un autre site qui ne l\u2019autorise pas\xa0: utilisez l\u2019int\xe9gration par cadre."],
es:["Mensaje de voz","Reproducir","Pausa","Detener","Transcripci\xf3n","Haga clic para o\xedr el mensaje","Haga clic para volver a intentarlo.","No se pudo cargar la configuraci\xf3n del reproductor.","El paquete no indica ning\xfan mensaje.","Este navegador no puede reproducir sonido.","No se pudo cargar el mensaje.","Los archivos de este reproductor est\xe1n en otro sitio que no lo permite: use la inserci\xf3n como marco."]
},h=["Voice message","Play","Pause","Stop","Transcript","Click to hear the message","Click to try again.","The player\u2019s settings could not be loaded.","The package names no message.","This browser cannot play sound.","The message could not be loaded.","This player\u2019s files are on another site that does not allow it: use the frame embed."],l=t=>"#"+(16777216+t).toString(16).slice(1),u=(t,e,s)=>{
const i=document.createElementNS("http://www.w3.org/2000/svg",t);for(const t in e)i.setAttribute(t,e[t]);return s&&s.appendChild(i),i},d=t=>Math.round(1e3*t)/1e3,c=(t,e,s,i,o,a)=>{if(t){
const t=e+i/2,a=s+o/2,n=Math.PI/4,r=1/Math.cos(n/2);let h=`M${d(t+i/2)} ${d(a)}`;for(let e=1;e<=8;e++){const s=e*n,l=s-n/2
;h+=`Q${d(t+Math.cos(l)*r*i/2)} ${d(a+Math.sin(l)*r*o/2)} ${d(t+Math.cos(s)*i/2)} ${d(a+Math.sin(s)*o/2)}`}return h+"Z"}const n=Math.min(a,i/2,o/2),r=e+i,h=s+o
;return`M${e+n} ${s}L${r-n} ${s}Q${r} ${s} ${r} ${s+n}L${r} ${h-n}Q${r} ${h} ${r-n} ${h}L${e+n} ${h}Q${e} ${h} ${e} ${h-n}L${e} ${s+n}Q${e} ${s} ${e+n} ${s}Z`},p=(t,e,s,i)=>{t.setAttribute(e,l(i(s))),
s.length>2&&t.setAttribute(e.replace(/-color|$/,"-opacity"),s[2]/100)},f=(t,e,s,i,o,n)=>{const r=t=u("g",{},t);for(const h of e){if(!(h[0]&s))continue
;const e=h[2],l=h[3],f=i-e-h[4],g=o-l-h[5],m=u("path",{d:c(h[1],e,l,f,g,h[6]),fill:"none"},t);if(1===h[7]&&p(m,"fill",h[8][0][0],n),h[7]>1){const t="vwa"+ ++a,s=2===h[7]?u("linearGradient",{id:t,
gradientUnits:"userSpaceOnUse",x1:0,y1:l,x2:0,y2:l+g},r):u("radialGradient",{id:t,gradientUnits:"userSpaceOnUse",cx:0,cy:0,r:1,
gradientTransform:`translate(${d(e+f/2)} ${d(l+g/2+h[9]*g)}) scale(${d(f/2)} ${d(g/2)})`},r);for(const t of h[8])p(u("stop",{offset:d(t[1]/255)},s),"stop-color",t[0],n)
;m.setAttribute("fill",`url(#${t})`)}h[10]&&(p(m,"stroke",h[11],n),m.setAttribute("stroke-width",h[10]))}},g=(t,e,s,i,o,a)=>{for(const[n,r]of e){
const e=r*o,h=e>0?c(!0,s+n[0]*o-e,i+n[1]*o-e,2*e,2*e,0):"M"+n.map(((t,e)=>d((e%2?i:s)+t*o)+(e%2&&e<n.length-1?"L":" "))).join("").trim()+"Z";u("path",{d:h,fill:l(a)},t)}},m=t=>{
const e=window.VantorWebAudioEarly,s=e&&e[t];return s&&delete e[t],s},b=(t,e)=>{const s=m(t),i=()=>{const s=new XMLHttpRequest;s.open("GET",t),s.responseType="arraybuffer",
s.onload=()=>e((200===s.status||0===s.status)&&s.response&&s.response.byteLength?s.response:null,!1),s.onerror=()=>e(null,!0),s.send()};if(!s)return i()
;s.then((t=>t.ok?t.arrayBuffer():null)).then((t=>e(t&&t.byteLength?t:null,!1)),i)},y=(t,s)=>{
if(!window.fetch||!window.ReadableStream||"file:"===location.protocol)return b(t,(t=>s(t&&new Uint8Array(t),!0)));let i=new Uint8Array(e),o=0;const a=()=>s(null),n=(t,e)=>{
const n=t.body.getReader(),r=()=>n.read().then((({done:t,value:a})=>{if(t)return e();if(o+a.length>i.length){const t=new Uint8Array(Math.max(o+a.length,2*i.length));t.set(i.subarray(0,o)),i=t}
i.set(a,o),o+=a.length,s(i.subarray(0,o),!1),r()}),a);r()},r=()=>s(i.subarray(0,o),!0);let h=!1;const l=(e,s,i)=>(i||fetch(t,h?{}:{headers:{Range:`bytes=${e}-${e?"":16383}`}})).then((t=>{
200===t.status?(o=0,n(t,r)):206===t.status?n(t,s):416===t.status&&e?r():a()}),(()=>{if(e||h)return a();h=!0,l(0,s)}));l(0,(()=>o<e?r():l(o,r)),m(t))};class w{
constructor(t,e,{first:a,transcript:n,frame:l}={}){const u=t=>t&&/^[\w.-]+$/.test(t);if(this.folder=e,this.say=(t=>{
const e=t.closest&&t.closest("[lang]"),s=(e?e.getAttribute("lang"):document.documentElement.lang||"").slice(0,2).toLowerCase(),i=r[s]||h;return t=>i[h.indexOf(t)]})(t),this.openSound(),
u(a)&&this.audio){const t=this.early={file:a};y(e+a,((...e)=>t.take?t.take(...e):t.got=e))}this.readSetup(),
u(n)&&b(e+n,(t=>t&&this.showTranscript((new TextDecoder).decode(t).replace(/\r\n?/g,"\n").trim())))
;const d="OBJECT"===t.tagName,c=e=>t.getAttribute(d?e:"data-"+e),p=t=>/^\d+(\.\d+)?$/.test(t=t.trim())?t+"px":t,f=this.host=d?document.createElement("span"):t,g=p(c("height")||"60")
;f.className="vantor-web-audio-player",f.style.cssText=`display:${l?"block":"inline-block"};position:relative;width:${p(c("width")||"150")};height:${g}`,f.setAttribute("role","group"),
f.setAttribute("aria-label",this.say("Voice message")),l&&(document.title=this.say("Voice message"));const m=this.root=f.attachShadow?f.attachShadow({mode:"open"}):f;(t=>{try{
return o||(o=new CSSStyleSheet,o.replaceSync(i)),void(t.adoptedStyleSheets=[o])}catch(t){}t.appendChild(document.createElement("style")).textContent=i})(m),
this.box=m.appendChild(document.createElement("div")),this.box.className="box",this.box.style.height=g,this.stage=this.box.appendChild(document.createElement("div")),d&&t.parentNode.replaceChild(f,t),
this.buttons=[],this.render(),addEventListener("resize",(()=>this.layout())),addEventListener(s,(t=>{t.detail!==f&&this.playing&&!this.paused&&(this.waiting=!1,this.pause(),this.render())}))}
readSetup(){b(this.folder+"setup.xml",((e,s)=>{const i=this.settings=(e=>{const s=[];for(const t of e.split("\n")){
const e=t.indexOf("<"),i=t.indexOf(".",e),o=t.indexOf('"'),a=t.lastIndexOf('"'),n=parseInt(t.substring(e+1,i),10);e>=0&&i>e&&o>i&&a>o&&!isNaN(n)&&(s[n]=t.substring(o+1,a))}const i=(t,e,i,o)=>{
const a=parseInt(s[t],10);return isNaN(a)?e:Math.max(i,Math.min(o,a))},o=t=>"string"==typeof s[t]?s[t]:"",a=o(2),n=parseInt(a.substr(2),16);return{design:t.designs[i(0,1,1,6)-1],
buttons:"1"===o(1)?1:3,colour:8!==a.length||"0x"!==a.substr(0,2)||isNaN(n)?16777215:n,autoPlay:"1"===o(3),repeat:"1"===o(4),audioPath:o(5),loopPath:o(6),audioTime:i(7,0,0,864e5),
audioVolume:i(8,100,0,100),startLoopVolume:i(9,100,0,100),bgLoopVolume:i(10,20,0,100),leadTime:i(11,3e3,0,6e5),fadeOut:"1"===o(12),fadeUp:"1"===o(13),endTime:i(14,3e3,0,6e5),
jumpUrl:o(15).replace(/&(quot|lt|gt|amp);/g,((t,e)=>({quot:'"',lt:"<",gt:">",amp:"&"}[e]))),fadeTime:i(16,5e3,0,6e5),designOnly:"1"!==o(17)}})(e?(new TextDecoder).decode(e):"");this.build(),
!e&&s&&(t=>{try{return new URL(t,document.baseURI).origin!==location.origin}catch(t){return!1}
})(this.folder)?this.refused():e?i.designOnly?this.ready=!0:i.audioPath?this.load():this.fail(this.say("The package names no message.")):this.fail(this.say("The player\u2019s settings could not be loaded.")),
this.render()}))}refused(){const t=this.say("This player\u2019s files are on another site that does not allow it: use the frame embed.");this.fail(t),console.error(`${t} (${this.folder})`)
;const e=document.createElement("div");e.className="note",e.setAttribute("role","alert"),e.textContent=t,this.box.replaceWith(e),this.host.style.height="auto"}build(){
const e=this.settings,s=this.layoutData=1===e.buttons?e.design.one:e.design.three,i=this.buttons.find((t=>t.node===(this.root.activeElement||document.activeElement)));this.stage.replaceChildren(),
this.buttons=[];const o=this.iconColour=.299*((a=n(e.colour,e.design.surface))>>16&255)+.587*(a>>8&255)+.114*(255&a)>=150?t.darkIcon:t.lightIcon;var a
;this.colourOf=t=>0===t[0]?n(e.colour,t[1]):1===t[0]?t[1]:o;const r=u("svg",{viewBox:`0 0 ${s.w} ${s.h}`,"aria-hidden":"true"},this.stage);f(r,s.backdrop,31,s.w,s.h,this.colourOf)
;const h=(t,e)=>d(t/e*100)+"%";for(const t of s.buttons){const e=this.stage.appendChild(document.createElement("button")),o={role:t[0],w:t[3],h:t[4],node:e,picture:u("g",{
transform:`translate(${t[1]} ${t[2]})`},r)};e.type="button",Object.assign(e.style,{left:h(t[1],s.w),top:h(t[2],s.h),width:h(o.w,s.w),height:h(o.h,s.h)});const a=(t,e)=>s=>{
s.key&&" "!==s.key&&"Enter"!==s.key||(o[t]=e,e||(o.held=!1),this.render())}
;for(const[t,s,i]of[["pointerenter","over",1],["pointerleave","over",0],["pointerdown","held",1],["pointerup","held",0],["keydown","held",1],["keyup","held",0],["blur","held",0]])e.addEventListener(t,a(s,i))
;e.addEventListener("click",(()=>{o.held=!1,this.clicked(o.role),this.render()})),this.buttons.push(o),i&&i.role===o.role&&e.focus()}this.layout()}layout(){
const t=this.layoutData,e=this.box.clientWidth,s=this.box.clientHeight;if(!t||!e||!s)return;const i=Math.min(e/t.w,s/t.h);Object.assign(this.stage.style,{width:t.w*i+"px",height:t.h*i+"px",
left:(e-t.w*i)/2+"px",top:(s-t.h*i)/2+"px"})}running(){return this.playing&&!this.paused&&!this.waiting}showTranscript(t){if(!t)return
;const e=document.createElement("button"),s=document.createElement("div");e.type="button",e.className="more",e.textContent=this.say("Transcript"),e.setAttribute("aria-expanded","false"),
e.setAttribute("aria-controls",s.id="transcript"),s.className="text",s.hidden=!0,s.textContent=t,e.addEventListener("click",(()=>{s.hidden=!s.hidden,e.setAttribute("aria-expanded",String(!s.hidden))
})),this.root.append(e,s),this.host.style.height="auto",this.host.setAttribute("data-transcript","")}othersPlaying(){
return[...document.querySelectorAll(".vantor-web-audio-player")].some((t=>t!==this.host&&/^(playing|waiting)$/.test(t.getAttribute("data-state"))))}render(){
const e=this.settings&&this.settings.design,s=this.failed?"error":this.waiting?"waiting":this.paused?"paused":this.playing?"playing":this.ready?"ready":"loading"
;this.host.setAttribute("data-state",s),this.stage.className="stage "+s;for(const s of this.buttons){
const i="play"===s.role||"playPause"===s.role,o=i&&!this.ready?16:s.held?4:i&&this.running()||"pause"===s.role&&this.paused?8:s.over?2:1,a=i&&this.failed?"error":i&&!this.ready?"loading":"playPause"===s.role?this.running()?"pause":"play":s.role,n=this.say("pause"===a||"stop"===a?a[0].toUpperCase()+a.slice(1):"Play")
;if(s.node.setAttribute("aria-label",n),s.node.className=(i?"start":"")+(e.round?" round":""),s.node.title=i&&this.failed?this.failure:this.waiting?this.say("Click to hear the message"):n,
s.drawn===o+a)continue;s.drawn=o+a,s.picture.replaceChildren(),f(s.picture,e.face,o,s.w,s.h,this.colourOf);const r=u("g",i?{class:"start-icon"}:{},s.picture)
;4===o&&r.setAttribute("transform",`translate(0 ${e.shift})`),16===o&&"error"!==a&&r.setAttribute("opacity",.35),g(r,t.icons[a],s.w/2,s.h/2-e.lift,Math.min(s.w,s.h)*e.iconSize,this.iconColour)}}
fail(t){this.failed=!0,this.failure=t+" "+this.say("Click to try again."),this.ready=!1}openSound(){const t=window.AudioContext||window.webkitAudioContext;!this.audio&&t&&(this.audio=new t({
latencyHint:"playback"}),navigator.audioSession&&(navigator.audioSession.type="playback"),this.audio.onstatechange=()=>{"running"===this.audio.state&&this.waiting&&(this.waiting=!1,this.render())})}
load(){const t=this.settings;if(!this.audio)return this.fail(this.say("This browser cannot play sound."));this.failed=this.ready=!1,t.autoPlay&&!this.wantPlay&&(this.wantPlay="auto"),this.voice={
file:t.audioPath},this.loop=t.loopPath?{file:t.loopPath}:null,this.queue=[];const s=this.loop||this.voice;let i;const o=t=>{const e=this.early;if(this.early=null,
!e||e.file!==t.file)return y(this.folder+t.file,a(t));e.take=a(t),e.got&&e.take(...e.got)},a=t=>(a,n)=>{if(!i&&(!a||n||a.length>=e)&&(i=!0,s!==this.voice&&o(this.voice)),
!a)return this.arrived(t,null,!0);t.bytes=a,t.complete=n,(n||a.length>=Math.max(e,2*(t.decoded||0))&&!(performance.now()-t.decodedAt<1e3))&&this.want(t)};o(s)}want(t){
if(this.queue.includes(t)||this.queue.push(t),this.decoding||!(t=this.queue.shift()))return;const e=t.complete,s=t.bytes.subarray(0,e?t.bytes.length:(t=>{
let e=73===t[0]&&68===t[1]&&51===t[2]?10+((127&t[6])<<21|(127&t[7])<<14|(127&t[8])<<7|127&t[9]):0;const s=e;for(;e+4<=t.length&&255===t[e]&&226==(230&t[e+1]);){
const s=8&t[e+1],i=t[e+2]>>4,o=s?[0,32,40,48,56,64,80,96,112,128,160,192,224,256,320][i]:[0,8,16,24,32,40,48,56,64,80,96,112,128,144,160][i],a=[44100,48e3,32e3][t[e+2]>>2&3]>>(s?0:16&t[e+1]?1:2),n=o&&a?Math.floor((s?144e3:72e3)*o/a)+(t[e+2]>>1&1):0
;if(!n||e+n>t.length)break;e+=n}return e>s?e:t.length})(t.bytes));let i;t.decoded=t.bytes.length,t.decodedAt=performance.now(),this.decoding=!0;const o=s=>{i||(i=!0,this.decoding=!1,
this.arrived(t,s,e),this.queue.length&&this.want(this.queue[0]))};try{const t=this.audio.decodeAudioData(s.slice().buffer,o,(()=>o(null)));t&&t.catch((()=>o(null)))}catch(t){o(null)}}arrived(t,e,s){
if(t===this.voice||t===this.loop){if(e){const i=t.buffer;t.buffer=e,t.whole=s,t.source&&this.upgrade(t,i)}else{if(!s)return;t.buffer?t.whole=!0:t.failed=!0}this.voice.failed?(this.stop(),
this.fail(this.say("The message could not be loaded."))):(this.loop&&this.loop.failed&&(this.loop=null),this.ready=!!(this.loop||this.voice).buffer,
"auto"===this.wantPlay&&this.ready&&this.othersPlaying()&&(this.wantPlay=!1),this.ready&&this.wantPlay&&!this.playing?this.start():this.startVoice()),this.render()}}clicked(t){
const e="play"===t||"playPause"===t;if(this.unlock(),e&&this.failed)return this.failed=!1,this.wantPlay=!0,this.readSetup();if(!e||!this.waiting){if("stop"===t)return this.stop()
;if(!("pause"===t||"playPause"===t&&this.playing))return this.paused?this.resume():void(this.ready?this.playing||this.start():this.wantPlay=!0);this.paused?this.resume():this.playing&&this.pause()}}
unlock(){this.audio&&"running"!==this.audio.state&&!this.paused&&this.audio.resume()}start(){const t=this.settings,e=this.audio;if(this.wantPlay=!1,this.stop(),this.playing=!0,
dispatchEvent(new CustomEvent(s,{detail:this.host})),!t.designOnly){if(this.t0=e.currentTime+(e.baseLatency||.02)+.01,this.voiceGain=this.output(t.audioVolume),this.loop){
const e=(this.loopGain=this.output(0)).gain,s=t.leadTime/1e3;this.duckAt=this.t0+Math.max(0,s-1),this.duckFrom=t.fadeUp&&s?t.startLoopVolume*(this.duckAt-this.t0)/s:t.startLoopVolume,
e.setValueAtTime((t.fadeUp?0:t.startLoopVolume)/100,this.t0),t.fadeUp&&this.duckAt>this.t0&&e.linearRampToValueAtTime(this.duckFrom/100,this.duckAt),this.play(this.loop,this.loopGain,this.t0)}
this.startVoice(),this.resumeSound()}}startVoice(){const t=this.settings,e=this.voice
;this.playing&&!e.source&&e.buffer&&(!this.loop||e.whole||t.audioTime)&&(this.play(e,this.voiceGain,Math.max(this.t0+(this.loop?t.leadTime/1e3:0),this.audio.currentTime+.05)),this.followVoice())}
followVoice(){const t=this.settings,e=this.voice,s=e.began;if(!this.loop||!e.source)return
;const i=s+(e.whole?e.buffer.duration:t.audioTime/1e3),o=i+t.endTime/1e3,a=o+(t.fadeOut?t.fadeTime/1e3:0),n=this.loopGain.gain;if(this.finishAt&&Math.abs(a-this.finishAt)<.05)return
;const r=this.finishAt?Math.max(this.audio.currentTime+.05,s+1):0;r&&n.cancelScheduledValues(r),this.finishAt=a
;const h=Math.max(this.duckAt,s-1,this.audio.currentTime),l=[[h,this.duckFrom,t.bgLoopVolume,s-h],[i,t.bgLoopVolume,t.startLoopVolume,1]];t.fadeOut&&l.push([o,t.startLoopVolume,0,t.fadeTime/1e3]),
l.forEach((([t,e,s,i],o)=>{const h=Math.min(o+1<l.length?l[o+1][0]:a,t+i);h<r||(n.setValueAtTime((i>0?e:s)/100,t),h>t&&n.linearRampToValueAtTime((e+(s-e)*(h-t)/i)/100,h))})),this.loop.source.stop(a)}
output(t){const e=this.audio.createGain();return e.gain.value=t/100,e.connect(this.audio.destination),e}play(t,e,s,i=0){const o=this.audio.createBufferSource();o.buffer=t.buffer,
o.loop=t===this.loop&&t.whole,o.connect(e),o.start(s,i),t.source=o,t.output=e,t.began=s-i,t===this.loop&&this.finishAt&&o.stop(this.finishAt),o.onended=()=>{
t.source===o&&(t===this.loop?this.finishAt&&this.audio.currentTime>=this.finishAt-.1:!this.loop&&t.whole)&&this.finish()},this.sources.push(o)}upgrade(t,e){
const s=t.source,i=Math.max(this.audio.currentTime+.1,t.began);this.play(t,t.output,i,Math.min(i-t.began,e.duration));try{s.stop(i)}catch(t){}t===this.voice&&this.followVoice()}resumeSound(){
const t=this.audio;"running"!==t.state&&(t.resume(),setTimeout((()=>{if(!this.playing||this.paused||"running"===t.state)return;this.waiting=!0;const e=t=>{
t.composedPath().some((t=>t!==this.host&&t.classList&&t.classList.contains("vantor-web-audio-player")))||(removeEventListener("click",e,!0),removeEventListener("keydown",e,!0),this.unlock())}
;addEventListener("click",e,!0),addEventListener("keydown",e,!0),this.render()}),300))}stop(){clearTimeout(this.jumpTimer);for(const t of this.sources||[])try{t.stop()}catch(t){}this.sources=[]
;for(const t of[this.voice,this.loop])t&&(t.source=null);this.finishAt=0,this.playing=this.paused=this.waiting=!1,this.audio&&"suspended"===this.audio.state&&this.audio.resume()}pause(){
this.paused=!0,this.audio&&this.audio.suspend()}resume(){this.paused=!1,dispatchEvent(new CustomEvent(s,{detail:this.host})),this.audio&&this.resumeSound()}finish(){const t=this.settings.jumpUrl
;if(this.stop(),this.settings.repeat)return this.start();this.render(),t&&(t=>{const e=/^([a-z][a-z0-9+.-]*):/i.exec(t.replace(/[\t\n\r]/g,"").replace(/^[\0-\x20]+/,""))
;return!e||/^https?$/i.test(e[1])})(t)&&(this.jumpTimer=setTimeout((()=>{location.href=t}),1e3))}}const x=t=>{const e=t.querySelector('param[name="src" i]');return e&&e.getAttribute("value")}
;if(!(()=>{const t=navigator.mimeTypes&&navigator.mimeTypes["application/x-shockwave-flash"];return!!(window.RufflePlayer||t&&t.enabledPlugin||navigator.plugins&&navigator.plugins["Shockwave Flash"])
})()){for(const t of document.querySelectorAll("span.vantor-web-audio-player[data-folder]:not([data-state])")){const e=e=>t.getAttribute("data-"+e);new w(t,new URL(e("folder"),document.baseURI).href,{
first:e("first"),transcript:e("transcript"),frame:!!e("frame")})}const t=document.currentScript,e=e=>t&&t.getAttribute("data-"+e);for(const t of[...document.getElementsByTagName("object")]){
const s=x(t);s&&/(^|\/)VantorWebAudio\.swf$/i.test(s.split(/[?#]/)[0])&&new w(t,new URL(s,document.baseURI).href.replace(/[?#].*/,"").replace(/[^/]*$/,""),{first:e("first"),transcript:e("transcript")
})}}})();
