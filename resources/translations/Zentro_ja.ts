<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddNewFeedDlg</name>
    <message>
        <source>Post</source>
        <translation>投稿</translation>
    </message>
    <message>
        <source>Modify Feed</source>
        <translation>投稿を編集</translation>
    </message>
    <message>
        <source>Copy Feed</source>
        <translation>投稿をコピー</translation>
    </message>
    <message>
        <source>Add Feed</source>
        <translation>新しい投稿</translation>
    </message>
    <message>
        <source>Select group.</source>
        <translation>グループを選択してください。</translation>
    </message>
    <message>
        <source>Leave a message for colleagues in %0!</source>
        <translation>%0で同僚にメッセージを伝えましょう！</translation>
    </message>
    <message>
        <source>After you select a group to post convey to your colleagues!</source>
        <translation>グループを選択して、同僚に投稿を共有しましょう！</translation>
    </message>
    <message>
        <source>Forcing Push</source>
        <translation>強制通知</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>書式のクリア</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>ドライブから添付</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>予定を添付</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>ToDoを添付</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>投票を添付</translation>
    </message>
    <message>
        <source>Compulsory notification</source>
        <translation>全員に通知</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Do you cancel a post?</source>
        <translation>この投稿を破棄しますか？</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>フォルダーは添付できません。</translation>
    </message>
    <message>
        <source>Please select feed group.</source>
        <translation>グループフィードを選択してください。</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>画像を添付</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0にファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0の空き容量が不足しているため、ファイルを保存できません。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the attached vote?</source>
        <translation>添付した投票を削除しますか？</translation>
    </message>
    <message>
        <source>It was set the forcing push settings.</source>
        <translation>強制通知をオンにしました。</translation>
    </message>
    <message>
        <source>It was release the forcing push settings.</source>
        <translation>強制通知をオフにしました。</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>本文を入力してください。</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>選択したグループに投稿する権限がありません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>1ファイルあたりのサイズの上限は%0です。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>ファイルをアップロードできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>ストレージの空き容量が不足しているため、ファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>Modify fail. Please try again.</source>
        <translation>投稿を変更できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation>ファイル添付</translation>
    </message>
    <message>
        <source>Vote Enrollment</source>
        <translation>投票を添付</translation>
    </message>
    <message>
        <source>Post fail. Please try again.</source>
        <translation>投稿できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be posted.
Please check your vote again.</source>
        <translation>添付した投票に問題があるため、投稿できません。
投票を確認してください。</translation>
    </message>
    <message>
        <source>You cannot tag post numbers without permission.</source>
        <translation>投稿番号をタグ付けする権限がありません。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>本文が長すぎるため送信できません。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Feed has posted.</source>
        <translation>投稿しました。</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>%0の容量がいっぱいのため、ファイルをアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>空き容量を確保してから、もう一度アップロードしてください。</translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation>%0を開きますか？</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovraフォルダーを開けませんでした。
設定でフォルダーのパスを確認してください。</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Dovraフォルダーを開く</translation>
    </message>
</context>
<context>
    <name>AddNewTodoDlg</name>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>未着手</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Todo Create</source>
        <translation>新しいToDo</translation>
    </message>
    <message>
        <source>Enter a to-do.</source>
        <translation>ToDoを入力してください。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Enter a description for the to-do.</source>
        <translation>ToDoの説明を入力してください。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Todo Modify</source>
        <translation>ToDoを編集</translation>
    </message>
    <message>
        <source>The deadline can be set up to one year from now.</source>
        <translation>期限は今日から1年以内で設定できます。</translation>
    </message>
    <message>
        <source>You can set up to %0 people in charge of tasks.</source>
        <translation>ToDoの担当者は最大%0人まで設定できます。</translation>
    </message>
    <message>
        <source>Enter a to-do title.</source>
        <translation>ToDoのタイトルを入力してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>If you exclude yourself from the person in charge,
you will not be able to check your to-dos.
Do you want to proceed?</source>
        <translation>担当者から自分を外すと、
このToDoは表示されなくなります。
続行しますか？</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>受信者が多すぎます。</translation>
    </message>
    <message>
        <source>To-do registration is complete.</source>
        <translation>ToDoを作成しました。</translation>
    </message>
    <message>
        <source>Do you want to go to your to-do box?</source>
        <translation>ToDoを表示しますか？</translation>
    </message>
    <message>
        <source>Modify manager</source>
        <translation>担当者を変更</translation>
    </message>
    <message>
        <source>Select a manager</source>
        <translation>担当者を選択</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Press [+]button to enter manager.</source>
        <translation>人のアイコンをクリックして担当者を追加してください。</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1（%2）</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this to-do?</source>
        <translation>このToDoの変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Do you want to discard this to-do?</source>
        <translation>このToDoを破棄しますか？</translation>
    </message>
</context>
<context>
    <name>AddUserDlg</name>
    <message>
        <source>Name search</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>メンバーを追加</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Modify Member</source>
        <translation>メンバーを変更</translation>
    </message>
    <message numerus="yes">
        <source>(%0users)</source>
        <translation type="vanished">
            <numerusform>（%0人）</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
</context>
<context>
    <name>AgreementDlg</name>
    <message>
        <source>Tarvo user guide message.</source>
        <translation>1. 営業秘密および社内の重要情報を、業務関係者以外と共有・伝達することは禁止されています。
2. 社員間での原本ファイルの流通（フィード、会話）および社外からの無断での閲覧・ダウンロードはできません。
3. キャプチャ画像を使用する際は、無断で保有・送信・配布することはできません。
4. グループフィードを作成する際は、業務目的（タイトル）を明記し、私的な目的（集まり、趣味など）に使用しないでください。

上記の内容を理解し、TarvoTalk Plusの利用時に遵守します。</translation>
    </message>
    <message>
        <source>Tarvo user guide title</source>
        <translation>TarvoTalk Plus 利用ガイド</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>同意しない</translation>
    </message>
</context>
<context>
    <name>ArimiListWidget</name>
    <message>
        <source>sender</source>
        <translation>送信者</translation>
    </message>
    <message>
        <source>Change to read notification</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Change to unread notification</source>
        <translation>未読にする</translation>
    </message>
    <message>
        <source>Delete read notifications</source>
        <translation>既読の通知を削除</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>すべての通知を削除</translation>
    </message>
    <message>
        <source>Delete unread notifications</source>
        <translation>未読の通知を削除</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all read notices?</source>
        <translation>既読の通知をすべて削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>すべての通知を削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all unread notices?</source>
        <translation>未読の通知をすべて削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>すべての通知を既読にしますか？</translation>
    </message>
    <message>
        <source>There is no QB notification message received.
Check the filter setting conditions at the top right.</source>
        <translation>QB通知はまだ届いていません。
右上のフィルターを確認してください。</translation>
    </message>
    <message>
        <source>There is no arimi message received.
Check the filter setting conditions at the top right.</source>
        <translation>通知はまだ届いていません。
右上のフィルターを確認してください。</translation>
    </message>
    <message>
        <source>There is no QB notification message found.
Check the filter setting conditions at the top right.</source>
        <translation>QB通知が見つかりません。
右上のフィルターを確認してください。</translation>
    </message>
    <message>
        <source>There is no arimi message found.
Check the filter setting conditions at the top right.</source>
        <translation>通知が見つかりません。
右上のフィルターを確認してください。</translation>
    </message>
</context>
<context>
    <name>ArimiNotifyDlg</name>
    <message>
        <source>There is new notification.</source>
        <translation>新しい通知があります。</translation>
    </message>
    <message>
        <source>A new %0 notification has arrived.</source>
        <translation>新しい%0の通知が届きました。</translation>
    </message>
    <message>
        <source>A new notification has arrived.</source>
        <translation>新しい通知が届きました。</translation>
    </message>
    <message>
        <source>sender</source>
        <translation>送信者</translation>
    </message>
    <message>
        <source>Send time: </source>
        <translation>送信日時: </translation>
    </message>
</context>
<context>
    <name>ArimiSelectModeDlg</name>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>モードの選択</translation>
    </message>
    <message>
        <source>Select the function you want to use.</source>
        <translation>使用する機能を選択してください。</translation>
    </message>
    <message>
        <source>You can change the functions to be used at any time after selection.</source>
        <translation>選択後も、使用する機能はいつでも変更できます。</translation>
    </message>
    <message>
        <source>Use full service(QBMessenger + QBArimi)</source>
        <translation>すべての機能を使用（QBMessenger + QBArimi）</translation>
    </message>
    <message>
        <source>Use only QBArimi(except for QBMessenger)</source>
        <translation>QBArimiのみ使用（QBMessengerを除く）</translation>
    </message>
</context>
<context>
    <name>ArimiWidget</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>QBNotification box</source>
        <translation>QB通知</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>View only Action notice</source>
        <translation>アクション通知のみ表示</translation>
    </message>
    <message>
        <source>View all notice</source>
        <translation>すべての通知を表示</translation>
    </message>
    <message>
        <source>View only unread notice</source>
        <translation>未読のみ表示</translation>
    </message>
    <message>
        <source>View only read notice</source>
        <translation>既読のみ表示</translation>
    </message>
    <message>
        <source>Hide automatically alarm</source>
        <translation>自動通知を非表示</translation>
    </message>
    <message>
        <source>Notification settings by system</source>
        <translation>システム別の通知設定</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>すべての通知を削除</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>すべての通知を削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>すべての通知を既読にしますか？</translation>
    </message>
    <message>
        <source>turn off %0 alarm</source>
        <translation>%0の通知をオフにする</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>Search for sender, QB notification subject</source>
        <translation>送信者またはQB通知の件名で検索</translation>
    </message>
    <message>
        <source>Search by sender, subject (notification retention period: 30 days)</source>
        <translation>送信者または件名で検索（通知の保存期間: 30日）</translation>
    </message>
    <message>
        <source>Search by sender or subject</source>
        <translation>送信者または件名で検索</translation>
    </message>
</context>
<context>
    <name>AtTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>チームを選択すると
同僚をタグ付けできます。</translation>
    </message>
    <message>
        <source>If you select a group Feeds
You can use the tagging feature.</source>
        <translation>グループを選択すると投稿をタグ付けできます。</translation>
    </message>
    <message>
        <source>colleague</source>
        <translation>同僚</translation>
    </message>
    <message>
        <source>member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>not colleague</source>
        <translation>同僚以外</translation>
    </message>
    <message>
        <source>not member</source>
        <translation>メンバー以外</translation>
    </message>
</context>
<context>
    <name>BackupBaseDlg</name>
    <message>
        <source>OpenFolder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>BackupDocument</name>
    <message>
        <source>%0 : %1</source>
        <translation>%0: %1</translation>
    </message>
</context>
<context>
    <name>BackupFeedDlg</name>
    <message>
        <source>Backup Post</source>
        <translation>投稿のバックアップ</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>投稿</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>ファイルを作成できませんでした。ダウンロードフォルダーを確認してください。</translation>
    </message>
    <message>
        <source>Post number</source>
        <translation>投稿番号</translation>
    </message>
    <message>
        <source>Post author</source>
        <translation>投稿者</translation>
    </message>
    <message>
        <source>Post date</source>
        <translation>投稿日時</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation>（削除されたファイル）</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>このコメントは削除されました。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>バックアップが完了しました。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>バックアップを実行中です。</translation>
    </message>
</context>
<context>
    <name>BackupNoteDlg</name>
    <message>
        <source>Backup Note</source>
        <translation>ノートのバックアップ</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>ファイルを作成できませんでした。ダウンロードフォルダーを確認してください。</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>送信者</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>受信者</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation>（削除されたファイル）</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>他%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>バックアップが完了しました。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>バックアップを実行中です。</translation>
    </message>
</context>
<context>
    <name>BackupRoomDlg</name>
    <message>
        <source>RoomBackupDlg</source>
        <translation>チャットルームのバックアップ</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>ファイルを作成できませんでした。ダウンロードフォルダーを確認してください。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>ルーム番号</translation>
    </message>
    <message>
        <source>Conversation participant</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>No conversation history.</source>
        <translation>会話履歴がありません。</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>バックアップが完了しました。</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>バックアップを実行中です。</translation>
    </message>
</context>
<context>
    <name>BookFeedWidget</name>
    <message>
        <source>BookMark</source>
        <translation>ブックマーク</translation>
    </message>
</context>
<context>
    <name>BottomButtonsWidget</name>
    <message>
        <source>Push the button.</source>
        <translation>ボタンを押してください。</translation>
    </message>
</context>
<context>
    <name>BoxInfoWidget</name>
    <message>
        <source>Deleted votes.</source>
        <translation>この投票は削除されました。</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票は終了しました。結果を確認してください。</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>選択肢の追加を許可</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>締め切り: %0</translation>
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
        <translation>コメントを編集</translation>
    </message>
</context>
<context>
    <name>ChangeLogListItemDelegate</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0：%1</translation>
    </message>
    <message>
        <source>Create Todo</source>
        <translation>ToDoを作成</translation>
    </message>
    <message>
        <source>Title Update</source>
        <translation>タイトルを変更</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>未着手</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>ステータスを変更</translation>
    </message>
    <message>
        <source>Deadline Update</source>
        <translation>期限を変更</translation>
    </message>
    <message>
        <source>Users Update</source>
        <translation>担当者を変更</translation>
    </message>
    <message>
        <source>%0 : </source>
        <translation>%0：</translation>
    </message>
    <message>
        <source>Description Update</source>
        <translation>説明を変更</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>View Contents</source>
        <translation>詳細を表示</translation>
    </message>
</context>
<context>
    <name>ChangeLogListWidget</name>
    <message>
        <source>Are you sure you want to delete your comment?</source>
        <translation>コメントを削除しますか？</translation>
    </message>
    <message>
        <source>View contents</source>
        <translation>詳細を表示</translation>
    </message>
</context>
<context>
    <name>ChangeViewWidget</name>
    <message>
        <source>Partner</source>
        <translation>同僚</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
</context>
<context>
    <name>ChannelSelectListWidget</name>
    <message>
        <source>Create chat</source>
        <translation>新しいチャット</translation>
    </message>
</context>
<context>
    <name>ChatImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>元のサイズ</translation>
    </message>
</context>
<context>
    <name>ChattingBackupDlg</name>
    <message>
        <source>ChattingBackup</source>
        <translation>チャットのバックアップ</translation>
    </message>
    <message>
        <source>Chatting backup</source>
        <translation>チャットのバックアップ</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>* Select within 6 months of today&apos;s date</source>
        <translation>* 今日から6か月以内の日付を選択してください</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* Only one chat room can be backed up at a time.&lt;/p&gt;&lt;p&gt;* Only text can be backed up, the following types are not backed up.&lt;/p&gt;&lt;p&gt;- Photos, videos, general files, vote&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* 一度にバックアップできるチャットルームは1つだけです。&lt;/p&gt;&lt;p&gt;* バックアップされるのはテキストのみで、次のものは含まれません。&lt;/p&gt;&lt;p&gt;- 写真、動画、その他のファイル、投票&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Backup chatting</source>
        <translation>チャットをバックアップ</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>You&apos;re backing up your conversations.
Please do not close the window while it is in progress.</source>
        <translation>会話をバックアップしています。
完了するまでこのウィンドウを閉じないでください。</translation>
    </message>
    <message>
        <source>Backup failed.
Please check and try again.</source>
        <translation>バックアップに失敗しました。
確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>It is not a time period for backup.
Please check and try again.</source>
        <translation>この期間はバックアップできません。
確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>You can only back up conversations that are no older than 6 months.
Please check and try again.</source>
        <translation>バックアップできるのは6か月以内の会話のみです。
確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>There is no data to back up.
Please check and try again.</source>
        <translation>この期間にはバックアップするデータがありません。
確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation>バックアップファイルの保存</translation>
    </message>
