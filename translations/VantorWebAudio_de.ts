<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Branding</name>
    <message>
        <source>The built-in picture &quot;%1&quot; is missing</source>
        <translation>Das eingebaute Bild „%1“ fehlt</translation>
    </message>
    <message>
        <source>All rights reserved. Not for resale.</source>
        <translation>Alle Rechte vorbehalten. Nicht zum Weiterverkauf.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display found. Start the wizard under a virtual display with
  xvfb-run -a %2
or use the command line without a window: %1 --help</source>
        <translation>%1: Keine Anzeige gefunden. Starten Sie den Assistenten auf einer virtuellen Anzeige mit
  xvfb-run -a %2
oder nutzen Sie die Befehlszeile ohne Fenster: %1 --help</translation>
    </message>
    <message>
        <source>%1: unable to load the wizard module %2</source>
        <translation>%1: Das Assistentenmodul %2 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for a usage error, 1 for any other failure.</source>
        <translation>Rückgabewert: 0 bei Erfolg, 2 bei einem Bedienfehler, 1 bei jedem anderen Fehler.</translation>
    </message>
    <message>
        <source>Usage: %1 [--lang CODE] [VERB ARGUMENTS...]</source>
        <translation>Aufruf: %1 [--lang CODE] [VERB ARGUMENTS...]</translation>
    </message>
    <message>
        <source>Without arguments %1 starts the wizard, which needs a display
(without one: xvfb-run -a %1).
With a verb it works on the command line, without a window:</source>
        <translation>Ohne Argumente startet %1 den Assistenten, der eine Anzeige braucht
(ohne Anzeige: xvfb-run -a %1).
Mit einem Befehl (VERB) arbeitet es in der Befehlszeile, ohne Fenster:</translation>
    </message>
    <message>
        <source>show a verb&apos;s options</source>
        <translation>die Optionen eines Befehls zeigen</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text zeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>--lang CODE, before or after the verb, chooses the language of the wizard and the messages: %1 (English), de (German), fr (French) or es (Spanish). Without it the language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.</source>
        <translation>--lang CODE, vor oder nach dem Befehl, wählt die Sprache des Assistenten und der Meldungen: %1 (Englisch), de (Deutsch), fr (Französisch) oder es (Spanisch). Ohne die Option folgt die Sprache LANGUAGE, LC_ALL, LC_MESSAGES und LANG.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>the language of the messages: de, en, es or fr</source>
        <translation>die Sprache der Meldungen: de, en, es oder fr</translation>
    </message>
    <message>
        <source>unknown verb or option &apos;%1&apos; (try --help)</source>
        <translation>unbekannter Befehl oder unbekannte Option „%1“ (siehe --help)</translation>
    </message>
</context>
<context>
    <name>DesignTable</name>
    <message>
        <source>No player design %1 with button index %2</source>
        <translation>Kein Player-Design %1 mit Tastenindex %2</translation>
    </message>
    <message>
        <source>At %1 x %2 the buttons are %3 pixels across, smaller than the %4 x %4 that visitors can easily click or tap; %5 x %6 or larger gives them that.</source>
        <translation>Bei %1 x %2 sind die Tasten %3 Pixel breit, kleiner als die %4 x %4, die Besucher bequem anklicken oder antippen können; ab %5 x %6 ist das gegeben.</translation>
    </message>
</context>
<context>
    <name>EmbedCode</name>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>cannot be reached: %1</source>
        <translation>ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is a named pipe (FIFO), not a file</source>
        <translation>ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <translation>ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <translation>ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>FlashRuntime</name>
    <message>
        <source>The Flash runtime is missing: %1</source>
        <translation>Die Flash-Laufzeit fehlt: %1</translation>
    </message>
</context>
<context>
    <name>Interruption</name>
    <message>
        <source>Interrupted (Ctrl+C)</source>
        <translation>Unterbrochen (Strg+C)</translation>
    </message>
    <message>
        <source>Stopped by SIGTERM</source>
        <translation>Durch SIGTERM beendet</translation>
    </message>
    <message>
        <source>Stopped: the terminal was closed (SIGHUP)</source>
        <translation>Beendet: Das Terminal wurde geschlossen (SIGHUP)</translation>
    </message>
    <message>
        <source>Stopped by signal %1</source>
        <translation>Durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>: nothing was written, and what was made so far has been removed.</source>
        <translation>; es wurde nichts geschrieben, und was bis dahin entstanden war, wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>JumpAddress</name>
    <message>
        <source>An address starting with &quot;%1:&quot; cannot be used: visitors can only be sent to web pages, with an address starting with http:// or https:// or one relative to the page.</source>
        <translation>Eine Adresse, die mit „%1:“ beginnt, ist nicht möglich: Besucher können nur zu Webseiten geleitet werden, mit einer Adresse, die mit http:// oder https:// beginnt oder sich auf die Seite bezieht.</translation>
    </message>
</context>
<context>
    <name>LiveCheck</name>
    <message>
        <source>The player&apos;s address begins with http://, not https://: a page of yours served over https will refuse to load it (mixed content). Ask your host for https and give the site&apos;s web address with https://.</source>
        <translation>Die Adresse des Players beginnt mit http://, nicht mit https://: Eine Ihrer Seiten, die über https ausgeliefert wird, lädt ihn nicht (gemischte Inhalte). Bitten Sie Ihren Anbieter um https und geben Sie die Webadresse der Website mit https:// an.</translation>
    </message>
    <message>
        <source>%1 cannot be fetched (%2): check the site&apos;s web address; it must be the address at which visitors see the folder the player went to.</source>
        <translation>%1 lässt sich nicht abrufen (%2): Prüfen Sie die Webadresse der Website; es muss die Adresse sein, unter der Besucher den Ordner sehen, in den der Player hochgeladen wurde.</translation>
    </message>
    <message>
        <source>%1 is not found there (404): the site&apos;s web address does not lead to the folder the player went to. Check the web address, or the folder on the server.</source>
        <translation>%1 ist dort nicht zu finden (404): Die Webadresse der Website führt nicht zu dem Ordner, in den der Player hochgeladen wurde. Prüfen Sie die Webadresse oder den Ordner auf dem Server.</translation>
    </message>
    <message>
        <source>%1 answers %2 instead of the file: ask your host why the server does not hand it out.</source>
        <translation>%1 antwortet mit %2 statt mit der Datei: Fragen Sie Ihren Anbieter, warum der Server sie nicht herausgibt.</translation>
    </message>
    <message>
        <source>%1 is sent on to an http:// address: pages on https refuse it. Ask your host to serve the folder over https.</source>
        <translation>%1 wird an eine http://-Adresse weitergeleitet: Seiten unter https lehnen das ab. Bitten Sie Ihren Anbieter, den Ordner über https auszuliefern.</translation>
    </message>
    <message>
        <source>%1 holds other bytes than the player that was published: a cache of your host (or of a content network) may still hold an earlier one. It usually passes within minutes; otherwise ask your host to clear the cache.</source>
        <translation>%1 enthält andere Daten als der hochgeladene Player: Ein Zwischenspeicher Ihres Anbieters (oder eines Content-Netzwerks) hält vielleicht noch einen früheren. Das vergeht meist in wenigen Minuten; sonst bitten Sie Ihren Anbieter, den Zwischenspeicher zu leeren.</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(kein Typ)</translation>
    </message>
    <message>
        <source>Your server sends JavaScript files (%1) as %2: browsers may refuse to run them. Ask your host to serve .js files as text/javascript (on Apache: &quot;AddType text/javascript .js&quot; in the folder&apos;s .htaccess).</source>
        <translation>Ihr Server sendet JavaScript-Dateien (%1) als %2: Browser führen sie dann womöglich nicht aus. Bitten Sie Ihren Anbieter, .js-Dateien als text/javascript auszuliefern (bei Apache: „AddType text/javascript .js“ in der .htaccess des Ordners).</translation>
    </message>
    <message>
        <source>Your server sends XML files (%1) as %2: the Flash player does not read them so. Ask your host to serve .xml files as application/xml (on Apache: &quot;AddType application/xml .xml&quot; in the folder&apos;s .htaccess).</source>
        <translation>Ihr Server sendet XML-Dateien (%1) als %2: So liest der Flash-Player sie nicht. Bitten Sie Ihren Anbieter, .xml-Dateien als application/xml auszuliefern (bei Apache: „AddType application/xml .xml“ in der .htaccess des Ordners).</translation>
    </message>
    <message>
        <source>Your server sends web pages (%1) as %2: browsers show them as text. Ask your host to serve .html files as text/html.</source>
        <translation>Ihr Server sendet Webseiten (%1) als %2: Browser zeigen sie als Text. Bitten Sie Ihren Anbieter, .html-Dateien als text/html auszuliefern.</translation>
    </message>
    <message>
        <source>Your server sends MP3 files as %1: browsers may refuse to play them. Ask your host to serve .mp3 files as audio/mpeg (on Apache: &quot;AddType audio/mpeg .mp3&quot; in the folder&apos;s .htaccess).</source>
        <translation>Ihr Server sendet MP3-Dateien als %1: Browser spielen sie dann womöglich nicht ab. Bitten Sie Ihren Anbieter, .mp3-Dateien als audio/mpeg auszuliefern (bei Apache: „AddType audio/mpeg .mp3“ in der .htaccess des Ordners).</translation>
    </message>
    <message>
        <source>Your server does not answer ranged requests (asked for the voice&apos;s first kilobyte, it sends all of it): the player still plays, but visitors on slow links wait longer for the sound. Ask your host to allow byte ranges.</source>
        <translation>Ihr Server beantwortet keine Teilanfragen (nach dem ersten Kilobyte der Stimme gefragt, sendet er alles): Der Player spielt trotzdem, aber Besucher mit langsamer Verbindung warten länger auf den Ton. Bitten Sie Ihren Anbieter, Byte-Bereiche zu erlauben.</translation>
    </message>
    <message>
        <source>The player at %1 is reachable and its files are served as browsers need them.</source>
        <translation>Der Player unter %1 ist erreichbar, und seine Dateien werden so ausgeliefert, wie Browser sie brauchen.</translation>
    </message>
</context>
<context>
    <name>LoopCatalogue</name>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>on the PATH</source>
        <translation>im Suchpfad (PATH)</translation>
    </message>
    <message>
        <source>beside the program (%1) or on the PATH</source>
        <translation>neben dem Programm (%1) oder im Suchpfad (PATH)</translation>
    </message>
    <message>
        <source>The MP3 encoder &quot;%1&quot; was not found %2. Install the &quot;%1&quot; package.</source>
        <translation>Der MP3-Encoder „%1“ wurde %2 nicht gefunden. Installieren Sie das Paket „%1“.</translation>
    </message>
    <message>
        <source>Unable to start the MP3 encoder %1: %2</source>
        <translation>Der MP3-Encoder %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 had not finished encoding &quot;%2&quot; (a voice of %3 s) after %4 s and was stopped: it seems to hang.</source>
        <translation>Der MP3-Encoder %1 war mit „%2“ (eine Sprachaufnahme von %3 s) nach %4 s noch nicht fertig und wurde angehalten: Er scheint zu hängen.</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 stopped unexpectedly while encoding %2.</source>
        <translation>Der MP3-Encoder %1 hat beim Kodieren von %2 unerwartet aufgehört.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 endete mit dem Status %2</translation>
    </message>
    <message>
        <source>Unable to encode %1 to MP3: %2</source>
        <translation>%1 kann nicht in MP3 umgewandelt werden: %2</translation>
    </message>
