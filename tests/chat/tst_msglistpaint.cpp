// The chat row painting, by its pixels: the reply button beside a hovered
// bubble (normal over the bubble, hover over the button, none elsewhere),
// the upload progress bar at 1 % and with counts above 32 bits (found again
// by its persistent index after rows went in above it), and every kind
// painted without touching pixels outside its row; the stretched bubble
// has no gap column.

#include "ChatListKit.h"
#include "TestMain.h"
#include "chat/MsgListItemDelegate.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QPainter>
#include <QTemporaryDir>

using namespace chatkit;

namespace {

QImage overWhite(const QPixmap& pixmap)
{
    QImage image(pixmap.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawPixmap(0, 0, pixmap);
    return image;
}

QImage grabViewport(MsgListView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void hover(MsgListView& view, const QPoint& point)
{
    QMouseEvent move(QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
}

std::unique_ptr<MsgListView> shownList(const QVector<msg_info>& rows, int width = 400)
{
    return showList(rows, width, 700, false);
}

} // namespace

class TestMsgListPaint : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        TeamPool::instance()->ClearAll();
        addEveryKindUsers();
    }

    void hoverShowsTheReplyButton_data()
    {
        QTest::addColumn<qint64>("sender");
        QTest::newRow("own") << kMe;
        QTest::newRow("other") << kOther;
    }

    void hoverShowsTheReplyButton()
    {
        QFETCH(qint64, sender);
        auto view = shownList({ text(1, sender, QStringLiteral("Hover me")) });
        QVERIFY(view);
        const QModelIndex index = view->Model()->index(0);
        const QRect button = view->Painter()->ReplyButtonRect(index);
        const QRect bubble = view->Painter()->BubbleRect(index);
        QVERIFY(button.isValid());
        const QString reply = QStringLiteral("btn_chat_reply.png");
        const QImage normal = overWhite(ResourcePixmap(reply, QRect(0, 0, 28, 28)));
        const QImage hovered = overWhite(ResourcePixmap(reply, QRect(29, 0, 28, 28)));
        QVERIFY(normal != hovered);

        hover(*view, bubble.center());
        QCOMPARE(view->HoverPoint(), bubble.center());
        QCOMPARE(grabViewport(*view).copy(button), normal);

        hover(*view, button.center());
        QCOMPARE(grabViewport(*view).copy(button), hovered);

        hover(*view, QPoint(view->viewport()->width() / 2, view->viewport()->height() - 5));
        const QImage away = grabViewport(*view).copy(button);
        QVERIFY(away != normal);
        QVERIFY(away != hovered);

        // No reply button where answering is off.
        view->SetAnswerDisabled(true);
        hover(*view, bubble.center());
        QVERIFY(grabViewport(*view).copy(button) != normal);
    }

    // An own uploading row of a local file of that many bytes.
    msg_info uploadingRow(const QString& name, int bytes, qint64 key)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(bytes, 'x'));
        msg_info upload;
        upload.type = MsgKind::UploadingFile;
        upload.user = kMe;
        upload.msg = key;
        upload.content = path;
        upload.team = kTeam;
        return upload;
    }

    void uploadProgress()
    {
        const msg_info upload = uploadingRow(QStringLiteral("upload.bin"), 1000, 1700000000000);
        auto view = shownList({ text(1, kOther, QStringLiteral("above")), upload });
        QVERIFY(view);
        MsgListItemDelegate::UploadState& state = view->Painter()->Upload();
        state.row = QPersistentModelIndex(view->Model()->index(1));
        const QPersistentModelIndex& row = state.row;
        // Rows inserted above move the uploading row; its persistent index follows.
        QVector<msg_info> older { text(0, kOther, QStringLiteral("older")),
                                  text(3, kOther, QStringLiteral("x")) };
        view->Model()->InsertMessages(0, std::move(older));
        view->doItemsLayout();
        QCOMPARE(row.row(), 3);

        const auto track = [&] {
            const QRect bubble = view->Painter()->BubbleRect(row);
            return QRect(QPoint(bubble.left() - 54, bubble.bottom() - 12),
                         QPoint(bubble.left() - 5, bubble.bottom() - 10));
        };
        const QColor trackColour(219, 219, 219);
        bool cancel = true;
        // 1 %: one pixel of the accent colour.
        const qint64 total = qint64(5) * 1024 * 1024 * 1024; // 5 GiB
        MsgListItemDelegate::UploadProgress(state, QStringLiteral("upload.bin"), total / 100, total, &cancel);
        QVERIFY(!cancel);
        QCOMPARE(state.total, quint64(total));
        QCOMPARE(state.sent, quint64(total / 100));
        QImage image = grabViewport(*view);
        QRect t = track();
        const int y = t.center().y();
        QCOMPARE(image.pixelColor(t.left(), y), AccentColor);
        QCOMPARE(image.pixelColor(t.left() + 1, y), trackColour);
        QCOMPARE(image.pixelColor(t.right(), y), trackColour);

        // Counts above 32 bits keep their high bits: 2 GiB of 4 GiB + 100
        // bytes is under half, not the whole bar that the low bits would give.
        const qint64 big = (qint64(1) << 32) + 100;
        MsgListItemDelegate::UploadProgress(state, QString(), qint64(1) << 31, big, &cancel);
        image = grabViewport(*view);
        t = track();
        QCOMPARE(image.pixelColor(t.left() + 20, y), AccentColor);
        QCOMPARE(image.pixelColor(t.left() + 30, y), trackColour);

        // Both zero: the counts are reset.
        MsgListItemDelegate::UploadProgress(state, QString(), 0, 0, &cancel);
        QCOMPARE(state.total, quint64(0));
        // Cancelled: only the flag is handed back.
        state.cancelled = true;
        cancel = false;
        MsgListItemDelegate::UploadProgress(state, QString(), 5, 10, &cancel);
        QVERIFY(cancel);
        QCOMPARE(state.sent, quint64(0));
        // The request's callback form reads the state it was given.
        state.cancelled = false;
        MsgListItemDelegate::UploadProgressCallback(&state, QString(), 7, 70, &cancel);
        QCOMPARE(state.sent, quint64(7));
        // A row that went: nothing happens.
        view->Model()->RemoveRowAt(3);
        QVERIFY(!row.isValid());
        MsgListItemDelegate::UploadProgress(state, QString(), 9, 90, &cancel);
        QCOMPARE(state.sent, quint64(7));
    }

    // Each window's painter has its own upload: the progress of one is not
    // painted in the other, and the cancel of one is not read by the other.
    void uploadsOfTwoWindowsStayApart()
    {
        const msg_info upload = uploadingRow(QStringLiteral("apart.bin"), 100, 1700000000001);
        auto first = shownList({ upload });
        auto second = shownList({ upload });
        QVERIFY(first && second);
        MsgListItemDelegate::UploadState& a = first->Painter()->Upload();
        MsgListItemDelegate::UploadState& b = second->Painter()->Upload();
        a.row = QPersistentModelIndex(first->Model()->index(0));
        b.row = QPersistentModelIndex(second->Model()->index(0));
        bool cancel = false;
        MsgListItemDelegate::UploadProgress(a, QString(), 50, 100, &cancel);
        QCOMPARE(a.sent, quint64(50));
        QCOMPARE(b.sent, quint64(0));
        const QRect bubble = second->Painter()->BubbleRect(b.row);
        const QPoint start(bubble.left() - 54, bubble.bottom() - 11);
        QCOMPARE(grabViewport(*second).pixelColor(start), QColor(219, 219, 219));
        QCOMPARE(grabViewport(*first).pixelColor(start), AccentColor);
        a.cancelled = true;
        MsgListItemDelegate::UploadProgress(b, QString(), 60, 100, &cancel);
        QVERIFY(!cancel);
        QCOMPARE(b.sent, quint64(60));
    }

    // The stretched bubble's middle meets its right column: the column
    // just left of the right corners is the skin's middle, not a gap.
    void bubbleHasNoGapColumn()
    {
        const msg_info wide = text(40, kMe, QStringLiteral("A line of text wide enough for a broad bubble"));
        auto view = shownList({ wide });
        QVERIFY(view);
        const QRect bubble = view->Painter()->BubbleRect(view->Model()->index(0));
        QVERIFY(bubble.width() > 60);
        const QImage image = grabViewport(*view);
        const int seam = bubble.right() - 19;
        for (int y = bubble.top() + 1; y < bubble.top() + 5; ++y) {
            const QString where = QStringLiteral("row %1").arg(y - bubble.top());
            QVERIFY2(image.pixelColor(seam, y) == image.pixelColor(seam - 1, y), qPrintable(where));
            QVERIFY2(image.pixelColor(seam, y) == image.pixelColor(bubble.left() + 30, y), qPrintable(where));
        }
    }

    // Each kind paints inside its own row only.
    void everyKindStaysInItsRow()
    {
        for (const Named& n : everyKind()) {
            auto view = std::make_unique<MsgListView>();
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->resize(400, 300);
            view->Model()->AppendMessage(n.record);
            view->doItemsLayout();
            const QModelIndex index = view->Model()->index(0);
            const QSize hint = rowHint(*view, index);
            QImage canvas(400, hint.height() + 40, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter p(&canvas);
            QStyleOptionViewItem option;
            option.widget = view.get();
            option.rect = QRect(0, 20, 400, hint.height());
            option.state = QStyle::State_Enabled;
            view->Painter()->paint(&p, option, index);
            p.end();
            for (int y : { 0, 19, hint.height() + 20, hint.height() + 39 }) {
                for (int x = 0; x < 400; ++x) {
                    const QString where = QStringLiteral("%1: %2 at (%3, %4)")
                                              .arg(n.name, canvas.pixelColor(x, y).name())
                                              .arg(x)
                                              .arg(y);
                    QVERIFY2(canvas.pixelColor(x, y) == QColor(Qt::white), qPrintable(where));
                }
            }
        }
    }
};

ZENTRO_TEST_MAIN(TestMsgListPaint)
#include "tst_msglistpaint.moc"
