"""The cloud copy and the rankings in the real game, in a real window on a virtual display, by mouse, on both realms:
the realm file of this machine and a throwaway PostgreSQL server on loopback.

    online_window.py GAME DRIVE [--size WxH]

On each realm a player past the tutorials, with gems, saves a cloud copy from the settings, buys energy with gems,
loads the copy (the gems are back), asks for a second load (refused: it must wait) and opens the rankings, on which a
second player has its row. The driver, playing the same taps at the same size on a realm of its own, tells where each
control shows; what the real game did is read from the realm's documents and from the save it writes.
"""
import argparse
import base64
import gzip
import json
import os
import pathlib
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from answers import Drive  # noqa: E402
from online import MADE, PLAYER_ID, Cluster, realm  # noqa: E402
from xscreen import open_display, save_png  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("game")
parser.add_argument("drive")
parser.add_argument("--size", default="540x960")
options = parser.parse_args()
width, height = (int(n) for n in options.size.split("x"))
work = tempfile.mkdtemp(prefix="online-window-")
os.chmod(work, 0o755)  # The server runs as the postgres user when this runs as root: it must reach its folder.
children = []
cluster = None
OWN_ID = "p000000000000000000000001"
TUTORIALS = open(os.path.join(os.path.dirname(__file__), "tutorials_done.drive")).read().splitlines()


def finish(message=None):
    for child in reversed(children):
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()
    if cluster:
        cluster.stop()
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(message)


signal.signal(signal.SIGTERM, lambda *_: finish("stopped from outside"))


def folder(name, realm_setting, profile=None):
    path = os.path.join(work, name)
    os.makedirs(path)
    with open(os.path.join(path, "realm.json"), "w") as file:
        json.dump(realm_setting, file)
    if profile:
        with open(os.path.join(path, "profile.json"), "w") as file:
            json.dump({"id": profile}, file)
    return path


def prepared(data, size=None):
    """A game on `data` past the tutorials, at the account level that saves to the cloud, with 500 gems more."""
    drive = Drive(options.drive, os.path.join(work, "drive.log"), ["--data-dir", data, *(["--size", size] if size else [])])
    for line in TUTORIALS:
        if line and not line.startswith("#"):
            drive.ask(line)
    # Made three days before both clocks: the driver's runs ahead of the desktop's.
    made = min(MADE, int(time.time()) - 3 * 86400)
    for command in ['progress {"account": {"level": 5, "timeCreatedDate": %d}}' % made, "until Home 30", "wait 3",
                    "grant Gem 0 500", "wait 3"]:
        drive.ask(command)
    return drive


def saved(data):
    with open(os.path.join(data, "data.sav")) as file:
        return json.load(file)


def gems_of(progress):
    for item in progress["_inventory"]["_inventoryUserDatas"]:
        if item["rewardId"] == 14:
            return item["datas"][0]["value"]
    return 0


def decoded(text):
    """A stored document: plain JSON, or the compressed form of a cloud copy."""
    try:
        return json.loads(text)
    except ValueError:
        return json.loads(gzip.decompress(base64.b64decode(text)))


# --- Where each control shows: the driver plays the same taps at this size, on a realm of its own.

mirror_dir = folder("mirror", {"file": os.path.join(work, "mirror.sqlite")})
mirror = prepared(mirror_dir, options.size)


def buttons():
    return [button["path"] for button in mirror.ask("screen")["buttons"]]


def at(path, wait=1.0):
    answer = mirror.ask(f"tap {path}")
    mirror.ask(f"wait {wait}")
    return answer["x"], answer["y"]


def yes():
    found = [path for path in buttons() if path.endswith("Yes")]
    if not found:
        finish("the driver was asked no question")
    return at(found[0])


def closes():
    """The close buttons that take the driver back to the home screen, top window first."""
    taps = []
    for _ in range(4):
        found = [path for path in buttons() if path.endswith("/buttonClose")]
        if not found:
            break
        taps.append(at(found[-1]))
    return taps


SETTINGS = [at("Home/buttonSetting", 0.5), at("Home/settingMenuSettings", 0.5)]
SAVE = [at("SettingsWindow/cloudSave", 0.5), yes()]
mirror.ask("wait 2")
AFTER_SAVE = closes()
BUY = [at("Home/buttonBuyEnergy", 0.5), at("BuyEnergyWindow/buttonBuyGem")]
AFTER_BUY = closes()
SETTINGS_AGAIN = [at("Home/buttonSetting", 0.5), at("Home/settingMenuSettings", 0.5)]
LOAD = [at("SettingsWindow/cloudLoad", 0.5), yes()]
mirror.ask("until Home 30")
mirror.ask("wait 3")
AFTER_LOAD = closes()
SECOND_LOAD = [at("Home/buttonSetting", 0.5), at("Home/settingMenuSettings", 0.5), at("SettingsWindow/cloudLoad")]
if any(path.endswith("Yes") for path in buttons()):
    finish("the driver's second load was not told to wait")
