<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Branding</name>
    <message>
        <source>The built-in picture &quot;%1&quot; is missing</source>
        <translation>L&apos;image intégrée « %1 » est introuvable</translation>
    </message>
    <message>
        <source>All rights reserved. Not for resale.</source>
        <translation>Tous droits réservés. Ne peut être revendu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display found. Start the wizard under a virtual display with
  xvfb-run -a %2
or use the command line without a window: %1 --help</source>
        <translation>%1 : aucun écran trouvé. Lancez l&apos;assistant sur un écran virtuel avec
  xvfb-run -a %2
ou utilisez la ligne de commande sans fenêtre : %1 --help</translation>
    </message>
    <message>
        <source>%1: unable to load the wizard module %2</source>
        <translation>%1 : impossible de charger le module de l&apos;assistant %2</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for a usage error, 1 for any other failure.</source>
        <translation>Code de sortie : 0 en cas de succès, 2 pour une erreur d&apos;utilisation, 1 pour tout autre échec.</translation>
    </message>
    <message>
        <source>Usage: %1 [--lang CODE] [VERB ARGUMENTS...]</source>
        <translation>Utilisation : %1 [--lang CODE] [VERB ARGUMENTS...]</translation>
    </message>
    <message>
        <source>Without arguments %1 starts the wizard, which needs a display
(without one: xvfb-run -a %1).
With a verb it works on the command line, without a window:</source>
        <translation>Sans argument, %1 lance l&apos;assistant, qui a besoin d&apos;un écran
(sans écran : xvfb-run -a %1).
Avec une commande (VERB), il travaille en ligne de commande, sans fenêtre :</translation>
    </message>
    <message>
        <source>show a verb&apos;s options</source>
        <translation>afficher les options d&apos;une commande</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>--lang CODE, before or after the verb, chooses the language of the wizard and the messages: %1 (English), de (German), fr (French) or es (Spanish). Without it the language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.</source>
        <translation>--lang CODE, avant ou après la commande, choisit la langue de l&apos;assistant et des messages : %1 (anglais), de (allemand), fr (français) ou es (espagnol). Sans cette option, la langue suit LANGUAGE, LC_ALL, LC_MESSAGES et LANG.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>the language of the messages: de, en, es or fr</source>
        <translation>la langue des messages : de, en, es ou fr</translation>
    </message>
    <message>
        <source>unknown verb or option &apos;%1&apos; (try --help)</source>
        <translation>commande ou option inconnue « %1 » (voir --help)</translation>
    </message>
</context>
<context>
    <name>DesignTable</name>
    <message>
        <source>No player design %1 with button index %2</source>
        <translation>Aucun modèle de lecteur %1 avec le bouton numéro %2</translation>
    </message>
    <message>
        <source>At %1 x %2 the buttons are %3 pixels across, smaller than the %4 x %4 that visitors can easily click or tap; %5 x %6 or larger gives them that.</source>
        <translation>À %1 x %2, les boutons mesurent %3 pixels, moins que les %4 x %4 que les visiteurs peuvent cliquer ou toucher facilement ; %5 x %6 ou plus le permet.</translation>
    </message>
</context>
<context>
    <name>EmbedCode</name>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot be reached: %1</source>
        <translation>est inaccessible : %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>is a named pipe (FIFO), not a file</source>
        <translation>est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <translation>est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <translation>est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FlashRuntime</name>
    <message>
        <source>The Flash runtime is missing: %1</source>
        <translation>L&apos;environnement d&apos;exécution Flash est introuvable : %1</translation>
    </message>
</context>
<context>
    <name>Interruption</name>
    <message>
        <source>Interrupted (Ctrl+C)</source>
        <translation>Interrompu (Ctrl+C)</translation>
    </message>
    <message>
        <source>Stopped by SIGTERM</source>
        <translation>Arrêté par SIGTERM</translation>
    </message>
    <message>
        <source>Stopped: the terminal was closed (SIGHUP)</source>
        <translation>Arrêté : le terminal a été fermé (SIGHUP)</translation>
    </message>
    <message>
        <source>Stopped by signal %1</source>
        <translation>Arrêté par le signal %1</translation>
    </message>
    <message>
        <source>: nothing was written, and what was made so far has been removed.</source>
        <translation> : rien n&apos;a été écrit, et ce qui avait déjà été créé a été supprimé.</translation>
    </message>
</context>
<context>
    <name>JumpAddress</name>
    <message>
        <source>An address starting with &quot;%1:&quot; cannot be used: visitors can only be sent to web pages, with an address starting with http:// or https:// or one relative to the page.</source>
        <translation>Une adresse commençant par « %1: » ne peut pas être utilisée : les visiteurs ne peuvent être envoyés que vers des pages web, dont l&apos;adresse commence par http:// ou https:// ou est relative à la page.</translation>
    </message>
</context>
<context>
    <name>LiveCheck</name>
    <message>
        <source>The player&apos;s address begins with http://, not https://: a page of yours served over https will refuse to load it (mixed content). Ask your host for https and give the site&apos;s web address with https://.</source>
        <translation>L’adresse du lecteur commence par http:// et non https:// : une de vos pages servie en https refusera de le charger (contenu mixte). Demandez https à votre hébergeur et indiquez l’adresse web du site avec https://.</translation>
    </message>
    <message>
        <source>%1 cannot be fetched (%2): check the site&apos;s web address; it must be the address at which visitors see the folder the player went to.</source>
        <translation>Impossible de récupérer %1 (%2) : vérifiez l’adresse web du site ; ce doit être l’adresse à laquelle les visiteurs voient le dossier où le lecteur a été envoyé.</translation>
    </message>
    <message>
        <source>%1 is not found there (404): the site&apos;s web address does not lead to the folder the player went to. Check the web address, or the folder on the server.</source>
        <translation>%1 est introuvable (404) : l’adresse web du site ne mène pas au dossier où le lecteur a été envoyé. Vérifiez l’adresse web, ou le dossier sur le serveur.</translation>
    </message>
    <message>
        <source>%1 answers %2 instead of the file: ask your host why the server does not hand it out.</source>
        <translation>%1 répond %2 au lieu du fichier : demandez à votre hébergeur pourquoi le serveur ne le fournit pas.</translation>
    </message>
    <message>
        <source>%1 is sent on to an http:// address: pages on https refuse it. Ask your host to serve the folder over https.</source>
        <translation>%1 est redirigé vers une adresse http:// : les pages en https le refusent. Demandez à votre hébergeur de servir le dossier en https.</translation>
    </message>
    <message>
        <source>%1 holds other bytes than the player that was published: a cache of your host (or of a content network) may still hold an earlier one. It usually passes within minutes; otherwise ask your host to clear the cache.</source>
        <translation>%1 ne contient pas les mêmes octets que le lecteur publié : un cache de votre hébergeur (ou d’un réseau de diffusion) garde peut-être une version précédente. Cela passe d’habitude en quelques minutes ; sinon, demandez à votre hébergeur de vider le cache.</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(aucun type)</translation>
    </message>
    <message>
        <source>Your server sends JavaScript files (%1) as %2: browsers may refuse to run them. Ask your host to serve .js files as text/javascript (on Apache: &quot;AddType text/javascript .js&quot; in the folder&apos;s .htaccess).</source>
        <translation>Votre serveur envoie les fichiers JavaScript (%1) comme %2 : les navigateurs peuvent refuser de les exécuter. Demandez à votre hébergeur de servir les fichiers .js comme text/javascript (sous Apache : « AddType text/javascript .js » dans le .htaccess du dossier).</translation>
    </message>
    <message>
        <source>Your server sends XML files (%1) as %2: the Flash player does not read them so. Ask your host to serve .xml files as application/xml (on Apache: &quot;AddType application/xml .xml&quot; in the folder&apos;s .htaccess).</source>
        <translation>Votre serveur envoie les fichiers XML (%1) comme %2 : le lecteur Flash ne les lit pas ainsi. Demandez à votre hébergeur de servir les fichiers .xml comme application/xml (sous Apache : « AddType application/xml .xml » dans le .htaccess du dossier).</translation>
    </message>
    <message>
        <source>Your server sends web pages (%1) as %2: browsers show them as text. Ask your host to serve .html files as text/html.</source>
        <translation>Votre serveur envoie les pages web (%1) comme %2 : les navigateurs les affichent comme du texte. Demandez à votre hébergeur de servir les fichiers .html comme text/html.</translation>
    </message>
    <message>
        <source>Your server sends MP3 files as %1: browsers may refuse to play them. Ask your host to serve .mp3 files as audio/mpeg (on Apache: &quot;AddType audio/mpeg .mp3&quot; in the folder&apos;s .htaccess).</source>
        <translation>Votre serveur envoie les fichiers MP3 comme %1 : les navigateurs peuvent refuser de les lire. Demandez à votre hébergeur de servir les fichiers .mp3 comme audio/mpeg (sous Apache : « AddType audio/mpeg .mp3 » dans le .htaccess du dossier).</translation>
    </message>
    <message>
        <source>Your server does not answer ranged requests (asked for the voice&apos;s first kilobyte, it sends all of it): the player still plays, but visitors on slow links wait longer for the sound. Ask your host to allow byte ranges.</source>
        <translation>Votre serveur ne répond pas aux requêtes partielles (pour le premier kilo-octet de la voix, il envoie tout) : le lecteur joue quand même, mais les visiteurs à connexion lente attendent plus longtemps le son. Demandez à votre hébergeur d’autoriser les plages d’octets.</translation>
    </message>
    <message>
        <source>The player at %1 is reachable and its files are served as browsers need them.</source>
        <translation>Le lecteur à l’adresse %1 est joignable et ses fichiers sont servis comme les navigateurs en ont besoin.</translation>
    </message>
</context>
<context>
    <name>LoopCatalogue</name>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 introuvable</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>on the PATH</source>
        <translation>dans le PATH</translation>
    </message>
    <message>
        <source>beside the program (%1) or on the PATH</source>
        <translation>à côté du programme (%1) ni dans le PATH</translation>
    </message>
    <message>
        <source>The MP3 encoder &quot;%1&quot; was not found %2. Install the &quot;%1&quot; package.</source>
        <translation>L&apos;encodeur MP3 « %1 » est introuvable %2. Installez le paquet « %1 ».</translation>
    </message>
    <message>
        <source>Unable to start the MP3 encoder %1: %2</source>
        <translation>Impossible de lancer l&apos;encodeur MP3 %1 : %2</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 had not finished encoding &quot;%2&quot; (a voice of %3 s) after %4 s and was stopped: it seems to hang.</source>
        <translation>L&apos;encodeur MP3 %1 n&apos;avait pas fini d&apos;encoder « %2 » (une voix de %3 s) après %4 s et a été arrêté : il semble bloqué.</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 stopped unexpectedly while encoding %2.</source>
        <translation>L&apos;encodeur MP3 %1 s&apos;est arrêté de façon inattendue pendant l&apos;encodage de %2.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 s&apos;est terminé avec le code de sortie %2</translation>
    </message>
    <message>
        <source>Unable to encode %1 to MP3: %2</source>
        <translation>Impossible d&apos;encoder %1 en MP3 : %2</translation>
    </message>
