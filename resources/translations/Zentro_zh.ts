<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AddNewFeedDlg</name>
    <message>
        <source>Post</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Modify Feed</source>
        <translation>编辑帖子</translation>
    </message>
    <message>
        <source>Copy Feed</source>
        <translation>复制帖子</translation>
    </message>
    <message>
        <source>Add Feed</source>
        <translation>新建帖子</translation>
    </message>
    <message>
        <source>Select group.</source>
        <translation>请选择小组。</translation>
    </message>
    <message>
        <source>Leave a message for colleagues in %0!</source>
        <translation>给%0中的同事留言吧！</translation>
    </message>
    <message>
        <source>After you select a group to post convey to your colleagues!</source>
        <translation>选择一个小组，与同事分享您的帖子吧！</translation>
    </message>
    <message>
        <source>Forcing Push</source>
        <translation>强制通知</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>从云盘添加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>添加日程</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>添加待办</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>添加投票</translation>
    </message>
    <message>
        <source>Compulsory notification</source>
        <translation>通知所有成员</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Do you cancel a post?</source>
        <translation>要放弃此帖子吗？</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>无法添加文件夹。</translation>
    </message>
    <message>
        <source>Please select feed group.</source>
        <translation>请选择小组。</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>无法将文件保存到%0。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the attached vote?</source>
        <translation>确定要删除已添加的投票吗？</translation>
    </message>
    <message>
        <source>It was set the forcing push settings.</source>
        <translation>已开启强制通知。</translation>
    </message>
    <message>
        <source>It was release the forcing push settings.</source>
        <translation>已关闭强制通知。</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>请输入内容。</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>您没有在所选小组中发帖的权限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>每个文件最大为%0。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>无法上传文件，请重试。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>存储空间不足，无法上传文件。</translation>
    </message>
    <message>
        <source>Modify fail. Please try again.</source>
        <translation>无法修改帖子，请重试。</translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation>已添加文件</translation>
    </message>
    <message>
        <source>Vote Enrollment</source>
        <translation>添加投票</translation>
    </message>
    <message>
        <source>Post fail. Please try again.</source>
        <translation>无法发布帖子，请重试。</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be posted.
Please check your vote again.</source>
        <translation>无法发布帖子：所添加的投票有问题。
请检查投票。</translation>
    </message>
    <message>
        <source>You cannot tag post numbers without permission.</source>
        <translation>您没有标记帖子编号的权限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>内容过长，无法发送。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Feed has posted.</source>
        <translation>帖子已发布。</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>无法上传文件：%0已满。</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>请释放一些空间后重新上传文件。</translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation>要打开%0吗？</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>无法打开 Dovra 文件夹。
请在设置中检查其路径。</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>打开 Dovra 文件夹</translation>
    </message>
</context>
<context>
    <name>AddNewTodoDlg</name>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Todo Create</source>
        <translation>新建待办</translation>
    </message>
    <message>
        <source>Enter a to-do.</source>
        <translation>请输入待办事项。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Enter a description for the to-do.</source>
        <translation>请输入待办说明。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Todo Modify</source>
        <translation>编辑待办</translation>
    </message>
    <message>
        <source>The deadline can be set up to one year from now.</source>
        <translation>截止日期最多可设为一年以内。</translation>
    </message>
    <message>
        <source>You can set up to %0 people in charge of tasks.</source>
        <translation>一个待办最多可有%0名负责人。</translation>
    </message>
    <message>
        <source>Enter a to-do title.</source>
        <translation>请输入待办标题。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>If you exclude yourself from the person in charge,
you will not be able to check your to-dos.
Do you want to proceed?</source>
        <translation>如果将自己从负责人中移除，
您将无法再查看此待办。
要继续吗？</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>收件人过多。</translation>
    </message>
    <message>
        <source>To-do registration is complete.</source>
        <translation>待办已创建。</translation>
    </message>
    <message>
        <source>Do you want to go to your to-do box?</source>
        <translation>要查看待办事项吗？</translation>
    </message>
    <message>
        <source>Modify manager</source>
        <translation>更改负责人</translation>
    </message>
    <message>
        <source>Select a manager</source>
        <translation>选择负责人</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Press [+]button to enter manager.</source>
        <translation>请点击人像图标添加负责人。</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1（%2）</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this to-do?</source>
        <translation>要放弃对此待办的更改吗？</translation>
    </message>
    <message>
        <source>Do you want to discard this to-do?</source>
        <translation>要放弃此待办吗？</translation>
    </message>
</context>
<context>
    <name>AddUserDlg</name>
    <message>
        <source>Name search</source>
        <translation>按姓名搜索</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>添加成员</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify Member</source>
        <translation>更改成员</translation>
    </message>
    <message numerus="yes">
        <source>(%0users)</source>
        <translation type="vanished">
            <numerusform>（%0人）</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
</context>
<context>
    <name>AgreementDlg</name>
    <message>
        <source>Tarvo user guide message.</source>
        <translation>1. 禁止向业务相关人员以外的人共享、传送商业秘密及公司内部重要信息。
2. 未经公司内部人员许可，不得在内部流转（帖子、对话）原始文件，也不得在外部查看或下载。
3. 使用截图时，未经许可不得保存、传送或分发。
4. 创建小组时，须明确标明业务目的（标题），不得用于私人目的（聚会、兴趣爱好等）。

本人已知悉上述事项，并将在使用 TarvoTalk Plus 时遵守。</translation>
    </message>
    <message>
        <source>Tarvo user guide title</source>
        <translation>TarvoTalk Plus 使用指南</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>不同意</translation>
    </message>
</context>
<context>
    <name>ArimiListWidget</name>
    <message>
        <source>sender</source>
        <translation>发送人</translation>
    </message>
    <message>
        <source>Change to read notification</source>
        <translation>标为已读</translation>
    </message>
    <message>
        <source>Change to unread notification</source>
        <translation>标为未读</translation>
    </message>
    <message>
        <source>Delete read notifications</source>
        <translation>删除已读通知</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>删除所有通知</translation>
    </message>
    <message>
        <source>Delete unread notifications</source>
        <translation>删除未读通知</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all read notices?</source>
        <translation>确定要删除所有已读通知吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>确定要删除所有通知吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all unread notices?</source>
        <translation>确定要删除所有未读通知吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>要将所有通知标为已读吗？</translation>
    </message>
    <message>
        <source>There is no QB notification message received.
Check the filter setting conditions at the top right.</source>
        <translation>尚未收到 QB 通知。
请检查右上角的筛选条件。</translation>
    </message>
    <message>
        <source>There is no arimi message received.
Check the filter setting conditions at the top right.</source>
        <translation>尚未收到通知。
请检查右上角的筛选条件。</translation>
    </message>
    <message>
        <source>There is no QB notification message found.
Check the filter setting conditions at the top right.</source>
        <translation>未找到 QB 通知。
请检查右上角的筛选条件。</translation>
    </message>
    <message>
        <source>There is no arimi message found.
Check the filter setting conditions at the top right.</source>
        <translation>未找到通知。
请检查右上角的筛选条件。</translation>
    </message>
</context>
<context>
    <name>ArimiNotifyDlg</name>
    <message>
        <source>There is new notification.</source>
        <translation>有新通知。</translation>
    </message>
    <message>
        <source>A new %0 notification has arrived.</source>
        <translation>收到一条新的%0通知。</translation>
    </message>
    <message>
        <source>A new notification has arrived.</source>
        <translation>收到一条新通知。</translation>
    </message>
    <message>
        <source>sender</source>
        <translation>发送人</translation>
    </message>
    <message>
        <source>Send time: </source>
        <translation>发送时间：</translation>
    </message>
</context>
<context>
    <name>ArimiSelectModeDlg</name>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>选择模式</translation>
    </message>
    <message>
        <source>Select the function you want to use.</source>
        <translation>请选择要使用的功能。</translation>
    </message>
    <message>
        <source>You can change the functions to be used at any time after selection.</source>
        <translation>选择后可随时更改要使用的功能。</translation>
    </message>
    <message>
        <source>Use full service(QBMessenger + QBArimi)</source>
        <translation>使用全部服务（QBMessenger + QBArimi）</translation>
    </message>
    <message>
        <source>Use only QBArimi(except for QBMessenger)</source>
        <translation>仅使用 QBArimi（不含 QBMessenger）</translation>
    </message>
</context>
<context>
    <name>ArimiWidget</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>QBNotification box</source>
        <translation>QB 通知</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>View only Action notice</source>
        <translation>仅显示操作通知</translation>
    </message>
    <message>
        <source>View all notice</source>
        <translation>显示所有通知</translation>
    </message>
    <message>
        <source>View only unread notice</source>
        <translation>仅显示未读</translation>
    </message>
    <message>
        <source>View only read notice</source>
        <translation>仅显示已读</translation>
    </message>
    <message>
        <source>Hide automatically alarm</source>
        <translation>隐藏自动通知</translation>
    </message>
    <message>
        <source>Notification settings by system</source>
        <translation>按系统设置通知</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>删除所有通知</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>确定要删除所有通知吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>要将所有通知标为已读吗？</translation>
    </message>
    <message>
        <source>turn off %0 alarm</source>
        <translation>关闭%0通知</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>Search for sender, QB notification subject</source>
        <translation>按发送人或 QB 通知主题搜索</translation>
    </message>
    <message>
        <source>Search by sender, subject (notification retention period: 30 days)</source>
        <translation>按发送人或主题搜索（通知保留30天）</translation>
    </message>
    <message>
        <source>Search by sender or subject</source>
        <translation>按发送人或主题搜索</translation>
    </message>
</context>
<context>
    <name>AtTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>请选择团队
以提及同事。</translation>
    </message>
    <message>
        <source>If you select a group Feeds
You can use the tagging feature.</source>
        <translation>选择小组后可标记帖子。</translation>
    </message>
    <message>
        <source>colleague</source>
        <translation>同事</translation>
    </message>
    <message>
        <source>member</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>not colleague</source>
        <translation>非同事</translation>
    </message>
    <message>
        <source>not member</source>
        <translation>非成员</translation>
    </message>
</context>
<context>
    <name>BackupBaseDlg</name>
    <message>
        <source>OpenFolder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>BackupDocument</name>
    <message>
        <source>%0 : %1</source>
        <translation>%0：%1</translation>
    </message>
</context>
<context>
    <name>BackupFeedDlg</name>
    <message>
        <source>Backup Post</source>
        <translation>备份帖子</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>无法创建文件。请检查下载文件夹。</translation>
    </message>
    <message>
        <source>Post number</source>
        <translation>帖子编号</translation>
    </message>
    <message>
        <source>Post author</source>
        <translation>帖子作者</translation>
    </message>
    <message>
        <source>Post date</source>
        <translation>发帖日期</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> （已删除的文件）</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>此评论已删除。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>备份已完成。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>正在备份。</translation>
    </message>
</context>
<context>
    <name>BackupNoteDlg</name>
    <message>
        <source>Backup Note</source>
        <translation>备份便笺</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>无法创建文件。请检查下载文件夹。</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>附件</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> （已删除的文件）</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>等%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>备份已完成。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>正在备份。</translation>
    </message>
</context>
<context>
    <name>BackupRoomDlg</name>
    <message>
        <source>RoomBackupDlg</source>
        <translation>聊天室备份</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>无法创建文件。请检查下载文件夹。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>聊天室编号</translation>
    </message>
    <message>
        <source>Conversation participant</source>
        <translation>聊天成员</translation>
    </message>
    <message>
        <source>No conversation history.</source>
        <translation>没有对话记录。</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>备份已完成。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>正在备份。</translation>
    </message>
</context>
<context>
    <name>BookFeedWidget</name>
    <message>
        <source>BookMark</source>
        <translation>书签</translation>
    </message>
</context>
<context>
    <name>BottomButtonsWidget</name>
    <message>
        <source>Push the button.</source>
        <translation>请按下按钮。</translation>
    </message>
</context>
<context>
    <name>BoxInfoWidget</name>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已删除。</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已结束，请查看结果。</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票人可添加选项</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[投票] %0</translation>
    </message>
</context>
<context>
    <name>ChangeLogCommentEditor</name>
    <message>
        <source>Update</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Changelog Update</source>
        <translation>编辑评论</translation>
    </message>
</context>
<context>
    <name>ChangeLogListItemDelegate</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0：%1</translation>
    </message>
    <message>
        <source>Create Todo</source>
        <translation>创建了待办</translation>
    </message>
    <message>
        <source>Title Update</source>
        <translation>更改了标题</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>更改了状态</translation>
    </message>
    <message>
        <source>Deadline Update</source>
        <translation>更改了截止日期</translation>
    </message>
    <message>
        <source>Users Update</source>
        <translation>更改了负责人</translation>
    </message>
    <message>
        <source>%0 : </source>
        <translation>%0：</translation>
    </message>
    <message>
        <source>Description Update</source>
        <translation>更改了说明</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>View Contents</source>
        <translation>查看详情</translation>
    </message>
</context>
<context>
    <name>ChangeLogListWidget</name>
    <message>
        <source>Are you sure you want to delete your comment?</source>
        <translation>确定要删除您的评论吗？</translation>
    </message>
    <message>
        <source>View contents</source>
        <translation>查看详情</translation>
    </message>
</context>
<context>
    <name>ChangeViewWidget</name>
    <message>
        <source>Partner</source>
        <translation>同事</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>对话</translation>
    </message>
</context>
<context>
    <name>ChannelSelectListWidget</name>
    <message>
        <source>Create chat</source>
        <translation>新建聊天</translation>
    </message>
</context>
<context>
    <name>ChatImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>查看图片</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>原始大小</translation>
    </message>
</context>
<context>
    <name>ChattingBackupDlg</name>
    <message>
        <source>ChattingBackup</source>
        <translation>聊天备份</translation>
    </message>
    <message>
        <source>Chatting backup</source>
        <translation>聊天备份</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>期间</translation>
    </message>
    <message>
        <source>* Select within 6 months of today&apos;s date</source>
        <translation>* 请选择最近6个月内的日期</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* Only one chat room can be backed up at a time.&lt;/p&gt;&lt;p&gt;* Only text can be backed up, the following types are not backed up.&lt;/p&gt;&lt;p&gt;- Photos, videos, general files, vote&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* 一次只能备份一个聊天室。&lt;/p&gt;&lt;p&gt;* 仅备份文字，以下内容不会备份：&lt;/p&gt;&lt;p&gt;- 照片、视频、其他文件和投票&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Backup chatting</source>
        <translation>备份聊天</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>You&apos;re backing up your conversations.
Please do not close the window while it is in progress.</source>
        <translation>正在备份对话。
完成前请勿关闭此窗口。</translation>
    </message>
    <message>
        <source>Backup failed.
Please check and try again.</source>
        <translation>备份失败。
请检查后重试。</translation>
    </message>
    <message>
        <source>It is not a time period for backup.
Please check and try again.</source>
        <translation>无法备份此期间。
请检查后重试。</translation>
    </message>
    <message>
        <source>You can only back up conversations that are no older than 6 months.
Please check and try again.</source>
        <translation>只能备份最近6个月内的对话。
请检查后重试。</translation>
    </message>
    <message>
        <source>There is no data to back up.
Please check and try again.</source>
        <translation>此期间内没有可备份的内容。
请检查后重试。</translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation>保存备份文件</translation>
    </message>
