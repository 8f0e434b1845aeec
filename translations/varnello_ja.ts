<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>使い方: remote-varnello-client [オプション] [URL]
URL をリモートのダウンロードサービスに渡すウィンドウを開きます。
URL を指定すると、その URL を欄に入れた状態でウィンドウが開きます。
このディスプレイで既にウィンドウが開いている場合は、そちらが受け取ります。

オプション:
  -?, -h, --help  このヘルプを表示して終了します。
  -v, --version   バージョンを表示して終了します。

Qt のオプション (-platform、-style など) は他の Qt プログラムと同様です。
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>URL は 1 つしか受け付けません。</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>%1.</source>
        <extracomment>The full stop put after an error message that does not end in one; %1 is the message. Use your language&apos;s own mark, such as %1。</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Application Error</source>
        <extracomment>The caption of the box for a failure that stops the program before its window opens.</extracomment>
        <translation>アプリケーションエラー</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知のエラー</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>範囲チェックエラー</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>パスワードに NUL 文字は含められません。何も送信されていません</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>URL に NUL 文字は含められません。何も送信されていません</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>応答がタイムアウトしました。サービスは URL を受け取った可能性があります</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>応答が不完全です (16 バイト中 %1 バイト)。サービスは URL を受け取った可能性があります</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>サーバーアドレス「%1」は無効です。先頭に 0 を付けない 4 つの 10 進数で入力してください</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>名前解決がタイムアウトしました</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>名前解決を中止しました</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>リモートアドレスが空です</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>接続を中止しました</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>ポート %1 は無効です。1～65535 の数値を指定してください</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>既に接続されています</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>送信がタイムアウトしました</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>ソケットの送信を中断しました</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>Windows ソケットの初期化に失敗しました (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>合計 %1 件を拒否しました。最新の %2 件のみ表示しています。</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>パスワードに NUL 文字は含められません。何も送信されていません</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>URL に NUL 文字は含められません。何も送信されていません</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>パスワードが UTF-8 のテキストではないため、そのままでは送信できません。何も送信していません</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>URL が UTF-8 のテキストではないため、そのままでは送信できません。何も送信していません</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>パスワードが長すぎます: そのフレームは 1 回の書き込みで送れる %1 バイトを超えます。何も送信していません</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>URL が長すぎます: そのフレームは 1 回の書き込みで送れる %1 バイトを超えます。何も送信していません</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>既に開いているウィンドウが 1 秒以内に応答しませんでした (%1)。</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>このユーザ専用のランタイムフォルダが見つかりませんでした (XDG_RUNTIME_DIR)。</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>ソケットのパス %1 は、ソケットアドレスに収まる %2 バイトを超えています。</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>ロック %1 を取得できませんでした。</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>%1 で待ち受けできません: %2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>既に開いているウィンドウが URL を受け取る前に接続を閉じたため、URL は渡されませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>システムコール割り込み</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>不正なファイル記述子です</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>不正なアドレスです</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>無効な引数です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>ファイルを開きすぎです</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>リソースが一時的に利用できません</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>現在処理中の操作です</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>操作はすでに処理中です</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>ソケットでないものにソケット操作をしています</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>送信先アドレスが必要です</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>メッセージが長すぎます</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>ソケットに対し間違ったプロトコルの形式です</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>プロトコルは利用できません</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>プロトコルはサポートされていません</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>ソケット形式はサポートしていません</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>サポートされていない操作です</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>プロトコルファミリはサポートしていません</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>アドレスファミリはプロトコルによってサポートされていません</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>アドレスは既に使用中です</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>要求アドレスに割り当てられません</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>ネットワークが落ちています</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>ネットワークに届きません</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>リセット中ネットワークの接続が切れました</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>ソフトウェアが接続を中断しました</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>接続が相手からリセットされました</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>利用可能な空きバッファがありません</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>通信端点が既に接続されています</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>通信端点が接続されていません</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>通信端点のシャットダウン後は送信できません</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>参照が多すぎます: 接続できません</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>接続を拒否されました</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>ホストが落ちています</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>ホストへの経路がありません</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>ディレクトリは空ではありません</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>プロセスが多すぎます</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>ユーザが多すぎます</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク使用量制限を超過しました</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>オブジェクトはリモートにあります</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>ネットワークサブシステムが利用できません</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>WINSOCK DLL のバージョンが範囲外です</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock はまだ読み込まれていません</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>不明なホストです</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>ホスト名の解決に失敗しました</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>不明なサーバーエラーです</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>名前に対応するアドレスがありません</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>不明なエラー (番号 %1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>ディスプレイ %1 に接続できません。</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>ウィンドウを開くディスプレイがありません。DISPLAY も WAYLAND_DISPLAY も設定されていません。</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>ウィンドウを開くディスプレイがありません。DISPLAY が設定されていません。</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>ウィンドウを開くディスプレイがありません。WAYLAND_DISPLAY が設定されていません。</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>プラットフォーム「%1」を開始できません。</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>以降の起動ではそれぞれ別のウィンドウが開きます: %1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID が UTF-8 テキストではないため、この起動が完了したことをデスクトップに伝えられません。デスクトップが諦めるまで起動中と表示されることがあります。</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>サーバーアドレス:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>送信する URL:</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>サーバーの応答:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>この URL を送信</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>応答なし！</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 はこのコンピュータ上のファイルで、リンクではありません。URL 欄は変更されていません。</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>ホストが無効か、DNS エラーです。接続は確立されていません。</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>保存されているパスワードは UTF-8 のテキストではないため、そのままでは表示も送信もできません。パスワード欄は空のままです。</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 は UTF-8 のテキストではないため、そのままでは送信できません。URL 欄は変更されていません。</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプです</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイスです</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>16 MiB を超えています</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>UTF-16 のテキストです</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 はこのプログラムで使える設定ファイルではありません (%2)。設定を再び保存するには、削除するか UTF-8 で保存し直してください。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 には改行を含められません。何も書き込まれていません</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 はこのプログラムで使える設定ファイルではありません (%2)。設定を再び保存するには、別の場所へ移動するか名前を変更してください。</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 はこのプログラムで使える設定ファイルではありません (%2)。設定を再び保存するには、削除するか読み取れるようにしてください。</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 は別のユーザーのもので、そのユーザーはパスワードを読み、リンクの送り先を選べます。設定を再び保存するには、削除してください。</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>他のユーザーが %1 を変更でき、リンクの送り先を選べます。設定を再び保存するには、自分だけが書き込めるようにしてください。</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>設定を置くフォルダ %1 は別のユーザーのものです。設定は自分のフォルダに保存してください (XDG_CONFIG_HOME)。</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>他のユーザーがフォルダ %1 の設定を置き換えられます。設定を再び保存するには、このフォルダを自分だけが書き込めるようにしてください。</translation>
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
        <translation>使い方: varnello-browser-host

Remote Varnello Client のブラウザ拡張機能のネイティブメッセージングホスト
です。Web ブラウザがこれを起動し、標準入力でリンクを送ります。各リンクは、
ウィンドウが保存しているホスト、ポート、パスワードでダウンロードサービスに
渡されます。コマンドラインからは URL を受け取りません。その場合は
varnello-send を使ってください。
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>サービスが設定されていません。Remote Varnello Client を開いて、サービスのアドレスを入力してください</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>URL もオプションも受け取りません。Web ブラウザが起動するプログラムです</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>送信できるのは http、https、ftp、magnet のリンクだけです。これは URL ではありません</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>リクエストが UTF-8 テキストではありません。何も送信されていません</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>リクエストに JSON オブジェクト以外のものが含まれています。何も送信されていません</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>リクエストが JSON オブジェクトではありません。何も送信されていません</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>リクエストに「url」のテキストがありません。何も送信されていません</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>送信できるのは http、https、ftp、magnet のリンクだけです。%1: のリンクは送信できません</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>%1 バイトのリクエストは、1 リクエストに収まる %2 バイトを超えています。何も送信されていません</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>リクエストが長さの途中 (%2 バイト中 %1 バイト) で終わりました。何も送信されていません</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>リクエストが %2 バイト中 %1 バイトで終わりました。何も送信されていません</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>%1 からパスワードを読み取れません: タイムアウトしました</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1 からパスワードを読み取れません: %2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 は - と一緒に使えません。これは URL を含む標準入力です</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>標準入力を読み取れません: %1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>使い方: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                      [--password-file FILE | --password-stdin] URL...
        varnello-send [オプション] -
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
各 URL をそれぞれ個別のやり取りでダウンロードサービスに渡し、
サービスの応答を 1 行ずつ書き出します。失敗した URL には空行を
書きます (理由は標準エラー出力に出ます)。- を指定すると URL を
標準入力から 1 行に 1 つずつ読みます。空行と空白だけの行は無視します。

  --host HOST           サービスのホスト。既定はウィンドウが保存したもの
  --port PORT           サービスのポート。既定はウィンドウが保存したもの
  --timeout MS          名前解決、接続、各書き込み、応答それぞれに許す
                        ミリ秒数。パスワードファイルの読み取りにも使う。
                        0 なら無制限に待つ (既定は 3000)
  --password-file FILE  パスワードは FILE の内容 (パイプも可。- を
                        指定したときは標準入力は不可)
  --password-stdin      パスワードは標準入力の内容
  -h, --help            このヘルプを表示して終了する
  --version             バージョンを表示して終了する

パスワードのオプションがないときは、$VARNELLO_PASSWORD が設定されていれば
それを、なければウィンドウが保存したものを、それもなければ空を使います。

終了ステータス: すべての URL に応答があれば 0、失敗があったか標準出力に
書き込めなかった場合は 1 (以後 URL は送信しません)、使い方の誤りは 2。
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>オプション %1 には値が必要です</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>オプション %1 に値は指定できません</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file と --password-stdin は同時に使えません</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- は 1 回しか指定できません。標準入力は 1 回だけ読み取られます</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin は - と一緒に使えません。標準入力には URL が含まれています</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>URL が指定されていません</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>空の引数は URL ではありません。何も送信されていません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1: 「%2」は UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1: 「%2」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout: 「%1」はミリ秒数ではありません</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>%1 からのパスワードは、1 フレームに収まる %2 バイトを超えています</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>%1 からのパスワードは UTF-8 のテキストではないため、そのままでは送信できません</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 は UTF-8 のテキストではないため、そのままでは送信できません</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>標準入力</translation>
    </message>
</context>
</TS>
