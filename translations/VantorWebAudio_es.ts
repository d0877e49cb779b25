<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Branding</name>
    <message>
        <source>The built-in picture &quot;%1&quot; is missing</source>
        <translation>Falta la imagen integrada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>All rights reserved. Not for resale.</source>
        <translation>Todos los derechos reservados. Prohibida la reventa.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display found. Start the wizard under a virtual display with
  xvfb-run -a %2
or use the command line without a window: %1 --help</source>
        <translation>%1: no se ha encontrado ninguna pantalla. Inicie el asistente en una pantalla virtual con
  xvfb-run -a %2
o use la línea de comandos sin ventana: %1 --help</translation>
    </message>
    <message>
        <source>%1: unable to load the wizard module %2</source>
        <translation>%1: no se puede cargar el módulo del asistente %2</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for a usage error, 1 for any other failure.</source>
        <translation>Estado de salida: 0 si todo va bien, 2 si hay un error de uso, 1 ante cualquier otro fallo.</translation>
    </message>
    <message>
        <source>Usage: %1 [--lang CODE] [VERB ARGUMENTS...]</source>
        <translation>Uso: %1 [--lang CODE] [VERB ARGUMENTS...]</translation>
    </message>
    <message>
        <source>Without arguments %1 starts the wizard, which needs a display
(without one: xvfb-run -a %1).
With a verb it works on the command line, without a window:</source>
        <translation>Sin argumentos, %1 inicia el asistente, que necesita una pantalla
(sin pantalla: xvfb-run -a %1).
Con una orden (VERB) trabaja en la línea de comandos, sin ventana:</translation>
    </message>
    <message>
        <source>show a verb&apos;s options</source>
        <translation>mostrar las opciones de una orden</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>--lang CODE, before or after the verb, chooses the language of the wizard and the messages: %1 (English), de (German), fr (French) or es (Spanish). Without it the language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.</source>
        <translation>--lang CODE, antes o después de la orden, elige el idioma del asistente y de los mensajes: %1 (inglés), de (alemán), fr (francés) o es (español). Sin esta opción, el idioma sigue a LANGUAGE, LC_ALL, LC_MESSAGES y LANG.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>the language of the messages: de, en, es or fr</source>
        <translation>el idioma de los mensajes: de, en, es o fr</translation>
    </message>
    <message>
        <source>unknown verb or option &apos;%1&apos; (try --help)</source>
        <translation>orden u opción desconocida &apos;%1&apos; (pruebe --help)</translation>
    </message>
</context>
<context>
    <name>DesignTable</name>
    <message>
        <source>No player design %1 with button index %2</source>
        <translation>No hay ningún diseño de reproductor %1 con el índice de botón %2</translation>
    </message>
    <message>
        <source>At %1 x %2 the buttons are %3 pixels across, smaller than the %4 x %4 that visitors can easily click or tap; %5 x %6 or larger gives them that.</source>
        <translation>Con %1 x %2 los botones miden %3 píxeles, menos que los %4 x %4 que los visitantes pueden pulsar o tocar con facilidad; %5 x %6 o más lo permite.</translation>
    </message>
</context>
<context>
    <name>EmbedCode</name>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>cannot be reached: %1</source>
        <translation>no es accesible: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FlashRuntime</name>
    <message>
        <source>The Flash runtime is missing: %1</source>
        <translation>Falta el entorno de ejecución de Flash: %1</translation>
    </message>
</context>
<context>
    <name>Interruption</name>
    <message>
        <source>Interrupted (Ctrl+C)</source>
        <translation>Interrumpido (Ctrl+C)</translation>
    </message>
    <message>
        <source>Stopped by SIGTERM</source>
        <translation>Detenido por SIGTERM</translation>
    </message>
    <message>
        <source>Stopped: the terminal was closed (SIGHUP)</source>
        <translation>Detenido: se cerró el terminal (SIGHUP)</translation>
    </message>
    <message>
        <source>Stopped by signal %1</source>
        <translation>Detenido por la señal %1</translation>
    </message>
    <message>
        <source>: nothing was written, and what was made so far has been removed.</source>
        <translation>: no se ha escrito nada y se ha eliminado lo que se había creado hasta entonces.</translation>
    </message>
</context>
<context>
    <name>JumpAddress</name>
    <message>
        <source>An address starting with &quot;%1:&quot; cannot be used: visitors can only be sent to web pages, with an address starting with http:// or https:// or one relative to the page.</source>
        <translation>No se puede usar una dirección que empieza por &quot;%1:&quot;: los visitantes solo pueden ir a páginas web, con una dirección que empiece por http:// o https:// o relativa a la página.</translation>
    </message>
</context>
<context>
    <name>LiveCheck</name>
    <message>
        <source>The player&apos;s address begins with http://, not https://: a page of yours served over https will refuse to load it (mixed content). Ask your host for https and give the site&apos;s web address with https://.</source>
        <translation>La dirección del reproductor empieza por http://, no por https://: una página suya servida por https se negará a cargarlo (contenido mixto). Pida https a su proveedor e indique la dirección web del sitio con https://.</translation>
    </message>
    <message>
        <source>%1 cannot be fetched (%2): check the site&apos;s web address; it must be the address at which visitors see the folder the player went to.</source>
        <translation>No se puede obtener %1 (%2): compruebe la dirección web del sitio; debe ser la dirección en la que los visitantes ven la carpeta a la que fue el reproductor.</translation>
    </message>
    <message>
        <source>%1 is not found there (404): the site&apos;s web address does not lead to the folder the player went to. Check the web address, or the folder on the server.</source>
        <translation>%1 no se encuentra allí (404): la dirección web del sitio no lleva a la carpeta a la que fue el reproductor. Compruebe la dirección web o la carpeta del servidor.</translation>
    </message>
    <message>
        <source>%1 answers %2 instead of the file: ask your host why the server does not hand it out.</source>
        <translation>%1 responde %2 en lugar del archivo: pregunte a su proveedor por qué el servidor no lo entrega.</translation>
    </message>
    <message>
        <source>%1 is sent on to an http:// address: pages on https refuse it. Ask your host to serve the folder over https.</source>
        <translation>%1 se redirige a una dirección http://: las páginas con https lo rechazan. Pida a su proveedor que sirva la carpeta por https.</translation>
    </message>
    <message>
        <source>%1 holds other bytes than the player that was published: a cache of your host (or of a content network) may still hold an earlier one. It usually passes within minutes; otherwise ask your host to clear the cache.</source>
        <translation>%1 contiene otros bytes que el reproductor publicado: puede que una caché de su proveedor (o de una red de contenidos) conserve uno anterior. Suele pasar en unos minutos; si no, pida a su proveedor que vacíe la caché.</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(ningún tipo)</translation>
    </message>
    <message>
        <source>Your server sends JavaScript files (%1) as %2: browsers may refuse to run them. Ask your host to serve .js files as text/javascript (on Apache: &quot;AddType text/javascript .js&quot; in the folder&apos;s .htaccess).</source>
        <translation>Su servidor envía los archivos JavaScript (%1) como %2: los navegadores pueden negarse a ejecutarlos. Pida a su proveedor que sirva los archivos .js como text/javascript (en Apache: «AddType text/javascript .js» en el .htaccess de la carpeta).</translation>
    </message>
    <message>
        <source>Your server sends XML files (%1) as %2: the Flash player does not read them so. Ask your host to serve .xml files as application/xml (on Apache: &quot;AddType application/xml .xml&quot; in the folder&apos;s .htaccess).</source>
        <translation>Su servidor envía los archivos XML (%1) como %2: así el reproductor Flash no los lee. Pida a su proveedor que sirva los archivos .xml como application/xml (en Apache: «AddType application/xml .xml» en el .htaccess de la carpeta).</translation>
    </message>
    <message>
        <source>Your server sends web pages (%1) as %2: browsers show them as text. Ask your host to serve .html files as text/html.</source>
        <translation>Su servidor envía las páginas web (%1) como %2: los navegadores las muestran como texto. Pida a su proveedor que sirva los archivos .html como text/html.</translation>
    </message>
    <message>
        <source>Your server sends MP3 files as %1: browsers may refuse to play them. Ask your host to serve .mp3 files as audio/mpeg (on Apache: &quot;AddType audio/mpeg .mp3&quot; in the folder&apos;s .htaccess).</source>
        <translation>Su servidor envía los archivos MP3 como %1: los navegadores pueden negarse a reproducirlos. Pida a su proveedor que sirva los archivos .mp3 como audio/mpeg (en Apache: «AddType audio/mpeg .mp3» en el .htaccess de la carpeta).</translation>
    </message>
    <message>
        <source>Your server does not answer ranged requests (asked for the voice&apos;s first kilobyte, it sends all of it): the player still plays, but visitors on slow links wait longer for the sound. Ask your host to allow byte ranges.</source>
        <translation>Su servidor no responde a peticiones parciales (al pedirle el primer kilobyte de la voz, la envía entera): el reproductor suena igualmente, pero los visitantes con conexiones lentas esperan más el sonido. Pida a su proveedor que permita los rangos de bytes.</translation>
    </message>
    <message>
        <source>The player at %1 is reachable and its files are served as browsers need them.</source>
        <translation>El reproductor en %1 es accesible y sus archivos se sirven como los necesitan los navegadores.</translation>
    </message>
</context>
<context>
    <name>LoopCatalogue</name>
    <message>
        <source>Resource %1 not found</source>
        <translation>No se encuentra el recurso %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>on the PATH</source>
        <translation>en el PATH</translation>
    </message>
    <message>
        <source>beside the program (%1) or on the PATH</source>
        <translation>junto al programa (%1) ni en el PATH</translation>
    </message>
    <message>
        <source>The MP3 encoder &quot;%1&quot; was not found %2. Install the &quot;%1&quot; package.</source>
        <translation>No se encuentra el codificador MP3 &quot;%1&quot; %2. Instale el paquete &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to start the MP3 encoder %1: %2</source>
        <translation>No se puede iniciar el codificador MP3 %1: %2</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 had not finished encoding &quot;%2&quot; (a voice of %3 s) after %4 s and was stopped: it seems to hang.</source>
        <translation>El codificador MP3 %1 no había terminado de codificar &quot;%2&quot; (una voz de %3 s) al cabo de %4 s y se ha detenido: parece bloqueado.</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 stopped unexpectedly while encoding %2.</source>
        <translation>El codificador MP3 %1 se detuvo de forma inesperada al codificar %2.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 terminó con el estado de salida %2</translation>
    </message>
    <message>
        <source>Unable to encode %1 to MP3: %2</source>
        <translation>No se puede codificar %1 en MP3: %2</translation>
    </message>
</context>
<context>
    <name>MP3Probe</name>
    <message>
        <source>The audio cannot be measured: its stream is not open for reading or cannot seek.</source>
        <translation>No se puede medir el sonido: su flujo no está abierto para lectura o no permite desplazarse.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MakeVerb</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the voice file &apos;%1&apos; %2</source>
        <translation>el archivo de voz &apos;%1&apos; %2</translation>
    </message>
    <message>
        <source>the transcript file &apos;%1&apos; %2</source>
        <translation>el archivo de transcripción &apos;%1&apos; %2</translation>
    </message>
    <message>
        <source>--transcript-file needs the HTML5 player, which --flash-only leaves out</source>
        <translation>--transcript-file necesita el reproductor HTML5, que --flash-only omite</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 es obligatorio</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 debe ser un número entero de %2 a %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not &apos;%3&apos;</source>
        <translation>--%1 debe ser uno de estos valores: %2, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--color must be #RRGGBB, not &apos;%1&apos;</source>
        <translation>--color debe tener la forma #RRGGBB, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--jump-url cannot hold control characters</source>
        <translation>--jump-url no puede contener caracteres de control</translation>
    </message>
    <message>
        <source>--jump-url: %1</source>
        <translation>--jump-url: %1</translation>
    </message>
    <message>
        <source>--name: %1</source>
        <translation>--name: %1</translation>
    </message>
    <message>
        <source>The transcript %1 cannot be read: %2</source>
        <translation>No se puede leer la transcripción %1: %2</translation>
    </message>
    <message>
        <source>The transcript %1 is not UTF-8 text: save it as UTF-8 plain text and try again.</source>
        <translation>La transcripción %1 no es texto UTF-8: guárdela como texto sin formato UTF-8 y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The transcript %1 is empty: it should hold the words of the message.</source>
        <translation>La transcripción %1 está vacía: debe contener las palabras del mensaje.</translation>
    </message>
    <message>
        <source>Encoding the voice: %1%</source>
        <translation>Codificando la voz: %1 %</translation>
    </message>
    <message>
        <source>Encoding the voice: %1 KB</source>
        <translation>Codificando la voz: %1 KB</translation>
    </message>
    <message>
        <source>warning: %1 The size is kept.</source>
        <translation>aviso: %1 Se mantiene el tamaño.</translation>
    </message>
    <message>
        <source>--%1 and --no-%1 cannot both be given</source>
        <translation>--%1 y --no-%1 no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>--stereo and --mono cannot both be given</source>
        <translation>--stereo y --mono no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>--transcript-file and --no-transcript cannot both be given</source>
        <translation>--transcript-file y --no-transcript no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>the package &apos;%1&apos; does not exist</source>
        <translation>el paquete &apos;%1&apos; no existe</translation>
    </message>
    <message>
        <source>the package&apos;s jump address &apos;%1&apos; is refused: %2; give --jump-url or --no-jump-url</source>
        <translation>se rechaza la dirección de salto &apos;%1&apos; del paquete: %2; indique --jump-url o --no-jump-url</translation>
    </message>
    <message>
        <source>the package folder&apos;s name &apos;%1&apos; cannot be a project name (%2): give --name</source>
        <translation>el nombre de la carpeta del paquete &apos;%1&apos; no puede ser un nombre de proyecto (%2): indique --name</translation>
    </message>
    <message>
        <source>--web-address and --no-web-address cannot both be given</source>
        <translation>--web-address y --no-web-address no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>--web-address: %1</source>
        <translation>--web-address: %1</translation>
    </message>
    <message>
        <source>--iframe needs the HTML5 player, which --flash-only leaves out</source>
        <translation>--iframe necesita el reproductor HTML5, que --flash-only omite</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>Unable to load the sound module %1: %2</source>
        <translation>No se puede cargar el módulo de sonido %1: %2</translation>
    </message>
    <message>
        <source>it is not the sound module (it has no %1)</source>
        <translation>no es el módulo de sonido (le falta %1)</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file is not a playable MP3 sound (%1)</source>
        <translation>el archivo no es un sonido MP3 reproducible (%1)</translation>
    </message>
