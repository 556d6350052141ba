#!/usr/bin/python3
"""A stand-in for the desktop portal's screen colour pick, for tests on a private session bus.

Owns org.freedesktop.portal.Desktop and answers Screenshot.PickColor as the real portal does:
the call returns the request handle at once, and the Response signal on that handle follows,
here after --delay seconds. What it answers is the test's choice:

  fake_portal.py color R G B   Response 0 with results["color"] = (R, G, B), doubles 0..1
  fake_portal.py cancel        Response 1: the user cancelled
  fake_portal.py fail          Response 2: the pick failed
  fake_portal.py garbled       Response 0 with a colour that is not three doubles
  fake_portal.py refuse        the call itself fails with org.freedesktop.DBus.Error.AccessDenied
  fake_portal.py silent        the call is never answered, as by a portal that hangs

Each call is logged on standard output as "PickColor <parent window> <handle token>".
"""
import argparse
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
OBJECT_PATH = "/org/freedesktop/portal/desktop"
REQUEST = "org.freedesktop.portal.Request"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class Screenshot(dbus.service.Object):
    def __init__(self, bus, args):
        super().__init__(bus, OBJECT_PATH)
        self.bus = bus
        self.args = args
        self.count = 0

    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender",
                         async_callbacks=("reply", "error"))
    def PickColor(self, parent_window, options, sender=None, reply=None, error=None):
        self.count += 1
        token = str(options.get("handle_token", "t%d" % self.count))
        print("PickColor", repr(str(parent_window)), token, flush=True)
        if self.args.mode == "silent":
            return
        if self.args.mode == "refuse":
            error(dbus.exceptions.DBusException(
                "not allowed here", name="org.freedesktop.DBus.Error.AccessDenied"))
            return
        path = "%s/request/%s/%s" % (OBJECT_PATH, sender[1:].replace(".", "_"), token)
        request = Request(self.bus, path)
        GLib.timeout_add(int(self.args.delay * 1000), self.answer, request)
        reply(dbus.ObjectPath(path))

    def answer(self, request):
        mode = self.args.mode
        if mode == "color":
            rgb = dbus.Struct([dbus.Double(v) for v in self.args.rgb], signature="ddd")
            request.Response(dbus.UInt32(0), {"color": rgb})
        elif mode == "garbled":
            request.Response(dbus.UInt32(0), {"color": dbus.String("red")})
        else:
            request.Response(dbus.UInt32(1 if mode == "cancel" else 2), dbus.Dictionary(
                {}, signature="sv"))
        request.remove_from_connection()
        return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["color", "cancel", "fail", "garbled", "refuse", "silent"])
    parser.add_argument("rgb", nargs="*", type=float)
    parser.add_argument("--delay", type=float, default=0.05)
    args = parser.parse_args()
    if (args.mode == "color") != (len(args.rgb) == 3):
        parser.error("color takes three numbers, the other modes none")
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Screenshot(bus, args)
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)  # owned while it lives
    print("ready", flush=True)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    sys.exit(main())
