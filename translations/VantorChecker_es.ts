<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CheckerWebEngine</name>
    <message>
        <source>The web server answered with status %1.</source>
        <translation>El servidor web respondió con el estado %1.</translation>
    </message>
    <message>
        <source>The web site&apos;s name could not be looked up: this computer may not be connected to the Internet.</source>
        <translation>No se pudo resolver el nombre del sitio web: puede que este equipo no esté conectado a Internet.</translation>
    </message>
    <message>
        <source>This computer is not connected to the Internet.</source>
        <translation>Este equipo no está conectado a Internet.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>El sitio web rechazó la conexión.</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>El sitio web no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>No se pudo cargar la página.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>RegisterPageView</name>
    <message>
        <source>The web browser does not run as the root user.</source>
        <translation>El navegador web no funciona con el usuario root.</translation>
    </message>
    <message>
        <source>The web browser module %1 could not be loaded%2</source>
        <translation>No se pudo cargar el módulo del navegador web %1%2</translation>
    </message>
</context>
<context>
    <name>TBrowserForm</name>
    <message>
        <source>The register page could not be shown.</source>
        <translation>No se pudo mostrar la página de registro.</translation>
    </message>
    <message>
        <source>Check the connection to the Internet, or open the address above in your web browser later.</source>
        <translation>Compruebe la conexión a Internet o abra más tarde la dirección de arriba en su navegador web.</translation>
    </message>
    <message>
        <source>Vantor Web Audio Update</source>
        <translation>Actualización de Vantor Web Audio</translation>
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
        <translation>El programa de instalación de Vantor Web Audio no ha podido
determinar si esta es la versión más reciente del software.
 
Para asegurarse de instalar la versión más reciente, le
recomendamos encarecidamente que se registre y la descargue
antes de continuar con la instalación.
 
Si desea registrarse y descargar la versión más reciente
del software, pulse el botón «Descargar la última versión»
de abajo.
 
Si desea continuar la instalación sin obtener la versión más
reciente, pulse el botón «Continuar sin actualizar» de abajo.</translation>
    </message>
    <message>
        <source>Download Latest Version</source>
        <translation>Descargar la última versión</translation>
    </message>
    <message>
        <source>Continue Without Update</source>
        <translation>Continuar sin actualizar</translation>
    </message>
    <message>
        <source>( recommended action )</source>
        <translation>( acción recomendada )</translation>
    </message>
    <message>
        <source>( not recommended )</source>
        <translation>( no recomendado )</translation>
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
        <translation>Uso: VantorChecker [--lang CODE]

Indica que la instalación no ha podido averiguar si esta es la última
versión de Vantor Web Audio y ofrece mostrar la página de registro y
descarga o continuar sin actualizar. El instalador lee la elección en el
estado de salida:
  0  Continuar sin actualizar, Esc, o se cerró la pregunta
  1  Descargar la última versión, y después se cerró la ventana del navegador
  2  no se pudo mostrar la pregunta (sin pantalla, o se dio un argumento)

Página de registro: %1
Sin escritorio, ejecútelo en una pantalla virtual: xvfb-run -a VantorChecker

Opciones:
  --help       mostrar este texto
  --version    mostrar la versión
  --lang CODE  el idioma de las ventanas: de, en, es o fr (sin esta opción,
               el idioma sigue a LANGUAGE, LC_ALL, LC_MESSAGES y LANG)
</translation>
    </message>
    <message>
        <source>VantorChecker: no display found; see VantorChecker --help</source>
        <translation>VantorChecker: no se ha encontrado ninguna pantalla; consulte VantorChecker --help</translation>
    </message>
    <message>
        <source>VantorChecker: takes no arguments: %1</source>
        <translation>VantorChecker: no admite argumentos: %1</translation>
    </message>
</context>
</TS>
