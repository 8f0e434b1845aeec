/* One URL to the download service by the plainest means there is: the baseline
   a whole run of varnello-send is set against. The same exchange: connect to
   127.0.0.1, the password frame, the URL frame, 16 bytes of reply, close; the
   reply on a line of standard output.

   plain_send PORT PASSWORD URL */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

static int send_frame(int fd, const char *text)
{
    char frame[65536];
    const size_t size = strlen(text);
    const int digits = snprintf(frame, sizeof frame, "%.4zu", size);
    if (digits < 0 || (size_t)digits + size > sizeof frame)
        return -1;
    memcpy(frame + digits, text, size);
    size_t sent = 0;
    while (sent < (size_t)digits + size) {
        const ssize_t took = send(fd, frame + sent, (size_t)digits + size - sent, MSG_NOSIGNAL);
        if (took <= 0)
            return -1;
        sent += (size_t)took;
    }
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    struct sockaddr_in address;
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons((unsigned short)atoi(argv[1]));
    if (connect(fd, (struct sockaddr *)&address, sizeof address) != 0 || send_frame(fd, argv[2]) != 0
        || send_frame(fd, argv[3]) != 0)
        return 1;
    char reply[17];
    size_t got = 0;
    while (got < 16) {
        const ssize_t took = recv(fd, reply + got, 16 - got, 0);
        if (took <= 0)
            break;
        got += (size_t)took;
    }
    close(fd);
    reply[got] = '\n';
    fwrite(reply, 1, got + 1, stdout);
    return got == 16 ? 0 : 1;
}
