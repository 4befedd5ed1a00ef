<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddNewFeedDlg</name>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Feed</source>
        <translation>Edit post</translation>
    </message>
    <message>
        <source>Copy Feed</source>
        <translation>Copy post</translation>
    </message>
    <message>
        <source>Add Feed</source>
        <translation>New post</translation>
    </message>
    <message>
        <source>Select group.</source>
        <translation>Select a group.</translation>
    </message>
    <message>
        <source>Leave a message for colleagues in %0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After you select a group to post convey to your colleagues!</source>
        <translation>Select a group and share your post with your colleagues!</translation>
    </message>
    <message>
        <source>Forcing Push</source>
        <translation>Notify everyone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>Clear formatting</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>Attach files</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>Attach from Drive</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>Capture the screen</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>Attach a schedule</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>Attach a to-do</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>Attach a vote</translation>
    </message>
    <message>
        <source>Compulsory notification</source>
        <translation>Notify every member, whatever their notification settings</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Do you cancel a post?</source>
        <translation>Do you want to discard this post?</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>Folders cannot be attached.</translation>
    </message>
    <message>
        <source>Please select feed group.</source>
        <translation>Please select a group feed.</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>Attach pictures</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>The file could not be saved to %0.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>There is not enough space in %0 to save the file.</translation>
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
        <translation>Every member will be notified of this post.</translation>
    </message>
    <message>
        <source>It was release the forcing push settings.</source>
        <translation>Members will be notified as their settings say.</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>Canceled.</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>Please enter some text.</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>You do not have permission to post in the selected group.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>Each file can be at most %0.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>The file could not be uploaded. Please try again.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>There is not enough storage space to upload the file.</translation>
    </message>
    <message>
        <source>Modify fail. Please try again.</source>
        <translation>The post could not be changed. Please try again.</translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation>File attached</translation>
    </message>
    <message>
        <source>Vote Enrollment</source>
        <translation>Attach a vote</translation>
    </message>
    <message>
        <source>Post fail. Please try again.</source>
        <translation>The post could not be published. Please try again.</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be posted.
Please check your vote again.</source>
        <translation>The post cannot be published: there is a problem with the attached vote.
Please check the vote.</translation>
    </message>
    <message>
        <source>You cannot tag post numbers without permission.</source>
        <translation>You do not have permission to tag post numbers.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>The text is too long to send.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed has posted.</source>
        <translation>Your post has been published.</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>The file could not be uploaded: %0 is full.</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>Please free up some space and upload the file again.</translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation>Do you want to open %0?</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>The Dovra folder could not be opened.
Please check its path in Settings.</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Open the Dovra folder</translation>
    </message>
</context>
<context>
    <name>AddNewTodoDlg</name>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ongoing</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>On hold</translation>
    </message>
    <message>
        <source>Todo Create</source>
        <translation>New to-do</translation>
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
        <translation>Due date</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Assignees</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Todo Modify</source>
        <translation>Edit to-do</translation>
    </message>
    <message>
        <source>The deadline can be set up to one year from now.</source>
        <translation>The due date can be at most one year from now.</translation>
    </message>
    <message>
        <source>You can set up to %0 people in charge of tasks.</source>
        <translation>A to-do can have at most %0 assignees.</translation>
    </message>
    <message>
        <source>Enter a to-do title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you exclude yourself from the person in charge,
you will not be able to check your to-dos.
Do you want to proceed?</source>
        <translation>If you remove yourself from the assignees,
you will no longer see this to-do.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-do registration is complete.</source>
        <translation>The to-do has been created.</translation>
    </message>
    <message>
        <source>Do you want to go to your to-do box?</source>
        <translation>Do you want to see your to-dos?</translation>
    </message>
    <message>
        <source>Modify manager</source>
        <translation>Change assignees</translation>
    </message>
    <message>
        <source>Select a manager</source>
        <translation>Select assignees</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Select a date</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>Press [+]button to enter manager.</source>
        <translation>Click the person icon to add assignees.</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1 (%2)</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this to-do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to discard this to-do?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddUserDlg</name>
    <message>
        <source>Name search</source>
        <translation>Search by name</translation>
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
        <translation>Change members</translation>
    </message>
    <message numerus="yes">
        <source>(%0users)</source>
        <translation type="vanished">
            <numerusform>(%0 person)</numerusform>
            <numerusform>(%0 people)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
    </message>
</context>
<context>
    <name>AgreementDlg</name>
    <message>
        <source>Tarvo user guide message.</source>
        <translation>1. Do not share or send trade secrets or important company information to anyone not involved in the work.
2. Do not view or download original files shared in posts or chats, or take them outside, without permission from the staff concerned.
3. Do not keep, send or distribute screen captures without permission.
4. When you create a group feed, state its business purpose in the title, and do not use it for private purposes (get-togethers, hobbies, etc.).

I have read the above and will observe it when using TarvoTalk Plus.</translation>
    </message>
    <message>
        <source>Tarvo user guide title</source>
        <translation>TarvoTalk Plus user guide</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Disagree</translation>
    </message>
</context>
<context>
    <name>ArimiListWidget</name>
    <message>
        <source>sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Change to read notification</source>
        <translation>Mark as read</translation>
    </message>
    <message>
        <source>Change to unread notification</source>
        <translation>Mark as unread</translation>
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
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all read notices?</source>
        <translation>Are you sure you want to delete all read notifications?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>Are you sure you want to delete all notifications?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all unread notices?</source>
        <translation>Are you sure you want to delete all unread notifications?</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>Do you want to mark all notifications as read?</translation>
    </message>
    <message>
        <source>There is no QB notification message received.
Check the filter setting conditions at the top right.</source>
        <translation>You have no QB notifications.
The filter at the top right may be hiding some.</translation>
    </message>
    <message>
        <source>There is no arimi message received.
Check the filter setting conditions at the top right.</source>
        <translation>You have no notifications.
The filter at the top right may be hiding some.</translation>
    </message>
    <message>
        <source>There is no QB notification message found.
Check the filter setting conditions at the top right.</source>
        <translation>No QB notifications match.
Try changing the filter at the top right.</translation>
    </message>
    <message>
        <source>There is no arimi message found.
Check the filter setting conditions at the top right.</source>
        <translation>No notifications match.
Try changing the filter at the top right.</translation>
    </message>
</context>
<context>
    <name>ArimiNotifyDlg</name>
    <message>
        <source>There is new notification.</source>
        <translation>There is a new notification.</translation>
    </message>
    <message>
        <source>A new %0 notification has arrived.</source>
        <translation>%0: a new notification has arrived.</translation>
    </message>
    <message>
        <source>A new notification has arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Send time: </source>
        <translation>Sent: </translation>
    </message>
</context>
<context>
    <name>ArimiSelectModeDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>Choose a mode</translation>
    </message>
    <message>
        <source>Select the function you want to use.</source>
        <translation>Choose how you want to use the service.</translation>
    </message>
    <message>
        <source>You can change the functions to be used at any time after selection.</source>
        <translation>You can change this at any time later.</translation>
    </message>
    <message>
        <source>Use full service(QBMessenger + QBArimi)</source>
        <translation>Use the full service (QBMessenger and QBArimi)</translation>
    </message>
    <message>
        <source>Use only QBArimi(except for QBMessenger)</source>
        <translation>Use QBArimi only (without QBMessenger)</translation>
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
        <translation>Notifications</translation>
    </message>
    <message>
        <source>QBNotification box</source>
        <translation>QB notifications</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only Action notice</source>
        <translation>Show only action notifications</translation>
    </message>
    <message>
        <source>View all notice</source>
        <translation>Show all notifications</translation>
    </message>
    <message>
        <source>View only unread notice</source>
        <translation>Show only unread</translation>
    </message>
    <message>
        <source>View only read notice</source>
        <translation>Show only read</translation>
    </message>
    <message>
        <source>Hide automatically alarm</source>
        <translation>Hide automatic notifications</translation>
    </message>
    <message>
        <source>Notification settings by system</source>
        <translation>Notification settings per system</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>Are you sure you want to delete all notifications?</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>Do you want to mark all notifications as read?</translation>
    </message>
    <message>
        <source>turn off %0 alarm</source>
        <translation>Turn off %0 notifications</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>Search for sender, QB notification subject</source>
        <translation>Search by sender or QB notification subject</translation>
    </message>
    <message>
        <source>Search by sender, subject (notification retention period: 30 days)</source>
        <translation>Search by sender or subject (notifications are kept for 30 days)</translation>
    </message>
    <message>
        <source>Search by sender or subject</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>Select a team
to tag colleagues.</translation>
    </message>
    <message>
        <source>If you select a group Feeds
You can use the tagging feature.</source>
        <translation>Select a group feed
to tag its members.</translation>
    </message>
    <message>
        <source>colleague</source>
        <translation>Colleague</translation>
    </message>
    <message>
        <source>member</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>not colleague</source>
        <translation>Not a colleague</translation>
    </message>
    <message>
        <source>not member</source>
        <translation>Not a member</translation>
    </message>
</context>
<context>
    <name>BackupBaseDlg</name>
    <message>
        <source>OpenFolder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>BackupDocument</name>
    <message>
        <source>%0 : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupFeedDlg</name>
    <message>
        <source>Backup Post</source>
        <translation>Back up post</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>An error occurred while communicating with the server.</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>The file could not be created. Please check the download folder.</translation>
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
        <translation>Attachments</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>This comment has been deleted.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>This post has been deleted.</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>The backup is complete.</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>The backup is in progress.</translation>
    </message>
</context>
<context>
    <name>BackupNoteDlg</name>
    <message>
        <source>Backup Note</source>
        <translation>Back up note</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>An error occurred while communicating with the server.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>This post has been deleted.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>The file could not be created. Please check the download folder.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Subject</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attach</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>%0 other</numerusform>
            <numerusform>%0 others</numerusform>
        </translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>The backup is complete.</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>The backup is in progress.</translation>
    </message>
</context>
<context>
    <name>BackupRoomDlg</name>
    <message>
        <source>Conversation</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>Conversation participant</source>
        <translation>Chat members</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>Chat room backup</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>An error occurred while communicating with the server.</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>The file could not be created. Please check the download folder.</translation>
    </message>
    <message>
        <source>No conversation history.</source>
        <translation>No conversation history.</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Room number</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>The backup is complete.</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>The backup is in progress.</translation>
    </message>
</context>
<context>
    <name>BookFeedWidget</name>
    <message>
        <source>BookMark</source>
        <translation>Bookmarks</translation>
    </message>
</context>
<context>
    <name>BottomButtonsWidget</name>
    <message>
        <source>Push the button.</source>
        <translation>Choose an answer.</translation>
    </message>
</context>
<context>
    <name>BoxInfoWidget</name>
    <message>
        <source>Deleted votes.</source>
        <translation>This vote has been deleted.</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>The vote has ended. See the results.</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>Voters can add options</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>Ends %0</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Changelog Update</source>
        <translation>Edit comment</translation>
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
        <translation>Edit</translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0: %1</translation>
    </message>
    <message>
        <source>Create Todo</source>
        <translation>Created the to-do</translation>
    </message>
    <message>
        <source>Title Update</source>
        <translation>Changed the title</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>Ongoing</translation>
    </message>
    <message>
        <source>done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>On hold</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>Changed the status</translation>
    </message>
    <message>
        <source>Deadline Update</source>
        <translation>Changed the due date</translation>
    </message>
    <message>
        <source>Users Update</source>
        <translation>Changed the assignees</translation>
    </message>
    <message>
        <source>%0 : </source>
        <translation>%0: </translation>
    </message>
    <message>
        <source>Description Update</source>
        <translation>Changed the description</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Contents</source>
        <translation>View details</translation>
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
        <translation>View details</translation>
    </message>
</context>
<context>
    <name>ChangeViewWidget</name>
    <message>
        <source>Partner</source>
        <translation>Colleagues</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversations</translation>
    </message>
</context>
<context>
    <name>ChannelSelectListWidget</name>
    <message>
        <source>Create chat</source>
        <translation>New chat</translation>
    </message>
</context>
<context>
    <name>ChatImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>View picture</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>Original size</translation>
    </message>
</context>
<context>
    <name>ChattingBackupDlg</name>
    <message>
        <source>ChattingBackup</source>
        <translation>Chat backup</translation>
    </message>
    <message>
        <source>Chatting backup</source>
        <translation>Chat backup</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>* Select within 6 months of today&apos;s date</source>
        <translation>* Choose dates within the last 6 months</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* Only one chat room can be backed up at a time.&lt;/p&gt;&lt;p&gt;* Only text can be backed up, the following types are not backed up.&lt;/p&gt;&lt;p&gt;- Photos, videos, general files, vote&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* Only one chat room can be backed up at a time.&lt;/p&gt;&lt;p&gt;* Only text is backed up; these are left out:&lt;/p&gt;&lt;p&gt;- pictures, videos, other files and votes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Backup chatting</source>
        <translation>Back up chat</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Select a date</translation>
    </message>
    <message>
        <source>You&apos;re backing up your conversations.
Please do not close the window while it is in progress.</source>
        <translation>Backing up the conversation.
Please keep this window open until it is done.</translation>
    </message>
    <message>
        <source>Backup failed.
Please check and try again.</source>
        <translation>The backup failed.
Please check your connection and try again.</translation>
    </message>
    <message>
        <source>It is not a time period for backup.
Please check and try again.</source>
        <translation>This period cannot be backed up.
Please check it and try again.</translation>
    </message>
    <message>
        <source>You can only back up conversations that are no older than 6 months.
Please check and try again.</source>
        <translation>Only conversations from the last 6 months can be backed up.
Please choose a later start date.</translation>
    </message>
    <message>
        <source>There is no data to back up.
Please check and try again.</source>
        <translation>There is nothing to back up in this period.
