#!/usr/bin/env python3
"""The pointer member check on a small tree of its own: it names the members that keep raw pointers, and only those;
a `const` pointer to a type that data/ defines passes."""

import subprocess
import sys
import tempfile
from pathlib import Path

HEADER = """
class Troop;
struct Stats { int health = 0; };
class Team : public Component {
public:
    Troop* Leader() const { Troop* found = _leader; return found; }
    Signal<Troop*> onLeaderChanged;
    static Team* Find();
    enum class Kind { A, B };
private:
    struct Slot {
        Troop* occupant = nullptr;
    };
    Troop* _leader = nullptr;
    std::vector<Troop*> _members;
    Ref<Troop> _target;
    Owner<Troop> _owner = nullptr;
    const Row* _row = nullptr;
    std::vector<std::vector<const config::Row*>> _rowsByKind;
    Row* _writableRow = nullptr;
    const Loose* _loose = nullptr;
    const Troop* _watched = nullptr;
    const char* _name = "a*b;";
    int _count = 0; // Troop* in a comment
};
"""
CONFIG = """
struct Loose;
namespace config {
struct Row {
    int id = 0;
};
}
"""
CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_pointers.py"

with tempfile.TemporaryDirectory() as work:
    src = Path(work, "src")
    (src / "battle").mkdir(parents=True)
    (src / "battle" / "Team.h").write_text(HEADER)
    (src / "data").mkdir()
    (src / "data" / "Row.h").write_text(CONFIG)
    listed = Path(work, "list.txt")
    listed.write_text("# allowed\nbattle/Team.h: _name\nbattle/Team.h: _gone\n")
    run = subprocess.run([sys.executable, CHECK, src, listed, "battle"], capture_output=True, text=True)
    errors = sorted(line.split("`")[1] for line in run.stderr.splitlines())
    expected = sorted(["occupant", "_leader", "_members", "_writableRow", "_loose", "_watched", "battle/Team.h: _gone"])
    if run.returncode == 0 or errors != expected:
        sys.exit(f"expected {expected}, got {errors}:\n{run.stderr}")
