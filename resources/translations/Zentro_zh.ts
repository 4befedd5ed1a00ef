<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AddNewFeedDlg</name>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave a message for colleagues in %0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After you select a group to post convey to your colleagues!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forcing Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compulsory notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strike through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you cancel a post?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select feed group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the attached vote?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was set the forcing push settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was release the forcing push settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote Enrollment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be posted.
Please check your vote again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot tag post numbers without permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed has posted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddNewTodoDlg</name>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a to-do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a description for the to-do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deadline can be set up to one year from now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can set up to %0 people in charge of tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a to-do title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you exclude yourself from the person in charge,
you will not be able to check your to-dos.
Do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-do registration is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to go to your to-do box?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Press [+]button to enter manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddUserDlg</name>
    <message>
        <source>Name search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%0users)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgreementDlg</name>
    <message>
        <source>Tarvo user guide message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo user guide title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArimiListWidget</name>
    <message>
        <source>sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to read notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to unread notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete read notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete unread notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all read notices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all unread notices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no QB notification message received.
Check the filter setting conditions at the top right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no arimi message received.
Check the filter setting conditions at the top right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no QB notification message found.
Check the filter setting conditions at the top right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no arimi message found.
Check the filter setting conditions at the top right.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArimiNotifyDlg</name>
    <message>
        <source>There is new notification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new %0 notification has arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new notification has arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send time: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArimiSelectModeDlg</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the function you want to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the functions to be used at any time after selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use full service(QBMessenger + QBArimi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only QBArimi(except for QBMessenger)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArimiWidget</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QBNotification box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only Action notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only unread notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only read notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide automatically alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification settings by system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn off %0 alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for sender, QB notification subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by sender, subject (notification retention period: 30 days)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you select a group Feeds
You can use the tagging feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colleague</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not colleague</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not member</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupBaseDlg</name>
    <message>
        <source>OpenFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupFeedDlg</name>
    <message>
        <source>Backup Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupNoteDlg</name>
    <message>
        <source>Backup Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupRoomDlg</name>
    <message>
        <source>RoomBackupDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No conversation history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFeedWidget</name>
    <message>
        <source>BookMark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomButtonsWidget</name>
    <message>
        <source>Push the button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoxInfoWidget</name>
    <message>
        <source>Deleted votes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeLogCommentEditor</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changelog Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeLogListItemDelegate</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadline Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeLogListWidget</name>
    <message>
        <source>Are you sure you want to delete your comment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeViewWidget</name>
    <message>
        <source>Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelSelectListWidget</name>
    <message>
        <source>Create chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChattingBackupDlg</name>
    <message>
        <source>ChattingBackup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatting backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Select within 6 months of today&apos;s date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* Only one chat room can be backed up at a time.&lt;/p&gt;&lt;p&gt;* Only text can be backed up, the following types are not backed up.&lt;/p&gt;&lt;p&gt;- Photos, videos, general files, vote&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re backing up your conversations.
Please do not close the window while it is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup failed.
Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a time period for backup.
Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only back up conversations that are no older than 6 months.
Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data to back up.
Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChattingDlg</name>
    <message>
        <source>Resend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emoticon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dovra folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chat room out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Total %0Count</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>chat room block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a file being transferred. Are you sure you want to cancel the transfer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chat room with a user on a team other than the currently active team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The absence information of %0 is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person who took over the task was %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid json obejct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can not send msg for user count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to send log files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try to p2p transmission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other files are already transferred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beyond the limited number of files to transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>storage capacity is exceeded could not upload the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to send the files directly to the members of this room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no members selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to banish selected members?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve read this far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start a video conference?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 is not logon in pc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckedOpen</name>
    <message>
        <source>This file can start programs and is not opened from here.
%0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file can run programs on your computer. Open it anyway?
%0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoachMarkWidget</name>
    <message>
        <source>Team information and switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can check the current team information and switch teams.                              
Notifications from other teams will appear on your profile icon.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColleagueSearchDlg</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColleagueSearchTree</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentsEdit</name>
    <message>
        <source>Attach From Drive</source>
        <translation type="unfinished"></translation>
    </message>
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
    <message>
        <source>Clear Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of this text is too large to show.</source>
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
    <name>CustomData_Kessatalk</name>
    <message>
        <source>Dial failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomFeedWidget</name>
    <message>
        <source>PostList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you select a groupfeed, you can only check the posts of a specific groupfeed.</source>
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
    <name>DepartmentDlg</name>
    <message>
        <source>Go to my department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PersonalFeedPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fellow search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main business</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?

When you delete a group, all colleagues in the group are removed
from your favorites list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to remove the selected coworker from your favorites list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot create group chat rooms with users from different teams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot send group notes to users on different teams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many colleagues selected. Add your email address directly from the compose window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%0 people)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no phone number.
Check the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentFavoritesNameDlg</name>
    <message>
        <source>DepartmentFavoritesNameDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter favorites group name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentSelectDlg</name>
    <message>
        <source>Add department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child departments are consolidated into parent departments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentTree</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Bookmarks can add up to %0 items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailReplyInput</name>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can attach up to %0 reply files at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailReplyItemWidget</name>
    <message>
        <source>See more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modify reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailReplyList</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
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
<context>
    <name>FGConfigAlarmPage</name>
    <message>
        <source>Notifications Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify setting success.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FGConfigAutoJoinPage</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Set this group feed as a batch-invite group feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all your colleagues to the groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add colleagues from a specific department to groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobTitle/Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add colleagues from specific jobtitle/positions to groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a feature that invites colleagues who meet the set conditions in bulk to this group feed.
