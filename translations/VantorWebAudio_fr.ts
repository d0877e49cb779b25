<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Branding</name>
    <message>
        <source>The built-in picture "%1" is missing</source>
        <translation>L'image intégrée « %1 » est introuvable</translation>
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
        <translation>%1 : aucun écran trouvé. Lancez l'assistant sur un écran virtuel avec
  xvfb-run -a %2
ou utilisez la ligne de commande sans fenêtre : %1 --help</translation>
    </message>
    <message>
        <source>%1: unable to load the wizard module %2</source>
        <translation>%1 : impossible de charger le module de l'assistant %2</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for a usage error, 1 for any other failure.</source>
        <translation>Code de sortie : 0 en cas de succès, 2 pour une erreur d'utilisation, 1 pour tout autre échec.</translation>
    </message>
    <message>
        <source>Usage: %1 [--lang CODE] [VERB ARGUMENTS...]</source>
        <translation>Utilisation : %1 [--lang CODE] [VERB ARGUMENTS...]</translation>
    </message>
    <message>
        <source>Without arguments %1 starts the wizard, which needs a display
(without one: xvfb-run -a %1).
With a verb it works on the command line, without a window:</source>
        <translation>Sans argument, %1 lance l'assistant, qui a besoin d'un écran
(sans écran : xvfb-run -a %1).
Avec une commande (VERB), il travaille en ligne de commande, sans fenêtre :</translation>
    </message>
    <message>
        <source>show a verb's options</source>
        <translation>afficher les options d'une commande</translation>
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
        <translation>--lang CODE, avant ou après la commande, choisit la langue de l'assistant et des messages : %1 (anglais), de (allemand), fr (français) ou es (espagnol). Sans cette option, la langue suit LANGUAGE, LC_ALL, LC_MESSAGES et LANG.</translation>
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
        <source>unknown verb or option '%1' (try --help)</source>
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
    <name>FileKind</name>
    <message>
        <source>does not exist</source>
        <translation>n'existe pas</translation>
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
        <translation>n'est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FlashRuntime</name>
    <message>
        <source>The Flash runtime is missing: %1</source>
        <translation>L'environnement d'exécution Flash est introuvable : %1</translation>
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
        <translation> : rien n'a été écrit, et ce qui avait déjà été créé a été supprimé.</translation>
    </message>
</context>
<context>
    <name>JumpAddress</name>
    <message>
        <source>An address starting with "%1:" cannot be used: visitors can only be sent to web pages, with an address starting with http:// or https:// or one relative to the page.</source>
        <translation>Une adresse commençant par « %1: » ne peut pas être utilisée : les visiteurs ne peuvent être envoyés que vers des pages web, dont l'adresse commence par http:// ou https:// ou est relative à la page.</translation>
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
        <source>The MP3 encoder "%1" was not found %2. Install the "%1" package.</source>
        <translation>L'encodeur MP3 « %1 » est introuvable %2. Installez le paquet « %1 ».</translation>
    </message>
    <message>
        <source>Unable to start the MP3 encoder %1: %2</source>
        <translation>Impossible de lancer l'encodeur MP3 %1 : %2</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 had not finished encoding "%2" (a voice of %3 s) after %4 s and was stopped: it seems to hang.</source>
        <translation>L'encodeur MP3 %1 n'avait pas fini d'encoder « %2 » (une voix de %3 s) après %4 s et a été arrêté : il semble bloqué.</translation>
    </message>
    <message>
        <source>The MP3 encoder %1 stopped unexpectedly while encoding %2.</source>
        <translation>L'encodeur MP3 %1 s'est arrêté de façon inattendue pendant l'encodage de %2.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 s'est terminé avec le code de sortie %2</translation>
    </message>
    <message>
        <source>Unable to encode %1 to MP3: %2</source>
        <translation>Impossible d'encoder %1 en MP3 : %2</translation>
    </message>
</context>
<context>
    <name>MP3Probe</name>
    <message>
        <source>The audio cannot be measured: its stream is not open for reading or cannot seek.</source>
        <translation>Le son ne peut pas être mesuré : son flux n'est pas ouvert en lecture ou ne permet pas de se déplacer.</translation>
    </message>
    <message>
        <source>Cannot open file "%1": it %2</source>
        <translation>Impossible d'ouvrir le fichier « %1 » : il %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1": %2</source>
        <translation>Impossible d'ouvrir le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>MakeVerb</name>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>the voice file '%1' %2</source>
        <translation>le fichier vocal « %1 » %2</translation>
    </message>
    <message>
        <source>the transcript file '%1' %2</source>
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
        <source>--%1 must be a whole number from %2 to %3, not '%4'</source>
        <translation>--%1 doit être un nombre entier de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not '%3'</source>
        <translation>--%1 doit être l'une de ces valeurs : %2, pas « %3 »</translation>
    </message>
    <message>
        <source>--color must be #RRGGBB, not '%1'</source>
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
        <translation>La transcription %1 n'est pas du texte UTF-8 : enregistrez-la en texte brut UTF-8 et réessayez.</translation>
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
        <source>the package '%1' does not exist</source>
        <translation>le paquet « %1 » n'existe pas</translation>
    </message>
    <message>
        <source>the package's jump address '%1' is refused: %2; give --jump-url or --no-jump-url</source>
        <translation>l'adresse de renvoi « %1 » du paquet est refusée : %2 ; indiquez --jump-url ou --no-jump-url</translation>
    </message>
    <message>
        <source>the package folder's name '%1' cannot be a project name (%2): give --name</source>
        <translation>le nom du dossier du paquet « %1 » ne peut pas servir de nom de projet (%2) : indiquez --name</translation>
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
        <translation>ce n'est pas le module audio (il lui manque %1)</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d'ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>the file is not a playable MP3 sound (%1)</source>
        <translation>le fichier n'est pas un son MP3 lisible (%1)</translation>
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
        <source>Cannot create folder "%1": %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1": %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1": %2 is gone from the preview (%3)</source>
        <translation>Impossible de créer le fichier « %1 » : %2 a disparu de l'aperçu (%3)</translation>
    </message>
