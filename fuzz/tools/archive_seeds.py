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
import json
import sys

from demo_pages import DemoService, write_seeds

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

with DemoService("archive_seeds.py", options.build, options.port) as service:
    pages = []
    for start in range(0, 250, PAGE):
        pages.append(("files", service.fetch("/v3/feedgroup/files/%d/%d/%d?replies=1&order=name&reverse=0"
                                             % (ARCHIVE, PAGE, start))))
    # The archive's files found across the team.
    pages.append(("search", service.fetch("/v3/feedgroup/files/search/%d/%d/0?query=Archive%%20photo"
                                          % (TEAM, PAGE))))

for body in (b for _, b in pages):
    if not json.loads(body).get("files"):
        sys.exit("archive_seeds.py: a page without files; is the archive still seeded?")


write_seeds("api_feedgroup", PREFIX, [bytes([FEEDGROUP_CALLS[kind], 0]) + body for kind, body in pages])
write_seeds("api_storage", PREFIX, [bytes([call, 0]) + body for kind, body in pages if kind == "files" for call in STORAGE_CALLS])
