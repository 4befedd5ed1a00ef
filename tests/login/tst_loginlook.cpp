// The sign-in window's texts against the ground they are drawn on in edition
// 2, one of the blue look's, which has no background picture here. Each text is read off the grabbed window
// as the colour the widget draws it in against the colour that fills most of the widget's pixels, and their
// contrast must be a readable one.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "login/LoginDlg.h"
#include "widgets/QSkinButton.h"

#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

namespace {

double luminance(const QColor& colour)
{
    const auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
        + 0.0722 * channel(colour.blue());
}

// The contrast ratio of two colours, from 1 (the same) to 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most of the area's pixels have.
QColor ground(const QImage& window, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(window.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[window.pixel(x, y) | 0xff000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor(best);
}

// The ink farthest from the ground: the text's colour as it was drawn.
QColor ink(const QImage& window, const QRect& area, const QColor& background)
{
    QColor farthest = background;
    double best = 1.0;
    const QRect inside = area.intersected(window.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(window.pixel(x, y));
            const double ratio = contrast(c, background);
            if (ratio > best) {
                best = ratio;
                farthest = c;
            }
        }
    }
    return farthest;
}

} // namespace

class TestLoginLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        // The window takes its look at its first show, once a run.
        AppConfig::instance()->customType = 2;
        LoginDlg::instance()->show();
        QVERIFY(QTest::qWaitForWindowExposed(LoginDlg::instance()));
    }

    void cleanupTestCase()
    {
        delete LoginDlg::existingInstance();
        AppConfig::instance()->customType = 0;
    }

    void textsStandOutFromTheirGround_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::newRow("Log in") << "loginButton_";
        QTest::newRow("the e-mail field") << "emailEdit_";
        QTest::newRow("the password field's hint") << "passwordEdit_";
        QTest::newRow("the home page link") << "homepageLinkButton_";
        QTest::newRow("the sign-in check") << "autoCheckBox_";
    }

    void textsStandOutFromTheirGround()
    {
        QFETCH(QString, widget);
        LoginDlg* login = LoginDlg::instance();
        auto* target = login->findChild<QWidget*>(widget);
        QVERIFY2(target, qPrintable(widget));
        if (!target->isVisible())
            QSKIP("not shown in this edition");
        // Both fields filled but the one whose hint is read.
        login->findChild<QLineEdit*>(QStringLiteral("emailEdit_"))
            ->setText(QStringLiteral("demo@zentro.example"));
        login->findChild<QLineEdit*>(QStringLiteral("passwordEdit_"))
            ->setText(widget == QLatin1String("passwordEdit_") ? QString() : QStringLiteral("zentro-demo-1"));
        login->setFocus();
        const QImage window = login->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (qEnvironmentVariableIsSet("ZENTRO_LOOK_PICTURE"))
            window.save(qEnvironmentVariable("ZENTRO_LOOK_PICTURE") + QStringLiteral("/login-e2.png"));
        // Inside its edges: a field's underline is no text.
        const QRect area = QRect(target->mapTo(login, QPoint(0, 0)), target->size()).adjusted(2, 2, -2, -3);
        const QColor background = ground(window, area);
        const QColor drawn = ink(window, area, background);
        const double ratio = contrast(drawn, background);
        // 4.5 : 1, the ratio of a readable small text.
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                .arg(drawn.name(), background.name())
                                .arg(ratio, 0, 'f', 2)));
    }
};

ZENTRO_TEST_MAIN(TestLoginLook)
#include "tst_loginlook.moc"
