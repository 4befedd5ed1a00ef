<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AddNewFeedDlg</name>
    <message>
        <source>Post</source>
        <translation>게시</translation>
    </message>
    <message>
        <source>Modify Feed</source>
        <translation>게시물 수정</translation>
    </message>
    <message>
        <source>Copy Feed</source>
        <translation>게시물 복사</translation>
    </message>
    <message>
        <source>Add Feed</source>
        <translation>새 게시물</translation>
    </message>
    <message>
        <source>Select group.</source>
        <translation>그룹을 선택하세요.</translation>
    </message>
    <message>
        <source>Leave a message for colleagues in %0!</source>
        <translation>%0의 동료들에게 메시지를 남겨 보세요!</translation>
    </message>
    <message>
        <source>After you select a group to post convey to your colleagues!</source>
        <translation>그룹을 선택하고 동료들과 게시물을 공유해 보세요!</translation>
    </message>
    <message>
        <source>Forcing Push</source>
        <translation>강제 알림</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>서식 지우기</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>파일 첨부</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>드라이브에서 첨부</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>일정 첨부</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>할 일 첨부</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>투표 첨부</translation>
    </message>
    <message>
        <source>Compulsory notification</source>
        <translation>강제 알림</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Do you cancel a post?</source>
        <translation>게시물 작성을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>폴더는 첨부할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please select feed group.</source>
        <translation>그룹 피드를 선택하세요.</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>사진 첨부</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0에 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0의 저장 공간이 부족하여 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the attached vote?</source>
        <translation>첨부한 투표를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>It was set the forcing push settings.</source>
        <translation>강제 알림이 설정되었습니다.</translation>
    </message>
    <message>
        <source>It was release the forcing push settings.</source>
        <translation>강제 알림이 해제되었습니다.</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>취소되었습니다.</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>내용을 입력하세요.</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>선택한 그룹에 게시할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>파일당 최대 %0까지 업로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>파일을 업로드하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>저장 공간이 부족하여 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Modify fail. Please try again.</source>
        <translation>게시물을 수정하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>FileAttached</source>
        <translation>파일 첨부됨</translation>
    </message>
    <message>
        <source>Vote Enrollment</source>
        <translation>투표 첨부</translation>
    </message>
    <message>
        <source>Post fail. Please try again.</source>
        <translation>게시물을 게시하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be posted.
Please check your vote again.</source>
        <translation>첨부한 투표에 문제가 있어 게시할 수 없습니다.
투표를 확인하세요.</translation>
    </message>
    <message>
        <source>You cannot tag post numbers without permission.</source>
        <translation>게시물 번호를 태그할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>내용이 너무 길어 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Feed has posted.</source>
        <translation>게시물이 게시되었습니다.</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>%0의 저장 공간이 가득 차서 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>저장 공간을 확보한 후 파일을 다시 업로드하세요.</translation>
    </message>
    <message>
        <source>would you open the %0?</source>
        <translation>%0을(를) 여시겠습니까?</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovra 폴더를 열 수 없습니다.
설정에서 경로를 확인하세요.</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Dovra 폴더 열기</translation>
    </message>
</context>
<context>
    <name>AddNewTodoDlg</name>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>예정</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>Todo Create</source>
        <translation>새 할 일</translation>
    </message>
    <message>
        <source>Enter a to-do.</source>
        <translation>할 일을 입력하세요.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>마감일</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>담당자</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Enter a description for the to-do.</source>
        <translation>할 일에 대한 설명을 입력하세요.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Todo Modify</source>
        <translation>할 일 수정</translation>
    </message>
    <message>
        <source>The deadline can be set up to one year from now.</source>
        <translation>마감일은 오늘부터 최대 1년 이내로 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can set up to %0 people in charge of tasks.</source>
        <translation>할 일 담당자는 최대 %0명까지 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter a to-do title.</source>
        <translation>할 일 제목을 입력하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>If you exclude yourself from the person in charge,
you will not be able to check your to-dos.
Do you want to proceed?</source>
        <translation>담당자에서 본인을 제외하면
이 할 일을 더 이상 볼 수 없습니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>받는 사람이 너무 많습니다.</translation>
    </message>
    <message>
        <source>To-do registration is complete.</source>
        <translation>할 일이 등록되었습니다.</translation>
    </message>
    <message>
        <source>Do you want to go to your to-do box?</source>
        <translation>할 일 목록을 보시겠습니까?</translation>
    </message>
    <message>
        <source>Modify manager</source>
        <translation>담당자 변경</translation>
    </message>
    <message>
        <source>Select a manager</source>
        <translation>담당자 선택</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Press [+]button to enter manager.</source>
        <translation>사람 아이콘을 눌러 담당자를 추가하세요.</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1(%2)</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this to-do?</source>
        <translation>할 일의 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to discard this to-do?</source>
        <translation>할 일 작성을 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AddUserDlg</name>
    <message>
        <source>Name search</source>
        <translation>이름으로 검색</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>멤버 추가</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Modify Member</source>
        <translation>멤버 변경</translation>
    </message>
    <message numerus="yes">
        <source>(%0users)</source>
        <translation type="vanished">
            <numerusform>(%0명)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>AgreementDlg</name>
    <message>
        <source>Tarvo user guide message.</source>
        <translation>1. 영업 비밀 및 사내 중요 정보를 업무 관계자 외 공유 및 전달하는 행위는
증권거래지침 상 금지되어 있습니다.
2. 사내 직원들 간에 원본파일 유통(피드, 대화) 및 외부에서 무단으로 조회,
다운로드 할 수 없습니다.
3. 캡쳐 이미지 사용 시 이를 외부에 무단으로 보유, 전송, 배포할 수 없습니다.
4. 그룹 피드 생성 시 반드시 업무목적을 명확히 표기(제목)하며, 사적인 목적
(모임,취미 등)으로 사용 할 수 없습니다.

위의 사항을 인지하였고, TarvoTalk Plus 이용 시 준수토록 하겠습니다.</translation>
    </message>
    <message>
        <source>Tarvo user guide title</source>
        <translation>TarvoTalk Plus 사용 가이드</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>동의함</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>동의하지 않음</translation>
    </message>
</context>
<context>
    <name>ArimiListWidget</name>
    <message>
        <source>sender</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <source>Change to read notification</source>
        <translation>읽음으로 표시</translation>
    </message>
    <message>
        <source>Change to unread notification</source>
        <translation>읽지 않음으로 표시</translation>
    </message>
    <message>
        <source>Delete read notifications</source>
        <translation>읽은 알림 삭제</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>모든 알림 삭제</translation>
    </message>
    <message>
        <source>Delete unread notifications</source>
        <translation>읽지 않은 알림 삭제</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all read notices?</source>
        <translation>읽은 알림을 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>모든 알림을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all unread notices?</source>
        <translation>읽지 않은 알림을 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>모든 알림을 읽음으로 표시하시겠습니까?</translation>
    </message>
    <message>
        <source>There is no QB notification message received.
Check the filter setting conditions at the top right.</source>
        <translation>받은 QB 알림이 없습니다.
오른쪽 위의 필터를 확인하세요.</translation>
    </message>
    <message>
        <source>There is no arimi message received.
Check the filter setting conditions at the top right.</source>
        <translation>받은 알림이 없습니다.
오른쪽 위의 필터를 확인하세요.</translation>
    </message>
    <message>
        <source>There is no QB notification message found.
Check the filter setting conditions at the top right.</source>
        <translation>검색된 QB 알림이 없습니다.
오른쪽 위의 필터를 확인하세요.</translation>
    </message>
    <message>
        <source>There is no arimi message found.
Check the filter setting conditions at the top right.</source>
        <translation>검색된 알림이 없습니다.
오른쪽 위의 필터를 확인하세요.</translation>
    </message>
</context>
<context>
    <name>ArimiNotifyDlg</name>
    <message>
        <source>There is new notification.</source>
        <translation>새 알림이 있습니다.</translation>
    </message>
    <message>
        <source>A new %0 notification has arrived.</source>
        <translation>새 %0 알림이 도착했습니다.</translation>
    </message>
    <message>
        <source>A new notification has arrived.</source>
        <translation>새 알림이 도착했습니다.</translation>
    </message>
    <message>
        <source>sender</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <source>Send time: </source>
        <translation>보낸 시간: </translation>
    </message>
</context>
<context>
    <name>ArimiSelectModeDlg</name>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>모드 선택</translation>
    </message>
    <message>
        <source>Select the function you want to use.</source>
        <translation>사용할 기능을 선택하세요.</translation>
    </message>
    <message>
        <source>You can change the functions to be used at any time after selection.</source>
        <translation>선택한 후에도 언제든지 기능을 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Use full service(QBMessenger + QBArimi)</source>
        <translation>전체 서비스 사용 (QBMessenger + QBArimi)</translation>
    </message>
    <message>
        <source>Use only QBArimi(except for QBMessenger)</source>
        <translation>QBArimi만 사용 (QBMessenger 제외)</translation>
    </message>
</context>
<context>
    <name>ArimiWidget</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>QBNotification box</source>
        <translation>QB 알림</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>View only Action notice</source>
        <translation>처리할 알림만 보기</translation>
    </message>
    <message>
        <source>View all notice</source>
        <translation>모든 알림 보기</translation>
    </message>
    <message>
        <source>View only unread notice</source>
        <translation>읽지 않은 알림만 보기</translation>
    </message>
    <message>
        <source>View only read notice</source>
        <translation>읽은 알림만 보기</translation>
    </message>
    <message>
        <source>Hide automatically alarm</source>
        <translation>자동 알림 숨기기</translation>
    </message>
    <message>
        <source>Notification settings by system</source>
        <translation>시스템별 알림 설정</translation>
    </message>
    <message>
        <source>Delete all notifications</source>
        <translation>모든 알림 삭제</translation>
    </message>
    <message>
        <source>Read all notifications</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notices?</source>
        <translation>모든 알림을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to read all notices?</source>
        <translation>모든 알림을 읽음으로 표시하시겠습니까?</translation>
    </message>
    <message>
        <source>turn off %0 alarm</source>
        <translation>%0 알림 끄기</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>Search for sender, QB notification subject</source>
        <translation>보낸 사람, QB 알림 제목으로 검색</translation>
    </message>
    <message>
        <source>Search by sender, subject (notification retention period: 30 days)</source>
        <translation>보낸 사람, 제목으로 검색 (알림 보관 기간: 30일)</translation>
    </message>
    <message>
        <source>Search by sender or subject</source>
        <translation>보낸 사람, 제목으로 검색</translation>
    </message>
</context>
<context>
    <name>AtTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>팀을 선택하면
동료를 태그할 수 있습니다.</translation>
    </message>
    <message>
        <source>If you select a group Feeds
You can use the tagging feature.</source>
        <translation>그룹을 선택하면 게시물을 태그할 수 있습니다.</translation>
    </message>
    <message>
        <source>colleague</source>
        <translation>동료</translation>
    </message>
    <message>
        <source>member</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>not colleague</source>
        <translation>동료 아님</translation>
    </message>
    <message>
        <source>not member</source>
        <translation>멤버 아님</translation>
    </message>
</context>
<context>
    <name>BackupBaseDlg</name>
    <message>
        <source>OpenFolder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>게시물 백업</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>피드</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>파일을 만들 수 없습니다. 다운로드 폴더를 확인하세요.</translation>
    </message>
    <message>
        <source>Post number</source>
        <translation>게시물 번호</translation>
    </message>
    <message>
        <source>Post author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Post date</source>
        <translation>작성일</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (삭제된 파일)</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>첨부</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>댓글</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>삭제된 댓글입니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 게시물입니다.</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>백업이 진행 중입니다.</translation>
    </message>
</context>
<context>
    <name>BackupNoteDlg</name>
    <message>
        <source>Backup Note</source>
        <translation>쪽지 백업</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 쪽지입니다.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>쪽지</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>파일을 만들 수 없습니다. 다운로드 폴더를 확인하세요.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>첨부</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (삭제된 파일)</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>외 %0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>발송 완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>백업이 진행 중입니다.</translation>
    </message>
</context>
<context>
    <name>BackupRoomDlg</name>
    <message>
        <source>RoomBackupDlg</source>
        <translation>채팅방 백업</translation>
    </message>
    <message>
        <source>Could not create file. Please check the download path.</source>
        <translation>파일을 만들 수 없습니다. 다운로드 폴더를 확인하세요.</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>채팅방 번호</translation>
    </message>
    <message>
        <source>Conversation participant</source>
        <translation>채팅방 멤버</translation>
    </message>
    <message>
        <source>No conversation history.</source>
        <translation>대화 내역이 없습니다.</translation>
    </message>
    <message>
        <source>Backup completed.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Backup is in progress.</source>
        <translation>백업이 진행 중입니다.</translation>
    </message>
</context>
<context>
    <name>BookFeedWidget</name>
    <message>
        <source>BookMark</source>
        <translation>북마크</translation>
    </message>
</context>
<context>
    <name>BottomButtonsWidget</name>
    <message>
        <source>Push the button.</source>
        <translation>버튼을 누르세요.</translation>
    </message>
</context>
<context>
    <name>BoxInfoWidget</name>
    <message>
        <source>Deleted votes.</source>
        <translation>삭제된 투표입니다.</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>투표가 종료되었습니다. 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>항목 추가 허용</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>복수 선택</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>익명 투표</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0 마감</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[투표] %0</translation>
    </message>
</context>
<context>
    <name>ChangeLogCommentEditor</name>
    <message>
        <source>Update</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Changelog Update</source>
        <translation>댓글 수정</translation>
    </message>
</context>
<context>
    <name>ChangeLogListItemDelegate</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0 : %1</translation>
    </message>
    <message>
        <source>Create Todo</source>
        <translation>할 일 등록</translation>
    </message>
    <message>
        <source>Title Update</source>
        <translation>제목 변경</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>예정</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>상태 변경</translation>
    </message>
    <message>
        <source>Deadline Update</source>
        <translation>마감일 변경</translation>
    </message>
    <message>
        <source>Users Update</source>
        <translation>담당자 변경</translation>
    </message>
    <message>
        <source>%0 : </source>
        <translation>%0 : </translation>
    </message>
    <message>
        <source>Description Update</source>
        <translation>설명 변경</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>댓글</translation>
    </message>
    <message>
        <source>View Contents</source>
        <translation>자세히 보기</translation>
    </message>
</context>
<context>
    <name>ChangeLogListWidget</name>
    <message>
        <source>Are you sure you want to delete your comment?</source>
        <translation>댓글을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>View contents</source>
        <translation>자세히 보기</translation>
    </message>
</context>
<context>
    <name>ChangeViewWidget</name>
    <message>
        <source>Partner</source>
        <translation>동료</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
</context>
<context>
    <name>ChannelSelectListWidget</name>
    <message>
        <source>Create chat</source>
        <translation>새 채팅</translation>
    </message>
</context>
<context>
    <name>ChatImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>이미지 보기</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>화면에 맞춤</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>원본 크기</translation>
    </message>
</context>
<context>
    <name>ChattingBackupDlg</name>
    <message>
        <source>ChattingBackup</source>
        <translation>채팅 백업</translation>
    </message>
    <message>
        <source>Chatting backup</source>
        <translation>채팅 백업</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>* Select within 6 months of today&apos;s date</source>
        <translation>* 최근 6개월 이내의 날짜를 선택하세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* Only one chat room can be backed up at a time.&lt;/p&gt;&lt;p&gt;* Only text can be backed up, the following types are not backed up.&lt;/p&gt;&lt;p&gt;- Photos, videos, general files, vote&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;* 한 번에 하나의 채팅방만 백업할 수 있습니다.&lt;/p&gt;&lt;p&gt;* 텍스트만 백업되며, 다음 항목은 제외됩니다.&lt;/p&gt;&lt;p&gt;- 사진, 동영상, 기타 파일, 투표&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Backup chatting</source>
        <translation>채팅 백업하기</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>You&apos;re backing up your conversations.
Please do not close the window while it is in progress.</source>
        <translation>대화를 백업하는 중입니다.
완료될 때까지 창을 닫지 마세요.</translation>
    </message>
    <message>
        <source>Backup failed.
Please check and try again.</source>
        <translation>백업하지 못했습니다.
확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>It is not a time period for backup.
Please check and try again.</source>
        <translation>백업할 수 없는 기간입니다.
확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You can only back up conversations that are no older than 6 months.
Please check and try again.</source>
        <translation>최근 6개월 이내의 대화만 백업할 수 있습니다.
확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>There is no data to back up.
Please check and try again.</source>
        <translation>이 기간에는 백업할 내용이 없습니다.
확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Save backup file</source>
        <translation>백업 파일 저장</translation>
    </message>