It is not reflected automatically, so if necessary, you must invite colleagues by clicking the [Apply] button.
Colleagues that do not meet the criteria can be exported from the Export menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load auto invite settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup failed. Please check your selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FGConfigBanishPage</name>
    <message>
        <source>Name, Department search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View members not included in batch invitation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not export more than %0 at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you banish selected members? When you invite can join again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FGConfigChangeNamePage</name>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no change. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group name is already registered. Please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FGConfigChangePermissionPage</name>
    <message>
        <source>Functional-Unit Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this group feed to Functional-Unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in Functional-Unit list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collectively applied to members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting an initial value to the members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All members invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin only invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Feed Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Reply Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All members write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin only write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Feed Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Reply Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All members delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin only delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this group feed to fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in fixed groupfeed list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FGConfigDlg</name>
    <message>
        <source>GroupFeedSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appoint Admins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FGConfigQuitPage</name>
    <message>
        <source>Leave Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FeedGroup quit way..?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To leave the group, this group of articles, files, comments, etc, then You can not view or delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of Functional-Unit groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of fixed groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to leave the group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FGConfigSelectManagerPage</name>
    <message>
        <source>Appoint Admins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, Department search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do you release yourself in from administrator group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no designated administrator. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator settings failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator settings was success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedContentsBrowser</name>
    <message>
        <source>The rest of this post is too large to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedDetailView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddPin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RemovePin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a work in progress. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to release the pin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %0 pins are possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to unload and apply the first fixed post?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to pin the post to the top of the group feed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete posts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to modify the post?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this comment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a working window. Are you sure you want to cancel and go?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like peoples (%0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe to the group feed to see a list of people who have read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readed peoples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can participate in voting by subscribing to the group feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 people read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedFileList</name>
    <message>
        <source>Save to pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedGroupListItemDelegate</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Functional-Unit]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedGroupListWidget</name>
    <message>
        <source>There are no favorite group feeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try group feed favorites
from the entire group feed list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no group feed created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedGroupNameDlg</name>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Groupfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Groupfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a groupfeed that only invited members can see.
Private group feeds cannot be changed to public later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a group feed that anyone other than groupfeed members can see.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invited Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the members to invite to the groupfeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it is created as a public group feed, all employees of Quobarra can see the post.
If you don&apos;t want it, please create a private group feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>peoples</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create succeed a feed group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aleady exist groupname.
retry input groupname.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingDlg</name>
    <message>
        <source>FeedGroupOrderingCation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to close the window without saving your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingList</name>
    <message>
        <source>Enter a folder name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder name you entered is already in use.
