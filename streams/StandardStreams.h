#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdio>

// Standard input, output and error as the programs without a window use them
// (varnello-send, varnello-browser-host): descriptors that may be closed,
// readers that may go, input that comes in pieces, and outside text that must
// reach a line or a browser plain.
namespace StandardStreams {

// Called before anything opens a descriptor of its own: the number of a
// closed standard input, output or error is held by a descriptor that fails
// as the closed one would, so that none opened later (the application
// object's own) is read or written in its place. Returns 0 when standard
// output is open, else the error a write to it meets.
int HoldStandardDescriptors();

// Whether the output on Fd can still take data, asked without waiting: 0 when
// it can, else the error a write would meet. Asked before each send, so that
// nothing is sent once nobody is left to learn how it ended.
int OutputGone(int Fd);

// Writes every byte and flushes: 0 when done, else why not.
int WriteText(FILE *Stream, const QByteArray &Bytes);

// Writes every byte to Fd, however many writes it takes: 0 when done, else why not.
int WriteAll(int Fd, QByteArrayView Bytes);

// The system's text for an errno value, in the language the program speaks.
QString ErrorText(int Error);

// Outside bytes, or text that carries them (ByteText.h), made safe for one
// line of output as TextSafety::EscapeBytes makes them. Done once, where the
// line is written: a message holds what was given as it was given.
QByteArray Escape(QByteArrayView Bytes);
QByteArray Escape(QStringView Text);

// Reads a descriptor piece by piece, as much as has come each time.
class TDescriptorInput
{
public:
    explicit TDescriptorInput(int Fd)
        : m_fd(Fd)
    {
    }

    // False at the end of the input, or when it cannot be read (see Error).
    bool Read(QByteArray &Piece);
    // Why the input ended early; empty when it simply ended.
    QString Error() const { return m_error; }

private:
    int m_fd;
    QString m_error;
};

} // namespace StandardStreams