</context>
<context>
    <name>MP3Probe</name>
    <message>
        <source>The audio cannot be measured: its stream is not open for reading or cannot seek.</source>
        <translation>Le son ne peut pas être mesuré : son flux n&apos;est pas ouvert en lecture ou ne permet pas de se déplacer.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : il %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>MakeVerb</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>the voice file &apos;%1&apos; %2</source>
        <translation>le fichier vocal « %1 » %2</translation>
    </message>
    <message>
        <source>the transcript file &apos;%1&apos; %2</source>
        <translation>le fichier de transcription « %1 » %2</translation>
    </message>
    <message>
        <source>--transcript-file needs the HTML5 player, which --flash-only leaves out</source>
        <translation>--transcript-file a besoin du lecteur HTML5, que --flash-only omet</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 est obligatoire</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 doit être un nombre entier de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not &apos;%3&apos;</source>
        <translation>--%1 doit être l&apos;une de ces valeurs : %2, pas « %3 »</translation>
    </message>
    <message>
        <source>--color must be #RRGGBB, not &apos;%1&apos;</source>
        <translation>--color doit être de la forme #RRGGBB, pas « %1 »</translation>
    </message>
    <message>
        <source>--jump-url cannot hold control characters</source>
        <translation>--jump-url ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>--jump-url: %1</source>
        <translation>--jump-url : %1</translation>
    </message>
    <message>
        <source>--name: %1</source>
        <translation>--name : %1</translation>
    </message>
    <message>
        <source>The transcript %1 cannot be read: %2</source>
        <translation>La transcription %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>The transcript %1 is not UTF-8 text: save it as UTF-8 plain text and try again.</source>
        <translation>La transcription %1 n&apos;est pas du texte UTF-8 : enregistrez-la en texte brut UTF-8 et réessayez.</translation>
    </message>
    <message>
        <source>The transcript %1 is empty: it should hold the words of the message.</source>
        <translation>La transcription %1 est vide : elle doit contenir les paroles du message.</translation>
    </message>
    <message>
        <source>Encoding the voice: %1%</source>
        <translation>Encodage de la voix : %1 %</translation>
    </message>
    <message>
        <source>Encoding the voice: %1 KB</source>
        <translation>Encodage de la voix : %1 Ko</translation>
    </message>
    <message>
        <source>warning: %1 The size is kept.</source>
        <translation>avertissement : %1 La taille est conservée.</translation>
    </message>
    <message>
        <source>--%1 and --no-%1 cannot both be given</source>
        <translation>--%1 et --no-%1 ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--stereo and --mono cannot both be given</source>
        <translation>--stereo et --mono ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--transcript-file and --no-transcript cannot both be given</source>
        <translation>--transcript-file et --no-transcript ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>the package &apos;%1&apos; does not exist</source>
        <translation>le paquet « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>the package&apos;s jump address &apos;%1&apos; is refused: %2; give --jump-url or --no-jump-url</source>
        <translation>l&apos;adresse de renvoi « %1 » du paquet est refusée : %2 ; indiquez --jump-url ou --no-jump-url</translation>
    </message>
    <message>
        <source>the package folder&apos;s name &apos;%1&apos; cannot be a project name (%2): give --name</source>
        <translation>le nom du dossier du paquet « %1 » ne peut pas servir de nom de projet (%2) : indiquez --name</translation>
    </message>
    <message>
        <source>--web-address and --no-web-address cannot both be given</source>
        <translation>--web-address et --no-web-address ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--web-address: %1</source>
        <translation>--web-address : %1</translation>
    </message>
    <message>
        <source>--iframe needs the HTML5 player, which --flash-only leaves out</source>
        <translation>--iframe a besoin du lecteur HTML5, que --flash-only omet</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>Unable to load the sound module %1: %2</source>
        <translation>Impossible de charger le module audio %1 : %2</translation>
    </message>
    <message>
        <source>it is not the sound module (it has no %1)</source>
        <translation>ce n&apos;est pas le module audio (il lui manque %1)</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>the file is not a playable MP3 sound (%1)</source>
        <translation>le fichier n&apos;est pas un son MP3 lisible (%1)</translation>
    </message>
</context>
<context>
    <name>MpegAudio</name>
    <message>
        <source>its sound changes from %1 Hz with %2 channels to %3 Hz with %4 partway</source>
        <translation>son son passe en cours de route de %1 Hz sur %2 canaux à %3 Hz sur %4 canaux</translation>
    </message>
    <message>
        <source>it holds no MPEG audio frame the decoder can read</source>
        <translation>il ne contient aucune trame audio MPEG que le décodeur puisse lire</translation>
    </message>
    <message>
        <source>it is damaged %1 s in (%2)</source>
        <translation>il est endommagé à %1 s (%2)</translation>
    </message>
</context>
<context>
    <name>PackageFile</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2 is gone from the preview (%3)</source>
        <translation>Impossible de créer le fichier « %1 » : %2 a disparu de l&apos;aperçu (%3)</translation>
    </message>
</context>
<context>
    <name>PackageReader</name>
    <message>
        <source>the sample page</source>
        <comment>Cannot read %1</comment>
        <translation>la page d&apos;exemple</translation>
    </message>
    <message>
        <source>the player&apos;s configuration</source>
        <comment>Cannot read %1</comment>
        <translation>la configuration du lecteur</translation>
    </message>
    <message>
        <source>the embed script</source>
        <comment>Cannot read %1</comment>
        <translation>le script d&apos;intégration</translation>
    </message>
    <message>
        <source>the transcript</source>
        <comment>Cannot read %1</comment>
        <translation>la transcription</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: it %3.</source>
        <extracomment>%3 says what the path is instead (&quot;is a folder, not a file&quot;, &quot;does not exist&quot;).</extracomment>
        <translation>Impossible de lire %1 « %2 » : ce chemin %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: %3.</source>
        <translation>Impossible de lire %1 « %2 » : %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: at %3 bytes it is far too large to be one.</source>
        <translation>Impossible de lire %1 « %2 » : avec %3 octets, le fichier est bien trop gros pour en être un.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the sample page of a player: it has no script tag that loads VantorWebAudio.js.</source>
        <translation>« %1 » n&apos;est pas la page d&apos;exemple d&apos;un lecteur : elle n&apos;a pas de balise script qui charge VantorWebAudio.js.</translation>
    </message>
    <message>
        <source>The sample page &quot;%1&quot; shows the player in &quot;%2&quot;, but there is no setup.xml there: the package folder is missing or was moved.</source>
        <translation>La page d&apos;exemple « %1 » affiche le lecteur dans « %2 », mais il n&apos;y a pas de setup.xml à cet endroit : le dossier du paquet manque ou a été déplacé.</translation>
    </message>
    <message>
        <source>The built-in resource &quot;SETUP_XML&quot; is missing</source>
        <translation>La ressource intégrée « SETUP_XML » est introuvable</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: it has %2 lines, not the %3 of a setup.xml.</source>
        <translation>Impossible de lire la configuration du lecteur « %1 » : elle a %2 lignes, et non les %3 d&apos;un setup.xml.</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: line %2 should hold the %3 setting, but reads &quot;%4&quot;.</source>
        <translation>Impossible de lire la configuration du lecteur « %1 » : la ligne %2 devrait contenir le réglage %3, mais on y lit « %4 ».</translation>
    </message>
    <message>
        <source>not %1 from %2 to %3</source>
        <extracomment>%1 is what the line should hold (&quot;a volume&quot;), from %2 to %3.</extracomment>
        <translation>ce qui n&apos;est pas %1 de %2 à %3</translation>
    </message>
    <message>
        <source>neither 1 (on) nor 0 (off)</source>
        <translation>ce qui n&apos;est ni 1 (activé) ni 0 (désactivé)</translation>
    </message>
    <message>
        <source>a time in milliseconds</source>
        <translation>une durée en millisecondes</translation>
    </message>
    <message>
        <source>not a whole number of seconds</source>
        <translation>ce qui n&apos;est pas un nombre entier de secondes</translation>
    </message>
    <message>
        <source>not the name of a file beside it</source>
        <translation>ce qui n&apos;est pas le nom d&apos;un fichier placé à côté</translation>
    </message>
    <message>
        <source>Cannot read the player&apos;s configuration &quot;%1&quot;: line %2 (%3) holds &quot;%4&quot;, %5.</source>
        <extracomment>%3 is the setting&apos;s element (&quot;2.Color&quot;), %4 what the line holds, %5 why that is wrong.</extracomment>
        <translation>Impossible de lire la configuration du lecteur « %1 » : la ligne %2 (%3) contient « %4 », %5.</translation>
    </message>
    <message>
        <source>The voice of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <extracomment>%2 is the file, %3 what it is instead (&quot;does not exist&quot;, &quot;is a folder, not a file&quot;).</extracomment>
        <translation>La voix du lecteur dans « %1 » manque : « %2 » %3.</translation>
    </message>
    <message>
        <source>The loop of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <translation>La boucle du lecteur dans « %1 » manque : « %2 » %3.</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player: %1</source>
        <translation>Impossible de lire la voix du lecteur : %1</translation>
    </message>
    <message>
        <source>Cannot read the loop of the player: %1</source>
        <translation>Impossible de lire la boucle du lecteur : %1</translation>
    </message>
    <message>
        <source>The voice of the player, &quot;%1&quot;, holds no MP3 sound.</source>
        <translation>La voix du lecteur, « %1 », ne contient aucun son MP3.</translation>
    </message>
    <message>
        <source>The loop of the player, &quot;%1&quot;, holds no MP3 sound.</source>
        <translation>La boucle du lecteur, « %1 », ne contient aucun son MP3.</translation>
    </message>
    <message>
        <source>No player package was given.</source>
        <translation>Aucun paquet de lecteur n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 players (%3): choose the folder of one of them, or its sample page.</source>
        <translation>« %1 » contient %2 lecteurs (%3) : choisissez le dossier de l&apos;un d&apos;eux, ou sa page d&apos;exemple.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a player package: it holds no setup.xml.</source>
        <translation>« %1 » n&apos;est pas un paquet de lecteur : le dossier ne contient pas de setup.xml.</translation>
    </message>
    <message>
        <source>Cannot open the player package &quot;%1&quot;: it %2.</source>
        <extracomment>%2 says what the path is instead (&quot;does not exist&quot;, &quot;is a device, not a file&quot;).</extracomment>
        <translation>Impossible d&apos;ouvrir le paquet de lecteur « %1 » : ce chemin %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a player package. Choose the package&apos;s folder, its sample page (VantorWebAudio-NAME.html) or its setup.xml.</source>
        <translation>« %1 » n&apos;est pas un paquet de lecteur. Choisissez le dossier du paquet, sa page d&apos;exemple (VantorWebAudio-NAME.html) ou son setup.xml.</translation>
    </message>
    <message>
        <source>which makes it the style step&apos;s preview of a look, not a saved player</source>
        <translation>ce qui en fait l&apos;aperçu d&apos;un style de l&apos;étape 3, et non un lecteur enregistré</translation>
    </message>
    <message>
        <source>a design</source>
        <translation>un numéro de modèle</translation>
    </message>
    <message>
        <source>a button count</source>
        <translation>un nombre de boutons</translation>
    </message>
    <message>
        <source>not 1 or 3 buttons</source>
        <translation>ce qui n&apos;est pas 1 ni 3 boutons</translation>
    </message>
    <message>
        <source>not a colour 0xRRGGBB</source>
        <translation>ce qui n&apos;est pas une couleur 0xRRGGBB</translation>
    </message>
    <message>
        <source>a volume</source>
        <translation>un volume</translation>
    </message>
    <message>
        <source>The transcript of the player in &quot;%1&quot; is missing: &quot;%2&quot; %3.</source>
        <extracomment>%2 is the file, %3 what it is instead (&quot;does not exist&quot;).</extracomment>
        <translation>La transcription du lecteur dans « %1 » manque : « %2 » %3.</translation>
    </message>
    <message>
        <source>Cannot read the transcript &quot;%1&quot;: it is not UTF-8 text.</source>
        <translation>Impossible de lire la transcription « %1 » : ce n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>which names no voice</source>
        <translation>ce qui ne nomme aucune voix</translation>
    </message>
    <message>
        <source>Cannot read the loop of the player &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire la boucle du lecteur « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create files in folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer des fichiers dans le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: not a place inside the folder</source>
        <translation>Impossible de créer le fichier « %1 » : ce n&apos;est pas un emplacement à l&apos;intérieur du dossier</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: it was not written whole</source>
        <translation>Impossible de créer le fichier « %1 » : il n&apos;a pas été écrit en entier</translation>
    </message>
    <message>
        <source>%1; putting the earlier file &quot;%2&quot; back failed too: %3</source>
        <translation>%1 ; la remise en place de l&apos;ancien fichier « %2 » a échoué aussi : %3</translation>
    </message>
</context>
<context>
    <name>PackageWriter</name>
    <message>
        <source>The built-in resource &quot;%1&quot; is missing</source>
        <translation>La ressource intégrée « %1 » est introuvable</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2 (%3)</source>
        <translation>Impossible de créer le fichier « %1 » : %2 (%3)</translation>
    </message>
    <message>
        <source>%1 was given to the MP3 encoder, but the encoder wrote nothing.</source>
        <translation>%1 a été confié à l&apos;encodeur MP3, mais l&apos;encodeur n&apos;a rien écrit.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote measures 0 ms: it holds no sound a player can play.</source>
        <translation>%1 a été encodé en MP3, mais ce que l&apos;encodeur a écrit dure 0 ms : il ne contient aucun son qu&apos;un lecteur puisse jouer.</translation>
    </message>
    <message>
        <source>The preview of the player was not completed, so there is nothing to save. Go back to the preview step to make it again.</source>
        <translation>L&apos;aperçu du lecteur n&apos;a pas été terminé, il n&apos;y a donc rien à enregistrer. Revenez à l&apos;étape de l&apos;aperçu pour le refaire.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: the copy is not whole</source>
        <translation>Impossible de créer le fichier « %1 » : la copie n&apos;est pas complète</translation>
    </message>
    <message>
        <source>The voice of the player, &quot;%1&quot;, %2.</source>
        <extracomment>%2 says what the path is instead (&quot;does not exist&quot;, &quot;is a folder, not a file&quot;).</extracomment>
        <translation>La voix du lecteur est inutilisable : « %1 » %2.</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player, &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire la voix du lecteur, « %1 » : %2.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; holds no MP3 sound.</source>
        <translation>La voix « %1 » ne contient aucun son MP3.</translation>
    </message>