</context>
<context>
    <name>MpegAudio</name>
    <message>
        <source>its sound changes from %1 Hz with %2 channels to %3 Hz with %4 partway</source>
        <translation>su sonido cambia a mitad de %1 Hz con %2 canales a %3 Hz con %4 canales</translation>
    </message>
    <message>
        <source>it holds no MPEG audio frame the decoder can read</source>
        <translation>no contiene ninguna trama de audio MPEG que el decodificador pueda leer</translation>
    </message>
    <message>
        <source>it is damaged %1 s in (%2)</source>
        <translation>está dañado a los %1 s (%2)</translation>
    </message>
</context>
<context>
    <name>PackageFile</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2 is gone from the preview (%3)</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: %2 ya no está en la vista previa (%3)</translation>
    </message>
</context>
<context>
    <name>PackageReader</name>
    <message>
        <source>the sample page</source>
        <comment>Cannot read %1</comment>
        <translation>la página de ejemplo</translation>
    </message>
    <message>
        <source>the player&apos;s configuration</source>
        <comment>Cannot read %1</comment>
        <translation>la configuración del reproductor</translation>
    </message>
    <message>
        <source>the embed script</source>
        <comment>Cannot read %1</comment>
        <translation>el script de inserción</translation>
    </message>
    <message>
        <source>the transcript</source>
        <comment>Cannot read %1</comment>
        <translation>la transcripción</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: it %3.</source>
        <extracomment>%3 says what the path is instead (&quot;is a folder, not a file&quot;, &quot;does not exist&quot;).</extracomment>
        <translation>No se puede leer %1 &quot;%2&quot;: la ruta %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: %3.</source>
        <translation>No se puede leer %1 &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: at %3 bytes it is far too large to be one.</source>
        <translation>No se puede leer %1 &quot;%2&quot;: con %3 bytes, el archivo es demasiado grande para serlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the sample page of a player: it has no script tag that loads VantorWebAudio.js.</source>
        <translation>&quot;%1&quot; no es la página de ejemplo de un reproductor: no tiene ninguna etiqueta script que cargue VantorWebAudio.js.</translation>
    </message>
    <message>
        <source>The sample page &quot;%1&quot; shows the player in &quot;%2&quot;, but there is no setup.xml there: the package folder is missing or was moved.</source>
        <translation>La página de ejemplo &quot;%1&quot; muestra el reproductor en &quot;%2&quot;, pero allí no hay ningún setup.xml: la carpeta del paquete falta o se ha movido.</translation>
    </message>
    <message>
        <source>The built-in resource &quot;SETUP_XML&quot; is missing</source>
        <translation>Falta el recurso integrado &quot;SETUP_XML&quot;</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: it has %2 lines, not the %3 of a setup.xml.</source>
        <translation>No se puede leer la configuración del reproductor &quot;%1&quot;: tiene %2 líneas, no las %3 de un setup.xml.</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: line %2 should hold the %3 setting, but reads &quot;%4&quot;.</source>
        <translation>No se puede leer la configuración del reproductor &quot;%1&quot;: la línea %2 debería contener el ajuste %3, pero dice &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>not %1 from %2 to %3</source>
        <extracomment>%1 is what the line should hold (&quot;a volume&quot;), from %2 to %3.</extracomment>
        <translation>que no es %1 de %2 a %3</translation>
    </message>
    <message>
        <source>neither 1 (on) nor 0 (off)</source>
        <translation>que no es ni 1 (activado) ni 0 (desactivado)</translation>
    </message>
    <message>
        <source>a time in milliseconds</source>
        <translation>un tiempo en milisegundos</translation>
    </message>
    <message>
        <source>not a whole number of seconds</source>
        <translation>que no es un número entero de segundos</translation>
    </message>
    <message>
        <source>not the name of a file beside it</source>
        <translation>que no es el nombre de un archivo situado a su lado</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: line %2 (%3) holds &quot;%4&quot;, %5.</source>
        <extracomment>%3 is the setting&apos;s element (&quot;2.Color&quot;), %4 what the line holds, %5 why that is wrong.</extracomment>
        <translation>No se puede leer la configuración del reproductor &quot;%1&quot;: la línea %2 (%3) contiene &quot;%4&quot;, %5.</translation>
    </message>
    <message>
        <source>The voice of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <extracomment>%2 is the file, %3 what it is instead (&quot;does not exist&quot;, &quot;is a folder, not a file&quot;).</extracomment>
        <translation>Falta la voz del reproductor en &quot;%1&quot;: &quot;%2&quot; %3.</translation>
    </message>
    <message>
        <source>The loop of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <translation>Falta el bucle del reproductor en &quot;%1&quot;: &quot;%2&quot; %3.</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player: %1</source>
        <translation>No se puede leer la voz del reproductor: %1</translation>
    </message>
    <message>
        <source>Cannot read the loop of the player: %1</source>
        <translation>No se puede leer el bucle del reproductor: %1</translation>
    </message>
    <message>
        <source>The voice of the player, &quot;%1&quot;, holds no MP3 sound.</source>
        <translation>La voz del reproductor, &quot;%1&quot;, no contiene sonido MP3.</translation>
    </message>
    <message>
        <source>The loop of the player, &quot;%1&quot;, holds no MP3 sound.</source>
        <translation>El bucle del reproductor, &quot;%1&quot;, no contiene sonido MP3.</translation>
    </message>
    <message>
        <source>No player package was given.</source>
        <translation>No se ha indicado ningún paquete de reproductor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 players (%3): choose the folder of one of them, or its sample page.</source>
        <translation>&quot;%1&quot; contiene %2 reproductores (%3): elija la carpeta de uno de ellos o su página de ejemplo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a player package: it holds no setup.xml.</source>
        <translation>&quot;%1&quot; no es un paquete de reproductor: la carpeta no contiene ningún setup.xml.</translation>
    </message>
    <message>
        <source>Cannot open the player package &quot;%1&quot;: it %2.</source>
        <extracomment>%2 says what the path is instead (&quot;does not exist&quot;, &quot;is a device, not a file&quot;).</extracomment>
        <translation>No se puede abrir el paquete de reproductor &quot;%1&quot;: la ruta %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a player package. Choose the package&apos;s folder, its sample page (VantorWebAudio-NAME.html) or its setup.xml.</source>
        <translation>&quot;%1&quot; no es un paquete de reproductor. Elija la carpeta del paquete, su página de ejemplo (VantorWebAudio-NAME.html) o su setup.xml.</translation>
    </message>
    <message>
        <source>which makes it the style step&apos;s preview of a look, not a saved player</source>
        <translation>lo que la convierte en la vista previa de un estilo del paso 3, no en un reproductor guardado</translation>
    </message>
    <message>
        <source>a design</source>
        <translation>un número de diseño</translation>
    </message>
    <message>
        <source>a button count</source>
        <translation>un número de botones</translation>
    </message>
    <message>
        <source>not 1 or 3 buttons</source>
        <translation>que no es 1 ni 3 botones</translation>
    </message>
    <message>
        <source>not a colour 0xRRGGBB</source>
        <translation>que no es un color 0xRRGGBB</translation>
    </message>
    <message>
        <source>a volume</source>
        <translation>un volumen</translation>
    </message>
    <message>
        <source>The transcript of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <extracomment>%2 is the file, %3 what it is instead (&quot;does not exist&quot;).</extracomment>
        <translation>Falta la transcripción del reproductor en &quot;%1&quot;: &quot;%2&quot; %3.</translation>
    </message>
    <message>
        <source>Cannot read the transcript &quot;%1&quot;: it is not UTF-8 text.</source>
        <translation>No se puede leer la transcripción &quot;%1&quot;: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>which names no voice</source>
        <translation>que no nombra ninguna voz</translation>
    </message>
    <message>
        <source>Cannot read the loop of the player &quot;%1&quot;: %2.</source>
        <translation>No se puede leer el bucle del reproductor &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create files in folder &quot;%1&quot;: %2</source>
        <translation>No se pueden crear archivos en la carpeta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: not a place inside the folder</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: no es una ubicación dentro de la carpeta</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: it was not written whole</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: no se ha escrito completo</translation>
    </message>
    <message>
        <source>%1; putting the earlier file &quot;%2&quot; back failed too: %3</source>
        <translation>%1; tampoco se ha podido restaurar el archivo anterior &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>PackageWriter</name>
    <message>
        <source>The built-in resource &quot;%1&quot; is missing</source>
        <translation>Falta el recurso integrado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2 (%3)</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 was given to the MP3 encoder, but the encoder wrote nothing.</source>
        <translation>%1 se entregó al codificador MP3, pero el codificador no escribió nada.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote measures 0 ms: it holds no sound a player can play.</source>
        <translation>%1 se codificó en MP3, pero lo que escribió el codificador dura 0 ms: no contiene ningún sonido que un reproductor pueda reproducir.</translation>
    </message>
    <message>
        <source>The preview of the player was not completed, so there is nothing to save. Go back to the preview step to make it again.</source>
        <translation>La vista previa del reproductor no se completó, así que no hay nada que guardar. Vuelva al paso de la vista previa para crearla de nuevo.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: the copy is not whole</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: la copia no está completa</translation>
    </message>
    <message>
        <source>The voice of the player, &quot;%1&quot;, %2.</source>
        <extracomment>%2 says what the path is instead (&quot;does not exist&quot;, &quot;is a folder, not a file&quot;).</extracomment>
        <translation>La voz del reproductor no está disponible: &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player, &quot;%1&quot;: %2.</source>
        <translation>No se puede leer la voz del reproductor, &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; holds no MP3 sound.</source>
        <translation>La voz &quot;%1&quot; no contiene sonido MP3.</translation>
    </message>
</context>
<context>
    <name>PcmEngine</name>
    <message>
        <source>the sound device could not be opened</source>
        <translation>no se pudo abrir el dispositivo de sonido</translation>
    </message>
    <message>
        <source>the sound device failed while in use</source>
        <translation>el dispositivo de sonido falló mientras se usaba</translation>
    </message>
    <message>
        <source>the sound device ran out of data</source>
        <translation>el dispositivo de sonido se quedó sin datos</translation>
    </message>
    <message>
        <source>the sound device is not available</source>
        <translation>el dispositivo de sonido no está disponible</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>ningún error</translation>
    </message>
    <message>
        <source>Unable to record: an MP3 file can only be played</source>
        <translation>No se puede grabar: un archivo MP3 solo se puede reproducir</translation>
    </message>
    <message>
        <source>Unable to record: there is no sound input</source>
        <translation>No se puede grabar: no hay ninguna entrada de sonido</translation>
    </message>
    <message>
        <source>Unable to record: %1</source>
        <translation>No se puede grabar: %1</translation>
    </message>
    <message>
        <source>Unable to play: there is no sound output</source>
        <translation>No se puede reproducir: no hay ninguna salida de sonido</translation>
    </message>
    <message>
        <source>Unable to play: %1</source>
        <translation>No se puede reproducir: %1</translation>
    </message>
    <message>
        <source>Unable to save %1: an MP3 file can only be played</source>
        <translation>No se puede guardar %1: un archivo MP3 solo se puede reproducir</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1: %2</source>
        <translation>No se puede guardar la grabación en %1: %2</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Unable to load the web browser module %1: %2</source>
        <translation>No se puede cargar el módulo del navegador web %1: %2</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>The sample page has no script tag of a player to preview.</source>
        <translation>La página de ejemplo no tiene ninguna etiqueta script de un reproductor que mostrar.</translation>
    </message>