</context>
<context>
    <name>ChattingDlg</name>
    <message>
        <source>Resend</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Search chat</source>
        <translation>このチャットを検索</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>ドライブから添付</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>内線に発信</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>投票を添付</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>ビデオ会議</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>emoticon</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>Open Dovra folder</source>
        <translation>Dovraフォルダーを開く</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>chat room out.</source>
        <translation>このチャットルームから退出しました。</translation>
    </message>
    <message numerus="yes">
        <source>Total %0Count</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>chat room block.</source>
        <translation>このチャットルームはブロックされています。</translation>
    </message>
    <message>
        <source>There is a file being transferred. Are you sure you want to cancel the transfer?</source>
        <translation>ファイルを転送中です。転送をキャンセルしますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>元のメッセージは削除されています。</translation>
    </message>
    <message>
        <source>A chat room with a user on a team other than the currently active team.</source>
        <translation>現在のチームとは別のチームのメンバーとのチャットルームです。</translation>
    </message>
    <message>
        <source>The absence information of %0 is %1.</source>
        <translation>%0さんは不在です（%1）。</translation>
    </message>
    <message>
        <source>The person who took over the task was %0.</source>
        <translation>この方の業務は%0さんが代行しています。</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[投票] %0</translation>
    </message>
    <message>
        <source>invalid json obejct</source>
        <translation>メッセージを読み込めませんでした。</translation>
    </message>
    <message>
        <source>can not send msg for user count.</source>
        <translation>ルームのメンバーが多すぎるため、メッセージを送信できません。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>ファイルをアップロードできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>本文が長すぎるため送信できません。</translation>
    </message>
    <message>
        <source>Write answer</source>
        <translation>返信を入力</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>自分のメッセージへの返信</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>%0さんのメッセージへの返信</translation>
    </message>
    <message>
        <source>Do you want to send log files?</source>
        <translation>ログファイルを送信しますか？</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>%0の容量がいっぱいのため、ファイルをアップロードできませんでした。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>空き容量を確保してから、もう一度アップロードしてください。</translation>
    </message>
    <message>
        <source>try to p2p transmission.</source>
        <translation>相手に直接送信しています。</translation>
    </message>
    <message>
        <source>Other files are already transferred.</source>
        <translation>ほかのファイルを転送中です。</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Files(*.*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Beyond the limited number of files to transfer.</source>
        <translation>転送するファイルが多すぎます。</translation>
    </message>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>一度に添付できるファイルは最大%0個です。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>1ファイルあたりのサイズの上限は%0です。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一度に添付できるファイルの合計サイズは最大%0です。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>storage capacity is exceeded could not upload the file.</source>
        <translation>ストレージの容量がいっぱいのため、ファイルをアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>フォルダーは添付できません。</translation>
    </message>
    <message>
        <source>Do you want to send the files directly to the members of this room?</source>
        <translation>このルームのメンバーにファイルを直接送信しますか？</translation>
    </message>
    <message>
        <source> is not logon in pc.</source>
        <translation type="vanished"> さんはPCでサインインしていません。</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>DRMが適用されていないファイルがアップロードされました。
今後、このファイルの利用が制限される場合があります。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>ストレージの空き容量が不足しているため、ファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>画像を添付</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>チャットルーム名の変更</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>チャットルーム名を入力してください。</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>入力内容が正しくありません。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>%0人を超えて招待することはできません。</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>ルームのメンバーが多すぎます。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>このユーザーは招待できません。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>招待できないユーザーがいます。このユーザーを除いて続行しますか？</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>メンバーを選択</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>メンバーを削除</translation>
    </message>
    <message>
        <source>There are no members selected.</source>
        <translation>メンバーが選択されていません。</translation>
    </message>
    <message>
        <source>Do you want to banish selected members?</source>
        <translation>選択したメンバーを削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>%0さんに電話をかけますか？</translation>
    </message>
    <message>
        <source>You&apos;ve read this far.</source>
        <translation>ここまで読みました。</translation>
    </message>
    <message>
        <source>Do you want to start a video conference?</source>
        <translation>ビデオ会議を開始しますか？</translation>
    </message>
    <message>
        <source>%0 is not logon in pc.</source>
        <translation>%0 さんはパソコンでサインインしていません。</translation>
    </message>
    <message>
        <source>can&apos;t not get other user info.</source>
        <translation>相手の情報を読み込めませんでした。</translation>
    </message>
    <message>
        <source>can&apos;t not get other ip info.</source>
        <translation>相手のネットワークアドレスが不明です。</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovraフォルダーを開けませんでした。
設定でフォルダーのパスを確認してください。</translation>
    </message>
    <message>
        <source>You are using notifications only, so new messages do not reach this window.
To chat, choose &quot;%0&quot; in the tray menu.</source>
        <translation>通知のみを受け取っているため、新しいメッセージはこのウィンドウに届きません。
チャットするには、トレイメニューで「%0」を選んでください。</translation>
    </message>
    <message>
        <source>%0 is too large for the service, which takes files of up to %1.</source>
        <translation>%0 はサービスには大きすぎます。サービスが受け付けるファイルは%1までです。</translation>
    </message>
</context>
<context>
    <name>CheckedOpen</name>
    <message>
        <source>This file can start programs and is not opened from here.
%0</source>
        <translation>このファイルはプログラムを起動できるため、ここからは開けません。
%0</translation>
    </message>
    <message>
        <source>This file can run programs on your computer. Open it anyway?
%0</source>
        <translation>このファイルはPC上でプログラムを実行できます。開きますか？
%0</translation>
    </message>
    <message>
        <source>No program could be started to open the file.
%0
Please check which program your desktop opens such files with.</source>
        <translation>ファイルを開くためのプログラムを起動できませんでした。
%0
デスクトップでこの種類のファイルを開くプログラムを確認してください。</translation>
    </message>
</context>
<context>
    <name>CoachMarkWidget</name>
    <message>
        <source>Team information and switch</source>
        <translation>チーム情報と切り替え</translation>
    </message>
    <message>
        <source>You can check the current team information and switch teams.                              
Notifications from other teams will appear on your profile icon.</source>
        <translation>現在のチームの確認とチームの切り替えができます。
ほかのチームからの通知はプロフィール画像に表示されます。</translation>
    </message>
</context>
<context>
    <name>ColleagueSearchDlg</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>個人識別番号</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>内線</translation>
    </message>
    <message>
        <source>Office code</source>
        <translation>オフィスコード</translation>
    </message>
    <message>
        <source>Online code</source>
        <translation>オンラインコード</translation>
    </message>
    <message>
        <source>Exchange code</source>
        <translation>交換コード</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>会社電話</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>同僚の詳細検索</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>担当業務</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>ステータスメッセージ</translation>
    </message>
    <message>
        <source>search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>ノートを送信</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>内線に発信</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>携帯電話に発信</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>プロフィールを表示</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>検索語を入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Search condition</source>
        <translation>検索条件</translation>
    </message>
    <message>
        <source>Division filter</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>Company filter</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>検索結果</translation>
    </message>
</context>
<context>
    <name>ColleagueSearchTree</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>内線</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>会社電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>担当業務</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>ステータスメッセージ</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
</context>
<context>
    <name>ContentsEdit</name>
    <message>
        <source>Attach From Drive</source>
        <translation>ドライブから添付</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>書式のクリア</translation>
    </message>
    <message>
        <source>Image paste</source>
        <translation>画像を貼り付け</translation>
    </message>
    <message>
        <source>Text paste</source>
        <translation>テキストを貼り付け</translation>
    </message>
    <message>
        <source>The rest of this text is too large to show.</source>
        <translation>これ以降のテキストは大きすぎるため表示できません。</translation>
    </message>
</context>
<context>
    <name>ContextBrowser</name>
    <message>
        <source>Register Schedule</source>
        <translation>予定に登録</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>ToDoに登録</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>ContextEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>CustomData_Kessatalk</name>
    <message>
        <source>Dial failed.</source>
        <translation>発信できませんでした。</translation>
    </message>
</context>
<context>
    <name>CustomFeedWidget</name>
    <message>
        <source>PostList</source>
        <translation>投稿</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>投稿番号をコピーしました。</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>ブックマークを解除すると、この投稿の通知はほかの投稿と同じになります。</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>ブックマークすると、この投稿へのすべてのコメントが通知されます。</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>If you select a groupfeed, you can only check the posts of a specific groupfeed.</source>
        <translation>グループフィードを選択すると、そのグループフィードの投稿のみ表示されます。</translation>
    </message>
</context>
<context>
    <name>DatePickWidget</name>
    <message>
        <source>DatePickWidget</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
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
        <translation>適用</translation>
    </message>
    <message>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Reservations will be sent at the set time.</source>
        <translation>ノートは設定した日時に送信されます。</translation>
    </message>
    <message>
        <source>Please enter the date and time correctly.</source>
        <translation>正しい日付と時刻を入力してください。</translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>現在より後の日時を選択してください。</translation>
    </message>
    <message>
        <source>Please set the reservation time within 6 months.</source>
        <translation>6か月以内の日時を選択してください。</translation>
    </message>
</context>
<context>
    <name>DepartmentDlg</name>
    <message>
        <source>Go to my department</source>
        <translation>自分の部署へ移動</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>通話履歴</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>アドレス帳</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>同僚の詳細検索</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>プロフィールを表示</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>ノートを送信</translation>
    </message>
    <message>
        <source>Send a mail</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source>PersonalFeedPage</source>
        <translation>投稿を表示</translation>
    </message>
    <message>
        <source>Add favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Disable Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>内線に発信</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>携帯電話に発信</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>ビデオ会議</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Fellow search</source>
        <translation>同僚を検索</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation>担当業務</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>グループ名が長すぎます。</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>同じ名前のグループがすでに存在します。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?

When you delete a group, all colleagues in the group are removed
from your favorites list.</source>
        <translation>選択したグループを削除しますか？

グループを削除すると、そのグループの同僚はすべて
お気に入りから削除されます。</translation>
    </message>
    <message>
        <source>Would you like to remove the selected coworker from your favorites list?</source>
        <translation>選択した同僚をお気に入りから削除しますか？</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>同僚が選択されていません。</translation>
    </message>
    <message>
        <source>You cannot create group chat rooms with users from different teams.</source>
        <translation>別のチームのユーザーとはグループチャットルームを作成できません。</translation>
    </message>
    <message>
        <source>You cannot send group notes to users on different teams.</source>
        <translation>別のチームのユーザーにはグループノートを送信できません。</translation>
    </message>
    <message>
        <source>Too many colleagues selected. Add your email address directly from the compose window.</source>
        <translation>選択された同僚が多すぎます。メール作成画面でアドレスを直接追加してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>%0さんにファイルを送信しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source> (%0 people)</source>
        <translation> (%0人)</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>自分とチャット</translation>
    </message>
    <message>
        <source>There is no phone number.
Check the profile.</source>
        <translation>電話番号がありません。
プロフィールを確認してください。</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>番号を入力してください。</translation>
    </message>
    <message>
        <source>No groupware is set up for this program, so an email cannot be written.</source>
        <translation>このプログラムにはグループウェアが設定されていないため、メールを作成できません。</translation>
    </message>
</context>
<context>
    <name>DepartmentFavoritesNameDlg</name>
    <message>
        <source>DepartmentFavoritesNameDlg</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Please enter favorites group name.</source>
        <translation>グループ名を入力してください。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</source>
        <translation>使用できない文字が含まれています。
使用できない文字: \ / &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>DepartmentSelectDlg</name>
    <message>
        <source>Add department</source>
        <translation>部署を追加</translation>
    </message>
    <message>
        <source>Department search</source>
        <translation>部署を検索</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0</numerusform>
        </translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>何も選択されていません。</translation>
    </message>
    <message>
        <source>Child departments are consolidated into parent departments.</source>
        <translation>下位部署は上位部署に含まれます。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
</context>
<context>
    <name>DepartmentTree</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk通知</translation>
    </message>
    <message>
        <source>Mobile login</source>
        <translation>オンライン（モバイル）</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>会社電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>User Bookmarks can add up to %0 items.</source>
        <translation>お気に入りは最大%0件まで追加できます。</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>グループ名が長すぎます。</translation>
    </message>
</context>
<context>
    <name>DetailReplyInput</name>
    <message>
        <source>Register</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>ドライブから添付</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovraフォルダーのパス</translation>
    </message>
    <message>
        <source>You can attach up to %0 reply files at a time.</source>
        <translation>コメントに添付できるファイルは最大%0個です。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一度に添付できるファイルの合計サイズは最大%0です。</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>フォルダーは添付できません。</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>このファイルはすでに添付されています。</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>ファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>コメントを破棄しますか？</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>コメントを入力してください。</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>コメントを投稿できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>このグループでコメントする権限がありません。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>本文が長すぎるため送信できません。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>DRMが適用されていないファイルがアップロードされました。
今後、このファイルの利用が制限される場合があります。</translation>
    </message>
</context>
<context>
    <name>DetailReplyItemWidget</name>
    <message>
        <source>See more</source>
        <translation>もっと見る</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>いいね</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>返信をキャンセル</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>フィード</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>このコメントは削除されました。</translation>
    </message>
    <message>
        <source>delete reply</source>
        <translation>コメントを削除</translation>
    </message>
    <message>
        <source>modify reply</source>
        <translation>コメントを編集</translation>
    </message>
</context>
<context>
    <name>DetailReplyList</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>コメントを破棄しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Invalid Path.</source>
        <translation>フォルダーが無効です。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>このフォルダーには書き込めません。</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>今後のダウンロードをすべてこのフォルダーに保存しますか？
（設定で変更できます。）</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>DraftGuard</name>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>変更を破棄しますか？</translation>
    </message>
</context>
<context>
    <name>EmojiPickWidget</name>
    <message>
        <source>EmojiPickWidget</source>
        <translation>絵文字</translation>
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
        <translation>食べ物</translation>
    </message>
    <message>
        <source>celebration</source>
        <translation>お祝い</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>物</translation>
    </message>
</context>
<context>
    <name>EmoticonPickWidget</name>
    <message>
        <source>EmoticonPickWidget</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>tarvo_1</source>
        <translation>笑顔</translation>
    </message>
    <message>
        <source>tarvo_2</source>
        <translation>ラブ</translation>
    </message>
    <message>
        <source>tarvo_3</source>
        <translation>びっくり</translation>
    </message>
    <message>
        <source>tarvo_4</source>
        <translation>悲しい</translation>
    </message>
    <message>
        <source>tarvo_5</source>
        <translation>怒り</translation>
    </message>
    <message>
        <source>tarvo_6</source>
        <translation>リラックス</translation>
    </message>
    <message>
        <source>qb_1</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>qb_2</source>
        <translation>ハッピー</translation>
    </message>
    <message>
        <source>qb_3</source>
        <translation>楽しい</translation>
    </message>
    <message>
        <source>qb_4</source>
        <translation>ラブ</translation>
    </message>
    <message>
        <source>qb_5</source>
        <translation>びっくり</translation>
    </message>
    <message>
        <source>qb_6</source>
        <translation>悲しい</translation>
    </message>
    <message>
        <source>qb_7</source>
        <translation>怒り</translation>
    </message>
    <message>
        <source>qb_8</source>
        <translation>リラックス</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>スマイル</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>きもち</translation>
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
        <translation>新しい投稿のプッシュ通知</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>コメントのプッシュ通知</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Notify setting success.</source>
        <translation>通知設定を適用しました。</translation>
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
        <translation>このグループフィードに同僚を一括招待します。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Add all your colleagues to the groupfeed.</source>
        <translation>すべての同僚をグループフィードに追加します。</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>部門</translation>
    </message>
    <message>
        <source>Add colleagues from a specific department to groupfeed.</source>
        <translation>選択した部署の同僚をグループフィードに追加します。</translation>
    </message>
    <message>
        <source>JobTitle/Position</source>
        <translation>役職/職位</translation>
    </message>
    <message>
        <source>Add colleagues from specific jobtitle/positions to groupfeed.</source>
        <translation>選択した役職・職位の同僚をグループフィードに追加します。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This is a feature that invites colleagues who meet the set conditions in bulk to this group feed.
It is not reflected automatically, so if necessary, you must invite colleagues by clicking the [Apply] button.
Colleagues that do not meet the criteria can be exported from the Export menu.</source>
        <translation>条件に一致するすべての同僚を、このグループフィードに一度に招待します。
自動では反映されないため、[適用]を押して招待してください。
条件に一致しない同僚は[メンバー削除]メニューで削除できます。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Failed to load auto invite settings.</source>
        <translation>一括招待の設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>何も選択されていません。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>設定を適用しました。</translation>
    </message>
    <message>
        <source>The setup failed. Please check your selection.</source>
        <translation>設定に失敗しました。選択内容を確認してください。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>グループのメンバーが多すぎます。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>%0人を超えて招待することはできません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>役職</translation>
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
        <translation>名前または部署で検索</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>View members not included in batch invitation settings</source>
        <translation>一括招待の条件に含まれないメンバーを表示</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>You can not export more than %0 at a time.</source>
        <translation>一度に削除できるメンバーは最大%0人です。</translation>
    </message>
    <message>
        <source>Do you banish selected members? When you invite can join again.</source>
        <translation>選択したメンバーを削除しますか？招待されれば再び参加できます。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>設定を適用しました。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>本文が長すぎるため送信できません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FGConfigChangeNamePage</name>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>グループフィード名を入力</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>グループフィードの紹介（任意）</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>カバー画像を設定</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>グループフィード名を入力してください。</translation>
    </message>
    <message>
        <source>There is no change. Please try again.</source>
        <translation>変更はありません。</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>不明なエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>ストレージの空き容量が不足しているため、ファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>グループフィード名にはテキストのみ使用できます。</translation>
    </message>
    <message>
        <source>The group name is already registered. Please re-enter.</source>
        <translation>同じ名前がすでに存在します。
もう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>FGConfigChangePermissionPage</name>
    <message>
        <source>Functional-Unit Settings</source>
        <translation>機能単位の設定</translation>
    </message>
    <message>
        <source>Set this group feed to Functional-Unit.</source>
        <translation>このグループフィードを機能単位に設定します。</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in Functional-Unit list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>設定したグループフィードは機能単位の一覧に表示されます。
投稿の削除とこのグループフィードからの退出は
管理者のみが管理できます。</translation>
    </message>
    <message>
        <source>Collectively applied to members.</source>
        <translation>グループフィードの全メンバーに適用される通知設定を変更します。</translation>
    </message>
    <message>
        <source>Setting an initial value to the members.</source>
        <translation>新しいメンバーの初期値を設定します。</translation>
    </message>
    <message>
        <source>Invite Permission</source>
        <translation>招待権限</translation>
    </message>
    <message>
        <source>Write Permission</source>
        <translation>投稿権限</translation>
    </message>
    <message>
        <source>Delete Permission</source>
        <translation>削除権限</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>固定グループ</translation>
    </message>
    <message>
        <source>All members invite</source>
        <translation>全メンバー</translation>
    </message>
    <message>
        <source>Admin only invite</source>
        <translation>管理者のみ</translation>
    </message>
    <message>
        <source>Write Feed Permission</source>
        <translation>投稿の作成</translation>
    </message>
    <message>
        <source>Write Reply Permission</source>
        <translation>コメントの作成</translation>
    </message>
    <message>
        <source>All members write</source>
        <translation>全メンバー</translation>
    </message>
    <message>
        <source>Admin only write</source>
        <translation>管理者のみ</translation>
    </message>
    <message>
        <source>Delete Feed Permission</source>
        <translation>投稿の削除</translation>
    </message>
    <message>
        <source>Delete Reply Permission</source>
        <translation>コメントの削除</translation>
    </message>
    <message>
        <source>All members delete</source>
        <translation>全メンバー（自分のもののみ）</translation>
    </message>
    <message>
        <source>Admin only delete</source>
        <translation>管理者のみ</translation>
    </message>
    <message>
        <source>Admin All</source>
        <translation>管理者全員</translation>
    </message>
    <message>
        <source>Member All</source>
        <translation>メンバー全員</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>新しい投稿のプッシュ通知</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>コメントのプッシュ通知</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Set this group feed to fixed.</source>
        <translation>このグループフィードを固定に設定します。</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in fixed groupfeed list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>設定したグループフィードは固定グループフィードの一覧に表示されます。
投稿の削除とこのグループフィードからの退出は
管理者のみが管理できます。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>設定を適用しました。</translation>
    </message>
</context>
<context>
    <name>FGConfigDlg</name>
    <message>
        <source>GroupFeedSettings</source>
        <translation>グループフィードの設定</translation>
    </message>
    <message>
        <source>Batch invite</source>
        <translation>一括招待</translation>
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
        <translation>情報</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Appoint Admins</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>メンバー削除</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="vanished">人</translation>
    </message>
</context>
<context>
    <name>FGConfigQuitPage</name>
    <message>
        <source>Leave Group</source>
        <translation>グループから退出</translation>
    </message>
    <message>
        <source>Leave Group.</source>
        <translation>グループから退出</translation>
    </message>
    <message>
        <source>FeedGroup quit way..?</source>
        <translation>グループから退出すると…？</translation>
    </message>
    <message>
        <source>To leave the group, this group of articles, files, comments, etc, then You can not view or delete.</source>
        <translation>このグループの投稿、
ファイル、コメントにアクセスできなくなります。</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of Functional-Unit groupfeed.</source>
        <translation>機能単位グループフィードからの退出は
管理者のみが行えます。</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of fixed groupfeed.</source>
        <translation>固定グループフィードからの退出は
管理者のみが行えます。</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the group?</source>
        <translation>退出しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>退出する前に、ほかの管理者を指定してください。</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>あなたは最後のメンバーです。退出するとグループは削除されます。
退出しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>退出すると管理者権限を失います。退出しますか？</translation>
    </message>
</context>
<context>
    <name>FGConfigSelectManagerPage</name>
    <message>
        <source>Appoint Admins</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Name, Department search</source>
        <translation>名前または部署で検索</translation>
    </message>
    <message>
        <source>Appoint</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>do you release yourself in from administrator group?</source>
        <translation>自分を管理者から外しますか？</translation>
    </message>
    <message>
        <source>There is no designated administrator. Please try again.</source>
        <translation>指定された管理者がいません。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>Administrator settings failed. Please try again.</source>
        <translation>管理者を設定できませんでした。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>Administrator settings was success.</source>
        <translation>管理者を設定しました。</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
</context>
<context>
    <name>FeedContentsBrowser</name>
    <message>
        <source>The rest of this post is too large to show.</source>
        <translation>これ以降の投稿は大きすぎるため表示できません。</translation>
    </message>
</context>
<context>
    <name>FeedDetailView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>コメントを破棄しますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation>コメントをさらに表示</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>投稿番号をコピー</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>検索語を入力</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>AddPin</source>
        <translation>上部に固定</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>投稿</translation>
    </message>
    <message>
        <source>like</source>
        <translation>いいね</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>投稿</translation>
    </message>
    <message>
        <source>RemovePin</source>
        <translation>固定を解除</translation>
    </message>
    <message>
        <source>There is a work in progress. Do you want to continue?</source>
        <translation>保存されていない変更があります。続行しますか？</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>ブックマークを解除すると、この投稿の通知はほかの投稿と同じになります。</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>ブックマークすると、この投稿へのすべてのコメントが通知されます。</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Do you want to release the pin?</source>
        <translation>投稿の固定を解除しますか？</translation>
    </message>
    <message>
        <source>Up to %0 pins are possible.</source>
        <translation>固定できる投稿は最大%0件です。</translation>
    </message>
    <message>
        <source>Would you like to unload and apply the first fixed post?</source>
        <translation>最も古い固定投稿の固定を解除して、この投稿を固定しますか？</translation>
    </message>
    <message>
        <source>Do you want to pin the post to the top of the group feed?</source>
        <translation>この投稿をグループフィードの上部に固定しますか？</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been added.</source>
        <translation>投稿を上部に固定しました。</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been removed.</source>
        <translation>投稿の固定を解除しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>投票を削除しますか？
削除すると、誰も投票できなくなります。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete posts?</source>
        <translation>この投稿を完全に削除しますか？</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票を削除しました。</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>選択したグループに投稿する権限がありません。</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the post?</source>
        <translation>投稿を編集しますか？</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>投稿番号をコピーしました。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0に保存しました。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0の空き容量が不足しているため、ファイルを保存できません。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0にファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this comment?</source>
        <translation>このコメントを完全に削除しますか？</translation>
    </message>
    <message>
        <source>You already have a working window. Are you sure you want to cancel and go?</source>
        <translation>ほかのウィンドウに保存されていない変更があります。変更を破棄して続行しますか？</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>既読</translation>
    </message>
    <message>
        <source>Like peoples (%0)</source>
        <translation>いいね（%0）</translation>
    </message>
    <message>
        <source>Subscribe to the group feed to see a list of people who have read it.</source>
        <translation>既読者を確認するには、グループフィードを購読してください。</translation>
    </message>
    <message>
        <source>Readed peoples</source>
        <translation>既読者</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>結果を見る</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>投票へ移動</translation>
    </message>
    <message>
        <source>You can participate in voting by subscribing to the group feed.</source>
        <translation>投票するには、グループフィードを購読してください。</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>この投票は削除されました。</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票は終了しました。結果を確認してください。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>締め切り: %0</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>選択肢の追加を許可</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message numerus="yes">
        <source>%0 people read</source>
        <translation>
            <numerusform>%0人が既読</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
</context>
<context>
    <name>FeedFileList</name>
    <message>
        <source>Save to pc</source>
        <translation>PCに保存</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>ドライブに保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>転送</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation>（削除されたファイル）</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>元のファイルは削除されたか、利用できません。</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>何も選択されていません。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>このファイルは有効期限が切れています。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>FeedGroupListItemDelegate</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>[Functional-Unit]</source>
        <translation>[機能単位]</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>固定グループ</translation>
    </message>
</context>
<context>
    <name>FeedGroupListWidget</name>
    <message>
        <source>There are no favorite group feeds.</source>
        <translation>お気に入りのグループフィードはありません。</translation>
    </message>
    <message>
        <source>Try group feed favorites
from the entire group feed list.</source>
        <translation>すべてのグループフィードの一覧から
お気に入りに追加してください。</translation>
    </message>
    <message>
        <source>There is no group feed created.</source>
        <translation>作成されたグループフィードはありません。</translation>
    </message>
</context>
<context>
    <name>FeedGroupNameDlg</name>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>グループフィード名を入力</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>グループフィードの紹介（任意）</translation>
    </message>
    <message>
        <source>Access Setting</source>
        <translation>公開範囲</translation>
    </message>
    <message>
        <source>Private Groupfeed</source>
        <translation>非公開グループフィード</translation>
    </message>
    <message>
        <source>Public Groupfeed</source>
        <translation>公開グループフィード</translation>
    </message>
    <message>
        <source>This is a groupfeed that only invited members can see.
Private group feeds cannot be changed to public later.</source>
        <translation>非公開グループフィードは、招待されたメンバーのみが閲覧できます。
あとから公開に変更することはできません。</translation>
    </message>
    <message>
        <source>This is a group feed that anyone other than groupfeed members can see.</source>
        <translation>公開グループフィードは、メンバー以外も含めて誰でも閲覧できます。</translation>
    </message>
    <message>
        <source>Invited Members</source>
        <translation>招待したメンバー</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Select the members to invite to the groupfeed.</source>
        <translation>招待するメンバーを選択してください。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>グループフィードを作成</translation>
    </message>
    <message>
        <source>If it is created as a public group feed, all employees of Quobarra can see the post.
If you don&apos;t want it, please create a private group feed.</source>
        <translation>公開グループフィードの投稿は、Quobarraの全社員が閲覧できます。
公開したくない場合は、非公開グループフィードを作成してください。</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>カバー画像を設定</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message numerus="yes">
        <source>peoples</source>
        <translation type="vanished">
            <numerusform>人</numerusform>
        </translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>メンバーを招待</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>グループフィード名を入力してください。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>%0人を超えて招待することはできません。</translation>
    </message>
    <message>
        <source>Create succeed a feed group.</source>
        <translation>グループフィードを作成しました。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>このユーザーは招待できません。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>招待できないユーザーがいます。このユーザーを除いて続行しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>ストレージの空き容量が不足しているため、ファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>グループフィード名にはテキストのみ使用できます。</translation>
    </message>
    <message>
        <source>aleady exist groupname.
retry input groupname.</source>
        <translation>同じ名前のグループフィードがすでに存在します。
別の名前を入力してください。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>グループのメンバーが多すぎます。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingDlg</name>
    <message>
        <source>FeedGroupOrderingCation</source>
        <translation>お気に入りの並べ替え</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>不明なエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Would you like to close the window without saving your changes?</source>
        <translation>変更を保存せずに
ウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingList</name>
    <message>
        <source>Enter a folder name.</source>
        <translation>フォルダー名を入力してください。</translation>
    </message>
    <message>
        <source>The folder name you entered is already in use.
Try using a different name.</source>
        <translation>入力したフォルダー名はすでに使用されています。
別の名前を入力してください。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>フォルダーを作成</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>フォルダーを編集</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?
When you delete a folder,
all sub-items are released from Favorites.</source>
        <translation>フォルダーを削除しますか？
フォルダー内のグループフィードはお気に入りから削除されます。</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserDlg</name>
    <message>
        <source>Members</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Name search</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>Members (%0)</source>
        <translation>メンバー（%0）</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>You do not have permission to invite members.</source>
        <translation>メンバーを招待する権限がありません。</translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>メンバーを招待</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>%0人を超えて招待することはできません。</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>グループのメンバーが多すぎます。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>このユーザーは招待できません。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>招待できないユーザーがいます。このユーザーを除いて続行しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>管理者</translation>
    </message>
</context>
<context>
    <name>FeedImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>投稿</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>元のサイズ</translation>
    </message>
</context>
<context>
    <name>FeedInformList</name>
    <message>
        <source>DeleteRead</source>
        <translation>既読の通知を削除</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>新しい通知はありません。
通知が届くとここに表示されます。</translation>
    </message>
</context>
<context>
    <name>FeedInformListItemDelegate</name>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>他%0人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 more</source>
        <translation>
            <numerusform>他%0人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 wrote a new post in %1 with %2 others.</source>
        <translation>
            <numerusform>%0さんと他%2人が%1に投稿しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0さんが%1に投稿しました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in your posting with %1 others.</source>
        <translation>
            <numerusform>%0さんと他%1人があなたの投稿にコメントしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0さんがあなたの投稿にコメントしました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in %1&apos;s posting with %2 others.</source>
        <translation>
            <numerusform>%0さんと他%2人が%1さんの投稿にコメントしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0さんが%1さんの投稿にコメントしました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to your comment with %1 others.</source>
        <translation>
            <numerusform>%0さんと他%1人があなたのコメントに返信しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0さんがあなたのコメントに返信しました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0さんと他%2人が%1さんのコメントに返信しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0さんが%1さんのコメントに返信しました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to comment with %1 others.</source>
        <translation>
            <numerusform>%0さんと他%1人がコメントに返信しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0さんがコメントに返信しました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your posting with %1 others.</source>
        <translation>
            <numerusform>%0さんと他%1人があなたの投稿にいいねしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your posting.</source>
        <translation>%0さんがあなたの投稿にいいねしました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your comment with %1 others.</source>
        <translation>
            <numerusform>%0さんと他%1人があなたのコメントにいいねしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your comment.</source>
        <translation>%0さんがあなたのコメントにいいねしました。</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0さんが投稿であなたをタグ付けしました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply with %1 others.</source>
        <translation>
            <numerusform>%0さんと他%1人がコメントであなたをタグ付けしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0さんがコメントであなたをタグ付けしました。</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply in %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0さんと他%2人が%1さんのコメントへの返信であなたをタグ付けしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0さんが%1さんのコメントへの返信であなたをタグ付けしました。</translation>
    </message>
    <message>
        <source>You are automatically invited to groupfeed %0.</source>
        <translation>グループフィード「%0」に自動的に招待されました。</translation>
    </message>
    <message>
        <source>%0 invite you in %1.</source>
        <translation>%0さんがあなたをグループフィード「%1」に招待しました。</translation>
    </message>
    <message>
        <source>%0 banish you in %1.</source>
        <translation>%0さんがあなたを%1から削除しました。</translation>
    </message>
    <message>
        <source>%0 set the manager in %1.</source>
        <translation>%0さんがあなたを%1の管理者に指定しました。</translation>
    </message>
    <message>
        <source>%0 release the manager in %1.</source>
        <translation>%0さんがあなたを%1の管理者から外しました。</translation>
    </message>
    <message>
        <source>%0 change notice board&apos;s name %1 to %2.</source>
        <translation>%0さんがグループ名を「%1」から「%2」に変更しました。</translation>
    </message>
</context>
<context>
    <name>FeedListGuideItemWidget</name>
    <message>
        <source>Like 0</source>
        <translation>いいね 0</translation>
    </message>
    <message>
        <source>Reply 0</source>
        <translation>コメント 0</translation>
    </message>
    <message>
        <source>Now you can create an feed.</source>
        <translation>投稿を作成できるようになりました。</translation>
    </message>
    <message>
        <source>Share a video, image and file containing the job description,</source>
        <translation>業務に関する動画、画像、ファイルを共有して、</translation>
    </message>
    <message>
        <source>Please share your thoughts with like and comment!</source>
        <translation>いいねやコメントで意見を交わしましょう！</translation>
    </message>
    <message>
        <source>You have created a %0 team!</source>
        <translation>チーム「%0」を作成しました！</translation>
    </message>
    <message>
        <source>Create a feed group,</source>
        <translation>グループフィードを作成して、</translation>
    </message>
    <message>
        <source>Take advantage of the variety the job.</source>
        <translation>あらゆる業務に活用しましょう。</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>もっと見る</translation>
    </message>
    <message>
        <source>Create a feed group</source>
        <translation>グループフィードを作成</translation>
    </message>
    <message>
        <source>Create the first feed</source>
        <translation>最初の投稿を作成</translation>
    </message>
</context>
<context>
    <name>FeedListItemDelegate</name>
    <message>
        <source>MoreView</source>
        <translation>もっと見る</translation>
    </message>
    <message>
        <source>like</source>
        <translation>いいね</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>この投票は削除されました。</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[投票] %0</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票は終了しました。結果を確認してください。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>締め切り: %0</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>選択肢の追加を許可</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Total files :</source>
        <translation>ファイル：</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>購読解除</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>購読</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>投稿%0件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform>人</numerusform>
        </translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
</context>
<context>
    <name>FeedListView</name>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Invite members</source>
        <translation>メンバーを招待</translation>
    </message>
    <message>
        <source>File box</source>
        <translation>ファイルボックス</translation>
    </message>
    <message>
        <source>Groupfeed setting</source>
        <translation>グループフィードの設定</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>投稿番号をコピー</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
    <message>
        <source>There is no articles.</source>
        <translation>投稿はありません。</translation>
    </message>
</context>
<context>
    <name>FileDownloadDlg</name>
    <message>
        <source>Open File</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>添付ファイルの保存</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>OpenFolder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>元のファイルは削除されたか、利用できません。</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>ファイルをダウンロードできませんでした。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>File download has been canceled.</source>
        <translation>ダウンロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>File Open is fail. Please try again.</source>
        <translation>ファイルを開けませんでした。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>File download is fail. This authorization may be missing or its contents will be deleted.</source>
        <translation>ファイルをダウンロードできませんでした。
権限がないか、ファイルが削除されています。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>backup has been completed.</source>
        <translation>バックアップが完了しました。</translation>
    </message>
    <message>
        <source>The file did not arrive whole. Please try again.</source>
        <translation>ファイルを完全に受信できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>FileForwardDlg</name>
    <message>
        <source>File Forward</source>
        <translation>ファイルを転送</translation>
    </message>
    <message>
        <source>Groupfeed</source>
        <translation>グループフィード</translation>
    </message>
    <message>
        <source>Chatroom</source>
        <translation>チャットルーム</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>メンバーを選択</translation>
    </message>
    <message>
        <source>Would you like to forward the file?</source>
        <translation>ファイルを転送しますか？</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>選択したグループに投稿する権限がありません。</translation>
    </message>
</context>
<context>
    <name>FileRecvDlg</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自動で受信</translation>
    </message>
    <message>
        <source>FileRecvDlgCaption</source>
        <translation>ファイルの受信</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>%0さんと接続しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>cancel by sender.</source>
        <translation>送信者が転送をキャンセルしました。</translation>
    </message>
    <message>
        <source>%0 is trying to transfer files. Would you like to receive?</source>
        <translation>%0さんがファイルを送信しようとしています。受信しますか？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>There is a large file transfer request.</source>
        <translation>大容量ファイルの転送リクエストがあります。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>今後のダウンロードをすべてこのフォルダーに保存しますか？
（設定で変更できます。）</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>未受信</translation>
    </message>
    <message>
        <source>file write error.</source>
        <translation>ファイル書き込みエラー</translation>
    </message>
    <message>
        <source>%1 of %2 files did not arrive.</source>
        <translation>%2個のファイルのうち%1個が届きませんでした。</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>転送を停止しました: %0さんから、このプログラムで読み取れないデータが送られました。</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>%0さんとの接続が切断されました</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0さんが転送をキャンセルしました</translation>
    </message>
</context>
<context>
    <name>FileSendDlg</name>
    <message>
        <source>FileSendDlgCaption</source>
        <translation>ファイルの送信</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>%0さんと接続しました</translation>
    </message>
    <message>
        <source>prepare to send.</source>
        <translation>送信の準備ができました。</translation>
    </message>
    <message>
        <source>Waiting for %0&apos;s response.</source>
        <translation>%0さんの応答を待っています。</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未送信</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>cancel by receiver.</source>
        <translation>受信者が転送をキャンセルしました。</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>file size error.</source>
        <translation>ファイルサイズエラー</translation>
    </message>
    <message>
        <source>socekt write error.</source>
        <translation>送信中に接続が切れました。</translation>
    </message>
    <message>
        <source>You can not read the file you want to transfer. Please check it and try again.</source>
        <translation>送信するファイルを読み取れません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 of %2 items were not sent.</source>
        <translation>%2個のファイルのうち%1個を送信できませんでした。</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>転送を停止しました: %0さんから、このプログラムで読み取れないデータが送られました。</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>%0さんとの接続が切断されました</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0さんが転送をキャンセルしました</translation>
    </message>
</context>
<context>
    <name>FileTransDlg</name>
    <message>
        <source>Auto Accept</source>
        <translation>自動で受信</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>user : %0, size : %1 / %2, speed : %3, remain time : %4</source>
        <translation>ユーザー: %0、サイズ: %1 / %2、速度: %3、残り時間: %4</translation>
    </message>
    <message>
        <source>%0 hours %1 minutes %2 seconds</source>
        <translation>%0時間%1分%2秒</translation>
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
        <translation>完了</translation>
    </message>
    <message>
        <source>file rename error.</source>
        <translation>名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Could not connect to %0.</source>
        <translation>%0さんに接続できませんでした</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>GroupFeedWidget</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
</context>
<context>
    <name>GroupListWidget</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>グループフィードを検索</translation>
    </message>
    <message>
        <source>GroupFeed, Folder Name Search</source>
        <translation>グループフィードとフォルダーを検索</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>All Feedgroups</source>
        <translation>すべてのグループフィード</translation>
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
            <numerusform>%0分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Hour</source>
        <translation>
            <numerusform>%0時間前</numerusform>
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
        <translation>午前%2:</translation>
    </message>
    <message>
        <source>PM %0:</source>
        <translation>午後%2:</translation>
    </message>
    <message>
        <source>AM %0hour</source>
        <translation type="vanished">午前%0時%1分</translation>
    </message>
    <message>
        <source>PM %0hour</source>
        <translation type="vanished">午後%0時%1分</translation>
    </message>
    <message>
        <source>%0min</source>
        <translation type="vanished">%0分</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>tus</source>
        <translation>火</translation>
    </message>
    <message>
        <source>wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>日曜日</translation>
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
        <translation>Dovraフォルダーを開く</translation>
    </message>
    <message>
        <source>WriteButtonTooltip</source>
        <translation>投稿を作成</translation>
    </message>
    <message>
        <source>MakeGroup</source>
        <translation>新しいグループフィード</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>公開グループフィード</translation>
    </message>
    <message>
        <source>switch to lock mode</source>
        <translation>今すぐロック</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>customer support</source>
        <translation>カスタマーサポート</translation>
    </message>
    <message>
        <source>make team</source>
        <translation>チームを作成</translation>
    </message>
    <message>
        <source>homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>about</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>notices</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Admin page</source>
        <translation>管理者ページ</translation>
    </message>
    <message>
        <source>search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>MiniMode</source>
        <translation>ミニモード</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Switch minimode</source>
        <translation>ミニモードに切り替え</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>検索語を入力</translation>
    </message>
    <message>
        <source>FeedNotification</source>
        <translation>フィード通知</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>ファイルボックス</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>VoteBox</source>
        <translation>投票ボックス</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>NoteBox</source>
        <translation>ノートボックス</translation>
    </message>
    <message>
        <source>Feed list</source>
        <translation>フィード一覧</translation>
    </message>
    <message>
        <source>Partner &amp; Chat</source>
        <translation>同僚とチャット</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>プロフィール設定</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>チーム情報と切り替え</translation>
    </message>
    <message>
        <source>GroupList</source>
        <translation>グループフィード</translation>
    </message>
    <message>
        <source>NewsFeed</source>
        <translation>ニュースフィード</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>マイ投稿</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0さんが投稿であなたをタグ付けしました。</translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0さんが%1に投稿しました。</translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0さんがあなたの投稿にコメントしました。</translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0さんが%1さんの投稿にコメントしました。</translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0さんがあなたのコメントに返信しました。</translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0さんが%1さんのコメントに返信しました。</translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0さんがコメントに返信しました。</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0さんがコメントであなたをタグ付けしました。</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0さんが%1さんのコメントへの返信であなたをタグ付けしました。</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>新しいノート</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Switch normalmode</source>
        <translation>通常モードに切り替え</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>Would you like to subscribe to the &apos;%0&apos; group feed?</source>
        <translation>グループフィード「%0」を購読しますか？</translation>
    </message>
    <message>
        <source>Would you like to unsubscribe to the &apos;%0&apos; group feed?</source>
        <translation>グループフィード「%0」の購読を解除しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>退出する前に、ほかの管理者を指定してください。</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>あなたは最後のメンバーです。退出するとグループは削除されます。
退出しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>退出すると管理者権限を失います。退出しますか？</translation>
    </message>
    <message>
        <source>Invite Team</source>
        <translation>チームに招待</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>The file size is zero. Please try again.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>Please select below the 100MB file.</source>
        <translation>100 MB未満のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>サインアウトしますか？</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>チームを作成</translation>
    </message>
    <message>
        <source>Are you sure you want to switch to QBMessenger user?</source>
        <translation>QBMessengerに切り替えますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to switch QBArimi user?</source>
        <translation>QBArimiに切り替えますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovraフォルダーを開けませんでした。
設定でフォルダーのパスを確認してください。</translation>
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
        <translation>%0 のお知らせ</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第4</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>第5</translation>
    </message>
    <message>
        <source>%0Y %1M</source>
        <translation>%0年%1月</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>ImageAttachList</name>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>一度に添付できるファイルは最大%0個です。</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>1ファイルあたりのサイズの上限は%0です。</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>一度に添付できるファイルの合計サイズは最大%0です。</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>このファイルはすでに添付されています。</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation>（削除されたファイル）</translation>
    </message>
    <message>
        <source>There are no attachments.
Press the button below and attach a file.</source>
        <translation>添付ファイルはありません。
下のボタンからファイルを添付してください。</translation>
    </message>
</context>
<context>
    <name>ImageCropDlg</name>
    <message>
        <source>ImageCropDlg</source>
        <translation>写真のトリミング</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>トリミング</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>ImageViewerCaption</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>Show Always</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>original</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PCに保存</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>ドライブに保存</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>ファイルボックス</translation>
    </message>
    <message>
        <source>This item does not have an attached image.</source>
        <translation>この項目には画像がありません。</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>元のファイルは削除されたか、利用できません。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>Please play in a separate player after you save the file.</source>
        <translation>再生するには、ファイルを保存してから別のプレーヤーで再生してください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Image was copied.</source>
        <translation>画像をコピーしました。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>JoinOtherDlg</name>
    <message>
        <source>batch deletion</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>同僚が選択されていません。</translation>
    </message>
    <message>
        <source>Duplicate users are excluded from the selected member list, so a total of %0 users is applied.</source>
        <translation>重複して選択された人は1人として数えます。合計%0人です。</translation>
    </message>
    <message>
        <source>member</source>
        <translation>メンバー</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
    <message>
        <source>Go to my department</source>
        <translation>自分の部署へ移動</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>同僚の詳細検索</translation>
    </message>
    <message>
        <source>exclude contractor</source>
        <translation>協力会社の社員を除外</translation>
    </message>
</context>
<context>
    <name>KeptDrafts</name>
    <message>
        <source>Part of what you were writing before the sign-out could not be read back.</source>
        <translation>サインアウトの前に書いていた内容の一部を読み込めませんでした。</translation>
    </message>
    <message>
        <source>What the file held is kept in %1.</source>
        <translation>ファイルの内容は %1 に保存されています。</translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <source>THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD PARTY SOFTWARE THAT MAYE CONTAINED IN THIS APPLICATION.</source>
        <translation>このアプリケーションに含まれる可能性のあるサードパーティ製ソフトウェアの帰属表示を以下に示します。</translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>Connect to messenger server.</source>
        <translation>サーバーに接続しています...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Could not connect the messenger system.
Please check your PC network configuration and try again.

Do you try again?</source>
        <translation>サーバーに接続できませんでした。
このPCのネットワーク接続を確認してください。

再試行しますか？</translation>
    </message>
    <message>
        <source>Login in progress...</source>
        <translation>サインインしています...</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>プライバシー保護のため、共用のPCではなく、ご自身のPCでのみ使用してください。</translation>
    </message>
    <message>
        <source>Zentro Login</source>
        <translation>Zentro サインイン</translation>
    </message>
    <message>
        <source>%0 Login</source>
        <translation>%0 サインイン</translation>
    </message>
    <message>
        <source>SSO Login</source>
        <translation>SSOサインイン</translation>
    </message>
    <message>
        <source>General Login</source>
        <translation>通常サインイン</translation>
    </message>
    <message>
        <source>ID Login</source>
        <translation>IDでサインイン</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Another account</source>
        <translation>別のアカウントを使用</translation>
    </message>
    <message>
        <source>Automatically Login</source>
        <translation>自動サインイン</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Reissue password</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation>ロック解除パスワード</translation>
    </message>
    <message>
        <source>Lock password reset request</source>
        <translation>ロック解除パスワードのリセットを依頼</translation>
    </message>
    <message>
        <source>QB sso login</source>
        <translation>QB SSOサインイン</translation>
    </message>
    <message>
        <source>This is the employee integrated login screen.
If integrated login is not supported, please log in with your account (ID).</source>
        <translation>社員向けの統合サインインです。
統合サインインを利用できない場合は、IDでサインインしてください。</translation>
    </message>
    <message>
        <source>WensoTalk password setting guide for employees
1. Log in to WensoTalk after integrated login
2. Menu button on the top right &gt; WensoTalk password setting menu</source>
        <translation>WensoTalkパスワードの設定（社員）
1. 統合サインインでWensoTalkにサインインします
2. 右上のメニューボタン &gt; WensoTalkパスワード設定</translation>
    </message>
    <message>
        <source>WensoTalk password</source>
        <translation>WensoTalkパスワード</translation>
    </message>
    <message>
        <source>Password reset request for partner</source>
        <translation>協力会社のパスワードリセットを依頼</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>個人識別番号</translation>
    </message>
    <message>
        <source>login email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>社員番号</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Groupware Password</source>
        <translation>グループウェアのパスワード</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>The application is locked</source>
        <translation>アプリケーションはロックされています</translation>
    </message>
    <message>
        <source>&lt;Caps Lock&gt; is ON</source>
        <translation>Caps Lockがオンになっています</translation>
    </message>
    <message>
        <source>Trying sso login...</source>
        <translation>SSOサインインを試行しています...</translation>
    </message>
    <message>
        <source>SSO login failed!
Please check your sso client.</source>
        <translation>SSOサインインに失敗しました。
SSOクライアントを確認してください。</translation>
    </message>
    <message>
        <source>please enter your employee id.</source>
        <translation>社員番号を入力してください。</translation>
    </message>
    <message>
        <source>please enter your id.</source>
        <translation>IDを入力してください。</translation>
    </message>
    <message>
        <source>please enter your email address.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>This email format is incorrect.</source>
        <translation>有効なメールアドレスではありません。</translation>
    </message>
    <message>
        <source>please enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Can not connect to server.</source>
        <translation>サーバーに接続できません。</translation>
    </message>
    <message>
        <source>After 90 days after password change, password change is required.
If you press the OK button, go to the Change Password screen.</source>
        <translation>パスワードの変更から90日以上経過しているため、変更が必要です。
[OK]を押して変更してください。</translation>
    </message>
    <message>
        <source>You cannot log in with the default password.
Please change your password and log in again.</source>
        <translation>初期パスワードではサインインできません。
パスワードを変更してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>You cannot log in with a password changed 90 days ago.
Please change your password and log in again.</source>
        <translation>90日以上前に変更したパスワードではサインインできません。
パスワードを変更してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>The password is incorrect.
Login is limited during input error 5 times or more.</source>
        <translation>パスワードが正しくありません。
パスワードを5回間違えると、サインインできなくなります。</translation>
    </message>
    <message>
        <source>Password input error Login is limited above 5 times.
Please reissue password.</source>
        <translation>パスワードを5回間違えたため、サインインできません。
パスワードを再設定してください。</translation>
    </message>
    <message>
        <source>the employee id or password is incorrect.</source>
        <translation>社員番号またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>the ID or password is incorrect.</source>
        <translation>IDまたはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>the email or password is incorrect.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Invalid Client.</source>
        <translation>サービスがこのプログラムを受け付けていません。
管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Dormant account notice</source>
        <translation>休眠アカウント</translation>
    </message>
    <message>
        <source>Your account turned into dormant status to comply privacy policy. Would you like to activate you account?</source>
        <translation>プライバシーポリシーに基づき、アカウントが休眠状態になりました。アカウントを再度有効にしますか？</translation>
    </message>
    <message>
        <source>Zentro service has ended and you cannot log in.</source>
        <translation>Zentroのサービスは終了したため、サインインできません。</translation>
    </message>
    <message>
        <source>Password reissue is required. Click &apos;OK&apos; to go to the reissue page.</source>
        <translation>パスワードの再設定が必要です。[OK]をクリックすると再設定ページが開きます。</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the manager corrects the input date in PMS team member management, it will be applied the next day.)</source>
        <translation>アカウントの有効期限を過ぎたため、サインインできません。