</context>
<context>
    <name>MP3Probe</name>
    <message>
        <source>The audio cannot be measured: its stream is not open for reading or cannot seek.</source>
        <translation>Der Ton kann nicht vermessen werden: Sein Datenstrom ist nicht zum Lesen geöffnet oder nicht durchsuchbar.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden, denn sie %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>MakeVerb</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>the voice file &apos;%1&apos; %2</source>
        <translation>die Sprachdatei „%1“ %2</translation>
    </message>
    <message>
        <source>the transcript file &apos;%1&apos; %2</source>
        <translation>die Textdatei „%1“ %2</translation>
    </message>
    <message>
        <source>--transcript-file needs the HTML5 player, which --flash-only leaves out</source>
        <translation>--transcript-file braucht den HTML5-Player, den --flash-only weglässt</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 ist erforderlich</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not &apos;%3&apos;</source>
        <translation>--%1 muss einer dieser Werte sein: %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--color must be #RRGGBB, not &apos;%1&apos;</source>
        <translation>--color muss die Form #RRGGBB haben, nicht „%1“</translation>
    </message>
    <message>
        <source>--jump-url cannot hold control characters</source>
        <translation>--jump-url darf keine Steuerzeichen enthalten</translation>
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
        <translation>Die Textdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The transcript %1 is not UTF-8 text: save it as UTF-8 plain text and try again.</source>
        <translation>Die Textdatei %1 ist kein UTF-8-Text: Speichern Sie sie als reinen UTF-8-Text und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The transcript %1 is empty: it should hold the words of the message.</source>
        <translation>Die Textdatei %1 ist leer: Sie sollte den Wortlaut der Nachricht enthalten.</translation>
    </message>
    <message>
        <source>Encoding the voice: %1%</source>
        <translation>Sprachaufnahme wird kodiert: %1 %</translation>
    </message>
    <message>
        <source>Encoding the voice: %1 KB</source>
        <translation>Sprachaufnahme wird kodiert: %1 KB</translation>
    </message>
    <message>
        <source>warning: %1 The size is kept.</source>
        <translation>Warnung: %1 Die Größe bleibt erhalten.</translation>
    </message>
    <message>
        <source>--%1 and --no-%1 cannot both be given</source>
        <translation>--%1 und --no-%1 können nicht beide angegeben werden</translation>
    </message>
    <message>
        <source>--stereo and --mono cannot both be given</source>
        <translation>--stereo und --mono können nicht beide angegeben werden</translation>
    </message>
    <message>
        <source>--transcript-file and --no-transcript cannot both be given</source>
        <translation>--transcript-file und --no-transcript können nicht beide angegeben werden</translation>
    </message>
    <message>
        <source>the package &apos;%1&apos; does not exist</source>
        <translation>das Paket „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the package&apos;s jump address &apos;%1&apos; is refused: %2; give --jump-url or --no-jump-url</source>
        <translation>die Weiterleitungsadresse „%1“ des Pakets wird abgelehnt: %2; geben Sie --jump-url oder --no-jump-url an</translation>
    </message>
    <message>
        <source>the package folder&apos;s name &apos;%1&apos; cannot be a project name (%2): give --name</source>
        <translation>der Name des Paketordners „%1“ kann kein Projektname sein (%2): geben Sie --name an</translation>
    </message>
    <message>
        <source>--web-address and --no-web-address cannot both be given</source>
        <translation>--web-address und --no-web-address können nicht beide angegeben werden</translation>
    </message>
    <message>
        <source>--web-address: %1</source>
        <translation>--web-address: %1</translation>
    </message>
    <message>
        <source>--iframe needs the HTML5 player, which --flash-only leaves out</source>
        <translation>--iframe braucht den HTML5-Player, den --flash-only weglässt</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>Unable to load the sound module %1: %2</source>
        <translation>Das Tonmodul %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>it is not the sound module (it has no %1)</source>
        <translation>es ist nicht das Tonmodul (ihm fehlt %1)</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>the file is not a playable MP3 sound (%1)</source>
        <translation>die Datei ist kein abspielbarer MP3-Ton (%1)</translation>
    </message>
</context>
<context>
    <name>MpegAudio</name>
    <message>
        <source>its sound changes from %1 Hz with %2 channels to %3 Hz with %4 partway</source>
        <translation>ihr Ton wechselt mittendrin von %1 Hz mit %2 Kanälen zu %3 Hz mit %4 Kanälen</translation>
    </message>
    <message>
        <source>it holds no MPEG audio frame the decoder can read</source>
        <translation>sie enthält keinen MPEG-Audio-Frame, den der Decoder lesen kann</translation>
    </message>
    <message>
        <source>it is damaged %1 s in (%2)</source>
        <translation>sie ist nach %1 s beschädigt (%2)</translation>
    </message>
</context>
<context>
    <name>PackageFile</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2 is gone from the preview (%3)</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2 fehlt in der Vorschau (%3)</translation>
    </message>
</context>
<context>
    <name>PackageReader</name>
    <message>
        <source>the sample page</source>
        <comment>Cannot read %1</comment>
        <translation>Die Beispielseite</translation>
    </message>
    <message>
        <source>the player&apos;s configuration</source>
        <comment>Cannot read %1</comment>
        <translation>Die Konfiguration des Players</translation>
    </message>
    <message>
        <source>the embed script</source>
        <comment>Cannot read %1</comment>
        <translation>Das Einbettungsskript</translation>
    </message>
    <message>
        <source>the transcript</source>
        <comment>Cannot read %1</comment>
        <translation>Die Abschrift</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: it %3.</source>
        <extracomment>%3 says what the path is instead (&quot;is a folder, not a file&quot;, &quot;does not exist&quot;).</extracomment>
        <translation>%1 „%2“ kann nicht gelesen werden: Der Pfad %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: %3.</source>
        <translation>%1 „%2“ kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: at %3 bytes it is far too large to be one.</source>
        <translation>%1 „%2“ kann nicht gelesen werden: Mit %3 Bytes ist die Datei dafür viel zu groß.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the sample page of a player: it has no script tag that loads VantorWebAudio.js.</source>
        <translation>„%1“ ist nicht die Beispielseite eines Players: Sie hat kein Script-Tag, das VantorWebAudio.js lädt.</translation>
    </message>
    <message>
        <source>The sample page &quot;%1&quot; shows the player in &quot;%2&quot;, but there is no setup.xml there: the package folder is missing or was moved.</source>
        <translation>Die Beispielseite „%1“ zeigt den Player in „%2“, aber dort liegt keine setup.xml: Der Paketordner fehlt oder wurde verschoben.</translation>
    </message>
    <message>
        <source>The built-in resource &quot;SETUP_XML&quot; is missing</source>
        <translation>Die eingebaute Ressource „SETUP_XML“ fehlt</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: it has %2 lines, not the %3 of a setup.xml.</source>
        <translation>Die Konfiguration des Players „%1“ kann nicht gelesen werden: Sie hat %2 Zeilen, nicht die %3 einer setup.xml.</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: line %2 should hold the %3 setting, but reads &quot;%4&quot;.</source>
        <translation>Die Konfiguration des Players „%1“ kann nicht gelesen werden: Zeile %2 sollte die Einstellung %3 enthalten, lautet aber „%4“.</translation>
    </message>
    <message>
        <source>not %1 from %2 to %3</source>
        <extracomment>%1 is what the line should hold (&quot;a volume&quot;), from %2 to %3.</extracomment>
        <translation>erwartet wird %1 von %2 bis %3</translation>
    </message>
    <message>
        <source>neither 1 (on) nor 0 (off)</source>
        <translation>erwartet wird 1 (ein) oder 0 (aus)</translation>
    </message>
    <message>
        <source>a time in milliseconds</source>
        <translation>eine Zeit in Millisekunden</translation>
    </message>
    <message>
        <source>not a whole number of seconds</source>
        <translation>erwartet wird eine ganze Zahl von Sekunden</translation>
    </message>
    <message>
        <source>not the name of a file beside it</source>
        <translation>erwartet wird der Name einer Datei daneben</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: line %2 (%3) holds &quot;%4&quot;, %5.</source>
        <extracomment>%3 is the setting&apos;s element (&quot;2.Color&quot;), %4 what the line holds, %5 why that is wrong.</extracomment>
        <translation>Die Konfiguration des Players „%1“ kann nicht gelesen werden: Zeile %2 (%3) enthält „%4“, %5.</translation>
    </message>
    <message>
        <source>The voice of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <extracomment>%2 is the file, %3 what it is instead (&quot;does not exist&quot;, &quot;is a folder, not a file&quot;).</extracomment>
        <translation>Die Stimme des Players in „%1“ fehlt: „%2“ %3.</translation>
    </message>
    <message>
        <source>The loop of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <translation>Der Loop des Players in „%1“ fehlt: „%2“ %3.</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player: %1</source>
        <translation>Die Stimme des Players kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the loop of the player: %1</source>
        <translation>Der Loop des Players kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The voice of the player, &quot;%1&quot;, holds no MP3 sound.</source>
        <translation>Die Stimme des Players, „%1“, enthält keinen MP3-Ton.</translation>
    </message>
    <message>
        <source>The loop of the player, &quot;%1&quot;, holds no MP3 sound.</source>
        <translation>Der Loop des Players, „%1“, enthält keinen MP3-Ton.</translation>
    </message>
    <message>
        <source>No player package was given.</source>
        <translation>Es wurde kein Player-Paket angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 players (%3): choose the folder of one of them, or its sample page.</source>
        <translation>„%1“ enthält %2 Player (%3): Wählen Sie den Ordner eines davon oder seine Beispielseite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a player package: it holds no setup.xml.</source>
        <translation>„%1“ ist kein Player-Paket: Der Ordner enthält keine setup.xml.</translation>
    </message>
    <message>
        <source>Cannot open the player package &quot;%1&quot;: it %2.</source>
        <extracomment>%2 says what the path is instead (&quot;does not exist&quot;, &quot;is a device, not a file&quot;).</extracomment>
        <translation>Das Player-Paket „%1“ kann nicht geöffnet werden: Der Pfad %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a player package. Choose the package&apos;s folder, its sample page (VantorWebAudio-NAME.html) or its setup.xml.</source>
        <translation>„%1“ ist kein Player-Paket. Wählen Sie den Ordner des Pakets, seine Beispielseite (VantorWebAudio-NAME.html) oder seine setup.xml.</translation>
    </message>
    <message>
        <source>which makes it the style step&apos;s preview of a look, not a saved player</source>
        <translation>damit ist dies nur die Stilvorschau aus Schritt 3, kein gespeicherter Player</translation>
    </message>
    <message>
        <source>a design</source>
        <translation>eine Design-Nummer</translation>
    </message>
    <message>
        <source>a button count</source>
        <translation>eine Anzahl von Knöpfen</translation>
    </message>
    <message>
        <source>not 1 or 3 buttons</source>
        <translation>erwartet werden 1 oder 3 Knöpfe</translation>
    </message>
    <message>
        <source>not a colour 0xRRGGBB</source>
        <translation>erwartet wird eine Farbe 0xRRGGBB</translation>
    </message>
    <message>
        <source>a volume</source>
        <translation>eine Lautstärke</translation>
    </message>
    <message>
        <source>The transcript of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <extracomment>%2 is the file, %3 what it is instead (&quot;does not exist&quot;).</extracomment>
        <translation>Die Abschrift des Players in „%1“ fehlt: „%2“ %3.</translation>
    </message>
    <message>
        <source>Cannot read the transcript &quot;%1&quot;: it is not UTF-8 text.</source>
        <translation>Die Abschrift „%1“ kann nicht gelesen werden: Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>which names no voice</source>
        <translation>damit wird keine Stimme genannt</translation>
    </message>
    <message>
        <source>Cannot read the loop of the player &quot;%1&quot;: %2.</source>
        <translation>Der Loop des Players „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create files in folder &quot;%1&quot;: %2</source>
        <translation>Im Ordner „%1“ können keine Dateien angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: not a place inside the folder</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: Das ist kein Ort innerhalb des Ordners</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: it was not written whole</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: Die Datei wurde nicht vollständig geschrieben</translation>
    </message>
    <message>
        <source>%1; putting the earlier file &quot;%2&quot; back failed too: %3</source>
        <translation>%1; auch das Zurücklegen der früheren Datei „%2“ ist fehlgeschlagen: %3</translation>
    </message>
</context>
<context>
    <name>PackageWriter</name>
    <message>
        <source>The built-in resource &quot;%1&quot; is missing</source>
        <translation>Die eingebaute Ressource „%1“ fehlt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2 (%3)</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 was given to the MP3 encoder, but the encoder wrote nothing.</source>
        <translation>%1 wurde dem MP3-Encoder übergeben, aber der Encoder hat nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote measures 0 ms: it holds no sound a player can play.</source>
        <translation>%1 wurde in MP3 umgewandelt, aber was der Encoder geschrieben hat, dauert 0 ms: Es enthält keinen Ton, den ein Player abspielen kann.</translation>
    </message>
    <message>
        <source>The preview of the player was not completed, so there is nothing to save. Go back to the preview step to make it again.</source>
        <translation>Die Vorschau des Players wurde nicht fertiggestellt, daher gibt es nichts zu speichern. Gehen Sie zurück zum Vorschau-Schritt, um sie neu zu erstellen.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: the copy is not whole</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: Die Kopie ist unvollständig</translation>
    </message>
    <message>
        <source>The voice of the player, &quot;%1&quot;, %2.</source>
        <extracomment>%2 says what the path is instead (&quot;does not exist&quot;, &quot;is a folder, not a file&quot;).</extracomment>
        <translation>Die Stimme des Players ist nicht verfügbar: „%1“ %2.</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player, &quot;%1&quot;: %2.</source>
        <translation>Die Stimme des Players, „%1“, kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; holds no MP3 sound.</source>
        <translation>Die Stimme „%1“ enthält keinen MP3-Ton.</translation>
    </message>
