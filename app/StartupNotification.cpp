#include "StartupNotification.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace StartupNotification {

namespace {

// An X client message carries 20 bytes of a message in format 8.
constexpr qsizetype PieceSize = 20;

// _NET_ACTIVE_WINDOW's source indication for a request from an application.
constexpr quint32 FromApplication = 1;

template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
TReply<T> Reply(T *Pointer)
{
    return TReply<T>(Pointer, &std::free);
}

// The application's X connection; none off X11.
xcb_connection_t *Connection()
{
    auto *Application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *X11 = Application ? Application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *Result = X11 ? X11->connection() : nullptr;
    return Result && !xcb_connection_has_error(Result) ? Result : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *X, const char *Name)
{
    const TReply<xcb_intern_atom_reply_t> Answer = Reply(
        xcb_intern_atom_reply(X, xcb_intern_atom(X, 0, uint16_t(std::strlen(Name)), Name), nullptr));
    return Answer ? Answer->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Waits for the server to answer a request sent after all the others: it has
// then dealt with those, and whoever watches has them.
void RoundTrip(xcb_connection_t *X)
{
    Reply(xcb_get_input_focus_reply(X, xcb_get_input_focus(X), nullptr));
}

// The root window of the screen the display name selects; its first screen
// when the name selects none that exists.
xcb_window_t RootWindow(xcb_connection_t *X, const QString &XDisplay)
{
    const QByteArray Name = XDisplay.toLocal8Bit();
    char *Host = nullptr;
    int DisplayNumber = 0;
    int Screen = 0;
    if (!xcb_parse_display(Name.isEmpty() ? nullptr : Name.constData(), &Host, &DisplayNumber, &Screen))
        Screen = 0;
    std::free(Host);
    xcb_screen_iterator_t Iterator = xcb_setup_roots_iterator(xcb_get_setup(X));
    if (Iterator.rem == 0)
        return XCB_WINDOW_NONE;
    const xcb_window_t First = Iterator.data->root;
    for (; Iterator.rem > 0; xcb_screen_next(&Iterator), --Screen) {
        if (Screen == 0)
            return Iterator.data->root;
    }
    return First;
}

} // namespace

TLaunchIds ReadLaunchIds()
{
    TLaunchIds Ids{qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN")};
    if (!IdIsText(Ids.StartupId))
        qunsetenv("DESKTOP_STARTUP_ID");
    return Ids;
}

bool IdIsText(const QByteArray &Id)
{
    // Decoding replaces whatever is not UTF-8 (a stray byte, an overlong form,
    // a surrogate), and the id no longer comes back as it was.
    return QString::fromUtf8(Id).toUtf8() == Id;
}

QByteArray TokenToHandOver(const TLaunchIds &Ids, bool X11)
{
    const QByteArray StartupId = IdIsText(Ids.StartupId) ? Ids.StartupId : QByteArray();
    const QByteArray &First = X11 ? StartupId : Ids.ActivationToken;
    const QByteArray &Second = X11 ? Ids.ActivationToken : StartupId;
    return First.isEmpty() ? Second : First;
}

QByteArray RemoveMessage(const QByteArray &Id)
{
    if (Id.isEmpty() || !IdIsText(Id))
        return QByteArray();
    // Quoted, with what would end the value or the quote escaped, as the
    // receivers of these messages read them.
    QByteArray Message = "remove: ID=\"";
    for (const char Byte : Id) {
        if (Byte == '"' || Byte == '\\' || Byte == ' ')
            Message += '\\';
        Message += Byte;
    }
    Message += '"';
    // The terminating zero travels with it.
    if (Message.size() + 1 > MaxMessageSize)
        return QByteArray();
    return Message;
}

QList<QByteArray> MessagePieces(const QByteArray &Message)
{
    QByteArray Bytes = Message + '\0';
    const qsizetype Padded = (Bytes.size() + PieceSize - 1) / PieceSize * PieceSize;
    Bytes.append(Padded - Bytes.size(), '\0');
    QList<QByteArray> Pieces;
    for (qsizetype Offset = 0; Offset < Bytes.size(); Offset += PieceSize)
        Pieces << Bytes.mid(Offset, PieceSize);
    return Pieces;
}

std::optional<quint32> LaunchTime(const QByteArray &Id)
{
    const QByteArray Marker = "_TIME";
    const qsizetype At = Id.lastIndexOf(Marker);
    if (At < 0)
        return std::nullopt;
    // The digits that follow, as many as there are; anything after them is not
    // the time's.
    quint64 Time = 0;
    qsizetype Index = At + Marker.size();
    const qsizetype Start = Index;
    for (; Index < Id.size() && Id.at(Index) >= '0' && Id.at(Index) <= '9'; ++Index) {
        Time = Time * 10 + quint64(Id.at(Index) - '0');
        if (Time > 0xffffffffu)
            return std::nullopt; // X server times have 32 bits
    }
    // Zero is no time: to a window manager it means "now", or "never activate".
    if (Index == Start || Time == 0)
        return std::nullopt;
    return quint32(Time);
}

bool EndStartup(const QByteArray &Id, const QString &XDisplay)
{
    const QByteArray Message = RemoveMessage(Id);
    xcb_connection_t *X = Message.isEmpty() ? nullptr : Connection();
    if (!X)
        return false;
    const xcb_window_t Root = RootWindow(X, XDisplay);
    const xcb_atom_t Begin = Atom(X, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t More = Atom(X, "_NET_STARTUP_INFO");
    if (Root == XCB_WINDOW_NONE || Begin == XCB_ATOM_NONE || More == XCB_ATOM_NONE)
        return false;
    // The pieces of one message are told apart from others' by a window of
    // their own, which is needed for nothing else.
    const xcb_window_t Sender = xcb_generate_id(X);
    xcb_create_window(
        X, 0, Sender, Root, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QList<QByteArray> Pieces = MessagePieces(Message);
    for (qsizetype Index = 0; Index < Pieces.size(); ++Index) {
        xcb_client_message_event_t Event{};
        Event.response_type = XCB_CLIENT_MESSAGE;
        Event.format = 8;
        Event.window = Sender;
        Event.type = Index == 0 ? Begin : More;
        std::memcpy(Event.data.data8, Pieces.at(Index).constData(), PieceSize);
        xcb_send_event(X, 0, Root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&Event));
    }
    xcb_destroy_window(X, Sender);
    RoundTrip(X);
    return true;
}

void ApplyToWindow(QWindow *Window, const QByteArray &Id)
{
    xcb_connection_t *X = Id.isEmpty() || !Window || !Window->handle() ? nullptr : Connection();
    if (!X)
        return;
    const auto Target = xcb_window_t(Window->winId());
    const xcb_atom_t StartupId = Atom(X, "_NET_STARTUP_ID");
    const xcb_atom_t Utf8 = Atom(X, "UTF8_STRING");
    if (StartupId != XCB_ATOM_NONE && Utf8 != XCB_ATOM_NONE)
        xcb_change_property(X, XCB_PROP_MODE_REPLACE, Target, StartupId, Utf8, 8, uint32_t(Id.size()), Id.constData());
    const std::optional<quint32> Time = LaunchTime(Id);
    const xcb_atom_t ActiveWindow = Time ? Atom(X, "_NET_ACTIVE_WINDOW") : xcb_atom_t(XCB_ATOM_NONE);
    const TReply<xcb_get_geometry_reply_t> Geometry = Reply(
        ActiveWindow != XCB_ATOM_NONE ? xcb_get_geometry_reply(X, xcb_get_geometry(X, Target), nullptr) : nullptr);
    if (Time && Geometry) {
        // Qt asks with the time of the last event it saw, which may well be
        // older than the user's last action elsewhere: the request would only
        // make the window flash. The launch's time is the user's asking.
        const QWindow *Focused = QGuiApplication::focusWindow();
        xcb_client_message_event_t Event{};
        Event.response_type = XCB_CLIENT_MESSAGE;
        Event.format = 32;
        Event.window = Target;
        Event.type = ActiveWindow;
        Event.data.data32[0] = FromApplication;
        Event.data.data32[1] = *Time;
        Event.data.data32[2] = Focused && Focused->handle() ? uint32_t(Focused->winId()) : uint32_t(XCB_WINDOW_NONE);
        xcb_send_event(X, 0, Geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char *>(&Event));
    }
    RoundTrip(X);
}

} // namespace StartupNotification