</context>
<context>
    <name>ChattingDlg</name>
    <message>
        <source>Resend</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Search chat</source>
        <translation>在此聊天中搜索</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>从云盘添加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>拨打分机</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>添加投票</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>emoticon</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Open Dovra folder</source>
        <translation>打开 Dovra 文件夹</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>chat room out.</source>
        <translation>您已退出此聊天室。</translation>
    </message>
    <message numerus="yes">
        <source>Total %0Count</source>
        <translation type="vanished">
            <numerusform>%0名成员</numerusform>
        </translation>
    </message>
    <message>
        <source>chat room block.</source>
        <translation>此聊天室已被屏蔽。</translation>
    </message>
    <message>
        <source>There is a file being transferred. Are you sure you want to cancel the transfer?</source>
        <translation>有文件正在传输。要取消传输吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>原始消息已删除。</translation>
    </message>
    <message>
        <source>A chat room with a user on a team other than the currently active team.</source>
        <translation>此聊天室的成员来自当前团队以外的团队。</translation>
    </message>
    <message>
        <source>The absence information of %0 is %1.</source>
        <translation>%0不在：%1。</translation>
    </message>
    <message>
        <source>The person who took over the task was %0.</source>
        <translation>%0负责代理此人的工作。</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[投票] %0</translation>
    </message>
    <message>
        <source>invalid json obejct</source>
        <translation>无法读取此消息。</translation>
    </message>
    <message>
        <source>can not send msg for user count.</source>
        <translation>无法发送消息：聊天室成员过多。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>无法上传文件，请重试。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>内容过长，无法发送。</translation>
    </message>
    <message>
        <source>Write answer</source>
        <translation>写回复</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>回复我的消息</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>回复%0的消息</translation>
    </message>
    <message>
        <source>Do you want to send log files?</source>
        <translation>要发送日志文件吗？</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>无法上传文件：%0已满。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>请释放一些空间后重新上传文件。</translation>
    </message>
    <message>
        <source>try to p2p transmission.</source>
        <translation>正在直接发送给对方。</translation>
    </message>
    <message>
        <source>Other files are already transferred.</source>
        <translation>已有其他文件正在传输。</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Files(*.*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Beyond the limited number of files to transfer.</source>
        <translation>要传输的文件过多。</translation>
    </message>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>一次最多可添加%0个文件。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>每个文件最大为%0。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一次添加的文件总大小最多为%0。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>storage capacity is exceeded could not upload the file.</source>
        <translation>无法上传文件：存储空间已满。</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>无法添加文件夹。</translation>
    </message>
    <message>
        <source>Do you want to send the files directly to the members of this room?</source>
        <translation>要将文件直接发送给此聊天室的成员吗？</translation>
    </message>
    <message>
        <source> is not logon in pc.</source>
        <translation type="vanished">未在电脑上登录。</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>已上传未加 DRM 的文件。
此文件今后可能会受到限制。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>存储空间不足，无法上传文件。</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>重命名聊天室</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>请输入聊天室名称。</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>输入无效。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>邀请人数不能超过%0人。</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>聊天室成员过多。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>无法邀请此用户。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分用户无法邀请。要在不邀请他们的情况下继续吗？</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>选择成员</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>移出</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>移出成员</translation>
    </message>
    <message>
        <source>There are no members selected.</source>
        <translation>未选择成员。</translation>
    </message>
    <message>
        <source>Do you want to banish selected members?</source>
        <translation>要移出所选成员吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>确定要呼叫%0吗？</translation>
    </message>
    <message>
        <source>You&apos;ve read this far.</source>
        <translation>您已读到这里。</translation>
    </message>
    <message>
        <source>Do you want to start a video conference?</source>
        <translation>要开始视频会议吗？</translation>
    </message>
    <message>
        <source>%0 is not logon in pc.</source>
        <translation>%0 未在电脑上登录。</translation>
    </message>
    <message>
        <source>can&apos;t not get other user info.</source>
        <translation>无法加载对方的信息。</translation>
    </message>
    <message>
        <source>can&apos;t not get other ip info.</source>
        <translation>对方的网络地址未知。</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>无法打开 Dovra 文件夹。
请在设置中检查其路径。</translation>
    </message>
    <message>
        <source>You are using notifications only, so new messages do not reach this window.
To chat, choose &quot;%0&quot; in the tray menu.</source>
        <translation>您目前只接收通知，新消息不会到达此窗口。
如需聊天，请在托盘菜单中选择“%0”。</translation>
    </message>
    <message>
        <source>%0 is too large for the service, which takes files of up to %1.</source>
        <translation>%0 超出了服务允许的大小，服务接收的文件最大为%1。</translation>
    </message>
</context>
<context>
    <name>CheckedOpen</name>
    <message>
        <source>This file can start programs and is not opened from here.
%0</source>
        <translation>此文件可以启动程序，无法从此处打开。
%0</translation>
    </message>
    <message>
        <source>This file can run programs on your computer. Open it anyway?
%0</source>
        <translation>此文件可以在您的电脑上运行程序。仍要打开吗？
%0</translation>
    </message>
    <message>
        <source>No program could be started to open the file.
%0
Please check which program your desktop opens such files with.</source>
        <translation>无法启动程序打开此文件。
%0
请检查桌面用哪个程序打开此类文件。</translation>
    </message>
</context>
<context>
    <name>CoachMarkWidget</name>
    <message>
        <source>Team information and switch</source>
        <translation>团队信息与切换</translation>
    </message>
    <message>
        <source>You can check the current team information and switch teams.                              
Notifications from other teams will appear on your profile icon.</source>
        <translation>您可以在此查看当前团队并切换团队。
其他团队的通知会显示在您的头像上。</translation>
    </message>
</context>
<context>
    <name>ColleagueSearchDlg</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>个人编号</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>分机</translation>
    </message>
    <message>
        <source>Office code</source>
        <translation>办公代码</translation>
    </message>
    <message>
        <source>Online code</source>
        <translation>在线代码</translation>
    </message>
    <message>
        <source>Exchange code</source>
        <translation>交换代码</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>办公电话</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>高级同事搜索</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>负责业务</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>状态消息</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>发送便笺</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>拨打分机</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>拨打手机</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>查看个人资料</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>请输入搜索词</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Search condition</source>
        <translation>搜索条件</translation>
    </message>
    <message>
        <source>Division filter</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Company filter</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜索结果</translation>
    </message>
</context>
<context>
    <name>ColleagueSearchTree</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>分机</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>办公电话</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>负责业务</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>状态消息</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
</context>
<context>
    <name>ContentsEdit</name>
    <message>
        <source>Attach From Drive</source>
        <translation>从云盘添加</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>Image paste</source>
        <translation>粘贴图片</translation>
    </message>
    <message>
        <source>Text paste</source>
        <translation>粘贴文本</translation>
    </message>
    <message>
        <source>The rest of this text is too large to show.</source>
        <translation>此文本的其余部分过大，无法显示。</translation>
    </message>
</context>
<context>
    <name>ContextBrowser</name>
    <message>
        <source>Register Schedule</source>
        <translation>添加到日程</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>添加为待办</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>ContextEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>CustomData_Kessatalk</name>
    <message>
        <source>Dial failed.</source>
        <translation>无法拨打电话。</translation>
    </message>
</context>
<context>
    <name>CustomFeedWidget</name>
    <message>
        <source>PostList</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>帖子编号已复制。</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>取消书签后，此帖子的通知将与其他帖子相同。</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>设置书签后，此帖子的每条评论都会通知您。</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>If you select a groupfeed, you can only check the posts of a specific groupfeed.</source>
        <translation>选择小组后，仅显示该小组的帖子。</translation>
    </message>
</context>
<context>
    <name>DatePickWidget</name>
    <message>
        <source>DatePickWidget</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>DateTimePickWidget</name>
    <message>
        <source>Year</source>
        <translation type="vanished">年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="vanished">月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="vanished">日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="vanished">时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="vanished">分</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reservations will be sent at the set time.</source>
        <translation>便笺将在设定的时间发送。</translation>
    </message>
    <message>
        <source>Please enter the date and time correctly.</source>
        <translation>请输入有效的日期和时间。</translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>请选择将来的时间。</translation>
    </message>
    <message>
        <source>Please set the reservation time within 6 months.</source>
        <translation>请选择未来6个月内的时间。</translation>
    </message>
</context>
<context>
    <name>DepartmentDlg</name>
    <message>
        <source>Go to my department</source>
        <translation>转到我的部门</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>高级同事搜索</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>查看个人资料</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>发送便笺</translation>
    </message>
    <message>
        <source>Send a mail</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>PersonalFeedPage</source>
        <translation>查看帖子</translation>
    </message>
    <message>
        <source>Add favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Disable Favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>拨打分机</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>拨打手机</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Fellow search</source>
        <translation>搜索同事</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation>负责业务</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>分组名称过长。</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>已存在同名分组。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?

When you delete a group, all colleagues in the group are removed
from your favorites list.</source>
        <translation>确定要删除所选分组吗？

删除分组后，该分组中的所有同事
都将从您的收藏列表中移除。</translation>
    </message>
    <message>
        <source>Would you like to remove the selected coworker from your favorites list?</source>
        <translation>要将所选同事从收藏中移除吗？</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>未选择同事。</translation>
    </message>
    <message>
        <source>You cannot create group chat rooms with users from different teams.</source>
        <translation>无法与不同团队的用户创建群聊。</translation>
    </message>
    <message>
        <source>You cannot send group notes to users on different teams.</source>
        <translation>无法向不同团队的用户发送群发便笺。</translation>
    </message>
    <message>
        <source>Too many colleagues selected. Add your email address directly from the compose window.</source>
        <translation>选择的同事过多。请改为在邮件窗口中添加地址。</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>确定要将文件发送给%0吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source> (%0 people)</source>
        <translation> （%0人）</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>和自己聊天</translation>
    </message>
    <message>
        <source>There is no phone number.
Check the profile.</source>
        <translation>没有电话号码。
请查看个人资料。</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>请输入号码。</translation>
    </message>
    <message>
        <source>No groupware is set up for this program, so an email cannot be written.</source>
        <translation>此程序未设置协同办公系统，因此无法撰写邮件。</translation>
    </message>
</context>
<context>
    <name>DepartmentFavoritesNameDlg</name>
    <message>
        <source>DepartmentFavoritesNameDlg</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Please enter favorites group name.</source>
        <translation>请输入分组名称。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</source>
        <translation>包含无效字符。
不可使用的字符：\ / &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>DepartmentSelectDlg</name>
    <message>
        <source>Add department</source>
        <translation>添加部门</translation>
    </message>
    <message>
        <source>Department search</source>
        <translation>搜索部门</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0个</numerusform>
        </translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>未选择任何项。</translation>
    </message>
    <message>
        <source>Child departments are consolidated into parent departments.</source>
        <translation>子部门已包含在其上级部门中。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
</context>
<context>
    <name>DepartmentTree</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk 通知</translation>
    </message>
    <message>
        <source>Mobile login</source>
        <translation>手机在线</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职级</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>办公电话</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>User Bookmarks can add up to %0 items.</source>
        <translation>最多可添加%0个收藏。</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>分组名称过长。</translation>
    </message>
</context>
<context>
    <name>DetailReplyInput</name>
    <message>
        <source>Register</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>从云盘添加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra 文件夹路径</translation>
    </message>
    <message>
        <source>You can attach up to %0 reply files at a time.</source>
        <translation>一条评论最多可添加%0个文件。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一次添加的文件总大小最多为%0。</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>无法添加文件夹。</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>此文件已添加。</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>要替换该文件吗？</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>要放弃您的评论吗？</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>请输入评论。</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>无法发布评论，请重试。</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>您没有在此小组中评论的权限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>内容过长，无法发送。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>已上传未加 DRM 的文件。
此文件今后可能会受到限制。</translation>
    </message>
</context>
<context>
    <name>DetailReplyItemWidget</name>
    <message>
        <source>See more</source>
        <translation>查看更多</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>点赞</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>取消回复</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>此评论已删除。</translation>
    </message>
    <message>
        <source>delete reply</source>
        <translation>删除评论</translation>
    </message>
    <message>
        <source>modify reply</source>
        <translation>编辑评论</translation>
    </message>
</context>
<context>
    <name>DetailReplyList</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>要放弃您的评论吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Invalid Path.</source>
        <translation>此文件夹无效。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>您无法写入此文件夹。</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>要将所有下载内容都保存到此文件夹吗？
（可在设置中更改。）</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>DraftGuard</name>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>要放弃更改吗？</translation>
    </message>
</context>
<context>
    <name>EmojiPickWidget</name>
    <message>
        <source>EmojiPickWidget</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>people</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>nature</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>food</source>
        <translation>食物</translation>
    </message>
    <message>
        <source>celebration</source>
        <translation>庆祝</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>物品</translation>
    </message>
</context>
<context>
    <name>EmoticonPickWidget</name>
    <message>
        <source>EmoticonPickWidget</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>tarvo_1</source>
        <translation>微笑</translation>
    </message>
    <message>
        <source>tarvo_2</source>
        <translation>爱心</translation>
    </message>
    <message>
        <source>tarvo_3</source>
        <translation>惊讶</translation>
    </message>
    <message>
        <source>tarvo_4</source>
        <translation>难过</translation>
    </message>
    <message>
        <source>tarvo_5</source>
        <translation>生气</translation>
    </message>
    <message>
        <source>tarvo_6</source>
        <translation>放松</translation>
    </message>
    <message>
        <source>qb_1</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>qb_2</source>
        <translation>开心</translation>
    </message>
    <message>
        <source>qb_3</source>
        <translation>有趣</translation>
    </message>
    <message>
        <source>qb_4</source>
        <translation>爱心</translation>
    </message>
    <message>
        <source>qb_5</source>
        <translation>惊讶</translation>
    </message>
    <message>
        <source>qb_6</source>
        <translation>难过</translation>
    </message>
    <message>
        <source>qb_7</source>
        <translation>生气</translation>
    </message>
    <message>
        <source>qb_8</source>
        <translation>放松</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>笑脸</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>心情</translation>
    </message>
</context>
<context>
    <name>FGConfigAlarmPage</name>
    <message>
        <source>Notifications Settings</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>新帖子推送通知</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>评论推送通知</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Notify setting success.</source>
        <translation>通知设置已应用。</translation>
    </message>
</context>
<context>
    <name>FGConfigAutoJoinPage</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>（%0）</numerusform>
        </translation>
    </message>
    <message>
        <source>Set this group feed as a batch-invite group feed.</source>
        <translation>将同事批量邀请到此小组。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Add all your colleagues to the groupfeed.</source>
        <translation>将所有同事添加到小组。</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Add colleagues from a specific department to groupfeed.</source>
        <translation>将所选部门的同事添加到小组。</translation>
    </message>
    <message>
        <source>JobTitle/Position</source>
        <translation>职务/职级</translation>
    </message>
    <message>
        <source>Add colleagues from specific jobtitle/positions to groupfeed.</source>
        <translation>将具有所选职务或职级的同事添加到小组。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>This is a feature that invites colleagues who meet the set conditions in bulk to this group feed.
It is not reflected automatically, so if necessary, you must invite colleagues by clicking the [Apply] button.
Colleagues that do not meet the criteria can be exported from the Export menu.</source>
        <translation>将符合条件的所有同事一次性邀请到此小组。
不会自动执行：请按 [应用] 邀请他们。
不符合条件的同事可在“移出”菜单中移出。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Failed to load auto invite settings.</source>
        <translation>无法加载批量邀请设置。</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>未选择任何项。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>设置已应用。</translation>
    </message>
    <message>
        <source>The setup failed. Please check your selection.</source>
        <translation>设置失败。请检查您的选择。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>小组成员过多。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>邀请人数不能超过%0人。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职级</translation>
    </message>
</context>
<context>
    <name>FGConfigBanishPage</name>
    <message>
        <source>Name, Department search</source>
        <translation>按姓名或部门搜索</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>View members not included in batch invitation settings</source>
        <translation>查看不符合批量邀请设置的成员</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>移出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>You can not export more than %0 at a time.</source>
        <translation>一次最多可移出%0名成员。</translation>
    </message>
    <message>
        <source>Do you banish selected members? When you invite can join again.</source>
        <translation>要移出所选成员吗？他们受邀后可再次加入。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>设置已应用。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>内容过长，无法发送。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0名成员</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FGConfigChangeNamePage</name>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>请输入小组名称。</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>小组简介（可选）</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>设置封面图片</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>请输入小组名称。</translation>
    </message>
    <message>
        <source>There is no change. Please try again.</source>
        <translation>没有更改。</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>发生未知错误，请重试。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>存储空间不足，无法上传文件。</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>小组名称只能包含文字。</translation>
    </message>
    <message>
        <source>The group name is already registered. Please re-enter.</source>
        <translation>已存在同名小组。
请重试。</translation>
    </message>
</context>
<context>
    <name>FGConfigChangePermissionPage</name>
    <message>
        <source>Functional-Unit Settings</source>
        <translation>职能单位设置</translation>
    </message>
    <message>
        <source>Set this group feed to Functional-Unit.</source>
        <translation>将此小组设为职能单位。</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in Functional-Unit list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>设置后，此小组将显示在职能单位列表中。
只有管理员可以管理
此小组的帖子删除和退出。</translation>
    </message>
    <message>
        <source>Collectively applied to members.</source>
        <translation>更改适用于所有小组成员的通知设置。</translation>
    </message>
    <message>
        <source>Setting an initial value to the members.</source>
        <translation>为新加入的小组成员设置初始值。</translation>
    </message>
    <message>
        <source>Invite Permission</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Write Permission</source>
        <translation>发帖</translation>
    </message>
    <message>
        <source>Delete Permission</source>
        <translation>删除帖子</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>固定小组</translation>
    </message>
    <message>
        <source>All members invite</source>
        <translation>所有成员</translation>
    </message>
    <message>
        <source>Admin only invite</source>
        <translation>仅管理员</translation>
    </message>
    <message>
        <source>Write Feed Permission</source>
        <translation>发帖</translation>
    </message>
    <message>
        <source>Write Reply Permission</source>
        <translation>发表评论</translation>
    </message>
    <message>
        <source>All members write</source>
        <translation>所有成员</translation>
    </message>
    <message>
        <source>Admin only write</source>
        <translation>仅管理员</translation>
    </message>
    <message>
        <source>Delete Feed Permission</source>
        <translation>删除帖子</translation>
    </message>
    <message>
        <source>Delete Reply Permission</source>
        <translation>删除评论</translation>
    </message>
    <message>
        <source>All members delete</source>
        <translation>所有成员（仅限本人内容）</translation>
    </message>
    <message>
        <source>Admin only delete</source>
        <translation>仅管理员可删除</translation>
    </message>
    <message>
        <source>Admin All</source>
        <translation>全部管理员</translation>
    </message>
    <message>
        <source>Member All</source>
        <translation>全部成员</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>新帖子推送通知</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>评论推送通知</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Set this group feed to fixed.</source>
        <translation>将此小组设为固定小组。</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in fixed groupfeed list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>设置后，此小组将显示在固定小组列表中。
只有管理员可以管理
此小组的帖子删除和退出。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>设置已应用。</translation>
    </message>
</context>
<context>
    <name>FGConfigDlg</name>
    <message>
        <source>GroupFeedSettings</source>
        <translation>小组设置</translation>
    </message>
    <message>
        <source>Batch invite</source>
        <translation>批量邀请</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Change Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Appoint Admins</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>移出</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="vanished">名成员</translation>
    </message>
</context>
<context>
    <name>FGConfigQuitPage</name>
    <message>
        <source>Leave Group</source>
        <translation>退出小组</translation>
    </message>
    <message>
        <source>Leave Group.</source>
        <translation>退出小组</translation>
    </message>
    <message>
        <source>FeedGroup quit way..?</source>
        <translation>退出小组后……</translation>
    </message>
    <message>
        <source>To leave the group, this group of articles, files, comments, etc, then You can not view or delete.</source>
        <translation>您将无法再访问此小组的帖子、
文件和评论。</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of Functional-Unit groupfeed.</source>
        <translation>只有管理员可以
退出职能单位小组。</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of fixed groupfeed.</source>
        <translation>只有管理员可以
退出固定小组。</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the group?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>请先指定其他管理员，然后再退出。</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>您是最后一名成员：退出后小组将被删除。
确定要退出吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>退出后您将失去管理员权限。确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>FGConfigSelectManagerPage</name>
    <message>
        <source>Appoint Admins</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Name, Department search</source>
        <translation>按姓名或部门搜索</translation>
    </message>
    <message>
        <source>Appoint</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>do you release yourself in from administrator group?</source>
        <translation>确定要取消自己的管理员身份吗？</translation>
    </message>
    <message>
        <source>There is no designated administrator. Please try again.</source>
        <translation>未指定管理员。
请重试。</translation>
    </message>
    <message>
        <source>Administrator settings failed. Please try again.</source>
        <translation>无法设置管理员。
请重试。</translation>
    </message>
    <message>
        <source>Administrator settings was success.</source>
        <translation>已成功设置管理员。</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0名成员</numerusform>
        </translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
</context>
<context>
    <name>FeedContentsBrowser</name>
    <message>
        <source>The rest of this post is too large to show.</source>
        <translation>此帖子的其余部分过大，无法显示。</translation>
    </message>
</context>
<context>
    <name>FeedDetailView</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>要放弃您的评论吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation>更多评论</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>复制帖子编号</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>请输入搜索词</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddPin</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>like</source>
        <translation>点赞</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>RemovePin</source>
        <translation>取消置顶</translation>
    </message>
    <message>
        <source>There is a work in progress. Do you want to continue?</source>
        <translation>您有未保存的更改。要继续吗？</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>取消书签后，此帖子的通知将与其他帖子相同。</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>设置书签后，此帖子的每条评论都会通知您。</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Do you want to release the pin?</source>
        <translation>要取消置顶此帖子吗？</translation>
    </message>
    <message>
        <source>Up to %0 pins are possible.</source>
        <translation>最多可置顶%0个帖子。</translation>
    </message>
    <message>
        <source>Would you like to unload and apply the first fixed post?</source>
        <translation>要取消置顶最早的置顶帖子并置顶此帖子吗？</translation>
    </message>
    <message>
        <source>Do you want to pin the post to the top of the group feed?</source>
        <translation>要将此帖子置顶到小组顶部吗？</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been added.</source>
        <translation>帖子已置顶。</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been removed.</source>
        <translation>帖子已取消置顶。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>确定要删除此投票吗？
删除后，任何人都无法再参与投票。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete posts?</source>
        <translation>确定要永久删除此帖子吗？</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票已删除。</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>您没有在所选小组中发帖的权限。</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the post?</source>
        <translation>要编辑此帖子吗？</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>帖子编号已复制。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已保存到%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>无法将文件保存到%0。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this comment?</source>
        <translation>确定要永久删除此评论吗？</translation>
    </message>
    <message>
        <source>You already have a working window. Are you sure you want to cancel and go?</source>
        <translation>另一个窗口中有未保存的更改。要放弃这些更改并继续吗？</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>Like peoples (%0)</source>
        <translation>点赞（%0）</translation>
    </message>
    <message>
        <source>Subscribe to the group feed to see a list of people who have read it.</source>
        <translation>关注该小组后即可查看已读人员。</translation>
    </message>
    <message>
        <source>Readed peoples</source>
        <translation>已读人员</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>前往投票</translation>
    </message>
    <message>
        <source>You can participate in voting by subscribing to the group feed.</source>
        <translation>关注该小组后即可参与投票。</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已删除。</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已结束，请查看结果。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票人可添加选项</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message numerus="yes">
        <source>%0 people read</source>
        <translation>
            <numerusform>%0人已读</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
</context>
<context>
    <name>FeedFileList</name>
    <message>
        <source>Save to pc</source>
        <translation>保存到电脑</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>保存到云盘</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>转发</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> （已删除的文件）</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始文件已删除或不可用。</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>未选择任何项。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>此文件已过期。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>FeedGroupListItemDelegate</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>[Functional-Unit]</source>
        <translation>[职能单位]</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>固定小组</translation>
    </message>
</context>
<context>
    <name>FeedGroupListWidget</name>
    <message>
        <source>There are no favorite group feeds.</source>
        <translation>没有收藏的小组。</translation>
    </message>
    <message>
        <source>Try group feed favorites
from the entire group feed list.</source>
        <translation>请从所有小组列表中
添加收藏。</translation>
    </message>
    <message>
        <source>There is no group feed created.</source>
        <translation>尚未创建任何小组。</translation>
    </message>
</context>
<context>
    <name>FeedGroupNameDlg</name>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>请输入小组名称。</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>小组简介（可选）</translation>
    </message>
    <message>
        <source>Access Setting</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Private Groupfeed</source>
        <translation>私密小组</translation>
    </message>
    <message>
        <source>Public Groupfeed</source>
        <translation>公开小组</translation>
    </message>
    <message>
        <source>This is a groupfeed that only invited members can see.
Private group feeds cannot be changed to public later.</source>
        <translation>只有受邀成员可以查看私密小组。
之后无法将其改为公开。</translation>
    </message>
    <message>
        <source>This is a group feed that anyone other than groupfeed members can see.</source>
        <translation>所有人都可以查看公开小组，无论是否为成员。</translation>
    </message>
    <message>
        <source>Invited Members</source>
        <translation>受邀成员</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Select the members to invite to the groupfeed.</source>
        <translation>请选择要邀请的成员。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>创建小组</translation>
    </message>
    <message>
        <source>If it is created as a public group feed, all employees of Quobarra can see the post.
If you don&apos;t want it, please create a private group feed.</source>
        <translation>Quobarra 的所有人都可以查看公开小组的帖子。
如果不希望这样，请创建私密小组。</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>设置封面图片</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>成员</translation>
    </message>
    <message numerus="yes">
        <source>peoples</source>
        <translation type="vanished">
            <numerusform>人</numerusform>
        </translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>邀请成员</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>请输入小组名称。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>邀请人数不能超过%0人。</translation>
    </message>
    <message>
        <source>Create succeed a feed group.</source>
        <translation>小组已创建。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>无法邀请此用户。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分用户无法邀请。要在不邀请他们的情况下继续吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>存储空间不足，无法上传文件。</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>小组名称只能包含文字。</translation>
    </message>
    <message>
        <source>aleady exist groupname.
retry input groupname.</source>
        <translation>已存在同名小组。
请输入其他名称。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>小组成员过多。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingDlg</name>
    <message>
        <source>FeedGroupOrderingCation</source>
        <translation>更改收藏顺序</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>发生未知错误，请重试。</translation>
    </message>
    <message>
        <source>Would you like to close the window without saving your changes?</source>
        <translation>有未保存的更改。
要关闭窗口吗？</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingList</name>
    <message>
        <source>Enter a folder name.</source>
        <translation>请输入文件夹名称。</translation>
    </message>
    <message>
        <source>The folder name you entered is already in use.
Try using a different name.</source>
        <translation>您输入的文件夹名称已被使用。
请尝试其他名称。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>编辑文件夹</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?
When you delete a folder,
all sub-items are released from Favorites.</source>
        <translation>确定要删除此文件夹吗？
其中的小组将从您的收藏中移除。</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserDlg</name>
    <message>
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Name search</source>
        <translation>按姓名搜索</translation>
    </message>
    <message>
        <source>Members (%0)</source>
        <translation>成员（%0）</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>You do not have permission to invite members.</source>
        <translation>您没有邀请成员的权限。</translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>邀请成员</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>邀请人数不能超过%0人。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>小组成员过多。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>无法邀请此用户。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分用户无法邀请。要在不邀请他们的情况下继续吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>我</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>管理员</translation>
    </message>
</context>
<context>
    <name>FeedImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>查看图片</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>原始大小</translation>
    </message>
</context>
<context>
    <name>FeedInformList</name>
    <message>
        <source>DeleteRead</source>
        <translation>删除已读通知</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>暂无新通知。
收到新通知时会显示在这里。</translation>
    </message>
</context>
<context>
    <name>FeedInformListItemDelegate</name>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>其他%0人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 more</source>
        <translation>
            <numerusform>其他%0人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 wrote a new post in %1 with %2 others.</source>
        <translation>
            <numerusform>%0和其他%2人在%1中发布了帖子。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0在%1中发布了帖子。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in your posting with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人评论了您的帖子。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0评论了您的帖子。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in %1&apos;s posting with %2 others.</source>
        <translation>
            <numerusform>%0和其他%2人评论了%1的帖子。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0评论了%1的帖子。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to your comment with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人回复了您的评论。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0回复了您的评论。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0和其他%2人回复了%1的评论。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0回复了%1的评论。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to comment with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人回复了评论。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0回复了评论。</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your posting with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人赞了您的帖子。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your posting.</source>
        <translation>%0赞了您的帖子。</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your comment with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人赞了您的评论。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your comment.</source>
        <translation>%0赞了您的评论。</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0在帖子中提到了您。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人在评论中提到了您。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0在评论中提到了您。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply in %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0和其他%2人在回复%1的评论时提到了您。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0在回复%1的评论时提到了您。</translation>
    </message>
    <message>
        <source>You are automatically invited to groupfeed %0.</source>
        <translation>您已被自动邀请加入小组%0。</translation>
    </message>
    <message>
        <source>%0 invite you in %1.</source>
        <translation>%0邀请您加入了小组%1。</translation>
    </message>
    <message>
        <source>%0 banish you in %1.</source>
        <translation>%0将您移出了%1。</translation>
    </message>
    <message>
        <source>%0 set the manager in %1.</source>
        <translation>%0将您设为%1的管理员。</translation>
    </message>
    <message>
        <source>%0 release the manager in %1.</source>
        <translation>%0取消了您在%1的管理员身份。</translation>
    </message>
    <message>
        <source>%0 change notice board&apos;s name %1 to %2.</source>
        <translation>%0将小组名称从%1更改为%2。</translation>
    </message>
</context>
<context>
    <name>FeedListGuideItemWidget</name>
    <message>
        <source>Like 0</source>
        <translation>赞 0</translation>
    </message>
    <message>
        <source>Reply 0</source>
        <translation>评论 0</translation>
    </message>
    <message>
        <source>Now you can create an feed.</source>
        <translation>现在您可以发帖了。</translation>
    </message>
    <message>
        <source>Share a video, image and file containing the job description,</source>
        <translation>分享与工作相关的视频、图片和文件，</translation>
    </message>
    <message>
        <source>Please share your thoughts with like and comment!</source>
        <translation>并通过点赞和评论分享您的想法吧！</translation>
    </message>
    <message>
        <source>You have created a %0 team!</source>
        <translation>您已创建团队%0！</translation>
    </message>
    <message>
        <source>Create a feed group,</source>
        <translation>创建一个小组，</translation>
    </message>
    <message>
        <source>Take advantage of the variety the job.</source>
        <translation>用于各种工作吧。</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
    <message>
        <source>Create a feed group</source>
        <translation>创建小组</translation>
    </message>
    <message>
        <source>Create the first feed</source>
        <translation>发布第一个帖子</translation>
    </message>
</context>
<context>
    <name>FeedListItemDelegate</name>
    <message>
        <source>MoreView</source>
        <translation>查看更多</translation>
    </message>
    <message>
        <source>like</source>
        <translation>点赞</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已删除。</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[投票] %0</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已结束，请查看结果。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票人可添加选项</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Total files :</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>取消关注</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>关注</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0个帖子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform>名成员</numerusform>
        </translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
</context>
<context>
    <name>FeedListView</name>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Invite members</source>
        <translation>邀请成员</translation>
    </message>
    <message>
        <source>File box</source>
        <translation>文件箱</translation>
    </message>
    <message>
        <source>Groupfeed setting</source>
        <translation>小组设置</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>复制帖子编号</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
    <message>
        <source>There is no articles.</source>
        <translation>没有帖子。</translation>
    </message>
</context>
<context>
    <name>FileDownloadDlg</name>
    <message>
        <source>Open File</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>保存附件</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>OpenFolder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始文件已删除或不可用。</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>无法下载文件。
请重试。</translation>
    </message>
    <message>
        <source>File download has been canceled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>File Open is fail. Please try again.</source>
        <translation>无法打开文件。
请重试。</translation>
    </message>
    <message>
        <source>File download is fail. This authorization may be missing or its contents will be deleted.</source>
        <translation>无法下载文件。
您没有权限或文件已被删除。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>backup has been completed.</source>
        <translation>备份已完成。</translation>
    </message>
    <message>
        <source>The file did not arrive whole. Please try again.</source>
        <translation>文件未完整接收。请重试。</translation>
    </message>
</context>
<context>
    <name>FileForwardDlg</name>
    <message>
        <source>File Forward</source>
        <translation>转发文件</translation>
    </message>
    <message>
        <source>Groupfeed</source>
        <translation>小组</translation>
    </message>
    <message>
        <source>Chatroom</source>
        <translation>聊天室</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>选择成员</translation>
    </message>
    <message>
        <source>Would you like to forward the file?</source>
        <translation>要转发此文件吗？</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>您没有在所选小组中发帖的权限。</translation>
    </message>
</context>
<context>
    <name>FileRecvDlg</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自动接受</translation>
    </message>
    <message>
        <source>FileRecvDlgCaption</source>
        <translation>接收文件</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>已连接到 %0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>cancel by sender.</source>
        <translation>发送方已取消传输。</translation>
    </message>
    <message>
        <source>%0 is trying to transfer files. Would you like to receive?</source>
        <translation>%0要向您发送文件。是否接受？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is a large file transfer request.</source>
        <translation>有人要向您发送大文件。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>要将所有下载内容都保存到此文件夹吗？
（可在设置中更改。）</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>未接收</translation>
    </message>
    <message>
        <source>file write error.</source>
        <translation>文件写入错误。</translation>
    </message>
    <message>
        <source>%1 of %2 files did not arrive.</source>
        <translation>%2个文件中有%1个未送达。</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>传输已停止：%0发送了本程序无法读取的内容。</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>与 %0 的连接已断开</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0 已取消传输</translation>
    </message>
</context>
<context>
    <name>FileSendDlg</name>
    <message>
        <source>FileSendDlgCaption</source>
        <translation>发送文件</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>已连接到 %0</translation>
    </message>
    <message>
        <source>prepare to send.</source>
        <translation>准备发送文件。</translation>
    </message>
    <message>
        <source>Waiting for %0&apos;s response.</source>
        <translation>正在等待%0响应。</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>cancel by receiver.</source>
        <translation>接收方已取消传输。</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>file size error.</source>
        <translation>文件大小错误。</translation>
    </message>
    <message>
        <source>socekt write error.</source>
        <translation>发送时连接中断。</translation>
    </message>
    <message>
        <source>You can not read the file you want to transfer. Please check it and try again.</source>
        <translation>无法读取要发送的文件。请重试。</translation>
    </message>
    <message>
        <source>%1 of %2 items were not sent.</source>
        <translation>%2个文件中有%1个未发送。</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>传输已停止：%0发送了本程序无法读取的内容。</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>与 %0 的连接已断开</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0 已取消传输</translation>
    </message>
</context>
<context>
    <name>FileTransDlg</name>
    <message>
        <source>Auto Accept</source>
        <translation>自动接受</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>user : %0, size : %1 / %2, speed : %3, remain time : %4</source>
        <translation>用户：%0，大小：%1 / %2，速度：%3，剩余时间：%4</translation>
    </message>
    <message>
        <source>%0 hours %1 minutes %2 seconds</source>
        <translation>%0小时%1分%2秒</translation>
    </message>
    <message>
        <source>%0 seconds</source>
        <translation>%0秒</translation>
    </message>
    <message>
        <source>%0 minutes %1 seconds</source>
        <translation>%0分%1秒</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>file rename error.</source>
        <translation>重命名失败。</translation>
    </message>
    <message>
        <source>Could not connect to %0.</source>
        <translation>无法连接到 %0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>FileTreeWidget</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>GroupFeedWidget</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
</context>
<context>
    <name>GroupListWidget</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>搜索小组</translation>
    </message>
    <message>
        <source>GroupFeed, Folder Name Search</source>
        <translation>搜索小组和文件夹</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>All Feedgroups</source>
        <translation>所有小组</translation>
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
        <translation>
            <numerusform>%0秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Min</source>
        <translation>
            <numerusform>%0分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Hour</source>
        <translation>
            <numerusform>%0小时前</numerusform>
        </translation>
    </message>
    <message>
        <source>%0M %1D</source>
        <translation>%0月%1日</translation>
    </message>
    <message>
        <source>%0M %1D %2</source>
        <translation>%0月%1日 %2</translation>
    </message>
    <message>
        <source>%0Y %1M %2D</source>
        <translation>%0年%1月%2日</translation>
    </message>
    <message>
        <source>%0Y %1M %2D %3</source>
        <translation>%0年%1月%2日 %3</translation>
    </message>
    <message>
        <source>%0Y %1M %2D (%3)</source>
        <translation>%0年%1月%2日（%3）</translation>
    </message>
    <message>
        <source>AM %0:</source>
        <translation>上午%0:</translation>
    </message>
    <message>
        <source>PM %0:</source>
        <translation>下午%0:</translation>
    </message>
    <message>
        <source>AM %0hour</source>
        <translation type="vanished">上午%0:%1</translation>
    </message>
    <message>
        <source>PM %0hour</source>
        <translation type="vanished">下午%0:%1</translation>
    </message>
    <message>
        <source>%0min</source>
        <translation type="vanished">%0分</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>tus</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>打开 Dovra 文件夹</translation>
    </message>
    <message>
        <source>WriteButtonTooltip</source>
        <translation>写帖子</translation>
    </message>
    <message>
        <source>MakeGroup</source>
        <translation>新建小组</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>公开小组</translation>
    </message>
    <message>
        <source>switch to lock mode</source>
        <translation>立即锁定</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>customer support</source>
        <translation>客户支持</translation>
    </message>
    <message>
        <source>make team</source>
        <translation>创建团队</translation>
    </message>
    <message>
        <source>homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>about</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>notices</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Admin page</source>
        <translation>管理页面</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>config</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>MiniMode</source>
        <translation>迷你模式</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Switch minimode</source>
        <translation>切换到迷你模式</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>请输入搜索词</translation>
    </message>
    <message>
        <source>FeedNotification</source>
        <translation>动态通知</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>文件箱</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>云盘</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>VoteBox</source>
        <translation>投票箱</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>NoteBox</source>
        <translation>便笺箱</translation>
    </message>
    <message>
        <source>Feed list</source>
        <translation>动态列表</translation>
    </message>
    <message>
        <source>Partner &amp; Chat</source>
        <translation>同事和聊天</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>个人资料设置</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>团队信息与切换</translation>
    </message>
    <message>
        <source>GroupList</source>
        <translation>小组</translation>
    </message>
    <message>
        <source>NewsFeed</source>
        <translation>最新动态</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>我的帖子</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0在帖子中提到了您。</translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0在%1中发布了帖子。</translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0评论了您的帖子。</translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0评论了%1的帖子。</translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0回复了您的评论。</translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0回复了%1的评论。</translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0回复了评论。</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0在评论中提到了您。</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0在回复%1的评论时提到了您。</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>转发</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>新建便笺</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Switch normalmode</source>
        <translation>切换到普通模式</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>Would you like to subscribe to the &apos;%0&apos; group feed?</source>
        <translation>要关注小组“%0”吗？</translation>
    </message>
    <message>
        <source>Would you like to unsubscribe to the &apos;%0&apos; group feed?</source>
        <translation>要取消关注小组“%0”吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>请先指定其他管理员，然后再退出。</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>您是最后一名成员：退出后小组将被删除。
确定要退出吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>退出后您将失去管理员权限。确定要退出吗？</translation>
    </message>
    <message>
        <source>Invite Team</source>
        <translation>邀请加入团队</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>The file size is zero. Please try again.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>Please select below the 100MB file.</source>
        <translation>请选择小于 100 MB 的文件。</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>创建团队</translation>
    </message>
    <message>
        <source>Are you sure you want to switch to QBMessenger user?</source>
        <translation>要切换到 QBMessenger 吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to switch QBArimi user?</source>
        <translation>要切换到 QBArimi 吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>无法打开 Dovra 文件夹。
请在设置中检查其路径。</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>%0 notices</source>
        <translation>%0 通知</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第一</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第二</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第三</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第四</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>第五</translation>
    </message>
    <message>
        <source>%0Y %1M</source>
        <translation>%0年%1月</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>ImageAttachList</name>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>一次最多可添加%0个文件。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>每个文件最大为%0。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一次添加的文件总大小最多为%0。</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>此文件已添加。</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> （已删除的文件）</translation>
    </message>
    <message>
        <source>There are no attachments.
Press the button below and attach a file.</source>
        <translation>没有附件。
请使用下方按钮添加文件。</translation>
    </message>
</context>
<context>
    <name>ImageCropDlg</name>
    <message>
        <source>ImageCropDlg</source>
        <translation>裁剪照片</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>裁剪</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>ImageViewerCaption</source>
        <translation>查看图片</translation>
    </message>
    <message>
        <source>Show Always</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>original</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>保存到电脑</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>保存到云盘</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>文件箱</translation>
    </message>
    <message>
        <source>This item does not have an attached image.</source>
        <translation>此项没有图片。</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始文件已删除或不可用。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>Please play in a separate player after you save the file.</source>
        <translation>如需观看，请先保存文件，再用其他播放器播放。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Image was copied.</source>
        <translation>图片已复制。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>JoinOtherDlg</name>
    <message>
        <source>batch deletion</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>未选择同事。</translation>
    </message>
    <message>
        <source>Duplicate users are excluded from the selected member list, so a total of %0 users is applied.</source>
        <translation>重复选择的人员只计一次：共%0人。</translation>
    </message>
    <message>
        <source>member</source>
        <translation>成员</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
    <message>
        <source>Go to my department</source>
        <translation>转到我的部门</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>高级同事搜索</translation>
    </message>
    <message>
        <source>exclude contractor</source>
        <translation>排除外包人员</translation>
    </message>
</context>
<context>
    <name>KeptDrafts</name>
    <message>
        <source>Part of what you were writing before the sign-out could not be read back.</source>
        <translation>退出登录前正在编写的部分内容无法读取。</translation>
    </message>
    <message>
        <source>What the file held is kept in %1.</source>
        <translation>文件的内容保存在 %1。</translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation>开源许可证</translation>
    </message>
    <message>
        <source>THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD PARTY SOFTWARE THAT MAYE CONTAINED IN THIS APPLICATION.</source>
        <translation>以下列出本应用程序中可能包含的第三方软件的版权声明。</translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>Connect to messenger server.</source>
        <translation>正在连接服务器...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Could not connect the messenger system.
Please check your PC network configuration and try again.

Do you try again?</source>
        <translation>无法连接到服务器。
请检查此电脑的网络连接。

要重试吗？</translation>
    </message>
    <message>
        <source>Login in progress...</source>
        <translation>正在登录...</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>为保护您的隐私，请仅在自己的电脑上使用，不要在公用电脑上使用。</translation>
    </message>
    <message>
        <source>Zentro Login</source>
        <translation>Zentro 登录</translation>
    </message>
    <message>
        <source>%0 Login</source>
        <translation>%0 登录</translation>
    </message>
    <message>
        <source>SSO Login</source>
        <translation>SSO 登录</translation>
    </message>
    <message>
        <source>General Login</source>
        <translation>普通登录</translation>
    </message>
    <message>
        <source>ID Login</source>
        <translation>使用 ID 登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Another account</source>
        <translation>使用其他账号</translation>
    </message>
    <message>
        <source>Automatically Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Reissue password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation>解锁密码</translation>
    </message>
    <message>
        <source>Lock password reset request</source>
        <translation>申请重置解锁密码</translation>
    </message>
    <message>
        <source>QB sso login</source>
        <translation>QB SSO 登录</translation>
    </message>
    <message>
        <source>This is the employee integrated login screen.
If integrated login is not supported, please log in with your account (ID).</source>
        <translation>这是员工统一登录界面。
如无法使用统一登录，请使用 ID 登录。</translation>
    </message>
    <message>
        <source>WensoTalk password setting guide for employees
1. Log in to WensoTalk after integrated login
2. Menu button on the top right &gt; WensoTalk password setting menu</source>
        <translation>设置 WensoTalk 密码（员工）
1. 通过统一登录登录 WensoTalk
2. 右上角菜单按钮 &gt; WensoTalk 密码设置</translation>
    </message>
    <message>
        <source>WensoTalk password</source>
        <translation>WensoTalk 密码</translation>
    </message>
    <message>
        <source>Password reset request for partner</source>
        <translation>合作伙伴密码重置申请</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>个人编号</translation>
    </message>
    <message>
        <source>login email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>工号</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Groupware Password</source>
        <translation>协同办公系统密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The application is locked</source>
        <translation>应用程序已锁定</translation>
    </message>
    <message>
        <source>&lt;Caps Lock&gt; is ON</source>
        <translation>大写锁定已打开</translation>
    </message>
    <message>
        <source>Trying sso login...</source>
        <translation>正在尝试 SSO 登录...</translation>
    </message>
    <message>
        <source>SSO login failed!
Please check your sso client.</source>
        <translation>SSO 登录失败。
请检查您的 SSO 客户端。</translation>
    </message>
    <message>
        <source>please enter your employee id.</source>
        <translation>请输入您的工号。</translation>
    </message>
    <message>
        <source>please enter your id.</source>
        <translation>请输入您的 ID。</translation>
    </message>
    <message>
        <source>please enter your email address.</source>
        <translation>请输入您的电子邮件地址。</translation>
    </message>
    <message>
        <source>This email format is incorrect.</source>
        <translation>电子邮件地址无效。</translation>
    </message>
    <message>
        <source>please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Can not connect to server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message>
        <source>After 90 days after password change, password change is required.
If you press the OK button, go to the Change Password screen.</source>
        <translation>您的密码已使用超过90天，必须更改。
请按“确定”进行更改。</translation>
    </message>
    <message>
        <source>You cannot log in with the default password.
Please change your password and log in again.</source>
        <translation>无法使用默认密码登录。
请更改密码后重新登录。</translation>
    </message>
    <message>
        <source>You cannot log in with a password changed 90 days ago.
Please change your password and log in again.</source>
        <translation>无法使用超过90天的密码登录。
请更改密码后重新登录。</translation>
    </message>
    <message>
        <source>The password is incorrect.
Login is limited during input error 5 times or more.</source>
        <translation>密码不正确。
输错密码5次后将禁止登录。</translation>
    </message>
    <message>
        <source>Password input error Login is limited above 5 times.
Please reissue password.</source>
        <translation>输错密码5次后已禁止登录。
请重置密码。</translation>
    </message>
    <message>
        <source>the employee id or password is incorrect.</source>
        <translation>工号或密码不正确。</translation>
    </message>
    <message>
        <source>the ID or password is incorrect.</source>
        <translation>ID 或密码不正确。</translation>
    </message>
    <message>
        <source>the email or password is incorrect.</source>
        <translation>电子邮件地址或密码不正确。</translation>
    </message>
    <message>
        <source>Invalid Client.</source>
        <translation>服务不接受此程序。
请联系您的管理员。</translation>
    </message>
    <message>
        <source>Dormant account notice</source>
        <translation>休眠账号</translation>
    </message>
    <message>
        <source>Your account turned into dormant status to comply privacy policy. Would you like to activate you account?</source>
        <translation>根据隐私政策，您的账号已转为休眠状态。要重新激活吗？</translation>
    </message>
    <message>
        <source>Zentro service has ended and you cannot log in.</source>
        <translation>Zentro 服务已终止，您无法再登录。</translation>
    </message>
    <message>
        <source>Password reissue is required. Click &apos;OK&apos; to go to the reissue page.</source>
        <translation>您必须重置密码。请单击“确定”打开重置页面。</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the manager corrects the input date in PMS team member management, it will be applied the next day.)</source>
        <translation>账号到期后无法登录。
