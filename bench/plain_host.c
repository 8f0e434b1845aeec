/* The browser extension's messages handled by the plainest means there is: the
   baseline varnello-browser-host is set against, message for message. Reads
   native-messaging frames from standard input (a length of four bytes in this
   machine's order, then that much JSON holding "url"), makes the same exchange
   for each (connect to 127.0.0.1, the password frame, the URL frame, 16 bytes
   of reply, close) and answers each with a frame holding {"reply": ...}.

   plain_host PORT PASSWORD */
#define _GNU_SOURCE /* memmem */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

static int send_frame(int fd, const char *text, size_t size)
{
    char frame[65536];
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

/* The string value of "url" in Json, unescaped into Url; its length, or -1. */
static long url_of(const char *json, size_t size, char *url, size_t room)
{
    const char *key = memmem(json, size, "\"url\"", 5);
    if (!key)
        return -1;
    const char *at = key + 5;
    const char *end = json + size;
    while (at < end && (*at == ' ' || *at == ':'))
        ++at;
    if (at >= end || *at++ != '"')
        return -1;
    size_t length = 0;
    while (at < end && *at != '"' && length < room) {
        if (*at == '\\' && at + 1 < end)
            ++at;
        url[length++] = *at++;
    }
    return at < end ? (long)length : -1;
}

static int exchange(unsigned short port, const char *password, const char *url, size_t url_size, char reply[16])
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    struct sockaddr_in address;
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    size_t got = 0;
    if (connect(fd, (struct sockaddr *)&address, sizeof address) == 0 && send_frame(fd, password, strlen(password)) == 0
        && send_frame(fd, url, url_size) == 0) {
        while (got < 16) {
            const ssize_t took = recv(fd, reply + got, 16 - got, 0);
            if (took <= 0)
                break;
            got += (size_t)took;
        }
    }
    close(fd);
    return got == 16 ? 0 : -1;
}

static void answer(const char *reply)
{
    char json[128];
    size_t size = (size_t)snprintf(json, sizeof json, "{\"reply\":\"");
    for (int index = 0; index < 16; ++index) {
        const unsigned char byte = (unsigned char)reply[index];
        if (byte == '"' || byte == '\\')
            size += (size_t)snprintf(json + size, sizeof json - size, "\\%c", byte);
        else if (byte < 0x20)
            size += (size_t)snprintf(json + size, sizeof json - size, "\\u%04x", byte);
        else
            json[size++] = (char)byte;
    }
    size += (size_t)snprintf(json + size, sizeof json - size, "\"}");
    const uint32_t length = (uint32_t)size;
    fwrite(&length, 4, 1, stdout);
    fwrite(json, 1, size, stdout);
    fflush(stdout);
}

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const unsigned short port = (unsigned short)atoi(argv[1]);
    static char json[65536];
    static char url[65536];
    uint32_t length;
    while (fread(&length, 4, 1, stdin) == 1) {
        if (length > sizeof json || fread(json, 1, length, stdin) != length)
            return 1;
        const long url_size = url_of(json, length, url, sizeof url);
        char reply[16];
        if (url_size < 0 || exchange(port, argv[2], url, (size_t)url_size, reply) != 0)
            return 1;
        answer(reply);
    }
    return 0;
}
