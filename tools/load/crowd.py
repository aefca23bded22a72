#!/usr/bin/env python3
"""Attacks a started game of two on velmora-host as a crowd of strangers on many loopback addresses would,
and tells whether the two kept playing: how long a bid and a chat line took to reach the other player, and
what the server took meanwhile.

It starts the server itself, on 127.0.0.1, and every connection it makes comes from an address of
127.0.0.0/8, so that nothing leaves the machine. Each trial ends by itself after its --seconds.

usage: tools/load/crowd.py TRIAL [--host-bin build/bin/velmora-host] [--seconds 20] [...]
  watchers   --watchers (three) watchers, each from its own address, flood the game's chat
  squeeze    the watchers, 200 connections that never read and 20 lobby chatters, each from its own address
  crowd      --crowd connections from 249 addresses that never read, and 20 lobby chatters; then they go
  long-lines 100 connections, one per address, send the longest lines that they may, over and over
  churn      --churners (60) with the longest handles and data, each from its own address, send their 60
             joins and leaves of the game at once and then read 1 KiB a second (--churn-reads 0: never)
  listers    --fat-games (160) open games with the longest fields from --fat-addresses (4); --askers (40)
             from --asker-addresses (20) ask for the whole list every 100 ms and read all of it
  fat-list   the fat games of --fat-addresses (3), then an honest player opens a game: is it listed?
  none       the two players alone, for their usual times
  lobby      --chatters (ten) lobby chatters at the allowed pace, each from its own address, while Carol says
             a line a second in the lobby: how many of her 15 lines Dave hears, and how soon
  full-house --house-crowd connections (6,016) from 94 addresses hold the house, confirmed and idle, or with
             --no-handshake never finishing their handshake and reopening: how soon a new player creates a
             game, and Alice, whose connection dropped, rejoins her game
  leave      --churners strangers (60) with long handles join and leave the started game 60 times each, reading
             1 KiB a second, and then go: the server's memory before, at the highest and after
  holders    (the crowd of full-house, run by it in a process of its own)
"""
import argparse
import asyncio
import contextlib
import json
import resource
import socket
import statistics
import subprocess
import sys
import time

KEY = "trial"
CHAT_TEXT = "x" * 2000


def handshook(handle):
    data = {"gameName": "nevix", "clientBuildNum": 35, "metaDataVersion": 31}
    return {"_handshook": 1, "key": KEY, "handle": handle, "data": data}


def line(message):
    return (json.dumps(message, separators=(",", ":")) + "\r\n").encode()


class Server:
    """velmora-host, and what its load reports say."""

    def __init__(self, binary, extra):
        self.process = subprocess.Popen(
            [binary, "--bind", "127.0.0.1", "--port", "0", "--key", KEY, "--report", "2", "--seed", "1"] + extra,
            stdout=subprocess.PIPE, text=True)
        listening = self.process.stdout.readline().strip()
        self.port = int(listening.rsplit(":", 1)[1])
        self.reports = []
        self.refusals = 0

    async def follow(self):
        loop = asyncio.get_running_loop()
        while True:
            text = await loop.run_in_executor(None, self.process.stdout.readline)
            if not text:
                return
            if text.startswith("{"):
                self.reports.append((time.monotonic(), json.loads(text)))
            elif text.startswith("refused"):
                self.refusals += 1

    def rss_mb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for entry in status:
                if entry.startswith("VmRSS:"):
                    return int(entry.split()[1]) / 1024
        return 0.0

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Peer:
    """One connection from its own source address; it reads what comes, unless told never to."""

    def __init__(self, name):
        self.name = name
        self.reader = None
        self.writer = None
        self.arrivals = []  # (time, message)
        self.closed = False
        self.waiters = []

    async def open(self, port, source, reading=True):
        connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if not reading:
            # A small window, so that the server's own queue, and not the kernel's, takes what is not read.
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        connection.bind((source, 0))
        connection.setblocking(False)
        try:
            await asyncio.get_running_loop().sock_connect(connection, ("127.0.0.1", port))
        except OSError:
            connection.close()
            raise
        # Room for the longest line, a game list of 1 MiB.
        self.reader, self.writer = await asyncio.open_connection(sock=connection, limit=4 << 20)
        if reading:
            asyncio.ensure_future(self.read())
        else:
            self.writer.transport.pause_reading()

    async def read(self):
        try:
            while True:
                text = await self.reader.readline()
                if not text:
                    break
                now = time.monotonic()
                try:
                    message = json.loads(text)
                except ValueError:
                    continue
                self.arrivals.append((now, message))
                for waiter in list(self.waiters):
                    if waiter[0](message) and not waiter[1].done():
                        waiter[1].set_result(now)
        except (ConnectionError, asyncio.LimitOverrunError, ValueError):
            pass
        self.closed = True

    def say(self, message):
        if not self.writer.is_closing():
            self.writer.write(line(message))

    async def await_message(self, test, limit=30.0):
        for when, message in self.arrivals:
            if test(message):
                return when
        future = asyncio.get_running_loop().create_future()
        waiter = (test, future)
        self.waiters.append(waiter)
        try:
            return await asyncio.wait_for(future, limit)
        except asyncio.TimeoutError:
            return None
        finally:
            self.waiters.remove(waiter)

    def heard(self, key):
        return any(key in message for _, message in self.arrivals)