（如果负责人在 PMS 团队成员管理中更正了输入日期，将于次日生效。）</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the administrator corrects the input date on the administrator page, it will be applied the next day.)</source>
        <translation>账号到期后无法登录。
（如果管理员在管理页面中更正了输入日期，将于次日生效。）</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.</source>
        <translation>账号到期后无法登录。</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>会话已过期，请重新登录。</translation>
    </message>
    <message>
        <source>You can not connect to the server with an unknown error.</source>
        <translation>发生未知错误，无法连接到服务器。</translation>
    </message>
    <message>
        <source>Personal Information Collection Agreement</source>
        <translation>同意收集个人信息</translation>
    </message>
    <message>
        <source>Agreed. Please log in again.</source>
        <translation>感谢您的同意，请重新登录。</translation>
    </message>
    <message>
        <source>If you do not agree, you will not be able to login.</source>
        <translation>如不同意，将无法登录。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>客户支持</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>You can reissue password after logout.
Do you want to log out?</source>
        <translation>退出登录后才能重置密码。
要退出登录吗？</translation>
    </message>
    <message>
        <source>The connection to the service is back. Please sign in again.</source>
        <translation>与服务的连接已恢复。请重新登录。</translation>
    </message>
</context>
<context>
    <name>LongMsgView</name>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>对话</translation>
    </message>