</context>
<context>
    <name>PcmEngine</name>
    <message>
        <source>the sound device could not be opened</source>
        <translation>le périphérique audio n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the sound device failed while in use</source>
        <translation>le périphérique audio a échoué en cours d’utilisation</translation>
    </message>
    <message>
        <source>the sound device ran out of data</source>
        <translation>le périphérique audio n&apos;avait plus de données</translation>
    </message>
    <message>
        <source>the sound device is not available</source>
        <translation>le périphérique audio n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>Unable to record: an MP3 file can only be played</source>
        <translation>Impossible d&apos;enregistrer : un fichier MP3 peut seulement être lu</translation>
    </message>
    <message>
        <source>Unable to record: there is no sound input</source>
        <translation>Impossible d&apos;enregistrer : il n&apos;y a pas d&apos;entrée audio</translation>
    </message>
    <message>
        <source>Unable to record: %1</source>
        <translation>Impossible d&apos;enregistrer : %1</translation>
    </message>
    <message>
        <source>Unable to play: there is no sound output</source>
        <translation>Impossible de lire : il n&apos;y a pas de sortie audio</translation>
    </message>
    <message>
        <source>Unable to play: %1</source>
        <translation>Impossible de lire : %1</translation>
    </message>
    <message>
        <source>Unable to save %1: an MP3 file can only be played</source>
        <translation>Impossible d&apos;enregistrer %1 : un fichier MP3 peut seulement être lu</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1: %2</source>
        <translation>Impossible d&apos;enregistrer la prise de son dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Unable to load the web browser module %1: %2</source>
        <translation>Impossible de charger le module de navigateur web %1 : %2</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>The sample page has no script tag of a player to preview.</source>
        <translation>La page d&apos;exemple ne contient aucune balise script de lecteur à prévisualiser.</translation>
    </message>
</context>
<context>
    <name>ProbeVerb</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>holds no MP3 frames: it is empty</source>
        <translation>ne contient aucune trame MP3 : il est vide</translation>
    </message>
    <message>
        <source>holds no MP3 frames: it is a WAV file</source>
        <translation>ne contient aucune trame MP3 : c’est un fichier WAV</translation>
    </message>
    <message>
        <source>holds MP3 frames, but their playing time cannot be measured from their headers: no frame count, and no three frames of one bit rate in a row in the first 8192 bytes behind the tags</source>
        <translation>contient des trames MP3, mais leur durée ne peut pas être mesurée d&apos;après leurs en-têtes : pas de nombre de trames, ni trois trames de même débit à la suite dans les 8192 premiers octets après les balises</translation>
    </message>
    <message>
        <source>holds no MP3 frames</source>
        <translation>ne contient aucune trame MP3</translation>
    </message>
    <message>
        <source>no file given</source>
        <translation>aucun fichier indiqué</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>Project Name cannot be blank</source>
        <translation>Le nom du projet ne peut pas être vide</translation>
    </message>
    <message>
        <source>These symbols cannot be used in project name: %1</source>
        <translation>Ces symboles ne peuvent pas figurer dans le nom du projet : %1</translation>
    </message>
    <message>
        <source>Project Name cannot hold line breaks, tabs or other control characters</source>
        <translation>Le nom du projet ne peut pas contenir de sauts de ligne, de tabulations ni d’autres caractères de contrôle</translation>
    </message>
    <message>
        <source>Project Name cannot be &quot;%1&quot;</source>
        <translation>Le nom du projet ne peut pas être « %1 »</translation>
    </message>
</context>
<context>
    <name>PublishSite</name>
    <message>
        <source>&apos;%1&apos; is no site address: write it as sftp://USER@HOST[:PORT]/FOLDER (or ftps://, ftp://, davs://)</source>
        <translation>« %1 » n’est pas une adresse de site : écrivez-la sous la forme sftp://UTILISATEUR@SERVEUR[:PORT]/DOSSIER (ou ftps://, ftp://, davs://)</translation>
    </message>
    <message>
        <source>the site address holds a password: leave it out (it would be seen by every user of this computer); the password comes from the keyring, VWA_PASSWORD or the terminal</source>
        <translation>l’adresse du site contient un mot de passe : retirez-le (tout utilisateur de cet ordinateur le verrait) ; le mot de passe vient du trousseau, de VWA_PASSWORD ou du terminal</translation>
    </message>
    <message>
        <source>the site address &apos;%1&apos; is neither sftp://, ftps://, ftp:// nor davs://</source>
        <translation>l’adresse de site « %1 » n’est ni sftp://, ni ftps://, ni ftp://, ni davs://</translation>
    </message>
    <message>
        <source>the site has no name</source>
        <translation>le site n’a pas de nom</translation>
    </message>
    <message>
        <source>the site has no server name</source>
        <translation>le site n’a pas de nom de serveur</translation>
    </message>
    <message>
        <source>the site has no user name</source>
        <translation>le site n’a pas de nom d’utilisateur</translation>
    </message>
    <message>
        <source>the port %1 is not one from 1 to 65535</source>
        <translation>le port %1 n’est pas compris entre 1 et 65535</translation>
    </message>
    <message>
        <source>the server name, user name or folder holds a line break or another control character</source>
        <translation>le nom du serveur, le nom d’utilisateur ou le dossier contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>the site has no web address: give the address at which visitors see the folder, such as https://www.example.com/audio/</source>
        <translation>le site n’a pas d’adresse web : indiquez l’adresse à laquelle les visiteurs voient le dossier, par exemple https://www.example.com/audio/</translation>
    </message>
    <message>
        <source>the web address &apos;%1&apos; cannot be used: %2</source>
        <translation>l’adresse web « %1 » n’est pas utilisable : %2</translation>
    </message>
</context>
<context>
    <name>PublishVerb</name>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Waiting for another publish of this player to end...</source>
        <translation>Attente de la fin d’une autre publication de ce lecteur...</translation>
    </message>
    <message>
        <source>Comparing with the files on the server...</source>
        <translation>Comparaison avec les fichiers du serveur...</translation>
    </message>
    <message>
        <source>Sending file %1 of %2, %3 of %4 KB</source>
        <translation>Envoi du fichier %1 sur %2, %3 sur %4 Ko</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 s restantes</translation>
    </message>
    <message>
        <source>Putting the files in place...</source>
        <translation>Mise en place des fichiers...</translation>
    </message>
    <message>
        <source>no package given</source>
        <translation>aucun paquet indiqué</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>give either --site NAME or --to ADDRESS</source>
        <translation>indiquez soit --site NOM, soit --to ADRESSE</translation>
    </message>
    <message>
        <source>--save-site goes with --to</source>
        <translation>--save-site va avec --to</translation>
    </message>
    <message>
        <source>the package &apos;%1&apos; does not exist</source>
        <translation>le paquet « %1 » n’existe pas</translation>
    </message>
    <message>
        <source>there is no site named &apos;%1&apos; (sites are added in the wizard, or with --to ADDRESS --web-address URL --save-site NAME)</source>
        <translation>aucun site ne s’appelle « %1 » (les sites s’ajoutent dans l’assistant, ou avec --to ADRESSE --web-address URL --save-site NOM)</translation>
    </message>
    <message>
        <source>--to needs --web-address URL: the address at which visitors see the folder</source>
        <translation>--to demande --web-address URL : l’adresse à laquelle les visiteurs voient le dossier</translation>
    </message>
    <message>
        <source>--host-key takes a fingerprint as ssh shows it: SHA256:...</source>
        <translation>--host-key prend une empreinte telle que ssh l’affiche : SHA256:...</translation>
    </message>
    <message>
        <source>--certificate takes a key&apos;s fingerprint as this program shows it: sha256//...</source>
        <translation>--certificate prend l’empreinte d’une clé telle que ce programme l’affiche : sha256//...</translation>
    </message>
    <message>
        <source>fault: </source>
        <translation>problème : </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>attention : </translation>
    </message>
    <message>
        <source>the player at %1 does not work as it should (see above)</source>
        <translation>le lecteur à l’adresse %1 ne fonctionne pas comme il le devrait (voir ci-dessus)</translation>
    </message>
    <message>
        <source>warning: plain FTP sends your password and files unprotected; use SFTP or FTPS where your host offers them</source>
        <translation>attention : le FTP simple envoie votre mot de passe et vos fichiers sans protection ; utilisez SFTP ou FTPS si votre hébergeur les propose</translation>
    </message>
    <message>
        <source>the server did not take the password</source>
        <translation>le serveur n’a pas accepté le mot de passe</translation>
    </message>
    <message>
        <source>Password for %1 on %2: </source>
        <translation>Mot de passe de %1 sur %2 : </translation>
    </message>
    <message>
        <source>Accept it? (yes/no) </source>
        <translation>L’accepter ? (oui/non) </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>the package now carries the web address %1</source>
        <translation>le paquet porte maintenant l’adresse web %1</translation>
    </message>
    <message>
        <source>%1 needs a password: it is read from the keyring, from VWA_PASSWORD, or asked for on the terminal.</source>
        <translation>%1 demande un mot de passe : il est lu dans le trousseau ou dans VWA_PASSWORD, ou demandé sur le terminal.</translation>
    </message>
    <message>
        <source>no keyring answered: the password is not kept, and will be asked for again</source>
        <translation>aucun trousseau n’a répondu : le mot de passe n’est pas conservé et sera redemandé</translation>
    </message>
    <message>
        <source>%1 file(s) sent (%2 bytes), %3 unchanged</source>
        <translation>%1 fichier(s) envoyé(s) (%2 octets), %3 inchangé(s)</translation>
    </message>
    <message>
        <source>Without a terminal to ask on, give it as %1 %2 once you have checked it.</source>
        <translation>Sans terminal où poser la question, indiquez-la avec %1 %2 une fois vérifiée.</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>The package&apos;s file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier « %1 » du paquet est illisible : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no package folder</source>
        <translation>« %1 » n’est pas un dossier de paquet</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; is a link (to &quot;%2&quot;): only the package&apos;s own files are published, so replace the link by the file itself.</source>
        <translation>Le fichier « %1 » du paquet est un lien (vers « %2 ») : seuls les fichiers propres au paquet sont publiés ; remplacez le lien par le fichier lui-même.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no player package (no setup.xml)</source>
        <translation>« %1 » ne contient pas de paquet de lecteur (pas de setup.xml)</translation>
    </message>
    <message>
        <source>The package&apos;s voice would have to be encoded again</source>
        <translation>La voix du paquet devrait être encodée à nouveau</translation>
    </message>
    <message>
        <source>The publish was cancelled.</source>
        <translation>La publication a été annulée.</translation>
    </message>
    <message>
        <source>The server %1 kept %2 of the %3 bytes of &quot;%4&quot;: its disk or your web space may be full. Nothing was changed.</source>
        <translation>Le serveur %1 a gardé %2 des %3 octets de « %4 » : son disque ou votre espace web est peut-être plein. Rien n’a été changé.</translation>
    </message>
</context>
<context>
    <name>RecorderDisplay</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1Kb</source>
        <comment>kilobytes</comment>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1Mb</source>
        <comment>megabytes</comment>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>RegisterFlash</name>
    <message>
        <source>Unable to register %1</source>
        <translation>Impossible d&apos;enregistrer %1</translation>
    </message>