def named(key, value=None):
    return lambda message: key in message and (value is None or message[key] == value)


async def seated_game(port):
    alice, bob = Peer("Alice"), Peer("Bob")
    await alice.open(port, "127.0.0.10")
    await bob.open(port, "127.0.0.11")
    alice.say(handshook("Alice"))
    bob.say(handshook("Bob"))
    await alice.await_message(named("_client_confirmed"))
    await bob.await_message(named("_client_confirmed"))
    alice.say({"_create_game": 1, "params": {"name": "nevix", "players_max": 2}})
    await alice.await_message(named("_game_create"))
    game = next(m["game_id"] for _, m in alice.arrivals if "_game_create" in m)
    bob.say({"_join_game": 1, "game_id": game})
    await bob.await_message(named("_game_join"))
    alice.say({"_set_game_player_loc": 1, "type": 1})
    bob.say({"_set_game_player_loc": 2, "type": 1})
    if await alice.await_message(named("_game_start")) is None:
        raise RuntimeError("the game did not start")
    await alice.await_message(named("_game_data", 10))
    return alice, bob, game


async def flood(peer, message, per_second, until):
    """Sends the message so many times a second, until the time given."""
    while time.monotonic() < until and not peer.closed:
        for _ in range(per_second):
            peer.say(message)
        try:
            await asyncio.wait_for(peer.writer.drain(), 1.0)
        except (asyncio.TimeoutError, ConnectionError):
            pass
        await asyncio.sleep(1.0)


async def long_lines(peer, length, until):
    padding = "a" * (length - len('{"_global_msg":""}'))
    message = line({"_global_msg": padding})
    while time.monotonic() < until and not peer.closed:
        peer.writer.write(message)
        try:
            await asyncio.wait_for(peer.writer.drain(), 1.0)
        except (asyncio.TimeoutError, ConnectionError):
            await asyncio.sleep(0.1)


async def open_many(port, sources, count, handle, reading):
    peers = []
    for number in range(count):
        peer = Peer(f"{handle}{number}")
        try:
            await peer.open(port, sources[number % len(sources)], reading)
        except OSError:
            continue
        peer.say(handshook(f"{handle}{number}"))
        peers.append(peer)
        if number % 200 == 199:
            await asyncio.sleep(0.05)
    return peers


async def probe_chat(sender, receiver, probes, gap):
    """Times chat lines from one seated player to the other; None for a line that did not arrive."""
    times = []
    for number in range(probes):
        text = f"probe {number} {time.monotonic()}"
        sent = time.monotonic()
        sender.say({"_game_msg": text})
        arrived = await receiver.await_message(named("_game_msg", text), limit=gap + 10)
        times.append(None if arrived is None else round((arrived - sent) * 1000))
        await asyncio.sleep(gap)
    return times


