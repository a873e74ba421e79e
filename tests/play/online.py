"""The online services by real taps, on both realms: a realm on this machine that two profiles share, and a throwaway
PostgreSQL server whose roles are the players. On each: a cloud copy saved, gems spent, the copy loaded and the gems
back, a second load told to wait; the rankings with the player's row and another's; a player reported from the
profile of its row, the report found and deleted in the operator's tools; an operator's gift code redeemed once by a
second profile and then "already used"; that profile banned (its rankings refuse it), unbanned, and its progress
played read-only; a damaged copy loaded as none. Then, on this machine's realm, a newer version announced and a hoard
of gems banned by the main menu's check. Last, a game whose realm cannot be reached plays on and says so once.

    online.py DRIVE
"""
import json
import os
import pathlib
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from session import DriveFailed, Session  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
REALM = ROOT / "tools" / "realm" / "realm.py"
CODE = "open-sesame"
# The profile of every run on the virtual clock, and the second one's, written into its data folder.
OPERATOR_ID = "p000000000000000000000001"
PLAYER_ID = "p000000000000000000000002"
# The virtual clock starts on 2027-01-04T12:00:00Z; the account counts as made three days before.
MADE = 1799064000 - 3 * 86400
UNREACHABLE = "The online services cannot be reached"


class Failed(Exception):
    pass


def texts(session):
    return session("screen")["texts"]


def expect(session, text, where, within=4):
    """The text shows now or within `within` seconds, as a toast that comes after a wait does."""
    for _ in range(int(within / 0.25) + 1):
        shown = texts(session)
        if any(text in shown_text for shown_text in shown):
            return
        session("wait 0.25")
    raise Failed(f"{where}: '{text}' is not on the screen: {shown}")


def progress(session):
    return session("progress")["progress"]


def gems(session):
    for item in progress(session)["_inventory"]["_inventoryUserDatas"]:
        if item["rewardId"] == 14:
            return item["datas"][0]["value"]
    return 0


def play(session, *commands):
    for command in commands:
        session(command)


def open_settings(session):
    play(session, "tap Home/buttonSetting", "wait 0.5", "tap Home/settingMenuSettings", "wait 0.5")


def say_yes(session):
    buttons = [button["path"] for button in session("screen")["buttons"] if button["path"].endswith("Yes")]
    if not buttons:
        raise Failed("no question was asked")
    play(session, f"tap {buttons[0]}", "wait 1")


def close_all(session):
    for _ in range(4):
        closes = [b["path"] for b in session("screen")["buttons"] if b["path"].endswith("/buttonClose")]
        if not closes:
            return
        play(session, f"tap {closes[-1]}", "wait 0.5")


def start(drive, folder, log):
    session = Session(drive, data_dir=folder, log=log)
    play(session, "until Home 60", "wait 3")
    return session


def cloud_copy(op):
    """A copy saved, gems spent by taps, the copy loaded: the gems are back; a second load must wait."""
    play(op, 'progress {"account": {"level": 5, "timeCreatedDate": %d}}' % MADE, "until Home 30", "wait 3",
         "grant Gem 0 500", "wait 1")
    close_all(op)
    saved = gems(op)
    open_settings(op)
    play(op, "tap SettingsWindow/cloudSave", "wait 0.5")
    say_yes(op)
    expect(op, "Complete", "cloud save")
    close_all(op)
    play(op, "wait 3", "tap Home/buttonBuyEnergy", "wait 0.5", "tap BuyEnergyWindow/buttonBuyGem", "wait 1")
    close_all(op)
    if gems(op) >= saved:
        raise Failed(f"buying energy spent no gems ({gems(op)} of {saved})")
    open_settings(op)
    play(op, "tap SettingsWindow/cloudLoad", "wait 0.5")
    say_yes(op)
    play(op, "until Home 30", "wait 3")
    if gems(op) != saved:
        raise Failed(f"the loaded copy holds {gems(op)} gems, not the {saved} saved")
    close_all(op)
    open_settings(op)
    play(op, "tap SettingsWindow/cloudLoad", "wait 0.5")
    expect(op, "Refresh in", "a second load")
    close_all(op)