Please choose another period.</translation>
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
        <translation>Search this chat</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>More</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>Attach files</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>Attach from Drive</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>Capture the screen</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>Call extension</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>Attach a vote</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>emoticon</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Open Dovra folder</source>
        <translation>Open the Dovra folder</translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chat room out.</source>
        <translation>You have left this chat room.</translation>
    </message>
    <message numerus="yes">
        <source>Total %0Count</source>
        <translation type="vanished">
            <numerusform>%0 member</numerusform>
            <numerusform>%0 members</numerusform>
        </translation>
    </message>
    <message>
        <source>chat room block.</source>
        <translation>This chat room is blocked.</translation>
    </message>
    <message>
        <source>There is a file being transferred. Are you sure you want to cancel the transfer?</source>
        <translation>A file is being transferred. Do you want to cancel the transfer?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>The original message has been deleted.</translation>
    </message>
    <message>
        <source>A chat room with a user on a team other than the currently active team.</source>
        <translation>This chat room is with members of a team other than the current one.</translation>
    </message>
    <message>
        <source>The absence information of %0 is %1.</source>
        <translation>%0 is away: %1.</translation>
    </message>
    <message>
        <source>The person who took over the task was %0.</source>
        <translation>%0 covers this person&apos;s work.</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid json obejct</source>
        <translation>The message could not be read.</translation>
    </message>
    <message>
        <source>can not send msg for user count.</source>
        <translation>The message cannot be sent: the room has too many members.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>The file could not be uploaded. Please try again.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>The text is too long to send.</translation>
    </message>
    <message>
        <source>Write answer</source>
        <translation>Write a reply</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>Reply to my message</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>Reply to %0&apos;s message</translation>
    </message>
    <message>
        <source>Do you want to send log files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>The file could not be uploaded: %0 is full.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>Please free up some space and upload the file again.</translation>
    </message>
    <message>
        <source>try to p2p transmission.</source>
        <translation>Sending directly to the other member.</translation>
    </message>
    <message>
        <source>Other files are already transferred.</source>
        <translation>Other files are already being transferred.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>Files(*.*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Beyond the limited number of files to transfer.</source>
        <translation>Too many files to transfer.</translation>
    </message>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>Each file can be at most %0.</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>The files attached at one time can total at most %0.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>storage capacity is exceeded could not upload the file.</source>
        <translation>The file could not be uploaded: the storage is full.</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>Folders cannot be attached.</translation>
    </message>
    <message>
        <source>Do you want to send the files directly to the members of this room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not logon in pc.</source>
        <translation type="vanished"> is not signed in on a computer.</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>This file was uploaded without DRM protection.
Access to it may be restricted later.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>There is not enough storage space to upload the file.</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>Attach pictures</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>Canceled.</translation>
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
        <translation>You cannot invite more than %0 people.</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>The room has too many members.</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>This user cannot be invited.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>Some users cannot be invited. Do you want to continue without them?</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>Select members</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>Remove members</translation>
    </message>
    <message>
        <source>There are no members selected.</source>
        <translation>No members are selected.</translation>
    </message>
    <message>
        <source>Do you want to banish selected members?</source>
        <translation>Do you want to remove the selected members?</translation>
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
        <translation>%0 is not signed in on a computer.</translation>
    </message>
    <message>
        <source>can&apos;t not get other user info.</source>
        <translation>The other member&apos;s details could not be loaded.</translation>
    </message>
    <message>
        <source>can&apos;t not get other ip info.</source>
        <translation>The other member&apos;s network address is not known.</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>The Dovra folder could not be opened.
Please check its path in Settings.</translation>
    </message>
    <message>
        <source>You are using notifications only, so new messages do not reach this window.
To chat, choose &quot;%0&quot; in the tray menu.</source>
        <translation>You are using notifications only, so new messages do not reach this window.
To chat, choose &quot;%0&quot; in the tray menu.</translation>
    </message>
    <message>
        <source>%0 is too large for the service, which takes files of up to %1.</source>
        <translation>%0 is too large for the service, which takes files of up to %1.</translation>
    </message>
</context>
<context>
    <name>CheckedOpen</name>
    <message>
        <source>This file can start programs and is not opened from here.
%0</source>
        <translation>For your safety, a file that can run programs is not opened from here.
%0</translation>
    </message>
    <message>
        <source>This file can run programs on your computer. Open it anyway?
%0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could be started to open the file.
%0
Please check which program your desktop opens such files with.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoachMarkWidget</name>
    <message>
        <source>Team information and switch</source>
        <translation>Team info and switching</translation>
    </message>
    <message>
        <source>You can check the current team information and switch teams.                              
Notifications from other teams will appear on your profile icon.</source>
        <translation>See your current team and switch teams here.
Notifications from other teams appear on your profile picture.</translation>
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
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>Extension</translation>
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
        <translation>Advanced colleague search</translation>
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
        <translation>Responsibilities</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Status message</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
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
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>Call extension</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>View profile</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>Enter a search term</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search condition</source>
        <translation>Search by</translation>
    </message>
    <message>
        <source>Division filter</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Company filter</source>
        <translation>Company</translation>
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
        <translation>Extension</translation>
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
        <translation>Responsibilities</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Status message</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
    </message>
</context>
<context>
    <name>ContentsEdit</name>
    <message>
        <source>Attach From Drive</source>
        <translation>Attach from Drive</translation>
    </message>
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
        <translation>Select all</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>Clear formatting</translation>
    </message>
    <message>
        <source>Image paste</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <source>Text paste</source>
        <translation>Paste text</translation>
    </message>
    <message>
        <source>The rest of this text is too large to show.</source>
        <translation>The rest of this text is too large to show.</translation>
    </message>
</context>
<context>
    <name>ContextBrowser</name>
    <message>
        <source>Register Schedule</source>
        <translation>Add to schedule</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>Add as a to-do</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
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
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>CustomData_Kessatalk</name>
    <message>
        <source>Dial failed.</source>
        <translation>The call could not be placed.</translation>
    </message>
</context>
<context>
    <name>CustomFeedWidget</name>
    <message>
        <source>PostList</source>
        <translation>Posts</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation>To-do</translation>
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
        <translation>The post number has been copied.</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>Without a bookmark, you get the usual notifications for this post.</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>With a bookmark, you are notified of every comment on this post.</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you select a groupfeed, you can only check the posts of a specific groupfeed.</source>
        <translation>Select a group feed to see only its posts.</translation>
    </message>
</context>
<context>
    <name>DatePickWidget</name>
    <message>
        <source>DatePickWidget</source>
        <translation>Pick a date</translation>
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
        <translation type="vanished">Year</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="vanished">Month</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="vanished">Day</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="vanished">Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="vanished">Minute</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reservations will be sent at the set time.</source>
        <translation>The note will be sent at the time set.</translation>
    </message>
    <message>
        <source>Please enter the date and time correctly.</source>
        <translation>Please enter a valid date and time.</translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>Please choose a time in the future.</translation>
    </message>
    <message>
        <source>Please set the reservation time within 6 months.</source>
        <translation>Please choose a time within the next 6 months.</translation>
    </message>
</context>
<context>
    <name>DepartmentDlg</name>
    <message>
        <source>Fellow search</source>
        <translation>Search colleagues</translation>
    </message>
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
        <translation>Advanced colleague search</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>View profile</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a mail</source>
        <translation>Send an email</translation>
    </message>
    <message>
        <source>PersonalFeedPage</source>
        <translation>View posts</translation>
    </message>
    <message>
        <source>Add favorites</source>
        <translation>Add to favorites</translation>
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
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>Call extension</translation>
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
        <translation>Email</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation>Responsibilities</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>The group name is too long.</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>A group with this name already exists.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?

When you delete a group, all colleagues in the group are removed
from your favorites list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to remove the selected coworker from your favorites list?</source>
        <translation>Do you want to remove the selected colleague from your favorites?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>No colleague is selected.</translation>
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
        <translation>Too many colleagues are selected. Add the addresses in the email window instead.</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source> (%0 people)</source>
        <translation> (%0)</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no phone number.
Check the profile.</source>
        <translation>There is no phone number.
Please check the profile.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No groupware is set up for this program, so an email cannot be written.</source>
        <translation>No groupware is set up for this program, so an email cannot be written.</translation>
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
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</source>
        <translation>The name contains characters that are not allowed:
\ / &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>DepartmentSelectDlg</name>
    <message>
        <source>Add department</source>
        <translation>Add department</translation>
    </message>
    <message>
        <source>Department search</source>
        <translation>Search departments</translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0</numerusform>
            <numerusform>%0</numerusform>
        </translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>Nothing is selected.</translation>
    </message>
    <message>
        <source>Child departments are consolidated into parent departments.</source>
        <translation>Subdepartments are included in their parent department.</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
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
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk notifications</translation>
    </message>
    <message>
        <source>Mobile login</source>
        <translation>Online on mobile</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>Job title</translation>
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
        <translation>You can add up to %0 favorites.</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>The group name is too long.</translation>
    </message>
</context>
<context>
    <name>DetailReplyInput</name>
    <message>
        <source>Register</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>Attach files</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>Attach from Drive</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>Capture the screen</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra folder path</translation>
    </message>
    <message>
        <source>You can attach up to %0 reply files at a time.</source>
        <translation>Files per comment: at most %0.</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation type="vanished">Each file can be at most %0.</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>The files attached at one time can total at most %0.</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>Folders cannot be attached.</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>This file is already attached.</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation type="vanished">Attach pictures</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>Do you want to discard your comment?</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="vanished">An unknown error occurred.</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation type="vanished">The file could not be uploaded: %0 is full.</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation type="vanished">Please free up some space and upload the file again.</translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation type="vanished">Do you want to open %0?</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation type="vanished">The file could not be uploaded. Please try again.</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation type="vanished">Cancelled.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation type="vanished">There is not enough storage space to upload the file.</translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation type="vanished">File attached</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>The comment could not be posted. Please try again.</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>You do not have permission to comment in this group.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>The text is too long to send.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>This file was uploaded without DRM protection.
Access to it may be restricted later.</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation type="vanished">The Dovra folder could not be opened.
Please check its path in Settings.</translation>
    </message>
</context>
<context>
    <name>DetailReplyItemWidget</name>
    <message>
        <source>See more</source>
        <translation>See more</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>Cancel reply</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>reply</source>
        <translation> comment</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>This comment has been deleted.</translation>
    </message>
    <message>
        <source>delete reply</source>
        <translation>Delete comment</translation>
    </message>
    <message>
        <source>modify reply</source>
        <translation>Edit comment</translation>
    </message>
</context>
<context>
    <name>DetailReplyList</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>Do you want to discard your comment?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>This post has been deleted.</translation>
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
        <translation>The folder is not valid.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select a folder</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>You cannot write to this folder.</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>Save every download to this folder?
(You can change it in Settings.)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DraftGuard</name>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiPickWidget</name>
    <message>
        <source>EmojiPickWidget</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>people</source>
        <translation>People</translation>
    </message>
    <message>
        <source>nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>food</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>celebration</source>
        <translation>Celebration</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objects</translation>
    </message>
</context>
<context>
    <name>EmoticonPickWidget</name>
    <message>
        <source>EmoticonPickWidget</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>tarvo_1</source>
        <translation>Smiles</translation>
    </message>
    <message>
        <source>tarvo_2</source>
        <translation>Love</translation>
    </message>
    <message>
        <source>tarvo_3</source>
        <translation>Surprise</translation>
    </message>
    <message>
        <source>tarvo_4</source>
        <translation>Sad</translation>
    </message>
    <message>
        <source>tarvo_5</source>
        <translation>Angry</translation>
    </message>
    <message>
        <source>tarvo_6</source>
        <translation>Relaxed</translation>
    </message>
    <message>
        <source>qb_1</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>qb_2</source>
        <translation>Happy</translation>
    </message>
    <message>
        <source>qb_3</source>
        <translation>Fun</translation>
    </message>
    <message>
        <source>qb_4</source>
        <translation>Love</translation>
    </message>
    <message>
        <source>qb_5</source>
        <translation>Surprise</translation>
    </message>
    <message>
        <source>qb_6</source>
        <translation>Sad</translation>
    </message>
    <message>
        <source>qb_7</source>
        <translation>Angry</translation>
    </message>
    <message>
        <source>qb_8</source>
        <translation>Relaxed</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>Smileys</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Moods</translation>
    </message>
</context>
<context>
    <name>FGConfigAlarmPage</name>
    <message>
        <source>Notifications Settings</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>Push notifications for new posts</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>Push notifications for new comments</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Notify setting success.</source>
        <translation>The notification settings have been applied.</translation>
    </message>
</context>
<context>
    <name>FGConfigAutoJoinPage</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>(%0)</numerusform>
            <numerusform>(%0)</numerusform>
        </translation>
    </message>
    <message>
        <source>Set this group feed as a batch-invite group feed.</source>
        <translation>Invite colleagues to this group feed in bulk.</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all your colleagues to the groupfeed.</source>
        <translation>Add every colleague to the group feed.</translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add colleagues from a specific department to groupfeed.</source>
        <translation>Add the colleagues of chosen departments to the group feed.</translation>
    </message>
    <message>
        <source>JobTitle/Position</source>
        <translation>Job title/position</translation>
    </message>
    <message>
        <source>Add colleagues from specific jobtitle/positions to groupfeed.</source>
        <translation>Add colleagues with chosen job titles or positions to the group feed.</translation>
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
        <translation>Invites every colleague who meets the conditions to this group feed at once.
Nothing happens by itself: press [Apply] to invite them.
Colleagues who do not meet the conditions can be removed in the Remove menu.</translation>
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
        <translation>The bulk invitation settings could not be loaded.</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>Nothing is selected.</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>The settings have been applied.</translation>
    </message>
    <message>
        <source>The setup failed. Please check your selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>The group has too many members.</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>You cannot invite more than %0 people.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>Job title</translation>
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
        <translation>Search by name or department</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>View members not included in batch invitation settings</source>
        <translation>View members not included in the bulk invitation</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>You can not export more than %0 at a time.</source>
        <translation>You cannot remove more than %0 members at a time.</translation>
    </message>
    <message>
        <source>Do you banish selected members? When you invite can join again.</source>
        <translation>Do you want to remove the selected members? They can join again when invited.</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>The settings have been applied.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>The text is too long to send.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0 member</numerusform>
            <numerusform>%0 members</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FGConfigChangeNamePage</name>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>Enter the group feed name.</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>Introduction (optional)</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>Set a cover picture</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>Please enter a group feed name.</translation>
    </message>
    <message>
        <source>There is no change. Please try again.</source>
        <translation>Nothing has changed.</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>An unknown error occurred. Please try again.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>There is not enough storage space to upload the file.</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>The group feed name can only contain text.</translation>
    </message>
    <message>
        <source>The group name is already registered. Please re-enter.</source>
        <translation>A group feed with this name already exists.
Please enter another name.</translation>
    </message>
</context>
<context>
    <name>FGConfigChangePermissionPage</name>
    <message>
        <source>Functional-Unit Settings</source>
        <translation>Functional unit</translation>
    </message>
    <message>
        <source>Set this group feed to Functional-Unit.</source>
        <translation>Make this a functional-unit group feed</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in Functional-Unit list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>It is listed among the functional-unit group feeds.
Only its admins can delete posts
or leave this group feed.</translation>
    </message>
    <message>
        <source>Collectively applied to members.</source>
        <translation>The admins&apos; notification settings apply to every member.</translation>
    </message>
    <message>
        <source>Setting an initial value to the members.</source>
        <translation>These settings are where new members start;
each member can change them.</translation>
    </message>
    <message>
        <source>Invite Permission</source>
        <translation>Who can invite</translation>
    </message>
    <message>
        <source>Write Permission</source>
        <translation>Who can write</translation>
    </message>
    <message>
        <source>Delete Permission</source>
        <translation>Who can delete</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>Fixed group feed</translation>
    </message>
    <message>
        <source>All members invite</source>
        <translation>All members</translation>
    </message>
    <message>
        <source>Admin only invite</source>
        <translation>Admins only</translation>
    </message>
    <message>
        <source>Write Feed Permission</source>
        <translation>Write posts</translation>
    </message>
    <message>
        <source>Write Reply Permission</source>
        <translation>Write comments</translation>
    </message>
    <message>
        <source>All members write</source>
        <translation>All members</translation>
    </message>
    <message>
        <source>Admin only write</source>
        <translation>Admins only</translation>
    </message>
    <message>
        <source>Delete Feed Permission</source>
        <translation>Delete posts</translation>
    </message>
    <message>
        <source>Delete Reply Permission</source>
        <translation>Delete comments</translation>
    </message>
    <message>
        <source>All members delete</source>
        <translation>All members (their own)</translation>
    </message>
    <message>
        <source>Admin only delete</source>
        <translation>Admins only</translation>
    </message>
    <message>
        <source>Admin All</source>
        <translation>Admins set them for everyone</translation>
    </message>
    <message>
        <source>Member All</source>
        <translation>Each member chooses</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>Push notifications for new posts</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>Push notifications for new comments</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Set this group feed to fixed.</source>
        <translation>Make this a fixed group feed</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in fixed groupfeed list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>It is listed among the fixed group feeds.
Only its admins can delete posts
or leave this group feed.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>The settings have been applied.</translation>
    </message>
</context>
<context>
    <name>FGConfigDlg</name>
    <message>
        <source>GroupFeedSettings</source>
        <translation>Group feed settings</translation>
    </message>
    <message>
        <source>Batch invite</source>
        <translation>Bulk invite</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Change Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Appoint Admins</source>
        <translation>Admins</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="vanished">Members</translation>
    </message>
</context>
<context>
    <name>FGConfigQuitPage</name>
    <message>
        <source>Leave Group</source>
        <translation>Leave group feed</translation>
    </message>
    <message>
        <source>Leave Group.</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>FeedGroup quit way..?</source>
        <translation>Leaving this group feed</translation>
    </message>
    <message>
        <source>To leave the group, this group of articles, files, comments, etc, then You can not view or delete.</source>
        <translation>You will no longer have access to the posts,
files and comments of this group feed.</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of Functional-Unit groupfeed.</source>
        <translation>Only admins can leave
a functional-unit group feed.</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of fixed groupfeed.</source>
        <translation>Only admins can leave
a fixed group feed.</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the group?</source>
        <translation>Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>Appoint another admin before you leave.</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>You are the last member: if you leave, the group feed is deleted.
Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>If you leave, you lose your admin rights. Are you sure you want to leave?</translation>
    </message>
</context>
<context>
    <name>FGConfigSelectManagerPage</name>
    <message>
        <source>Appoint Admins</source>
        <translation>Admins</translation>
    </message>
    <message>
        <source>Name, Department search</source>
        <translation>Search by name or department</translation>
    </message>
    <message>
        <source>Appoint</source>
        <translation>Appoint</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>do you release yourself in from administrator group?</source>
        <translation>Are you sure you want to remove yourself as an admin?</translation>
    </message>
    <message>
        <source>There is no designated administrator. Please try again.</source>
        <translation>Please choose at least one admin.</translation>
    </message>
    <message>
        <source>Administrator settings failed. Please try again.</source>
        <translation>The admins could not be set.
Please try again.</translation>
    </message>
    <message>
        <source>Administrator settings was success.</source>
        <translation>The admins have been set.</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0 member</numerusform>
            <numerusform>%0 members</numerusform>
        </translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Admins</translation>
    </message>
</context>
<context>
    <name>FeedContentsBrowser</name>
    <message>
        <source>The rest of this post is too large to show.</source>
        <translation>The rest of this post is too large to show.</translation>
    </message>
</context>
<context>
    <name>FeedDetailView</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>Do you want to discard your comment?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>More</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>Copy post number</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>Enter a search term</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>AddPin</source>
        <translation>Pin to top</translation>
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
        <translation>This post has been deleted.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>Comment</translation>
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
        <translation>Post</translation>
    </message>
    <message>
        <source>RemovePin</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>There is a work in progress. Do you want to continue?</source>
        <translation>You have unsaved changes. Do you want to continue?</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>Without a bookmark, you get the usual notifications for this post.</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>With a bookmark, you are notified of every comment on this post.</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to release the pin?</source>
        <translation>Do you want to unpin the post?</translation>
    </message>
    <message>
        <source>Up to %0 pins are possible.</source>
        <translation>Up to %0 posts can be pinned.</translation>
    </message>
    <message>
        <source>Would you like to unload and apply the first fixed post?</source>
        <translation>Do you want to unpin the oldest pinned post and pin this one?</translation>
    </message>
    <message>
        <source>Do you want to pin the post to the top of the group feed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been added.</source>
        <translation>The post has been pinned to the top.</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been removed.</source>
        <translation>The post has been unpinned.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>Are you sure you want to delete the vote?
Once it is deleted, nobody can vote in it.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete posts?</source>
        <translation>Are you sure you want to delete this post permanently?</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>The vote has been deleted.</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>You do not have permission to post in the selected group.</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the post?</source>
        <translation>Do you want to edit the post?</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>The post number has been copied.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>Saved to %0.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>There is not enough space in %0 to save the file.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>The file could not be saved to %0.</translation>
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
        <translation>Another window has unsaved changes. Do you want to discard them and continue?</translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like peoples (%0)</source>
        <translation>Likes (%0)</translation>
    </message>
    <message>
        <source>Subscribe to the group feed to see a list of people who have read it.</source>
        <translation>Subscribe to the group feed to see who has read it.</translation>
    </message>
    <message>
        <source>Readed peoples</source>
        <translation>Read by</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>See the results</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>Go to the vote</translation>
    </message>
    <message>
        <source>You can participate in voting by subscribing to the group feed.</source>
        <translation>Subscribe to the group feed to vote.</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>This vote has been deleted.</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>The vote has ended. See the results.</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>Ends %0</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>Voters can add options</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>Anonymous</translation>
    </message>
    <message numerus="yes">
        <source>%0 people read</source>
        <translation>
            <numerusform>Read by %0 person</numerusform>
            <numerusform>Read by %0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back up</translation>
    </message>
</context>
<context>
    <name>FeedFileList</name>
    <message>
        <source>Save to pc</source>
        <translation>Save to computer</translation>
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
        <translation>The original file has been deleted or is unavailable.</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>Nothing is selected.</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>This file has expired.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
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
        <translation>[Functional unit]</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>Fixed group feed</translation>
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
        <translation>Add favorites
from the list of all group feeds.</translation>
    </message>
    <message>
        <source>There is no group feed created.</source>
        <translation>No group feeds have been created.</translation>
    </message>
</context>
<context>
    <name>FeedGroupNameDlg</name>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>Enter the group feed name.</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>Introduction (optional)</translation>
    </message>
    <message>
        <source>Access Setting</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Private Groupfeed</source>
        <translation>Private group feed</translation>
    </message>
    <message>
        <source>Public Groupfeed</source>
        <translation>Public group feed</translation>
    </message>
    <message>
        <source>This is a groupfeed that only invited members can see.
Private group feeds cannot be changed to public later.</source>
        <translation>Only invited members can see a private group feed.
It cannot be made public later.</translation>
    </message>
    <message>
        <source>This is a group feed that anyone other than groupfeed members can see.</source>
        <translation>Everyone can see a public group feed, members or not.</translation>
    </message>
    <message>
        <source>Invited Members</source>
        <translation>Invited members</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the members to invite to the groupfeed.</source>
        <translation>Select the members to invite.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Create a group feed</translation>
    </message>
    <message>
        <source>If it is created as a public group feed, all employees of Quobarra can see the post.
If you don&apos;t want it, please create a private group feed.</source>
        <translation>Everyone at Quobarra can see the posts of a public group feed.
If that is not what you want, create a private group feed.</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>Set a cover picture</translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>peoples</source>
        <translation type="vanished">
            <numerusform> person</numerusform>
            <numerusform> people</numerusform>
        </translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>Invite members</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>Please enter a group feed name.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>You cannot invite more than %0 people.</translation>
    </message>
    <message>
        <source>Create succeed a feed group.</source>
        <translation>The group feed has been created.</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>This user cannot be invited.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>Some users cannot be invited. Do you want to continue without them?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>There is not enough storage space to upload the file.</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>The group feed name can only contain text.</translation>
    </message>
    <message>
        <source>aleady exist groupname.
retry input groupname.</source>
        <translation>A group feed with this name already exists.
Please enter another name.</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>The group has too many members.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingDlg</name>
    <message>
        <source>FeedGroupOrderingCation</source>
        <translation>Reorder favorites</translation>
    </message>
    <message>
        <source>Would you like to close the window without saving your changes?</source>
        <translation>Close the window without saving your changes?</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>An unknown error occurred. Please try again.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingList</name>
    <message>
        <source>Enter a folder name.</source>
        <translation>Please enter the folder name.</translation>
    </message>
    <message>
        <source>The folder name you entered is already in use.
Try using a different name.</source>
        <translation>This folder name is already in use.
Please enter another name.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>Rename folder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?
When you delete a folder,
all sub-items are released from Favorites.</source>
        <translation>Are you sure you want to delete the folder?
Its group feeds are removed from your favorites.</translation>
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
        <translation>Search by name</translation>
    </message>
    <message>
        <source>Members (%0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>You do not have permission to invite members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>Invite members</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>You cannot invite more than %0 people.</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>The group has too many members.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>This user cannot be invited.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>Some users cannot be invited. Do you want to continue without them?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>Admin</translation>
    </message>
</context>
<context>
    <name>FeedImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>View picture</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>Original size</translation>
    </message>
</context>
<context>
    <name>FeedInformList</name>
    <message>
        <source>DeleteRead</source>
        <translation>Delete read notifications</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Delete all notifications</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>You&apos;re all caught up!
New notifications will appear here.</translation>
    </message>
</context>
<context>
    <name>FeedInformListItemDelegate</name>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>%0 other</numerusform>
            <numerusform>%0 others</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 more</source>
        <translation>
            <numerusform>%0 more</numerusform>
            <numerusform>%0 more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 wrote a new post in %1 with %2 others.</source>
        <translation>
            <numerusform>%0 and %2 other posted in %1.</numerusform>
            <numerusform>%0 and %2 others posted in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0 posted in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in your posting with %1 others.</source>
        <translation>
            <numerusform>%0 and %1 other commented on your post.</numerusform>
            <numerusform>%0 and %1 others commented on your post.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0 commented on your post.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in %1&apos;s posting with %2 others.</source>
        <translation>
            <numerusform>%0 and %2 other commented on %1&apos;s post.</numerusform>
            <numerusform>%0 and %2 others commented on %1&apos;s post.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0 commented on %1&apos;s post.</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to your comment with %1 others.</source>
        <translation>
            <numerusform>%0 and %1 more replied to your comment.</numerusform>
            <numerusform>%0 and %1 more replied to your comment.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0 replied to your comment.</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0 and %2 more replied to %1&apos;s comment.</numerusform>
            <numerusform>%0 and %2 more replied to %1&apos;s comment.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0 replied to %1&apos;s comment.</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to comment with %1 others.</source>
        <translation>
            <numerusform>%0 and %1 more replied to a comment.</numerusform>
            <numerusform>%0 and %1 more replied to a comment.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0 replied to a comment.</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your posting with %1 others.</source>
        <translation>
            <numerusform>%0 and %1 other like your post.</numerusform>
            <numerusform>%0 and %1 others like your post.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your posting.</source>
        <translation>%0 likes your post.</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your comment with %1 others.</source>
        <translation>
            <numerusform>%0 and %1 more like your comment.</numerusform>
            <numerusform>%0 and %1 more like your comment.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your comment.</source>
        <translation>%0 likes your comment.</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0 tagged you in a post.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply with %1 others.</source>
        <translation>
            <numerusform>%0 and %1 other tagged you in a comment.</numerusform>
            <numerusform>%0 and %1 others tagged you in a comment.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0 tagged you in a comment.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply in %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0 and %2 other tagged you in a reply to %1&apos;s comment.</numerusform>
            <numerusform>%0 and %2 others tagged you in a reply to %1&apos;s comment.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0 tagged you in a reply to %1&apos;s comment.</translation>
    </message>
    <message>
        <source>You are automatically invited to groupfeed %0.</source>
        <translation>You were invited to the group feed %0 automatically.</translation>
    </message>
    <message>
        <source>%0 invite you in %1.</source>
        <translation>%0 invited you to the group feed %1.</translation>
    </message>
    <message>
        <source>%0 banish you in %1.</source>
        <translation>%0 removed you from %1.</translation>
    </message>
    <message>
        <source>%0 set the manager in %1.</source>
        <translation>%0 made you an admin of %1.</translation>
    </message>
    <message>
        <source>%0 release the manager in %1.</source>
        <translation>%0 removed you as an admin of %1.</translation>
    </message>
    <message>
        <source>%0 change notice board&apos;s name %1 to %2.</source>
        <translation>%0 renamed the group feed %1 to %2.</translation>
    </message>
</context>
<context>
    <name>FeedListGuideItemWidget</name>
    <message>
        <source>Like 0</source>
        <translation>Likes 0</translation>
    </message>
    <message>
        <source>Reply 0</source>
        <translation>Comments 0</translation>
    </message>
    <message>
        <source>Now you can create an feed.</source>
        <translation>Now you can write a post.</translation>
    </message>
    <message>
        <source>Share a video, image and file containing the job description,</source>
        <translation>Share videos, pictures and files about your work,</translation>
    </message>
    <message>
        <source>Please share your thoughts with like and comment!</source>
        <translation>and share your thoughts with likes and comments!</translation>
    </message>
    <message>
        <source>You have created a %0 team!</source>
        <translation>You have created the team %0!</translation>
    </message>
    <message>
        <source>Create a feed group,</source>
        <translation>Create a group feed,</translation>
    </message>
    <message>
        <source>Take advantage of the variety the job.</source>
        <translation>and use it for every kind of work.</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>See more</translation>
    </message>
    <message>
        <source>Create a feed group</source>
        <translation>Create a group feed</translation>
    </message>
    <message>
        <source>Create the first feed</source>
        <translation>Write the first post</translation>
    </message>
</context>
<context>
    <name>FeedListItemDelegate</name>
    <message>
        <source>MoreView</source>
        <translation>See more</translation>
    </message>
    <message>
        <source>like</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>This vote has been deleted.</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>The vote has ended. See the results.</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>Ends %0</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>Voters can add options</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Total files :</source>
        <translation>Files:</translation>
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
        <translation>
            <numerusform>%0 post</numerusform>
            <numerusform>%0 posts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform> member</numerusform>
            <numerusform> members</numerusform>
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
        <translation>Group feed settings</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>Copy post number</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>This post has been deleted.</translation>
    </message>
    <message>
        <source>There is no articles.</source>
        <translation>There are no posts.</translation>
    </message>
</context>
<context>
    <name>FileDownloadDlg</name>
    <message>
        <source>Open File</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>OpenFolder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File Open is fail. Please try again.</source>
        <translation>The file could not be opened.
Please try again.</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>The file could not be downloaded.
Please try again.</translation>
    </message>
    <message>
        <source>File download is fail. This authorization may be missing or its contents will be deleted.</source>
        <translation>The file could not be downloaded.
You may not have permission, or the file has been deleted.</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Save attachment</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>The original file has been deleted or is unavailable.</translation>
    </message>
    <message>
        <source>File download has been canceled.</source>
        <translation>The download has been canceled.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup has been completed.</source>
        <translation>The backup is complete.</translation>
    </message>
    <message>
        <source>The file did not arrive whole. Please try again.</source>
        <translation>The file did not arrive whole. Please try again.</translation>
    </message>
</context>
<context>
    <name>FileForwardDlg</name>
    <message>
        <source>File Forward</source>
        <translation>Forward file</translation>
    </message>
    <message>
        <source>Groupfeed</source>
        <translation>Group feed</translation>
    </message>
    <message>
        <source>Chatroom</source>
        <translation>Chat room</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>Select members</translation>
    </message>
    <message>
        <source>Would you like to forward the file?</source>
        <translation>Do you want to forward the file?</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>You do not have permission to post in the selected group.</translation>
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
        <translation>Accept automatically</translation>
    </message>
    <message>
        <source>FileRecvDlgCaption</source>
        <translation>Receive files</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>Connected to %0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel by sender.</source>
        <translation>The sender canceled the transfer.</translation>
    </message>
    <message>
        <source>%0 is trying to transfer files. Would you like to receive?</source>
        <translation>%0 wants to send you files. Do you want to receive them?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a large file transfer request.</source>
        <translation>Someone wants to send you a large file.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select a folder</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>Save every download to this folder?
(You can change it in Settings.)</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>Not received</translation>
    </message>
    <message>
        <source>file write error.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>%1 of %2 files did not arrive.</source>
        <translation>Files not received: %1 of %2.</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>The transfer stopped: %0 sent data this program cannot read.</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>The connection with %0 ended</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSendDlg</name>
    <message>
        <source>FileSendDlgCaption</source>
        <translation>Send files</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>Connected to %0</translation>
    </message>
    <message>
        <source>prepare to send.</source>
        <translation>Ready to send.</translation>
    </message>
    <message>
        <source>Waiting for %0&apos;s response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Not sent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel by receiver.</source>
        <translation>The recipient canceled the transfer.</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>file size error.</source>
        <translation>The file size is not valid.</translation>
    </message>
    <message>
        <source>socekt write error.</source>
        <translation>The connection failed while sending.</translation>
    </message>
    <message>
        <source>You can not read the file you want to transfer. Please check it and try again.</source>
        <translation>The file to send could not be read. Please check it and try again.</translation>
    </message>
    <message>
        <source>%1 of %2 items were not sent.</source>
        <translation>Files not sent: %1 of %2.</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>The transfer stopped: %0 sent data this program cannot read.</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>The connection with %0 ended</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTransDlg</name>
    <message>
        <source>Auto Accept</source>
        <translation>Accept automatically</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>user : %0, size : %1 / %2, speed : %3, remain time : %4</source>
        <translation>User: %0, size: %1 of %2, speed: %3, time left: %4</translation>
    </message>
    <message>
        <source>%0 hours %1 minutes %2 seconds</source>
        <translation>%0 h %1 min %2 s</translation>
    </message>
    <message>
        <source>%0 seconds</source>
        <translation>%0 s</translation>
    </message>
    <message>
        <source>%0 minutes %1 seconds</source>
        <translation>%0 min %1 s</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>file rename error.</source>
        <translation>The file could not be renamed.</translation>
    </message>
    <message>
        <source>Could not connect to %0.</source>
        <translation>Could not connect to %0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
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
        <translation>Status</translation>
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
        <translation>Search group feeds</translation>
    </message>
    <message>
        <source>GroupFeed, Folder Name Search</source>
        <translation>Search group feeds and folders</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Feedgroups</source>
        <translation>All group feeds</translation>
    </message>
</context>
<context>
    <name>HeadWidget</name>
    <message>
        <source>config</source>
        <translation>Settings</translation>
    </message>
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
        <translation>
            <numerusform>%0 sec ago</numerusform>
            <numerusform>%0 secs ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Min</source>
        <translation>
            <numerusform>%0 min ago</numerusform>
            <numerusform>%0 mins ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Hour</source>
        <translation>
            <numerusform>%0 hr ago</numerusform>
            <numerusform>%0 hrs ago</numerusform>
        </translation>
    </message>
    <message>
        <source>%0M %1D</source>
        <translation>%1 %0{MMM}</translation>
    </message>
    <message>
        <source>%0M %1D %2</source>
        <translation>%1 %0{MMM}, %2</translation>
    </message>
    <message>
        <source>%0Y %1M %2D</source>
        <translation>%2 %1{MMM} %0</translation>
    </message>
    <message>
        <source>%0Y %1M %2D %3</source>
        <translation>%2 %1{MMM} %0, %3</translation>
    </message>
    <message>
        <source>%0Y %1M %2D (%3)</source>
        <translation>%4, %2 %1{MMMM} %0</translation>
    </message>
    <message>
        <source>AM %0:</source>
        <translation>%0:%1 AM</translation>
    </message>
    <message>
        <source>PM %0:</source>
        <translation>%0:%1 PM</translation>
    </message>
    <message>
        <source>AM %0hour</source>
        <translation type="vanished">%0:%1 AM</translation>
    </message>
    <message>
        <source>PM %0hour</source>
        <translation type="vanished">%0:%1 PM</translation>
    </message>
    <message>
        <source>%0min</source>
        <translation type="vanished">%0 min</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>tus</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Open the Dovra folder</translation>
    </message>
    <message>
        <source>WriteButtonTooltip</source>
        <translation>Write a post</translation>
    </message>
    <message>
        <source>MakeGroup</source>
        <translation>New group feed</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>Public group feeds</translation>
    </message>
    <message>
        <source>switch to lock mode</source>
        <translation>Lock now</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>customer support</source>
        <translation>Customer support</translation>
    </message>
    <message>
        <source>make team</source>
        <translation>Create a team</translation>
    </message>
    <message>
        <source>homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>about</source>
        <translation>About Zentro</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>notices</source>
        <translation>Notices</translation>
    </message>
    <message>
        <source>Admin page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>MiniMode</source>
        <translation>Mini mode</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Switch minimode</source>
        <translation>Switch to mini mode</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>Enter a search term</translation>
    </message>
    <message>
        <source>FeedNotification</source>
        <translation>Feed notifications</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>VoteBox</source>
        <translation>Votes</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>To-dos</translation>
    </message>
    <message>
        <source>NoteBox</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Feed list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner &amp; Chat</source>
        <translation>Colleagues &amp; chats</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>Profile settings</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>Team info and switching</translation>
    </message>
    <message>
        <source>GroupList</source>
        <translation>Group feeds</translation>
    </message>
    <message>
        <source>NewsFeed</source>
        <translation>News feed</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>My posts</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0 tagged you in a post.</translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0 posted in %1.</translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0 commented on your post.</translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0 commented on %1&apos;s post.</translation>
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
        <translation>%0 replied to a comment.</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0 tagged you in a comment.</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0 tagged you in a reply to %1&apos;s comment.</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>New note</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch normalmode</source>
        <translation>Switch to normal mode</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>Would you like to subscribe to the &apos;%0&apos; group feed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to unsubscribe to the &apos;%0&apos; group feed?</source>
        <translation>Would you like to unsubscribe from the &apos;%0&apos; group feed?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>Appoint another admin before you leave.</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>You are the last member: if you leave, the group feed is deleted.
Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>If you leave, you lose your admin rights. Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>Invite Team</source>
        <translation>Invite to the team</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Select a picture</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>The file size is zero. Please try again.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Please select below the 100MB file.</source>
        <translation>Please select a file smaller than 100 MB.</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Are you sure you want to sign out?</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>Create a team</translation>
    </message>
    <message>
        <source>Are you sure you want to switch to QBMessenger user?</source>
        <translation>Do you want to switch to QBMessenger?</translation>
    </message>
    <message>
        <source>Are you sure you want to switch QBArimi user?</source>
        <translation>Do you want to switch to QBArimi?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>The Dovra folder could not be opened.
Please check its path in Settings.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%0 notices</source>
        <translation>%0 notices</translation>
    </message>
    <message>
        <source>first</source>
        <translation>first</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>third</source>
        <translation>third</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>fourth</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fifth</translation>
    </message>
    <message>
        <source>%0Y %1M</source>
        <translation>%1{MMMM} %0</translation>
    </message>
    <message>
        <source>Offline</source>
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
        <translation>Each file can be at most %0.</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>The files attached at one time can total at most %0.</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>This file is already attached.</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no attachments.
Press the button below and attach a file.</source>
        <translation>There are no attachments.
Use the button below to attach a file.</translation>
    </message>
</context>
<context>
    <name>ImageCropDlg</name>
    <message>
        <source>ImageCropDlg</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Crop</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>ImageViewerCaption</source>
        <translation>View picture</translation>
    </message>
    <message>
        <source>Show Always</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>original</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>Save to computer</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>Save to Drive</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>This item does not have an attached image.</source>
        <translation>This item has no picture.</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>The original file has been deleted or is unavailable.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please play in a separate player after you save the file.</source>
        <translation>To watch this video, save it and open it in a video player.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image was copied.</source>
        <translation>Picture copied.</translation>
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
        <translation>Remove all</translation>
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
        <translation>No colleague is selected.</translation>
    </message>
    <message>
        <source>Duplicate users are excluded from the selected member list, so a total of %0 users is applied.</source>
        <translation>People chosen more than once are counted once. Total: %0.</translation>
    </message>
    <message>
        <source>member</source>
        <translation>Members</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
    </message>
    <message>
        <source>Go to my department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>Advanced colleague search</translation>
    </message>
    <message>
        <source>exclude contractor</source>
        <translation>Exclude contractors</translation>
    </message>
</context>
<context>
    <name>KeptDrafts</name>
    <message>
        <source>Part of what you were writing before the sign-out could not be read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the file held is kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KessatalkSoapThread</name>
    <message>
        <source>tag_table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>tag_table1</source>
        <translation>Table1</translation>
    </message>
    <message>
        <source>tag_id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>tag_hotline</source>
        <translation>내선</translation>
    </message>
    <message>
        <source>tag_mobile</source>
        <translation>핸드폰</translation>
    </message>
    <message>
        <source>tag_absence</source>
        <translation>부재</translation>
    </message>
    <message>
        <source>tag_supporter</source>
        <translation>인수인계자</translation>
    </message>
    <message>
        <source>tag_supporterRank</source>
        <translation>인수인계자직위</translation>
    </message>
    <message>
        <source>tag_supporterHotline</source>
        <translation>인수인계자내선</translation>
    </message>
    <message>
        <source>tag_workingStyle</source>
        <translation>근무형태</translation>
    </message>
    <message>
        <source>tag_hasManager</source>
        <translation>거래처직원여부</translation>
    </message>
    <message>
        <source>tag_manager</source>
        <translation>거래처담당사원</translation>
    </message>
    <message>
        <source>tag_managerOp</source>
        <translation>거래처담당OP</translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation>Open source licenses</translation>
    </message>
    <message>
        <source>THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD PARTY SOFTWARE THAT MAYE CONTAINED IN THIS APPLICATION.</source>
        <translation>THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD-PARTY SOFTWARE THAT MAY BE CONTAINED IN THIS APPLICATION.</translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>Connect to messenger server.</source>
        <translation>Connecting to the server...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect the messenger system.
Please check your PC network configuration and try again.

Do you try again?</source>
        <translation>Could not connect to the server.
Please check the network connection of this computer.

Do you want to try again?</translation>
    </message>
    <message>
        <source>Login in progress...</source>
        <translation>Signing in...</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>For your privacy, use this only on your own computer, not on a shared one.</translation>
    </message>
    <message>
        <source>Zentro Login</source>
        <translation>Sign in to Zentro</translation>
    </message>
    <message>
        <source>%0 Login</source>
        <translation>Sign in to %0</translation>
    </message>
    <message>
        <source>SSO Login</source>
        <translation>Sign in with SSO</translation>
    </message>
    <message>
        <source>General Login</source>
        <translation>Standard sign-in</translation>
    </message>
    <message>
        <source>ID Login</source>
        <translation>Sign in with ID</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Another account</source>
        <translation>Use another account</translation>
    </message>
    <message>
        <source>Automatically Login</source>
        <translation>Sign in automatically</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reissue password</source>
        <translation>Reset password</translation>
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
        <translation>Request an unlock password reset</translation>
    </message>
    <message>
        <source>QB sso login</source>
        <translation>Sign in with QB SSO</translation>
    </message>
    <message>
        <source>This is the employee integrated login screen.
If integrated login is not supported, please log in with your account (ID).</source>
        <translation>This is the integrated sign-in for employees.
Where it is not available, sign in with your ID.</translation>
    </message>
    <message>
        <source>WensoTalk password setting guide for employees
1. Log in to WensoTalk after integrated login
2. Menu button on the top right &gt; WensoTalk password setting menu</source>
        <translation>Setting a WensoTalk password (employees)
1. Sign in to WensoTalk with the integrated sign-in
2. Menu button at the top right &gt; WensoTalk password setting</translation>
    </message>
    <message>
        <source>WensoTalk password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password reset request for partner</source>
        <translation>Request a partner password reset</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>login email</source>
        <translation>Email</translation>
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
        <translation>Groupware password</translation>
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
        <translation>Caps Lock is on</translation>
    </message>
    <message>
        <source>Trying sso login...</source>
        <translation>Trying SSO sign-in...</translation>
    </message>
    <message>
        <source>SSO login failed!
Please check your sso client.</source>
        <translation>SSO sign-in failed.
Please check your SSO client.</translation>
    </message>
    <message>
        <source>please enter your employee id.</source>
        <translation>Please enter your employee ID.</translation>
    </message>
    <message>
        <source>please enter your id.</source>
        <translation>Please enter your ID.</translation>
    </message>
    <message>
        <source>please enter your email address.</source>
        <translation>Please enter your email address.</translation>
    </message>
    <message>
        <source>This email format is incorrect.</source>
        <translation>This is not a valid email address.</translation>
    </message>
    <message>
        <source>please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <source>Can not connect to server.</source>
        <translation>Cannot connect to the server.</translation>
    </message>
    <message>
        <source>After 90 days after password change, password change is required.
If you press the OK button, go to the Change Password screen.</source>
        <translation>Your password is more than 90 days old and must be changed.
Press OK to change it.</translation>
    </message>
    <message>
        <source>You cannot log in with the default password.
Please change your password and log in again.</source>
        <translation>You cannot sign in with the default password.
Please change your password and sign in again.</translation>
    </message>
    <message>
        <source>You cannot log in with a password changed 90 days ago.
Please change your password and log in again.</source>
        <translation>You cannot sign in with a password older than 90 days.
Please change your password and sign in again.</translation>
    </message>
    <message>
        <source>The password is incorrect.
Login is limited during input error 5 times or more.</source>
        <translation>The password is incorrect.
After 5 wrong passwords, signing in is blocked.</translation>
    </message>
    <message>
        <source>Password input error Login is limited above 5 times.
Please reissue password.</source>
        <translation>Signing in is blocked after 5 wrong passwords.
Please reset your password.</translation>
    </message>
    <message>
        <source>the employee id or password is incorrect.</source>
        <translation>The employee ID or password is incorrect.</translation>
    </message>
    <message>
        <source>the ID or password is incorrect.</source>
        <translation>The ID or password is incorrect.</translation>
    </message>
    <message>
        <source>the email or password is incorrect.</source>
        <translation>The email address or password is incorrect.</translation>
    </message>
    <message>
        <source>Invalid Client.</source>
        <translation>The service does not accept this program.
Please contact your administrator.</translation>
    </message>
    <message>
        <source>Dormant account notice</source>
        <translation>Dormant account</translation>
    </message>
    <message>
        <source>Your account turned into dormant status to comply privacy policy. Would you like to activate you account?</source>
        <translation>Your account has been made dormant under the privacy policy. Do you want to activate it again?</translation>
    </message>
    <message>
        <source>Zentro service has ended and you cannot log in.</source>
        <translation>The Zentro service has ended; you can no longer sign in.</translation>
    </message>
    <message>
        <source>Password reissue is required. Click &apos;OK&apos; to go to the reissue page.</source>
        <translation>Your password must be reset. Click OK to open the reset page.</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the manager corrects the input date in PMS team member management, it will be applied the next day.)</source>
        <translation>Your account has expired, so you cannot sign in.
(If your manager corrects the expiration date in PMS team member management, the change takes effect the next day.)</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the administrator corrects the input date on the administrator page, it will be applied the next day.)</source>
        <translation>Your account has expired, so you cannot sign in.
