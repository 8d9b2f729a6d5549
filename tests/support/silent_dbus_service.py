#!/usr/bin/python3
"""A desktop service on the session bus that takes calls and, for the methods
named silent, never answers: the hostile fakes of the tests that check that
no frame waits on a desktop service.

  silent_dbus_service.py notifications LOG [--silent Notify,GetCapabilities,...]
  silent_dbus_service.py secrets LOG [--silent OpenSession,SearchItems,CreateItem,...]
  silent_dbus_service.py systemd LOG [--silent StartTransientUnit,StopUnit]

Every call is written to LOG, one line each ("<time> Notify", "<time> SearchItems"
...), as it arrives. Methods not named silent answer as an empty, unlocked service would.
"""
import argparse
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NOTIFY_IFACE = "org.freedesktop.Notifications"
SECRET_IFACE = "org.freedesktop.Secret.Service"
COLLECTION_IFACE = "org.freedesktop.Secret.Collection"
PROPS_IFACE = "org.freedesktop.DBus.Properties"
SYSTEMD_IFACE = "org.freedesktop.systemd1.Manager"
COLLECTION_PATH = "/org/freedesktop/secrets/collection/login"


class Calls:
    """The call log and the replies held back."""

    def __init__(self, log, silent):
        self.log = log
        self.silent = set(silent)
        self.held = []  # reply callbacks kept so that nothing answers them

    def arrive(self, name, ok, err):
        with open(self.log, "a", encoding="utf-8") as out:
            out.write("%.3f %s\n" % (time.time(), name))
        if name in self.silent:
            self.held.append((ok, err))
            return False
        return True


class Notifications(dbus.service.Object):
    def __init__(self, bus, calls):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.calls = calls
        self.next_id = 0

    @dbus.service.method(NOTIFY_IFACE, in_signature="", out_signature="as",
                         async_callbacks=("ok", "err"))
    def GetCapabilities(self, ok, err):
        if self.calls.arrive("GetCapabilities", ok, err):
            ok(["body", "body-markup"])

    @dbus.service.method(NOTIFY_IFACE, in_signature="", out_signature="ssss",
                         async_callbacks=("ok", "err"))
    def GetServerInformation(self, ok, err):
        if self.calls.arrive("GetServerInformation", ok, err):
            ok("silent", "tolvik tests", "1", "1.2")

    @dbus.service.method(NOTIFY_IFACE, in_signature="susssasa{sv}i", out_signature="u",
                         async_callbacks=("ok", "err"))
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout, ok, err):
        if self.calls.arrive("Notify", ok, err):
            self.next_id += 1
            ok(self.next_id)

    @dbus.service.method(NOTIFY_IFACE, in_signature="u", out_signature="",
                         async_callbacks=("ok", "err"))
    def CloseNotification(self, ident, ok, err):
        if self.calls.arrive("CloseNotification", ok, err):
            ok()


class Properties(dbus.service.Object):
    """An object whose properties are a fixed table per interface."""

    def __init__(self, bus, path, calls, table):
        super().__init__(bus, path)
        self.calls = calls
        self.table = table

    @dbus.service.method(PROPS_IFACE, in_signature="ss", out_signature="v",
                         async_callbacks=("ok", "err"))
    def Get(self, iface, name, ok, err):
        if self.calls.arrive("Get " + name, ok, err):
            if name in self.table.get(iface, {}):
                ok(self.table[iface][name])
            else:
                err(dbus.exceptions.DBusException("no such property",
                                                  name="org.freedesktop.DBus.Error.InvalidArgs"))

    @dbus.service.method(PROPS_IFACE, in_signature="s", out_signature="a{sv}",
                         async_callbacks=("ok", "err"))
    def GetAll(self, iface, ok, err):
        if self.calls.arrive("GetAll", ok, err):
            ok(dbus.Dictionary(self.table.get(iface, {}), signature="sv"))