（管理者がPMSのチームメンバー管理で日付を修正すると、翌日から反映されます。）</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the administrator corrects the input date on the administrator page, it will be applied the next day.)</source>
        <translation>アカウントの有効期限を過ぎたため、サインインできません。
（管理者が管理者ページで日付を修正すると、翌日から反映されます。）</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.</source>
        <translation>アカウントの有効期限を過ぎたため、サインインできません。</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>You can not connect to the server with an unknown error.</source>
        <translation>不明なエラーのため、サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Personal Information Collection Agreement</source>
        <translation>個人情報の収集への同意</translation>
    </message>
    <message>
        <source>Agreed. Please log in again.</source>
        <translation>ありがとうございます。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>If you do not agree, you will not be able to login.</source>
        <translation>同意いただけない場合、サインインできません。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>カスタマーサポート</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>You can reissue password after logout.
Do you want to log out?</source>
        <translation>パスワードはサインアウト後に再設定できます。
サインアウトしますか？</translation>
    </message>
    <message>
        <source>The connection to the service is back. Please sign in again.</source>
        <translation>サービスへの接続が回復しました。もう一度サインインしてください。</translation>
    </message>
</context>
<context>
    <name>LongMsgView</name>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
</context>
<context>
    <name>MCPage</name>
    <message>
        <source>The settings could not be saved:
%0</source>
        <translation>設定を保存できませんでした:
%0</translation>
    </message>
</context>
<context>
    <name>MCPageChat</name>
    <message>
        <source>Chatting</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Send note</source>
        <translation>ノートを送信</translation>
    </message>
    <message>
        <source>Show profile</source>
        <translation>プロフィールを表示</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Quick chat</source>
        <translation>クイックチャット</translation>
    </message>
    <message>
        <source>On(Press CapsLock twice)</source>
        <translation>オン（Caps Lockを2回押す）</translation>
    </message>
    <message>
        <source>The exit room</source>
        <translation>退出したチャットルーム</translation>
    </message>
    <message>
        <source>View chat rooms you left</source>
        <translation>退出したチャットルームを表示</translation>
    </message>
    <message>
        <source>Newline setting</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>Newline with Shift+Enter / Send with Enter</source>
        <translation>Shift+Enterで改行、Enterで送信</translation>
    </message>
    <message>
        <source>Newline with Enter / Send with Ctrl+S or Shift/Ctrl+Enter</source>
        <translation>Enterで改行、Ctrl+SまたはShift/Ctrl+Enterで送信</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>同僚</translation>
    </message>
    <message>
        <source>Item display</source>
        <translation>リストに表示</translation>
    </message>
    <message>
        <source>Show jobtitle</source>
        <translation>役職を表示</translation>
    </message>
    <message>
        <source>Show position</source>
        <translation>職位を表示</translation>
    </message>
    <message>
        <source>Show duty</source>
        <translation>担当業務を表示</translation>
    </message>
    <message>
        <source>Show status Message</source>
        <translation>ステータスメッセージを表示</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Show member favorites tree</source>
        <translation>お気に入りを表示</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Open chatting after searching for member</source>
        <translation>同僚の検索からチャットを開く</translation>
    </message>
    <message>
        <source>Item behavior</source>
        <translation>ダブルクリック時の動作</translation>
    </message>
