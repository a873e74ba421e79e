"""clock.py DRIVE: the game's clock and network-time.json, against a real time server on loopback. The driver's device
clock stands days away from this machine's, so the two are told apart. With the file pointing at a synchronised server,
the game takes the server's time; pointing at one whose clock is not synchronised (it answers, but says not to use its
time), or with a broken file, it stays on the device's, and a broken file is an error naming its line."""
import datetime
import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import time

from session import DriveFailed, Session, fail

CHRONYD = "/usr/sbin/chronyd"
DEVICE = "2027-01-04T12:00:00Z"  # the driver's device clock at the start


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_server(folder, synchronised):
    """chronyd as an unprivileged server on a free port; with `synchronised`, it serves its own clock as a local
    reference, else it has no source and answers with the leap indicator that says its time is not to be used."""
    port = free_udp_port()
    config = folder / "chrony.conf"
    config.write_text(f"port {port}\nbindaddress 127.0.0.1\nallow 127.0.0.1\ncmdport 0\n"
                      f"pidfile {folder / 'chrony.pid'}\n" + ("local stratum 8\n" if synchronised else ""))
    server = subprocess.Popen([CHRONYD, "-f", str(config), "-d", "-x", "-U"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    deadline = time.time() + 5
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.settimeout(0.2)
        while time.time() < deadline:
            probe.sendto(bytes([0x1B]) + bytes(47), ("127.0.0.1", port))
            try:
                reply = probe.recv(100)
                return server, port, reply[0] >> 6
            except OSError:
                time.sleep(0.1)
    server.kill()
    fail("the time server did not answer")


def game_clock(folder, settings_text):
    """The game's clock, and whether it counts as synced, a few real seconds after reaching the home screen; and the
    errors of its log."""
    data = folder / "data"
    data.mkdir()
    (data / "network-time.json").write_text(settings_text)
    session = Session(DRIVE, data_dir=data, log=str(folder / "log"))
    try:
        session("until Home 60")
        answer = session("clock")
        # The query runs on a worker, in real time: the frames go on meanwhile.
        deadline = time.time() + 8
        while not answer["synced"] and time.time() < deadline:
            time.sleep(0.2)
            session("wait 0.1")
            answer = session("clock")
        time.sleep(3)
        session("wait 0.5")
        answer = session("clock")
    except DriveFailed as failure:
        session.kill()
        fail(str(failure))
    session.close()
    errors = [line for line in (folder / "log").read_text(errors="replace").splitlines() if line.startswith("[error]")]
    return datetime.datetime.fromisoformat(answer["utc"]).replace(tzinfo=datetime.timezone.utc), answer["synced"], errors


def settings(port):
    # The web fallback points where nobody listens, so that only the time server can answer.
    return json.dumps({"network": True, "server": "127.0.0.1", "port": port, "service": "http://127.0.0.1:9/none"})


def main():
    if not os.path.exists(CHRONYD):
        fail(f"no time server at {CHRONYD}: install chrony")
    work = pathlib.Path(tempfile.mkdtemp(prefix="clock-"))
    device = datetime.datetime.fromisoformat(DEVICE.replace("Z", "+00:00"))
    servers = []
    try:
        good, good_port, leap = start_server(work, True)
        servers.append(good)
        if leap == 3:
            fail("the synchronised server says its time is not to be used")
        (work / "loose").mkdir()
        loose, loose_port, loose_leap = start_server(work / "loose", False)
        servers.append(loose)

        (work / "good").mkdir()
        now, synced, errors = game_clock(work / "good", settings(good_port))
        machine = datetime.datetime.now(datetime.timezone.utc)
        if not synced or abs((now - machine).total_seconds()) > 30:
            fail(f"with a time server the game's clock is {now} (synced {synced}), not the machine's {machine}")
        if errors:
            fail("errors with a good time server:\n" + "\n".join(errors))

        (work / "refused").mkdir()
        now, synced, _ = game_clock(work / "refused", settings(loose_port))
        if loose_leap != 3:
            fail(f"the unsynchronised server answered with leap indicator {loose_leap}, not 3")
        if synced or abs((now - device).total_seconds()) > 60:
            fail(f"a server that says not to use its time set the clock to {now} (synced {synced})")

        (work / "broken").mkdir()
        now, synced, errors = game_clock(work / "broken", '{"network": true,\n"port": 70000}')
        if abs((now - device).total_seconds()) > 60:
            fail(f"a broken network-time.json moved the clock to {now}")
        if not any("network-time.json:2" in line for line in errors):
            fail("a broken network-time.json is not reported with its line:\n" + "\n".join(errors))
        print("the clock follows a synchronised time server, refuses one that says not to use its time, and stays on "
              "the device with a broken file, reported with its line")
    finally:
        for server in servers:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


DRIVE = __import__("sys").argv[1]
main()