(If the administrator corrects the expiration date on the admin page, the change takes effect the next day.)</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.</source>
        <translation>Your account has expired, so you cannot sign in.</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>Your session has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>You can not connect to the server with an unknown error.</source>
        <translation>An unknown error prevented connecting to the server.</translation>
    </message>
    <message>
        <source>Personal Information Collection Agreement</source>
        <translation>Consent to the collection of personal information</translation>
    </message>
    <message>
        <source>Agreed. Please log in again.</source>
        <translation>Thank you. Please sign in again.</translation>
    </message>
    <message>
        <source>If you do not agree, you will not be able to login.</source>
        <translation>Without your consent you cannot sign in.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Customer support</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>About Zentro</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can reissue password after logout.
Do you want to log out?</source>
        <translation>You can reset your password after signing out.
Do you want to sign out?</translation>
    </message>
    <message>
        <source>The connection to the service is back. Please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongMsgView</name>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>This post has been deleted.</translation>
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
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send note</source>
        <translation>Send a note</translation>
    </message>
    <message>
        <source>Show profile</source>
        <translation>View profile</translation>
    </message>
    <message>
        <source>Item behavior</source>
        <translation>Double-click action</translation>
    </message>
    <message>
        <source>Item display</source>
        <translation>Shown in the list</translation>
    </message>
    <message>
        <source>Show duty</source>
        <translation>Show responsibilities</translation>
    </message>
    <message>
        <source>Show member favorites tree</source>
        <translation>Show favorites</translation>
    </message>
    <message>
        <source>Show status Message</source>
        <translation>Show status message</translation>
    </message>
    <message>
        <source>Open chatting after searching for member</source>
        <translation>Open a chat from colleague search</translation>
    </message>
    <message>
        <source>Newline setting</source>
        <translation>Line breaks</translation>
    </message>
    <message>
        <source>Newline with Shift+Enter / Send with Enter</source>
        <translation>Shift+Enter for a new line, Enter to send</translation>
    </message>
    <message>
        <source>Newline with Enter / Send with Ctrl+S or Shift/Ctrl+Enter</source>
        <translation>Enter for a new line, Ctrl+S or Shift/Ctrl+Enter to send</translation>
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
        <translation>On (press Caps Lock twice)</translation>
    </message>
    <message>
        <source>The exit room</source>
        <translation>Chat rooms you left</translation>
    </message>
    <message>
        <source>View chat rooms you left</source>
        <translation>Show chat rooms you left</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show jobtitle</source>
        <translation>Show job title</translation>
    </message>
    <message>
        <source>Show position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCPageFile</name>
    <message>
        <source>Download Window</source>
        <translation>Download window</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Accept automatically</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>close window after file download</source>
        <translation>Close the window after the download</translation>
    </message>
    <message>
        <source>Folder auto open after file download</source>
        <translation>Open folder automatically after the download</translation>
    </message>
    <message>
        <source>Receiving automatically when receiving files</source>
        <translation>Receive large files automatically</translation>
    </message>
    <message>
        <source>clear cache</source>
        <translation>Clear cache</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select a folder</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>You cannot write to this folder.</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>Download folder</translation>
    </message>
    <message>
        <source>Specify download path for each download</source>
        <translation>Ask where to save each download</translation>
    </message>
    <message>
        <source>Download to specified download path</source>
        <translation>Save downloads to this folder</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra folder</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
