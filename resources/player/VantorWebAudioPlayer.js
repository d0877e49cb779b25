/* Vantor Web Audio player for browsers without Flash. */
(()=>{
'use strict';
const LOOK={designs:[{one:{width:40,height:40,backdrop:[],buttons:[['playPause',4,4,32,32]]},three:{width:100,height:40,backdrop:[],buttons:[['play',3,5,30,30],['pause',35,5,30,30],['stop',67,5,30,30]]},face:[[27,0,0,2,0,-2,7,1,[[[1,0,18],0]],0],[17,0,0,0,0,0,7,2,[[[0,0.35],0],[[0,-0.12],255]],0,1,[0,-0.45]],[2,0,0,0,0,0,7,2,[[[0,0.5],0],[[0,0],255]],0,1,[0,-0.4]],[8,0,0,0,0,0,7,2,[[[0,0.05],0],[[0,-0.3],255]],0,1,[0,-0.55]],[4,0,0,1,0,-1,7,2,[[[0,-0.25],0],[[0,0.05],255]],0,1,[0,-0.55]],[27,0,2,2,2,15,5,2,[[[1,16777215,60],0],[[1,16777215,8],255]],0],[8,0,9,25,9,3,1,1,[[[2,0,75],0]],0]],iconSurface:0.1,iconSize:0.42,pressedShift:1,iconLift:0,round:false},{one:{width:40,height:40,backdrop:[[31,1,0,0,0,0,0,2,[[[0,-0.35],0],[[0,-0.62],255]],0,1,[0,-0.72]]],buttons:[['playPause',4,4,32,32]]},three:{width:110,height:40,backdrop:[[31,0,0,0,0,0,20,2,[[[0,-0.35],0],[[0,-0.62],255]],0,1,[0,-0.72]],[31,0,10,1,10,30,8,2,[[[1,16777215,28],0],[[1,16777215,0],255]],0]],buttons:[['play',4,4,32,32],['pause',39,4,32,32],['stop',74,4,32,32]]},face:[[17,1,0,0,0,0,0,3,[[[0,0.45],0],[[0,0],150],[[0,-0.35],255]],-0.3,1,[0,-0.6]],[2,1,0,0,0,0,0,3,[[[0,0.65],0],[[0,0.15],150],[[0,-0.25],255]],-0.3,1,[0,-0.55]],[8,1,0,0,0,0,0,3,[[[0,0.3],0],[[0,-0.1],150],[[0,-0.45],255]],-0.3,2,[0,0.7]],[4,1,1,1,1,1,0,3,[[[0,-0.3],0],[[0,-0.1],200],[[0,0.1],255]],0.25,1,[0,-0.65]],[27,1,7,2,7,16,0,2,[[[1,16777215,70],0],[[1,16777215,0],255]],0]],iconSurface:0,iconSize:0.38,pressedShift:1,iconLift:0,round:true},{one:{width:40,height:40,backdrop:[],buttons:[['playPause',2,1,36,37]]},three:{width:100,height:40,backdrop:[],buttons:[['play',1,1,31,37],['pause',34.5,1,31,37],['stop',68,1,31,37]]},face:[[27,0,0,3,0,0,4,1,[[[0,-0.4],0]],0],[17,0,0,0,0,3,4,1,[[[0,0],0]],0],[2,0,0,0,0,3,4,1,[[[0,0.16],0]],0],[8,0,0,0,0,3,4,1,[[[0,-0.14],0]],0],[8,0,6,27,6,6,1.5,1,[[[2,0,80],0]],0],[4,0,0,3,0,0,4,1,[[[0,-0.1],0]],0]],iconSurface:0,iconSize:0.4,pressedShift:3,iconLift:1.5,round:false},{one:{width:40,height:40,backdrop:[[31,1,0,0,0,0,0,2,[[[0,0.4],0],[[0,-0.02],128],[[0,-0.3],255]],0,1,[0,-0.55]],[31,1,8,2,8,22,0,2,[[[1,16777215,45],0],[[1,16777215,0],255]],0]],buttons:[['playPause',4,4,32,32]]},three:{width:120,height:40,backdrop:[[31,0,0,0,0,0,20,2,[[[0,0.4],0],[[0,-0.02],128],[[0,-0.3],255]],0,1,[0,-0.55]],[31,0,12,2,12,24,8,2,[[[1,16777215,45],0],[[1,16777215,0],255]],0],[31,0,52,7,67,7,0,1,[[[0,-0.4,80],0]],0],[31,0,53,7,66,7,0,1,[[[1,16777215,40],0]],0],[31,0,86,7,33,7,0,1,[[[0,-0.4,80],0]],0],[31,0,87,7,32,7,0,1,[[[1,16777215,40],0]],0]],buttons:[['play',4,4,48,32],['pause',53,4,33,32],['stop',87,4,29,32]]},face:[[2,0,1,1,1,1,15,1,[[[1,16777215,24],0]],0],[8,0,1,1,1,1,15,2,[[[1,0,22],0],[[1,0,6],255]],0],[4,0,1,1,1,1,15,2,[[[1,0,38],0],[[1,0,10],255]],0]],iconSurface:0.15,iconSize:0.42,pressedShift:1,iconLift:0,round:true},{one:{width:40,height:40,backdrop:[[31,0,0,0,0,0,3,1,[[[0,-0.55],0]],0],[31,0,2,2,2,2,2,2,[[[0,-0.18],0],[[0,-0.36],255]],0]],buttons:[['playPause',6,6,28,28]]},three:{width:100,height:40,backdrop:[[31,0,0,0,0,0,3,1,[[[0,-0.55],0]],0],[31,0,2,2,2,2,2,2,[[[0,-0.18],0],[[0,-0.36],255]],0]],buttons:[['play',7,6,28,28],['pause',36,6,28,28],['stop',65,6,28,28]]},face:[[27,0,0,0,1,1,2,1,[[[0,0.65],0]],0],[27,0,1,1,0,0,2,1,[[[0,-0.6],0]],0],[17,0,1,1,1,1,1,2,[[[0,0.2],0],[[0,-0.1],255]],0],[2,0,1,1,1,1,1,2,[[[0,0.35],0],[[0,0.02],255]],0],[8,0,1,1,1,1,1,2,[[[0,0.05],0],[[0,-0.2],255]],0],[8,1,20,3,3,20,0,1,[[[1,3997530],0]],0,0.5,[1,678420]],[4,0,0,0,1,1,2,1,[[[0,-0.6],0]],0],[4,0,1,1,0,0,2,1,[[[0,0.5],0]],0],[4,0,1,1,1,1,1,2,[[[0,-0.15],0],[[0,0.05],255]],0]],iconSurface:0.05,iconSize:0.42,pressedShift:1,iconLift:0,round:false},{one:{width:40,height:40,backdrop:[],buttons:[['playPause',2,2,36,36]]},three:{width:120,height:40,backdrop:[[31,0,20,18,20,18,2,1,[[[0,-0.3,70],0]],0]],buttons:[['play',4,2,36,36],['pause',49,6,28,28],['stop',86,6,28,28]]},face:[[27,1,0,0,0,0,0,2,[[[0,-0.25],0],[[0,-0.5],255]],0],[8,1,0,0,0,0,0,2,[[[0,0.35],0],[[0,0],255]],0],[4,1,0,0,0,0,0,2,[[[0,-0.5],0],[[0,-0.3],255]],0],[31,1,3,3,3,3,0,1,[[[1,16777215],0]],0],[17,1,5,5,5,5,0,3,[[[0,0.3],0],[[0,-0.15],255]],-0.25],[2,1,5,5,5,5,0,3,[[[0,0.5],0],[[0,0],255]],-0.25],[8,1,5,5,5,5,0,3,[[[0,0.05],0],[[0,-0.3],255]],-0.25],[4,1,6,6,6,6,0,3,[[[0,-0.3],0],[[0,0],255]],0.2]],iconSurface:0.1,iconSize:0.36,pressedShift:1,iconLift:0,round:true}],icons:{play:[[[-0.33,-0.5,0.55,0,-0.33,0.5],0]],pause:[[[-0.42,-0.5,-0.12,-0.5,-0.12,0.5,-0.42,0.5],0],[[0.12,-0.5,0.42,-0.5,0.42,0.5,0.12,0.5],0]],stop:[[[-0.42,-0.42,0.42,-0.42,0.42,0.42,-0.42,0.42],0]],loading:[[[-0.42,0],0.13],[[0,0],0.13],[[0.42,0],0.13]],error:[[[-0.11,-0.5,0.11,-0.5,0.07,0.16,-0.07,0.16],0],[[0,0.39],0.11]]},darkIcon:2500134,lightIcon:16777215};
const NORMAL=1,HOVER=2,PRESSED=4,ACTIVE=8,INERT=16,ALL=31;
const GLIDE=1;
const JUMP_DELAY=1000;
const CSS='svg{position:absolute;left:0;top:0;width:100%;height:100%;overflow:visible}'+
'.stage{position:absolute}'+
'button{all:initial;position:absolute;cursor:pointer;border-radius:4px;-webkit-tap-highlight-color:transparent}'+
'button:focus-visible{outline:2px solid #1a5fd1;outline-offset:1px;box-shadow:0 0 0 1px #fff}'+
'.round{border-radius:50%}'+
'.loading .start-icon{animation:p .8s ease-in-out infinite alternate}@keyframes p{from{opacity:.45}}'+
'.waiting .start{animation:w 1.2s ease-in-out infinite}'+
'@keyframes w{50%{box-shadow:0 0 0 3px rgba(26,95,209,.65)}}'+
'@media (prefers-reduced-motion:reduce){*{animation:none!important}}';
let ids=0;
const flashRuntime=()=>{
const type=navigator.mimeTypes&&navigator.mimeTypes['application/x-shockwave-flash'];
return!!(window.RufflePlayer||(type&&type.enabledPlugin)||
(navigator.plugins&&navigator.plugins['Shockwave Flash']));
};
const shade=(base,amount)=>{
let out=0;
for(let shift=16;shift>=0;shift-=8){
const v=(base>>shift)&255;
out|=Math.floor((amount>=0?v+(255-v)*amount:v*(1+amount))+0.5)<<shift;
}
return out;
};
const contrast=(rgb)=>0.299*((rgb>>16)&255)+0.587*((rgb>>8)&255)+0.114*(rgb&255)>=150
?LOOK.darkIcon:LOOK.lightIcon;
const hex=(rgb)=>'#'+(0x1000000+rgb).toString(16).slice(1);
const make=(name,attributes,parent)=>{
const node=document.createElementNS('http://www.w3.org/2000/svg',name);
for(const key in attributes)node.setAttribute(key,attributes[key]);
if(parent)parent.appendChild(node);
return node;
};
const num=(v)=>Math.round(v*1000)/1000;
const outline=(ellipse,x,y,w,h,radius)=>{
if(ellipse){
const cx=x+w/2,cy=y+h/2,step=Math.PI/4,reach=1/Math.cos(step/2);
let d=`M${num(cx + w / 2)} ${num(cy)}`;
for(let i=1;i<=8;i++){
const a=i*step,m=a-step/2;
d+=`Q${num(cx + Math.cos(m) * reach * w / 2)} ${num(cy + Math.sin(m) * reach * h / 2)} `+
`${num(cx + Math.cos(a) * w / 2)} ${num(cy + Math.sin(a) * h / 2)}`;
}
return d+'Z';
}
const r=Math.min(radius,w/2,h/2),p=[x+r,y,x+w-r,y,x+w,y,x+w,y+r,
x+w,y+h-r,x+w,y+h,x+w-r,y+h,x+r,y+h,x,y+h,x,y+h-r,x,y+r,x,y,
x+r,y].map(num);
return`M${p[0]} ${p[1]}L${p[2]} ${p[3]}Q${p.slice(4, 8).join(' ')}L${p[8]} ${p[9]}Q${p.slice(10, 14).join(' ')}`+
`L${p[14]} ${p[15]}Q${p.slice(16, 20).join(' ')}L${p[20]} ${p[21]}Q${p.slice(22, 26).join(' ')}Z`;
};
const paint=(node,property,colour,colourOf)=>{
node.setAttribute(property,hex(colourOf(colour)));
if(colour.length>2)node.setAttribute(property.replace(/-color|$/,'-opacity'),colour[2]/100);
};
const drawShapes=(svg,shapes,state,bw,bh,colourOf)=>{
const defs=make('defs',{},svg);
svg=make('g',{},svg);
for(const s of shapes){
if(!(s[0]&state))continue;
const x=s[2],y=s[3],w=bw-x-s[4],h=bh-y-s[5];
const path=make('path',{d:outline(s[1],x,y,w,h,s[6]),fill:'none'},svg);
if(s[7]===1)paint(path,'fill',s[8][0][0],colourOf);
if(s[7]>1){
const id='vwa'+ ++ids;
const gradient=s[7]===2
?make('linearGradient',{id,gradientUnits:'userSpaceOnUse',x1:0,y1:y,x2:0,y2:y+h},defs)
:make('radialGradient',{
id,gradientUnits:'userSpaceOnUse',cx:0,cy:0,r:1,
gradientTransform:`translate(${num(x + w / 2)} ${num(y + h / 2 + s[9] * h)}) scale(${num(w / 2)} ${num(h / 2)})`
},defs);
for(const stop of s[8])paint(make('stop',{offset:num(stop[1]/255)},gradient),'stop-color',stop[0],colourOf);
path.setAttribute('fill',`url(#${id})`);
}
if(s[10]){
paint(path,'stroke',s[11],colourOf);
path.setAttribute('stroke-width',s[10]);
}
}
};
const drawIcon=(group,parts,cx,cy,size,rgb)=>{
for(const[p,dot]of parts){
const r=dot*size;
const d=r>0?outline(true,cx+p[0]*size-r,cy+p[1]*size-r,r*2,r*2,0)
:'M'+p.map((v,k)=>num((k%2?cy:cx)+v*size)+(k%2&&k<p.length-1?'L':' ')).join('').trim()+'Z';
make('path',{d,fill:hex(rgb)},group);
}
};
const readSettings=(text)=>{
const v=[];
for(const line of text.split('\n')){
const open=line.indexOf('<'),dot=line.indexOf('.',open);
const q1=line.indexOf('"'),q2=line.lastIndexOf('"');
const n=parseInt(line.substring(open+1,dot),10);
if(open>=0&&dot>open&&q1>dot&&q2>q1&&!isNaN(n))v[n]=line.substring(q1+1,q2);
}
const number=(n,fallback,low,high)=>{
const x=parseInt(v[n],10);
return isNaN(x)?fallback:Math.max(low,Math.min(high,x));
};
const str=(n)=>typeof v[n]==='string'?v[n]:'';
const colour=str(2),rgb=parseInt(colour.substr(2),16);
return{
design:LOOK.designs[number(0,1,1,6)-1],
buttons:str(1)==='1'?1:3,
colour:colour.length!==8||colour.substr(0,2)!=='0x'||isNaN(rgb)?0xFFFFFF:rgb,
autoPlay:str(3)==='1',
repeat:str(4)==='1',
audioPath:str(5),
loopPath:str(6),
audioVolume:number(8,100,0,100),
startLoopVolume:number(9,100,0,100),
bgLoopVolume:number(10,20,0,100),
leadTime:number(11,3000,0,600000),
fadeOut:str(12)==='1',
fadeUp:str(13)==='1',
endTime:number(14,3000,0,600000),
jumpUrl:str(15).replace(/&(quot|lt|gt|amp);/g,(_,e)=>({quot:'"',lt:'<',gt:'>',amp:'&'})[e]),
fadeTime:number(16,5000,0,600000),
designOnly:str(17)!=='1'
};
};
const fetchBytes=(url,done)=>{
const request=new XMLHttpRequest();
request.open('GET',url);
request.responseType='arraybuffer';
request.onload=()=>done((request.status===200||request.status===0)&&
request.response&&request.response.byteLength?request.response:null);
request.onerror=()=>done(null);
request.send();
};
class Player{
constructor(object,movieUrl){
const size=(value)=>/^\d+(\.\d+)?$/.test(value=value.trim())?value+'px':value;
const host=this.host=document.createElement('span');
host.className='vantor-web-audio-player';
host.style.cssText=`display:inline-block;position:relative;width:${size(object.getAttribute('width') || '150')};`+
`height:${size(object.getAttribute('height') || '60')}`;
host.setAttribute('role','group');
host.setAttribute('aria-label','Voice message');
const root=host.attachShadow?host.attachShadow({mode:'open'}):host;
root.appendChild(document.createElement('style')).textContent=CSS;
this.stage=root.appendChild(document.createElement('div'));
object.parentNode.replaceChild(host,object);
this.folder=movieUrl.replace(/[?#].*/,'').replace(/[^/]*$/,'');
this.buttons=[];
this.render();
addEventListener('resize',()=>this.layout());
fetchBytes(this.folder+'setup.xml',(bytes)=>{
const s=this.settings=readSettings(bytes?new TextDecoder().decode(bytes):'');
this.build();
if(!bytes)this.fail('The player\u2019s settings (setup.xml) could not be loaded.');
else if(s.designOnly)this.ready=true;
else if(s.audioPath)this.load();
else this.fail('The package names no message.');
this.render();
});
}
build(){
const s=this.settings,layout=this.layoutData=s.buttons===1?s.design.one:s.design.three;
const iconColour=this.iconColour=contrast(shade(s.colour,s.design.iconSurface));
this.colourOf=(c)=>c[0]===0?shade(s.colour,c[1]):c[0]===1?c[1]:iconColour;
const picture=make('svg',{viewBox:`0 0 ${layout.width} ${layout.height}`,'aria-hidden':'true'},this.stage);
drawShapes(picture,layout.backdrop,ALL,layout.width,layout.height,this.colourOf);
const percent=(v,of)=>num(v/of*100)+'%';
for(const box of layout.buttons){
const node=this.stage.appendChild(document.createElement('button'));
const b={role:box[0],w:box[3],h:box[4],node,
picture:make('g',{transform:`translate(${box[1]} ${box[2]})`},picture)};
node.type='button';
Object.assign(node.style,{
left:percent(box[1],layout.width),top:percent(box[2],layout.height),
width:percent(b.w,layout.width),height:percent(b.h,layout.height)
});
const set=(key,value)=>(event)=>{
if(!event.key||event.key===' '||event.key==='Enter'){
b[key]=value;
if(!value)b.held=false;
this.render();
}
};
for(const[type,key,value]of[['pointerenter','over',1],['pointerleave','over',0],
['pointerdown','held',1],['pointerup','held',0],['keydown','held',1],['keyup','held',0],
['blur','held',0]])node.addEventListener(type,set(key,value));
node.addEventListener('click',()=>{
b.held=false;
this.clicked(b.role);
this.render();
});
this.buttons.push(b);
}
this.layout();
}
layout(){
const l=this.layoutData,w=this.host.clientWidth,h=this.host.clientHeight;
if(!l||!w||!h)return;
const scale=Math.min(w/l.width,h/l.height);
Object.assign(this.stage.style,{
width:l.width*scale+'px',height:l.height*scale+'px',
left:(w-l.width*scale)/2+'px',top:(h-l.height*scale)/2+'px'
});
}
running(){
return this.playing&&!this.paused&&!this.waiting;
}
render(){
const d=this.settings&&this.settings.design;
const state=this.failed?'error':this.waiting?'waiting':this.paused?'paused'
:this.playing?'playing':this.ready?'ready':'loading';
this.host.setAttribute('data-state',state);
this.stage.className='stage '+state;
for(const b of this.buttons){
const starts=b.role==='play'||b.role==='playPause';
const look=starts&&!this.ready?INERT:b.held?PRESSED
:(starts&&this.running())||(b.role==='pause'&&this.paused)?ACTIVE:b.over?HOVER:NORMAL;
const icon=starts&&this.failed?'error':starts&&!this.ready?'loading'
:b.role==='playPause'?(this.running()?'pause':'play'):b.role;
const label=icon==='pause'||icon==='stop'?icon[0].toUpperCase()+icon.slice(1):'Play';
b.node.setAttribute('aria-label',label);
b.node.className=(starts?'start':'')+(d.round?' round':'');
b.node.title=starts&&this.failed?this.failure:this.waiting?'Click to hear the message':label;
if(b.drawn===look+icon)continue;
b.drawn=look+icon;
b.picture.replaceChildren();
drawShapes(b.picture,d.face,look,b.w,b.h,this.colourOf);
const group=make('g',starts?{class:'start-icon'}:{},b.picture);
if(look===PRESSED)group.setAttribute('transform',`translate(0 ${d.pressedShift})`);
if(look===INERT&&icon!=='error')group.setAttribute('opacity',0.35);
drawIcon(group,LOOK.icons[icon],b.w/2,b.h/2-d.iconLift,Math.min(b.w,b.h)*d.iconSize,this.iconColour);
}
}
fail(why){
this.failed=true;
this.failure=why+' Click to try again.';
this.ready=false;
}
load(){
const s=this.settings,Context=window.AudioContext||window.webkitAudioContext;
if(!Context)return this.fail('This browser cannot play sound.');
if(!this.context){
this.context=new Context();
if(navigator.audioSession)navigator.audioSession.type='playback';
this.context.onstatechange=()=>{
if(this.context.state==='running'&&this.waiting){
this.waiting=false;
this.render();
}
};
}
this.failed=false;
this.wantPlay=this.wantPlay||s.autoPlay;
this.voice=this.loop=null;
let pending=s.loopPath?2:1;
const get=(path,done)=>fetchBytes(this.folder+path,(bytes)=>{
if(!bytes)return done(null);
try{
this.context.decodeAudioData(bytes,done,()=>done(null));
}catch(e){
done(null);
}
});
const arrived=()=>{
if(--pending)return;
this.ready=!!this.voice;
if(!this.ready)this.fail('The message could not be loaded.');
else if(this.wantPlay)this.start();
this.render();
};
get(s.audioPath,(buffer)=>{this.voice=buffer;arrived();});
if(s.loopPath)get(s.loopPath,(buffer)=>{this.loop=buffer;arrived();});
}
clicked(role){
const starts=role==='play'||role==='playPause';
this.unlock();
if(starts&&this.failed)return this.load();
if(starts&&this.waiting)return;
if(role==='stop')return this.stop();
if(role==='pause'||(role==='playPause'&&this.playing)){
if(this.paused)this.resume();
else if(this.playing)this.pause();
return;
}
if(this.paused)return this.resume();
if(!this.ready)this.wantPlay=true;
else if(!this.playing)this.start();
}
unlock(){
if(this.context&&this.context.state!=='running'&&!this.paused)this.context.resume();
}
start(){
const s=this.settings,context=this.context;
this.wantPlay=false;
this.stop();
this.playing=true;
if(s.designOnly)return;
const t0=context.currentTime+0.05,hasLoop=!!this.loop;
const voiceAt=t0+(hasLoop?s.leadTime/1000:0),voiceEnd=voiceAt+this.voice.duration;
const endAt=voiceEnd+s.endTime/1000,finishAt=endAt+(s.fadeOut?s.fadeTime/1000:0);
let last=this.play(this.voice,s.audioVolume,voiceAt);
if(hasLoop){
last=this.play(this.loop,0,t0);
last.loop=true;
last.stop(finishAt);
const volume=last.volume,phases=[
[t0,s.fadeUp?0:s.startLoopVolume,s.startLoopVolume,s.fadeUp?s.leadTime/1000:0],
[voiceAt,s.startLoopVolume,s.bgLoopVolume,GLIDE],
[voiceEnd,s.bgLoopVolume,s.startLoopVolume,GLIDE]];
if(s.fadeOut)phases.push([endAt,s.startLoopVolume,0,s.fadeTime/1000]);
phases.forEach(([at,from,to,span],i)=>{
const end=Math.min(i+1<phases.length?phases[i+1][0]:finishAt,at+span);
volume.setValueAtTime(from/100,at);
if(end>at)volume.linearRampToValueAtTime((from+(to-from)*(end-at)/span)/100,end);
});
}
last.onended=()=>{
if(this.sources.includes(last))this.finish();
};
this.resumeSound();
}
play(buffer,volume,when){
const source=this.context.createBufferSource(),gain=this.context.createGain();
gain.gain.value=volume/100;
source.buffer=buffer;
source.connect(gain).connect(this.context.destination);
source.start(when);
source.volume=gain.gain;
this.sources.push(source);
return source;
}
resumeSound(){
const context=this.context;
if(context.state==='running')return;
context.resume();
setTimeout(()=>{
if(!this.playing||this.paused||context.state==='running')return;
this.waiting=true;
const go=()=>{
removeEventListener('click',go,true);
removeEventListener('keydown',go,true);
this.unlock();
};
addEventListener('click',go,true);
addEventListener('keydown',go,true);
this.render();
},300);
}
stop(){
clearTimeout(this.jumpTimer);
const sources=this.sources||[];
this.sources=[];
for(const source of sources){
try{
source.stop();
}catch(e){/*already stopped*/}
}
this.playing=this.paused=this.waiting=false;
if(this.context&&this.context.state==='suspended')this.context.resume();
}
pause(){
this.paused=true;
this.context&&this.context.suspend();
}
resume(){
this.paused=false;
this.context&&this.resumeSound();
}
finish(){
const url=this.settings.jumpUrl;
this.stop();
if(this.settings.repeat)return this.start();
this.render();
if(url)this.jumpTimer=setTimeout(()=>{location.href=url;},JUMP_DELAY);
}
}
const movieOf=(object)=>{
for(const param of object.getElementsByTagName('param')){
if(/^(src|movie)$/i.test(param.getAttribute('name')))return param.getAttribute('value');
}
const embed=object.getElementsByTagName('embed')[0];
return object.getAttribute('data')||(embed&&embed.getAttribute('src'));
};
if(!flashRuntime()){
for(const object of[...document.getElementsByTagName('object')]){
const movie=movieOf(object);
if(movie&&/(^|\/)VantorWebAudio\.swf$/i.test(movie.split(/[?#]/)[0])){
new Player(object,new URL(movie,document.baseURI).href);
}
}
}
})();