def rankings(op, player):
    """Both open the rankings; the second sees its own row and the first's."""
    play(op, "wait 3", "tap Home/buttonRanking", "wait 2")
    close_all(op)
    play(player, "tap Home/buttonRanking", "wait 2")
    shown = texts(player)
    if "LeaderBoard" not in player("screen")["windows"] or shown.count("Player") < 3:
        raise Failed(f"the rankings do not show both players and the own row: {shown}")
    close_all(player)


def report(op, player):
    """The player opens the operator's profile from its row and reports it; the operator finds the report in its
    tools and deletes it."""
    op_id = progress(op)["account"]["userId"]
    play(player, "tap Home/buttonRanking", "wait 2")
    rows = [button["path"] for button in player("screen")["buttons"] if "/lbOpen" in button["path"]]
    for row in rows:
        play(player, f"tap {row}", "wait 0.5")
        if op_id in texts(player):
            break
        play(player, "tap UserInfo/buttonClose", "wait 0.5")
    else:
        raise Failed(f"no row of the rankings opens the profile of {op_id}")
    play(player, "tap UserInfo/uiReport")
    expect(player, "report has been sent", "the report")
    close_all(player)
    if "Operator" not in op("screen")["windows"]:
        play(op, "tap Home/buttonOperator", "wait 0.5")
    play(op, "tap Operator/opTab1", "wait 1")
    expect(op, op_id, "the list of reports")
    play(op, "tap Operator/orDelete", "wait 1")
    expect(op, "No reports", "the list after the deletion")
    play(op, "tap Operator/opTab0", "wait 0.5")


def gift_code(op, player):
    """The operator's code is redeemed once, then refused as used."""
    open_settings(op)
    play(op, "tap SettingsWindow/giftCode", "wait 0.5", "tap GiftCode/codeField", f"type {CODE}",
         "tap GiftCode/codeClaim", "wait 1")
    expect(op, "Unlock Operator", "the access code")
    close_all(op)
    play(op, "wait 3", "tap Home/buttonOperator", "wait 0.5", "tap Operator/opCodeName", "type spring",
         "tap Operator/opQuantity", "type 100", "tap Operator/opAddItem", "tap Operator/opLimit", "type 5",
         "tap Operator/opNumber", "type 1", "tap Operator/opCreateCode", "wait 1")
    expect(op, "SPRING", "the gift code made")
    before = gems(player)
    open_settings(player)
    play(player, "tap SettingsWindow/giftCode", "wait 0.5", "tap GiftCode/codeField", "type Spring",
         "tap GiftCode/codeClaim", "wait 2")
    close_all(player)
    if gems(player) != before + 100:
        raise Failed(f"the code gave {gems(player) - before} gems, not 100")
    play(player, "wait 3")
    open_settings(player)
    play(player, "tap SettingsWindow/giftCode", "wait 0.5", "tap GiftCode/codeField", "type SPRING",
         "tap GiftCode/codeClaim", "wait 0.5")
    expect(player, "already been used", "a second claim")
    close_all(player)


def ban(op, player, player_id):
    """Banned, the player's rankings refuse it; unbanned; then played read-only by the operator."""
    play(op, "tap Operator/opUserId", f"type {player_id}", "tap Operator/opUserData", "wait 1",
         "tap OperatorUserInfo/ouReason", "type farming gems", "tap OperatorUserInfo/ouBanButton", "wait 2")
    expect(op, f"Ban user {player_id}", "the ban")
    expect(op, "Campaign: 1-0 (Easy)", "the player's campaign")
    # The refusal is a toast of two seconds: looked for at once.
    play(player, "wait 3", "tap Home/buttonRanking", "wait 0.25")
    expect(player, "has been banned", "the banned player's rankings")
    if "LeaderBoard" in player("screen")["windows"]:
        raise Failed("the rankings opened for a banned player")
    play(op, "wait 3", "tap OperatorUserInfo/ouUnban", "wait 2")
    expect(op, f"Unban user {player_id}", "the unban")
    play(op, "tap OperatorUserInfo/buttonClose", "wait 0.5")
    own = progress(op)["account"]["userId"]
    play(op, "tap Operator/opLoad", "wait 3")
    if progress(op)["account"]["userId"] != player_id:
        raise Failed("Load did not bring the player's progress")
    play(op, "wait 1")
    return own