</context>
<context>
    <name>ChattingDlg</name>
    <message>
        <source>Resend</source>
        <translation>다시 보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Search chat</source>
        <translation>대화 내용 검색</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>파일 첨부</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>드라이브에서 첨부</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>내선 전화 걸기</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>투표 첨부</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>emoticon</source>
        <translation>이모티콘</translation>
    </message>
    <message>
        <source>Open Dovra folder</source>
        <translation>Dovra 폴더 열기</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>chat room out.</source>
        <translation>채팅방에서 나갔습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Total %0Count</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>chat room block.</source>
        <translation>차단된 채팅방입니다.</translation>
    </message>
    <message>
        <source>There is a file being transferred. Are you sure you want to cancel the transfer?</source>
        <translation>전송 중인 파일이 있습니다. 전송을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>원본 메시지가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>A chat room with a user on a team other than the currently active team.</source>
        <translation>현재 팀이 아닌 다른 팀의 멤버와 대화하는 채팅방입니다.</translation>
    </message>
    <message>
        <source>The absence information of %0 is %1.</source>
        <translation>%0 님의 부재 정보: %1</translation>
    </message>
    <message>
        <source>The person who took over the task was %0.</source>
        <translation>업무 대행자는 %0 님입니다.</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[투표] %0</translation>
    </message>
    <message>
        <source>invalid json obejct</source>
        <translation>메시지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>can not send msg for user count.</source>
        <translation>채팅방 멤버가 너무 많아 메시지를 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>파일을 업로드하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>내용이 너무 길어 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Write answer</source>
        <translation>답장 쓰기</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>내 메시지에 답장</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>%0 님의 메시지에 답장</translation>
    </message>
    <message>
        <source>Do you want to send log files?</source>
        <translation>로그 파일을 보내시겠습니까?</translation>
    </message>
    <message>
        <source>%0 capacity is exceeded could not upload the file.</source>
        <translation>%0의 저장 공간이 가득 차서 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>Please try and clean up the capacity of the file and upload it again.</source>
        <translation>저장 공간을 확보한 후 파일을 다시 업로드하세요.</translation>
    </message>
    <message>
        <source>try to p2p transmission.</source>
        <translation>상대방에게 직접 전송합니다.</translation>
    </message>
    <message>
        <source>Other files are already transferred.</source>
        <translation>다른 파일을 이미 전송하고 있습니다.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Files(*.*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Beyond the limited number of files to transfer.</source>
        <translation>전송할 수 있는 파일 수를 초과했습니다.</translation>
    </message>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>한 번에 최대 %0개의 파일을 첨부할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>파일당 최대 %0까지 업로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>한 번에 첨부할 수 있는 파일은 합계 최대 %0입니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>storage capacity is exceeded could not upload the file.</source>
        <translation>저장 공간이 가득 차서 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>폴더는 첨부할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to send the files directly to the members of this room?</source>
        <translation>이 채팅방의 멤버에게 파일을 직접 보내시겠습니까?</translation>
    </message>
    <message>
        <source> is not logon in pc.</source>
        <translation type="vanished"> 님은 PC에 로그인되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>DRM이 적용되지 않은 파일이 업로드되었습니다.
이후 파일 사용이 제한될 수 있습니다.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>저장 공간이 부족하여 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Attach Image</source>
        <translation>사진 첨부</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>취소되었습니다.</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>채팅방 이름 변경</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>채팅방 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>입력한 값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>최대 %0명까지 초대할 수 있습니다.</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>채팅방 멤버가 너무 많습니다.</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>초대할 수 없는 사용자입니다.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>초대할 수 없는 사용자가 있습니다. 해당 사용자를 제외하고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>멤버 선택</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>멤버 내보내기</translation>
    </message>
    <message>
        <source>There are no members selected.</source>
        <translation>선택한 멤버가 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to banish selected members?</source>
        <translation>선택한 멤버를 내보내시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>%0 님에게 전화를 거시겠습니까?</translation>
    </message>
    <message>
        <source>You&apos;ve read this far.</source>
        <translation>여기까지 읽었습니다.</translation>
    </message>
    <message>
        <source>Do you want to start a video conference?</source>
        <translation>화상 회의를 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>%0 is not logon in pc.</source>
        <translation>%0 님은 컴퓨터에 로그인되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>can&apos;t not get other user info.</source>
        <translation>상대방의 정보를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>can&apos;t not get other ip info.</source>
        <translation>상대방의 네트워크 주소를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovra 폴더를 열 수 없습니다.
설정에서 경로를 확인하세요.</translation>
    </message>
    <message>
        <source>You are using notifications only, so new messages do not reach this window.
To chat, choose &quot;%0&quot; in the tray menu.</source>
        <translation>알림만 받는 중이므로 새 메시지가 이 창에 오지 않습니다.
대화하려면 트레이 메뉴에서 &quot;%0&quot;을(를) 선택하세요.</translation>
    </message>
    <message>
        <source>%0 is too large for the service, which takes files of up to %1.</source>
        <translation>%0 파일은 너무 커서 서비스에 올릴 수 없습니다. 서비스에는 최대 %1까지 올릴 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CheckedOpen</name>
    <message>
        <source>This file can start programs and is not opened from here.
%0</source>
        <translation>프로그램을 실행할 수 있는 파일이므로 여기에서 열 수 없습니다.
%0</translation>
    </message>
    <message>
        <source>This file can run programs on your computer. Open it anyway?
%0</source>
        <translation>이 파일은 PC에서 프로그램을 실행할 수 있습니다. 그래도 여시겠습니까?
%0</translation>
    </message>
    <message>
        <source>No program could be started to open the file.
%0
Please check which program your desktop opens such files with.</source>
        <translation>파일을 열 프로그램을 시작할 수 없습니다.
%0
데스크톱에서 이 종류의 파일을 여는 프로그램을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>CoachMarkWidget</name>
    <message>
        <source>Team information and switch</source>
        <translation>팀 정보 및 전환</translation>
    </message>
    <message>
        <source>You can check the current team information and switch teams.                              
Notifications from other teams will appear on your profile icon.</source>
        <translation>현재 팀 정보를 확인하고 팀을 전환할 수 있습니다.
다른 팀의 알림은 프로필 사진에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>ColleagueSearchDlg</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>개인번호</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>내선</translation>
    </message>
    <message>
        <source>Office code</source>
        <translation>사무실 코드</translation>
    </message>
    <message>
        <source>Online code</source>
        <translation>온라인 코드</translation>
    </message>
    <message>
        <source>Exchange code</source>
        <translation>교환 코드</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>동료 상세 검색</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>담당 업무</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>상태 메시지</translation>
    </message>
    <message>
        <source>search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>쪽지 보내기</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>내선 전화 걸기</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>휴대폰으로 전화 걸기</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>검색어를 입력하세요</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Search condition</source>
        <translation>검색 조건</translation>
    </message>
    <message>
        <source>Division filter</source>
        <translation>부문</translation>
    </message>
    <message>
        <source>Company filter</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>ColleagueSearchTree</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>내선</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>담당 업무</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>상태 메시지</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ContentsEdit</name>
    <message>
        <source>Attach From Drive</source>
        <translation>드라이브에서 첨부</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear Style</source>
        <translation>서식 지우기</translation>
    </message>
    <message>
        <source>Image paste</source>
        <translation>사진 붙여넣기</translation>
    </message>
    <message>
        <source>Text paste</source>
        <translation>텍스트 붙여넣기</translation>
    </message>
    <message>
        <source>The rest of this text is too large to show.</source>
        <translation>나머지 텍스트는 너무 길어 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ContextBrowser</name>
    <message>
        <source>Register Schedule</source>
        <translation>일정 등록</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>할 일 등록</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>ContextEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>CustomData_Kessatalk</name>
    <message>
        <source>Dial failed.</source>
        <translation>전화를 걸지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CustomFeedWidget</name>
    <message>
        <source>PostList</source>
        <translation>게시물</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>투표</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>게시물 번호가 복사되었습니다.</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>북마크를 해제하면 다른 게시물과 같은 기준으로 알림을 받습니다.</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>북마크하면 이 게시물의 모든 댓글 알림을 받습니다.</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 보지 않기</translation>
    </message>
    <message>
        <source>If you select a groupfeed, you can only check the posts of a specific groupfeed.</source>
        <translation>그룹 피드를 선택하면 해당 그룹 피드의 게시물만 볼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DatePickWidget</name>
    <message>
        <source>DatePickWidget</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>DateTimePickWidget</name>
    <message>
        <source>Year</source>
        <translation type="vanished">년</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="vanished">월</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="vanished">일</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="vanished">시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="vanished">분</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Reservations will be sent at the set time.</source>
        <translation>설정한 시간에 쪽지가 발송됩니다.</translation>
    </message>
    <message>
        <source>Please enter the date and time correctly.</source>
        <translation>날짜와 시간을 올바르게 입력하세요.</translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>현재 이후의 시간을 선택하세요.</translation>
    </message>
    <message>
        <source>Please set the reservation time within 6 months.</source>
        <translation>6개월 이내의 시간을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>DepartmentDlg</name>
    <message>
        <source>Go to my department</source>
        <translation>내 부서로 이동</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>통화 기록</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>주소록</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>동료 상세 검색</translation>
    </message>
    <message>
        <source>UserProfile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Send a note</source>
        <translation>쪽지 보내기</translation>
    </message>
    <message>
        <source>Send a mail</source>
        <translation>메일 보내기</translation>
    </message>
    <message>
        <source>PersonalFeedPage</source>
        <translation>게시물 보기</translation>
    </message>
    <message>
        <source>Add favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>그룹 이름 변경</translation>
    </message>
    <message>
        <source>Disable Favorites</source>
        <translation>즐겨찾기에서 삭제</translation>
    </message>
    <message>
        <source>Call hotline</source>
        <translation>내선 전화 걸기</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>휴대폰으로 전화 걸기</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Fellow search</source>
        <translation>동료 검색</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation>담당 업무</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>그룹 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>같은 이름의 그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?

When you delete a group, all colleagues in the group are removed
from your favorites list.</source>
        <translation>선택한 그룹을 삭제하시겠습니까?

그룹을 삭제하면 그룹에 속한 모든 동료가
즐겨찾기 목록에서 삭제됩니다.</translation>
    </message>
    <message>
        <source>Would you like to remove the selected coworker from your favorites list?</source>
        <translation>선택한 동료를 즐겨찾기에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>선택한 동료가 없습니다.</translation>
    </message>
    <message>
        <source>You cannot create group chat rooms with users from different teams.</source>
        <translation>다른 팀의 사용자와는 그룹 채팅방을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>You cannot send group notes to users on different teams.</source>
        <translation>다른 팀의 사용자에게는 단체 쪽지를 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Too many colleagues selected. Add your email address directly from the compose window.</source>
        <translation>선택한 동료가 너무 많습니다. 메일 작성 창에서 주소를 직접 추가하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>%0 님에게 파일을 보내시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source> (%0 people)</source>
        <translation> (%0명)</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>나와의 채팅</translation>
    </message>
    <message>
        <source>There is no phone number.
Check the profile.</source>
        <translation>전화번호가 없습니다.
프로필을 확인하세요.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>번호를 입력하세요.</translation>
    </message>
    <message>
        <source>No groupware is set up for this program, so an email cannot be written.</source>
        <translation>이 프로그램에는 그룹웨어가 설정되어 있지 않아 이메일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DepartmentFavoritesNameDlg</name>
    <message>
        <source>DepartmentFavoritesNameDlg</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Please enter favorites group name.</source>
        <translation>그룹 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Contains invalid characters.
Unacceptable characters : \ / &quot; &lt; &gt; |</source>
        <translation>사용할 수 없는 문자가 포함되어 있습니다.
사용할 수 없는 문자: \ / &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>DepartmentSelectDlg</name>
    <message>
        <source>Add department</source>
        <translation>부서 추가</translation>
    </message>
    <message>
        <source>Department search</source>
        <translation>부서 검색</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>%0</numerusform>
        </translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>선택한 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Child departments are consolidated into parent departments.</source>
        <translation>하위 부서는 상위 부서에 포함됩니다.</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>DepartmentTree</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk 알림</translation>
    </message>
    <message>
        <source>Mobile login</source>
        <translation>모바일 접속</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>직책</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>직위</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>User Bookmarks can add up to %0 items.</source>
        <translation>즐겨찾기는 최대 %0개까지 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>그룹 이름이 너무 깁니다.</translation>
    </message>
</context>
<context>
    <name>DetailReplyInput</name>
    <message>
        <source>Register</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>파일 첨부</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>드라이브에서 첨부</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra 폴더 경로</translation>
    </message>
    <message>
        <source>You can attach up to %0 reply files at a time.</source>
        <translation>댓글에는 파일을 최대 %0개까지 첨부할 수 있습니다.</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>한 번에 첨부할 수 있는 파일은 합계 최대 %0입니다.</translation>
    </message>
    <message>
        <source>Folders can not be added.</source>
        <translation>폴더는 첨부할 수 없습니다.</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>이미 첨부된 파일입니다.</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>댓글 작성을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>댓글을 입력하세요.</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>댓글을 등록하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>이 그룹에 댓글을 작성할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>내용이 너무 길어 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>A DRM-free file has been uploaded.
The file may be restricted in the future.</source>
        <translation>DRM이 적용되지 않은 파일이 업로드되었습니다.
이후 파일 사용이 제한될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DetailReplyItemWidget</name>
    <message>
        <source>See more</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>답글</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>답글 취소</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>피드</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>답글</translation>
    </message>
    <message>
        <source>This comment has been deleted.</source>
        <translation>삭제된 댓글입니다.</translation>
    </message>
    <message>
        <source>delete reply</source>
        <translation>댓글 삭제</translation>
    </message>
    <message>
        <source>modify reply</source>
        <translation>댓글 수정</translation>
    </message>
</context>
<context>
    <name>DetailReplyList</name>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>댓글 작성을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 게시물입니다.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Invalid Path.</source>
        <translation>올바른 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>이 폴더에 쓰기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>앞으로 모든 다운로드를 이 폴더에 저장하시겠습니까?
(설정에서 변경할 수 있습니다.)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>DraftGuard</name>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>변경 사항을 버리시겠습니까?</translation>
    </message>
</context>
<context>
    <name>EmojiPickWidget</name>
    <message>
        <source>EmojiPickWidget</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>people</source>
        <translation>사람</translation>
    </message>
    <message>
        <source>nature</source>
        <translation>자연</translation>
    </message>
    <message>
        <source>food</source>
        <translation>음식</translation>
    </message>
    <message>
        <source>celebration</source>
        <translation>축하</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>여행</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>사물</translation>
    </message>
</context>
<context>
    <name>EmoticonPickWidget</name>
    <message>
        <source>EmoticonPickWidget</source>
        <translation>이모티콘</translation>
    </message>
    <message>
        <source>tarvo_1</source>
        <translation>웃음</translation>
    </message>
    <message>
        <source>tarvo_2</source>
        <translation>사랑</translation>
    </message>
    <message>
        <source>tarvo_3</source>
        <translation>놀람</translation>
    </message>
    <message>
        <source>tarvo_4</source>
        <translation>슬픔</translation>
    </message>
    <message>
        <source>tarvo_5</source>
        <translation>화남</translation>
    </message>
    <message>
        <source>tarvo_6</source>
        <translation>편안함</translation>
    </message>
    <message>
        <source>qb_1</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>qb_2</source>
        <translation>행복</translation>
    </message>
    <message>
        <source>qb_3</source>
        <translation>재미</translation>
    </message>
    <message>
        <source>qb_4</source>
        <translation>사랑</translation>
    </message>
    <message>
        <source>qb_5</source>
        <translation>놀람</translation>
    </message>
    <message>
        <source>qb_6</source>
        <translation>슬픔</translation>
    </message>
    <message>
        <source>qb_7</source>
        <translation>화남</translation>
    </message>
    <message>
        <source>qb_8</source>
        <translation>편안함</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>스마일</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>기분</translation>
    </message>
</context>
<context>
    <name>FGConfigAlarmPage</name>
    <message>
        <source>Notifications Settings</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>새 게시물 푸시 알림</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>댓글 푸시 알림</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Notify setting success.</source>
        <translation>알림 설정이 적용되었습니다.</translation>
    </message>
</context>
<context>
    <name>FGConfigAutoJoinPage</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>(%0)</numerusform>
        </translation>
    </message>
    <message>
        <source>Set this group feed as a batch-invite group feed.</source>
        <translation>이 그룹 피드에 동료를 일괄 초대합니다.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Add all your colleagues to the groupfeed.</source>
        <translation>모든 동료를 그룹 피드에 추가합니다.</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>Add colleagues from a specific department to groupfeed.</source>
        <translation>선택한 부서의 동료를 그룹 피드에 추가합니다.</translation>
    </message>
    <message>
        <source>JobTitle/Position</source>
        <translation>직책/직위</translation>
    </message>
    <message>
        <source>Add colleagues from specific jobtitle/positions to groupfeed.</source>
        <translation>선택한 직책 또는 직위의 동료를 그룹 피드에 추가합니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>This is a feature that invites colleagues who meet the set conditions in bulk to this group feed.
It is not reflected automatically, so if necessary, you must invite colleagues by clicking the [Apply] button.
Colleagues that do not meet the criteria can be exported from the Export menu.</source>
        <translation>조건에 맞는 모든 동료를 이 그룹 피드에 한 번에 초대합니다.
자동으로 반영되지 않으므로 [적용]을 눌러 초대하세요.
조건에 맞지 않는 동료는 [내보내기] 메뉴에서 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to load auto invite settings.</source>
        <translation>일괄 초대 설정을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>선택한 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>설정이 적용되었습니다.</translation>
    </message>
    <message>
        <source>The setup failed. Please check your selection.</source>
        <translation>설정하지 못했습니다. 선택 항목을 확인하세요.</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>그룹 멤버가 너무 많습니다.</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>최대 %0명까지 초대할 수 있습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>직책</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>직위</translation>
    </message>
</context>
<context>
    <name>FGConfigBanishPage</name>
    <message>
        <source>Name, Department search</source>
        <translation>이름, 부서로 검색</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>View members not included in batch invitation settings</source>
        <translation>일괄 초대 설정에 포함되지 않은 멤버 보기</translation>
    </message>
    <message>
        <source>Banish</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>You can not export more than %0 at a time.</source>
        <translation>한 번에 최대 %0명까지 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Do you banish selected members? When you invite can join again.</source>
        <translation>선택한 멤버를 내보내시겠습니까? 다시 초대하면 참여할 수 있습니다.</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>설정이 적용되었습니다.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>내용이 너무 길어 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FGConfigChangeNamePage</name>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>그룹 피드 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>그룹 피드 소개 (선택)</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>커버 이미지 설정</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>그룹 피드 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>There is no change. Please try again.</source>
        <translation>변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>알 수 없는 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>저장 공간이 부족하여 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>그룹 피드 이름에는 텍스트만 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>The group name is already registered. Please re-enter.</source>
        <translation>같은 이름이 이미 있습니다.
다시 입력하세요.</translation>
    </message>
</context>
<context>
    <name>FGConfigChangePermissionPage</name>
    <message>
        <source>Functional-Unit Settings</source>
        <translation>기능 조직 설정</translation>
    </message>
    <message>
        <source>Set this group feed to Functional-Unit.</source>
        <translation>이 그룹 피드를 기능 조직으로 설정합니다.</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in Functional-Unit list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>설정한 그룹 피드는 기능 조직 목록에 표시됩니다.
게시물 삭제와 그룹 피드 나가기는
관리자만 관리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Collectively applied to members.</source>
        <translation>모든 그룹 피드 멤버에게 적용되는 알림 설정을 변경합니다.</translation>
    </message>
    <message>
        <source>Setting an initial value to the members.</source>
        <translation>새 그룹 피드 멤버의 초기값을 설정합니다.</translation>
    </message>
    <message>
        <source>Invite Permission</source>
        <translation>초대 권한</translation>
    </message>
    <message>
        <source>Write Permission</source>
        <translation>작성 권한</translation>
    </message>
    <message>
        <source>Delete Permission</source>
        <translation>삭제 권한</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>고정 그룹</translation>
    </message>
    <message>
        <source>All members invite</source>
        <translation>모든 멤버</translation>
    </message>
    <message>
        <source>Admin only invite</source>
        <translation>관리자만</translation>
    </message>
    <message>
        <source>Write Feed Permission</source>
        <translation>게시물 작성</translation>
    </message>
    <message>
        <source>Write Reply Permission</source>
        <translation>댓글 작성</translation>
    </message>
    <message>
        <source>All members write</source>
        <translation>모든 멤버</translation>
    </message>
    <message>
        <source>Admin only write</source>
        <translation>관리자만</translation>
    </message>
    <message>
        <source>Delete Feed Permission</source>
        <translation>게시물 삭제</translation>
    </message>
    <message>
        <source>Delete Reply Permission</source>
        <translation>댓글 삭제</translation>
    </message>
    <message>
        <source>All members delete</source>
        <translation>모든 멤버(본인 글만)</translation>
    </message>
    <message>
        <source>Admin only delete</source>
        <translation>관리자만 삭제 가능</translation>
    </message>
    <message>
        <source>Admin All</source>
        <translation>관리자 전체</translation>
    </message>
    <message>
        <source>Member All</source>
        <translation>멤버 전체</translation>
    </message>
    <message>
        <source>Push notifications for posts</source>
        <translation>새 게시물 푸시 알림</translation>
    </message>
    <message>
        <source>Push notifications for comments</source>
        <translation>댓글 푸시 알림</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Set this group feed to fixed.</source>
        <translation>이 그룹 피드를 고정 그룹으로 설정합니다.</translation>
    </message>
    <message>
        <source>Groupfeed that are set will appear in fixed groupfeed list.
Only administrator can manage
deleting posts and exit of this groupfeed.</source>
        <translation>설정한 그룹 피드는 고정 그룹 피드 목록에 표시됩니다.
게시물 삭제와 그룹 피드 나가기는
관리자만 관리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Config setting success.</source>
        <translation>설정이 적용되었습니다.</translation>
    </message>
</context>
<context>
    <name>FGConfigDlg</name>
    <message>
        <source>GroupFeedSettings</source>
        <translation>그룹 피드 설정</translation>
    </message>
    <message>
        <source>Batch invite</source>
        <translation>일괄 초대</translation>
    </message>
    <message>
        <source>Notifications Settings</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Change Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Appoint Admins</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="vanished">명</translation>
    </message>
</context>
<context>
    <name>FGConfigQuitPage</name>
    <message>
        <source>Leave Group</source>
        <translation>그룹 나가기</translation>
    </message>
    <message>
        <source>Leave Group.</source>
        <translation>그룹 나가기</translation>
    </message>
    <message>
        <source>FeedGroup quit way..?</source>
        <translation>그룹에서 나가면?</translation>
    </message>
    <message>
        <source>To leave the group, this group of articles, files, comments, etc, then You can not view or delete.</source>
        <translation>이 그룹의 게시물, 파일, 댓글을
더 이상 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of Functional-Unit groupfeed.</source>
        <translation>기능 조직 그룹 피드는
관리자만 나갈 수 있습니다.</translation>
    </message>
    <message>
        <source>Only administrator is able to use
exit of fixed groupfeed.</source>
        <translation>고정 그룹 피드는
관리자만 나갈 수 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the group?</source>
        <translation>정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>나가기 전에 다른 관리자를 지정하세요.</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>마지막 멤버이므로 나가면 그룹이 삭제됩니다.
정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>나가면 관리자 권한이 없어집니다. 정말 나가시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FGConfigSelectManagerPage</name>
    <message>
        <source>Appoint Admins</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Name, Department search</source>
        <translation>이름, 부서로 검색</translation>
    </message>
    <message>
        <source>Appoint</source>
        <translation>지정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>do you release yourself in from administrator group?</source>
        <translation>본인을 관리자에서 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>There is no designated administrator. Please try again.</source>
        <translation>지정된 관리자가 없습니다.
다시 시도하세요.</translation>
    </message>
    <message>
        <source>Administrator settings failed. Please try again.</source>
        <translation>관리자를 지정하지 못했습니다.
다시 시도하세요.</translation>
    </message>
    <message>
        <source>Administrator settings was success.</source>
        <translation>관리자가 지정되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
</context>
<context>
    <name>FeedContentsBrowser</name>
    <message>
        <source>The rest of this post is too large to show.</source>
        <translation>나머지 게시물 내용은 너무 길어 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FeedDetailView</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>There is comments in progress. Do you want to continue?</source>
        <translation>댓글 작성을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>More comments</source>
        <translation>댓글 더보기</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>북마크</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>게시물 번호 복사</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>검색어를 입력하세요</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>AddPin</source>
        <translation>상단 고정</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 게시물입니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>게시물</translation>
    </message>
    <message>
        <source>like</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>댓글</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>게시물</translation>
    </message>
    <message>
        <source>RemovePin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>There is a work in progress. Do you want to continue?</source>
        <translation>저장하지 않은 변경 사항이 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>When you unmark a bookmark, you will be notified according to our general post notification policy.</source>
        <translation>북마크를 해제하면 다른 게시물과 같은 기준으로 알림을 받습니다.</translation>
    </message>
    <message>
        <source>When you set a bookmark, you will be notified of all comments on that post.</source>
        <translation>북마크하면 이 게시물의 모든 댓글 알림을 받습니다.</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 보지 않기</translation>
    </message>
    <message>
        <source>Do you want to release the pin?</source>
        <translation>게시물 고정을 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>Up to %0 pins are possible.</source>
        <translation>게시물은 최대 %0개까지 고정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Would you like to unload and apply the first fixed post?</source>
        <translation>가장 먼저 고정한 게시물을 고정 해제하고 이 게시물을 고정하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to pin the post to the top of the group feed?</source>
        <translation>게시물을 그룹 피드 상단에 고정하시겠습니까?</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been added.</source>
        <translation>게시물이 상단에 고정되었습니다.</translation>
    </message>
    <message>
        <source>The setting of pinning the top of posts has been removed.</source>
        <translation>게시물 고정이 해제되었습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>투표를 삭제하시겠습니까?
삭제하면 아무도 투표할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete posts?</source>
        <translation>게시물을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>투표가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>선택한 그룹에 게시할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the post?</source>
        <translation>게시물을 수정하시겠습니까?</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>게시물 번호가 복사되었습니다.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0에 저장했습니다.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0의 저장 공간이 부족하여 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0에 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this comment?</source>
        <translation>이 댓글을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>You already have a working window. Are you sure you want to cancel and go?</source>
        <translation>다른 창에 저장하지 않은 변경 사항이 있습니다. 변경 사항을 버리고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>읽음</translation>
    </message>
    <message>
        <source>Like peoples (%0)</source>
        <translation>좋아요 (%0)</translation>
    </message>
    <message>
        <source>Subscribe to the group feed to see a list of people who have read it.</source>
        <translation>그룹 피드를 구독하면 읽은 사람을 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Readed peoples</source>
        <translation>읽은 사람</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>읽지 않음</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>결과 보기</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>투표하기</translation>
    </message>
    <message>
        <source>You can participate in voting by subscribing to the group feed.</source>
        <translation>그룹 피드를 구독하면 투표에 참여할 수 있습니다.</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>삭제된 투표입니다.</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>투표가 종료되었습니다. 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0 마감</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>항목 추가 허용</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>복수 선택</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>익명 투표</translation>
    </message>
    <message numerus="yes">
        <source>%0 people read</source>
        <translation>
            <numerusform>%0명 읽음</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
</context>
<context>
    <name>FeedFileList</name>
    <message>
        <source>Save to pc</source>
        <translation>PC에 저장</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>드라이브에 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>전달</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (삭제된 파일)</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>원본 파일이 삭제되었거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>선택한 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>보관 기간이 만료된 파일입니다.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>FeedGroupListItemDelegate</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>[Functional-Unit]</source>
        <translation>[기능 조직]</translation>
    </message>
    <message>
        <source>Fixed groups</source>
        <translation>고정 그룹</translation>
    </message>
</context>
<context>
    <name>FeedGroupListWidget</name>
    <message>
        <source>There are no favorite group feeds.</source>
        <translation>즐겨찾기한 그룹 피드가 없습니다.</translation>
    </message>
    <message>
        <source>Try group feed favorites
from the entire group feed list.</source>
        <translation>전체 그룹 피드 목록에서
즐겨찾기를 추가해 보세요.</translation>
    </message>
    <message>
        <source>There is no group feed created.</source>
        <translation>만들어진 그룹 피드가 없습니다.</translation>
    </message>
</context>
<context>
    <name>FeedGroupNameDlg</name>
    <message>
        <source>Input GroupFeed Name.</source>
        <translation>그룹 피드 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter the introduction to the group feed. (options)</source>
        <translation>그룹 피드 소개 (선택)</translation>
    </message>
    <message>
        <source>Access Setting</source>
        <translation>공개 설정</translation>
    </message>
    <message>
        <source>Private Groupfeed</source>
        <translation>비공개 그룹 피드</translation>
    </message>
    <message>
        <source>Public Groupfeed</source>
        <translation>공개 그룹 피드</translation>
    </message>
    <message>
        <source>This is a groupfeed that only invited members can see.
Private group feeds cannot be changed to public later.</source>
        <translation>비공개 그룹 피드는 초대받은 멤버만 볼 수 있습니다.
나중에 공개로 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>This is a group feed that anyone other than groupfeed members can see.</source>
        <translation>공개 그룹 피드는 멤버가 아니어도 누구나 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Invited Members</source>
        <translation>초대한 멤버</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>Select the members to invite to the groupfeed.</source>
        <translation>초대할 멤버를 선택하세요.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>그룹 피드 만들기</translation>
    </message>
    <message>
        <source>If it is created as a public group feed, all employees of Quobarra can see the post.
If you don&apos;t want it, please create a private group feed.</source>
        <translation>공개 그룹 피드의 게시물은 Quobarra의 모든 직원이 볼 수 있습니다.
원하지 않으면 비공개 그룹 피드로 만드세요.</translation>
    </message>
    <message>
        <source>Set groupfeed cover image</source>
        <translation>커버 이미지 설정</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message numerus="yes">
        <source>peoples</source>
        <translation type="vanished">
            <numerusform>명</numerusform>
        </translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>멤버 초대</translation>
    </message>
    <message>
        <source>Please enter a groupfeed name.</source>
        <translation>그룹 피드 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>최대 %0명까지 초대할 수 있습니다.</translation>
    </message>
    <message>
        <source>Create succeed a feed group.</source>
        <translation>그룹 피드가 만들어졌습니다.</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>초대할 수 없는 사용자입니다.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>초대할 수 없는 사용자가 있습니다. 해당 사용자를 제외하고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>저장 공간이 부족하여 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>groupFeed name can be entered only text.</source>
        <translation>그룹 피드 이름에는 텍스트만 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>aleady exist groupname.
retry input groupname.</source>
        <translation>같은 이름의 그룹 피드가 이미 있습니다.
다른 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>그룹 멤버가 너무 많습니다.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingDlg</name>
    <message>
        <source>FeedGroupOrderingCation</source>
        <translation>즐겨찾기 순서 변경</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>unkown error. try again.</source>
        <translation>알 수 없는 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Would you like to close the window without saving your changes?</source>
        <translation>변경 사항을 저장하지 않고
창을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
</context>
<context>
    <name>FeedGroupOrderingList</name>
    <message>
        <source>Enter a folder name.</source>
        <translation>폴더 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>The folder name you entered is already in use.
Try using a different name.</source>
        <translation>이미 사용 중인 폴더 이름입니다.
다른 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>폴더 수정</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?
When you delete a folder,
all sub-items are released from Favorites.</source>
        <translation>폴더를 삭제하시겠습니까?
폴더 안의 그룹 피드가 즐겨찾기에서 해제됩니다.</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserDlg</name>
    <message>
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>Name search</source>
        <translation>이름으로 검색</translation>
    </message>
    <message>
        <source>Members (%0)</source>
        <translation>멤버 (%0)</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>You do not have permission to invite members.</source>
        <translation>멤버를 초대할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Group Member Invite</source>
        <translation>멤버 초대</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>최대 %0명까지 초대할 수 있습니다.</translation>
    </message>
    <message>
        <source>Too many users in group.</source>
        <translation>그룹 멤버가 너무 많습니다.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>초대할 수 없는 사용자입니다.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>초대할 수 없는 사용자가 있습니다. 해당 사용자를 제외하고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>FeedGroupUserListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>나</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>관리자</translation>
    </message>
</context>
<context>
    <name>FeedImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>이미지 보기</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>투표</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>게시물</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>화면에 맞춤</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>원본 크기</translation>
    </message>
</context>
<context>
    <name>FeedInformList</name>
    <message>
        <source>DeleteRead</source>
        <translation>읽은 알림 삭제</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>새 알림이 없습니다.
새 소식이 오면 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>FeedInformListItemDelegate</name>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>외 %0명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 more</source>
        <translation>
            <numerusform>외 %0명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 wrote a new post in %1 with %2 others.</source>
        <translation>
            <numerusform>%0 님 외 %2명이 %1에 새 게시물을 올렸습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0 님이 %1에 새 게시물을 올렸습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in your posting with %1 others.</source>
        <translation>
            <numerusform>%0 님 외 %1명이 내 게시물에 댓글을 남겼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0 님이 내 게시물에 댓글을 남겼습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was reply in %1&apos;s posting with %2 others.</source>
        <translation>
            <numerusform>%0 님 외 %2명이 %1 님의 게시물에 댓글을 남겼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0 님이 %1 님의 게시물에 댓글을 남겼습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to your comment with %1 others.</source>
        <translation>
            <numerusform>%0 님 외 %1명이 내 댓글에 답글을 남겼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0 님이 내 댓글에 답글을 남겼습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0 님 외 %2명이 %1 님의 댓글에 답글을 남겼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0 님이 %1 님의 댓글에 답글을 남겼습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 replied to comment with %1 others.</source>
        <translation>
            <numerusform>%0 님 외 %1명이 댓글에 답글을 남겼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0 님이 댓글에 답글을 남겼습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your posting with %1 others.</source>
        <translation>
            <numerusform>%0 님 외 %1명이 내 게시물을 좋아합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your posting.</source>
        <translation>%0 님이 내 게시물을 좋아합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 like your comment with %1 others.</source>
        <translation>
            <numerusform>%0 님 외 %1명이 내 댓글을 좋아합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 like your comment.</source>
        <translation>%0 님이 내 댓글에 좋아요를 눌렀습니다.</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0 님이 게시물에서 나를 태그했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply with %1 others.</source>
        <translation>
            <numerusform>%0 님 외 %1명이 댓글에서 나를 태그했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0 님이 댓글에서 나를 태그했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 was tagging you in a reply in %1&apos;s comment with %2 others.</source>
        <translation>
            <numerusform>%0 님 외 %2명이 %1 님의 댓글에 남긴 답글에서 나를 태그했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0 님이 %1 님의 댓글에 남긴 답글에서 나를 태그했습니다.</translation>
    </message>
    <message>
        <source>You are automatically invited to groupfeed %0.</source>
        <translation>%0 그룹 피드에 자동으로 초대되었습니다.</translation>
    </message>
    <message>
        <source>%0 invite you in %1.</source>
        <translation>%0 님이 나를 %1 그룹 피드에 초대했습니다.</translation>
    </message>
    <message>
        <source>%0 banish you in %1.</source>
        <translation>%0 님이 나를 %1에서 내보냈습니다.</translation>
    </message>
    <message>
        <source>%0 set the manager in %1.</source>
        <translation>%0 님이 나를 %1의 관리자로 지정했습니다.</translation>
    </message>
    <message>
        <source>%0 release the manager in %1.</source>
        <translation>%0 님이 나를 %1의 관리자에서 해제했습니다.</translation>
    </message>
    <message>
        <source>%0 change notice board&apos;s name %1 to %2.</source>
        <translation>%0 님이 그룹 이름을 %1에서 %2(으)로 변경했습니다.</translation>
    </message>
</context>
<context>
    <name>FeedListGuideItemWidget</name>
    <message>
        <source>Like 0</source>
        <translation>좋아요 0</translation>
    </message>
    <message>
        <source>Reply 0</source>
        <translation>댓글 0</translation>
    </message>
    <message>
        <source>Now you can create an feed.</source>
        <translation>이제 게시물을 작성할 수 있습니다.</translation>
    </message>
    <message>
        <source>Share a video, image and file containing the job description,</source>
        <translation>업무에 관한 동영상, 사진, 파일을 공유하고,</translation>
    </message>
    <message>
        <source>Please share your thoughts with like and comment!</source>
        <translation>좋아요와 댓글로 생각을 나눠 보세요!</translation>
    </message>
    <message>
        <source>You have created a %0 team!</source>
        <translation>%0 팀을 만들었습니다!</translation>
    </message>
    <message>
        <source>Create a feed group,</source>
        <translation>그룹 피드를 만들어</translation>
    </message>
    <message>
        <source>Take advantage of the variety the job.</source>
        <translation>다양한 업무에 활용해 보세요.</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>Create a feed group</source>
        <translation>그룹 피드 만들기</translation>
    </message>
    <message>
        <source>Create the first feed</source>
        <translation>첫 게시물 작성하기</translation>
    </message>
</context>
<context>
    <name>FeedListItemDelegate</name>
    <message>
        <source>MoreView</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>like</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>댓글</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>삭제된 투표입니다.</translation>
    </message>
    <message>
        <source>[Vote] %0</source>
        <translation>[투표] %0</translation>
    </message>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>투표가 종료되었습니다. 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0 마감</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>항목 추가 허용</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>복수 선택</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>익명 투표</translation>
    </message>
    <message>
        <source>Total files :</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>구독 취소</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>게시물 %0개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform>명</numerusform>
        </translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
</context>
<context>
    <name>FeedListView</name>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Invite members</source>
        <translation>멤버 초대</translation>
    </message>
    <message>
        <source>File box</source>
        <translation>파일함</translation>
    </message>
    <message>
        <source>Groupfeed setting</source>
        <translation>그룹 피드 설정</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>게시물 번호 복사</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>북마크</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 게시물입니다.</translation>
    </message>
    <message>
        <source>There is no articles.</source>
        <translation>게시물이 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileDownloadDlg</name>
    <message>
        <source>Open File</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>첨부 파일 저장</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>OpenFolder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>원본 파일이 삭제되었거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>파일을 다운로드하지 못했습니다.
다시 시도하세요.</translation>
    </message>
    <message>
        <source>File download has been canceled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>File Open is fail. Please try again.</source>
        <translation>파일을 열 수 없습니다.
다시 시도하세요.</translation>
    </message>
    <message>
        <source>File download is fail. This authorization may be missing or its contents will be deleted.</source>
        <translation>파일을 다운로드하지 못했습니다.
권한이 없거나 삭제된 파일입니다.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>backup has been completed.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The file did not arrive whole. Please try again.</source>
        <translation>파일을 모두 받지 못했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>FileForwardDlg</name>
    <message>
        <source>File Forward</source>
        <translation>파일 전달</translation>
    </message>
    <message>
        <source>Groupfeed</source>
        <translation>그룹 피드</translation>
    </message>
    <message>
        <source>Chatroom</source>
        <translation>채팅방</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>멤버 선택</translation>
    </message>
    <message>
        <source>Would you like to forward the file?</source>
        <translation>파일을 전달하시겠습니까?</translation>
    </message>
    <message>
        <source>Select group is no have to a permission.</source>
        <translation>선택한 그룹에 게시할 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileRecvDlg</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>자동 수락</translation>
    </message>
    <message>
        <source>FileRecvDlgCaption</source>
        <translation>파일 받기</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>%0 님과 연결되었습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>cancel by sender.</source>
        <translation>보낸 사람이 전송을 취소했습니다.</translation>
    </message>
    <message>
        <source>%0 is trying to transfer files. Would you like to receive?</source>
        <translation>%0 님이 파일을 보내려고 합니다. 받으시겠습니까?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>There is a large file transfer request.</source>
        <translation>대용량 파일 전송 요청이 있습니다.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Would you like to use the path to your current storage when you download?
(It can be changed in the preferences)</source>
        <translation>앞으로 모든 다운로드를 이 폴더에 저장하시겠습니까?
(설정에서 변경할 수 있습니다.)</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Not received</source>
        <translation>받지 못함</translation>
    </message>
    <message>
        <source>file write error.</source>
        <translation>파일 쓰기 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 files did not arrive.</source>
        <translation>%2개 중 %1개의 파일을 받지 못했습니다.</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>%0 님이 이 프로그램에서 읽을 수 없는 데이터를 보내 전송이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>%0 님과의 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0 님이 전송을 취소했습니다</translation>
    </message>
</context>
<context>
    <name>FileSendDlg</name>
    <message>
        <source>FileSendDlgCaption</source>
        <translation>파일 보내기</translation>
    </message>
    <message>
        <source>Connected to %0.</source>
        <translation>%0 님과 연결되었습니다</translation>
    </message>
    <message>
        <source>prepare to send.</source>
        <translation>파일을 보낼 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Waiting for %0&apos;s response.</source>
        <translation>%0 님의 응답을 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>보내지 못함</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>cancel by receiver.</source>
        <translation>받는 사람이 전송을 취소했습니다.</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>file size error.</source>
        <translation>파일 크기 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>socekt write error.</source>
        <translation>보내는 중에 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>You can not read the file you want to transfer. Please check it and try again.</source>
        <translation>보낼 파일을 읽을 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 of %2 items were not sent.</source>
        <translation>%2개 중 %1개 파일을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>The transfer stopped: %0 sent what this program cannot read.</source>
        <translation>%0 님이 이 프로그램에서 읽을 수 없는 데이터를 보내 전송이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Closed the connection with %0.</source>
        <translation>%0 님과의 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>%0 canceled the transfer</source>
        <translation>%0 님이 전송을 취소했습니다</translation>
    </message>
</context>
<context>
    <name>FileTransDlg</name>
    <message>
        <source>Auto Accept</source>
        <translation>자동 수락</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>user : %0, size : %1 / %2, speed : %3, remain time : %4</source>
        <translation>사용자: %0, 크기: %1/%2, 속도: %3, 남은 시간: %4</translation>
    </message>
    <message>
        <source>%0 hours %1 minutes %2 seconds</source>
        <translation>%0시간 %1분 %2초</translation>
    </message>
    <message>
        <source>%0 seconds</source>
        <translation>%0초</translation>
    </message>
    <message>
        <source>%0 minutes %1 seconds</source>
        <translation>%0분 %1초</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>file rename error.</source>
        <translation>이름을 바꾸지 못했습니다.</translation>
    </message>
    <message>
        <source>Could not connect to %0.</source>
        <translation>%0 님에게 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileTreeWidget</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>GroupFeedWidget</name>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>GroupListWidget</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>그룹 피드 검색</translation>
    </message>
    <message>
        <source>GroupFeed, Folder Name Search</source>
        <translation>그룹 피드 및 폴더 검색</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>All Feedgroups</source>
        <translation>전체 그룹 피드</translation>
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
            <numerusform>%0초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Min</source>
        <translation>
            <numerusform>%0분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 before Hour</source>
        <translation>
            <numerusform>%0시간 전</numerusform>
        </translation>
    </message>
    <message>
        <source>%0M %1D</source>
        <translation>%0월 %1일</translation>
    </message>
    <message>
        <source>%0M %1D %2</source>
        <translation>%0월 %1일 %2</translation>
    </message>
    <message>
        <source>%0Y %1M %2D</source>
        <translation>%0년 %1월 %2일</translation>
    </message>
    <message>
        <source>%0Y %1M %2D %3</source>
        <translation>%0년 %1월 %2일 %3</translation>
    </message>
    <message>
        <source>%0Y %1M %2D (%3)</source>
        <translation>%0년 %1월 %2일 (%3)</translation>
    </message>
    <message>
        <source>AM %0:</source>
        <translation>오전 %0:</translation>
    </message>
    <message>
        <source>PM %0:</source>
        <translation>오후 %0:</translation>
    </message>
    <message>
        <source>AM %0hour</source>
        <translation type="vanished">오전 %0시</translation>
    </message>
    <message>
        <source>PM %0hour</source>
        <translation type="vanished">오후 %0시</translation>
    </message>
    <message>
        <source>%0min</source>
        <translation type="vanished">%0분</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>tus</source>
        <translation>화</translation>
    </message>
    <message>
        <source>wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Dovra 폴더 열기</translation>
    </message>
    <message>
        <source>WriteButtonTooltip</source>
        <translation>게시물 작성</translation>
    </message>
    <message>
        <source>MakeGroup</source>
        <translation>새 그룹 피드</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>공개 그룹 피드</translation>
    </message>
    <message>
        <source>switch to lock mode</source>
        <translation>지금 잠금</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>customer support</source>
        <translation>고객 지원</translation>
    </message>
    <message>
        <source>make team</source>
        <translation>팀 만들기</translation>
    </message>
    <message>
        <source>homepage</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>about</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>notices</source>
        <translation>공지사항</translation>
    </message>
    <message>
        <source>Admin page</source>
        <translation>관리자 페이지</translation>
    </message>
    <message>
        <source>search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>config</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>MiniMode</source>
        <translation>미니 모드</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Switch minimode</source>
        <translation>미니 모드로 전환</translation>
    </message>
    <message>
        <source>See more menu</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>Please enter your search term</source>
        <translation>검색어를 입력하세요</translation>
    </message>
    <message>
        <source>FeedNotification</source>
        <translation>피드 알림</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>파일함</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>VoteBox</source>
        <translation>투표함</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>NoteBox</source>
        <translation>쪽지함</translation>
    </message>
    <message>
        <source>Feed list</source>
        <translation>피드 목록</translation>
    </message>
    <message>
        <source>Partner &amp; Chat</source>
        <translation>동료 및 채팅</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>팀 정보 및 전환</translation>
    </message>
    <message>
        <source>GroupList</source>
        <translation>그룹 피드</translation>
    </message>
    <message>
        <source>NewsFeed</source>
        <translation>뉴스피드</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>내 게시물</translation>
    </message>
    <message>
        <source>BookMark</source>
        <translation>북마크</translation>
    </message>
    <message>
        <source>%0 tagged you in post.</source>
        <translation>%0 님이 게시물에서 나를 태그했습니다.</translation>
    </message>
    <message>
        <source>%0 wrote a new post in %1.</source>
        <translation>%0 님이 %1에 새 게시물을 올렸습니다.</translation>
    </message>
    <message>
        <source>%0 was reply in your posting.</source>
        <translation>%0 님이 내 게시물에 댓글을 남겼습니다.</translation>
    </message>
    <message>
        <source>%0 was reply in %1&apos;s posting.</source>
        <translation>%0 님이 %1 님의 게시물에 댓글을 남겼습니다.</translation>
    </message>
    <message>
        <source>%0 replied to your comment.</source>
        <translation>%0 님이 내 댓글에 답글을 남겼습니다.</translation>
    </message>
    <message>
        <source>%0 replied to %1&apos;s comment.</source>
        <translation>%0 님이 %1 님의 댓글에 답글을 남겼습니다.</translation>
    </message>
    <message>
        <source>%0 replied to comment.</source>
        <translation>%0 님이 댓글에 답글을 남겼습니다.</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply.</source>
        <translation>%0 님이 댓글에서 나를 태그했습니다.</translation>
    </message>
    <message>
        <source>%0 was tagging you in a reply in %1&apos;s comment.</source>
        <translation>%0 님이 %1 님의 댓글에 남긴 답글에서 나를 태그했습니다.</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>다시 보내기</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>답장</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>전달</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>새 쪽지</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Switch normalmode</source>
        <translation>일반 모드로 전환</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>Would you like to subscribe to the &apos;%0&apos; group feed?</source>
        <translation>&apos;%0&apos; 그룹 피드를 구독하시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to unsubscribe to the &apos;%0&apos; group feed?</source>
        <translation>&apos;%0&apos; 그룹 피드 구독을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>After specifying the new administrator can quit.</source>
        <translation>나가기 전에 다른 관리자를 지정하세요.</translation>
    </message>
    <message>
        <source>Last members leave because the group will be deleted.
Are you sure you want to leave?</source>
        <translation>마지막 멤버이므로 나가면 그룹이 삭제됩니다.
정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to give up and leave with administrator privileges?</source>
        <translation>나가면 관리자 권한이 없어집니다. 정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Invite Team</source>
        <translation>팀에 초대</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>사진 선택</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>The file size is zero. Please try again.</source>
        <translation>빈 파일입니다.</translation>
    </message>
    <message>
        <source>Please select below the 100MB file.</source>
        <translation>100MB보다 작은 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>팀 만들기</translation>
    </message>
    <message>
        <source>Are you sure you want to switch to QBMessenger user?</source>
        <translation>QBMessenger로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to switch QBArimi user?</source>
        <translation>QBArimi로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovra 폴더를 열 수 없습니다.
설정에서 경로를 확인하세요.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>%0 notices</source>
        <translation>%0 알림</translation>
    </message>
    <message>
        <source>first</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>다섯째</translation>
    </message>
    <message>
        <source>%0Y %1M</source>
        <translation>%0년 %1월</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>ImageAttachList</name>
    <message>
        <source>You can attach up to %0 files at a time.</source>
        <translation>한 번에 최대 %0개의 파일을 첨부할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can upload up to %0 per file.</source>
        <translation>파일당 최대 %0까지 업로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Files can be attached up to %0 at a time.</source>
        <translation>한 번에 첨부할 수 있는 파일은 합계 최대 %0입니다.</translation>
    </message>
    <message>
        <source>The same file already exists.</source>
        <translation>이미 첨부된 파일입니다.</translation>
    </message>
    <message>
        <source> (Deleted file)</source>
        <translation> (삭제된 파일)</translation>
    </message>
    <message>
        <source>There are no attachments.
Press the button below and attach a file.</source>
        <translation>첨부 파일이 없습니다.
아래 버튼을 눌러 파일을 첨부하세요.</translation>
    </message>
</context>
<context>
    <name>ImageCropDlg</name>
    <message>
        <source>ImageCropDlg</source>
        <translation>사진 자르기</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>자르기</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>ImageViewerCaption</source>
        <translation>이미지 보기</translation>
    </message>
    <message>
        <source>Show Always</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message>
        <source>original</source>
        <translation>원본 크기</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>화면에 맞춤</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PC에 저장</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>드라이브에 저장</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>파일함</translation>
    </message>
    <message>
        <source>This item does not have an attached image.</source>
        <translation>첨부된 사진이 없습니다.</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>원본 파일이 삭제되었거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Please play in a separate player after you save the file.</source>
        <translation>파일을 저장한 후 별도의 플레이어에서 재생하세요.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Image was copied.</source>
        <translation>이미지를 복사했습니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>JoinOtherDlg</name>
    <message>
        <source>batch deletion</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>There is no selected user. Please try again.</source>
        <translation>선택한 동료가 없습니다.</translation>
    </message>
    <message>
        <source>Duplicate users are excluded from the selected member list, so a total of %0 users is applied.</source>
        <translation>중복 선택된 사람은 한 번만 포함되어 총 %0명이 적용됩니다.</translation>
    </message>
    <message>
        <source>member</source>
        <translation>멤버</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Go to my department</source>
        <translation>내 부서로 이동</translation>
    </message>
    <message>
        <source>Colleague Detail Search</source>
        <translation>동료 상세 검색</translation>
    </message>
    <message>
        <source>exclude contractor</source>
        <translation>협력업체 직원 제외</translation>
    </message>
</context>
<context>
    <name>KeptDrafts</name>
    <message>
        <source>Part of what you were writing before the sign-out could not be read back.</source>
        <translation>로그아웃 전에 작성하던 내용 중 일부를 다시 읽어 오지 못했습니다.</translation>
    </message>
    <message>
        <source>What the file held is kept in %1.</source>
        <translation>파일의 내용은 %1에 보관되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>LicenseDlg</name>
    <message>
        <source>Open Source License</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message>
        <source>THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD PARTY SOFTWARE THAT MAYE CONTAINED IN THIS APPLICATION.</source>
        <translation>이 애플리케이션에 포함될 수 있는 타사 소프트웨어의 저작자 표시 고지는 다음과 같습니다.</translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>Connect to messenger server.</source>
        <translation>서버에 연결하는 중...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Could not connect the messenger system.
Please check your PC network configuration and try again.

Do you try again?</source>
        <translation>서버에 연결할 수 없습니다.
이 PC의 네트워크 연결을 확인하세요.

다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Login in progress...</source>
        <translation>로그인하는 중...</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>개인 정보 보호를 위해 공용 PC가 아닌 개인 PC에서만 사용하세요.</translation>
    </message>
    <message>
        <source>Zentro Login</source>
        <translation>Zentro 로그인</translation>
    </message>
    <message>
        <source>%0 Login</source>
        <translation>%0 로그인</translation>
    </message>
    <message>
        <source>SSO Login</source>
        <translation>SSO 로그인</translation>
    </message>
    <message>
        <source>General Login</source>
        <translation>일반 로그인</translation>
    </message>
    <message>
        <source>ID Login</source>
        <translation>ID로 로그인</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Another account</source>
        <translation>다른 계정 사용</translation>
    </message>
    <message>
        <source>Automatically Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Reissue password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation>잠금 해제 비밀번호</translation>
    </message>
    <message>
        <source>Lock password reset request</source>
        <translation>잠금 해제 비밀번호 재설정 요청</translation>
    </message>
    <message>
        <source>QB sso login</source>
        <translation>QB SSO 로그인</translation>
    </message>
    <message>
        <source>This is the employee integrated login screen.
If integrated login is not supported, please log in with your account (ID).</source>
        <translation>임직원 통합 로그인 화면입니다.
통합 로그인을 사용할 수 없는 경우 ID로 로그인하세요.</translation>
    </message>
    <message>
        <source>WensoTalk password setting guide for employees
1. Log in to WensoTalk after integrated login
2. Menu button on the top right &gt; WensoTalk password setting menu</source>
        <translation>WensoTalk 비밀번호 설정 방법 (임직원)
1. 통합 로그인으로 WensoTalk에 로그인
2. 오른쪽 위 메뉴 버튼 &gt; WensoTalk 비밀번호 설정</translation>
    </message>
    <message>
        <source>WensoTalk password</source>
        <translation>WensoTalk 비밀번호</translation>
    </message>
    <message>
        <source>Password reset request for partner</source>
        <translation>협력업체 비밀번호 재설정 요청</translation>
    </message>
    <message>
        <source>Individual number</source>
        <translation>개인번호</translation>
    </message>
    <message>
        <source>login email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>사번</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Groupware Password</source>
        <translation>그룹웨어 비밀번호</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>The application is locked</source>
        <translation>프로그램이 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>&lt;Caps Lock&gt; is ON</source>
        <translation>Caps Lock이 켜져 있습니다.</translation>
    </message>
    <message>
        <source>Trying sso login...</source>
        <translation>SSO 로그인을 시도하는 중...</translation>
    </message>
    <message>
        <source>SSO login failed!
Please check your sso client.</source>
        <translation>SSO 로그인에 실패했습니다.
SSO 클라이언트를 확인하세요.</translation>
    </message>
    <message>
        <source>please enter your employee id.</source>
        <translation>사번을 입력하세요.</translation>
    </message>
    <message>
        <source>please enter your id.</source>
        <translation>ID를 입력하세요.</translation>
    </message>
    <message>
        <source>please enter your email address.</source>
        <translation>이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>This email format is incorrect.</source>
        <translation>올바른 이메일 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>please enter your password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Can not connect to server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>After 90 days after password change, password change is required.
If you press the OK button, go to the Change Password screen.</source>
        <translation>비밀번호를 변경한 지 90일이 지나 변경해야 합니다.
확인을 누르면 비밀번호를 변경합니다.</translation>
    </message>
    <message>
        <source>You cannot log in with the default password.
Please change your password and log in again.</source>
        <translation>초기 비밀번호로는 로그인할 수 없습니다.
비밀번호를 변경한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>You cannot log in with a password changed 90 days ago.
Please change your password and log in again.</source>
        <translation>변경한 지 90일이 지난 비밀번호로는 로그인할 수 없습니다.
비밀번호를 변경한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The password is incorrect.
Login is limited during input error 5 times or more.</source>
        <translation>비밀번호가 올바르지 않습니다.
비밀번호를 5회 이상 잘못 입력하면 로그인이 제한됩니다.</translation>
    </message>
    <message>
        <source>Password input error Login is limited above 5 times.
Please reissue password.</source>
        <translation>비밀번호를 5회 이상 잘못 입력하여 로그인이 제한되었습니다.
비밀번호를 재설정하세요.</translation>
    </message>
    <message>
        <source>the employee id or password is incorrect.</source>
        <translation>사번 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the ID or password is incorrect.</source>
        <translation>ID 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the email or password is incorrect.</source>
        <translation>이메일 주소 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid Client.</source>
        <translation>서비스에서 이 프로그램을 허용하지 않습니다.
관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>Dormant account notice</source>
        <translation>휴면 계정</translation>
    </message>
    <message>
        <source>Your account turned into dormant status to comply privacy policy. Would you like to activate you account?</source>
        <translation>개인정보 처리방침에 따라 계정이 휴면 상태로 전환되었습니다. 계정을 다시 활성화하시겠습니까?</translation>
    </message>
    <message>
        <source>Zentro service has ended and you cannot log in.</source>
        <translation>Zentro 서비스가 종료되어 더 이상 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password reissue is required. Click &apos;OK&apos; to go to the reissue page.</source>
        <translation>비밀번호를 재설정해야 합니다. 확인을 클릭하면 재설정 페이지가 열립니다.</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the manager corrects the input date in PMS team member management, it will be applied the next day.)</source>
        <translation>계정 만료일이 지나 로그인할 수 없습니다.