</context>
<context>
    <name>MCPage</name>
    <message>
        <source>The settings could not be saved:
%0</source>
        <translation>无法保存设置：
%0</translation>
    </message>
</context>
<context>
    <name>MCPageChat</name>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Send note</source>
        <translation>发送便笺</translation>
    </message>
    <message>
        <source>Show profile</source>
        <translation>查看个人资料</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Quick chat</source>
        <translation>快速聊天</translation>
    </message>
    <message>
        <source>On(Press CapsLock twice)</source>
        <translation>开启（按两次 Caps Lock）</translation>
    </message>
    <message>
        <source>The exit room</source>
        <translation>已退出的聊天室</translation>
    </message>
    <message>
        <source>View chat rooms you left</source>
        <translation>显示已退出的聊天室</translation>
    </message>
    <message>
        <source>Newline setting</source>
        <translation>换行设置</translation>
    </message>
    <message>
        <source>Newline with Shift+Enter / Send with Enter</source>
        <translation>Shift+Enter 换行，Enter 发送</translation>
    </message>
    <message>
        <source>Newline with Enter / Send with Ctrl+S or Shift/Ctrl+Enter</source>
        <translation>Enter 换行，Ctrl+S 或 Shift/Ctrl+Enter 发送</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>同事</translation>
    </message>
    <message>
        <source>Item display</source>
        <translation>在列表中显示</translation>
    </message>
    <message>
        <source>Show jobtitle</source>
        <translation>显示职务</translation>
    </message>
    <message>
        <source>Show position</source>
        <translation>显示职级</translation>
    </message>
    <message>
        <source>Show duty</source>
        <translation>显示负责业务</translation>
    </message>
    <message>
        <source>Show status Message</source>
        <translation>显示状态消息</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Show member favorites tree</source>
        <translation>显示收藏</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Open chatting after searching for member</source>
        <translation>从同事搜索中打开聊天</translation>
    </message>
    <message>
        <source>Item behavior</source>
        <translation>双击操作</translation>
    </message>