def unload(op, own, folder):
    stored = (folder / "data.sav").read_text()
    if f'"userId":"{own}"' not in stored:
        raise Failed("the borrowed progress was written over the operator's own save")
    play(op, "tap Home/buttonOperator", "wait 0.5", "tap Operator/opUnload", "wait 3")
    if progress(op)["account"]["userId"] != own:
        raise Failed("Unload did not bring the operator's own progress back")
    close_all(op)


def damaged(op, write):
    """A copy that is not a save is no copy: the running one stays."""
    write(OPERATOR_ID if op else None)
    play(op, "clock +4d", "wait 3")
    close_all(op)
    kept = gems(op)
    open_settings(op)
    play(op, "tap SettingsWindow/cloudLoad", "wait 0.5")
    say_yes(op)
    expect(op, "no saved copy", "a damaged copy")
    play(op, "wait 3")
    if gems(op) != kept:
        raise Failed("a damaged copy changed the running save")
    close_all(op)


def realm_run(drive, work, name, op_realm, player_realm, player_id, write_damaged, operator_setup):
    op_dir, player_dir = work / f"{name}-operator", work / f"{name}-player"
    for folder, realm in ((op_dir, op_realm), (player_dir, player_realm)):
        folder.mkdir()
        (folder / "realm.json").write_text(json.dumps(realm))
    (op_dir / "access.json").write_text(json.dumps({"operatorCode": CODE}))
    (player_dir / "profile.json").write_text(json.dumps({"id": PLAYER_ID}))
    operator_setup()
    op = start(drive, op_dir, work / f"{name}-operator.log")
    player = start(drive, player_dir, work / f"{name}-player.log")
    try:
        cloud_copy(op)
        rankings(op, player)
        gift_code(op, player)
        report(op, player)
        own = ban(op, player, player_id)
        unload(op, own, op_dir)
        damaged(op, write_damaged)
        for session in (op, player):
            if session("errors")["count"]:
                raise Failed(f"{name}: errors logged:\n{session.tail()}")
    except (DriveFailed, Failed) as error:
        print(f"{name} realm: {error}\n--- operator log ---\n{op.tail()}\n--- player log ---\n{player.tail()}")
        raise
    finally:
        op.close()
        player.close()
    print(f"{name} realm: every step passed")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Cluster:
    """A throwaway PostgreSQL server on loopback; as root it runs as the postgres user."""

    def __init__(self, work):
        versions = sorted(pathlib.Path("/usr/lib/postgresql").glob("*/bin/initdb"),
                          key=lambda path: int(path.parent.parent.name))
        if not versions:
            raise Failed("no PostgreSQL server is installed (tools/packages.txt lists postgresql)")
        self.bin = versions[-1].parent
        self.folder = work / "cluster"
        self.folder.mkdir()
        self.port = free_port()
        self.as_server = ["runuser", "-u", "postgres", "--"] if os.geteuid() == 0 else []
        if self.as_server:
            shutil.chown(self.folder, "postgres")
        self.run(str(self.bin / "initdb"), "--no-sync", "-A", "trust", "-U", "realm_owner", "-D",
                 str(self.folder / "data"))
        self.run(str(self.bin / "pg_ctl"), "-w", "-D", str(self.folder / "data"), "-l", str(self.folder / "log"),
                 "-o", f"-p {self.port} -k {self.folder} -c listen_addresses=127.0.0.1 -c fsync=off", "start")

    def run(self, *command):
        subprocess.run([*self.as_server, *command], check=True, stdout=subprocess.DEVNULL)

    def connection(self, role):
        return f"host=127.0.0.1 port={self.port} dbname=postgres user={role}"

    def stop(self):
        self.run(str(self.bin / "pg_ctl"), "-w", "-m", "immediate", "-D", str(self.folder / "data"), "stop")