class Manager(dbus.service.Object):
    """The user's service manager, as far as transient timers go."""

    def __init__(self, bus, calls):
        super().__init__(bus, "/org/freedesktop/systemd1")
        self.calls = calls
        self.jobs = 0

    def job(self):
        self.jobs += 1
        return dbus.ObjectPath("/org/freedesktop/systemd1/job/%d" % self.jobs)

    @dbus.service.method(SYSTEMD_IFACE, in_signature="ssa(sv)a(sa(sv))", out_signature="o",
                         async_callbacks=("ok", "err"))
    def StartTransientUnit(self, name, mode, properties, aux, ok, err):
        if self.calls.arrive("StartTransientUnit", ok, err):
            ok(self.job())

    @dbus.service.method(SYSTEMD_IFACE, in_signature="ss", out_signature="o",
                         async_callbacks=("ok", "err"))
    def StopUnit(self, name, mode, ok, err):
        if self.calls.arrive("StopUnit", ok, err):
            ok(self.job())


def collection_table():
    return {COLLECTION_IFACE: {"Locked": dbus.Boolean(False), "Label": "Login",
                               "Items": dbus.Array([], signature="o"),
                               "Created": dbus.UInt64(0), "Modified": dbus.UInt64(0)}}


class Collection(Properties):
    def __init__(self, bus, path, calls):
        super().__init__(bus, path, calls, collection_table())

    @dbus.service.method(COLLECTION_IFACE, in_signature="a{sv}(oayays)b", out_signature="oo",
                         async_callbacks=("ok", "err"))
    def CreateItem(self, properties, secret, replace, ok, err):
        if self.calls.arrive("CreateItem", ok, err):
            ok(dbus.ObjectPath(COLLECTION_PATH + "/1"), dbus.ObjectPath("/"))

    @dbus.service.method(COLLECTION_IFACE, in_signature="a{ss}", out_signature="ao",
                         async_callbacks=("ok", "err"))
    def SearchItems(self, attributes, ok, err):
        if self.calls.arrive("SearchItems", ok, err):
            ok(dbus.Array([], signature="o"))


class Service(Properties):
    def __init__(self, bus, calls):
        super().__init__(bus, "/org/freedesktop/secrets", calls,
                         {SECRET_IFACE: {"Collections": dbus.Array([COLLECTION_PATH], signature="o")}})

    @dbus.service.method(SECRET_IFACE, in_signature="sv", out_signature="vo",
                         async_callbacks=("ok", "err"))
    def OpenSession(self, algorithm, data, ok, err):
        if not self.calls.arrive("OpenSession", ok, err):
            return
        if algorithm != "plain":
            err(dbus.exceptions.DBusException("plain only", name="org.freedesktop.DBus.Error.NotSupported"))
            return
        ok(dbus.String("", variant_level=1), dbus.ObjectPath("/org/freedesktop/secrets/session/1"))

    @dbus.service.method(SECRET_IFACE, in_signature="a{ss}", out_signature="aoao",
                         async_callbacks=("ok", "err"))
    def SearchItems(self, attributes, ok, err):
        if self.calls.arrive("SearchItems", ok, err):
            ok(dbus.Array([], signature="o"), dbus.Array([], signature="o"))

    @dbus.service.method(SECRET_IFACE, in_signature="aoo", out_signature="a{o(oayays)}",
                         async_callbacks=("ok", "err"))
    def GetSecrets(self, items, session, ok, err):
        if self.calls.arrive("GetSecrets", ok, err):
            ok(dbus.Dictionary({}, signature="o(oayays)"))

    @dbus.service.method(SECRET_IFACE, in_signature="s", out_signature="o",
                         async_callbacks=("ok", "err"))
    def ReadAlias(self, name, ok, err):
        if self.calls.arrive("ReadAlias", ok, err):
            ok(dbus.ObjectPath(COLLECTION_PATH if name == "default" else "/"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["notifications", "secrets", "systemd"])
    parser.add_argument("log")
    parser.add_argument("--silent", default="")
    args = parser.parse_args()
    calls = Calls(args.log, [m for m in args.silent.split(",") if m])

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    keep = []
    if args.kind == "notifications":
        keep.append(Notifications(bus, calls))
        name = dbus.service.BusName("org.freedesktop.Notifications", bus)
    elif args.kind == "systemd":
        keep.append(Manager(bus, calls))
        name = dbus.service.BusName("org.freedesktop.systemd1", bus)
    else:
        keep.append(Service(bus, calls))
        keep.append(Collection(bus, COLLECTION_PATH, calls))
        keep.append(Collection(bus, "/org/freedesktop/secrets/aliases/default", calls))
        name = dbus.service.BusName("org.freedesktop.secrets", bus)
    keep.append(name)
    GLib.MainLoop().run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
