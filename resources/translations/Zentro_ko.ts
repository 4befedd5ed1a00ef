<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>HeadWidget</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Not signed in</translation>
    </message>
    <message>
        <source>%0 before Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 before Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 before Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0M %1D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0M %1D %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0Y %1M %2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0Y %1M %2D %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0Y %1M %2D (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM %0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM %0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM %0hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM %0hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can&apos;t support tray icon.</source>
        <translation>Can&apos;t support tray icon.</translation>
    </message>
    <message>
        <source>image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[plan] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[progress] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[done] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[hold] %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorUpdater</name>
    <message>
        <source>Checking the versions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading setup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify setup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t download version info file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to check version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It must be updated..
If you do not update, you should normally use.
Do you want to update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs to be updated.
Do you want to update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update file download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update file download failed.
Download it from our website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application will be terminated because no update has been completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionDlg</name>
    <message>
        <source>Program Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opensource license</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextBrowser</name>
    <message>
        <source>Register Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollButtonWidget</name>
    <message>
        <source>◀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickWidget</name>
    <message>
        <source>DatePickWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimePickWidget</name>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations will be sent at the set time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the date and time correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the reservation time within 6 months.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePickWidget</name>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiPickWidget</name>
    <message>
        <source>EmojiPickWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celebration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>travel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimpleTextEditDlg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinPickWidget</name>
    <message>
        <source>Basic color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmoticonPickWidget</name>
    <message>
        <source>EmoticonPickWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvo_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvo_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvo_3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvo_4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvo_5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvo_6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qb_8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