</context>
<context>
    <name>ProbeVerb</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>holds no MP3 frames: it is empty</source>
        <translation>no contiene tramas MP3: está vacío</translation>
    </message>
    <message>
        <source>holds no MP3 frames: it is a WAV file</source>
        <translation>no contiene tramas MP3: es un archivo WAV</translation>
    </message>
    <message>
        <source>holds MP3 frames, but their playing time cannot be measured from their headers: no frame count, and no three frames of one bit rate in a row in the first 8192 bytes behind the tags</source>
        <translation>contiene tramas MP3, pero su duración no se puede medir a partir de sus cabeceras: no hay recuento de tramas ni tres tramas seguidas de la misma tasa de bits en los primeros 8192 bytes tras las etiquetas</translation>
    </message>
    <message>
        <source>holds no MP3 frames</source>
        <translation>no contiene tramas MP3</translation>
    </message>
    <message>
        <source>no file given</source>
        <translation>no se ha indicado ningún archivo</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>Project Name cannot be blank</source>
        <translation>El nombre del proyecto no puede estar vacío</translation>
    </message>
    <message>
        <source>These symbols cannot be used in project name: %1</source>
        <translation>Estos símbolos no se pueden usar en el nombre del proyecto: %1</translation>
    </message>
    <message>
        <source>Project Name cannot hold line breaks, tabs or other control characters</source>
        <translation>El nombre del proyecto no puede contener saltos de línea, tabulaciones ni otros caracteres de control</translation>
    </message>
    <message>
        <source>Project Name cannot be &quot;%1&quot;</source>
        <translation>El nombre del proyecto no puede ser &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PublishSite</name>
    <message>
        <source>&apos;%1&apos; is no site address: write it as sftp://USER@HOST[:PORT]/FOLDER (or ftps://, ftp://, davs://)</source>
        <translation>«%1» no es una dirección de sitio: escríbala como sftp://USUARIO@SERVIDOR[:PUERTO]/CARPETA (o ftps://, ftp://, davs://)</translation>
    </message>
    <message>
        <source>the site address holds a password: leave it out (it would be seen by every user of this computer); the password comes from the keyring, VWA_PASSWORD or the terminal</source>
        <translation>la dirección del sitio contiene una contraseña: quítela (cualquier usuario de este ordenador la vería); la contraseña viene del llavero, de VWA_PASSWORD o del terminal</translation>
    </message>
    <message>
        <source>the site address &apos;%1&apos; is neither sftp://, ftps://, ftp:// nor davs://</source>
        <translation>la dirección de sitio «%1» no es sftp://, ftps://, ftp:// ni davs://</translation>
    </message>
    <message>
        <source>the site has no name</source>
        <translation>el sitio no tiene nombre</translation>
    </message>
    <message>
        <source>the site has no server name</source>
        <translation>el sitio no tiene nombre de servidor</translation>
    </message>
    <message>
        <source>the site has no user name</source>
        <translation>el sitio no tiene nombre de usuario</translation>
    </message>
    <message>
        <source>the port %1 is not one from 1 to 65535</source>
        <translation>el puerto %1 no está entre 1 y 65535</translation>
    </message>
    <message>
        <source>the server name, user name or folder holds a line break or another control character</source>
        <translation>el nombre del servidor, el de usuario o la carpeta contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>the site has no web address: give the address at which visitors see the folder, such as https://www.example.com/audio/</source>
        <translation>el sitio no tiene dirección web: indique la dirección en la que los visitantes ven la carpeta, por ejemplo https://www.example.com/audio/</translation>
    </message>
    <message>
        <source>the web address &apos;%1&apos; cannot be used: %2</source>
        <translation>la dirección web «%1» no sirve: %2</translation>
    </message>
</context>
<context>
    <name>PublishVerb</name>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Waiting for another publish of this player to end...</source>
        <translation>Esperando a que termine otra publicación de este reproductor...</translation>
    </message>
    <message>
        <source>Comparing with the files on the server...</source>
        <translation>Comparando con los archivos del servidor...</translation>
    </message>
    <message>
        <source>Sending file %1 of %2, %3 of %4 KB</source>
        <translation>Enviando el archivo %1 de %2, %3 de %4 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, quedan %1 s</translation>
    </message>
    <message>
        <source>Putting the files in place...</source>
        <translation>Colocando los archivos en su sitio...</translation>
    </message>
    <message>
        <source>no package given</source>
        <translation>no se indicó ningún paquete</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>give either --site NAME or --to ADDRESS</source>
        <translation>indique --site NOMBRE o bien --to DIRECCIÓN</translation>
    </message>
    <message>
        <source>--save-site goes with --to</source>
        <translation>--save-site va con --to</translation>
    </message>
    <message>
        <source>the package &apos;%1&apos; does not exist</source>
        <translation>el paquete «%1» no existe</translation>
    </message>
    <message>
        <source>there is no site named &apos;%1&apos; (sites are added in the wizard, or with --to ADDRESS --web-address URL --save-site NAME)</source>
        <translation>no hay ningún sitio llamado «%1» (los sitios se añaden en el asistente, o con --to DIRECCIÓN --web-address URL --save-site NOMBRE)</translation>
    </message>
    <message>
        <source>--to needs --web-address URL: the address at which visitors see the folder</source>
        <translation>--to necesita --web-address URL: la dirección en la que los visitantes ven la carpeta</translation>
    </message>
    <message>
        <source>--host-key takes a fingerprint as ssh shows it: SHA256:...</source>
        <translation>--host-key toma una huella tal como la muestra ssh: SHA256:...</translation>
    </message>
    <message>
        <source>--certificate takes a key&apos;s fingerprint as this program shows it: sha256//...</source>
        <translation>--certificate toma la huella de una clave tal como la muestra este programa: sha256//...</translation>
    </message>
    <message>
        <source>fault: </source>
        <translation>fallo: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <source>the player at %1 does not work as it should (see above)</source>
        <translation>el reproductor en %1 no funciona como debería (vea arriba)</translation>
    </message>
    <message>
        <source>warning: plain FTP sends your password and files unprotected; use SFTP or FTPS where your host offers them</source>
        <translation>aviso: el FTP simple envía su contraseña y sus archivos sin protección; use SFTP o FTPS si su proveedor los ofrece</translation>
    </message>
    <message>
        <source>the server did not take the password</source>
        <translation>el servidor no aceptó la contraseña</translation>
    </message>
    <message>
        <source>Password for %1 on %2: </source>
        <translation>Contraseña de %1 en %2: </translation>
    </message>
    <message>
        <source>Accept it? (yes/no) </source>
        <translation>¿Aceptarla? (sí/no) </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>the package now carries the web address %1</source>
        <translation>el paquete lleva ahora la dirección web %1</translation>
    </message>
    <message>
        <source>%1 needs a password: it is read from the keyring, from VWA_PASSWORD, or asked for on the terminal.</source>
        <translation>%1 necesita una contraseña: se lee del llavero o de VWA_PASSWORD, o se pide en el terminal.</translation>
    </message>
    <message>
        <source>no keyring answered: the password is not kept, and will be asked for again</source>
        <translation>ningún llavero respondió: la contraseña no se guarda y se volverá a pedir</translation>
    </message>
    <message>
        <source>%1 file(s) sent (%2 bytes), %3 unchanged</source>
        <translation>%1 archivo(s) enviado(s) (%2 bytes), %3 sin cambios</translation>
    </message>
    <message>
        <source>Without a terminal to ask on, give it as %1 %2 once you have checked it.</source>
        <translation>Sin un terminal donde preguntar, indíquela con %1 %2 cuando la haya comprobado.</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>The package&apos;s file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo «%1» del paquete: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no package folder</source>
        <translation>«%1» no es una carpeta de paquete</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; is a link (to &quot;%2&quot;): only the package&apos;s own files are published, so replace the link by the file itself.</source>
        <translation>El archivo «%1» del paquete es un enlace (a «%2»): solo se publican los archivos propios del paquete; sustituya el enlace por el propio archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no player package (no setup.xml)</source>
        <translation>«%1» no contiene ningún paquete de reproductor (no hay setup.xml)</translation>
    </message>
    <message>
        <source>The package&apos;s voice would have to be encoded again</source>
        <translation>La voz del paquete tendría que codificarse de nuevo</translation>
    </message>
    <message>
        <source>The publish was cancelled.</source>
        <translation>La publicación se canceló.</translation>
    </message>
    <message>
        <source>The server %1 kept %2 of the %3 bytes of &quot;%4&quot;: its disk or your web space may be full. Nothing was changed.</source>
        <translation>El servidor %1 guardó %2 de los %3 bytes de «%4»: puede que su disco o su espacio web estén llenos. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>RecorderDisplay</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1Kb</source>
        <comment>kilobytes</comment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1Mb</source>
        <comment>megabytes</comment>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>RegisterFlash</name>
    <message>
        <source>Unable to register %1</source>
        <translation>No se puede registrar %1</translation>
    </message>
</context>
<context>
    <name>RemoteFolder</name>
    <message>
        <source>The transfer library could not start.</source>
        <translation>La biblioteca de transferencias no pudo iniciarse.</translation>
    </message>
    <message>
        <source>The publish was cancelled.</source>
        <translation>La publicación se canceló.</translation>
    </message>
    <message>
        <source>WARNING: the server %1 shows another key than the one this computer knows for it (now %2). Someone may be listening in between, or your host changed the server. Nothing was sent. Ask your host which key is right; once they confirm the new one, remove the old one from %3 (ssh-keygen -R %1).</source>
        <translation>ATENCIÓN: el servidor %1 muestra otra clave distinta de la que este ordenador conoce para él (ahora %2). Puede que alguien esté escuchando en medio, o que su proveedor haya cambiado el servidor. No se envió nada. Pregunte a su proveedor cuál es la clave correcta; cuando confirme la nueva, quite la antigua de %3 (ssh-keygen -R %1).</translation>
    </message>
    <message>
        <source>This computer does not know the server %1 yet. Its %2 key has the fingerprint %3. Accept it only if your host confirms that fingerprint.</source>
        <translation>Este ordenador aún no conoce el servidor %1. Su clave %2 tiene la huella %3. Acéptela solo si su proveedor confirma esa huella.</translation>
    </message>
    <message>
        <source>WARNING: the server %1 shows another certificate than the one you accepted (its key&apos;s fingerprint is now %2). Nothing was sent. Ask your host whether they changed it.</source>
        <translation>ATENCIÓN: el servidor %1 muestra otro certificado distinto del que usted aceptó (la huella de su clave es ahora %2). No se envió nada. Pregunte a su proveedor si lo ha cambiado.</translation>
    </message>
    <message>
        <source>The server %1 shows a certificate that no authority vouches for (a self-signed one?). Its key&apos;s fingerprint is %2. Accept it only if your host confirms that fingerprint.</source>
        <translation>El servidor %1 muestra un certificado que ninguna autoridad avala (¿autofirmado?). La huella de su clave es %2. Acéptelo solo si su proveedor confirma esa huella.</translation>
    </message>
    <message>
        <source>The server %1 did not store the file while %2: its disk or your web space may be full (%3).</source>
        <translation>El servidor %1 no guardó el archivo al %2: puede que su disco o su espacio web estén llenos (%3).</translation>
    </message>
    <message>
        <source>The server name &quot;%1&quot; is not known: check how it is written (and that this computer is online).</source>
        <translation>El nombre de servidor «%1» no se conoce: compruebe cómo está escrito (y que este ordenador tiene conexión).</translation>
    </message>
    <message>
        <source>The server %1 does not answer on port %2: check the port, and that the server offers %3 there.</source>
        <translation>El servidor %1 no responde en el puerto %2: compruebe el puerto y que el servidor ofrece %3 en él.</translation>
    </message>
    <message>
        <source>The server %1 did not take the user name &quot;%2&quot; with this password: check both.</source>
        <translation>El servidor %1 no aceptó el nombre de usuario «%2» con esta contraseña: compruebe ambos.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering while %2.</source>
        <translation>El servidor %1 dejó de responder al %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the files (its disk or your web space is full) while %2.</source>
        <translation>El servidor %1 no tiene sitio para los archivos (su disco o su espacio web están llenos) al %2.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off while %2, and could not be made again (%3).</source>
        <translation>La conexión con %1 se cortó al %2 y no se pudo restablecer (%3).</translation>
    </message>
    <message>
        <source>The server %1 refused %2 (%3).</source>
        <translation>El servidor %1 rechazó %2 (%3).</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>iniciar sesión</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not on the server %2: check the folder&apos;s name (it must be there already; the player&apos;s folder is made in it).</source>
        <translation>La carpeta «%1» no está en el servidor %2: compruebe su nombre (debe existir ya; la carpeta del reproductor se crea dentro).</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>abrir la carpeta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; on %2 cannot be written by &quot;%3&quot;: choose a folder of your web space that you may write to, or ask your host to let you.</source>
        <translation>«%3» no puede escribir en la carpeta «%1» de %2: elija una carpeta de su espacio web en la que pueda escribir, o pida permiso a su proveedor.</translation>
    </message>
    <message>
        <source>looking at %1</source>
        <translation>examinar %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes: it is not one this program wrote.</source>
        <translation>El archivo «%1» de %2 ocupa más de %3 bytes: no lo escribió este programa.</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>leer %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>escribir %1</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>renaming %1 to %2</source>
        <translation>renombrar %1 como %2</translation>
    </message>
    <message>
        <source>removing %1</source>
        <translation>quitar %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not on the server %2.</source>
        <translation>La carpeta «%1» no está en el servidor %2.</translation>
    </message>
    <message>
        <source>making the folder %1</source>
        <translation>crear la carpeta %1</translation>
    </message>
    <message>
        <source>removing the folder %1</source>
        <translation>quitar la carpeta %1</translation>
    </message>