</context>
<context>
    <name>MCPageGeneral</name>
    <message>
        <source>Change password</source>
        <translation>Unlock password</translation>
    </message>
    <message>
        <source>GroupFeed ViewMode</source>
        <translation>Group feed view</translation>
    </message>
    <message>
        <source>Skin Color</source>
        <translation>Theme color</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Application auto lock if inactive for</source>
        <translation>Lock automatically when idle for</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>The unlock password has been set.</source>
        <translation>The unlock password has been set.</translation>
    </message>
    <message>
        <source>Exit and restart %0 and the text size will be applied.</source>
        <translation>The new text size takes effect when you restart %0.</translation>
    </message>
    <message>
        <source>korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>english</source>
        <translation>English</translation>
    </message>
    <message>
        <source>japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>simplified chinese</source>
        <translation>中文简体</translation>
    </message>
    <message>
        <source>traditional chinese</source>
        <translation>中文繁體</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>3 min</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>AutoPlay at Windows start up</source>
        <translation>Start when I sign in to the desktop</translation>
    </message>
    <message>
        <source>Automatically Log In at service start up</source>
        <translation>Sign in automatically when the program starts</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>minimization</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Quick window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On(Press Pause twice)</source>
        <translation>On (press Pause twice)</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>Auto lock</translation>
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
        <translation>For your privacy, use this only on your own computer, not on a shared one.</translation>
    </message>
    <message>
        <source>If the unlock password is not set, the lock mode cannot be used.</source>
        <translation>Set an unlock password to use the lock.</translation>
    </message>