</context>
<context>
    <name>PcmEngine</name>
    <message>
        <source>the sound device could not be opened</source>
        <translation>das Tongerät konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the sound device failed while in use</source>
        <translation>das Tongerät ist während der Nutzung ausgefallen</translation>
    </message>
    <message>
        <source>the sound device ran out of data</source>
        <translation>dem Tongerät sind die Daten ausgegangen</translation>
    </message>
    <message>
        <source>the sound device is not available</source>
        <translation>das Tongerät ist nicht verfügbar</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>Unable to record: an MP3 file can only be played</source>
        <translation>Aufnahme nicht möglich: Eine MP3-Datei kann nur abgespielt werden</translation>
    </message>
    <message>
        <source>Unable to record: there is no sound input</source>
        <translation>Aufnahme nicht möglich: Es gibt keinen Toneingang</translation>
    </message>
    <message>
        <source>Unable to record: %1</source>
        <translation>Aufnahme nicht möglich: %1</translation>
    </message>
    <message>
        <source>Unable to play: there is no sound output</source>
        <translation>Wiedergabe nicht möglich: Es gibt keinen Tonausgang</translation>
    </message>
    <message>
        <source>Unable to play: %1</source>
        <translation>Wiedergabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>Unable to save %1: an MP3 file can only be played</source>
        <translation>%1 kann nicht gespeichert werden: Eine MP3-Datei kann nur abgespielt werden</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1: %2</source>
        <translation>Die Aufnahme kann nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Unable to load the web browser module %1: %2</source>
        <translation>Das Webbrowser-Modul %1 kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>The sample page has no script tag of a player to preview.</source>
        <translation>Die Beispielseite enthält kein Script-Tag eines Players, das sich in der Vorschau zeigen ließe.</translation>
    </message>
</context>
<context>
    <name>ProbeVerb</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>holds no MP3 frames: it is empty</source>
        <translation>enthält keine MP3-Frames: Die Datei ist leer</translation>
    </message>
    <message>
        <source>holds no MP3 frames: it is a WAV file</source>
        <translation>enthält keine MP3-Frames: Es ist eine WAV-Datei</translation>
    </message>
    <message>
        <source>holds MP3 frames, but their playing time cannot be measured from their headers: no frame count, and no three frames of one bit rate in a row in the first 8192 bytes behind the tags</source>
        <translation>enthält MP3-Frames, aber ihre Spieldauer lässt sich nicht aus den Kopfzeilen bestimmen: keine Frame-Anzahl und keine drei Frames gleicher Bitrate hintereinander in den ersten 8192 Bytes nach den Tags</translation>
    </message>
    <message>
        <source>holds no MP3 frames</source>
        <translation>enthält keine MP3-Frames</translation>
    </message>
    <message>
        <source>no file given</source>
        <translation>keine Datei angegeben</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>Project Name cannot be blank</source>
        <translation>Der Projektname darf nicht leer sein</translation>
    </message>
    <message>
        <source>These symbols cannot be used in project name: %1</source>
        <translation>Diese Zeichen sind im Projektnamen nicht erlaubt: %1</translation>
    </message>
    <message>
        <source>Project Name cannot hold line breaks, tabs or other control characters</source>
        <translation>Der Projektname darf keine Zeilenumbrüche, Tabulatoren oder anderen Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Project Name cannot be &quot;%1&quot;</source>
        <translation>Der Projektname darf nicht „%1“ sein</translation>
    </message>
</context>
<context>
    <name>PublishSite</name>
    <message>
        <source>&apos;%1&apos; is no site address: write it as sftp://USER@HOST[:PORT]/FOLDER (or ftps://, ftp://, davs://)</source>
        <translation>„%1“ ist keine Website-Adresse: Schreiben Sie sie als sftp://BENUTZER@SERVER[:PORT]/ORDNER (oder ftps://, ftp://, davs://)</translation>
    </message>
    <message>
        <source>the site address holds a password: leave it out (it would be seen by every user of this computer); the password comes from the keyring, VWA_PASSWORD or the terminal</source>
        <translation>die Website-Adresse enthält ein Passwort: Lassen Sie es weg (jeder Benutzer dieses Computers könnte es sehen); das Passwort kommt aus dem Schlüsselbund, aus VWA_PASSWORD oder vom Terminal</translation>
    </message>
    <message>
        <source>the site address &apos;%1&apos; is neither sftp://, ftps://, ftp:// nor davs://</source>
        <translation>die Website-Adresse „%1“ ist weder sftp://, ftps://, ftp:// noch davs://</translation>
    </message>
    <message>
        <source>the site has no name</source>
        <translation>die Website hat keinen Namen</translation>
    </message>
    <message>
        <source>the site has no server name</source>
        <translation>die Website hat keinen Servernamen</translation>
    </message>
    <message>
        <source>the site has no user name</source>
        <translation>die Website hat keinen Benutzernamen</translation>
    </message>
    <message>
        <source>the port %1 is not one from 1 to 65535</source>
        <translation>der Port %1 liegt nicht zwischen 1 und 65535</translation>
    </message>
    <message>
        <source>the server name, user name or folder holds a line break or another control character</source>
        <translation>Servername, Benutzername oder Ordner enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>the site has no web address: give the address at which visitors see the folder, such as https://www.example.com/audio/</source>
        <translation>die Website hat keine Webadresse: Geben Sie die Adresse an, unter der Besucher den Ordner sehen, etwa https://www.example.com/audio/</translation>
    </message>
    <message>
        <source>the web address &apos;%1&apos; cannot be used: %2</source>
        <translation>die Webadresse „%1“ ist nicht verwendbar: %2</translation>
    </message>
</context>
<context>
    <name>PublishVerb</name>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Waiting for another publish of this player to end...</source>
        <translation>Warten, bis ein anderes Hochladen dieses Players fertig ist...</translation>
    </message>
    <message>
        <source>Comparing with the files on the server...</source>
        <translation>Vergleich mit den Dateien auf dem Server...</translation>
    </message>
    <message>
        <source>Sending file %1 of %2, %3 of %4 KB</source>
        <translation>Datei %1 von %2 wird gesendet, %3 von %4 KB</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, noch %1 s</translation>
    </message>
    <message>
        <source>Putting the files in place...</source>
        <translation>Die Dateien werden an ihren Platz gestellt...</translation>
    </message>
    <message>
        <source>no package given</source>
        <translation>kein Paket angegeben</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>give either --site NAME or --to ADDRESS</source>
        <translation>geben Sie entweder --site NAME oder --to ADRESSE an</translation>
    </message>
    <message>
        <source>--save-site goes with --to</source>
        <translation>--save-site gehört zu --to</translation>
    </message>
    <message>
        <source>the package &apos;%1&apos; does not exist</source>
        <translation>das Paket „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>there is no site named &apos;%1&apos; (sites are added in the wizard, or with --to ADDRESS --web-address URL --save-site NAME)</source>
        <translation>es gibt keine Website namens „%1“ (Websites werden im Assistenten hinzugefügt oder mit --to ADRESSE --web-address URL --save-site NAME)</translation>
    </message>
    <message>
        <source>--to needs --web-address URL: the address at which visitors see the folder</source>
        <translation>--to braucht --web-address URL: die Adresse, unter der Besucher den Ordner sehen</translation>
    </message>
    <message>
        <source>--host-key takes a fingerprint as ssh shows it: SHA256:...</source>
        <translation>--host-key nimmt einen Fingerabdruck, wie ssh ihn zeigt: SHA256:...</translation>
    </message>
    <message>
        <source>--certificate takes a key&apos;s fingerprint as this program shows it: sha256//...</source>
        <translation>--certificate nimmt den Fingerabdruck eines Schlüssels, wie dieses Programm ihn zeigt: sha256//...</translation>
    </message>
    <message>
        <source>fault: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>the player at %1 does not work as it should (see above)</source>
        <translation>der Player unter %1 funktioniert nicht, wie er soll (siehe oben)</translation>
    </message>
    <message>
        <source>warning: plain FTP sends your password and files unprotected; use SFTP or FTPS where your host offers them</source>
        <translation>Warnung: Einfaches FTP sendet Ihr Passwort und Ihre Dateien ungeschützt; nutzen Sie SFTP oder FTPS, wo Ihr Anbieter sie bietet</translation>
    </message>
    <message>
        <source>the server did not take the password</source>
        <translation>der Server hat das Passwort nicht angenommen</translation>
    </message>
    <message>
        <source>Password for %1 on %2: </source>
        <translation>Passwort für %1 auf %2: </translation>
    </message>
    <message>
        <source>Accept it? (yes/no) </source>
        <translation>Annehmen? (ja/nein) </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>the package now carries the web address %1</source>
        <translation>das Paket trägt jetzt die Webadresse %1</translation>
    </message>
    <message>
        <source>%1 needs a password: it is read from the keyring, from VWA_PASSWORD, or asked for on the terminal.</source>
        <translation>%1 braucht ein Passwort: Es wird aus dem Schlüsselbund oder aus VWA_PASSWORD gelesen oder am Terminal erfragt.</translation>
    </message>
    <message>
        <source>no keyring answered: the password is not kept, and will be asked for again</source>
        <translation>kein Schlüsselbund hat geantwortet: Das Passwort wird nicht behalten und wieder erfragt</translation>
    </message>
    <message>
        <source>%1 file(s) sent (%2 bytes), %3 unchanged</source>
        <translation>%1 Datei(en) gesendet (%2 Bytes), %3 unverändert</translation>
    </message>
    <message>
        <source>Without a terminal to ask on, give it as %1 %2 once you have checked it.</source>
        <translation>Ohne Terminal für die Rückfrage geben Sie ihn als %1 %2 an, sobald Sie ihn geprüft haben.</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>The package&apos;s file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei „%1“ des Pakets lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no package folder</source>
        <translation>„%1“ ist kein Paketordner</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; is a link (to &quot;%2&quot;): only the package&apos;s own files are published, so replace the link by the file itself.</source>
        <translation>Die Datei „%1“ des Pakets ist eine Verknüpfung (auf „%2“): Hochgeladen werden nur die eigenen Dateien des Pakets; ersetzen Sie die Verknüpfung durch die Datei selbst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no player package (no setup.xml)</source>
        <translation>„%1“ enthält kein Player-Paket (keine setup.xml)</translation>
    </message>
    <message>
        <source>The package&apos;s voice would have to be encoded again</source>
        <translation>Die Stimme des Pakets müsste neu kodiert werden</translation>
    </message>
    <message>
        <source>The publish was cancelled.</source>
        <translation>Das Hochladen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server %1 kept %2 of the %3 bytes of &quot;%4&quot;: its disk or your web space may be full. Nothing was changed.</source>
        <translation>Der Server %1 hat %2 der %3 Bytes von „%4“ behalten: Seine Festplatte oder Ihr Webspace ist vielleicht voll. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>RecorderDisplay</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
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
        <translation>%1 kann nicht registriert werden</translation>
    </message>
