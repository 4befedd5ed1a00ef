"""What the seed writers that read the demo service share: starting the test
service of a build folder on a port, signing in as the demo account, fetching
pages, and writing a script's seeds into a target's corpus in place of its
old ones."""
import hashlib
import json
import os
import subprocess
import sys
import time
import urllib.error
import urllib.parse
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class DemoService:
    """The demo service of BUILD on PORT for the length of a with block,
    signed in as the demo account; SCRIPT names the caller in its errors."""

    def __init__(self, script, build, port):
        self.script = script
        self.program = os.path.join(build, "tests/service/zentro-testservice")
        if not os.access(self.program, os.X_OK):
            sys.exit("%s: no %s (build the target zentro-testservice)" % (script, self.program))
        self.port = port
        self.base = "http://127.0.0.1:%d" % port
        self.token = None
        self.process = None

    def fetch(self, path, form=None):
        request = urllib.request.Request(self.base + path, data=form)
        if self.token:
            request.add_header("Authorization", "Bearer " + self.token)
        if form is not None:
            request.add_header("Content-Type", "application/x-www-form-urlencoded")
        with urllib.request.urlopen(request, timeout=30) as reply:
            return reply.read()

    def __enter__(self):
        self.process = subprocess.Popen([self.program, "--port", str(self.port)], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        form = urllib.parse.urlencode({"grant_type": "password", "username": "demo@zentro.example",
                                       "password": "zentro-demo-1"}).encode()
        for attempt in range(100):
            try:
                self.token = json.loads(self.fetch("/oauth2/token", form=form))["access_token"]
                return self
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.1)
        self.__exit__(None, None, None)
        sys.exit("%s: the service did not answer on port %d" % (self.script, self.port))

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()
        return False


def write_seeds(target, prefix, seeds):
    """Replaces the seeds named PREFIX... of fuzz/corpus/TARGET by SEEDS."""
    folder = os.path.join(ROOT, "fuzz/corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith(prefix):
            os.remove(os.path.join(folder, name))
    for seed in seeds:
        with open(os.path.join(folder, prefix + hashlib.sha1(seed).hexdigest()[:16]), "wb") as f:
            f.write(seed)
    print("%s: %d seeds" % (target, len(seeds)))