</context>
<context>
    <name>MCPageNotice</name>
    <message>
        <source>Alarm off</source>
        <translation>Notifications off</translation>
    </message>
    <message>
        <source>Arimi Sound on</source>
        <translation>Play a sound for notifications</translation>
    </message>
    <message>
        <source>Groupfeed notification</source>
        <translation>Group feeds</translation>
    </message>
    <message>
        <source>ViewContents</source>
        <translation>View contents</translation>
    </message>
    <message>
        <source>VoteAlarm</source>
        <translation>Votes</translation>
    </message>
    <message>
        <source>Vote Deadline</source>
        <translation>Voting deadline</translation>
    </message>
    <message>
        <source>Before 10min</source>
        <translation>10 minutes before</translation>
    </message>
    <message>
        <source>Before 20min</source>
        <translation>20 minutes before</translation>
    </message>
    <message>
        <source>Before 30min</source>
        <translation>30 minutes before</translation>
    </message>
    <message>
        <source>Before 1hour</source>
        <translation>1 hour before</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Before 3hour</source>
        <translation>3 hours before</translation>
    </message>
    <message>
        <source>Before 6hour</source>
        <translation>6 hours before</translation>
    </message>
    <message>
        <source>Before 12hour</source>
        <translation>12 hours before</translation>
    </message>
    <message>
        <source>Before 1day</source>
        <translation>1 day before</translation>
    </message>
    <message>
        <source>Get notifications about Todo that aren&apos;t complete.</source>
        <translation>Get notified about to-dos that are not done.</translation>
    </message>
    <message>
        <source>Get notified before voting that you didn&apos;t participate in or when voting closes.</source>
        <translation>Get notified before votes you have not answered close, and when they close.</translation>
    </message>
    <message>
        <source>Get notified about upcoming events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile notification</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Send a mobile notifications if inactive for</source>
        <translation>Notify my phone when I am idle here for</translation>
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
        <source>Notification Window</source>
        <translation>Notification window</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basic</source>
        <translation>Slide up</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Bounce</translation>
    </message>
    <message>
        <source>Chat notification</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>TodoAlarm</source>
        <translation>To-dos</translation>
    </message>
    <message>
        <source>ScheduleAlarm</source>
        <translation>Schedules</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Note notification</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Todo Deadline</source>
        <translation>To-do due date</translation>
    </message>
    <message>
        <source>Schedule Deadline</source>
        <translation>Schedule start</translation>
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
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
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
        <translation>Chat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to apply your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you do not create the team,
then you can not use %1.
Do you want terminate this application?</source>
        <translation>You cannot use %1 without a team.
Do you want to quit?</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>Create a team</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>You are disconnected.
Check internet connection.</source>
        <translation>You are offline.
Please check your internet connection.</translation>
    </message>
    <message>
        <source>Your password has been changed. Retry login.</source>
        <translation>Your password has been changed. Please sign in again.</translation>
    </message>
    <message>
        <source>You have been signed out of another PC and forcibly logged out.</source>
        <translation>You have been signed out because you signed in on another computer.</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>Your session has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>This personal number does not exist or has been deleted.
Please check and re-enter.</source>
        <translation>This personal number does not exist or has been deleted.
Please check it and enter it again.</translation>
    </message>
    <message>
        <source>Session is dropped. logout.</source>
        <translation>The session has ended. You have been signed out.</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours.</source>
        <translation>%1 signed you out because it was not used for %2 h.</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours %3 minutes.</source>
        <translation>%1 signed you out because it was not used for %2 h %3 min.</translation>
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
    <message>
        <source>%0 keeps running in the notification area. Click its icon to open it again; Quit in the icon&apos;s menu ends it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you were writing has been kept and will open again when you sign in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthlyScheduleWidget</name>
    <message>
        <source>See more</source>
        <translation>See more</translation>
    </message>
</context>
<context>
    <name>MorvPasswordResetDlg</name>
    <message>
        <source>Reissue password</source>
        <translation>Reset password</translation>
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
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Certification code has been sent to your phone.</source>
        <translation>A verification code has been sent to your phone.</translation>
    </message>
    <message>
        <source>ID and mobile phone number are incorrect.</source>
        <translation>The ID and mobile number do not match.</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>Expires in</translation>
    </message>
    <message>
        <source>The verification code has expired.
Please receive the verification code again.</source>
        <translation>The verification code has expired.
Please request a new one.</translation>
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
        <translation>Your password has been reset.
The password is saved to the clipboard.
Please change your temporary password after signing in.</translation>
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
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Start a video conference.
Click the [%0] button to join the video conference.</source>
        <translation>A video conference has started.
Click [%0] to join it.</translation>
    </message>
    <message>
        <source>Attend a video conference</source>
        <translation>Join the video conference</translation>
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
        <translation>OK</translation>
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
    <name>MsgListItemDelegate</name>
    <message>
        <source>AllView</source>
        <translation>View all</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>The vote has ended. See the results.</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>Ends %0</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>Voters can add options</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>Reply to my message</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>Reply to %0&apos;s message</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>See the results</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>Go to the vote</translation>
    </message>
    <message>
        <source>The file has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that have expired periods</source>
        <translation>This file has expired</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>Save to computer</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgListModel</name>
    <message>
        <source>sir</source>
        <translation type="unfinished"></translation>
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
        <translation>%0 removed %1.</translation>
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
        <translation>%0 invited %1 and %2 more.</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>This vote has been deleted.</translation>
    </message>
</context>
<context>
    <name>MsgListView</name>
    <message>
        <source>All Select</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>CopyText</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Delete from all rooms</source>
        <translation>Delete for everyone</translation>
    </message>
    <message>
        <source>Delete only in my room</source>
        <translation>Delete for me</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>Save to computer</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Schedule</source>
        <translation>Add to schedule</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>Add as a to-do</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>The original file has been deleted or is unavailable.</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>The original message has been deleted.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>Are you sure you want to delete the vote?
Once it is deleted, nobody can vote in it.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>Are you sure you want to delete the vote?
It is removed from your votes and you can no longer vote in it.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected message? Deleted messages apply to all chat rooms.</source>
        <translation>Are you sure you want to delete the selected message for everyone?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected messages? Messages you delete will only be in your chat room, not in the members room.</source>
        <translation>Are you sure you want to delete the selected messages? They are deleted only for you; the other members still see them.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete message.</source>
        <translation>The message could not be deleted.</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>The vote has been deleted.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>Saved to %0.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>There is not enough space in %0 to save the file.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>The file could not be saved to %0.</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>This file has expired.</translation>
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
        <translation>View all</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>This post has been deleted.</translation>
    </message>
    <message>
        <source>Invalid link.</source>
        <translation>This link is not valid.</translation>
    </message>
</context>
<context>
    <name>MsgReadView</name>
    <message>
        <source>MoreView past</source>
        <translation>See more</translation>
    </message>
    <message>
        <source>MoreView recent</source>
        <translation>See more</translation>
    </message>
</context>
<context>
    <name>MsgRevertDlg</name>
    <message>
        <source>Return to reply</source>
        <translation>Back to the message</translation>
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
        <translation>Attach from Drive</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>stash</source>
        <translation>Uploads</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Open</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0 item selected</numerusform>
            <numerusform>%0 items selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyCloudTreeWidget</name>
    <message>
        <source>there are no files in the current path.</source>
        <translation>This folder is empty.</translation>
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
        <translation>Subject (optional)</translation>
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
        <translation>Attach files</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>Attach from Drive</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>Capture the screen</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>Attach a vote</translation>
    </message>
    <message>
        <source>Reserve Send</source>
        <translation>Schedule sending</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Clear style</source>
        <translation>Clear formatting</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>From:</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>%0 other</numerusform>
            <numerusform>%0 others</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent date:</source>
        <translation>Sent:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>Press [+]button to enter recipients.</source>
        <translation>Click the person icon to add recipients.</translation>
    </message>
    <message>
        <source>Press [+]button to enter cc.</source>
        <translation>Click the person icon to add Cc recipients.</translation>
    </message>
    <message>
        <source>Press [+]button to enter bcc.</source>
        <translation>Click the person icon to add Bcc recipients.</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>Please choose a time in the future.</translation>
    </message>
    <message>
        <source>Please enter a recipient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note has no title.
Are you sure you want to send a note?</source>
        <translation>The note has no subject.