(담당자가 PMS 팀원 관리에서 입력 날짜를 수정하면 다음 날부터 적용됩니다.)</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.
(If the administrator corrects the input date on the administrator page, it will be applied the next day.)</source>
        <translation>계정 만료일이 지나 로그인할 수 없습니다.
(관리자가 관리자 페이지에서 입력 날짜를 수정하면 다음 날부터 적용됩니다.)</translation>
    </message>
    <message>
        <source>Login is not possible after the account expiration date.</source>
        <translation>계정 만료일이 지나 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>You can not connect to the server with an unknown error.</source>
        <translation>알 수 없는 오류로 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Personal Information Collection Agreement</source>
        <translation>개인정보 수집 동의</translation>
    </message>
    <message>
        <source>Agreed. Please log in again.</source>
        <translation>감사합니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>If you do not agree, you will not be able to login.</source>
        <translation>동의하지 않으면 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>공지사항</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>고객 지원</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>You can reissue password after logout.
Do you want to log out?</source>
        <translation>로그아웃한 후 비밀번호를 재설정할 수 있습니다.
로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>The connection to the service is back. Please sign in again.</source>
        <translation>서비스 연결이 복구되었습니다. 다시 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>LongMsgView</name>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 게시물입니다.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
</context>
<context>
    <name>MCPage</name>
    <message>
        <source>The settings could not be saved:
