#!/usr/bin/env python3
"""Strangers on the local network: each of a number of addresses of this machine advertises the game every
20 ms and takes every connection on the game's port, and then says nothing (--silent) or only the first line
of a handshake (--greeting), for a bounded time. Run it only in a private network namespace
(tools/isolated.sh), whose card already has the addresses."""
import argparse
import selectors
import signal
import socket
import time

DISCOVERY_PORT = 11111
DISCOVERY_GROUP = '226.192.1.1'
GAME_PORT = 32716
GAME_KEY = b'nevix'
ADVERTISE_PERIOD = 0.02
GREETING = b'{"_handshake":1}\r\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('addresses', nargs='+')
    parser.add_argument('--greeting', action='store_true', help='send the first line of a handshake')
    parser.add_argument('--seconds', type=float, required=True, help='how long it lasts, at most 120')
    options = parser.parse_args()
    until = time.monotonic() + min(options.seconds, 120)
    # A SIGTERM ends it too, and still prints what it took.
    stopped = []
    signal.signal(signal.SIGTERM, lambda *_: stopped.append(1))

    doors = selectors.DefaultSelector()
    senders = []
    for address in options.addresses:
        door = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        door.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        door.bind((address, GAME_PORT))
        door.listen(64)
        door.setblocking(False)
        doors.register(door, selectors.EVENT_READ)
        sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        sender.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
        sender.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(address))
        sender.bind((address, 0))
        senders.append(sender)

    taken = []
    next_advert = time.monotonic()
    while time.monotonic() < until and not stopped:
        now = time.monotonic()
        if now >= next_advert:
            for sender in senders:
                for destination in (DISCOVERY_GROUP, '255.255.255.255'):
                    try:
                        sender.sendto(GAME_KEY, (destination, DISCOVERY_PORT))
                    except OSError:
                        pass
            next_advert = now + ADVERTISE_PERIOD
        try:
            ready = doors.select(timeout=max(0.0, next_advert - time.monotonic()))
        except InterruptedError:
            ready = []
        for key, _ in ready:
            try:
                connection, _ = key.fileobj.accept()
            except BlockingIOError:
                continue
            if options.greeting:
                connection.sendall(GREETING)
            taken.append(connection)
    print(f'took {len(taken)} connections', flush=True)


if __name__ == '__main__':
    main()
