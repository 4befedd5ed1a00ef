<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddNewFeedDlg</name>
    <message>
        <source>Post</source>
        <translation>發布</translation>
    </message>
    <message>
        <source>Modify Feed</source>
        <translation>編輯貼文</translation>
    </message>
    <message>
        <source>Copy Feed</source>
        <translation>複製貼文</translation>
    </message>
    <message>
        <source>Add Feed</source>
        <translation>新增貼文</translation>
    </message>
    <message>
        <source>Select group.</source>
        <translation>請選擇群組。</translation>
    </message>
    <message>
        <source>Leave a message for colleagues in %0!</source>
        <translation>在%0留言給同事吧！</translation>
    </message>
    <message>
        <source>After you select a group to post convey to your colleagues!</source>
        <translation>選擇群組，與同事分享您的貼文吧！</translation>
    </message>
    <message>
        <source>Forcing Push</source>
        <translation>強制通知</translation>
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
        <translation>附加檔案</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>從雲端硬碟附加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>螢幕擷取</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>附加行程</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>附加待辦事項</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>附加投票</translation>
    </message>
    <message>
        <source>Compulsory notification</source>
        <translation>通知所有成員</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Do you cancel a post?</source>
        <translation>要捨棄這則貼文嗎？</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>無法附加資料夾。</translation>
    </message>
    <message>
        <source>Please select feed group.</source>
        <translation>請選擇群組動態。</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>附加圖片</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>無法將檔案儲存至%0。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0的空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the attached vote?</source>
        <translation>確定要刪除附加的投票嗎？</translation>
    </message>
    <message>
        <source>It was set the forcing push settings.</source>
        <translation>已開啟強制通知。</translation>
    </message>
    <message>
        <source>It was release the forcing push settings.</source>
        <translation>已關閉強制通知。</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>請輸入內容。</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>您沒有在所選群組發布貼文的權限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>每個檔案最大為%0。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>無法上傳檔案，請再試一次。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>儲存空間不足，無法上傳檔案。</translation>
    </message>
    <message>
        <source>Modify fail. Please try again.</source>
        <translation>無法變更貼文，請再試一次。</translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation>已附加檔案</translation>
    </message>
    <message>
        <source>Vote Enrollment</source>
        <translation>附加投票</translation>
    </message>
    <message>
        <source>Post fail. Please try again.</source>
        <translation>無法發布貼文，請再試一次。</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be posted.
Please check your vote again.</source>
        <translation>無法發布貼文：附加的投票有問題。
請檢查投票內容。</translation>
    </message>
    <message>
        <source>You cannot tag post numbers without permission.</source>
        <translation>您沒有標註貼文編號的權限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>文字過長，無法傳送。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Feed has posted.</source>
        <translation>已發布您的貼文。</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>無法上傳檔案：%0已滿。</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>請釋放一些空間後再上傳檔案。</translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation>要開啟%0嗎？</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>無法開啟 Dovra 資料夾。
請在設定中檢查資料夾路徑。</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>開啟 Dovra 資料夾</translation>
    </message>
</context>
<context>
    <name>AddNewTodoDlg</name>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計畫中</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>暫緩</translation>
    </message>
    <message>
        <source>Todo Create</source>
        <translation>新增待辦事項</translation>
    </message>
    <message>
        <source>Enter a to-do.</source>
        <translation>請輸入待辦事項。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>負責人</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Enter a description for the to-do.</source>
        <translation>請輸入待辦事項的說明。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Todo Modify</source>
        <translation>編輯待辦事項</translation>
    </message>
    <message>
        <source>The deadline can be set up to one year from now.</source>
        <translation>截止日期最多只能設定為一年後。</translation>
    </message>
    <message>
        <source>You can set up to %0 people in charge of tasks.</source>
        <translation>每個待辦事項最多可指定%0位負責人。</translation>
    </message>
    <message>
        <source>Enter a to-do title.</source>
        <translation>請輸入待辦事項標題。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>If you exclude yourself from the person in charge,
you will not be able to check your to-dos.
Do you want to proceed?</source>
        <translation>如果將自己從負責人中移除，
您將無法再看到這個待辦事項。
要繼續嗎？</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>收件人過多。</translation>
    </message>
    <message>
        <source>To-do registration is complete.</source>
        <translation>已建立待辦事項。</translation>
    </message>
    <message>
        <source>Do you want to go to your to-do box?</source>
        <translation>要查看待辦事項嗎？</translation>
    </message>
    <message>
        <source>Modify manager</source>
        <translation>變更負責人</translation>
    </message>
    <message>
        <source>Select a manager</source>
        <translation>選擇負責人</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>選擇日期</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Press [+]button to enter manager.</source>
        <translation>請點選人像圖示新增負責人。</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1（%2）</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this to-do?</source>
        <translation>要捨棄對這個待辦事項的變更嗎？</translation>
    </message>
    <message>
        <source>Do you want to discard this to-do?</source>
        <translation>要捨棄這個待辦事項嗎？</translation>
    </message>
</context>
<context>
    <name>AddUserDlg</name>
    <message>
        <source>Name search</source>
        <translation>依姓名搜尋</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>新增成員</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify Member</source>
        <translation>變更成員</translation>
    </message>
    <message numerus="yes">
        <source>(%0users)</source>
        <translation type="vanished">
            <numerusform>（%0人）</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>沒有符合搜尋的結果。</translation>
    </message>
</context>
<context>
    <name>AgreementDlg</name>
    <message>
        <source>Tarvo user guide message.</source>
        <translation>1. 禁止將營業秘密及公司內部重要資訊分享或傳送給業務相關人員以外的人。
2. 未經內部人員許可，不得在外部檢視或下載內部流通的原始檔案（貼文、對話）。
3. 使用擷取的圖片時，未經許可不得保存、傳送或散布。
4. 建立群組動態時，必須清楚標示業務目的（標題），且不得用於私人目的（聚會、嗜好等）。

本人已了解上述事項，並將於使用 TarvoTalk Plus 時確實遵守。</translation>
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
        <translation>傳送者</translation>
    </message>
    <message>
        <source>Change to read notification</source>
        <translation>標示為已讀</translation>
    </message>
    <message>
        <source>Change to unread notification</source>
        <translation>標示為未讀</translation>
    </message>
    <message>
        <source>Delete read notifications</source>
        <translation>刪除已讀通知</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>刪除所有通知</translation>
    </message>
    <message>
        <source>Delete unread notifications</source>
        <translation>刪除未讀通知</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>全部標示為已讀</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all read notices?</source>
        <translation>確定要刪除所有已讀通知嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>確定要刪除所有通知嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all unread notices?</source>
        <translation>確定要刪除所有未讀通知嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>要將所有通知標示為已讀嗎？</translation>
    </message>
    <message>
        <source>There is no QB notification message received.
Check the filter setting conditions at the top right.</source>
        <translation>尚未收到任何 QB 通知。
請檢查右上角的篩選條件。</translation>
    </message>
    <message>
        <source>There is no arimi message received.
Check the filter setting conditions at the top right.</source>
        <translation>尚未收到任何通知。
請檢查右上角的篩選條件。</translation>
    </message>
    <message>
        <source>There is no QB notification message found.
Check the filter setting conditions at the top right.</source>
        <translation>找不到 QB 通知。
請檢查右上角的篩選條件。</translation>
    </message>
    <message>
        <source>There is no arimi message found.
Check the filter setting conditions at the top right.</source>
        <translation>找不到通知。
請檢查右上角的篩選條件。</translation>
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
        <translation>收到新的%0通知。</translation>
    </message>
    <message>
        <source>A new notification has arrived.</source>
        <translation>收到新通知。</translation>
    </message>
    <message>
        <source>sender</source>
        <translation>傳送者</translation>
    </message>
    <message>
        <source>Send time: </source>
        <translation>傳送時間： </translation>
    </message>
</context>
<context>
    <name>ArimiSelectModeDlg</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>模式設定</translation>
    </message>
    <message>
        <source>Select the function you want to use.</source>
        <translation>請選擇您要使用的功能。</translation>
    </message>
    <message>
        <source>You can change the functions to be used at any time after selection.</source>
        <translation>選擇之後，您隨時都能變更要使用的功能。</translation>
    </message>
    <message>
        <source>Use full service(QBMessenger + QBArimi)</source>
        <translation>使用完整服務（QBMessenger + QBArimi）</translation>
    </message>
    <message>
        <source>Use only QBArimi(except for QBMessenger)</source>
        <translation>僅使用 QBArimi（不含 QBMessenger）</translation>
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
        <translation>篩選</translation>
    </message>
    <message>
        <source>View only Action notice</source>
        <translation>只顯示待處理通知</translation>
    </message>
    <message>
        <source>View all notice</source>
        <translation>顯示所有通知</translation>
    </message>
    <message>
        <source>View only unread notice</source>
        <translation>只顯示未讀</translation>
    </message>
    <message>
        <source>View only read notice</source>
        <translation>只顯示已讀</translation>
    </message>
    <message>
        <source>Hide automatically alarm</source>
        <translation>隱藏自動通知</translation>
    </message>
    <message>
        <source>Notification settings by system</source>
        <translation>各系統通知設定</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>刪除所有通知</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>全部標示為已讀</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>確定要刪除所有通知嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>要將所有通知標示為已讀嗎？</translation>
    </message>
    <message>
        <source>turn off %0 alarm</source>
        <translation>關閉%0通知</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>Search for sender, QB notification subject</source>
        <translation>依傳送者或 QB 通知主旨搜尋</translation>
    </message>
    <message>
        <source>Search by sender, subject (notification retention period: 30 days)</source>
        <translation>依傳送者或主旨搜尋（通知保留 30 天）</translation>
    </message>
    <message>
        <source>Search by sender or subject</source>
        <translation>依傳送者或主旨搜尋</translation>
    </message>
</context>
<context>
    <name>AtTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>選擇團隊後
即可標註同事。</translation>
    </message>
    <message>
        <source>If you select a group Feeds
You can use the tagging feature.</source>
        <translation>選擇群組動態後即可使用標註功能。</translation>
    </message>
    <message>
        <source>colleague</source>
        <translation>同事</translation>
    </message>
    <message>
        <source>member</source>
        <translation>成員</translation>
    </message>
    <message>
        <source>not colleague</source>
        <translation>非同事</translation>
    </message>
    <message>
        <source>not member</source>
        <translation>非成員</translation>
    </message>
</context>
<context>
    <name>BackupBaseDlg</name>
    <message>
        <source>OpenFolder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>備份貼文</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>無法建立檔案，請檢查下載資料夾。</translation>
    </message>
    <message>
        <source>Post number</source>
        <translation>貼文編號</translation>
    </message>
    <message>
        <source>Post author</source>
        <translation>貼文作者</translation>
    </message>
    <message>
        <source>Post date</source>
        <translation>發布日期</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (已刪除的檔案)</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>留言</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>此留言已刪除。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>備份已完成。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>正在備份。</translation>
    </message>
</context>
<context>
    <name>BackupNoteDlg</name>
    <message>
        <source>Backup Note</source>
        <translation>備份便條</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便條</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>無法建立檔案，請檢查下載資料夾。</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>主旨</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>寄件人</translation>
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
        <translation>內容</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>附件</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (已刪除的檔案)</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>及其他%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>預約</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>備份已完成。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>正在備份。</translation>
    </message>
</context>
<context>
    <name>BackupRoomDlg</name>
    <message>
        <source>RoomBackupDlg</source>
        <translation>聊天室備份</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>無法建立檔案，請檢查下載資料夾。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>對話</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>聊天室編號</translation>
    </message>
    <message>
        <source>Conversation participant</source>
        <translation>聊天成員</translation>
    </message>
    <message>
        <source>No conversation history.</source>
        <translation>沒有對話記錄。</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>備份已完成。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>正在備份。</translation>
    </message>
</context>
<context>
    <name>BookFeedWidget</name>
    <message>
        <source>BookMark</source>
        <translation>書籤</translation>
    </message>
</context>
<context>
    <name>BottomButtonsWidget</name>
    <message>
        <source>Push the button.</source>
        <translation>請按下按鈕。</translation>
    </message>
</context>
<context>
    <name>BoxInfoWidget</name>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已刪除。</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已結束，請查看結果。</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票者可新增選項</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複選</translation>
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
        <translation>儲存</translation>
    </message>
    <message>
        <source>Changelog Update</source>
        <translation>編輯留言</translation>
    </message>
</context>
<context>
    <name>ChangeLogListItemDelegate</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0：%1</translation>
    </message>
    <message>
        <source>Create Todo</source>
        <translation>建立了待辦事項</translation>
    </message>
    <message>
        <source>Title Update</source>
        <translation>變更了標題</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>計畫中</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>暫緩</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>變更了狀態</translation>
    </message>
    <message>
        <source>Deadline Update</source>
        <translation>變更了截止日期</translation>
    </message>
    <message>
        <source>Users Update</source>
        <translation>變更了負責人</translation>
    </message>
    <message>
        <source>%0 : </source>
        <translation>%0：</translation>
    </message>
    <message>
        <source>Description Update</source>
        <translation>變更了說明</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>留言</translation>
    </message>
    <message>
        <source>View Contents</source>
        <translation>檢視詳細內容</translation>
    </message>
</context>
<context>
    <name>ChangeLogListWidget</name>
    <message>
        <source>Are you sure you want to delete your comment?</source>
        <translation>確定要刪除您的留言嗎？</translation>
    </message>
    <message>
        <source>View contents</source>
        <translation>檢視詳細內容</translation>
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
        <translation>對話</translation>
    </message>
</context>
<context>
    <name>ChannelSelectListWidget</name>
    <message>
        <source>Create chat</source>
        <translation>新增聊天</translation>
    </message>
</context>
<context>
    <name>ChatImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>檢視圖片</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>符合視窗大小</translation>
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
        <translation>聊天備份</translation>
    </message>
    <message>
        <source>Chatting backup</source>
        <translation>聊天備份</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>* Select within 6 months of today&apos;s date</source>
        <translation>* 請選擇近 6 個月內的日期</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* Only one chat room can be backed up at a time.&lt;/p&gt;&lt;p&gt;* Only text can be backed up, the following types are not backed up.&lt;/p&gt;&lt;p&gt;- Photos, videos, general files, vote&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* 一次只能備份一個聊天室。&lt;/p&gt;&lt;p&gt;* 只會備份文字，不包含下列項目：&lt;/p&gt;&lt;p&gt;- 相片、影片、其他檔案及投票&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Backup chatting</source>
        <translation>備份聊天</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>選擇日期</translation>
    </message>
    <message>
        <source>You&apos;re backing up your conversations.
Please do not close the window while it is in progress.</source>
        <translation>正在備份對話。
完成前請勿關閉此視窗。</translation>
    </message>
    <message>
        <source>Backup failed.
Please check and try again.</source>
        <translation>備份失敗。
請確認後再試一次。</translation>
    </message>
    <message>
        <source>It is not a time period for backup.
Please check and try again.</source>
        <translation>無法備份此期間。
請確認後再試一次。</translation>
    </message>
    <message>
        <source>You can only back up conversations that are no older than 6 months.
Please check and try again.</source>
        <translation>只能備份 6 個月內的對話。
請確認後再試一次。</translation>
    </message>
    <message>
        <source>There is no data to back up.
Please check and try again.</source>
        <translation>此期間沒有可備份的內容。
請確認後再試一次。</translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation>儲存備份檔案</translation>
    </message>
