#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What the chat window and the note composer share of attaching local
// files: the file dialog and the pictures written for upload.

// "Select Files" for existing files, started in the last folder used (the
// nearest existing one), which it remembers when accepted; empty when the
// dialog is cancelled; one file only with oneFile. Runs its own loop: the
// caller checks that it still exists afterwards.
QStringList PickAttachFiles(QWidget* parent, bool oneFile = false);
// Test seam: the files the next dialogs answer, without a dialog, told
// whether one file was asked for; null restores the dialog.
void SetAttachFilePicker(const std::function<QStringList(QWidget* parent, bool oneFile)>& picker);

// A pasted or captured picture written as a PNG into the private clip
// folder, readable by this user only (watermarked when the edition wants
// it); its path, or empty when it could not be written. The caller removes
// the file once it is uploaded or no longer wanted.
QString SaveClipImage(const QPixmap& pixmap);