</context>
<context>
    <name>RemoteFolder</name>
    <message>
        <source>The transfer library could not start.</source>
        <translation>La bibliothèque de transfert n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The publish was cancelled.</source>
        <translation>La publication a été annulée.</translation>
    </message>
    <message>
        <source>WARNING: the server %1 shows another key than the one this computer knows for it (now %2). Someone may be listening in between, or your host changed the server. Nothing was sent. Ask your host which key is right; once they confirm the new one, remove the old one from %3 (ssh-keygen -R %1).</source>
        <translation>ATTENTION : le serveur %1 présente une autre clé que celle que cet ordinateur connaît pour lui (maintenant %2). Quelqu’un écoute peut-être entre les deux, ou votre hébergeur a changé de serveur. Rien n’a été envoyé. Demandez à votre hébergeur quelle clé est la bonne ; s’il confirme la nouvelle, retirez l’ancienne de %3 (ssh-keygen -R %1).</translation>
    </message>
    <message>
        <source>This computer does not know the server %1 yet. Its %2 key has the fingerprint %3. Accept it only if your host confirms that fingerprint.</source>
        <translation>Cet ordinateur ne connaît pas encore le serveur %1. Sa clé %2 a l’empreinte %3. Ne l’acceptez que si votre hébergeur confirme cette empreinte.</translation>
    </message>
    <message>
        <source>WARNING: the server %1 shows another certificate than the one you accepted (its key&apos;s fingerprint is now %2). Nothing was sent. Ask your host whether they changed it.</source>
        <translation>ATTENTION : le serveur %1 présente un autre certificat que celui que vous avez accepté (l’empreinte de sa clé est maintenant %2). Rien n’a été envoyé. Demandez à votre hébergeur s’il l’a changé.</translation>
    </message>
    <message>
        <source>The server %1 shows a certificate that no authority vouches for (a self-signed one?). Its key&apos;s fingerprint is %2. Accept it only if your host confirms that fingerprint.</source>
        <translation>Le serveur %1 présente un certificat qu’aucune autorité ne garantit (auto-signé ?). L’empreinte de sa clé est %2. Ne l’acceptez que si votre hébergeur confirme cette empreinte.</translation>
    </message>
    <message>
        <source>The server %1 did not store the file while %2: its disk or your web space may be full (%3).</source>
        <translation>Le serveur %1 n’a pas enregistré le fichier pendant %2 : son disque ou votre espace web est peut-être plein (%3).</translation>
    </message>
    <message>
        <source>The server name &quot;%1&quot; is not known: check how it is written (and that this computer is online).</source>
        <translation>Le nom de serveur « %1 » est inconnu : vérifiez son orthographe (et que cet ordinateur est connecté).</translation>
    </message>
    <message>
        <source>The server %1 does not answer on port %2: check the port, and that the server offers %3 there.</source>
        <translation>Le serveur %1 ne répond pas sur le port %2 : vérifiez le port, et que le serveur y propose %3.</translation>
    </message>
    <message>
        <source>The server %1 did not take the user name &quot;%2&quot; with this password: check both.</source>
        <translation>Le serveur %1 n’a pas accepté le nom d’utilisateur « %2 » avec ce mot de passe : vérifiez les deux.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering while %2.</source>
        <translation>Le serveur %1 a cessé de répondre pendant %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the files (its disk or your web space is full) while %2.</source>
        <translation>Le serveur %1 n’a plus de place pour les fichiers (son disque ou votre espace web est plein) pendant %2.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off while %2, and could not be made again (%3).</source>
        <translation>La connexion à %1 s’est interrompue pendant %2 et n’a pas pu être rétablie (%3).</translation>
    </message>
    <message>
        <source>The server %1 refused %2 (%3).</source>
        <translation>Le serveur %1 a refusé %2 (%3).</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>la connexion</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not on the server %2: check the folder&apos;s name (it must be there already; the player&apos;s folder is made in it).</source>
        <translation>Le dossier « %1 » n’est pas sur le serveur %2 : vérifiez son nom (il doit déjà exister ; le dossier du lecteur est créé dedans).</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>l’ouverture du dossier</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; on %2 cannot be written by &quot;%3&quot;: choose a folder of your web space that you may write to, or ask your host to let you.</source>
        <translation>« %3 » ne peut pas écrire dans le dossier « %1 » sur %2 : choisissez un dossier de votre espace web où vous avez le droit d’écrire, ou demandez-le à votre hébergeur.</translation>
    </message>
    <message>
        <source>looking at %1</source>
        <translation>l’examen de %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes: it is not one this program wrote.</source>
        <translation>Le fichier « %1 » sur %2 dépasse %3 octets : ce n’est pas un fichier écrit par ce programme.</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>la lecture de %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>l’écriture de %1</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>renaming %1 to %2</source>
        <translation>le renommage de %1 en %2</translation>
    </message>
    <message>
        <source>removing %1</source>
        <translation>la suppression de %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not on the server %2.</source>
        <translation>Le dossier « %1 » n’est pas sur le serveur %2.</translation>
    </message>
    <message>
        <source>making the folder %1</source>
        <translation>la création du dossier %1</translation>
    </message>
    <message>
        <source>removing the folder %1</source>
        <translation>la suppression du dossier %1</translation>
    </message>
</context>
<context>
    <name>Resampler</name>
    <message>
        <source>The voice cannot be resampled from %1 Hz to %2 Hz: %3</source>
        <translation>La voix ne peut pas être rééchantillonnée de %1 Hz à %2 Hz : %3</translation>
    </message>
    <message>
        <source>The voice cannot be resampled: %1</source>
        <translation>La voix ne peut pas être rééchantillonnée : %1</translation>
    </message>
</context>
<context>
    <name>SoundFiles</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>SwfFile</name>
    <message>
        <source>Too much file size!</source>
        <translation>Fichier trop volumineux !</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is damaged: %2.</source>
        <translation>Le fichier cible « %1 » est endommagé : %2.</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is not Flash Media File!</source>
        <translation>Le fichier cible « %1 » n&apos;est pas un fichier Flash !</translation>
    </message>
    <message>
        <source>its content does not have the length its header gives (%1 bytes)</source>
        <translation>son contenu n&apos;a pas la longueur indiquée par son en-tête (%1 octets)</translation>
    </message>
    <message>
        <source>its content is empty</source>
        <translation>son contenu est vide</translation>
    </message>
    <message>
        <source>its content ends before the frame count</source>
        <translation>son contenu s&apos;arrête avant le nombre d&apos;images</translation>
    </message>
    <message>
        <source>tag %1 (code %2) runs past the end of its content</source>
        <translation>la balise %1 (code %2) dépasse la fin du contenu</translation>
    </message>
    <message>
        <source>A stage of %1 x %2 pixels at (%3, %4) cannot be stored in the movie &quot;%5&quot;.</source>
        <translation>Une scène de %1 x %2 pixels en (%3, %4) ne peut pas être enregistrée dans l&apos;animation « %5 ».</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the file ends after %1 bytes, inside the %2-byte header</source>
        <translation>le fichier s&apos;arrête après %1 octets, au milieu de l&apos;en-tête de %2 octets</translation>
    </message>
    <message>
        <source>the file has %1 bytes, but its header gives %2</source>
        <translation>le fichier fait %1 octets, mais son en-tête en annonce %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is too large: its header gives %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>Le fichier cible « %1 » est trop gros : son en-tête annonce %2 octets, et les animations de plus de %3 octets (%4 Mo) ne sont pas lues.</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; is too large: the file has %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>Le fichier cible « %1 » est trop gros : le fichier fait %2 octets, et les animations de plus de %3 octets (%4 Mo) ne sont pas lues.</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket)</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un socket)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>le fichier a raccourci pendant sa lecture</translation>
    </message>
    <message>
        <source>zlib could not start (out of memory)</source>
        <translation>zlib n&apos;a pas pu démarrer (mémoire insuffisante)</translation>
    </message>
    <message>
        <source>its compressed content ends early, after %1 of %2 bytes</source>
        <translation>son contenu compressé s&apos;arrête trop tôt, après %1 octets sur %2</translation>
    </message>
    <message>
        <source>out of memory while inflating its content</source>
        <translation>mémoire insuffisante pour décompresser son contenu</translation>
    </message>
    <message>
        <source>its compressed content is damaged (zlib: %1)</source>
        <translation>son contenu compressé est endommagé (zlib : %1)</translation>
    </message>
    <message>
        <source>zlib could not compress the content (out of memory)</source>
        <translation>zlib n&apos;a pas pu compresser le contenu (mémoire insuffisante)</translation>
    </message>
    <message>
        <source>its stage ends before it begins (Xmin %1, Xmax %2, Ymin %3, Ymax %4 twips)</source>
        <translation>sa scène se termine avant de commencer (Xmin %1, Xmax %2, Ymin %3, Ymax %4 twips)</translation>
    </message>
</context>
<context>
    <name>SwfVerbs</name>
    <message>
        <source>expected one movie file</source>
        <translation>un fichier d&apos;animation attendu</translation>
    </message>
    <message>
        <source>%1 must be a whole number of pixels from 0 up, not &apos;%2&apos;</source>
        <translation>%1 doit être un nombre entier de pixels à partir de 0, pas « %2 »</translation>
    </message>
    <message>
        <source>expected a movie file, a width and a height</source>
        <translation>un fichier d&apos;animation, une largeur et une hauteur attendus</translation>
    </message>
    <message>
        <source>%1: stage %2 x %3 pixels</source>
        <translation>%1 : scène de %2 x %3 pixels</translation>
    </message>
</context>
<context>
    <name>TAdvColorSelector</name>
    <message>
        <source>The colour palette picture %1 is missing.</source>
        <translation>L&apos;image de la palette de couleurs %1 est introuvable.</translation>
    </message>
    <message>
        <source>The colour palette picture %1 could not be read (%2).</source>
        <translation>L&apos;image de la palette de couleurs %1 n&apos;a pas pu être lue (%2).</translation>
    </message>
    <message>
        <source>The colour palette picture %1 is %2 x %3 pixels, smaller than the %4 x %5 it needs.</source>
        <translation>L&apos;image de la palette de couleurs %1 mesure %2 x %3 pixels, moins que les %4 x %5 nécessaires.</translation>
    </message>
</context>
<context>
    <name>TColorSelector</name>
    <message>
        <source>Colour %1</source>
        <translation>Couleur %1</translation>
    </message>
</context>
<context>
    <name>TCompleteStep</name>
    <message>
        <source>&amp;Open Folder Containing Your Vantor Web Audio Player</source>
        <translation>&amp;Ouvrir le dossier de votre lecteur Vantor Web Audio</translation>
    </message>
    <message>
        <source>&amp;Start Over And Create A New Vantor Web Audio Player</source>
        <translation>&amp;Recommencer et créer un nouveau lecteur Vantor Web Audio</translation>
    </message>
    <message>
        <source>&amp;Exit And Close The Vantor Web Audio Application</source>
        <translation>&amp;Quitter et fermer l&apos;application Vantor Web Audio</translation>
    </message>
    <message>
        <source>&amp;Vantor Web Audio HTML Player Code:</source>
        <translation>&amp;Code HTML du lecteur Vantor Web Audio :</translation>
    </message>
    <message>
        <source>( This player code has been saved into an example .HTML file )</source>
        <translation>(Ce code a été enregistré dans un fichier .HTML d’exemple)</translation>
    </message>
    <message>
        <source>Copy &amp;HTML</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Put it on my website...</source>
        <translation>&amp;Mettre sur mon site web...</translation>
    </message>
    <message>
        <source>Sc&amp;ript: your own pages, WordPress</source>
        <translation>Scrip&amp;t : vos pages, WordPress</translation>
    </message>
    <message>
        <source>&amp;Frame: site builders</source>
        <translation>Ca&amp;dre : créateurs de sites</translation>
    </message>
    <message>
        <source>Step b&amp;y step: your own web space, WordPress, a site builder</source>
        <translation>Pas à pas : votre propre &amp;espace web, WordPress, un créateur de sites</translation>
    </message>
    <message>
        <source>Paste this code into a page that lies in the folder that holds the folder &quot;%1&quot;. For a site builder, give the web address of that folder on step 6 first.</source>
        <translation>Collez ce code dans une page qui se trouve dans le dossier contenant le dossier « %1 ». Pour un créateur de sites, indiquez d’abord l’adresse web de ce dossier à l’étape 6.</translation>
    </message>
    <message>
        <source>Paste this code into the HTML or embed block of your site builder, or into a page where you may not add scripts: it shows the player in a frame from your web space.</source>
        <translation>Collez ce code dans le bloc HTML ou d’intégration de votre créateur de sites, ou dans une page où vous ne pouvez pas ajouter de scripts : il affiche le lecteur dans un cadre venant de votre espace web.</translation>
    </message>
    <message>
        <source>Paste this code into a page that lies in the folder that holds the folder &quot;%1&quot;. For pages in other folders, WordPress or a site builder, give the web address of that folder on step 6.</source>
        <translation>Collez ce code dans une page qui se trouve dans le dossier contenant le dossier « %1 ». Pour des pages dans d’autres dossiers, WordPress ou un créateur de sites, indiquez l’adresse web de ce dossier à l’étape 6.</translation>
    </message>
    <message>
        <source>Upload the folder &quot;%1&quot; from %2 to your web space, into the folder that holds your page.</source>
        <translation>Déposez le dossier « %1 » de %2 sur votre espace web, dans le dossier qui contient votre page.</translation>
    </message>
    <message>
        <source>Upload the folder &quot;%1&quot; from %2 into the folder at %3 on your web space.</source>
        <translation>Déposez le dossier « %1 » de %2 dans le dossier %3 de votre espace web.</translation>
    </message>
    <message>
        <source>Letters such as &quot;ä&quot; and signs such as &quot;&amp;&quot; in the folder&apos;s name stand as &quot;%C3%A4&quot; and &quot;%26&quot; in the code: that is how web addresses carry them, and browsers read them back as they are.</source>
        <translation>Les lettres comme « ä » et les signes comme « &amp; » du nom du dossier s’écrivent « %C3%A4 » et « %26 » dans le code : c’est ainsi que les adresses web les portent, et les navigateurs les relisent tels quels.</translation>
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
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>&amp;Mono</source>
        <translation>&amp;Mono</translation>
    </message>
    <message>
        <source>S&amp;tereo</source>
        <translation>S&amp;téréo</translation>
    </message>
    <message>
        <source>Bit Rate (&amp;kbs)</source>
        <translation>Débit (&amp;kbit/s)</translation>
    </message>
    <message>
        <source>Bit Rate (kbs)</source>
        <translation>Débit (kbit/s)</translation>
    </message>
    <message>
        <source>This sample rate needs a bit rate from %1 to %2 kbit/s.</source>
        <translation>Cette fréquence demande un débit de %1 à %2 kbit/s.</translation>
    </message>
