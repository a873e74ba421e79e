#!/usr/bin/env python3
"""Makes a realm, its players and its operators.

A server realm (PostgreSQL), run as a role that may create roles and tables:
    realm.py create  --server CONNECTION
    realm.py player  --server CONNECTION NAME      the password is read from REALM_PASSWORD, or asked
    realm.py operator --server CONNECTION NAME [--tester]
A realm on this machine (the SQLite file a game's data folder holds, or one that realm.json names):
    realm.py create  --file PATH
    realm.py operator --file PATH ID [--tester]  ID: the profile's id, shown in the game's settings window
"""
import argparse
import getpass
import json
import os
import pathlib
import sqlite3
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
SCHEMA = HERE / "schema.sql"
SEED = HERE.parent.parent / "content" / "online" / "RealmSeed.json"
OPERATOR, TESTER = 2, 1


def seed_documents():
    text = "\n".join(line for line in SEED.read_text().splitlines() if not line.lstrip().startswith("//"))
    for path, record in json.loads(text).items():
        collection, document = path.split("/")
        yield collection, document, json.dumps(record, separators=(",", ":"))


def with_permission(text, user, permission):
    try:
        record = json.loads(text) if text else {}
    except ValueError:
        sys.exit("the operators document is not JSON: mend it by hand")
    entries = [e for e in record.get("userPermisions", []) if e.get("userId") != user]
    record["userPermisions"] = entries + [{"userId": user, "permission": permission}]
    return json.dumps(record, separators=(",", ":"))


def psql(server, sql, **variables):
    command = ["psql", "--no-psqlrc", "--quiet", "--tuples-only", "--no-align", "-v", "ON_ERROR_STOP=1",
               "--dbname", server]
    for name, value in variables.items():
        command += ["-v", f"{name}={value}"]
    done = subprocess.run(command, input=sql, text=True, capture_output=True)
    if done.returncode != 0:
        sys.exit(done.stderr.strip())
    return done.stdout


def server_create(server):
    psql(server, SCHEMA.read_text())
    for collection, document, text in seed_documents():
        psql(server, "INSERT INTO documents VALUES (:'c', :'d', :'t') ON CONFLICT DO NOTHING;",
             c=collection, d=document, t=text)


def server_player(server, name):
    password = os.environ.get("REALM_PASSWORD")
    if password is None and sys.stdin.isatty():
        password = getpass.getpass(f"Password for {name} (empty for none): ")
    psql(server, """
SELECT format('CREATE ROLE %I LOGIN', :'name') WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'name')
\\gexec
SELECT format('GRANT realm_player TO %I', :'name')
\\gexec
""", name=name)
    if password:
        psql(server, "SELECT format('ALTER ROLE %I PASSWORD %L', :'name', :'password')\n\\gexec\n",
             name=name, password=password)


def server_operator(server, name, permission):
    server_player(server, name)
    text = psql(server, "SELECT json_data FROM documents WHERE collection = 'operators' AND id = 'operator';").strip()
    psql(server, "INSERT INTO documents VALUES ('operators', 'operator', :'t') "
                 "ON CONFLICT (collection, id) DO UPDATE SET json_data = excluded.json_data;",
         t=with_permission(text, name, permission))


def local_open(path):
    database = sqlite3.connect(path)
    database.execute("CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, "
                     "json_data TEXT NOT NULL, PRIMARY KEY (collection, id))")
    database.executemany("INSERT OR IGNORE INTO documents VALUES (?, ?, ?)", list(seed_documents()))
    database.commit()
    return database


def local_operator(path, user, permission):
    database = local_open(path)
    row = database.execute("SELECT json_data FROM documents WHERE collection = 'operators' AND id = 'operator'")
    text = (row.fetchone() or [""])[0]
    database.execute("INSERT OR REPLACE INTO documents VALUES ('operators', 'operator', ?)",
                     (with_permission(text, user, permission),))
    database.commit()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("action", choices=["create", "player", "operator"])
    parser.add_argument("name", nargs="?")
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--server", help="a libpq connection text of the realm's owner")
    where.add_argument("--file", help="a realm on this machine: its database file")
    parser.add_argument("--tester", action="store_true", help="the tester's tools only")
    options = parser.parse_intermixed_args()
    if options.action != "create" and not options.name:
        parser.error(f"{options.action} needs a name")
    permission = TESTER if options.tester else OPERATOR
    if options.file:
        if options.action == "player":
            parser.error("a realm on this machine has no logins: every profile plays")
        if options.action == "create":
            local_open(options.file).close()
        else:
            local_operator(options.file, options.name, permission)
    elif options.action == "create":
        server_create(options.server)
    elif options.action == "player":
        server_player(options.server, options.name)
    else:
        server_operator(options.server, options.name, permission)


if __name__ == "__main__":
    main()