</context>
<context>
    <name>MCPageFile</name>
    <message>
        <source>Download Path</source>
        <translation>ダウンロードフォルダー</translation>
    </message>
    <message>
        <source>Specify download path for each download</source>
        <translation>ダウンロードごとに保存先を確認する</translation>
    </message>
    <message>
        <source>Download to specified download path</source>
        <translation>このフォルダーにダウンロードを保存する</translation>
    </message>
    <message>
        <source>Download Window</source>
        <translation>ダウンロードウィンドウ</translation>
    </message>
    <message>
        <source>close window after file download</source>
        <translation>ファイルのダウンロード後にウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Folder auto open after file download</source>
        <translation>ダウンロード後にフォルダーを自動で開く</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自動で受信</translation>
    </message>
    <message>
        <source>Receiving automatically when receiving files</source>
        <translation>大容量ファイルを自動で受信する</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>clear cache</source>
        <translation>キャッシュのクリア</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>このフォルダーには書き込めません。</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovraフォルダーのパス</translation>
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
        <translation>使用しない</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>3 min</source>
        <translation>3分</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10分</translation>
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
        <translation>スタートアップ</translation>
    </message>
    <message>
        <source>AutoPlay at Windows start up</source>
        <translation>デスクトップへのサインイン時に起動する</translation>
    </message>
    <message>
        <source>Automatically Log In at service start up</source>
        <translation>プログラムの起動時に自動でサインインする</translation>
    </message>
    <message>
        <source>GroupFeed ViewMode</source>
        <translation>グループフィードの表示</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>minimization</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Skin Color</source>
        <translation>テーマの色</translation>
    </message>
    <message>
        <source>Quick window</source>
        <translation>クイックウィンドウ</translation>
    </message>
    <message>
        <source>On(Press Pause twice)</source>
        <translation>オン（Pauseを2回押す）</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>自動ロック</translation>
    </message>
    <message>
        <source>Application auto lock if inactive for</source>
        <translation>自動ロックまでの待機時間</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>ロック解除パスワード</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>プライバシー保護のため、共用のPCではなく、ご自身のPCでのみ使用してください。</translation>
    </message>
    <message>
        <source>Exit and restart %0 and the text size will be applied.</source>
        <translation>文字サイズは、%0を終了して再起動すると適用されます。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>The unlock password has been set.</source>
        <translation>ロック解除パスワードを設定しました。</translation>
    </message>
    <message>
        <source>If the unlock password is not set, the lock mode cannot be used.</source>
        <translation>ロック機能を使用するには、ロック解除パスワードを設定してください。</translation>
    </message>
</context>
<context>
    <name>MCPageNotice</name>
    <message>
        <source>1min</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3分</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10分</translation>
    </message>
    <message>
        <source>Before 30min</source>
        <translation>30分前</translation>
    </message>
    <message>
        <source>Before 1hour</source>
        <translation>1時間前</translation>
    </message>
    <message>
        <source>Before 3hour</source>
        <translation>3時間前</translation>
    </message>
    <message>
        <source>Before 6hour</source>
        <translation>6時間前</translation>
    </message>
    <message>
        <source>Before 12hour</source>
        <translation>12時間前</translation>
    </message>
    <message>
        <source>Before 1day</source>
        <translation>1日前</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <translation>通知オフ</translation>
    </message>
    <message>
        <source>Before 10min</source>
        <translation>10分前</translation>
    </message>
    <message>
        <source>Before 20min</source>
        <translation>20分前</translation>
    </message>
    <message>
        <source>Get notifications about Todo that aren&apos;t complete.</source>
        <translation>完了していないToDoについて通知を受け取ります。</translation>
    </message>
    <message>
        <source>Get notified before voting that you didn&apos;t participate in or when voting closes.</source>
        <translation>未回答の投票の締め切り前と締め切り時に通知を受け取ります。</translation>
    </message>
    <message>
        <source>Get notified about upcoming events.</source>
        <translation>今後の予定について通知を受け取ります。</translation>
    </message>
    <message>
        <source>Mobile notification</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Send a mobile notifications if inactive for</source>
        <translation>携帯電話に通知するまでの待機時間</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>サウンドを鳴らす</translation>
    </message>
    <message>
        <source>Arimi Sound on</source>
        <translation>通知音を鳴らす</translation>
    </message>
    <message>
        <source>Notification Window</source>
        <translation>通知ウィンドウ</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>スライドアップ</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>バウンド</translation>
    </message>
    <message>
        <source>Groupfeed notification</source>
        <translation>グループフィード</translation>
    </message>
    <message>
        <source>Chat notification</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>TodoAlarm</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>ScheduleAlarm</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Note notification</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Todo Deadline</source>
        <translation>ToDoの期限</translation>
    </message>
    <message>
        <source>VoteAlarm</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Vote Deadline</source>
        <translation>投票の締め切り</translation>
    </message>
    <message>
        <source>Schedule Deadline</source>
        <translation>予定の開始</translation>
    </message>
    <message>
        <source>ViewContents</source>
        <translation>内容を表示</translation>
    </message>
    <message>
        <source>The note notification setting could not be saved.</source>
        <translation>ノートの通知設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The reminder settings could not be saved.</source>
        <translation>リマインダーの設定を保存できませんでした。</translation>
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
        <translation>全般</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Do you want to apply your changes?</source>
        <translation>変更を適用しますか？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you do not create the team,
then you can not use %1.
Do you want terminate this application?</source>
        <translation>チームがないと%1を使用できません。
終了しますか？</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>チームを作成</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>You are disconnected.
Check internet connection.</source>
        <translation>オフラインです。
インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Your password has been changed. Retry login.</source>
        <translation>パスワードが変更されました。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>You have been signed out of another PC and forcibly logged out.</source>
        <translation>別のPCでサインインしたため、サインアウトしました。</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>This personal number does not exist or has been deleted.
Please check and re-enter.</source>
        <translation>この個人識別番号は存在しないか、削除されています。
確認してもう一度入力してください。</translation>
    </message>
    <message>
        <source>Session is dropped. logout.</source>
        <translation>セッションが終了したため、サインアウトしました。</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours.</source>
        <translation>%2時間操作がなかったため、%1からサインアウトしました。</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours %3 minutes.</source>
        <translation>%2時間%3分操作がなかったため、%1からサインアウトしました。</translation>
    </message>
    <message>
        <source>No web browser could be started to open the page.
Please check the default web browser of your desktop.</source>
        <translation>ページを開くためのWebブラウザーを起動できませんでした。
デスクトップの既定のWebブラウザーを確認してください。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>%0 keeps running in the notification area. Click its icon to open it again; Quit in the icon&apos;s menu ends it.</source>
        <translation>%0 は通知領域で動作を続けます。アイコンをクリックすると再び開き、アイコンのメニューの「終了」で終了します。</translation>
    </message>
    <message>
        <source>What you were writing has been kept and will open again when you sign in.</source>
        <translation>書いていた内容は保存されており、次にサインインすると再び開きます。</translation>
    </message>
</context>
<context>
    <name>MonthlyScheduleWidget</name>
    <message>
        <source>See more</source>
        <translation>もっと見る</translation>
    </message>
</context>
<context>
    <name>MorvPasswordResetDlg</name>
    <message>
        <source>Reissue password</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation>携帯電話番号</translation>
    </message>
    <message>
        <source>Get a verification code</source>
        <translation>確認コードを取得</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>確認コードを入力</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please enter your ID and mobile phone number.</source>
        <translation>IDと携帯電話番号を入力してください。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Certification code has been sent to your phone.</source>
        <translation>確認コードを携帯電話に送信しました。</translation>
    </message>
    <message>
        <source>ID and mobile phone number are incorrect.</source>
        <translation>IDと携帯電話番号が一致しません。</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>The verification code has expired.
Please receive the verification code again.</source>
        <translation>確認コードの有効期限が切れました。
新しいコードをリクエストしてください。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>確認コードを入力してください。</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>確認コードが正しくありません。</translation>
    </message>
    <message>
        <source>Your password has been reset.
The password is saved to the clipboard.
Please change your temporary password after logging in.</source>
        <translation>パスワードをリセットしました。
パスワードはクリップボードにコピーされています。
サインイン後に仮パスワードを変更してください。</translation>
    </message>
    <message>
        <source>Temporary password</source>
        <translation>仮パスワード</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>クリップボードにコピーしました。</translation>
    </message>
</context>
<context>
    <name>MorvTalkUtil</name>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Start a video conference.
Click the [%0] button to join the video conference.</source>
        <translation>ビデオ会議が開始されました。
[%0]をクリックして参加してください。</translation>
    </message>
    <message>
        <source>Attend a video conference</source>
        <translation>ビデオ会議に参加</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>MsgListItemDelegate</name>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>投票は終了しました。結果を確認してください。</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>締め切り: %0</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>選択肢の追加を許可</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>自分のメッセージへの返信</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>%0さんのメッセージへの返信</translation>
    </message>
    <message>
        <source>AllView</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>結果を見る</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>投票へ移動</translation>
    </message>
    <message>
        <source>The file has been deleted.</source>
        <translation>ファイルは削除されました。</translation>
    </message>
    <message>
        <source>Files that have expired periods</source>
        <translation>このファイルは有効期限が切れています</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PCに保存</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>ドライブに保存</translation>
    </message>
</context>
<context>
    <name>MsgListModel</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>sir</source>
        <translation>さん</translation>
    </message>
    <message>
        <source>%0 has invited %1 and %2 others.</source>
        <translation>%0が%1と他%2人を招待しました。</translation>
    </message>
    <message>
        <source>%0 invite %1.</source>
        <translation>%0が%1を招待しました。</translation>
    </message>
    <message>
        <source>%0 quit.</source>
        <translation>%0が退出しました。</translation>
    </message>
    <message>
        <source>%0 banish %1.</source>
        <translation>%0が%1を退出させました。</translation>
    </message>
    <message>
        <source>This message has been deleted.</source>
        <translation>削除されたメッセージです。</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>この投票は削除されました。</translation>
    </message>
</context>
<context>
    <name>MsgListView</name>
    <message>
        <source>All Select</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>CopyText</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>Delete from all rooms</source>
        <translation>全員に対して削除</translation>
    </message>
    <message>
        <source>Delete only in my room</source>
        <translation>自分に対して削除</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PCに保存</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>ドライブに保存</translation>
    </message>
    <message>
        <source>Register Schedule</source>
        <translation>予定に登録</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>ToDoに登録</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>元のファイルは削除されたか、利用できません。</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>元のメッセージは削除されています。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>投票を削除しますか？
削除すると、誰も投票できなくなります。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>投票を削除しますか？
投票ボックスから削除され、この投票に参加できなくなります。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected message? Deleted messages apply to all chat rooms.</source>
        <translation>選択したメッセージを全員に対して削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected messages? Messages you delete will only be in your chat room, not in the members room.</source>
        <translation>選択したメッセージを削除しますか？削除されるのは自分の画面だけで、ほかのメンバーには引き続き表示されます。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Failed to delete message.</source>
        <translation>メッセージを削除できませんでした。</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票を削除しました。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0に保存しました。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0の空き容量が不足しているため、ファイルを保存できません。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0にファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>このファイルは有効期限が切れています。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>All View</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
    <message>
        <source>Invalid link.</source>
        <translation>このリンクは無効です。</translation>
    </message>
</context>
<context>
    <name>MsgReadView</name>
    <message>
        <source>MoreView past</source>
        <translation>もっと見る</translation>
    </message>
    <message>
        <source>MoreView recent</source>
        <translation>もっと見る</translation>
    </message>
</context>
<context>
    <name>MsgRevertDlg</name>
    <message>
        <source>Return to reply</source>
        <translation>メッセージに戻る</translation>
    </message>
</context>
<context>
    <name>MyCloudDlg</name>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>ドライブから添付</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>添付</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>stash</source>
        <translation>一時保管</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開く</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0個の項目を選択中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyCloudTreeWidget</name>
    <message>
        <source>there are no files in the current path.</source>
        <translation>このフォルダーは空です。</translation>
    </message>
</context>
<context>
    <name>NewNoteWidget</name>
    <message>
        <source>Recipients</source>
        <translation>受信者</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>Bcc</translation>
    </message>
    <message>
        <source>Please enter a subject. (options)</source>
        <translation>件名（任意）</translation>
    </message>
    <message>
        <source>Leave a note for your colleagues.</source>
        <translation>同僚へのノートを入力してください。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>ドライブから添付</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>投票を添付</translation>
    </message>
    <message>
        <source>Reserve Send</source>
        <translation>予約送信</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Clear style</source>
        <translation>書式のクリア</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>送信者:</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>他%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent date:</source>
        <translation>送信日時:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>受信者:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>件名:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Press [+]button to enter recipients.</source>
        <translation>人のアイコンをクリックして受信者を追加してください。</translation>
    </message>
    <message>
        <source>Press [+]button to enter cc.</source>
        <translation>人のアイコンをクリックしてCcを追加してください。</translation>
    </message>
    <message>
        <source>Press [+]button to enter bcc.</source>
        <translation>人のアイコンをクリックしてBccを追加してください。</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>現在より後の日時を選択してください。</translation>
    </message>
    <message>
        <source>Please enter a recipient.</source>
        <translation>受信者を入力してください。</translation>
    </message>
    <message>
        <source>The note has no title.
Are you sure you want to send a note?</source>
        <translation>ノートに件名がありません。
このまま送信しますか？</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（件名なし）</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>本文を入力してください。</translation>
    </message>
    <message>
        <source>You can not send note more than %0 people.</source>
        <translation>ノートを送信できるのは最大%0人までです。</translation>
    </message>
    <message>
        <source>A note has been sent.</source>
        <translation>ノートを送信しました。</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be sent.
Please check your vote again.</source>
        <translation>添付した投票に問題があるため、ノートを送信できません。
