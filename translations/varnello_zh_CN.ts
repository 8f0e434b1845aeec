<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法：remote-varnello-client [选项] [URL]
打开将 URL 交给远程下载服务的窗口。
指定 URL 时，窗口打开后该 URL 已在 URL 栏中，可直接发送；
如果在此显示上已有打开的窗口，则由该窗口接收。

选项：
  -?, -h, --help  显示此帮助并退出。
  -v, --version   显示版本并退出。

Qt 自身的选项（-platform、-style 等）与在任何 Qt 程序中一样有效。
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>只接受一个 URL。</translation>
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
        <translation>应用程序错误</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>范围检查错误</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>密码不能包含 NUL 字符；未发送任何内容</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>URL 不能包含 NUL 字符；未发送任何内容</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>回复超时；服务可能已收到该 URL</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>回复不完整：收到 %1 字节，共 16 字节；服务可能已收到该 URL</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>主机地址“%1”无效：请写成四个不带前导零的十进制数</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>域名解析超时</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>域名解析已取消</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>远程地址为空</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>连接已取消</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>端口 %1 无效：端口是 1 到 65535 之间的数字</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>已经连接</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>发送超时</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>套接字发送已中止</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>Windows 套接字初始化失败 (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>共拒绝 %1 个；仅显示最近的 %2 个。</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>密码不能包含 NUL 字符；未发送任何内容</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>URL 不能包含 NUL 字符；未发送任何内容</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>密码不是 UTF-8 文本，因此无法原样发送；未发送任何内容</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>URL 不是 UTF-8 文本，因此无法原样发送；未发送任何内容</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>密码过长：其帧将超过一次写入可容纳的 %1 字节；未发送任何内容</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>URL 过长：其帧将超过一次写入可容纳的 %1 字节；未发送任何内容</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>已打开的窗口未在一秒内响应（%1）。</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>未找到此用户自己的运行时文件夹（XDG_RUNTIME_DIR）。</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>套接字路径 %1 超过了套接字地址可容纳的 %2 字节。</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>无法获取锁 %1。</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>无法在 %1 上监听：%2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>已打开的窗口在接收 URL 之前关闭了连接，URL 未被移交（%1）。</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>被中断的系统调用</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>错误的文件描述符</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>错误的地址</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>资源暂时不可用</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>操作现在正在进行</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>操作已经在进行</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>对非套接字进行套接字操作</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>需要目标地址</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>消息过长</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>错误的 socket 协议类型</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>不可用的协议</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>不支持的协议</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>不支持的套接字类型</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>不支持的操作</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>不支持的协议族</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>协议不支持的地址族</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>地址已在使用</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>无法指定被请求的地址</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>网络已关闭</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>重置时断开网络连接</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>由软件导致的连接断开</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>连接被对方重设</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>没有可用的缓冲区空间</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>传输端点已连接</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>传输端点尚未连接</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>无法在传输端点关闭以后发送</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>过多的引用：无法接合</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>拒绝连接</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号连接的层数过多</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>主机关闭</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>没有到主机的路由</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>目录非空</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>进程过多</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>用户过多</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘限额</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>过旧的文件控柄</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>对象是远程的</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>网络子系统不可用</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>WINSOCK DLL 版本超出范围</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock 尚未加载</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>未知的主机</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>主机名搜索失败</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>未知的服务器错误</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>没有与名字关联的地址</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>未知错误，编号 %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>无法连接到显示 %1。</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>没有可以打开窗口的显示：DISPLAY 和 WAYLAND_DISPLAY 均未设置。</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>没有可以打开窗口的显示：未设置 DISPLAY。</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>没有可以打开窗口的显示：未设置 WAYLAND_DISPLAY。</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>无法启动平台“%1”。</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>之后的启动将各自打开窗口：%1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID 不是 UTF-8 文本，因此无法告知桌面此次启动已完成；在桌面放弃之前，它可能一直显示为忙碌。</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>要发送的 URL：</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>服务器回复：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>发送此 URL</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>保存密码</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>无回复！</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 是本机上的文件，不是链接；URL 栏保持不变。</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>主机无效或 DNS 错误。未建立连接。</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>保存的密码不是 UTF-8 文本，因此无法原样显示或发送；密码字段保持为空。</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 不是 UTF-8 文本，因此无法原样发送；URL 字段保持不变。</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>是文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>是命名管道</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>是设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>是套接字</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>大于 16 MiB</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>UTF-16 文本</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 不是本程序可用的设置文件（%2）；请删除它或将其另存为 UTF-8，以便再次保存设置。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 不能包含换行符；未写入任何内容</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 不是本程序可用的设置文件（%2）；请将其移到别处或重命名，以便再次保存设置。</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 不是本程序可用的设置文件（%2）；请删除它或使其可读，以便再次保存设置。</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 属于另一个用户，该用户可以读取密码并决定链接发往何处；请删除它，以便再次保存设置。</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>其他用户可以修改 %1，从而决定链接发往何处；请使其仅可由您写入，以便再次保存设置。</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>存放设置的文件夹 %1 属于另一个用户；请将设置保存在您自己的文件夹中（XDG_CONFIG_HOME）。</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>其他用户可以替换文件夹 %1 中的设置；请使该文件夹仅可由您写入，以便再次保存设置。</translation>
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
        <translation>用法：varnello-browser-host

Remote Varnello Client 浏览器扩展的本机消息传递主机。它由网页浏览器启动，
从标准输入接收链接，并使用窗口保存的主机、端口和密码，把每个链接交给下载
服务。它不从命令行接收 URL：如需从命令行发送，请使用 varnello-send。
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>尚未设置服务：请打开 Remote Varnello Client 并输入服务的地址</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>不接受 URL 或选项；它由网页浏览器启动</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>只能发送 http、https、ftp 和 magnet 链接，而这不是 URL</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>请求不是 UTF-8 文本；未发送任何内容</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>请求中除 JSON 对象外还有其他内容；未发送任何内容</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>请求不是 JSON 对象；未发送任何内容</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>请求中没有“url”文本；未发送任何内容</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>只能发送 http、https、ftp 和 magnet 链接，不能发送 %1: 链接</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>请求长 %1 字节，超过了一个请求可容纳的 %2 字节；未发送任何内容</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>请求在长度字段中途结束，只收到 %2 字节中的 %1 字节；未发送任何内容</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>请求在收到其 %2 字节中的 %1 字节后结束；未发送任何内容</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>失败</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>无法从 %1 读取密码：超时</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>无法从 %1 读取密码：%2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 不能与 - 一起使用：它是标准输入，其中是 URL</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>无法读取标准输入：%1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>用法：varnello-send [--host HOST] [--port PORT] [--timeout MS]
                    [--password-file FILE | --password-stdin] URL...
      varnello-send [选项] -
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
为每个 URL 单独建立连接，把它交给下载服务，并把服务的
回复单独写成一行；失败的 URL 写一个空行（原因见标准错误输出）。
指定 - 时，从标准输入读取 URL，每行一个；跳过空行和只含空白的行。

  --host HOST           服务的主机；默认为窗口保存的主机
  --port PORT           服务的端口；默认为窗口保存的端口
  --timeout MS          域名解析、连接、每次写入和回复各自允许的毫秒数，
                        也用于读取密码文件；0 表示无限等待
                        （默认 3000）
  --password-file FILE  密码为 FILE 的内容（可以是管道；指定 - 时
                        不能是标准输入）
  --password-stdin      密码为标准输入的内容
  -h, --help            显示此帮助并退出
  --version             显示版本并退出

没有密码选项时，如果设置了 $VARNELLO_PASSWORD，密码就是它；
否则为窗口保存的密码；否则为空。

退出状态：每个 URL 都得到回复时为 0；有失败或无法写入标准输出时为 1
（此后不再发送 URL）；用法错误时为 2。
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>选项 %1 不接受值</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file 和 --password-stdin 不能同时使用</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- 只能给出一次：标准输入只读取一次</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin 不能与 - 一起使用：标准输入中是 URL</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>未给出 URL</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>空参数不是 URL；未发送任何内容</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1：“%2”不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1：“%2”不是有效的整数值</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout：“%1”不是毫秒数</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>来自 %1 的密码超过了一个帧可容纳的 %2 字节</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>来自 %1 的密码不是 UTF-8 文本，因此无法原样发送</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 不是 UTF-8 文本，因此无法原样发送</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>标准输入</translation>
    </message>
</context>
</TS>