</context>
<context>
    <name>Resampler</name>
    <message>
        <source>The voice cannot be resampled from %1 Hz to %2 Hz: %3</source>
        <translation>No se puede remuestrear la voz de %1 Hz a %2 Hz: %3</translation>
    </message>
    <message>
        <source>The voice cannot be resampled: %1</source>
        <translation>No se puede remuestrear la voz: %1</translation>
    </message>
</context>
<context>
    <name>SoundFiles</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>SwfFile</name>
    <message>
        <source>Too much file size!</source>
        <translation>¡El archivo es demasiado grande!</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is damaged: %2.</source>
        <translation>El archivo de destino &quot;%1&quot; está dañado: %2.</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is not Flash Media File!</source>
        <translation>¡El archivo de destino &quot;%1&quot; no es un archivo de Flash!</translation>
    </message>
    <message>
        <source>its content does not have the length its header gives (%1 bytes)</source>
        <translation>su contenido no tiene la longitud que indica su cabecera (%1 bytes)</translation>
    </message>
    <message>
        <source>its content is empty</source>
        <translation>su contenido está vacío</translation>
    </message>
    <message>
        <source>its content ends before the frame count</source>
        <translation>su contenido termina antes del número de fotogramas</translation>
    </message>
    <message>
        <source>tag %1 (code %2) runs past the end of its content</source>
        <translation>la etiqueta %1 (código %2) sobrepasa el final del contenido</translation>
    </message>
    <message>
        <source>A stage of %1 x %2 pixels at (%3, %4) cannot be stored in the movie &quot;%5&quot;.</source>
        <translation>Un escenario de %1 x %2 píxeles en (%3, %4) no se puede guardar en la película &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the file ends after %1 bytes, inside the %2-byte header</source>
        <translation>el archivo termina tras %1 bytes, dentro de la cabecera de %2 bytes</translation>
    </message>
    <message>
        <source>the file has %1 bytes, but its header gives %2</source>
        <translation>el archivo tiene %1 bytes, pero su cabecera indica %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is too large: its header gives %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>El archivo de destino &quot;%1&quot; es demasiado grande: su cabecera indica %2 bytes, y las animaciones de más de %3 bytes (%4 MB) no se leen.</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is too large: the file has %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>El archivo de destino &quot;%1&quot; es demasiado grande: el archivo tiene %2 bytes, y las animaciones de más de %3 bytes (%4 MB) no se leen.</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket)</source>
        <translation>no es un archivo normal (un dispositivo, una tubería o un socket)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>el archivo se acortó mientras se leía</translation>
    </message>
    <message>
        <source>zlib could not start (out of memory)</source>
        <translation>zlib no pudo iniciarse (memoria insuficiente)</translation>
    </message>
    <message>
        <source>its compressed content ends early, after %1 of %2 bytes</source>
        <translation>su contenido comprimido termina antes de tiempo, tras %1 de %2 bytes</translation>
    </message>
    <message>
        <source>out of memory while inflating its content</source>
        <translation>memoria insuficiente al descomprimir su contenido</translation>
    </message>
    <message>
        <source>its compressed content is damaged (zlib: %1)</source>
        <translation>su contenido comprimido está dañado (zlib: %1)</translation>
    </message>
    <message>
        <source>zlib could not compress the content (out of memory)</source>
        <translation>zlib no pudo comprimir el contenido (memoria insuficiente)</translation>
    </message>
    <message>
        <source>its stage ends before it begins (Xmin %1, Xmax %2, Ymin %3, Ymax %4 twips)</source>
        <translation>su escenario termina antes de empezar (Xmin %1, Xmax %2, Ymin %3, Ymax %4 twips)</translation>
    </message>
</context>
<context>
    <name>SwfVerbs</name>
    <message>
        <source>expected one movie file</source>
        <translation>se esperaba un archivo de película</translation>
    </message>
    <message>
        <source>%1 must be a whole number of pixels from 0 up, not &apos;%2&apos;</source>
        <translation>%1 debe ser un número entero de píxeles desde 0, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>expected a movie file, a width and a height</source>
        <translation>se esperaban un archivo de película, un ancho y un alto</translation>
    </message>
    <message>
        <source>%1: stage %2 x %3 pixels</source>
        <translation>%1: escenario de %2 x %3 píxeles</translation>
    </message>
</context>
<context>
    <name>TAdvColorSelector</name>
    <message>
        <source>The colour palette picture %1 is missing.</source>
        <translation>Falta la imagen de la paleta de colores %1.</translation>
    </message>
    <message>
        <source>The colour palette picture %1 could not be read (%2).</source>
        <translation>No se pudo leer la imagen de la paleta de colores %1 (%2).</translation>
    </message>
    <message>
        <source>The colour palette picture %1 is %2 x %3 pixels, smaller than the %4 x %5 it needs.</source>
        <translation>La imagen de la paleta de colores %1 mide %2 x %3 píxeles, menos que los %4 x %5 necesarios.</translation>
    </message>
</context>
<context>
    <name>TColorSelector</name>
    <message>
        <source>Colour %1</source>
        <translation>Color %1</translation>
    </message>
</context>
<context>
    <name>TCompleteStep</name>
    <message>
        <source>&amp;Open Folder Containing Your Vantor Web Audio Player</source>
        <translation>Abrir &amp;la carpeta de su reproductor Vantor Web Audio</translation>
    </message>
    <message>
        <source>&amp;Start Over And Create A New Vantor Web Audio Player</source>
        <translation>&amp;Empezar de nuevo y crear otro reproductor Vantor Web Audio</translation>
    </message>
    <message>
        <source>&amp;Exit And Close The Vantor Web Audio Application</source>
        <translation>Salir &amp;y cerrar la aplicación Vantor Web Audio</translation>
    </message>
    <message>
        <source>&amp;Vantor Web Audio HTML Player Code:</source>
        <translation>Código &amp;HTML del reproductor Vantor Web Audio:</translation>
    </message>
    <message>
        <source>( This player code has been saved into an example .HTML file )</source>
        <translation>(Este código se ha guardado en un archivo .HTML de ejemplo)</translation>
    </message>
    <message>
        <source>Copy &amp;HTML</source>
        <translation>C&amp;opiar HTML</translation>
    </message>
    <message>
        <source>&amp;Put it on my website...</source>
        <translation>Publicar en mi sitio &amp;web...</translation>
    </message>
    <message>
        <source>Sc&amp;ript: your own pages, WordPress</source>
        <translation>Scr&amp;ipt: sus páginas, WordPress</translation>
    </message>
    <message>
        <source>&amp;Frame: site builders</source>
        <translation>&amp;Marco: creadores de sitios web</translation>
    </message>
    <message>
        <source>Step b&amp;y step: your own web space, WordPress, a site builder</source>
        <translation>&amp;Paso a paso: su propio espacio web, WordPress, un creador de sitios web</translation>
    </message>
    <message>
        <source>Paste this code into a page that lies in the folder that holds the folder &quot;%1&quot;. For a site builder, give the web address of that folder on step 6 first.</source>
        <translation>Pegue este código en una página que esté en la carpeta que contiene la carpeta «%1». Para un creador de sitios web, indique antes la dirección web de esa carpeta en el paso 6.</translation>
    </message>
    <message>
        <source>Paste this code into the HTML or embed block of your site builder, or into a page where you may not add scripts: it shows the player in a frame from your web space.</source>
        <translation>Pegue este código en el bloque HTML o de inserción de su creador de sitios web, o en una página en la que no pueda añadir scripts: muestra el reproductor en un marco desde su espacio web.</translation>
    </message>
    <message>
        <source>Paste this code into a page that lies in the folder that holds the folder &quot;%1&quot;. For pages in other folders, WordPress or a site builder, give the web address of that folder on step 6.</source>
        <translation>Pegue este código en una página que esté en la carpeta que contiene la carpeta «%1». Para páginas de otras carpetas, WordPress o un creador de sitios web, indique la dirección web de esa carpeta en el paso 6.</translation>
    </message>
    <message>
        <source>Upload the folder &quot;%1&quot; from %2 to your web space, into the folder that holds your page.</source>
        <translation>Suba la carpeta «%1» de %2 a su espacio web, a la carpeta que contiene su página.</translation>
    </message>
    <message>
        <source>Upload the folder &quot;%1&quot; from %2 into the folder at %3 on your web space.</source>
        <translation>Suba la carpeta «%1» de %2 a la carpeta %3 de su espacio web.</translation>
    </message>
    <message>
        <source>Letters such as &quot;ä&quot; and signs such as &quot;&amp;&quot; in the folder&apos;s name stand as &quot;%C3%A4&quot; and &quot;%26&quot; in the code: that is how web addresses carry them, and browsers read them back as they are.</source>
        <translation>Las letras como «ä» y los signos como «&amp;» del nombre de la carpeta aparecen como «%C3%A4» y «%26» en el código: así los llevan las direcciones web, y los navegadores los leen tal como son.</translation>
    </message>
    <message>
        <source>Paste this code where the player should be: into a page of your own, or in WordPress into a &quot;Custom HTML&quot; block (WordPress keeps it only from administrators and editors).</source>
        <translation>{'de': 'Fügen Sie diesen Code dort ein, wo der Player stehen soll: in eine eigene Seite oder in WordPress in einen Block „Individuelles HTML“ (WordPress behält ihn nur von Administratoren und Redakteuren).', 'fr': 'Collez ce code là où le lecteur doit apparaître : dans une page à vous, ou dans WordPress dans un bloc « HTML personnalisé » (WordPress ne le garde que venant des administrateurs et des éditeurs).', 'es': 'Pegue este código donde deba estar el reproductor: en una página propia, o en WordPress en un bloque «HTML personalizado» (WordPress solo lo conserva si lo pega un administrador o un editor).'}</translation>
    </message>
</context>
<context>
    <name>TEncodingChoicesPanel</name>
    <message>
        <source>Sample Rate (Hz)</source>
        <translation>Muestreo (Hz)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>M&amp;ono</translation>
    </message>
    <message>
        <source>S&amp;tereo</source>
        <translation>Es&amp;téreo</translation>
    </message>
    <message>
        <source>Bit Rate (&amp;kbs)</source>
        <translation>Bitrate (&amp;kbit/s)</translation>
    </message>
    <message>
        <source>Bit Rate (kbs)</source>
        <translation>Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>This sample rate needs a bit rate from %1 to %2 kbit/s.</source>
        <translation>Esta frecuencia de muestreo requiere una velocidad de %1 a %2 kbit/s.</translation>
    </message>
</context>
<context>
    <name>TImageSelector</name>
    <message>
        <source>Design %1</source>
        <translation>Diseño %1</translation>
    </message>