投票を確認してください。</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>受信者が多すぎます。</translation>
    </message>
    <message>
        <source>The maximum number of recipients is %0.</source>
        <translation>受信者は最大%0人までです。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Send fail. Please try again.</source>
        <translation>ノートを送信できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You cannot send a message because the recipient is a stopped or deleted user.</source>
        <translation>受信者が利用停止中または削除済みのため、ノートを送信できません。</translation>
    </message>
    <message>
        <source>Stopped or deleted users will not receive messages. Would you like to send a message except those users?</source>
        <translation>利用停止中または削除済みのユーザーにはノートが届きません。ほかの受信者に送信しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel making note?</source>
        <translation>このノートを破棄しますか？</translation>
    </message>
    <message>
        <source>You cannot send reservation notes, including votes.</source>
        <translation>投票を含むノートは予約送信できません。</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>予約送信をキャンセルしますか？</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>選択肢の追加を許可</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>Bcc</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>予定を添付</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>ToDoを添付</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Dovraフォルダーを開く</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>ファイルボックス</translation>
    </message>
    <message>
        <source>The note will be sent on %0.</source>
        <translation>ノートは %0 に送信されます。</translation>
    </message>
</context>
<context>
    <name>NewScheduleDlg</name>
    <message>
        <source>Schedule Create</source>
        <translation>新しい予定</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>繰り返さない</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Modify current schedule</source>
        <translation>この予定のみ変更</translation>
    </message>
    <message>
        <source>Modify after schedule</source>
        <translation>この予定以降を変更</translation>
    </message>
    <message>
        <source>Please enter a title.</source>
        <translation>タイトルを入力してください。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Allday</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>End of repeat</source>
        <translation>繰り返しの終了日</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Please enter a place.</source>
        <translation>場所を入力してください。</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Please enter a description about schedule.</source>
        <translation>説明を入力してください。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Schedule Modify</source>
        <translation>予定を編集</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>毎月%0日</translation>
    </message>
    <message>
        <source>%0m %1d</source>
        <translation>毎年%0月%1日</translation>
    </message>
    <message>
        <source>%0m %1th %2</source>
        <translation>毎年%0月の第%1%2</translation>
    </message>
    <message>
        <source>The repeat end date must be set after the schedule start date.</source>
        <translation>繰り返しの終了日は、予定の開始日より後に設定してください。</translation>
    </message>
    <message>
        <source>The end date must be set after the schedule start date.</source>
        <translation>終了日時は開始日時より後に設定してください。</translation>
    </message>
    <message>
        <source>You can set up to %0 attendees.</source>
        <translation>予定の参加者は最大%0人までです。</translation>
    </message>
    <message>
        <source>The recurring schedule has been turned off.
Are you sure you want to save your changes?</source>
        <translation>この予定は繰り返されなくなります。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Modify attendees</source>
        <translation>参加者を変更</translation>
    </message>
    <message>
        <source>Select a attendees</source>
        <translation>参加者を選択</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Add attendees by clicking the [+]button.</source>
        <translation>人のアイコンをクリックして参加者を追加してください。</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this schedule?</source>
        <translation>この予定の変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Do you want to discard this schedule?</source>
        <translation>この予定を破棄しますか？</translation>
    </message>
</context>
<context>
    <name>NewVoteDlg</name>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Input vote title</source>
        <translation>投票のタイトル</translation>
    </message>
    <message>
        <source>Input the content</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Create vote</source>
        <translation>新しい投票</translation>
    </message>
    <message>
        <source>Item *</source>
        <translation>選択肢 *</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Deadline *</source>
        <translation>締め切り *</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>Anonymous vote</source>
        <translation>匿名投票</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>選択肢の追加を許可</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>If you change the voting item type, your input will be reset. Are you sure you want to change it?</source>
        <translation>選択肢の種類を変更すると、入力した選択肢はクリアされます。変更しますか？</translation>
    </message>
    <message>
        <source>Add vote item.</source>
        <translation>選択肢を追加してください。</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>選択肢を追加</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>ファイルをアップロードできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>タイトルを入力してください。</translation>
    </message>
    <message>
        <source>The following characters cannot be used in voting titles.</source>
        <translation>投票のタイトルに次の文字は使用できません:</translation>
    </message>
    <message>
        <source>Input at least 2 votes.</source>
        <translation>選択肢を2つ以上入力してください。</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>同じ選択肢があります。</translation>
    </message>
    <message>
        <source>The deadline can be set at now and within a month at most.</source>
        <translation>投票の締め切りは、現在から1か月以内に設定してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel voting?</source>
        <translation>この投票を破棄しますか？</translation>
    </message>
</context>
<context>
    <name>NoteBoxDlg</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>View All Notes</source>
        <translation>すべてのノートを表示</translation>
    </message>
    <message>
        <source>View only unread notes</source>
        <translation>未読のノートのみ表示</translation>
    </message>
    <message>
        <source>View only booking notes</source>
        <translation>予約ノートのみ表示</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>新しいノート</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>受信箱</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>There are no unread notes.</source>
        <translation>未読のノートはありません。</translation>
    </message>
    <message>
        <source>There is no reservation note.</source>
        <translation>予約ノートはありません。</translation>
    </message>
    <message>
        <source>There are no notes.</source>
        <translation>ノートはありません。</translation>
    </message>
</context>
<context>
    <name>NoteListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル済み</translation>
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
        <translation>既読のノートを削除</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>すべてのノートを削除</translation>
    </message>
    <message>
        <source>Delete only booking notes</source>
        <translation>予約ノートを削除</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>ノートを削除</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>送信者</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>受信者</translation>
    </message>
    <message>
        <source>Are you sure you want to delete a note?</source>
        <translation>ノートを削除しますか？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the notes you read?</source>
        <translation>既読のノートをすべて削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the reservation note? If you delete it, your reservation will be cancelled.</source>
        <translation>予約ノートを削除しますか？このノートは送信されません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes?</source>
        <translation>すべてのノートを削除しますか？</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
</context>
<context>
    <name>NoteSearchListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル済み</translation>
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
        <translation>ノートを検索</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>検索語を入力してください。</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>受信箱</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>→ Go</source>
        <translation>→ 移動</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>ノートを削除</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>受信者</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>Bcc</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>予約をキャンセル</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>送信取り消し</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>Reply all</source>
        <translation>全員に返信</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>This note has been deleted.</source>
        <translation>このノートは削除されました。</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>予約をキャンセル</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%0 read</source>
        <translation>既読 %0</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>既読</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>People who read</source>
        <translation>既読者</translation>
    </message>
    <message>
        <source>Note Recipients</source>
        <translation>受信者</translation>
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
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>投票を削除しますか？
投票ボックスから削除され、この投票に参加できなくなります。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do you delete the message?</source>
        <translation>ノートを削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>予約送信をキャンセルしますか？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>投票を削除しました。</translation>
    </message>
    <message>
        <source>There is no note to retrieve.</source>
        <translation>取り消せるノートはありません。</translation>
    </message>
    <message>
        <source>Only notes from people who have not yet read will be retrieved.
Would you like to retrieve the note?</source>
        <translation>まだ読んでいない人からのみノートを取り消します。
ノートの送信を取り消しますか？</translation>
    </message>
    <message>
        <source>The note has been retrieved.</source>
        <translation>ノートの送信を取り消しました。</translation>
    </message>
    <message>
        <source>Backup Note</source>
        <translation>ノートのバックアップ</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0に保存しました。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0の空き容量が不足しているため、ファイルを保存できません。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0にファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>この投稿は削除されました。</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>結果を見る</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>投票へ移動</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>The rest of this note is too large to show.</source>
        <translation>これ以降のノートは大きすぎるため表示できません。</translation>
    </message>
</context>
<context>
    <name>NotifyWidget</name>
    <message>
        <source>FeedNotification</source>
        <translation>フィード通知</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>一般通知をすべて削除しますか？</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>既読の一般通知を削除しますか？</translation>
    </message>
</context>
<context>
    <name>P2P_SessionRequest</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>このシステムはSSLをサポートしていません。</translation>
    </message>
    <message>
        <source>relay server pairing error.</source>
        <translation>大容量ファイルの転送中にエラーが発生しました。問題が解決しない場合は、管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>The relay server&apos;s certificate could not be verified.</source>
        <translation>中継サーバーの証明書を確認できませんでした。</translation>
    </message>
    <message>
        <source>The transfer from %0 did not start.</source>
        <translation>%0さんからの転送は開始されませんでした。</translation>
    </message>
    <message>
        <source>The transfer to %0 did not start.</source>
        <translation>%0さんへの転送は開始されませんでした。</translation>
    </message>
</context>
<context>
    <name>P2P_SessionWidget</name>
    <message>
        <source>Unable to listen : %0.</source>
        <translation>待ち受けできません。要求されたポートが使用できない可能性があります: %0。</translation>
    </message>
</context>
<context>
    <name>PIIInspectionDlg</name>
    <message>
        <source>PIIInspectionDlg</source>
        <translation>個人情報検出プログラム</translation>
    </message>
    <message>
        <source>Checking Files...</source>
        <translation>ファイルを確認しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that cannot detect personal information.</source>
        <translation>WensoTalkでは、個人情報を確認できないファイルは添付できません。</translation>
    </message>
    <message>
        <source>Personal information detection program does not respond.
Please check and try again.</source>
        <translation>個人情報検出プログラムが応答しません。
確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Personal information detection program cannot be run.
Please check and try again.</source>
        <translation>個人情報検出プログラムを実行できません。
確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with passwords.</source>
        <translation>WensoTalkでは、パスワード付きのファイルは添付できません。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach open or denied access files.</source>
        <translation>WensoTalkでは、開いているファイルや読み取れないファイルは添付できません。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that do not exist.</source>
        <translation>WensoTalkでは、存在しないファイルは添付できません。</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with detected personal information.</source>
        <translation>WensoTalkでは、個人情報が検出されたファイルは添付できません。</translation>
    </message>
    <message>
        <source>* Reasons for file attachment restrictions *</source>
        <translation>* ファイル添付が制限される理由 *</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that fail to detect personal information.</source>
        <translation>WensoTalkでは、個人情報の確認に失敗したファイルは添付できません。</translation>
    </message>
</context>
<context>
    <name>PasswordChangeWidget</name>
    <message>
        <source>You cannot log in with a temporary password.
Please change your password and log in again.</source>
        <translation>仮パスワードではサインインできません。
パスワードを変更してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>You cannot log in with an expired password.
Please change your password and log in again.</source>
        <translation>有効期限切れのパスワードではサインインできません。
パスワードを変更してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>password_policy_text</source>
        <translation>1. 以前に使用したパスワードは再利用できません。
2. IDと同じ文字列やIDを含む文字列は使用できません。
3. 英字、数字、特殊文字のうち3種類を組み合わせて8文字以上にしてください。
4. 同じ数字や連続した数字は3桁までです。
5. 90日ごとに変更してください。</translation>
    </message>
    <message>
        <source>WensoTalk password setting</source>
        <translation>WensoTalkパスワードの設定</translation>
    </message>
    <message>
        <source>When logging in to WensoTalk with a regular login
You can set the WensoTalk password you enter.</source>
        <translation>IDでサインインするときに入力する
WensoTalkパスワードを設定します。</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password</source>
        <translation>新しいWensoTalkパスワードを入力</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password again</source>
        <translation>新しいWensoTalkパスワードを再入力</translation>
    </message>
    <message>
        <source>WensoTalk Password Policy</source>
        <translation>WensoTalkパスワードのルール</translation>
    </message>
    <message>
        <source>1. Enter 8 to 15 digits including alphabets, numbers, and special characters (case sensitive)
2. Limit the use of consecutive numbers/characters or the same number/character (e.g. 123,111,aaa,abc)
3. When changing the password, the previous password (checked up to 3 times in the past) cannot be used
4. Password change cycle is 90 days
</source>
        <translation>1. 英字、数字、特殊文字を含む8～15文字（大文字と小文字を区別）
2. 同じ数字・文字の繰り返しや連続は不可（例: 123、111、aaa、abc）
3. 直近3回分のパスワードは使用不可
4. 90日ごとに変更
</translation>
    </message>
    <message>
        <source>Account Password Change</source>
        <translation>アカウントのパスワードを変更</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Enter new password again</source>
        <translation>新しいパスワードを再入力</translation>
    </message>
    <message>
        <source>※ Password Policy</source>
        <translation>※ パスワードのルール</translation>
    </message>
    <message>
        <source>Please enter the password to be changed.</source>
        <translation>新しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter your password.</source>
        <translation>パスワードが一致しません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>You will be automatically logged out when you change your password.
Do you want to change your password?</source>
        <translation>パスワードを変更すると、自動的にサインアウトします。
パスワードを変更しますか？</translation>
    </message>
    <message>
        <source>The password could not be changed because the server could not be reached.
Please check your network and try again.</source>
        <translation>サーバーに接続できなかったため、パスワードを変更できませんでした。
ネットワークを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Password change failed due to password policy.</source>
        <translation>パスワードがパスワードのルールを満たしていません。</translation>
    </message>
    <message>
        <source>Password has been changed.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
</context>
<context>
    <name>PasswordResetDlg</name>
    <message>
        <source>Reset partner password</source>
        <translation>協力会社のパスワードのリセット</translation>
    </message>
    <message>
        <source>Enter the partner&apos;s personal number</source>
        <translation>協力会社の個人識別番号を入力</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>依頼</translation>
    </message>
    <message>
        <source>(A partner&apos;s initial password is &quot;pw&quot; followed by the first six digits of the personal number.)</source>
        <translation>（協力会社の初期パスワードは、「pw」に個人識別番号の先頭6桁を続けたものです。）</translation>
    </message>
    <message>
        <source>If you are an employee of Quobarra, log in to Wensotalk after integrated login. You can set a password through the More button&gt; Wensotalk password setting.</source>
        <translation>Quobarraの社員の方は、統合サインインでWensoTalkにサインインし、[その他] &gt; [WensoTalkパスワード設定]でパスワードを設定してください。</translation>
    </message>
    <message>
        <source>Request to unlock lock password</source>
        <translation>ロック解除パスワードのリセットを依頼</translation>
    </message>
    <message>
        <source>The partner&apos;s personal number is incorrect.
Please re-enter.</source>
        <translation>協力会社の個人識別番号が正しくありません。
もう一度入力してください。</translation>
    </message>
    <message>
        <source>The personal number is incorrect.
Please re-enter.</source>
        <translation>個人識別番号が正しくありません。
もう一度入力してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Supplier manager is not designated.
Cannot reset password.</source>
        <translation>協力会社の担当者が指定されていないため、
パスワードをリセットできません。</translation>
    </message>
    <message>
        <source>You have asked your administrator to reset your password.</source>
        <translation>管理者にパスワードのリセットを依頼しました。</translation>
    </message>
    <message>
        <source>1. Contents of password reset request
  Individual number: %0
  Password: %1</source>
        <translation>1. リセットの依頼内容
  個人識別番号: %0
  パスワード: %1</translation>
    </message>
    <message>
        <source>2. Information of supplier manager
  Department: %0
  Name/Title: %1 %2</source>
        <translation>2. 協力会社の担当者
  部署: %0
  氏名/役職: %1 %2</translation>
    </message>
    <message>
        <source>After the person in charge of the supplier confirms the request for password initialization by phone or other means, the password initialization process and processing result will be notified.
(If a lock password is set, the lock setting is also canceled when the password is initialized.)</source>
        <translation>協力会社の担当者が依頼内容を（電話などで）確認した後、パスワードがリセットされ、結果が通知されます。
（ロック解除パスワードが設定されている場合は、それも解除されます。）</translation>
    </message>
    <message>
        <source>When the password is reset, the messenger is automatically logged out on all devices.</source>
        <translation>パスワードをリセットすると、すべてのデバイスでサインアウトされます。</translation>
    </message>
    <message>
        <source>There is no designated manager in charge
Cannot reset password.</source>
        <translation>担当者が指定されていないため、
パスワードをリセットできません。</translation>
    </message>
    <message>
        <source>No unlock password has been set.</source>
        <translation>ロック解除パスワードは設定されていません。</translation>
    </message>
    <message>
        <source>Ask the administrator to unlock the password</source>
        <translation>ロック解除パスワードの解除を管理者に依頼</translation>
    </message>
    <message>
        <source>1. Responsible Manager Information
  Department: %0
  Name/Title: %1 %2</source>
        <translation>1. 担当者
  部署: %0
  氏名/役職: %1 %2</translation>
    </message>
    <message>
        <source>After the administrator confirms the request for unlocking the lock password setting directly to the requester by wire, etc., the lock password setting will be canceled and the result will be notified.</source>
        <translation>管理者がご本人に直接（電話などで）依頼内容を確認した後、ロック解除パスワードが解除され、結果が通知されます。</translation>
    </message>
</context>
<context>
    <name>PasswordResetResultDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PeopleDetailView</name>
    <message>
        <source>Name search</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>既読</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
