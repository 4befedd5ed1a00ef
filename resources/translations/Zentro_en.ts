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
<context>
    <name>DatePickWidget</name>
    <message>
        <source>DatePickWidget</source>
        <translation>DatePickWidget</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>DateTimePickWidget</name>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Reservations will be sent at the set time.</source>
        <translation>Reservations will be sent at the set time.</translation>
    </message>
    <message>
        <source>Please enter the date and time correctly.</source>
        <translation>Please enter the date and time correctly.</translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>Please set the reservation time to a time later than the current time.</translation>
    </message>
    <message>
        <source>Please set the reservation time within 6 months.</source>
        <translation>Please set the reservation time within 6 months.</translation>
    </message>
</context>
<context>
    <name>TimePickWidget</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>EmojiPickWidget</name>
    <message>
        <source>EmojiPickWidget</source>
        <translation>EmojiPickWidget</translation>
    </message>
    <message>
        <source>people</source>
        <translation>people</translation>
    </message>
    <message>
        <source>nature</source>
        <translation>nature</translation>
    </message>
    <message>
        <source>food</source>
        <translation>food</translation>
    </message>
    <message>
        <source>celebration</source>
        <translation>celebration</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>activity</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>travel</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objects</translation>
    </message>
</context>
<context>
    <name>SimpleTextEditDlg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SkinPickWidget</name>
    <message>
        <source>Basic color</source>
        <translation>Basic color</translation>
    </message>
    <message>
        <source>Recommended color</source>
        <translation>Recommended color</translation>
    </message>
</context>
<context>
    <name>EmoticonPickWidget</name>
    <message>
        <source>EmoticonPickWidget</source>
        <translation>EmoticonPickWidget</translation>
    </message>
    <message>
        <source>tarvo_1</source>
        <translation>tarvo_1</translation>
    </message>
    <message>
        <source>tarvo_2</source>
        <translation>tarvo_2</translation>
    </message>
    <message>
        <source>tarvo_3</source>
        <translation>tarvo_3</translation>
    </message>
    <message>
        <source>tarvo_4</source>
        <translation>tarvo_4</translation>
    </message>
    <message>
        <source>tarvo_5</source>
        <translation>tarvo_5</translation>
    </message>
    <message>
        <source>tarvo_6</source>
        <translation>tarvo_6</translation>
    </message>
    <message>
        <source>qb_1</source>
        <translation>qb_1</translation>
    </message>
    <message>
        <source>qb_2</source>
        <translation>qb_2</translation>
    </message>
    <message>
        <source>qb_3</source>
        <translation>qb_3</translation>
    </message>
    <message>
        <source>qb_4</source>
        <translation>qb_4</translation>
    </message>
    <message>
        <source>qb_5</source>
        <translation>qb_5</translation>
    </message>
    <message>
        <source>qb_6</source>
        <translation>qb_6</translation>
    </message>
    <message>
        <source>qb_7</source>
        <translation>qb_7</translation>
    </message>
    <message>
        <source>qb_8</source>
        <translation>qb_8</translation>
    </message>
</context>
<context>
    <name>DepartmentFavoritesNameDlg</name>
    <message>
        <source>DepartmentFavoritesNameDlg</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Please enter favorites group name.</source>
        <translation>Enter a group name.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</source>
        <translation>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>MsgListModel</name>
    <message>
        <source>sir</source>
        <translation>Mr / Ms</translation>
    </message>
    <message>
        <source>%0 invite %1.</source>
        <translation>%0 invited %1.</translation>
    </message>
    <message>
        <source>%0 quit.</source>
        <translation>%0 left.</translation>
    </message>
    <message>
        <source>%0 banish %1.</source>
        <translation>%0 expensed %1.</translation>
    </message>
    <message>
        <source>This message has been deleted.</source>
        <translation>Deleted message.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%0 has invited %1 and %2 others.</source>
        <translation>%0 has invited %1 and %2 others.</translation>
    </message>
</context>
<context>
    <name>MsgListItemDelegate</name>
    <message>
        <source>AllView</source>
        <translation>View all</translation>
    </message>
</context>
<context>
    <name>LongMsgView</name>
    <message>
        <source>You do not have permission.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>Deleted post.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