</context>
<context>
    <name>ChattingDlg</name>
    <message>
        <source>Resend</source>
        <translation>重新傳送</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Search chat</source>
        <translation>搜尋此聊天</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>附加檔案</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>從雲端硬碟附加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>螢幕擷取</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>撥打分機</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>附加投票</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>表情符號</translation>
    </message>
    <message>
        <source>emoticon</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>Open Dovra folder</source>
        <translation>開啟 Dovra 資料夾</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>chat room out.</source>
        <translation>您已退出此聊天室。</translation>
    </message>
    <message numerus="yes">
        <source>Total %0Count</source>
        <translation type="vanished">
            <numerusform>%0位成員</numerusform>
        </translation>
    </message>
    <message>
        <source>chat room block.</source>
        <translation>此聊天室已被封鎖。</translation>
    </message>
    <message>
        <source>There is a file being transferred. Are you sure you want to cancel the transfer?</source>
        <translation>有檔案正在傳輸中。要取消傳輸嗎？</translation>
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
        <translation>原始訊息已刪除。</translation>
    </message>
    <message>
        <source>A chat room with a user on a team other than the currently active team.</source>
        <translation>此聊天室的成員屬於目前團隊以外的團隊。</translation>
    </message>
    <message>
        <source>The absence information of %0 is %1.</source>
        <translation>%0目前不在：%1。</translation>
    </message>
    <message>
        <source>The person who took over the task was %0.</source>
        <translation>由%0代理此人的業務。</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[投票] %0</translation>
    </message>
    <message>
        <source>invalid json obejct</source>
        <translation>無法讀取訊息。</translation>
    </message>
    <message>
        <source>can not send msg for user count.</source>
        <translation>無法傳送訊息：聊天室成員過多。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>無法上傳檔案，請再試一次。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>文字過長，無法傳送。</translation>
    </message>
    <message>
        <source>Write answer</source>
        <translation>撰寫回覆</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>回覆我的訊息</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>回覆%0的訊息</translation>
    </message>
    <message>
        <source>Do you want to send log files?</source>
        <translation>要傳送記錄檔嗎？</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>無法上傳檔案：%0已滿。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>請釋放一些空間後再上傳檔案。</translation>
    </message>
    <message>
        <source>try to p2p transmission.</source>
        <translation>正在直接傳送給對方。</translation>
    </message>
    <message>
        <source>Other files are already transferred.</source>
        <translation>其他檔案正在傳輸中。</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>Files(*.*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Beyond the limited number of files to transfer.</source>
        <translation>要傳輸的檔案過多。</translation>
    </message>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>一次最多可附加%0個檔案。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>每個檔案最大為%0。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一次附加的檔案總計最多為%0。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>storage capacity is exceeded could not upload the file.</source>
        <translation>無法上傳檔案：儲存空間已滿。</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>無法附加資料夾。</translation>
    </message>
    <message>
        <source>Do you want to send the files directly to the members of this room?</source>
        <translation>要直接將檔案傳送給此聊天室的成員嗎？</translation>
    </message>
    <message>
        <source> is not logon in pc.</source>
        <translation type="vanished"> 未在電腦上登入。</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>已上傳未套用 DRM 的檔案。
此檔案日後可能會受到限制。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>儲存空間不足，無法上傳檔案。</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>附加圖片</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>重新命名聊天室</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>請輸入聊天室名稱。</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>輸入無效。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>最多只能邀請%0人。</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>聊天室成員過多。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>無法邀請此使用者。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分使用者無法邀請。要略過他們繼續嗎？</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>選取成員</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>移除成員</translation>
    </message>
    <message>
        <source>There are no members selected.</source>
        <translation>未選取任何成員。</translation>
    </message>
    <message>
        <source>Do you want to banish selected members?</source>
        <translation>要移除選取的成員嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>確定要撥打給%0嗎？</translation>
    </message>
    <message>
        <source>You&apos;ve read this far.</source>
        <translation>您已讀到這裡。</translation>
    </message>
    <message>
        <source>Do you want to start a video conference?</source>
        <translation>要開始視訊會議嗎？</translation>
    </message>
    <message>
        <source>%0 is not logon in pc.</source>
        <translation>%0 未在電腦上登入。</translation>
    </message>
    <message>
        <source>can&apos;t not get other user info.</source>
        <translation>無法載入對方的資訊。</translation>
    </message>
    <message>
        <source>can&apos;t not get other ip info.</source>
        <translation>對方的網路位址未知。</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>無法開啟 Dovra 資料夾。
請在設定中檢查資料夾路徑。</translation>
    </message>
    <message>
        <source>You are using notifications only, so new messages do not reach this window.
To chat, choose &quot;%0&quot; in the tray menu.</source>
        <translation>您目前只接收通知，新訊息不會送達此視窗。
如需聊天，請在系統匣選單中選擇「%0」。</translation>
    </message>
    <message>
        <source>%0 is too large for the service, which takes files of up to %1.</source>
        <translation>%0 超出了服務允許的大小，服務接收的檔案最大為%1。</translation>
    </message>
</context>
<context>
    <name>CheckedOpen</name>
    <message>
        <source>This file can start programs and is not opened from here.
%0</source>
        <translation>此檔案可能會啟動程式，無法從這裡開啟。
%0</translation>
    </message>
    <message>
        <source>This file can run programs on your computer. Open it anyway?
%0</source>
        <translation>此檔案可能會在您的電腦上執行程式。仍要開啟嗎？
%0</translation>
    </message>
    <message>
        <source>No program could be started to open the file.
%0
Please check which program your desktop opens such files with.</source>
        <translation>無法啟動程式開啟此檔案。
%0
請檢查電腦用哪個程式開啟此類檔案。</translation>
    </message>
</context>
<context>
    <name>CoachMarkWidget</name>
    <message>
        <source>Team information and switch</source>
        <translation>團隊資訊與切換</translation>
    </message>
    <message>
        <source>You can check the current team information and switch teams.                              
Notifications from other teams will appear on your profile icon.</source>
        <translation>您可以在這裡查看目前的團隊並切換團隊。
其他團隊的通知會顯示在您的大頭貼上。</translation>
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
        <translation>個人編號</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>分機</translation>
    </message>
    <message>
        <source>Office code</source>
        <translation>辦公室代碼</translation>
    </message>
    <message>
        <source>Online code</source>
        <translation>線上代碼</translation>
    </message>
    <message>
        <source>Exchange code</source>
        <translation>交換代碼</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>公司電話</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>進階同事搜尋</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>行動電話</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>負責業務</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>狀態訊息</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>傳送便條</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>撥打分機</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>撥打行動電話</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>檢視個人資料</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>請輸入搜尋字詞</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Search condition</source>
        <translation>搜尋條件</translation>
    </message>
    <message>
        <source>Division filter</source>
        <translation>事業部</translation>
    </message>
    <message>
        <source>Company filter</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜尋結果</translation>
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
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>分機</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>公司電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>行動電話</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>負責業務</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>狀態訊息</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>沒有符合搜尋的結果。</translation>
    </message>
</context>
<context>
    <name>ContentsEdit</name>
    <message>
        <source>Attach From Drive</source>
        <translation>從雲端硬碟附加</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>取消復原</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>Image paste</source>
        <translation>貼上圖片</translation>
    </message>
    <message>
        <source>Text paste</source>
        <translation>貼上文字</translation>
    </message>
    <message>
        <source>The rest of this text is too large to show.</source>
        <translation>其餘文字過長，無法顯示。</translation>
    </message>
</context>
<context>
    <name>ContextBrowser</name>
    <message>
        <source>Register Schedule</source>
        <translation>新增至行事曆</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>新增為待辦事項</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>ContextEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>取消復原</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>CustomData_Kessatalk</name>
    <message>
        <source>Dial failed.</source>
        <translation>無法撥打電話。</translation>
    </message>
</context>
<context>
    <name>CustomFeedWidget</name>
    <message>
        <source>PostList</source>
        <translation>貼文</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>待辦事項</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>已複製貼文編號。</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>未設定書籤時，此貼文的通知方式與其他貼文相同。</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>設定書籤後，此貼文的每則留言都會通知您。</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>If you select a groupfeed, you can only check the posts of a specific groupfeed.</source>
        <translation>選擇群組動態，即可只查看該群組的貼文。</translation>
    </message>
</context>
<context>
    <name>DatePickWidget</name>
    <message>
        <source>DatePickWidget</source>
        <translation>選擇日期</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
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
        <translation type="vanished">時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="vanished">分</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Reservations will be sent at the set time.</source>
        <translation>便條將於設定的時間傳送。</translation>
    </message>
    <message>
        <source>Please enter the date and time correctly.</source>
        <translation>請輸入有效的日期和時間。</translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>請選擇未來的時間。</translation>
    </message>
    <message>
        <source>Please set the reservation time within 6 months.</source>
        <translation>請選擇 6 個月內的時間。</translation>
    </message>
</context>
<context>
    <name>DepartmentDlg</name>
    <message>
        <source>Go to my department</source>
        <translation>前往我的部門</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>通話記錄</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>通訊錄</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>進階同事搜尋</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>檢視個人資料</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>傳送便條</translation>
    </message>
    <message>
        <source>Send a mail</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>PersonalFeedPage</source>
        <translation>檢視貼文</translation>
    </message>
    <message>
        <source>Add favorites</source>
        <translation>加入我的最愛</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Disable Favorites</source>
        <translation>從我的最愛移除</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>撥打分機</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>撥打行動電話</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Fellow search</source>
        <translation>搜尋同事</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation>負責業務</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>沒有符合搜尋的結果。</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>群組名稱過長。</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>已有相同名稱的群組。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?

When you delete a group, all colleagues in the group are removed
from your favorites list.</source>
        <translation>確定要刪除選取的群組嗎？

刪除群組後，群組中的所有同事
都會從您的我的最愛清單中移除。</translation>
    </message>
    <message>
        <source>Would you like to remove the selected coworker from your favorites list?</source>
        <translation>要將選取的同事從我的最愛中移除嗎？</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>未選取任何同事。</translation>
    </message>
    <message>
        <source>You cannot create group chat rooms with users from different teams.</source>
        <translation>無法與不同團隊的使用者建立群組聊天室。</translation>
    </message>
    <message>
        <source>You cannot send group notes to users on different teams.</source>
        <translation>無法傳送群組便條給不同團隊的使用者。</translation>
    </message>
    <message>
        <source>Too many colleagues selected. Add your email address directly from the compose window.</source>
        <translation>選取的同事過多，請改為在郵件視窗中新增收件地址。</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>確定要將檔案傳送給%0嗎？</translation>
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
        <translation>與自己聊天</translation>
    </message>
    <message>
        <source>There is no phone number.
Check the profile.</source>
        <translation>沒有電話號碼。
請檢查個人資料。</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>請輸入號碼。</translation>
    </message>
    <message>
        <source>No groupware is set up for this program, so an email cannot be written.</source>
        <translation>此程式未設定群組軟體，因此無法撰寫電子郵件。</translation>
    </message>
</context>
<context>
    <name>DepartmentFavoritesNameDlg</name>
    <message>
        <source>DepartmentFavoritesNameDlg</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>Please enter favorites group name.</source>
        <translation>請輸入群組名稱。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</source>
        <translation>包含無效的字元。
不可使用的字元：\ / &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>DepartmentSelectDlg</name>
    <message>
        <source>Add department</source>
        <translation>新增部門</translation>
    </message>
    <message>
        <source>Department search</source>
        <translation>搜尋部門</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0</numerusform>
        </translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>未選取任何項目。</translation>
    </message>
    <message>
        <source>Child departments are consolidated into parent departments.</source>
        <translation>子部門會包含在其上層部門中。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>沒有符合搜尋的結果。</translation>
    </message>
</context>
<context>
    <name>DepartmentTree</name>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk 通知</translation>
    </message>
    <message>
        <source>Mobile login</source>
        <translation>行動裝置上線</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>備忘錄</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>職稱</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>公司電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>行動電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>User Bookmarks can add up to %0 items.</source>
        <translation>我的最愛最多可新增%0項。</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>群組名稱過長。</translation>
    </message>
</context>
<context>
    <name>DetailReplyInput</name>
    <message>
        <source>Register</source>
        <translation>發布</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>附加檔案</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>從雲端硬碟附加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>螢幕擷取</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>表情符號</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra 資料夾路徑</translation>
    </message>
    <message>
        <source>You can attach up to %0 reply files at a time.</source>
        <translation>每則留言最多可附加%0個檔案。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一次附加的檔案總計最多為%0。</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>無法附加資料夾。</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>已附加此檔案。</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>要取代此檔案嗎？</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>要捨棄您的留言嗎？</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>請輸入留言。</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>無法發布留言，請再試一次。</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>您沒有在此群組留言的權限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>文字過長，無法傳送。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>已上傳未套用 DRM 的檔案。
此檔案日後可能會受到限制。</translation>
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
        <translation>讚</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回覆</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>取消回覆</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>回覆</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>此留言已刪除。</translation>
    </message>
    <message>
        <source>delete reply</source>
        <translation>刪除留言</translation>
    </message>
    <message>
        <source>modify reply</source>
        <translation>編輯留言</translation>
    </message>
</context>
<context>
    <name>DetailReplyList</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>要捨棄您的留言嗎？</translation>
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
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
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
        <translation>資料夾無效。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>您無法寫入此資料夾。</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>要將所有下載內容都儲存至此資料夾嗎？
（可在設定中變更。）</translation>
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
        <translation>要捨棄變更嗎？</translation>
    </message>
</context>
<context>
    <name>EmojiPickWidget</name>
    <message>
        <source>EmojiPickWidget</source>
        <translation>表情符號</translation>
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
        <translation>慶祝</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>旅遊</translation>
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
        <translation>貼圖</translation>
    </message>
    <message>
        <source>tarvo_1</source>
        <translation>微笑</translation>
    </message>
    <message>
        <source>tarvo_2</source>
        <translation>愛心</translation>
    </message>
    <message>
        <source>tarvo_3</source>
        <translation>驚訝</translation>
    </message>
    <message>
        <source>tarvo_4</source>
        <translation>難過</translation>
    </message>
    <message>
        <source>tarvo_5</source>
        <translation>生氣</translation>
    </message>
    <message>
        <source>tarvo_6</source>
        <translation>放鬆</translation>
    </message>
    <message>
        <source>qb_1</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>qb_2</source>
        <translation>開心</translation>
    </message>
    <message>
        <source>qb_3</source>
        <translation>有趣</translation>
    </message>
    <message>
        <source>qb_4</source>
        <translation>愛心</translation>
    </message>
    <message>
        <source>qb_5</source>
        <translation>驚訝</translation>
    </message>
    <message>
        <source>qb_6</source>
        <translation>難過</translation>
    </message>
    <message>
        <source>qb_7</source>
        <translation>生氣</translation>
    </message>
    <message>
        <source>qb_8</source>
        <translation>放鬆</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>笑臉</translation>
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
        <translation>新貼文推播通知</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>留言推播通知</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Notify setting success.</source>
        <translation>已套用通知設定。</translation>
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
        <translation>大量邀請同事加入此群組動態。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Add all your colleagues to the groupfeed.</source>
        <translation>將所有同事加入群組動態。</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>事業部</translation>
    </message>
    <message>
        <source>Add colleagues from a specific department to groupfeed.</source>
        <translation>將所選部門的同事加入群組動態。</translation>
    </message>
    <message>
        <source>JobTitle/Position</source>
        <translation>職稱/職位</translation>
    </message>
    <message>
        <source>Add colleagues from specific jobtitle/positions to groupfeed.</source>
        <translation>將具有所選職稱或職位的同事加入群組動態。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>This is a feature that invites colleagues who meet the set conditions in bulk to this group feed.
It is not reflected automatically, so if necessary, you must invite colleagues by clicking the [Apply] button.
Colleagues that do not meet the criteria can be exported from the Export menu.</source>
        <translation>一次邀請所有符合條件的同事加入此群組動態。
設定不會自動生效：請按 [套用] 進行邀請。
不符合條件的同事可在 [移除] 選單中移除。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Failed to load auto invite settings.</source>
        <translation>無法載入大量邀請設定。</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>未選取任何項目。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>已套用設定。</translation>
    </message>
    <message>
        <source>The setup failed. Please check your selection.</source>
        <translation>設定失敗，請檢查您的選擇。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>群組成員過多。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>最多只能邀請%0人。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>職稱</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
</context>
<context>
    <name>FGConfigBanishPage</name>
    <message>
        <source>Name, Department search</source>
        <translation>依姓名或部門搜尋</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>View members not included in batch invitation settings</source>
        <translation>檢視未包含在自動邀請設定中的成員</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>You can not export more than %0 at a time.</source>
        <translation>一次最多只能移除%0位成員。</translation>
    </message>
    <message>
        <source>Do you banish selected members? When you invite can join again.</source>
        <translation>要移除選取的成員嗎？受到邀請後即可再次加入。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>已套用設定。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>文字過長，無法傳送。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0位成員</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FGConfigChangeNamePage</name>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>請輸入群組動態名稱。</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>群組動態簡介（選填）</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>設定封面圖片</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>請輸入群組動態名稱。</translation>
    </message>
    <message>
        <source>There is no change. Please try again.</source>
        <translation>沒有任何變更。</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>發生未知的錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>儲存空間不足，無法上傳檔案。</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>群組動態名稱只能包含文字。</translation>
    </message>
    <message>
        <source>The group name is already registered. Please re-enter.</source>
        <translation>已有相同的名稱。
請重新輸入。</translation>
    </message>
</context>
<context>
    <name>FGConfigChangePermissionPage</name>
    <message>
        <source>Functional-Unit Settings</source>
        <translation>功能單位設定</translation>
    </message>
    <message>
        <source>Set this group feed to Functional-Unit.</source>
        <translation>將此群組動態設為功能單位。</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in Functional-Unit list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>設定後，此群組動態會顯示在功能單位清單中。
只有管理員可以管理
此群組動態的貼文刪除與成員退出。</translation>
    </message>
    <message>
        <source>Collectively applied to members.</source>
        <translation>變更套用至所有群組動態成員的通知設定。</translation>
    </message>
    <message>
        <source>Setting an initial value to the members.</source>
        <translation>為新加入的群組動態成員設定初始值。</translation>
    </message>
    <message>
        <source>Invite Permission</source>
        <translation>邀請成員</translation>
    </message>
    <message>
        <source>Write Permission</source>
        <translation>發布貼文</translation>
    </message>
    <message>
        <source>Delete Permission</source>
        <translation>刪除貼文</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>固定群組</translation>
    </message>
    <message>
        <source>All members invite</source>
        <translation>所有成員</translation>
    </message>
    <message>
        <source>Admin only invite</source>
        <translation>僅限管理員</translation>
    </message>
    <message>
        <source>Write Feed Permission</source>
        <translation>發布貼文</translation>
    </message>
    <message>
        <source>Write Reply Permission</source>
        <translation>撰寫留言</translation>
    </message>
    <message>
        <source>All members write</source>
        <translation>所有成員</translation>
    </message>
    <message>
        <source>Admin only write</source>
        <translation>僅限管理員</translation>
    </message>
    <message>
        <source>Delete Feed Permission</source>
        <translation>刪除貼文</translation>
    </message>
    <message>
        <source>Delete Reply Permission</source>
        <translation>刪除留言</translation>
    </message>
    <message>
        <source>All members delete</source>
        <translation>所有成員（限本人內容）</translation>
    </message>
    <message>
        <source>Admin only delete</source>
        <translation>僅限管理員刪除</translation>
    </message>
    <message>
        <source>Admin All</source>
        <translation>全體管理員</translation>
    </message>
    <message>
        <source>Member All</source>
        <translation>全體成員</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>新貼文推播通知</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>留言推播通知</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Set this group feed to fixed.</source>
        <translation>將此群組動態設為固定群組。</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in fixed groupfeed list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>設定後，此群組動態會顯示在固定群組動態清單中。
只有管理員可以管理
此群組動態的貼文刪除與成員退出。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>已套用設定。</translation>
    </message>
</context>
<context>
    <name>FGConfigDlg</name>
    <message>
        <source>GroupFeedSettings</source>
        <translation>群組動態設定</translation>
    </message>
    <message>
        <source>Batch invite</source>
        <translation>大量邀請</translation>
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
        <translation>資訊</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Appoint Admins</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="vanished">位成員</translation>
    </message>
</context>
<context>
    <name>FGConfigQuitPage</name>
    <message>
        <source>Leave Group</source>
        <translation>退出群組</translation>
    </message>
    <message>
        <source>Leave Group.</source>
        <translation>退出群組</translation>
    </message>
    <message>
        <source>FeedGroup quit way..?</source>
        <translation>退出群組後會如何？</translation>
    </message>
    <message>
        <source>To leave the group, this group of articles, files, comments, etc, then You can not view or delete.</source>
        <translation>您將無法再存取此群組的貼文、
檔案和留言。</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of Functional-Unit groupfeed.</source>
        <translation>只有管理員可以退出
功能單位群組動態。</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of fixed groupfeed.</source>
        <translation>只有管理員可以退出
固定群組動態。</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the group?</source>
        <translation>確定要退出嗎？</translation>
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
        <translation>請先指定其他管理員再退出。</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>您是最後一位成員，退出後群組將會刪除。
確定要退出嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>退出後，您將失去管理員權限。確定要退出嗎？</translation>
    </message>
</context>
<context>
    <name>FGConfigSelectManagerPage</name>
    <message>
        <source>Appoint Admins</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Name, Department search</source>
        <translation>依姓名或部門搜尋</translation>
    </message>
    <message>
        <source>Appoint</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>do you release yourself in from administrator group?</source>
        <translation>確定要將自己從管理員中移除嗎？</translation>
    </message>
    <message>
        <source>There is no designated administrator. Please try again.</source>
        <translation>沒有指定的管理員。
請再試一次。</translation>
    </message>
    <message>
        <source>Administrator settings failed. Please try again.</source>
        <translation>無法設定管理員。
請再試一次。</translation>
    </message>
    <message>
        <source>Administrator settings was success.</source>
        <translation>已成功設定管理員。</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0位成員</numerusform>
        </translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
</context>
<context>
    <name>FeedContentsBrowser</name>
    <message>
        <source>The rest of this post is too large to show.</source>
        <translation>其餘貼文內容過長，無法顯示。</translation>
    </message>
</context>
<context>
    <name>FeedDetailView</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>要捨棄您的留言嗎？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation>更多留言</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>複製貼文編號</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新視窗中開啟</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>請輸入搜尋字詞</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>AddPin</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>貼文</translation>
    </message>
    <message>
        <source>like</source>
        <translation>讚</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>留言</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>貼文</translation>
    </message>
    <message>
        <source>RemovePin</source>
        <translation>取消置頂</translation>
    </message>
    <message>
        <source>There is a work in progress. Do you want to continue?</source>
        <translation>您有尚未儲存的變更。要繼續嗎？</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>未設定書籤時，此貼文的通知方式與其他貼文相同。</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>設定書籤後，此貼文的每則留言都會通知您。</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Do you want to release the pin?</source>
        <translation>要取消置頂這則貼文嗎？</translation>
    </message>
    <message>
        <source>Up to %0 pins are possible.</source>
        <translation>最多可置頂%0則貼文。</translation>
    </message>
    <message>
        <source>Would you like to unload and apply the first fixed post?</source>
        <translation>要取消最早置頂的貼文，改為置頂這則貼文嗎？</translation>
    </message>
    <message>
        <source>Do you want to pin the post to the top of the group feed?</source>
        <translation>要將這則貼文置頂在群組動態中嗎？</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been added.</source>
        <translation>已將貼文置頂。</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been removed.</source>
        <translation>已取消置頂貼文。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>確定要刪除投票嗎？
刪除後，任何人都無法再投票。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete posts?</source>
        <translation>確定要永久刪除這則貼文嗎？</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票已刪除。</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>您沒有在所選群組發布貼文的權限。</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the post?</source>
        <translation>要編輯這則貼文嗎？</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>已複製貼文編號。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已儲存至%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0的空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>無法將檔案儲存至%0。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this comment?</source>
        <translation>確定要永久刪除這則留言嗎？</translation>
    </message>
    <message>
        <source>You already have a working window. Are you sure you want to cancel and go?</source>
        <translation>另一個視窗有尚未儲存的變更。要捨棄變更並繼續嗎？</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已讀</translation>
    </message>
    <message>
        <source>Like peoples (%0)</source>
        <translation>讚（%0）</translation>
    </message>
    <message>
        <source>Subscribe to the group feed to see a list of people who have read it.</source>
        <translation>訂閱群組動態即可查看已讀者。</translation>
    </message>
    <message>
        <source>Readed peoples</source>
        <translation>已讀者</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未讀</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>前往投票</translation>
    </message>
    <message>
        <source>You can participate in voting by subscribing to the group feed.</source>
        <translation>訂閱群組動態即可投票。</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已刪除。</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已結束，請查看結果。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票者可新增選項</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複選</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message numerus="yes">
        <source>%0 people read</source>
        <translation>
            <numerusform>%0人已讀</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
</context>
<context>
    <name>FeedFileList</name>
    <message>
        <source>Save to pc</source>
        <translation>儲存至電腦</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>儲存至雲端硬碟</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>轉傳</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (已刪除的檔案)</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始檔案已刪除或無法使用。</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>未選取任何項目。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>此檔案已過期。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>FeedGroupListItemDelegate</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>[Functional-Unit]</source>
        <translation>[功能單位]</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>固定群組</translation>
    </message>
</context>
<context>
    <name>FeedGroupListWidget</name>
    <message>
        <source>There are no favorite group feeds.</source>
        <translation>沒有我的最愛群組動態。</translation>
    </message>
    <message>
        <source>Try group feed favorites
from the entire group feed list.</source>
        <translation>請從所有群組動態的清單中
加入我的最愛。</translation>
    </message>
    <message>
        <source>There is no group feed created.</source>
        <translation>尚未建立任何群組動態。</translation>
    </message>
</context>
<context>
    <name>FeedGroupNameDlg</name>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>請輸入群組動態名稱。</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>群組動態簡介（選填）</translation>
    </message>
    <message>
        <source>Access Setting</source>
        <translation>存取權限</translation>
    </message>
    <message>
        <source>Private Groupfeed</source>
        <translation>私人群組動態</translation>
    </message>
    <message>
        <source>Public Groupfeed</source>
        <translation>公開群組動態</translation>
    </message>
    <message>
        <source>This is a groupfeed that only invited members can see.
Private group feeds cannot be changed to public later.</source>
        <translation>只有受邀成員可以看到私人群組動態。
之後無法改為公開。</translation>
    </message>
    <message>
        <source>This is a group feed that anyone other than groupfeed members can see.</source>
        <translation>所有人都能看到公開群組動態，無論是否為成員。</translation>
    </message>
    <message>
        <source>Invited Members</source>
        <translation>受邀成員</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Select the members to invite to the groupfeed.</source>
        <translation>請選擇要邀請的成員。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>建立群組動態</translation>
    </message>
    <message>
        <source>If it is created as a public group feed, all employees of Quobarra can see the post.
If you don&apos;t want it, please create a private group feed.</source>
        <translation>Quobarra 的所有人都能看到公開群組動態的貼文。
如果您不希望如此，請建立私人群組動態。</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>設定封面圖片</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>成員</translation>
    </message>
    <message numerus="yes">
        <source>peoples</source>
        <translation type="vanished">
            <numerusform> 人</numerusform>
        </translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>邀請成員</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>請輸入群組動態名稱。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>最多只能邀請%0人。</translation>
    </message>
    <message>
        <source>Create succeed a feed group.</source>
        <translation>已建立群組動態。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>無法邀請此使用者。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分使用者無法邀請。要略過他們繼續嗎？</translation>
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
        <translation>儲存空間不足，無法上傳檔案。</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>群組動態名稱只能包含文字。</translation>
    </message>
    <message>
        <source>aleady exist groupname.
retry input groupname.</source>
        <translation>已有相同名稱的群組動態。
請輸入其他名稱。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>群組成員過多。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingDlg</name>
    <message>
        <source>FeedGroupOrderingCation</source>
        <translation>變更我的最愛順序</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>發生未知的錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Would you like to close the window without saving your changes?</source>
        <translation>尚未儲存變更。
要關閉視窗嗎？</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新增資料夾</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingList</name>
    <message>
        <source>Enter a folder name.</source>
        <translation>請輸入資料夾名稱。</translation>
    </message>
    <message>
        <source>The folder name you entered is already in use.
Try using a different name.</source>
        <translation>您輸入的資料夾名稱已在使用中。
請使用其他名稱。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>建立資料夾</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>編輯資料夾</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?
When you delete a folder,
all sub-items are released from Favorites.</source>
        <translation>確定要刪除資料夾嗎？
其中的群組動態將從我的最愛中移除。</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserDlg</name>
    <message>
        <source>Members</source>
        <translation>成員</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Name search</source>
        <translation>依姓名搜尋</translation>
    </message>
    <message>
        <source>Members (%0)</source>
        <translation>成員（%0）</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>You do not have permission to invite members.</source>
        <translation>您沒有邀請成員的權限。</translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>邀請成員</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>最多只能邀請%0人。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>群組成員過多。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>無法邀請此使用者。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分使用者無法邀請。要略過他們繼續嗎？</translation>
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
        <translation>沒有符合搜尋的結果。</translation>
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
        <translation>管理員</translation>
    </message>
</context>
<context>
    <name>FeedImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>檢視圖片</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>貼文</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>符合視窗大小</translation>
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
        <translation>刪除已讀通知</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>目前沒有新通知！
收到通知時會顯示在這裡。</translation>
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
            <numerusform>%0和其他%2人在%1發布了貼文。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0在%1發布了貼文。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in your posting with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人在您的貼文留言。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0在您的貼文留言。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in %1&apos;s posting with %2 others.</source>
        <translation>
            <numerusform>%0和其他%2人在%1的貼文留言。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0在%1的貼文留言。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to your comment with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人回覆了您的留言。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0回覆了您的留言。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0和其他%2人回覆了%1的留言。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0回覆了%1的留言。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to comment with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人回覆了留言。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0回覆了留言。</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your posting with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人對您的貼文按讚。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your posting.</source>
        <translation>%0對您的貼文按讚。</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your comment with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人對您的留言按讚。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your comment.</source>
        <translation>%0對您的留言按讚。</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0在貼文中標註了您。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply with %1 others.</source>
        <translation>
            <numerusform>%0和其他%1人在留言中標註了您。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0在留言中標註了您。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply in %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0和其他%2人在回覆%1的留言時標註了您。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0在回覆%1的留言時標註了您。</translation>
    </message>
    <message>
        <source>You are automatically invited to groupfeed %0.</source>
        <translation>您已自動受邀加入群組動態%0。</translation>
    </message>
    <message>
        <source>%0 invite you in %1.</source>
        <translation>%0邀請您加入群組動態%1。</translation>
    </message>
    <message>
        <source>%0 banish you in %1.</source>
        <translation>%0將您從%1移除。</translation>
    </message>
    <message>
        <source>%0 set the manager in %1.</source>
        <translation>%0將您設為%1的管理員。</translation>
    </message>
    <message>
        <source>%0 release the manager in %1.</source>
        <translation>%0已取消您在%1的管理員身分。</translation>
    </message>
    <message>
        <source>%0 change notice board&apos;s name %1 to %2.</source>
        <translation>%0將群組名稱從%1變更為%2。</translation>
    </message>
</context>
<context>
    <name>FeedListGuideItemWidget</name>
    <message>
        <source>Like 0</source>
        <translation>讚 0</translation>
    </message>
    <message>
        <source>Reply 0</source>
        <translation>留言 0</translation>
    </message>
    <message>
        <source>Now you can create an feed.</source>
        <translation>現在您可以撰寫貼文了。</translation>
    </message>
    <message>
        <source>Share a video, image and file containing the job description,</source>
        <translation>分享與工作相關的影片、圖片和檔案，</translation>
    </message>
    <message>
        <source>Please share your thoughts with like and comment!</source>
        <translation>並透過按讚和留言分享您的想法！</translation>
    </message>
    <message>
        <source>You have created a %0 team!</source>
        <translation>您已建立團隊%0！</translation>
    </message>
    <message>
        <source>Create a feed group,</source>
        <translation>建立群組動態，</translation>
    </message>
    <message>
        <source>Take advantage of the variety the job.</source>
        <translation>運用在各種工作上。</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>顯示更多</translation>
    </message>
    <message>
        <source>Create a feed group</source>
        <translation>建立群組動態</translation>
    </message>
    <message>
        <source>Create the first feed</source>
        <translation>撰寫第一則貼文</translation>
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
        <translation>讚</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>留言</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已刪除。</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[投票] %0</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已結束，請查看結果。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票者可新增選項</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複選</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Total files :</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>取消訂閱</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>訂閱</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0則貼文</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform> 位成員</numerusform>
        </translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人</translation>
    </message>
</context>
<context>
    <name>FeedListView</name>
    <message>
        <source>Favorite</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>Invite members</source>
        <translation>邀請成員</translation>
    </message>
    <message>
        <source>File box</source>
        <translation>檔案匣</translation>
    </message>
    <message>
        <source>Groupfeed setting</source>
        <translation>群組動態設定</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新視窗中開啟</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>複製貼文編號</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
    </message>
    <message>
        <source>There is no articles.</source>
        <translation>沒有任何貼文。</translation>
    </message>
</context>
<context>
    <name>FileDownloadDlg</name>
    <message>
        <source>Open File</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>儲存附件</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>OpenFolder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始檔案已刪除或無法使用。</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>無法下載檔案。
請再試一次。</translation>
    </message>
    <message>
        <source>File download has been canceled.</source>
        <translation>已取消下載。</translation>
    </message>
    <message>
        <source>File Open is fail. Please try again.</source>
        <translation>無法開啟檔案。
請再試一次。</translation>
    </message>
    <message>
        <source>File download is fail. This authorization may be missing or its contents will be deleted.</source>
        <translation>無法下載檔案。
您沒有權限，或檔案已刪除。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>backup has been completed.</source>
        <translation>備份已完成。</translation>
    </message>
    <message>
        <source>The file did not arrive whole. Please try again.</source>
        <translation>檔案未完整接收，請再試一次。</translation>
    </message>
</context>
<context>
    <name>FileForwardDlg</name>
    <message>
        <source>File Forward</source>
        <translation>轉傳檔案</translation>
    </message>
    <message>
        <source>Groupfeed</source>
        <translation>群組動態</translation>
    </message>
    <message>
        <source>Chatroom</source>
        <translation>聊天室</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>選取成員</translation>
    </message>
    <message>
        <source>Would you like to forward the file?</source>
        <translation>要轉傳檔案嗎？</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>您沒有在所選群組發布貼文的權限。</translation>
    </message>
</context>
<context>
    <name>FileRecvDlg</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自動接受</translation>
    </message>
    <message>
        <source>FileRecvDlgCaption</source>
        <translation>接收檔案</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>已連線至 %0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>cancel by sender.</source>
        <translation>傳送者已取消傳輸。</translation>
    </message>
    <message>
        <source>%0 is trying to transfer files. Would you like to receive?</source>
        <translation>%0要傳送檔案給您。要接受嗎？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is a large file transfer request.</source>
        <translation>有人要傳送大型檔案給您。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>要將所有下載內容都儲存至此資料夾嗎？
（可在設定中變更。）</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>未接收</translation>
    </message>
    <message>
        <source>file write error.</source>
        <translation>檔案寫入錯誤。</translation>
    </message>
    <message>
        <source>%1 of %2 files did not arrive.</source>
        <translation>%2個檔案中有%1個未送達。</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>傳輸已停止：%0傳送了此程式無法讀取的資料。</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>與 %0 的連線已中斷</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0 已取消傳輸</translation>
    </message>
</context>
<context>
    <name>FileSendDlg</name>
    <message>
        <source>FileSendDlgCaption</source>
        <translation>傳送檔案</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>已連線至 %0</translation>
    </message>
    <message>
        <source>prepare to send.</source>
        <translation>準備傳送檔案。</translation>
    </message>
    <message>
        <source>Waiting for %0&apos;s response.</source>
        <translation>正在等待%0回應。</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未傳送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>cancel by receiver.</source>
        <translation>接收者已取消傳輸。</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>file size error.</source>
        <translation>檔案大小錯誤。</translation>
    </message>
    <message>
        <source>socekt write error.</source>
        <translation>傳送時連線中斷。</translation>
    </message>
    <message>
        <source>You can not read the file you want to transfer. Please check it and try again.</source>
        <translation>無法讀取要傳送的檔案，請再試一次。</translation>
    </message>
    <message>
        <source>%1 of %2 items were not sent.</source>
        <translation>%2個檔案中有%1個未傳送。</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>傳輸已停止：%0傳送了此程式無法讀取的資料。</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>與 %0 的連線已中斷</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0 已取消傳輸</translation>
    </message>
</context>
<context>
    <name>FileTransDlg</name>
    <message>
        <source>Auto Accept</source>
        <translation>自動接受</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>user : %0, size : %1 / %2, speed : %3, remain time : %4</source>
        <translation>使用者：%0，大小：%1 / %2，速度：%3，剩餘時間：%4</translation>
    </message>
    <message>
        <source>%0 hours %1 minutes %2 seconds</source>
        <translation>%0 小時 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>%0 seconds</source>
        <translation>%0 秒</translation>
    </message>
    <message>
        <source>%0 minutes %1 seconds</source>
        <translation>%0 分 %1 秒</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>file rename error.</source>
        <translation>無法重新命名。</translation>
    </message>
    <message>
        <source>Could not connect to %0.</source>
        <translation>無法連線至 %0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>檔案</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>狀態</translation>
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
        <translation>您沒有權限。</translation>
    </message>
</context>
<context>
    <name>GroupListWidget</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>搜尋群組動態</translation>
    </message>
    <message>
        <source>GroupFeed, Folder Name Search</source>
        <translation>搜尋群組動態和資料夾</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>All Feedgroups</source>
        <translation>所有群組動態</translation>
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
            <numerusform>%0分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Hour</source>
        <translation>
            <numerusform>%0小時前</numerusform>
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
        <translation>上午 %0:%1</translation>
    </message>
    <message>
        <source>PM %0:</source>
        <translation>下午 %0:%1</translation>
    </message>
    <message>
        <source>AM %0hour</source>
        <translation type="vanished">上午 %0:%1</translation>
    </message>
    <message>
        <source>PM %0hour</source>
        <translation type="vanished">下午 %0:%1</translation>
    </message>
    <message>
        <source>%0min</source>
        <translation type="vanished">%0分鐘</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>tus</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>週日</translation>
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
        <translation>開啟 Dovra 資料夾</translation>
    </message>
    <message>
        <source>WriteButtonTooltip</source>
        <translation>撰寫貼文</translation>
    </message>
    <message>
        <source>MakeGroup</source>
        <translation>新增群組動態</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>公開群組動態</translation>
    </message>
    <message>
        <source>switch to lock mode</source>
        <translation>立即鎖定</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>customer support</source>
        <translation>客戶支援</translation>
    </message>
    <message>
        <source>make team</source>
        <translation>建立團隊</translation>
    </message>
    <message>
        <source>homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>about</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>notices</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Admin page</source>
        <translation>管理頁面</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>MiniMode</source>
        <translation>迷你模式</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Switch minimode</source>
        <translation>切換為迷你模式</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>請輸入搜尋字詞</translation>
    </message>
    <message>
        <source>FeedNotification</source>
        <translation>動態通知</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>檔案匣</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>雲端硬碟</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>VoteBox</source>
        <translation>投票匣</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>待辦事項</translation>
    </message>
    <message>
        <source>NoteBox</source>
        <translation>便條匣</translation>
    </message>
    <message>
        <source>Feed list</source>
        <translation>動態清單</translation>
    </message>
    <message>
        <source>Partner &amp; Chat</source>
        <translation>同事與聊天</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>個人資料設定</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>團隊資訊與切換</translation>
    </message>
    <message>
        <source>GroupList</source>
        <translation>群組動態</translation>
    </message>
    <message>
        <source>NewsFeed</source>
        <translation>最新動態</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>我的貼文</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0在貼文中標註了您。</translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0在%1發布了貼文。</translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0在您的貼文留言。</translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0在%1的貼文留言。</translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0回覆了您的留言。</translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0回覆了%1的留言。</translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0回覆了留言。</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0在留言中標註了您。</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0在回覆%1的留言時標註了您。</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>重新傳送</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回覆</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>轉寄</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>新增便條</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Switch normalmode</source>
        <translation>切換為一般模式</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>Would you like to subscribe to the &apos;%0&apos; group feed?</source>
        <translation>要訂閱「%0」群組動態嗎？</translation>
    </message>
    <message>
        <source>Would you like to unsubscribe to the &apos;%0&apos; group feed?</source>
        <translation>要取消訂閱「%0」群組動態嗎？</translation>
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
        <translation>請先指定其他管理員再退出。</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>您是最後一位成員，退出後群組將會刪除。
確定要退出嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>退出後，您將失去管理員權限。確定要退出嗎？</translation>
    </message>
    <message>
        <source>Invite Team</source>
        <translation>邀請加入團隊</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>The file size is zero. Please try again.</source>
        <translation>檔案是空的。</translation>
    </message>
    <message>
        <source>Please select below the 100MB file.</source>
        <translation>請選擇小於 100 MB 的檔案。</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>確定要登出嗎？</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>建立團隊</translation>
    </message>
    <message>
        <source>Are you sure you want to switch to QBMessenger user?</source>
        <translation>要切換為 QBMessenger 嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to switch QBArimi user?</source>
        <translation>要切換為 QBArimi 嗎？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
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
        <translation>無法開啟 Dovra 資料夾。
請在設定中檢查資料夾路徑。</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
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
        <translation>離線</translation>
    </message>
</context>
<context>
    <name>ImageAttachList</name>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>一次最多可附加%0個檔案。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>每個檔案最大為%0。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一次附加的檔案總計最多為%0。</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>已附加此檔案。</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (已刪除的檔案)</translation>
    </message>
    <message>
        <source>There are no attachments.
Press the button below and attach a file.</source>
        <translation>沒有任何附件。
請使用下方按鈕附加檔案。</translation>
    </message>
</context>
<context>
    <name>ImageCropDlg</name>
    <message>
        <source>ImageCropDlg</source>
        <translation>裁切相片</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>裁切</translation>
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
        <translation>縮小</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>ImageViewerCaption</source>
        <translation>檢視圖片</translation>
    </message>
    <message>
        <source>Show Always</source>
        <translation>最上層顯示</translation>
    </message>
    <message>
        <source>original</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>儲存至電腦</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>儲存至雲端硬碟</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>檔案匣</translation>
    </message>
    <message>
        <source>This item does not have an attached image.</source>
        <translation>此項目沒有圖片。</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始檔案已刪除或無法使用。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>Please play in a separate player after you save the file.</source>
        <translation>若要觀看，請先儲存檔案，再使用其他播放程式播放。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Image was copied.</source>
        <translation>已複製圖片。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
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
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>未選取任何同事。</translation>
    </message>
    <message>
        <source>Duplicate users are excluded from the selected member list, so a total of %0 users is applied.</source>
        <translation>重複選取的人員只計算一次：共%0人。</translation>
    </message>
    <message>
        <source>member</source>
        <translation>成員</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>沒有符合搜尋的結果。</translation>
    </message>
    <message>
        <source>Go to my department</source>
        <translation>前往我的部門</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>進階同事搜尋</translation>
    </message>
    <message>
        <source>exclude contractor</source>
        <translation>排除約聘人員</translation>
    </message>
</context>
<context>
    <name>KeptDrafts</name>
    <message>
        <source>Part of what you were writing before the sign-out could not be read back.</source>
        <translation>登出前正在撰寫的部分內容無法讀取。</translation>
    </message>
    <message>
        <source>What the file held is kept in %1.</source>
        <translation>檔案的內容保存在 %1。</translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation>開放原始碼授權</translation>
    </message>
    <message>
        <source>THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD PARTY SOFTWARE THAT MAYE CONTAINED IN THIS APPLICATION.</source>
        <translation>以下列出本應用程式可能包含之第三方軟體的著作權聲明。</translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>Connect to messenger server.</source>
        <translation>正在連線至伺服器...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Could not connect the messenger system.
Please check your PC network configuration and try again.

Do you try again?</source>
        <translation>無法連線至伺服器。
請檢查此電腦的網路連線。

要再試一次嗎？</translation>
    </message>
    <message>
        <source>Login in progress...</source>
        <translation>登入中...</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>為保護您的隱私，請只在自己的電腦上使用，不要在共用電腦上使用。</translation>
    </message>
    <message>
        <source>Zentro Login</source>
        <translation>Zentro 登入</translation>
    </message>
    <message>
        <source>%0 Login</source>
        <translation>%0 登入</translation>
    </message>
    <message>
        <source>SSO Login</source>
        <translation>SSO 登入</translation>
    </message>
    <message>
        <source>General Login</source>
        <translation>一般登入</translation>
    </message>
    <message>
        <source>ID Login</source>
        <translation>使用 ID 登入</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Another account</source>
        <translation>使用其他帳號</translation>
    </message>
    <message>
        <source>Automatically Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Reissue password</source>
        <translation>重設密碼</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解除鎖定</translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation>解鎖密碼</translation>
    </message>
    <message>
        <source>Lock password reset request</source>
        <translation>申請重設解鎖密碼</translation>
    </message>
    <message>
        <source>QB sso login</source>
        <translation>QB SSO 登入</translation>
    </message>
    <message>
        <source>This is the employee integrated login screen.
If integrated login is not supported, please log in with your account (ID).</source>
        <translation>這是員工專用的整合登入畫面。
無法使用整合登入時，請使用您的 ID 登入。</translation>
    </message>
    <message>
        <source>WensoTalk password setting guide for employees
1. Log in to WensoTalk after integrated login
2. Menu button on the top right &gt; WensoTalk password setting menu</source>
        <translation>設定 WensoTalk 密碼（員工）
1. 使用整合登入方式登入 WensoTalk
2. 右上角的選單按鈕 &gt; WensoTalk 密碼設定</translation>
    </message>
    <message>
        <source>WensoTalk password</source>
        <translation>WensoTalk 密碼</translation>
    </message>
    <message>
        <source>Password reset request for partner</source>
        <translation>合作夥伴密碼重設申請</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>個人編號</translation>
    </message>
    <message>
        <source>login email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>員工編號</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Groupware Password</source>
        <translation>群組軟體密碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>The application is locked</source>
        <translation>應用程式已鎖定</translation>
    </message>
    <message>
        <source>&lt;Caps Lock&gt; is ON</source>
        <translation>Caps Lock 已開啟</translation>
    </message>
    <message>
        <source>Trying sso login...</source>
        <translation>正在嘗試 SSO 登入...</translation>
    </message>
    <message>
        <source>SSO login failed!
Please check your sso client.</source>
        <translation>SSO 登入失敗。
請檢查您的 SSO 用戶端。</translation>
    </message>
    <message>
        <source>please enter your employee id.</source>
        <translation>請輸入您的員工編號。</translation>
    </message>
    <message>
        <source>please enter your id.</source>
        <translation>請輸入您的 ID。</translation>
    </message>
    <message>
        <source>please enter your email address.</source>
        <translation>請輸入您的電子郵件地址。</translation>
    </message>
    <message>
        <source>This email format is incorrect.</source>
        <translation>電子郵件地址格式不正確。</translation>
    </message>
    <message>
        <source>please enter your password.</source>
        <translation>請輸入您的密碼。</translation>
    </message>
    <message>
        <source>Can not connect to server.</source>
        <translation>無法連線至伺服器。</translation>
    </message>
    <message>
        <source>After 90 days after password change, password change is required.
If you press the OK button, go to the Change Password screen.</source>
        <translation>您的密碼已使用超過 90 天，必須變更。
請按 [確定] 變更密碼。</translation>
    </message>
    <message>
        <source>You cannot log in with the default password.
Please change your password and log in again.</source>
        <translation>無法使用預設密碼登入。
請變更密碼後重新登入。</translation>
    </message>
    <message>
        <source>You cannot log in with a password changed 90 days ago.
Please change your password and log in again.</source>
        <translation>無法使用超過 90 天未變更的密碼登入。
請變更密碼後重新登入。</translation>
    </message>
    <message>
        <source>The password is incorrect.
Login is limited during input error 5 times or more.</source>
        <translation>密碼不正確。
輸入錯誤 5 次後將無法登入。</translation>
    </message>
    <message>
        <source>Password input error Login is limited above 5 times.
Please reissue password.</source>
        <translation>密碼輸入錯誤 5 次，已無法登入。
請重設您的密碼。</translation>
    </message>
    <message>
        <source>the employee id or password is incorrect.</source>
        <translation>員工編號或密碼不正確。</translation>
    </message>
    <message>
        <source>the ID or password is incorrect.</source>
        <translation>ID 或密碼不正確。</translation>
    </message>
    <message>
        <source>the email or password is incorrect.</source>
        <translation>電子郵件地址或密碼不正確。</translation>
    </message>
    <message>
        <source>Invalid Client.</source>
        <translation>服務不接受此程式。
請聯絡您的管理員。</translation>
    </message>
    <message>
        <source>Dormant account notice</source>
        <translation>休眠帳號</translation>
    </message>
    <message>
        <source>Your account turned into dormant status to comply privacy policy. Would you like to activate you account?</source>
        <translation>依據隱私權政策，您的帳號已轉為休眠狀態。要重新啟用帳號嗎？</translation>
    </message>
    <message>
        <source>Zentro service has ended and you cannot log in.</source>
        <translation>Zentro 服務已終止，您無法再登入。</translation>
    </message>
    <message>
        <source>Password reissue is required. Click &apos;OK&apos; to go to the reissue page.</source>
        <translation>您必須重設密碼。請按 [確定] 開啟重設頁面。</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the manager corrects the input date in PMS team member management, it will be applied the next day.)</source>
        <translation>帳號到期日之後將無法登入。
