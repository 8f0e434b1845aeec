<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Utilisation : remote-varnello-client [options] [URL]
Ouvre la fenêtre qui transmet des URL à un service de téléchargement distant.
Avec une URL, la fenêtre s&apos;ouvre avec elle dans son champ, prête à l&apos;envoi ;
une fenêtre déjà ouverte sur cet affichage la reçoit à la place.

Options :
  -?, -h, --help  Afficher cette aide et quitter.
  -v, --version   Afficher la version et quitter.

Les options de Qt (-platform, -style, ...) fonctionnent comme dans tout
programme Qt.
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>Une seule URL est acceptée.</translation>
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
        <translation>Erreur de l&apos;application</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>Erreur de vérification d&apos;intervalle</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>Le mot de passe ne peut pas contenir de caractère NUL ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>L&apos;URL ne peut pas contenir de caractère NUL ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>Délai de réponse dépassé ; le service a peut-être reçu l&apos;URL</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>Réponse incomplète : %1 octets sur 16 ; le service a peut-être reçu l&apos;URL</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>Adresse d&apos;hôte « %1 » non valide : écrivez-la sous forme de quatre nombres décimaux sans zéros non significatifs</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>Délai de résolution de l&apos;hôte dépassé</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>Résolution de l&apos;hôte annulée</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>Adresse distante nulle</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>Connexion annulée</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>Port %1 non valide : un port est un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Déjà connecté</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>Délai d&apos;envoi dépassé</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>Envoi sur le socket interrompu</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>L&apos;initialisation des sockets Windows a échoué (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>%1 refusés en tout ; seuls les %2 derniers sont affichés.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>Le mot de passe ne peut pas contenir de caractère NUL ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>L&apos;URL ne peut pas contenir de caractère NUL ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>Le mot de passe n&apos;est pas du texte UTF-8, il ne peut donc pas être envoyé tel quel ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>L&apos;URL n&apos;est pas du texte UTF-8, elle ne peut donc pas être envoyée telle quelle ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>Le mot de passe est trop long : sa trame dépasserait les %1 octets que peut porter une écriture ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>L&apos;URL est trop longue : sa trame dépasserait les %1 octets que peut porter une écriture ; rien n&apos;a été envoyé</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>La fenêtre déjà ouverte n&apos;a pas répondu en moins d&apos;une seconde (%1).</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>aucun dossier d&apos;exécution propre à cet utilisateur n&apos;a été trouvé (XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>le chemin de socket %1 dépasse les %2 octets que peut contenir une adresse de socket.</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>le verrou %1 n&apos;a pas pu être pris.</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écouter sur %1 : %2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>La fenêtre déjà ouverte a fermé la connexion avant de prendre l&apos;URL, qui n&apos;a pas été transmise (%1).</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>Appel système interrompu</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>Mauvais descripteur de fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission non accordée</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>Mauvaise adresse</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>Ressource temporairement non disponible</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>Opération maintenant en cours</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Opération déjà en cours</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>Opération de type socket sur un type non socket</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>Adresse de destination requise</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Message trop long</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>Mauvais type pour un socket de protocole</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>Protocole non disponible</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>Protocole non supporté</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>Type de socket non supporté</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>Opération non supportée</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>Famille de protocoles non supportée</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>Famille d&apos;adresses non supportée par le protocole</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Adresse déjà utilisée</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>Ne peut attribuer l&apos;adresse demandée</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>Le réseau ne fonctionne pas</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Le réseau n&apos;est pas accessible</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>Le réseau a rompu la connexion lors de la réinitialisation</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Le logiciel a provoqué l&apos;abandon de la connexion</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Connexion ré-initialisée par le correspondant</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Aucun espace tampon disponible</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>Noeud final de transport déjà connecté</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Noeud final de transport n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>Ne peut transmettre suite à la fermeture du noeud final de transport</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>Trop de références&#xa0;: ne peut segmenter</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Connexion terminée par expiration du délai d&apos;attente</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>L&apos;hôte cible est arrêté ou en panne</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>Aucun chemin d&apos;accès pour atteindre l&apos;hôte cible</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>Trop de processus</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>Trop d&apos;usagers</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Débordement du quota d&apos;espace disque</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>Panne d&apos;accès au fichier</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>L&apos;objet est télé-accessible</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>Le sous-système réseau n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>Version de la DLL WINSOCK hors limites</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock n&apos;est pas encore chargé</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Hôte inconnu</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>Erreur de repérage du nom de l&apos;hôte cible</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>Erreur du serveur inconnu</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>Aucune adresse associée avec le nom</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>Erreur inconnue n° %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>l&apos;affichage %1 est injoignable.</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>aucun affichage où ouvrir la fenêtre : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>aucun affichage où ouvrir la fenêtre : DISPLAY n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>aucun affichage où ouvrir la fenêtre : WAYLAND_DISPLAY n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>la plateforme « %1 » ne peut pas être démarrée.</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>les lancements suivants ouvriront leur propre fenêtre : %1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID n&apos;est pas du texte UTF-8 : le bureau ne peut pas être informé que ce lancement a fini de démarrer et peut l&apos;afficher comme occupé jusqu&apos;à ce qu&apos;il abandonne.</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>URL à envoyer :</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>Réponse du serveur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>Envoyer cette URL</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>Pas de réponse !</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 est un fichier de cet ordinateur, pas un lien ; le champ URL reste inchangé.</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>Hôte non valide ou erreur DNS. Connexion non établie.</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>Le mot de passe enregistré n&apos;est pas du texte UTF-8, il ne peut donc être ni affiché ni envoyé tel quel ; le champ du mot de passe reste vide.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 n&apos;est pas du texte UTF-8, il ne peut donc pas être envoyé tel quel ; le champ URL reste inchangé.</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>plus de 16 Mio</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>texte UTF-16</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 n&apos;est pas un fichier de paramètres utilisable par ce programme (%2) ; supprimez-le ou enregistrez-le en UTF-8 pour que les paramètres soient de nouveau conservés.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 ne peut pas contenir de saut de ligne ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 n&apos;est pas un fichier de paramètres utilisable par ce programme (%2) ; déplacez-le ailleurs ou renommez-le pour que les paramètres soient de nouveau conservés.</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 n&apos;est pas un fichier de paramètres utilisable par ce programme (%2) ; supprimez-le ou rendez-le lisible pour que les paramètres soient de nouveau conservés.</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 appartient à un autre utilisateur, qui pourrait lire le mot de passe et choisir où vont les liens ; supprimez-le pour que les paramètres soient de nouveau conservés.</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>D&apos;autres utilisateurs peuvent modifier %1 et ainsi choisir où vont les liens ; rendez-le modifiable par vous seul pour que les paramètres soient de nouveau conservés.</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>Le dossier %1, qui contient les paramètres, appartient à un autre utilisateur ; conservez les paramètres dans un dossier à vous (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>D&apos;autres utilisateurs peuvent remplacer les paramètres dans le dossier %1 ; rendez le dossier modifiable par vous seul pour que les paramètres soient de nouveau conservés.</translation>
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
        <translation>Utilisation : varnello-browser-host

L&apos;hôte de messagerie native de l&apos;extension de navigateur de Remote Varnello
Client. Un navigateur web le démarre et lui envoie des liens sur l&apos;entrée
standard ; il transmet chacun au service de téléchargement avec l&apos;hôte, le
port et le mot de passe que conserve la fenêtre. Il ne prend aucune URL sur sa
ligne de commande : utilisez varnello-send pour cela.
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>Aucun service n&apos;est configuré : ouvrez Remote Varnello Client et saisissez son adresse</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>n&apos;accepte ni URL ni option ; c&apos;est un navigateur web qui le démarre</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>Seuls les liens http, https, ftp et magnet peuvent être envoyés, et ceci n&apos;est pas une URL</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>La requête n&apos;est pas du texte UTF-8 ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>La requête contient plus que son objet JSON ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>La requête n&apos;est pas un objet JSON ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>La requête ne contient aucun texte « url » ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>Seuls les liens http, https, ftp et magnet peuvent être envoyés, pas les liens %1:</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>La requête de %1 octets dépasse les %2 octets qu&apos;une requête peut contenir ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>La requête s&apos;est arrêtée au milieu de sa longueur, après %1 octets sur %2 ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>La requête s&apos;est arrêtée après %1 de ses %2 octets ; rien n&apos;a été envoyé</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>impossible de lire le mot de passe depuis %1 : délai dépassé</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire le mot de passe depuis %1 : %2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 ne peut pas être utilisé avec - : c&apos;est l&apos;entrée standard, qui contient les URL</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossible de lire l&apos;entrée standard : %1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>Utilisation : varnello-send [--host HOST] [--port PORT] [--timeout MS]
                            [--password-file FILE | --password-stdin] URL...
              varnello-send [options] -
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
Transmet chaque URL au service de téléchargement dans un échange distinct et
écrit la réponse du service sur une ligne à part, ou une ligne vide pour une
URL en échec (la sortie d&apos;erreur standard dit pourquoi). Avec -, les URL sont
lues sur l&apos;entrée standard, une par ligne ; les lignes vides ou faites
seulement d&apos;espaces sont ignorées.

  --host HOST           hôte du service ; par défaut : celui de la fenêtre
  --port PORT           port du service ; par défaut : celui de la fenêtre
  --timeout MS          millisecondes accordées à la résolution, à la
                        connexion, à chaque écriture et à la réponse, chacune
                        séparément, et à la lecture du fichier de mot de
                        passe ; 0 attend sans limite (par défaut 3000)
  --password-file FILE  le mot de passe est le contenu de FILE (un tube
                        convient ; pas l&apos;entrée standard si - est donné)
  --password-stdin      le mot de passe est le contenu de l&apos;entrée standard
  -h, --help            afficher cette aide et quitter
  --version             afficher la version et quitter

Sans option de mot de passe, le mot de passe est $VARNELLO_PASSWORD s&apos;il est
défini, sinon celui que la fenêtre conserve, sinon vide.

Code de sortie : 0 si chaque URL a reçu une réponse, 1 si l&apos;une a échoué ou si
la sortie standard n&apos;a pas pu être écrite (aucune URL n&apos;est envoyée ensuite),
2 pour une erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;option %1 nécessite une valeur</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;option %1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file et --password-stdin ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- ne peut être donné qu&apos;une fois : l&apos;entrée standard n&apos;est lue qu&apos;une fois</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin ne peut pas être utilisé avec - : l&apos;entrée standard contient les URL</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>aucune URL indiquée</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>un argument vide n&apos;est pas une URL ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1 : « %2 » n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout : « %1 » n&apos;est pas un nombre de millisecondes</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>le mot de passe issu de %1 dépasse les %2 octets que peut porter une trame</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>le mot de passe issu de %1 n&apos;est pas du texte UTF-8, il ne peut donc pas être envoyé tel quel</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 n&apos;est pas du texte UTF-8, il ne peut donc pas être envoyé tel quel</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>l&apos;entrée standard</translation>
    </message>
</context>
</TS>
