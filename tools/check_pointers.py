#!/usr/bin/env python3
"""check_pointers.py SRC LIST FOLDER...: no header of the FOLDERs of SRC declares a member that keeps a raw pointer (a
`T*`, or a container or pair of them) across frames, but for those that LIST names. A member that outlives the call
holds a `Ref<T>` instead, which reads as null once its object is gone; a part's pointer to its own owner is written
`Owner<T>`, which this check lets pass. So does a `const` pointer to a type that data/ defines: the config is loaded
once, never reloaded or changed, and outlives whatever reads it. LIST holds one `path: member` a line, and `#`
comments; an entry that no longer matches is an error too, so the list only shrinks.

--count prints the pointer members found, by folder, and checks nothing."""

import re
import sys
from pathlib import Path

OPENS_CLASS = re.compile(r"\b(class|struct|union)\b[^;()]*\{")
OPENS_ENUM = re.compile(r"\benum\b[^;()]*\{")
NOT_A_MEMBER = re.compile(r"^\s*(static|return|using|typedef|friend|template|case|delete|else|if|for|while|#)\b")
# Listener lists name the pointers they pass, and keep none.
LISTENERS = re.compile(r"\s*(Signal|Callback|std::function)\b")
DEFINES_TYPE = re.compile(r"^\s*(?:class|struct)\s+(\w+)\b(?![^;{]*;)")
POINTEE = re.compile(r"\bconst\s+(?:\w+::)*(\w+)\s*\*")
MEMBER = re.compile(r"^\s*(?:mutable\s+)?(?P<type>[\w:<>,\s]*\*[\w:<>,*\s]*?)\s*\b(?P<name>\w+)\s*(?:=[^;]*|\{[^;]*\})?;")


def code_of(line):
    """The line without its comment and string literals."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def pointer_members(path):
    stack = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = code_of(raw)
        if stack and stack[-1] == "class" and "(" not in line and not NOT_A_MEMBER.match(line):
            match = MEMBER.match(line)
            if match and "*" in match["type"] and not LISTENERS.match(match["type"]):
                yield number, match["name"], match["type"]
        opener = "class" if OPENS_CLASS.search(line) else "enum" if OPENS_ENUM.search(line) else "block"
        for char in line:
            if char == "{":
                stack.append(opener)
                opener = "block"
            elif char == "}" and stack:
                stack.pop()


def config_types(src):
    """The types that the headers of data/ define: the config's files, tables and rows."""
    names = set()
    for path in (src / "data").rglob("*.h") if (src / "data").is_dir() else ():
        for line in path.read_text(encoding="utf-8").splitlines():
            if match := DEFINES_TYPE.match(code_of(line)):
                names.add(match[1])
    return names


def into_config(member_type, configs):
    """Whether every pointer of the member's type is a `const` pointer to a config type."""
    rest = POINTEE.sub(lambda match: "" if match[1] in configs else match[0], member_type)
    return "*" not in rest


def found(src, folders):
    configs = config_types(src)
    for folder in folders:
        for path in sorted((src / folder).rglob("*.h")):
            for number, name, member_type in pointer_members(path):
                if not into_config(member_type, configs):
                    yield path, number, name


def main(argv):
    counting = "--count" in argv
    argv = [arg for arg in argv if arg != "--count"]
    src, allowed_path, folders = Path(argv[0]), Path(argv[1]), argv[2:]
    if counting:
        counts = {}
        for path, _, _ in found(src, folders):
            counts[path.relative_to(src).parts[0]] = counts.get(path.relative_to(src).parts[0], 0) + 1
        print(sum(counts.values()), counts)
        return None
    allowed = set()
    for line in allowed_path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            allowed.add(line)
    errors, seen = [], set()
    for path, number, name in found(src, folders):
        key = f"{path.relative_to(src)}: {name}"
        seen.add(key)
        if key not in allowed:
            errors.append(f"{path}:{number}: error: `{name}` keeps a raw pointer; hold a Ref<T>, or read the owner afresh")
    for key in sorted(allowed - seen):
        errors.append(f"{allowed_path}: error: `{key}` is no raw pointer member any more; strike it from the list")
    return "\n".join(errors) or None


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