</context>
<context>
    <name>PackageReader</name>
    <message>
        <source>the sample page</source>
        <comment>Cannot read %1</comment>
        <translation>la page d'exemple</translation>
    </message>
    <message>
        <source>the player's configuration</source>
        <comment>Cannot read %1</comment>
        <translation>la configuration du lecteur</translation>
    </message>
    <message>
        <source>the embed script</source>
        <comment>Cannot read %1</comment>
        <translation>le script d'intégration</translation>
    </message>
    <message>
        <source>the transcript</source>
        <comment>Cannot read %1</comment>
        <translation>la transcription</translation>
    </message>
    <message>
        <source>Cannot read %1 "%2": it %3.</source>
        <extracomment>%3 says what the path is instead ("is a folder, not a file", "does not exist").</extracomment>
        <translation>Impossible de lire %1 « %2 » : ce chemin %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 "%2": %3.</source>
        <translation>Impossible de lire %1 « %2 » : %3.</translation>
    </message>
    <message>
        <source>Cannot read %1 "%2": at %3 bytes it is far too large to be one.</source>
        <translation>Impossible de lire %1 « %2 » : avec %3 octets, le fichier est bien trop gros pour en être un.</translation>
    </message>
    <message>
        <source>"%1" is not the sample page of a player: it has no script tag that loads VantorWebAudio.js.</source>
        <translation>« %1 » n'est pas la page d'exemple d'un lecteur : elle n'a pas de balise script qui charge VantorWebAudio.js.</translation>
    </message>
    <message>
        <source>The sample page "%1" shows the player in "%2", but there is no setup.xml there: the package folder is missing or was moved.</source>
        <translation>La page d'exemple « %1 » affiche le lecteur dans « %2 », mais il n'y a pas de setup.xml à cet endroit : le dossier du paquet manque ou a été déplacé.</translation>
    </message>
    <message>
        <source>The built-in resource "SETUP_XML" is missing</source>
        <translation>La ressource intégrée « SETUP_XML » est introuvable</translation>
    </message>
    <message>
        <source>Cannot read the player's configuration "%1": it has %2 lines, not the %3 of a setup.xml.</source>
        <translation>Impossible de lire la configuration du lecteur « %1 » : elle a %2 lignes, et non les %3 d'un setup.xml.</translation>
    </message>
    <message>
        <source>Cannot read the player's configuration "%1": line %2 should hold the %3 setting, but reads "%4".</source>
        <translation>Impossible de lire la configuration du lecteur « %1 » : la ligne %2 devrait contenir le réglage %3, mais on y lit « %4 ».</translation>
    </message>
    <message>
        <source>not %1 from %2 to %3</source>
        <extracomment>%1 is what the line should hold ("a volume"), from %2 to %3.</extracomment>
        <translation>ce qui n'est pas %1 de %2 à %3</translation>
    </message>
    <message>
        <source>neither 1 (on) nor 0 (off)</source>
        <translation>ce qui n'est ni 1 (activé) ni 0 (désactivé)</translation>
    </message>
    <message>
        <source>a time in milliseconds</source>
        <translation>une durée en millisecondes</translation>
    </message>
    <message>
        <source>not a whole number of seconds</source>
        <translation>ce qui n'est pas un nombre entier de secondes</translation>
    </message>
    <message>
        <source>not the name of a file beside it</source>
        <translation>ce qui n'est pas le nom d'un fichier placé à côté</translation>
    </message>
    <message>
        <source>Cannot read the player's configuration "%1": line %2 (%3) holds "%4", %5.</source>
        <extracomment>%3 is the setting's element ("2.Color"), %4 what the line holds, %5 why that is wrong.</extracomment>
        <translation>Impossible de lire la configuration du lecteur « %1 » : la ligne %2 (%3) contient « %4 », %5.</translation>
    </message>
    <message>
        <source>The voice of the player in "%1" is missing: "%2" %3.</source>
        <extracomment>%2 is the file, %3 what it is instead ("does not exist", "is a folder, not a file").</extracomment>
        <translation>La voix du lecteur dans « %1 » manque : « %2 » %3.</translation>
    </message>
    <message>
        <source>The loop of the player in "%1" is missing: "%2" %3.</source>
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
        <source>The voice of the player, "%1", holds no MP3 sound.</source>
        <translation>La voix du lecteur, « %1 », ne contient aucun son MP3.</translation>
    </message>
    <message>
        <source>The loop of the player, "%1", holds no MP3 sound.</source>
        <translation>La boucle du lecteur, « %1 », ne contient aucun son MP3.</translation>
    </message>
    <message>
        <source>No player package was given.</source>
        <translation>Aucun paquet de lecteur n'a été indiqué.</translation>
    </message>
    <message>
        <source>"%1" holds %2 players (%3): choose the folder of one of them, or its sample page.</source>
        <translation>« %1 » contient %2 lecteurs (%3) : choisissez le dossier de l'un d'eux, ou sa page d'exemple.</translation>
    </message>
    <message>
        <source>"%1" is not a player package: it holds no setup.xml.</source>
        <translation>« %1 » n'est pas un paquet de lecteur : le dossier ne contient pas de setup.xml.</translation>
    </message>
    <message>
        <source>Cannot open the player package "%1": it %2.</source>
        <extracomment>%2 says what the path is instead ("does not exist", "is a device, not a file").</extracomment>
        <translation>Impossible d'ouvrir le paquet de lecteur « %1 » : ce chemin %2.</translation>
    </message>
    <message>
        <source>"%1" is not a player package. Choose the package's folder, its sample page (VantorWebAudio-NAME.html) or its setup.xml.</source>
        <translation>« %1 » n'est pas un paquet de lecteur. Choisissez le dossier du paquet, sa page d'exemple (VantorWebAudio-NAME.html) ou son setup.xml.</translation>
    </message>
    <message>
        <source>which makes it the style step's preview of a look, not a saved player</source>
        <translation>ce qui en fait l'aperçu d'un style de l'étape 3, et non un lecteur enregistré</translation>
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
        <translation>ce qui n'est pas 1 ni 3 boutons</translation>
    </message>
    <message>
        <source>not a colour 0xRRGGBB</source>
        <translation>ce qui n'est pas une couleur 0xRRGGBB</translation>
    </message>
    <message>
        <source>a volume</source>
        <translation>un volume</translation>
    </message>
    <message>
        <source>The transcript of the player in "%1" is missing: "%2" %3.</source>
        <extracomment>%2 is the file, %3 what it is instead ("does not exist").</extracomment>
        <translation>La transcription du lecteur dans « %1 » manque : « %2 » %3.</translation>
    </message>
    <message>
        <source>Cannot read the transcript "%1": it is not UTF-8 text.</source>
        <translation>Impossible de lire la transcription « %1 » : ce n'est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>which names no voice</source>
        <translation>ce qui ne nomme aucune voix</translation>
    </message>
    <message>
        <source>Cannot read the loop of the player "%1": %2.</source>
        <translation>Impossible de lire la boucle du lecteur « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <source>Cannot create file "%1": %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create files in folder "%1": %2</source>
        <translation>Impossible de créer des fichiers dans le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create folder "%1": %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1": not a place inside the folder</source>
        <translation>Impossible de créer le fichier « %1 » : ce n'est pas un emplacement à l'intérieur du dossier</translation>
    </message>
    <message>
        <source>Cannot create file "%1": it was not written whole</source>
        <translation>Impossible de créer le fichier « %1 » : il n'a pas été écrit en entier</translation>
    </message>
    <message>
        <source>%1; putting the earlier file "%2" back failed too: %3</source>
        <translation>%1 ; la remise en place de l'ancien fichier « %2 » a échoué aussi : %3</translation>
    </message>