async def probe_bid(bidder, other, seat):
    sent = time.monotonic()
    bidder.say({"_set_player_turn_data": seat, "phase": 1, "turnData": 0})
    arrived = await other.await_message(
        lambda m: m.get("_game_data") == 20 and m.get("data", {}).get("locIndex") == seat, limit=60)
    return None if arrived is None else round((arrived - sent) * 1000)


def cores_during(server, since):
    seen = [report for when, report in server.reports if when > since]
    return {
        "cores_mean": round(statistics.mean(r["cores"] for r in seen), 3) if seen else None,
        "cores_max": max((r["cores"] for r in seen), default=None),
        "rss_mb_max": max((r["rss_mb"] for r in seen), default=None),
        "late_p99_ms_max": max((r["late_p99_ms"] for r in seen), default=None),
        "late_max_ms": max((r["late_max_ms"] for r in seen), default=None),
        "connections_max": max((r["connections"] for r in seen), default=None),
    }


LONGEST_NAME = "\x01" * 256
# Escaped, each control character takes six bytes: the handshake keeps 2 KiB of such data.
FAT_DATA = {"gameName": "nevix", "clientBuildNum": 35, "metaDataVersion": 31, "padding": "\x01" * 320}


def fat_handshook():
    return {"_handshook": 1, "key": KEY, "handle": LONGEST_NAME, "data": FAT_DATA}


async def raw_connection(port, source):
    """A plain socket with a small window, for a peer that reads at its own pace or not at all."""
    connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    connection.bind((source, 0))
    connection.setblocking(False)
    await asyncio.get_running_loop().sock_connect(connection, ("127.0.0.1", port))
    return connection


async def churn(port, game, sources, read_per_second, until):
    """Each churner sends its 60 joins and leaves at once, then reads so many bytes a second."""
    requests = line(fat_handshook())
    for _ in range(30):
        requests += line({"_join_game": 1, "game_id": game}) + line({"_player_leave_game_started": 1})
    connections = []
    for source in sources:
        try:
            connection = await raw_connection(port, source)
            connection.send(requests)
            connections.append(connection)
        except OSError:
            continue
    while time.monotonic() < until:
        for connection in connections:
            try:
                if read_per_second:
                    connection.recv(read_per_second)
            except (BlockingIOError, InterruptedError):
                pass
            except OSError:
                pass
        await asyncio.sleep(1.0)
    return connections


async def open_fat_games(port, addresses, count):
    """Open games with the longest handle, tag and data, from so few addresses."""
    creators = []
    for number in range(count):
        creator = Peer(f"Fat{number}")
        try:
            await creator.open(port, addresses[number % len(addresses)])
        except OSError:
            continue
        creator.say(fat_handshook())
        creator.say({"_create_game": 1, "params": {"name": "nevix", "players_max": 2, "game_criteria": LONGEST_NAME}})
        creators.append(creator)
    await asyncio.sleep(1.5)
    return creators


async def ask_games(asker, until):
    while time.monotonic() < until and not asker.closed:
        asker.say({"_get_games": {}})
        await asyncio.sleep(0.1)


async def probe_chat_heard(alice, bob, lines, gap):
    """Seated chat both ways at a person's pace; the share of the lines that arrived within 2 s."""
    sent = []
    for number in range(lines):
        speaker, hearer = (alice, bob) if number % 2 == 0 else (bob, alice)
        text = f"heard {number} {time.monotonic()}"
        speaker.say({"_game_msg": text})
        sent.append((time.monotonic(), hearer, text))
        await asyncio.sleep(gap)
    await asyncio.sleep(2.0)
    arrived = 0
    for when, hearer, text in sent:
        times = [t for t, m in hearer.arrivals if m.get("_game_msg") == text]
        arrived += 1 if times and times[0] - when <= 2.0 else 0
    return arrived, lines


