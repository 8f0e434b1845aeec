<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Utilizzo: remote-varnello-client [opzioni] [URL]
Apre la finestra che consegna gli URL a un servizio di download remoto.
Con un URL, la finestra si apre con l&apos;URL nel suo campo, pronto da inviare;
se su questo display è già aperta una finestra, lo riceve quella.

Opzioni:
  -?, -h, --help  Mostra questo aiuto ed esce.
  -v, --version   Mostra la versione ed esce.

Le opzioni di Qt (-platform, -style, ...) valgono come in ogni programma Qt.
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>Si accetta un solo URL.</translation>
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
        <translation>Errore dell&apos;applicazione</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>Errore di controllo dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>La password non può contenere un carattere NUL; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>L&apos;URL non può contenere un carattere NUL; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>Tempo di risposta scaduto; il servizio potrebbe aver ricevuto l&apos;URL</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>Risposta incompleta: %1 byte su 16; il servizio potrebbe aver ricevuto l&apos;URL</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>Indirizzo host «%1» non valido: scriverlo come quattro numeri decimali senza zeri iniziali</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>Tempo scaduto per la risoluzione del nome host</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>Risoluzione del nome host annullata</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>Indirizzo remoto nullo</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>Tempo di connessione scaduto</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>Connessione annullata</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>Porta %1 non valida: una porta è un numero da 1 a 65535</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Già connesso</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>Tempo di invio scaduto</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>Invio sul socket interrotto</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>Inizializzazione dei socket di Windows non riuscita (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>%1 rifiutati in tutto; sono mostrati solo gli ultimi %2.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>La password non può contenere un carattere NUL; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>L&apos;URL non può contenere un carattere NUL; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>La password non è testo UTF-8, quindi non può essere inviata così com&apos;è; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>L&apos;URL non è testo UTF-8, quindi non può essere inviato così com&apos;è; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>La password è troppo lunga: il suo frame supererebbe i %1 byte che una scrittura può contenere; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>L&apos;URL è troppo lungo: il suo frame supererebbe i %1 byte che una scrittura può contenere; non è stato inviato nulla</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>La finestra già aperta non ha risposto entro un secondo (%1).</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>non è stata trovata una cartella di esecuzione propria di questo utente (XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>il percorso del socket %1 supera i %2 byte che un indirizzo di socket può contenere.</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>impossibile acquisire il blocco %1.</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile restare in ascolto su %1: %2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>La finestra già aperta ha chiuso la connessione prima di prendere l&apos;URL, che non è stato consegnato (%1).</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>Chiamata di sistema interrotta</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>Descrittore di file errato</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>Indirizzo errato</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>Risorsa temporaneamente non disponibile</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>Operazione ora in corso</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Operazione già in corso</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>Operazione per socket su non-socket</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>Richiesto indirizzo di destinazione</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Messaggio troppo lungo</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>Tipo errato di protocollo per il socket</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>Protocollo non disponibile</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>Protocollo non supportato</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>Tipo di socket non supportato</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>Operazione non supportata</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>Famiglia di protocolli non supportata</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>Famiglia di indirizzi non supportata dal protocollo</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Indirizzo già in uso</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>Impossibile assegnare l&apos;indirizzo richiesto</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>La rete non è disponibile</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>La rete non è raggiungibile</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>Connessione interrotta da una reinizializzazione</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Connessione interrotta per un problema software</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Connessione interrotta dal corrispondente</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Nessuno spazio di buffer disponibile</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>Il socket di destinazione è già connesso</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Il socket di destinazione non è connesso</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>Impossibile inviare dopo l&apos;arresto del socket di destinazione.</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>Troppi riferimenti: impossibile unire</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Connessione scaduta</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>L&apos;host non è attivo</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>Nessun instradamento per l&apos;host</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Directory non vuota</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>Troppi processi</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>Troppi utenti</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota disco superata</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>L&apos;oggetto è remoto</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>Il sottosistema di rete non è disponibile</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>Versione della DLL WINSOCK fuori intervallo</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock non ancora caricato</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host sconosciuto</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>Ricerca del nome dell&apos;host non riuscita</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>Errore sconosciuto del server</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>Nessun indirizzo associato al nome</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>Errore sconosciuto n. %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>il display %1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>nessun display su cui aprire la finestra: né DISPLAY né WAYLAND_DISPLAY sono impostate.</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>nessun display su cui aprire la finestra: DISPLAY non è impostata.</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>nessun display su cui aprire la finestra: WAYLAND_DISPLAY non è impostata.</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>impossibile avviare la piattaforma «%1».</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>gli avvii successivi apriranno finestre proprie: %1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID non è testo UTF-8, quindi non si può comunicare al desktop che questo avvio è terminato; potrebbe mostrarlo come occupato finché non rinuncia.</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>Indirizzo del server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>URL da inviare:</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>Risposta del server:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>Invia questo URL</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>Nessuna risposta!</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 è un file di questo computer, non un collegamento; il campo URL resta invariato.</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>Host non valido o errore DNS. Connessione non stabilita.</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>La password salvata non è testo UTF-8, quindi non può essere mostrata né inviata così com&apos;è; il campo della password resta vuoto.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 non è testo UTF-8, quindi non può essere inviato così com&apos;è; il campo URL resta invariato.</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>impossibile leggerlo: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>più grande di 16 MiB</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>testo UTF-16</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 non è un file di impostazioni utilizzabile da questo programma (%2); eliminarlo o salvarlo come UTF-8 perché le impostazioni vengano di nuovo salvate.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 non può contenere un ritorno a capo; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 non è un file delle impostazioni utilizzabile da questo programma (%2); spostalo altrove o rinominalo perché le impostazioni vengano di nuovo salvate.</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 non è un file delle impostazioni utilizzabile da questo programma (%2); eliminalo o rendilo leggibile perché le impostazioni vengano di nuovo salvate.</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 appartiene a un altro utente, che potrebbe leggere la password e scegliere dove vanno i collegamenti; eliminalo perché le impostazioni vengano di nuovo salvate.</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Altri utenti possono modificare %1 e così scegliere dove vanno i collegamenti; rendilo scrivibile solo da te perché le impostazioni vengano di nuovo salvate.</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>La cartella %1, che contiene le impostazioni, appartiene a un altro utente; salva le impostazioni in una cartella tua (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>Altri utenti possono sostituire le impostazioni nella cartella %1; rendi la cartella scrivibile solo da te perché le impostazioni vengano di nuovo salvate.</translation>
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
        <translation>Utilizzo: varnello-browser-host

L&apos;host di messaggistica nativa dell&apos;estensione per browser di Remote Varnello
Client. Un browser web lo avvia e gli invia link sullo standard input; li
consegna uno a uno al servizio di download con host, porta e password salvati
dalla finestra. Non accetta URL dalla riga di comando: per quello usare
varnello-send.
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>Nessun servizio configurato: aprire Remote Varnello Client e inserirne l&apos;indirizzo</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>non accetta URL né opzioni; lo avvia un browser web</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>Si possono inviare solo link http, https, ftp e magnet, e questo non è un URL</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>La richiesta non è testo UTF-8; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>La richiesta contiene altro oltre al suo oggetto JSON; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>La richiesta non è un oggetto JSON; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>La richiesta non contiene alcun testo «url»; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>Si possono inviare solo link http, https, ftp e magnet, non link %1:</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>La richiesta di %1 byte supera i %2 byte che una richiesta può contenere; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>La richiesta si è interrotta nel campo della lunghezza, dopo %1 byte su %2; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>La richiesta si è interrotta dopo %1 dei suoi %2 byte; non è stato inviato nulla</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>impossibile leggere la password da %1: tempo scaduto</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile leggere la password da %1: %2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 non può essere usato con -: è lo standard input, che contiene gli URL</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossibile leggere lo standard input: %1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>Utilizzo: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                        [--password-file FILE | --password-stdin] URL...
          varnello-send [opzioni] -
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
Consegna ogni URL al servizio di download su una connessione separata e
scrive la risposta del servizio su una riga a sé, oppure una riga vuota per
un URL non riuscito (lo standard error dice perché). Con -, gli URL vengono
letti dallo standard input, uno per riga; le righe vuote o di soli spazi
sono ignorate.

  --host HOST           host del servizio; predefinito: quello della finestra
  --port PORT           porta del servizio; predefinita: quella della finestra
  --timeout MS          millisecondi concessi per la risoluzione del nome
                        host, la connessione, ogni scrittura e la risposta,
                        ciascuna a sé, e per leggere il file della password;
                        0 attende senza limite (predefinito 3000)
  --password-file FILE  la password è il contenuto di FILE (va bene una pipe;
                        non lo standard input se è indicato -)
  --password-stdin      la password è il contenuto dello standard input
  -h, --help            mostra questo aiuto ed esce
  --version             mostra la versione ed esce

Senza un&apos;opzione per la password, la password è $VARNELLO_PASSWORD se è
impostata, altrimenti quella salvata dalla finestra, altrimenti vuota.

Stato di uscita: 0 se ogni URL ha avuto risposta, 1 se uno non è riuscito o non
è stato possibile scrivere sullo standard output (dopo non viene inviato alcun
URL), 2 per un errore di utilizzo.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;opzione %1 non accetta valori</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file e --password-stdin non possono essere usati insieme</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- può essere indicato una sola volta: lo standard input viene letto una volta</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin non può essere usato con -: lo standard input contiene gli URL</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>nessun URL indicato</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>un argomento vuoto non è un URL; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1: «%2» non è testo UTF-8</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1: «%2» non è un numero intero valido</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout: «%1» non è un numero di millisecondi</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>la password da %1 supera i %2 byte che un frame può contenere</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>la password da %1 non è testo UTF-8, quindi non può essere inviata così com&apos;è</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 non è testo UTF-8, quindi non può essere inviato così com&apos;è</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>standard input</translation>
    </message>
</context>
</TS>