</context>
<context>
    <name>PackageWriter</name>
    <message>
        <source>The built-in resource "%1" is missing</source>
        <translation>La ressource intégrée « %1 » est introuvable</translation>
    </message>
    <message>
        <source>Cannot create file "%1": %2 (%3)</source>
        <translation>Impossible de créer le fichier « %1 » : %2 (%3)</translation>
    </message>
    <message>
        <source>%1 was given to the MP3 encoder, but the encoder wrote nothing.</source>
        <translation>%1 a été confié à l'encodeur MP3, mais l'encodeur n'a rien écrit.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote measures 0 ms: it holds no sound a player can play.</source>
        <translation>%1 a été encodé en MP3, mais ce que l'encodeur a écrit dure 0 ms : il ne contient aucun son qu'un lecteur puisse jouer.</translation>
    </message>
    <message>
        <source>The preview of the player was not completed, so there is nothing to save. Go back to the preview step to make it again.</source>
        <translation>L'aperçu du lecteur n'a pas été terminé, il n'y a donc rien à enregistrer. Revenez à l'étape de l'aperçu pour le refaire.</translation>
    </message>
    <message>
        <source>Cannot create file "%1": the copy is not whole</source>
        <translation>Impossible de créer le fichier « %1 » : la copie n'est pas complète</translation>
    </message>
    <message>
        <source>The voice of the player, "%1", %2.</source>
        <extracomment>%2 says what the path is instead ("does not exist", "is a folder, not a file").</extracomment>
        <translation>La voix du lecteur est inutilisable : « %1 » %2.</translation>
    </message>
    <message>
        <source>Cannot read the voice of the player, "%1": %2.</source>
        <translation>Impossible de lire la voix du lecteur, « %1 » : %2.</translation>
    </message>
    <message>
        <source>The voice "%1" holds no MP3 sound.</source>
        <translation>La voix « %1 » ne contient aucun son MP3.</translation>
    </message>
