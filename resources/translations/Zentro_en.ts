<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>%0 secs</translation>
    </message>
    <message>
        <source>%0 before Min</source>
        <translation>%0 mins</translation>
    </message>
    <message>
        <source>%0 before Hour</source>
        <translation>%0 hrs</translation>
    </message>
    <message>
        <source>%0M %1D</source>
        <translation>%1 / %0</translation>
    </message>
    <message>
        <source>%0M %1D %2</source>
        <translation>%1 / %0 %2</translation>
    </message>
    <message>
        <source>%0Y %1M %2D</source>
        <translation>%1/ %0 %2</translation>
    </message>
    <message>
        <source>%0Y %1M %2D %3</source>
        <translation>%2 / %1 / %0 %3</translation>
    </message>
    <message>
        <source>%0Y %1M %2D (%3)</source>
        <translation>%0Y %1M %2D (%3)</translation>
    </message>
    <message>
        <source>AM %0:</source>
        <translation>AM %0:</translation>
    </message>
    <message>
        <source>PM %0:</source>
        <translation>PM %0:</translation>
    </message>
    <message>
        <source>AM %0hour</source>
        <translation>%0 o&apos;clock</translation>
    </message>
    <message>
        <source>PM %0hour</source>
        <translation>Afternoon %0 o&apos;clock</translation>
    </message>
    <message>
        <source>%0min</source>
        <translation>%0 minutes</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>tus</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>wed</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>thu</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>fri</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>sat</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>monday</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>tuesday</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>wednesday</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>thursday</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>friday</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>saturday</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>sunday</translation>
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
        <translation>Photo</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>file</source>
        <translation>File</translation>
    </message>
    <message>
        <source>[plan] %0</source>
        <translation>[plan] %0</translation>
    </message>
    <message>
        <source>[progress] %0</source>
        <translation>[progress] %0</translation>
    </message>
    <message>
        <source>[done] %0</source>
        <translation>[done] %0</translation>
    </message>
    <message>
        <source>[hold] %0</source>
        <translation>[hold] %0</translation>
    </message>
</context>
<context>
    <name>VorUpdater</name>
    <message>
        <source>Checking the versions...</source>
        <translation>Check the version...</translation>
    </message>
    <message>
        <source>Downloading setup file.</source>
        <translation>Download setup file.</translation>
    </message>
    <message>
        <source>Verify setup file.</source>
        <translation>Preparing for installation.</translation>
    </message>
    <message>
        <source>Don&apos;t download version info file.</source>
        <translation>Unable to receive version information.</translation>
    </message>
    <message>
        <source>Failed to check version information.</source>
        <translation>Failed to confirm version information.</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>The latest version is in use.</translation>
    </message>
    <message>
        <source>It must be updated..
If you do not update, you should normally use.
Do you want to update?</source>
        <translation>Update is mandatory.
If you don&apos;t update, normal use of application will be unavailable.
Would you like to update now?</translation>
    </message>
    <message>
        <source>Needs to be updated.
Do you want to update?</source>
        <translation>Client agent update is required.
Do you want to update?</translation>
    </message>
    <message>
        <source>Update file download failed.</source>
        <translation>Failed to download update file.</translation>
    </message>
    <message>
        <source>Update file download failed.
Download it from our website.</source>
        <translation>Failed to download update file.
Download via hompage.</translation>
    </message>
    <message>
        <source>Application will be terminated because no update has been completed.</source>
        <translation>Application will be terminated because update has not been completed.</translation>
    </message>
</context>
<context>
    <name>VersionDlg</name>
    <message>
        <source>Program Info</source>
        <translation>Program Info</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Open Source Licenses</translation>
    </message>
    <message>
        <source>opensource license</source>
        <translation>Open Source Licenses</translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation>Open Source Licenses</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>ContextEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>ContextBrowser</name>
    <message>
        <source>Register Schedule</source>
        <translation>Register Schedule</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>Regist Todo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>ScrollButtonWidget</name>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
</context>
</TS>
