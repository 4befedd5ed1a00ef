#!/usr/bin/env python3
"""Writes the demo service's own pages of its drive's big folder ("Photos/Scans
2025", 250 files over three pages whose later pages start two entries early)
and of the stash as committed seeds of the drive page readers in
fuzz/corpus/api_storage/.

    drive_seeds.py BUILD [--port N]

BUILD is a build folder holding tests/service/zentro-testservice. The service
runs on the port (18351 by default) for as long as the pages take. Run again
after the demo's drive changes; the old seeds of this script are replaced."""
import argparse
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
FOLDER = "folder-scans"
TEAM = 1
PAGE = 100
# The calls' places in the target's table (the first byte of an input).
FILES_CALL = 1
STASH_CALL = 3
# The name of the seeds this script writes, so that a new run replaces them.
PREFIX = "drive-"

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("build")
parser.add_argument("--port", type=int, default=18351)
options = parser.parse_args()

program = os.path.join(options.build, "tests/service/zentro-testservice")
if not os.access(program, os.X_OK):
    sys.exit("drive_seeds.py: no %s (build the target zentro-testservice)" % program)
base = "http://127.0.0.1:%d" % options.port

def fetch(path, token=None, form=None):
    request = urllib.request.Request(base + path, data=form)
    if token:
        request.add_header("Authorization", "Bearer " + token)
    if form is not None:
        request.add_header("Content-Type", "application/x-www-form-urlencoded")
    with urllib.request.urlopen(request, timeout=30) as reply:
        return reply.read()


service = subprocess.Popen([program, "--port", str(options.port)], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
try:
    form = urllib.parse.urlencode({"grant_type": "password", "username": "demo@zentro.example",
                                   "password": "zentro-demo-1"}).encode()
    for attempt in range(100):
        try:
            token = json.loads(fetch("/oauth2/token", form=form))["access_token"]
            break
        except (urllib.error.URLError, ConnectionError):
            time.sleep(0.1)
    else:
        sys.exit("drive_seeds.py: the service did not answer on port %d" % options.port)

    pages = []
    # The offset is in the address only from the second page on, as the client sends it.
    for order, reverse in (("created", 1), ("name", 0)):
        for start in range(0, 300, PAGE):
            offset = "/%d" % start if start else ""
            pages.append((FILES_CALL, fetch("/v3/storage/files/%d/%d%s?parent=%s&order=%s&reverse=%d"
                                            % (TEAM, PAGE, offset, FOLDER, order, reverse), token)))
    pages.append((STASH_CALL, fetch("/v3/storage/stash/%d/%d?order=created&reverse=1" % (TEAM, PAGE), token)))
finally:
    service.terminate()
    service.wait()

if sum(len(json.loads(b).get("files", [])) for c, b in pages if c == FILES_CALL) < 500:
    sys.exit("drive_seeds.py: short pages; is the drive's big folder still seeded?")

folder = os.path.join(ROOT, "fuzz/corpus/api_storage")
os.makedirs(folder, exist_ok=True)
for name in os.listdir(folder):
    if name.startswith(PREFIX):
        os.remove(os.path.join(folder, name))
for call, body in pages:
    seed = bytes([call, 0]) + body
    with open(os.path.join(folder, PREFIX + hashlib.sha1(seed).hexdigest()[:16]), "wb") as f:
        f.write(seed)
print("api_storage: %d seeds" % len(pages))