</context>
<context>
    <name>MCPageFile</name>
    <message>
        <source>Download Path</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Specify download path for each download</source>
        <translation>每次下载时询问保存位置</translation>
    </message>
    <message>
        <source>Download to specified download path</source>
        <translation>将下载内容保存到此文件夹</translation>
    </message>
    <message>
        <source>Download Window</source>
        <translation>下载窗口</translation>
    </message>
    <message>
        <source>close window after file download</source>
        <translation>文件下载完成后关闭窗口</translation>
    </message>
    <message>
        <source>Folder auto open after file download</source>
        <translation>下载完成后自动打开文件夹</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自动接受</translation>
    </message>
    <message>
        <source>Receiving automatically when receiving files</source>
        <translation>自动接收大文件</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>clear cache</source>
        <translation>清除缓存</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>您无法写入此文件夹。</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra 文件夹路径</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
</context>
<context>
    <name>MCPageGeneral</name>
    <message>
        <source>Not used</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>3 min</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10分钟</translation>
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
        <source>AutoPlay</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>AutoPlay at Windows start up</source>
        <translation>登录桌面时启动</translation>
    </message>
    <message>
        <source>Automatically Log In at service start up</source>
        <translation>程序启动时自动登录</translation>
    </message>
    <message>
        <source>GroupFeed ViewMode</source>
        <translation>小组视图</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>minimization</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Skin Color</source>
        <translation>主题颜色</translation>
    </message>
    <message>
        <source>Quick window</source>
        <translation>快捷窗口</translation>
    </message>
    <message>
        <source>On(Press Pause twice)</source>
        <translation>开启（按两次 Pause）</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>自动锁定</translation>
    </message>
    <message>
        <source>Application auto lock if inactive for</source>
        <translation>闲置以下时间后自动锁定</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>解锁密码</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>为保护您的隐私，请仅在自己的电脑上使用，不要在公用电脑上使用。</translation>
    </message>
    <message>
        <source>Exit and restart %0 and the text size will be applied.</source>
        <translation>退出并重新启动%0后，文字大小设置才会生效。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>The unlock password has been set.</source>
        <translation>解锁密码已设置。</translation>
    </message>
    <message>
        <source>If the unlock password is not set, the lock mode cannot be used.</source>
        <translation>请设置解锁密码以使用锁定功能。</translation>
    </message>
</context>
<context>
    <name>MCPageNotice</name>
    <message>
        <source>1min</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>Before 30min</source>
        <translation>提前30分钟</translation>
    </message>
    <message>
        <source>Before 1hour</source>
        <translation>提前1小时</translation>
    </message>
    <message>
        <source>Before 3hour</source>
        <translation>提前3小时</translation>
    </message>
    <message>
        <source>Before 6hour</source>
        <translation>提前6小时</translation>
    </message>
    <message>
        <source>Before 12hour</source>
        <translation>提前12小时</translation>
    </message>
    <message>
        <source>Before 1day</source>
        <translation>提前1天</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <translation>关闭通知</translation>
    </message>
    <message>
        <source>Before 10min</source>
        <translation>提前10分钟</translation>
    </message>
    <message>
        <source>Before 20min</source>
        <translation>提前20分钟</translation>
    </message>
    <message>
        <source>Get notifications about Todo that aren&apos;t complete.</source>
        <translation>接收未完成待办的通知。</translation>
    </message>
    <message>
        <source>Get notified before voting that you didn&apos;t participate in or when voting closes.</source>
        <translation>在您未参与的投票截止前及截止时接收通知。</translation>
    </message>
    <message>
        <source>Get notified about upcoming events.</source>
        <translation>接收即将开始的日程的通知。</translation>
    </message>
    <message>
        <source>Mobile notification</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Send a mobile notifications if inactive for</source>
        <translation>电脑闲置超过以下时间后通知手机</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Arimi Sound on</source>
        <translation>通知时播放声音</translation>
    </message>
    <message>
        <source>Notification Window</source>
        <translation>通知窗口</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>上滑</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>弹跳</translation>
    </message>
    <message>
        <source>Groupfeed notification</source>
        <translation>小组</translation>
    </message>
    <message>
        <source>Chat notification</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>TodoAlarm</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>ScheduleAlarm</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Note notification</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Todo Deadline</source>
        <translation>待办截止日期</translation>
    </message>
    <message>
        <source>VoteAlarm</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Vote Deadline</source>
        <translation>投票截止时间</translation>
    </message>
    <message>
        <source>Schedule Deadline</source>
        <translation>日程开始</translation>
    </message>
    <message>
        <source>ViewContents</source>
        <translation>查看内容</translation>
    </message>
    <message>
        <source>The note notification setting could not be saved.</source>
        <translation>无法保存便笺通知设置。</translation>
    </message>
    <message>
        <source>The reminder settings could not be saved.</source>
        <translation>无法保存提醒设置。</translation>
    </message>
</context>
<context>
    <name>MainConfigDlg</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Do you want to apply your changes?</source>
        <translation>要应用更改吗？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you do not create the team,
then you can not use %1.
Do you want terminate this application?</source>
        <translation>没有团队将无法使用%1。
要退出吗？</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>创建团队</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>You are disconnected.
Check internet connection.</source>
        <translation>您已离线。
请检查网络连接。</translation>
    </message>
    <message>
        <source>Your password has been changed. Retry login.</source>
        <translation>您的密码已更改，请重新登录。</translation>
    </message>
    <message>
        <source>You have been signed out of another PC and forcibly logged out.</source>
        <translation>您已在另一台电脑上登录，因此已退出登录。</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>会话已过期，请重新登录。</translation>
    </message>
    <message>
        <source>This personal number does not exist or has been deleted.
Please check and re-enter.</source>
        <translation>此个人编号不存在或已被删除。
请检查后重新输入。</translation>
    </message>
    <message>
        <source>Session is dropped. logout.</source>
        <translation>会话已结束，您已退出登录。</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours.</source>
        <translation>由于%2小时未使用，%1已退出登录。</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours %3 minutes.</source>
        <translation>由于%2小时%3分钟未使用，%1已退出登录。</translation>
    </message>
    <message>
        <source>No web browser could be started to open the page.
Please check the default web browser of your desktop.</source>
        <translation>无法启动网页浏览器打开此页面。
请检查桌面的默认网页浏览器。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>%0 keeps running in the notification area. Click its icon to open it again; Quit in the icon&apos;s menu ends it.</source>
        <translation>%0 将继续在通知区域中运行。单击其图标可再次打开；选择图标菜单中的“退出”可结束程序。</translation>
    </message>
    <message>
        <source>What you were writing has been kept and will open again when you sign in.</source>
        <translation>您正在编写的内容已保存，下次登录时会重新打开。</translation>
    </message>
</context>
<context>
    <name>MonthlyScheduleWidget</name>
    <message>
        <source>See more</source>
        <translation>查看更多</translation>
    </message>
</context>
<context>
    <name>MorvPasswordResetDlg</name>
    <message>
        <source>Reissue password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation>手机号码</translation>
    </message>
    <message>
        <source>Get a verification code</source>
        <translation>获取验证码</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>输入验证码</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter your ID and mobile phone number.</source>
        <translation>请输入您的 ID 和手机号码。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Certification code has been sent to your phone.</source>
        <translation>验证码已发送到您的手机。</translation>
    </message>
    <message>
        <source>ID and mobile phone number are incorrect.</source>
        <translation>ID 与手机号码不匹配。</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>剩余有效时间</translation>
    </message>
    <message>
        <source>The verification code has expired.
Please receive the verification code again.</source>
        <translation>验证码已过期。
请重新获取。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>验证码不正确。</translation>
    </message>
    <message>
        <source>Your password has been reset.
The password is saved to the clipboard.
Please change your temporary password after logging in.</source>
        <translation>您的密码已重置。
密码已复制到剪贴板。
登录后请更改临时密码。</translation>
    </message>
    <message>
        <source>Temporary password</source>
        <translation>临时密码</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>已复制到剪贴板。</translation>
    </message>
</context>
<context>
    <name>MorvTalkUtil</name>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Start a video conference.
Click the [%0] button to join the video conference.</source>
        <translation>视频会议已开始。
请单击 [%0] 加入。</translation>
    </message>
    <message>
        <source>Attend a video conference</source>
        <translation>加入视频会议</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>MsgListItemDelegate</name>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已结束，请查看结果。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票人可添加选项</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>回复我的消息</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>回复%0的消息</translation>
    </message>
    <message>
        <source>AllView</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>前往投票</translation>
    </message>
    <message>
        <source>The file has been deleted.</source>
        <translation>文件已删除。</translation>
    </message>
    <message>
        <source>Files that have expired periods</source>
        <translation>此文件已过期</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>保存到电脑</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>保存到云盘</translation>
    </message>
</context>
<context>
    <name>MsgListModel</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>sir</source>
        <translation></translation>
    </message>
    <message>
        <source>%0 has invited %1 and %2 others.</source>
        <translation>%0邀请了%1和其他%2人。</translation>
    </message>
    <message>
        <source>%0 invite %1.</source>
        <translation>%0邀请了%1。</translation>
    </message>
    <message>
        <source>%0 quit.</source>
        <translation>%0已退出。</translation>
    </message>
    <message>
        <source>%0 banish %1.</source>
        <translation>%0已将%1移出。</translation>
    </message>
    <message>
        <source>This message has been deleted.</source>
        <translation>消息已删除。</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已删除。</translation>
    </message>
</context>
<context>
    <name>MsgListView</name>
    <message>
        <source>All Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>CopyText</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>转发</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Delete from all rooms</source>
        <translation>为所有人删除</translation>
    </message>
    <message>
        <source>Delete only in my room</source>
        <translation>仅为我删除</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>保存到电脑</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>保存到云盘</translation>
    </message>
    <message>
        <source>Register Schedule</source>
        <translation>添加到日程</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>添加为待办</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始文件已删除或不可用。</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>原始消息已删除。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>确定要删除此投票吗？
删除后，任何人都无法再参与投票。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>确定要删除此投票吗？
它将从您的投票箱中移除，您将无法再参与投票。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected message? Deleted messages apply to all chat rooms.</source>
        <translation>确定要为所有人删除所选消息吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected messages? Messages you delete will only be in your chat room, not in the members room.</source>
        <translation>确定要删除所选消息吗？仅为您删除，其他成员仍可看到。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Failed to delete message.</source>
        <translation>无法删除消息。</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票已删除。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已保存到%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>无法将文件保存到%0。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>此文件已过期。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>All View</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
    <message>
        <source>Invalid link.</source>
        <translation>此链接无效。</translation>
    </message>
</context>
<context>
    <name>MsgReadView</name>
    <message>
        <source>MoreView past</source>
        <translation>查看更多</translation>
    </message>
    <message>
        <source>MoreView recent</source>
        <translation>查看更多</translation>
    </message>
</context>
<context>
    <name>MsgRevertDlg</name>
    <message>
        <source>Return to reply</source>
        <translation>返回消息</translation>
    </message>
</context>
<context>
    <name>MyCloudDlg</name>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>从云盘添加</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>stash</source>
        <translation>暂存区</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>已选择%0项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyCloudTreeWidget</name>
    <message>
        <source>there are no files in the current path.</source>
        <translation>此文件夹为空。</translation>
    </message>
</context>
<context>
    <name>NewNoteWidget</name>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>抄送</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>密送</translation>
    </message>
    <message>
        <source>Please enter a subject. (options)</source>
        <translation>主题（可选）</translation>
    </message>
    <message>
        <source>Leave a note for your colleagues.</source>
        <translation>给同事留个便笺吧。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>从云盘添加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>添加投票</translation>
    </message>
    <message>
        <source>Reserve Send</source>
        <translation>定时发送</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Clear style</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>发件人：</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>等%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent date:</source>
        <translation>发送时间：</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>收件人：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Press [+]button to enter recipients.</source>
        <translation>请点击人像图标添加收件人。</translation>
    </message>
    <message>
        <source>Press [+]button to enter cc.</source>
        <translation>请点击人像图标添加抄送人。</translation>
    </message>
    <message>
        <source>Press [+]button to enter bcc.</source>
        <translation>请点击人像图标添加密送人。</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>请选择将来的时间。</translation>
    </message>
    <message>
        <source>Please enter a recipient.</source>
        <translation>请输入收件人。</translation>
    </message>
    <message>
        <source>The note has no title.
Are you sure you want to send a note?</source>
        <translation>此便笺没有主题。
仍要发送吗？</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（无主题）</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>请输入内容。</translation>
    </message>
    <message>
        <source>You can not send note more than %0 people.</source>
        <translation>一条便笺最多可发送给%0人。</translation>
    </message>
    <message>
        <source>A note has been sent.</source>
        <translation>便笺已发送。</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be sent.
Please check your vote again.</source>
        <translation>无法发送便笺：所添加的投票有问题。
请检查投票。</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>收件人过多。</translation>
    </message>
    <message>
        <source>The maximum number of recipients is %0.</source>
        <translation>收件人最多为%0人。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Send fail. Please try again.</source>
        <translation>无法发送便笺，请重试。</translation>
    </message>
    <message>
        <source>You cannot send a message because the recipient is a stopped or deleted user.</source>
        <translation>无法发送便笺：收件人已被停用或删除。</translation>
    </message>
    <message>
        <source>Stopped or deleted users will not receive messages. Would you like to send a message except those users?</source>
        <translation>已停用或已删除的用户将收不到此便笺。要发送给其他人吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel making note?</source>
        <translation>要放弃此便笺吗？</translation>
    </message>
    <message>
        <source>You cannot send reservation notes, including votes.</source>
        <translation>含投票的便笺无法定时发送。</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>定时发送</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>要取消定时发送吗？</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票人可添加选项</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>密送</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>添加日程</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>添加待办</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>打开 Dovra 文件夹</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>文件箱</translation>
    </message>
    <message>
        <source>The note will be sent on %0.</source>
        <translation>便笺将于 %0 发送。</translation>
    </message>