</context>
<context>
    <name>RemoteFolder</name>
    <message>
        <source>The transfer library could not start.</source>
        <translation>Die Übertragungsbibliothek ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>The publish was cancelled.</source>
        <translation>Das Hochladen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>WARNING: the server %1 shows another key than the one this computer knows for it (now %2). Someone may be listening in between, or your host changed the server. Nothing was sent. Ask your host which key is right; once they confirm the new one, remove the old one from %3 (ssh-keygen -R %1).</source>
        <translation>WARNUNG: Der Server %1 zeigt einen anderen Schlüssel als den, den dieser Computer für ihn kennt (jetzt %2). Vielleicht hört jemand dazwischen mit, oder Ihr Anbieter hat den Server gewechselt. Nichts wurde gesendet. Fragen Sie Ihren Anbieter, welcher Schlüssel richtig ist; bestätigt er den neuen, entfernen Sie den alten aus %3 (ssh-keygen -R %1).</translation>
    </message>
    <message>
        <source>This computer does not know the server %1 yet. Its %2 key has the fingerprint %3. Accept it only if your host confirms that fingerprint.</source>
        <translation>Dieser Computer kennt den Server %1 noch nicht. Sein %2-Schlüssel hat den Fingerabdruck %3. Nehmen Sie ihn nur an, wenn Ihr Anbieter diesen Fingerabdruck bestätigt.</translation>
    </message>
    <message>
        <source>WARNING: the server %1 shows another certificate than the one you accepted (its key&apos;s fingerprint is now %2). Nothing was sent. Ask your host whether they changed it.</source>
        <translation>WARNUNG: Der Server %1 zeigt ein anderes Zertifikat als das, das Sie angenommen haben (der Fingerabdruck seines Schlüssels ist jetzt %2). Nichts wurde gesendet. Fragen Sie Ihren Anbieter, ob er es geändert hat.</translation>
    </message>
    <message>
        <source>The server %1 shows a certificate that no authority vouches for (a self-signed one?). Its key&apos;s fingerprint is %2. Accept it only if your host confirms that fingerprint.</source>
        <translation>Der Server %1 zeigt ein Zertifikat, für das keine Zertifizierungsstelle bürgt (ein selbst signiertes?). Der Fingerabdruck seines Schlüssels ist %2. Nehmen Sie es nur an, wenn Ihr Anbieter diesen Fingerabdruck bestätigt.</translation>
    </message>
    <message>
        <source>The server %1 did not store the file while %2: its disk or your web space may be full (%3).</source>
        <translation>Der Server %1 hat die Datei beim %2 nicht gespeichert: Seine Festplatte oder Ihr Webspace ist vielleicht voll (%3).</translation>
    </message>
    <message>
        <source>The server name &quot;%1&quot; is not known: check how it is written (and that this computer is online).</source>
        <translation>Der Servername „%1“ ist unbekannt: Prüfen Sie die Schreibweise (und ob dieser Computer online ist).</translation>
    </message>
    <message>
        <source>The server %1 does not answer on port %2: check the port, and that the server offers %3 there.</source>
        <translation>Der Server %1 antwortet nicht auf Port %2: Prüfen Sie den Port und ob der Server dort %3 anbietet.</translation>
    </message>
    <message>
        <source>The server %1 did not take the user name &quot;%2&quot; with this password: check both.</source>
        <translation>Der Server %1 hat den Benutzernamen „%2“ mit diesem Passwort nicht angenommen: Prüfen Sie beides.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering while %2.</source>
        <translation>Der Server %1 hat beim %2 aufgehört zu antworten.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the files (its disk or your web space is full) while %2.</source>
        <translation>Der Server %1 hat beim %2 keinen Platz mehr für die Dateien (seine Festplatte oder Ihr Webspace ist voll).</translation>
    </message>
    <message>
        <source>The connection to %1 broke off while %2, and could not be made again (%3).</source>
        <translation>Die Verbindung zu %1 ist beim %2 abgebrochen und ließ sich nicht wiederherstellen (%3).</translation>
    </message>
    <message>
        <source>The server %1 refused %2 (%3).</source>
        <translation>Der Server %1 hat das %2 verweigert (%3).</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not on the server %2: check the folder&apos;s name (it must be there already; the player&apos;s folder is made in it).</source>
        <translation>Der Ordner „%1“ ist nicht auf dem Server %2: Prüfen Sie den Namen des Ordners (er muss schon da sein; der Ordner des Players wird darin angelegt).</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>Öffnen des Ordners</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; on %2 cannot be written by &quot;%3&quot;: choose a folder of your web space that you may write to, or ask your host to let you.</source>
        <translation>In den Ordner „%1“ auf %2 darf „%3“ nicht schreiben: Wählen Sie einen Ordner Ihres Webspace, in den Sie schreiben dürfen, oder bitten Sie Ihren Anbieter darum.</translation>
    </message>
    <message>
        <source>looking at %1</source>
        <translation>Ansehen von %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes: it is not one this program wrote.</source>
        <translation>Die Datei „%1“ auf %2 ist größer als %3 Bytes: Sie stammt nicht von diesem Programm.</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>Lesen von %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>Schreiben von %1</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>renaming %1 to %2</source>
        <translation>Umbenennen von %1 in %2</translation>
    </message>
    <message>
        <source>removing %1</source>
        <translation>Entfernen von %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not on the server %2.</source>
        <translation>Der Ordner „%1“ ist nicht auf dem Server %2.</translation>
    </message>
    <message>
        <source>making the folder %1</source>
        <translation>Anlegen des Ordners %1</translation>
    </message>
    <message>
        <source>removing the folder %1</source>
        <translation>Entfernen des Ordners %1</translation>
    </message>
</context>
<context>
    <name>Resampler</name>
    <message>
        <source>The voice cannot be resampled from %1 Hz to %2 Hz: %3</source>
        <translation>Die Stimme kann nicht von %1 Hz auf %2 Hz umgerechnet werden: %3</translation>
    </message>
    <message>
        <source>The voice cannot be resampled: %1</source>
        <translation>Die Stimme kann nicht umgerechnet werden: %1</translation>
    </message>
</context>
<context>
    <name>SoundFiles</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>SwfFile</name>
    <message>
        <source>Too much file size!</source>
        <translation>Die Datei ist zu groß!</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is damaged: %2.</source>
        <translation>Die Zieldatei „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is not Flash Media File!</source>
        <translation>Die Zieldatei „%1“ ist keine Flash-Mediendatei!</translation>
    </message>
    <message>
        <source>its content does not have the length its header gives (%1 bytes)</source>
        <translation>ihr Inhalt hat nicht die Länge, die ihr Kopf angibt (%1 Bytes)</translation>
    </message>
    <message>
        <source>its content is empty</source>
        <translation>ihr Inhalt ist leer</translation>
    </message>
    <message>
        <source>its content ends before the frame count</source>
        <translation>ihr Inhalt endet vor der Frame-Anzahl</translation>
    </message>
    <message>
        <source>tag %1 (code %2) runs past the end of its content</source>
        <translation>Tag %1 (Code %2) reicht über das Ende des Inhalts hinaus</translation>
    </message>
    <message>
        <source>A stage of %1 x %2 pixels at (%3, %4) cannot be stored in the movie &quot;%5&quot;.</source>
        <translation>Eine Bühne von %1 x %2 Pixeln bei (%3, %4) lässt sich im Film „%5“ nicht speichern.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>Es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the file ends after %1 bytes, inside the %2-byte header</source>
        <translation>Die Datei endet nach %1 Bytes, mitten im %2 Bytes langen Kopf</translation>
    </message>
    <message>
        <source>the file has %1 bytes, but its header gives %2</source>
        <translation>Die Datei hat %1 Bytes, ihr Kopf nennt aber %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is too large: its header gives %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>Die Zieldatei „%1“ ist zu groß: Ihr Kopf nennt %2 Bytes, und Filme über %3 Bytes (%4 MB) werden nicht gelesen.</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is too large: the file has %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>Die Zieldatei „%1“ ist zu groß: Die Datei hat %2 Bytes, und Filme über %3 Bytes (%4 MB) werden nicht gelesen.</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket)</source>
        <translation>Es ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>Die Datei wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>zlib could not start (out of memory)</source>
        <translation>zlib konnte nicht starten (kein Speicher mehr frei)</translation>
    </message>
    <message>
        <source>its compressed content ends early, after %1 of %2 bytes</source>
        <translation>Ihr komprimierter Inhalt endet zu früh, nach %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>out of memory while inflating its content</source>
        <translation>kein Speicher mehr frei beim Entpacken des Inhalts</translation>
    </message>
    <message>
        <source>its compressed content is damaged (zlib: %1)</source>
        <translation>Ihr komprimierter Inhalt ist beschädigt (zlib: %1)</translation>
    </message>
    <message>
        <source>zlib could not compress the content (out of memory)</source>
        <translation>zlib konnte den Inhalt nicht komprimieren (kein Speicher mehr frei)</translation>
    </message>
    <message>
        <source>its stage ends before it begins (Xmin %1, Xmax %2, Ymin %3, Ymax %4 twips)</source>
        <translation>ihre Bühne endet, bevor sie beginnt (Xmin %1, Xmax %2, Ymin %3, Ymax %4 Twips)</translation>
    </message>
</context>
<context>
    <name>SwfVerbs</name>
    <message>
        <source>expected one movie file</source>
        <translation>eine Filmdatei erwartet</translation>
    </message>
    <message>
        <source>%1 must be a whole number of pixels from 0 up, not &apos;%2&apos;</source>
        <translation>%1 muss eine ganze Zahl von Pixeln ab 0 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>expected a movie file, a width and a height</source>
        <translation>eine Filmdatei, eine Breite und eine Höhe erwartet</translation>
    </message>
    <message>
        <source>%1: stage %2 x %3 pixels</source>
        <translation>%1: Bühne %2 x %3 Pixel</translation>
    </message>
</context>
<context>
    <name>TAdvColorSelector</name>
    <message>
        <source>The colour palette picture %1 is missing.</source>
        <translation>Das Bild der Farbpalette %1 fehlt.</translation>
    </message>
    <message>
        <source>The colour palette picture %1 could not be read (%2).</source>
        <translation>Das Bild der Farbpalette %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The colour palette picture %1 is %2 x %3 pixels, smaller than the %4 x %5 it needs.</source>
        <translation>Das Bild der Farbpalette %1 ist %2 x %3 Pixel groß, kleiner als die nötigen %4 x %5.</translation>
    </message>
</context>
<context>
    <name>TColorSelector</name>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>TCompleteStep</name>
    <message>
        <source>&amp;Open Folder Containing Your Vantor Web Audio Player</source>
        <translation>&amp;Ordner mit Ihrem Vantor Web Audio Player öffnen</translation>
    </message>
    <message>
        <source>&amp;Start Over And Create A New Vantor Web Audio Player</source>
        <translation>&amp;Neuen Vantor Web Audio Player erstellen</translation>
    </message>
    <message>
        <source>&amp;Exit And Close The Vantor Web Audio Application</source>
        <translation>&amp;Vantor Web Audio beenden und schließen</translation>
    </message>
    <message>
        <source>&amp;Vantor Web Audio HTML Player Code:</source>
        <translation>&amp;HTML-Code des Vantor Web Audio Players:</translation>
    </message>
    <message>
        <source>( This player code has been saved into an example .HTML file )</source>
        <translation>(Dieser Player-Code wurde in einer HTML-Beispieldatei gespeichert)</translation>
    </message>
    <message>
        <source>Copy &amp;HTML</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Put it on my website...</source>
        <translation>Auf meine Webs&amp;ite stellen...</translation>
    </message>
    <message>
        <source>Sc&amp;ript: your own pages, WordPress</source>
        <translation>Sk&amp;ript: eigene Seiten, WordPress</translation>
    </message>
    <message>
        <source>&amp;Frame: site builders</source>
        <translation>&amp;Frame: Website-Baukästen</translation>
    </message>
    <message>
        <source>Step b&amp;y step: your own web space, WordPress, a site builder</source>
        <translation>Schritt für Schri&amp;tt: eigener Webspace, WordPress, Website-Baukasten</translation>
    </message>
    <message>
        <source>Paste this code into a page that lies in the folder that holds the folder &quot;%1&quot;. For a site builder, give the web address of that folder on step 6 first.</source>
        <translation>Fügen Sie diesen Code in eine Seite ein, die in dem Ordner liegt, der den Ordner „%1“ enthält. Für einen Website-Baukasten geben Sie zuerst in Schritt 6 die Webadresse dieses Ordners an.</translation>
    </message>
    <message>
        <source>Paste this code into the HTML or embed block of your site builder, or into a page where you may not add scripts: it shows the player in a frame from your web space.</source>
        <translation>Fügen Sie diesen Code in den HTML- oder Einbettungsblock Ihres Website-Baukastens ein, oder in eine Seite, in die Sie keine Skripte einfügen dürfen: Er zeigt den Player in einem Rahmen aus Ihrem Webspace.</translation>
    </message>
    <message>
        <source>Paste this code into a page that lies in the folder that holds the folder &quot;%1&quot;. For pages in other folders, WordPress or a site builder, give the web address of that folder on step 6.</source>
        <translation>Fügen Sie diesen Code in eine Seite ein, die in dem Ordner liegt, der den Ordner „%1“ enthält. Für Seiten in anderen Ordnern, WordPress oder einen Website-Baukasten geben Sie in Schritt 6 die Webadresse dieses Ordners an.</translation>
    </message>
    <message>
        <source>Upload the folder &quot;%1&quot; from %2 to your web space, into the folder that holds your page.</source>
        <translation>Laden Sie den Ordner „%1“ aus %2 in Ihren Webspace hoch, in den Ordner, in dem Ihre Seite liegt.</translation>
    </message>
    <message>
        <source>Upload the folder &quot;%1&quot; from %2 into the folder at %3 on your web space.</source>
        <translation>Laden Sie den Ordner „%1“ aus %2 in den Ordner unter %3 in Ihrem Webspace hoch.</translation>
    </message>
    <message>
        <source>Letters such as &quot;ä&quot; and signs such as &quot;&amp;&quot; in the folder&apos;s name stand as &quot;%C3%A4&quot; and &quot;%26&quot; in the code: that is how web addresses carry them, and browsers read them back as they are.</source>
        <translation>Buchstaben wie „ä“ und Zeichen wie „&amp;“ im Ordnernamen stehen im Code als „%C3%A4“ und „%26“: So tragen Webadressen sie, und Browser lesen sie wieder so, wie sie sind.</translation>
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
        <translation>Abtastrate (Hz)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>S&amp;tereo</source>
        <translation>S&amp;tereo</translation>
    </message>
    <message>
        <source>Bit Rate (&amp;kbs)</source>
        <translation>B&amp;itrate (kbit/s)</translation>
    </message>
    <message>
        <source>Bit Rate (kbs)</source>
        <translation>Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>This sample rate needs a bit rate from %1 to %2 kbit/s.</source>
        <translation>Diese Abtastrate gibt es nur bei einer Bitrate von %1 bis %2 kbit/s.</translation>
    </message>
</context>
<context>
    <name>TImageSelector</name>
    <message>
        <source>Design %1</source>
        <translation>Design %1</translation>
    </message>
