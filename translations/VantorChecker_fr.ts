<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CheckerWebEngine</name>
    <message>
        <source>The web server answered with status %1.</source>
        <translation>Le serveur web a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The web site&apos;s name could not be looked up: this computer may not be connected to the Internet.</source>
        <translation>Le nom du site web n&apos;a pas pu être résolu : cet ordinateur n&apos;est peut-être pas connecté à Internet.</translation>
    </message>
    <message>
        <source>This computer is not connected to the Internet.</source>
        <translation>Cet ordinateur n&apos;est pas connecté à Internet.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>Le site web a refusé la connexion.</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>Le site web n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>La page n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
<context>
    <name>RegisterPageView</name>
    <message>
        <source>The web browser does not run as the root user.</source>
        <translation>Le navigateur web ne fonctionne pas sous l&apos;utilisateur root.</translation>
    </message>
    <message>
        <source>The web browser module %1 could not be loaded%2</source>
        <translation>Le module de navigateur web %1 n&apos;a pas pu être chargé%2</translation>
    </message>
</context>
<context>
    <name>TBrowserForm</name>
    <message>
        <source>The register page could not be shown.</source>
        <translation>La page d&apos;inscription n&apos;a pas pu être affichée.</translation>
    </message>
    <message>
        <source>Check the connection to the Internet, or open the address above in your web browser later.</source>
        <translation>Vérifiez la connexion à Internet, ou ouvrez plus tard l&apos;adresse ci-dessus dans votre navigateur web.</translation>
    </message>
    <message>
        <source>Vantor Web Audio Update</source>
        <translation>Mise à jour de Vantor Web Audio</translation>
    </message>
</context>
<context>
    <name>TStartDialogForm</name>
    <message>
        <source>The Vantor Web Audio setup utility was unable to determine
whether or not this is the most recent version of the software
available.
 
In order to ensure that you are installing the most recent version
of the software, we highly recommend you register and download
the most recent version before continuing installation.
 
If you would like to register, and download the most recent version
of the software, please click the “Download Latest Version” button 
below.
 
If you would like to continue installation without obtaining the most 
recent version of the software, click the “Continue Without Update” 
button below.</source>
        <translation>Le programme d&apos;installation de Vantor Web Audio n&apos;a pas pu déterminer
s&apos;il s&apos;agit de la version la plus récente du logiciel.
 
Pour être sûr d&apos;installer la version la plus récente, nous vous
recommandons vivement de vous inscrire et de la télécharger
avant de poursuivre l&apos;installation.
 
Si vous souhaitez vous inscrire et télécharger la version la plus
récente du logiciel, cliquez ci-dessous sur
« Télécharger la dernière version ».
 
Si vous souhaitez poursuivre l&apos;installation sans obtenir la version
la plus récente, cliquez ci-dessous sur « Continuer sans mise à jour ».</translation>
    </message>
    <message>
        <source>Download Latest Version</source>
        <translation>Télécharger la dernière version</translation>
    </message>
    <message>
        <source>Continue Without Update</source>
        <translation>Continuer sans mise à jour</translation>
    </message>
    <message>
        <source>( recommended action )</source>
        <translation>( action recommandée )</translation>
    </message>
    <message>
        <source>( not recommended )</source>
        <translation>( déconseillé )</translation>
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
    <name>VantorChecker</name>
    <message>
        <source>Usage: VantorChecker [--lang CODE]

Tells that the setup could not find out whether this is the latest
version of Vantor Web Audio, and offers to show the register-and-download
page or to continue without updating. The installer reads the choice from
the exit status:
  0  Continue Without Update, Esc, or the question closed
  1  Download Latest Version, then the browser window closed
  2  the question could not be shown (no display, or an argument given)

Register page: %1
Without a desktop, run it on a virtual display: xvfb-run -a VantorChecker

Options:
  --help       show this text
  --version    show the version
  --lang CODE  the language of the windows: de, en, es or fr (without it
               the language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG)
</source>
        <translation>Utilisation : VantorChecker [--lang CODE]

Indique que l&apos;installation n&apos;a pas pu savoir s&apos;il s&apos;agit de la dernière
version de Vantor Web Audio, et propose d&apos;afficher la page d&apos;inscription et
de téléchargement ou de continuer sans mise à jour. Le programme
d&apos;installation lit le choix dans le code de sortie :
  0  Continuer sans mise à jour, Échap, ou la question a été fermée
  1  Télécharger la dernière version, puis la fenêtre du navigateur fermée
  2  la question n&apos;a pas pu être affichée (pas d&apos;écran, ou un argument donné)

Page d&apos;inscription : %1
Sans bureau, lancez-le sur un écran virtuel : xvfb-run -a VantorChecker

Options :
  --help       afficher ce texte
  --version    afficher la version
  --lang CODE  la langue des fenêtres : de, en, es ou fr (sans cette option,
               la langue suit LANGUAGE, LC_ALL, LC_MESSAGES et LANG)
</translation>
    </message>
    <message>
        <source>VantorChecker: no display found; see VantorChecker --help</source>
        <translation>VantorChecker : aucun écran trouvé ; voir VantorChecker --help</translation>
    </message>
    <message>
        <source>VantorChecker: takes no arguments: %1</source>
        <translation>VantorChecker : n&apos;accepte aucun argument : %1</translation>
    </message>
</context>
</TS>
