// The notification centre's list on 2,000 notices: one screen painted, the
// rows laid out again after a width change, and a page of 20 older notices
// appended, laid out and painted. The screen and the page beside a bare
// QListView with word wrap over the same texts; the width change beside
// laying out the same 2,000 plain-text documents at the new width, which is
// what the rows' heights cost once per width.

#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "notify/ArimiListItemDelegate.h"
#include "notify/ArimiListWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/NoticeText.h"

#include "BareTextModel.h"
#include "PairedRuns.h"

#include <QListView>
#include <QTextDocument>
#include <QtTest>

namespace {

constexpr int kNotices = 2000;

system_notice_info notice(int i)
{
    system_notice_info n;
    n.notice = 100000 - i;
    n.category = 1 + i % 3;
    n.categoryname = i % 3 == 0 ? QStringLiteral("Service")
        : i % 3 == 1            ? QStringLiteral("Approvals")
                                : QStringLiteral("Security");
    n.title = QStringLiteral("Notice %1: the expense report of November").arg(i);
    switch (i % 4) {
    case 0:
        n.content = QStringLiteral("Your expense report was approved.");
        break;
    case 1:
        n.content
            = QStringLiteral("The service is down for maintenance on Sunday from 02:00 to 04:00. Please save "
                             "your work before then; the chat and the feeds come back on their own.");
        break;
    case 2:
        n.content
            = QStringLiteral("Die Sicherheitsrichtlinie wurde überarbeitet: Passwörter müssen länger sein, "
                             "Geräte verschlüsselt und Sitzungen nach Inaktivität beendet.\n")
                  .repeated(4);
        break;
    default:
        break;
    }
    n.displaytype = i % 5 == 0 ? 1 : 0;
    n.type = i % 2;
    n.created = 1766080800 - i * 60;
    return n;
}

QString bareText(const system_notice_info& n)
{
    return QStringLiteral("%1\n%2\n%3").arg(n.title, n.categoryname, ShortenNoticeContent(n.content));
}

} // namespace

class BenchNotices : public QObject
{
    Q_OBJECT

    ArimiListWidget* list_ = nullptr;
    BareTextModel bareModel_;
    std::unique_ptr<QListView> bare_;
    int appended_ = kNotices;
    int bareAppended_ = kNotices;
    bool narrow_ = false;
    QVector<QString> contents_;
    // The list's viewport is narrower than the panel by its scroll bar and frame.
    int viewportFor(int panelWidth) const
    {
        return panelWidth - (ArimiWidget::instance()->width() - list_->viewport()->width());
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("bench-notices@zentro.example"), this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        ArimiWidget* panel = ArimiWidget::instance();
        panel->resize(546, 1000);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        list_ = panel->ListWidget();
        list_->clear();
        QVector<QString> texts;
        for (int i = 0; i < kNotices; ++i) {
            const system_notice_info n = notice(i);
            list_->AppendNotice(n);
            texts.append(bareText(n));
            contents_.append(ShortenNoticeContent(n.content));
        }
        list_->doItemsLayout();
        list_->viewport()->repaint();
        QCOMPARE(list_->count(), kNotices);

        bareModel_.Reset(texts);
        bare_ = std::make_unique<QListView>();
        bare_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        bare_->setWordWrap(true);
        bare_->setModel(&bareModel_);
        bare_->resize(list_->size());
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));
        bare_->doItemsLayout();
        bare_->viewport()->repaint();
    }

    void paintOneScreen()
    {
        list_->scrollToTop();
        bare_->scrollToTop();
        PairedRuns runs(QStringLiteral("notice list: a screen of 2,000 notices painted"),
                        QStringLiteral("under 8 ms"));
        runs.Run(
            200, [this] { return PairedRuns::TimeMs([this] { list_->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        runs.Report();
    }

    void relayoutAfterWidthChange()
    {
        ArimiWidget* panel = ArimiWidget::instance();
        const int wide = panel->width();
        const int narrow = wide - 60;
        QFont font;
        {
            QTextDocument probe;
            font = AppFont(&probe).SetPointSize(9, true).ToFont();
        }
        PairedRuns runs(QStringLiteral("notice list: 2,000 rows laid out again after a width change"),
                        QStringLiteral("at most 2x the bare documents"));
        runs.Run(
            20,
            [this, panel, wide, narrow] {
                narrow_ = !narrow_;
                const int width = narrow_ ? narrow : wide;
                return PairedRuns::TimeMs([panel, width] {
                    panel->resize(width, panel->height());
                    QCoreApplication::sendPostedEvents();
                });
            },
            [this, font, wide, narrow] {
                const int width = ArimiListItemDelegate::ContentWidth(viewportFor(narrow_ ? narrow : wide));
                return PairedRuns::TimeMs([this, font, width] {
                    for (const QString& text : qAsConst(contents_)) {
                        if (text.isEmpty())
                            continue;
                        QTextDocument document;
                        document.setDocumentMargin(0);
                        document.setDefaultFont(font);
                        document.setPlainText(text);
                        document.setTextWidth(width);
                        document.size();
                    }
                });
            });
        runs.Report();
    }

    void appendOnePage()
    {
        list_->scrollToBottom();
        bare_->scrollToBottom();
        PairedRuns runs(QStringLiteral("notice list: a page of 20 appended, laid out and painted"),
                        QStringLiteral("under 5.3 ms"));
        runs.Run(
            50,
            [this] {
                QVector<system_notice_info> page;
                for (int i = 0; i < 20; ++i)
                    page.append(notice(appended_++));
                return PairedRuns::TimeMs([this, &page] {
                    for (const system_notice_info& n : qAsConst(page))
                        list_->AppendNotice(n);
                    list_->doItemsLayout();
                    list_->viewport()->repaint();
                });
            },
            [this] {
                QVector<QString> texts;
                for (int i = 0; i < 20; ++i)
                    texts.append(bareText(notice(bareAppended_++)));
                return PairedRuns::TimeMs([this, &texts] {
                    bareModel_.Insert(bareModel_.rowCount(), texts);
                    bare_->doItemsLayout();
                    bare_->viewport()->repaint();
                });
            });
        runs.Report();
    }
};

QTEST_MAIN(BenchNotices)
#include "bench_notices.moc"