</context>
<context>
    <name>TLoopStep</name>
    <message>
        <source>Background Loop Title</source>
        <translation>Hintergrund-Loop</translation>
    </message>
    <message>
        <source>Loop Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Check &amp;this box to use a background audio loop</source>
        <translation>&amp;Einen Hintergrund-Loop verwenden</translation>
    </message>
    <message>
        <source>Start &amp;Volume For Audio Loop:</source>
        <translation>Startlautstärke &amp;des Loops:</translation>
    </message>
    <message>
        <source>&amp;Loop Lead Time:</source>
        <translation>&amp;Vorlauf:</translation>
    </message>
    <message>
        <source>(number of seconds before fade down)</source>
        <translation>(Sekunden vor dem Absenken)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Back&amp;ground Volume for Audio Loop:</source>
        <translation>Hi&amp;ntergrundlautstärke des Loops:</translation>
    </message>
    <message>
        <source>Loop &amp;End Time:</source>
        <translation>Na&amp;chlauf:</translation>
    </message>
    <message>
        <source>(number of seconds after any fade)</source>
        <translation>(Sekunden nach der Blende)</translation>
    </message>
    <message>
        <source>&amp;Fade Up Background Loop</source>
        <translation>&amp;Loop einblenden</translation>
    </message>
    <message>
        <source>Fade &amp;Out Background Loop</source>
        <translation>Loop &amp;ausblenden</translation>
    </message>
    <message>
        <source>SelectedLoop</source>
        <extracomment>Shown where the chosen loop&apos;s title goes while no loop is chosen: in English the label&apos;s name, kept as it always was; translate it as &quot;No loop chosen&quot;.</extracomment>
        <translation>Kein Loop gewählt</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Hören</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>&amp;Add More Loops...</source>
        <translation>We&amp;itere Loops...</translation>
    </message>
    <message>
        <source>Background loops</source>
        <translation>Hintergrund-Loops</translation>
    </message>
    <message>
        <source>Own loop of %1</source>
        <translation>Loop von %1</translation>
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
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TMediaDevice</name>
    <message>
        <source>Unable to open %1: only .wav and .mp3 files can be played</source>
        <translation>%1 kann nicht geöffnet werden: Nur .wav- und .mp3-Dateien lassen sich abspielen</translation>
    </message>
    <message>
        <source>Unable to %1: no sound file is open</source>
        <translation>%1 nicht möglich: Keine Tondatei geöffnet</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>seek</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TOptionsStep</name>
    <message>
        <source>there is no web site of that name</source>
        <translation>eine Website dieses Namens gibt es nicht</translation>
    </message>
    <message>
        <source>the web site refused the connection</source>
        <translation>die Website hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the web site did not answer</source>
        <translation>die Website hat nicht geantwortet</translation>
    </message>
    <message>
        <source>this computer is not connected to the Internet</source>
        <translation>dieser Computer ist nicht mit dem Internet verbunden</translation>
    </message>
    <message>
        <source>the web site cannot be reached from here</source>
        <translation>die Website ist von hier aus nicht erreichbar</translation>
    </message>
    <message>
        <source>the web site&apos;s security certificate is not valid</source>
        <translation>das Sicherheitszertifikat der Website ist ungültig</translation>
    </message>
    <message>
        <source>Check &amp;this box to start the vantor web audio player automatically</source>
        <translation>&amp;Aktivieren, damit der Player automatisch startet</translation>
    </message>
    <message>
        <source>Check this box to &amp;send your prospect to a URL at the end of audio</source>
        <translation>Aktivieren, &amp;um Besucher am Ende zu einer URL zu leiten</translation>
    </message>
    <message>
        <source>Click To &amp;Verify The Auto-Send URL</source>
        <translation>Zum &amp;Prüfen der URL klicken</translation>
    </message>
    <message>
        <source>&amp;What your message says (for visitors who cannot hear it):</source>
        <translation>Was &amp;Ihre Nachricht sagt (für Besucher, die sie nicht hören können):</translation>
    </message>
    <message>
        <source>What your message says (for visitors who cannot hear it)</source>
        <translation>Was Ihre Nachricht sagt (für Besucher, die sie nicht hören können)</translation>
    </message>
    <message>
        <source>A transcript lets visitors who cannot hear read your message. Type it above, or press Next again to go on without one.</source>
        <translation>Mit einer Abschrift können Besucher, die nicht hören können, Ihre Nachricht lesen. Tippen Sie sie oben ein, oder klicken Sie erneut auf Weiter, um ohne fortzufahren.</translation>
    </message>
    <message>
        <source>The page did not open</source>
        <translation>Die Seite wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Not a web page</source>
        <translation>Keine Webseite</translation>
    </message>
    <message>
        <source>Not a web address</source>
        <translation>Keine Webadresse</translation>
    </message>
    <message>
        <source>Web address to send visitors to</source>
        <translation>Webadresse, zu der Besucher geleitet werden</translation>
    </message>
    <message>
        <source>&quot;%1:&quot; addresses cannot be used. Visitors can only be sent to web pages: http://, https:// or an address relative to the page.</source>
        <translation>Adressen mit „%1:“ sind nicht möglich. Besucher können nur zu Webseiten weitergeleitet werden: http://, https:// oder eine Adresse relativ zur Seite.</translation>
    </message>
    <message>
        <source>The page at the address above opens here when you click &quot;%1&quot;.</source>
        <translation>Die Seite unter der Adresse oben öffnet sich hier, wenn Sie auf „%1“ klicken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address starting with http:// or https://, so it is not opened here. The player will still send visitors to it as typed, relative to its page.</source>
        <translation>„%1“ ist keine Webadresse, die mit http:// oder https:// beginnt, und wird deshalb hier nicht geöffnet. Der Player leitet Besucher trotzdem dorthin, so wie eingegeben, relativ zu seiner Seite.</translation>
    </message>
</context>
<context>
    <name>TPreviewStep</name>
    <message>
        <source>&amp;Play or pause the preview</source>
        <translation>&amp;Vorschau abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Cannot read the sample page &quot;%1&quot;: %2</source>
        <translation>Die Beispielseite „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Preview of your player</source>
        <translation>Vorschau Ihres Players</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Encoding Sound</source>
        <translation>Ton wird kodiert</translation>
    </message>
    <message>
        <source>Audio conversion</source>
        <translation>Audio-Umwandlung</translation>
    </message>
</context>
<context>
    <name>TProjectStep</name>
    <message>
        <source>Select A &amp;Name For The Audio Player ( use no spaces ) :</source>
        <translation>&amp;Wählen Sie einen Namen für den Audio-Player (ohne Leerzeichen):</translation>
    </message>
    <message>
        <source>1. These symbols cannot be used in project name:</source>
        <translation>1. Diese Zeichen sind im Projektnamen nicht erlaubt:</translation>
    </message>
    <message>
        <source>2. Project Name cannot be blank</source>
        <translation>2. Der Projektname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Select An Existing/New &amp;Folder To Save The Audio Player Files:</source>
        <translation>Wählen Sie einen vorhandenen/neuen &amp;Ordner für die Player-Dateien:</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Wä&amp;hlen...</translation>
    </message>
    <message>
        <source>Cr&amp;eate Subfolder...</source>
        <translation>&amp;Unterordner...</translation>
    </message>
    <message>
        <source>Location Of Vantor Web Audio Example HTML:</source>
        <translation>Speicherort der Vantor Web Audio Beispielseite (HTML):</translation>
    </message>
    <message>
        <source>Select a folder where all files will be saved to:</source>
        <translation>Wählen Sie einen Ordner, in dem alle Dateien gespeichert werden:</translation>
    </message>
    <message>
        <source>Create subfolder in selected folder</source>
        <translation>Unterordner im gewählten Ordner anlegen</translation>
    </message>
    <message>
        <source>Enter fodler name:</source>
        <translation>Ordnername eingeben:</translation>
    </message>
    <message>
        <source>Symbols \/:?*|&quot;&lt;&gt; cannot be used in folder name</source>
        <translation>Die Zeichen \/:?*|&quot;&lt;&gt; sind in Ordnernamen nicht erlaubt</translation>
    </message>
    <message>
        <source>Error craeting subfloder</source>
        <translation>Fehler beim Anlegen des Unterordners</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a folder name</source>
        <translation>„%1“ ist als Ordnername nicht möglich</translation>
    </message>
    <message>
        <source>&amp;Web address of the folder you upload to:</source>
        <translation>Web&amp;adresse des Ordners, in den Sie hochladen:</translation>
    </message>
    <message>
        <source>Optional. With it, the code you paste works on every page of your site.</source>
        <translation>Optional. Damit funktioniert der Code, den Sie einfügen, auf jeder Seite Ihrer Website.</translation>
    </message>
    <message>
        <source>Folder To Upload To Your Web Space:</source>
        <translation>Ordner zum Hochladen in Ihren Webspace:</translation>
    </message>
    <message>
        <source>Its address on the web: %1</source>
        <translation>Seine Adresse im Web: %1</translation>
    </message>
</context>
<context>
    <name>TPublishDialog</name>
    <message>
        <source>Put it on my website</source>
        <translation>Auf meine Website stellen</translation>
    </message>
    <message>
        <source>R&amp;emove site</source>
        <translation>Website &amp;entfernen</translation>
    </message>
    <message>
        <source>SFTP (SSH), the safest</source>
        <translation>SFTP (SSH), am sichersten</translation>
    </message>
    <message>
        <source>FTPS (FTP with TLS)</source>
        <translation>FTPS (FTP mit TLS)</translation>
    </message>
    <message>
        <source>FTP (unprotected)</source>
        <translation>FTP (ungeschützt)</translation>
    </message>
    <message>
        <source>WebDAV over https</source>
        <translation>WebDAV über https</translation>
    </message>
    <message>
        <source>for example ftp.myshop.com</source>
        <translation>zum Beispiel ftp.meinladen.de</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>üblich</translation>
    </message>
    <message>
        <source>for example /var/www/html/audio</source>
        <translation>zum Beispiel /var/www/html/audio</translation>
    </message>
    <message>
        <source>for example https://www.myshop.com/audio/</source>
        <translation>zum Beispiel https://www.meinladen.de/audio/</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>Web&amp;site:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Protokoll:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>&amp;Folder on the server:</source>
        <translation>Or&amp;dner auf dem Server:</translation>
    </message>
    <message>
        <source>We&amp;b address of that folder:</source>
        <translation>Web&amp;adresse dieses Ordners:</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>Publis&amp;h</source>
        <translation>Veröffentlic&amp;hen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>What happened:</source>
        <translation>Was geschehen ist:</translation>
    </message>
    <message>
        <source>T&amp;ag for your page:</source>
        <translation>Ta&amp;g für Ihre Seite:</translation>
    </message>
    <message>
        <source>Cop&amp;y tag</source>
        <translation>Tag &amp;kopieren</translation>
    </message>
    <message>
        <source>Open the &amp;sample page</source>
        <translation>&amp;Musterseite öffnen</translation>
    </message>
    <message>
        <source>A new site...</source>
        <translation>Eine neue Website...</translation>
    </message>
    <message>
        <source>My website</source>
        <translation>Meine Website</translation>
    </message>
    <message>
        <source>The password is kept in your desktop&apos;s keyring, never in a file.</source>
        <translation>Das Passwort wird im Schlüsselbund Ihres Desktops aufbewahrt, nie in einer Datei.</translation>
    </message>
    <message>
        <source>No keyring answers on this desktop: the password is kept only while the program runs, and asked for again next time.</source>
        <translation>Auf diesem Desktop antwortet kein Schlüsselbund: Das Passwort wird nur behalten, solange das Programm läuft, und beim nächsten Mal wieder erfragt.</translation>
    </message>
    <message>
        <source>empty: your SSH key is used</source>
        <translation>leer: Ihr SSH-Schlüssel wird verwendet</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Something is missing: %1.</source>
        <translation>Etwas fehlt: %1.</translation>
    </message>
    <message>
        <source>Plain FTP sends your password and your files unprotected: anyone on the way (a public Wi-Fi, say) can read them. Use SFTP or FTPS if your host offers them.

Use plain FTP for this site all the same?</source>
        <translation>Einfaches FTP sendet Ihr Passwort und Ihre Dateien ungeschützt: Jeder auf dem Weg (etwa in einem öffentlichen WLAN) kann sie lesen. Nutzen Sie SFTP oder FTPS, wenn Ihr Anbieter sie bietet.

