#!/usr/bin/env python3
"""Writes the seed corpora from the test fixtures, the answers the call tests
script and a few inputs of our own, and the dictionaries from the JSON keys
the readers look up.

    make_corpus.py --seeds DIR   the seeds into DIR/<target>/ (each folder
                                 emptied first); scripts/fuzz runs this at
                                 every start, so the seeds follow the tests
    make_corpus.py --dicts       the dictionaries into fuzz/dict/ (committed):
                                 run again after a reader's keys change

The inputs fuzzing found that the seeds do not cover stay committed in
fuzz/corpus/<target>/, merged down (libFuzzer -merge=1) to those that add
coverage."""
import argparse
import hashlib
import json
import os
import re
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIX = os.path.join(ROOT, "tests/api/fixtures")

# Reply targets: the calls in the order of the target's table, the fixtures
# (with the call they belong to, None for every call), the call test whose
# scripted answers are seeds too, and the sources whose keys make the dictionary.
FAMILIES = {
    "api_department": (4, [("team_child_long.json", 0), ("team_child_short.json", 0),
                           ("team_child_short.json", 1), ("team_ranks.json", 2), ("team_ranks.json", 3)],
                       "tst_departmentcalls.cpp", ["src/api/calls/department_calls.cpp"]),
    "api_event": (2, [], "tst_eventcalls.cpp", ["src/api/calls/event_calls.cpp"]),
    "api_file": (3, [], "tst_filecalls.cpp", ["src/api/calls/file_calls.cpp", "src/api/records/file_records.cpp"]),
    "api_message": (1, [], None, ["src/api/calls/message_calls.cpp"]),
    "api_password": (10, [], "tst_passwordcalls.cpp", ["src/api/calls/password_calls.cpp"]),
    "api_search": (4, [("search_hits.json", 0), ("search_hits.json", 1), ("tag_candidates.json", 2),
                       ("tag_candidates.json", 3)], "tst_searchcalls.cpp", ["src/api/calls/search_calls.cpp"]),
    "api_server": (5, [("server_list.json", 0), ("edge_config.json", 2), ("licenses.json", 4)],
                   "tst_servercalls.cpp", ["src/api/calls/server_calls.cpp"]),
    "api_token": (7, [("token_granted.json", None)], "tst_tokencalls.cpp", ["src/api/calls/token_calls.cpp"]),
    "api_user_settings": (2, [], "tst_usersettingscalls.cpp", ["src/api/calls/user_settings_calls.cpp"]),
    "api_team": (8, [("my_teams.json", 0), ("my_user.json", 1), ("user_team.json", 2), ("user_team.json", 3),
                     ("team_users.json", 5), ("user_statuses.json", 6), ("users_summary.json", 7)],
                 "tst_teamcalls.cpp", ["src/api/calls/team_calls.cpp"]),
    "api_room": (10, [("rooms.json", 0), ("room.json", 1), ("room.json", 2), ("room_backup.json", 4),
                      ("messages.json", 5), ("message_status.json", 8), ("message_search.json", 9)],
                 "tst_roomcalls.cpp", ["src/api/calls/room_calls.cpp", "src/api/calls/message_calls.cpp",
                                       "src/api/ReplyObjects.cpp"]),
    "api_schedule": (12, [("schedule.json", 0), ("holidays.json", 1), ("schedule_inform.json", 2),
                         ("schedule_search.json", 3), ("todo_box.json", 5), ("todo_changelog.json", 6),
                         ("todo.json", 7), ("todo_inform.json", 8), ("user_schedule.json", 11)],
                     ["tst_schedulecalls.cpp", "tst_todocalls.cpp"], ["src/api/calls/schedule_calls.cpp", "src/api/calls/todo_calls.cpp"]),
    "api_feed": (17, [("feeds.json", 0), ("feed.json", 1), ("inform_feeds.json", 12), ("feeds.json", 13)],
                 ["tst_feedcalls.cpp", "tst_feedwritecalls.cpp"], ["src/api/calls/feed_calls.cpp", "src/api/calls/feed_write_calls.cpp",
                                       "src/api/records/feed_records.cpp"]),
    "api_note": (14, [("notes.json", 0), ("note.json", 1), ("notes.json", 2), ("vote_box.json", 6),
                      ("vote.json", 7), ("notices.json", 10), ("notices.json", 12)],
                 ["tst_notecalls.cpp", "tst_votecalls.cpp", "tst_noticecalls.cpp"],
                 ["src/api/calls/note_calls.cpp", "src/api/calls/vote_calls.cpp",
                                       "src/api/calls/notice_calls.cpp"]),
    "api_storage": (6, [("storage_usage.json", 0), ("storage_files.json", 1), ("storage_file.json", 2),
                        ("storage_files.json", 3)],
                    "tst_storagecalls.cpp", ["src/api/calls/storage_calls.cpp"]),
    "api_feedgroup": (26, [("feedgroups.json", 0), ("feedgroup.json", 1), ("feedgroups_public.json", 2),
                           ("feedgroups_star_tag.json", 3), ("attachment_files.json", 14),
                           ("attachment_files.json", 15), ("attachment_files.json", 16),
                           ("attachment_files.json", 17), ("attachment_files.json", 18)],
                      ["tst_feedgroupcalls.cpp", "tst_attachmentcalls.cpp", "tst_newsrelaycalls.cpp"],
                      ["src/api/calls/feed_group_calls.cpp", "src/api/calls/feed_group_write_calls.cpp",
                       "src/api/calls/attachment_calls.cpp", "src/api/calls/news_calls.cpp",
                       "src/api/calls/relay_calls.cpp", "src/api/records/feed_group_records.cpp",
                       "src/api/ReplyObjects.cpp"]),
}