</context>
<context>
    <name>NewScheduleDlg</name>
    <message>
        <source>Schedule Create</source>
        <translation>新建日程</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>不重复</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Modify current schedule</source>
        <translation>仅更改此日程</translation>
    </message>
    <message>
        <source>Modify after schedule</source>
        <translation>更改此日程及后续日程</translation>
    </message>
    <message>
        <source>Please enter a title.</source>
        <translation>请输入标题。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Allday</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>End of repeat</source>
        <translation>重复截止</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Please enter a place.</source>
        <translation>请输入地点。</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参与人</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Please enter a description about schedule.</source>
        <translation>请输入说明。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Schedule Modify</source>
        <translation>编辑日程</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>%0日</translation>
    </message>
    <message>
        <source>%0m %1d</source>
        <translation>%0月%1日</translation>
    </message>
    <message>
        <source>%0m %1th %2</source>
        <translation>%0月第%1个%2</translation>
    </message>
    <message>
        <source>The repeat end date must be set after the schedule start date.</source>
        <translation>重复结束时间必须晚于日程开始时间。</translation>
    </message>
    <message>
        <source>The end date must be set after the schedule start date.</source>
        <translation>结束时间必须晚于开始时间。</translation>
    </message>
    <message>
        <source>You can set up to %0 attendees.</source>
        <translation>一个日程最多可有%0名参与人。</translation>
    </message>
    <message>
        <source>The recurring schedule has been turned off.
Are you sure you want to save your changes?</source>
        <translation>此日程将不再重复。
要保存更改吗？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Modify attendees</source>
        <translation>更改参与人</translation>
    </message>
    <message>
        <source>Select a attendees</source>
        <translation>选择参与人</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Add attendees by clicking the [+]button.</source>
        <translation>请点击人像图标添加参与人。</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this schedule?</source>
        <translation>要放弃对此日程的更改吗？</translation>
    </message>
    <message>
        <source>Do you want to discard this schedule?</source>
        <translation>要放弃此日程吗？</translation>
    </message>
</context>
<context>
    <name>NewVoteDlg</name>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Input vote title</source>
        <translation>投票标题</translation>
    </message>
    <message>
        <source>Input the content</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Create vote</source>
        <translation>新建投票</translation>
    </message>
    <message>
        <source>Item *</source>
        <translation>选项 *</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Deadline *</source>
        <translation>截止 *</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>Anonymous vote</source>
        <translation>匿名投票</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票人可添加选项</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>If you change the voting item type, your input will be reset. Are you sure you want to change it?</source>
        <translation>更改选项类型将清除已输入的选项。要更改吗？</translation>
    </message>
    <message>
        <source>Add vote item.</source>
        <translation>请添加选项。</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>添加选项</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>无法上传文件，请重试。</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>请输入标题。</translation>
    </message>
    <message>
        <source>The following characters cannot be used in voting titles.</source>
        <translation>投票标题不能包含以下字符：</translation>
    </message>
    <message>
        <source>Input at least 2 votes.</source>
        <translation>请输入至少两个选项。</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>有两个选项相同。</translation>
    </message>
    <message>
        <source>The deadline can be set at now and within a month at most.</source>
        <translation>投票必须在从现在起一个月内截止。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel voting?</source>
        <translation>要放弃此投票吗？</translation>
    </message>
</context>
<context>
    <name>NoteBoxDlg</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>View All Notes</source>
        <translation>显示所有便笺</translation>
    </message>
    <message>
        <source>View only unread notes</source>
        <translation>仅显示未读便笺</translation>
    </message>
    <message>
        <source>View only booking notes</source>
        <translation>仅显示定时便笺</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>新建便笺</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>There are no unread notes.</source>
        <translation>没有未读便笺。</translation>
    </message>
    <message>
        <source>There is no reservation note.</source>
        <translation>没有定时便笺。</translation>
    </message>
    <message>
        <source>There are no notes.</source>
        <translation>没有便笺。</translation>
    </message>
</context>
<context>
    <name>NoteListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>NoteListWidget</name>
    <message>
        <source>Delete only read notes</source>
        <translation>删除已读便笺</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>删除所有便笺</translation>
    </message>
    <message>
        <source>Delete only booking notes</source>
        <translation>删除定时便笺</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>删除便笺</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Are you sure you want to delete a note?</source>
        <translation>确定要删除此便笺吗？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the notes you read?</source>
        <translation>确定要删除所有已读便笺吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the reservation note? If you delete it, your reservation will be cancelled.</source>
        <translation>确定要删除此定时便笺吗？删除后将不会发送。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes?</source>
        <translation>确定要删除所有便笺吗？</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
</context>
<context>
    <name>NoteSearchListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>NoteSearchWidget</name>
    <message>
        <source>Note search</source>
        <translation>搜索便笺</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>请输入搜索词。</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Note</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>→ Go</source>
        <translation>→ 前往</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>删除便笺</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>抄送</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>密送</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>取消发送</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>撤回</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <source>Reply all</source>
        <translation>全部回复</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>转发</translation>
    </message>
    <message>
        <source>This note has been deleted.</source>
        <translation>此便笺已删除。</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>取消发送</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%0 read</source>
        <translation>%0人已读</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>People who read</source>
        <translation>已读人员</translation>
    </message>
    <message>
        <source>Note Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>CcPeople</source>
        <translation>抄送</translation>
    </message>
    <message>
        <source>BccPeople</source>
        <translation>密送</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>确定要删除此投票吗？
它将从您的投票箱中移除，您将无法再参与投票。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do you delete the message?</source>
        <translation>要删除此便笺吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>要取消定时发送吗？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票已删除。</translation>
    </message>
    <message>
        <source>There is no note to retrieve.</source>
        <translation>没有可撤回的便笺。</translation>
    </message>
    <message>
        <source>Only notes from people who have not yet read will be retrieved.
Would you like to retrieve the note?</source>
        <translation>便笺只会从尚未阅读的人员处撤回。
要撤回吗？</translation>
    </message>
    <message>
        <source>The note has been retrieved.</source>
        <translation>便笺已撤回。</translation>
    </message>
    <message>
        <source>Backup Note</source>
        <translation>备份便笺</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已保存到%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>无法将文件保存到%0。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此帖子已删除。</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>前往投票</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>The rest of this note is too large to show.</source>
        <translation>此便笺的其余部分过大，无法显示。</translation>
    </message>
</context>
<context>
    <name>NotifyWidget</name>
    <message>
        <source>FeedNotification</source>
        <translation>动态通知</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>要删除所有常规通知吗？</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>要删除已读的常规通知吗？</translation>
    </message>
</context>
<context>
    <name>P2P_SessionRequest</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>此系统不支持 SSL。</translation>
    </message>
    <message>
        <source>relay server pairing error.</source>
        <translation>传输大文件时出错。如果问题仍然存在，请联系管理员。</translation>
    </message>
    <message>
        <source>The relay server&apos;s certificate could not be verified.</source>
        <translation>无法验证中继服务器的证书。</translation>
    </message>
    <message>
        <source>The transfer from %0 did not start.</source>
        <translation>来自%0的传输未能开始。</translation>
    </message>
    <message>
        <source>The transfer to %0 did not start.</source>
        <translation>发送给%0的传输未能开始。</translation>
    </message>
</context>
<context>
    <name>P2P_SessionWidget</name>
    <message>
        <source>Unable to listen : %0.</source>
        <translation>无法监听。请求的端口可能不可用：%0。</translation>
    </message>
</context>
<context>
    <name>PIIInspectionDlg</name>
    <message>
        <source>PIIInspectionDlg</source>
        <translation>个人信息检测程序</translation>
    </message>
    <message>
        <source>Checking Files...</source>
        <translation>正在检查文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that cannot detect personal information.</source>
        <translation>WensoTalk 不会添加无法检测个人信息的文件。</translation>
    </message>
    <message>
        <source>Personal information detection program does not respond.
Please check and try again.</source>
        <translation>个人信息检测程序无响应。
请检查后重试。</translation>
    </message>
    <message>
        <source>Personal information detection program cannot be run.
Please check and try again.</source>
        <translation>无法运行个人信息检测程序。
请检查后重试。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with passwords.</source>
        <translation>WensoTalk 不会添加带密码的文件。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach open or denied access files.</source>
        <translation>WensoTalk 不会添加已打开或无法读取的文件。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that do not exist.</source>
        <translation>WensoTalk 不会添加不存在的文件。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with detected personal information.</source>
        <translation>WensoTalk 不会添加检测出个人信息的文件。</translation>
    </message>
    <message>
        <source>* Reasons for file attachment restrictions *</source>
        <translation>* 文件添加受限原因 *</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that fail to detect personal information.</source>
        <translation>WensoTalk 不会添加个人信息检测失败的文件。</translation>
    </message>
</context>
<context>
    <name>PasswordChangeWidget</name>
    <message>
        <source>You cannot log in with a temporary password.
Please change your password and log in again.</source>
        <translation>无法使用临时密码登录。
请更改密码后重新登录。</translation>
    </message>
    <message>
        <source>You cannot log in with an expired password.
Please change your password and log in again.</source>
        <translation>无法使用已过期的密码登录。
请更改密码后重新登录。</translation>
    </message>
    <message>
        <source>password_policy_text</source>
        <translation>1. 不能使用以前用过的密码。
2. 不能与 ID 相同或包含 ID。
3. 至少8个字符，须包含字母、数字和特殊字符中的三种。
4. 重复或连续的数字最多3个。
5. 每90天更改一次。</translation>
    </message>
    <message>
        <source>WensoTalk password setting</source>
        <translation>WensoTalk 密码设置</translation>
    </message>
    <message>
        <source>When logging in to WensoTalk with a regular login
You can set the WensoTalk password you enter.</source>
        <translation>设置使用 ID 登录时
输入的 WensoTalk 密码。</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password</source>
        <translation>输入新的 WensoTalk 密码</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password again</source>
        <translation>再次输入新的 WensoTalk 密码</translation>
    </message>
    <message>
        <source>WensoTalk Password Policy</source>
        <translation>WensoTalk 密码规则</translation>
    </message>
    <message>
        <source>1. Enter 8 to 15 digits including alphabets, numbers, and special characters (case sensitive)
2. Limit the use of consecutive numbers/characters or the same number/character (e.g. 123,111,aaa,abc)
3. When changing the password, the previous password (checked up to 3 times in the past) cannot be used
4. Password change cycle is 90 days
</source>
        <translation>1. 8至15个字符，须包含字母、数字和特殊字符（区分大小写）
2. 不能使用连续或重复的数字或字母（例如123、111、aaa、abc）
3. 不能使用最近3次用过的密码
4. 每90天更改一次
</translation>
    </message>
    <message>
        <source>Account Password Change</source>
        <translation>更改账号密码</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>Enter new password again</source>
        <translation>再次输入新密码</translation>
    </message>
    <message>
        <source>※ Password Policy</source>
        <translation>※ 密码规则</translation>
    </message>
    <message>
        <source>Please enter the password to be changed.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter your password.</source>
        <translation>两次输入的密码不一致，请重新输入。</translation>
    </message>
    <message>
        <source>You will be automatically logged out when you change your password.
Do you want to change your password?</source>
        <translation>更改密码后将自动退出登录。
要更改密码吗？</translation>
    </message>
    <message>
        <source>The password could not be changed because the server could not be reached.
Please check your network and try again.</source>
        <translation>无法连接服务器，密码未能更改。
请检查网络后重试。</translation>
    </message>
    <message>
        <source>Password change failed due to password policy.</source>
        <translation>密码不符合密码规则。</translation>
    </message>
    <message>
        <source>Password has been changed.</source>
        <translation>密码已更改。</translation>
    </message>
</context>
<context>
    <name>PasswordResetDlg</name>
    <message>
        <source>Reset partner password</source>
        <translation>重置合作伙伴密码</translation>
    </message>
    <message>
        <source>Enter the partner&apos;s personal number</source>
        <translation>输入合作伙伴的个人编号</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>申请</translation>
    </message>
    <message>
        <source>(A partner&apos;s initial password is &quot;pw&quot; followed by the first six digits of the personal number.)</source>
        <translation>（合作伙伴的初始密码为“pw”加个人编号的前六位数字。）</translation>
    </message>
    <message>
        <source>If you are an employee of Quobarra, log in to Wensotalk after integrated login. You can set a password through the More button&gt; Wensotalk password setting.</source>
        <translation>如果您是 Quobarra 的员工，请通过统一登录登录 WensoTalk，然后在“更多 &gt; WensoTalk 密码设置”中设置密码。</translation>
    </message>
    <message>
        <source>Request to unlock lock password</source>
        <translation>申请重置解锁密码</translation>
    </message>
    <message>
        <source>The partner&apos;s personal number is incorrect.
Please re-enter.</source>
        <translation>合作伙伴的个人编号不正确。
请重新输入。</translation>
    </message>
    <message>
        <source>The personal number is incorrect.
Please re-enter.</source>
        <translation>个人编号不正确。
请重新输入。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Supplier manager is not designated.
Cannot reset password.</source>
        <translation>未指定供应商负责人，
无法重置密码。</translation>
    </message>
    <message>
        <source>You have asked your administrator to reset your password.</source>
        <translation>已请求管理员重置您的密码。</translation>
    </message>
    <message>
        <source>1. Contents of password reset request
  Individual number: %0
  Password: %1</source>
        <translation>1. 重置申请内容
  个人编号：%0
  密码：%1</translation>
    </message>
    <message>
        <source>2. Information of supplier manager
  Department: %0
  Name/Title: %1 %2</source>
        <translation>2. 供应商负责人
  部门：%0
  姓名/职务：%1 %2</translation>
    </message>
    <message>
        <source>After the person in charge of the supplier confirms the request for password initialization by phone or other means, the password initialization process and processing result will be notified.
(If a lock password is set, the lock setting is also canceled when the password is initialized.)</source>
        <translation>供应商负责人确认申请（例如通过电话）后，将重置密码并通知您结果。
（如设置了解锁密码，也将一并移除。）</translation>
    </message>
    <message>
        <source>When the password is reset, the messenger is automatically logged out on all devices.</source>
        <translation>重置密码后，您将在所有设备上退出登录。</translation>
    </message>
    <message>
        <source>There is no designated manager in charge
Cannot reset password.</source>
        <translation>未指定负责人，
无法重置密码。</translation>
    </message>
    <message>
        <source>No unlock password has been set.</source>
        <translation>尚未设置解锁密码。</translation>
    </message>
    <message>
        <source>Ask the administrator to unlock the password</source>
        <translation>请求管理员移除解锁密码</translation>
    </message>
    <message>
        <source>1. Responsible Manager Information
  Department: %0
  Name/Title: %1 %2</source>
        <translation>1. 负责人
  部门：%0
  姓名/职务：%1 %2</translation>
    </message>
    <message>
        <source>After the administrator confirms the request for unlocking the lock password setting directly to the requester by wire, etc., the lock password setting will be canceled and the result will be notified.</source>
        <translation>管理员直接与您确认申请（例如通过电话）后，将移除解锁密码并通知您结果。</translation>
    </message>
</context>
<context>
    <name>PasswordResetResultDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PeopleDetailView</name>
    <message>
        <source>Name search</source>
        <translation>按姓名搜索</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
</context>
<context>
    <name>PeopleListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>我</translation>
    </message>
    <message>
        <source>Retrieved</source>
        <translation>已撤回</translation>
    </message>
</context>
<context>
    <name>PersonalFeedWidget</name>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>我的帖子</translation>
    </message>
</context>
<context>
    <name>PopupNoticeDlg</name>
    <message>
        <source>Notices</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Do not show today</source>
        <translation>今天不再显示</translation>
    </message>
</context>
<context>
    <name>PreViewDlg</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>PreViewDlg</source>
        <translation>预览图片</translation>
    </message>
    <message>
        <source>send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>ProfileCaptions</name>
    <message>
        <source>Main business</source>
        <translation>负责业务</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation>生日/纪念日</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation>工作经历</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>办公电话</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>分机</translation>
    </message>
    <message>
        <source>working status</source>
        <translation>工作状态</translation>
    </message>
