<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Uso: remote-varnello-client [opciones] [URL]
Abre la ventana que entrega URL a un servicio de descargas remoto.
Con una URL, la ventana se abre con ella en su campo, lista para enviar;
si ya hay una ventana abierta en esta pantalla, es esta la que la recibe.

Opciones:
  -?, -h, --help  Muestra esta ayuda y sale.
  -v, --version   Muestra la versión y sale.

Las opciones de Qt (-platform, -style, ...) sirven como en todo programa Qt.
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>Solo se acepta una URL.</translation>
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
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>Error de comprobación de rango</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>La contraseña no puede contener un carácter NUL; no se ha enviado nada</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>La URL no puede contener un carácter NUL; no se ha enviado nada</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>Se agotó el tiempo de respuesta; puede que el servicio haya recibido la URL</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>Respuesta incompleta: %1 de 16 bytes; puede que el servicio haya recibido la URL</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>Dirección de servidor «%1» no válida: escríbala como cuatro números decimales sin ceros a la izquierda</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>Se agotó el tiempo de resolución de nombres</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>Resolución de nombres cancelada</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>Dirección remota nula</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>Conexión cancelada</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>Puerto %1 no válido: un puerto es un número del 1 al 65535</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Ya conectado</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>Se agotó el tiempo de envío</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>Envío por el socket interrumpido</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>Error al inicializar los sockets de Windows (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>Se rechazaron %1 en total; solo se muestran los %2 últimos.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>La contraseña no puede contener un carácter NUL; no se ha enviado nada</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>La URL no puede contener un carácter NUL; no se ha enviado nada</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>La contraseña no es texto UTF-8, así que no se puede enviar tal cual; no se ha enviado nada</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>La URL no es texto UTF-8, así que no se puede enviar tal cual; no se ha enviado nada</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>La contraseña es demasiado larga: su trama ocuparía más de los %1 bytes que admite una escritura; no se ha enviado nada</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>La URL es demasiado larga: su trama ocuparía más de los %1 bytes que admite una escritura; no se ha enviado nada</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>La ventana ya abierta no respondió en menos de un segundo (%1).</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>no se encontró ninguna carpeta de ejecución propia de este usuario (XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>la ruta del socket %1 supera los %2 bytes que admite una dirección de socket.</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>no se pudo obtener el bloqueo %1.</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>La ventana ya abierta cerró la conexión antes de tomar la URL, que no se ha entregado (%1).</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>Llamada al sistema interrumpida</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>Descriptor de fichero erróneo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>Dirección incorrecta</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados ficheros abiertos</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>Operación en curso</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>La operación ya se está llevando a cabo</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>Operación de `socket&apos; en un `no-socket&apos;</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>Se debe especificar la dirección de destino</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Mensaje demasiado largo</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>Tipo de protocolo incorrecto para el `socket&apos;</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>Protocolo no disponible</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>Protocolo no soportado</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>Tipo de `socket&apos; no soportado</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>La operación no está soportada</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>Familia de protocolos no soportada</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>Esta familia de direcciones no está soportada por el protocolo</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>La dirección ya se está usando</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>No se puede asignar la dirección solicitada</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>La red no está activa</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>La red es inaccesible</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>La conexión de red se perdió al reinicializar</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>El programa provocó el fin de la conexión</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Conexión reinicializada por la máquina remota</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>No queda espacio para memoria intermedia</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>El otro extremo ya está conectado</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>El otro extremo de la conexión no está conectado</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>No se puede enviar tras la destrucción del punto de destino</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>Demasiadas referencias: no se pueden solapar</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Expiró el tiempo de conexión</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rehusada</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de fichero demasiado largo</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>El `host&apos; no está operativo</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>No existe ninguna ruta hasta el `host&apos;</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>El directorio no está vacío</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>Demasiados procesos</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>Demasiados usuarios</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>`handle&apos; de fichero en desuso</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>El objeto es remoto</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>El subsistema de red no está disponible</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>Versión de la DLL de WINSOCK fuera de rango</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock aún no se ha cargado</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>`Host&apos; desconocido</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>Nombre de `host&apos; no encontrado</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>Error del servidor desconocido</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>No existe ninguna dirección asociada al nombre</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>Error desconocido n.º %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>no se puede acceder a la pantalla %1.</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana: no están definidas ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana: DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana: WAYLAND_DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>no se puede iniciar la plataforma «%1».</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>los siguientes inicios abrirán ventanas propias: %1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID no es texto UTF-8, así que no se puede avisar al escritorio de que este inicio ha terminado de arrancar; puede mostrarlo como ocupado hasta que desista.</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>Dirección del servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>URL que se enviará:</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>Respuesta del servidor:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>Enviar esta URL</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>Guardar la contraseña</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>¡Sin respuesta!</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 es un archivo de este equipo, no un enlace; el campo URL no se ha modificado.</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>Servidor no válido o error de DNS. No se ha establecido la conexión.</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>La contraseña guardada no es texto UTF-8, así que no se puede mostrar ni enviar tal cual; el campo de contraseña queda vacío.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 no es texto UTF-8, así que no se puede enviar tal cual; el campo URL no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>más de 16 MiB</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>texto UTF-16</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 no es un archivo de configuración que este programa pueda usar (%2); elimínelo o guárdelo como UTF-8 para que la configuración vuelva a guardarse.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 no puede contener un salto de línea; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 no es un archivo de configuración que este programa pueda usar (%2); muévalo a otro lugar o cámbiele el nombre para que la configuración vuelva a guardarse.</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 no es un archivo de configuración que este programa pueda usar (%2); elimínelo o hágalo legible para que la configuración vuelva a guardarse.</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 pertenece a otro usuario, que podría leer la contraseña y elegir adónde van los enlaces; elimínelo para que la configuración vuelva a guardarse.</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Otros usuarios pueden modificar %1 y así elegir adónde van los enlaces; haga que solo usted pueda escribir en él para que la configuración vuelva a guardarse.</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>La carpeta %1, que contiene la configuración, pertenece a otro usuario; guarde la configuración en una carpeta propia (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>Otros usuarios pueden reemplazar la configuración en la carpeta %1; haga que solo usted pueda escribir en la carpeta para que la configuración vuelva a guardarse.</translation>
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
        <translation>Uso: varnello-browser-host

El host de mensajería nativa de la extensión de navegador de Remote Varnello
Client. Un navegador web lo inicia y le envía enlaces por la entrada estándar;
entrega cada uno al servicio de descargas con el equipo, el puerto y la
contraseña que guarda la ventana. No acepta ninguna URL en su línea de
comandos: para eso, use varnello-send.
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>No hay ningún servicio configurado: abra Remote Varnello Client e introduzca su dirección</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>no admite ninguna URL ni opción; lo inicia un navegador web</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>Solo se pueden enviar enlaces http, https, ftp y magnet, y esto no es una URL</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>La solicitud no es texto UTF-8; no se ha enviado nada</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>La solicitud contiene algo más que su objeto JSON; no se ha enviado nada</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>La solicitud no es un objeto JSON; no se ha enviado nada</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>La solicitud no contiene ningún texto «url»; no se ha enviado nada</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>Solo se pueden enviar enlaces http, https, ftp y magnet, no enlaces %1:</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>La solicitud de %1 bytes supera los %2 bytes que admite una solicitud; no se ha enviado nada</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>La solicitud terminó dentro del campo de longitud, tras %1 de %2 bytes; no se ha enviado nada</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>La solicitud terminó tras %1 de sus %2 bytes; no se ha enviado nada</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>no se puede leer la contraseña de %1: se agotó el tiempo</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer la contraseña de %1: %2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 no se puede usar con -: es la entrada estándar, que contiene las URL</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>Uso: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                   [--password-file FILE | --password-stdin] URL...
     varnello-send [opciones] -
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
Entrega cada URL al servicio de descargas por una conexión propia y escribe
la respuesta del servicio en una línea propia, o una línea vacía para una URL
que falló (la salida de error estándar dice por qué). Con -, las URL se leen
de la entrada estándar, una por línea; se omiten las líneas vacías o de solo
espacios.

  --host HOST           equipo del servicio; predeterminado: el de la ventana
  --port PORT           puerto del servicio; predeterminado: el de la ventana
  --timeout MS          milisegundos permitidos para la resolución de nombres,
                        la conexión, cada escritura y la respuesta, cada una
                        por separado, y para leer el archivo de contraseña;
                        0 espera sin límite (predeterminado: 3000)
  --password-file FILE  la contraseña es el contenido de FILE (vale una
                        tubería; no la entrada estándar si se indica -)
  --password-stdin      la contraseña es el contenido de la entrada estándar
  -h, --help            muestra esta ayuda y sale
  --version             muestra la versión y sale

Sin opción de contraseña, la contraseña es $VARNELLO_PASSWORD si está definida;
si no, la que guarda la ventana; si no, vacía.

Estado de salida: 0 si todas las URL recibieron respuesta, 1 si alguna falló o
no se pudo escribir en la salida estándar (después no se envía ninguna URL),
2 para un error de uso.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>la opción %1 no admite ningún valor</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file y --password-stdin no se pueden usar juntos</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- solo se puede indicar una vez: la entrada estándar se lee una sola vez</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin no se puede usar con -: la entrada estándar contiene las URL</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>no se ha indicado ninguna URL</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>un argumento vacío no es una URL; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1: «%2» no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1: «%2» no es un número entero válido</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout: «%1» no es un número de milisegundos</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>la contraseña de %1 supera los %2 bytes que admite una trama</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>la contraseña de %1 no es texto UTF-8, así que no se puede enviar tal cual</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 no es texto UTF-8, así que no se puede enviar tal cual</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>la entrada estándar</translation>
    </message>
</context>
</TS>