</context>
<context>
    <name>PcmEngine</name>
    <message>
        <source>the sound device could not be opened</source>
        <translation>le périphérique audio n'a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the sound device failed while in use</source>
        <translation>le périphérique audio a échoué en cours d’utilisation</translation>
    </message>
    <message>
        <source>the sound device ran out of data</source>
        <translation>le périphérique audio n'avait plus de données</translation>
    </message>
    <message>
        <source>the sound device is not available</source>
        <translation>le périphérique audio n'est pas disponible</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>Unable to record: an MP3 file can only be played</source>
        <translation>Impossible d'enregistrer : un fichier MP3 peut seulement être lu</translation>
    </message>
    <message>
        <source>Unable to record: there is no sound input</source>
        <translation>Impossible d'enregistrer : il n'y a pas d'entrée audio</translation>
    </message>
    <message>
        <source>Unable to record: %1</source>
        <translation>Impossible d'enregistrer : %1</translation>
    </message>
    <message>
        <source>Unable to play: there is no sound output</source>
        <translation>Impossible de lire : il n'y a pas de sortie audio</translation>
    </message>
    <message>
        <source>Unable to play: %1</source>
        <translation>Impossible de lire : %1</translation>
    </message>
    <message>
        <source>Unable to save %1: an MP3 file can only be played</source>
        <translation>Impossible d'enregistrer %1 : un fichier MP3 peut seulement être lu</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1: %2</source>
        <translation>Impossible d'enregistrer la prise de son dans %1 : %2</translation>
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
        <translation>La page d'exemple ne contient aucune balise script de lecteur à prévisualiser.</translation>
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
        <translation>contient des trames MP3, mais leur durée ne peut pas être mesurée d'après leurs en-têtes : pas de nombre de trames, ni trois trames de même débit à la suite dans les 8192 premiers octets après les balises</translation>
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
        <source>Project Name cannot be "%1"</source>
        <translation>Le nom du projet ne peut pas être « %1 »</translation>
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
        <translation>Impossible d'enregistrer %1</translation>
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
        <translation>Impossible d'ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>SwfFile</name>
    <message>
        <source>Too much file size!</source>
        <translation>Fichier trop volumineux !</translation>
    </message>
    <message>
        <source>Target file "%1" is damaged: %2.</source>
        <translation>Le fichier cible « %1 » est endommagé : %2.</translation>
    </message>
    <message>
        <source>Target file "%1" is not Flash Media File!</source>
        <translation>Le fichier cible « %1 » n'est pas un fichier Flash !</translation>
    </message>
    <message>
        <source>its content does not have the length its header gives (%1 bytes)</source>
        <translation>son contenu n'a pas la longueur indiquée par son en-tête (%1 octets)</translation>
    </message>
    <message>
        <source>its content is empty</source>
        <translation>son contenu est vide</translation>
    </message>
    <message>
        <source>its content ends before the frame count</source>
        <translation>son contenu s'arrête avant le nombre d'images</translation>
    </message>
    <message>
        <source>tag %1 (code %2) runs past the end of its content</source>
        <translation>la balise %1 (code %2) dépasse la fin du contenu</translation>
    </message>
    <message>
        <source>A stage of %1 x %2 pixels at (%3, %4) cannot be stored in the movie "%5".</source>
        <translation>Une scène de %1 x %2 pixels en (%3, %4) ne peut pas être enregistrée dans l'animation « %5 ».</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c'est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the file ends after %1 bytes, inside the %2-byte header</source>
        <translation>le fichier s'arrête après %1 octets, au milieu de l'en-tête de %2 octets</translation>
    </message>
    <message>
        <source>the file has %1 bytes, but its header gives %2</source>
        <translation>le fichier fait %1 octets, mais son en-tête en annonce %2</translation>
    </message>
    <message>
        <source>Target file "%1" is too large: its header gives %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>Le fichier cible « %1 » est trop gros : son en-tête annonce %2 octets, et les animations de plus de %3 octets (%4 Mo) ne sont pas lues.</translation>
    </message>
    <message>
        <source>Target file "%1" is too large: the file has %2 bytes, and movies of more than %3 bytes (%4 MB) are not read.</source>
        <translation>Le fichier cible « %1 » est trop gros : le fichier fait %2 octets, et les animations de plus de %3 octets (%4 Mo) ne sont pas lues.</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket)</source>
        <translation>ce n'est pas un fichier ordinaire (un périphérique, un tube ou un socket)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>le fichier a raccourci pendant sa lecture</translation>
    </message>
    <message>
        <source>zlib could not start (out of memory)</source>
        <translation>zlib n'a pas pu démarrer (mémoire insuffisante)</translation>
    </message>
    <message>
        <source>its compressed content ends early, after %1 of %2 bytes</source>
        <translation>son contenu compressé s'arrête trop tôt, après %1 octets sur %2</translation>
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
        <translation>zlib n'a pas pu compresser le contenu (mémoire insuffisante)</translation>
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
        <translation>un fichier d'animation attendu</translation>
    </message>
    <message>
        <source>%1 must be a whole number of pixels from 0 up, not '%2'</source>
        <translation>%1 doit être un nombre entier de pixels à partir de 0, pas « %2 »</translation>
    </message>
    <message>
        <source>expected a movie file, a width and a height</source>
        <translation>un fichier d'animation, une largeur et une hauteur attendus</translation>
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
        <translation>L'image de la palette de couleurs %1 est introuvable.</translation>
    </message>
    <message>
        <source>The colour palette picture %1 could not be read (%2).</source>
        <translation>L'image de la palette de couleurs %1 n'a pas pu être lue (%2).</translation>
    </message>
    <message>
        <source>The colour palette picture %1 is %2 x %3 pixels, smaller than the %4 x %5 it needs.</source>
        <translation>L'image de la palette de couleurs %1 mesure %2 x %3 pixels, moins que les %4 x %5 nécessaires.</translation>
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
        <translation>&amp;Quitter et fermer l'application Vantor Web Audio</translation>
    </message>
    <message>
        <source>&amp;Vantor Web Audio HTML Player Code:</source>
        <translation>&amp;Code HTML du lecteur Vantor Web Audio :</translation>
    </message>
    <message>
        <source>Copy and paste this HTML code into a new, or an existing HTML document.</source>
        <translation>Copiez ce code HTML dans un document HTML nouveau ou existant.</translation>
    </message>
    <message>
        <source>Upload the HTML file, and the entire project folder to your web server.</source>
        <translation>Envoyez le fichier HTML et tout le dossier du projet sur votre serveur web.</translation>
    </message>
    <message>
        <source>( This player code has been saved into an example .HTML file )</source>
        <translation>( Ce code a été enregistré dans un fichier .HTML d’exemple )</translation>
    </message>
    <message>
        <source>Copy &amp;HTML</source>
        <translation>Cop&amp;ier</translation>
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
        <source>Cannot create file "%1". %2</source>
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
        <extracomment>Shown where the chosen loop's title goes while no loop is chosen: in English the label's name, kept as it always was; translate it as "No loop chosen".</extracomment>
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
        <extracomment>A volume in per cent, as the language writes it ("100 %" in German).</extracomment>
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
        <translation>le site web n'a pas répondu</translation>
    </message>
    <message>
        <source>this computer is not connected to the Internet</source>
        <translation>cet ordinateur n'est pas connecté à Internet</translation>
    </message>
    <message>
        <source>the web site cannot be reached from here</source>
        <translation>le site web n'est pas joignable d'ici</translation>
    </message>
    <message>
        <source>the web site's security certificate is not valid</source>
        <translation>le certificat de sécurité du site web n'est pas valide</translation>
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
        <translation>Cliquez pour &amp;vérifier l'URL</translation>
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
        <translation>La page ne s'est pas ouverte</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n'a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>Not a web page</source>
        <translation>Ce n'est pas une page web</translation>
    </message>
    <message>
        <source>Not a web address</source>
        <translation>Ce n'est pas une adresse web</translation>
    </message>
    <message>
        <source>Web address to send visitors to</source>
        <translation>Adresse web où envoyer les visiteurs</translation>
    </message>
    <message>
        <source>"%1:" addresses cannot be used. Visitors can only be sent to web pages: http://, https:// or an address relative to the page.</source>
        <translation>Les adresses « %1: » ne sont pas possibles. Les visiteurs ne peuvent être envoyés que vers des pages web : http://, https:// ou une adresse relative à la page.</translation>
    </message>
    <message>
        <source>The page at the address above opens here when you click "%1".</source>
        <translation>La page de l'adresse ci-dessus s'ouvre ici quand vous cliquez sur « %1 ».</translation>
    </message>
    <message>
        <source>"%1" is not a web address starting with http:// or https://, so it is not opened here. The player will still send visitors to it as typed, relative to its page.</source>
        <translation>« %1 » n'est pas une adresse web commençant par http:// ou https://, elle n'est donc pas ouverte ici. Le lecteur y enverra tout de même les visiteurs, telle qu'elle est saisie, par rapport à sa page.</translation>
    </message>