（若管理員在 PMS 團隊成員管理中修正日期，將於隔天生效。）</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the administrator corrects the input date on the administrator page, it will be applied the next day.)</source>
        <translation>帳號到期日之後將無法登入。
（若管理員在管理頁面中修正日期，將於隔天生效。）</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.</source>
        <translation>帳號到期日之後將無法登入。</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>工作階段已過期，請重新登入。</translation>
    </message>
    <message>
        <source>You can not connect to the server with an unknown error.</source>
        <translation>發生未知的錯誤，無法連線至伺服器。</translation>
    </message>
    <message>
        <source>Personal Information Collection Agreement</source>
        <translation>同意蒐集個人資料</translation>
    </message>
    <message>
        <source>Agreed. Please log in again.</source>
        <translation>感謝您的同意，請重新登入。</translation>
    </message>
    <message>
        <source>If you do not agree, you will not be able to login.</source>
        <translation>若不同意，將無法登入。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>客戶支援</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>You can reissue password after logout.
Do you want to log out?</source>
        <translation>登出後即可重設密碼。
要登出嗎？</translation>
    </message>
    <message>
        <source>The connection to the service is back. Please sign in again.</source>
        <translation>與服務的連線已恢復。請重新登入。</translation>
    </message>
</context>
<context>
    <name>LongMsgView</name>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>對話</translation>
    </message>