async def trial(options):
    server = Server(options.host_bin, options.server_args)
    follower = asyncio.ensure_future(server.follow())
    result = {"trial": options.trial}
    try:
        alice, bob, game = await seated_game(server.port)
        await asyncio.sleep(1)
        result["rss_mb_before"] = round(server.rss_mb(), 1)
        begun = time.monotonic()
        until = begun + options.seconds
        attackers = []
        tasks = []
        if options.trial in ("watchers", "squeeze"):
            count = options.watchers
            sources = [f"127.0.1.{n}" for n in range(1, count + 1)]
            watchers = await open_many(server.port, sources, count, "Watcher", True)
            for watcher in watchers:
                await watcher.await_message(named("_client_confirmed"))
                watcher.say({"_join_game": 1, "game_id": game})
            attackers += watchers
            tasks += [flood(w, {"_game_msg": CHAT_TEXT}, 20, until) for w in watchers]
        if options.trial == "squeeze":
            attackers += await open_many(server.port, [f"127.1.0.{n}" for n in range(1, 201)], 200, "Mute", False)
        if options.trial in ("squeeze", "crowd"):
            chatters = await open_many(server.port, [f"127.2.0.{n}" for n in range(1, 21)], 20, "Chatter", True)
            attackers += chatters
            tasks += [flood(c, {"_global_msg": CHAT_TEXT}, 20, until) for c in chatters]
        if options.trial == "crowd":
            attackers += await open_many(server.port, [f"127.1.0.{n}" for n in range(1, 250)], options.crowd,
                                         "Mute", False)
            result["rss_mb_crowd_in"] = round(server.rss_mb(), 1)
        if options.trial == "long-lines":
            liners = await open_many(server.port, [f"127.3.0.{n}" for n in range(1, 101)], 100, "Liner", True)
            for liner in liners:
                await liner.await_message(named("_client_confirmed"))
            attackers += liners
            tasks += [long_lines(l, options.line_bytes, until) for l in liners]
        if options.trial == "churn":
            sources = [f"127.4.{n // 250}.{n % 250 + 1}" for n in range(options.churners)]
            tasks.append(churn(server.port, game, sources, options.churn_reads, until))
        if options.trial in ("listers", "fat-list"):
            addresses = [f"127.5.0.{n}" for n in range(1, options.fat_addresses + 1)]
            attackers += await open_fat_games(server.port, addresses, options.fat_games)
        if options.trial == "listers":
            askers = await open_many(server.port, [f"127.6.0.{n}" for n in range(1, options.asker_addresses + 1)],
                                     options.askers, "Asker", True)
            attackers += askers
            tasks += [ask_games(asker, until) for asker in askers]
        if options.trial == "fat-list":
            honest = Peer("Honest")
            await honest.open(server.port, "127.7.0.1")
            honest.say(handshook("Honest"))
            await honest.await_message(named("_client_confirmed"))
            honest.say({"_create_game": 1, "params": {"name": "nevix", "players_max": 2}})
            await honest.await_message(named("_game_create"))
            honest_game = next(m["game_id"] for _, m in honest.arrivals if "_game_create" in m)
            seeker = Peer("Seeker")
            await seeker.open(server.port, "127.7.0.2")
            seeker.say(handshook("Seeker"))
            await seeker.await_message(named("_client_confirmed"))
            seeker.say({"_get_games": {"game_state": "open"}})
            await seeker.await_message(named("_game_list"))
            listed = next(m["_game_list"] for _, m in seeker.arrivals if "_game_list" in m)
            result["listed_games"] = len(listed)
            result["honest_listed"] = any(entry.get("id") == honest_game for entry in listed)
            result["list_bytes"] = len(line({"_game_list": listed}))
            attackers += [honest, seeker]
        flooding = asyncio.ensure_future(asyncio.gather(*tasks))

        probe_at = options.seconds / 2 if options.probe_at is None else options.probe_at
        await asyncio.sleep(max(0.0, probe_at))
        result["bid_ms"] = await probe_bid(bob, alice, 2)
        result["chat_ms"] = await probe_chat(alice, bob, options.probes, 0.5)
        answered = [t for t in result["chat_ms"] if t is not None]
        result["chat_ms_median"] = statistics.median(answered) if answered else None
        if options.trial in ("churn", "listers"):
            result["chat_heard"] = await probe_chat_heard(alice, bob, options.heard_lines, 0.5)
        result["rss_mb_peak_seen"] = round(server.rss_mb(), 1)
        done = await flooding
        if options.trial == "churn":
            for connection in (c for group in done if isinstance(group, list) for c in group):
                connection.close()
        result.update(cores_during(server, begun))
        result["seated_connected"] = not alice.closed and not bob.closed
        result["game_cancelled"] = alice.heard("_game_cancel") or bob.heard("_game_cancel")
        result["attackers"] = len(attackers)
        result["attackers_connected"] = sum(1 for a in attackers if not a.closed and not a.writer.is_closing()
                                            and not a.writer.transport.is_closing())
        result["refused"] = server.refusals

        for attacker in attackers:
            attacker.writer.close()
        await asyncio.sleep(options.settle)
        result["rss_mb_after"] = round(server.rss_mb(), 1)
        result["seated_connected_after"] = not alice.closed and not bob.closed
    finally:
        server.stop()
        follower.cancel()
    print(json.dumps(result))


