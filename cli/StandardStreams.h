#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// Standard input, output and error as varnello-send uses them: descriptors
// that may be closed, pipes whose reader may go, and input that comes in
// pieces.
namespace SendCommand {

// Called before anything opens a descriptor of its own: the number of a
// closed standard input, output or error is held by a descriptor that fails
// as the closed one would, so that none opened later (the application
// object's own) is read or written in its place. Returns 0 when standard
// output is open, else the error a write to it meets.
int HoldStandardDescriptors();

// Whether standard output can still take data, asked without waiting: 0 when
// it can, else the error a write would meet.
int StandardOutputGone();

// Writes every byte and flushes: 0 when done, else why not.
int WriteText(FILE *Stream, const QByteArray &Bytes);

// The system's text for an errno value, in the language the program speaks.
QString ErrorText(int Error);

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

} // namespace SendCommand
