// The Tarvo edition's usage agreement: the keys that answer it, the question
// asked every time, and the red phrases that only the Korean guide holds.

#include "TestMain.h"

#include "app/AppConfig.h"
#include "customer/AgreementDlg.h"
#include "customer/EditionChecks.h"
#include "widgets/QSkinButton.h"

#include <QCloseEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// UTF-8 bytes, to be decoded with fromUtf8. Wording and line breaks both matter: the red phrases
// are looked up in this text, and the fourth rule breaks its line between two of them.
const char kKoreanGuide[] = "1. 영업 비밀 및 사내 중요 정보를 업무 관계자 외 공유 및 전달하는 행위는\n"
                            "증권거래지침 상 금지되어 있습니다.\n"
                            "2. 사내 직원들 간에 원본파일 유통(피드, 대화) 및 외부에서 무단으로 조회,\n"
                            "다운로드 할 수 없습니다.\n"
                            "3. 캡쳐 이미지 사용 시 이를 외부에 무단으로 보유, 전송, 배포할 수 없습니다.\n"
                            "4. 그룹피드 생성 시 반드시 업무목적을 명확히 표기(제목)하며, 사적인 목적\n"
                            "(모임,취미 등)으로 사용 할 수 없습니다.\n\n"
                            "위의 사항을 인지하였고, 타르보톡 플러스 이용 시 준수토록 하겠습니다.";

// The Korean catalogue as far as the guide goes.
class KoreanGuide : public QTranslator
{
public:
    // No catalogue file is loaded, so the base class would report itself empty, and
    // installTranslator returns false for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "AgreementDlg") == 0 && qstrcmp(source, "Tarvo user guide message.") == 0)
            return QString::fromUtf8(kKoreanGuide);
        // A null string tells Qt that there is no translation here, so it falls back to other
        // translators and then to the source text. An empty but non-null string would blank every
        // other label.
        return QString();
    }
};

// The characters of the guide drawn in red.
QString redText(const QTextBrowser* text)
{
    // A fragment is a run of characters with one format. The bar after each red run shows where it
    // ends, so two phrases that wrongly merge differ from two separate ones.
    QString red;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().foreground().color() == QColor(Qt::red))
                red += fragment.text() + QLatin1Char('|');
        }
    }
    return red;
}

// Runs the agreement question while `answer` acts on the dialog it shows.
bool askWith(const std::function<void(AgreementDlg*)>& answer, int* shown = nullptr)
{
    // The question blocks in the dialog's own event loop, so the answer has to come from a timer
    // that fires inside that loop. If no dialog appears, the call returns and the timer goes with
    // it.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<AgreementDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before answering, since the answer may run events and a second tick would then
        // answer the same dialog again.
        timer.stop();
        if (shown)
            ++*shown;
        answer(dialog);
    });
    timer.start();
    return ConfirmUsageAgreement(nullptr);
}

} // namespace

class TestAgreementDlg : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;

private slots:
    void initTestCase()
    {
        // The configuration is never handed to the question, yet its customType decides whether
        // there is one. It must exist before the first test; 3 is the value that asks.
        config_ = new AppConfig(this);
        config_->customType = 3;
    }

    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("agreed");
        QTest::newRow("Return") << "return" << true;
        QTest::newRow("Agree button") << "agree" << true;
        QTest::newRow("Disagree button") << "disagree" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close button") << "close" << false;
    }

    void answers()
    {
        QFETCH(QString, how);
        QFETCH(bool, agreed);
        const bool result = askWith([how](AgreementDlg* dialog) {
            // The row's word selects the action. In the last branch it also forms the button's
            // object name, "agree" giving "agreeButton", so renaming a button breaks the lookup.
            if (how == "return")
                QTest::keyClick(dialog, Qt::Key_Return);
            else if (how == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (how == "close")
                dialog->close();
            else
                QTest::mouseClick(dialog->findChild<QSkinButton*>(how + "Button"), Qt::LeftButton);
        });
        QCOMPARE(result, agreed);
    }

    void askedEachTime()
    {
        // Counts dialogs, not answers: two agreements must show two, so the first yes is not
        // remembered.
        int shown = 0;
        const auto agree = [](AgreementDlg* dialog) { QTest::keyClick(dialog, Qt::Key_Return); };
        QVERIFY(askWith(agree, &shown));
        QVERIFY(askWith(agree, &shown));
        QCOMPARE(shown, 2);
    }

    void otherEditionsAskNothing()
    {
        int shown = 0;
        for (int edition : { 0, 1, 2, 4, 5, 6, 7 }) {
            config_->customType = edition;
            // A dialog would block here; the answer comes at once.
            QVERIFY(askWith([](AgreementDlg* dialog) { dialog->done(0); }, &shown));
        }
        // The tests share this object, so the asking edition is put back for those that follow.
        config_->customType = 3;
        QCOMPARE(shown, 0);
    }

    void redOnlyInKorean()
    {
        {
            AgreementDlg english;
            QVERIFY(!english.AgreementText()->toPlainText().isEmpty());
            QCOMPARE(redText(english.AgreementText()), QString());
        }
        KoreanGuide korean;
        // The translator is in place only while the dialog is constructed. The text is read after
        // its removal, so the constructor must have set both the wording and the colours.
        QCoreApplication::installTranslator(&korean);
        AgreementDlg dialog;
        QCoreApplication::removeTranslator(&korean);
        // The fourth rule's two phrases are red although a line break parts them.
        QCOMPARE(redText(dialog.AgreementText()),
                 QString::fromUtf8("영업 비밀 및 사내 중요 정보|원본파일 유통(피드, 대화)|캡쳐 이미지|"
                                   "사적인 목적|(모임,취미 등)|"));
    }
};

ZENTRO_TEST_MAIN(TestAgreementDlg)
#include "tst_agreementdlg.moc"
