#pragma once

#include "api/Zentroapi.h"
#include "backup/BackupBaseDlg.h"

class get_note_Ret;
class note_info;

// Saves one note as an HTML file: read with one request, its sender and
// recipients loaded into the directory, then written in one step under a
// name it takes only when complete.
class BackupNoteDlg : public BackupBaseDlg
{
    Q_OBJECT
public:
    BackupNoteDlg(qint64 noteId, const QString& folder, QWidget* parent = nullptr);

    QString FilePath() const { return filePath_; }
    QString FileName() const { return fileName_; }

protected:
    void StartBackup() override;
    void DrawProgress(QPainter* painter, const QRect& rect) override;
    void ShowBackupFile() override;

private:
    static void OnGetNote(void* self, get_note_Ret* record);
    void CreateFile(const note_info& note);
    bool WriteDocument(const note_info& note, QString* why);
    QString RecipientsText(const note_info& note) const;
    QString DateLine(const note_info& note) const;
    void Fail(const QString& message);

    Zentroapi api_;
    qint64 noteId_ = 0;
    QString filePath_;
    QString fileName_;
};
