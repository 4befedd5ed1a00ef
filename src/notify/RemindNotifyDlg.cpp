#include "notify/RemindNotifyDlg.h"

#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

RemindNotifyDlg::RemindNotifyDlg(const QString& objectName, const QString& pictureName)
    : picture(ToastPixmap(pictureName)), lockPicture(ToastPixmap(QStringLiteral("img_profile_lock.png")))
{
    xButton_ = SetUpToastForm(this, objectName);
    connect(this, &QObject::destroyed, NotificationCenter::instance(),
            &NotificationCenter::forgetRemindNotify);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void RemindNotifyDlg::SetTeam(qint64 team, bool show)
{
    teamId = team;
    showContents = show;
}

QString RemindNotifyDlg::Text() const
{
    QString text;
    QStringList bold;
    Sentence(&text, &bold);
    return text;
}

void RemindNotifyDlg::showEvent(QShowEvent* event)
{
    SetAutoClose(false);
    NotifyDlg::showEvent(event);
}

void RemindNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    OnClicked();
    close();
}

void RemindNotifyDlg::paintEvent(QPaintEvent*)
{
    QString sentence;
    QStringList boldWords;
    Sentence(&sentence, &boldWords);
    const QString teamName = ToastTeamName(teamId);
    const QRect r = rect();
    QPainter painter(this);
    painter.fillRect(r, Qt::white);
    painter.setPen(QColor(183, 183, 183));
    painter.drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    const int side = DpiScaled(60);
    painter.drawPixmap(QRect(r.left() + DpiScaled(15), (r.top() + r.bottom()) / 2 - side / 2, side, side),
                       SessionState::AppLocked() ? lockPicture : picture);

    // The sentence ends before the close button, whatever its number of lines.
    const QRect text(
        QPoint(r.left() + DpiScaled(15) + DpiScaled(60) + DpiScaled(5), r.top() + DpiScaled(15)),
        QPoint(qMin(r.right() - DpiScaled(15) - DpiScaled(5), xButton_->geometry().left() - DpiScaled(5)),
               r.bottom() - DpiScaled(15)));
    QTextDocument document;
    SetupPlainTextDocument(&document, sentence, AppFont(&document).SetPointSize(9, true).ToFont());
    document.setTextWidth(text.width());
    // The first occurrence of each, up to the first word the sentence lacks.
    QTextCharFormat bold;
    bold.setForeground(QBrush(Qt::black));
    bold.setFontWeight(75);
    for (const QString& word : boldWords) {
        QTextCursor found = word.isEmpty() ? QTextCursor() : document.find(word);
        if (found.isNull())
            break;
        found.mergeCharFormat(bold);
    }
    const int height = int(document.size().height());
    QPoint at(text.left(), (text.top() + text.bottom()) / 2 - height / 2);
    if (!teamName.isEmpty())
        at.ry() -= DpiScaled(10);
    painter.save();
    painter.translate(at);
    DrawTextDocument(&painter, &document, DefaultTextColor);
    painter.restore();
    if (!teamName.isEmpty()) {
        const QRect box(QPoint(at.x() + DpiScaled(9), at.y() + height - 1 + DpiScaled(9)),
                        text.bottomRight());
        DrawToastTeamBox(&painter, box, teamName);
    }
}
