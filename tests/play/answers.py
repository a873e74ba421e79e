"""What the play scripts share: the driver's answers, one JSON object a line, read and checked."""
import json
import sys


def load(path, status):
    """The answers in `path`; ends the check when the driver failed or any command answered not ok."""
    answers = [json.loads(line) for line in open(path) if line.strip()]
    failed = [answer for answer in answers if not answer.get("ok")]
    if failed or status != "0":
        sys.exit(f"a command failed: {failed}")
    return answers