</context>
<context>
    <name>PeopleListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>Retrieved</source>
        <translation>取り消し済み</translation>
    </message>
</context>
<context>
    <name>PersonalFeedWidget</name>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>マイ投稿</translation>
    </message>
</context>
<context>
    <name>PopupNoticeDlg</name>
    <message>
        <source>Notices</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Do not show today</source>
        <translation>今日は表示しない</translation>
    </message>
</context>
<context>
    <name>PreViewDlg</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>PreViewDlg</source>
        <translation>画像のプレビュー</translation>
    </message>
    <message>
        <source>send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>ProfileCaptions</name>
    <message>
        <source>Main business</source>
        <translation>担当業務</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation>誕生日/記念日</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation>職歴</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>会社電話</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>内線</translation>
    </message>
    <message>
        <source>working status</source>
        <translation>勤務状況</translation>
    </message>
</context>
<context>
    <name>ProfileDlg</name>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>自分とチャット</translation>
    </message>
    <message>
        <source>OneByOne Talk</source>
        <translation>1対1チャット</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>プロフィール設定</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>PersonalPage</source>
        <translation>投稿を表示</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>ビデオ会議</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>担当業務</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>ステータスメッセージ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>DirectPhone</source>
        <translation>会社電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Dormant user</source>
        <translation>休眠ユーザー</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>参加待ち</translation>
    </message>
    <message>
        <source>block</source>
        <translation>利用停止中のユーザー</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退会したユーザー</translation>
    </message>
    <message>
        <source>deny</source>
        <translation>参加リクエストが拒否されました</translation>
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
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>クリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>%0さんに電話をかけますか？</translation>
    </message>
    <message>
        <source>Call Hotline</source>
        <translation>内線に発信</translation>
    </message>
    <message>
        <source>Call Mobile</source>
        <translation>携帯に発信</translation>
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
        <translation>代理人の職位</translation>
    </message>
    <message>
        <source>Supporter Hotline</source>
        <translation>代理人の内線</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>勤務形態</translation>
    </message>
    <message>
        <source>Person in charge</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>OP in charge</source>
        <translation>担当オペレーター</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>内線</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>離席中</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>On mobile</source>
        <translation>オンライン（モバイル）</translation>
    </message>
</context>
<context>
    <name>ProfileEditWidget</name>
    <message>
        <source>Input state message.</source>
        <translation>ステータスメッセージを入力</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation type="vanished">役職</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="vanished">内線</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation type="vanished">担当業務</translation>
    </message>
    <message>
        <source>Input Main business.</source>
        <translation>担当業務を入力</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation type="vanished">誕生日/記念日</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="vanished">メモ</translation>
    </message>
    <message>
        <source>Input Business history.</source>
        <translation>職歴を入力</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation type="vanished">職歴</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation type="vanished">会社電話</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>プロフィール設定</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>担当業務</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>ステータスメッセージ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>会社電話</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>ステータスなし</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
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
        <translation>%0を入力してください。</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>set profile image</source>
        <translation>プロフィール画像を設定</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>プロフィール設定</translation>
    </message>
    <message>
        <source>Do you want to apply the changed phone number to the Clickphone?</source>
        <translation>新しい電話番号をClickphoneにも適用しますか？</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>番号を入力してください。</translation>
    </message>
    <message>
        <source>Select from registered albums</source>
        <translation>マイアルバムから選択</translation>
    </message>
    <message>
        <source>Select from emoticon albums</source>
        <translation>スタンプから選択</translation>
    </message>
    <message>
        <source>Select from my pc</source>
        <translation>このPCから選択</translation>
    </message>
    <message>
        <source>Profile image setting</source>
        <translation>プロフィール画像</translation>
    </message>
</context>
<context>
    <name>ProfileImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>元のサイズ</translation>
    </message>
</context>
<context>
    <name>PublicGroupDlg</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>グループフィードを検索</translation>
    </message>
    <message>
        <source>Sort by created</source>
        <translation>作成日順</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>Sort by subscription</source>
        <translation>メンバー数順</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>公開グループフィード</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Total %0 group feeds</source>
        <translation>全%0件のグループフィード</translation>
    </message>
</context>
<context>
    <name>PublicGroupList</name>
    <message>
        <source>There is no public group feed.</source>
        <translation>公開グループフィードはありません。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
</context>
<context>
    <name>PublicGroupListDelegate</name>
    <message>
        <source>Unsubscribe</source>
        <translation>購読解除</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>購読</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>プレビュー</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>投稿%0件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform>人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QBClickPhoneMgr</name>
    <message>
        <source>Clickphone is not running, so it runs Clickphone.</source>
        <translation>Clickphoneを起動しています...</translation>
    </message>
    <message>
        <source>Failed to launch ClickPhone.</source>
        <translation>Clickphoneを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>QBMessengerUtil</name>
    <message>
        <source>Can&apos;t post because it contains personal information.</source>
        <translation>個人情報が含まれているため投稿できません。</translation>
    </message>
    <message>
        <source>Can&apos;t send because it contains personal information.</source>
        <translation>個人情報が含まれているため送信できません。</translation>
    </message>
    <message>
        <source>WensoTalk cannot attach the following types of files.</source>
        <translation>WensoTalkでは、次の種類のファイルは添付できません。</translation>
    </message>
    <message>
        <source>Please contact the person in charge for the files necessary for the job.</source>
        <translation>業務に必要なファイルについては、担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Your account expires today.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>アカウントの有効期限は本日までです。
延長するには、管理者に依頼してください。</translation>
    </message>
    <message>
        <source>It is %0 days before the account expiration date.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>アカウントの有効期限まであと%0日です。
延長するには、管理者に依頼してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can&apos;t support tray icon.</source>
        <translation>このデスクトップには通知領域（システムトレイ）がありません。</translation>
    </message>
    <message>
        <source>image</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>[plan] %0</source>
        <translation>[予定] %0</translation>
    </message>
    <message>
        <source>[progress] %0</source>
        <translation>[進行中] %0</translation>
    </message>
    <message>
        <source>[done] %0</source>
        <translation>[完了] %0</translation>
    </message>
    <message>
        <source>[hold] %0</source>
        <translation>[保留] %0</translation>
    </message>
    <message>
        <source>%0 assigned %1.</source>
        <translation>%0さんがToDo「%1」を割り当てました。</translation>
    </message>
    <message>
        <source>%0 deleted %1.</source>
        <translation>%0さんがToDo「%1」を削除しました。</translation>
    </message>
    <message>
        <source>%0 updated %1.</source>
        <translation>%0さんがToDo「%1」を更新しました。</translation>
    </message>
    <message>
        <source>Todo Modification</source>
        <translation>ToDoの変更</translation>
    </message>
    <message>
        <source>Status Modification</source>
        <translation>ステータスの変更</translation>
    </message>
    <message>
        <source>Deadline Modification</source>
        <translation>期限の変更</translation>
    </message>
    <message>
        <source>User Modification</source>
        <translation>担当者の変更</translation>
    </message>
    <message>
        <source>Description Modification</source>
        <translation>説明の変更</translation>
    </message>
    <message>
        <source>Schedule Modification</source>
        <translation>予定の変更</translation>
    </message>
    <message>
        <source>Place Modification</source>
        <translation>場所の変更</translation>
    </message>
    <message>
        <source>Date Modification</source>
        <translation>日時の変更</translation>
    </message>
    <message>
        <source>Attendee Modification</source>
        <translation>参加者の変更</translation>
    </message>
    <message>
        <source>Repeat settings Modification</source>
        <translation>繰り返しの変更</translation>
    </message>
    <message>
        <source>There are todo notifications.</source>
        <translation>ToDoの通知があります。</translation>
    </message>
    <message>
        <source>%0 Todo closes at %1.</source>
        <translation>ToDo「%0」の期限は%1です。</translation>
    </message>
    <message>
        <source>There are %0 todo notifications.</source>
        <translation>ToDoの通知が%0件あります。</translation>
    </message>
    <message>
        <source>There are schedule notifications.</source>
        <translation>予定の通知があります。</translation>
    </message>
    <message>
        <source>%0 Schedule closes at %1.</source>
        <translation>予定「%0」は%1に開始します。</translation>
    </message>
    <message>
        <source>There are %0 schedule notifications.</source>
        <translation>予定の通知が%0件あります。</translation>
    </message>
    <message>
        <source>There are voting notifications.</source>
        <translation>投票の通知があります。</translation>
    </message>
    <message>
        <source>%0 Voting has closed. Check out the results.</source>
        <translation>投票「%0」は締め切られました。結果を確認してください。</translation>
    </message>
    <message>
        <source>%0 Voting closes at %1.</source>
        <translation>投票「%0」は%1に締め切られます。</translation>
    </message>
    <message>
        <source>There are %0 voting notifications.</source>
        <translation>投票の通知が%0件あります。</translation>
    </message>
    <message>
        <source>There is new message.</source>
        <translation>新しいメッセージがあります。</translation>
    </message>
    <message>
        <source>There is new feed.</source>
        <translation>新しい投稿があります。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>There is new note.</source>
        <translation>新しいノートがあります。</translation>
    </message>
    <message>
        <source>There is new schedule.</source>
        <translation>新しい予定があります。</translation>
    </message>
    <message>
        <source>%0 assigned %1 schedule.</source>
        <translation>%0さんが予定「%1」を割り当てました。</translation>
    </message>
    <message>
        <source>%0 deleted %1 schedule.</source>
        <translation>%0さんが予定「%1」を削除しました。</translation>
    </message>
    <message>
        <source>%0 updated %1 schedule.</source>
        <translation>%0さんが予定「%1」を更新しました。</translation>
    </message>
    <message>
        <source>There is new todo.</source>
        <translation>新しいToDoがあります。</translation>
    </message>
    <message>
        <source>Groupware</source>
        <translation>グループウェア</translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Video office</source>
        <translation>ビデオオフィス</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk通知</translation>
    </message>
    <message>
        <source>Go to Chatbot</source>
        <translation>チャットボットを開く</translation>
    </message>
    <message>
        <source>Video Meeting</source>
        <translation>ビデオ会議</translation>
    </message>
    <message>
        <source>Vesk Feyla Talk</source>
        <translation>Vesk Feyla Talk</translation>
    </message>
    <message>
        <source>The program runs in the desktop&apos;s notification area (system tray). Turn on the desktop&apos;s tray extension, or add a panel with a notification area, then start the program again.</source>
        <translation>このプログラムはデスクトップの通知領域（システムトレイ）で動作します。デスクトップのトレイ拡張機能をオンにするか、通知領域のあるパネルを追加してから、プログラムを再起動してください。</translation>
    </message>
    <message numerus="yes">
        <source>%0bytes</source>
        <translation>
            <numerusform>%1 バイト</numerusform>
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
            <numerusform>メンバー %0人</numerusform>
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
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>%0, %1</source>
        <translation>%0、%1</translation>
    </message>
    <message>
        <source>This page cannot be opened: its address is missing or not a web address.</source>
        <translation>このページを開けません。アドレスが設定されていないか、Web アドレスではありません。</translation>
    </message>
</context>
<context>
    <name>QuickChatWidget</name>
    <message>
        <source>QuickChatWidget</source>
        <translation>クイックチャット</translation>
    </message>
    <message>
        <source>please enter a search term.</source>
        <translation>検索語を入力してください。</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>検索条件に一致する結果はありません。</translation>
    </message>
</context>
<context>
    <name>RankSelectDlg</name>
    <message>
        <source>Add JobTitle/Position</source>
        <translation>役職/職位を追加</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>何も選択されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0個の項目を選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>役職</translation>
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
        <translation>ニュースフィード</translation>
    </message>
</context>
<context>
    <name>ReplyModificationDlg</name>
    <message>
        <source>Modification Reply</source>
        <translation>コメントを編集</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>コメントを入力してください。</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>このグループでコメントする権限がありません。</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>本文が長すぎるため送信できません。</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>コメントを投稿できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>コメントを破棄しますか？</translation>
    </message>
</context>
<context>
    <name>RoomListDlg</name>
    <message>
        <source>Chatting</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>%0人を超えて招待することはできません。</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>ルームのメンバーが多すぎます。</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>このユーザーは招待できません。</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>招待できないユーザーがいます。このユーザーを除いて続行しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Banished from chat room.</source>
        <translation>チャットルームから削除されました。</translation>
    </message>
    <message>
        <source>NotificationOff</source>
        <translation>通知オフ</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>チャットをバックアップ</translation>
    </message>
    <message>
        <source>PinChattingRoomOn</source>
        <translation>上部に固定</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>チャットルーム名を変更</translation>
    </message>
    <message>
        <source>ExitChattingRoom</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>PinChattingRoomOff</source>
        <translation>固定を解除</translation>
    </message>
    <message>
        <source>HideChattingRoom</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>チャットルーム名を入力してください。</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>入力内容が正しくありません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>選択したチャットルームを一覧から削除しますか？</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>ルームは退出したチャットルームに移動し、会話は保持されます。
チャットルームから退出しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>%0さんにファイルを送信しますか？</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>メンバーを選択</translation>
    </message>
    <message>
        <source>[FileSend]</source>
        <translation>[ファイル送信]</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Room Name search</source>
        <translation>チャットルームを検索</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>選択したチャットルームをバックアップしますか？</translation>
    </message>
    <message>
        <source>no chatting member</source>
        <translation>ほかのメンバーはいません</translation>
    </message>
    <message>
        <source>Chat room backup cannot be performed simultaneously.
Are you sure you want to stop the existing backup?</source>
        <translation>一度にバックアップできるチャットルームは1つだけです。
現在のバックアップを中止しますか？</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>会話を検索</translation>
    </message>
</context>
<context>
    <name>RoomListItemDelegate</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
</context>
<context>
    <name>RoomListView</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>There is no chatting room.</source>
        <translation>チャットルームはありません。</translation>
    </message>
    <message>
        <source>Select a contact from the organization Begin your conversation by right-clicking.</source>
        <translation>組織図で同僚を右クリックして、会話を始めましょう。</translation>
    </message>
</context>
<context>
    <name>RoomMenuWidget</name>
    <message>
        <source>VoruDaz</source>
        <translation>ファイルボックス</translation>
    </message>
    <message>
        <source>Change Room Name</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>UserAdd</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>New conversations with these members</source>
        <translation>このメンバーで新しいチャット</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>チャットをバックアップ</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>メンバーを削除</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>選択したチャットルームを一覧から削除しますか？</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>ルームは退出したチャットルームに移動し、会話は保持されます。
チャットルームから退出しますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>選択したチャットルームをバックアップしますか？</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>RoomSearchWidget</name>
    <message>
        <source>Msgs search</source>
        <translation>会話を検索</translation>
    </message>
    <message>
        <source>Global Search</source>
        <translation>全体を検索</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>%0peoples</source>
        <translation>%0人</translation>
    </message>
    <message>
        <source>DOVRA File Search</source>
        <translation>Dovraファイルを検索</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>検索語を入力してください。</translation>
    </message>
</context>
<context>
    <name>ScheduleAlldayDlg</name>
    <message>
        <source>AlldaySchedule</source>
        <translation>終日の予定</translation>
    </message>
</context>
<context>
    <name>ScheduleDetailDlg</name>
    <message>
        <source>Schedule</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Delete current schedule</source>
        <translation>この予定のみ削除</translation>
    </message>
    <message>
        <source>Delete after schedule</source>
        <translation>この予定以降を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule?</source>
        <translation>この予定を削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule and after schedule?</source>
        <translation>この予定とそれ以降の予定をすべて削除しますか？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主催者</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Can&apos;t confirm because not schedule attendee.</source>
        <translation>この予定を確認できるのは参加者のみです。</translation>
    </message>
    <message>
        <source>This is a deleted schedule.</source>
        <translation>この予定は削除されています。</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>%0日</translation>
    </message>
    <message>
        <source>%0 %1th %2, %3: %4</source>
        <translation>%0第%1%2、%3: %4</translation>
    </message>
    <message>
        <source>%0 %1m %2d, %3: %4</source>
        <translation>%0%1月%2日、%3: %4</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>%0 %1m %2th %3, %4: %5</source>
        <translation>%0%1月の第%2%3、%4: %5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the schedule?</source>
        <translation>予定を削除しますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Schedule has been deleted.</source>
        <translation>予定が削除されました。</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>参加者</translation>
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
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Go to previous calendar</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Go to next calendar</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>View todo</source>
        <translation>ToDoを表示</translation>
    </message>
    <message>
        <source>View monthly calendar</source>
        <translation>月表示</translation>
    </message>
    <message>
        <source>View weekly calendar</source>
        <translation>週表示</translation>
    </message>
    <message>
        <source>View daily calendar</source>
        <translation>日表示</translation>
    </message>
    <message>
        <source>Go to today date</source>
        <translation>今日へ移動</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Schedule Notification</source>
        <translation>予定の通知</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>%0y %1m %2d</source>
        <translation>%0年%1月%2日</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2y %3m</source>
        <translation>%0年%1月～%2年%3月</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2m</source>
        <translation>%0年%1月～%2月</translation>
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
        <translation>新しい予定</translation>
    </message>