</context>
<context>
    <name>TPreviewStep</name>
    <message>
        <source>&amp;Play or pause the preview</source>
        <translation>&amp;Lire ou mettre en pause l’aperçu</translation>
    </message>
    <message>
        <source>Cannot read the sample page "%1": %2</source>
        <translation>Impossible de lire la page d'exemple « %1 » : %2</translation>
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
        <translation>&amp;Choisissez un nom pour le lecteur audio ( sans espaces ) :</translation>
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
        <source>Location Of Vantor Web Audio Player Flash:</source>
        <translation>Emplacement du lecteur Vantor Web Audio (Flash) :</translation>
    </message>
    <message>
        <source>Location Of Vantor Web Audio Example HTML:</source>
        <translation>Emplacement de la page d'exemple Vantor Web Audio (HTML) :</translation>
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
        <source>Symbols \/:?*|"&lt;&gt; cannot be used in folder name</source>
        <translation>Les symboles \/:?*|"&lt;&gt; ne peuvent pas figurer dans un nom de dossier</translation>
    </message>
    <message>
        <source>Error craeting subfloder</source>
        <translation>Erreur lors de la création du sous-dossier</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be created: %2.</source>
        <translation>Impossible de créer le dossier « %1 » : %2.</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Sous-dossier</translation>
    </message>
    <message>
        <source>"%1" cannot be used as a folder name</source>
        <translation>« %1 » ne peut pas servir de nom de dossier</translation>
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
        <translation>L'aperçu du lecteur ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>Your choices are still kept and saved. Installing Vantor Web Audio again brings the preview back.</source>
        <translation>Vos choix sont conservés et enregistrés. Réinstaller Vantor Web Audio rétablit l’aperçu.</translation>
    </message>
    <message>
        <source>The player preview page %1 could not be shown.</source>
        <translation>La page d'aperçu du lecteur %1 n'a pas pu être affichée.</translation>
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
        <source> The colour palette is left out of step 3; the player's colour can still be typed as hex text or chosen by clicking the colour swatch.</source>
        <translation> La palette de couleurs manque à l'étape 3 ; la couleur du lecteur peut quand même être saisie en hexadécimal ou choisie en cliquant sur l'échantillon.</translation>
    </message>
    <message>
        <source>&amp;or Hex:</source>
        <translation>H&amp;exa :</translation>
    </message>
    <message>
        <source>The design picture %1 cannot be read</source>
        <translation>L'image du modèle %1 ne peut pas être lue</translation>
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
        <translation>Le volume de votre voix s'affiche ici une fois qu'elle est enregistrée ou chargée.</translation>
    </message>
    <message>
        <source>Your voice could not be measured: %1</source>
        <translation>Votre voix n'a pas pu être mesurée : %1</translation>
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
        <translation>Il n'y a pas encore de message vocal. Enregistrez-en un ou chargez un fichier son à l'étape 1.</translation>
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
        <source>Click "Load" to open a file</source>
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
        <source>Cannot read the voice of the player "%1": %2</source>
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
        <source>The built-in template "%1" is missing</source>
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
        <source>--lang: there is no translation into '%1'; the languages are %2</source>
        <translation>--lang : il n'existe pas de traduction en « %1 » ; les langues sont %2</translation>
    </message>