</context>
<context>
    <name>TImageSelector</name>
    <message>
        <source>Design %1</source>
        <translation>Modèle %1</translation>
    </message>
</context>
<context>
    <name>TLoopStep</name>
    <message>
        <source>Background Loop Title</source>
        <translation>Boucle de fond</translation>
    </message>
    <message>
        <source>Loop Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Check &amp;this box to use a background audio loop</source>
        <translation>&amp;Utiliser une boucle sonore de fond</translation>
    </message>
    <message>
        <source>Start &amp;Volume For Audio Loop:</source>
        <translation>&amp;Volume de départ de la boucle :</translation>
    </message>
    <message>
        <source>&amp;Loop Lead Time:</source>
        <translation>Durée &amp;avant :</translation>
    </message>
    <message>
        <source>(number of seconds before fade down)</source>
        <translation>(secondes avant la baisse)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Back&amp;ground Volume for Audio Loop:</source>
        <translation>Volume de fond de &amp;la boucle :</translation>
    </message>
    <message>
        <source>Loop &amp;End Time:</source>
        <translation>Du&amp;rée après :</translation>
    </message>
    <message>
        <source>(number of seconds after any fade)</source>
        <translation>(secondes après le fondu)</translation>
    </message>
    <message>
        <source>&amp;Fade Up Background Loop</source>
        <translation>Fondu &amp;en entrée</translation>
    </message>
    <message>
        <source>Fade &amp;Out Background Loop</source>
        <translation>F&amp;ondu en sortie</translation>
    </message>
    <message>
        <source>SelectedLoop</source>
        <extracomment>Shown where the chosen loop&apos;s title goes while no loop is chosen: in English the label&apos;s name, kept as it always was; translate it as &quot;No loop chosen&quot;.</extracomment>
        <translation>Aucune boucle choisie</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Charger un fichier...</translation>
    </message>
    <message>
        <source>&amp;Add More Loops...</source>
        <translation>Plus &amp;de boucles...</translation>
    </message>
    <message>
        <source>Background loops</source>
        <translation>Boucles de fond</translation>
    </message>
    <message>
        <source>Own loop of %1</source>
        <translation>Boucle propre à %1</translation>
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
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TMediaDevice</name>
    <message>
        <source>Unable to open %1: only .wav and .mp3 files can be played</source>
        <translation>Impossible d’ouvrir %1 : seuls les fichiers .wav et .mp3 peuvent être lus</translation>
    </message>
    <message>
        <source>Unable to %1: no sound file is open</source>
        <translation>Impossible de %1 : aucun fichier son ouvert</translation>
    </message>
    <message>
        <source>record</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>play</source>
        <translation>lire</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>seek</source>
        <translation>se déplacer</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
</context>
<context>
    <name>TOptionsStep</name>
    <message>
        <source>there is no web site of that name</source>
        <translation>aucun site web ne porte ce nom</translation>
    </message>
    <message>
        <source>the web site refused the connection</source>
        <translation>le site web a refusé la connexion</translation>
    </message>
    <message>
        <source>the web site did not answer</source>
        <translation>le site web n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>this computer is not connected to the Internet</source>
        <translation>cet ordinateur n&apos;est pas connecté à Internet</translation>
    </message>
    <message>
        <source>the web site cannot be reached from here</source>
        <translation>le site web n&apos;est pas joignable d&apos;ici</translation>
    </message>
    <message>
        <source>the web site&apos;s security certificate is not valid</source>
        <translation>le certificat de sécurité du site web n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Check &amp;this box to start the vantor web audio player automatically</source>
        <translation>&amp;Cochez pour que le lecteur démarre tout seul</translation>
    </message>
    <message>
        <source>Check this box to &amp;send your prospect to a URL at the end of audio</source>
        <translation>Cochez pour &amp;envoyer le visiteur vers une URL à la fin</translation>
    </message>
    <message>
        <source>Click To &amp;Verify The Auto-Send URL</source>
        <translation>Cliquez pour &amp;vérifier l&apos;URL</translation>
    </message>
    <message>
        <source>&amp;What your message says (for visitors who cannot hear it):</source>
        <translation>Ce &amp;que dit votre message (pour les visiteurs qui ne peuvent pas l’entendre) :</translation>
    </message>
    <message>
        <source>What your message says (for visitors who cannot hear it)</source>
        <translation>Ce que dit votre message (pour les visiteurs qui ne peuvent pas l’entendre)</translation>
    </message>
    <message>
        <source>A transcript lets visitors who cannot hear read your message. Type it above, or press Next again to go on without one.</source>
        <translation>Une transcription permet aux visiteurs qui ne peuvent pas entendre de lire votre message. Saisissez-la ci-dessus, ou cliquez de nouveau sur Suivant pour continuer sans.</translation>
    </message>
    <message>
        <source>The page did not open</source>
        <translation>La page ne s&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n&apos;a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>Not a web page</source>
        <translation>Ce n&apos;est pas une page web</translation>
    </message>
    <message>
        <source>Not a web address</source>
        <translation>Ce n&apos;est pas une adresse web</translation>
    </message>
    <message>
        <source>Web address to send visitors to</source>
        <translation>Adresse web où envoyer les visiteurs</translation>
    </message>
    <message>
        <source>&quot;%1:&quot; addresses cannot be used. Visitors can only be sent to web pages: http://, https:// or an address relative to the page.</source>
        <translation>Les adresses « %1: » ne sont pas possibles. Les visiteurs ne peuvent être envoyés que vers des pages web : http://, https:// ou une adresse relative à la page.</translation>
    </message>
    <message>
        <source>The page at the address above opens here when you click &quot;%1&quot;.</source>
        <translation>La page de l&apos;adresse ci-dessus s&apos;ouvre ici quand vous cliquez sur « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address starting with http:// or https://, so it is not opened here. The player will still send visitors to it as typed, relative to its page.</source>
        <translation>« %1 » n&apos;est pas une adresse web commençant par http:// ou https://, elle n&apos;est donc pas ouverte ici. Le lecteur y enverra tout de même les visiteurs, telle qu&apos;elle est saisie, par rapport à sa page.</translation>
    </message>
</context>
<context>
    <name>TPreviewStep</name>
    <message>
        <source>&amp;Play or pause the preview</source>
        <translation>&amp;Lire ou mettre en pause l’aperçu</translation>
    </message>
    <message>
        <source>Cannot read the sample page &quot;%1&quot;: %2</source>
        <translation>Impossible de lire la page d&apos;exemple « %1 » : %2</translation>
    </message>
    <message>
        <source>Preview of your player</source>
        <translation>Aperçu de votre lecteur</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Encoding Sound</source>
        <translation>Encodage du son</translation>
    </message>
    <message>
        <source>Audio conversion</source>
        <translation>Conversion audio</translation>
    </message>
</context>
<context>
    <name>TProjectStep</name>
    <message>
        <source>Select A &amp;Name For The Audio Player ( use no spaces ) :</source>
        <translation>&amp;Choisissez un nom pour le lecteur audio (sans espaces) :</translation>
    </message>
    <message>
        <source>1. These symbols cannot be used in project name:</source>
        <translation>1. Ces symboles sont interdits dans le nom du projet :</translation>
    </message>
    <message>
        <source>2. Project Name cannot be blank</source>
        <translation>2. Le nom du projet ne peut pas être vide</translation>
    </message>
    <message>
        <source>Select An Existing/New &amp;Folder To Save The Audio Player Files:</source>
        <translation>Choisissez &amp;un dossier existant/nouveau pour les fichiers du lecteur :</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;arcourir...</translation>
    </message>
    <message>
        <source>Cr&amp;eate Subfolder...</source>
        <translation>&amp;Nouveau dossier...</translation>
    </message>
    <message>
        <source>Location Of Vantor Web Audio Example HTML:</source>
        <translation>Emplacement de la page d&apos;exemple Vantor Web Audio (HTML) :</translation>
    </message>
    <message>
        <source>Select a folder where all files will be saved to:</source>
        <translation>Choisissez le dossier où tous les fichiers seront enregistrés :</translation>
    </message>
    <message>
        <source>Create subfolder in selected folder</source>
        <translation>Créer un sous-dossier dans le dossier choisi</translation>
    </message>
    <message>
        <source>Enter fodler name:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>Symbols \/:?*|&quot;&lt;&gt; cannot be used in folder name</source>
        <translation>Les symboles \/:?*|&quot;&lt;&gt; ne peuvent pas figurer dans un nom de dossier</translation>
    </message>
    <message>
        <source>Error craeting subfloder</source>
        <translation>Erreur lors de la création du sous-dossier</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>Impossible de créer le dossier « %1 » : %2.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Sous-dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a folder name</source>
        <translation>« %1 » ne peut pas servir de nom de dossier</translation>
    </message>
    <message>
        <source>&amp;Web address of the folder you upload to:</source>
        <translation>Adresse &amp;web du dossier où vous déposez les fichiers :</translation>
    </message>
    <message>
        <source>Optional. With it, the code you paste works on every page of your site.</source>
        <translation>Facultatif. Avec elle, le code que vous collez fonctionne sur toutes les pages de votre site.</translation>
    </message>
    <message>
        <source>Folder To Upload To Your Web Space:</source>
        <translation>Dossier à déposer sur votre espace web :</translation>
    </message>
    <message>
        <source>Its address on the web: %1</source>
        <translation>Son adresse sur le web : %1</translation>
    </message>
</context>
<context>
    <name>TPublishDialog</name>
    <message>
        <source>Put it on my website</source>
        <translation>Mettre sur mon site web</translation>
    </message>
    <message>
        <source>R&amp;emove site</source>
        <translation>Supprim&amp;er le site</translation>
    </message>
    <message>
        <source>SFTP (SSH), the safest</source>
        <translation>SFTP (SSH), le plus sûr</translation>
    </message>
    <message>
        <source>FTPS (FTP with TLS)</source>
        <translation>FTPS (FTP avec TLS)</translation>
    </message>
    <message>
        <source>FTP (unprotected)</source>
        <translation>FTP (non protégé)</translation>
    </message>
    <message>
        <source>WebDAV over https</source>
        <translation>WebDAV par https</translation>
    </message>
    <message>
        <source>for example ftp.myshop.com</source>
        <translation>par exemple ftp.maboutique.fr</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>habituel</translation>
    </message>
    <message>
        <source>for example /var/www/html/audio</source>
        <translation>par exemple /var/www/html/audio</translation>
    </message>
    <message>
        <source>for example https://www.myshop.com/audio/</source>
        <translation>par exemple https://www.maboutique.fr/audio/</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>&amp;Site :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Protocole :</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;veur :</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur :</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Folder on the server:</source>
        <translation>&amp;Dossier sur le serveur :</translation>
    </message>
    <message>
        <source>We&amp;b address of that folder:</source>
        <translation>Adresse &amp;web de ce dossier :</translation>
    </message>
    <message>
        <source>&amp;Test connection</source>
        <translation>&amp;Tester la connexion</translation>
    </message>
    <message>
        <source>Publis&amp;h</source>
        <translation>Pu&amp;blier</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>What happened:</source>
        <translation>Ce qui s’est passé :</translation>
    </message>
    <message>
        <source>T&amp;ag for your page:</source>
        <translation>Ba&amp;lise pour votre page :</translation>
    </message>
    <message>
        <source>Cop&amp;y tag</source>
        <translation>&amp;Copier la balise</translation>
    </message>
    <message>
        <source>Open the &amp;sample page</source>
        <translation>Ouvrir la page d’e&amp;xemple</translation>
    </message>
    <message>
        <source>A new site...</source>
        <translation>Un nouveau site...</translation>
    </message>
    <message>
        <source>My website</source>
        <translation>Mon site web</translation>
    </message>
    <message>
        <source>The password is kept in your desktop&apos;s keyring, never in a file.</source>
        <translation>Le mot de passe est gardé dans le trousseau de votre bureau, jamais dans un fichier.</translation>
    </message>
    <message>
        <source>No keyring answers on this desktop: the password is kept only while the program runs, and asked for again next time.</source>
        <translation>Aucun trousseau ne répond sur ce bureau : le mot de passe n’est gardé que pendant que le programme tourne, et redemandé la fois suivante.</translation>
    </message>
    <message>
        <source>empty: your SSH key is used</source>
        <translation>vide : votre clé SSH est utilisée</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Something is missing: %1.</source>
        <translation>Il manque quelque chose : %1.</translation>
    </message>
    <message>
        <source>Plain FTP sends your password and your files unprotected: anyone on the way (a public Wi-Fi, say) can read them. Use SFTP or FTPS if your host offers them.

