#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QWindow;

// How a launch tells the desktop that it is done, and how the window a launch
// handed its URL to comes to the front for it.
//
// A desktop that launches the program follows the start: a busy cursor, a
// taskbar entry. On X11 the launch's DESKTOP_STARTUP_ID names that sequence,
// and whoever takes the launch over ends it with a "remove:" message on the
// root window; on Wayland XDG_ACTIVATION_TOKEN lets the window that uses it
// come to the front. Qt's X11 plugin ends the sequence only when a window is
// shown, and takes DESKTOP_STARTUP_ID out of the environment while the
// application object is built: a launch that hands its URL over shows none,
// and has to read the id first and end the sequence itself.
namespace StartupNotification {

// The longest id a launcher can hand a launch: Linux holds each environment
// entry, "DESKTOP_STARTUP_ID=" and its terminating zero included, within 32
// pages of 4 KiB (MAX_ARG_STRLEN). The message goes out in pieces of 20 bytes,
// so its length is no obstacle; the limit only bounds what an id given by
// other means may cost.
constexpr int MaxIdSize = 32 * 4096 - int(sizeof "DESKTOP_STARTUP_ID=");
// The "remove:" message of the longest id, every byte of it escaped, and the
// message's terminating zero.
constexpr int MaxMessageSize = int(sizeof "remove: ID=\"\"") + 2 * MaxIdSize;

// What the desktop gave this launch, as the environment held it before the
// application object existed.
struct TLaunchIds
{
    QByteArray StartupId;       // DESKTOP_STARTUP_ID
    QByteArray ActivationToken; // XDG_ACTIVATION_TOKEN
};

// Reads the ids. A startup id that is not UTF-8 text cannot be told to the
// desktop, whose messages are UTF-8: it is also taken out of the environment,
// so that Qt does not send it either.
TLaunchIds ReadLaunchIds();

// Whether Id is text that the desktop's messages can carry (UTF-8); an empty
// id is.
bool IdIsText(const QByteArray &Id);

// What the launch hands to the window already open: on X11 the startup id,
// elsewhere the activation token; either falls back to the other, as a
// launcher may set only one of them. A startup id that is not text counts as
// none.
QByteArray TokenToHandOver(const TLaunchIds &Ids, bool X11);

// The message that ends the startup sequence Id names, with the id quoted;
// empty when Id is empty, is not text, or the message would be longer than
// MaxMessageSize.
QByteArray RemoveMessage(const QByteArray &Id);

// Message as X client messages carry it: pieces of 20 bytes, the message's
// terminating zero in the last, which is padded with zeros.
QList<QByteArray> MessagePieces(const QByteArray &Message);

// The X server time of the user's action that started the launch, which a
// startup id carries after "_TIME"; none when it carries none that is usable.
std::optional<quint32> LaunchTime(const QByteArray &Id);

// Sends the "remove:" message for Id to the X display the application runs
// on, and returns once the server has it, so that the launch may exit. Does
// nothing (and returns false) off X11, or with an empty or overlong id.
// XDisplay is the display named by -display, if any.
bool EndStartup(const QByteArray &Id, const QString &XDisplay);

// Ties Window to the startup sequence Id names and, when Id carries the time
// of the user's action, asks the window manager to activate Window as of that
// time, which its focus-stealing prevention lets through; returns once the X
// server has both. Does nothing off X11, for an empty id, or for a window that
// was never shown.
void ApplyToWindow(QWindow *Window, const QByteArray &Id);

} // namespace StartupNotification
