"""Makes the tour's pictures for two commits and compares them pixel by pixel: a change that should not show must
leave every picture at every screen size as it was.

    compare_tours.py OLD NEW [--scratch DIR] [--jobs N]

OLD and NEW are commits, or folders that already hold a tour's pictures as `tour.sh DRIVE DIR` writes them. A commit
is checked out in a scratch worktree (one for all commits, so that a later build only builds what changed), built
(the driver only, with the release preset) and toured on the three screens; its pictures are kept for the next
comparison. Prints each picture that differs with the number of its pixels that differ, and each picture that only one
side has; exits with 1 when there is any.
"""
import argparse
import os
import pathlib
import struct
import subprocess
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parent.parent


def run(command, **options):
    subprocess.run(command, check=True, **options)


def pictures_of(side, scratch, jobs):
    """The folder of the tour's pictures for a commit or folder."""
    if os.path.isdir(side):
        return pathlib.Path(side)
    commit = subprocess.run(["git", "-C", str(REPO), "rev-parse", "--short", side], check=True, capture_output=True,
                            text=True).stdout.strip()
    tree = scratch / "tree"
    shots = scratch / f"pictures-{commit}"
    if (shots / "done").exists():
        return shots
    # One tree for every commit, so that each build after the first builds only what changed.
    if tree.exists():
        run(["git", "-C", str(tree), "checkout", "--quiet", "--detach", commit])
    else:
        run(["git", "-C", str(REPO), "worktree", "add", "--detach", str(tree), commit])
    run(["cmake", "--preset", "release"], cwd=tree, stdout=subprocess.DEVNULL)
    run(["cmake", "--build", "build/release", f"-j{jobs}", "--target", "drive"], cwd=tree, stdout=subprocess.DEVNULL)
    run([str(tree / "tests/play/tour.sh"), str(tree / "build/release/bin/drive"), str(shots)])
    (shots / "done").touch()
    return shots


def decoded(path):
    """(width, height, samples per pixel, scanlines as the file filters them) of an 8-bit PNG."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    samples = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or samples is None or interlace:
        raise ValueError(f"{path}: only 8-bit, non-interlaced grey or colour pictures are compared")
    return width, height, samples, zlib.decompress(b"".join(chunks))


def unfiltered(width, height, samples, raw):
    """The pixels' bytes, row after row."""
    stride = width * samples
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - samples] if x >= samples else 0
            up = previous[x]
            corner = previous[x - samples] if x >= samples else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def count_differences(old_path, new_path):
    """The number of pixels that differ, or None when the pictures' sizes differ."""
    old, new = decoded(old_path), decoded(new_path)
    if old[:2] != new[:2]:
        return None
    if old == new:
        return 0
    width, samples = old[0], (old[2], new[2])
    differing = 0
    for old_row, new_row in zip(unfiltered(*old), unfiltered(*new)):
        for x in range(width):
            a = old_row[x * samples[0]:x * samples[0] + 3]
            b = new_row[x * samples[1]:x * samples[1] + 3]
            differing += a != b
    return differing


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--scratch", default="/tmp/compare_tours", help="where the commits are built and toured")
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()
    scratch = pathlib.Path(arguments.scratch).resolve()
    scratch.mkdir(parents=True, exist_ok=True)
    old = pictures_of(arguments.old, scratch, arguments.jobs)
    new = pictures_of(arguments.new, scratch, arguments.jobs)

    names = sorted({p.relative_to(old) for p in old.rglob("*.png")} | {p.relative_to(new) for p in new.rglob("*.png")})
    problems = 0
    for name in names:
        if not (old / name).exists() or not (new / name).exists():
            print(f"{name}: only in {'new' if (new / name).exists() else 'old'}")
            problems += 1
            continue
        differing = count_differences(old / name, new / name)
        if differing == 0:
            continue
        print(f"{name}: " + ("the sizes differ" if differing is None else f"{differing} pixels differ"))
        problems += 1
    print(f"{len(names)} pictures compared, {problems} differ")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