Use plain FTP for this site all the same?</source>
        <translation>Le FTP simple envoie votre mot de passe et vos fichiers sans protection : n’importe qui sur le trajet (un Wi-Fi public, par exemple) peut les lire. Utilisez SFTP ou FTPS si votre hébergeur les propose.

Utiliser quand même le FTP simple pour ce site ?</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Accept it and go on?</source>
        <translation>L’accepter et continuer ?</translation>
    </message>
    <message>
        <source>The server did not take the password. Password for %1 on %2:</source>
        <translation>Le serveur n’a pas accepté le mot de passe. Mot de passe de %1 sur %2 :</translation>
    </message>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Mot de passe de %1 sur %2 :</translation>
    </message>
    <message>
        <source>The connection works: %1 took the user name and password, and the folder &quot;%2&quot; is there and may be written.</source>
        <translation>La connexion fonctionne : %1 a accepté le nom d’utilisateur et le mot de passe, et le dossier « %2 » existe et peut être écrit.</translation>
    </message>
    <message>
        <source>The server already had this player: nothing needed sending.</source>
        <translation>Le serveur avait déjà ce lecteur : rien n’était à envoyer.</translation>
    </message>
    <message>
        <source>Looking at the live player...</source>
        <translation>Examen du lecteur en ligne...</translation>
    </message>
    <message>
        <source>Good: </source>
        <translation>Bien : </translation>
    </message>
    <message>
        <source>Worth a look: </source>
        <translation>À regarder : </translation>
    </message>
    <message>
        <source>Problem: </source>
        <translation>Problème : </translation>
    </message>
    <message>
        <source>Cancelled. The player published before (if any) is as it was.</source>
        <translation>Annulé. Le lecteur publié auparavant (s’il y en a un) est tel qu’il était.</translation>
    </message>
    <message>
        <source>The player published before (if any) is as it was.</source>
        <translation>Le lecteur publié auparavant (s’il y en a un) est tel qu’il était.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Waiting for another publish of this player to end...</source>
        <translation>Attente de la fin d’une autre publication de ce lecteur...</translation>
    </message>
    <message>
        <source>Comparing with the files on the server...</source>
        <translation>Comparaison avec les fichiers du serveur...</translation>
    </message>
    <message>
        <source>Sending file %1 of %2: %3 of %4 KB</source>
        <translation>Envoi du fichier %1 sur %2 : %3 sur %4 Ko</translation>
    </message>
    <message>
        <source>Putting the files in place...</source>
        <translation>Mise en place des fichiers...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Not done.</source>
        <translation>Non effectué.</translation>
    </message>
    <message>
        <source>Sent %1 file(s) (%2 KB); the player went in place whole.</source>
        <translation>%1 fichier(s) envoyé(s) (%2 Ko) ; le lecteur a été mis en place en entier.</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, environ %1 s restantes</translation>
    </message>