@contextlib.asynccontextmanager
async def hosted(options, result):
    """velmora-host for one trial; the result is printed once the server has stopped."""
    server = Server(options.host_bin, options.server_args)
    follower = asyncio.ensure_future(server.follow())
    try:
        yield server
    finally:
        server.stop()
        follower.cancel()
    print(json.dumps(result))


def chat_at_the_limit(peer, text, until):
    """Says lines as fast as the server passes them on: six at once, then one every 300 ms."""
    async def talk():
        for _ in range(6):
            peer.say({"_global_msg": text})
        while time.monotonic() < until and not peer.closed:
            await asyncio.sleep(0.3)
            peer.say({"_global_msg": text})
    return talk()


async def confirmed(port, source, handle, limit=10.0):
    """A connection that has shaken hands; RuntimeError when it is closed or not confirmed in time."""
    peer = Peer(handle)
    await peer.open(port, source)
    peer.say(handshook(handle))
    until = time.monotonic() + limit
    while not peer.heard("_client_confirmed"):
        if peer.closed or time.monotonic() > until:
            peer.writer.close()
            raise RuntimeError(f"{handle} was not confirmed")
        await asyncio.sleep(0.01)
    return peer


async def lobby_trial(options):
    result = {"trial": "lobby", "chatters": options.chatters}
    async with hosted(options, result) as server:
        carol = await confirmed(server.port, "127.0.0.20", "Carol")
        dave = await confirmed(server.port, "127.0.0.21", "Dave")
        chatters = [await confirmed(server.port, f"127.2.1.{n}", f"Chatter{n}")
                    for n in range(1, options.chatters + 1)]
        begun = time.monotonic()
        until = begun + options.seconds
        flooding = asyncio.ensure_future(asyncio.gather(*[chat_at_the_limit(c, CHAT_TEXT, until) for c in chatters]))
        await asyncio.sleep(2)
        said = []
        for number in range(15):
            text = f"Carol {number}"
            said.append((text, time.monotonic()))
            carol.say({"_global_msg": text})
            await asyncio.sleep(1)
        await asyncio.sleep(3)
        times = []
        for text, sent in said:
            heard = [when for when, m in dave.arrivals if m.get("_global_msg") == "Carol: " + text]
            times.append(round((heard[0] - sent) * 1000) if heard else None)
        result["carol_ms"] = times
        result["within_2s"] = sum(1 for t in times if t is not None and t <= 2000)
        result["lost"] = sum(1 for t in times if t is None)
        await flooding
        result.update(cores_during(server, begun))