Für diese Website trotzdem einfaches FTP verwenden?</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung zu %1 wird aufgebaut...</translation>
    </message>
    <message>
        <source>Accept it and go on?</source>
        <translation>Annehmen und fortfahren?</translation>
    </message>
    <message>
        <source>The server did not take the password. Password for %1 on %2:</source>
        <translation>Der Server hat das Passwort nicht angenommen. Passwort für %1 auf %2:</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Passwort für %1 auf %2:</translation>
    </message>
    <message>
        <source>The connection works: %1 took the user name and password, and the folder &quot;%2&quot; is there and may be written.</source>
        <translation>Die Verbindung funktioniert: %1 hat Benutzername und Passwort angenommen, und der Ordner „%2“ ist da und darf beschrieben werden.</translation>
    </message>
    <message>
        <source>The server already had this player: nothing needed sending.</source>
        <translation>Der Server hatte diesen Player schon: Nichts musste gesendet werden.</translation>
    </message>
    <message>
        <source>Looking at the live player...</source>
        <translation>Der Player im Netz wird angesehen...</translation>
    </message>
    <message>
        <source>Good: </source>
        <translation>Gut: </translation>
    </message>
    <message>
        <source>Worth a look: </source>
        <translation>Einen Blick wert: </translation>
    </message>
    <message>
        <source>Problem: </source>
        <translation>Problem: </translation>
    </message>
    <message>
        <source>Cancelled. The player published before (if any) is as it was.</source>
        <translation>Abgebrochen. Der zuvor hochgeladene Player (falls es einen gibt) ist unverändert.</translation>
    </message>
    <message>
        <source>The player published before (if any) is as it was.</source>
        <translation>Der zuvor hochgeladene Player (falls es einen gibt) ist unverändert.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Waiting for another publish of this player to end...</source>
        <translation>Warten, bis ein anderes Hochladen dieses Players fertig ist...</translation>
    </message>
    <message>
        <source>Comparing with the files on the server...</source>
        <translation>Vergleich mit den Dateien auf dem Server...</translation>
    </message>
    <message>
        <source>Sending file %1 of %2: %3 of %4 KB</source>
        <translation>Datei %1 von %2 wird gesendet: %3 von %4 KB</translation>
    </message>
    <message>
        <source>Putting the files in place...</source>
        <translation>Die Dateien werden an ihren Platz gestellt...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Not done.</source>
        <translation>Nicht erledigt.</translation>
    </message>
    <message>
        <source>Sent %1 file(s) (%2 KB); the player went in place whole.</source>
        <translation>%1 Datei(en) gesendet (%2 KB); der Player steht vollständig an seinem Platz.</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, noch etwa %1 s</translation>
    </message>