</context>
<context>
    <name>ScheduleInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>既読の通知を削除</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>新しい一般通知はありません。</translation>
    </message>
</context>
<context>
    <name>ScheduleInformWidget</name>
    <message>
        <source>Schedule Notification</source>
        <translation>予定の通知</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>既読の予定通知を削除しますか？</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>すべての予定通知を削除しますか？</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchDlg</name>
    <message>
        <source>ScheduleSearchDlg</source>
        <translation>予定の検索</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Can be set up to 6 months</source>
        <translation>最大6か月</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Schedule search</source>
        <translation>予定の検索</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>詳細検索</translation>
    </message>
    <message>
        <source>Search the schedules.</source>
        <translation>予定を検索</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchTreeWidget</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>作成者</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>This desktop does not let programs capture the screen.</source>
        <translation>このデスクトップでは、プログラムによる画面キャプチャが許可されていません。</translation>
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
        <translation>すべてのグループフィード</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
    </message>
    <message>
        <source>This feed isn&apos;t from group feeds you joined.</source>
        <translation>この投稿は、参加しているグループフィードのものではありません。</translation>
    </message>
    <message>
        <source>This feed doesn&apos;t exist.</source>
        <translation>この投稿は存在しません。</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>投稿へ移動</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>検索語を入力してください。</translation>
    </message>
</context>
<context>
    <name>SearchRetMsgWidget</name>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>チャットへ移動</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>検索語を入力してください。</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Msgs search</source>
        <translation>会話を検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Feeds post, #feed number search</source>
        <translation>投稿を検索</translation>
    </message>
</context>
<context>
    <name>ServerImageViewer</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PCに保存</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>ドライブに保存</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>ファイルをダウンロードできませんでした。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0に保存しました。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0の空き容量が不足しているため、ファイルを保存できません。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0にファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>このファイルは有効期限が切れています。</translation>
    </message>
</context>
<context>
    <name>ShapTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>チームを選択すると
同僚をタグ付けできます。</translation>
    </message>
</context>
<context>
    <name>ShapTagWidget</name>
    <message>
        <source>ShapTagWidget</source>
        <translation>投稿番号</translation>
    </message>
</context>
<context>
    <name>SimplePasswordEditDlg</name>
    <message>
        <source>Set lock password</source>
        <translation>ロック解除パスワードの設定</translation>
    </message>
    <message>
        <source>Enter unlock password</source>
        <translation>ロック解除パスワードを入力</translation>
    </message>
    <message>
        <source>Enter the unlock password again</source>
        <translation>ロック解除パスワードを再入力</translation>
    </message>
    <message>
        <source>Please enter all unlock passwords.</source>
        <translation>ロック解除パスワードを2回入力してください。</translation>
    </message>
    <message>
        <source>The two passwords entered do not match.
Please enter again.</source>
        <translation>2つのパスワードが一致しません。
もう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>SimpleTextEditDlg</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SkinPickWidget</name>
    <message>
        <source>Basic color</source>
        <translation>基本色</translation>
    </message>
    <message>
        <source>Recommended color</source>
        <translation>おすすめの色</translation>
    </message>
</context>
<context>
    <name>StorageFileListView</name>
    <message>
        <source>There are no files on this group feed.</source>
        <translation>このグループフィードにはファイルがありません。</translation>
    </message>
    <message>
        <source>There are no files on this chatting room.</source>
        <translation>このチャットルームにはファイルがありません。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
    </message>
    <message>
        <source>Select a Feedgroup or Chatting room.</source>
        <translation>グループフィードまたはチャットルームを選択してください。</translation>
    </message>
</context>
<context>
    <name>StorageFileModel</name>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>StorageFileView</name>
    <message>
        <source>My File Only</source>
        <translation>自分のファイルのみ</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Only Media</source>
        <translation>写真と動画のみ</translation>
    </message>
    <message>
        <source>Only Normal Files</source>
        <translation>その他のファイルのみ</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>日付順</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>投稿番号をコピー</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>投稿へ移動</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>ドライブに保存</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>ファイルを削除</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>ファイルボックス</translation>
    </message>
    <message>
        <source>GroupFeed</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>使用容量</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>空き容量</translation>
    </message>
    <message>
        <source>Drive Link</source>
        <translation>ドライブを開く</translation>
    </message>
    <message>
        <source>You can select multiple files by holding down the Ctrl key.</source>
        <translation>Ctrlキーを押しながらクリックすると、複数のファイルを選択できます。</translation>
    </message>
    <message>
        <source>File search</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Change view mode</source>
        <translation>表示の切り替え</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>チャットへ移動</translation>
    </message>
    <message>
        <source>The file list could not be loaded.</source>
        <translation>ファイル一覧を読み込めませんでした。</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>投稿番号をコピーしました。</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>何も選択されていません。</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>マイドライブ</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0に保存しました。</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0の空き容量が不足しているため、ファイルを保存できません。</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>元のファイルは有効期限が切れているため、読み込めません。</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0にファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Do you delete %0 files?</source>
        <translation>%0個のファイルを削除しますか？</translation>
    </message>
    <message>
        <source>It failed to delete files.</source>
        <translation>ファイルを削除できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0個の項目を選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Dovraフォルダーを開く</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovraフォルダーを開けませんでした。
設定でフォルダーのパスを確認してください。</translation>
    </message>
</context>
<context>
    <name>StorageImageViewer</name>
    <message>
        <source>DetailViewerCaption</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>元のサイズ</translation>
    </message>
</context>
<context>
    <name>SwitchTeamDlg</name>
    <message>
        <source>The capacity is running out. Please organize the drive, stash capacity.</source>
        <translation>ストレージの空き容量が少なくなっています。ドライブと一時保管を整理してください。</translation>
    </message>
    <message>
        <source>The number of users is running out. Please increase the number of users in admin page.</source>
        <translation>チームのユーザー数が上限に近づいています。管理者ページでユーザー数を追加してください。</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>使用容量</translation>
    </message>
    <message>
        <source>Number of team members</source>
        <translation>チームメンバー数</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>プロフィール設定</translation>
    </message>
    <message>
        <source>Invite to the team</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Create a new team</source>
        <translation>新しいチームを作成</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>チーム情報と切り替え</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>premium</source>
        <translation>プレミアム</translation>
    </message>
    <message>
        <source>Usage info</source>
        <translation>使用状況</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 of %1 members</source>
        <translation>
            <numerusform>%1人中%0人</numerusform>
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
        <translation>午前</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>午後</translation>
    </message>
</context>
<context>
    <name>TimelineFrameWidget</name>
    <message>
        <source>all day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>AM %0</source>
        <translation>午前%0時</translation>
    </message>
    <message>
        <source>PM %0</source>
        <translation>午後%0時</translation>
    </message>
</context>
<context>
    <name>TimelineHeaderWidget</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>他%0件</numerusform>
        </translation>
    </message>
    <message>
        <source>See more</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>TodoBox</name>
    <message>
        <source>Sort by title</source>
        <translation>タイトル順</translation>
    </message>
    <message>
        <source>Sort by deadline</source>
        <translation>期限順</translation>
    </message>
    <message>
        <source>Sort by last update</source>
        <translation>最終更新順</translation>
    </message>
    <message>
        <source>Order by ascend</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Order by descend</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Add Todo</source>
        <translation>新しいToDo</translation>
    </message>
    <message>
        <source>TodoBox</source>
        <translation>ToDoボックス</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>未着手</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>TodoNotification</source>
        <translation>ToDoの通知</translation>
    </message>
    <message>
        <source>Todobox has been empty.</source>
        <translation>ToDoはありません。</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>ToDoを読み込めませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>TodoBoxTreeWidget</name>
    <message>
        <source>Plan</source>
        <translation>未着手</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>最終更新</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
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
        <translation>送信</translation>
    </message>
    <message>
        <source>Input comments about todo.(less 100 words)</source>
        <translation>ToDoにコメント（100文字以内）</translation>
    </message>
    <message>
        <source>History &amp; Comment</source>
        <translation>履歴とコメント</translation>
    </message>
</context>
<context>
    <name>TodoInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>既読の通知を削除</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>新しい一般通知はありません。</translation>
    </message>
</context>
<context>
    <name>TodoInformWidget</name>
    <message>
        <source>TodoNotification</source>
        <translation>ToDoの通知</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>既読の一般通知を削除しますか？</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>一般通知をすべて削除しますか？</translation>
    </message>
</context>
<context>
    <name>TodoSearchWidget</name>
    <message>
        <source>Todo search</source>
        <translation>ToDoを検索</translation>
    </message>
    <message>
        <source>Search the todo.</source>
        <translation>ToDoを検索</translation>
    </message>
    <message>
        <source>TodoSearch</source>
        <translation>ToDoの検索</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>検索語を入力してください。</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>ToDoを読み込めませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
    </message>
</context>
<context>
    <name>TodoWidget</name>
    <message>
        <source>To-do</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>History &amp;&amp; Comment</source>
        <translation>履歴とコメント</translation>
    </message>
    <message>
        <source>Cannot confirm it you have not been in charge of the to-do.</source>
        <translation>このToDoを確認できるのは担当者のみです。</translation>
    </message>
    <message>
        <source>It is a to-do that has been deleted.</source>
        <translation>このToDoは削除されました。</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>担当者</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0人</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete a to-do?</source>
        <translation>ToDoを削除しますか？</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>To-do has been deleted.</source>
        <translation>ToDoを削除しました。</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Switch to lock mode</source>
        <translation>今すぐロック</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Switch to QBMessenger User</source>
        <translation>QBMessengerに切り替え</translation>
    </message>
    <message>
        <source>Switch to QBArimi User</source>
        <translation>QBArimiに切り替え</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthWidget</name>
    <message>
        <source>2-step verification</source>
        <translation>2段階認証</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>確認コードを入力してください。</translation>
    </message>
    <message>
        <source>A verification code has been sent to %0.</source>
        <translation>%0に確認コードを送信しました。</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>The verification code has expired.
Press the [%0] button to receive the verification code again.</source>
        <translation>確認コードの有効期限が切れました。
[%0]を押して新しいコードを取得してください。</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>サーバーとの通信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>確認コードが正しくありません。</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>Verification code sent.</source>
        <translation>確認コードを送信しました。</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>確認コード</translation>
    </message>
</context>
<context>
    <name>UrlInputDlg</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter a title and URL.</source>
        <translation>タイトルとURLを入力してください。</translation>
    </message>
    <message>
        <source>Invalid URL format. Please re-enter.</source>
        <translation>有効なURLではありません。もう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>UrlShortcutDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved. Try again, or discard the changes?</source>
        <translation>ショートカットを保存できませんでした。再試行しますか？それとも変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>UrlShortcutListWidget</name>
    <message>
        <source>You can add up to %0 shortcuts.</source>
        <translation>ショートカットは最大%0個まで追加できます。</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>Please enter the URL.</source>
        <translation>URLを入力してください。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the item?</source>
        <translation>この項目を削除しますか？</translation>
    </message>
</context>
<context>
    <name>UserBookmarkFolderDlg</name>
    <message>
        <source>Add group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add as favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>グループ名が長すぎます。</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>同じ名前のグループがすでに存在します。</translation>
    </message>
</context>
<context>
    <name>UserPickerDlg</name>
    <message>
        <source>Name, Department search</source>
        <translation>名前または部署で検索</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>チャットボットを開く</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>%0 could not be found.</source>
        <translation>%0が見つかりません。</translation>
    </message>
</context>
<context>
    <name>VersionDlg</name>
    <message>
        <source>Program Info</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <source>opensource license</source>
        <translation>オープンソースライセンス</translation>
    </message>
</context>
<context>
    <name>VorUpdater</name>
    <message>
        <source>Checking the versions...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Downloading setup file.</source>
        <translation>アップデートをダウンロードしています...</translation>
    </message>
    <message>
        <source>Verify setup file.</source>
        <translation>インストールの準備をしています。</translation>
    </message>
    <message>
        <source>Don&apos;t download version info file.</source>
        <translation>バージョン情報を取得できません。</translation>
    </message>
    <message>
        <source>Failed to check version information.</source>
        <translation>バージョン情報を確認できませんでした。</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
    <message>
        <source>It must be updated..
If you do not update, you should normally use.
Do you want to update?</source>
        <translation>アップデートが必要です。
アップデートしないと、アプリケーションを正常に使用できません。
今すぐアップデートしますか？</translation>
    </message>
    <message>
        <source>Needs to be updated.
Do you want to update?</source>
        <translation>クライアントのアップデートが必要です。
アップデートしますか？</translation>
    </message>
    <message>
        <source>Update file download failed.</source>
        <translation>アップデートをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>Update file download failed.
Download it from our website.</source>
        <translation>アップデートをダウンロードできませんでした。
Webサイトからダウンロードしてください。</translation>
    </message>
    <message>
        <source>Application will be terminated because no update has been completed.</source>
        <translation>アップデートが完了しなかったため、アプリケーションを終了します。</translation>
    </message>
</context>
<context>
    <name>VoteBoxDlg</name>
    <message>
        <source>VoteBox</source>
        <translation>投票ボックス</translation>
    </message>
    <message>
        <source>Sort by Create Time</source>
        <translation>作成日時順</translation>
    </message>
    <message>
        <source>Sort by End Time</source>
        <translation>終了日時順</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Not vote</source>
        <translation>未投票</translation>
    </message>
    <message>
        <source>Voted</source>
        <translation>投票済み</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>投票を読み込めません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>There is no vote to participate.</source>
        <translation>未投票の投票はありません。</translation>
    </message>
    <message>
        <source>There is no vote that participated.</source>
        <translation>まだどの投票にも参加していません。</translation>
    </message>
    <message>
        <source>There is no vote that ended.</source>
        <translation>終了した投票はまだありません。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>VoteBoxListWidget</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>締め切り</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>end</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>受付中</translation>
    </message>
    <message>
        <source>voted</source>
        <translation>投票済み</translation>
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
        <translation>1位: %0</translation>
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
        <translation>画像を添付</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>Input vote item</source>
        <translation>選択肢</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.bmp *.jpeg *.gif *.tif)</source>
        <translation>画像ファイル (*.png *.jpg *.bmp *.jpeg *.gif *.tif)</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>ストレージの空き容量が不足しているため、ファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>ファイルをアップロードできませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>VoteSearchDlg</name>
    <message>
        <source>Vote search</source>
        <translation>投票を検索</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>検索語を入力してください。</translation>
    </message>
    <message>
        <source>VoteSearch</source>
        <translation>投票の検索</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>2文字以上で検索してください。</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>投票を読み込めません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>該当する項目はありません。</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save vote to my pc</source>
        <translation>投票をPCに保存</translation>
    </message>
    <message>
        <source>Revote</source>
        <translation>再投票</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>投票を終了</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Vote has been deleted.</source>
        <translation>投票を削除しました。</translation>
    </message>
    <message>
        <source>Vote has been done.</source>
        <translation>投票しました。</translation>
    </message>
    <message>
        <source>Vote has been ended.</source>
        <translation>投票は終了しました。</translation>
    </message>
    <message>
        <source>Move to feed</source>
        <translation>投稿へ移動</translation>
    </message>
    <message>
        <source>Move to chat</source>
        <translation>チャットへ移動</translation>
    </message>
    <message>
        <source>Move to note</source>
        <translation>ノートへ移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>投票を削除しますか？
削除すると、誰も投票できなくなります。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to end voting in progress now?</source>
        <translation>投票を今すぐ終了しますか？</translation>
    </message>
    <message>
        <source>[vote end] %0</source>
        <translation>[終了] %0</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>選択肢の追加を許可</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>選択肢を追加</translation>
    </message>
    <message>
        <source>CHAT</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>FEED</source>
        <translation>投稿</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>締め切り: %0</translation>
    </message>
    <message>
        <source>join</source>
        <translation>投票済み</translation>
    </message>
    <message numerus="yes">
        <source>people</source>
        <translation type="vanished">
            <numerusform>人</numerusform>
        </translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>job</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>position</source>
        <translation>職位</translation>
    </message>
    <message>
        <source>department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>vote end</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Download has ended.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>タイトルを入力してください。</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>同じ選択肢があります。</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>ファイルをアップロードできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Fail to add vote item.</source>
        <translation>選択肢を追加できませんでした。</translation>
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
        <translation>投票済み</translation>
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
        <translation>終了: %0</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Web pages cannot be shown here.</source>
        <translation>ここではWebページを表示できません。</translation>
    </message>
</context>
<context>
    <name>Zentroapi</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>このシステムはSSLをサポートしていません。</translation>
    </message>
</context>
</TS>