Try using a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?
When you delete a folder,
all sub-items are released from Favorites.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedGroupUserDlg</name>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members (%0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to invite members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedGroupUserListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedInformList</name>
    <message>
        <source>DeleteRead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedInformListItemDelegate</name>
    <message numerus="yes">
        <source>%0 others</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 wrote a new post in %1 with %2 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in your posting with %1 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in %1&apos;s posting with %2 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to your comment with %1 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to %1&apos;s comment with %2 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to comment with %1 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 like your posting with %1 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your posting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 like your comment with %1 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply with %1 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply in %1&apos;s comment with %2 others.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are automatically invited to groupfeed %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 invite you in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 banish you in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 set the manager in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 release the manager in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 change notice board&apos;s name %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedListGuideItemWidget</name>
    <message>
        <source>Like 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you can create an feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a video, image and file containing the job description,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please share your thoughts with like and comment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have created a %0 team!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a feed group,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take advantage of the variety the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a feed group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the first feed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedListItemDelegate</name>
    <message>
        <source>MoreView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total files :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedListView</name>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupfeed setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no articles.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDownloadDlg</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File download has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Open is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File download is fail. This authorization may be missing or its contents will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup has been completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file did not arrive whole. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileForwardDlg</name>
    <message>
        <source>File Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to forward the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileRecvDlg</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileRecvDlgCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel by sender.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 is trying to transfer files. Would you like to receive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a large file transfer request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file write error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files did not arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSendDlg</name>
    <message>
        <source>FileSendDlgCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prepare to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %0&apos;s response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel by receiver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file size error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>socekt write error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not read the file you want to transfer. Please check it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 items were not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTransDlg</name>
    <message>
        <source>Auto Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user : %0, size : %1 / %2, speed : %3, remain time : %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 hours %1 minutes %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 minutes %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file rename error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTreeWidget</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupFeedWidget</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupListWidget</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupFeed, Folder Name Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Feedgroups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadWidget</name>
    <message>
        <source>Version %1</source>
        <translation type="vanished">Version %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation type="vanished">Not signed in</translation>
    </message>
    <message numerus="yes">
        <source>%0 before Sec</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Min</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Hour</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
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
    <message>
        <source>Open DOVRA folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WriteButtonTooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MakeGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch to lock mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>customer support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiniMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch minimode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FeedNotification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoteBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoteBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner &amp; Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NewsFeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch normalmode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to subscribe to the &apos;%0&apos; group feed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to unsubscribe to the &apos;%0&apos; group feed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file size is zero. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select below the 100MB file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to switch to QBMessenger user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to switch QBArimi user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 notices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageAttachList</name>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no attachments.
Press the button below and attach a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCropDlg</name>
    <message>
        <source>ImageCropDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageViewerCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item does not have an attached image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please play in a separate player after you save the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinOtherDlg</name>
    <message>
        <source>batch deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate users are excluded from the selected member list, so a total of %0 users is applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>member</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to my department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exclude contractor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD PARTY SOFTWARE THAT MAYE CONTAINED IN THIS APPLICATION.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>Connect to messenger server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect the messenger system.
Please check your PC network configuration and try again.

Do you try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login in progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentro Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSO Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reissue password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock password reset request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QB sso login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the employee integrated login screen.
If integrated login is not supported, please log in with your account (ID).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk password setting guide for employees
1. Log in to WensoTalk after integrated login
2. Menu button on the top right &gt; WensoTalk password setting menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password reset request for partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupware Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Caps Lock&gt; is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying sso login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSO login failed!
Please check your sso client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter your employee id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter your id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter your email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This email format is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not connect to server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 90 days after password change, password change is required.
If you press the OK button, go to the Change Password screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot log in with the default password.
Please change your password and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot log in with a password changed 90 days ago.
Please change your password and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is incorrect.
Login is limited during input error 5 times or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password input error Login is limited above 5 times.
Please reissue password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the employee id or password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ID or password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the email or password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant account notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account turned into dormant status to comply privacy policy. Would you like to activate you account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentro service has ended and you cannot log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password reissue is required. Click &apos;OK&apos; to go to the reissue page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the manager corrects the input date in PMS team member management, it will be applied the next day.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the administrator corrects the input date on the administrator page, it will be applied the next day.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not connect to the server with an unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Information Collection Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agreed. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do not agree, you will not be able to login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can reissue password after logout.
Do you want to log out?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongMsgView</name>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCPage</name>
    <message>
        <source>The settings could not be saved:
%0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCPageChat</name>
    <message>
        <source>Chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On(Press CapsLock twice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exit room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View chat rooms you left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newline setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newline with Shift+Enter / Send with Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newline with Enter / Send with Ctrl+S or Shift/Ctrl+Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show jobtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show duty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show status Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show member favorites tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open chatting after searching for member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item behavior</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCPageFile</name>
    <message>
        <source>Download Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify download path for each download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download to specified download path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close window after file download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder auto open after file download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving automatically when receiving files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCPageGeneral</name>
    <message>
        <source>Not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>english</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simplified chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>traditional chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoPlay at Windows start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Log In at service start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupFeed ViewMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On(Press Pause twice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application auto lock if inactive for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and restart %0 and the text size will be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unlock password has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the unlock password is not set, the lock mode cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCPageNotice</name>
    <message>
        <source>1min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 30min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 1hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 3hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 6hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 12hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 1day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 10min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 20min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notifications about Todo that aren&apos;t complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notified before voting that you didn&apos;t participate in or when voting closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notified about upcoming events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a mobile notifications if inactive for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arimi Sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupfeed notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TodoAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScheduleAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo Deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoteAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote Deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ViewContents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note notification setting could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainConfigDlg</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you do not create the team,
then you can not use %1.
Do you want terminate this application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are disconnected.
Check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has been changed. Retry login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been signed out of another PC and forcibly logged out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This personal number does not exist or has been deleted.
Please check and re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session is dropped. logout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours %3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started to open the page.
Please check the default web browser of your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthlyScheduleWidget</name>
    <message>
        <source>See more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorvPasswordResetDlg</name>
    <message>
        <source>Reissue password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your ID and mobile phone number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certification code has been sent to your phone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID and mobile phone number are incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code has expired.
Please receive the verification code again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has been reset.
The password is saved to the clipboard.
Please change your temporary password after logging in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorvTalkUtil</name>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a video conference.
Click the [%0] button to join the video conference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attend a video conference</source>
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
    <name>MsgListItemDelegate</name>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that have expired periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgListModel</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 has invited %1 and %2 others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 invite %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 banish %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgListView</name>
    <message>
        <source>All Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CopyText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from all rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete only in my room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected message? Deleted messages apply to all chat rooms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected messages? Messages you delete will only be in your chat room, not in the members room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid link.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgRevertDlg</name>
    <message>
        <source>Return to reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyCloudDlg</name>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyCloudTreeWidget</name>
    <message>
        <source>there are no files in the current path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewNoteWidget</name>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a subject. (options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave a note for your colleagues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strike through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sent date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [+]button to enter recipients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [+]button to enter cc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [+]button to enter bcc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a recipient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note has no title.
Are you sure you want to send a note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not send note more than %0 people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be sent.
Please check your vote again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of recipients is %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot send a message because the recipient is a stopped or deleted user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped or deleted users will not receive messages. Would you like to send a message except those users?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel making note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot send reservation notes, including votes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bcc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note will be sent on %0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewScheduleDlg</name>
    <message>
        <source>Schedule Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify current schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify after schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a description about schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0m %1d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0m %1th %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repeat end date must be set after the schedule start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end date must be set after the schedule start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can set up to %0 attendees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recurring schedule has been turned off.
Are you sure you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add attendees by clicking the [+]button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewVoteDlg</name>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input vote title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadline *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you change the voting item type, your input will be reset. Are you sure you want to change it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add vote item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following characters cannot be used in voting titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input at least 2 votes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deadline can be set at now and within a month at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel voting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBoxDlg</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only unread notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only booking notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no unread notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no reservation note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no notes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteListWidget</name>
    <message>
        <source>Delete only read notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete only booking notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete a note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the notes you read?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the reservation note? If you delete it, your reservation will be cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteSearchListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteSearchWidget</name>
    <message>
        <source>Note search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This note has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People who read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CcPeople</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BccPeople</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you delete the message?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no note to retrieve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only notes from people who have not yet read will be retrieved.
Would you like to retrieve the note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note has been retrieved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of this note is too large to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotifyWidget</name>
    <message>
        <source>FeedNotification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>P2P_SessionRequest</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relay server pairing error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay server&apos;s certificate could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer from %0 did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer to %0 did not start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>P2P_SessionWidget</name>
    <message>
        <source>Unable to listen : %0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PIIInspectionDlg</name>
    <message>
        <source>PIIInspectionDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that cannot detect personal information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal information detection program does not respond.
Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal information detection program cannot be run.
Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with passwords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach open or denied access files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that do not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with detected personal information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Reasons for file attachment restrictions *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that fail to detect personal information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordChangeWidget</name>
    <message>
        <source>You cannot log in with a temporary password.
Please change your password and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot log in with an expired password.
Please change your password and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password_policy_text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk password setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When logging in to WensoTalk with a regular login
You can set the WensoTalk password you enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new WensoTalk password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new WensoTalk password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk Password Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Enter 8 to 15 digits including alphabets, numbers, and special characters (case sensitive)
2. Limit the use of consecutive numbers/characters or the same number/character (e.g. 123,111,aaa,abc)
3. When changing the password, the previous password (checked up to 3 times in the past) cannot be used
4. Password change cycle is 90 days
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Password Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ Password Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the password to be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be automatically logged out when you change your password.
Do you want to change your password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be changed because the server could not be reached.
Please check your network and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password change failed due to password policy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordResetDlg</name>
    <message>
        <source>Reset partner password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the partner&apos;s personal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A partner&apos;s initial password is &quot;pw&quot; followed by the first six digits of the personal number.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are an employee of Quobarra, log in to Wensotalk after integrated login. You can set a password through the More button&gt; Wensotalk password setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to unlock lock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s personal number is incorrect.
Please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The personal number is incorrect.
Please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplier manager is not designated.
Cannot reset password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have asked your administrator to reset your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Contents of password reset request
  Individual number: %0
  Password: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Information of supplier manager
  Department: %0
  Name/Title: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the person in charge of the supplier confirms the request for password initialization by phone or other means, the password initialization process and processing result will be notified.
(If a lock password is set, the lock setting is also canceled when the password is initialized.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the password is reset, the messenger is automatically logged out on all devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no designated manager in charge
Cannot reset password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unlock password has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the administrator to unlock the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Responsible Manager Information
  Department: %0
  Name/Title: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the administrator confirms the request for unlocking the lock password setting directly to the requester by wire, etc., the lock password setting will be canceled and the result will be notified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordResetResultDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleDetailView</name>
    <message>
        <source>Name search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalFeedWidget</name>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupNoticeDlg</name>
    <message>
        <source>Notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreViewDlg</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreViewDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileDlg</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneByOne Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PersonalPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirectPhone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0year %1 %2day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Hotline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supporter rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supporter Hotline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person in charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP in charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileEditWidget</name>
    <message>
        <source>Input state message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main business</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Main business.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Business history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete your %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set profile image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to apply the changed phone number to the Clickphone?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from registered albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from emoticon albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from my pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile image setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublicGroupDlg</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %0 group feeds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublicGroupList</name>
    <message>
        <source>There is no public group feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublicGroupListDelegate</name>
    <message>
        <source>Unsubscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QBClickPhoneMgr</name>
    <message>
        <source>Clickphone is not running, so it runs Clickphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to launch ClickPhone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QBMessengerUtil</name>
    <message>
        <source>Can&apos;t post because it contains personal information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t send because it contains personal information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk cannot attach the following types of files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the person in charge for the files necessary for the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account expires today.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is %0 days before the account expiration date.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can&apos;t support tray icon.</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>%0 assigned %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 deleted %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 updated %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadline Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendee Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat settings Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are todo notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 Todo closes at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %0 todo notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are schedule notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 Schedule closes at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %0 schedule notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are voting notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 Voting has closed. Check out the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 Voting closes at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %0 voting notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is new message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is new feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is new note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is new schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 assigned %1 schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 deleted %1 schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 updated %1 schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is new todo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Chatbot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesk Feyla Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program runs in the desktop&apos;s notification area (system tray). Turn on the desktop&apos;s tray extension, or add a panel with a notification area, then start the program again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%0KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0TB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickChatWidget</name>
    <message>
        <source>QuickChatWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter a search term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RankSelectDlg</name>
    <message>
        <source>Add JobTitle/Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFeedWidget</name>
    <message>
        <source>NewsFeed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplyModificationDlg</name>
    <message>
        <source>Modification Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomListDlg</name>
    <message>
        <source>Chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banished from chat room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotificationOff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PinChattingRoomOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExitChattingRoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PinChattingRoomOff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HideChattingRoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FileSend]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Name search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no chatting member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat room backup cannot be performed simultaneously.
Are you sure you want to stop the existing backup?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomListItemDelegate</name>
    <message>
        <source>Me</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomListView</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no chatting room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a contact from the organization Begin your conversation by right-clicking.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomMenuWidget</name>
    <message>
        <source>VoruDaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserAdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New conversations with these members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomSearchWidget</name>
    <message>
        <source>Msgs search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0peoples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOVRA File Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleAlldayDlg</name>
    <message>
        <source>AlldaySchedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleDetailDlg</name>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete after schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule and after schedule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t confirm because not schedule attendee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a deleted schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 %1th %2, %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 %1m %2d, %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 %1m %2th %3, %4: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the schedule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managers</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to previous calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to next calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View monthly calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View weekly calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View daily calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to today date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0y %1m %2d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0y %1m ~ %2y %3m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0y %1m ~ %2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0y %1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleInformWidget</name>
    <message>
        <source>Schedule Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleSearchDlg</name>
    <message>
        <source>ScheduleSearchDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can be set up to 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleSearchTreeWidget</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>This desktop does not let programs capture the screen.</source>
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
    <name>SearchRetFeedWidget</name>
    <message>
        <source>all group feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feed isn&apos;t from group feeds you joined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feed doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchRetMsgWidget</name>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msgs search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeds post, #feed number search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerImageViewer</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapTagWidget</name>
    <message>
        <source>ShapTagWidget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimplePasswordEditDlg</name>
    <message>
        <source>Set lock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter unlock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the unlock password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter all unlock passwords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords entered do not match.
Please enter again.</source>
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
    <name>StorageFileListView</name>
    <message>
        <source>There are no files on this group feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no files on this chatting room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Feedgroup or Chatting room.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageFileModel</name>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageFileView</name>
    <message>
        <source>My File Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Normal Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupFeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can select multiple files by holding down the Ctrl key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file list could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you delete %0 files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to delete files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageImageViewer</name>
    <message>
        <source>DetailViewerCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchTeamDlg</name>
    <message>
        <source>The capacity is running out. Please organize the drive, stash capacity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of users is running out. Please increase the number of users in admin page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of team members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite to the team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>premium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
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
    <name>TimelineFrameWidget</name>
    <message>
        <source>all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimelineHeaderWidget</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>See more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoBox</name>
    <message>
        <source>Sort by title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by last update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by ascend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by descend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TodoBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TodoNotification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todobox has been empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoBoxTreeWidget</name>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoChangeLogWidget</name>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input comments about todo.(less 100 words)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History &amp; Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoInformWidget</name>
    <message>
        <source>TodoNotification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoSearchWidget</name>
    <message>
        <source>Todo search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the todo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TodoSearch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoWidget</name>
    <message>
        <source>To-do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History &amp;&amp; Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot confirm it you have not been in charge of the to-do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a to-do that has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managers</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete a to-do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-do has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to lock mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to QBMessenger User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to QBArimi User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthWidget</name>
    <message>
        <source>2-step verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A verification code has been sent to %0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code has expired.
Press the [%0] button to receive the verification code again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification code sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlInputDlg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a title and URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL format. Please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlShortcutDlg</name>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcuts could not be saved. Try again, or discard the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlShortcutListWidget</name>
    <message>
        <source>You can add up to %0 shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the item?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserBookmarkFolderDlg</name>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add as favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPickerDlg</name>
    <message>
        <source>Name, Department search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserShortcutWidget</name>
    <message>
        <source>Go to chatbot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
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
    <name>VoteBoxDlg</name>
    <message>
        <source>VoteBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Create Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no vote to participate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no vote that participated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no vote that ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoteBoxListWidget</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not vote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoteCheckWidget</name>
    <message>
        <source>1st. %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>People who voted(%0people)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoteListItemWidget</name>
    <message>
        <source>Attach Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input vote item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.bmp *.jpeg *.gif *.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoteSearchDlg</name>
    <message>
        <source>Vote search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoteSearch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoteWidget</name>
    <message>
        <source>Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save vote to my pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to end voting in progress now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[vote end] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>join</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vote end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to add vote item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not join people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People who participate in vote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Web pages cannot be shown here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zentroapi</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