</context>
<context>
    <name>MCPage</name>
    <message>
        <source>The settings could not be saved:
%0</source>
        <translation>無法儲存設定：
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
        <translation>傳送便條</translation>
    </message>
    <message>
        <source>Show profile</source>
        <translation>檢視個人資料</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Quick chat</source>
        <translation>快速聊天</translation>
    </message>
    <message>
        <source>On(Press CapsLock twice)</source>
        <translation>開啟（按兩下 Caps Lock）</translation>
    </message>
    <message>
        <source>The exit room</source>
        <translation>已退出的聊天室</translation>
    </message>
    <message>
        <source>View chat rooms you left</source>
        <translation>顯示已退出的聊天室</translation>
    </message>
    <message>
        <source>Newline setting</source>
        <translation>換行</translation>
    </message>
    <message>
        <source>Newline with Shift+Enter / Send with Enter</source>
        <translation>Shift+Enter 換行，Enter 傳送</translation>
    </message>
    <message>
        <source>Newline with Enter / Send with Ctrl+S or Shift/Ctrl+Enter</source>
        <translation>Enter 換行，Ctrl+S 或 Shift/Ctrl+Enter 傳送</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>同事</translation>
    </message>
    <message>
        <source>Item display</source>
        <translation>在清單中顯示</translation>
    </message>
    <message>
        <source>Show jobtitle</source>
        <translation>顯示職稱</translation>
    </message>
    <message>
        <source>Show position</source>
        <translation>顯示職位</translation>
    </message>
    <message>
        <source>Show duty</source>
        <translation>顯示負責業務</translation>
    </message>
    <message>
        <source>Show status Message</source>
        <translation>顯示狀態訊息</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>Show member favorites tree</source>
        <translation>顯示我的最愛</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Open chatting after searching for member</source>
        <translation>從同事搜尋開啟聊天</translation>
    </message>
    <message>
        <source>Item behavior</source>
        <translation>按兩下的動作</translation>
    </message>