RANKS = [
    b'[{"index": 1, "name": "Analyst", "seq": 1}, {"index": 2, "name": "Analyst", "seq": 2},'
    b' {"index": 3, "name": "", "seq": 3}]',
    b'[{"index": 4, "name": ""}, {"index": 5, "name": ""}, {"index": 6, "name": "analyst"},'
    b' {"index": 7, "name": "Analyst"}]',
]

RAW = re.compile(r'R"\((.*?)\)"', re.S)
KEY = re.compile(r'"([A-Za-z_][A-Za-z0-9_.]{1,40})"')


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def fixture(name):
    with open(os.path.join(FIX, name), "rb") as f:
        return f.read()


parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--seeds", metavar="DIR", help="write the seed corpora into DIR/<target>/")
parser.add_argument("--dicts", action="store_true", help="write the dictionaries into fuzz/dict/")
options = parser.parse_args()
if not options.seeds and not options.dicts:
    parser.error("nothing to write: give --seeds DIR, --dicts or both")


def write_seeds(target, seeds):
    if not options.seeds:
        return
    folder = os.path.join(options.seeds, target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for seed in seeds:
        name = hashlib.sha1(seed).hexdigest()[:16]
        with open(os.path.join(folder, name), "wb") as f:
            f.write(seed)


def escape(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"')
    return "".join(c if 32 <= ord(c) < 127 else "\\x%02X" % ord(c) for c in text)


def write_dict(target, sources, extra=(), json=True):
    """JSON keys as quoted JSON strings; for settings files "key=" instead."""
    if not options.dicts:
        return
    keys = set()
    for source in sources:
        keys.update(KEY.findall(read(source)))
    lines = ['"true"', '"false"', '"-1"', '"1e308"', '"9007199254740993"', '"18446744073709551616"']
    if json:
        lines += ['"{"', '"}"', '"["', '"]"', '":"', '","', '"\\""', '"null"']
    for key in sorted(keys):
        lines.append('"%s"' % escape('"%s"' % key if json else key + "="))
    for item in extra:
        lines.append('"%s"' % escape(item))
    os.makedirs(os.path.join(ROOT, "fuzz/dict"), exist_ok=True)
    with open(os.path.join(ROOT, "fuzz/dict", target + ".dict"), "w") as f:
        f.write("\n".join(lines) + "\n")


def scripted(tests):
    if not tests:
        return []
    if isinstance(tests, str):
        tests = [tests]
    return [m.encode("utf-8") for test in tests for m in RAW.findall(read("tests/api/" + test))]


for target, (calls, fixtures, test, sources) in FAMILIES.items():
    seeds = set()
    bodies = scripted(test) + [b"{}", b"[]"]
    if target == "api_message":
        bodies += [b'{"msg": 12345}', b'{"msg": "9007199254740993"}', b'{"error": "invalid_token"}']
    if target == "api_department":
        # Job titles and positions of equal and of empty names, which the
        # job title picker sorts and lists (calls 2 and 3).
        for call in (2, 3):
            for ranks in RANKS:
                seeds.add(bytes([call, 0]) + ranks)
    for call in range(calls):
        for body in bodies:
            seeds.add(bytes([call, 0]) + body)
            seeds.add(bytes([call, 3]) + body)
    for name, call in fixtures:
        for c in (range(calls) if call is None else [call]):
            seeds.add(bytes([c, 0]) + fixture(name))
    if target == "api_feedgroup":
        # Base settings (call 6) as the permission page reads them: permissions
        # outside 1 and 2, an alerttype of 0, values of the wrong type; and
        # members (call 8) with the batch invitation's mark.
        seeds.add(bytes([6, 0]) + b'{"groupname":"G","invite":0,"write":3,"replywrite":-1,"remove":9,'
                                  b'"replyremove":2,"alerttype":0,"alertfeed":1,"alertreply":0,"freeze":0}')
        seeds.add(bytes([6, 0]) + b'{"groupname":"G","invite":"2","write":1.5,"alerttype":0,'
                                  b'"alertfeed":"1","freeze":2,"host":"h","path":"/p","width":-1}')
        seeds.add(bytes([6, 0]) + b'{"alerttype":0}')
        seeds.add(bytes([8, 0]) + b'{"users":[{"user":"1001","membertype":2,"autojoin":0},'
                                  b'{"user":1002,"membertype":1,"autojoin":1},{"user":"x","membertype":"2"}]}')
    if target == "api_note":
        # The refusals of post_note (call 4): stopped users (403), too many
        # recipients (413, bit 5), an attached vote the service refused (400, 1019).
        seeds.add(bytes([4, 5]) + b'{"error":"invalid_users","invalid_users":[1002,"1003",-1]}')
        seeds.add(bytes([4, 5]) + b'{"error":"forbidden"}')
        seeds.add(bytes([4, 32]) + b'{"error":"max_usercount","max_usercount":30}')
        seeds.add(bytes([4, 32]) + b'{"error":"max_usercount"}')
        seeds.add(bytes([4, 3]) + b'{"errorCode":1019,"status":400,"timestamp":1700000000}')
        # What the note viewer and the box show: HTML contents, 60 people in
        # overlapping to, cc and bcc lists, files of deleted owners (calls 0 and 1).
        people = lambda ids: [{"user": u, "readtime": 1700000100 if u % 2 else 0} for u in ids]
        viewed = {"team": 1, "note": 77, "user": 1002, "type": 2,
                  "to": people(range(1001, 1041)), "cc": people(range(1031, 1051)),
                  "bcc": people(range(1045, 1061)), "title": "<b>All</b> hands",
                  "content": '<p onclick="x()">Hi <a href="javascript:alert(1)">a</a> @{1002,Mina}'
                             ' #{9002}<script>alert(2)</script><img src="file:///etc/passwd"></p>',
                  "tagusers": "1002|", "tagfeeds": "9002|9999",
                  "files": [{"id": "f1", "owner": None, "type": "image", "name": "gone.png",
                             "thumbnail": {"host": "", "path": "/t/1", "width": 0, "height": 0}},
                            {"id": "f2", "owner": None, "type": "video", "name": "v.mp4"},
                            {"id": "f3", "owner": "1002", "type": "file", "name": "a.pdf"}]}
        seeds.add(bytes([1, 0]) + json.dumps(viewed).encode("utf-8"))
        seeds.add(bytes([0, 0]) + json.dumps({"notes": [viewed, dict(viewed, note=76, files=[])]}).encode("utf-8"))
    # A reply with a "Date" header, for the readers that read it.
    for call in range(calls):
        seeds.add(bytes([call, 16]) + b"Wed, 01 May 2024 02:00:00 GMT\n{}")
    write_seeds(target, sorted(seeds))
    write_dict(target, sources)

# The poll answer.
write_seeds("event_records", [fixture("events_all.json"), b'{"events": []}', b'{"events": [{"type": "chat.message"}]}'])
write_dict("event_records", ["src/api/records/event_records.cpp"])

write_seeds("org_lists", [bytes([v]) + fixture(f) for v in (1, 2) for f in ("org_v1.json", "org_v3.json")])
write_dict("org_lists", ["src/api/OrganisationLists.cpp"])

extras = scripted("tst_messageextras.cpp")
conference = [
    b'{"2":{"type":"videooffice","conf_urls":[{"userId":"me@morv.example","conUrl":"https://morv.zentro.example/c/1"},'
    b'{"userId":"me@morv.example","conUrl":"javascript:alert(1)"}]}}',
    b'{"2":{"type":"videooffice","conf_urls":{}}}', b'{"2":[]}',
]
results = [b'[{"userId":"me@morv.example","conUrl":"https://morv.zentro.example/c/1"}]', b'[1,"x",null]', b'{}']
write_seeds("message_extras", sorted({bytes([m]) + e for m in range(3) for e in extras + [b"{}"]}
                                     | {bytes([3]) + c for c in conference} | {bytes([4]) + r for r in results}))
write_dict("message_extras", ["src/api/MessageExtras.cpp", "src/customer/MorvTalkUtil.cpp"])

write_seeds("groupware_count", [b'{"data":"3"}', b'{"data":3}', b'{"data":"-0012"}', b'{"data":"99999999999"}',
                                b'{"data":null}', b'<html>', b''])
write_dict("groupware_count", [], ["data"])

# The Notices badge's count reply: {"count": n}.
write_seeds("notice_count", [b'{"count":7}', b'{"count":0}', b'{"count":-4}', b'{"count":2.5}', b'{"count":"5"}',
                             b'{"count":1e300}', b'[1]', b'{"count":'])
write_dict("notice_count", [], ["count"])


def qstring(text):
    data = text.encode("utf-16-be")
    return len(data).to_bytes(4, "big") + data


def message(text):
    body = qstring(text)
    return len(body).to_bytes(2, "big") + body


# Command URLs as a browser hands them to the scheme handler: encoded, long,
# of another scheme; a copy forwards only the message's type, never the URL.
browser_urls = [
    "zentro://chat/?team=1&account=mina.park%40bluefield.example",
    "ZENTRO://chat/?team=1&account=mina.park@bluefield.example",
    "zentro://chat%2F%3Fteam%3D1%26account%3Da%40b",
    "zentro://chat/?team=%31&account=a%40b&account=c@d",
    "zentro://chat/?team=1&account=" + "a" * 4000 + "@b.example",
    "zentro://chat/?" + "&".join("team=%d" % i for i in range(500)),
    "zentro:chat/?team=1&account=a@b",
    "https://bluefield.example/chat/?team=1&account=a@b",
    "javascript:alert(1)//chat/?team=1",
]
write_seeds("ipc_message", [message("1"), message("2"), message("x"), b"\x00\x04\xff\xff\xff\xff", b"\x7f\xff"]
            + [message(url) for url in browser_urls[:3]] + [message("2" + "0" * 3000)])

commands = ["chat/?team=1&account=a@b", "chat/?team=18446744073709551615&account=x", "__empty__", "open/?x=1"]
# What reaches the block of those: the text after "zentro://", whatever it holds.
commands += [url.split("//", 1)[1] if url.lower().startswith("zentro://") else url for url in browser_urls]
blocks = [bytes([1]) + c.encode() for c in commands]
blocks += [bytes([0]) + len(c).to_bytes(4, "big") + c.encode() for c in commands]
blocks += [bytes([0]) + b"\xff\xff\xff\xff", bytes([0]) + b"\x00\x10\x00\x00abc"]
write_seeds("command_block", blocks)

write_seeds("settings_global", [
    b"\x00[Option]\nAutoLogin=true\nchost=host.example\ncport=70000\nDebug=1\nLanguage=ko\nTextScale=125\n",
    b"\x00[Option]\nId=00ff\nToken=zz\nData=@ByteArray(abc)\nTextScale=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x7d)\n",
    b"\x01demo@zentro.example", b"\x02token", b"\x03data",
    # What the general preferences page may find: a language and a text size it does not offer.
    b"\x00[Option]\nLanguage=ZH-tw\nTextScale=110\nAutoRunOnBoot=maybe\nAutoLogin=1\n",
    b"\x00[Option]\nLanguage=\nTextScale=-5\nAutoLogin=@Invalid()\n",
    # The start-with-the-session entry as the desktop's settings turned it off, or not.
    b"\x04[Desktop Entry]\nType=Application\nExec=\"/usr/bin/zentro\"\nHidden=true\n",
    b"\x04[Desktop Entry]\nX-GNOME-Autostart-enabled=false\nX-GNOME-Autostart-enabled=true\n"
    b"[Desktop Action x]\nHidden=true\n",
    b"\x04 [Desktop Entry] \n Hidden = TRUE \r\n=\n[\n",
])
write_seeds("settings_user", [
    b"\x00[MainConfig]\nMainWndPos=100, 200\nMainWndDefaultModeSize=800, 600\nMainWndSplitSizes=1, 2, 3\n"
    b"MainThemeColor=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\x12\\x12\\x34\\x34\\x56\\x56\\0\\0)\n"
    b"ArimiInactiveCategoryAlarm=1, 2\nAutoLockTime=abc\nMainWndState=@ByteArray(\\0\\x1)\n"
    b"[Information]\nFirstFileDownload=false\nLastOpenDirPath=/tmp\n",
    b"\x00[MainConfig]\nMainWndPos=@Invalid()\nMainThemeColor=#123456\nPreviewPaintColor=red\n",
    b"\x0112345", b"\x01-1",
    # What the preference pages may find: values none of their controls offer.
    b"\x00[MainConfig]\nDownPathRouting=perhaps\nDownPathTarget=\nCloseDownWnd=yes please\nP2PAutoAccept=a, b\n"
    b"DepTreeItemBehavior=7\nChatNewlineType=5\nAutoLockTime=7\nSystemIdleCheckMin=0\nPushAnimation=2\n"
    b"GroupFeedMini=2x\nMainThemeColor=not a colour\nDovraPathTarget=\n",
    b"\x00[MainConfig]\nDepTreeItemBehavior=-3\nSystemIdleCheckMin=-1\nAutoLockTime=99999999999\n"
    b"PushAnimation=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\nUserFavorites=0\n",
])
INI = ["[MainConfig]", "[Information]", "[Option]", "@Variant(", "@ByteArray(", "@Invalid()", "\\x", "\\0", "\n"]
write_dict("settings_user", ["src/app/UserConfig.cpp"], INI, json=False)
write_dict("settings_global", ["src/app/GlobalConfig.cpp", "platform/Autostart.cpp"],
           INI + ["[Desktop Entry]", "Hidden=true", "X-GNOME-Autostart-enabled=false"], json=False)

rich_seeds = {bytes([m, k]) + t for m in range(10) for k in (0, 1) for t in [
    "hi @{42,Mina Park} see #{123}".encode(), b"@{1,a}@{2,b}#{1}#{2}", b"#{", b"@{5,#{1}}", b"#{007}x",
    "@{5,Kim \U0001F600}\u263a#{1}\U0001F600 @{6,a}b}".encode(), b"@{7,x}@{7,x} \t\n @{8,x y}"]}
# A message of 5,000 tokens in documents, with and without a member list:
# converted in one pass it takes a fraction of the 1 s limit; searched again
# after each token (quadratic time) it takes seconds and fails the target.
many = "".join("#{%d}@{%d,N} " % (i, 42 if i % 3 else 7) for i in range(2500)).encode()
rich_seeds |= {bytes([5, k]) + many for k in (0, 1)}
# And a message of one kind of token, as many as fit in the target's 64 KB
# (16,000 tags, 10,900 mentions), as text and in documents: the kind with no
# more hits must not be searched for again to the end of the text after
# every token of the other, nor every range rendered before a tag compared
# and moved at each tag; either takes seconds here.
one_kind = [b"#{7}" * 16000, b"@{7,N}" * 10900]
rich_seeds |= {bytes([m, k]) + t for m in (1, 2, 3, 5, 6) for k in (0, 1) for t in one_kind}
# The feed list's copy of a changed post: long lines, many lines, a pair at
# the cut, HTML paragraphs.
rich_seeds |= {bytes([7, k]) + t for k in (0, 1) for t in [
    ("a" * 99 + "\U0001F389" + "z").encode(), "\n".join(str(i) for i in range(9)).encode(),
    b"<p>1</p><p>2</p><p>3</p><p>4</p><p>5</p><p>6</p><img src=\"x.png\">", ("\u00e9" * 150).encode()]}
write_seeds("rich_text", sorted(rich_seeds))
write_dict("rich_text", [], ["@{", "#{", "}", ","], json=False)

# The HTML gate: the hostile markup of the gate's tests (tests/support/
# HostileHtml.h, its addresses on a closed port), an office paste, deep nesting
# and tables one in the other, bare and with cells deep down.
def hostile_html():
    text = read("tests/support/HostileHtml.h")
    seeds = []
    for block in re.findall(r"cases\.append\(\s*\{(.*?)\}\s*\);", text, re.S):
        literals = re.findall(r'"((?:[^"\\]|\\.)*)"|(QStringList)', block)
        parts = []
        for literal, marker in literals[1:]:
            if marker:
                break
            parts.append(literal)
        html = "".join(parts).encode().decode("unicode_escape").encode("latin-1").decode("utf-8")
        seeds.append(html.replace("{svc}", "http://127.0.0.1:1").encode())
    return seeds


html_seeds = hostile_html()
html_seeds += [b"<html xmlns:o=x><head><style>p.MsoNormal{margin:0}</style></head><body><p class=MsoNormal "
               b"style='color:red;font-family:Calibri'>a<o:p></o:p></p><table border=1><tr><td width=9>b</td></tr>"
               b"</table></body></html>", b"<div>" * 1000 + b"deep" + b"</div>" * 1000,
               b"<table><tr><td>" * 40 + b"x" + b"</td></tr></table>" * 40,
               b"<table><tr><td>" * 6 + b"<table>" + (b"<tr>" + b"<td>c</td>" * 10 + b"</tr>") * 200 + b"</table>"
               + b"</td></tr></table>" * 6]
# What the gate's one reading of markup models as the page reads it:
# content the page reads as markup (noembed, noscript), foreign content
# ended by a tag the pass leaves out, comments left open, references before
# a dropped piece, framesets, forms, templates, CDATA, and formatting
# elements the page opens again in every block, each also behind a prefix.
reading = [b"<p>Before</p><svg><meta>Hello <b>world</b></svg><p>After</p>", b"before<!-- hidden <b>bold</b> more",
           b"<xmp><b>x</b></xmp>", b"<xmp><script></script>text</xmp>", b"&copy<!-- x -->2024", b"&amp<!---->;x",
           b"&#169<!---->2 &#x41&#x41<!---->B &notin<!---->;", b"x" + b"<frameset>" * 511 + b"<b>after</b>",
           b"<div><frameset><frame>y", b"<div><form><div>a</form>b</div>c</div><form>d</form>e",
           b"<math><mi><![CDATA[x<b>y]]></mi></math>z", b"<select><textarea>x</textarea>After",
           b"<template><col><noframes>x</noframes>y</template>z", b"<table> <meta>x<tr><td>y",
           b"<listing><!-- c -->\nx", b"<b>1<div>2</b>3</div>4<a href=1>a<div>b<a href=2>c</a>d</div>",
           b"<p><marquee><b>x<p>y</marquee>z<table><td><i>c</td></table>w"]
shapes = [b"<p>" + b"".join(b"<font color=#%06x>" % i for i in range(64)) + b"<p>x" * 256,
          b"<p>" + b"".join(b"<b class=c%d>" % i for i in range(64)) + b"<p>x" * 256,
          b"<div>" + b"".join(b"<font color=#%06x>" % i for i in range(64)) + b"</div><div>x" * 256,
          b"<ul><li>" + b"".join(b"<i class=c%d>" % i for i in range(64)) + b"<li>x" * 256,
          b"<p>" + b"<b>" * 36 + b"<p>x" * 256, b"<link rel=stylesheet>" * 500, b"<style></style>" * 500,
          b"x<!---->" * 500, b"<math><mi>" + b"<![CDATA[x]]>y" * 300, b"<textarea>" + b"x<b>y</b>&amp; " * 300]
html_seeds += reading
html_seeds += [prefix + shape for prefix in [b"", b"<noembed>", b"<table>", b"<svg>", b"<math>", b"<template>",
                                              b"<select>"] for shape in shapes]
write_seeds("html_cleanup", html_seeds)
write_dict("html_cleanup", [], ["<", ">", "</", "<script", "<style>", "url(", "expression(", "@import", "javascript:",
                                "&#", "href=", "style=", "on", "<img src=", "<svg", "<iframe", "\\", "<!--", "-->",
                                "<scr<script>ipt>", "border=", "cellspacing=", "colspan=", "rowspan=", "size=",
                                "99999999", "1e9", "inf", "px", "pt", "em", "%", "/*", "*/", "color:", "font-size:",
                                "line-height:", "margin-top:", "padding:", "http:", "&#x200b;", "<table>", "<tr>",
                                "<td>", "<th>", "</td></tr></table>", "<caption>", "<noembed>", "<noscript>",
                                "<frameset>", "<xmp>", "<![CDATA[", "]]>", "<mi>", "<template>", "<select>",
                                "<textarea>", "&copy", "&amp", "&#169", "<font color=", "<b class=", "</div><div>",
                                "<li>", "<meta>", "<link>", "<!---->", "<marquee>", "<form>", "</form>",
                                # "url(" in full-width letters, as the bytes of its UTF-8
                                "\uff55\uff52\uff4c(".encode().decode("latin-1")], json=False)

# The scanner reads any reply body: every fixture, and the edges of numbers,
# escapes and nesting.
scanner_seeds = [fixture(name) for name in sorted(os.listdir(FIX)) if name.endswith(".json")]
scanner_seeds += [b'{"a":9007199254740993,"b":-0,"c":1e400,"d":"\\ud83d\\ude00","e":"\\u0000"}',
                  b'[[[[[[[[[[]]]]]]]]]]', b'{"a":1,"a":2}', b'"\\uD800"', b'{"x":18446744073709551616}']
write_seeds("jsonscanner", scanner_seeds)
write_dict("jsonscanner", [], ["\\u", "\\ud83d", "e+", "E-", "-0", "true", "false", "null"])

# A user's extra object by edition: the first byte picks it.
extra_seeds = [
    b'{"tarvo":{"company_cd":"T","eng_name":"E","upload_limit":4096,"user_type":0,"auth_type":1,"bot_type":1}}',
    b'{"tarvo":{}}', b'{"tarvo":{"upload_limit":1e300,"user_type":"1"}}', b'{"tarvo":{"upload_limit":-5}}',
    b'{"qb":{"company_cd":"Q","user_type":"0","cu":1,"cn":"1","dn":"2","photo":{"insa":"a","office":"b"},"contractor":1}}',
    b'{"vesk":{"company_id":"C","company_host":"h","feyla_talk":"t"}}', b'{"morv":{"user_type":1,"executives":1}}',
    b'{}', b'[]', b'{"qb":[1,2]}',
]
write_seeds("user_extra", [bytes([e]) + s for e in range(8) for s in extra_seeds])
write_dict("user_extra", ["src/customer/user_extra.cpp"], [])

# A user record's birthday and status texts; the first byte picks the birthday mode.
profile_seeds = [
    b'{"birthday":"1990-02-30","status":"approval","message":"Out at sea"}',
    b'{"birthday":"-12-","status":"block"}', b'{"birthday":"0-0","status":"waiting","is_active":false}',
    b'{"birthday":"12-24","status":"exit"}', b'{"birthday":"1990-01-05","status":"deny"}',
    '{"birthday":"1985-03-07","status":"approval","message":"\U0001F600 \u263A https://example.com"}'.encode(),
    ('{"birthday":"' + "9" * 400 + '-1-1","message":"' + "long " * 2000 + '"}').encode(),
    b'{"birthday":"a-b-c"}', b'{}', b'[]',
]
write_seeds("profile_texts", [bytes([m]) + s for m in range(3) for s in profile_seeds])
write_dict("profile_texts", [], ['"birthday"', '"status"', '"message"', '"is_active"', "approval", "-"])

# The peer-to-peer frames: the list texts of the hostile-sender test, each
# offered to the receive window in both modes with a chunk and an end, and
# plain streams of several frames for the codec, read whole and in pieces.
def p2p_record(command, data=b""):
    return bytes([command]) + len(data).to_bytes(2, "big") + data


def p2p_frame(command, data=b""):
    payload = b"%04d" % command + data
    return b"%05d" % len(payload) + payload


hostile = read("tests/storage/tst_p2phostile.cpp")
lists = sorted({bytes(m, "utf-8").decode("unicode_escape").encode("utf-8")
                for m in re.findall(r'"(\?[^"]*)"', hostile)})
p2p_seeds = []
for text in lists:
    for window in (4, 5):
        p2p_seeds.append(bytes([window]) + p2p_record(3) + p2p_record(5, text) + p2p_record(4) + p2p_record(6)
                         + p2p_record(8, b"abc") + p2p_record(9) + p2p_record(9))
    stream = p2p_frame(3) + p2p_frame(5, text) + p2p_frame(6) + p2p_frame(8, b"abc") + p2p_frame(9)
    for mode in (0, 3):
        for piece in (0, 1, 7):
            p2p_seeds.append(bytes([mode, piece]) + stream)
for raw in (b"0001x0008", b"-0004abcd", b"00017" + b"x" * 17, b"99999"):
    p2p_seeds.append(bytes([4]) + p2p_record(3) + p2p_record(5, b"?a.bin|100|1|1|0") + p2p_record(6)
                     + p2p_record(8, b"abc") + p2p_record(0xff, raw))
    p2p_seeds.append(bytes([2, 3]) + raw)
# The listener's first frames and the relay's answers of the listener test.
listener = read("tests/storage/tst_p2plistener.cpp")
for m in re.findall(r'QByteArray\("([^"]*)"\)', listener):
    p2p_seeds.append(bytes([8]) + m.encode("utf-8"))
p2p_seeds.append(bytes([8]) + b"00101" + b"x" * 101)
p2p_seeds.append(bytes([8]) + p2p_frame(1, b"relay-key-1") + p2p_frame(3))
for answer in (b"0\r\n", b"1\r\n", b"2\r\n00009" + b"0003", b"1\r", b"12\r\n", b"x" * 20):
    p2p_seeds.append(bytes([9]) + answer)
write_seeds("p2p_frames", p2p_seeds)

names = sorted({bytes(m, "utf-8").decode("unicode_escape").encode("utf-8")
                for m in re.findall(r'"\?([^"|]*)\|', hostile)})
write_seeds("local_names", [b"\0".join(names), b"docs\0sub\0in.txt", b"..\0..\0etc\0passwd", b"/\0\\\0C:\0"]
            + names)
# The one local-name function takes the same names one at a time.
write_seeds("local_file_name", names)

# The backup document's fields (name, plain contents, markup, tag list, a
# reply): the demo's markup post and the hostile names.
demo_seed = read("tests/service/demo/seed.json")
markups = sorted({m.encode("utf-8").decode("unicode_escape").encode("utf-8")
                  for m in re.findall(r'"type": 2, "content": "((?:[^"\\]|\\.)*)"', demo_seed)})
# Tables whose cells carry backgrounds (a table's own goes to its cells)
# and absurd spacing.
table_markups = [
    b'<table><tr><td background="file:///home/sender/a.png">a</td>'
    b'<th background="https://tracker.example/th.png">b</th></tr></table>',
    b'<table background="https://tracker.example/t.png"><tr><td>a</td></tr></table>',
    b'<table><tr><td style="background-image:url(https://tracker.example/s.png)">a</td></tr></table>',
    b'<table><tr><td><table><tr><td background="https://tracker.example/n.png">a</td></tr></table>'
    b'</td></tr></table>',
    b'<table><tr><td rowspan="2" colspan="2" background="https://tracker.example/r.png">a</td>'
    b'<td>b</td></tr><tr><td>c</td></tr></table>',
    b'<table cellspacing="1e+08" cellpadding="1e+09" border="1e9"><tr><td style="padding: 1e8px">a</td>'
    b'</tr></table>',
]
write_seeds("backup_html", [b"\0".join([n, b"Plain https://x.example @{1,Kim} #{12}", m, b"1|2", b"<b>reply</b>"])
                            for n in names[:4] + [b""] for m in markups + table_markups + [b""]])

# The vote result file: names and titles with commas, quotes, breaks and
# formula starts, five fields to a line; the hostile names as titles.
vote_fields = ["Morgan, Alex", 'Lead "QA"', "line\nbreak", "=SUM(A1)", "+1", "-1", "@cmd", "\tx", "\rx",
               "Room 3, east", "\u00dcn\u00efcode \uac1c\ubc1c", "..hidden", "a:b"]
write_seeds("vote_export", [b"\0".join(f.encode("utf-8") for f in vote_fields), b"a\0b\0c\0d\0e\0f"]
            + names)

# The notices of the demo seed as the service sends them, and the notice
# texts of the list's test (long and multi-byte contents, links).
seed = json.loads(read("tests/service/demo/seed.json"))
notice_seeds = []
for n in seed["notes_votes_notices"]["notices"]:
    reply = {k: v for k, v in n.items() if k not in ("links", "user", "minutes_ago", "read")}
    reply["url"] = n.get("links", [])
    reply["created"] = 1766080800
    notice_seeds.append(json.dumps(reply, ensure_ascii=False).encode("utf-8"))
for literal in re.findall(r'<< "((?:[^"\\]|\\.)*)"', read("tests/notify/tst_arimilist.cpp")):
    notice_seeds.append(literal.encode("utf-8"))
notice_seeds += ["ü".encode("utf-8") * 600, "\U0001F600".encode("utf-8") * 300]
write_seeds("notice_text", sorted(set(notice_seeds)))
write_dict("notice_text", ["src/api/calls/notice_calls.cpp"],
           ["password/reset", "password/unlock", "javascript:", "https://", "&", "#", "%", "?"])

# The inspector's outputs that the inspection test scripts (its result rows
# and the outputs its test inspector prints).
pii_test = read("tests/customer/tst_piiinspection.cpp")
pii_seeds = set()
for literal in re.findall(r'"((?:[^"\\]|\\.)*== pii result(?:[^"\\]|\\.)*)"', pii_test):
    pii_seeds.add(literal.encode("utf-8").decode("unicode_escape").encode("latin-1"))
pii_seeds |= {b"", b"== pii result ==\n", b"== pii result end ==\n== pii result ==\n"}
write_seeds("pii_result", sorted(pii_seeds))
write_dict("pii_result", [], ["== pii result ==", "== pii result end ==", ":", "\r\n"], json=False)


# The Windows image headers of the content-check test (tests/customer/PeFiles.h).
def pe_image(characteristics, offset=0x40, cut=None):
    dos = bytearray(0x40)
    dos[0:2] = b"MZ"
    dos[0x3C:0x40] = offset.to_bytes(4, "little")
    pe = bytearray(32)
    pe[0:4] = b"PE\0\0"
    pe[22:24] = characteristics.to_bytes(2, "little")
    image = bytes(dos + pe)
    return image[:cut] if cut else image


write_seeds("pe_header", [pe_image(0x0102), pe_image(0x2102), pe_image(0x0100), pe_image(0x0102, cut=0x54),
                          pe_image(0x0102, cut=0x3E), pe_image(0x0102, 0x7FFFFFF0, 0x40),
                          pe_image(0x0102, 0xFFFFFFFF, 0x40), pe_image(0x0102, 0x02), b"", b"MZ"])

# The text patterns' test rows, and file-link messages whole, long and made
# to backtrack (tests/constants/tst_textpatterns.cpp).
pattern_test = read("tests/constants/tst_textpatterns.cpp")
pattern_seeds = set()
for literal in re.findall(r'<< "((?:[^"\\]|\\.)*)"', pattern_test):
    pattern_seeds.add(literal.encode("utf-8").decode("unicode_escape").encode("utf-8", "surrogatepass"))
link_host = "groupware.tarvo.example"
down = "https://%s/sso/fileDown_sso.jsp?id=7" % link_host
read_open = "https://%s/sso/fileReadOpen_sso.jsp?id=7" % link_host
for brk in ("\n", "\r\n"):
    pattern_seeds.add(brk.join(["Plan.xlsx", down, "[Attachment]", read_open]).encode("utf-8"))
pattern_seeds.add("\n".join(["T", down.upper(), "[A]", read_open.upper()]).encode("utf-8"))
pattern_seeds.add("\n".join([(down + "\r") * 200, "[" * 100, "]" * 100, read_open]).encode("utf-8"))
pattern_seeds.add(b"<p><!--x--><abbr>a</abbr><br/><!DOCTYPE html></p>")
pattern_seeds.add(b"010-(1234)<5678>")
write_seeds("text_patterns", sorted(pattern_seeds))
write_dict("text_patterns", [], ["\r\n", "https://", "http://", link_host, "/sso/fileDown_sso.jsp",
                                 "/sso/fileReadOpen_sso.jsp", "[", "]", "<", ">", "</", "<!--", "-->", "(", ")",
                                 "-", "#", "@{", "}"], json=False)

# The Kessatalk directory's data sets, status bytes and SOAP answers, as the
# tests' own directory and status server write them (tests/customer/
# tst_kessatalk*.cpp, tests/service/KessatalkDirectory.cpp).
sync_test = read("tests/customer/tst_kessatalksync.cpp")
directory_seeds = {('<NewDataSet xmlns="">%s</NewDataSet>' % rows).encode("utf-8")
                   for rows in re.findall(r'"(<Table1?>(?:[^"\\]|\\.)*)"', sync_test)}
directory_seeds.add('<NewDataSet xmlns=""><Table diffgr:id="Table1" xmlns:diffgr="urn:x"><ID>kim</ID>'
                    '<내선>4101</내선><핸드폰>010-1</핸드폰><부재>R&amp;D</부재><거래처직원여부>Y</거래처직원여부>'
                    '</Table><Table1><ID>lee</ID></Table1></NewDataSet>'.encode("utf-8"))
directory_seeds.add(b"<NewDataSet><Table><ID>a</ID></Table><Table><ID>b")
write_seeds("kessatalk_directory", sorted(directory_seeds))
write_dict("kessatalk_directory", [], ["<Table>", "</Table>", "<Table1>", "<ID>", "</ID>", "&amp;", "<![CDATA[",
                                       "내선", "핸드폰", "부재", "인수인계자", "거래처직원여부"], json=False)
write_seeds("hotline_status", [bytes([n]) + s for n in (0, 3, 7) for s in [
    b"4101_1\r\n4102_2\r\n", b"1234_1,5678_2", b"41\x0001_1\r\n", b"4101_1|4102_1\t4103_3", b"410_1", b"_1_1"]])
soap_env = ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s"%s><soap:Body>'
            '<Get_ZENTRO_Organization_LiveResponse xmlns="http://directory.kessatalk.example/">%s'
            '</Get_ZENTRO_Organization_LiveResponse></soap:Body></soap:Envelope>')
soap12, soap11 = "http://www.w3.org/2003/05/soap-envelope", "http://schemas.xmlsoap.org/soap/envelope/"
schema = '<xs:schema id="NewDataSet" xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:element name="N"/></xs:schema>'
data_set = '<NewDataSet xmlns=""><Table><ID>kim</ID><내선>4101</내선></Table></NewDataSet>'
result = "<Get_ZENTRO_Organization_LiveResult>%s</Get_ZENTRO_Organization_LiveResult>"
soap_seeds = [
    soap_env % (soap12, "", result % (schema + data_set)),
    soap_env % (soap11, "", result % (schema + data_set)),
    soap_env % (soap12, "", result % (data_set + schema)),
    soap_env % (soap12, "", result % schema),
    soap_env % (soap12, "", ""),
    soap_env % (soap12, "", "<Unknown/>" + result % ("<x/>" + schema + data_set + "<y/>")),
    ('<soap:Envelope xmlns:soap="%s"><soap:Header><h:S xmlns:h="urn:x" soap:mustUnderstand="true">1</h:S>'
     '</soap:Header><soap:Body/></soap:Envelope>') % soap12,
    ('<soap:Envelope xmlns:soap="%s"><soap:Body><soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value>'
     '<soap:Subcode><soap:Value>a:b</soap:Value></soap:Subcode></soap:Code><soap:Reason><soap:Text xml:lang="en">'
     'down</soap:Text></soap:Reason><soap:Detail><i>x</i></soap:Detail></soap:Fault></soap:Body>'
     '</soap:Envelope>') % soap12,
    ('<soap:Envelope xmlns:soap="%s"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode>'
     '<faultstring>down</faultstring><detail><xsd:string xmlns:xsd="http://www.w3.org/2001/XMLSchema">x'
     '</xsd:string></detail></soap:Fault></soap:Body></soap:Envelope>') % soap11,
]
write_seeds("kessatalk_soap", [s.encode("utf-8") for s in soap_seeds])
write_dict("kessatalk_soap", [], [soap12, soap11, "http://www.w3.org/2001/XMLSchema", "Envelope", "Body",
                                  "Header", "Fault", "mustUnderstand", "Get_ZENTRO_Organization_LiveResponse",
                                  "Get_ZENTRO_Organization_LiveResult", "schema", 'href="#', 'id="'], json=False)

# The viewer's loading step: small pictures of the four formats the demo's
# files come in, and PNG headers claiming 60,000 x 60,000 and 0 x 0.
def png_image(width, height, rows=None):
    import struct
    import zlib

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    if rows is None:
        rows = b"".join(b"\0" + b"".join(bytes((x * 40 % 256, y * 60 % 256, 128)) for x in range(width))
                        for y in range(height))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def bmp_image(width, height):
    import struct
    row = b"".join(bytes((x * 30 % 256, 90, 200)) for x in range(width))
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info)) + info + pixels


