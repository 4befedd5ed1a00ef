#!/usr/bin/env python3
"""Writes the demo service's own pages of its photo archive (group feed 770,
250 files) as committed seeds of the listing readers: fuzz/corpus/api_feedgroup/
(the group-feed file list and its search) and fuzz/corpus/api_storage/ (the
drive's file and stash pages, which read the same "files" and "cnt").

    archive_seeds.py BUILD [--port N]

BUILD is a build folder holding tests/service/zentro-testservice. The service
runs on the port (18251 by default) for as long as the pages take. Run again
after the demo's archive changes; the old seeds of this script are replaced."""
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
ARCHIVE = 770
TEAM = 1
PAGE = 100
# The calls' places in the targets' tables (the first byte of an input).
FEEDGROUP_CALLS = {"files": 16, "search": 17}
STORAGE_CALLS = (1, 3)
# The name of the seeds this script writes, so that a new run replaces them.
PREFIX = "archive-"

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("build")
parser.add_argument("--port", type=int, default=18251)
options = parser.parse_args()

program = os.path.join(options.build, "tests/service/zentro-testservice")
if not os.access(program, os.X_OK):
    sys.exit("archive_seeds.py: no %s (build the target zentro-testservice)" % program)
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
        sys.exit("archive_seeds.py: the service did not answer on port %d" % options.port)

    pages = []
    for start in range(0, 250, PAGE):
        pages.append(("files", fetch("/v3/feedgroup/files/%d/%d/%d?replies=1&order=name&reverse=0"
                                     % (ARCHIVE, PAGE, start), token)))
    # The archive's files found across the team.
    pages.append(("search", fetch("/v3/feedgroup/files/search/%d/%d/0?query=Archive%%20photo" % (TEAM, PAGE),
                                  token)))
finally:
    service.terminate()
    service.wait()

for body in (b for _, b in pages):
    if not json.loads(body).get("files"):
        sys.exit("archive_seeds.py: a page without files; is the archive still seeded?")


def write(target, seeds):
    folder = os.path.join(ROOT, "fuzz/corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith(PREFIX):
            os.remove(os.path.join(folder, name))
    for seed in seeds:
        with open(os.path.join(folder, PREFIX + hashlib.sha1(seed).hexdigest()[:16]), "wb") as f:
            f.write(seed)
    print("%s: %d seeds" % (target, len(seeds)))


write("api_feedgroup", [bytes([FEEDGROUP_CALLS[kind], 0]) + body for kind, body in pages])
write("api_storage", [bytes([call, 0]) + body for kind, body in pages if kind == "files" for call in STORAGE_CALLS])