</context>
<context>
    <name>MCPageFile</name>
    <message>
        <source>Download Path</source>
        <translation>下載資料夾</translation>
    </message>
    <message>
        <source>Specify download path for each download</source>
        <translation>每次下載時詢問儲存位置</translation>
    </message>
    <message>
        <source>Download to specified download path</source>
        <translation>將下載內容儲存至此資料夾</translation>
    </message>
    <message>
        <source>Download Window</source>
        <translation>下載視窗</translation>
    </message>
    <message>
        <source>close window after file download</source>
        <translation>下載檔案後關閉視窗</translation>
    </message>
    <message>
        <source>Folder auto open after file download</source>
        <translation>下載完成後自動開啟資料夾</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自動接受</translation>
    </message>
    <message>
        <source>Receiving automatically when receiving files</source>
        <translation>自動接收大型檔案</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>儲存空間</translation>
    </message>
    <message>
        <source>clear cache</source>
        <translation>清除快取</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>您無法寫入此資料夾。</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra 資料夾路徑</translation>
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
        <translation>永不</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>3 min</source>
        <translation>3 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分鐘</translation>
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
        <translation>啟動</translation>
    </message>
    <message>
        <source>AutoPlay at Windows start up</source>
        <translation>登入電腦時自動啟動</translation>
    </message>
    <message>
        <source>Automatically Log In at service start up</source>
        <translation>程式啟動時自動登入</translation>
    </message>
    <message>
        <source>GroupFeed ViewMode</source>
        <translation>群組動態檢視</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>minimization</source>
        <translation>精簡</translation>
    </message>
    <message>
        <source>Skin Color</source>
        <translation>主題顏色</translation>
    </message>
    <message>
        <source>Quick window</source>
        <translation>快速視窗</translation>
    </message>
    <message>
        <source>On(Press Pause twice)</source>
        <translation>開啟（按兩下 Pause）</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>自動鎖定</translation>
    </message>
    <message>
        <source>Application auto lock if inactive for</source>
        <translation>閒置時自動鎖定</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>解鎖密碼</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>為保護您的隱私，請只在自己的電腦上使用，不要在共用電腦上使用。</translation>
    </message>
    <message>
        <source>Exit and restart %0 and the text size will be applied.</source>
        <translation>結束並重新啟動%0後，才會套用文字大小。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>The unlock password has been set.</source>
        <translation>已設定解鎖密碼。</translation>
    </message>
    <message>
        <source>If the unlock password is not set, the lock mode cannot be used.</source>
        <translation>設定解鎖密碼後才能使用鎖定功能。</translation>
    </message>
</context>
<context>
    <name>MCPageNotice</name>
    <message>
        <source>1min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3 分鐘</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 分鐘</translation>
    </message>
    <message>
        <source>Before 30min</source>
        <translation>30 分鐘前</translation>
    </message>
    <message>
        <source>Before 1hour</source>
        <translation>1 小時前</translation>
    </message>
    <message>
        <source>Before 3hour</source>
        <translation>3 小時前</translation>
    </message>
    <message>
        <source>Before 6hour</source>
        <translation>6 小時前</translation>
    </message>
    <message>
        <source>Before 12hour</source>
        <translation>12 小時前</translation>
    </message>
    <message>
        <source>Before 1day</source>
        <translation>1 天前</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <translation>關閉通知</translation>
    </message>
    <message>
        <source>Before 10min</source>
        <translation>10 分鐘前</translation>
    </message>
    <message>
        <source>Before 20min</source>
        <translation>20 分鐘前</translation>
    </message>
    <message>
        <source>Get notifications about Todo that aren&apos;t complete.</source>
        <translation>接收尚未完成的待辦事項通知。</translation>
    </message>
    <message>
        <source>Get notified before voting that you didn&apos;t participate in or when voting closes.</source>
        <translation>在尚未參與的投票截止前及截止時接收通知。</translation>
    </message>
    <message>
        <source>Get notified about upcoming events.</source>
        <translation>接收即將到來的行程通知。</translation>
    </message>
    <message>
        <source>Mobile notification</source>
        <translation>手機</translation>
    </message>
    <message>
        <source>Send a mobile notifications if inactive for</source>
        <translation>在電腦上閒置超過下列時間時通知手機</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>開啟音效</translation>
    </message>
    <message>
        <source>Arimi Sound on</source>
        <translation>通知時播放音效</translation>
    </message>
    <message>
        <source>Notification Window</source>
        <translation>通知視窗</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>上滑</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>彈跳</translation>
    </message>
    <message>
        <source>Groupfeed notification</source>
        <translation>群組動態</translation>
    </message>
    <message>
        <source>Chat notification</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>TodoAlarm</source>
        <translation>待辦事項</translation>
    </message>
    <message>
        <source>ScheduleAlarm</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>View</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Note notification</source>
        <translation>便條</translation>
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
        <translation>待辦事項截止日期</translation>
    </message>
    <message>
        <source>VoteAlarm</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Vote Deadline</source>
        <translation>投票截止</translation>
    </message>
    <message>
        <source>Schedule Deadline</source>
        <translation>行程開始</translation>
    </message>
    <message>
        <source>ViewContents</source>
        <translation>檢視內容</translation>
    </message>
    <message>
        <source>The note notification setting could not be saved.</source>
        <translation>無法儲存便條通知設定。</translation>
    </message>
    <message>
        <source>The reminder settings could not be saved.</source>
        <translation>無法儲存提醒設定。</translation>
    </message>
</context>
<context>
    <name>MainConfigDlg</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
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
        <translation>檔案</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Do you want to apply your changes?</source>
        <translation>要套用變更嗎？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you do not create the team,
then you can not use %1.
Do you want terminate this application?</source>
        <translation>沒有團隊就無法使用%1。
要結束程式嗎？</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>建立團隊</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>You are disconnected.
Check internet connection.</source>
        <translation>您已離線。
請檢查網際網路連線。</translation>
    </message>
    <message>
        <source>Your password has been changed. Retry login.</source>
        <translation>您的密碼已變更，請重新登入。</translation>
    </message>
    <message>
        <source>You have been signed out of another PC and forcibly logged out.</source>
        <translation>您已在其他電腦上登入，因此已從這裡登出。</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>工作階段已過期，請重新登入。</translation>
    </message>
    <message>
        <source>This personal number does not exist or has been deleted.
Please check and re-enter.</source>
        <translation>此個人編號不存在或已刪除。
請確認後重新輸入。</translation>
    </message>
    <message>
        <source>Session is dropped. logout.</source>
        <translation>工作階段已結束，您已登出。</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours.</source>
        <translation>%1因 %2 小時未使用系統，已自動登出。</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours %3 minutes.</source>
        <translation>%1因 %2 小時 %3 分鐘未使用系統，已自動登出。</translation>
    </message>
    <message>
        <source>No web browser could be started to open the page.
Please check the default web browser of your desktop.</source>
        <translation>無法啟動網頁瀏覽器開啟此頁面。
請檢查電腦的預設網頁瀏覽器。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>%0 keeps running in the notification area. Click its icon to open it again; Quit in the icon&apos;s menu ends it.</source>
        <translation>%0 會繼續在通知區域中執行。按一下其圖示可再次開啟；選擇圖示選單中的「結束」可結束程式。</translation>
    </message>
    <message>
        <source>What you were writing has been kept and will open again when you sign in.</source>
        <translation>您正在撰寫的內容已保存，下次登入時會重新開啟。</translation>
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
        <translation>重設密碼</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation>行動電話號碼</translation>
    </message>
    <message>
        <source>Get a verification code</source>
        <translation>取得驗證碼</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>輸入驗證碼</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please enter your ID and mobile phone number.</source>
        <translation>請輸入您的 ID 和行動電話號碼。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Certification code has been sent to your phone.</source>
        <translation>驗證碼已傳送至您的手機。</translation>
    </message>
    <message>
        <source>ID and mobile phone number are incorrect.</source>
        <translation>ID 與行動電話號碼不符。</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>剩餘有效時間</translation>
    </message>
    <message>
        <source>The verification code has expired.
Please receive the verification code again.</source>
        <translation>驗證碼已過期。
請重新取得驗證碼。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>請輸入驗證碼。</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>驗證碼不正確。</translation>
    </message>
    <message>
        <source>Your password has been reset.
The password is saved to the clipboard.
Please change your temporary password after logging in.</source>
        <translation>您的密碼已重設。
密碼已複製到剪貼簿。
請在登入後變更您的臨時密碼。</translation>
    </message>
    <message>
        <source>Temporary password</source>
        <translation>臨時密碼</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>已複製到剪貼簿。</translation>
    </message>
</context>
<context>
    <name>MorvTalkUtil</name>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Start a video conference.
Click the [%0] button to join the video conference.</source>
        <translation>視訊會議已開始。
請按 [%0] 加入會議。</translation>
    </message>
    <message>
        <source>Attend a video conference</source>
        <translation>加入視訊會議</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>MsgListItemDelegate</name>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票已結束，請查看結果。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票者可新增選項</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複選</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>回覆我的訊息</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>回覆%0的訊息</translation>
    </message>
    <message>
        <source>AllView</source>
        <translation>檢視全部</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>前往投票</translation>
    </message>
    <message>
        <source>The file has been deleted.</source>
        <translation>檔案已刪除。</translation>
    </message>
    <message>
        <source>Files that have expired periods</source>
        <translation>此檔案已過期</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>儲存至電腦</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>儲存至雲端硬碟</translation>
    </message>
</context>
<context>
    <name>MsgListModel</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>sir</source>
        <translation></translation>
    </message>
    <message>
        <source>%0 has invited %1 and %2 others.</source>
        <translation>%0邀請了%1和其他%2人。</translation>
    </message>
    <message>
        <source>%0 invite %1.</source>
        <translation>%0邀請了%1。</translation>
    </message>
    <message>
        <source>%0 quit.</source>
        <translation>%0已退出。</translation>
    </message>
    <message>
        <source>%0 banish %1.</source>
        <translation>%0已移除%1。</translation>
    </message>
    <message>
        <source>This message has been deleted.</source>
        <translation>已刪除的訊息。</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>此投票已刪除。</translation>
    </message>
</context>
<context>
    <name>MsgListView</name>
    <message>
        <source>All Select</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>CopyText</source>
        <translation>複製文字</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>轉傳</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回覆</translation>
    </message>
    <message>
        <source>Delete from all rooms</source>
        <translation>為所有人刪除</translation>
    </message>
    <message>
        <source>Delete only in my room</source>
        <translation>只為我刪除</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>儲存至電腦</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>儲存至雲端硬碟</translation>
    </message>
    <message>
        <source>Register Schedule</source>
        <translation>新增至行事曆</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>新增為待辦事項</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>原始檔案已刪除或無法使用。</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>原始訊息已刪除。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>確定要刪除投票嗎？
刪除後，任何人都無法再投票。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>確定要刪除投票嗎？
投票將從您的投票匣移除，您也無法再參與投票。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected message? Deleted messages apply to all chat rooms.</source>
        <translation>確定要為所有人刪除選取的訊息嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected messages? Messages you delete will only be in your chat room, not in the members room.</source>
        <translation>確定要刪除選取的訊息嗎？訊息只會為您刪除，其他成員仍可看到。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Failed to delete message.</source>
        <translation>無法刪除訊息。</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票已刪除。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已儲存至%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0的空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>無法將檔案儲存至%0。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>此檔案已過期。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>對話</translation>
    </message>
    <message>
        <source>All View</source>
        <translation>檢視全部</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
    </message>
    <message>
        <source>Invalid link.</source>
        <translation>此連結無效。</translation>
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
        <translation>返回訊息</translation>
    </message>
</context>
<context>
    <name>MyCloudDlg</name>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>從雲端硬碟附加</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名稱</translation>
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
        <translation>暫存區</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開啟</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>已選取%0個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyCloudTreeWidget</name>
    <message>
        <source>there are no files in the current path.</source>
        <translation>此資料夾是空的。</translation>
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
        <translation>副本</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>密件副本</translation>
    </message>
    <message>
        <source>Please enter a subject. (options)</source>
        <translation>主旨（選填）</translation>
    </message>
    <message>
        <source>Leave a note for your colleagues.</source>
        <translation>留下便條給您的同事吧。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>附加檔案</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>從雲端硬碟附加</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>螢幕擷取</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>附加投票</translation>
    </message>
    <message>
        <source>Reserve Send</source>
        <translation>預約傳送</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Clear style</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>寄件人：</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>及其他%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent date:</source>
        <translation>傳送時間：</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>收件人：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>主旨：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>內容：</translation>
    </message>
    <message>
        <source>Press [+]button to enter recipients.</source>
        <translation>請點選人像圖示新增收件人。</translation>
    </message>
    <message>
        <source>Press [+]button to enter cc.</source>
        <translation>請點選人像圖示新增副本收件人。</translation>
    </message>
    <message>
        <source>Press [+]button to enter bcc.</source>
        <translation>請點選人像圖示新增密件副本收件人。</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>請選擇未來的時間。</translation>
    </message>
    <message>
        <source>Please enter a recipient.</source>
        <translation>請輸入收件人。</translation>
    </message>
    <message>
        <source>The note has no title.
Are you sure you want to send a note?</source>
        <translation>此便條沒有主旨。
仍要傳送嗎？</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（無主旨）</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>請輸入內容。</translation>
    </message>
    <message>
        <source>You can not send note more than %0 people.</source>
        <translation>每則便條最多只能傳送給%0人。</translation>
    </message>
    <message>
        <source>A note has been sent.</source>
        <translation>已傳送便條。</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be sent.
Please check your vote again.</source>
        <translation>無法傳送便條：附加的投票有問題。
請檢查投票內容。</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>收件人過多。</translation>
    </message>
    <message>
        <source>The maximum number of recipients is %0.</source>
        <translation>收件人最多為%0人。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Send fail. Please try again.</source>
        <translation>無法傳送便條，請再試一次。</translation>
    </message>
    <message>
        <source>You cannot send a message because the recipient is a stopped or deleted user.</source>
        <translation>無法傳送便條：收件人已停用或已刪除。</translation>
    </message>
    <message>
        <source>Stopped or deleted users will not receive messages. Would you like to send a message except those users?</source>
        <translation>已停用或已刪除的使用者不會收到便條。要傳送給其他收件人嗎？</translation>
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
        <translation>要捨棄這則便條嗎？</translation>
    </message>
    <message>
        <source>You cannot send reservation notes, including votes.</source>
        <translation>附加投票的便條無法預約傳送。</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>預約傳送</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>要取消預約傳送嗎？</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票者可新增選項</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複選</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>密件副本</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>附加行程</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>附加待辦事項</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>開啟 Dovra 資料夾</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>檔案匣</translation>
    </message>
    <message>
        <source>The note will be sent on %0.</source>
        <translation>便條將於 %0 傳送。</translation>
    </message>