</context>
<context>
    <name>TSiteHelpDialog</name>
    <message>
        <source>Putting the player on your site</source>
        <translation>Mettre le lecteur sur votre site</translation>
    </message>
    <message>
        <source>the web address of that folder</source>
        <translation>l’adresse web de ce dossier</translation>
    </message>
    <message>
        <source>Give the web address of the folder you upload to on step 6 first (for example https://www.myshop.com/audio/): then the code works on every page of your site.</source>
        <translation>Indiquez d’abord à l’étape 6 l’adresse web du dossier où vous déposez les fichiers (par exemple https://www.myshop.com/audio/) : le code fonctionne alors sur toutes les pages de votre site.</translation>
    </message>
    <message>
        <source>Your own web space</source>
        <translation>Votre propre espace web</translation>
    </message>
    <message>
        <source>Connect to your web space with your FTP or SFTP program, or open your host&apos;s file manager.</source>
        <translation>Connectez-vous à votre espace web avec votre logiciel FTP ou SFTP, ou ouvrez le gestionnaire de fichiers de votre hébergeur.</translation>
    </message>
    <message>
        <source>Upload the folder %1 into the folder whose address you gave, %2 (for example a folder &quot;audio&quot; beside your pages).</source>
        <translation>Déposez le dossier %1 dans le dossier dont vous avez donné l’adresse, %2 (par exemple un dossier « audio » à côté de vos pages).</translation>
    </message>
    <message>
        <source>Paste the script code into your page&apos;s HTML where the player should be, and upload the page.</source>
        <translation>Collez le code du script dans le HTML de votre page, là où le lecteur doit apparaître, puis déposez la page.</translation>
    </message>
    <message>
        <source>WordPress</source>
        <translation>WordPress</translation>
    </message>
    <message>
        <source>Upload the folder %1 with your host&apos;s file manager or an SFTP program, for example into wp-content/uploads/ (its web address is then that of your site followed by wp-content/uploads/). The media library does not take the player&apos;s files.</source>
        <translation>Déposez le dossier %1 avec le gestionnaire de fichiers de votre hébergeur ou un logiciel SFTP, par exemple dans wp-content/uploads/ (son adresse web est alors celle de votre site suivie de wp-content/uploads/). La médiathèque n’accepte pas les fichiers du lecteur.</translation>
    </message>
    <message>
        <source>Edit the page, add a &quot;Custom HTML&quot; block where the player should be, and paste the script code.</source>
        <translation>Modifiez la page, ajoutez un bloc « HTML personnalisé » là où le lecteur doit apparaître et collez le code du script.</translation>
    </message>
    <message>
        <source>A site builder</source>
        <translation>Un créateur de sites</translation>
    </message>
    <message>
        <source>Upload the folder %1 to a web space of your own as above: a site builder cannot hold the player&apos;s files.</source>
        <translation>Déposez le dossier %1 sur un espace web à vous, comme ci-dessus : un créateur de sites ne peut pas accueillir les fichiers du lecteur.</translation>
    </message>
    <message>
        <source>Add an HTML or embed block where the player should be, and paste the frame code.</source>
        <translation>Ajoutez un bloc HTML ou d’intégration là où le lecteur doit apparaître et collez le code du cadre.</translation>
    </message>
    <message>
        <source>The manual gives the same steps: man VantorWebAudio.</source>
        <translation>Le manuel donne les mêmes étapes : man VantorWebAudio.</translation>
    </message>
    <message>
        <source>If the player does not show where you pasted the script code, the editor put it in in a way that browsers run no script from: paste the frame code there instead.</source>
        <translation>Si le lecteur n’apparaît pas là où vous avez collé le code du script, l’éditeur l’a inséré d’une façon dont les navigateurs n’exécutent aucun script : collez-y plutôt le code du cadre.</translation>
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
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>TStylePreview</name>
    <message>
        <source>Player style preview</source>
        <translation>Aperçu du style du lecteur</translation>
    </message>
    <message>
        <source>The player preview cannot be shown.</source>
        <translation>L&apos;aperçu du lecteur ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>Your choices are still kept and saved. Installing Vantor Web Audio again brings the preview back.</source>
        <translation>Vos choix sont conservés et enregistrés. Réinstaller Vantor Web Audio rétablit l’aperçu.</translation>
    </message>
    <message>
        <source>The player preview page %1 could not be shown.</source>
        <translation>La page d&apos;aperçu du lecteur %1 n&apos;a pas pu être affichée.</translation>
    </message>
</context>
<context>
    <name>TStyleStep</name>
    <message>
        <source>1  Button</source>
        <translation>1 bouton</translation>
    </message>
    <message>
        <source>3  Buttons</source>
        <translation>3 boutons</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larg. :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Haut. :</translation>
    </message>
    <message>
        <source> The colour palette is left out of step 3; the player&apos;s colour can still be typed as hex text or chosen by clicking the colour swatch.</source>
        <translation> La palette de couleurs manque à l&apos;étape 3 ; la couleur du lecteur peut quand même être saisie en hexadécimal ou choisie en cliquant sur l&apos;échantillon.</translation>
    </message>
    <message>
        <source>&amp;or Hex:</source>
        <translation>H&amp;exa :</translation>
    </message>
    <message>
        <source>The design picture %1 cannot be read</source>
        <translation>L&apos;image du modèle %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>Buttons %1 px: under %2 px is hard to tap</source>
        <translation>Boutons de %1 px : sous %2 px, difficiles à toucher</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Player design</source>
        <translation>Modèle du lecteur</translation>
    </message>
    <message>
        <source>Player colour</source>
        <translation>Couleur du lecteur</translation>
    </message>
    <message>
        <source>Choose another colour</source>
        <translation>Choisir une autre couleur</translation>
    </message>
    <message>
        <source>&amp;Design:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>&amp;Couleur :</translation>
    </message>
</context>
<context>
    <name>TVoicePolishPanel</name>
    <message>
        <source>Voice polish</source>
        <translation>Retouche de la voix</translation>
    </message>
    <message>
        <source>&amp;Even out the loudness</source>
        <translation>Égaliser le &amp;volume</translation>
    </message>
    <message>
        <source>Tr&amp;im silence at the start and end</source>
        <translation>Couper les silences &amp;début et fin</translation>
    </message>
    <message>
        <source>Re&amp;duce background noise</source>
        <translation>Réduire le &amp;bruit de fond</translation>
    </message>
    <message>
        <source>How loud your voice is shows here once it is recorded or loaded.</source>
        <translation>Le volume de votre voix s&apos;affiche ici une fois qu&apos;elle est enregistrée ou chargée.</translation>
    </message>
    <message>
        <source>Your voice could not be measured: %1</source>
        <translation>Votre voix n&apos;a pas pu être mesurée : %1</translation>
    </message>
</context>
<context>
    <name>TVoiceStep</name>
    <message>
        <source>Sound files (*.wav *.mp3);;Wave files (*.wav);;MP3 files (*.mp3)</source>
        <translation>Fichiers son (*.wav *.mp3);;Fichiers Wave (*.wav);;Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Record a new audio &amp;file using your PC microphone</source>
        <translation>Enregistrer un &amp;nouveau son avec le micro de votre PC</translation>
    </message>
    <message>
        <source>&amp;Use an existing audio file in .MP3 or .WAV format</source>
        <translation>&amp;Utiliser un fichier audio existant au format .MP3 ou .WAV</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Efface&amp;r</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>C&amp;harger...</translation>
    </message>
    <message>
        <source>Click Load to choose a file</source>
        <translation>Cliquez sur Charger pour choisir un fichier</translation>
    </message>
    <message>
        <source>Position -</source>
        <translation>Position -</translation>
    </message>
    <message>
        <source>Length   -</source>
        <translation>Durée    -</translation>
    </message>
    <message>
        <source>Output size -</source>
        <translation>Taille finale -</translation>
    </message>
    <message>
        <source>There is no voice message yet. Record one or load a sound file in step 1.</source>
        <translation>Il n&apos;y a pas encore de message vocal. Enregistrez-en un ou chargez un fichier son à l&apos;étape 1.</translation>
    </message>
    <message>
        <source>The audio file is already selected.
%1
Are you sure you want to close it and to make new record?
</source>
        <translation>Le fichier audio est déjà sélectionné.
%1
Voulez-vous vraiment le fermer et faire un nouvel enregistrement ?
</translation>
    </message>
    <message>
        <source>Audio file is selected</source>
        <translation>Fichier audio sélectionné</translation>
    </message>
    <message>
        <source>Click &quot;Load&quot; to open a file</source>
        <translation>Cliquez sur « Charger » pour ouvrir un fichier</translation>
    </message>
    <message>
        <source>Audio data will be losed</source>
        <translation>Les données audio seront perdues</translation>
    </message>
    <message>
        <source>You have recorded sound now.
Are you sure you want to delete this record?</source>
        <translation>Vous venez d’enregistrer un son.
Voulez-vous vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>C&amp;hange a player you saved before</source>
        <translation>Modifier un &amp;lecteur enregistré</translation>
    </message>
    <message>
        <source>Change a player you saved before</source>
        <translation>Modifier un lecteur enregistré</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Saved players (setup.xml VantorWebAudio-*.html)</source>
        <translation>Lecteurs enregistrés (setup.xml VantorWebAudio-*.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Click Open to choose a player you saved</source>
        <translation>Cliquez sur Ouvrir pour choisir un lecteur enregistré</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player &quot;%1&quot;: %2</source>
        <translation>Impossible de lire la voix du lecteur « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 saved voice, %2</source>
        <translation>%1 voix enregistrée, %2</translation>
    </message>
</context>
<context>
    <name>TempDir</name>
    <message>
        <source>Unable to create a private temporary folder (%1): %2</source>
        <translation>Impossible de créer un dossier temporaire privé (%1) : %2</translation>
    </message>
    <message>
        <source>Unable to create a folder in the temporary folder %1: %2</source>
        <translation>Impossible de créer un dossier dans le dossier temporaire %1 : %2</translation>
    </message>
</context>
<context>
    <name>TemplateText</name>
    <message>
        <source>The built-in template &quot;%1&quot; is missing</source>
        <translation>Le modèle intégré « %1 » est introuvable</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>--lang needs a language: %1</source>
        <translation>--lang attend une langue : %1</translation>
    </message>
    <message>
        <source>--lang: there is no translation into &apos;%1&apos;; the languages are %2</source>
        <translation>--lang : il n&apos;existe pas de traduction en « %1 » ; les langues sont %2</translation>
    </message>
</context>
<context>
    <name>VerbHelp</name>
    <message>
        <source>the project name, which names the package folder and the sample page (Project1)</source>
        <translation>le nom du projet, qui nomme le dossier du paquet et la page d&apos;exemple (Project1)</translation>
    </message>
    <message>
        <source>the player&apos;s design (1)</source>
        <translation>le modèle du lecteur (1)</translation>
    </message>
    <message>
        <source>one button or three (3)</source>
        <translation>un bouton ou trois (3)</translation>
    </message>
    <message>
        <source>the player&apos;s colour (#C7DDF2, a light blue)</source>
        <translation>la couleur du lecteur (#C7DDF2, un bleu clair)</translation>
    </message>
    <message>
        <source>the player&apos;s width in pixels; the height follows in the design&apos;s proportions unless --height is given</source>
        <translation>la largeur du lecteur en pixels ; la hauteur suit les proportions du modèle sauf si --height est indiqué</translation>
    </message>
    <message>
        <source>its height (60); the width follows unless given</source>
        <translation>sa hauteur (60) ; la largeur suit si elle n&apos;est pas indiquée</translation>
    </message>
    <message>
        <source>the loop&apos;s volume before and after the voice (100)</source>
        <translation>le volume de la boucle avant et après la voix (100)</translation>
    </message>
    <message>
        <source>its volume while the voice speaks (20)</source>
        <translation>son volume pendant que la voix parle (20)</translation>
    </message>
    <message>
        <source>seconds of loop before the voice (3)</source>
        <translation>secondes de boucle avant la voix (3)</translation>
    </message>
    <message>
        <source>seconds of loop after the voice (3)</source>
        <translation>secondes de boucle après la voix (3)</translation>
    </message>
    <message>
        <source>the voice&apos;s MP3 bit rate in kbit/s: 8, 16, 32, 64, 128 or 256 (16)</source>
        <translation>le débit MP3 de la voix en kbit/s : 8, 16, 32, 64, 128 ou 256 (16)</translation>
    </message>
    <message>
        <source>its sample rate: 11025, 22050, 44100 or 48000 (22050); 256 kbit/s always gets 44100, 8 and 16 at most 22050</source>
        <translation>sa fréquence d&apos;échantillonnage : 11025, 22050, 44100 ou 48000 (22050) ; 256 kbit/s a toujours 44100, 8 et 16 au plus 22050</translation>
    </message>
    <message>
        <source>what the message says, as UTF-8 text, for visitors who cannot hear it: the HTML5 player offers it</source>
        <translation>ce que dit le message, en texte UTF-8, pour les visiteurs qui ne peuvent pas l&apos;entendre : le lecteur HTML5 le propose</translation>
    </message>
    <message>
        <source>leave out the HTML5 player: the Flash movie alone</source>
        <translation>omettre le lecteur HTML5 : l&apos;animation Flash seule</translation>
    </message>
    <message>
        <source>show no encoding progress (shown only on a terminal)</source>
        <translation>ne pas afficher la progression de l&apos;encodage (affichée seulement dans un terminal)</translation>
    </message>
    <message>
        <source>Print each MP3 file&apos;s playing time in milliseconds, as the wizard measures it for setup.xml. A file that cannot be read, or holds no MP3 frames, is reported and the exit status is 1.</source>
        <translation>Affiche la durée de chaque fichier MP3 en millisecondes, telle que l&apos;assistant la mesure pour setup.xml. Un fichier illisible ou sans trame MP3 est signalé et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>Print a Flash movie&apos;s header, stage, frame fields and tag count</source>
        <translation>Affiche l&apos;en-tête, la scène, les champs d&apos;images et le nombre de balises d&apos;une animation Flash</translation>
    </message>
    <message>
        <source>Set a Flash movie&apos;s stage size in pixels, in place</source>
        <translation>Fixe la taille de la scène d&apos;une animation Flash en pixels, dans le fichier même</translation>
    </message>
    <message>
        <source>the voice message, a WAV or MP3 file (required without --from)</source>
        <translation>le message vocal, un fichier WAV ou MP3 (obligatoire sans --from)</translation>
    </message>
    <message>
        <source>where the package folder and the sample page go (required without --from; made when missing)</source>
        <translation>où vont le dossier du paquet et la page d&apos;exemple (obligatoire sans --from ; créé s&apos;il manque)</translation>
    </message>
    <message>
        <source>start from a package made before: its folder, its sample page or its setup.xml; --out and --name then default to its own place, so it is changed in place</source>
        <translation>partir d&apos;un paquet créé auparavant : son dossier, sa page d&apos;exemple ou son setup.xml ; --out et --name valent alors son propre emplacement, il est donc modifié sur place</translation>
    </message>
    <message>
        <source>the player starts by itself (--no-autoplay: it waits for a click)</source>
        <translation>le lecteur démarre tout seul (--no-autoplay : il attend un clic)</translation>
    </message>
    <message>
        <source>the web address the visitor is sent to when the message has ended: http://, https:// or relative to the page (--no-jump-url: none)</source>
        <translation>l&apos;adresse web vers laquelle le visiteur est envoyé à la fin du message : http://, https:// ou relative à la page (--no-jump-url : aucune)</translation>
    </message>
    <message>
        <source>a background loop under the voice (none; --no-loop: none)</source>
        <translation>une boucle de fond sous la voix (aucune ; --no-loop : aucune)</translation>
    </message>
    <message>
        <source>fade the background loop up (--no-fade-up: not)</source>
        <translation>fondu en entrée de la boucle de fond (--no-fade-up : sans)</translation>
    </message>
    <message>
        <source>fade the background loop out (--no-fade-out: not)</source>
        <translation>fondu en sortie de la boucle de fond (--no-fade-out : sans)</translation>
    </message>
    <message>
        <source>encode two channels (--mono: one, as without it)</source>
        <translation>encoder deux canaux (--mono : un seul, comme sans l&apos;option)</translation>
    </message>
    <message>
        <source>with --from: leave out the package&apos;s transcript</source>
        <translation>avec --from : omettre la transcription du paquet</translation>
    </message>
    <message>
        <source>Put a saved package on your web space, whole or not at all, then look at the live player and print its script tag with the live address. Only files whose bytes changed are sent; they go up under temporary names and are renamed into place once all have arrived, so visitors never load half a player and a failed publish leaves the earlier one playing. The password comes from the keyring, from VWA_PASSWORD, or is asked for on the terminal; it is never an option. ADDRESS is sftp://USER@HOST[:PORT]/FOLDER, ftps:// (FTP with TLS), ftp:// (unprotected) or davs:// (WebDAV over https). Exit status 1 also when the live player has a fault.</source>
        <translation>Mettre un paquet enregistré sur votre espace web, en entier ou pas du tout, puis examiner le lecteur en ligne et afficher sa balise script avec son adresse en ligne. Seuls les fichiers dont les octets ont changé sont envoyés ; ils partent sous des noms provisoires et ne sont renommés à leur place qu’une fois tous arrivés : les visiteurs ne chargent jamais un demi-lecteur, et une publication ratée laisse l’ancien lecteur jouer. Le mot de passe vient du trousseau, de VWA_PASSWORD ou est demandé sur le terminal ; ce n’est jamais une option. ADRESSE vaut sftp://UTILISATEUR@SERVEUR[:PORT]/DOSSIER, ftps:// (FTP avec TLS), ftp:// (non protégé) ou davs:// (WebDAV par https). Code de sortie 1 aussi quand le lecteur en ligne a un problème.</translation>
    </message>
    <message>
        <source>a site kept by the wizard or --save-site</source>
        <translation>un site gardé par l’assistant ou par --save-site</translation>
    </message>
    <message>
        <source>where the files go: sftp://USER@HOST:PORT/FOLDER, ftps://..., ftp://... or davs://...</source>
        <translation>où vont les fichiers : sftp://UTILISATEUR@SERVEUR:PORT/DOSSIER, ftps://..., ftp://... ou davs://...</translation>
    </message>
    <message>
        <source>the address at which visitors see that folder, such as https://www.example.com/audio/</source>
        <translation>l’adresse à laquelle les visiteurs voient ce dossier, par exemple https://www.example.com/audio/</translation>
    </message>
    <message>
        <source>keep the site under that name for --site, and its password in the keyring</source>
        <translation>garder le site sous ce nom pour --site, et son mot de passe dans le trousseau</translation>
    </message>
    <message>
        <source>accept an SFTP server this computer does not know yet, by its key&apos;s fingerprint (then kept in ~/.ssh/known_hosts)</source>
        <translation>accepter un serveur SFTP que cet ordinateur ne connaît pas encore, par l’empreinte de sa clé (gardée ensuite dans ~/.ssh/known_hosts)</translation>
    </message>
    <message>
        <source>accept a certificate no authority vouches for (FTPS, WebDAV), by its key&apos;s fingerprint</source>
        <translation>accepter un certificat qu’aucune autorité ne garantit (FTPS, WebDAV), par l’empreinte de sa clé</translation>
    </message>
    <message>
        <source>send nothing: only look at the player already there</source>
        <translation>ne rien envoyer : seulement examiner le lecteur déjà en ligne</translation>
    </message>
    <message>
        <source>show no progress</source>
        <translation>n’afficher aucune progression</translation>
    </message>
    <message>
        <source>the web address of the folder the package folder is uploaded into, such as https://www.myshop.com/audio/ (http:// or https://): the tag printed and the addresses the embed script writes are then absolute, so one tag works on every page of the site</source>
        <translation>l’adresse web du dossier où le dossier du paquet est déposé, par exemple https://www.myshop.com/audio/ (http:// ou https://) : la balise affichée et les adresses qu’écrit le script d’intégration sont alors absolues, si bien qu’une balise fonctionne sur toutes les pages du site</translation>
    </message>
    <message>
        <source>keep the voice&apos;s loudness as it is (otherwise evened out to -16 LUFS, peaks held under -1 dBTP; a voice that would need more than +30 dB, or holds no speech, is kept as it is and said so on stderr, as is a target missed by more than 1 LU)</source>
        <translation>garder le volume sonore de la voix tel quel (sinon égalisé à -16 LUFS, crêtes sous -1 dBTP ; une voix qui demanderait plus de +30 dB, ou sans parole, est gardée telle quelle et c&apos;est signalé sur stderr, de même qu&apos;une cible manquée de plus de 1 LU)</translation>
    </message>
    <message>
        <source>keep what lies before the first and after the last word (otherwise cut to a quarter of a second where the speech detector hears the speech begin and end)</source>
        <translation>garder ce qui précède le premier mot et suit le dernier (sinon réduit à un quart de seconde, là où le détecteur de parole entend la parole commencer et finir)</translation>
    </message>
    <message>
        <source>reduce the background noise and hum</source>
        <translation>réduire le bruit de fond et le ronflement</translation>
    </message>
    <message>
        <source>Make a player package in FOLDER from a voice file (WAV or MP3) and print the script tag to paste into a web page. The voice is polished before it is encoded: its loudness evened out to -16 LUFS (peaks under -1 dBTP) and what lies before its first and after its last word trimmed to a quarter of a second; --no-level and --no-trim keep it as it is, --denoise also reduces the background noise. The package plays in every browser: an HTML5 player stands in for the Flash movie where there is no Flash runtime; --flash-only leaves it out, for sites that run their own. With --web-address, the tag names the package by its address on the web, so that it works on every page of the site; --iframe prints the tag of a frame that shows the player, for site builders. --quiet shows no encoding progress. With --from, change a package made before: every choice is read from it and the options given replace them; its voice is kept as it is unless --voice, other encoding choices or polish options are given, and files that come out the same are left untouched.</source>
        <translation>Crée un paquet de lecteur dans FOLDER à partir d&apos;un fichier vocal (WAV ou MP3) et affiche la balise script à coller dans une page web. La voix est préparée avant l&apos;encodage : son volume sonore est égalisé à -16 LUFS (crêtes sous -1 dBTP) et ce qui précède son premier mot et suit son dernier est réduit à un quart de seconde ; --no-level et --no-trim la laissent telle quelle, --denoise réduit en plus le bruit de fond. Le paquet se lit dans tous les navigateurs : un lecteur HTML5 remplace l&apos;animation Flash là où il n&apos;y a pas d&apos;environnement Flash ; --flash-only l&apos;omet, pour les sites qui ont le leur. Avec --web-address, la balise désigne le paquet par son adresse sur le web, de sorte qu&apos;elle fonctionne sur toutes les pages du site ; --iframe affiche la balise d&apos;un cadre qui montre le lecteur, pour les créateurs de sites. --quiet n&apos;affiche pas la progression de l&apos;encodage. Avec --from, modifie un paquet créé auparavant : chaque choix y est lu et les options données le remplacent ; sa voix est gardée telle quelle sauf avec --voice, d&apos;autres choix d&apos;encodage ou des options de préparation, et les fichiers qui restent identiques ne sont pas touchés.</translation>
    </message>
    <message>
        <source>with --from: forget the package&apos;s web address</source>
        <translation>réduire le bruit de fond et le ronflement</translation>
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
        <translation>est tronqué après %1 octets.</translation>
    </message>
    <message>
        <source>holds no sound.</source>
        <translation>ne contient aucun son.</translation>
    </message>
    <message>
        <source>is not a WAV or MP3 file.</source>
        <translation>n&apos;est pas un fichier WAV ou MP3.</translation>
    </message>
    <message>
        <source>holds WAV sound the encoder cannot take: %1. Save it as 16-bit PCM WAV or as MP3.</source>
        <translation>contient un son WAV que l&apos;encodeur ne peut pas prendre : %1. Enregistrez-le en WAV PCM 16 bits ou en MP3.</translation>
    </message>
    <message>
        <source>is a damaged WAV file: %1.</source>
        <translation>est un fichier WAV endommagé : %1.</translation>
    </message>
    <message>
        <source>holds WAV sound but its name ends in &quot;%1&quot;; rename it to end in &quot;.wav&quot;.</source>
        <translation>contient un son WAV mais son nom se termine par « %1 » ; renommez-le pour qu’il se termine par « .wav ».</translation>
    </message>
    <message>
        <source>holds no sound: it is a single MP3 frame.</source>
        <translation>ne contient aucun son : ce n’est qu’une trame MP3.</translation>
    </message>
    <message>
        <source>the converted sound would exceed the 4 GB a WAV file can hold</source>
        <translation>le son converti dépasserait les 4 Go qu&apos;un fichier WAV peut contenir</translation>
    </message>
    <message>
        <source>The recording</source>
        <translation>L&apos;enregistrement</translation>
    </message>
    <message>
        <source>The voice file %1</source>
        <translation>Le fichier vocal %1</translation>
    </message>
    <message>
        <source>holds no sound: it is empty.</source>
        <translation>ne contient aucun son : il est vide.</translation>
    </message>
    <message>
        <source>cannot be opened: %1.</source>
        <translation>ne peut pas être ouvert : %1.</translation>
    </message>
    <message>
        <source>could not be decoded: %1.</source>
        <translation>n&apos;a pas pu être décodé : %1.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the copy in the temporary folder &quot;%1&quot; could not be written: %2.</source>
        <translation>n&apos;a pas pu être converti pour l&apos;encodeur : la copie dans le dossier temporaire « %1 » n&apos;a pas pu être écrite : %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the temporary folder &quot;%1&quot; could not be written: %2.</source>
        <translation>n&apos;a pas pu être converti pour l&apos;encodeur : le dossier temporaire « %1 » n&apos;a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: %1.</source>
        <translation>n&apos;a pas pu être converti pour l&apos;encodeur : %1.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote cannot be decoded: %2.</source>
        <translation>%1 a été encodé en MP3, mais ce que l&apos;encodeur a écrit ne peut pas être décodé : %2.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote lasts %2 s, much less than the voice&apos;s %3 s.</source>
        <translation>%1 a été encodé en MP3, mais ce que l&apos;encodeur a écrit dure %2 s, bien moins que les %3 s de la voix.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote is %2, far quieter than the voice (%3 dB of full scale): its sound was lost.</source>
        <translation>%1 a été encodé en MP3, mais ce que l&apos;encodeur a écrit est %2, bien plus faible que la voix (%3 dB de la pleine échelle) : son son a été perdu.</translation>
    </message>
    <message>
        <source>at %1 dB of full scale</source>
        <translation>à %1 dB de la pleine échelle</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>the sound data ends early</source>
        <translation>les données audio se terminent trop tôt</translation>
    </message>
    <message>
        <source>the converted sound would exceed the 4 GB a WAV file can hold</source>
        <translation>le son converti dépasserait les 4 Go qu&apos;un fichier WAV peut contenir</translation>
    </message>
</context>
<context>
    <name>VoicePolish</name>
    <message>
        <source>The loudness meter cannot measure %1 channels at %2 Hz</source>
        <translation>Le mesureur de volume ne peut pas mesurer %1 canaux à %2 Hz</translation>
    </message>
    <message>
        <source>Unable to open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>muette</translation>
    </message>
    <message>
        <source>very quiet</source>
        <translation>très faible</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>loud</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>very loud</source>
        <translation>très forte</translation>
    </message>
    <message>
        <source>the voice seems too quiet to level (%1; it would need +%2 dB, more than %3): is the microphone too quiet? The voice is kept as it is.</source>
        <translation>la voix semble trop faible pour être égalisée (%1 ; il faudrait +%2 dB, plus que %3) : le micro est-il trop faible ? La voix est gardée telle quelle.</translation>
    </message>
    <message>
        <source>no speech was heard in the voice (%1): is the microphone silent? The voice is kept as it is, not levelled.</source>
        <translation>aucune parole n&apos;a été entendue dans la voix (%1) : le micro est-il muet ? La voix est gardée telle quelle, sans égalisation.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2.</source>
        <translation>%1 n&apos;a pas pu être décodé : %2.</translation>
    </message>
    <message>
        <source>The speech processing of WebRTC could not be started</source>
        <translation>Le traitement de la parole de WebRTC n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>The speech processing of WebRTC failed (%1)</source>
        <translation>Le traitement de la parole de WebRTC a échoué (%1)</translation>
    </message>
    <message>
        <source>about right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>Your voice is silent.</source>
        <translation>Votre voix est muette.</translation>
    </message>
    <message>
        <source>Your voice is %1.</source>
        <translation>Votre voix est %1.</translation>
    </message>
    <message>
        <source>Your voice was %1; it came out quieter than a radio voice.</source>
        <translation>Votre voix était %1 ; elle est sortie moins forte qu&apos;une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it came out louder than a radio voice.</source>
        <translation>Votre voix était %1 ; elle est sortie plus forte qu&apos;une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it is now as loud as a radio voice.</source>
        <translation>Votre voix était %1 ; elle est maintenant aussi forte qu&apos;une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it will be made as loud as a radio voice.</source>
        <translation>Votre voix était %1 ; elle sera rendue aussi forte qu&apos;une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice is very quiet: the microphone seems too quiet, so it is kept as it is.</source>
        <translation>Votre voix est très faible : le micro semble trop faible, elle est donc gardée telle quelle.</translation>
    </message>
    <message>
        <source>No speech was heard: the microphone seems silent, so your voice is kept as it is.</source>
        <translation>Aucune parole n&apos;a été entendue : le micro semble muet, votre voix est donc gardée telle quelle.</translation>
    </message>
    <message>
        <source>The silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>Le silence au début et à la fin n&apos;a pas été réduit : le bruit de fond est trop proche de la parole pour les distinguer.</translation>
    </message>
    <message>
        <source>Its background noise is reduced.</source>
        <translation>Son bruit de fond est réduit.</translation>
    </message>
    <message>
        <source>There is background noise in it: &quot;Reduce background noise&quot; can take it down.</source>
        <translation>On y entend un bruit de fond : « Réduire le bruit de fond » peut l&apos;atténuer.</translation>
    </message>
    <message>
        <source>Loudness: %1, made %2 (the aim: %3)</source>
        <translation>Volume sonore : %1, rendu %2 (cible : %3)</translation>
    </message>
    <message>
        <source>Loudness: %1</source>
        <translation>Volume sonore : %1</translation>
    </message>
    <message>
        <source>Background noise: %1 dB under the speech</source>
        <translation>Bruit de fond : %1 dB sous la parole</translation>
    </message>
    <message>
        <source>Length: %1 s of %2 s kept</source>
        <translation>Durée : %1 s gardées sur %2 s</translation>
    </message>
    <message>
        <source>the levelled voice came out at %1 LUFS, %2 LU from the target of %3 LUFS.</source>
        <translation>la voix égalisée est sortie à %1 LUFS, à %2 LU de la cible de %3 LUFS.</translation>
    </message>
    <message>
        <source>the levelled voice is too short to be measured (under 0.4 s of sound): it is kept as encoded, not checked against the target of %1 LUFS.</source>
        <translation>la voix égalisée est trop courte pour être mesurée (moins de 0,4 s de son) : elle est gardée telle qu&apos;encodée, sans vérification par rapport à la cible de %1 LUFS.</translation>
    </message>
    <message>
        <source>the silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>le silence au début et à la fin n&apos;a pas été réduit : le bruit de fond est trop proche de la parole pour les distinguer.</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>the format chunk is too short</source>
        <translation>le bloc de format est trop court</translation>
    </message>
    <message>
        <source>its samples have %1 bits</source>
        <translation>ses échantillons ont %1 bits</translation>
    </message>
    <message>
        <source>its sound is compressed (format %1)</source>
        <translation>son son est compressé (format %1)</translation>
    </message>
    <message>
        <source>; only uncompressed PCM of 8, 16, 24 or 32 bits and 32-bit float can be read</source>
        <translation> ; seuls le PCM non compressé de 8, 16, 24 ou 32 bits et le flottant 32 bits peuvent être lus</translation>
    </message>
    <message>
        <source>the format chunk names %1 channels at %2 Hz</source>
        <translation>le bloc de format indique %1 canaux à %2 Hz</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>pas un fichier WAV</translation>
    </message>
    <message>
        <source>the format chunk is cut short</source>
        <translation>le bloc de format est tronqué</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>les données audio précèdent leur format</translation>
    </message>
    <message>
        <source>the file holds no sound data</source>
        <translation>le fichier ne contient aucune donnée audio</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>le fichier n&apos;a pas de bloc de format</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>A web address starts with https:// or http://, as in https://www.myshop.com/audio/.</source>
        <translation>Une adresse web commence par https:// ou http://, comme https://www.myshop.com/audio/.</translation>
    </message>
    <message>
        <source>The web address names no site: it should look like https://www.myshop.com/audio/.</source>
        <translation>L’adresse web ne nomme aucun site : elle devrait ressembler à https://www.myshop.com/audio/.</translation>
    </message>
    <message>
        <source>The web address cannot hold a user name or a password: visitors would see it in your page.</source>
        <translation>L’adresse web ne peut pas contenir de nom d’utilisateur ni de mot de passe : les visiteurs les verraient dans votre page.</translation>
    </message>
    <message>
        <source>The web address is a folder&apos;s: it cannot hold &quot;?&quot; or &quot;#&quot;.</source>
        <translation>L’adresse web est celle d’un dossier : elle ne peut pas contenir « ? » ni « # ».</translation>
    </message>
    <message>
        <source>Pages served over https:// refuse a player from an http:// address (mixed content): use https:// if your site has it.</source>
        <translation>Les pages servies en https:// refusent un lecteur venant d’une adresse http:// (contenu mixte) : utilisez https:// si votre site le propose.</translation>
    </message>
</context>
<context>
    <name>WebEngineBrowser</name>
    <message>
        <source>the loading was stopped</source>
        <translation>le chargement a été interrompu</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
<context>
    <name>WizardFlow</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Save All &gt;</source>
        <translation>&amp;Enregistrer &gt;</translation>
    </message>
    <message>
        <source>Step 1. Record New Audio Or Use Existing Audio</source>
        <translation>Étape 1. Enregistrer un nouveau son ou utiliser un son existant</translation>
    </message>
    <message>
        <source>Audio Recorder And Player</source>
        <translation>Enregistreur et lecteur audio</translation>
    </message>
    <message>
        <source>Step 2. Select Background Audio Loop</source>
        <translation>Étape 2. Choisir une boucle sonore de fond</translation>
    </message>
    <message>
        <source>Step 3. Select Vantor Web Audio Player Style, Color And Size</source>
        <translation>Étape 3. Choisir le style, la couleur et la taille du lecteur</translation>
    </message>
    <message>
        <source>Step 4. Set Auto-Play And Auto-Send To URL Options</source>
        <translation>Étape 4. Lecture automatique et envoi vers une URL</translation>
    </message>
    <message>
        <source>Step 5. Preview Your Vantor Web Audio Player</source>
        <translation>Étape 5. Aperçu de votre lecteur Vantor Web Audio</translation>
    </message>
    <message>
        <source>Step 6. Select A Project Name And Save Vantor Web Audio Files</source>
        <translation>Étape 6. Choisir un nom de projet et enregistrer les fichiers</translation>
    </message>
    <message>
        <source>Step 7. Vantor Web Audio Player Complete</source>
        <translation>Étape 7. Votre lecteur Vantor Web Audio est prêt</translation>
    </message>
    <message>
        <source>The sound file cannot be played. Load another file, or choose to record a new message.</source>
        <translation>Le fichier son ne peut pas être lu. Chargez un autre fichier ou choisissez d’enregistrer un nouveau message.</translation>
    </message>
</context>
</TS>
