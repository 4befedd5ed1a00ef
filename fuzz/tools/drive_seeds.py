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
import json
import sys

from demo_pages import DemoService, write_seeds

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

with DemoService("drive_seeds.py", options.build, options.port) as service:
    pages = []
    # The offset is in the address only from the second page on, as the client sends it.
    for order, reverse in (("created", 1), ("name", 0)):
        for start in range(0, 300, PAGE):
            offset = "/%d" % start if start else ""
            pages.append((FILES_CALL, service.fetch("/v3/storage/files/%d/%d%s?parent=%s&order=%s&reverse=%d"
                                                    % (TEAM, PAGE, offset, FOLDER, order, reverse))))
    pages.append((STASH_CALL, service.fetch("/v3/storage/stash/%d/%d?order=created&reverse=1" % (TEAM, PAGE))))

if sum(len(json.loads(b).get("files", [])) for c, b in pages if c == FILES_CALL) < 500:
    sys.exit("drive_seeds.py: short pages; is the drive's big folder still seeded?")

write_seeds("api_storage", PREFIX, [bytes([call, 0]) + body for call, body in pages])