%0</source>
        <translation>설정을 저장하지 못했습니다:
%0</translation>
    </message>
</context>
<context>
    <name>MCPageChat</name>
    <message>
        <source>Chatting</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Send note</source>
        <translation>쪽지 보내기</translation>
    </message>
    <message>
        <source>Show profile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>Quick chat</source>
        <translation>빠른 채팅</translation>
    </message>
    <message>
        <source>On(Press CapsLock twice)</source>
        <translation>켜기 (Caps Lock 두 번 누르기)</translation>
    </message>
    <message>
        <source>The exit room</source>
        <translation>나간 채팅방</translation>
    </message>
    <message>
        <source>View chat rooms you left</source>
        <translation>나간 채팅방 표시</translation>
    </message>
    <message>
        <source>Newline setting</source>
        <translation>줄 바꿈</translation>
    </message>
    <message>
        <source>Newline with Shift+Enter / Send with Enter</source>
        <translation>Shift+Enter로 줄 바꿈, Enter로 보내기</translation>
    </message>
    <message>
        <source>Newline with Enter / Send with Ctrl+S or Shift/Ctrl+Enter</source>
        <translation>Enter로 줄 바꿈, Ctrl+S 또는 Shift/Ctrl+Enter로 보내기</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>동료</translation>
    </message>
    <message>
        <source>Item display</source>
        <translation>목록에 표시</translation>
    </message>
    <message>
        <source>Show jobtitle</source>
        <translation>직책 표시</translation>
    </message>
    <message>
        <source>Show position</source>
        <translation>직위 표시</translation>
    </message>
    <message>
        <source>Show duty</source>
        <translation>담당 업무 표시</translation>
    </message>
    <message>
        <source>Show status Message</source>
        <translation>상태 메시지 표시</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Show member favorites tree</source>
        <translation>즐겨찾기 표시</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Open chatting after searching for member</source>
        <translation>동료 검색 후 채팅 열기</translation>
    </message>
    <message>
        <source>Item behavior</source>
        <translation>더블클릭 동작</translation>
    </message>