Do you want to send it anyway?</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(No subject)</translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation type="vanished">File attached</translation>
    </message>
    <message>
        <source>Vote Enrollment</source>
        <translation type="vanished">Attach a vote</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>Please enter some text.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation type="vanished">An unknown error occurred.</translation>
    </message>
    <message>
        <source>You can not send note more than %0 people.</source>
        <translation>A note can go to at most %0 people.</translation>
    </message>
    <message>
        <source>A note has been sent.</source>
        <translation>The note has been sent.</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be sent.
Please check your vote again.</source>
        <translation>The note cannot be sent: there is a problem with the attached vote.
Please check the vote.</translation>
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
        <translation>The note could not be sent. Please try again.</translation>
    </message>
    <message>
        <source>You cannot send a message because the recipient is a stopped or deleted user.</source>
        <translation>The note cannot be sent: the recipient is suspended or deleted.</translation>
    </message>
    <message>
        <source>Stopped or deleted users will not receive messages. Would you like to send a message except those users?</source>
        <translation>Suspended or deleted users will not receive the note. Do you want to send it to the others?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel making note?</source>
        <translation>Do you want to discard this note?</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation type="vanished">Folders cannot be attached.</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation type="vanished">Attach pictures</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation type="vanished">Each file can be at most %0.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation type="vanished">The file could not be uploaded. Please try again.</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation type="vanished">Cancelled.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation type="vanished">There is not enough storage space to upload the file.</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation type="vanished">The file could not be uploaded: %0 is full.</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation type="vanished">Please free up some space and upload the file again.</translation>
    </message>
    <message>
        <source>You cannot send reservation notes, including votes.</source>
        <translation>A note with a vote cannot be scheduled.</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>(scheduled)</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>Do you want to cancel the scheduled sending?</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>Voters can add options</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>Bcc</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>Attach a schedule</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>Attach a to-do</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Open the Dovra folder</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation type="vanished">The Dovra folder could not be opened.
Please check its path in Settings.</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>File box</translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation type="vanished">Do you want to open %0?</translation>
    </message>
    <message>
        <source>The note will be sent on %0.</source>
        <translation>The note will be sent on %0.</translation>
    </message>
</context>
<context>
    <name>NewScheduleDlg</name>
    <message>
        <source>Schedule Create</source>
        <translation>New schedule</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Does not repeat</translation>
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
        <translation>Change this event only</translation>
    </message>
    <message>
        <source>Modify after schedule</source>
        <translation>Change this and later events</translation>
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
        <translation>All day</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of repeat</source>
        <translation>Repeat until</translation>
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
        <translation>Enter a description.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Modify</source>
        <translation>Edit schedule</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>on day %0</translation>
    </message>
    <message>
        <source>%0m %1d</source>
        <translation>on %1 %0{MMMM}</translation>
    </message>
    <message>
        <source>%0m %1th %2</source>
        <translation>on the %1{nth} %2 of %0{MMMM}</translation>
    </message>
    <message>
        <source>The repeat end date must be set after the schedule start date.</source>
        <translation>The repeat must end after the schedule starts.</translation>
    </message>
    <message>
        <source>The end date must be set after the schedule start date.</source>
        <translation>The end must be after the start.</translation>
    </message>
    <message>
        <source>You can set up to %0 attendees.</source>
        <translation>A schedule can have at most %0 attendees.</translation>
    </message>
    <message>
        <source>The recurring schedule has been turned off.
Are you sure you want to save your changes?</source>
        <translation>The schedule no longer repeats.
Do you want to save the change?</translation>
    </message>
    <message>
        <source>Modify attendees</source>
        <translation>Change attendees</translation>
    </message>
    <message>
        <source>Select a attendees</source>
        <translation>Select attendees</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Select a date</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>Add attendees by clicking the [+]button.</source>
        <translation>Click the person icon to add attendees.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this schedule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to discard this schedule?</source>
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
        <translation>Vote title</translation>
    </message>
    <message>
        <source>Input the content</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Create vote</source>
        <translation>New vote</translation>
    </message>
    <message>
        <source>Item *</source>
        <translation>Options *</translation>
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
        <translation>Ends *</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Settings</translation>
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
        <translation>Voters can add options</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you change the voting item type, your input will be reset. Are you sure you want to change it?</source>
        <translation>Changing the type of the options clears the options entered. Do you want to change it?</translation>
    </message>
    <message>
        <source>Add vote item.</source>
        <translation>Please add options.</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>Add an option</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Select a date</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>The file could not be uploaded. Please try again.</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>Please enter a title.</translation>
    </message>
    <message>
        <source>The following characters cannot be used in voting titles.</source>
        <translation>A vote title cannot contain these characters:</translation>
    </message>
    <message>
        <source>Input at least 2 votes.</source>
        <translation>Please enter at least two options.</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>Two options are the same.</translation>
    </message>
    <message>
        <source>The deadline can be set at now and within a month at most.</source>
        <translation>The vote must end within a month from now.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel voting?</source>
        <translation>Do you want to discard this vote?</translation>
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
        <translation>Show all notes</translation>
    </message>
    <message>
        <source>View only unread notes</source>
        <translation>Show only unread notes</translation>
    </message>
    <message>
        <source>View only booking notes</source>
        <translation>Show only scheduled notes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>New note</translation>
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
        <translation>There are no scheduled notes.</translation>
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
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>NoteListWidget</name>
    <message>
        <source>Delete only read notes</source>
        <translation>Delete read notes</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete only booking notes</source>
        <translation>Delete scheduled notes</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Delete note</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Subject</translation>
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
        <translation>Are you sure you want to delete the note?</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the notes you read?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the reservation note? If you delete it, your reservation will be cancelled.</source>
        <translation>Are you sure you want to delete the scheduled note? It will not be sent.</translation>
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
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>NoteSearchWidget</name>
    <message>
        <source>Note search</source>
        <translation>Search notes</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Enter a search term.</translation>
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
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>Cc:</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>CcPeople</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>BccPeople</source>
        <translation>Bcc</translation>
    </message>
    <message>
        <source>Note Recipients</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>My Drive</translation>
    </message>
    <message>
        <source>→ Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>Bcc:</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Cancel sending</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>Resend</translation>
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
        <translation>Forward</translation>
    </message>
    <message>
        <source>This note has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>Cancel sending</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%0 read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People who read</source>
        <translation>Read by</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>Are you sure you want to delete the vote?
It is removed from your votes and you can no longer vote in it.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Do you delete the message?</source>
        <translation>Do you want to delete the note?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>Do you want to cancel the scheduled sending?</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>The vote has been deleted.</translation>
    </message>
    <message>
        <source>There is no note to retrieve.</source>
        <translation>There is no note to recall.</translation>
    </message>
    <message>
        <source>Only notes from people who have not yet read will be retrieved.
Would you like to retrieve the note?</source>
        <translation>The note is recalled only from those who have not read it yet.
Do you want to recall it?</translation>
    </message>
    <message>
        <source>The note has been retrieved.</source>
        <translation>The note has been recalled.</translation>
    </message>
    <message>
        <source>Backup Note</source>
        <translation>Back up note</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>Saved to %0.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>There is not enough space in %0 to save the file.</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>The file could not be saved to %0.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>This post has been deleted.</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>See the results</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>Go to the vote</translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of this note is too large to show.</source>
        <translation>The rest of this note is too large to show.</translation>
    </message>
</context>
<context>
    <name>NotifyWidget</name>
    <message>
        <source>FeedNotification</source>
        <translation>Feed notifications</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>Delete all feed notifications?</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>Delete the feed notifications you have read?</translation>
    </message>
</context>
<context>
    <name>P2P_SessionRequest</name>
    <message>
        <source>relay server pairing error.</source>
        <translation>The large file transfer failed. If this keeps happening, contact your administrator.</translation>
    </message>
    <message>
        <source>This system does not support SSL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay server&apos;s certificate could not be verified.</source>
        <translation>The relay server&apos;s certificate could not be verified.</translation>
    </message>
    <message>
        <source>The transfer from %0 did not start.</source>
        <translation>The transfer from %0 did not start.</translation>
    </message>
    <message>
        <source>The transfer to %0 did not start.</source>
        <translation>The transfer to %0 did not start.</translation>
    </message>
</context>
<context>
    <name>P2P_SessionWidget</name>
    <message>
        <source>Unable to listen : %0.</source>
        <translation>Unable to listen. The port requested may not be available: %0.</translation>
    </message>
</context>
<context>
    <name>PIIInspectionDlg</name>
    <message>
        <source>PIIInspectionDlg</source>
        <translation>Personal information check</translation>
    </message>
    <message>
        <source>Checking Files...</source>
        <translation>Checking files...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that cannot detect personal information.</source>
        <translation>WensoTalk does not attach files that cannot be checked for personal information.</translation>
    </message>
    <message>
        <source>Personal information detection program does not respond.
Please check and try again.</source>
        <translation>The personal information checker is not responding.
Please make sure it is running and try again.</translation>
    </message>
    <message>
        <source>Personal information detection program cannot be run.
Please check and try again.</source>
        <translation>The personal information checker could not be started.
Please make sure it is installed and try again.</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with passwords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WensoTalk does not attach open or denied access files.</source>
        <translation>WensoTalk does not attach files that are open or cannot be read.</translation>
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
        <translation>WensoTalk does not attach files whose check for personal information failed.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeWidget</name>
    <message>
        <source>You cannot log in with a temporary password.
Please change your password and log in again.</source>
        <translation>You cannot sign in with a temporary password.
Please change your password and sign in again.</translation>
    </message>
    <message>
        <source>You cannot log in with an expired password.
Please change your password and log in again.</source>
        <translation>You cannot sign in with an expired password.
Please change your password and sign in again.</translation>
    </message>
    <message>
        <source>password_policy_text</source>
        <translation>1. A password used before cannot be used again.
2. It must not be or contain your ID.
3. At least 8 characters mixing three of letters, digits and special characters.
4. At most 3 repeated or consecutive digits.
5. Change it every 90 days.</translation>
    </message>
    <message>
        <source>WensoTalk password setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When logging in to WensoTalk with a regular login
You can set the WensoTalk password you enter.</source>
        <translation>Set the WensoTalk password
you enter when you sign in with your ID.</translation>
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
        <translation>WensoTalk password rules</translation>
    </message>
    <message>
        <source>1. Enter 8 to 15 digits including alphabets, numbers, and special characters (case sensitive)
2. Limit the use of consecutive numbers/characters or the same number/character (e.g. 123,111,aaa,abc)
3. When changing the password, the previous password (checked up to 3 times in the past) cannot be used
4. Password change cycle is 90 days
</source>
        <translation>1. 8 to 15 characters with letters, digits and special characters (case-sensitive)
2. No runs or repeats of one digit or letter (e.g. 123, 111, aaa, abc)
3. None of your last 3 passwords
4. Change it every 90 days
</translation>
    </message>
    <message>
        <source>Account Password Change</source>
        <translation>Change account password</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>Enter the new password</translation>
    </message>
    <message>
        <source>Enter new password again</source>
        <translation>Enter the new password again</translation>
    </message>
    <message>
        <source>※ Password Policy</source>
        <translation>Password rules</translation>
    </message>
    <message>
        <source>Please enter the password to be changed.</source>
        <translation>Please enter the new password.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter your password.</source>
        <translation>The passwords do not match. Please enter them again.</translation>
    </message>
    <message>
        <source>You will be automatically logged out when you change your password.
Do you want to change your password?</source>
        <translation>You will be signed out when you change your password.
Do you want to change it?</translation>
    </message>
    <message>
        <source>The password could not be changed because the server could not be reached.
Please check your network and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password change failed due to password policy.</source>
        <translation>The password does not meet the password rules.</translation>
    </message>
    <message>
        <source>Password has been changed.</source>
        <translation>Your password has been changed.</translation>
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
        <translation>If you work at Quobarra, sign in to WensoTalk with the integrated sign-in, then set a password under More &gt; WensoTalk password setting.</translation>
    </message>
    <message>
        <source>Request to unlock lock password</source>
        <translation>Request an unlock password reset</translation>
    </message>
    <message>
        <source>The partner&apos;s personal number is incorrect.
Please re-enter.</source>
        <translation>The partner&apos;s personal number is incorrect.
Please enter it again.</translation>
    </message>
    <message>
        <source>The personal number is incorrect.
Please re-enter.</source>
        <translation>The personal number is incorrect.
Please enter it again.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Supplier manager is not designated.
Cannot reset password.</source>
        <translation>No supplier manager is designated,
so the password cannot be reset.</translation>
    </message>
    <message>
        <source>You have asked your administrator to reset your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Contents of password reset request
  Individual number: %0
  Password: %1</source>
        <translation>1. The reset requested
  Personal number: %0
  Password: %1</translation>
    </message>
    <message>
        <source>2. Information of supplier manager
  Department: %0
  Name/Title: %1 %2</source>
        <translation>2. The supplier&apos;s manager
  Department: %0
  Name/title: %1 %2</translation>
    </message>
    <message>
        <source>After the person in charge of the supplier confirms the request for password initialization by phone or other means, the password initialization process and processing result will be notified.
(If a lock password is set, the lock setting is also canceled when the password is initialized.)</source>
        <translation>Once the supplier&apos;s manager has confirmed the request (by phone, for instance), the password is reset and you are told the result.
(An unlock password, if set, is removed as well.)</translation>
    </message>
    <message>
        <source>When the password is reset, the messenger is automatically logged out on all devices.</source>
        <translation>When the password is reset, you are signed out on every device.</translation>
    </message>
    <message>
        <source>There is no designated manager in charge
Cannot reset password.</source>
        <translation>No manager in charge is designated,
so the password cannot be reset.</translation>
    </message>
    <message>
        <source>No unlock password has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the administrator to unlock the password</source>
        <translation>Ask the administrator to remove the unlock password</translation>
    </message>
    <message>
        <source>1. Responsible Manager Information
  Department: %0
  Name/Title: %1 %2</source>
        <translation>1. The manager in charge
  Department: %0
  Name/title: %1 %2</translation>
    </message>
    <message>
        <source>After the administrator confirms the request for unlocking the lock password setting directly to the requester by wire, etc., the lock password setting will be canceled and the result will be notified.</source>
        <translation>Once the administrator has confirmed the request with you directly (by phone, for instance), the unlock password is removed and you are told the result.</translation>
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
        <translation>Search by name</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
</context>
<context>
    <name>PeopleListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Retrieved</source>
        <translation>Recalled</translation>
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
        <translation>My posts</translation>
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
        <source>Circle</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>PreViewDlg</source>
        <translation>Preview picture</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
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
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileCaptions</name>
    <message>
        <source>Main business</source>
        <translation>Responsibilities</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation>Birthday/anniversary</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business history</source>
        <translation>Work history</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>Work phone</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>Job title</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>working status</source>
        <translation>Working status</translation>
    </message>