</context>
<context>
    <name>NewScheduleDlg</name>
    <message>
        <source>Schedule Create</source>
        <translation>新增行程</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>不重複</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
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
        <translation>只變更此行程</translation>
    </message>
    <message>
        <source>Modify after schedule</source>
        <translation>變更此行程及之後的行程</translation>
    </message>
    <message>
        <source>Please enter a title.</source>
        <translation>請輸入標題。</translation>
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
        <translation>重複</translation>
    </message>
    <message>
        <source>End of repeat</source>
        <translation>重複至</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>Please enter a place.</source>
        <translation>請輸入地點。</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Please enter a description about schedule.</source>
        <translation>請輸入說明。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Schedule Modify</source>
        <translation>編輯行程</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>儲存</translation>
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
        <translation>%0月第%1個%2</translation>
    </message>
    <message>
        <source>The repeat end date must be set after the schedule start date.</source>
        <translation>重複結束日期必須晚於行程開始日期。</translation>
    </message>
    <message>
        <source>The end date must be set after the schedule start date.</source>
        <translation>結束時間必須晚於開始時間。</translation>
    </message>
    <message>
        <source>You can set up to %0 attendees.</source>
        <translation>每個行程最多可有%0位參與者。</translation>
    </message>
    <message>
        <source>The recurring schedule has been turned off.
Are you sure you want to save your changes?</source>
        <translation>此行程已不再重複。
要儲存變更嗎？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Modify attendees</source>
        <translation>變更參與者</translation>
    </message>
    <message>
        <source>Select a attendees</source>
        <translation>選擇參與者</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>選擇日期</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Add attendees by clicking the [+]button.</source>
        <translation>請點選人像圖示新增參與者。</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this schedule?</source>
        <translation>要捨棄對這個行程的變更嗎？</translation>
    </message>
    <message>
        <source>Do you want to discard this schedule?</source>
        <translation>要捨棄這個行程嗎？</translation>
    </message>
</context>
<context>
    <name>NewVoteDlg</name>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Input vote title</source>
        <translation>投票標題</translation>
    </message>
    <message>
        <source>Input the content</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Create vote</source>
        <translation>新增投票</translation>
    </message>
    <message>
        <source>Item *</source>
        <translation>選項 *</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>複選</translation>
    </message>
    <message>
        <source>Anonymous vote</source>
        <translation>匿名投票</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票者可新增選項</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>If you change the voting item type, your input will be reset. Are you sure you want to change it?</source>
        <translation>變更選項類型會清除已輸入的選項。要變更嗎？</translation>
    </message>
    <message>
        <source>Add vote item.</source>
        <translation>請新增選項。</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>新增選項</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>選擇日期</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>無法上傳檔案，請再試一次。</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>請輸入標題。</translation>
    </message>
    <message>
        <source>The following characters cannot be used in voting titles.</source>
        <translation>投票標題不可包含下列字元：</translation>
    </message>
    <message>
        <source>Input at least 2 votes.</source>
        <translation>請至少輸入兩個選項。</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>有重複的選項。</translation>
    </message>
    <message>
        <source>The deadline can be set at now and within a month at most.</source>
        <translation>投票截止時間必須在一個月內。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel voting?</source>
        <translation>要捨棄這個投票嗎？</translation>
    </message>
</context>
<context>
    <name>NoteBoxDlg</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>View All Notes</source>
        <translation>顯示所有便條</translation>
    </message>
    <message>
        <source>View only unread notes</source>
        <translation>只顯示未讀便條</translation>
    </message>
    <message>
        <source>View only booking notes</source>
        <translation>只顯示預約便條</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便條</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>新增便條</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>收件匣</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>寄件備份</translation>
    </message>
    <message>
        <source>There are no unread notes.</source>
        <translation>沒有未讀的便條。</translation>
    </message>
    <message>
        <source>There is no reservation note.</source>
        <translation>沒有預約的便條。</translation>
    </message>
    <message>
        <source>There are no notes.</source>
        <translation>沒有任何便條。</translation>
    </message>
</context>
<context>
    <name>NoteListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>預約</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>NoteListWidget</name>
    <message>
        <source>Delete only read notes</source>
        <translation>刪除已讀便條</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>刪除所有便條</translation>
    </message>
    <message>
        <source>Delete only booking notes</source>
        <translation>刪除預約便條</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>刪除便條</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>寄件人</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>主旨</translation>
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
        <translation>確定要刪除便條嗎？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the notes you read?</source>
        <translation>確定要刪除所有已讀的便條嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the reservation note? If you delete it, your reservation will be cancelled.</source>
        <translation>確定要刪除預約的便條嗎？刪除後將不會傳送。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes?</source>
        <translation>確定要刪除所有便條嗎？</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
</context>
<context>
    <name>NoteSearchListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>預約</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>NoteSearchWidget</name>
    <message>
        <source>Note search</source>
        <translation>搜尋便條</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>請輸入搜尋字詞。</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>收件匣</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>寄件備份</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Note</source>
        <translation>便條</translation>
    </message>
    <message>
        <source>→ Go</source>
        <translation>→ 前往</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>刪除便條</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>密件副本</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>取消傳送</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>收回</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>重新傳送</translation>
    </message>
    <message>
        <source>Reply all</source>
        <translation>全部回覆</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回覆</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>轉寄</translation>
    </message>
    <message>
        <source>This note has been deleted.</source>
        <translation>此便條已刪除。</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>預約</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>取消傳送</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%0 read</source>
        <translation>%0人已讀</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已讀</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未讀</translation>
    </message>
    <message>
        <source>People who read</source>
        <translation>已讀者</translation>
    </message>
    <message>
        <source>Note Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>CcPeople</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>BccPeople</source>
        <translation>密件副本</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>確定要刪除投票嗎？
投票將從您的投票匣移除，您也無法再參與投票。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do you delete the message?</source>
        <translation>要刪除這則便條嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>要取消預約傳送嗎？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票已刪除。</translation>
    </message>
    <message>
        <source>There is no note to retrieve.</source>
        <translation>沒有可收回的便條。</translation>
    </message>
    <message>
        <source>Only notes from people who have not yet read will be retrieved.
Would you like to retrieve the note?</source>
        <translation>只會從尚未閱讀的收件人收回便條。
要收回便條嗎？</translation>
    </message>
    <message>
        <source>The note has been retrieved.</source>
        <translation>已收回便條。</translation>
    </message>
    <message>
        <source>Backup Note</source>
        <translation>備份便條</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已儲存至%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0的空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>無法將檔案儲存至%0。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>此貼文已刪除。</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>前往投票</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>The rest of this note is too large to show.</source>
        <translation>其餘便條內容過長，無法顯示。</translation>
    </message>
</context>
<context>
    <name>NotifyWidget</name>
    <message>
        <source>FeedNotification</source>
        <translation>動態通知</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>要刪除所有一般通知嗎？</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>要刪除已讀的一般通知嗎？</translation>
    </message>
</context>
<context>
    <name>P2P_SessionRequest</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>此系統不支援 SSL。</translation>
    </message>
    <message>
        <source>relay server pairing error.</source>
        <translation>傳輸大型檔案時發生錯誤。如果問題持續發生，請聯絡管理員。</translation>
    </message>
    <message>
        <source>The relay server&apos;s certificate could not be verified.</source>
        <translation>無法驗證中繼伺服器的憑證。</translation>
    </message>
    <message>
        <source>The transfer from %0 did not start.</source>
        <translation>來自%0的傳輸未能開始。</translation>
    </message>
    <message>
        <source>The transfer to %0 did not start.</source>
        <translation>傳送給%0的傳輸未能開始。</translation>
    </message>
</context>
<context>
    <name>P2P_SessionWidget</name>
    <message>
        <source>Unable to listen : %0.</source>
        <translation>無法接聽，要求的連接埠可能無法使用：%0。</translation>
    </message>
</context>
<context>
    <name>PIIInspectionDlg</name>
    <message>
        <source>PIIInspectionDlg</source>
        <translation>個人資料偵測程式</translation>
    </message>
    <message>
        <source>Checking Files...</source>
        <translation>正在檢查檔案...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that cannot detect personal information.</source>
        <translation>WensoTalk 不會附加無法檢查個人資料的檔案。</translation>
    </message>
    <message>
        <source>Personal information detection program does not respond.
Please check and try again.</source>
        <translation>個人資料偵測程式沒有回應。
請確認後再試一次。</translation>
    </message>
    <message>
        <source>Personal information detection program cannot be run.
Please check and try again.</source>
        <translation>無法執行個人資料偵測程式。
請確認後再試一次。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with passwords.</source>
        <translation>WensoTalk 不會附加有密碼保護的檔案。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach open or denied access files.</source>
        <translation>WensoTalk 不會附加已開啟或無法讀取的檔案。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that do not exist.</source>
        <translation>WensoTalk 不會附加不存在的檔案。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with detected personal information.</source>
        <translation>WensoTalk 不會附加偵測到個人資料的檔案。</translation>
    </message>
    <message>
        <source>* Reasons for file attachment restrictions *</source>
        <translation>* 檔案附加限制原因 *</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that fail to detect personal information.</source>
        <translation>WensoTalk 不會附加個人資料檢查失敗的檔案。</translation>
    </message>
</context>
<context>
    <name>PasswordChangeWidget</name>
    <message>
        <source>You cannot log in with a temporary password.
Please change your password and log in again.</source>
        <translation>無法使用臨時密碼登入。
請變更密碼後重新登入。</translation>
    </message>
    <message>
        <source>You cannot log in with an expired password.
Please change your password and log in again.</source>
        <translation>無法使用已過期的密碼登入。
請變更密碼後重新登入。</translation>
    </message>
    <message>
        <source>password_policy_text</source>
        <translation>1. 不可使用以前用過的密碼。
2. 密碼不可等於或包含您的 ID。
3. 至少 8 個字元，並混合英文字母、數字和特殊字元中的三種。
4. 重複或連續的數字最多 3 個。
5. 每 90 天變更一次。</translation>
    </message>
    <message>
        <source>WensoTalk password setting</source>
        <translation>WensoTalk 密碼設定</translation>
    </message>
    <message>
        <source>When logging in to WensoTalk with a regular login
You can set the WensoTalk password you enter.</source>
        <translation>設定使用 ID 登入時
所輸入的 WensoTalk 密碼。</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password</source>
        <translation>輸入新的 WensoTalk 密碼</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password again</source>
        <translation>再次輸入新的 WensoTalk 密碼</translation>
    </message>
    <message>
        <source>WensoTalk Password Policy</source>
        <translation>WensoTalk 密碼原則</translation>
    </message>
    <message>
        <source>1. Enter 8 to 15 digits including alphabets, numbers, and special characters (case sensitive)
2. Limit the use of consecutive numbers/characters or the same number/character (e.g. 123,111,aaa,abc)
3. When changing the password, the previous password (checked up to 3 times in the past) cannot be used
4. Password change cycle is 90 days
</source>
        <translation>1. 8 到 15 個字元，包含英文字母、數字和特殊字元（區分大小寫）
2. 不可使用連續或重複的數字或字母（例如 123、111、aaa、abc）
3. 不可使用最近 3 次用過的密碼
4. 每 90 天變更一次
</translation>
    </message>
    <message>
        <source>Account Password Change</source>
        <translation>變更帳號密碼</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>輸入新密碼</translation>
    </message>
    <message>
        <source>Enter new password again</source>
        <translation>再次輸入新密碼</translation>
    </message>
    <message>
        <source>※ Password Policy</source>
        <translation>※ 密碼規則</translation>
    </message>
    <message>
        <source>Please enter the password to be changed.</source>
        <translation>請輸入新密碼。</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter your password.</source>
        <translation>密碼不一致，請重新輸入。</translation>
    </message>
    <message>
        <source>You will be automatically logged out when you change your password.
Do you want to change your password?</source>
        <translation>變更密碼後，您將會自動登出。
要變更密碼嗎？</translation>
    </message>
    <message>
        <source>The password could not be changed because the server could not be reached.
Please check your network and try again.</source>
        <translation>無法連線至伺服器，因此無法變更密碼。
請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>Password change failed due to password policy.</source>
        <translation>密碼不符合密碼規則。</translation>
    </message>
    <message>
        <source>Password has been changed.</source>
        <translation>密碼已變更。</translation>
    </message>
</context>
<context>
    <name>PasswordResetDlg</name>
    <message>
        <source>Reset partner password</source>
        <translation>重設合作夥伴密碼</translation>
    </message>
    <message>
        <source>Enter the partner&apos;s personal number</source>
        <translation>輸入合作夥伴的個人編號</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>申請</translation>
    </message>
    <message>
        <source>(A partner&apos;s initial password is &quot;pw&quot; followed by the first six digits of the personal number.)</source>
        <translation>（合作夥伴的初始密碼為「pw」加上個人編號的前六位數字。）</translation>
    </message>
    <message>
        <source>If you are an employee of Quobarra, log in to Wensotalk after integrated login. You can set a password through the More button&gt; Wensotalk password setting.</source>
        <translation>如果您是 Quobarra 的員工，請使用整合登入方式登入 WensoTalk，然後在 [更多] &gt; [WensoTalk 密碼設定] 中設定密碼。</translation>
    </message>
    <message>
        <source>Request to unlock lock password</source>
        <translation>申請重設解鎖密碼</translation>
    </message>
    <message>
        <source>The partner&apos;s personal number is incorrect.
Please re-enter.</source>
        <translation>合作夥伴的個人編號不正確。
請重新輸入。</translation>
    </message>
    <message>
        <source>The personal number is incorrect.
Please re-enter.</source>
        <translation>個人編號不正確。
請重新輸入。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Supplier manager is not designated.
Cannot reset password.</source>
        <translation>未指定供應商負責人，
因此無法重設密碼。</translation>
    </message>
    <message>
        <source>You have asked your administrator to reset your password.</source>
        <translation>已向管理員申請重設您的密碼。</translation>
    </message>
    <message>
        <source>1. Contents of password reset request
  Individual number: %0
  Password: %1</source>
        <translation>1. 重設申請內容
  個人編號：%0
  密碼：%1</translation>
    </message>
    <message>
        <source>2. Information of supplier manager
  Department: %0
  Name/Title: %1 %2</source>
        <translation>2. 供應商負責人
  部門：%0
  姓名/職稱：%1 %2</translation>
    </message>
    <message>
        <source>After the person in charge of the supplier confirms the request for password initialization by phone or other means, the password initialization process and processing result will be notified.
(If a lock password is set, the lock setting is also canceled when the password is initialized.)</source>
        <translation>供應商負責人確認申請（例如透過電話）後，將會重設密碼並通知您結果。
（若已設定解鎖密碼，也會一併移除。）</translation>
    </message>
    <message>
        <source>When the password is reset, the messenger is automatically logged out on all devices.</source>
        <translation>重設密碼後，您將在所有裝置上登出。</translation>
    </message>
    <message>
        <source>There is no designated manager in charge
Cannot reset password.</source>
        <translation>未指定負責的管理人員，
因此無法重設密碼。</translation>
    </message>
    <message>
        <source>No unlock password has been set.</source>
        <translation>尚未設定解鎖密碼。</translation>
    </message>
    <message>
        <source>Ask the administrator to unlock the password</source>
        <translation>請管理員移除解鎖密碼</translation>
    </message>
    <message>
        <source>1. Responsible Manager Information
  Department: %0
  Name/Title: %1 %2</source>
        <translation>1. 負責的管理人員
  部門：%0
  姓名/職稱：%1 %2</translation>
    </message>
    <message>
        <source>After the administrator confirms the request for unlocking the lock password setting directly to the requester by wire, etc., the lock password setting will be canceled and the result will be notified.</source>
        <translation>管理員直接向您確認申請（例如透過電話）後，將會移除解鎖密碼並通知您結果。</translation>
    </message>
</context>
<context>
    <name>PasswordResetResultDlg</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>PeopleDetailView</name>
    <message>
        <source>Name search</source>
        <translation>依姓名搜尋</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已讀</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未讀</translation>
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
        <translation>已收回</translation>
    </message>
</context>
<context>
    <name>PersonalFeedWidget</name>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>我的貼文</translation>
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
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Do not show today</source>
        <translation>今天不再顯示</translation>
    </message>