</context>
<context>
    <name>MCPageFile</name>
    <message>
        <source>Download Path</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Specify download path for each download</source>
        <translation>다운로드할 때마다 저장 위치 묻기</translation>
    </message>
    <message>
        <source>Download to specified download path</source>
        <translation>다운로드를 이 폴더에 저장</translation>
    </message>
    <message>
        <source>Download Window</source>
        <translation>다운로드 창</translation>
    </message>
    <message>
        <source>close window after file download</source>
        <translation>파일 다운로드 후 창 닫기</translation>
    </message>
    <message>
        <source>Folder auto open after file download</source>
        <translation>다운로드 후 자동으로 폴더 열기</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>자동 수락</translation>
    </message>
    <message>
        <source>Receiving automatically when receiving files</source>
        <translation>대용량 파일 자동으로 받기</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>clear cache</source>
        <translation>캐시 지우기</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>The folder does not have write permissions.</source>
        <translation>이 폴더에 쓰기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>DOVRA folder path</source>
        <translation>Dovra 폴더 경로</translation>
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
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>3 min</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10분</translation>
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
        <translation>자동 실행</translation>
    </message>
    <message>
        <source>AutoPlay at Windows start up</source>
        <translation>PC에 로그인할 때 자동 실행</translation>
    </message>
    <message>
        <source>Automatically Log In at service start up</source>
        <translation>프로그램 시작 시 자동 로그인</translation>
    </message>
    <message>
        <source>GroupFeed ViewMode</source>
        <translation>그룹 피드 보기 방식</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>minimization</source>
        <translation>간단히</translation>
    </message>
    <message>
        <source>Skin Color</source>
        <translation>테마 색상</translation>
    </message>
    <message>
        <source>Quick window</source>
        <translation>빠른 창</translation>
    </message>
    <message>
        <source>On(Press Pause twice)</source>
        <translation>켜기 (Pause 두 번 누르기)</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>자동 잠금</translation>
    </message>
    <message>
        <source>Application auto lock if inactive for</source>
        <translation>다음 시간 동안 사용하지 않으면 자동 잠금</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>잠금 해제 비밀번호</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>For your privacy, please use only your personal PC, not a public PC.</source>
        <translation>개인 정보 보호를 위해 공용 PC가 아닌 개인 PC에서만 사용하세요.</translation>
    </message>
    <message>
        <source>Exit and restart %0 and the text size will be applied.</source>
        <translation>%0을(를) 종료한 후 다시 시작하면 글자 크기가 적용됩니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The unlock password has been set.</source>
        <translation>잠금 해제 비밀번호가 설정되었습니다.</translation>
    </message>
    <message>
        <source>If the unlock password is not set, the lock mode cannot be used.</source>
        <translation>잠금을 사용하려면 잠금 해제 비밀번호를 설정하세요.</translation>
    </message>
</context>
<context>
    <name>MCPageNotice</name>
    <message>
        <source>1min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>Before 30min</source>
        <translation>30분 전</translation>
    </message>
    <message>
        <source>Before 1hour</source>
        <translation>1시간 전</translation>
    </message>
    <message>
        <source>Before 3hour</source>
        <translation>3시간 전</translation>
    </message>
    <message>
        <source>Before 6hour</source>
        <translation>6시간 전</translation>
    </message>
    <message>
        <source>Before 12hour</source>
        <translation>12시간 전</translation>
    </message>
    <message>
        <source>Before 1day</source>
        <translation>1일 전</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <translation>알림 끄기</translation>
    </message>
    <message>
        <source>Before 10min</source>
        <translation>10분 전</translation>
    </message>
    <message>
        <source>Before 20min</source>
        <translation>20분 전</translation>
    </message>
    <message>
        <source>Get notifications about Todo that aren&apos;t complete.</source>
        <translation>완료하지 않은 할 일 알림을 받습니다.</translation>
    </message>
    <message>
        <source>Get notified before voting that you didn&apos;t participate in or when voting closes.</source>
        <translation>참여하지 않은 투표의 마감 전과 마감 시 알림을 받습니다.</translation>
    </message>
    <message>
        <source>Get notified about upcoming events.</source>
        <translation>다가오는 일정 알림을 받습니다.</translation>
    </message>
    <message>
        <source>Mobile notification</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Send a mobile notifications if inactive for</source>
        <translation>다음 시간 동안 PC를 사용하지 않으면 휴대폰으로 알림</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Arimi Sound on</source>
        <translation>알림 소리 켜기</translation>
    </message>
    <message>
        <source>Notification Window</source>
        <translation>알림 창</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>위로 밀기</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>튕기기</translation>
    </message>
    <message>
        <source>Groupfeed notification</source>
        <translation>그룹 피드</translation>
    </message>
    <message>
        <source>Chat notification</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>TodoAlarm</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>ScheduleAlarm</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>View</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Note notification</source>
        <translation>쪽지</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Todo Deadline</source>
        <translation>할 일 마감</translation>
    </message>
    <message>
        <source>VoteAlarm</source>
        <translation>투표</translation>
    </message>
    <message>
        <source>Vote Deadline</source>
        <translation>투표 마감</translation>
    </message>
    <message>
        <source>Schedule Deadline</source>
        <translation>일정 시작</translation>
    </message>
    <message>
        <source>ViewContents</source>
        <translation>내용 보기</translation>
    </message>
    <message>
        <source>The note notification setting could not be saved.</source>
        <translation>쪽지 알림 설정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The reminder settings could not be saved.</source>
        <translation>미리 알림 설정을 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>MainConfigDlg</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Do you want to apply your changes?</source>
        <translation>변경 사항을 적용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you do not create the team,
then you can not use %1.
Do you want terminate this application?</source>
        <translation>팀이 없으면 %1을(를) 사용할 수 없습니다.
종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Make Team</source>
        <translation>팀 만들기</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>You are disconnected.
Check internet connection.</source>
        <translation>오프라인 상태입니다.
인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Your password has been changed. Retry login.</source>
        <translation>비밀번호가 변경되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>You have been signed out of another PC and forcibly logged out.</source>
        <translation>다른 PC에서 로그인하여 로그아웃되었습니다.</translation>
    </message>
    <message>
        <source>Session is expired. Retry login.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>This personal number does not exist or has been deleted.
Please check and re-enter.</source>
        <translation>존재하지 않거나 삭제된 개인번호입니다.
확인 후 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Session is dropped. logout.</source>
        <translation>세션이 종료되어 로그아웃되었습니다.</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours.</source>
        <translation>%2시간 동안 사용하지 않아 %1에서 로그아웃되었습니다.</translation>
    </message>
    <message>
        <source>%1 has been logged out after not using the system for %2 hours %3 minutes.</source>
        <translation>%2시간 %3분 동안 사용하지 않아 %1에서 로그아웃되었습니다.</translation>
    </message>
    <message>
        <source>No web browser could be started to open the page.
Please check the default web browser of your desktop.</source>
        <translation>페이지를 열 웹 브라우저를 시작할 수 없습니다.
데스크톱의 기본 웹 브라우저를 확인하세요.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>%0 keeps running in the notification area. Click its icon to open it again; Quit in the icon&apos;s menu ends it.</source>
        <translation>%0은(는) 알림 영역에서 계속 실행됩니다. 아이콘을 클릭하면 다시 열리고, 아이콘 메뉴의 종료를 누르면 끝납니다.</translation>
    </message>
    <message>
        <source>What you were writing has been kept and will open again when you sign in.</source>
        <translation>작성하던 내용은 보관되었으며 다시 로그인하면 열립니다.</translation>
    </message>
</context>
<context>
    <name>MonthlyScheduleWidget</name>
    <message>
        <source>See more</source>
        <translation>더보기</translation>
    </message>
</context>
<context>
    <name>MorvPasswordResetDlg</name>
    <message>
        <source>Reissue password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation>휴대폰 번호</translation>
    </message>
    <message>
        <source>Get a verification code</source>
        <translation>인증번호 받기</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>인증번호 입력</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter your ID and mobile phone number.</source>
        <translation>ID와 휴대폰 번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Certification code has been sent to your phone.</source>
        <translation>휴대폰으로 인증번호를 보냈습니다.</translation>
    </message>
    <message>
        <source>ID and mobile phone number are incorrect.</source>
        <translation>ID와 휴대폰 번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>The verification code has expired.
Please receive the verification code again.</source>
        <translation>인증번호가 만료되었습니다.
인증번호를 다시 받으세요.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>인증번호를 입력하세요.</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>인증번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Your password has been reset.
The password is saved to the clipboard.
Please change your temporary password after logging in.</source>
        <translation>비밀번호가 재설정되었습니다.
비밀번호가 클립보드에 복사되었습니다.
로그인한 후 임시 비밀번호를 변경하세요.</translation>
    </message>
    <message>
        <source>Temporary password</source>
        <translation>임시 비밀번호</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>클립보드에 복사되었습니다.</translation>
    </message>
</context>
<context>
    <name>MorvTalkUtil</name>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Start a video conference.
Click the [%0] button to join the video conference.</source>
        <translation>화상 회의가 시작되었습니다.
[%0] 버튼을 클릭하여 참여하세요.</translation>
    </message>
    <message>
        <source>Attend a video conference</source>
        <translation>화상 회의 참여</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>MsgListItemDelegate</name>
    <message>
        <source>Vote has been ended. Check out the results.</source>
        <translation>투표가 종료되었습니다. 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0 마감</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>항목 추가 허용</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>복수 선택</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>익명 투표</translation>
    </message>
    <message>
        <source>Answer to my message</source>
        <translation>내 메시지에 답장</translation>
    </message>
    <message>
        <source>Answer to %0 message</source>
        <translation>%0 님의 메시지에 답장</translation>
    </message>
    <message>
        <source>AllView</source>
        <translation>전체 보기</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>결과 보기</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>투표하기</translation>
    </message>
    <message>
        <source>The file has been deleted.</source>
        <translation>파일이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Files that have expired periods</source>
        <translation>보관 기간이 만료된 파일</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PC에 저장</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>드라이브에 저장</translation>
    </message>
</context>
<context>
    <name>MsgListModel</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>sir</source>
        <translation>님</translation>
    </message>
    <message>
        <source>%0 has invited %1 and %2 others.</source>
        <translation>%0이 %1 외 %2명을 초대했습니다.</translation>
    </message>
    <message>
        <source>%0 invite %1.</source>
        <translation>%0이 %1을 초대했습니다.</translation>
    </message>
    <message>
        <source>%0 quit.</source>
        <translation>%0이 나갔습니다.</translation>
    </message>
    <message>
        <source>%0 banish %1.</source>
        <translation>%0이 %1을 내보냈습니다.</translation>
    </message>
    <message>
        <source>This message has been deleted.</source>
        <translation>삭제된 메시지입니다.</translation>
    </message>
    <message>
        <source>Deleted votes.</source>
        <translation>삭제된 투표입니다.</translation>
    </message>
</context>
<context>
    <name>MsgListView</name>
    <message>
        <source>All Select</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>CopyText</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>전달</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답장</translation>
    </message>
    <message>
        <source>Delete from all rooms</source>
        <translation>모든 사람에게서 삭제</translation>
    </message>
    <message>
        <source>Delete only in my room</source>
        <translation>나에게서 삭제</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PC에 저장</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>드라이브에 저장</translation>
    </message>
    <message>
        <source>Register Schedule</source>
        <translation>일정 등록</translation>
    </message>
    <message>
        <source>Regist Todo</source>
        <translation>할 일 등록</translation>
    </message>
    <message>
        <source>The original file is deleted or unavailable.</source>
        <translation>원본 파일이 삭제되었거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The original message has been deleted and cannot be moved.</source>
        <translation>원본 메시지가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>투표를 삭제하시겠습니까?
삭제하면 아무도 투표할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>투표를 삭제하시겠습니까?
투표함에서 삭제되며 더 이상 투표할 수 없습니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected message? Deleted messages apply to all chat rooms.</source>
        <translation>선택한 메시지를 모든 사람에게서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected messages? Messages you delete will only be in your chat room, not in the members room.</source>
        <translation>선택한 메시지를 삭제하시겠습니까? 나에게서만 삭제되며 다른 멤버에게는 계속 표시됩니다.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to delete message.</source>
        <translation>메시지를 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>투표가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0에 저장했습니다.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0의 저장 공간이 부족하여 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0에 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>보관 기간이 만료된 파일입니다.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
    <message>
        <source>All View</source>
        <translation>전체 보기</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 게시물입니다.</translation>
    </message>
    <message>
        <source>Invalid link.</source>
        <translation>올바르지 않은 링크입니다.</translation>
    </message>
</context>
<context>
    <name>MsgReadView</name>
    <message>
        <source>MoreView past</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>MoreView recent</source>
        <translation>더보기</translation>
    </message>
</context>
<context>
    <name>MsgRevertDlg</name>
    <message>
        <source>Return to reply</source>
        <translation>메시지로 돌아가기</translation>
    </message>
</context>
<context>
    <name>MyCloudDlg</name>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>드라이브에서 첨부</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>첨부</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>stash</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>열기</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0개 선택됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyCloudTreeWidget</name>
    <message>
        <source>there are no files in the current path.</source>
        <translation>이 폴더는 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>NewNoteWidget</name>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>참조</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>숨은 참조</translation>
    </message>
    <message>
        <source>Please enter a subject. (options)</source>
        <translation>제목 (선택 사항)</translation>
    </message>
    <message>
        <source>Leave a note for your colleagues.</source>
        <translation>동료에게 쪽지를 남겨 보세요.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>File attach button</source>
        <translation>파일 첨부</translation>
    </message>
    <message>
        <source>Attach From Drive</source>
        <translation>드라이브에서 첨부</translation>
    </message>
    <message>
        <source>Screen Capture button</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Attach Vote</source>
        <translation>투표 첨부</translation>
    </message>
    <message>
        <source>Reserve Send</source>
        <translation>예약 발송</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>strike through</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Clear style</source>
        <translation>서식 지우기</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>보낸 사람:</translation>
    </message>
    <message numerus="yes">
        <source>%0 others</source>
        <translation>
            <numerusform>외 %0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent date:</source>
        <translation>보낸 날짜:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>Press [+]button to enter recipients.</source>
        <translation>사람 아이콘을 눌러 받는 사람을 추가하세요.</translation>
    </message>
    <message>
        <source>Press [+]button to enter cc.</source>
        <translation>사람 아이콘을 눌러 참조를 추가하세요.</translation>
    </message>
    <message>
        <source>Press [+]button to enter bcc.</source>
        <translation>사람 아이콘을 눌러 숨은 참조를 추가하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Please set the reservation time to a time later than the current time.</source>
        <translation>현재 이후의 시간을 선택하세요.</translation>
    </message>
    <message>
        <source>Please enter a recipient.</source>
        <translation>받는 사람을 입력하세요.</translation>
    </message>
    <message>
        <source>The note has no title.
Are you sure you want to send a note?</source>
        <translation>쪽지 제목이 없습니다.
그래도 보내시겠습니까?</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Please input contents.</source>
        <translation>내용을 입력하세요.</translation>
    </message>
    <message>
        <source>You can not send note more than %0 people.</source>
        <translation>쪽지는 최대 %0명에게 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>A note has been sent.</source>
        <translation>쪽지를 보냈습니다.</translation>
    </message>
    <message>
        <source>There is a problem with the attached vote and cannot be sent.
Please check your vote again.</source>
        <translation>첨부한 투표에 문제가 있어 쪽지를 보낼 수 없습니다.
투표를 확인하세요.</translation>
    </message>
    <message>
        <source>Too many recipients.</source>
        <translation>받는 사람이 너무 많습니다.</translation>
    </message>
    <message>
        <source>The maximum number of recipients is %0.</source>
        <translation>받는 사람은 최대 %0명까지 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Send fail. Please try again.</source>
        <translation>쪽지를 보내지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You cannot send a message because the recipient is a stopped or deleted user.</source>
        <translation>받는 사람이 정지되었거나 삭제된 사용자이므로 쪽지를 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Stopped or deleted users will not receive messages. Would you like to send a message except those users?</source>
        <translation>정지되었거나 삭제된 사용자는 쪽지를 받을 수 없습니다. 나머지 사용자에게 보내시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel making note?</source>
        <translation>쪽지 작성을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>You cannot send reservation notes, including votes.</source>
        <translation>투표가 포함된 쪽지는 예약 발송할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>예약 발송을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>항목 추가 허용</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>복수 선택</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>익명 투표</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>숨은 참조</translation>
    </message>
    <message>
        <source>Attach Schedule</source>
        <translation>일정 첨부</translation>
    </message>
    <message>
        <source>Attach Task</source>
        <translation>할 일 첨부</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Dovra 폴더 열기</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>파일함</translation>
    </message>
    <message>
        <source>The note will be sent on %0.</source>
        <translation>쪽지가 %0에 발송됩니다.</translation>
    </message>
</context>
<context>
    <name>NewScheduleDlg</name>
    <message>
        <source>Schedule Create</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>반복 안 함</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Modify current schedule</source>
        <translation>이 일정만 변경</translation>
    </message>
    <message>
        <source>Modify after schedule</source>
        <translation>이 일정 및 이후 일정 변경</translation>
    </message>
    <message>
        <source>Please enter a title.</source>
        <translation>제목을 입력하세요.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Allday</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>End of repeat</source>
        <translation>반복 종료</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Please enter a place.</source>
        <translation>장소를 입력하세요.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>참석자</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Please enter a description about schedule.</source>
        <translation>설명을 입력하세요.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Schedule Modify</source>
        <translation>일정 수정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>매월 %0일</translation>
    </message>
    <message>
        <source>%0m %1d</source>
        <translation>매년 %0월 %1일</translation>
    </message>
    <message>
        <source>%0m %1th %2</source>
        <translation>매년 %0월 %1번째 %2</translation>
    </message>
    <message>
        <source>The repeat end date must be set after the schedule start date.</source>
        <translation>반복 종료일은 일정 시작일 이후여야 합니다.</translation>
    </message>
    <message>
        <source>The end date must be set after the schedule start date.</source>
        <translation>종료일은 시작일 이후여야 합니다.</translation>
    </message>
    <message>
        <source>You can set up to %0 attendees.</source>
        <translation>참석자는 최대 %0명까지 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>The recurring schedule has been turned off.
