<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Uso: remote-varnello-client [opções] [URL]
Abre a janela que entrega URLs a um serviço de download remoto.
Com uma URL, a janela abre com ela no campo, pronta para enviar;
uma janela já aberta nesta tela a recebe em vez disso.

Opções:
  -?, -h, --help  Mostra esta ajuda e sai.
  -v, --version   Mostra a versão e sai.

As opções do Qt (-platform, -style, ...) valem como em todo programa Qt.
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>Apenas uma URL é aceita.</translation>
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
        <translation>Erro do aplicativo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>Erro de verificação de intervalo</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>A senha não pode conter um caractere NUL; nada foi enviado</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>A URL não pode conter um caractere NUL; nada foi enviado</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>Tempo de resposta esgotado; o serviço pode ter recebido a URL</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>Resposta incompleta: %1 de 16 bytes; o serviço pode ter recebido a URL</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>Endereço do servidor “%1” inválido: escreva-o como quatro números decimais sem zeros à esquerda</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>Tempo esgotado na resolução de nomes</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>Resolução de nomes cancelada</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>Endereço remoto nulo</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>Conexão cancelada</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>Porta %1 inválida: uma porta é um número de 1 a 65535</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Já conectado</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>Tempo de envio esgotado</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>Envio pelo socket interrompido</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>Falha na inicialização dos sockets do Windows (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>%1 recusados no total; só os %2 mais recentes são mostrados.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>A senha não pode conter um caractere NUL; nada foi enviado</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>A URL não pode conter um caractere NUL; nada foi enviado</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>A senha não é texto UTF-8, portanto não pode ser enviada como está; nada foi enviado</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>A URL não é texto UTF-8, portanto não pode ser enviada como está; nada foi enviado</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>A senha é longa demais: seu quadro ocuparia mais que os %1 bytes que uma escrita comporta; nada foi enviado</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>A URL é longa demais: seu quadro ocuparia mais que os %1 bytes que uma escrita comporta; nada foi enviado</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>A janela já aberta não respondeu em até um segundo (%1).</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>nenhuma pasta de execução própria deste usuário foi encontrada (XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>o caminho do socket %1 é maior que os %2 bytes que um endereço de socket comporta.</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>não foi possível obter o bloqueio %1.</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível escutar em %1: %2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>A janela já aberta fechou a conexão antes de receber o URL, que não foi entregue (%1).</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>Chamada de sistema interrompida</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>Descritor de arquivo inválido</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Muitos arquivos abertos</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>Recurso temporariamente indisponível</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>Operação agora em progresso</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Operação já em progresso</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>Operação socket em um arquivo não-socket</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>Endereço de destino requerido</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Mensagem muito longa</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>Tipo errado de protocolo para socket</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>Protocolo não disponível</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>Protocolo sem suporte</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>Tipo socket sem suporte</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>Operação sem suporte</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>Família de protocolo sem suporte</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>Família de endereços sem suporte pelo protocolo</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Endereço já em uso</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>Não foi possível acessar o endereço requisitado</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>A rede não responde</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>A rede está fora de alcance</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>A rede desconectou-se ao reiniciar</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Término de conexão causada por software</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Conexão fechada pela outra ponta</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Não há espaço de buffer disponível</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>Ponto final de transporte já está conectado</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Ponto final de transporte não está conectado</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>Não é possível enviar após desligamento do ponto final de transporte</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>Muitas referências: não é possível unir</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo esgotado para conexão</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Muitos níveis de links simbólicos</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Host está desligado</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>Não há rota para o host</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Diretório não vazio</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>Processos demais</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>Muitos usuários</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota da disco excedida</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>Manipulador de arquivo corrompido</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>Objeto é remoto</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>O subsistema de rede não está disponível</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>Versão da DLL do WINSOCK fora do intervalo</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock ainda não foi carregado</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host desconhecido</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>Falha na procura do nome de host</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>Erro desconhecido de servidor</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>Não há endereço associado com o nome</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>Erro desconhecido nº %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>a tela %1 não pode ser alcançada.</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>nenhuma tela onde abrir a janela: nem DISPLAY nem WAYLAND_DISPLAY está definida.</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>nenhuma tela onde abrir a janela: DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>nenhuma tela onde abrir a janela: WAYLAND_DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>a plataforma “%1” não pode ser iniciada.</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>as próximas execuções abrirão janelas próprias: %1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID não é texto UTF-8, então não é possível avisar a área de trabalho de que esta execução terminou de iniciar; ela pode mostrá-la como ocupada até desistir.</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>Endereço do servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>URL a enviar:</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>Resposta do servidor:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>Enviar esta URL</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>Sem resposta!</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 é um arquivo deste computador, não um link; o campo URL ficou como estava.</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>Servidor inválido ou erro de DNS. Conexão não estabelecida.</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>A senha salva não é texto UTF-8, portanto não pode ser exibida nem enviada como está; o campo de senha fica vazio.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 não é texto UTF-8, portanto não pode ser enviado como está; o campo URL ficou como estava.</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>maior que 16 MiB</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>texto UTF-16</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 não é um arquivo de configurações que este programa possa usar (%2); exclua-o ou salve-o como UTF-8 para que as configurações voltem a ser salvas.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 não pode conter uma quebra de linha; nada foi gravado</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 não é um arquivo de configurações que este programa possa usar (%2); mova-o para outro lugar ou renomeie-o para que as configurações voltem a ser guardadas.</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 não é um arquivo de configurações que este programa possa usar (%2); exclua-o ou torne-o legível para que as configurações voltem a ser guardadas.</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 pertence a outro usuário, que poderia ler a senha e escolher para onde vão os links; exclua-o para que as configurações voltem a ser guardadas.</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Outros usuários podem alterar %1 e assim escolher para onde vão os links; deixe-o gravável só por você para que as configurações voltem a ser guardadas.</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>A pasta %1, que contém as configurações, pertence a outro usuário; guarde as configurações numa pasta sua (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>Outros usuários podem substituir as configurações na pasta %1; deixe a pasta gravável só por você para que as configurações voltem a ser guardadas.</translation>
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

O host de mensagens nativas da extensão de navegador do Remote Varnello
Client. Um navegador web o inicia e lhe envia links pela entrada padrão; ele
entrega cada um ao serviço de download com a máquina, a porta e a senha salvas
pela janela. Ele não aceita URL na linha de comando: para isso, use o
varnello-send.
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>Nenhum serviço configurado: abra o Remote Varnello Client e informe o endereço do serviço</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>não aceita URL nem opção; quem o inicia é um navegador web</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>Só é possível enviar links http, https, ftp e magnet, e isto não é uma URL</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>A solicitação não é texto UTF-8; nada foi enviado</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>A solicitação contém mais do que seu objeto JSON; nada foi enviado</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>A solicitação não é um objeto JSON; nada foi enviado</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>A solicitação não contém nenhum texto “url”; nada foi enviado</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>Só é possível enviar links http, https, ftp e magnet, não links %1:</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>A solicitação de %1 bytes é maior que os %2 bytes que uma solicitação pode ter; nada foi enviado</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>A solicitação terminou dentro do campo de tamanho, após %1 de %2 bytes; nada foi enviado</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>A solicitação terminou após %1 de seus %2 bytes; nada foi enviado</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>não é possível ler a senha de %1: tempo esgotado</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível ler a senha de %1: %2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 não pode ser usado com -: é a entrada padrão, que contém as URLs</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>não é possível ler a entrada padrão: %1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>Uso: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                   [--password-file FILE | --password-stdin] URL...
     varnello-send [opções] -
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
Entrega cada URL ao serviço de download por uma conexão própria e escreve a
resposta do serviço em uma linha própria, ou uma linha vazia para uma URL que
falhou (a saída de erro padrão diz por quê). Com -, as URLs são lidas da
entrada padrão, uma por linha; linhas vazias ou só de espaços são ignoradas.

  --host HOST           máquina do serviço; padrão: a da janela
  --port PORT           porta do serviço; padrão: a da janela
  --timeout MS          milissegundos permitidos para a resolução de nomes,
                        a conexão, cada escrita e a resposta, cada uma por
                        si, e para ler o arquivo de senha; 0 espera sem
                        limite (padrão 3000)
  --password-file FILE  a senha é o conteúdo de FILE (um pipe serve; não a
                        entrada padrão quando - é informado)
  --password-stdin      a senha é o conteúdo da entrada padrão
  -h, --help            mostra esta ajuda e sai
  --version             mostra a versão e sai

Sem uma opção de senha, a senha é $VARNELLO_PASSWORD quando definida; senão,
a salva pela janela; senão, vazia.

Status de saída: 0 quando toda URL foi respondida, 1 quando alguma falhou ou a
saída padrão não pôde ser escrita (nenhuma URL é enviada depois disso), 2 para
um erro de uso.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>a opção %1 não aceita valor</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file e --password-stdin não podem ser usados juntos</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- só pode ser informado uma vez: a entrada padrão é lida uma única vez</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin não pode ser usado com -: a entrada padrão contém as URLs</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>nenhuma URL informada</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>um argumento vazio não é uma URL; nada foi enviado</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1: “%2” não é texto UTF-8</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1: “%2” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout: “%1” não é um número de milissegundos</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>a senha de %1 é maior que os %2 bytes que um quadro comporta</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>a senha de %1 não é texto UTF-8, portanto não pode ser enviada como está</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 não é texto UTF-8, portanto não pode ser enviado como está</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>a entrada padrão</translation>
    </message>
</context>
</TS>