mirror.ask("wait 3")
AFTER_SECOND = closes()
RANKING = at("Home/buttonRanking", 2)
if "LeaderBoard" not in mirror.ask("screen")["windows"]:
    finish("the driver's rankings did not open")
mirror.close()

# --- The real game.

display = open_display(width, height)
children.append(display)


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def play_realm(name, game_realm, second_realm, own_id, stored):
    """One realm: `stored(collection, id)` reads a document's text from it, or None."""
    # A second player with its row on the rankings.
    second = Drive(options.drive, os.path.join(work, "drive.log"),
                   ["--data-dir", folder(f"{name}-second", second_realm, PLAYER_ID)])
    for command in ["until Home 60", "wait 3", "tap Home/buttonRanking", "wait 3"]:
        second.ask(command)
    second.close()

    data = folder(name, game_realm, OWN_ID)
    prepared(data).close()
    before = gems_of(saved(data))
    log_path = os.path.join(work, f"{name}.log")
    game = subprocess.Popen([options.game, "--data-dir", data, "--size", options.size], stderr=open(log_path, "w"))
    children.append(game)
    found = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ostrabay$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        finish(f"{name}: no window appeared")
    window = found[0]

    def wait_log(text, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if game.poll() is not None:
                finish(f"{name}: the game ended with status {game.returncode}")
            if text in open(log_path, errors="replace").read():
                return
            time.sleep(0.5)
        finish(f"{name}: the game never logged '{text}'")

    def clicks(points, pause=1.5):
        for x, y in points:
            xdotool("mousemove", "--window", window, x, y, "click", "1")
            time.sleep(pause)

    wait_log("Tutorial | OnEnterHomeFromSplash", 120)
    time.sleep(4)

    clicks(SETTINGS + SAVE)
    time.sleep(3)
    copy = stored("users", own_id)
    if not copy or gems_of(decoded(copy)) != before:
        finish(f"{name}: the cloud copy does not hold the {before} gems saved")
    clicks(AFTER_SAVE + BUY)
    time.sleep(4)
    spent = gems_of(saved(data))
    if spent >= before:
        finish(f"{name}: buying energy spent no gems ({spent} of {before})")
    clicks(AFTER_BUY + SETTINGS_AGAIN + LOAD)
    time.sleep(8)
    if gems_of(saved(data)) != before:
        finish(f"{name}: the loaded copy left {gems_of(saved(data))} gems, not the {before} saved")
    loaded_at = saved(data)["account"]["timeLoadFromClound"]
    clicks(AFTER_LOAD + SECOND_LOAD)
    time.sleep(4)
    clicks(AFTER_SECOND)
    clicks([RANKING], 4)
    if os.environ.get("OSTRABAY_SHOTS"):
        save_png(os.path.join(os.environ["OSTRABAY_SHOTS"], f"online-{name}.png"))
    board = stored("leaderboards", "power")
    if not board or not {own_id, PLAYER_ID if name == "local" else "ben"} <= {
            user["userId"] for user in decoded(board).get("users", [])}:
        finish(f"{name}: the rankings do not hold both players: {board}")

    game.send_signal(signal.SIGTERM)
    if game.wait(30) != 0:
        finish(f"{name}: the game ended with status {game.returncode}")
    if saved(data)["account"]["timeLoadFromClound"] != loaded_at:
        finish(f"{name}: the second load was not refused")
    errors = [line for line in open(log_path, errors="replace") if line.startswith("[error]")]
    if errors:
        finish(f"{name}: the game logged errors:\n{''.join(errors)}")
    print(f"{name} realm: saved, spent, loaded back, the second load refused, both players ranked")


shared = os.path.join(work, "realm.sqlite")


def local_document(collection, identifier):
    with sqlite3.connect(shared) as database:
        row = database.execute("SELECT json_data FROM documents WHERE collection = ? AND id = ?",
                               (collection, identifier)).fetchone()
    return row[0] if row else None


try:
    play_realm("local", {"file": shared}, {"file": shared}, OWN_ID, local_document)
except Exception as error:  # noqa: BLE001
    finish(f"local: {error!r}")

cluster = Cluster(pathlib.Path(work))
realm("create", "--server", cluster.connection("realm_owner"))
realm("player", "--server", cluster.connection("realm_owner"), "ana")
realm("player", "--server", cluster.connection("realm_owner"), "ben")


def server_document(collection, identifier):
    answer = subprocess.run(["psql", "-qtA", "-d", cluster.connection("realm_owner"), "-c",
                             f"SELECT json_data FROM documents WHERE collection = '{collection}' AND id = '{identifier}'"],
                            capture_output=True, text=True, check=True).stdout.strip()
    return answer or None


try:
    play_realm("server", {"server": cluster.connection("ana")}, {"server": cluster.connection("ben")}, "ana",
               server_document)
except Exception as error:  # noqa: BLE001
    finish(f"server: {error!r}")
print("2 passed, 0 failed")
finish()