Are you sure you want to save your changes?</source>
        <translation>일정이 더 이상 반복되지 않습니다.
변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Modify attendees</source>
        <translation>참석자 변경</translation>
    </message>
    <message>
        <source>Select a attendees</source>
        <translation>참석자 선택</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message numerus="yes">
        <source>%0users</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Add attendees by clicking the [+]button.</source>
        <translation>사람 아이콘을 눌러 참석자를 추가하세요.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes to this schedule?</source>
        <translation>일정의 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to discard this schedule?</source>
        <translation>일정 작성을 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>NewVoteDlg</name>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Input vote title</source>
        <translation>투표 제목</translation>
    </message>
    <message>
        <source>Input the content</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Create vote</source>
        <translation>새 투표</translation>
    </message>
    <message>
        <source>Item *</source>
        <translation>항목 *</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Deadline *</source>
        <translation>마감 *</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>복수 선택</translation>
    </message>
    <message>
        <source>Anonymous vote</source>
        <translation>익명 투표</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>항목 추가 허용</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>If you change the voting item type, your input will be reset. Are you sure you want to change it?</source>
        <translation>항목 유형을 변경하면 입력한 항목이 지워집니다. 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Add vote item.</source>
        <translation>항목을 추가하세요.</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>항목 추가</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>파일을 업로드하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>제목을 입력하세요.</translation>
    </message>
    <message>
        <source>The following characters cannot be used in voting titles.</source>
        <translation>투표 제목에는 다음 문자를 사용할 수 없습니다:</translation>
    </message>
    <message>
        <source>Input at least 2 votes.</source>
        <translation>항목을 2개 이상 입력하세요.</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>같은 항목이 있습니다.</translation>
    </message>
    <message>
        <source>The deadline can be set at now and within a month at most.</source>
        <translation>투표 마감은 지금부터 한 달 이내여야 합니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel voting?</source>
        <translation>투표 작성을 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>NoteBoxDlg</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>View All Notes</source>
        <translation>모든 쪽지 보기</translation>
    </message>
    <message>
        <source>View only unread notes</source>
        <translation>읽지 않은 쪽지만 보기</translation>
    </message>
    <message>
        <source>View only booking notes</source>
        <translation>예약 쪽지만 보기</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>쪽지</translation>
    </message>
    <message>
        <source>Note Send</source>
        <translation>새 쪽지</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>받은 쪽지함</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보낸 쪽지함</translation>
    </message>
    <message>
        <source>There are no unread notes.</source>
        <translation>읽지 않은 쪽지가 없습니다.</translation>
    </message>
    <message>
        <source>There is no reservation note.</source>
        <translation>예약 쪽지가 없습니다.</translation>
    </message>
    <message>
        <source>There are no notes.</source>
        <translation>쪽지가 없습니다.</translation>
    </message>
</context>
<context>
    <name>NoteListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>발송 완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>NoteListWidget</name>
    <message>
        <source>Delete only read notes</source>
        <translation>읽은 쪽지 삭제</translation>
    </message>
    <message>
        <source>Delete all notes</source>
        <translation>모든 쪽지 삭제</translation>
    </message>
    <message>
        <source>Delete only booking notes</source>
        <translation>예약 쪽지 삭제</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>쪽지 삭제</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Are you sure you want to delete a note?</source>
        <translation>쪽지를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the notes you read?</source>
        <translation>읽은 쪽지를 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the reservation note? If you delete it, your reservation will be cancelled.</source>
        <translation>예약 쪽지를 삭제하시겠습니까? 삭제하면 발송되지 않습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all notes?</source>
        <translation>모든 쪽지를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>NoteSearchListItemDelegate</name>
    <message>
        <source>Reservation</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>발송 완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>NoteSearchWidget</name>
    <message>
        <source>Note search</source>
        <translation>쪽지 검색</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>검색어를 입력하세요.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>받은 쪽지함</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보낸 쪽지함</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Note</source>
        <translation>쪽지</translation>
    </message>
    <message>
        <source>→ Go</source>
        <translation>→ 이동</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>쪽지 삭제</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>참조</translation>
    </message>
    <message>
        <source>Bcc</source>
        <translation>숨은 참조</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>발송 취소</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>회수</translation>
    </message>
    <message>
        <source>Re-send</source>
        <translation>다시 보내기</translation>
    </message>
    <message>
        <source>Reply all</source>
        <translation>전체 답장</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>답장</translation>
    </message>
    <message>
        <source>Forwarding</source>
        <translation>전달</translation>
    </message>
    <message>
        <source>This note has been deleted.</source>
        <translation>삭제된 쪽지입니다.</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>발송 취소</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>발송 완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>%0 read</source>
        <translation>%0명 읽음</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>읽음</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>읽지 않음</translation>
    </message>
    <message>
        <source>People who read</source>
        <translation>읽은 사람</translation>
    </message>
    <message>
        <source>Note Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>CcPeople</source>
        <translation>참조</translation>
    </message>
    <message>
        <source>BccPeople</source>
        <translation>숨은 참조</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, it will be deleted from the vote box and you will not be able to participate in voting.</source>
        <translation>투표를 삭제하시겠습니까?
투표함에서 삭제되며 더 이상 투표할 수 없습니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Do you delete the message?</source>
        <translation>쪽지를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your reservation?</source>
        <translation>예약 발송을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Vote has been removed.</source>
        <translation>투표가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>There is no note to retrieve.</source>
        <translation>회수할 쪽지가 없습니다.</translation>
    </message>
    <message>
        <source>Only notes from people who have not yet read will be retrieved.
Would you like to retrieve the note?</source>
        <translation>아직 읽지 않은 사람에게서만 쪽지가 회수됩니다.
쪽지를 회수하시겠습니까?</translation>
    </message>
    <message>
        <source>The note has been retrieved.</source>
        <translation>쪽지를 회수했습니다.</translation>
    </message>
    <message>
        <source>Backup Note</source>
        <translation>쪽지 백업</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0에 저장했습니다.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0의 저장 공간이 부족하여 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0에 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>the post was deleted.</source>
        <translation>삭제된 게시물입니다.</translation>
    </message>
    <message>
        <source>Check vote result</source>
        <translation>결과 보기</translation>
    </message>
    <message>
        <source>Go to vote</source>
        <translation>투표하기</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>The rest of this note is too large to show.</source>
        <translation>나머지 쪽지 내용은 너무 길어 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NotifyWidget</name>
    <message>
        <source>FeedNotification</source>
        <translation>피드 알림</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>일반 알림을 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>읽은 일반 알림을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>P2P_SessionRequest</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>이 시스템은 SSL을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>relay server pairing error.</source>
        <translation>대용량 파일을 전송하는 중 오류가 발생했습니다. 문제가 계속되면 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>The relay server&apos;s certificate could not be verified.</source>
        <translation>릴레이 서버의 인증서를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The transfer from %0 did not start.</source>
        <translation>%0 님으로부터의 파일 전송이 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The transfer to %0 did not start.</source>
        <translation>%0 님에게 보내는 파일 전송이 시작되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>P2P_SessionWidget</name>
    <message>
        <source>Unable to listen : %0.</source>
        <translation>수신 대기할 수 없습니다. 요청한 포트를 사용하지 못할 수 있습니다: %0</translation>
    </message>
</context>
<context>
    <name>PIIInspectionDlg</name>
    <message>
        <source>PIIInspectionDlg</source>
        <translation>개인정보 검출 프로그램</translation>
    </message>
    <message>
        <source>Checking Files...</source>
        <translation>파일 검사 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that cannot detect personal information.</source>
        <translation>WensoTalk은 개인정보 포함 여부를 검사할 수 없는 파일을 첨부하지 않습니다.</translation>
    </message>
    <message>
        <source>Personal information detection program does not respond.
Please check and try again.</source>
        <translation>개인정보 검출 프로그램이 응답하지 않습니다.
확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Personal information detection program cannot be run.
Please check and try again.</source>
        <translation>개인정보 검출 프로그램을 실행할 수 없습니다.
확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with passwords.</source>
        <translation>WensoTalk은 암호가 설정된 파일을 첨부하지 않습니다.</translation>
    </message>
    <message>
        <source>WensoTalk does not attach open or denied access files.</source>
        <translation>WensoTalk은 열려 있거나 읽을 수 없는 파일을 첨부하지 않습니다.</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that do not exist.</source>
        <translation>WensoTalk은 존재하지 않는 파일을 첨부하지 않습니다.</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files with detected personal information.</source>
        <translation>WensoTalk은 개인정보가 검출된 파일을 첨부하지 않습니다.</translation>
    </message>
    <message>
        <source>* Reasons for file attachment restrictions *</source>
        <translation>* 파일 첨부 제한 사유 *</translation>
    </message>
    <message>
        <source>WensoTalk does not attach files that fail to detect personal information.</source>
        <translation>WensoTalk은 개인정보 검사에 실패한 파일을 첨부하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeWidget</name>
    <message>
        <source>You cannot log in with a temporary password.
Please change your password and log in again.</source>
        <translation>임시 비밀번호로는 로그인할 수 없습니다.
비밀번호를 변경한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>You cannot log in with an expired password.
Please change your password and log in again.</source>
        <translation>만료된 비밀번호로는 로그인할 수 없습니다.
비밀번호를 변경한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>password_policy_text</source>
        <translation>1. 이전에 사용한 비밀번호는 다시 사용할 수 없습니다.
2. ID와 같거나 ID를 포함할 수 없습니다.
3. 영문, 숫자, 특수 문자 중 3가지 이상을 조합하여 8자 이상이어야 합니다.
4. 같은 숫자나 연속된 숫자는 3자리까지만 사용할 수 있습니다.
5. 90일마다 변경해야 합니다.</translation>
    </message>
    <message>
        <source>WensoTalk password setting</source>
        <translation>WensoTalk 비밀번호 설정</translation>
    </message>
    <message>
        <source>When logging in to WensoTalk with a regular login
You can set the WensoTalk password you enter.</source>
        <translation>ID로 로그인할 때 입력할
WensoTalk 비밀번호를 설정합니다.</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password</source>
        <translation>새 WensoTalk 비밀번호 입력</translation>
    </message>
    <message>
        <source>Enter new WensoTalk password again</source>
        <translation>새 WensoTalk 비밀번호 다시 입력</translation>
    </message>
    <message>
        <source>WensoTalk Password Policy</source>
        <translation>WensoTalk 비밀번호 정책</translation>
    </message>
    <message>
        <source>1. Enter 8 to 15 digits including alphabets, numbers, and special characters (case sensitive)
2. Limit the use of consecutive numbers/characters or the same number/character (e.g. 123,111,aaa,abc)
3. When changing the password, the previous password (checked up to 3 times in the past) cannot be used
4. Password change cycle is 90 days
</source>
        <translation>1. 영문, 숫자, 특수 문자를 포함하여 8~15자 (대소문자 구분)
2. 같거나 연속된 숫자/문자 사용 불가 (예: 123, 111, aaa, abc)
3. 최근 사용한 비밀번호 3개는 사용 불가
4. 90일마다 변경
</translation>
    </message>
    <message>
        <source>Account Password Change</source>
        <translation>계정 비밀번호 변경</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>새 비밀번호 입력</translation>
    </message>
    <message>
        <source>Enter new password again</source>
        <translation>새 비밀번호 다시 입력</translation>
    </message>
    <message>
        <source>※ Password Policy</source>
        <translation>※ 비밀번호 규칙</translation>
    </message>
    <message>
        <source>Please enter the password to be changed.</source>
        <translation>새 비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter your password.</source>
        <translation>비밀번호가 일치하지 않습니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>You will be automatically logged out when you change your password.
Do you want to change your password?</source>
        <translation>비밀번호를 변경하면 자동으로 로그아웃됩니다.
비밀번호를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>The password could not be changed because the server could not be reached.
Please check your network and try again.</source>
        <translation>서버에 연결할 수 없어 비밀번호를 변경하지 못했습니다.
네트워크를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Password change failed due to password policy.</source>
        <translation>비밀번호가 비밀번호 규칙에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>PasswordResetDlg</name>
    <message>
        <source>Reset partner password</source>
        <translation>협력업체 비밀번호 재설정</translation>
    </message>
    <message>
        <source>Enter the partner&apos;s personal number</source>
        <translation>협력업체 개인번호 입력</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>요청</translation>
    </message>
    <message>
        <source>(A partner&apos;s initial password is &quot;pw&quot; followed by the first six digits of the personal number.)</source>
        <translation>(협력업체의 초기 비밀번호는 &quot;pw&quot; 뒤에 개인번호 앞 6자리를 붙인 것입니다.)</translation>
    </message>
    <message>
        <source>If you are an employee of Quobarra, log in to Wensotalk after integrated login. You can set a password through the More button&gt; Wensotalk password setting.</source>
        <translation>Quobarra 임직원은 통합 로그인으로 WensoTalk에 로그인한 후 더보기 &gt; WensoTalk 비밀번호 설정에서 비밀번호를 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Request to unlock lock password</source>
        <translation>잠금 해제 비밀번호 재설정 요청</translation>
    </message>
    <message>
        <source>The partner&apos;s personal number is incorrect.
Please re-enter.</source>
        <translation>협력업체 개인번호가 올바르지 않습니다.
다시 입력하세요.</translation>
    </message>
    <message>
        <source>The personal number is incorrect.
Please re-enter.</source>
        <translation>개인번호가 올바르지 않습니다.
다시 입력하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Supplier manager is not designated.
Cannot reset password.</source>
        <translation>지정된 협력업체 담당자가 없어
비밀번호를 재설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>You have asked your administrator to reset your password.</source>
        <translation>관리자에게 비밀번호 재설정을 요청했습니다.</translation>
    </message>
    <message>
        <source>1. Contents of password reset request
  Individual number: %0
  Password: %1</source>
        <translation>1. 요청한 재설정 내용
  개인번호: %0
  비밀번호: %1</translation>
    </message>
    <message>
        <source>2. Information of supplier manager
  Department: %0
  Name/Title: %1 %2</source>
        <translation>2. 협력업체 담당자
  부서: %0
  이름/직책: %1 %2</translation>
    </message>
    <message>
        <source>After the person in charge of the supplier confirms the request for password initialization by phone or other means, the password initialization process and processing result will be notified.
(If a lock password is set, the lock setting is also canceled when the password is initialized.)</source>
        <translation>협력업체 담당자가 전화 등으로 요청을 확인하면 비밀번호가 재설정되고 결과를 알려 드립니다.
(잠금 해제 비밀번호가 설정되어 있으면 함께 해제됩니다.)</translation>
    </message>
    <message>
        <source>When the password is reset, the messenger is automatically logged out on all devices.</source>
        <translation>비밀번호가 재설정되면 모든 기기에서 로그아웃됩니다.</translation>
    </message>
    <message>
        <source>There is no designated manager in charge
Cannot reset password.</source>
        <translation>지정된 담당자가 없어
비밀번호를 재설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>No unlock password has been set.</source>
        <translation>설정된 잠금 해제 비밀번호가 없습니다.</translation>
    </message>
    <message>
        <source>Ask the administrator to unlock the password</source>
        <translation>관리자에게 잠금 해제 비밀번호 해제 요청</translation>
    </message>
    <message>
        <source>1. Responsible Manager Information
  Department: %0
  Name/Title: %1 %2</source>
        <translation>1. 담당자
  부서: %0
  이름/직책: %1 %2</translation>
    </message>
    <message>
        <source>After the administrator confirms the request for unlocking the lock password setting directly to the requester by wire, etc., the lock password setting will be canceled and the result will be notified.</source>
        <translation>관리자가 전화 등으로 요청자에게 직접 확인하면 잠금 해제 비밀번호가 해제되고 결과를 알려 드립니다.</translation>
    </message>
</context>
<context>
    <name>PasswordResetResultDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>PeopleDetailView</name>
    <message>
        <source>Name search</source>
        <translation>이름으로 검색</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>읽음</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>읽지 않음</translation>
    </message>
</context>
<context>
    <name>PeopleListItemDelegate</name>
    <message>
        <source>myself</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Retrieved</source>
        <translation>회수됨</translation>
    </message>
</context>
<context>
    <name>PersonalFeedWidget</name>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>MyFeed</source>
        <translation>내 게시물</translation>
    </message>
</context>
<context>
    <name>PopupNoticeDlg</name>
    <message>
        <source>Notices</source>
        <translation>공지사항</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 보지 않기</translation>
    </message>
    <message>
        <source>Do not show today</source>
        <translation>오늘 하루 보지 않기</translation>
    </message>
</context>
<context>
    <name>PreViewDlg</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>PreViewDlg</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>ProfileCaptions</name>
    <message>
        <source>Main business</source>
        <translation>담당 업무</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation>생일/기념일</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation>경력</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>직책</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation>내선</translation>
    </message>
    <message>
        <source>working status</source>
        <translation>근무 상태</translation>
    </message>
</context>
<context>
    <name>ProfileDlg</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Chat with me</source>
        <translation>나와의 채팅</translation>
    </message>
    <message>
        <source>OneByOne Talk</source>
        <translation>1:1 채팅</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>쪽지</translation>
    </message>
    <message>
        <source>PersonalPage</source>
        <translation>게시물 보기</translation>
    </message>
    <message>
        <source>Video conference</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>담당 업무</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>상태 메시지</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>직책</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>직위</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>DirectPhone</source>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>생일</translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Dormant user</source>
        <translation>휴면 사용자</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>가입 대기</translation>
    </message>
    <message>
        <source>block</source>
        <translation>정지된 사용자</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>비활성 사용자</translation>
    </message>
    <message>
        <source>deny</source>
        <translation>가입 요청 거절됨</translation>
    </message>
    <message>
        <source>%0year %1 %2day</source>
        <translation type="vanished">%0년 %1 %2일</translation>
    </message>
    <message>
        <source>%1 %2day</source>
        <translation type="vanished">%1 %2일</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Copied to clipboard.</source>
        <translation>클립보드에 복사되었습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to call %0?</source>
        <translation>%0 님에게 전화를 거시겠습니까?</translation>
    </message>
    <message>
        <source>Call Hotline</source>
        <translation>내선 전화</translation>
    </message>
    <message>
        <source>Call Mobile</source>
        <translation>휴대폰 전화</translation>
    </message>
    <message>
        <source>Absence</source>
        <translation>부재</translation>
    </message>
    <message>
        <source>Supporter</source>
        <translation>업무 대행자</translation>
    </message>
    <message>
        <source>Supporter rank</source>
        <translation>대행자 직위</translation>
    </message>
    <message>
        <source>Supporter Hotline</source>
        <translation>대행자 내선</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>근무 형태</translation>
    </message>
    <message>
        <source>Person in charge</source>
        <translation>담당자</translation>
    </message>
    <message>
        <source>OP in charge</source>
        <translation>담당 OP</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>내선</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>On mobile</source>
        <translation>모바일 접속</translation>
    </message>