</context>
<context>
    <name>TLoopStep</name>
    <message>
        <source>Background Loop Title</source>
        <translation>Bucle de fondo</translation>
    </message>
    <message>
        <source>Loop Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Check &amp;this box to use a background audio loop</source>
        <translation>&amp;Usar un bucle de audio de fondo</translation>
    </message>
    <message>
        <source>Start &amp;Volume For Audio Loop:</source>
        <translation>&amp;Volumen inicial del bucle:</translation>
    </message>
    <message>
        <source>&amp;Loop Lead Time:</source>
        <translation>&amp;Tiempo previo:</translation>
    </message>
    <message>
        <source>(number of seconds before fade down)</source>
        <translation>(segundos antes de bajar)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Back&amp;ground Volume for Audio Loop:</source>
        <translation>Volumen de fondo del &amp;bucle:</translation>
    </message>
    <message>
        <source>Loop &amp;End Time:</source>
        <translation>T&amp;iempo final:</translation>
    </message>
    <message>
        <source>(number of seconds after any fade)</source>
        <translation>(segundos tras el fundido)</translation>
    </message>
    <message>
        <source>&amp;Fade Up Background Loop</source>
        <translation>&amp;Fundido de entrada</translation>
    </message>
    <message>
        <source>Fade &amp;Out Background Loop</source>
        <translation>Fundido &amp;de salida</translation>
    </message>
    <message>
        <source>SelectedLoop</source>
        <extracomment>Shown where the chosen loop&apos;s title goes while no loop is chosen: in English the label&apos;s name, kept as it always was; translate it as &quot;No loop chosen&quot;.</extracomment>
        <translation>Ningún bucle elegido</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Oír</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Cargar desde archivo...</translation>
    </message>
    <message>
        <source>&amp;Add More Loops...</source>
        <translation>&amp;Más bucles...</translation>
    </message>
    <message>
        <source>Background loops</source>
        <translation>Bucles de fondo</translation>
    </message>
    <message>
        <source>Own loop of %1</source>
        <translation>Bucle propio de %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A volume in per cent, as the language writes it (&quot;100 %&quot; in German).</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TMediaDevice</name>
    <message>
        <source>Unable to open %1: only .wav and .mp3 files can be played</source>
        <translation>No se puede abrir %1: solo se pueden reproducir archivos .wav y .mp3</translation>
    </message>
    <message>
        <source>Unable to %1: no sound file is open</source>
        <translation>No se puede %1: no hay ningún archivo de sonido abierto</translation>
    </message>
    <message>
        <source>record</source>
        <translation>grabar</translation>
    </message>
    <message>
        <source>play</source>
        <translation>reproducir</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>detener</translation>
    </message>
    <message>
        <source>seek</source>
        <translation>desplazarse</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
</context>
<context>
    <name>TOptionsStep</name>
    <message>
        <source>there is no web site of that name</source>
        <translation>no existe ningún sitio web con ese nombre</translation>
    </message>
    <message>
        <source>the web site refused the connection</source>
        <translation>el sitio web rechazó la conexión</translation>
    </message>
    <message>
        <source>the web site did not answer</source>
        <translation>el sitio web no respondió</translation>
    </message>
    <message>
        <source>this computer is not connected to the Internet</source>
        <translation>este equipo no está conectado a Internet</translation>
    </message>
    <message>
        <source>the web site cannot be reached from here</source>
        <translation>el sitio web no es accesible desde aquí</translation>
    </message>
    <message>
        <source>the web site&apos;s security certificate is not valid</source>
        <translation>el certificado de seguridad del sitio web no es válido</translation>
    </message>
    <message>
        <source>Check &amp;this box to start the vantor web audio player automatically</source>
        <translation>&amp;Marque para que el reproductor empiece solo</translation>
    </message>
    <message>
        <source>Check this box to &amp;send your prospect to a URL at the end of audio</source>
        <translation>Marque &amp;para enviar al visitante a una URL al final</translation>
    </message>
    <message>
        <source>Click To &amp;Verify The Auto-Send URL</source>
        <translation>&amp;Haga clic para comprobar la URL</translation>
    </message>
    <message>
        <source>&amp;What your message says (for visitors who cannot hear it):</source>
        <translation>&amp;Lo que dice su mensaje (para los visitantes que no pueden oírlo):</translation>
    </message>
    <message>
        <source>What your message says (for visitors who cannot hear it)</source>
        <translation>Lo que dice su mensaje (para los visitantes que no pueden oírlo)</translation>
    </message>
    <message>
        <source>A transcript lets visitors who cannot hear read your message. Type it above, or press Next again to go on without one.</source>
        <translation>Una transcripción permite leer su mensaje a los visitantes que no pueden oírlo. Escríbala arriba o pulse de nuevo Siguiente para continuar sin ella.</translation>
    </message>
    <message>
        <source>The page did not open</source>
        <translation>La página no se abrió</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>Not a web page</source>
        <translation>No es una página web</translation>
    </message>
    <message>
        <source>Not a web address</source>
        <translation>No es una dirección web</translation>
    </message>
    <message>
        <source>Web address to send visitors to</source>
        <translation>Dirección web a la que enviar a los visitantes</translation>
    </message>
    <message>
        <source>&quot;%1:&quot; addresses cannot be used. Visitors can only be sent to web pages: http://, https:// or an address relative to the page.</source>
        <translation>No se pueden usar direcciones &quot;%1:&quot;. Solo se puede enviar a los visitantes a páginas web: http://, https:// o una dirección relativa a la página.</translation>
    </message>
    <message>
        <source>The page at the address above opens here when you click &quot;%1&quot;.</source>
        <translation>La página de la dirección de arriba se abre aquí cuando pulsa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address starting with http:// or https://, so it is not opened here. The player will still send visitors to it as typed, relative to its page.</source>
        <translation>&quot;%1&quot; no es una dirección web que empiece por http:// o https://, así que no se abre aquí. El reproductor enviará igualmente a los visitantes a ella tal como está escrita, relativa a su página.</translation>
    </message>
</context>
<context>
    <name>TPreviewStep</name>
    <message>
        <source>&amp;Play or pause the preview</source>
        <translation>&amp;Reproducir o pausar la vista previa</translation>
    </message>
    <message>
        <source>Cannot read the sample page &quot;%1&quot;: %2</source>
        <translation>No se puede leer la página de ejemplo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Preview of your player</source>
        <translation>Vista previa de su reproductor</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Encoding Sound</source>
        <translation>Codificando el sonido</translation>
    </message>
    <message>
        <source>Audio conversion</source>
        <translation>Conversión de audio</translation>
    </message>
</context>
<context>
    <name>TProjectStep</name>
    <message>
        <source>Select A &amp;Name For The Audio Player ( use no spaces ) :</source>
        <translation>&amp;Elija un nombre para el reproductor (sin espacios):</translation>
    </message>
    <message>
        <source>1. These symbols cannot be used in project name:</source>
        <translation>1. Estos símbolos no se pueden usar en el nombre:</translation>
    </message>
    <message>
        <source>2. Project Name cannot be blank</source>
        <translation>2. El nombre del proyecto no puede estar vacío</translation>
    </message>
    <message>
        <source>Select An Existing/New &amp;Folder To Save The Audio Player Files:</source>
        <translation>Elija &amp;una carpeta existente/nueva para los archivos del reproductor:</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Cr&amp;eate Subfolder...</source>
        <translation>Crear &amp;subcarpeta...</translation>
    </message>
    <message>
        <source>Location Of Vantor Web Audio Example HTML:</source>
        <translation>Ubicación de la página de ejemplo Vantor Web Audio (HTML):</translation>
    </message>
    <message>
        <source>Select a folder where all files will be saved to:</source>
        <translation>Elija la carpeta donde se guardarán todos los archivos:</translation>
    </message>
    <message>
        <source>Create subfolder in selected folder</source>
        <translation>Crear una subcarpeta en la carpeta elegida</translation>
    </message>
    <message>
        <source>Enter fodler name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Symbols \/:?*|&quot;&lt;&gt; cannot be used in folder name</source>
        <translation>Los símbolos \/:?*|&quot;&lt;&gt; no se pueden usar en el nombre de una carpeta</translation>
    </message>
    <message>
        <source>Error craeting subfloder</source>
        <translation>Error al crear la subcarpeta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Subcarpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a folder name</source>
        <translation>&quot;%1&quot; no se puede usar como nombre de carpeta</translation>
    </message>
    <message>
        <source>&amp;Web address of the folder you upload to:</source>
        <translation>&amp;Dirección web de la carpeta a la que sube los archivos:</translation>
    </message>
    <message>
        <source>Optional. With it, the code you paste works on every page of your site.</source>
        <translation>Opcional. Con ella, el código que pega funciona en todas las páginas de su sitio.</translation>
    </message>
    <message>
        <source>Folder To Upload To Your Web Space:</source>
        <translation>Carpeta que se sube a su espacio web:</translation>
    </message>
    <message>
        <source>Its address on the web: %1</source>
        <translation>Su dirección en la web: %1</translation>
    </message>
</context>
<context>
    <name>TPublishDialog</name>
    <message>
        <source>Put it on my website</source>
        <translation>Publicar en mi sitio web</translation>
    </message>
    <message>
        <source>R&amp;emove site</source>
        <translation>&amp;Quitar sitio</translation>
    </message>
    <message>
        <source>SFTP (SSH), the safest</source>
        <translation>SFTP (SSH), el más seguro</translation>
    </message>
    <message>
        <source>FTPS (FTP with TLS)</source>
        <translation>FTPS (FTP con TLS)</translation>
    </message>
    <message>
        <source>FTP (unprotected)</source>
        <translation>FTP (sin protección)</translation>
    </message>
    <message>
        <source>WebDAV over https</source>
        <translation>WebDAV por https</translation>
    </message>
    <message>
        <source>for example ftp.myshop.com</source>
        <translation>por ejemplo ftp.mitienda.es</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>habitual</translation>
    </message>
    <message>
        <source>for example /var/www/html/audio</source>
        <translation>por ejemplo /var/www/html/audio</translation>
    </message>
    <message>
        <source>for example https://www.myshop.com/audio/</source>
        <translation>por ejemplo https://www.mitienda.es/audio/</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>S&amp;itio:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Protocolo:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>Pue&amp;rto:</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;vidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Folder on the server:</source>
        <translation>Carpe&amp;ta en el servidor:</translation>
    </message>
    <message>
        <source>We&amp;b address of that folder:</source>
        <translation>Dirección &amp;web de esa carpeta:</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>Pro&amp;bar la conexión</translation>
    </message>
    <message>
        <source>Publis&amp;h</source>
        <translation>Pub&amp;licar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cancel&amp;ar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>What happened:</source>
        <translation>Lo que ha pasado:</translation>
    </message>
    <message>
        <source>T&amp;ag for your page:</source>
        <translation>Etiqueta para su pá&amp;gina:</translation>
    </message>
    <message>
        <source>Cop&amp;y tag</source>
        <translation>C&amp;opiar etiqueta</translation>
    </message>
    <message>
        <source>Open the &amp;sample page</source>
        <translation>Abrir la página de e&amp;jemplo</translation>
    </message>
    <message>
        <source>A new site...</source>
        <translation>Un sitio nuevo...</translation>
    </message>
    <message>
        <source>My website</source>
        <translation>Mi sitio web</translation>
    </message>
    <message>
        <source>The password is kept in your desktop&apos;s keyring, never in a file.</source>
        <translation>La contraseña se guarda en el llavero de su escritorio, nunca en un archivo.</translation>
    </message>
    <message>
        <source>No keyring answers on this desktop: the password is kept only while the program runs, and asked for again next time.</source>
        <translation>Ningún llavero responde en este escritorio: la contraseña solo se guarda mientras el programa está abierto y se volverá a pedir la próxima vez.</translation>
    </message>
    <message>
        <source>empty: your SSH key is used</source>
        <translation>vacía: se usa su clave SSH</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Something is missing: %1.</source>
        <translation>Falta algo: %1.</translation>
    </message>
    <message>
        <source>Plain FTP sends your password and your files unprotected: anyone on the way (a public Wi-Fi, say) can read them. Use SFTP or FTPS if your host offers them.

Use plain FTP for this site all the same?</source>
        <translation>El FTP simple envía su contraseña y sus archivos sin protección: cualquiera en el camino (una Wi-Fi pública, por ejemplo) puede leerlos. Use SFTP o FTPS si su proveedor los ofrece.