async def hold(port, source, number, handshake, until, counts):
    """One connection of the crowd, opened again whenever it closes."""
    while time.monotonic() < until:
        peer = Peer(f"Idle{number}")
        try:
            await peer.open(port, source)
        except OSError:
            await asyncio.sleep(1)
            continue
        counts["opened"] += 1
        if handshake:
            peer.say(handshook(f"Idle{number}"))
        while not peer.closed and time.monotonic() < until:
            await asyncio.sleep(0.5)
        peer.writer.close()
        counts["closed_by_server"] += 1 if peer.closed else 0
        await asyncio.sleep(0.05)


async def full_house_trial(options):
    result = {"trial": "full-house", "crowd": options.house_crowd, "handshake": options.handshake}
    async with hosted(options, result) as server:
        alice, bob, game = await seated_game(server.port)
        begun = time.monotonic()
        until = begun + options.seconds
        # The crowd runs in a process of its own, so that its work does not delay the players' own.
        crowd = subprocess.Popen(
            [sys.executable, __file__, "holders", "--port", str(server.port), "--seconds", str(options.seconds),
             "--house-crowd", str(options.house_crowd)] + ([] if options.handshake else ["--no-handshake"]),
            stdout=subprocess.PIPE, text=True)
        await asyncio.sleep(10)
        result["connections_held"] = max((r["connections"] for w, r in server.reports if w > begun), default=None)
        result["create_ms"] = []
        result["rejoin_ms"] = []
        old_id = next(m["id"] for _, m in alice.arrivals if "_client_confirmed" in m)
        for attempt in range(options.tries):
            started = time.monotonic()
            try:
                player = await confirmed(server.port, f"127.0.0.{30 + attempt}", f"Newcomer{attempt}")
                player.say({"_create_game": 1, "params": {"name": "nevix", "players_max": 2}})
                made = await player.await_message(named("_game_create"), limit=10)
                result["create_ms"].append(None if made is None else round((made - started) * 1000))
                player.writer.close()
            except (OSError, RuntimeError):
                result["create_ms"].append(None)
            if alice:
                alice.writer.close()
            await asyncio.sleep(1)
            started = time.monotonic()
            try:
                alice = await confirmed(server.port, "127.0.0.10", "Alice")
                alice.say({"_game_reconnect": game, "old_client_id": old_id})
                back = await alice.await_message(named("_game_data", 1000), limit=10)
                result["rejoin_ms"].append(None if back is None else round((back - started) * 1000))
                old_id = next(m["id"] for _, m in alice.arrivals if "_client_confirmed" in m)
            except (OSError, RuntimeError):
                result["rejoin_ms"].append(None)
                alice = None
            await asyncio.sleep(2)
        result["bob_connected"] = not bob.closed
        output, _ = await asyncio.get_running_loop().run_in_executor(None, crowd.communicate)
        result.update(json.loads(output))
        result.update(cores_during(server, begun))
        result["refused"] = server.refusals


async def holders(options):
    counts = {"opened": 0, "closed_by_server": 0}
    until = time.monotonic() + options.seconds
    sources = [f"127.4.{n // 250}.{n % 250 + 1}" for n in range(94)]
    holding = []
    for number in range(options.house_crowd):
        holding.append(asyncio.ensure_future(
            hold(options.port, sources[number % len(sources)], number, options.handshake, until, counts)))
        if number % 100 == 99:
            await asyncio.sleep(0.05)
    await asyncio.gather(*holding)
    print(json.dumps(counts))


async def churner(port, source, number, game, rounds):
    """Joins and leaves the game with the longest handle and much handshake data, and reads 1 KiB a second."""
    peer = Peer(f"Churner{number}")
    connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    connection.bind((source, 0))
    connection.setblocking(False)
    await asyncio.get_running_loop().sock_connect(connection, ("127.0.0.1", port))
    peer.reader, peer.writer = await asyncio.open_connection(sock=connection, limit=1 << 22)
    message = handshook("\x01" * 256)
    message["data"]["padding"] = "p" * 2048
    peer.say(message)
    for _ in range(rounds):
        peer.say({"_join_game": 1, "game_id": game})
        peer.say({"_player_leave_game_started": 1})
    return peer