</context>
<context>
    <name>ProfileEditWidget</name>
    <message>
        <source>Input state message.</source>
        <translation>상태 메시지를 입력하세요.</translation>
    </message>
    <message>
        <source>emoji</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation type="vanished">직책</translation>
    </message>
    <message>
        <source>Hotline phone</source>
        <translation type="vanished">내선</translation>
    </message>
    <message>
        <source>Main business</source>
        <translation type="vanished">담당 업무</translation>
    </message>
    <message>
        <source>Input Main business.</source>
        <translation>담당 업무를 입력하세요.</translation>
    </message>
    <message>
        <source>Birthday/Holiday</source>
        <translation type="vanished">생일/기념일</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="vanished">메모</translation>
    </message>
    <message>
        <source>Input Business history.</source>
        <translation>경력을 입력하세요.</translation>
    </message>
    <message>
        <source>Business history</source>
        <translation type="vanished">경력</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation type="vanished">회사 전화</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Responsibility task</source>
        <translation>담당 업무</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>상태 메시지</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>직책</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>직위</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생일</translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>상태 없음</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>year</source>
        <translation type="vanished">년</translation>
    </message>
    <message>
        <source>day</source>
        <translation type="vanished">일</translation>
    </message>
    <message>
        <source>Please complete your %0.</source>
        <translation>%0을(를) 입력하세요.</translation>
    </message>
    <message>
        <source>file open error.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>set profile image</source>
        <translation>프로필 사진 설정</translation>
    </message>
    <message>
        <source>Edit my profile</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Do you want to apply the changed phone number to the Clickphone?</source>
        <translation>새 전화번호를 Clickphone에도 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Select from registered albums</source>
        <translation>내 앨범에서 선택</translation>
    </message>
    <message>
        <source>Select from emoticon albums</source>
        <translation>이모티콘 선택</translation>
    </message>
    <message>
        <source>Select from my pc</source>
        <translation>이 PC에서 선택</translation>
    </message>
    <message>
        <source>Profile image setting</source>
        <translation>프로필 사진</translation>
    </message>
</context>
<context>
    <name>ProfileImageViewer</name>
    <message>
        <source>ImageViewerCaption</source>
        <translation>이미지 보기</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>화면에 맞춤</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>원본 크기</translation>
    </message>
</context>
<context>
    <name>PublicGroupDlg</name>
    <message>
        <source>GroupFeed Name Search</source>
        <translation>그룹 피드 검색</translation>
    </message>
    <message>
        <source>Sort by created</source>
        <translation>만든 날짜순 정렬</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sort by subscription</source>
        <translation>멤버 수순 정렬</translation>
    </message>
    <message>
        <source>Public GroupFeed</source>
        <translation>공개 그룹 피드</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Total %0 group feeds</source>
        <translation>전체 그룹 피드 %0개</translation>
    </message>
</context>
<context>
    <name>PublicGroupList</name>
    <message>
        <source>There is no public group feed.</source>
        <translation>공개 그룹 피드가 없습니다.</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>PublicGroupListDelegate</name>
    <message>
        <source>Unsubscribe</source>
        <translation>구독 취소</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>미리 보기</translation>
    </message>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>게시물 %0개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>members</source>
        <translation type="vanished">
            <numerusform>명</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QBClickPhoneMgr</name>
    <message>
        <source>Clickphone is not running, so it runs Clickphone.</source>
        <translation>Clickphone을 시작하는 중...</translation>
    </message>
    <message>
        <source>Failed to launch ClickPhone.</source>
        <translation>Clickphone을 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QBMessengerUtil</name>
    <message>
        <source>Can&apos;t post because it contains personal information.</source>
        <translation>개인정보가 포함되어 있어 게시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t send because it contains personal information.</source>
        <translation>개인정보가 포함되어 있어 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>WensoTalk cannot attach the following types of files.</source>
        <translation>WensoTalk에서는 다음 유형의 파일을 첨부할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please contact the person in charge for the files necessary for the job.</source>
        <translation>업무에 필요한 파일은 담당자에게 문의하세요.</translation>
    </message>
    <message>
        <source>Your account expires today.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>계정이 오늘 만료됩니다.
계정을 연장하려면 관리자에게 요청하세요.</translation>
    </message>
    <message>
        <source>It is %0 days before the account expiration date.
If you wish to extend your account, please ask your administrator to extend your account.</source>
        <translation>계정이 %0일 후에 만료됩니다.
계정을 연장하려면 관리자에게 요청하세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can&apos;t support tray icon.</source>
        <translation>이 데스크톱에는 알림 영역(시스템 트레이)이 없습니다.</translation>
    </message>
    <message>
        <source>image</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>file</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>[plan] %0</source>
        <translation>[예정] %0</translation>
    </message>
    <message>
        <source>[progress] %0</source>
        <translation>[진행 중] %0</translation>
    </message>
    <message>
        <source>[done] %0</source>
        <translation>[완료] %0</translation>
    </message>
    <message>
        <source>[hold] %0</source>
        <translation>[보류] %0</translation>
    </message>
    <message>
        <source>%0 assigned %1.</source>
        <translation>%0 님이 할 일 &apos;%1&apos;을(를) 지정했습니다.</translation>
    </message>
    <message>
        <source>%0 deleted %1.</source>
        <translation>%0 님이 할 일 &apos;%1&apos;을(를) 삭제했습니다.</translation>
    </message>
    <message>
        <source>%0 updated %1.</source>
        <translation>%0 님이 할 일 &apos;%1&apos;을(를) 변경했습니다.</translation>
    </message>
    <message>
        <source>Todo Modification</source>
        <translation>할 일 변경</translation>
    </message>
    <message>
        <source>Status Modification</source>
        <translation>상태 변경</translation>
    </message>
    <message>
        <source>Deadline Modification</source>
        <translation>마감일 변경</translation>
    </message>
    <message>
        <source>User Modification</source>
        <translation>담당자 변경</translation>
    </message>
    <message>
        <source>Description Modification</source>
        <translation>설명 변경</translation>
    </message>
    <message>
        <source>Schedule Modification</source>
        <translation>일정 변경</translation>
    </message>
    <message>
        <source>Place Modification</source>
        <translation>장소 변경</translation>
    </message>
    <message>
        <source>Date Modification</source>
        <translation>날짜 변경</translation>
    </message>
    <message>
        <source>Attendee Modification</source>
        <translation>참석자 변경</translation>
    </message>
    <message>
        <source>Repeat settings Modification</source>
        <translation>반복 설정 변경</translation>
    </message>
    <message>
        <source>There are todo notifications.</source>
        <translation>할 일 알림이 있습니다.</translation>
    </message>
    <message>
        <source>%0 Todo closes at %1.</source>
        <translation>할 일 &apos;%0&apos;이(가) %1에 마감됩니다.</translation>
    </message>
    <message>
        <source>There are %0 todo notifications.</source>
        <translation>할 일 알림이 %0개 있습니다.</translation>
    </message>
    <message>
        <source>There are schedule notifications.</source>
        <translation>일정 알림이 있습니다.</translation>
    </message>
    <message>
        <source>%0 Schedule closes at %1.</source>
        <translation>일정 &apos;%0&apos;이(가) %1에 시작됩니다.</translation>
    </message>
    <message>
        <source>There are %0 schedule notifications.</source>
        <translation>일정 알림이 %0개 있습니다.</translation>
    </message>
    <message>
        <source>There are voting notifications.</source>
        <translation>투표 알림이 있습니다.</translation>
    </message>
    <message>
        <source>%0 Voting has closed. Check out the results.</source>
        <translation>투표 &apos;%0&apos;이(가) 마감되었습니다. 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>%0 Voting closes at %1.</source>
        <translation>투표 &apos;%0&apos;이(가) %1에 마감됩니다.</translation>
    </message>
    <message>
        <source>There are %0 voting notifications.</source>
        <translation>투표 알림이 %0개 있습니다.</translation>
    </message>
    <message>
        <source>There is new message.</source>
        <translation>새 메시지가 있습니다.</translation>
    </message>
    <message>
        <source>There is new feed.</source>
        <translation>새 게시물이 있습니다.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>쪽지</translation>
    </message>
    <message>
        <source>There is new note.</source>
        <translation>새 쪽지가 있습니다.</translation>
    </message>
    <message>
        <source>There is new schedule.</source>
        <translation>새 일정이 있습니다.</translation>
    </message>
    <message>
        <source>%0 assigned %1 schedule.</source>
        <translation>%0 님이 일정 &apos;%1&apos;을(를) 지정했습니다.</translation>
    </message>
    <message>
        <source>%0 deleted %1 schedule.</source>
        <translation>%0 님이 일정 &apos;%1&apos;을(를) 삭제했습니다.</translation>
    </message>
    <message>
        <source>%0 updated %1 schedule.</source>
        <translation>%0 님이 일정 &apos;%1&apos;을(를) 변경했습니다.</translation>
    </message>
    <message>
        <source>There is new todo.</source>
        <translation>새 할 일이 있습니다.</translation>
    </message>
    <message>
        <source>Groupware</source>
        <translation>그룹웨어</translation>
    </message>
    <message>
        <source>arimi</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Video office</source>
        <translation>화상 오피스</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>WensoTalk arimi</source>
        <translation>WensoTalk 알림</translation>
    </message>
    <message>
        <source>Go to Chatbot</source>
        <translation>챗봇 열기</translation>
    </message>
    <message>
        <source>Video Meeting</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <source>Vesk Feyla Talk</source>
        <translation>Vesk Feyla Talk</translation>
    </message>
    <message>
        <source>The program runs in the desktop&apos;s notification area (system tray). Turn on the desktop&apos;s tray extension, or add a panel with a notification area, then start the program again.</source>
        <translation>이 프로그램은 데스크톱의 알림 영역(시스템 트레이)에서 실행됩니다. 데스크톱의 트레이 확장 기능을 켜거나 알림 영역이 있는 패널을 추가한 후 프로그램을 다시 시작하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%0bytes</source>
        <translation>
            <numerusform>%1바이트</numerusform>
        </translation>
    </message>
    <message>
        <source>%0KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%0MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%0GB</source>
        <translation>%1GB</translation>
    </message>
    <message>
        <source>%0TB</source>
        <translation>%1TB</translation>
    </message>
    <message numerus="yes">
        <source>%0 members</source>
        <translation>
            <numerusform>멤버 %0명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 people</source>
        <translation>
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>%0 : %1</source>
        <translation>%0: %1</translation>
    </message>
    <message>
        <source>%0/s</source>
        <translation>%0/s</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>스티커</translation>
    </message>
    <message>
        <source>%0, %1</source>
        <translation>%0, %1</translation>
    </message>
    <message>
        <source>This page cannot be opened: its address is missing or not a web address.</source>
        <translation>이 페이지를 열 수 없습니다. 주소가 없거나 웹 주소가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>QuickChatWidget</name>
    <message>
        <source>QuickChatWidget</source>
        <translation>빠른 채팅</translation>
    </message>
    <message>
        <source>please enter a search term.</source>
        <translation>검색어를 입력하세요.</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>RankSelectDlg</name>
    <message>
        <source>Add JobTitle/Position</source>
        <translation>직책/직위 추가</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>No item selected. please try again.</source>
        <translation>선택한 항목이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>JobTitle</source>
        <translation>직책</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>직위</translation>
    </message>
</context>
<context>
    <name>RecentFeedWidget</name>
    <message>
        <source>NewsFeed</source>
        <translation>뉴스피드</translation>
    </message>
</context>
<context>
    <name>ReplyModificationDlg</name>
    <message>
        <source>Modification Reply</source>
        <translation>댓글 수정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Please enter a comment.</source>
        <translation>댓글을 입력하세요.</translation>
    </message>
    <message>
        <source>this group has no permission.</source>
        <translation>이 그룹에 댓글을 작성할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot send because contents is too much.</source>
        <translation>내용이 너무 길어 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Write fail. Please try again.</source>
        <translation>댓글을 등록하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Do you want to cancel your comment?</source>
        <translation>댓글 작성을 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RoomListDlg</name>
    <message>
        <source>Chatting</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>You can not invite more than %0 people.</source>
        <translation>최대 %0명까지 초대할 수 있습니다.</translation>
    </message>
    <message>
        <source>Too many users in room.</source>
        <translation>채팅방 멤버가 너무 많습니다.</translation>
    </message>
    <message>
        <source>This user can not be invited.</source>
        <translation>초대할 수 없는 사용자입니다.</translation>
    </message>
    <message>
        <source>Someone can not be invited. Are you sure you want to proceed except this user?</source>
        <translation>초대할 수 없는 사용자가 있습니다. 해당 사용자를 제외하고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Banished from chat room.</source>
        <translation>채팅방에서 내보내졌습니다.</translation>
    </message>
    <message>
        <source>NotificationOff</source>
        <translation>알림 끄기</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>채팅 백업</translation>
    </message>
    <message>
        <source>PinChattingRoomOn</source>
        <translation>상단 고정</translation>
    </message>
    <message>
        <source>Rename chat room</source>
        <translation>채팅방 이름 변경</translation>
    </message>
    <message>
        <source>ExitChattingRoom</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>PinChattingRoomOff</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>HideChattingRoom</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Please enter a chat room name.</source>
        <translation>채팅방 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>입력한 값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>선택한 채팅방을 목록에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>채팅방이 나간 채팅방 목록으로 이동하며 대화 내용은 유지됩니다.
채팅방에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Are you sure you want to send the file to %0?</source>
        <translation>%0 님에게 파일을 보내시겠습니까?</translation>
    </message>
    <message>
        <source>Select JoinPeoples</source>
        <translation>멤버 선택</translation>
    </message>
    <message>
        <source>[FileSend]</source>
        <translation>[파일 보내기]</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Room Name search</source>
        <translation>채팅방 검색</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>선택한 채팅방을 백업하시겠습니까?</translation>
    </message>
    <message>
        <source>no chatting member</source>
        <translation>다른 멤버 없음</translation>
    </message>
    <message>
        <source>Chat room backup cannot be performed simultaneously.
Are you sure you want to stop the existing backup?</source>
        <translation>한 번에 하나의 채팅방만 백업할 수 있습니다.
진행 중인 백업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>대화 검색</translation>
    </message>
</context>
<context>
    <name>RoomListItemDelegate</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
</context>
<context>
    <name>RoomListView</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>There is no chatting room.</source>
        <translation>채팅방이 없습니다.</translation>
    </message>
    <message>
        <source>Select a contact from the organization Begin your conversation by right-clicking.</source>
        <translation>조직도에서 동료를 마우스 오른쪽 버튼으로 클릭하여 대화를 시작하세요.</translation>
    </message>
</context>
<context>
    <name>RoomMenuWidget</name>
    <message>
        <source>VoruDaz</source>
        <translation>파일함</translation>
    </message>
    <message>
        <source>Change Room Name</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>UserAdd</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>New conversations with these members</source>
        <translation>이 멤버들과 새 채팅</translation>
    </message>
    <message>
        <source>RoomBackupDlg</source>
        <translation>채팅 백업</translation>
    </message>
    <message>
        <source>Banish chat room</source>
        <translation>멤버 내보내기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected chat room from the list?</source>
        <translation>선택한 채팅방을 목록에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>change to the exit room and conversations are not deleted.
Do you exit the chatting room?</source>
        <translation>채팅방이 나간 채팅방 목록으로 이동하며 대화 내용은 유지됩니다.
채팅방에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Are you sure you want to back up the selected chat rooms?</source>
        <translation>선택한 채팅방을 백업하시겠습니까?</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>RoomSearchWidget</name>
    <message>
        <source>Msgs search</source>
        <translation>대화 검색</translation>
    </message>
    <message>
        <source>Global Search</source>
        <translation>전체 검색</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>%0peoples</source>
        <translation>%0명</translation>
    </message>
    <message>
        <source>DOVRA File Search</source>
        <translation>Dovra 파일 검색</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>검색어를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>ScheduleAlldayDlg</name>
    <message>
        <source>AlldaySchedule</source>
        <translation>종일 일정</translation>
    </message>
</context>
<context>
    <name>ScheduleDetailDlg</name>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Delete current schedule</source>
        <translation>이 일정만 삭제</translation>
    </message>
    <message>
        <source>Delete after schedule</source>
        <translation>이 일정 및 이후 일정 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule?</source>
        <translation>이 일정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current schedule and after schedule?</source>
        <translation>이 일정 및 이후 모든 일정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>주최자</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>참석자</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t confirm because not schedule attendee.</source>
        <translation>참석자만 이 일정을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>This is a deleted schedule.</source>
        <translation>삭제된 일정입니다.</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>종료일</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>%0d</source>
        <translation>%0일</translation>
    </message>
    <message>
        <source>%0 %1th %2, %3: %4</source>
        <translation>%0 %1번째 %2, %3: %4</translation>
    </message>
    <message>
        <source>%0 %1m %2d, %3: %4</source>
        <translation>%0 %1월 %2일, %3: %4</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>%0 %1m %2th %3, %4: %5</source>
        <translation>%0 %1월 %2번째 %3, %4: %5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the schedule?</source>
        <translation>일정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Schedule has been deleted.</source>
        <translation>일정이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>참석자</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Go to previous calendar</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Go to next calendar</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>View todo</source>
        <translation>할 일 보기</translation>
    </message>
    <message>
        <source>View monthly calendar</source>
        <translation>월간 보기</translation>
    </message>
    <message>
        <source>View weekly calendar</source>
        <translation>주간 보기</translation>
    </message>
    <message>
        <source>View daily calendar</source>
        <translation>일간 보기</translation>
    </message>
    <message>
        <source>Go to today date</source>
        <translation>오늘로 이동</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Schedule Notification</source>
        <translation>일정 알림</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>%0y %1m %2d</source>
        <translation>%0년 %1월 %2일</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2y %3m</source>
        <translation>%0년 %1월 ~ %2년 %3월</translation>
    </message>
    <message>
        <source>%0y %1m ~ %2m</source>
        <translation>%0년 %1월 ~ %2월</translation>
    </message>
    <message>
        <source>%0y %1m</source>
        <translation>%0년 %1월</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Add Schedule</source>
        <translation>새 일정</translation>
    </message>
</context>
<context>
    <name>ScheduleInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>읽은 알림 삭제</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>새 일반 알림이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ScheduleInformWidget</name>
    <message>
        <source>Schedule Notification</source>
        <translation>일정 알림</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>읽은 일정 알림을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>일정 알림을 모두 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchDlg</name>
    <message>
        <source>ScheduleSearchDlg</source>
        <translation>일정 검색</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>시작일</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>종료일</translation>
    </message>
    <message>
        <source>Can be set up to 6 months</source>
        <translation>최대 6개월</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Schedule search</source>
        <translation>일정 검색</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>상세 검색</translation>
    </message>
    <message>
        <source>Search the schedules.</source>
        <translation>일정 검색</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
</context>
<context>
    <name>ScheduleSearchTreeWidget</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>주최자</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>This desktop does not let programs capture the screen.</source>
        <translation>이 데스크톱에서는 프로그램이 화면을 캡처할 수 없습니다.</translation>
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
        <translation>전체 그룹 피드</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>This feed isn&apos;t from group feeds you joined.</source>
        <translation>내가 참여한 그룹 피드의 게시물이 아닙니다.</translation>
    </message>
    <message>
        <source>This feed doesn&apos;t exist.</source>
        <translation>존재하지 않는 게시물입니다.</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>게시물로 이동</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>검색어를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>SearchRetMsgWidget</name>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>채팅으로 이동</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>검색어를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Msgs search</source>
        <translation>대화 검색</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Feeds post, #feed number search</source>
        <translation>게시물 검색</translation>
    </message>