</context>
<context>
    <name>ProfileDlg</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>Responsibilities</translation>
    </message>
    <message>
        <source>DirectPhone</source>
        <translation>Work phone</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profile settings</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>Chat with me</translation>
    </message>
    <message>
        <source>OneByOne Talk</source>
        <translation>Private chat</translation>
    </message>
    <message>
        <source>PersonalPage</source>
        <translation>View posts</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>Would you like to call %0?</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>Waiting to join</translation>
    </message>
    <message>
        <source>block</source>
        <translation>Disabled user</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Deactivated user</translation>
    </message>
    <message>
        <source>deny</source>
        <translation>Request to join declined</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video conference</source>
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
        <translation>Job title</translation>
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
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Dormant user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0year %1 %2day</source>
        <translation type="vanished">%2 %1 %0</translation>
    </message>
    <message>
        <source>%1 %2day</source>
        <translation type="vanished">%2 %1</translation>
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
        <source>Call Hotline</source>
        <translation>Call extension</translation>
    </message>
    <message>
        <source>Call Mobile</source>
        <translation>Call mobile</translation>
    </message>
    <message>
        <source>Absence</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Supporter</source>
        <translation>Deputy</translation>
    </message>
    <message>
        <source>Supporter rank</source>
        <translation>Deputy&apos;s rank</translation>
    </message>
    <message>
        <source>Supporter Hotline</source>
        <translation>Deputy&apos;s ext.</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source>Person in charge</source>
        <translation>In charge</translation>
    </message>
    <message>
        <source>OP in charge</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>ext.</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On mobile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileEditWidget</name>
    <message>
        <source>Input state message.</source>
        <translation>Enter a status message.</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation type="vanished">Job title</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="vanished">Extension</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation type="vanished">Responsibilities</translation>
    </message>
    <message>
        <source>Input Main business.</source>
        <translation>Enter your responsibilities.</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation type="vanished">Birthday/anniversary</translation>
    </message>
    <message>
        <source>Input Business history.</source>
        <translation>Enter your work history.</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation type="vanished">Work history</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation type="vanished">Work phone</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profile settings</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>Responsibilities</translation>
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
        <translation>Job title</translation>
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
        <translation>Other</translation>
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
        <translation>An unknown error occurred.</translation>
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
        <source>year</source>
        <translation type="vanished">Year</translation>
    </message>
    <message>
        <source>day</source>
        <translation type="vanished">Day</translation>
    </message>
    <message>
        <source>Please complete your %0.</source>
        <translation>Please fill in %0.</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>set profile image</source>
        <translation>Set profile picture</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>Profile settings</translation>
    </message>
    <message>
        <source>Do you want to apply the changed phone number to the Clickphone?</source>
        <translation>Use the new phone number in Clickphone too?</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from registered albums</source>
        <translation>Choose from my albums</translation>
    </message>
    <message>
        <source>Select from emoticon albums</source>
        <translation>Choose an emoticon</translation>
    </message>
    <message>
        <source>Select from my pc</source>
        <translation>Choose from this computer</translation>
    </message>
    <message>
        <source>Profile image setting</source>
        <translation>Profile picture</translation>
    </message>
    <message>
        <source>%0year</source>
        <translation type="vanished">%0</translation>
    </message>
    <message>
        <source>%0day</source>
        <translation type="vanished">%0</translation>
    </message>
</context>
<context>
    <name>ProfileImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>View picture</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>Original size</translation>
    </message>
</context>
<context>
    <name>PublicGroupDlg</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>Search group feeds</translation>
    </message>
    <message>
        <source>Sort by created</source>
        <translation>Sort by creation date</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by subscription</source>
        <translation>Sort by members</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>Public group feeds</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Total %0 group feeds</source>
        <translation>Group feeds: %0</translation>
    </message>
</context>
<context>
    <name>PublicGroupList</name>
    <message>
        <source>There is no public group feed.</source>
        <translation>There are no public group feeds.</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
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
        <translation>Open</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Preview</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0 post</numerusform>
            <numerusform>%0 posts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform> member</numerusform>
            <numerusform> members</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QBClickPhoneMgr</name>
    <message>
        <source>Clickphone is not running, so it runs Clickphone.</source>
        <translation>Starting Clickphone...</translation>
    </message>
    <message>
        <source>Failed to launch ClickPhone.</source>
        <translation>Clickphone could not be started.</translation>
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
        <translation>For files you need for your work, please contact the person in charge.</translation>
    </message>
    <message>
        <source>Your account expires today.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>Your account expires today.
To extend it, please ask your administrator.</translation>
    </message>
    <message>
        <source>It is %0 days before the account expiration date.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>Days until your account expires: %0.
To extend it, please ask your administrator.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can&apos;t support tray icon.</source>
        <translation>This desktop has no notification area (system tray).</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>file</source>
        <translation>File</translation>
    </message>
    <message>
        <source>[plan] %0</source>
        <translation>[Planned] %0</translation>
    </message>
    <message>
        <source>[progress] %0</source>
        <translation>[Ongoing] %0</translation>
    </message>
    <message>
        <source>[done] %0</source>
        <translation>[Done] %0</translation>
    </message>
    <message>
        <source>[hold] %0</source>
        <translation>[On hold] %0</translation>
    </message>
    <message>
        <source>%0 assigned %1.</source>
        <translation>%0 assigned %1.</translation>
    </message>
    <message>
        <source>%0 deleted %1.</source>
        <translation>%0 deleted %1.</translation>
    </message>
    <message>
        <source>%0 updated %1.</source>
        <translation>%0 updated %1.</translation>
    </message>
    <message>
        <source>Todo Modification</source>
        <translation>To-do changed</translation>
    </message>
    <message>
        <source>Status Modification</source>
        <translation>Status changed</translation>
    </message>
    <message>
        <source>Deadline Modification</source>
        <translation>Due date changed</translation>
    </message>
    <message>
        <source>User Modification</source>
        <translation>Assignees changed</translation>
    </message>
    <message>
        <source>Description Modification</source>
        <translation>Description changed</translation>
    </message>
    <message>
        <source>Schedule Modification</source>
        <translation>Schedule changed</translation>
    </message>
    <message>
        <source>Place Modification</source>
        <translation>Place changed</translation>
    </message>
    <message>
        <source>Date Modification</source>
        <translation>Date changed</translation>
    </message>
    <message>
        <source>Attendee Modification</source>
        <translation>Attendees changed</translation>
    </message>
    <message>
        <source>Repeat settings Modification</source>
        <translation>Repeat changed</translation>
    </message>
    <message>
        <source>There are todo notifications.</source>
        <translation>You have to-do notifications.</translation>
    </message>
    <message>
        <source>%0 Todo closes at %1.</source>
        <translation>The to-do %0 is due at %1.</translation>
    </message>
    <message>
        <source>There are %0 todo notifications.</source>
        <translation>You have %0 to-do notifications.</translation>
    </message>
    <message>
        <source>There are schedule notifications.</source>
        <translation>You have schedule notifications.</translation>
    </message>
    <message>
        <source>%0 Schedule closes at %1.</source>
        <translation>%0 starts at %1.</translation>
    </message>
    <message>
        <source>There are %0 schedule notifications.</source>
        <translation>You have %0 schedule notifications.</translation>
    </message>
    <message>
        <source>There are voting notifications.</source>
        <translation>You have vote notifications.</translation>
    </message>
    <message>
        <source>%0 Voting has closed. Check out the results.</source>
        <translation>The vote %0 has closed. See the results.</translation>
    </message>
    <message>
        <source>%0 Voting closes at %1.</source>
        <translation>The vote %0 closes at %1.</translation>
    </message>
    <message>
        <source>There are %0 voting notifications.</source>
        <translation>You have %0 vote notifications.</translation>
    </message>
    <message>
        <source>There is new message.</source>
        <translation>You have a new message.</translation>
    </message>
    <message>
        <source>There is new feed.</source>
        <translation>There is a new post.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is new note.</source>
        <translation>You have a new note.</translation>
    </message>
    <message>
        <source>There is new schedule.</source>
        <translation>There is a new schedule.</translation>
    </message>
    <message>
        <source>%0 assigned %1 schedule.</source>
        <translation>%0 added you to the schedule %1.</translation>
    </message>
    <message>
        <source>%0 deleted %1 schedule.</source>
        <translation>%0 deleted the schedule %1.</translation>
    </message>
    <message>
        <source>%0 updated %1 schedule.</source>
        <translation>%0 updated the schedule %1.</translation>
    </message>
    <message>
        <source>There is new todo.</source>
        <translation>You have a new to-do.</translation>
    </message>
    <message>
        <source>Groupware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Video office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk notifications</translation>
    </message>
    <message>
        <source>Go to Chatbot</source>
        <translation>Open the chatbot</translation>
    </message>
    <message>
        <source>Video Meeting</source>
        <translation>Video conference</translation>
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
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%0KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%0MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%0GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%0TB</source>
        <translation>%1 TB</translation>
    </message>
    <message numerus="yes">
        <source>%0 members</source>
        <translation>
            <numerusform>%0 member</numerusform>
            <numerusform>%0 members</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 people</source>
        <translation>
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0: %1</translation>
    </message>
    <message>
        <source>%0/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0, %1</source>
        <translation>%0, %1</translation>
    </message>
    <message>
        <source>This page cannot be opened: its address is missing or not a web address.</source>
        <translation>This page cannot be opened: its address is missing or not a web address.</translation>
    </message>
</context>
<context>
    <name>QuickChatWidget</name>
    <message>
        <source>QuickChatWidget</source>
        <translation>Quick chat</translation>
    </message>
    <message>
        <source>please enter a search term.</source>
        <translation>Please enter a search term.</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>Nothing matches your search.</translation>
    </message>
</context>
<context>
    <name>RankSelectDlg</name>
    <message>
        <source>Add JobTitle/Position</source>
        <translation>Add job titles/positions</translation>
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
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>Nothing is selected.</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0 item selected</numerusform>
            <numerusform>%0 items selected</numerusform>
        </translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>Job title</translation>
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
        <translation>News feed</translation>
    </message>
</context>
<context>
    <name>ReplyModificationDlg</name>
    <message>
        <source>Modification Reply</source>
        <translation>Edit comment</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>You do not have permission to comment in this group.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>The text is too long to send.</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>The comment could not be posted. Please try again.</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>Do you want to discard your comment?</translation>
    </message>
</context>
<context>
    <name>RoomListDlg</name>
    <message>
        <source>You do not have permission.</source>
        <translation>You do not have permission.</translation>
    </message>
    <message>
        <source>NotificationOff</source>
        <translation>Notifications off</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>Back up chat</translation>
    </message>
    <message>
        <source>PinChattingRoomOn</source>
        <translation>Pin to top</translation>
    </message>
    <message>
        <source>PinChattingRoomOff</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>Rename chat room</translation>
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
        <translation>An error occurred while communicating with the server.</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>Please enter a chat room name.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>The room moves to the chat rooms you left, and its conversation is kept.
Do you want to leave the chat room?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>Are you sure you want to remove the selected chat room from the list?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>Are you sure you want to send the file to %0?</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>Select members</translation>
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
        <translation>Search chat rooms</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>You cannot invite more than %0 people.</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>The room has too many members.</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>This user cannot be invited.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>Some users cannot be invited. Do you want to continue without them?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Banished from chat room.</source>
        <translation>You have been removed from the chat room.</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>Do you want to back up the selected chat room?</translation>
    </message>
    <message>
        <source>no chatting member</source>
        <translation>No other members</translation>
    </message>
    <message>
        <source>Chat room backup cannot be performed simultaneously.
Are you sure you want to stop the existing backup?</source>
        <translation>Only one chat room can be backed up at a time.
Do you want to stop the current backup?</translation>
    </message>
    <message>
        <source>Search messages</source>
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
        <translation>There are no chat rooms.</translation>
    </message>
    <message>
        <source>Select a contact from the organization Begin your conversation by right-clicking.</source>
        <translation>Right-click a colleague in the organization to start a conversation.</translation>
    </message>
</context>
<context>
    <name>RoomMenuWidget</name>
    <message>
        <source>VoruDaz</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Change Room Name</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>UserAdd</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>New conversations with these members</source>
        <translation>New chat with these members</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>Back up chat</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>Remove members</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>The room moves to the chat rooms you left, and its conversation is kept.
Do you want to leave the chat room?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>Do you want to back up the selected chat room?</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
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
        <translation>Search everywhere</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Enter a search term.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>%0peoples</source>
        <translation>%0</translation>
    </message>
    <message>
        <source>DOVRA File Search</source>
        <translation>Search Dovra files</translation>
    </message>
</context>
<context>
    <name>ScheduleAlldayDlg</name>
    <message>
        <source>AlldaySchedule</source>
        <translation>All-day schedules</translation>
    </message>
</context>
<context>
    <name>ScheduleDetailDlg</name>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Delete current schedule</source>
        <translation>Delete this event only</translation>
    </message>
    <message>
        <source>Delete after schedule</source>
        <translation>Delete this and later events</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule?</source>
        <translation>Are you sure you want to delete this event?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule and after schedule?</source>
        <translation>Are you sure you want to delete this and all later events?</translation>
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
        <source>Host</source>
        <translation>Organizer</translation>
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
        <source>Can&apos;t confirm because not schedule attendee.</source>
        <translation>Only its attendees can see this schedule.</translation>
    </message>
    <message>
        <source>This is a deleted schedule.</source>
        <translation>This schedule has been deleted.</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>ends</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>on day %0</translation>
    </message>
    <message>
        <source>%0 %1th %2, %3: %4</source>
        <translation>%0 on the %1{nth} %2, %3: %4</translation>
    </message>
    <message>
        <source>%0 %1m %2d, %3: %4</source>
        <translation>%0 on %2 %1{MMMM}, %3: %4</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>%0 %1m %2th %3, %4: %5</source>
        <translation>%0 on the %2{nth} %3 of %1{MMMM}, %4: %5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the schedule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule has been deleted.</source>
        <translation>The schedule has been deleted.</translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Go to previous calendar</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Go to next calendar</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Select a date</translation>
    </message>
    <message>
        <source>View todo</source>
        <translation>Show to-dos</translation>
    </message>
    <message>
        <source>View monthly calendar</source>
        <translation>Month view</translation>
    </message>
    <message>
        <source>View weekly calendar</source>
        <translation>Week view</translation>
    </message>
    <message>
        <source>View daily calendar</source>
        <translation>Day view</translation>
    </message>
    <message>
        <source>Go to today date</source>
        <translation>Go to today</translation>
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
        <translation>Schedule notifications</translation>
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
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>%0y %1m %2d</source>
        <translation>%2 %1{MMMM} %0</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2y %3m</source>
        <translation>%1{MMM} %0 – %3{MMM} %2</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2m</source>
        <translation>%1{MMM} – %2{MMM} %0</translation>
    </message>
    <message>
        <source>%0y %1m</source>
        <translation>%1{MMMM} %0</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Add Schedule</source>
        <translation>New schedule</translation>
    </message>
</context>
<context>
    <name>ScheduleInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>Delete read notifications</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Delete all notifications</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>No new notifications.</translation>
    </message>
