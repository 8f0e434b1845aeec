"""Watches the root window of the X display in DISPLAY for what a launch and
the window it hands over to tell the desktop, and prints each on a line:

  ready                        once it watches
  startup <hex>                a whole startup-notification message, in hex
  activate <source> <time> <hex>
                               a request to activate a window, with the
                               _NET_STARTUP_ID that window has then (in hex,
                               "-" for none)
  mark                         a line on standard input came back round
                               through the server

A line on standard input sends a mark of its own through the server: what
reaches the server before it is printed before "mark". It ends when standard
input closes, or after a minute without a line there.
"""
import select
import sys

from Xlib import X, display, error
from Xlib.protocol import event

IDLE_SECONDS = 60


def as_bytes(data):
    if isinstance(data, str):
        return data.encode("latin-1")
    return data if isinstance(data, bytes) else bytes(data)


def main():
    x = display.Display()
    root = x.screen().root
    begin = x.intern_atom("_NET_STARTUP_INFO_BEGIN")
    more = x.intern_atom("_NET_STARTUP_INFO")
    active = x.intern_atom("_NET_ACTIVE_WINDOW")
    startup_id = x.intern_atom("_NET_STARTUP_ID")
    mark = x.intern_atom("VARNELLO_TEST_MARK")
    # Startup messages come with PropertyChangeMask; activation requests with
    # the substructure masks, which any number of clients may watch as long
    # as none redirects.
    root.change_attributes(event_mask=X.PropertyChangeMask | X.SubstructureNotifyMask)
    x.sync()
    print("ready", flush=True)

    pieces = {}
    while True:
        readable, _, _ = select.select([x, sys.stdin], [], [], IDLE_SECONDS)
        if not readable:
            return
        if sys.stdin in readable:
            if not sys.stdin.readline():
                return
            root.send_event(event.ClientMessage(window=root, client_type=mark, data=(8, bytes(20))),
                            event_mask=X.PropertyChangeMask)
            x.flush()
        while x.pending_events():
            e = x.next_event()
            if e.type != X.ClientMessage:
                continue
            data_format, data = e.data
            sender = e.window.id
            if e.client_type == mark:
                print("mark", flush=True)
            elif e.client_type in (begin, more) and data_format == 8:
                if e.client_type == begin:
                    pieces[sender] = b""
                elif sender not in pieces:
                    continue
                pieces[sender] += as_bytes(data)
                if b"\0" in pieces[sender]:
                    message = pieces.pop(sender).split(b"\0", 1)[0]
                    print("startup", message.hex(), flush=True)
            elif e.client_type == active and data_format == 32:
                values = list(data)
                try:
                    prop = e.window.get_full_property(startup_id, X.AnyPropertyType)
                    value = as_bytes(prop.value) if prop else b""
                except error.XError:
                    value = b""
                print("activate", values[0], values[1], value.hex() or "-", flush=True)


if __name__ == "__main__":
    main()