</context>
<context>
    <name>ServerImageViewer</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>전달</translation>
    </message>
    <message>
        <source>Save to pc</source>
        <translation>PC에 저장</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>드라이브에 저장</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>File download is fail. Please try again.</source>
        <translation>파일을 다운로드하지 못했습니다.
다시 시도하세요.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0에 저장했습니다.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0의 저장 공간이 부족하여 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0에 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Files that have expired periods.</source>
        <translation>보관 기간이 만료된 파일입니다.</translation>
    </message>
</context>
<context>
    <name>ShapTagListItemDelegate</name>
    <message>
        <source>If you select a team
You can use the tagging feature.</source>
        <translation>팀을 선택하면
동료를 태그할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ShapTagWidget</name>
    <message>
        <source>ShapTagWidget</source>
        <translation>게시물 번호</translation>
    </message>
</context>
<context>
    <name>SimplePasswordEditDlg</name>
    <message>
        <source>Set lock password</source>
        <translation>잠금 해제 비밀번호 설정</translation>
    </message>
    <message>
        <source>Enter unlock password</source>
        <translation>잠금 해제 비밀번호 입력</translation>
    </message>
    <message>
        <source>Enter the unlock password again</source>
        <translation>잠금 해제 비밀번호 다시 입력</translation>
    </message>
    <message>
        <source>Please enter all unlock passwords.</source>
        <translation>잠금 해제 비밀번호를 두 번 입력하세요.</translation>
    </message>
    <message>
        <source>The two passwords entered do not match.
Please enter again.</source>
        <translation>두 비밀번호가 일치하지 않습니다.
다시 입력하세요.</translation>
    </message>
</context>
<context>
    <name>SimpleTextEditDlg</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SkinPickWidget</name>
    <message>
        <source>Basic color</source>
        <translation>기본 색상</translation>
    </message>
    <message>
        <source>Recommended color</source>
        <translation>추천 색상</translation>
    </message>
</context>
<context>
    <name>StorageFileListView</name>
    <message>
        <source>There are no files on this group feed.</source>
        <translation>이 그룹 피드에 파일이 없습니다.</translation>
    </message>
    <message>
        <source>There are no files on this chatting room.</source>
        <translation>이 채팅방에 파일이 없습니다.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Select a Feedgroup or Chatting room.</source>
        <translation>그룹 피드 또는 채팅방을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>StorageFileModel</name>
    <message>
        <source>name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>올린 사람</translation>
    </message>
    <message>
        <source>date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>StorageFileView</name>
    <message>
        <source>My File Only</source>
        <translation>내 파일만</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Only Media</source>
        <translation>사진 및 동영상만</translation>
    </message>
    <message>
        <source>Only Normal Files</source>
        <translation>기타 파일만</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>날짜순 정렬</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Copy Feed number to clipboard</source>
        <translation>게시물 번호 복사</translation>
    </message>
    <message>
        <source>Goto Feed</source>
        <translation>게시물로 이동</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Save to Drive</source>
        <translation>드라이브에 저장</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>VoruDaz</source>
        <translation>파일함</translation>
    </message>
    <message>
        <source>GroupFeed</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>사용량</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Drive Link</source>
        <translation>드라이브 열기</translation>
    </message>
    <message>
        <source>You can select multiple files by holding down the Ctrl key.</source>
        <translation>Ctrl 키를 누른 채 여러 파일을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>File search</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Change view mode</source>
        <translation>보기 방식 변경</translation>
    </message>
    <message>
        <source>Goto Chat</source>
        <translation>채팅으로 이동</translation>
    </message>
    <message>
        <source>The file list could not be loaded.</source>
        <translation>파일 목록을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Feed post number was copied.</source>
        <translation>게시물 번호가 복사되었습니다.</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>선택한 항목이 없습니다.</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>My Drive</source>
        <translation>내 드라이브</translation>
    </message>
    <message>
        <source>It was saved to %0.</source>
        <translation>%0에 저장했습니다.</translation>
    </message>
    <message>
        <source>You can not save due to insufficient %0 space.</source>
        <translation>%0의 저장 공간이 부족하여 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The original file has expired and cannot be loaded.</source>
        <translation>원본 파일의 보관 기간이 만료되어 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>It failed to save it to %0.</source>
        <translation>%0에 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Do you delete %0 files?</source>
        <translation>파일 %0개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>It failed to delete files.</source>
        <translation>파일을 삭제하지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0 item selected</source>
        <translation>
            <numerusform>%0개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Open DOVRA folder</source>
        <translation>Dovra 폴더 열기</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>DovraDefaultPath</source>
        <translation>/mnt/dovra</translation>
    </message>
    <message>
        <source>Failed to open dovra folder.
In Preferences Please check the path.</source>
        <translation>Dovra 폴더를 열 수 없습니다.
설정에서 경로를 확인하세요.</translation>
    </message>
</context>
<context>
    <name>StorageImageViewer</name>
    <message>
        <source>DetailViewerCaption</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>FitScaled</source>
        <translation>화면에 맞춤</translation>
    </message>
    <message>
        <source>OriginalScaled</source>
        <translation>원본 크기</translation>
    </message>
</context>
<context>
    <name>SwitchTeamDlg</name>
    <message>
        <source>The capacity is running out. Please organize the drive, stash capacity.</source>
        <translation>저장 공간이 부족합니다. 드라이브와 보관함을 정리하세요.</translation>
    </message>
    <message>
        <source>The number of users is running out. Please increase the number of users in admin page.</source>
        <translation>팀의 사용자 수가 한도에 가까워졌습니다. 관리자 페이지에서 사용자 수를 늘리세요.</translation>
    </message>
    <message>
        <source>My usage</source>
        <translation>사용량</translation>
    </message>
    <message>
        <source>Number of team members</source>
        <translation>팀원 수</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Invite to the team</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>Create a new team</source>
        <translation>새 팀 만들기</translation>
    </message>
    <message>
        <source>Team info and switch</source>
        <translation>팀 정보 및 전환</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>스탠다드</translation>
    </message>
    <message>
        <source>premium</source>
        <translation>프리미엄</translation>
    </message>
    <message>
        <source>Usage info</source>
        <translation>사용 현황</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%0 of %1 members</source>
        <translation>
            <numerusform>%1명 중 %0명</numerusform>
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
        <translation>오전</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>오후</translation>
    </message>
</context>
<context>
    <name>TimelineFrameWidget</name>
    <message>
        <source>all day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>AM %0</source>
        <translation>오전 %0시</translation>
    </message>
    <message>
        <source>PM %0</source>
        <translation>오후 %0시</translation>
    </message>
</context>
<context>
    <name>TimelineHeaderWidget</name>
    <message numerus="yes">
        <source>%0 piece</source>
        <translation>
            <numerusform>외 %0개</numerusform>
        </translation>
    </message>
    <message>
        <source>See more</source>
        <translation>모두 보기</translation>
    </message>
</context>
<context>
    <name>TodoBox</name>
    <message>
        <source>Sort by title</source>
        <translation>제목순 정렬</translation>
    </message>
    <message>
        <source>Sort by deadline</source>
        <translation>마감일순 정렬</translation>
    </message>
    <message>
        <source>Sort by last update</source>
        <translation>최근 변경순 정렬</translation>
    </message>
    <message>
        <source>Order by ascend</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Order by descend</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Add Todo</source>
        <translation>새 할 일</translation>
    </message>
    <message>
        <source>TodoBox</source>
        <translation>할 일 목록</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>예정</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>TodoNotification</source>
        <translation>할 일 알림</translation>
    </message>
    <message>
        <source>Todobox has been empty.</source>
        <translation>할 일이 없습니다.</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>할 일을 불러오지 못했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>TodoBoxTreeWidget</name>
    <message>
        <source>Plan</source>
        <translation>예정</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>마감일</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>최근 변경</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation type="vanished">%1(%2)</translation>
    </message>
</context>
<context>
    <name>TodoChangeLogWidget</name>
    <message>
        <source>Register</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>Input comments about todo.(less 100 words)</source>
        <translation>할 일에 댓글을 남겨 주세요. (최대 100자)</translation>
    </message>
    <message>
        <source>History &amp; Comment</source>
        <translation>기록 및 댓글</translation>
    </message>
</context>
<context>
    <name>TodoInformListWidget</name>
    <message>
        <source>DeleteRead</source>
        <translation>읽은 알림 삭제</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>No new normal notifications.</source>
        <translation>새 일반 알림이 없습니다.</translation>
    </message>
</context>
<context>
    <name>TodoInformWidget</name>
    <message>
        <source>TodoNotification</source>
        <translation>할 일 알림</translation>
    </message>
    <message>
        <source>Do you want to delete the read item in feed list?</source>
        <translation>읽은 일반 알림을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to delete all item in feed list?</source>
        <translation>일반 알림을 모두 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TodoSearchWidget</name>
    <message>
        <source>Todo search</source>
        <translation>할 일 검색</translation>
    </message>
    <message>
        <source>Search the todo.</source>
        <translation>할 일 검색</translation>
    </message>
    <message>
        <source>TodoSearch</source>
        <translation>할 일 검색</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>검색어를 입력하세요.</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>The to-dos could not be loaded. Please try again.</source>
        <translation>할 일을 불러오지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>TodoWidget</name>
    <message>
        <source>To-do</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>마감일</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>담당자</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>History &amp;&amp; Comment</source>
        <translation>기록 및 댓글</translation>
    </message>
    <message>
        <source>Cannot confirm it you have not been in charge of the to-do.</source>
        <translation>담당자만 이 할 일을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>It is a to-do that has been deleted.</source>
        <translation>삭제된 할 일입니다.</translation>
    </message>
    <message>
        <source>Managers</source>
        <translation>담당자</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete a to-do?</source>
        <translation>할 일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>To-do has been deleted.</source>
        <translation>할 일이 삭제되었습니다.</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Switch to lock mode</source>
        <translation>지금 잠금</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Switch to QBMessenger User</source>
        <translation>QBMessenger로 전환</translation>
    </message>
    <message>
        <source>Switch to QBArimi User</source>
        <translation>QBArimi로 전환</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthWidget</name>
    <message>
        <source>2-step verification</source>
        <translation>2단계 인증</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>인증번호를 입력하세요.</translation>
    </message>
    <message>
        <source>A verification code has been sent to %0.</source>
        <translation>%0(으)로 인증번호를 보냈습니다.</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>다시 보내기</translation>
    </message>
    <message>
        <source>The verification code has expired.
Press the [%0] button to receive the verification code again.</source>
        <translation>인증번호가 만료되었습니다.
[%0] 버튼을 눌러 인증번호를 다시 받으세요.</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the server.</source>
        <translation>서버와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The verification code is incorrect.</source>
        <translation>인증번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Verification code sent.</source>
        <translation>인증번호를 보냈습니다.</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>인증번호</translation>
    </message>
</context>
<context>
    <name>UrlInputDlg</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please enter a title and URL.</source>
        <translation>제목과 URL을 입력하세요.</translation>
    </message>
    <message>
        <source>Invalid URL format. Please re-enter.</source>
        <translation>올바른 URL 형식이 아닙니다. 다시 입력하세요.</translation>
    </message>
</context>
<context>
    <name>UrlShortcutDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>unknown error.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved. Try again, or discard the changes?</source>
        <translation>바로 가기를 저장하지 못했습니다. 다시 시도하거나 변경 사항을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>변경 취소</translation>
    </message>
</context>
<context>
    <name>UrlShortcutListWidget</name>
    <message>
        <source>You can add up to %0 shortcuts.</source>
        <translation>바로 가기는 최대 %0개까지 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter the URL.</source>
        <translation>URL을 입력하세요.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the item?</source>
        <translation>항목을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UserBookmarkFolderDlg</name>
    <message>
        <source>Add group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>그룹 이름 변경</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add as favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Group can not be created because the maximum length is exceeded.</source>
        <translation>그룹 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>There is already the same group name.</source>
        <translation>같은 이름의 그룹이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>UserPickerDlg</name>
    <message>
        <source>Name, Department search</source>
        <translation>이름, 부서로 검색</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message numerus="yes">
        <source>%0People</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserShortcutWidget</name>
    <message>
        <source>Go to chatbot</source>
        <translation>챗봇 열기</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>%0 could not be found.</source>
        <translation>%0을(를) 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VersionDlg</name>
    <message>
        <source>Program Info</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message>
        <source>opensource license</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
</context>
<context>
    <name>VorUpdater</name>
    <message>
        <source>Checking the versions...</source>
        <translation>업데이트를 확인하는 중...</translation>
    </message>
    <message>
        <source>Downloading setup file.</source>
        <translation>업데이트를 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Verify setup file.</source>
        <translation>설치를 준비하는 중입니다.</translation>
    </message>
    <message>
        <source>Don&apos;t download version info file.</source>
        <translation>버전 정보를 받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to check version information.</source>
        <translation>버전 정보를 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>It must be updated..
If you do not update, you should normally use.
Do you want to update?</source>
        <translation>필수 업데이트입니다.
업데이트하지 않으면 프로그램을 정상적으로 사용할 수 없습니다.
지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Needs to be updated.
Do you want to update?</source>
        <translation>클라이언트 업데이트가 필요합니다.
업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Update file download failed.</source>
        <translation>업데이트를 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Update file download failed.
Download it from our website.</source>
        <translation>업데이트를 다운로드하지 못했습니다.
웹사이트에서 다운로드하세요.</translation>
    </message>
    <message>
        <source>Application will be terminated because no update has been completed.</source>
        <translation>업데이트가 완료되지 않아 프로그램을 종료합니다.</translation>
    </message>
</context>
<context>
    <name>VoteBoxDlg</name>
    <message>
        <source>VoteBox</source>
        <translation>투표함</translation>
    </message>
    <message>
        <source>Sort by Create Time</source>
        <translation>만든 시간순 정렬</translation>
    </message>
    <message>
        <source>Sort by End Time</source>
        <translation>마감 시간순 정렬</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Not vote</source>
        <translation>미참여</translation>
    </message>
    <message>
        <source>Voted</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>투표를 불러올 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>There is no vote to participate.</source>
        <translation>참여할 투표가 없습니다.</translation>
    </message>
    <message>
        <source>There is no vote that participated.</source>
        <translation>참여한 투표가 없습니다.</translation>
    </message>
    <message>
        <source>There is no vote that ended.</source>
        <translation>종료된 투표가 없습니다.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>VoteBoxListWidget</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Create time</source>
        <translation>만든 시간</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>마감 시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>참여 여부</translation>
    </message>
    <message>
        <source>end</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>voted</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>not vote</source>
        <translation>미참여</translation>
    </message>
</context>
<context>
    <name>VoteCheckWidget</name>
    <message>
        <source>1st. %0</source>
        <translation>1위: %0</translation>
    </message>
    <message numerus="yes">
        <source>People who voted(%0people)</source>
        <translation>
            <numerusform>투표자 (%0명)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoteListItemWidget</name>
    <message>
        <source>Attach Image</source>
        <translation>사진 첨부</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Input vote item</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.bmp *.jpeg *.gif *.tif)</source>
        <translation>사진 (*.png *.jpg *.bmp *.jpeg *.gif *.tif)</translation>
    </message>
    <message>
        <source>It has been canceled.</source>
        <translation>취소되었습니다.</translation>
    </message>
    <message>
        <source>You can not upload capacity is insufficient.</source>
        <translation>저장 공간이 부족하여 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>파일을 업로드하지 못했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>VoteSearchDlg</name>
    <message>
        <source>Vote search</source>
        <translation>투표 검색</translation>
    </message>
    <message>
        <source>Search the word.</source>
        <translation>검색어를 입력하세요.</translation>
    </message>
    <message>
        <source>VoteSearch</source>
        <translation>투표 검색</translation>
    </message>
    <message>
        <source>One character searches are not supported.</source>
        <translation>두 글자 이상 입력하여 검색하세요.</translation>
    </message>
    <message>
        <source>Unable to load the votes. Please try again.</source>
        <translation>투표를 불러올 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>VoteWidget</name>
    <message>
        <source>Vote</source>
        <translation>투표</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save vote to my pc</source>
        <translation>PC에 투표 저장</translation>
    </message>
    <message>
        <source>Revote</source>
        <translation>다시 투표</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>투표 종료</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Vote has been deleted.</source>
        <translation>투표가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Vote has been done.</source>
        <translation>투표가 반영되었습니다.</translation>
    </message>
    <message>
        <source>Vote has been ended.</source>
        <translation>투표가 종료되었습니다.</translation>
    </message>
    <message>
        <source>Move to feed</source>
        <translation>게시물로 이동</translation>
    </message>
    <message>
        <source>Move to chat</source>
        <translation>채팅으로 이동</translation>
    </message>
    <message>
        <source>Move to note</source>
        <translation>쪽지로 이동</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your vote?
If you delete a vote, the vote you created will be deleted and participants will not be able to vote.</source>
        <translation>투표를 삭제하시겠습니까?
삭제하면 아무도 투표할 수 없습니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Are you sure you want to end voting in progress now?</source>
        <translation>지금 투표를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>[vote end] %0</source>
        <translation>[종료] %0</translation>
    </message>
    <message>
        <source>MultiChoice</source>
        <translation>복수 선택</translation>
    </message>
    <message>
        <source>AnonymousVote</source>
        <translation>익명 투표</translation>
    </message>
    <message>
        <source>Optional items Available</source>
        <translation>항목 추가 허용</translation>
    </message>
    <message>
        <source>Add vote item</source>
        <translation>항목 추가</translation>
    </message>
    <message>
        <source>CHAT</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>FEED</source>
        <translation>게시물</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>쪽지</translation>
    </message>
    <message>
        <source>%0 deadline</source>
        <translation>%0 마감</translation>
    </message>
    <message>
        <source>join</source>
        <translation>참여</translation>
    </message>
    <message numerus="yes">
        <source>people</source>
        <translation type="vanished">
            <numerusform>명</numerusform>
        </translation>
    </message>
    <message>
        <source>name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>job</source>
        <translation>직책</translation>
    </message>
    <message>
        <source>position</source>
        <translation>직위</translation>
    </message>
    <message>
        <source>department</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>투표</translation>
    </message>
    <message>
        <source>vote end</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Download has ended.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Input vote title.</source>
        <translation>제목을 입력하세요.</translation>
    </message>
    <message>
        <source>There are duplicate votes.</source>
        <translation>같은 항목이 있습니다.</translation>
    </message>
    <message>
        <source>File upload is fail. Please try again.</source>
        <translation>파일을 업로드하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Fail to add vote item.</source>
        <translation>항목을 추가하지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%0people</source>
        <translation type="vanished">
            <numerusform>%0명</numerusform>
        </translation>
    </message>
    <message>
        <source>Not join people</source>
        <translation>미참여</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Not join</source>
        <translation>미참여</translation>
    </message>
    <message>
        <source>People who participate in vote</source>
        <translation>투표자</translation>
    </message>
    <message>
        <source>Ended %0</source>
        <translation>%0 종료</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Web pages cannot be shown here.</source>
        <translation>여기에서는 웹 페이지를 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Zentroapi</name>
    <message>
        <source>This system does not support SSL.</source>
        <translation>이 시스템은 SSL을 지원하지 않습니다.</translation>
    </message>
</context>
</TS>