</context>
<context>
    <name>PreViewDlg</name>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>取消復原</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>PreViewDlg</source>
        <translation>預覽圖片</translation>
    </message>
    <message>
        <source>send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>ProfileCaptions</name>
    <message>
        <source>Main business</source>
        <translation>負責業務</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation>生日/紀念日</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>備忘錄</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation>工作經歷</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>公司電話</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>職稱</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>分機</translation>
    </message>
    <message>
        <source>working status</source>
        <translation>工作狀態</translation>
    </message>
</context>
<context>
    <name>ProfileDlg</name>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>與自己聊天</translation>
    </message>
    <message>
        <source>OneByOne Talk</source>
        <translation>一對一聊天</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>個人資料設定</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便條</translation>
    </message>
    <message>
        <source>PersonalPage</source>
        <translation>檢視貼文</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>負責業務</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>狀態訊息</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>職稱</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>DirectPhone</source>
        <translation>公司電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>行動電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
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
        <translation>休眠使用者</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待加入</translation>
    </message>
    <message>
        <source>block</source>
        <translation>已停用的使用者</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>已註銷的使用者</translation>
    </message>
    <message>
        <source>deny</source>
        <translation>加入申請已遭拒絕</translation>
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
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>已複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>要撥打給%0嗎？</translation>
    </message>
    <message>
        <source>Call Hotline</source>
        <translation>撥打分機</translation>
    </message>
    <message>
        <source>Call Mobile</source>
        <translation>撥打行動電話</translation>
    </message>
    <message>
        <source>Absence</source>
        <translation>不在狀態</translation>
    </message>
    <message>
        <source>Supporter</source>
        <translation>代理人</translation>
    </message>
    <message>
        <source>Supporter rank</source>
        <translation>代理人職位</translation>
    </message>
    <message>
        <source>Supporter Hotline</source>
        <translation>代理人分機</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>工作型態</translation>
    </message>
    <message>
        <source>Person in charge</source>
        <translation>負責人</translation>
    </message>
    <message>
        <source>OP in charge</source>
        <translation>負責操作員</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>分機</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>On mobile</source>
        <translation>行動裝置上線</translation>
    </message>
</context>
<context>
    <name>ProfileEditWidget</name>
    <message>
        <source>Input state message.</source>
        <translation>請輸入狀態訊息。</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>表情符號</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation type="vanished">職稱</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="vanished">分機</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation type="vanished">負責業務</translation>
    </message>
    <message>
        <source>Input Main business.</source>
        <translation>請輸入您的負責業務。</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation type="vanished">生日/紀念日</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="vanished">備忘錄</translation>
    </message>
    <message>
        <source>Input Business history.</source>
        <translation>請輸入您的工作經歷。</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation type="vanished">工作經歷</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation type="vanished">公司電話</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>個人資料設定</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>負責業務</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>狀態訊息</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>職稱</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>公司電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>行動電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>無狀態</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>不公開</translation>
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
        <translation>請填寫%0。</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>set profile image</source>
        <translation>設定大頭貼</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>個人資料設定</translation>
    </message>
    <message>
        <source>Do you want to apply the changed phone number to the Clickphone?</source>
        <translation>也要在 Clickphone 中使用新的電話號碼嗎？</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>請輸入號碼。</translation>
    </message>
    <message>
        <source>Select from registered albums</source>
        <translation>從我的相簿選擇</translation>
    </message>
    <message>
        <source>Select from emoticon albums</source>
        <translation>選擇貼圖</translation>
    </message>
    <message>
        <source>Select from my pc</source>
        <translation>從這台電腦選擇</translation>
    </message>
    <message>
        <source>Profile image setting</source>
        <translation>大頭貼</translation>
    </message>
</context>
<context>
    <name>ProfileImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>檢視圖片</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>符合視窗大小</translation>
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
        <translation>搜尋群組動態</translation>
    </message>
    <message>
        <source>Sort by created</source>
        <translation>依建立日期排序</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>依名稱排序</translation>
    </message>
    <message>
        <source>Sort by subscription</source>
        <translation>依成員數排序</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>公開群組動態</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Total %0 group feeds</source>
        <translation>共%0個群組動態</translation>
    </message>
</context>
<context>
    <name>PublicGroupList</name>
    <message>
        <source>There is no public group feed.</source>
        <translation>沒有公開群組動態。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>沒有符合搜尋的結果。</translation>
    </message>
</context>
<context>
    <name>PublicGroupListDelegate</name>
    <message>
        <source>Unsubscribe</source>
        <translation>取消訂閱</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>訂閱</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>預覽</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0則貼文</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform> 位成員</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QBClickPhoneMgr</name>
    <message>
        <source>Clickphone is not running, so it runs Clickphone.</source>
        <translation>正在啟動 Clickphone...</translation>
    </message>
    <message>
        <source>Failed to launch ClickPhone.</source>
        <translation>無法啟動 Clickphone。</translation>
    </message>
</context>
<context>
    <name>QBMessengerUtil</name>
    <message>
        <source>Can&apos;t post because it contains personal information.</source>
        <translation>內容含有個人資料，無法發布。</translation>
    </message>
    <message>
        <source>Can&apos;t send because it contains personal information.</source>
        <translation>內容含有個人資料，無法傳送。</translation>
    </message>
    <message>
        <source>WensoTalk cannot attach the following types of files.</source>
        <translation>WensoTalk 無法附加下列類型的檔案。</translation>
    </message>
    <message>
        <source>Please contact the person in charge for the files necessary for the job.</source>
        <translation>如需工作所需的檔案，請聯絡負責人。</translation>
    </message>
    <message>
        <source>Your account expires today.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>您的帳號今天到期。
如需延長，請洽詢您的管理員。</translation>
    </message>
    <message>
        <source>It is %0 days before the account expiration date.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>您的帳號將於 %0 天後到期。
如需延長，請洽詢您的管理員。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can&apos;t support tray icon.</source>
        <translation>此桌面沒有通知區域（系統匣）。</translation>
    </message>
    <message>
        <source>image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>file</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>[plan] %0</source>
        <translation>[計畫中] %0</translation>
    </message>
    <message>
        <source>[progress] %0</source>
        <translation>[進行中] %0</translation>
    </message>
    <message>
        <source>[done] %0</source>
        <translation>[已完成] %0</translation>
    </message>
    <message>
        <source>[hold] %0</source>
        <translation>[暫緩] %0</translation>
    </message>
    <message>
        <source>%0 assigned %1.</source>
        <translation>%0指派了%1。</translation>
    </message>
    <message>
        <source>%0 deleted %1.</source>
        <translation>%0刪除了%1。</translation>
    </message>
    <message>
        <source>%0 updated %1.</source>
        <translation>%0更新了%1。</translation>
    </message>
    <message>
        <source>Todo Modification</source>
        <translation>待辦事項已變更</translation>
    </message>
    <message>
        <source>Status Modification</source>
        <translation>狀態已變更</translation>
    </message>
    <message>
        <source>Deadline Modification</source>
        <translation>截止日期已變更</translation>
    </message>
    <message>
        <source>User Modification</source>
        <translation>負責人已變更</translation>
    </message>
    <message>
        <source>Description Modification</source>
        <translation>說明已變更</translation>
    </message>
    <message>
        <source>Schedule Modification</source>
        <translation>行程已變更</translation>
    </message>
    <message>
        <source>Place Modification</source>
        <translation>地點已變更</translation>
    </message>
    <message>
        <source>Date Modification</source>
        <translation>日期已變更</translation>
    </message>
    <message>
        <source>Attendee Modification</source>
        <translation>參與者已變更</translation>
    </message>
    <message>
        <source>Repeat settings Modification</source>
        <translation>重複設定已變更</translation>
    </message>
    <message>
        <source>There are todo notifications.</source>
        <translation>您有待辦事項通知。</translation>
    </message>
    <message>
        <source>%0 Todo closes at %1.</source>
        <translation>待辦事項「%0」將於%1 截止。</translation>
    </message>
    <message>
        <source>There are %0 todo notifications.</source>
        <translation>您有%0則待辦事項通知。</translation>
    </message>
    <message>
        <source>There are schedule notifications.</source>
        <translation>您有行程通知。</translation>
    </message>
    <message>
        <source>%0 Schedule closes at %1.</source>
        <translation>行程「%0」將於%1 開始。</translation>
    </message>
    <message>
        <source>There are %0 schedule notifications.</source>
        <translation>您有%0則行程通知。</translation>
    </message>
    <message>
        <source>There are voting notifications.</source>
        <translation>您有投票通知。</translation>
    </message>
    <message>
        <source>%0 Voting has closed. Check out the results.</source>
        <translation>投票「%0」已截止，請查看結果。</translation>
    </message>
    <message>
        <source>%0 Voting closes at %1.</source>
        <translation>投票「%0」將於%1 截止。</translation>
    </message>
    <message>
        <source>There are %0 voting notifications.</source>
        <translation>您有%0則投票通知。</translation>
    </message>
    <message>
        <source>There is new message.</source>
        <translation>您有新訊息。</translation>
    </message>
    <message>
        <source>There is new feed.</source>
        <translation>有新貼文。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>便條</translation>
    </message>
    <message>
        <source>There is new note.</source>
        <translation>您有新便條。</translation>
    </message>
    <message>
        <source>There is new schedule.</source>
        <translation>有新行程。</translation>
    </message>
    <message>
        <source>%0 assigned %1 schedule.</source>
        <translation>%0指派了行程%1。</translation>
    </message>
    <message>
        <source>%0 deleted %1 schedule.</source>
        <translation>%0刪除了行程%1。</translation>
    </message>
    <message>
        <source>%0 updated %1 schedule.</source>
        <translation>%0更新了行程%1。</translation>
    </message>
    <message>
        <source>There is new todo.</source>
        <translation>您有新的待辦事項。</translation>
    </message>
    <message>
        <source>Groupware</source>
        <translation>群組軟體</translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Video office</source>
        <translation>視訊辦公室</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>捷徑</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk 通知</translation>
    </message>
    <message>
        <source>Go to Chatbot</source>
        <translation>開啟聊天機器人</translation>
    </message>
    <message>
        <source>Video Meeting</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Vesk Feyla Talk</source>
        <translation>Vesk Feyla Talk</translation>
    </message>
    <message>
        <source>The program runs in the desktop&apos;s notification area (system tray). Turn on the desktop&apos;s tray extension, or add a panel with a notification area, then start the program again.</source>
        <translation>本程式在桌面的通知區域（系統匣）中執行。請開啟桌面的系統匣擴充功能，或新增含有通知區域的面板，然後重新啟動本程式。</translation>
    </message>
    <message numerus="yes">
        <source>%0bytes</source>
        <translation>
            <numerusform>%1 位元組</numerusform>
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
            <numerusform>%0 位成員</numerusform>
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
        <translation>貼圖</translation>
    </message>
    <message>
        <source>%0, %1</source>
        <translation>%0、%1</translation>
    </message>
    <message>
        <source>This page cannot be opened: its address is missing or not a web address.</source>
        <translation>無法開啟此頁面：未設定位址，或位址不是網址。</translation>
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
        <translation>請輸入搜尋字詞。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>沒有符合搜尋的結果。</translation>
    </message>
</context>
<context>
    <name>RankSelectDlg</name>
    <message>
        <source>Add JobTitle/Position</source>
        <translation>新增職稱/職位</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>未選取任何項目。</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>已選取%0個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>職稱</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
</context>
<context>
    <name>RecentFeedWidget</name>
    <message>
        <source>NewsFeed</source>
        <translation>最新動態</translation>
    </message>
</context>
<context>
    <name>ReplyModificationDlg</name>
    <message>
        <source>Modification Reply</source>
        <translation>編輯留言</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>請輸入留言。</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>您沒有在此群組留言的權限。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>文字過長，無法傳送。</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>無法發布留言，請再試一次。</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>要捨棄您的留言嗎？</translation>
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
        <translation>最多只能邀請%0人。</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>聊天室成員過多。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>無法邀請此使用者。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>部分使用者無法邀請。要略過他們繼續嗎？</translation>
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
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Banished from chat room.</source>
        <translation>您已被移出聊天室。</translation>
    </message>
    <message>
        <source>NotificationOff</source>
        <translation>關閉通知</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>備份聊天</translation>
    </message>
    <message>
        <source>PinChattingRoomOn</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>變更聊天室名稱</translation>
    </message>
    <message>
        <source>ExitChattingRoom</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>PinChattingRoomOff</source>
        <translation>取消置頂</translation>
    </message>
    <message>
        <source>HideChattingRoom</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>請輸入聊天室名稱。</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>輸入無效。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>確定要從清單中移除選取的聊天室嗎？</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>此聊天室會移至已退出的聊天室，對話內容會保留。
要退出聊天室嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>確定要將檔案傳送給%0嗎？</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>選取成員</translation>
    </message>
    <message>
        <source>[FileSend]</source>
        <translation>[傳送檔案]</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Room Name search</source>
        <translation>搜尋聊天室</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>要備份選取的聊天室嗎？</translation>
    </message>
    <message>
        <source>no chatting member</source>
        <translation>沒有其他成員</translation>
    </message>
    <message>
        <source>Chat room backup cannot be performed simultaneously.
Are you sure you want to stop the existing backup?</source>
        <translation>一次只能備份一個聊天室。
要停止目前的備份嗎？</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>搜尋對話</translation>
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
        <translation>載入中...</translation>
    </message>
    <message>
        <source>There is no chatting room.</source>
        <translation>沒有任何聊天室。</translation>
    </message>
    <message>
        <source>Select a contact from the organization Begin your conversation by right-clicking.</source>
        <translation>在組織圖中的同事上按一下滑鼠右鍵即可開始對話。</translation>
    </message>
</context>
<context>
    <name>RoomMenuWidget</name>
    <message>
        <source>VoruDaz</source>
        <translation>檔案匣</translation>
    </message>
    <message>
        <source>Change Room Name</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>UserAdd</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>New conversations with these members</source>
        <translation>與這些成員開始新聊天</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>備份聊天</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>移除成員</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>確定要從清單中移除選取的聊天室嗎？</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>此聊天室會移至已退出的聊天室，對話內容會保留。
要退出聊天室嗎？</translation>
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
        <translation>要備份選取的聊天室嗎？</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>RoomSearchWidget</name>
    <message>
        <source>Msgs search</source>
        <translation>搜尋對話</translation>
    </message>
    <message>
        <source>Global Search</source>
        <translation>全部搜尋</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>%0peoples</source>
        <translation>%0</translation>
    </message>
    <message>
        <source>DOVRA File Search</source>
        <translation>搜尋 Dovra 檔案</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>請輸入搜尋字詞。</translation>
    </message>
</context>
<context>
    <name>ScheduleAlldayDlg</name>
    <message>
        <source>AlldaySchedule</source>
        <translation>全天行程</translation>
    </message>
</context>
<context>
    <name>ScheduleDetailDlg</name>
    <message>
        <source>Schedule</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>Delete current schedule</source>
        <translation>只刪除此行程</translation>
    </message>
    <message>
        <source>Delete after schedule</source>
        <translation>刪除此行程及之後的行程</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule?</source>
        <translation>確定要刪除此行程嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule and after schedule?</source>
        <translation>確定要刪除此行程及之後的所有行程嗎？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主辦人</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Can&apos;t confirm because not schedule attendee.</source>
        <translation>只有參與者可以查看此行程。</translation>
    </message>
    <message>
        <source>This is a deleted schedule.</source>
        <translation>此行程已刪除。</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>結束日期</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每週</translation>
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
        <translation>%0第%1個%2，%3：%4</translation>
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
        <translation>%0%1月第%2個%3，%4：%5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the schedule?</source>
        <translation>確定要刪除此行程嗎？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Schedule has been deleted.</source>
        <translation>行程已刪除。</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>參與者</translation>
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
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Go to previous calendar</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go to next calendar</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>選擇日期</translation>
    </message>
    <message>
        <source>View todo</source>
        <translation>顯示待辦事項</translation>
    </message>
    <message>
        <source>View monthly calendar</source>
        <translation>月檢視</translation>
    </message>
    <message>
        <source>View weekly calendar</source>
        <translation>週檢視</translation>
    </message>
    <message>
        <source>View daily calendar</source>
        <translation>日檢視</translation>
    </message>
    <message>
        <source>Go to today date</source>
        <translation>移至今天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Schedule Notification</source>
        <translation>行程通知</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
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
        <translation>週</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Add Schedule</source>
        <translation>新增行程</translation>
    </message>
</context>
<context>
    <name>ScheduleInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>刪除已讀通知</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>沒有新的一般通知。</translation>
    </message>