¿Usar de todos modos FTP simple para este sitio?</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>Accept it and go on?</source>
        <translation>¿Aceptarlo y continuar?</translation>
    </message>
    <message>
        <source>The server did not take the password. Password for %1 on %2:</source>
        <translation>El servidor no aceptó la contraseña. Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>The connection works: %1 took the user name and password, and the folder &quot;%2&quot; is there and may be written.</source>
        <translation>La conexión funciona: %1 aceptó el nombre de usuario y la contraseña, y la carpeta «%2» existe y se puede escribir en ella.</translation>
    </message>
    <message>
        <source>The server already had this player: nothing needed sending.</source>
        <translation>El servidor ya tenía este reproductor: no hizo falta enviar nada.</translation>
    </message>
    <message>
        <source>Looking at the live player...</source>
        <translation>Revisando el reproductor publicado...</translation>
    </message>
    <message>
        <source>Good: </source>
        <translation>Bien: </translation>
    </message>
    <message>
        <source>Worth a look: </source>
        <translation>Conviene revisar: </translation>
    </message>
    <message>
        <source>Problem: </source>
        <translation>Problema: </translation>
    </message>
    <message>
        <source>Cancelled. The player published before (if any) is as it was.</source>
        <translation>Cancelado. El reproductor publicado antes (si lo hay) sigue como estaba.</translation>
    </message>
    <message>
        <source>The player published before (if any) is as it was.</source>
        <translation>El reproductor publicado antes (si lo hay) sigue como estaba.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Waiting for another publish of this player to end...</source>
        <translation>Esperando a que termine otra publicación de este reproductor...</translation>
    </message>
    <message>
        <source>Comparing with the files on the server...</source>
        <translation>Comparando con los archivos del servidor...</translation>
    </message>
    <message>
        <source>Sending file %1 of %2: %3 of %4 KB</source>
        <translation>Enviando el archivo %1 de %2: %3 de %4 KB</translation>
    </message>
    <message>
        <source>Putting the files in place...</source>
        <translation>Colocando los archivos en su sitio...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Not done.</source>
        <translation>No se hizo.</translation>
    </message>
    <message>
        <source>Sent %1 file(s) (%2 KB); the player went in place whole.</source>
        <translation>%1 archivo(s) enviado(s) (%2 KB); el reproductor quedó completo en su sitio.</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, quedan unos %1 s</translation>
    </message>