</context>
<context>
    <name>ProfileDlg</name>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>和自己聊天</translation>
    </message>
    <message>
        <source>OneByOne Talk</source>
        <translation>私聊</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>个人资料设置</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>PersonalPage</source>
        <translation>查看帖子</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>负责业务</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>状态消息</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职级</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>DirectPhone</source>
        <translation>办公电话</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>生日</translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Dormant user</source>
        <translation>休眠用户</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待加入</translation>
    </message>
    <message>
        <source>block</source>
        <translation>已停用的用户</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>已注销的用户</translation>
    </message>
    <message>
        <source>deny</source>
        <translation>加入申请已被拒绝</translation>
    </message>
    <message>
        <source>%0year %1 %2day</source>
        <translation type="vanished">%0年%1%2日</translation>
    </message>
    <message>
        <source>%1 %2day</source>
        <translation type="vanished">%1%2日</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>要呼叫%0吗？</translation>
    </message>
    <message>
        <source>Call Hotline</source>
        <translation>拨打分机</translation>
    </message>
    <message>
        <source>Call Mobile</source>
        <translation>拨打手机</translation>
    </message>
    <message>
        <source>Absence</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Supporter</source>
        <translation>代理人</translation>
    </message>
    <message>
        <source>Supporter rank</source>
        <translation>代理人职级</translation>
    </message>
    <message>
        <source>Supporter Hotline</source>
        <translation>代理人分机</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>工作类型</translation>
    </message>
    <message>
        <source>Person in charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>OP in charge</source>
        <translation>负责操作员</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>分机</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>On mobile</source>
        <translation>手机在线</translation>
    </message>
</context>
<context>
    <name>ProfileEditWidget</name>
    <message>
        <source>Input state message.</source>
        <translation>请输入状态消息。</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation type="vanished">职务</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="vanished">分机</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation type="vanished">负责业务</translation>
    </message>
    <message>
        <source>Input Main business.</source>
        <translation>请输入您负责的业务。</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation type="vanished">生日/纪念日</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="vanished">备注</translation>
    </message>
    <message>
        <source>Input Business history.</source>
        <translation>请输入您的工作经历。</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation type="vanished">工作经历</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation type="vanished">办公电话</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>个人资料设置</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>负责业务</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>状态消息</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职级</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>办公电话</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>无状态</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>不公开</translation>
    </message>
    <message>
        <source>year</source>
        <translation type="vanished">年</translation>
    </message>
    <message>
        <source>day</source>
        <translation type="vanished">日</translation>
    </message>
    <message>
        <source>Please complete your %0.</source>
        <translation>请填写%0。</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>set profile image</source>
        <translation>设置头像</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>个人资料设置</translation>
    </message>
    <message>
        <source>Do you want to apply the changed phone number to the Clickphone?</source>
        <translation>要在 Clickphone 中也使用新的电话号码吗？</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>请输入号码。</translation>
    </message>
    <message>
        <source>Select from registered albums</source>
        <translation>从我的相册中选择</translation>
    </message>
    <message>
        <source>Select from emoticon albums</source>
        <translation>选择表情</translation>
    </message>
    <message>
        <source>Select from my pc</source>
        <translation>从此电脑中选择</translation>
    </message>
    <message>
        <source>Profile image setting</source>
        <translation>头像</translation>
    </message>
</context>
<context>
    <name>ProfileImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>查看图片</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>原始大小</translation>
    </message>
</context>
<context>
    <name>PublicGroupDlg</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>搜索小组</translation>
    </message>
    <message>
        <source>Sort by created</source>
        <translation>按创建日期排序</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by subscription</source>
        <translation>按成员数排序</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>公开小组</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Total %0 group feeds</source>
        <translation>共%0个小组</translation>
    </message>
</context>
<context>
    <name>PublicGroupList</name>
    <message>
        <source>There is no public group feed.</source>
        <translation>没有公开小组。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
</context>
<context>
    <name>PublicGroupListDelegate</name>
    <message>
        <source>Unsubscribe</source>
        <translation>取消关注</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>关注</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>预览</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0个帖子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform>名成员</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QBClickPhoneMgr</name>
    <message>
        <source>Clickphone is not running, so it runs Clickphone.</source>
        <translation>正在启动 Clickphone...</translation>
    </message>
    <message>
        <source>Failed to launch ClickPhone.</source>
        <translation>无法启动 Clickphone。</translation>
    </message>
</context>
<context>
    <name>QBMessengerUtil</name>
    <message>
        <source>Can&apos;t post because it contains personal information.</source>
        <translation>内容包含个人信息，无法发布。</translation>
    </message>
    <message>
        <source>Can&apos;t send because it contains personal information.</source>
        <translation>内容包含个人信息，无法发送。</translation>
    </message>
    <message>
        <source>WensoTalk cannot attach the following types of files.</source>
        <translation>WensoTalk 无法添加以下类型的文件。</translation>
    </message>
    <message>
        <source>Please contact the person in charge for the files necessary for the job.</source>
        <translation>如需工作所需的文件，请联系负责人。</translation>
    </message>
    <message>
        <source>Your account expires today.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>您的账号今天到期。
如需延期，请联系管理员。</translation>
    </message>
    <message>
        <source>It is %0 days before the account expiration date.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>您的账号将在%0天后到期。
如需延期，请联系管理员。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can&apos;t support tray icon.</source>
        <translation>此桌面没有通知区域（系统托盘）。</translation>
    </message>
    <message>
        <source>image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>[plan] %0</source>
        <translation>[计划] %0</translation>
    </message>
    <message>
        <source>[progress] %0</source>
        <translation>[进行中] %0</translation>
    </message>
    <message>
        <source>[done] %0</source>
        <translation>[已完成] %0</translation>
    </message>
    <message>
        <source>[hold] %0</source>
        <translation>[暂停] %0</translation>
    </message>
    <message>
        <source>%0 assigned %1.</source>
        <translation>%0给您分配了待办“%1”。</translation>
    </message>
    <message>
        <source>%0 deleted %1.</source>
        <translation>%0删除了待办“%1”。</translation>
    </message>
    <message>
        <source>%0 updated %1.</source>
        <translation>%0更新了待办“%1”。</translation>
    </message>
    <message>
        <source>Todo Modification</source>
        <translation>待办已更改</translation>
    </message>
    <message>
        <source>Status Modification</source>
        <translation>状态已更改</translation>
    </message>
    <message>
        <source>Deadline Modification</source>
        <translation>截止日期已更改</translation>
    </message>
    <message>
        <source>User Modification</source>
        <translation>负责人已更改</translation>
    </message>
    <message>
        <source>Description Modification</source>
        <translation>说明已更改</translation>
    </message>
    <message>
        <source>Schedule Modification</source>
        <translation>日程已更改</translation>
    </message>
    <message>
        <source>Place Modification</source>
        <translation>地点已更改</translation>
    </message>
    <message>
        <source>Date Modification</source>
        <translation>日期已更改</translation>
    </message>
    <message>
        <source>Attendee Modification</source>
        <translation>参与人已更改</translation>
    </message>
    <message>
        <source>Repeat settings Modification</source>
        <translation>重复设置已更改</translation>
    </message>
    <message>
        <source>There are todo notifications.</source>
        <translation>您有待办通知。</translation>
    </message>
    <message>
        <source>%0 Todo closes at %1.</source>
        <translation>待办“%0”将于%1截止。</translation>
    </message>
    <message>
        <source>There are %0 todo notifications.</source>
        <translation>您有%0条待办通知。</translation>
    </message>
    <message>
        <source>There are schedule notifications.</source>
        <translation>您有日程通知。</translation>
    </message>
    <message>
        <source>%0 Schedule closes at %1.</source>
        <translation>日程“%0”将于%1开始。</translation>
    </message>
    <message>
        <source>There are %0 schedule notifications.</source>
        <translation>您有%0条日程通知。</translation>
    </message>
    <message>
        <source>There are voting notifications.</source>
        <translation>您有投票通知。</translation>
    </message>
    <message>
        <source>%0 Voting has closed. Check out the results.</source>
        <translation>投票“%0”已截止，请查看结果。</translation>
    </message>
    <message>
        <source>%0 Voting closes at %1.</source>
        <translation>投票“%0”将于%1截止。</translation>
    </message>
    <message>
        <source>There are %0 voting notifications.</source>
        <translation>您有%0条投票通知。</translation>
    </message>
    <message>
        <source>There is new message.</source>
        <translation>您有一条新消息。</translation>
    </message>
    <message>
        <source>There is new feed.</source>
        <translation>有一个新帖子。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>There is new note.</source>
        <translation>您有一条新便笺。</translation>
    </message>
    <message>
        <source>There is new schedule.</source>
        <translation>有一个新日程。</translation>
    </message>
    <message>
        <source>%0 assigned %1 schedule.</source>
        <translation>%0给您安排了日程“%1”。</translation>
    </message>
    <message>
        <source>%0 deleted %1 schedule.</source>
        <translation>%0删除了日程“%1”。</translation>
    </message>
    <message>
        <source>%0 updated %1 schedule.</source>
        <translation>%0更新了日程“%1”。</translation>
    </message>
    <message>
        <source>There is new todo.</source>
        <translation>您有一个新待办。</translation>
    </message>
    <message>
        <source>Groupware</source>
        <translation>协同办公</translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Video office</source>
        <translation>视频办公</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk 通知</translation>
    </message>
    <message>
        <source>Go to Chatbot</source>
        <translation>打开聊天机器人</translation>
    </message>
    <message>
        <source>Video Meeting</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>Vesk Feyla Talk</source>
        <translation>Vesk Feyla Talk</translation>
    </message>
    <message>
        <source>The program runs in the desktop&apos;s notification area (system tray). Turn on the desktop&apos;s tray extension, or add a panel with a notification area, then start the program again.</source>
        <translation>本程序在桌面的通知区域（系统托盘）中运行。请开启桌面的托盘扩展，或添加带有通知区域的面板，然后重新启动本程序。</translation>
    </message>
    <message numerus="yes">
        <source>%0bytes</source>
        <translation>
            <numerusform>%1 字节</numerusform>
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
            <numerusform>%0 名成员</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 people</source>
        <translation>
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0：%1</translation>
    </message>
    <message>
        <source>%0/s</source>
        <translation>%0/s</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>%0, %1</source>
        <translation>%0、%1</translation>
    </message>
    <message>
        <source>This page cannot be opened: its address is missing or not a web address.</source>
        <translation>无法打开此页面：未设置地址，或地址不是网址。</translation>
    </message>
</context>
<context>
    <name>QuickChatWidget</name>
    <message>
        <source>QuickChatWidget</source>
        <translation>快速聊天</translation>
    </message>
    <message>
        <source>please enter a search term.</source>
        <translation>请输入搜索词。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
</context>
<context>
    <name>RankSelectDlg</name>
    <message>
        <source>Add JobTitle/Position</source>
        <translation>添加职务/职级</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>未选择任何项。</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>已选择%0项</numerusform>
        </translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职级</translation>
    </message>
</context>
<context>
    <name>RecentFeedWidget</name>
    <message>
        <source>NewsFeed</source>
        <translation>最新动态</translation>
    </message>
</context>
<context>
    <name>ReplyModificationDlg</name>
    <message>
        <source>Modification Reply</source>
        <translation>编辑评论</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>请输入评论。</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>您没有在此小组中评论的权限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>内容过长，无法发送。</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>无法发布评论，请重试。</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>要放弃您的评论吗？</translation>
    </message>
</context>
<context>
    <name>RoomListDlg</name>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>邀请人数不能超过%0人。</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>聊天室成员过多。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>无法邀请此用户。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分用户无法邀请。要在不邀请他们的情况下继续吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Banished from chat room.</source>
        <translation>您已被移出聊天室。</translation>
    </message>
    <message>
        <source>NotificationOff</source>
        <translation>关闭通知</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>备份聊天</translation>
    </message>
    <message>
        <source>PinChattingRoomOn</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>更改聊天室名称</translation>
    </message>
    <message>
        <source>ExitChattingRoom</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>PinChattingRoomOff</source>
        <translation>取消置顶</translation>
    </message>
    <message>
        <source>HideChattingRoom</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>请输入聊天室名称。</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>输入无效。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>确定要从列表中移除所选聊天室吗？</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>该聊天室将移至已退出的聊天室，对话记录会保留。
要退出聊天室吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>确定要将文件发送给%0吗？</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>选择成员</translation>
    </message>
    <message>
        <source>[FileSend]</source>
        <translation>[发送文件]</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Room Name search</source>
        <translation>搜索聊天室</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>要备份所选聊天室吗？</translation>
    </message>
    <message>
        <source>no chatting member</source>
        <translation>没有其他成员</translation>
    </message>
    <message>
        <source>Chat room backup cannot be performed simultaneously.
Are you sure you want to stop the existing backup?</source>
        <translation>一次只能备份一个聊天室。
要停止当前的备份吗？</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>搜索对话</translation>
    </message>
</context>
<context>
    <name>RoomListItemDelegate</name>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
</context>
<context>
    <name>RoomListView</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>There is no chatting room.</source>
        <translation>没有聊天室。</translation>
    </message>
    <message>
        <source>Select a contact from the organization Begin your conversation by right-clicking.</source>
        <translation>在组织架构中右键单击同事即可开始对话。</translation>
    </message>
</context>
<context>
    <name>RoomMenuWidget</name>
    <message>
        <source>VoruDaz</source>
        <translation>文件箱</translation>
    </message>
    <message>
        <source>Change Room Name</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>UserAdd</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>New conversations with these members</source>
        <translation>与这些成员新建聊天</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>备份聊天</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>移出成员</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>确定要从列表中移除所选聊天室吗？</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>该聊天室将移至已退出的聊天室，对话记录会保留。
要退出聊天室吗？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>要备份所选聊天室吗？</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>RoomSearchWidget</name>
    <message>
        <source>Msgs search</source>
        <translation>搜索对话</translation>
    </message>
    <message>
        <source>Global Search</source>
        <translation>全局搜索</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>%0peoples</source>
        <translation>%0人</translation>
    </message>
    <message>
        <source>DOVRA File Search</source>
        <translation>搜索 Dovra 文件</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>请输入搜索词。</translation>
    </message>
</context>
<context>
    <name>ScheduleAlldayDlg</name>
    <message>
        <source>AlldaySchedule</source>
        <translation>全天日程</translation>
    </message>
</context>
<context>
    <name>ScheduleDetailDlg</name>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Delete current schedule</source>
        <translation>仅删除此日程</translation>
    </message>
    <message>
        <source>Delete after schedule</source>
        <translation>删除此日程及后续日程</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule?</source>
        <translation>确定要删除此日程吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule and after schedule?</source>
        <translation>确定要删除此日程及所有后续日程吗？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>发起人</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参与人</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Can&apos;t confirm because not schedule attendee.</source>
        <translation>只有参与人才能查看此日程。</translation>
    </message>
    <message>
        <source>This is a deleted schedule.</source>
        <translation>此日程已删除。</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>%0日</translation>
    </message>
    <message>
        <source>%0 %1th %2, %3: %4</source>
        <translation>%0第%1个%2，%3：%4</translation>
    </message>
    <message>
        <source>%0 %1m %2d, %3: %4</source>
        <translation>%0%1月%2日，%3：%4</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>%0 %1m %2th %3, %4: %5</source>
        <translation>%0%1月第%2个%3，%4：%5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the schedule?</source>
        <translation>确定要删除此日程吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Schedule has been deleted.</source>
        <translation>日程已删除。</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>参与人</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Go to previous calendar</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Go to next calendar</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>View todo</source>
        <translation>显示待办</translation>
    </message>
    <message>
        <source>View monthly calendar</source>
        <translation>月视图</translation>
    </message>
    <message>
        <source>View weekly calendar</source>
        <translation>周视图</translation>
    </message>
    <message>
        <source>View daily calendar</source>
        <translation>日视图</translation>
    </message>
    <message>
        <source>Go to today date</source>
        <translation>转到今天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Schedule Notification</source>
        <translation>日程通知</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>%0y %1m %2d</source>
        <translation>%0年%1月%2日</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2y %3m</source>
        <translation>%0年%1月 ~ %2年%3月</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2m</source>
        <translation>%0年%1月 ~ %2月</translation>
    </message>
    <message>
        <source>%0y %1m</source>
        <translation>%0年%1月</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Add Schedule</source>
        <translation>新建日程</translation>
    </message>
</context>
<context>
    <name>ScheduleInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>删除已读通知</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>暂无新通知。</translation>
    </message>
