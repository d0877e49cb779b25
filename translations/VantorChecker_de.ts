<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CheckerWebEngine</name>
    <message>
        <source>The web server answered with status %1.</source>
        <translation>Der Webserver antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The web site&apos;s name could not be looked up: this computer may not be connected to the Internet.</source>
        <translation>Der Name der Website konnte nicht aufgelöst werden: Dieser Computer ist vielleicht nicht mit dem Internet verbunden.</translation>
    </message>
    <message>
        <source>This computer is not connected to the Internet.</source>
        <translation>Dieser Computer ist nicht mit dem Internet verbunden.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>Die Website hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>Die Website hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>Die Seite konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>RegisterPageView</name>
    <message>
        <source>The web browser does not run as the root user.</source>
        <translation>Der Webbrowser läuft nicht als Benutzer root.</translation>
    </message>
    <message>
        <source>The web browser module %1 could not be loaded%2</source>
        <translation>Das Webbrowser-Modul %1 konnte nicht geladen werden%2</translation>
    </message>
</context>
<context>
    <name>TBrowserForm</name>
    <message>
        <source>The register page could not be shown.</source>
        <translation>Die Registrierungsseite konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Check the connection to the Internet, or open the address above in your web browser later.</source>
        <translation>Prüfen Sie die Internetverbindung, oder öffnen Sie die Adresse oben später in Ihrem Webbrowser.</translation>
    </message>
    <message>
        <source>Vantor Web Audio Update</source>
        <translation>Vantor Web Audio Aktualisierung</translation>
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
        <translation>Das Installationsprogramm von Vantor Web Audio konnte nicht feststellen,
ob dies die neueste verfügbare Version der Software ist.
 
Damit Sie sicher die neueste Version installieren, empfehlen wir
Ihnen dringend, sich zu registrieren und die neueste Version
herunterzuladen, bevor Sie die Installation fortsetzen.
 
Wenn Sie sich registrieren und die neueste Version der Software
herunterladen möchten, klicken Sie unten auf
„Neueste Version herunterladen“.
 
Wenn Sie die Installation ohne die neueste Version fortsetzen
möchten, klicken Sie unten auf „Ohne Aktualisierung fortfahren“.</translation>
    </message>
    <message>
        <source>Download Latest Version</source>
        <translation>Neueste Version herunterladen</translation>
    </message>
    <message>
        <source>Continue Without Update</source>
        <translation>Ohne Aktualisierung fortfahren</translation>
    </message>
    <message>
        <source>( recommended action )</source>
        <translation>( empfohlen )</translation>
    </message>
    <message>
        <source>( not recommended )</source>
        <translation>( nicht empfohlen )</translation>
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
        <translation>Aufruf: VantorChecker [--lang CODE]

Meldet, dass die Installation nicht feststellen konnte, ob dies die neueste
Version von Vantor Web Audio ist, und bietet an, die Seite zum Registrieren
und Herunterladen zu zeigen oder ohne Aktualisierung fortzufahren. Das
Installationsprogramm liest die Wahl am Rückgabewert ab:
  0  Ohne Aktualisierung fortfahren, Esc, oder die Frage wurde geschlossen
  1  Neueste Version herunterladen, danach wurde das Browserfenster geschlossen
  2  die Frage konnte nicht gezeigt werden (keine Anzeige oder ein Argument)

Registrierungsseite: %1
Ohne Desktop auf einer virtuellen Anzeige starten: xvfb-run -a VantorChecker

Optionen:
  --help       diesen Text zeigen
  --version    die Version zeigen
  --lang CODE  die Sprache der Fenster: de, en, es oder fr (ohne die Option
               folgt die Sprache LANGUAGE, LC_ALL, LC_MESSAGES und LANG)
</translation>
    </message>
    <message>
        <source>VantorChecker: no display found; see VantorChecker --help</source>
        <translation>VantorChecker: Keine Anzeige gefunden; siehe VantorChecker --help</translation>
    </message>
    <message>
        <source>VantorChecker: takes no arguments: %1</source>
        <translation>VantorChecker: nimmt keine Argumente an: %1</translation>
    </message>
</context>
</TS>
