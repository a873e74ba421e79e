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


class Drive:
    """The driver run as a conversation: `ask` sends one command and returns its answer, ending the check when it is
    not ok. `options` go to the driver's command line; logs go to `log`."""

    def __init__(self, drive, log, options=()):
        import subprocess
        self.process = subprocess.Popen([drive, *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=open(log, "a"), text=True)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            sys.exit(f"{command}: the driver ended")
        answer = json.loads(line)
        if not answer.get("ok"):
            sys.exit(f"{command}: {answer}")
        return answer

    def wait_for(self, what, seconds, step=1):
        """Runs the game `step` seconds at a time until `what(field)` holds, for at most `seconds`; the last field."""
        field = self.ask("field")
        waited = 0
        while not what(field):
            if waited >= seconds:
                sys.exit(f"after {seconds} s the field still is: {field}")
            self.ask(f"wait {step}")
            waited += step
            field = self.ask("field")
        return field

    def close(self):
        self.process.stdin.close()
        self.process.wait()