def realm(*arguments):
    subprocess.run([sys.executable, str(REALM), *arguments], check=True, stdin=subprocess.DEVNULL,
                   env={**os.environ, "REALM_PASSWORD": ""})


def notices_and_automatic_ban(drive, work):
    """The live settings name a newer version: the home announces it with its number. With automatic bans on, gems
    held beyond the day's limit ban the player when the main menu shows again, and the rankings refuse the player."""
    folder = work / "notices"
    folder.mkdir()
    (folder / "remote-config.json").write_text(json.dumps(
        {"auto_ban": True, "new_version": {"Version": "9.9.0", "VersionCode": 99900}}))
    game = start(drive, folder, work / "notices.log")
    try:
        expect(game, "(9.9.0)", "the new-version notice")
        close_all(game)
        # Each grant is within what one grant may carry; together they pass the day's limit.
        play(game, "grant Gem 0 20000", "grant Gem 0 20000", "grant Gem 0 20000", "wait 1")
        if progress(game)["account"]["isBan"]:
            raise Failed("a grant within its limit banned the player")
        play(game, "tap Home/buttonBattle", "wait 1")
        close_all(game)
        if not progress(game)["account"]["isBan"]:
            raise Failed("the main menu did not ban a hoard beyond the day's limit")
        close_all(game)
        play(game, "wait 3", "tap Home/buttonRanking", "wait 0.25")
        expect(game, "has been banned", "the automatically banned player's rankings")
        if game("errors")["count"]:
            raise Failed(f"errors logged:\n{game.tail()}")
    finally:
        game.close()
    print("notices and automatic bans: the new version announced, a hoard banned by the main menu")


def unreachable(drive, work):
    folder = work / "unreachable"
    folder.mkdir()
    (folder / "realm.json").write_text(json.dumps({"server": "host=127.0.0.1 port=1 dbname=none user=nobody"}))
    game = Session(drive, data_dir=folder, log=work / "unreachable.log")
    try:
        play(game, "until Home 60", "wait 4", "tap Home/buttonRanking", "wait 2", "tap Home/buttonBattle", "wait 1")
        if any(UNREACHABLE in text for text in texts(game)):
            raise Failed("the unreachable realm was told twice")
        if "CampaignWindow" not in game("screen")["windows"]:
            raise Failed("the game without a realm does not play on")
    finally:
        game.close()
    told = (work / "unreachable.log").read_text(errors="replace").count("The realm cannot be reached")
    if told != 1:
        raise Failed(f"the unreachable realm was told {told} times, not once")
    print("unreachable realm: plays on and says so once")


def main():
    drive = sys.argv[1]
    work = pathlib.Path(tempfile.mkdtemp(prefix="online-"))
    # The server runs as the postgres user when this runs as root: it must reach its folder.
    os.chmod(work, 0o755)
    try:
        shared = work / "realm.sqlite"

        def local_damaged(user):
            with sqlite3.connect(shared) as database:
                database.execute("UPDATE documents SET json_data = 'not a save' WHERE collection = 'users' AND id = ?",
                                 (user,))

        realm_run(drive, work, "local", {"file": str(shared)}, {"file": str(shared)}, PLAYER_ID, local_damaged,
                  lambda: realm("operator", "--file", str(shared), OPERATOR_ID))

        cluster = Cluster(work)
        try:
            realm("create", "--server", cluster.connection("realm_owner"))
            realm("player", "--server", cluster.connection("realm_owner"), "ana")
            realm("operator", "--server", cluster.connection("realm_owner"), "olga")

            def server_damaged(_):
                subprocess.run(["psql", "-q", "-d", cluster.connection("realm_owner"), "-c",
                                "UPDATE documents SET json_data = 'not a save' WHERE collection = 'users' "
                                "AND id = 'olga'"], check=True, stdout=subprocess.DEVNULL)

            realm_run(drive, work, "server", {"server": cluster.connection("olga")},
                      {"server": cluster.connection("ana")}, "ana", server_damaged, lambda: None)
        finally:
            cluster.stop()
        notices_and_automatic_ban(drive, work)
        unreachable(drive, work)
    except (DriveFailed, Failed, subprocess.CalledProcessError) as error:
        print(f"FAILED: {error}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