</context>
<context>
    <name>ScheduleInformWidget</name>
    <message>
        <source>Schedule Notification</source>
        <translation>行程通知</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>要刪除已讀的行程通知嗎？</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>要刪除所有行程通知嗎？</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchDlg</name>
    <message>
        <source>ScheduleSearchDlg</source>
        <translation>搜尋行程</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日期</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>結束日期</translation>
    </message>
    <message>
        <source>Can be set up to 6 months</source>
        <translation>最多 6 個月</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Schedule search</source>
        <translation>搜尋行程</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>進階搜尋</translation>
    </message>
    <message>
        <source>Search the schedules.</source>
        <translation>搜尋行程</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>選擇日期</translation>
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
        <translation>標題</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>擁有者</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>This desktop does not let programs capture the screen.</source>
        <translation>此桌面不允許程式擷取螢幕畫面。</translation>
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
        <translation>所有群組動態</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
    </message>
    <message>
        <source>This feed isn&apos;t from group feeds you joined.</source>
        <translation>此貼文不屬於您加入的群組動態。</translation>
    </message>
    <message>
        <source>This feed doesn&apos;t exist.</source>
        <translation>此貼文不存在。</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>前往貼文</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>請輸入搜尋字詞。</translation>
    </message>
</context>
<context>
    <name>SearchRetMsgWidget</name>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>前往聊天</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>請輸入搜尋字詞。</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Msgs search</source>
        <translation>搜尋對話</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Feeds post, #feed number search</source>
        <translation>搜尋貼文</translation>
    </message>
</context>
<context>
    <name>ServerImageViewer</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>轉傳</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>儲存至電腦</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>儲存至雲端硬碟</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>無法下載檔案。
請再試一次。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已儲存至%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0的空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>無法將檔案儲存至%0。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>此檔案已過期。</translation>
    </message>
</context>
<context>
    <name>ShapTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>選擇團隊後
即可標註同事。</translation>
    </message>
</context>
<context>
    <name>ShapTagWidget</name>
    <message>
        <source>ShapTagWidget</source>
        <translation>貼文編號</translation>
    </message>
</context>
<context>
    <name>SimplePasswordEditDlg</name>
    <message>
        <source>Set lock password</source>
        <translation>設定解鎖密碼</translation>
    </message>
    <message>
        <source>Enter unlock password</source>
        <translation>輸入解鎖密碼</translation>
    </message>
    <message>
        <source>Enter the unlock password again</source>
        <translation>再次輸入解鎖密碼</translation>
    </message>
    <message>
        <source>Please enter all unlock passwords.</source>
        <translation>請輸入兩次解鎖密碼。</translation>
    </message>
    <message>
        <source>The two passwords entered do not match.
Please enter again.</source>
        <translation>兩次輸入的密碼不一致。
請重新輸入。</translation>
    </message>
</context>
<context>
    <name>SimpleTextEditDlg</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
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
        <translation>基本顏色</translation>
    </message>
    <message>
        <source>Recommended color</source>
        <translation>建議顏色</translation>
    </message>
</context>
<context>
    <name>StorageFileListView</name>
    <message>
        <source>There are no files on this group feed.</source>
        <translation>此群組動態中沒有任何檔案。</translation>
    </message>
    <message>
        <source>There are no files on this chatting room.</source>
        <translation>此聊天室中沒有任何檔案。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
    </message>
    <message>
        <source>Select a Feedgroup or Chatting room.</source>
        <translation>請選擇群組動態或聊天室。</translation>
    </message>
</context>
<context>
    <name>StorageFileModel</name>
    <message>
        <source>name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>擁有者</translation>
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
        <translation>只顯示我的檔案</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>Only Media</source>
        <translation>只顯示圖片和影片</translation>
    </message>
    <message>
        <source>Only Normal Files</source>
        <translation>只顯示其他檔案</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>依名稱排序</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>依日期排序</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>遞減</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>複製貼文編號</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>前往貼文</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>儲存至雲端硬碟</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>檔案匣</translation>
    </message>
    <message>
        <source>GroupFeed</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>已使用空間</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用空間</translation>
    </message>
    <message>
        <source>Drive Link</source>
        <translation>開啟雲端硬碟</translation>
    </message>
    <message>
        <source>You can select multiple files by holding down the Ctrl key.</source>
        <translation>按住 Ctrl 鍵即可選取多個檔案。</translation>
    </message>
    <message>
        <source>File search</source>
        <translation>搜尋檔案</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Change view mode</source>
        <translation>變更檢視</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>前往聊天</translation>
    </message>
    <message>
        <source>The file list could not be loaded.</source>
        <translation>無法載入檔案清單。</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>已複製貼文編號。</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>未選取任何項目。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>我的雲端硬碟</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>已儲存至%0。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0的空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>原始檔案已過期，無法載入。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>無法將檔案儲存至%0。</translation>
    </message>
    <message>
        <source>Do you delete %0 files?</source>
        <translation>要刪除%0個檔案嗎？</translation>
    </message>
    <message>
        <source>It failed to delete files.</source>
        <translation>無法刪除檔案。</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>已選取%0個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>開啟 Dovra 資料夾</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您沒有權限。</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>無法開啟 Dovra 資料夾。
請在設定中檢查資料夾路徑。</translation>
    </message>
</context>
<context>
    <name>StorageImageViewer</name>
    <message>
        <source>DetailViewerCaption</source>
        <translation>檢視詳細內容</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>符合視窗大小</translation>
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
        <translation>儲存空間即將用盡，請整理您的雲端硬碟和暫存區。</translation>
    </message>
    <message>
        <source>The number of users is running out. Please increase the number of users in admin page.</source>
        <translation>團隊的使用者名額即將用盡，請在管理頁面中增加名額。</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>已使用空間</translation>
    </message>
    <message>
        <source>Number of team members</source>
        <translation>團隊成員</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>個人資料設定</translation>
    </message>
    <message>
        <source>Invite to the team</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Create a new team</source>
        <translation>建立新團隊</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>團隊資訊與切換</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>標準版</translation>
    </message>
    <message>
        <source>premium</source>
        <translation>進階版</translation>
    </message>
    <message>
        <source>Usage info</source>
        <translation>使用量</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0位成員</numerusform>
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
        <translation>上午 %0</translation>
    </message>
    <message>
        <source>PM %0</source>
        <translation>下午 %0</translation>
    </message>
</context>
<context>
    <name>TimelineHeaderWidget</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>還有%0項</numerusform>
        </translation>
    </message>
    <message>
        <source>See more</source>
        <translation>– 查看全部</translation>
    </message>
</context>
<context>
    <name>TodoBox</name>
    <message>
        <source>Sort by title</source>
        <translation>依標題排序</translation>
    </message>
    <message>
        <source>Sort by deadline</source>
        <translation>依截止日期排序</translation>
    </message>
    <message>
        <source>Sort by last update</source>
        <translation>依最後變更排序</translation>
    </message>
    <message>
        <source>Order by ascend</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Order by descend</source>
        <translation>遞減</translation>
    </message>
    <message>
        <source>Add Todo</source>
        <translation>新增待辦事項</translation>
    </message>
    <message>
        <source>TodoBox</source>
        <translation>待辦匣</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計畫中</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>暫緩</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>TodoNotification</source>
        <translation>待辦事項通知</translation>
    </message>
    <message>
        <source>Todobox has been empty.</source>
        <translation>沒有待辦事項。</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>無法載入待辦事項，請再試一次。</translation>
    </message>
</context>
<context>
    <name>TodoBoxTreeWidget</name>
    <message>
        <source>Plan</source>
        <translation>計畫中</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>暫緩</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>最後變更</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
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
        <translation>發布</translation>
    </message>
    <message>
        <source>Input comments about todo.(less 100 words)</source>
        <translation>對待辦事項留言（最多 100 個字元）</translation>
    </message>
    <message>
        <source>History &amp; Comment</source>
        <translation>記錄與留言</translation>
    </message>
</context>
<context>
    <name>TodoInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>刪除已讀通知</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>沒有新的一般通知。</translation>
    </message>
</context>
<context>
    <name>TodoInformWidget</name>
    <message>
        <source>TodoNotification</source>
        <translation>待辦事項通知</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>要刪除已讀的一般通知嗎？</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>要刪除所有一般通知嗎？</translation>
    </message>
</context>
<context>
    <name>TodoSearchWidget</name>
    <message>
        <source>Todo search</source>
        <translation>搜尋待辦事項</translation>
    </message>
    <message>
        <source>Search the todo.</source>
        <translation>搜尋待辦事項</translation>
    </message>
    <message>
        <source>TodoSearch</source>
        <translation>搜尋待辦事項</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>請輸入搜尋字詞。</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>無法載入待辦事項，請再試一次。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
    </message>
</context>
<context>
    <name>TodoWidget</name>
    <message>
        <source>To-do</source>
        <translation>待辦事項</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>負責人</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>History &amp;&amp; Comment</source>
        <translation>記錄與留言</translation>
    </message>
    <message>
        <source>Cannot confirm it you have not been in charge of the to-do.</source>
        <translation>只有負責人可以查看此待辦事項。</translation>
    </message>
    <message>
        <source>It is a to-do that has been deleted.</source>
        <translation>此待辦事項已刪除。</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>負責人</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete a to-do?</source>
        <translation>確定要刪除此待辦事項嗎？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>To-do has been deleted.</source>
        <translation>待辦事項已刪除。</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>程式資訊</translation>
    </message>
    <message>
        <source>Switch to lock mode</source>
        <translation>立即鎖定</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Switch to QBMessenger User</source>
        <translation>切換為 QBMessenger</translation>
    </message>
    <message>
        <source>Switch to QBArimi User</source>
        <translation>切換為 QBArimi</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthWidget</name>
    <message>
        <source>2-step verification</source>
        <translation>兩步驟驗證</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>請輸入驗證碼。</translation>
    </message>
    <message>
        <source>A verification code has been sent to %0.</source>
        <translation>驗證碼已傳送至%0。</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>剩餘有效時間</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>重新傳送</translation>
    </message>
    <message>
        <source>The verification code has expired.
Press the [%0] button to receive the verification code again.</source>
        <translation>驗證碼已過期。
請按 [%0] 取得新的驗證碼。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>與伺服器通訊時發生錯誤。</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>驗證碼不正確。</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>發生錯誤。</translation>
    </message>
    <message>
        <source>Verification code sent.</source>
        <translation>已傳送驗證碼。</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>驗證碼</translation>
    </message>
</context>
<context>
    <name>UrlInputDlg</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a title and URL.</source>
        <translation>請輸入標題和網址。</translation>
    </message>
    <message>
        <source>Invalid URL format. Please re-enter.</source>
        <translation>網址無效，請重新輸入。</translation>
    </message>
</context>
<context>
    <name>UrlShortcutDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>捷徑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved. Try again, or discard the changes?</source>
        <translation>無法儲存捷徑。要重試，還是捨棄變更？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
</context>
<context>
    <name>UrlShortcutListWidget</name>
    <message>
        <source>You can add up to %0 shortcuts.</source>
        <translation>最多可新增%0個捷徑。</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>捷徑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>請輸入名稱。</translation>
    </message>
    <message>
        <source>Please enter the URL.</source>
        <translation>請輸入網址。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the item?</source>
        <translation>確定要刪除此項目嗎？</translation>
    </message>
</context>
<context>
    <name>UserBookmarkFolderDlg</name>
    <message>
        <source>Add group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add as favorites</source>
        <translation>加入我的最愛</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>群組名稱過長。</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>已有相同名稱的群組。</translation>
    </message>
</context>
<context>
    <name>UserPickerDlg</name>
    <message>
        <source>Name, Department search</source>
        <translation>依姓名或部門搜尋</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>開啟聊天機器人</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>捷徑</translation>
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
        <translation>程式資訊</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>開放原始碼授權</translation>
    </message>
    <message>
        <source>opensource license</source>
        <translation>開放原始碼授權</translation>
    </message>
</context>
<context>
    <name>VorUpdater</name>
    <message>
        <source>Checking the versions...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Downloading setup file.</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>Verify setup file.</source>
        <translation>正在準備安裝。</translation>
    </message>
    <message>
        <source>Don&apos;t download version info file.</source>
        <translation>無法取得版本資訊。</translation>
    </message>
    <message>
        <source>Failed to check version information.</source>
        <translation>無法確認版本資訊。</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>您使用的是最新版本。</translation>
    </message>
    <message>
        <source>It must be updated..
If you do not update, you should normally use.
Do you want to update?</source>
        <translation>必須進行更新。
若不更新，將無法正常使用本程式。
要立即更新嗎？</translation>
    </message>
    <message>
        <source>Needs to be updated.
Do you want to update?</source>
        <translation>必須更新用戶端。
要更新嗎？</translation>
    </message>
    <message>
        <source>Update file download failed.</source>
        <translation>無法下載更新。</translation>
    </message>
    <message>
        <source>Update file download failed.
Download it from our website.</source>
        <translation>無法下載更新。
請從我們的網站下載。</translation>
    </message>
    <message>
        <source>Application will be terminated because no update has been completed.</source>
        <translation>由於更新未完成，應用程式將會結束。</translation>
    </message>
</context>
<context>
    <name>VoteBoxDlg</name>
    <message>
        <source>VoteBox</source>
        <translation>投票匣</translation>
    </message>
    <message>
        <source>Sort by Create Time</source>
        <translation>依建立時間排序</translation>
    </message>
    <message>
        <source>Sort by End Time</source>
        <translation>依結束時間排序</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>遞減</translation>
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
        <translation>已結束</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>無法載入投票，請再試一次。</translation>
    </message>
    <message>
        <source>There is no vote to participate.</source>
        <translation>沒有等待您參與的投票。</translation>
    </message>
    <message>
        <source>There is no vote that participated.</source>
        <translation>您尚未參與任何投票。</translation>
    </message>
    <message>
        <source>There is no vote that ended.</source>
        <translation>尚無已結束的投票。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>VoteBoxListWidget</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>投票狀態</translation>
    </message>
    <message>
        <source>end</source>
        <translation>已結束</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>進行中</translation>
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
        <translation>第1名：%0</translation>
    </message>
    <message numerus="yes">
        <source>People who voted(%0people)</source>
        <translation>
            <numerusform>投票者（%0）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoteListItemWidget</name>
    <message>
        <source>Attach Image</source>
        <translation>附加圖片</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>螢幕擷取</translation>
    </message>
    <message>
        <source>Input vote item</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>選擇日期</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.bmp *.jpeg *.gif *.tif)</source>
        <translation>圖片 (*.png *.jpg *.bmp *.jpeg *.gif *.tif)</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>儲存空間不足，無法上傳檔案。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>無法上傳檔案，請再試一次。</translation>
    </message>
</context>
<context>
    <name>VoteSearchDlg</name>
    <message>
        <source>Vote search</source>
        <translation>搜尋投票</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>請輸入搜尋字詞。</translation>
    </message>
    <message>
        <source>VoteSearch</source>
        <translation>搜尋投票</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>請至少輸入兩個字元進行搜尋。</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>無法載入投票，請再試一次。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>找不到任何結果。</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save vote to my pc</source>
        <translation>將投票儲存至這台電腦</translation>
    </message>
    <message>
        <source>Revote</source>
        <translation>重新投票</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>結束投票</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <source>Vote has been deleted.</source>
        <translation>投票已刪除。</translation>
    </message>
    <message>
        <source>Vote has been done.</source>
        <translation>已記錄您的投票。</translation>
    </message>
    <message>
        <source>Vote has been ended.</source>
        <translation>投票已結束。</translation>
    </message>
    <message>
        <source>Move to feed</source>
        <translation>前往貼文</translation>
    </message>
    <message>
        <source>Move to chat</source>
        <translation>前往聊天</translation>
    </message>
    <message>
        <source>Move to note</source>
        <translation>前往便條</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>確定要刪除投票嗎？
刪除後，任何人都無法再投票。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to end voting in progress now?</source>
        <translation>要立即結束投票嗎？</translation>
    </message>
    <message>
        <source>[vote end] %0</source>
        <translation>[已結束] %0</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複選</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>投票者可新增選項</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>新增選項</translation>
    </message>
    <message>
        <source>CHAT</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>FEED</source>
        <translation>貼文</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>便條</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0截止</translation>
    </message>
    <message>
        <source>join</source>
        <translation>已投票：</translation>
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
        <translation>職稱</translation>
    </message>
    <message>
        <source>position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>department</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>vote end</source>
        <translation>已結束</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>Download has ended.</source>
        <translation>下載已完成。</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>請輸入標題。</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>有重複的選項。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>無法上傳檔案，請再試一次。</translation>
    </message>
    <message>
        <source>Fail to add vote item.</source>
        <translation>無法新增選項。</translation>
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
        <translation>投票者</translation>
    </message>
    <message>
        <source>Ended %0</source>
        <translation>已於%0截止</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Web pages cannot be shown here.</source>
        <translation>無法在此顯示網頁。</translation>
    </message>
</context>
<context>
    <name>Zentroapi</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>此系統不支援 SSL。</translation>
    </message>
</context>
</TS>