gif_1x1 = (b"GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
           b",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;")
import base64
jpeg_16x12 = base64.b64decode("/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYnKSopGR8tMC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCj/wAARCAAMABADASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAf/xAAaEAABBQEAAAAAAAAAAAAAAAAABBUWUmOh/8QAFQEBAQAAAAAAAAAAAAAAAAAABAb/xAAZEQABBQAAAAAAAAAAAAAAAAAAAwQVF2H/2gAMAwEAAhEDEQA/AJxD8+CH58Ls2JaBsS0B2m90oIJI/9k=")
write_seeds("viewer_image", [png_image(8, 6), jpeg_16x12, gif_1x1, bmp_image(7, 5),
                             png_image(60000, 60000, rows=b"\0"), png_image(0, 0, rows=b""), b""])

# A download's length headers (range, length, coding): those the download
# tests send, and ones no service should.
write_seeds("download_length", [b"bytes 0-57/482133\x0058", b"\x00482133", b"\x0058\x00gzip",
                                b"bytes */482133\x000", b"bytes 0-57/*\x0058", b"bytes 5-9/-3\x00-1",
                                b"bytes 0-0/99999999999999999999\x001", b"\x00 12 \x00identity",
                                b"\x0016\x00identity, GZIP", b"\x00\x00 ,, identity ,", b"\x00\x00x-gzip"])
write_dict("download_length", [], ["bytes ", "/", "-", "*", "\0", "gzip", "identity", ",", "deflate"],
           json=False)

# HTTP answers as the test service and other servers send them: lengths,
# chunks, informational answers first, a body to the close, and broken heads.
write_seeds("http_reply", [
    b"\x07HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
    b"\x03HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\n{}",
    b"\x05HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nwiki\r\n0\r\nX: y\r\n\r\n",
    b"\x01HTTP/1.0 200 OK\r\n\r\nuntil the close",
    b"\x10HTTP/1.1 204 No Content\r\n\r\n",
    b"\x02HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 7\r\n\r\nhello",
    b"\x09HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n",
    b"\x04HTTP/1.1 999 \n\n",
])
write_dict("http_reply", [], ["HTTP/1.1 ", "HTTP/1.0 ", "\r\n", "\r\n\r\n", "Content-Length: ",
                              "Transfer-Encoding: chunked", "Connection: close", " 200 OK", " 100 Continue",
                              ";ext=1", "0\r\n\r\n"], json=False)