</context>
<context>
    <name>VerbHelp</name>
    <message>
        <source>the project name, which names the package folder and the sample page (Project1)</source>
        <translation>le nom du projet, qui nomme le dossier du paquet et la page d'exemple (Project1)</translation>
    </message>
    <message>
        <source>the player's design (1)</source>
        <translation>le modèle du lecteur (1)</translation>
    </message>
    <message>
        <source>one button or three (3)</source>
        <translation>un bouton ou trois (3)</translation>
    </message>
    <message>
        <source>the player's colour (#C7DDF2, a light blue)</source>
        <translation>la couleur du lecteur (#C7DDF2, un bleu clair)</translation>
    </message>
    <message>
        <source>the player's width in pixels; the height follows in the design's proportions unless --height is given</source>
        <translation>la largeur du lecteur en pixels ; la hauteur suit les proportions du modèle sauf si --height est indiqué</translation>
    </message>
    <message>
        <source>its height (60); the width follows unless given</source>
        <translation>sa hauteur (60) ; la largeur suit si elle n'est pas indiquée</translation>
    </message>
    <message>
        <source>the loop's volume before and after the voice (100)</source>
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
        <source>the voice's MP3 bit rate in kbit/s: 8, 16, 32, 64, 128 or 256 (16)</source>
        <translation>le débit MP3 de la voix en kbit/s : 8, 16, 32, 64, 128 ou 256 (16)</translation>
    </message>
    <message>
        <source>its sample rate: 11025, 22050, 44100 or 48000 (22050); 256 kbit/s always gets 44100, 8 and 16 at most 22050</source>
        <translation>sa fréquence d'échantillonnage : 11025, 22050, 44100 ou 48000 (22050) ; 256 kbit/s a toujours 44100, 8 et 16 au plus 22050</translation>
    </message>
    <message>
        <source>what the message says, as UTF-8 text, for visitors who cannot hear it: the HTML5 player offers it</source>
        <translation>ce que dit le message, en texte UTF-8, pour les visiteurs qui ne peuvent pas l'entendre : le lecteur HTML5 le propose</translation>
    </message>
    <message>
        <source>leave out the HTML5 player: the Flash movie alone</source>
        <translation>omettre le lecteur HTML5 : l'animation Flash seule</translation>
    </message>
    <message>
        <source>show no encoding progress (shown only on a terminal)</source>
        <translation>ne pas afficher la progression de l'encodage (affichée seulement dans un terminal)</translation>
    </message>
    <message>
        <source>Print each MP3 file's playing time in milliseconds, as the wizard measures it for setup.xml. A file that cannot be read, or holds no MP3 frames, is reported and the exit status is 1.</source>
        <translation>Affiche la durée de chaque fichier MP3 en millisecondes, telle que l'assistant la mesure pour setup.xml. Un fichier illisible ou sans trame MP3 est signalé et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>Print a Flash movie's header, stage, frame fields and tag count</source>
        <translation>Affiche l'en-tête, la scène, les champs d'images et le nombre de balises d'une animation Flash</translation>
    </message>
    <message>
        <source>Set a Flash movie's stage size in pixels, in place</source>
        <translation>Fixe la taille de la scène d'une animation Flash en pixels, dans le fichier même</translation>
    </message>
    <message>
        <source>the voice message, a WAV or MP3 file (required without --from)</source>
        <translation>le message vocal, un fichier WAV ou MP3 (obligatoire sans --from)</translation>
    </message>
    <message>
        <source>where the package folder and the sample page go (required without --from; made when missing)</source>
        <translation>où vont le dossier du paquet et la page d'exemple (obligatoire sans --from ; créé s'il manque)</translation>
    </message>
    <message>
        <source>start from a package made before: its folder, its sample page or its setup.xml; --out and --name then default to its own place, so it is changed in place</source>
        <translation>partir d'un paquet créé auparavant : son dossier, sa page d'exemple ou son setup.xml ; --out et --name valent alors son propre emplacement, il est donc modifié sur place</translation>
    </message>
    <message>
        <source>the player starts by itself (--no-autoplay: it waits for a click)</source>
        <translation>le lecteur démarre tout seul (--no-autoplay : il attend un clic)</translation>
    </message>
    <message>
        <source>the web address the visitor is sent to when the message has ended: http://, https:// or relative to the page (--no-jump-url: none)</source>
        <translation>l'adresse web vers laquelle le visiteur est envoyé à la fin du message : http://, https:// ou relative à la page (--no-jump-url : aucune)</translation>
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
        <translation>encoder deux canaux (--mono : un seul, comme sans l'option)</translation>
    </message>
    <message>
        <source>with --from: leave out the package's transcript</source>
        <translation>avec --from : omettre la transcription du paquet</translation>
    </message>
    <message>
        <source>Make a player package in FOLDER from a voice file (WAV or MP3) and print the script tag to paste into a web page. The voice is polished before it is encoded: its loudness evened out to -16 LUFS (peaks under -1 dBTP) and what lies before its first and after its last word trimmed to a quarter of a second; --no-level and --no-trim keep it as it is, --denoise also reduces the background noise. The package plays in every browser: an HTML5 player stands in for the Flash movie where there is no Flash runtime; --flash-only leaves it out, for sites that run their own. --quiet shows no encoding progress. With --from, change a package made before: every choice is read from it and the options given replace them; its voice is kept as it is unless --voice, other encoding choices or polish options are given, and files that come out the same are left untouched.</source>
        <translation>Crée un paquet de lecteur dans FOLDER à partir d'un fichier vocal (WAV ou MP3) et affiche la balise script à coller dans une page web. La voix est préparée avant l'encodage : son volume sonore est égalisé à -16 LUFS (crêtes sous -1 dBTP) et ce qui précède son premier mot et suit son dernier est réduit à un quart de seconde ; --no-level et --no-trim la laissent telle quelle, --denoise réduit en plus le bruit de fond. Le paquet se lit dans tous les navigateurs : un lecteur HTML5 remplace l'animation Flash là où il n'y a pas d'environnement Flash ; --flash-only l'omet, pour les sites qui ont le leur. --quiet n'affiche pas la progression de l'encodage. Avec --from, modifie un paquet créé auparavant : chaque choix y est lu et les options données le remplacent ; sa voix est gardée telle quelle sauf avec --voice, d'autres choix d'encodage ou des options de préparation, et les fichiers qui restent identiques ne sont pas touchés.</translation>
    </message>
    <message>
        <source>keep the voice's loudness as it is (otherwise evened out to -16 LUFS, peaks held under -1 dBTP; a voice that would need more than +30 dB, or holds no speech, is kept as it is and said so on stderr, as is a target missed by more than 1 LU)</source>
        <translation>garder le volume sonore de la voix tel quel (sinon égalisé à -16 LUFS, crêtes sous -1 dBTP ; une voix qui demanderait plus de +30 dB, ou sans parole, est gardée telle quelle et c'est signalé sur stderr, de même qu'une cible manquée de plus de 1 LU)</translation>
    </message>
    <message>
        <source>keep what lies before the first and after the last word (otherwise cut to a quarter of a second where the speech detector hears the speech begin and end)</source>
        <translation>garder ce qui précède le premier mot et suit le dernier (sinon réduit à un quart de seconde, là où le détecteur de parole entend la parole commencer et finir)</translation>
    </message>
    <message>
        <source>reduce the background noise and hum</source>
        <translation>réduire le bruit de fond et le ronflement</translation>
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
        <translation>n'est pas un fichier WAV ou MP3.</translation>
    </message>
    <message>
        <source>holds WAV sound the encoder cannot take: %1. Save it as 16-bit PCM WAV or as MP3.</source>
        <translation>contient un son WAV que l'encodeur ne peut pas prendre : %1. Enregistrez-le en WAV PCM 16 bits ou en MP3.</translation>
    </message>
    <message>
        <source>is a damaged WAV file: %1.</source>
        <translation>est un fichier WAV endommagé : %1.</translation>
    </message>
    <message>
        <source>holds WAV sound but its name ends in "%1"; rename it to end in ".wav".</source>
        <translation>contient un son WAV mais son nom se termine par « %1 » ; renommez-le pour qu’il se termine par « .wav ».</translation>
    </message>
    <message>
        <source>holds no sound: it is a single MP3 frame.</source>
        <translation>ne contient aucun son : ce n’est qu’une trame MP3.</translation>
    </message>
    <message>
        <source>the converted sound would exceed the 4 GB a WAV file can hold</source>
        <translation>le son converti dépasserait les 4 Go qu'un fichier WAV peut contenir</translation>
    </message>
    <message>
        <source>The recording</source>
        <translation>L'enregistrement</translation>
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
        <translation>n'a pas pu être décodé : %1.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the copy in the temporary folder "%1" could not be written: %2.</source>
        <translation>n'a pas pu être converti pour l'encodeur : la copie dans le dossier temporaire « %1 » n'a pas pu être écrite : %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: the temporary folder "%1" could not be written: %2.</source>
        <translation>n'a pas pu être converti pour l'encodeur : le dossier temporaire « %1 » n'a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>could not be converted for the encoder: %1.</source>
        <translation>n'a pas pu être converti pour l'encodeur : %1.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote cannot be decoded: %2.</source>
        <translation>%1 a été encodé en MP3, mais ce que l'encodeur a écrit ne peut pas être décodé : %2.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote lasts %2 s, much less than the voice's %3 s.</source>
        <translation>%1 a été encodé en MP3, mais ce que l'encodeur a écrit dure %2 s, bien moins que les %3 s de la voix.</translation>
    </message>
    <message>
        <source>%1 was encoded to MP3, but what the encoder wrote is %2, far quieter than the voice (%3 dB of full scale): its sound was lost.</source>
        <translation>%1 a été encodé en MP3, mais ce que l'encodeur a écrit est %2, bien plus faible que la voix (%3 dB de la pleine échelle) : son son a été perdu.</translation>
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
        <translation>le son converti dépasserait les 4 Go qu'un fichier WAV peut contenir</translation>
    </message>
</context>
<context>
    <name>VoicePolish</name>
    <message>
        <source>The loudness meter cannot measure %1 channels at %2 Hz</source>
        <translation>Le mesureur de volume ne peut pas mesurer %1 canaux à %2 Hz</translation>
    </message>
    <message>
        <source>Unable to open "%1": %2</source>
        <translation>Impossible d'ouvrir « %1 » : %2</translation>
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
        <translation>aucune parole n'a été entendue dans la voix (%1) : le micro est-il muet ? La voix est gardée telle quelle, sans égalisation.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n'a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2.</source>
        <translation>%1 n'a pas pu être décodé : %2.</translation>
    </message>
    <message>
        <source>The speech processing of WebRTC could not be started</source>
        <translation>Le traitement de la parole de WebRTC n'a pas pu démarrer</translation>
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
        <translation>Votre voix était %1 ; elle est sortie moins forte qu'une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it came out louder than a radio voice.</source>
        <translation>Votre voix était %1 ; elle est sortie plus forte qu'une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it is now as loud as a radio voice.</source>
        <translation>Votre voix était %1 ; elle est maintenant aussi forte qu'une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice was %1; it will be made as loud as a radio voice.</source>
        <translation>Votre voix était %1 ; elle sera rendue aussi forte qu'une voix à la radio.</translation>
    </message>
    <message>
        <source>Your voice is very quiet: the microphone seems too quiet, so it is kept as it is.</source>
        <translation>Votre voix est très faible : le micro semble trop faible, elle est donc gardée telle quelle.</translation>
    </message>
    <message>
        <source>No speech was heard: the microphone seems silent, so your voice is kept as it is.</source>
        <translation>Aucune parole n'a été entendue : le micro semble muet, votre voix est donc gardée telle quelle.</translation>
    </message>
    <message>
        <source>The silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>Le silence au début et à la fin n'a pas été réduit : le bruit de fond est trop proche de la parole pour les distinguer.</translation>
    </message>
    <message>
        <source>Its background noise is reduced.</source>
        <translation>Son bruit de fond est réduit.</translation>
    </message>
    <message>
        <source>There is background noise in it: "Reduce background noise" can take it down.</source>
        <translation>On y entend un bruit de fond : « Réduire le bruit de fond » peut l'atténuer.</translation>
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
        <translation>la voix égalisée est trop courte pour être mesurée (moins de 0,4 s de son) : elle est gardée telle qu'encodée, sans vérification par rapport à la cible de %1 LUFS.</translation>
    </message>
    <message>
        <source>the silence at the start and end was not trimmed: the background noise is too close to the speech to tell them apart.</source>
        <translation>le silence au début et à la fin n'a pas été réduit : le bruit de fond est trop proche de la parole pour les distinguer.</translation>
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
        <translation>le fichier n'a pas de bloc de format</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d'écrire %1 : %2</translation>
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