</context>
<context>
    <name>ScheduleInformWidget</name>
    <message>
        <source>Schedule Notification</source>
        <translation>Schedule notifications</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>Delete the schedule notifications you have read?</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>Delete all schedule notifications?</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchDlg</name>
    <message>
        <source>ScheduleSearchDlg</source>
        <translation>Schedule search</translation>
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
        <translation>At most 6 months</translation>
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
        <translation>Advanced search</translation>
    </message>
    <message>
        <source>Search the schedules.</source>
        <translation>Search schedules</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Select a date</translation>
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
        <translation>◀</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
</context>
<context>
    <name>SearchRetFeedWidget</name>
    <message>
        <source>Goto Feed</source>
        <translation>Go to post</translation>
    </message>
    <message>
        <source>all group feed</source>
        <translation>All group feeds</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Enter a search term.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>This feed isn&apos;t from group feeds you joined.</source>
        <translation>This post is not in a group feed you have joined.</translation>
    </message>
    <message>
        <source>This feed doesn&apos;t exist.</source>
        <translation>This post no longer exists.</translation>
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
        <translation>Enter a search term.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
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
    <name>ServerImageViewer</name>
    <message>
        <source>Save to Drive</source>
        <translation>Save to Drive</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>The file could not be downloaded.
Please try again.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>My Drive</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>There is not enough space in %0 to save the file.</translation>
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
        <source>Save to pc</source>
        <translation>Save to computer</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>Saved to %0.</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>The file could not be saved to %0.</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>This file has expired.</translation>
    </message>
</context>
<context>
    <name>ShapTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>Select a team
to tag colleagues.</translation>
    </message>
</context>
<context>
    <name>ShapTagWidget</name>
    <message>
        <source>ShapTagWidget</source>
        <translation>Post numbers</translation>
    </message>
</context>
<context>
    <name>SimplePasswordEditDlg</name>
    <message>
        <source>Set lock password</source>
        <translation>Set unlock password</translation>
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
        <translation>Please enter the unlock password twice.</translation>
    </message>
    <message>
        <source>The two passwords entered do not match.
Please enter again.</source>
        <translation>The two passwords do not match.
Please enter them again.</translation>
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
    <name>StorageFileListView</name>
    <message>
        <source>There are no files on this group feed.</source>
        <translation>There are no files in this group feed.</translation>
    </message>
    <message>
        <source>There are no files on this chatting room.</source>
        <translation>There are no files in this chat room.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>Select a Feedgroup or Chatting room.</source>
        <translation>Select a group feed or chat room.</translation>
    </message>
</context>
<context>
    <name>StorageFileModel</name>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>StorageFileView</name>
    <message>
        <source>My File Only</source>
        <translation>Only my files</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Only Media</source>
        <translation>Only pictures and videos</translation>
    </message>
    <message>
        <source>Only Normal Files</source>
        <translation>Only other files</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>Sort by date</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>Copy post number</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>Go to post</translation>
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
        <translation>Files</translation>
    </message>
    <message>
        <source>GroupFeed</source>
        <translation>Group feeds</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>Storage used</translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Link</source>
        <translation>Open Drive</translation>
    </message>
    <message>
        <source>You can select multiple files by holding down the Ctrl key.</source>
        <translation>Hold down Ctrl to select several files.</translation>
    </message>
    <message>
        <source>File search</source>
        <translation>Search files</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change view mode</source>
        <translation>Change view</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>Go to chat</translation>
    </message>
    <message>
        <source>The file list could not be loaded.</source>
        <translation>The file list could not be loaded.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>The post number has been copied.</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>Nothing is selected.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>Saved to %0.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>There is not enough space in %0 to save the file.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>The file could not be saved to %0.</translation>
    </message>
    <message>
        <source>Do you delete %0 files?</source>
        <translation>Do you want to delete the selected files (%0)?</translation>
    </message>
    <message>
        <source>It failed to delete files.</source>
        <translation>The files could not be deleted.</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0 item selected</numerusform>
            <numerusform>%0 items selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Open the Dovra folder</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>The Dovra folder could not be opened.
Please check its path in Settings.</translation>
    </message>
</context>
<context>
    <name>StorageImageViewer</name>
    <message>
        <source>DetailViewerCaption</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>Original size</translation>
    </message>
</context>
<context>
    <name>SwitchTeamDlg</name>
    <message>
        <source>The capacity is running out. Please organize the drive, stash capacity.</source>
        <translation>Storage is almost full. Please delete files you no longer need from My Drive and Uploads.</translation>
    </message>
    <message>
        <source>The number of users is running out. Please increase the number of users in admin page.</source>
        <translation>The team is running out of user seats. Please add more on the admin page.</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>Storage used</translation>
    </message>
    <message>
        <source>Number of team members</source>
        <translation>Team members</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profile settings</translation>
    </message>
    <message>
        <source>Invite to the team</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>Create a new team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>Team info and switching</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <source>Usage info</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Unknown</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0 member</numerusform>
            <numerusform>%0 members</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 of %1 members</source>
        <translation>
            <numerusform>%0 of %1</numerusform>
            <numerusform>%0 of %1</numerusform>
        </translation>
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
    <name>TimelineFrameWidget</name>
    <message>
        <source>all day</source>
        <translation>All day</translation>
    </message>
    <message>
        <source>AM %0</source>
        <translation>%0 AM</translation>
    </message>
    <message>
        <source>PM %0</source>
        <translation>%0 PM</translation>
    </message>
</context>
<context>
    <name>TimelineHeaderWidget</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0 more</numerusform>
            <numerusform>%0 more</numerusform>
        </translation>
    </message>
    <message>
        <source>See more</source>
        <translation>– see all</translation>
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
        <translation>Sort by due date</translation>
    </message>
    <message>
        <source>Sort by last update</source>
        <translation>Sort by last change</translation>
    </message>
    <message>
        <source>Order by ascend</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Order by descend</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Add Todo</source>
        <translation>New to-do</translation>
    </message>
    <message>
        <source>TodoBox</source>
        <translation>To-dos</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ongoing</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>On hold</translation>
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
        <translation>To-do notifications</translation>
    </message>
    <message>
        <source>Todobox has been empty.</source>
        <translation>You have no to-dos.</translation>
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
        <translation>Planned</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ongoing</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>On hold</translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Last change</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TodoChangeLogWidget</name>
    <message>
        <source>Register</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Input comments about todo.(less 100 words)</source>
        <translation>Comment on the to-do (up to 100 characters)</translation>
    </message>
    <message>
        <source>History &amp; Comment</source>
        <translation>History &amp; comments</translation>
    </message>
</context>
<context>
    <name>TodoInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>Delete read notifications</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Delete all notifications</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>No new notifications.</translation>
    </message>
</context>
<context>
    <name>TodoInformWidget</name>
    <message>
        <source>TodoNotification</source>
        <translation>To-do notifications</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>Delete the to-do notifications you have read?</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>Delete all to-do notifications?</translation>
    </message>
</context>
<context>
    <name>TodoSearchWidget</name>
    <message>
        <source>Todo search</source>
        <translation>Search to-dos</translation>
    </message>
    <message>
        <source>Search the todo.</source>
        <translation>Search to-dos</translation>
    </message>
    <message>
        <source>TodoSearch</source>
        <translation>To-do search</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Enter a search term.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
    </message>
</context>
<context>
    <name>TodoWidget</name>
    <message>
        <source>To-do</source>
        <translation>To-do</translation>
    </message>
    <message>
        <source>History &amp;&amp; Comment</source>
        <translation>History &amp;&amp; comments</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>Assignees</translation>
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
        <translation>Due date</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Assignees</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot confirm it you have not been in charge of the to-do.</source>
        <translation>Only its assignees can see this to-do.</translation>
    </message>
    <message>
        <source>It is a to-do that has been deleted.</source>
        <translation>This to-do has been deleted.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete a to-do?</source>
        <translation>Are you sure you want to delete the to-do?</translation>
    </message>
    <message>
        <source>To-do has been deleted.</source>
        <translation>The to-do has been deleted.</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>About Zentro</translation>
    </message>
    <message>
        <source>Switch to lock mode</source>
        <translation>Lock now</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Switch to QBMessenger User</source>
        <translation>Switch to QBMessenger</translation>
    </message>
    <message>
        <source>Switch to QBArimi User</source>
        <translation>Switch to QBArimi</translation>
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
        <translation>Expires in</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code has expired.
Press the [%0] button to receive the verification code again.</source>
        <translation>The verification code has expired.
Press [%0] to get a new one.</translation>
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
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please enter a title and URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL format. Please re-enter.</source>
        <translation>This is not a valid URL. Please enter it again.</translation>
    </message>
</context>
<context>
    <name>UrlShortcutDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>An unknown error occurred.</translation>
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
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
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
        <translation>Edit</translation>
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
        <translation>Add to favorites</translation>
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
        <translation>The group name is too long.</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>A group with this name already exists.</translation>
    </message>
</context>
<context>
    <name>UserPickerDlg</name>
    <message>
        <source>Name, Department search</source>
        <translation>Search by name or department</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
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
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserShortcutWidget</name>
    <message>
        <source>Go to chatbot</source>
        <translation>Open the chatbot</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>%0 could not be found.</source>
        <translation>%0 could not be found.</translation>
    </message>
</context>
<context>
    <name>VersionDlg</name>
    <message>
        <source>Program Info</source>
        <translation>About Zentro</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Open source licenses</translation>
    </message>
    <message>
        <source>opensource license</source>
        <translation>Open source licenses</translation>
    </message>
</context>
<context>
    <name>VorUpdater</name>
    <message>
        <source>Checking the versions...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>Downloading setup file.</source>
        <translation>Downloading the update...</translation>
    </message>
    <message>
        <source>Verify setup file.</source>
        <translation>Preparing for installation.</translation>
    </message>
    <message>
        <source>Don&apos;t download version info file.</source>
        <translation>The version information could not be received.</translation>
    </message>
    <message>
        <source>Failed to check version information.</source>
        <translation>The version information could not be checked.</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>You have the latest version.</translation>
    </message>
    <message>
        <source>It must be updated..
If you do not update, you should normally use.
Do you want to update?</source>
        <translation>This update is required.
You can&apos;t use the program until you update it.
Do you want to update now?</translation>
    </message>
    <message>
        <source>Needs to be updated.
Do you want to update?</source>
        <translation>An update is required.
Do you want to update now?</translation>
    </message>
    <message>
        <source>Update file download failed.</source>
        <translation>The update could not be downloaded.</translation>
    </message>
    <message>
        <source>Update file download failed.
Download it from our website.</source>
        <translation>The update could not be downloaded.
Please download it from our website.</translation>
    </message>
    <message>
        <source>Application will be terminated because no update has been completed.</source>
        <translation>The program will close because the update was not completed.</translation>
    </message>
</context>
<context>
    <name>VoteBoxDlg</name>
    <message>
        <source>VoteBox</source>
        <translation>Votes</translation>
    </message>
    <message>
        <source>Sort by Create Time</source>
        <translation>Sort by creation time</translation>
    </message>
    <message>
        <source>Sort by End Time</source>
        <translation>Sort by end time</translation>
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
        <translation>Not voted</translation>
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
        <translation>The votes could not be loaded. Please try again.</translation>
    </message>
    <message>
        <source>There is no vote to participate.</source>
        <translation>There are no votes waiting for you.</translation>
    </message>
    <message>
        <source>There is no vote that participated.</source>
        <translation>You have not voted in any vote yet.</translation>
    </message>
    <message>
        <source>There is no vote that ended.</source>
        <translation>No votes have ended yet.</translation>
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
        <translation>Created</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>Voted</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>voted</source>
        <translation>Voted</translation>
    </message>
    <message>
        <source>not vote</source>
        <translation>Not voted</translation>
    </message>
</context>
<context>
    <name>VoteCheckWidget</name>
    <message>
        <source>1st. %0</source>
        <translation>1st: %0</translation>
    </message>
    <message numerus="yes">
        <source>People who voted(%0people)</source>
        <translation>
            <numerusform>Voters (%0)</numerusform>
            <numerusform>Voters (%0)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoteListItemWidget</name>
    <message>
        <source>Attach Image</source>
        <translation>Attach pictures</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Capture the screen</translation>
    </message>
    <message>
        <source>Input vote item</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Select a date</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.bmp *.jpeg *.gif *.tif)</source>
        <translation>Pictures (*.png *.jpg *.bmp *.jpeg *.gif *.tif)</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>Canceled.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>There is not enough storage space to upload the file.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>The file could not be uploaded. Please try again.</translation>
    </message>
</context>
<context>
    <name>VoteSearchDlg</name>
    <message>
        <source>Vote search</source>
        <translation>Search votes</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>Enter a search term.</translation>
    </message>
    <message>
        <source>VoteSearch</source>
        <translation>Vote search</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>Please search for at least two characters.</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>The votes could not be loaded. Please try again.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nothing found.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save vote to my pc</source>
        <translation>Save the vote on this computer</translation>
    </message>
    <message>
        <source>Revote</source>
        <translation>Vote again</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>End the vote</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Vote has been deleted.</source>
        <translation>The vote has been deleted.</translation>
    </message>
    <message>
        <source>Vote has been done.</source>
        <translation>Your vote has been counted.</translation>
    </message>
    <message>
        <source>Vote has been ended.</source>
        <translation>The vote has ended.</translation>
    </message>
    <message>
        <source>Move to feed</source>
        <translation>Go to post</translation>
    </message>
    <message>
        <source>Move to chat</source>
        <translation>Go to chat</translation>
    </message>
    <message>
        <source>Move to note</source>
        <translation>Go to note</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>Are you sure you want to delete the vote?
Once it is deleted, nobody can vote in it.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Are you sure you want to end voting in progress now?</source>
        <translation>Do you want to end the vote now?</translation>
    </message>
    <message>
        <source>[vote end] %0</source>
        <translation>[Ended] %0</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>Voters can add options</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>Add an option</translation>
    </message>
    <message>
        <source>CHAT</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>FEED</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>Ends %0</translation>
    </message>
    <message>
        <source>join</source>
        <translation>Voted:</translation>
    </message>
    <message numerus="yes">
        <source>people</source>
        <translation type="vanished">
            <numerusform>person</numerusform>
            <numerusform>people</numerusform>
        </translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>job</source>
        <translation>Job title</translation>
    </message>
    <message>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>vote end</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>Download has ended.</source>
        <translation>The download is complete.</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>Please enter a title.</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>Two options are the same.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>The file could not be uploaded. Please try again.</translation>
    </message>
    <message>
        <source>Fail to add vote item.</source>
        <translation>The option could not be added.</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0 person</numerusform>
            <numerusform>%0 people</numerusform>
        </translation>
    </message>
    <message>
        <source>Not join people</source>
        <translation>Not voted</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Voted</translation>
    </message>
    <message>
        <source>Not join</source>
        <translation>Not voted</translation>
    </message>
    <message>
        <source>People who participate in vote</source>
        <translation>Voters</translation>
    </message>
    <message>
        <source>Ended %0</source>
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
