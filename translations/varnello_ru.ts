<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Использование: remote-varnello-client [параметры] [URL]
Открывает окно, которое передаёт URL удалённому сервису загрузок.
С URL окно открывается с ним в поле, готовым к отправке;
если на этом дисплее окно уже открыто, URL получает оно.

Параметры:
  -?, -h, --help  Показать эту справку и выйти.
  -v, --version   Показать версию и выйти.

Параметры Qt (-platform, -style, ...) работают как в любой программе на Qt.
</translation>
    </message>
    <message>
        <source>Only one URL is taken.</source>
        <translation>Принимается только один URL.</translation>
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
        <translation>Ошибка приложения</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the error&apos;s class, such as ESockError, left as it is; %2 its message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>IntConv</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be a number, such as the port field&apos;s.</extracomment>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
</context>
<context>
    <name>MessageClient</name>
    <message>
        <source>Range check error</source>
        <translation>Ошибка проверки диапазона</translation>
    </message>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>Пароль не может содержать символ NUL; ничего не отправлено</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>URL не может содержать символ NUL; ничего не отправлено</translation>
    </message>
    <message>
        <source>Reply Timed out; the service may have received the URL</source>
        <translation>Время ожидания ответа истекло; сервис мог получить URL</translation>
    </message>
    <message>
        <source>Incomplete Reply: %1 of 16 bytes; the service may have received the URL</source>
        <extracomment>%1 is the number of bytes that came, fewer than 16.</extracomment>
        <translation>Неполный ответ: %1 из 16 байт; сервис мог получить URL</translation>
    </message>
    <message>
        <source>Invalid host address &quot;%1&quot;: write it as four decimal numbers without leading zeros</source>
        <extracomment>%1 is the host field&apos;s text, which looks like an IPv4 address written in another form.</extracomment>
        <translation>Недопустимый адрес узла «%1»: запишите его четырьмя десятичными числами без ведущих нулей</translation>
    </message>
    <message>
        <source>Host Lookup Timed Out</source>
        <translation>Время разрешения имени узла истекло</translation>
    </message>
    <message>
        <source>Host Lookup Canceled</source>
        <translation>Разрешение имени узла отменено</translation>
    </message>
    <message>
        <source>Null Remote Address</source>
        <translation>Пустой удалённый адрес</translation>
    </message>
    <message>
        <source>Connection Timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Connection Canceled</source>
        <translation>Соединение отменено</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Не удалось установить соединение</translation>
    </message>
    <message>
        <source>Invalid port %1: a port is a number from 1 to 65535</source>
        <translation>Недопустимый порт %1: порт — это число от 1 до 65535</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Соединение уже установлено</translation>
    </message>
    <message>
        <source>Send Timed out</source>
        <translation>Время отправки истекло</translation>
    </message>
    <message>
        <source>Socket send aborted</source>
        <translation>Отправка через сокет прервана</translation>
    </message>
    <message>
        <source>Initializaton of windows sockets failed (%1:%2)</source>
        <extracomment>The socket layer could not start; %1 and %2 are the system&apos;s error number and its description. &quot;Initializaton&quot; is misspelt on purpose, in English only, and &quot;windows sockets&quot; is a common name of the socket layer: translate the meaning, spelt correctly.</extracomment>
        <translation>Не удалось инициализировать сокеты Windows (%1:%2)</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>%1 were refused in all; only the latest %2 are shown.</source>
        <extracomment>Beneath the refusals of URLs from outside that a box shows: %1 is how many were refused since it opened, which is more than %2, how many it shows.</extracomment>
        <translation>Всего отклонено: %1; показаны только последние %2.</translation>
    </message>
