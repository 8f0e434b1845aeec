<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: remote-varnello-client [options] [URL]
Opens the window that hands URLs to a remote download service.
With a URL, the window opens with it in its field, ready to send;
a window already open for this display takes it instead.

Options:
  -?, -h, --help  Show this help and exit.
  -v, --version   Show the version and exit.

Qt&apos;s own options (-platform, -style, ...) work as in every Qt program.
</source>
        <extracomment>The help of --help, also printed after a usage error. Keep each line within 80 columns; the program&apos;s name, the options (-?, -h, --help, -v, --version, -platform, -style) and URL are typed as they are.</extracomment>
        <translation>Aufruf: remote-varnello-client [Optionen] [URL]
Öffnet das Fenster, das URLs an einen entfernten Download-Dienst übergibt.
Mit einer URL öffnet sich das Fenster mit ihr im Feld, bereit zum Senden;
ein auf diesem Bildschirm bereits geöffnetes Fenster übernimmt sie stattdessen.

Optionen:
  -?, -h, --help  Diese Hilfe anzeigen und beenden.
  -v, --version   Die Version anzeigen und beenden.

Die Optionen von Qt (-platform, -style, ...) gelten wie in jedem Qt-Programm.
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>Es wird nur eine URL angenommen.</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>%1.</source>
        <extracomment>The full stop put after an error message that does not end in one; %1 is the message. Use your language&apos;s own mark, such as %1。</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>The caption of the box for a failure that stops the program before its window opens.</extracomment>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>Fehler bei Bereichsprüfung</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>Das Passwort darf kein NUL-Zeichen enthalten; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>Die URL darf kein NUL-Zeichen enthalten; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>Zeitüberschreitung bei der Antwort; der Dienst hat die URL möglicherweise erhalten</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>Unvollständige Antwort: %1 von 16 Bytes; der Dienst hat die URL möglicherweise erhalten</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>Ungültige Host-Adresse „%1“: Schreiben Sie sie als vier Dezimalzahlen ohne führende Nullen</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>Zeitüberschreitung bei der Namensauflösung</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>Namensauflösung abgebrochen</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>Leere Gegenstellen-Adresse</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>Zeitüberschreitung beim Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>Verbindungsaufbau abgebrochen</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>Ungültiger Port %1: Ein Port ist eine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Bereits verbunden</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>Zeitüberschreitung beim Senden</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>Senden über den Socket abgebrochen</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>Die Initialisierung der Windows-Sockets ist fehlgeschlagen (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>Insgesamt %1 abgelehnt; nur die letzten %2 werden angezeigt.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>Das Passwort darf kein NUL-Zeichen enthalten; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>Die URL darf kein NUL-Zeichen enthalten; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>Das Passwort ist kein UTF-8-Text, daher kann es nicht unverändert gesendet werden; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>Die URL ist kein UTF-8-Text, daher kann sie nicht unverändert gesendet werden; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>Das Passwort ist zu lang: sein Frame wäre länger als die %1 Bytes, die ein Schreibvorgang tragen kann; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>Die URL ist zu lang: ihr Frame wäre länger als die %1 Bytes, die ein Schreibvorgang tragen kann; es wurde nichts gesendet</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>Das bereits offene Fenster hat nicht innerhalb einer Sekunde geantwortet (%1).</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>es wurde kein eigener Laufzeitordner dieses Benutzers gefunden (XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>der Socket-Pfad %1 ist länger als die %2 Bytes, die eine Socket-Adresse fasst.</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>die Sperre %1 konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>an %1 kann nicht gelauscht werden: %2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>Das bereits offene Fenster hat die Verbindung geschlossen, bevor es die URL übernommen hat; sie wurde nicht übergeben (%1).</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>Unterbrechung während des Betriebssystemaufrufs</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>Ungültige Adresse</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Das Argument ist ungültig</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>Die Ressource ist zur Zeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>Die Operation ist jetzt in Bearbeitung</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Die Operation wird bereits ausgeführt</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>Socket-Operation an einem nicht-Socket</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>Es ist eine Zieladresse notwendig</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Die Nachricht ist zu lang</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>Das Protokoll passt nicht zu dem Socket</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>Das Protokoll ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>Das Protokoll wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>Socket-Typ wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>Die Operation wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>Die Protokollfamilie wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>Die Adressfamilie wird von der Protokollfamilie nicht unterstützt</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Die Adresse wird bereits verwendet</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>Die angeforderte Adresse kann nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>Das Netzwerk ist nicht aktiv</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Das Netzwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>Das Netzwerk hat die Verbindung nach einem Reset verloren</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Das Programm verursachte den Abbruch der Verbindung</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Die Verbindung wurde vom Kommunikationspartner zurückgesetzt</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Kein Hauptspeicher für den Puffer verfügbar</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>Der Socket ist bereits verbunden</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Der Socket ist nicht verbunden</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>Ein Senden nach dem Beenden des Sockets ist nicht möglich</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>Zu viele Referenzen: can&apos;t splice</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Die Wartezeit für die Verbindung ist abgelaufen</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindungsaufbau abgelehnt</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen aus symbolischen Links</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Der Rechner ist nicht aktiv</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>Keine Route zum Zielrechner</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Das Verzeichnis ist nicht leer</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>Zu viele Prozesse</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>Zu viele Benutzer</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz (Quota) ist überschritten</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>Veraltete Dateizugriffsnummer (file handle)</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>Das Objekt ist remote</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>Das Netzwerk-Subsystem ist nicht verfügbar</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>Die Version der WINSOCK-DLL liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock ist noch nicht geladen</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Unbekannter Rechner</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>Fehler beim Auflösen des Hostnamens</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>Unbekannter Fehler des Servers</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>Zu diesem Namen gehört keine Adresse</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>Unbekannter Fehler Nr. %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>die Anzeige %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe: WAYLAND_DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>die Plattform „%1“ kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>spätere Starts öffnen eigene Fenster: %1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID ist kein UTF-8-Text, daher kann der Arbeitsfläche nicht mitgeteilt werden, dass dieser Start abgeschlossen ist; sie zeigt ihn womöglich als beschäftigt an, bis sie aufgibt.</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>Serveradresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>Zu sendende URL:</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>Antwort des Servers:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>Diese URL senden</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>Keine Antwort!</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 ist eine Datei auf diesem Computer, kein Link; das URL-Feld bleibt unverändert.</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>Ungültiger Host oder DNS-Fehler. Keine Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>Das gespeicherte Passwort ist kein UTF-8-Text, daher kann es nicht unverändert angezeigt oder gesendet werden; das Passwortfeld bleibt leer.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 ist kein UTF-8-Text, daher kann es nicht unverändert gesendet werden; das URL-Feld bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>größer als 16 MiB</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>UTF-16-Text</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 ist keine Einstellungsdatei, die dieses Programm verwenden kann (%2); löschen Sie sie oder speichern Sie sie als UTF-8, damit wieder Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 darf keinen Zeilenumbruch enthalten; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 ist keine Einstellungsdatei, die dieses Programm verwenden kann (%2); verschieben Sie es an einen anderen Ort oder benennen Sie es um, damit wieder Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 ist keine Einstellungsdatei, die dieses Programm verwenden kann (%2); löschen Sie sie oder machen Sie sie lesbar, damit wieder Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 gehört einem anderen Benutzer, der das Passwort lesen und bestimmen könnte, wohin Links gehen; löschen Sie die Datei, damit wieder Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Andere Benutzer können %1 ändern und so bestimmen, wohin Links gehen; machen Sie die Datei nur für Sie beschreibbar, damit wieder Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>Der Ordner %1, der die Einstellungen enthält, gehört einem anderen Benutzer; speichern Sie Einstellungen in einem eigenen Ordner (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>Andere Benutzer können die Einstellungen im Ordner %1 ersetzen; machen Sie den Ordner nur für Sie beschreibbar, damit wieder Einstellungen gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>varnello-browser-host</name>
    <message>
        <source>Usage: varnello-browser-host

The native messaging host of Remote Varnello Client&apos;s browser extension.
A web browser starts it and sends it links on standard input; it hands
each to the download service with the host, port and password the window
keeps. It takes no URL from its command line: use varnello-send for that.
</source>
        <extracomment>The host&apos;s --help, also written after a usage error. Keep each line within 80 columns; varnello-browser-host and varnello-send are typed as they are.</extracomment>
        <translation>Aufruf: varnello-browser-host

Der Native-Messaging-Host der Browser-Erweiterung von Remote Varnello Client.
Ein Webbrowser startet ihn und schickt ihm Links über die Standardeingabe; er
übergibt jeden mit Host, Port und Passwort, die das Fenster speichert, an den
Download-Dienst. URLs von der Befehlszeile nimmt er nicht an: Verwenden Sie
dafür varnello-send.
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>Kein Dienst eingerichtet: Öffnen Sie Remote Varnello Client und geben Sie seine Adresse ein</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>nimmt weder eine URL noch eine Option an; ein Webbrowser startet es</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>Nur http-, https-, ftp- und magnet-Links können gesendet werden, und dies ist keine URL</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>Die Anfrage ist kein UTF-8-Text; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>Die Anfrage enthält mehr als ihr JSON-Objekt; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>Die Anfrage ist kein JSON-Objekt; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>Die Anfrage enthält keinen „url“-Text; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>Nur http-, https-, ftp- und magnet-Links können gesendet werden, keine %1:-Links</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>Die Anfrage mit %1 Bytes ist länger als die %2 Bytes, die eine Anfrage enthalten darf; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>Die Anfrage endete in ihrer Längenangabe, nach %1 von %2 Bytes; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>Die Anfrage endete nach %1 ihrer %2 Bytes; es wurde nichts gesendet</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>das Passwort kann nicht aus %1 gelesen werden: Zeitüberschreitung</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>das Passwort kann nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 kann nicht mit - verwendet werden: Es ist die Standardeingabe, die die URLs enthält</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>Aufruf: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                      [--password-file FILE | --password-stdin] URL...
        varnello-send [Optionen] -
</translation>
    </message>
    <message>
        <source>
Hands each URL to the download service in an exchange of its own and writes
the service&apos;s reply on a line of its own, or an empty line for a URL that
failed (standard error says why). With -, the URLs are read from standard
input, one a line; empty lines and lines of blanks alone are skipped.

  --host HOST           the service&apos;s host; default: the one the window keeps
  --port PORT           the service&apos;s port; default: the one the window keeps
  --timeout MS          milliseconds allowed for the lookup, the connect, a
                        write and the reply, each on its own, and for reading
                        the password file; 0 waits without limit
                        (default 3000)
  --password-file FILE  the password is the content of FILE (a pipe will do;
                        not standard input when - is given)
  --password-stdin      the password is the content of standard input
  -h, --help            show this help and exit
  --version             show the version and exit

Without a password option the password is $VARNELLO_PASSWORD when it is set,
else the one the window stores, else empty.

Exit status: 0 when every URL was answered, 1 when any failed or standard
output could not be written (no URL is sent after that), 2 for a usage error.
</source>
        <extracomment>The rest of --help. Keep each line within 80 columns and the descriptions in one column; the options, HOST, PORT, MS, FILE and $VARNELLO_PASSWORD are typed as they are.</extracomment>
        <translation>
Übergibt jede URL über eine eigene Verbindung an den Download-Dienst und
schreibt die Antwort des Dienstes in eine eigene Zeile, oder eine leere Zeile
für eine URL, die fehlschlug (die Standardfehlerausgabe sagt, warum). Mit -
werden die URLs aus der Standardeingabe gelesen, eine pro Zeile; leere Zeilen
und Zeilen nur aus Leerzeichen werden übersprungen.

  --host HOST           Host des Dienstes; Vorgabe: der im Fenster eingestellte
  --port PORT           Port des Dienstes; Vorgabe: der im Fenster eingestellte
  --timeout MS          Millisekunden für die Namensauflösung, den
                        Verbindungsaufbau, jedes Schreiben und die Antwort,
                        jeweils für sich, und für das Lesen der Passwortdatei;
                        0 wartet unbegrenzt (Vorgabe 3000)
  --password-file FILE  das Passwort ist der Inhalt von FILE (eine Pipe geht
                        auch; nicht die Standardeingabe, wenn - angegeben ist)
  --password-stdin      das Passwort ist der Inhalt der Standardeingabe
  -h, --help            diese Hilfe anzeigen und beenden
  --version             die Version anzeigen und beenden

Ohne Passwort-Option ist das Passwort $VARNELLO_PASSWORD, wenn gesetzt,
sonst das vom Fenster gespeicherte, sonst leer.

Rückgabewert: 0, wenn jede URL beantwortet wurde, 1, wenn eine fehlschlug oder
die Standardausgabe nicht geschrieben werden konnte (danach wird keine URL
mehr gesendet), 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file und --password-stdin können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- kann nur einmal angegeben werden: Die Standardeingabe wird einmal gelesen</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin kann nicht mit - verwendet werden: Die Standardeingabe enthält die URLs</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>keine URL angegeben</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>ein leeres Argument ist keine URL; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1: „%2“ ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1: „%2“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout: „%1“ ist keine Anzahl von Millisekunden</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>das Passwort aus %1 ist länger als die %2 Bytes, die ein Frame tragen kann</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>das Passwort aus %1 ist kein UTF-8-Text und kann daher nicht unverändert gesendet werden</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 ist kein UTF-8-Text und kann daher nicht unverändert gesendet werden</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>der Standardeingabe</translation>
    </message>
</context>
</TS>