async def read_slowly(peer, until):
    while time.monotonic() < until:
        try:
            if not await asyncio.wait_for(peer.reader.read(1024), 1.0):
                return
        except asyncio.TimeoutError:
            pass
        except ConnectionError:
            return
        await asyncio.sleep(1)


async def leave_trial(options):
    result = {"trial": "leave", "churners": options.churners}
    async with hosted(options, result) as server:
        alice, bob, game = await seated_game(server.port)
        await asyncio.sleep(1)
        result["rss_mb_before"] = round(server.rss_mb(), 1)
        until = time.monotonic() + options.seconds
        churners = [await churner(server.port, f"127.5.{n // 250}.{n % 250 + 1}", n, game, 60)
                    for n in range(options.churners)]
        reading = asyncio.ensure_future(asyncio.gather(*[read_slowly(c, until) for c in churners]))
        peak = 0.0
        while time.monotonic() < until:
            peak = max(peak, server.rss_mb())
            await asyncio.sleep(0.5)
        await reading
        result["rss_mb_peak"] = round(peak, 1)
        for peer in churners:
            peer.writer.close()
        gone = time.monotonic()
        after = []
        while time.monotonic() < gone + options.settle:
            await asyncio.sleep(1)
            after.append(round(server.rss_mb(), 1))
        result["rss_mb_after_each_s"] = after
        result["rss_mb_after"] = after[-1] if after else None
        result["seated_connected"] = not alice.closed and not bob.closed


TRIALS = {"lobby": lobby_trial, "full-house": full_house_trial, "leave": leave_trial, "holders": holders}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("trial", choices=["watchers", "squeeze", "crowd", "long-lines", "churn", "listers",
                                          "fat-list", "none"] + list(TRIALS))
    parser.add_argument("--host-bin", default="build/bin/velmora-host")
    parser.add_argument("--seconds", type=float, default=20, help="How long the attack lasts")
    parser.add_argument("--crowd", type=int, default=5000, help="How many connections come in the crowd")
    parser.add_argument("--watchers", type=int, default=3, choices=range(1, 251), metavar="1..250",
                        help="How many watchers, each from its own address, flood the game's chat")
    parser.add_argument("--line-bytes", type=int, default=64 * 1024 - 8, help="The long lines' length")
    parser.add_argument("--probes", type=int, default=6, help="How many chat lines are timed")
    parser.add_argument("--churners", type=int, default=60, choices=range(1, 1001), metavar="1..1000",
                        help="How many churners, each from its own address")
    parser.add_argument("--churn-reads", type=int, default=1024, help="Bytes a churner reads a second")
    parser.add_argument("--fat-games", type=int, default=160, help="How many open games with the longest fields")
    parser.add_argument("--fat-addresses", type=int, default=4, help="From how many addresses they come")
    parser.add_argument("--askers", type=int, default=40, help="How many ask for the game list every 100 ms")
    parser.add_argument("--asker-addresses", type=int, default=20, help="From how many addresses they ask")
    parser.add_argument("--probe-at", type=float, help="When the probes begin, in seconds (half the trial)")
    parser.add_argument("--heard-lines", type=int, default=20, help="Seated chat lines counted as heard or not")
    parser.add_argument("--settle", type=float, default=15, help="How long to wait after the attackers go")
    parser.add_argument("--chatters", type=int, default=10, help="How many chat in the lobby at the limit")
    parser.add_argument("--house-crowd", type=int, default=6016, help="How many connections hold the house")
    parser.add_argument("--no-handshake", dest="handshake", action="store_false",
                        help="The crowd that holds the house never finishes its handshake")
    parser.add_argument("--tries", type=int, default=3, help="How often a newcomer comes and Alice rejoins")
    parser.add_argument("--port", type=int, help="For the holders of a full house: the server's port")
    parser.add_argument("server_args", nargs="*", help="More options for velmora-host, after --")
    options = parser.parse_args()
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    asyncio.run(TRIALS.get(options.trial, trial)(options))


if __name__ == "__main__":
    sys.exit(main())