</context>
<context>
    <name>FileDownloadDlg</name>
    <message>
        <source>Open File</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>MsgRevertDlg</name>
    <message>
        <source>Return to reply</source>
        <translation>Back to reply</translation>
    </message>
</context>
<context>
    <name>RoomListDlg</name>
    <message>
        <source>You do not have permission.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>NotificationOff</source>
        <translation>Notifications off</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>Chat room backup</translation>
    </message>
    <message>
        <source>PinChattingRoomOn</source>
        <translation>Fixing the top of the chat room</translation>
    </message>
    <message>
        <source>PinChattingRoomOff</source>
        <translation>Top of the chat room</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>Change the chat room name</translation>
    </message>
    <message>
        <source>ExitChattingRoom</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>HideChattingRoom</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>An error has occurred while communicating with the sever.</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>Enter chat room name.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>Unknown error occurred.</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>Change to the exit room and conversations are not deleted.
Are you sure you want to leave this chat room?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>Are you sure you want to leave the selected chat room?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>Are you sure you want to send the file to %0?</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>[FileSend]</source>
        <translation>[Send file]</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Room Name search</source>
        <translation>Search chat room</translation>
    </message>
</context>
<context>
    <name>QuickChatWidget</name>
    <message>
        <source>QuickChatWidget</source>
        <translation>Quick chat</translation>
    </message>
</context>
<context>
    <name>DepartmentDlg</name>
    <message>
        <source>Fellow search</source>
        <translation>Search colleagues</translation>
    </message>
</context>
<context>
    <name>RoomSearchWidget</name>
    <message>
        <source>Msgs search</source>
        <translation>Search conversation</translation>
    </message>
    <message>
        <source>Global Search</source>
        <translation>Search in total</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Search for questions.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Search again by entering at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>Unknown error occurred.</translation>
    </message>
    <message>
        <source>%0peoples</source>
        <translation>%0</translation>
    </message>
</context>
<context>
    <name>MsgReadView</name>
    <message>
        <source>MoreView past</source>
        <translation>See More</translation>
    </message>
    <message>
        <source>MoreView recent</source>
        <translation>See More</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Msgs search</source>
        <translation>Search conversation</translation>
    </message>
    <message>
        <source>Feeds post, #feed number search</source>
        <translation>Search posts</translation>
    </message>
</context>
<context>
    <name>SearchRetMsgWidget</name>
    <message>
        <source>Goto Chat</source>
        <translation>Go to chat</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Search for questions.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Search again by entering at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>Unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>SearchRetFeedWidget</name>
    <message>
        <source>Goto Feed</source>
        <translation>Go to feed</translation>
    </message>
    <message>
        <source>all group feed</source>
        <translation>Full Group Feed</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Search for questions.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Search again by entering at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>Unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>FeedDetailView</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>There are comments in progress. Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingDlg</name>
    <message>
        <source>FeedGroupOrderingCation</source>
        <translation>Change order of favorites</translation>
    </message>
    <message>
        <source>Would you like to close the window without saving your changes?</source>
        <translation>Without saving changes
Would you like to close the window?</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>Unknown error has occurred. Please try again.</translation>
    </message>
</context>
<context>
    <name>ContentsEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Undo(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Redo(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cut(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Copy(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Paste(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>Clear style</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>Attached from drive</translation>
    </message>
    <message>
        <source>Image paste</source>
        <translation>Image paste</translation>
    </message>
    <message>
        <source>Text paste</source>
        <translation>Text paste</translation>
    </message>
</context>
<context>
    <name>AtTagListItemDelegate</name>
    <message>
        <source>If you select a group Feeds
You can use the tagging feature.</source>
        <translation>You may tag post after selecting group.</translation>
    </message>
    <message>
        <source>member</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>not member</source>
        <translation>Not member</translation>
    </message>
    <message>
        <source>colleague</source>
        <translation>Colleague</translation>
    </message>
    <message>
        <source>not colleague</source>
        <translation>Not colleague</translation>
    </message>
</context>
<context>
    <name>ShapTagWidget</name>
    <message>
        <source>ShapTagWidget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