</context>
<context>
    <name>TSiteHelpDialog</name>
    <message>
        <source>Putting the player on your site</source>
        <translation>Den Player auf Ihre Website bringen</translation>
    </message>
    <message>
        <source>the web address of that folder</source>
        <translation>die Webadresse dieses Ordners</translation>
    </message>
    <message>
        <source>Give the web address of the folder you upload to on step 6 first (for example https://www.myshop.com/audio/): then the code works on every page of your site.</source>
        <translation>Geben Sie zuerst in Schritt 6 die Webadresse des Ordners an, in den Sie hochladen (zum Beispiel https://www.myshop.com/audio/): Dann funktioniert der Code auf jeder Seite Ihrer Website.</translation>
    </message>
    <message>
        <source>Your own web space</source>
        <translation>Eigener Webspace</translation>
    </message>
    <message>
        <source>Connect to your web space with your FTP or SFTP program, or open your host&apos;s file manager.</source>
        <translation>Verbinden Sie sich mit Ihrem FTP- oder SFTP-Programm mit Ihrem Webspace, oder öffnen Sie den Dateimanager Ihres Anbieters.</translation>
    </message>
    <message>
        <source>Upload the folder %1 into the folder whose address you gave, %2 (for example a folder &quot;audio&quot; beside your pages).</source>
        <translation>Laden Sie den Ordner %1 in den Ordner hoch, dessen Adresse Sie angegeben haben, %2 (zum Beispiel einen Ordner „audio“ neben Ihren Seiten).</translation>
    </message>
    <message>
        <source>Paste the script code into your page&apos;s HTML where the player should be, and upload the page.</source>
        <translation>Fügen Sie den Skript-Code in das HTML Ihrer Seite dort ein, wo der Player stehen soll, und laden Sie die Seite hoch.</translation>
    </message>
    <message>
        <source>WordPress</source>
        <translation>WordPress</translation>
    </message>
    <message>
        <source>Upload the folder %1 with your host&apos;s file manager or an SFTP program, for example into wp-content/uploads/ (its web address is then that of your site followed by wp-content/uploads/). The media library does not take the player&apos;s files.</source>
        <translation>Laden Sie den Ordner %1 mit dem Dateimanager Ihres Anbieters oder einem SFTP-Programm hoch, zum Beispiel nach wp-content/uploads/ (seine Webadresse ist dann die Ihrer Website, gefolgt von wp-content/uploads/). Die Mediathek nimmt die Dateien des Players nicht an.</translation>
    </message>
    <message>
        <source>Edit the page, add a &quot;Custom HTML&quot; block where the player should be, and paste the script code.</source>
        <translation>Bearbeiten Sie die Seite, fügen Sie dort, wo der Player stehen soll, einen Block „Individuelles HTML“ hinzu und fügen Sie den Skript-Code ein.</translation>
    </message>
    <message>
        <source>A site builder</source>
        <translation>Website-Baukasten</translation>
    </message>
    <message>
        <source>Upload the folder %1 to a web space of your own as above: a site builder cannot hold the player&apos;s files.</source>
        <translation>Laden Sie den Ordner %1 wie oben in einen eigenen Webspace hoch: Ein Website-Baukasten kann die Dateien des Players nicht aufnehmen.</translation>
    </message>
    <message>
        <source>Add an HTML or embed block where the player should be, and paste the frame code.</source>
        <translation>Fügen Sie dort, wo der Player stehen soll, einen HTML- oder Einbettungsblock hinzu und fügen Sie den Frame-Code ein.</translation>
    </message>
    <message>
        <source>The manual gives the same steps: man VantorWebAudio.</source>
        <translation>Das Handbuch nennt dieselben Schritte: man VantorWebAudio.</translation>
    </message>
    <message>
        <source>If the player does not show where you pasted the script code, the editor put it in in a way that browsers run no script from: paste the frame code there instead.</source>
        <translation>Wenn der Player dort, wo Sie den Skript-Code eingefügt haben, nicht erscheint, hat der Editor ihn so eingesetzt, dass Browser kein Skript daraus ausführen: Fügen Sie dort stattdessen den Frame-Code ein.</translation>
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
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TStylePreview</name>
    <message>
        <source>Player style preview</source>
        <translation>Vorschau des Player-Stils</translation>
    </message>
    <message>
        <source>The player preview cannot be shown.</source>
        <translation>Die Vorschau des Players kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Your choices are still kept and saved. Installing Vantor Web Audio again brings the preview back.</source>
        <translation>Ihre Auswahl bleibt erhalten und wird gespeichert. Eine Neuinstallation von Vantor Web Audio bringt die Vorschau zurück.</translation>
    </message>
    <message>
        <source>The player preview page %1 could not be shown.</source>
        <translation>Die Vorschauseite des Players %1 konnte nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>TStyleStep</name>
    <message>
        <source>1  Button</source>
        <translation>1 Taste</translation>
    </message>
    <message>
        <source>3  Buttons</source>
        <translation>3 Tasten</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source> The colour palette is left out of step 3; the player&apos;s colour can still be typed as hex text or chosen by clicking the colour swatch.</source>
        <translation> Die Farbpalette fehlt in Schritt 3; die Farbe des Players lässt sich trotzdem als Hex-Wert eingeben oder mit einem Klick auf das Farbfeld wählen.</translation>
    </message>
    <message>
        <source>&amp;or Hex:</source>
        <translation>H&amp;ex:</translation>
    </message>
    <message>
        <source>The design picture %1 cannot be read</source>
        <translation>Das Designbild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Buttons %1 px: under %2 px is hard to tap</source>
        <translation>Tasten %1 px: unter %2 px schwer zu tippen</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Player design</source>
        <translation>Player-Design</translation>
    </message>
    <message>
        <source>Player colour</source>
        <translation>Player-Farbe</translation>
    </message>
    <message>
        <source>Choose another colour</source>
        <translation>Andere Farbe wählen</translation>
    </message>
    <message>
        <source>&amp;Design:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>TVoicePolishPanel</name>
    <message>
        <source>Voice polish</source>
        <translation>Stimme aufbereiten</translation>
    </message>
    <message>
        <source>&amp;Even out the loudness</source>
        <translation>La&amp;utstärke angleichen</translation>
    </message>
    <message>
        <source>Tr&amp;im silence at the start and end</source>
        <translation>Stille am Anfang und Ende &amp;kürzen</translation>
    </message>
    <message>
        <source>Re&amp;duce background noise</source>
        <translation>&amp;Rauschen mindern</translation>
    </message>
    <message>
        <source>How loud your voice is shows here once it is recorded or loaded.</source>
        <translation>Hier sehen Sie, wie laut Ihre Stimme ist, sobald sie aufgenommen oder geladen ist.</translation>
    </message>
    <message>
        <source>Your voice could not be measured: %1</source>
        <translation>Ihre Stimme konnte nicht gemessen werden: %1</translation>
    </message>
</context>
<context>
    <name>TVoiceStep</name>
    <message>
        <source>Sound files (*.wav *.mp3);;Wave files (*.wav);;MP3 files (*.mp3)</source>
        <translation>Tondateien (*.wav *.mp3);;Wave-Dateien (*.wav);;MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Record a new audio &amp;file using your PC microphone</source>
        <translation>&amp;Neue Aufnahme mit dem Mikrofon Ihres PCs</translation>
    </message>
    <message>
        <source>&amp;Use an existing audio file in .MP3 or .WAV format</source>
        <translation>&amp;Vorhandene .MP3- oder .WAV-Datei verwenden</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>A&amp;bspielen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Click Load to choose a file</source>
        <translation>Klicken Sie auf Laden, um eine Datei zu wählen</translation>
    </message>
    <message>
        <source>Position -</source>
        <translation>Position -</translation>
    </message>
    <message>
        <source>Length   -</source>
        <translation>Länge    -</translation>
    </message>
    <message>
        <source>Output size -</source>
        <translation>Ausgabegröße -</translation>
    </message>
    <message>
        <source>There is no voice message yet. Record one or load a sound file in step 1.</source>
        <translation>Es gibt noch keine Sprachnachricht. Nehmen Sie in Schritt 1 eine auf, oder laden Sie eine Tondatei.</translation>
    </message>
    <message>
        <source>The audio file is already selected.
%1
Are you sure you want to close it and to make new record?
</source>
        <translation>Die Tondatei ist bereits ausgewählt.
%1
Möchten Sie sie wirklich schließen und neu aufnehmen?
</translation>
    </message>
    <message>
        <source>Audio file is selected</source>
        <translation>Tondatei ausgewählt</translation>
    </message>
    <message>
        <source>Click &quot;Load&quot; to open a file</source>
        <translation>Klicken Sie auf „Laden“, um eine Datei zu öffnen</translation>
    </message>
    <message>
        <source>Audio data will be losed</source>
        <translation>Die Aufnahme geht verloren</translation>
    </message>
    <message>
        <source>You have recorded sound now.
Are you sure you want to delete this record?</source>
        <translation>Sie haben gerade eine Aufnahme gemacht.
Möchten Sie diese Aufnahme wirklich löschen?</translation>
    </message>
    <message>
        <source>C&amp;hange a player you saved before</source>
        <translation>&amp;Einen gespeicherten Player ändern</translation>
    </message>
    <message>
        <source>Change a player you saved before</source>
        <translation>Einen gespeicherten Player ändern</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Saved players (setup.xml VantorWebAudio-*.html)</source>
        <translation>Gespeicherte Player (setup.xml VantorWebAudio-*.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Click Open to choose a player you saved</source>
        <translation>Klicken Sie auf Öffnen, um einen gespeicherten Player zu wählen</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player &quot;%1&quot;: %2</source>
        <translation>Die Stimme des Players „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 saved voice, %2</source>
        <translation>%1 gespeicherte Stimme, %2</translation>
    </message>
</context>
<context>
    <name>TempDir</name>
    <message>
        <source>Unable to create a private temporary folder (%1): %2</source>
        <translation>Ein privater temporärer Ordner kann nicht angelegt werden (%1): %2</translation>
    </message>
    <message>
        <source>Unable to create a folder in the temporary folder %1: %2</source>
        <translation>Im temporären Ordner %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>TemplateText</name>
    <message>
        <source>The built-in template &quot;%1&quot; is missing</source>
        <translation>Die eingebaute Vorlage „%1“ fehlt</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>--lang needs a language: %1</source>
        <translation>--lang braucht eine Sprache: %1</translation>
    </message>
    <message>
        <source>--lang: there is no translation into &apos;%1&apos;; the languages are %2</source>
        <translation>--lang: Eine Übersetzung in „%1“ gibt es nicht; die Sprachen sind %2</translation>
    </message>
</context>
<context>
    <name>VerbHelp</name>
    <message>
        <source>the project name, which names the package folder and the sample page (Project1)</source>
        <translation>der Projektname, nach dem der Paketordner und die Beispielseite heißen (Project1)</translation>
    </message>
    <message>
        <source>the player&apos;s design (1)</source>
        <translation>das Design des Players (1)</translation>
    </message>
    <message>
        <source>one button or three (3)</source>
        <translation>eine Taste oder drei (3)</translation>
    </message>
    <message>
        <source>the player&apos;s colour (#C7DDF2, a light blue)</source>
        <translation>die Farbe des Players (#C7DDF2, ein helles Blau)</translation>
    </message>
    <message>
        <source>the player&apos;s width in pixels; the height follows in the design&apos;s proportions unless --height is given</source>
        <translation>die Breite des Players in Pixeln; die Höhe folgt den Proportionen des Designs, wenn --height nicht angegeben ist</translation>
    </message>
    <message>
        <source>its height (60); the width follows unless given</source>
        <translation>seine Höhe (60); die Breite folgt, wenn sie nicht angegeben ist</translation>
    </message>
    <message>
        <source>the loop&apos;s volume before and after the voice (100)</source>
        <translation>die Lautstärke des Loops vor und nach der Stimme (100)</translation>
    </message>
    <message>
        <source>its volume while the voice speaks (20)</source>
        <translation>seine Lautstärke, während die Stimme spricht (20)</translation>
    </message>
    <message>
        <source>seconds of loop before the voice (3)</source>
        <translation>Sekunden Loop vor der Stimme (3)</translation>
    </message>
    <message>
        <source>seconds of loop after the voice (3)</source>
        <translation>Sekunden Loop nach der Stimme (3)</translation>
    </message>
    <message>
        <source>the voice&apos;s MP3 bit rate in kbit/s: 8, 16, 32, 64, 128 or 256 (16)</source>
        <translation>die MP3-Bitrate der Stimme in kbit/s: 8, 16, 32, 64, 128 oder 256 (16)</translation>
    </message>
    <message>
        <source>its sample rate: 11025, 22050, 44100 or 48000 (22050); 256 kbit/s always gets 44100, 8 and 16 at most 22050</source>
        <translation>ihre Abtastrate: 11025, 22050, 44100 oder 48000 (22050); 256 kbit/s bekommt immer 44100, 8 und 16 höchstens 22050</translation>
    </message>
    <message>
        <source>what the message says, as UTF-8 text, for visitors who cannot hear it: the HTML5 player offers it</source>
        <translation>was die Nachricht sagt, als UTF-8-Text, für Besucher, die sie nicht hören können: der HTML5-Player bietet ihn an</translation>
    </message>
    <message>
        <source>leave out the HTML5 player: the Flash movie alone</source>
        <translation>den HTML5-Player weglassen: nur der Flash-Film</translation>
    </message>
    <message>
        <source>show no encoding progress (shown only on a terminal)</source>
        <translation>keinen Fortschritt beim Kodieren zeigen (erscheint nur im Terminal)</translation>
    </message>
    <message>
        <source>Print each MP3 file&apos;s playing time in milliseconds, as the wizard measures it for setup.xml. A file that cannot be read, or holds no MP3 frames, is reported and the exit status is 1.</source>
        <translation>Gibt die Spieldauer jeder MP3-Datei in Millisekunden aus, so wie der Assistent sie für setup.xml misst. Eine Datei, die sich nicht lesen lässt oder keine MP3-Frames enthält, wird gemeldet, und der Status ist 1.</translation>
    </message>
    <message>
        <source>Print a Flash movie&apos;s header, stage, frame fields and tag count</source>
        <translation>Gibt Kopf, Bühne, Frame-Felder und Anzahl der Tags eines Flash-Films aus</translation>
    </message>
    <message>
        <source>Set a Flash movie&apos;s stage size in pixels, in place</source>
        <translation>Setzt die Bühnengröße eines Flash-Films in Pixeln, direkt in der Datei</translation>
    </message>
    <message>
        <source>the voice message, a WAV or MP3 file (required without --from)</source>
        <translation>die Sprachnachricht, eine WAV- oder MP3-Datei (ohne --from erforderlich)</translation>
    </message>
    <message>
        <source>where the package folder and the sample page go (required without --from; made when missing)</source>
        <translation>wohin der Paketordner und die Beispielseite kommen (ohne --from erforderlich; wird bei Bedarf angelegt)</translation>
    </message>
    <message>
        <source>start from a package made before: its folder, its sample page or its setup.xml; --out and --name then default to its own place, so it is changed in place</source>
        <translation>von einem früher erstellten Paket ausgehen: seinem Ordner, seiner Beispielseite oder seiner setup.xml; --out und --name gelten dann für seinen eigenen Ort, es wird also an Ort und Stelle geändert</translation>
    </message>
    <message>
        <source>the player starts by itself (--no-autoplay: it waits for a click)</source>
        <translation>der Player startet von selbst (--no-autoplay: er wartet auf einen Klick)</translation>
    </message>
    <message>
        <source>the web address the visitor is sent to when the message has ended: http://, https:// or relative to the page (--no-jump-url: none)</source>
        <translation>die Webadresse, zu der der Besucher nach dem Ende der Nachricht geleitet wird: http://, https:// oder relativ zur Seite (--no-jump-url: keine)</translation>
    </message>
    <message>
        <source>a background loop under the voice (none; --no-loop: none)</source>
        <translation>ein Hintergrund-Loop unter der Stimme (keiner; --no-loop: keiner)</translation>
    </message>
    <message>
        <source>fade the background loop up (--no-fade-up: not)</source>
        <translation>den Hintergrund-Loop einblenden (--no-fade-up: nicht)</translation>
    </message>
    <message>
        <source>fade the background loop out (--no-fade-out: not)</source>
        <translation>den Hintergrund-Loop ausblenden (--no-fade-out: nicht)</translation>
    </message>
    <message>
        <source>encode two channels (--mono: one, as without it)</source>
        <translation>zwei Kanäle kodieren (--mono: einen, wie ohne die Option)</translation>
    </message>
    <message>
        <source>with --from: leave out the package&apos;s transcript</source>
        <translation>mit --from: die Abschrift des Pakets weglassen</translation>
    </message>
    <message>
        <source>Put a saved package on your web space, whole or not at all, then look at the live player and print its script tag with the live address. Only files whose bytes changed are sent; they go up under temporary names and are renamed into place once all have arrived, so visitors never load half a player and a failed publish leaves the earlier one playing. The password comes from the keyring, from VWA_PASSWORD, or is asked for on the terminal; it is never an option. ADDRESS is sftp://USER@HOST[:PORT]/FOLDER, ftps:// (FTP with TLS), ftp:// (unprotected) or davs:// (WebDAV over https). Exit status 1 also when the live player has a fault.</source>
        <translation>Ein gespeichertes Paket ganz oder gar nicht auf Ihren Webspace stellen, dann den Player im Netz ansehen und sein Script-Tag mit der Adresse im Netz ausgeben. Gesendet werden nur Dateien, deren Inhalt sich geändert hat; sie werden unter vorläufigen Namen hochgeladen und erst an ihren Platz umbenannt, wenn alle angekommen sind, so dass Besucher nie einen halben Player laden und ein fehlgeschlagenes Hochladen den früheren spielen lässt. Das Passwort kommt aus dem Schlüsselbund, aus VWA_PASSWORD oder wird am Terminal erfragt; es ist nie eine Option. ADRESSE ist sftp://BENUTZER@SERVER[:PORT]/ORDNER, ftps:// (FTP mit TLS), ftp:// (ungeschützt) oder davs:// (WebDAV über https). Rückgabewert 1 auch, wenn der Player im Netz einen Fehler hat.</translation>
    </message>
    <message>
        <source>a site kept by the wizard or --save-site</source>
        <translation>eine Website, die der Assistent oder --save-site aufbewahrt hat</translation>
    </message>
    <message>
        <source>where the files go: sftp://USER@HOST:PORT/FOLDER, ftps://..., ftp://... or davs://...</source>
        <translation>wohin die Dateien gehen: sftp://BENUTZER@SERVER:PORT/ORDNER, ftps://..., ftp://... oder davs://...</translation>
    </message>
    <message>
        <source>the address at which visitors see that folder, such as https://www.example.com/audio/</source>
        <translation>die Adresse, unter der Besucher diesen Ordner sehen, etwa https://www.example.com/audio/</translation>
    </message>
    <message>
        <source>keep the site under that name for --site, and its password in the keyring</source>
        <translation>die Website unter diesem Namen für --site aufbewahren, ihr Passwort im Schlüsselbund</translation>
    </message>
    <message>
        <source>accept an SFTP server this computer does not know yet, by its key&apos;s fingerprint (then kept in ~/.ssh/known_hosts)</source>
        <translation>einen SFTP-Server, den dieser Computer noch nicht kennt, anhand des Fingerabdrucks seines Schlüssels annehmen (dann in ~/.ssh/known_hosts aufbewahrt)</translation>
    </message>
    <message>
        <source>accept a certificate no authority vouches for (FTPS, WebDAV), by its key&apos;s fingerprint</source>
        <translation>ein Zertifikat, für das keine Zertifizierungsstelle bürgt (FTPS, WebDAV), anhand des Fingerabdrucks seines Schlüssels annehmen</translation>
    </message>
    <message>
        <source>send nothing: only look at the player already there</source>
        <translation>nichts senden: nur den Player ansehen, der schon da ist</translation>
    </message>
    <message>
        <source>show no progress</source>
        <translation>keinen Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>the web address of the folder the package folder is uploaded into, such as https://www.myshop.com/audio/ (http:// or https://): the tag printed and the addresses the embed script writes are then absolute, so one tag works on every page of the site</source>
        <translation>die Webadresse des Ordners, in den der Paketordner hochgeladen wird, etwa https://www.myshop.com/audio/ (http:// oder https://): Das ausgegebene Tag und die Adressen, die das Einbettungsskript schreibt, sind dann absolut, sodass ein Tag auf jeder Seite der Website funktioniert</translation>
    </message>
    <message>
        <source>keep the voice&apos;s loudness as it is (otherwise evened out to -16 LUFS, peaks held under -1 dBTP; a voice that would need more than +30 dB, or holds no speech, is kept as it is and said so on stderr, as is a target missed by more than 1 LU)</source>
        <translation>die Lautheit der Stimme lassen, wie sie ist (sonst auf -16 LUFS ausgeglichen, Spitzen unter -1 dBTP; eine Stimme, die mehr als +30 dB bräuchte oder keine Sprache enthält, bleibt, wie sie ist, und das wird auf stderr gemeldet, ebenso ein um mehr als 1 LU verfehltes Ziel)</translation>
    </message>
    <message>
        <source>keep what lies before the first and after the last word (otherwise cut to a quarter of a second where the speech detector hears the speech begin and end)</source>
        <translation>behalten, was vor dem ersten und nach dem letzten Wort liegt (sonst auf eine Viertelsekunde gekürzt, dort wo die Spracherkennung den Anfang und das Ende der Sprache hört)</translation>
    </message>
    <message>
        <source>reduce the background noise and hum</source>
        <translation>das Hintergrundrauschen und Brummen mindern</translation>
    </message>
    <message>
        <source>Make a player package in FOLDER from a voice file (WAV or MP3) and print the script tag to paste into a web page. The voice is polished before it is encoded: its loudness evened out to -16 LUFS (peaks under -1 dBTP) and what lies before its first and after its last word trimmed to a quarter of a second; --no-level and --no-trim keep it as it is, --denoise also reduces the background noise. The package plays in every browser: an HTML5 player stands in for the Flash movie where there is no Flash runtime; --flash-only leaves it out, for sites that run their own. With --web-address, the tag names the package by its address on the web, so that it works on every page of the site; --iframe prints the tag of a frame that shows the player, for site builders. --quiet shows no encoding progress. With --from, change a package made before: every choice is read from it and the options given replace them; its voice is kept as it is unless --voice, other encoding choices or polish options are given, and files that come out the same are left untouched.</source>
        <translation>Erstellt ein Player-Paket in FOLDER aus einer Sprachdatei (WAV oder MP3) und gibt das Script-Tag aus, das in eine Webseite eingefügt wird. Die Stimme wird vor dem Kodieren aufbereitet: ihre Lautheit auf -16 LUFS ausgeglichen (Spitzen unter -1 dBTP) und was vor ihrem ersten und nach ihrem letzten Wort liegt auf eine Viertelsekunde gekürzt; --no-level und --no-trim lassen sie, wie sie ist, --denoise mindert zusätzlich das Hintergrundrauschen. Das Paket spielt in jedem Browser: Wo keine Flash-Laufzeit vorhanden ist, tritt ein HTML5-Player an die Stelle des Flash-Films; --flash-only lässt ihn weg, für Websites mit eigener Flash-Laufzeit. Mit --web-address nennt das Tag das Paket bei seiner Adresse im Web, sodass es auf jeder Seite der Website funktioniert; --iframe gibt das Tag eines Frames aus, der den Player zeigt, für Website-Baukästen. --quiet zeigt keinen Fortschritt beim Kodieren. Mit --from wird ein früher erstelltes Paket geändert: Jede Einstellung wird daraus gelesen und die angegebenen Optionen ersetzen sie; seine Stimme bleibt, wie sie ist, außer bei --voice, anderen Kodiereinstellungen oder Aufbereitungsoptionen, und Dateien, die gleich ausfallen, bleiben unberührt.</translation>
    </message>
    <message>
        <source>with --from: forget the package&apos;s web address</source>
        <translation>das Hintergrundrauschen und Brummen mindern</translation>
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
        <translation>ist nach %1 Bytes abgeschnitten.</translation>
    </message>
    <message>
        <source>holds no sound.</source>
        <translation>enthält keinen Ton.</translation>
    </message>
    <message>
        <source>is not a WAV or MP3 file.</source>
        <translation>ist keine WAV- oder MP3-Datei.</translation>
    </message>
    <message>
        <source>holds WAV sound the encoder cannot take: %1. Save it as 16-bit PCM WAV or as MP3.</source>
        <translation>enthält WAV-Ton, den der Encoder nicht verarbeiten kann: %1. Speichern Sie sie als 16-Bit-PCM-WAV oder als MP3.</translation>
    </message>
    <message>
        <source>is a damaged WAV file: %1.</source>
        <translation>ist eine beschädigte WAV-Datei: %1.</translation>
    </message>
    <message>
        <source>holds WAV sound but its name ends in &quot;%1&quot;; rename it to end in &quot;.wav&quot;.</source>
        <translation>enthält WAV-Ton, aber ihr Name endet auf „%1“; benennen Sie die Datei so um, dass ihr Name auf „.wav“ endet.</translation>
    </message>
    <message>
        <source>holds no sound: it is a single MP3 frame.</source>
        <translation>enthält keinen Ton: Es ist nur ein einzelner MP3-Frame.</translation>
    </message>
    <message>
        <source>the converted sound would exceed the 4 GB a WAV file can hold</source>
        <translation>der umgewandelte Ton würde die 4 GB überschreiten, die eine WAV-Datei fassen kann</translation>
    </message>
    <message>
        <source>The recording</source>
        <translation>Die Aufnahme</translation>
    </message>
    <message>
        <source>The voice file %1</source>
        <translation>Die Sprachdatei %1</translation>
    </message>
    <message>
        <source>holds no sound: it is empty.</source>
        <translation>enthält keinen Ton: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>cannot be opened: %1.</source>
        <translation>kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>could not be decoded: %1.</source>
        <translation>konnte nicht dekodiert werden: %1.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the copy in the temporary folder &quot;%1&quot; could not be written: %2.</source>
        <translation>konnte nicht für den Encoder umgewandelt werden: Die Kopie im temporären Ordner „%1“ ließ sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the temporary folder &quot;%1&quot; could not be written: %2.</source>
        <translation>konnte nicht für den Encoder umgewandelt werden: In den temporären Ordner „%1“ ließ sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: %1.</source>
        <translation>konnte nicht für den Encoder umgewandelt werden: %1.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote cannot be decoded: %2.</source>
        <translation>%1 wurde in MP3 umgewandelt, aber was der Encoder geschrieben hat, lässt sich nicht dekodieren: %2.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote lasts %2 s, much less than the voice&apos;s %3 s.</source>
        <translation>%1 wurde in MP3 umgewandelt, aber was der Encoder geschrieben hat, dauert %2 s, viel kürzer als die %3 s der Stimme.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote is %2, far quieter than the voice (%3 dB of full scale): its sound was lost.</source>
        <translation>%1 wurde in MP3 umgewandelt, aber was der Encoder geschrieben hat, ist %2, weit leiser als die Stimme (%3 dB unter Vollaussteuerung): Ihr Ton ist verloren gegangen.</translation>
    </message>
    <message>
        <source>at %1 dB of full scale</source>
        <translation>bei %1 dB unter Vollaussteuerung</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>the sound data ends early</source>
        <translation>die Tondaten enden zu früh</translation>
    </message>
    <message>
        <source>the converted sound would exceed the 4 GB a WAV file can hold</source>
        <translation>der umgewandelte Ton würde die 4 GB überschreiten, die eine WAV-Datei fassen kann</translation>
    </message>
</context>
<context>
    <name>VoicePolish</name>
    <message>
        <source>The loudness meter cannot measure %1 channels at %2 Hz</source>
        <translation>Der Lautheitsmesser kann %1 Kanäle bei %2 Hz nicht messen</translation>
    </message>
    <message>
        <source>Unable to open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>stumm</translation>
    </message>
    <message>
        <source>very quiet</source>
        <translation>sehr leise</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>leise</translation>
    </message>
    <message>
        <source>loud</source>
        <translation>laut</translation>
    </message>
    <message>
        <source>very loud</source>
        <translation>sehr laut</translation>
    </message>
    <message>
        <source>the voice seems too quiet to level (%1; it would need +%2 dB, more than %3): is the microphone too quiet? The voice is kept as it is.</source>
        <translation>die Stimme scheint zu leise zum Angleichen (%1; sie bräuchte +%2 dB, mehr als %3): Ist das Mikrofon zu leise? Die Stimme bleibt unverändert.</translation>
    </message>
    <message>
        <source>no speech was heard in the voice (%1): is the microphone silent? The voice is kept as it is, not levelled.</source>
        <translation>in der Stimme war keine Sprache zu hören (%1): Ist das Mikrofon stumm? Die Stimme bleibt unverändert und wird nicht angeglichen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2.</source>
        <translation>%1 konnte nicht dekodiert werden: %2.</translation>
    </message>
    <message>
        <source>The speech processing of WebRTC could not be started</source>
        <translation>Die Sprachverarbeitung von WebRTC konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The speech processing of WebRTC failed (%1)</source>
        <translation>Die Sprachverarbeitung von WebRTC ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>about right</source>
        <translation>genau richtig</translation>
    </message>
    <message>
        <source>Your voice is silent.</source>
        <translation>Ihre Stimme ist stumm.</translation>
    </message>
    <message>
        <source>Your voice is %1.</source>
        <translation>Ihre Stimme ist %1.</translation>
    </message>
    <message>
        <source>Your voice was %1; it came out quieter than a radio voice.</source>
        <translation>Ihre Stimme war %1; sie ist leiser geworden als eine Stimme im Radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it came out louder than a radio voice.</source>
        <translation>Ihre Stimme war %1; sie ist lauter geworden als eine Stimme im Radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it is now as loud as a radio voice.</source>
        <translation>Ihre Stimme war %1; jetzt ist sie so laut wie eine Stimme im Radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it will be made as loud as a radio voice.</source>
        <translation>Ihre Stimme war %1; sie wird so laut gemacht wie eine Stimme im Radio.</translation>
    </message>
    <message>
        <source>Your voice is very quiet: the microphone seems too quiet, so it is kept as it is.</source>
        <translation>Ihre Stimme ist sehr leise: Das Mikrofon scheint zu leise zu sein, daher bleibt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>No speech was heard: the microphone seems silent, so your voice is kept as it is.</source>
        <translation>Es war keine Sprache zu hören: Das Mikrofon scheint stumm zu sein, daher bleibt Ihre Stimme, wie sie ist.</translation>
    </message>
    <message>
        <source>The silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>Die Stille am Anfang und Ende wurde nicht gekürzt: Das Hintergrundrauschen ist der Sprache zu nah, um beide zu unterscheiden.</translation>
    </message>
    <message>
        <source>Its background noise is reduced.</source>
        <translation>Ihr Hintergrundrauschen wird gemindert.</translation>
    </message>
    <message>
        <source>There is background noise in it: &quot;Reduce background noise&quot; can take it down.</source>
        <translation>Darin ist Hintergrundrauschen zu hören: „Rauschen mindern“ kann es verringern.</translation>
    </message>
    <message>
        <source>Loudness: %1, made %2 (the aim: %3)</source>
        <translation>Lautheit: %1, gemacht %2 (Ziel: %3)</translation>
    </message>
    <message>
        <source>Loudness: %1</source>
        <translation>Lautheit: %1</translation>
    </message>
    <message>
        <source>Background noise: %1 dB under the speech</source>
        <translation>Hintergrundrauschen: %1 dB unter der Sprache</translation>
    </message>
    <message>
        <source>Length: %1 s of %2 s kept</source>
        <translation>Länge: %1 s von %2 s behalten</translation>
    </message>
    <message>
        <source>the levelled voice came out at %1 LUFS, %2 LU from the target of %3 LUFS.</source>
        <translation>die ausgeglichene Stimme ist mit %1 LUFS herausgekommen, %2 LU vom Ziel von %3 LUFS entfernt.</translation>
    </message>
    <message>
        <source>the levelled voice is too short to be measured (under 0.4 s of sound): it is kept as encoded, not checked against the target of %1 LUFS.</source>
        <translation>die ausgeglichene Stimme ist zu kurz zum Messen (unter 0,4 s Klang): Sie bleibt, wie sie kodiert wurde, ohne Prüfung gegen das Ziel von %1 LUFS.</translation>
    </message>
    <message>
        <source>the silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>die Stille am Anfang und Ende wurde nicht gekürzt: Das Hintergrundrauschen ist der Sprache zu nah, um beide zu unterscheiden.</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>the format chunk is too short</source>
        <translation>der Format-Block ist zu kurz</translation>
    </message>
    <message>
        <source>its samples have %1 bits</source>
        <translation>ihre Samples haben %1 Bit</translation>
    </message>
    <message>
        <source>its sound is compressed (format %1)</source>
        <translation>ihr Ton ist komprimiert (Format %1)</translation>
    </message>
    <message>
        <source>; only uncompressed PCM of 8, 16, 24 or 32 bits and 32-bit float can be read</source>
        <translation>; lesbar ist nur unkomprimiertes PCM mit 8, 16, 24 oder 32 Bit und 32-Bit-Gleitkomma</translation>
    </message>
    <message>
        <source>the format chunk names %1 channels at %2 Hz</source>
        <translation>der Format-Block nennt %1 Kanäle bei %2 Hz</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>keine WAV-Datei</translation>
    </message>
    <message>
        <source>the format chunk is cut short</source>
        <translation>der Format-Block ist abgeschnitten</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>die Tondaten stehen vor ihrem Format</translation>
    </message>
    <message>
        <source>the file holds no sound data</source>
        <translation>die Datei enthält keine Tondaten</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>die Datei hat keinen Format-Block</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>A web address starts with https:// or http://, as in https://www.myshop.com/audio/.</source>
        <translation>Eine Webadresse beginnt mit https:// oder http://, wie in https://www.myshop.com/audio/.</translation>
    </message>
    <message>
        <source>The web address names no site: it should look like https://www.myshop.com/audio/.</source>
        <translation>Die Webadresse nennt keine Website: Sie sollte wie https://www.myshop.com/audio/ aussehen.</translation>
    </message>
    <message>
        <source>The web address cannot hold a user name or a password: visitors would see it in your page.</source>
        <translation>Die Webadresse darf keinen Benutzernamen und kein Passwort enthalten: Besucher sähen sie in Ihrer Seite.</translation>
    </message>
    <message>
        <source>The web address is a folder&apos;s: it cannot hold &quot;?&quot; or &quot;#&quot;.</source>
        <translation>Die Webadresse ist die eines Ordners: Sie darf kein „?“ und kein „#“ enthalten.</translation>
    </message>
    <message>
        <source>Pages served over https:// refuse a player from an http:// address (mixed content): use https:// if your site has it.</source>
        <translation>Über https:// ausgelieferte Seiten weisen einen Player von einer http://-Adresse ab (gemischte Inhalte): Nehmen Sie https://, wenn Ihre Website es hat.</translation>
    </message>
</context>
<context>
    <name>WebEngineBrowser</name>
    <message>
        <source>the loading was stopped</source>
        <translation>das Laden wurde abgebrochen</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>WizardFlow</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Save All &gt;</source>
        <translation>S&amp;peichern &gt;</translation>
    </message>
    <message>
        <source>Step 1. Record New Audio Or Use Existing Audio</source>
        <translation>Schritt 1. Neue Aufnahme machen oder vorhandene Tondatei verwenden</translation>
    </message>
    <message>
        <source>Audio Recorder And Player</source>
        <translation>Aufnahme und Wiedergabe</translation>
    </message>
    <message>
        <source>Step 2. Select Background Audio Loop</source>
        <translation>Schritt 2. Hintergrund-Loop wählen</translation>
    </message>
    <message>
        <source>Step 3. Select Vantor Web Audio Player Style, Color And Size</source>
        <translation>Schritt 3. Stil, Farbe und Größe des Players wählen</translation>
    </message>
    <message>
        <source>Step 4. Set Auto-Play And Auto-Send To URL Options</source>
        <translation>Schritt 4. Automatische Wiedergabe und Weiterleitung zu einer URL</translation>
    </message>
    <message>
        <source>Step 5. Preview Your Vantor Web Audio Player</source>
        <translation>Schritt 5. Vorschau Ihres Vantor Web Audio Players</translation>
    </message>
    <message>
        <source>Step 6. Select A Project Name And Save Vantor Web Audio Files</source>
        <translation>Schritt 6. Projektnamen wählen und Vantor Web Audio Dateien speichern</translation>
    </message>
    <message>
        <source>Step 7. Vantor Web Audio Player Complete</source>
        <translation>Schritt 7. Ihr Vantor Web Audio Player ist fertig</translation>
    </message>
    <message>
        <source>The sound file cannot be played. Load another file, or choose to record a new message.</source>
        <translation>Die Tondatei lässt sich nicht abspielen. Laden Sie eine andere Datei, oder nehmen Sie eine neue Nachricht auf.</translation>
    </message>
</context>
</TS>