</context>
<context>
    <name>SendCheck</name>
    <message>
        <source>Password cannot hold a NUL character; nothing was sent</source>
        <translation>Пароль не может содержать символ NUL; ничего не отправлено</translation>
    </message>
    <message>
        <source>URL cannot hold a NUL character; nothing was sent</source>
        <translation>URL не может содержать символ NUL; ничего не отправлено</translation>
    </message>
    <message>
        <source>Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>Пароль — не текст UTF-8, поэтому его нельзя отправить как есть; ничего не отправлено</translation>
    </message>
    <message>
        <source>URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent</source>
        <translation>URL-адрес — не текст UTF-8, поэтому его нельзя отправить как есть; ничего не отправлено</translation>
    </message>
    <message>
        <source>Password is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <extracomment>%1 is the most one write may carry (65535); a frame is the text&apos;s length in digits, then its bytes.</extracomment>
        <translation>Пароль слишком длинный: его кадр занял бы больше, чем вмещает одна запись (байт: %1); ничего не отправлено</translation>
    </message>
    <message>
        <source>URL is too long: its frame would take more than the %1 bytes one write may carry; nothing was sent</source>
        <translation>URL-адрес слишком длинный: его кадр занял бы больше, чем вмещает одна запись (байт: %1); ничего не отправлено</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The window already open did not answer within a second (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>Уже открытое окно не ответило в течение секунды (%1).</translation>
    </message>
    <message>
        <source>no runtime folder of this user&apos;s own was found (XDG_RUNTIME_DIR).</source>
        <translation>не найдена собственная папка времени выполнения этого пользователя (XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than the %2 bytes a socket address holds.</source>
        <extracomment>%1 is a path, %2 a number of bytes.</extracomment>
        <translation>путь сокета %1 длиннее %2 байт, которые вмещает адрес сокета.</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken.</source>
        <extracomment>%1 is the path of a lock file.</extracomment>
        <translation>не удалось захватить блокировку %1.</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>%1 is the path of a socket, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся прослушивать %1: %2</translation>
    </message>
    <message>
        <source>The window already open closed the connection before it took the URL, which was not handed over (%1).</source>
        <extracomment>%1 is the path of the socket the window listens on.</extracomment>
        <translation>Уже открытое окно закрыло соединение, не приняв URL; URL не передан (%1).</translation>
    </message>
</context>
<context>
    <name>SockErrors</name>
    <message>
        <source>Interrupted system call</source>
        <translation>Прерван системный вызов</translation>
    </message>
    <message>
        <source>Bad file number</source>
        <translation>Неправильный дескриптор файла</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>Неправильный адрес</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Operation would block</source>
        <translation>Ресурс временно недоступен</translation>
    </message>
    <message>
        <source>Operation now in progress</source>
        <translation>Операция выполняется в данный момент</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Операция уже выполняется</translation>
    </message>
    <message>
        <source>Socket operation on non-socket</source>
        <translation>Операция для сокета применена к не-сокету</translation>
    </message>
    <message>
        <source>Destination address required</source>
        <translation>Требуется указать адрес назначения</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Сообщение слишком длинное</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket</source>
        <translation>Неподдерживаемый тип протокола для сокета</translation>
    </message>
    <message>
        <source>Protocol not available</source>
        <translation>Протокол недоступен</translation>
    </message>
    <message>
        <source>Protocol not supported</source>
        <translation>Протокол не поддерживается</translation>
    </message>
    <message>
        <source>Socket type not supported</source>
        <translation>Неподдерживаемый тип сокета</translation>
    </message>
    <message>
        <source>Operation not supported on socket</source>
        <translation>Неподдерживаемая операция</translation>
    </message>
    <message>
        <source>Protocol family not supported</source>
        <translation>Неподдерживаемое семейство протоколов</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family</source>
        <translation>Семейство адресов не поддерживается протоколом</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Адрес уже используется</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>Невозможно назначить запрошенный адрес</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>Сеть не работает</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>Network dropped connection on reset</source>
        <translation>Сетевое соединение было разорвано</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Программа вызвала разрыв соединения</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Соединение разорвано другой стороной</translation>
    </message>
    <message>
        <source>No buffer space available</source>
        <translation>Недостаточно буферного пространства</translation>
    </message>
    <message>
        <source>Socket is already connected</source>
        <translation>Конечная точка передачи уже подсоединена</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Конечная точка передачи не подсоединена</translation>
    </message>
    <message>
        <source>Can&apos;t send after socket shutdown</source>
        <translation>Невозможно отправить данные после выключения конечной точки передачи</translation>
    </message>
    <message>
        <source>Too many references: can&apos;t splice</source>
        <translation>Слишком много ссылок: невозможно объединить</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Узел выключен</translation>
    </message>
    <message>
        <source>No route to Host</source>
        <translation>Нет маршрута до узла</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Каталог не пуст</translation>
    </message>
    <message>
        <source>Too many processes</source>
        <translation>Слишком много процессов</translation>
    </message>
    <message>
        <source>Too many users</source>
        <translation>Слишком много пользователей</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Stale NFS file handle</source>
        <translation>Устаревший дескриптор файла</translation>
    </message>
    <message>
        <source>Too many levels of remote in path</source>
        <translation>Это удаленный объект</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable</source>
        <translation>Сетевая подсистема недоступна</translation>
    </message>
    <message>
        <source>WINSOCK DLL Version out of range</source>
        <translation>Версия WINSOCK DLL вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Winsock not loaded yet</source>
        <translation>Winsock ещё не загружен</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Неизвестный узел</translation>
    </message>
    <message>
        <source>Non-authoritative &apos;Host not found&apos; (try again or check DNS setup)</source>
        <translation>Сбой поиска имени узла</translation>
    </message>
    <message>
        <source>Non-recoverable errors: FORMERR, REFUSED, NOTIMP</source>
        <translation>Неизвестная ошибка сервера</translation>
    </message>
    <message>
        <source>Valid name, no data record (check DNS setup)</source>
        <translation>С именем не связано ни одного адреса</translation>
    </message>
    <message>
        <source>Unknown Error No. %1</source>
        <extracomment>%1 is a socket error code, such as 10099.</extracomment>
        <translation>Неизвестная ошибка № %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the display %1 cannot be reached.</source>
        <extracomment>%1 is the display&apos;s name, such as :0 or wayland-0.</extracomment>
        <translation>дисплей %1 недоступен.</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>нет дисплея, на котором можно открыть окно: не задана ни DISPLAY, ни WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no display to open the window on: DISPLAY is not set.</source>
        <translation>нет дисплея, на котором можно открыть окно: не задана DISPLAY.</translation>
    </message>
    <message>
        <source>no display to open the window on: WAYLAND_DISPLAY is not set.</source>
        <translation>нет дисплея, на котором можно открыть окно: не задана WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; cannot be started.</source>
        <extracomment>%1 is the name of a Qt platform plugin, such as xcb or wayland.</extracomment>
        <translation>не удаётся запустить платформу «%1».</translation>
    </message>
    <message>
        <source>later launches open windows of their own: %1</source>
        <extracomment>%1 says why the window cannot offer the channel a later launch would use.</extracomment>
        <translation>последующие запуски откроют собственные окна: %1</translation>
    </message>
    <message>
        <source>DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has finished starting; it may show the launch as busy until it gives up.</source>
        <extracomment>DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.</extracomment>
        <translation>DESKTOP_STARTUP_ID — не текст в UTF-8, поэтому рабочему столу нельзя сообщить, что этот запуск завершился; он может показывать запуск как занятый, пока не сдастся.</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Server Adress:</source>
        <extracomment>The address (host name or IP address) of the download service, above its field. &quot;Adress&quot; is misspelt on purpose, in English only: translate the meaning, spelt correctly.</extracomment>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>URL To Send:</source>
        <translation>URL для отправки:</translation>
    </message>
    <message>
        <source>Server Reply:</source>
        <extracomment>Before the line that shows what the service answered.</extracomment>
        <translation>Ответ сервера:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Send This URL</source>
        <translation>Отправить этот URL</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the window, and with it the program.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>A check box the user cannot change: ticked while a connection to the service is open.</extracomment>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Save Password</source>
        <extracomment>Whether the password is kept in the settings file for the next start.</extracomment>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>No Reply!</source>
        <extracomment>Shown in the reply line while a send has had no answer yet, and after one that failed.</extracomment>
        <translation>Нет ответа!</translation>
    </message>
    <message>
        <source>%1 is a file on this computer, not a link; the URL field is left as it was.</source>
        <extracomment>%1 is the path or file: URL that was dropped or handed over.</extracomment>
        <translation>%1 — файл на этом компьютере, а не ссылка; поле URL оставлено без изменений.</translation>
    </message>
    <message>
        <source>Invalid host or DNS error. Connection not established.</source>
        <translation>Недопустимый узел или ошибка DNS. Соединение не установлено.</translation>
    </message>
    <message>
        <source>The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is left empty.</source>
        <translation>Сохранённый пароль — не текст UTF-8, поэтому его нельзя показать или отправить как есть; поле пароля оставлено пустым.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.</source>
        <extracomment>%1 is the URL as it was given, each byte that is not UTF-8 written as <byte value="x0"/>hh.</extracomment>
        <translation>%1 — не текст UTF-8, поэтому его нельзя отправить как есть; поле URL оставлено без изменений.</translation>
    </message>
</context>
<context>
    <name>TProfileFile</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;; %1 is the system&apos;s error text.</extracomment>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What the settings file&apos;s name is taken by, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>это папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>это именованный канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>это устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>это сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>больше 16 МиБ</translation>
    </message>
    <message>
        <source>UTF-16 text</source>
        <extracomment>Why the settings file cannot be used, in the parentheses of &quot;%1 is not a settings file this program can use (%2)&quot;.</extracomment>
        <translation>текст в UTF-16</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or save it as UTF-8 to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be used (&quot;UTF-16 text&quot;, &quot;larger than 16 MiB&quot;).</extracomment>
        <translation>%1 — не файл настроек, который может использовать эта программа (%2); удалите его или сохраните в UTF-8, чтобы настройки снова сохранялись.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>%1 cannot hold a line break; nothing was written</source>
        <extracomment>%1 is the name of the setting, such as Host or Password, as the settings file names it.</extracomment>
        <translation>%1 не может содержать перевод строки; ничего не записано</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); move it elsewhere or rename it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what takes its name (&quot;a folder&quot;, &quot;a named pipe&quot;, ...).</extracomment>
        <translation>%1 — не файл настроек, который может использовать эта программа (%2); переместите или переименуйте его, чтобы настройки снова сохранялись.</translation>
    </message>
    <message>
        <source>%1 is not a settings file this program can use (%2); delete it or make it readable to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 &quot;cannot be read: &quot; and the system&apos;s reason.</extracomment>
        <translation>%1 — не файл настроек, который может использовать эта программа (%2); удалите его или сделайте доступным для чтения, чтобы настройки снова сохранялись.</translation>
    </message>
    <message>
        <source>%1 belongs to another user, who could read the password and choose where links go; delete it to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>%1 принадлежит другому пользователю, который мог бы прочитать пароль и выбрать, куда уходят ссылки; удалите его, чтобы настройки снова сохранялись.</translation>
    </message>
    <message>
        <source>Other users may change %1 and so choose where links go; make it writable by you alone to keep settings again.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Другие пользователи могут изменить %1 и так выбрать, куда уходят ссылки; сделайте его доступным для записи только вам, чтобы настройки снова сохранялись.</translation>
    </message>
    <message>
        <source>The folder %1, which holds the settings, belongs to another user; keep settings in a folder of your own (XDG_CONFIG_HOME).</source>
        <extracomment>%1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.</extracomment>
        <translation>Папка %1, в которой хранятся настройки, принадлежит другому пользователю; храните настройки в своей папке (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Other users may replace the settings in the folder %1; make the folder writable by you alone to keep settings again.</source>
        <extracomment>%1 is the folder that holds the settings file.</extracomment>
        <translation>Другие пользователи могут заменить настройки в папке %1; сделайте папку доступной для записи только вам, чтобы настройки снова сохранялись.</translation>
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
        <translation>Использование: varnello-browser-host

Хост native messaging для расширения браузера Remote Varnello Client.
Веб-браузер запускает его и присылает ему ссылки через стандартный ввод;
каждую он передаёт сервису загрузок с узлом, портом и паролем, которые хранит
окно. URL из командной строки он не принимает: для этого используйте
varnello-send.
</translation>
    </message>
    <message>
        <source>No service is set up: open Remote Varnello Client and enter its address</source>
        <translation>Сервис не настроен: откройте Remote Varnello Client и введите его адрес</translation>
    </message>
    <message>
        <source>takes no URL or option; a web browser starts it</source>
        <translation>не принимает ни URL, ни параметров; его запускает веб-браузер</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, and this is not a URL</source>
        <translation>Отправлять можно только ссылки http, https, ftp и magnet, а это не URL-адрес</translation>
    </message>
    <message>
        <source>The request is not UTF-8 text; nothing was sent</source>
        <translation>Запрос не является текстом UTF-8; ничего не отправлено</translation>
    </message>
    <message>
        <source>The request holds more than its JSON object; nothing was sent</source>
        <translation>Запрос содержит что-то помимо своего объекта JSON; ничего не отправлено</translation>
    </message>
    <message>
        <source>The request is not a JSON object; nothing was sent</source>
        <translation>Запрос не является объектом JSON; ничего не отправлено</translation>
    </message>
    <message>
        <source>The request holds no &quot;url&quot; text; nothing was sent</source>
        <extracomment>&quot;url&quot; is the name the request gives the link, typed as it is.</extracomment>
        <translation>В запросе нет текста «url»; ничего не отправлено</translation>
    </message>
    <message>
        <source>Only http, https, ftp and magnet links can be sent, not %1: links</source>
        <extracomment>%1 is the link&apos;s scheme as given, such as file or javascript; &quot;%1:&quot; is how it starts.</extracomment>
        <translation>Отправлять можно только ссылки http, https, ftp и magnet, но не ссылки %1:</translation>
    </message>
    <message>
        <source>The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent</source>
        <extracomment>A request is a message the browser extension sent; %1 is its length in bytes, %2 the most a request may have.</extracomment>
        <translation>Размер запроса (байт: %1) больше допустимого (байт: %2); ничего не отправлено</translation>
    </message>
    <message>
        <source>The request ended inside its length, after %1 of %2 bytes; nothing was sent</source>
        <extracomment>Each request begins with its length in %2 bytes, of which only %1 came before the input ended.</extracomment>
        <translation>Запрос оборвался в поле длины (получено байт: %1 из %2); ничего не отправлено</translation>
    </message>
    <message>
        <source>The request ended after %1 of its %2 bytes; nothing was sent</source>
        <extracomment>%1 bytes of the request came before the input ended, of the %2 its length announced.</extracomment>
        <translation>Запрос оборвался (получено байт: %1 из %2); ничего не отправлено</translation>
    </message>
</context>
<context>
    <name>varnello-send</name>
    <message>
        <source>Failed</source>
        <extracomment>Written after a URL that failed without a message of its own.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>cannot read the password from %1: timed out</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;.</extracomment>
        <translation>не удаётся прочитать пароль из %1: время истекло</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <extracomment>%1 is the password file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать пароль из %1: %2</translation>
    </message>
    <message>
        <source>--password-file %1 cannot be used with -: it is standard input, which holds the URLs</source>
        <translation>--password-file %1 нельзя использовать с -: это стандартный ввод, в котором находятся URL</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>не удаётся прочитать стандартный ввод: %1</translation>
    </message>
    <message>
        <source>Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                     [--password-file FILE | --password-stdin] URL...
       varnello-send [options] -
</source>
        <extracomment>How varnello-send is called, printed by --help and after a usage error. The program&apos;s name, the options and the words in capitals (HOST, PORT, MS, FILE, URL) are typed as they are; keep the second line&apos;s options under the first&apos;s.</extracomment>
        <translation>Использование: varnello-send [--host HOST] [--port PORT] [--timeout MS]
                             [--password-file FILE | --password-stdin] URL...
               varnello-send [параметры] -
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
Передаёт каждый URL сервису загрузок в отдельном соединении и пишет ответ
сервиса на отдельной строке или пустую строку для URL, который не удалось
передать (причину сообщает стандартный вывод ошибок). С - адреса URL
читаются из стандартного ввода, по одному в строке; пустые строки и строки
из одних пробелов пропускаются.

  --host HOST           узел сервиса; по умолчанию — тот, что хранит окно
  --port PORT           порт сервиса; по умолчанию — тот, что хранит окно
  --timeout MS          миллисекунды на разрешение имени узла, соединение,
                        каждую запись и ответ, на каждое отдельно, а также
                        на чтение файла пароля; 0 — ждать без ограничений
                        (по умолчанию 3000)
  --password-file FILE  пароль — содержимое FILE (подойдёт и канал; не
                        стандартный ввод, если указан -)
  --password-stdin      пароль — содержимое стандартного ввода
  -h, --help            показать эту справку и выйти
  --version             показать версию и выйти

Без параметра пароля паролем служит $VARNELLO_PASSWORD, если переменная
задана, иначе пароль, сохранённый окном, иначе пустой.

Код возврата: 0, если на каждый URL пришёл ответ, 1, если какой-то не удался
или не удалось записать в стандартный вывод (после этого URL не отправляются),
2 при ошибке в вызове.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given, such as --hots.</extracomment>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 нужно значение</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>параметр %1 не принимает значения</translation>
    </message>
    <message>
        <source>--password-file and --password-stdin cannot be used together</source>
        <translation>--password-file и --password-stdin нельзя использовать вместе</translation>
    </message>
    <message>
        <source>- can be given only once: standard input is read once</source>
        <translation>- можно указать только один раз: стандартный ввод читается однажды</translation>
    </message>
    <message>
        <source>--password-stdin cannot be used with -: standard input holds the URLs</source>
        <translation>--password-stdin нельзя использовать с -: в стандартном вводе находятся URL</translation>
    </message>
    <message>
        <source>no URL given</source>
        <translation>URL не указан</translation>
    </message>
    <message>
        <source>an empty argument is not a URL; nothing was sent</source>
        <translation>пустой аргумент не является URL; ничего не отправлено</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not UTF-8 text</source>
        <extracomment>%1 is an option such as --host, %2 its value with unprintable bytes escaped.</extracomment>
        <translation>%1: «%2» — не текст UTF-8</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <extracomment>%1 is --port or where the stored port came from, %2 the text.</extracomment>
        <translation>%1: «%2» — недопустимое целое число</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a number of milliseconds</source>
        <translation>--timeout: «%1» — не число миллисекунд</translation>
    </message>
    <message>
        <source>the password from %1 is longer than the %2 bytes a frame can carry</source>
        <translation>пароль из %1 длиннее %2 байт, которые вмещает кадр</translation>
    </message>
    <message>
        <source>the password from %1 is not UTF-8 text, so it cannot be sent as it is</source>
        <translation>пароль из %1 — не текст UTF-8, поэтому его нельзя отправить как есть</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, so it cannot be sent as it is</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>%1 — не текст UTF-8, поэтому его нельзя отправить как есть</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a stored port came from: %1 is the setting&apos;s name (Port), %2 the settings file&apos;s path.</extracomment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where the password was read from, in &quot;cannot read the password from %1&quot; and &quot;the password from %1&quot;.</extracomment>
        <translation>стандартного ввода</translation>
    </message>
</context>
</TS>
