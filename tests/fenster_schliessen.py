#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks a window to close as a window manager does when its close button is pressed: a
WM_DELETE_WINDOW client message. Usage: fenster_schliessen.py WINDOW_ID (on $DISPLAY)."""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
anzeige = x11.XOpenDisplay(None)
if not anzeige:
    sys.exit("no display")
fenster = int(sys.argv[1], 0)
ereignis = XEvent()
ereignis.xclient.type = CLIENT_MESSAGE
ereignis.xclient.window = fenster
ereignis.xclient.message_type = x11.XInternAtom(anzeige, b"WM_PROTOCOLS", 0)
ereignis.xclient.format = 32
ereignis.xclient.data[0] = x11.XInternAtom(anzeige, b"WM_DELETE_WINDOW", 0)
ereignis.xclient.data[1] = 0  # CurrentTime
if not x11.XSendEvent(anzeige, fenster, 0, 0, ctypes.byref(ereignis)):
    sys.exit("the message could not be sent")
x11.XFlush(anzeige)
x11.XCloseDisplay(anzeige)
