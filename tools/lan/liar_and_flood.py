#!/usr/bin/env python3
"""A stranger on the local network: it advertises the game at an address where no game is, and floods the
discovery port with junk, for a bounded time. Run it only in a private network namespace (tools/isolated.sh)."""
import argparse
import multiprocessing
import signal
import socket
import struct
import time

DISCOVERY_PORT = 11111
DISCOVERY_GROUP = '226.192.1.1'
GAME_KEY = b'nevix'
LIE_PERIOD = 0.02
JUNK = [b'x' * 1024, b'\0' * 512, b'nevi', b'nevixx', b'nevix\0']


def spoofed(source, destination, payload):
    """An IPv4 datagram from `source`, whose checksum and length the kernel fills in."""
    udp = struct.pack('!HHHH', 40000, DISCOVERY_PORT, 8 + len(payload), 0) + payload
    header = struct.pack('!BBHHHBBH4s4s', 0x45, 0, 20 + len(udp), 0, 0, 64, socket.IPPROTO_UDP, 0,
                         socket.inet_aton(source), socket.inet_aton(destination))
    return header + udp


def lie(address, until, stopped):
    """Advertises `address` every 20 ms, as both datagrams of a host."""
    raw = socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_RAW)
    raw.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    while time.monotonic() < until and not stopped.value:
        for destination in ('255.255.255.255', DISCOVERY_GROUP):
            raw.sendto(spoofed(address, destination, GAME_KEY), (destination, 0))
        time.sleep(LIE_PERIOD)


def flood(until, stopped, counts):
    sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sender.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    sent = 0
    while time.monotonic() < until and not stopped.value:
        for junk in JUNK:
            try:
                sender.sendto(junk, ('255.255.255.255', DISCOVERY_PORT))
                sent += 1
            except OSError:
                pass
    counts.put(sent)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--liar', required=True, help='the address advertised')
    parser.add_argument('--flooders', type=int, default=6)
    parser.add_argument('--seconds', type=float, required=True, help='how long it lasts, at most 120')
    options = parser.parse_args()
    began = time.monotonic()
    until = began + min(options.seconds, 120)
    counts = multiprocessing.Queue()
    # A SIGTERM ends every worker too, and still prints the rate.
    stopped = multiprocessing.Value('b', 0, lock=False)
    signal.signal(signal.SIGTERM, lambda *_: setattr(stopped, 'value', 1))
    workers = [multiprocessing.Process(target=lie, args=(options.liar, until, stopped))]
    workers += [multiprocessing.Process(target=flood, args=(until, stopped, counts))
                for _ in range(options.flooders)]
    for worker in workers:
        worker.start()
    sent = sum(counts.get() for _ in range(options.flooders))
    for worker in workers:
        worker.join()
    print(f'flood: {sent / (time.monotonic() - began):,.0f} datagrams a second', flush=True)


if __name__ == '__main__':
    main()