</context>
<context>
    <name>TSiteHelpDialog</name>
    <message>
        <source>Putting the player on your site</source>
        <translation>Poner el reproductor en su sitio</translation>
    </message>
    <message>
        <source>the web address of that folder</source>
        <translation>la dirección web de esa carpeta</translation>
    </message>
    <message>
        <source>Give the web address of the folder you upload to on step 6 first (for example https://www.myshop.com/audio/): then the code works on every page of your site.</source>
        <translation>Indique primero en el paso 6 la dirección web de la carpeta a la que sube los archivos (por ejemplo https://www.myshop.com/audio/): así el código funciona en todas las páginas de su sitio.</translation>
    </message>
    <message>
        <source>Your own web space</source>
        <translation>Su propio espacio web</translation>
    </message>
    <message>
        <source>Connect to your web space with your FTP or SFTP program, or open your host&apos;s file manager.</source>
        <translation>Conéctese a su espacio web con su programa FTP o SFTP, o abra el administrador de archivos de su proveedor.</translation>
    </message>
    <message>
        <source>Upload the folder %1 into the folder whose address you gave, %2 (for example a folder &quot;audio&quot; beside your pages).</source>
        <translation>Suba la carpeta %1 a la carpeta cuya dirección indicó, %2 (por ejemplo una carpeta «audio» junto a sus páginas).</translation>
    </message>
    <message>
        <source>Paste the script code into your page&apos;s HTML where the player should be, and upload the page.</source>
        <translation>Pegue el código del script en el HTML de su página, donde deba estar el reproductor, y suba la página.</translation>
    </message>
    <message>
        <source>WordPress</source>
        <translation>WordPress</translation>
    </message>
    <message>
        <source>Upload the folder %1 with your host&apos;s file manager or an SFTP program, for example into wp-content/uploads/ (its web address is then that of your site followed by wp-content/uploads/). The media library does not take the player&apos;s files.</source>
        <translation>Suba la carpeta %1 con el administrador de archivos de su proveedor o un programa SFTP, por ejemplo a wp-content/uploads/ (su dirección web es entonces la de su sitio seguida de wp-content/uploads/). La biblioteca de medios no acepta los archivos del reproductor.</translation>
    </message>
    <message>
        <source>Edit the page, add a &quot;Custom HTML&quot; block where the player should be, and paste the script code.</source>
        <translation>Edite la página, añada un bloque «HTML personalizado» donde deba estar el reproductor y pegue el código del script.</translation>
    </message>
    <message>
        <source>A site builder</source>
        <translation>Un creador de sitios web</translation>
    </message>
    <message>
        <source>Upload the folder %1 to a web space of your own as above: a site builder cannot hold the player&apos;s files.</source>
        <translation>Suba la carpeta %1 a un espacio web propio como arriba: un creador de sitios web no puede alojar los archivos del reproductor.</translation>
    </message>
    <message>
        <source>Add an HTML or embed block where the player should be, and paste the frame code.</source>
        <translation>Añada un bloque HTML o de inserción donde deba estar el reproductor y pegue el código del marco.</translation>
    </message>
    <message>
        <source>The manual gives the same steps: man VantorWebAudio.</source>
        <translation>El manual da los mismos pasos: man VantorWebAudio.</translation>
    </message>
    <message>
        <source>If the player does not show where you pasted the script code, the editor put it in in a way that browsers run no script from: paste the frame code there instead.</source>
        <translation>Si el reproductor no aparece donde pegó el código del script, el editor lo insertó de una forma con la que los navegadores no ejecutan ningún script: pegue ahí el código del marco.</translation>
    </message>
    <message>
        <source>WordPress keeps scripts and frames only from administrators and editors: it removes both from an author&apos;s page, so an author asks one of them to paste the code.</source>
        <translation>{'de': 'WordPress behält Skripte und Frames nur von Administratoren und Redakteuren: Aus der Seite eines Autors entfernt es beide, daher bittet ein Autor einen von ihnen, den Code einzufügen.', 'fr': 'WordPress ne garde les scripts et les cadres que venant des administrateurs et des éditeurs : il les retire tous deux de la page d’un auteur, qui demande donc à l’un d’eux de coller le code.', 'es': 'WordPress solo conserva scripts y marcos si los pega un administrador o un editor: los quita de la página de un autor, así que el autor pide a uno de ellos que pegue el código.'}</translation>
    </message>
</context>
<context>
    <name>TSoundRecorder</name>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Go to begin</source>
        <translation>Ir al principio</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>TStylePreview</name>
    <message>
        <source>Player style preview</source>
        <translation>Vista previa del estilo del reproductor</translation>
    </message>
    <message>
        <source>The player preview cannot be shown.</source>
        <translation>No se puede mostrar la vista previa del reproductor.</translation>
    </message>
    <message>
        <source>Your choices are still kept and saved. Installing Vantor Web Audio again brings the preview back.</source>
        <translation>Sus opciones se conservan y se guardan. Si vuelve a instalar Vantor Web Audio, la vista previa volverá.</translation>
    </message>
    <message>
        <source>The player preview page %1 could not be shown.</source>
        <translation>No se pudo mostrar la página de vista previa del reproductor %1.</translation>
    </message>
</context>
<context>
    <name>TStyleStep</name>
    <message>
        <source>1  Button</source>
        <translation>1 botón</translation>
    </message>
    <message>
        <source>3  Buttons</source>
        <translation>3 botones</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>A&amp;ncho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source> The colour palette is left out of step 3; the player&apos;s colour can still be typed as hex text or chosen by clicking the colour swatch.</source>
        <translation> La paleta de colores no está en el paso 3; el color del reproductor se puede escribir en hexadecimal o elegir con un clic en la muestra de color.</translation>
    </message>
    <message>
        <source>&amp;or Hex:</source>
        <translation>&amp;o hex.:</translation>
    </message>
    <message>
        <source>The design picture %1 cannot be read</source>
        <translation>No se puede leer la imagen del diseño %1</translation>
    </message>
    <message>
        <source>Buttons %1 px: under %2 px is hard to tap</source>
        <translation>Botones de %1 px: por debajo de %2 px cuesta tocarlos</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Player design</source>
        <translation>Diseño del reproductor</translation>
    </message>
    <message>
        <source>Player colour</source>
        <translation>Color del reproductor</translation>
    </message>
    <message>
        <source>Choose another colour</source>
        <translation>Elegir otro color</translation>
    </message>
    <message>
        <source>&amp;Design:</source>
        <translation>&amp;Diseño:</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>Colo&amp;r:</translation>
    </message>
</context>
<context>
    <name>TVoicePolishPanel</name>
    <message>
        <source>Voice polish</source>
        <translation>Mejora de la voz</translation>
    </message>
    <message>
        <source>&amp;Even out the loudness</source>
        <translation>&amp;Igualar el volumen</translation>
    </message>
    <message>
        <source>Tr&amp;im silence at the start and end</source>
        <translation>Recortar silencios al inicio &amp;y final</translation>
    </message>
    <message>
        <source>Re&amp;duce background noise</source>
        <translation>Reducir el ruido de &amp;fondo</translation>
    </message>
    <message>
        <source>How loud your voice is shows here once it is recorded or loaded.</source>
        <translation>Aquí verá con qué volumen suena su voz una vez grabada o cargada.</translation>
    </message>
    <message>
        <source>Your voice could not be measured: %1</source>
        <translation>No se pudo medir su voz: %1</translation>
    </message>
</context>
<context>
    <name>TVoiceStep</name>
    <message>
        <source>Sound files (*.wav *.mp3);;Wave files (*.wav);;MP3 files (*.mp3)</source>
        <translation>Archivos de sonido (*.wav *.mp3);;Archivos Wave (*.wav);;Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Record a new audio &amp;file using your PC microphone</source>
        <translation>Grabar &amp;un audio nuevo con el micrófono de su PC</translation>
    </message>
    <message>
        <source>&amp;Use an existing audio file in .MP3 or .WAV format</source>
        <translation>Usar un archivo de audio &amp;existente en formato .MP3 o .WAV</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Ca&amp;rgar...</translation>
    </message>
    <message>
        <source>Click Load to choose a file</source>
        <translation>Pulse Cargar para elegir un archivo</translation>
    </message>
    <message>
        <source>Position -</source>
        <translation>Posición -</translation>
    </message>
    <message>
        <source>Length   -</source>
        <translation>Duración -</translation>
    </message>
    <message>
        <source>Output size -</source>
        <translation>Tamaño final -</translation>
    </message>
    <message>
        <source>There is no voice message yet. Record one or load a sound file in step 1.</source>
        <translation>Todavía no hay ningún mensaje de voz. Grabe uno o cargue un archivo de sonido en el paso 1.</translation>
    </message>
    <message>
        <source>The audio file is already selected.
%1
Are you sure you want to close it and to make new record?
</source>
        <translation>El archivo de audio ya está seleccionado.
%1
¿Seguro que desea cerrarlo y hacer una grabación nueva?
</translation>
    </message>
    <message>
        <source>Audio file is selected</source>
        <translation>Archivo de audio seleccionado</translation>
    </message>
    <message>
        <source>Click &quot;Load&quot; to open a file</source>
        <translation>Pulse &quot;Cargar&quot; para abrir un archivo</translation>
    </message>
    <message>
        <source>Audio data will be losed</source>
        <translation>Se perderán los datos de audio</translation>
    </message>
    <message>
        <source>You have recorded sound now.
Are you sure you want to delete this record?</source>
        <translation>Acaba de grabar un sonido.
¿Seguro que desea borrar esta grabación?</translation>
    </message>
    <message>
        <source>C&amp;hange a player you saved before</source>
        <translation>Ca&amp;mbiar un reproductor guardado</translation>
    </message>
    <message>
        <source>Change a player you saved before</source>
        <translation>Cambiar un reproductor guardado</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Saved players (setup.xml VantorWebAudio-*.html)</source>
        <translation>Reproductores guardados (setup.xml VantorWebAudio-*.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Click Open to choose a player you saved</source>
        <translation>Pulse Abrir para elegir un reproductor guardado</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player &quot;%1&quot;: %2</source>
        <translation>No se puede leer la voz del reproductor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 saved voice, %2</source>
        <translation>%1 voz guardada, %2</translation>
    </message>
</context>
<context>
    <name>TempDir</name>
    <message>
        <source>Unable to create a private temporary folder (%1): %2</source>
        <translation>No se puede crear una carpeta temporal privada (%1): %2</translation>
    </message>
    <message>
        <source>Unable to create a folder in the temporary folder %1: %2</source>
        <translation>No se puede crear una carpeta en la carpeta temporal %1: %2</translation>
    </message>
</context>
<context>
    <name>TemplateText</name>
    <message>
        <source>The built-in template &quot;%1&quot; is missing</source>
        <translation>Falta la plantilla integrada &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>--lang needs a language: %1</source>
        <translation>--lang necesita un idioma: %1</translation>
    </message>
    <message>
        <source>--lang: there is no translation into &apos;%1&apos;; the languages are %2</source>
        <translation>--lang: no hay traducción a &apos;%1&apos;; los idiomas son %2</translation>
    </message>
</context>
<context>
    <name>VerbHelp</name>
    <message>
        <source>the project name, which names the package folder and the sample page (Project1)</source>
        <translation>el nombre del proyecto, que da nombre a la carpeta del paquete y a la página de ejemplo (Project1)</translation>
    </message>
    <message>
        <source>the player&apos;s design (1)</source>
        <translation>el diseño del reproductor (1)</translation>
    </message>
    <message>
        <source>one button or three (3)</source>
        <translation>un botón o tres (3)</translation>
    </message>
    <message>
        <source>the player&apos;s colour (#C7DDF2, a light blue)</source>
        <translation>el color del reproductor (#C7DDF2, un azul claro)</translation>
    </message>
    <message>
        <source>the player&apos;s width in pixels; the height follows in the design&apos;s proportions unless --height is given</source>
        <translation>el ancho del reproductor en píxeles; el alto sigue las proporciones del diseño salvo que se indique --height</translation>
    </message>
    <message>
        <source>its height (60); the width follows unless given</source>
        <translation>su alto (60); el ancho se ajusta si no se indica</translation>
    </message>
    <message>
        <source>the loop&apos;s volume before and after the voice (100)</source>
        <translation>el volumen del bucle antes y después de la voz (100)</translation>
    </message>
    <message>
        <source>its volume while the voice speaks (20)</source>
        <translation>su volumen mientras habla la voz (20)</translation>
    </message>
    <message>
        <source>seconds of loop before the voice (3)</source>
        <translation>segundos de bucle antes de la voz (3)</translation>
    </message>
    <message>
        <source>seconds of loop after the voice (3)</source>
        <translation>segundos de bucle después de la voz (3)</translation>
    </message>
    <message>
        <source>the voice&apos;s MP3 bit rate in kbit/s: 8, 16, 32, 64, 128 or 256 (16)</source>
        <translation>la tasa de bits MP3 de la voz en kbit/s: 8, 16, 32, 64, 128 o 256 (16)</translation>
    </message>
    <message>
        <source>its sample rate: 11025, 22050, 44100 or 48000 (22050); 256 kbit/s always gets 44100, 8 and 16 at most 22050</source>
        <translation>su frecuencia de muestreo: 11025, 22050, 44100 o 48000 (22050); 256 kbit/s siempre usa 44100, 8 y 16 como mucho 22050</translation>
    </message>
    <message>
        <source>what the message says, as UTF-8 text, for visitors who cannot hear it: the HTML5 player offers it</source>
        <translation>lo que dice el mensaje, como texto UTF-8, para los visitantes que no pueden oírlo: el reproductor HTML5 lo ofrece</translation>
    </message>
    <message>
        <source>leave out the HTML5 player: the Flash movie alone</source>
        <translation>omitir el reproductor HTML5: solo la película Flash</translation>
    </message>
    <message>
        <source>show no encoding progress (shown only on a terminal)</source>
        <translation>no mostrar el progreso de la codificación (solo se muestra en un terminal)</translation>
    </message>
    <message>
        <source>Print each MP3 file&apos;s playing time in milliseconds, as the wizard measures it for setup.xml. A file that cannot be read, or holds no MP3 frames, is reported and the exit status is 1.</source>
        <translation>Muestra la duración de cada archivo MP3 en milisegundos, tal como la mide el asistente para setup.xml. Un archivo que no se puede leer o no contiene tramas MP3 se indica y el estado de salida es 1.</translation>
    </message>
    <message>
        <source>Print a Flash movie&apos;s header, stage, frame fields and tag count</source>
        <translation>Muestra la cabecera, el escenario, los campos de fotogramas y el número de etiquetas de una película Flash</translation>
    </message>
    <message>
        <source>Set a Flash movie&apos;s stage size in pixels, in place</source>
        <translation>Fija el tamaño del escenario de una película Flash en píxeles, en el propio archivo</translation>
    </message>
    <message>
        <source>the voice message, a WAV or MP3 file (required without --from)</source>
        <translation>el mensaje de voz, un archivo WAV o MP3 (obligatorio sin --from)</translation>
    </message>
    <message>
        <source>where the package folder and the sample page go (required without --from; made when missing)</source>
        <translation>dónde van la carpeta del paquete y la página de ejemplo (obligatorio sin --from; se crea si falta)</translation>
    </message>
    <message>
        <source>start from a package made before: its folder, its sample page or its setup.xml; --out and --name then default to its own place, so it is changed in place</source>
        <translation>partir de un paquete creado antes: su carpeta, su página de ejemplo o su setup.xml; --out y --name toman entonces su propio lugar, así que se cambia donde está</translation>
    </message>
    <message>
        <source>the player starts by itself (--no-autoplay: it waits for a click)</source>
        <translation>el reproductor empieza solo (--no-autoplay: espera un clic)</translation>
    </message>
    <message>
        <source>the web address the visitor is sent to when the message has ended: http://, https:// or relative to the page (--no-jump-url: none)</source>
        <translation>la dirección web a la que se envía al visitante al terminar el mensaje: http://, https:// o relativa a la página (--no-jump-url: ninguna)</translation>
    </message>
    <message>
        <source>a background loop under the voice (none; --no-loop: none)</source>
        <translation>un bucle de fondo bajo la voz (ninguno; --no-loop: ninguno)</translation>
    </message>
    <message>
        <source>fade the background loop up (--no-fade-up: not)</source>
        <translation>fundido de entrada del bucle de fondo (--no-fade-up: sin él)</translation>
    </message>
    <message>
        <source>fade the background loop out (--no-fade-out: not)</source>
        <translation>fundido de salida del bucle de fondo (--no-fade-out: sin él)</translation>
    </message>
    <message>
        <source>encode two channels (--mono: one, as without it)</source>
        <translation>codificar dos canales (--mono: uno, como sin la opción)</translation>
    </message>
    <message>
        <source>with --from: leave out the package&apos;s transcript</source>
        <translation>con --from: omitir la transcripción del paquete</translation>
    </message>
    <message>
        <source>Put a saved package on your web space, whole or not at all, then look at the live player and print its script tag with the live address. Only files whose bytes changed are sent; they go up under temporary names and are renamed into place once all have arrived, so visitors never load half a player and a failed publish leaves the earlier one playing. The password comes from the keyring, from VWA_PASSWORD, or is asked for on the terminal; it is never an option. ADDRESS is sftp://USER@HOST[:PORT]/FOLDER, ftps:// (FTP with TLS), ftp:// (unprotected) or davs:// (WebDAV over https). Exit status 1 also when the live player has a fault.</source>
        <translation>Publicar un paquete guardado en su espacio web, completo o nada, y después revisar el reproductor publicado y mostrar su etiqueta script con la dirección publicada. Solo se envían los archivos cuyos bytes cambiaron; suben con nombres provisionales y se renombran a su sitio cuando han llegado todos, así que los visitantes nunca cargan medio reproductor y una publicación fallida deja sonando el anterior. La contraseña viene del llavero, de VWA_PASSWORD o se pide en el terminal; nunca es una opción. DIRECCIÓN es sftp://USUARIO@SERVIDOR[:PUERTO]/CARPETA, ftps:// (FTP con TLS), ftp:// (sin protección) o davs:// (WebDAV por https). Código de salida 1 también si el reproductor publicado tiene un fallo.</translation>
    </message>
    <message>
        <source>a site kept by the wizard or --save-site</source>
        <translation>un sitio guardado por el asistente o con --save-site</translation>
    </message>
    <message>
        <source>where the files go: sftp://USER@HOST:PORT/FOLDER, ftps://..., ftp://... or davs://...</source>
        <translation>adónde van los archivos: sftp://USUARIO@SERVIDOR:PUERTO/CARPETA, ftps://..., ftp://... o davs://...</translation>
    </message>
    <message>
        <source>the address at which visitors see that folder, such as https://www.example.com/audio/</source>
        <translation>la dirección en la que los visitantes ven esa carpeta, por ejemplo https://www.example.com/audio/</translation>
    </message>
    <message>
        <source>keep the site under that name for --site, and its password in the keyring</source>
        <translation>guardar el sitio con ese nombre para --site, y su contraseña en el llavero</translation>
    </message>
    <message>
        <source>accept an SFTP server this computer does not know yet, by its key&apos;s fingerprint (then kept in ~/.ssh/known_hosts)</source>
        <translation>aceptar un servidor SFTP que este ordenador aún no conoce, por la huella de su clave (que luego se guarda en ~/.ssh/known_hosts)</translation>
    </message>
    <message>
        <source>accept a certificate no authority vouches for (FTPS, WebDAV), by its key&apos;s fingerprint</source>
        <translation>aceptar un certificado que ninguna autoridad avala (FTPS, WebDAV), por la huella de su clave</translation>
    </message>
    <message>
        <source>send nothing: only look at the player already there</source>
        <translation>no enviar nada: solo revisar el reproductor que ya está allí</translation>
    </message>
    <message>
        <source>show no progress</source>
        <translation>no mostrar el progreso</translation>
    </message>
    <message>
        <source>the web address of the folder the package folder is uploaded into, such as https://www.myshop.com/audio/ (http:// or https://): the tag printed and the addresses the embed script writes are then absolute, so one tag works on every page of the site</source>
        <translation>la dirección web de la carpeta a la que se sube la carpeta del paquete, por ejemplo https://www.myshop.com/audio/ (http:// o https://): la etiqueta mostrada y las direcciones que escribe el script de inserción son entonces absolutas, de modo que una etiqueta funciona en todas las páginas del sitio</translation>
    </message>
    <message>
        <source>keep the voice&apos;s loudness as it is (otherwise evened out to -16 LUFS, peaks held under -1 dBTP; a voice that would need more than +30 dB, or holds no speech, is kept as it is and said so on stderr, as is a target missed by more than 1 LU)</source>
        <translation>dejar la sonoridad de la voz como está (si no, igualada a -16 LUFS, picos por debajo de -1 dBTP; una voz que necesitaría más de +30 dB, o sin habla, se deja como está y se avisa por stderr, igual que un objetivo fallado por más de 1 LU)</translation>
    </message>
    <message>
        <source>keep what lies before the first and after the last word (otherwise cut to a quarter of a second where the speech detector hears the speech begin and end)</source>
        <translation>conservar lo que hay antes de la primera palabra y después de la última (si no, se recorta a un cuarto de segundo donde el detector de habla oye empezar y terminar el habla)</translation>
    </message>
    <message>
        <source>reduce the background noise and hum</source>
        <translation>reducir el ruido de fondo y el zumbido</translation>
    </message>
    <message>
        <source>Make a player package in FOLDER from a voice file (WAV or MP3) and print the script tag to paste into a web page. The voice is polished before it is encoded: its loudness evened out to -16 LUFS (peaks under -1 dBTP) and what lies before its first and after its last word trimmed to a quarter of a second; --no-level and --no-trim keep it as it is, --denoise also reduces the background noise. The package plays in every browser: an HTML5 player stands in for the Flash movie where there is no Flash runtime; --flash-only leaves it out, for sites that run their own. With --web-address, the tag names the package by its address on the web, so that it works on every page of the site; --iframe prints the tag of a frame that shows the player, for site builders. --quiet shows no encoding progress. With --from, change a package made before: every choice is read from it and the options given replace them; its voice is kept as it is unless --voice, other encoding choices or polish options are given, and files that come out the same are left untouched.</source>
        <translation>Crea un paquete de reproductor en FOLDER a partir de un archivo de voz (WAV o MP3) e imprime la etiqueta script que se pega en una página web. La voz se prepara antes de codificarla: su sonoridad se iguala a -16 LUFS (picos por debajo de -1 dBTP) y lo que hay antes de su primera palabra y después de la última se recorta a un cuarto de segundo; --no-level y --no-trim la dejan como está, --denoise además reduce el ruido de fondo. El paquete se reproduce en cualquier navegador: un reproductor HTML5 ocupa el lugar de la película Flash donde no hay entorno Flash; --flash-only lo omite, para sitios que tienen el suyo. Con --web-address, la etiqueta nombra el paquete por su dirección en la web, de modo que funciona en todas las páginas del sitio; --iframe imprime la etiqueta de un marco que muestra el reproductor, para los creadores de sitios. --quiet no muestra el progreso de la codificación. Con --from, cambia un paquete hecho antes: cada elección se lee de él y las opciones dadas la sustituyen; su voz se conserva como está salvo con --voice, otras opciones de codificación u opciones de preparación, y los archivos que quedan iguales no se tocan.</translation>
    </message>
    <message>
        <source>with --from: forget the package&apos;s web address</source>
        <translation>reducir el ruido de fondo y el zumbido</translation>
    </message>
    <message>
        <source>print the tag of a frame (an iframe of the package&apos;s VantorWebAudio-player.html) instead of the script tag: for site builders, and editors that take a frame but no script</source>
        <translation>{'de': 'statt des Script-Tags das Tag eines Frames ausgeben (ein iframe mit der VantorWebAudio-player.html des Pakets): für Website-Baukästen und Editoren, die einen Frame, aber kein Skript annehmen', 'fr': 'afficher la balise d’un cadre (un iframe de VantorWebAudio-player.html du paquet) au lieu de la balise script : pour les créateurs de sites et les éditeurs qui acceptent un cadre mais pas de script', 'es': 'imprimir la etiqueta de un marco (un iframe del VantorWebAudio-player.html del paquete) en lugar de la etiqueta script: para creadores de sitios y editores que aceptan un marco pero no un script'}</translation>
    </message>
</context>
<context>
    <name>VoiceFile</name>
    <message>
        <source>is cut off after %1 bytes.</source>
        <translation>se corta tras %1 bytes.</translation>
    </message>
    <message>
        <source>holds no sound.</source>
        <translation>no contiene sonido.</translation>
    </message>
    <message>
        <source>is not a WAV or MP3 file.</source>
        <translation>no es un archivo WAV ni MP3.</translation>
    </message>
    <message>
        <source>holds WAV sound the encoder cannot take: %1. Save it as 16-bit PCM WAV or as MP3.</source>
        <translation>contiene sonido WAV que el codificador no admite: %1. Guárdelo como WAV PCM de 16 bits o como MP3.</translation>
    </message>
    <message>
        <source>is a damaged WAV file: %1.</source>
        <translation>es un archivo WAV dañado: %1.</translation>
    </message>
    <message>
        <source>holds WAV sound but its name ends in &quot;%1&quot;; rename it to end in &quot;.wav&quot;.</source>
        <translation>contiene sonido WAV pero su nombre termina en &quot;%1&quot;; cámbielo para que termine en &quot;.wav&quot;.</translation>
    </message>
    <message>
        <source>holds no sound: it is a single MP3 frame.</source>
        <translation>no contiene sonido: es una sola trama MP3.</translation>
    </message>
    <message>
        <source>the converted sound would exceed the 4 GB a WAV file can hold</source>
        <translation>el sonido convertido superaría los 4 GB que admite un archivo WAV</translation>
    </message>
    <message>
        <source>The recording</source>
        <translation>La grabación</translation>
    </message>
    <message>
        <source>The voice file %1</source>
        <translation>El archivo de voz %1</translation>
    </message>
    <message>
        <source>holds no sound: it is empty.</source>
        <translation>no contiene sonido: está vacío.</translation>
    </message>
    <message>
        <source>cannot be opened: %1.</source>
        <translation>no se puede abrir: %1.</translation>
    </message>
    <message>
        <source>could not be decoded: %1.</source>
        <translation>no se pudo decodificar: %1.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the copy in the temporary folder &quot;%1&quot; could not be written: %2.</source>
        <translation>no se pudo convertir para el codificador: no se pudo escribir la copia en la carpeta temporal &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the temporary folder &quot;%1&quot; could not be written: %2.</source>
        <translation>no se pudo convertir para el codificador: no se pudo escribir en la carpeta temporal &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: %1.</source>
        <translation>no se pudo convertir para el codificador: %1.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote cannot be decoded: %2.</source>
        <translation>%1 se codificó en MP3, pero lo que escribió el codificador no se puede decodificar: %2.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote lasts %2 s, much less than the voice&apos;s %3 s.</source>
        <translation>%1 se codificó en MP3, pero lo que escribió el codificador dura %2 s, mucho menos que los %3 s de la voz.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote is %2, far quieter than the voice (%3 dB of full scale): its sound was lost.</source>
        <translation>%1 se codificó en MP3, pero lo que escribió el codificador está %2, mucho más bajo que la voz (%3 dB de fondo de escala): su sonido se ha perdido.</translation>
    </message>
    <message>
        <source>at %1 dB of full scale</source>
        <translation>a %1 dB de fondo de escala</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>the sound data ends early</source>
        <translation>los datos de sonido terminan antes de tiempo</translation>
    </message>
    <message>
        <source>the converted sound would exceed the 4 GB a WAV file can hold</source>
        <translation>el sonido convertido superaría los 4 GB que admite un archivo WAV</translation>
    </message>
</context>
<context>
    <name>VoicePolish</name>
    <message>
        <source>The loudness meter cannot measure %1 channels at %2 Hz</source>
        <translation>El medidor de volumen no puede medir %1 canales a %2 Hz</translation>
    </message>
    <message>
        <source>Unable to open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <source>very quiet</source>
        <translation>muy baja</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>loud</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>very loud</source>
        <translation>muy alta</translation>
    </message>
    <message>
        <source>the voice seems too quiet to level (%1; it would need +%2 dB, more than %3): is the microphone too quiet? The voice is kept as it is.</source>
        <translation>la voz parece demasiado baja para igualarla (%1; necesitaría +%2 dB, más de %3): ¿el micrófono está demasiado bajo? La voz se deja como está.</translation>
    </message>
    <message>
        <source>no speech was heard in the voice (%1): is the microphone silent? The voice is kept as it is, not levelled.</source>
        <translation>no se oyó ninguna palabra en la voz (%1): ¿el micrófono está mudo? La voz se deja como está, sin igualar.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 no se pudo leer: %2.</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2.</source>
        <translation>%1 no se pudo decodificar: %2.</translation>
    </message>
    <message>
        <source>The speech processing of WebRTC could not be started</source>
        <translation>No se pudo iniciar el procesamiento de voz de WebRTC</translation>
    </message>
    <message>
        <source>The speech processing of WebRTC failed (%1)</source>
        <translation>El procesamiento de voz de WebRTC falló (%1)</translation>
    </message>
    <message>
        <source>about right</source>
        <translation>adecuada</translation>
    </message>
    <message>
        <source>Your voice is silent.</source>
        <translation>Su voz está en silencio.</translation>
    </message>
    <message>
        <source>Your voice is %1.</source>
        <translation>Su voz es %1.</translation>
    </message>
    <message>
        <source>Your voice was %1; it came out quieter than a radio voice.</source>
        <translation>Su voz era %1; ha quedado más baja que una voz de la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it came out louder than a radio voice.</source>
        <translation>Su voz era %1; ha quedado más alta que una voz de la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it is now as loud as a radio voice.</source>
        <translation>Su voz era %1; ahora suena tan alta como una voz de la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it will be made as loud as a radio voice.</source>
        <translation>Su voz era %1; se hará tan alta como una voz de la radio.</translation>
    </message>
    <message>
        <source>Your voice is very quiet: the microphone seems too quiet, so it is kept as it is.</source>
        <translation>Su voz es muy baja: el micrófono parece demasiado bajo, así que se deja como está.</translation>
    </message>
    <message>
        <source>No speech was heard: the microphone seems silent, so your voice is kept as it is.</source>
        <translation>No se oyó ninguna voz: el micrófono parece mudo, así que su voz se deja como está.</translation>
    </message>
    <message>
        <source>The silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>El silencio al principio y al final no se recortó: el ruido de fondo está demasiado cerca del habla para distinguirlos.</translation>
    </message>
    <message>
        <source>Its background noise is reduced.</source>
        <translation>Su ruido de fondo se reduce.</translation>
    </message>
    <message>
        <source>There is background noise in it: &quot;Reduce background noise&quot; can take it down.</source>
        <translation>Se oye ruido de fondo: «Reducir el ruido de fondo» puede atenuarlo.</translation>
    </message>
    <message>
        <source>Loudness: %1, made %2 (the aim: %3)</source>
        <translation>Sonoridad: %1, llevada a %2 (objetivo: %3)</translation>
    </message>
    <message>
        <source>Loudness: %1</source>
        <translation>Sonoridad: %1</translation>
    </message>
    <message>
        <source>Background noise: %1 dB under the speech</source>
        <translation>Ruido de fondo: %1 dB por debajo del habla</translation>
    </message>
    <message>
        <source>Length: %1 s of %2 s kept</source>
        <translation>Duración: se conservan %1 s de %2 s</translation>
    </message>
    <message>
        <source>the levelled voice came out at %1 LUFS, %2 LU from the target of %3 LUFS.</source>
        <translation>la voz igualada ha quedado en %1 LUFS, a %2 LU del objetivo de %3 LUFS.</translation>
    </message>
    <message>
        <source>the levelled voice is too short to be measured (under 0.4 s of sound): it is kept as encoded, not checked against the target of %1 LUFS.</source>
        <translation>la voz igualada es demasiado corta para medirla (menos de 0,4 s de sonido): se deja tal como se codificó, sin comprobarla frente al objetivo de %1 LUFS.</translation>
    </message>
    <message>
        <source>the silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>el silencio al principio y al final no se recortó: el ruido de fondo está demasiado cerca del habla para distinguirlos.</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>the format chunk is too short</source>
        <translation>el bloque de formato es demasiado corto</translation>
    </message>
    <message>
        <source>its samples have %1 bits</source>
        <translation>sus muestras tienen %1 bits</translation>
    </message>
    <message>
        <source>its sound is compressed (format %1)</source>
        <translation>su sonido está comprimido (formato %1)</translation>
    </message>
    <message>
        <source>; only uncompressed PCM of 8, 16, 24 or 32 bits and 32-bit float can be read</source>
        <translation>; solo se puede leer PCM sin comprimir de 8, 16, 24 o 32 bits y coma flotante de 32 bits</translation>
    </message>
    <message>
        <source>the format chunk names %1 channels at %2 Hz</source>
        <translation>el bloque de formato indica %1 canales a %2 Hz</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>the format chunk is cut short</source>
        <translation>el bloque de formato está cortado</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>los datos de sonido van antes de su formato</translation>
    </message>
    <message>
        <source>the file holds no sound data</source>
        <translation>el archivo no contiene datos de sonido</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>el archivo no tiene bloque de formato</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <translation>No se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>A web address starts with https:// or http://, as in https://www.myshop.com/audio/.</source>
        <translation>Una dirección web empieza por https:// o http://, como https://www.myshop.com/audio/.</translation>
    </message>
    <message>
        <source>The web address names no site: it should look like https://www.myshop.com/audio/.</source>
        <translation>La dirección web no nombra ningún sitio: debería parecerse a https://www.myshop.com/audio/.</translation>
    </message>
    <message>
        <source>The web address cannot hold a user name or a password: visitors would see it in your page.</source>
        <translation>La dirección web no puede contener un nombre de usuario ni una contraseña: los visitantes los verían en su página.</translation>
    </message>
    <message>
        <source>The web address is a folder&apos;s: it cannot hold &quot;?&quot; or &quot;#&quot;.</source>
        <translation>La dirección web es la de una carpeta: no puede contener «?» ni «#».</translation>
    </message>
    <message>
        <source>Pages served over https:// refuse a player from an http:// address (mixed content): use https:// if your site has it.</source>
        <translation>Las páginas servidas por https:// rechazan un reproductor de una dirección http:// (contenido mixto): use https:// si su sitio lo tiene.</translation>
    </message>
</context>
<context>
    <name>WebEngineBrowser</name>
    <message>
        <source>the loading was stopped</source>
        <translation>se detuvo la carga</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>WizardFlow</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Save All &gt;</source>
        <translation>&amp;Guardar &gt;</translation>
    </message>
    <message>
        <source>Step 1. Record New Audio Or Use Existing Audio</source>
        <translation>Paso 1. Grabar un audio nuevo o usar uno existente</translation>
    </message>
    <message>
        <source>Audio Recorder And Player</source>
        <translation>Grabadora y reproductor de audio</translation>
    </message>
    <message>
        <source>Step 2. Select Background Audio Loop</source>
        <translation>Paso 2. Elegir un bucle de audio de fondo</translation>
    </message>
    <message>
        <source>Step 3. Select Vantor Web Audio Player Style, Color And Size</source>
        <translation>Paso 3. Elegir el estilo, el color y el tamaño del reproductor</translation>
    </message>
    <message>
        <source>Step 4. Set Auto-Play And Auto-Send To URL Options</source>
        <translation>Paso 4. Reproducción automática y envío a una URL</translation>
    </message>
    <message>
        <source>Step 5. Preview Your Vantor Web Audio Player</source>
        <translation>Paso 5. Vista previa de su reproductor Vantor Web Audio</translation>
    </message>
    <message>
        <source>Step 6. Select A Project Name And Save Vantor Web Audio Files</source>
        <translation>Paso 6. Elegir un nombre de proyecto y guardar los archivos</translation>
    </message>
    <message>
        <source>Step 7. Vantor Web Audio Player Complete</source>
        <translation>Paso 7. Su reproductor Vantor Web Audio está listo</translation>
    </message>
    <message>
        <source>The sound file cannot be played. Load another file, or choose to record a new message.</source>
        <translation>No se puede reproducir el archivo de sonido. Cargue otro archivo o elija grabar un mensaje nuevo.</translation>
    </message>
</context>
</TS>
