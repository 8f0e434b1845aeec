#pragma once

#include <QString>

class TProfileFile;

// The download service the window, varnello-send and varnello-browser-host
// send to, as the window keeps it in the settings file (Settings.h): the one
// place that knows how the three read it.
//
// - The file is read once for host, port and password together, so that they
//   come from one version of it, however often another program saves.
// - A file that cannot be used (TProfileFile::Unusable: not a settings file,
//   not readable, or one that another user owns or may change, or in a folder
//   another user owns or may replace it in) gives no values: the window shows
//   why in one box and goes on with its defaults without writing,
//   varnello-send exits 2 with it, the browser host answers each link with it.
// - The stored password counts only while "SavePass" reads true; otherwise it
//   is empty, as the window's field is. Its bytes are kept as they are stored,
//   those that are not UTF-8 as ByteText's stand-ins, so that a password that
//   cannot be sent as stored is refused (SendCheck.h), never sent altered.
// - A missing host is a choice of the caller (TMissingHost): the window and
//   varnello-send take 127.0.0.1, which the user sees in the window's field or
//   chose by running a command; the browser host refuses with "No service is
//   set up": nobody is at the keyboard to see where a link went, and the
//   default address would pass for a choice the user made.
// - The file is only ever read here.
namespace ServiceSettings {

// The limit of each wait in one exchange, in milliseconds, each on its own:
// the lookup of the host, the connect, each write of a frame and the reply.
// The window and the browser host use it; varnello-send too, unless --timeout
// says otherwise.
constexpr int TimeOutMs = 3000;

enum class TMissingHost {
    UseDefault, // the window and varnello-send: Settings::DefaultHost
    Refuse,     // the browser host: Problem says that no service is set up
};

struct TService
{
    // Why nothing can be sent with these settings; empty when they can be
    // used. When set, the rest holds the defaults.
    QString Problem;
    QString Host;
    QString Port; // as stored, for the window's field and the callers' own conversion
    bool SavePass = false;
    QString Password; // empty unless SavePass reads true
};

// The service in the file at FileName (Settings::FileName() for the user's own).
TService Read(const QString &FileName, TMissingHost MissingHost);
// The same for a caller that reads one file again and again.
TService Read(const TProfileFile &File, TMissingHost MissingHost);
TService Read(TMissingHost MissingHost);

} // namespace ServiceSettings