</context>
<context>
    <name>ScheduleInformWidget</name>
    <message>
        <source>Schedule Notification</source>
        <translation>日程通知</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>要删除已读的日程通知吗？</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>要删除所有日程通知吗？</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchDlg</name>
    <message>
        <source>ScheduleSearchDlg</source>
        <translation>搜索日程</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Can be set up to 6 months</source>
        <translation>最长6个月</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Schedule search</source>
        <translation>搜索日程</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>高级搜索</translation>
    </message>
    <message>
        <source>Search the schedules.</source>
        <translation>搜索日程</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchTreeWidget</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>This desktop does not let programs capture the screen.</source>
        <translation>此桌面不允许程序截屏。</translation>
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
        <source>all group feed</source>
        <translation>所有小组</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
    <message>
        <source>This feed isn&apos;t from group feeds you joined.</source>
        <translation>此帖子不属于您加入的小组。</translation>
    </message>
    <message>
        <source>This feed doesn&apos;t exist.</source>
        <translation>此帖子不存在。</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>转到帖子</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>请输入搜索词。</translation>
    </message>
</context>
<context>
    <name>SearchRetMsgWidget</name>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>转到聊天</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>请输入搜索词。</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Groups</source>
        <translation>小组</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Msgs search</source>
        <translation>搜索对话</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Feeds post, #feed number search</source>
        <translation>搜索帖子</translation>
    </message>
</context>
<context>
    <name>ServerImageViewer</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>转发</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>保存到电脑</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>保存到云盘</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>无法下载文件。
请重试。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已保存到%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>无法将文件保存到%0。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>此文件已过期。</translation>
    </message>
</context>
<context>
    <name>ShapTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>请选择团队
以提及同事。</translation>
    </message>
</context>
<context>
    <name>ShapTagWidget</name>
    <message>
        <source>ShapTagWidget</source>
        <translation>帖子编号</translation>
    </message>
</context>
<context>
    <name>SimplePasswordEditDlg</name>
    <message>
        <source>Set lock password</source>
        <translation>设置解锁密码</translation>
    </message>
    <message>
        <source>Enter unlock password</source>
        <translation>输入解锁密码</translation>
    </message>
    <message>
        <source>Enter the unlock password again</source>
        <translation>再次输入解锁密码</translation>
    </message>
    <message>
        <source>Please enter all unlock passwords.</source>
        <translation>请输入两次解锁密码。</translation>
    </message>
    <message>
        <source>The two passwords entered do not match.
Please enter again.</source>
        <translation>两次输入的密码不一致。
请重新输入。</translation>
    </message>
</context>
<context>
    <name>SimpleTextEditDlg</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SkinPickWidget</name>
    <message>
        <source>Basic color</source>
        <translation>基本颜色</translation>
    </message>
    <message>
        <source>Recommended color</source>
        <translation>推荐颜色</translation>
    </message>
</context>
<context>
    <name>StorageFileListView</name>
    <message>
        <source>There are no files on this group feed.</source>
        <translation>此小组中没有文件。</translation>
    </message>
    <message>
        <source>There are no files on this chatting room.</source>
        <translation>此聊天室中没有文件。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
    <message>
        <source>Select a Feedgroup or Chatting room.</source>
        <translation>请选择小组或聊天室。</translation>
    </message>
</context>
<context>
    <name>StorageFileModel</name>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>StorageFileView</name>
    <message>
        <source>My File Only</source>
        <translation>仅我的文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Only Media</source>
        <translation>仅图片和视频</translation>
    </message>
    <message>
        <source>Only Normal Files</source>
        <translation>仅其他文件</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>按日期排序</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>复制帖子编号</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>转到帖子</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>保存到云盘</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>文件箱</translation>
    </message>
    <message>
        <source>GroupFeed</source>
        <translation>小组</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>已用空间</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Drive Link</source>
        <translation>打开云盘</translation>
    </message>
    <message>
        <source>You can select multiple files by holding down the Ctrl key.</source>
        <translation>按住 Ctrl 键可选择多个文件。</translation>
    </message>
    <message>
        <source>File search</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Change view mode</source>
        <translation>更改视图</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>转到聊天</translation>
    </message>
    <message>
        <source>The file list could not be loaded.</source>
        <translation>无法加载文件列表。</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>帖子编号已复制。</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>未选择任何项。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的云盘</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已保存到%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始文件已过期，无法加载。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>无法将文件保存到%0。</translation>
    </message>
    <message>
        <source>Do you delete %0 files?</source>
        <translation>要删除%0个文件吗？</translation>
    </message>
    <message>
        <source>It failed to delete files.</source>
        <translation>无法删除文件。</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>已选择%0项</numerusform>
        </translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>打开 Dovra 文件夹</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>无法打开 Dovra 文件夹。
请在设置中检查其路径。</translation>
    </message>
</context>
<context>
    <name>StorageImageViewer</name>
    <message>
        <source>DetailViewerCaption</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>原始大小</translation>
    </message>
</context>
<context>
    <name>SwitchTeamDlg</name>
    <message>
        <source>The capacity is running out. Please organize the drive, stash capacity.</source>
        <translation>存储空间即将用完。请清理您的云盘和暂存区。</translation>
    </message>
    <message>
        <source>The number of users is running out. Please increase the number of users in admin page.</source>
        <translation>团队的用户名额即将用完。请在管理页面中增加名额。</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>已用空间</translation>
    </message>
    <message>
        <source>Number of team members</source>
        <translation>团队成员</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>个人资料设置</translation>
    </message>
    <message>
        <source>Invite to the team</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Create a new team</source>
        <translation>创建新团队</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>团队信息与切换</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>标准版</translation>
    </message>
    <message>
        <source>premium</source>
        <translation>高级版</translation>
    </message>
    <message>
        <source>Usage info</source>
        <translation>使用情况</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0名成员</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 of %1 members</source>
        <translation>
            <numerusform>%0/%1</numerusform>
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
        <translation>上午</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>下午</translation>
    </message>
</context>
<context>
    <name>TimelineFrameWidget</name>
    <message>
        <source>all day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>AM %0</source>
        <translation>上午%0点</translation>
    </message>
    <message>
        <source>PM %0</source>
        <translation>下午%0点</translation>
    </message>
</context>
<context>
    <name>TimelineHeaderWidget</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>还有%0项</numerusform>
        </translation>
    </message>
    <message>
        <source>See more</source>
        <translation>查看全部</translation>
    </message>
</context>
<context>
    <name>TodoBox</name>
    <message>
        <source>Sort by title</source>
        <translation>按标题排序</translation>
    </message>
    <message>
        <source>Sort by deadline</source>
        <translation>按截止日期排序</translation>
    </message>
    <message>
        <source>Sort by last update</source>
        <translation>按最后更改排序</translation>
    </message>
    <message>
        <source>Order by ascend</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Order by descend</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Add Todo</source>
        <translation>新建待办</translation>
    </message>
    <message>
        <source>TodoBox</source>
        <translation>待办箱</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>TodoNotification</source>
        <translation>待办通知</translation>
    </message>
    <message>
        <source>Todobox has been empty.</source>
        <translation>没有待办事项。</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>无法加载待办，请重试。</translation>
    </message>
</context>
<context>
    <name>TodoBoxTreeWidget</name>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>最后更改</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1（%2）</translation>
    </message>
</context>
<context>
    <name>TodoChangeLogWidget</name>
    <message>
        <source>Register</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Input comments about todo.(less 100 words)</source>
        <translation>评论此待办（最多100个字符）</translation>
    </message>
    <message>
        <source>History &amp; Comment</source>
        <translation>历史记录与评论</translation>
    </message>
</context>
<context>
    <name>TodoInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>删除已读通知</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>暂无新通知。</translation>
    </message>
</context>
<context>
    <name>TodoInformWidget</name>
    <message>
        <source>TodoNotification</source>
        <translation>待办通知</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>要删除已读的常规通知吗？</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>要删除所有常规通知吗？</translation>
    </message>
</context>
<context>
    <name>TodoSearchWidget</name>
    <message>
        <source>Todo search</source>
        <translation>搜索待办</translation>
    </message>
    <message>
        <source>Search the todo.</source>
        <translation>搜索待办</translation>
    </message>
    <message>
        <source>TodoSearch</source>
        <translation>搜索待办</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>请输入搜索词。</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>无法加载待办，请重试。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
</context>
<context>
    <name>TodoWidget</name>
    <message>
        <source>To-do</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>History &amp;&amp; Comment</source>
        <translation>历史记录与评论</translation>
    </message>
    <message>
        <source>Cannot confirm it you have not been in charge of the to-do.</source>
        <translation>只有负责人才能查看此待办。</translation>
    </message>
    <message>
        <source>It is a to-do that has been deleted.</source>
        <translation>此待办已删除。</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>负责人</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete a to-do?</source>
        <translation>确定要删除此待办吗？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>To-do has been deleted.</source>
        <translation>待办已删除。</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>程序信息</translation>
    </message>
    <message>
        <source>Switch to lock mode</source>
        <translation>立即锁定</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Switch to QBMessenger User</source>
        <translation>切换到 QBMessenger</translation>
    </message>
    <message>
        <source>Switch to QBArimi User</source>
        <translation>切换到 QBArimi</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthWidget</name>
    <message>
        <source>2-step verification</source>
        <translation>两步验证</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>A verification code has been sent to %0.</source>
        <translation>验证码已发送到%0。</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>剩余有效时间</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <source>The verification code has expired.
Press the [%0] button to receive the verification code again.</source>
        <translation>验证码已过期。
请按 [%0] 重新获取。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>与服务器通信时出错。</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>验证码不正确。</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>出现错误。</translation>
    </message>
    <message>
        <source>Verification code sent.</source>
        <translation>验证码已发送。</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
</context>
<context>
    <name>UrlInputDlg</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a title and URL.</source>
        <translation>请输入标题和 URL。</translation>
    </message>
    <message>
        <source>Invalid URL format. Please re-enter.</source>
        <translation>URL 无效，请重新输入。</translation>
    </message>
</context>
<context>
    <name>UrlShortcutDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved. Try again, or discard the changes?</source>
        <translation>无法保存快捷方式。要重试还是放弃更改？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>UrlShortcutListWidget</name>
    <message>
        <source>You can add up to %0 shortcuts.</source>
        <translation>最多可添加%0个快捷方式。</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Please enter the URL.</source>
        <translation>请输入 URL。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the item?</source>
        <translation>确定要删除此项吗？</translation>
    </message>
</context>
<context>
    <name>UserBookmarkFolderDlg</name>
    <message>
        <source>Add group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add as favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>分组名称过长。</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>已存在同名分组。</translation>
    </message>
</context>
<context>
    <name>UserPickerDlg</name>
    <message>
        <source>Name, Department search</source>
        <translation>按姓名或部门搜索</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserShortcutWidget</name>
    <message>
        <source>Go to chatbot</source>
        <translation>打开聊天机器人</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>%0 could not be found.</source>
        <translation>找不到 %0。</translation>
    </message>
</context>
<context>
    <name>VersionDlg</name>
    <message>
        <source>Program Info</source>
        <translation>程序信息</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>开源许可证</translation>
    </message>
    <message>
        <source>opensource license</source>
        <translation>开源许可证</translation>
    </message>
</context>
<context>
    <name>VorUpdater</name>
    <message>
        <source>Checking the versions...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Downloading setup file.</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>Verify setup file.</source>
        <translation>正在准备安装。</translation>
    </message>
    <message>
        <source>Don&apos;t download version info file.</source>
        <translation>无法获取版本信息。</translation>
    </message>
    <message>
        <source>Failed to check version information.</source>
        <translation>无法确认版本信息。</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <source>It must be updated..
If you do not update, you should normally use.
Do you want to update?</source>
        <translation>必须更新。
如不更新，将无法正常使用本程序。
要立即更新吗？</translation>
    </message>
    <message>
        <source>Needs to be updated.
Do you want to update?</source>
        <translation>需要更新客户端。
要更新吗？</translation>
    </message>
    <message>
        <source>Update file download failed.</source>
        <translation>无法下载更新。</translation>
    </message>
    <message>
        <source>Update file download failed.
Download it from our website.</source>
        <translation>无法下载更新。
请从我们的网站下载。</translation>
    </message>
    <message>
        <source>Application will be terminated because no update has been completed.</source>
        <translation>更新未完成，应用程序将退出。</translation>
    </message>
</context>
<context>
    <name>VoteBoxDlg</name>
    <message>
        <source>VoteBox</source>
        <translation>投票箱</translation>
    </message>
    <message>
        <source>Sort by Create Time</source>
        <translation>按创建时间排序</translation>
    </message>
    <message>
        <source>Sort by End Time</source>
        <translation>按截止时间排序</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Not vote</source>
        <translation>未投票</translation>
    </message>
    <message>
        <source>Voted</source>
        <translation>已投票</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>无法加载投票，请重试。</translation>
    </message>
    <message>
        <source>There is no vote to participate.</source>
        <translation>没有等待您参与的投票。</translation>
    </message>
    <message>
        <source>There is no vote that participated.</source>
        <translation>您尚未参与任何投票。</translation>
    </message>
    <message>
        <source>There is no vote that ended.</source>
        <translation>尚无已结束的投票。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>VoteBoxListWidget</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>截止时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>投票状态</translation>
    </message>
    <message>
        <source>end</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>voted</source>
        <translation>已投票</translation>
    </message>
    <message>
        <source>not vote</source>
        <translation>未投票</translation>
    </message>
</context>
<context>
    <name>VoteCheckWidget</name>
    <message>
        <source>1st. %0</source>
        <translation>第一名：%0</translation>
    </message>
    <message numerus="yes">
        <source>People who voted(%0people)</source>
        <translation>
            <numerusform>投票人（%0）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoteListItemWidget</name>
    <message>
        <source>Attach Image</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Input vote item</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.bmp *.jpeg *.gif *.tif)</source>
        <translation>图片 (*.png *.jpg *.bmp *.jpeg *.gif *.tif)</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>存储空间不足，无法上传文件。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>无法上传文件，请重试。</translation>
    </message>
</context>
<context>
    <name>VoteSearchDlg</name>
    <message>
        <source>Vote search</source>
        <translation>搜索投票</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>请输入搜索词。</translation>
    </message>
    <message>
        <source>VoteSearch</source>
        <translation>搜索投票</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>请输入至少两个字符进行搜索。</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>无法加载投票，请重试。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到结果。</translation>
    </message>
</context>
<context>
    <name>VoteWidget</name>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save vote to my pc</source>
        <translation>将投票保存到此电脑</translation>
    </message>
    <message>
        <source>Revote</source>
        <translation>重新投票</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>结束投票</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Vote has been deleted.</source>
        <translation>投票已删除。</translation>
    </message>
    <message>
        <source>Vote has been done.</source>
        <translation>您的投票已计入。</translation>
    </message>
    <message>
        <source>Vote has been ended.</source>
        <translation>投票已结束。</translation>
    </message>
    <message>
        <source>Move to feed</source>
        <translation>转到帖子</translation>
    </message>
    <message>
        <source>Move to chat</source>
        <translation>转到聊天</translation>
    </message>
    <message>
        <source>Move to note</source>
        <translation>转到便笺</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>确定要删除此投票吗？
删除后，任何人都无法再参与投票。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to end voting in progress now?</source>
        <translation>要立即结束投票吗？</translation>
    </message>
    <message>
        <source>[vote end] %0</source>
        <translation>[已结束] %0</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票人可添加选项</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>添加选项</translation>
    </message>
    <message>
        <source>CHAT</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>FEED</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>join</source>
        <translation>已投票</translation>
    </message>
    <message numerus="yes">
        <source>people</source>
        <translation type="vanished">
            <numerusform>人</numerusform>
        </translation>
    </message>
    <message>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>job</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>position</source>
        <translation>职级</translation>
    </message>
    <message>
        <source>department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>vote end</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Download has ended.</source>
        <translation>下载已完成。</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>请输入标题。</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>有两个选项相同。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>无法上传文件，请重试。</translation>
    </message>
    <message>
        <source>Fail to add vote item.</source>
        <translation>无法添加选项。</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Not join people</source>
        <translation>未投票</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>已投票</translation>
    </message>
    <message>
        <source>Not join</source>
        <translation>未投票</translation>
    </message>
    <message>
        <source>People who participate in vote</source>
        <translation>投票人</translation>
    </message>
    <message>
        <source>Ended %0</source>
        <translation>已于%0截止</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Web pages cannot be shown here.</source>
        <translation>无法在此处显示网页。</translation>
    </message>
</context>
<context>
    <name>Zentroapi</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>此系统不支持 SSL。</translation>
    </message>
</context>
</TS>
